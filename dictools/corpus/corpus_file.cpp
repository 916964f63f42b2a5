/*
 * Stores example pairs in a data file and finds them through a RecordDb index that maps each key
 * to a record's offset and length. That pair, a CorpusHit, identifies a record from Search or
 * ListAll through to ReadRecord and Delete. Add builds the record in memory, appends it to the
 * data file and only then enters its keys in the index. Search and Delete both go through WalkKey,
 * which moves the index's single cursor over the live entries of one key. An Open method or Create
 * has to succeed before records can be added or read.
 */
#include "dictools/corpus/corpus_file.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>

#include "dictools/refdic/scramble.h"
#include "platform/status.h"

namespace {

constexpr char kMagic[4] = {'L', 'K', 'C', 'P'};
constexpr std::size_t kHeaderSize = 256;
constexpr std::size_t kRecordHeader = 24;
// Add refuses a larger record and ReadRecord a larger hit, which also bounds the buffer that
// ReadRecord allocates from an index entry.
constexpr std::uint32_t kMaxRecord = 1u << 24;

std::uint32_t be_get32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Overwrites four bytes that must already exist in `out`; Add therefore appends zeros for the
// header and key table before filling them in.
void be_put32(std::string& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// Shift-JIS trail bytes start at 0x40, above all of these values, so testing byte by byte does not
// match the second half of a character.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Leading and trailing blanks go; a line break between words is dropped
// (Japanese) or becomes one space unless the run of blanks already gave one.
std::string normalise(const char* text, bool breaksToSpace) {
    std::string s(text ? text : "");
    const auto first = std::find_if_not(s.begin(), s.end(), is_blank);
    const auto last = std::find_if_not(s.rbegin(), s.rend(), is_blank).base();
    std::string out;
    bool blankInRun = false;
    // For text of blanks only, `first` is the end and `last` the beginning, so the loop needs `<`
    // rather than `!=`. With breaksToSpace "a\r\nb" becomes "a b": the '\r' adds the space and
    // sets blankInRun, so the '\n' adds nothing. Without it the result is "ab".
    for (auto it = first; it < last; ++it) {
        const char c = *it;
        if (c == '\r' || c == '\n') {
            if (breaksToSpace && !blankInRun) {
                out += ' ';
                blankInRun = true;
            }
        } else {
            out += c;
            blankInRun = is_blank(c);
        }
    }
    return out;
}

// A note of blanks and full-width spaces only counts as none.
bool note_present(const char* note) {
    if (!note)
        return false;
    for (const char* p = note; *p;) {
        if (is_blank(*p))
            ++p;
        else if (static_cast<unsigned char>(p[0]) == 0x81 &&
                 static_cast<unsigned char>(p[1]) == 0x40)
            p += 2;
        else
            return true;
    }
    return false;
}

// A NUL-terminated string at `offset` inside the record, or null.
const char* record_string(const std::string& r, std::uint32_t offset) {
    // The NUL has to lie inside the record, because callers build a std::string from the pointer
    // and would otherwise read past the end.
    if (offset >= r.size() || !std::memchr(r.data() + offset, '\0', r.size() - offset))
        return nullptr;
    return r.data() + offset;
}

}  // namespace

std::vector<std::string> corpus_key_list(const char* keys) {
    std::vector<std::string> list;
    // Each step skips a string and its NUL, so "ab\0cd\0\0" gives "ab" and "cd"; a null list gives
    // none.
    for (const char* k = keys; k && *k; k += std::strlen(k) + 1)
        list.emplace_back(k);
    return list;
}

CorpusFile::~CorpusFile() {
    if (data_)
        std::fclose(data_);
}

// Reads both keys up to their NUL, which is why Add inserts each key with a length of size() + 1.
int CorpusFile::Compare(const char* searchKey, const char* entryKey) {
    const int r = std::strcmp(searchKey, entryKey);
    return (r > 0) - (r < 0);
}

int CorpusFile::OpenFiles(const std::string& basePath, bool user, const char* indexMode,
                          const char* dataMode) {
    // Picks the data file's extension below and later decides whether Add scrambles and ReadRecord
    // unscrambles.
    user_ = user;
    const int r = RecordDb::Open((basePath + ".cbx").c_str(), indexMode, 0, 0, 0);
    if (r < 0)
        return r;
    data_ = std::fopen((basePath + (user ? ".cdu" : ".cdt")).c_str(), dataMode);
    if (!data_) {
        // The index is already open here; closing it keeps a failed open from leaving half a
        // dictionary open.
        RecordDb::Close();
        return ST_FILE_OPEN;
    }
    return 0;
}

int CorpusFile::OpenRead(const std::string& basePath, bool user) {
    return OpenExisting(basePath, user, "r", "rb");
}

int CorpusFile::OpenUpdate(const std::string& basePath, bool user) {
    return OpenExisting(basePath, user, "r+", "r+b");
}

int CorpusFile::OpenExisting(const std::string& basePath, bool user, const char* indexMode,
                             const char* dataMode) {
    int r = OpenFiles(basePath, user, indexMode, dataMode);
    if (r < 0)
        return r;
    unsigned char h[kHeaderSize];
    if (std::fread(h, 1, kHeaderSize, data_) != kHeaderSize)
        r = ST_FILE_READ;
    else if (std::memcmp(h, kMagic, sizeof kMagic) != 0)
        r = ST_FILE_FORMAT;
    if (r < 0) {
        Close();
        return r;
    }
    major = h[4];
    minor = h[5];
    created = be_get32(h + 128);
    return 0;
}

int CorpusFile::Create(const std::string& basePath, bool user) {
    // The "wb+" mode empties a data file that already exists.
    const int r = OpenFiles(basePath, user, "w+", "wb+");
    if (r < 0)
        return r;
    unsigned char h[kHeaderSize] = {};
    std::memcpy(h, kMagic, sizeof kMagic);
    major = h[4] = 1;
    minor = h[5] = 0;
    created = static_cast<std::uint32_t>(std::time(nullptr));
    for (int i = 0; i < 4; ++i)
        h[128 + i] = static_cast<unsigned char>(created >> (24 - 8 * i));
    if (std::fwrite(h, 1, kHeaderSize, data_) != kHeaderSize) {
        Close();
        return ST_FILE_WRITE;
    }
    return 0;
}

int CorpusFile::Close() {
    int r = 0;
    // Buffered bytes may reach the disk only at fclose, so its failure counts as a write error.
    // The index is closed all the same, and the first error is the one returned.
    if (data_ && std::fclose(data_) != 0)
        r = ST_FILE_WRITE;
    data_ = nullptr;
    const int closed = RecordDb::Close();
    return r < 0 ? r : closed;
}

int CorpusFile::Add(const char* japanese, const char* english, const char* note, const char* keys,
                    const char* keys2) {
    std::vector<std::string> taken;
    for (const char* list : {keys, keys2}) {
        for (std::string& k : corpus_key_list(list)) {
            if (std::find(taken.begin(), taken.end(), k) == taken.end())
                taken.push_back(std::move(k));
        }
        // Tested after each list, so the first must hold a key; by the second pass `taken` is not
        // empty, and keys2 may be null or empty.
        if (taken.empty())
            return ST_BAD_ARG;
    }
    if (!data_)
        return ST_FILE_WRITE;

    std::string r(kRecordHeader, '\0');
    const std::size_t table = r.size();
    // The extra entry stays 0 and ends the table. With keys "ab" and "c" the table fills bytes 24
    // to 35, the keys start at 36 and 39, and the Japanese text follows at 41.
    r.append(4 * (taken.size() + 1), '\0');
    for (std::size_t i = 0; i < taken.size(); ++i) {
        be_put32(r, table + 4 * i, static_cast<std::uint32_t>(r.size()));
        r += taken[i];
        r += '\0';
    }
    const bool withNote = note_present(note);
    const std::string texts[] = {normalise(japanese, false), normalise(english, true),
                                 withNote ? normalise(note, true) : std::string()};
    // Header positions of the Japanese, English and note offsets. Without a note the word at 20
    // stays 0, which ReadRecord takes as no note.
    const std::size_t slots[] = {8, 16, 20};
    for (int i = 0; i < (withNote ? 3 : 2); ++i) {
        be_put32(r, slots[i], static_cast<std::uint32_t>(r.size()));
        r += texts[i];
        r += '\0';
    }
    be_put32(r, 12, static_cast<std::uint32_t>(table));
    if (r.size() > kMaxRecord)
        return ST_CAPACITY;
    be_put32(r, 0, static_cast<std::uint32_t>(r.size() - 4));
    // Has to come after the last be_put32, since the offsets are scrambled too; the length word in
    // bytes 0 to 3 stays readable.
    if (!user_)
        refdic_scramble(r.data() + 4, r.size() - 4);

    // Besides finding the end, the seek is required by C stdio when a write follows a read on the
    // same stream. The first record after Create lands at offset 256.
    if (std::fseek(data_, 0, SEEK_END) != 0)
        return ST_FILE_WRITE;
    const long offset = std::ftell(data_);
    // The flush comes before the index is touched, so a failed write leaves no entry pointing at a
    // missing record.
    if (offset < 0 || std::fwrite(r.data(), 1, r.size(), data_) != r.size() ||
        std::fflush(data_) != 0)
        return ST_FILE_WRITE;
    for (const std::string& k : taken) {
        int s = Seek(k.c_str());
        if (s >= 0)
            s = Insert(k.c_str(), static_cast<int>(k.size() + 1), static_cast<std::int32_t>(offset),
                       static_cast<std::int32_t>(r.size()));
        if (s < 0)
            return s;
    }
    return static_cast<int>(taken.size());
}

// Relies on entries with equal keys being neighbours. `visit` runs while the cursor still stands
// on the entry, and a false answer returns before MoveNext, so the cursor stays there.
template <class Visit>
int CorpusFile::WalkKey(const std::string& key, Visit visit) {
    int r = Seek(key.c_str());
    while (r == 1) {
        // One byte is held back for the NUL added below. On ST_CAPACITY, `length` is used as the
        // size needed: the buffer grows and the same entry is read again.
        int length = static_cast<int>(keyBuf_.capacity()) - 1;
        r = GetKey(&length, keyBuf_.data());
        if (r == ST_CAPACITY) {
            if (!keyBuf_.Reserve(static_cast<std::size_t>(length) + 1))
                return ST_NO_MEMORY;
            r = 1;
            continue;
        }
        if (r != 1)
            break;
        keyBuf_.data()[length] = '\0';
        if (key != keyBuf_.data())
            return 0;
        CorpusHit hit{};
        GetValues(&hit.offset, &hit.length);
        // A negative length marks an entry that is not live; it is passed over without ending the
        // walk.
        if (hit.length >= 0 && !visit(hit))
            return 0;
        r = MoveNext();
    }
    return r < 0 ? r : 0;
}

CorpusHits CorpusFile::Search(const char* keys) {
    const std::vector<std::string> list = corpus_key_list(keys);
    CorpusHits hits;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CorpusHits found;
        const int r = WalkKey(list[i], [&](const CorpusHit& hit) {
            // Intersects the keys one by one: the first fills `found`, and each later one keeps
            // only records still in `hits`. Erasing a match stops a second entry for the same
            // record from counting again.
            const auto it = std::find(hits.begin(), hits.end(), hit);
            if (i == 0) {
                found.push_back(hit);
            } else if (it != hits.end()) {
                found.push_back(hit);
                hits.erase(it);
            }
            return true;
        });
        if (r < 0)
            return {};
        // Copied from the back, so the result is in reverse index order of the last key walked. If
        // `hits` holds offsets 10, 20 and 30 and the next key lists 20, 30, 40, the new order is
        // 30, 20.
        hits.assign(found.rbegin(), found.rend());
        if (hits.empty())
            break;
    }
    return hits;
}

