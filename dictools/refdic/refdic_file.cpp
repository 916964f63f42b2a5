/*
 * Reads and writes a dictionary kept as two files: the inherited record index yields an offset and
 * length for the current key, and the data file holds the scrambled record at that place. After
 * Open, a call of Find, Next or Prev places the cursor; ReadEntry then reads the key, fetches and
 * unscrambles the record and parses it into a RefDicEntry. The key and record buffers are reused
 * by later reads, while an entry owns copies of its texts. The derived classes supply the key
 * order, and the English one its own key spelling.
 */
#include "dictools/refdic/refdic_file.h"

#include <cstdint>
#include <cstring>

#include "dictools/refdic/collate.h"
#include "dictools/refdic/scramble.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr char kMagic[8] = {'Z', 'K', 'R', 'E', 'F', 'D', 'I', 'C'};
constexpr std::size_t kHeaderSize = 256;
constexpr int kTagHeadword = 10, kTagReading = 15;
constexpr unsigned char kHomograph = 0x01;

bool known_tag(int tag) {
    switch (tag) {
        case 10:
        case 15:
        case 20:
        case 30:
        case 40:
        case 50:
        case 55:
        case 60:
        case 65:
        case 70:
        case 80:
        case 90:
            return true;
        default:
            return false;
    }
}

std::uint32_t be_get32(const unsigned char* p) {
    // The bytes are widened before shifting, so a high first byte cannot overflow a signed int. 00
    // 00 01 02 gives 258.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void be_put32(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

}  // namespace

int RefDicEntry::AddField(int tag, const char* text) {
    // Copied into the entry's pool because ReadEntry passes pointers into the record buffer, which
    // the next record overwrites.
    const char* copy = pool_.StrDup(text);
    if (!copy)
        return ST_NO_MEMORY;
    if (tag == kTagHeadword) {
        headwords_.push_back({copy, nullptr});
        // A new headword or reading makes the cached line stale.
        line_.reset();
    } else if (tag == kTagReading) {
        if (headwords_.empty())
            return ST_BAD_ARG;
        headwords_.back().reading = copy;
        line_.reset();
    } else {
        fields_.push_back({tag, copy});
    }
    return 0;
}

const std::string& RefDicEntry::GetHeadwordLine() {
    // SetPrimary does not drop the cached line, so the primary must be chosen before the first
    // call, as ReadEntry does. With headwords A and B, B read as r and primary 1, the line is
    // "B《r》/A".
    if (!line_) {
        std::string line;
        auto add = [&](const Headword& h) {
            if (!line.empty())
                line += '/';
            line += h.text;
            if (h.reading)
                line += std::string("《") + h.reading + "》";
        };
        // The range test also covers an entry without headwords, whose line is empty.
        if (primary_ < headwords_.size())
            add(headwords_[primary_]);
        for (std::size_t i = 0; i < headwords_.size(); ++i) {
            if (i != primary_)
                add(headwords_[i]);
        }
        line_ = std::move(line);
    }
    return *line_;
}

RefDicFile::RefDicFile(const char* indexExt, const char* dataExt, std::size_t keySize,
                       std::size_t recordSize)
    : keyBuf_(keySize), recordBuf_(recordSize), indexExt_(indexExt), dataExt_(dataExt) {}

// Releases the handle without writing the header; changes to the header fields reach the file
// through Close.
RefDicFile::~RefDicFile() {
    if (data_)
        std::fclose(data_);
}

int RefDicFile::Open(const std::string& basePath, int mode) {
    // Indexed by Mode, so the rows must keep the order of that enum.
    static constexpr struct {
        const char* index;
        const char* data;
    } kModes[] = {{"w+", "wb+"}, {"r+", "r+b"}, {"r", "rb"}};
    if (mode < kCreate || mode > kReadOnly)
        return Status(0);
    const std::string indexPath = basePath + indexExt_, dataPath = basePath + dataExt_;
    if (indexPath.size() > kMaxPath || dataPath.size() > kMaxPath)
        return Status(ST_NAME_TOO_LONG);
    mode_ = mode;
    int r = RecordDb::Open(indexPath.c_str(), kModes[mode].index, 0, 0, 0);
    if (r < 0)
        return Status(r);
    data_ = std::fopen(dataPath.c_str(), kModes[mode].data);
    if (!data_)
        return Status(ST_FILE_OPEN);
    // Writing the header at creation reserves the first 256 bytes, so appended records start
    // behind it.
    return Status(mode == kCreate ? WriteHeader() : ReadHeader());
}

