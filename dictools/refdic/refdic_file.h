// Published dictionaries: an English-Japanese (.ewx index, .ewd data) or
// Japanese-English (.wex, .wed) dictionary shipped beside the programs.
//
// The index is a record file whose keys are the headword, a NUL and a count
// byte (how many consecutive entries, this one first, a look-up of the key
// shows); each entry's values are the record's offset and length in the
// data file. The data file begins with a 256-byte header ("ZKREFDIC",
// version, three big-endian values, a 64-byte title); each record is
// scrambled (refdic/scramble.h) and holds two unread bytes, then fields of a
// tag byte and a NUL-terminated Shift-JIS text, ended by tag 0. Tag 10
// starts a headword, 15 gives its reading, 20-90 are body fields.
//
// Statuses: 0 or a count for success; ST_NO_MEMORY, ST_BAD_ARG (a reading
// without a headword), ST_FILE_OPEN, ST_FILE_READ (header short),
// ST_FILE_WRITE, ST_FILE_FORMAT (magic, or no current entry),
// ST_RESERVED_MISSING (no entry for a record read), ST_RECORD_SHORT (record not
// read whole), ST_MISSING_RECORD (a record that does not parse) and the
// record file's own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dictools/refdic/pool.h"
#include "editor/recorddb/recorddb.h"

// One decoded dictionary entry; its strings live in its pool.
class RefDicEntry {
public:
    struct Headword {
        const char* text;
        const char* reading;  // null when the record gives none
    };
    struct Field {
        int tag;
        const char* text;
    };

    // Adds a field of the record: tag 10 a headword, 15 the reading of the
    // last headword (ST_BAD_ARG without one), any other a body field.
    int AddField(int tag, const char* text);

    // The headwords in one line, the primary first, then the others in record
    // order, separated by "/", each with its reading in 《》; built once.
    const std::string& GetHeadwordLine();

    const std::vector<Headword>& headwords() const { return headwords_; }
    const std::vector<Field>& fields() const { return fields_; }
    std::size_t primary() const { return primary_; }
    void SetPrimary(std::size_t i) { primary_ = i; }

private:
    TextPool pool_;
    std::vector<Headword> headwords_;
    std::vector<Field> fields_;
    std::size_t primary_ = 0;
    std::optional<std::string> line_;
};

class RefDicFile : public RecordDb {
public:
    enum Mode { kCreate = 0, kUpdate = 1, kReadOnly = 2 };
    static constexpr std::size_t kTitleSize = 64;
    static constexpr std::size_t kMaxPath = 259;

    ~RefDicFile() override;

    // Opens the index and data files of `basePath` (a path of this system).
    int Open(const std::string& basePath, int mode);
    int Close();

    // Seeks `key`: its count byte when found, else 0 with the cursor moved
    // to the next greater key; or a status.
    int Find(const char* key);
    int Next();
    int Prev();

    int ReadKey();
    int ReadRecord();
    // The current entry decoded, or null with lastStatus() telling why.
    std::unique_ptr<RefDicEntry> ReadEntry();

    // Writing (build tools): appends a record of `fields` to the data file,
    // giving its offset and length; indexes a key with its count for a
    // record. Of keys that compare equal (homographs), the one added last
    // comes first in the index. AddEntry does both.
    int AppendRecord(const std::vector<std::pair<int, std::string>>& fields, std::int32_t& offset,
                     std::int32_t& length);
    int AddKey(const std::string& key, unsigned char count, std::int32_t offset,
               std::int32_t length);
    int AddEntry(const std::string& key, unsigned char count,
                 const std::vector<std::pair<int, std::string>>& fields);

    virtual int CompareKeys(const char* a, const char* b) = 0;
    virtual std::string EncodeKey(const char* text) const { return text; }
    virtual std::string DisplayKey(const char* key) const { return key; }
    // The current key as a count digit followed by its text; none when no
    // key can be read.
    virtual std::optional<std::string> GetKeyWithCount();
    int CompareKeysWithCount(const char* a, const char* b) { return CompareKeys(a + 1, b + 1); }

    // The header image.
    unsigned major = 1, minor = 0;
    std::uint32_t values[3] = {0, 0, 0};
    char title[kTitleSize] = {};

    int lastStatus() const { return lastStatus_; }
    // The current key (text, NUL, count byte) after ReadKey or Find.
    const char* key() const { return keyBuf_.data(); }
    // The current record after ReadRecord, and its length.
    const char* record() const { return recordBuf_.data(); }
    std::size_t recordLength() const { return recordLength_; }

protected:
    RefDicFile(const char* indexExt, const char* dataExt, std::size_t keySize,
               std::size_t recordSize);
    int Compare(const char* searchKey, const char* entryKey) override {
        return CompareKeys(searchKey, entryKey);
    }

private:
    int ReadHeader();
    int WriteHeader();
    int Status(int status) { return lastStatus_ = status; }

    ByteBuf keyBuf_;
    ByteBuf recordBuf_;
    std::size_t recordLength_ = 0;
    const char* indexExt_;
    const char* dataExt_;
    std::FILE* data_ = nullptr;
    int mode_ = kReadOnly;
    int lastStatus_ = 0;
};

class EjRefDicFile : public RefDicFile {
public:
    EjRefDicFile() : RefDicFile(".ewx", ".ewd", 80, 4096) {}
    int CompareKeys(const char* a, const char* b) override;
    // "\x" copies x literally; "[x" writes the homograph mark and x and ends
    // the key.
    std::string EncodeKey(const char* text) const override;
    // A key ending in the homograph mark shows its character in brackets.
    std::string DisplayKey(const char* key) const override;
    std::optional<std::string> GetKeyWithCount() override;
};

class JeRefDicFile : public RefDicFile {
public:
    JeRefDicFile() : RefDicFile(".wex", ".wed", 50, 1024) {}
    int CompareKeys(const char* a, const char* b) override;
};