std::unique_ptr<CorpusRecord> CorpusFile::ReadRecord(const CorpusHit& hit) {
    // 28 bytes is the least a record can have: six header words and the 0 that ends the key table.
    // It also keeps r.size() - 4 below from wrapping.
    if (!data_ || hit.offset < 0 || hit.length < static_cast<std::int32_t>(kRecordHeader + 4) ||
        static_cast<std::uint32_t>(hit.length) > kMaxRecord)
        return nullptr;
    std::string r(static_cast<std::size_t>(hit.length), '\0');
    if (std::fseek(data_, hit.offset, SEEK_SET) != 0 ||
        std::fread(r.data(), 1, r.size(), data_) != r.size())
        return nullptr;
    if (!user_)
        refdic_unscramble(r.data() + 4, r.size() - 4);
    // Does no bounds check: the fixed header words are covered by the minimum length, and the key
    // table loop checks `at` itself.
    const auto word = [&](std::size_t at) {
        return be_get32(reinterpret_cast<const unsigned char*>(r.data()) + at);
    };
    std::unique_ptr<CorpusRecord> rec(new (std::nothrow) CorpusRecord);
    if (!rec)
        return nullptr;
    rec->lengthWord = word(0);
    rec->secondWord = word(4);
    // The key table runs to its 0 entry inside the record.
    for (std::uint32_t at = word(12);; at += 4) {
        if (at > r.size() - 4)
            return nullptr;
        const std::uint32_t keyAt = word(at);
        if (!keyAt)
            break;
        const char* k = record_string(r, keyAt);
        if (!k)
            return nullptr;
        rec->keys.emplace_back(k);
    }
    const char* japanese = record_string(r, word(8));
    const char* english = record_string(r, word(16));
    const char* note = word(20) ? record_string(r, word(20)) : "";
    if (!japanese || !english || !note)
        return nullptr;
    rec->japanese = japanese;
    rec->english = english;
    rec->hasNote = word(20) != 0;
    rec->note = note;
    return rec;
}