int RefDicFile::Close() {
    int r = 0;
    if (data_) {
        // The header fields are public and may have changed since Open, so they are written back
        // unless the file is read-only.
        if (mode_ != kReadOnly)
            r = WriteHeader();
        // Closing flushes buffered output and can fail by itself; an earlier header error takes
        // precedence.
        if (std::fclose(data_) != 0 && r == 0)
            r = ST_FILE_WRITE;
        data_ = nullptr;
    }
    // The index is closed even when the data file reported an error, and that earlier error is the
    // one returned.
    const int closed = RecordDb::Close();
    return Status(r < 0 ? r : closed);
}

int RefDicFile::ReadHeader() {
    unsigned char h[kHeaderSize];
    if (std::fseek(data_, 0, SEEK_SET) != 0 || std::fread(h, 1, kHeaderSize, data_) != kHeaderSize)
        return ST_FILE_READ;
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0)
        return ST_FILE_FORMAT;
    major = h[12];
    minor = h[13];
    values[0] = be_get32(h + 16);
    values[1] = be_get32(h + 24);
    values[2] = be_get32(h + 28);
    std::memcpy(title, h + 32, kTitleSize);
    // The stored title may fill all 64 bytes, so the last one is forced to NUL.
    title[kTitleSize - 1] = '\0';
    return 0;
}

int RefDicFile::WriteHeader() {
    unsigned char h[kHeaderSize] = {};
    std::memcpy(h, kMagic, sizeof kMagic);
    h[12] = static_cast<unsigned char>(major);
    h[13] = static_cast<unsigned char>(minor);
    be_put32(h + 16, values[0]);
    be_put32(h + 24, values[1]);
    be_put32(h + 28, values[2]);
    // One byte less than the field, so the title's last byte stays the zero set above.
    std::memcpy(h + 32, title, kTitleSize - 1);
    // Each access to the data file seeks first, here as in ReadRecord and AppendRecord. C requires
    // this when a stream opened for update switches between reading and writing.
    if (std::fseek(data_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, kHeaderSize, data_) != kHeaderSize)
        return ST_FILE_WRITE;
    return 0;
}

int RefDicFile::Find(const char* key) {
    const int r = Seek(key);
    if (r < 0)
        return Status(r);
    if (r == 0) {
        const int moved = MoveNext();
        return Status(moved < 0 ? moved : 0);
    }
    const int read = ReadKey();
    if (read < 0)
        return read;
    // The count follows the key's NUL: for "cat" it is at index 4. ReadKey has made sure that byte
    // exists. Counts need to be 1-127, since 0 reads as not found and a larger byte turns negative
    // like an error.
    return Status(static_cast<signed char>(keyBuf_.data()[std::strlen(keyBuf_.data()) + 1]));
}

int RefDicFile::Next() {
    return Status(MoveNext());
}

int RefDicFile::Prev() {
    return Status(MovePrev());
}

int RefDicFile::ReadKey() {
    // Runs again after the buffer has grown. A buffer of 80 offers 78 bytes; if GetKey asks for
    // 100, it grows to 102 and the next pass offers exactly 100. Growing invalidates pointers
    // obtained from key().
    for (;;) {
        // Two bytes stay free behind the key: a key without its count byte or
        // terminator still reads as text and count.
        int length = static_cast<int>(keyBuf_.capacity()) - 2;
        const int r = GetKey(&length, keyBuf_.data());
        if (r == 1) {
            std::memset(keyBuf_.data() + length, 0, 2);
            return Status(0);
        }
        if (r == 0)
            return Status(ST_FILE_FORMAT);
        if (r != ST_CAPACITY)
            return Status(r);
        if (!keyBuf_.Reserve(static_cast<std::size_t>(length) + 2))
            return Status(ST_NO_MEMORY);
    }
}

