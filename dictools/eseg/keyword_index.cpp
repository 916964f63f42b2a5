/*
 * Turns English text into search keys by cutting it into words and looking each one up in an index
 * whose entries give the offset and length of a key in a data file. ExtractEnglishKeys opens both
 * files, lets extract gather the keys in a buffer separated by blanks, and then changes the blanks
 * to NULs in the caller's memory. WriteSegmentationDictionary produces the same pair of files. The
 * paths are kept for the whole process and must be set before the first extraction.
 */
#include "dictools/eseg/keyword_index.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "editor/recorddb/recorddb.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr std::size_t kMaxPath = 255;
// Counts the final NUL, so words of up to 31 bytes are looked up and keys of up to 31 bytes can be
// read back.
constexpr std::size_t kLookupSize = 32;
constexpr std::size_t kLongWord = 256;
constexpr std::string_view kDelimiters = " ()[]{}<>,;:?!\"\t";

// Words compare by byte after conversion to lower case; a word that ends
// first sorts first (a prefix of another word is a different word).
class KeywordDb : public RecordDb {
protected:
    int Compare(const char* a, const char* b) override {
        for (;; ++a, ++b) {
            // The cast matters for bytes from 0x80 up: as negative values they would be outside
            // what tolower accepts.
            const int ca = std::tolower(static_cast<unsigned char>(*a));
            const int cb = std::tolower(static_cast<unsigned char>(*b));
            if (ca != cb || !ca)
                return ca - cb;
        }
    }
};

struct Paths {
    std::string index, data;
};

