// Example dictionaries: example pairs (Japanese, English, an optional note)
// filed under search keys. A dictionary is a key index (.cbx, a record file
// whose keys are NUL-terminated strings compared bytewise, each entry's
// values the record's offset and whole length) and a data file (.cdt for the
// system dictionary, scrambled from each record's byte 4; .cdu for the
// user's, plain) with a 256-byte header: "LKCP", version, creation time.
//
// A record: big-endian words (length - 4, 0, offset of the Japanese text,
// offset of the key table (24), offset of the English text, offset of the
// note or 0), the key table (offsets of the keys, then 0), the keys, and the
// three texts, each NUL-terminated. Deleting a record marks its index
// entries deleted; the record stays in the data file.
//
// Statuses: counts or 0 for success; ST_NO_MEMORY, ST_BAD_ARG (no key, no
// such hit, a record that cannot be read), ST_FILE_OPEN, ST_FILE_READ,
// ST_FILE_WRITE, ST_FILE_FORMAT (not an example file) and the record file's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dictools/refdic/pool.h"
#include "editor/recorddb/recorddb.h"

struct CorpusHit {
    std::int32_t offset;
    std::int32_t length;
    bool operator==(const CorpusHit&) const = default;
};
using CorpusHits = std::vector<CorpusHit>;

// A list of keys: NUL-terminated strings one after another, ended by an
// empty string.
std::vector<std::string> corpus_key_list(const char* keys);

struct CorpusRecord {
    std::uint32_t lengthWord = 0;
    std::uint32_t secondWord = 0;
    std::string japanese;
    std::string english;
    bool hasNote = false;
    std::string note;
    std::vector<std::string> keys;
};

class CorpusFile : public RecordDb {
public:
    ~CorpusFile() override;

    int OpenRead(const std::string& basePath, bool user);
    int OpenUpdate(const std::string& basePath, bool user);
    int Create(const std::string& basePath, bool user);
    int Close();

    // Appends an example and indexes it under the keys of both lists (the
    // first must hold one; repeats are indexed once); returns the number of
    // keys indexed.
    int Add(const char* japanese, const char* english, const char* note, const char* keys,
            const char* keys2);
    // The live records that carry every key of the list.
    CorpusHits Search(const char* keys);
    std::unique_ptr<CorpusRecord> ReadRecord(const CorpusHit& hit);
    int Delete(const CorpusHit& hit);
    // Every live record once, by offset.
    CorpusHits ListAll();

    unsigned major = 0, minor = 0;
    std::uint32_t created = 0;

protected:
    int Compare(const char* searchKey, const char* entryKey) override;

private:
    int OpenFiles(const std::string& basePath, bool user, const char* indexMode,
                  const char* dataMode);
    // Opens both files and reads the header.
    int OpenExisting(const std::string& basePath, bool user, const char* indexMode,
                     const char* dataMode);
    // Walks the live entries of `key` from its first: calls `visit` with each
    // entry's values until it answers false. Returns 0 or a status.
    template <class Visit>
    int WalkKey(const std::string& key, Visit visit);

    std::FILE* data_ = nullptr;
    bool user_ = false;
    ByteBuf keyBuf_{256};
};

// The system and the user example dictionary searched together.
class CorpusFilePair {
public:
    int OpenSystem(const std::string& basePath);
    int OpenUser(const std::string& basePath);
    void CloseSystem();
    void CloseUser();

    int SearchBoth(const char* keys);
    int SearchUser(const char* keys);
    // The next record: the user hits first, then the system hits.
    std::unique_ptr<CorpusRecord> ReadNext();
    int Register(const char* japanese, const char* english, const char* note, const char* keys,
                 const char* keys2);
    int DeleteUserHit(std::size_t n);

    const CorpusHits& userHits() const { return userHits_; }
    const CorpusHits& systemHits() const { return systemHits_; }

private:
    CorpusFile system_, user_;
    std::string systemPath_, userPath_;
    CorpusHits systemHits_, userHits_;
    std::size_t systemNext_ = 0, userNext_ = 0;
};