int RefDicFile::ReadRecord() {
    std::int32_t offset = 0, length = 0;
    if (GetValues(&offset, &length) != 1 || offset < 0 || length < 0)
        return Status(ST_RESERVED_MISSING);
    // The index is checked against the data file before its length is
    // allocated: a damaged index must not ask for gigabytes.
    const long size = std::fseek(data_, 0, SEEK_END) == 0 ? std::ftell(data_) : -1;
    // Subtracting avoids the overflow that offset + length could cause, and testing offset first
    // keeps the difference from being negative.
    if (size < 0 || offset > size || length > size - offset)
        return Status(ST_RECORD_SHORT);
    if (!recordBuf_.Reserve(static_cast<std::size_t>(length)))
        return Status(ST_NO_MEMORY);
    if (std::fseek(data_, offset, SEEK_SET) != 0 ||
        std::fread(recordBuf_.data(), 1, static_cast<std::size_t>(length), data_) !=
            static_cast<std::size_t>(length))
        return Status(ST_RECORD_SHORT);
    refdic_unscramble(recordBuf_.data(), static_cast<std::size_t>(length));
    // Kept apart from the buffer's capacity, which may be larger and hold remains of an earlier
    // record.
    recordLength_ = static_cast<std::size_t>(length);
    return Status(0);
}

std::unique_ptr<RefDicEntry> RefDicFile::ReadEntry() {
    // The failing call has already set lastStatus().
    if (ReadKey() < 0 || ReadRecord() < 0)
        return nullptr;
    std::unique_ptr<RefDicEntry> entry(new (std::nothrow) RefDicEntry);
    if (!entry) {
        Status(ST_NO_MEMORY);
        return nullptr;
    }
    // Every field must end inside the record, and tag 0 must end it.
    const char* p = recordBuf_.data() + 2;
    const char* end = recordBuf_.data() + recordLength_;
    for (;;) {
        // The shortest record is 3 bytes: the two unread ones and tag 0. Reaching the end here
        // means that the closing tag is absent.
        if (recordLength_ < 3 || p >= end) {
            Status(ST_MISSING_RECORD);
            return nullptr;
        }
        const int tag = static_cast<unsigned char>(*p++);
        if (tag == 0)
            break;
        // Searching only up to the record's end guarantees a terminator inside it before AddField
        // measures the text.
        const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(end - p));
        if (!known_tag(tag) || !nul) {
            Status(ST_MISSING_RECORD);
            return nullptr;
        }
        entry->AddField(tag, p);
        p = static_cast<const char*>(nul) + 1;
    }
    // The headword spelled like the key that was looked up becomes the primary; without a match
    // the first one stays primary.
    const std::string shown = DisplayKey(keyBuf_.data());
    const auto& heads = entry->headwords();
    for (std::size_t i = 0; i < heads.size(); ++i) {
        if (shown == heads[i].text) {
            entry->SetPrimary(i);
            break;
        }
    }
    Status(0);
    return entry;
}

std::optional<std::string> RefDicFile::GetKeyWithCount() {
    if (ReadKey() < 0)
        return std::nullopt;
    const char* k = keyBuf_.data();
    // A count of 3 for "cat" gives "3cat". The prefix is a decimal digit only for counts up to 9.
    return std::string(1, static_cast<char>('0' + k[std::strlen(k) + 1])) + k;
}