int CorpusFile::Delete(const CorpusHit& hit) {
    const std::unique_ptr<CorpusRecord> rec = ReadRecord(hit);
    if (!rec)
        return ST_BAD_ARG;
    for (const std::string& k : rec->keys) {
        // Keeps this status if the walk finds no live entry for the hit, so a key missing from the
        // index is reported as an error.
        int deleted = ST_MISSING_RECORD;
        const int r = WalkKey(k, [&](const CorpusHit& entry) {
            // Other records may be filed under the same key, so the offset and length have to
            // match as well.
            if (!(entry == hit))
                return true;
            // Acts on the entry where WalkKey has left the cursor; the qualifier is needed because
            // CorpusFile::Delete hides the base method.
            deleted = RecordDb::Delete();
            return false;
        });
        if (r < 0)
            return r;
        if (deleted < 0)
            return deleted;
    }
    return 0;
}

CorpusHits CorpusFile::ListAll() {
    CorpusHits hits;
    for (int r = MoveFirst(); r == 1; r = MoveNext()) {
        CorpusHit hit{};
        if (GetValues(&hit.offset, &hit.length) == 1 && hit.length >= 0)
            hits.push_back(hit);
    }
    // A record appears once per key, and std::unique removes only neighbours, so equal hits have
    // to be sorted together: (256, 60), (316, 40), (256, 60) ends as (256, 60), (316, 40).
    std::sort(hits.begin(), hits.end(), [](const CorpusHit& a, const CorpusHit& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.length < b.length;
    });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}