Paths& paths() {
    static Paths p;
    return p;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool is_article(const std::string& w) {
    const std::string l = lower(w);
    return l == "a" || l == "an" || l == "the";
}

// The key of one word: its key text when the index holds it, else the word
// in lower case.
int look_up(KeywordDb& db, std::FILE* data, const std::string& word, std::string& key,
            bool& found) {
    const int r = db.Seek(word.c_str());
    if (r < 0)
        return ST_FILE_SEEK;
    // Only a result of 1 is an exact match; any other result that is not negative means the word
    // is absent.
    found = r == 1;
    if (!found) {
        key = lower(word);
        return key.size() + 1 > kLookupSize ? ST_CAPACITY : 0;
    }
    std::int32_t offset = 0, length = 0;
    if (db.GetValues(&offset, &length) != 1)
        return ST_FILE_READ;
    if (offset < 0 || length < 0 || static_cast<std::size_t>(length) + 1 > kLookupSize)
        return ST_CAPACITY;
    char text[kLookupSize];
    if (std::fseek(data, offset, SEEK_SET) != 0)
        return ST_FILE_SEEK;
    // A short read at the end of the file is accepted, and the key ends at the first newline if
    // one was read.
    const std::size_t got = std::fread(text, 1, static_cast<std::size_t>(length), data);
    if (std::ferror(data))
        return ST_FILE_SEEK;
    const std::string_view read(text, got);
    key = lower(std::string(read.substr(0, read.find('\n'))));
    return 0;
}

// Adds a key unless it already stands in the buffer as a whole word; the
// built buffer and its final NUL must fit in `capacity`.
int add_key(std::string& buffer, const std::string& key, std::size_t capacity) {
    for (std::size_t at = buffer.find(key); at != std::string::npos;
         at = buffer.find(key, at + 1)) {
        // A match inside a longer word does not count: with cart in the buffer, art is found at
        // position 1 after a c, so the search goes on and art is added.
        const bool starts = at == 0 || buffer[at - 1] == ' ';
        const std::size_t end = at + key.size();
        if (starts && (end == buffer.size() || buffer[end] == ' '))
            return 0;
    }
    const std::size_t grown = buffer.empty() ? key.size() : buffer.size() + 1 + key.size();
    if (grown + 1 > capacity)
        return ST_CAPACITY;
    if (!buffer.empty())
        buffer += ' ';
    buffer += key;
    return 0;
}

int extract(KeywordDb& db, std::FILE* data, const char* text, std::string& buffer,
            std::size_t capacity) {
    int result = 0;
    for (std::string_view rest(text); !rest.empty();) {
        // The full stop is not a delimiter, so it stays on the word for the first lookup.
        const std::size_t end = std::min(rest.find_first_of(kDelimiters), rest.size());
        std::string word(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        std::string key;
        if (word.size() < kLookupSize) {
            if (word.empty() || is_article(word))
                continue;
            bool found = false;
            int r = look_up(db, data, word, key, found);
            // An abbreviation may be listed with its final stop, so stops are removed only after
            // the full form was not found. A word made of nothing but stops becomes empty and
            // gives no key.
            if (r == 0 && !found && word.back() == '.') {
                word.erase(word.find_last_not_of('.') + 1);
                r = word.empty() ? 0 : look_up(db, data, word, key, found);
                if (word.empty())
                    key.clear();
            }
            if (r < 0)
                return r;
        } else {
            key = word;
            // A word too long for the lookup is its own key. Past 256 bytes it is shortened, and
            // the result 1 reports this while extraction goes on.
            if (key.size() > kLongWord) {
                key.resize(text_fit(key, kLongWord));
                result = 1;
            }
        }
        if (!key.empty()) {
            const int r = add_key(buffer, key, capacity);
            if (r < 0)
                return r;
        }
    }
    return result;
}

}  // namespace

int SetSegmentationPaths(const char* indexPath, const char* dataPath) {
    if (std::strlen(indexPath) > kMaxPath || std::strlen(dataPath) > kMaxPath)
        return -1;
    paths() = {indexPath, dataPath};
    return 1;
}

int ExtractEnglishKeys(const char* text, int* count, int* length, char* keys, short mode) {
    (void)mode;
    // length carries the capacity in and the used length out, so it has to be read before it is
    // cleared. After a failure both counts remain 0.
    const std::size_t capacity = *length > 0 ? static_cast<std::size_t>(*length) : 0;
    *count = 0;
    *length = 0;
    if (capacity)
        keys[0] = '\0';
    if (!text || !*text)
        return 0;
    KeywordDb db;
    if (db.Open(paths().index.c_str(), "r", 0, 0, 0) < 0)
        return ST_FILE_OPEN;
    std::FILE* data = std::fopen(paths().data.c_str(), "rb");
    if (!data) {
        db.Close();
        return ST_FILE_OPEN;
    }
    std::string buffer;
    int r = extract(db, data, text, buffer, capacity);
    const bool closed = std::fclose(data) == 0;
    // Both files are closed whatever extract returned, and a failed close does not hide an earlier
    // error.
    if (db.Close() < 0 || !closed)
        r = r < 0 ? r : ST_FILE_CLOSE;
    if (r < 0)
        return r;
    // add_key has already kept room for the final NUL. The keys dog and run become dog, NUL, run,
    // NUL, with a count of 2 and a length of 7.
    std::memcpy(keys, buffer.c_str(), buffer.size() + 1);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (keys[i] == ' ')
            keys[i] = '\0';
    }
    *count =
        buffer.empty() ? 0 : static_cast<int>(std::count(buffer.begin(), buffer.end(), ' ') + 1);
    *length = static_cast<int>(buffer.size());
    return r;
}

int WriteSegmentationDictionary(const std::string& base,
                                const std::vector<std::pair<std::string, std::string>>& words) {
    // Binary mode keeps the newline one byte long, which the offsets below depend on.
    std::FILE* data = std::fopen((base + ".skd").c_str(), "wb");
    if (!data)
        return ST_FILE_OPEN;
    KeywordDb db;
    int r = db.Open((base + ".skx").c_str(), "w+", 0, 0, 0);
    long offset = 0;
    for (const auto& [word, key] : words) {
        if (r < 0)
            break;
        if (std::fprintf(data, "%s\n", key.c_str()) < 0) {
            r = ST_FILE_WRITE;
            break;
        }
        r = db.Insert(word.c_str(), static_cast<int>(word.size() + 1),
                      static_cast<std::int32_t>(offset), static_cast<std::int32_t>(key.size()));
        // The extra byte is the newline: the keys go and take get offsets 0 and 3 with lengths 2
        // and 4.
        offset += static_cast<long>(key.size() + 1);
    }
    const int closed = db.Close();
    // Buffered text may be written only on closing, so a failure here counts as a write error
    // unless an earlier one is already held.
    if (std::fclose(data) != 0 && r >= 0)
        r = ST_FILE_WRITE;
    return r < 0 ? r : closed;
}