int RefDicFile::AppendRecord(const std::vector<std::pair<int, std::string>>& fields,
                             std::int32_t& offset, std::int32_t& length) {
    // The two leading bytes are those ReadEntry skips. A single field 10 "cat" makes 8 bytes: 2,
    // the tag, 4 for the text with its NUL, and the closing 0. Tags are not checked here, but
    // ReadEntry rejects a record with one that known_tag does not list.
    std::string record(2, '\0');
    for (const auto& [tag, text] : fields) {
        record += static_cast<char>(tag);
        record += text;
        record += '\0';
    }
    record += '\0';
    // Scrambled as a whole, leading bytes included, because ReadRecord unscrambles the same span.
    refdic_scramble(record.data(), record.size());
    if (!data_ || std::fseek(data_, 0, SEEK_END) != 0)
        return Status(ST_FILE_WRITE);
    const long at = std::ftell(data_);
    // The index stores offsets as signed 32-bit values, so a record that would carry the file past
    // that range is refused.
    if (at < 0 || at > INT32_MAX - static_cast<long>(record.size()) ||
        std::fwrite(record.data(), 1, record.size(), data_) != record.size())
        return Status(ST_FILE_WRITE);
    offset = static_cast<std::int32_t>(at);
    length = static_cast<std::int32_t>(record.size());
    return Status(0);
}

int RefDicFile::AddKey(const std::string& key, unsigned char count, std::int32_t offset,
                       std::int32_t length) {
    std::string indexKey = key;
    indexKey += '\0';
    indexKey += static_cast<char>(count);
    // The size is passed explicitly since the key contains a NUL: "cat" with its count is 5 bytes.
    return Status(Insert(indexKey.c_str(), static_cast<int>(indexKey.size()), offset, length));
}

int RefDicFile::AddEntry(const std::string& key, unsigned char count,
                         const std::vector<std::pair<int, std::string>>& fields) {
    std::int32_t offset = 0, length = 0;
    // The record goes in first, so a failed write leaves no key pointing at it. If adding the key
    // fails, the record remains in the data file without a key.
    const int r = AppendRecord(fields, offset, length);
    return r < 0 ? r : AddKey(key, count, offset, length);
}

int EjRefDicFile::CompareKeys(const char* a, const char* b) {
    return refdic_compare_english(a, b);
}

std::string EjRefDicFile::EncodeKey(const char* text) const {
    std::string key;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        const unsigned char c = *p++;
        // Double-byte characters are copied whole before the tests for "\" and "[", because a
        // Shift-JIS trail byte can have either value; 表 ends in 0x5C.
        if (text_is_lead(c) && *p) {
            key += static_cast<char>(c);
            key += static_cast<char>(*p++);
        } else if (c == '\\' && *p) {
            key += static_cast<char>(*p++);
        } else if (c == '[' && *p) {
            // "bank[2]" becomes "bank", the mark and "2"; the closing bracket and anything after
            // it are left out. A "[" that ends the text is copied as it is.
            key += static_cast<char>(kHomograph);
            key += static_cast<char>(*p);
            break;
        } else {
            key += static_cast<char>(c);
        }
    }
    return key;
}

std::string EjRefDicFile::DisplayKey(const char* key) const {
    const char* mark = std::strchr(key, static_cast<char>(kHomograph));
    if (!mark || !mark[1])
        return key;
    // The mark is followed by one character, single or double byte.
    const std::size_t rest = std::strlen(mark + 1);
    const unsigned char c = static_cast<unsigned char>(mark[1]);
    const std::size_t width = text_is_lead(c) ? 2 : 1;
    // Anything other than exactly one character behind the mark leaves the key unchanged. "bank",
    // the mark and "2" show as "bank[2]".
    if (rest != width)
        return key;
    return std::string(key, mark) + '[' + std::string(mark + 1, width) + ']';
}

std::optional<std::string> EjRefDicFile::GetKeyWithCount() {
    std::optional<std::string> k = RefDicFile::GetKeyWithCount();
    if (k) {
        // The search starts behind the count character, and the mark is cut off with all that
        // follows, so homographs share one text such as "2bank".
        const std::size_t mark = k->find(static_cast<char>(kHomograph), 1);
        if (mark != std::string::npos)
            k->erase(mark);
    }
    return k;
}

int JeRefDicFile::CompareKeys(const char* a, const char* b) {
    return refdic_compare_japanese(a, b);
}
