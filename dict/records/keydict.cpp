// Key dictionary reader: a page bisection over the page table, then a walk
// over the key records of the key file. Both files are mapped whole. The page
// table's offsets are checked and copied when the dictionary opens; its
// prefixes are read where they are mapped, each copied before it is compared,
// and a table cut short under the reader ends the search with a status. Every
// record is copied out of the key file and checked before it is used (and
// must fit the 2048-byte window that bounds a record), so a damaged file, or
// one cut short or changed while it is mapped, ends a search with a status
// instead of a read outside the file.
#include "dict/records/keydict.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dict/records/keycmp.h"
#include "platform/bytes.h"
#include "platform/fs/file_image.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

constexpr size_t kTableHead = 4;    // u32 count of the page table
constexpr size_t kTableEntry = 16;  // i16 offset, 14 bytes of prefix

}  // namespace

struct KeyDict {
    std::string path;
    FileImage table;                  // the page table file, mapped
    std::vector<int16_t> offsets;     // of each page's first record, -1 for none
    FileImage image;                  // the whole key file, mapped
    long recPos = -1;                 // file position of the current record, -1 for none
    uint8_t record[DKY_WINDOW_SIZE];  // a copy of the current record
    int wordLength = 0;               // of the current record's headword
    FILE* file = nullptr;
};

namespace {

// Copies the key record at file position pos into kd->record and checks the
// copy: whether it is whole and well-formed; its headword's length in
// *wordLength. The file may be mapped, so nothing is read from it twice.
bool take_record(KeyDict* kd, size_t pos, int* wordLength) {
    size_t room = kd->image.size() - pos;
    if (room < 4)
        return false;
    size_t size = le_get16(kd->image.data() + pos);
    if (size < 4 || size > room || size > size_t(DKY_WINDOW_SIZE))
        return false;
    std::memcpy(kd->record, kd->image.data() + pos, size);
    const uint8_t* r = kd->record;
    size_t a = r[2] & 0x7F, b = r[3];
    size_t fixed = 4 + 4 * a + 4 * b;
    if (!kd->image.intact() || le_get16(r) != size || size < fixed + 1)
        return false;
    const void* end = std::memchr(r + fixed, 0, size - fixed);
    if (!end)
        return false;
    *wordLength = int(static_cast<const uint8_t*>(end) - (r + fixed));
    for (size_t i = 0; i < b; ++i)
        if ((r[4 + 4 * a + 4 * i + 2] & 0x7F) >= a)
            return false;
    return true;
}

const uint8_t* current(const KeyDict* kd) {
    return kd->record;
}

const char* headword_of(const uint8_t* r) {
    return reinterpret_cast<const char*>(r + 4 + 4 * (r[2] & 0x7F) + 4 * r[3]);
}

// Makes the record at file position pos current: 1 with a record, 0 at the
// end of the file, or a status.
int load(KeyDict* kd, long pos) {
    kd->recPos = -1;
    if (pos < 0)
        return ST_FILE_SEEK;
    if (uint64_t(pos) >= kd->image.size())
        return 0;
    if (!take_record(kd, size_t(pos), &kd->wordLength))
        return ST_FILE_READ;
    kd->recPos = pos;
    return 1;
}

// Moves to the next record: 1, 0 at the end, or a status.
int next_record(KeyDict* kd) {
    if (kd->recPos < 0)
        return 0;
    return load(kd, kd->recPos + le_get16(current(kd)));
}

// Compares the key with the current record's headword.
int compare_key(const char* key, int keyLength, const KeyDict* kd) {
    int n = std::max(kd->wordLength, keyLength);
    return dic_key_compare(key, headword_of(current(kd)), n);
}

// The page's prefix copied out of the table, NUL-terminated; its length.
int page_prefix(const KeyDict* kd, int page, char (&prefix)[DKY_PREFIX_SIZE + 1]) {
    std::memcpy(prefix, kd->table.data() + kTableHead + size_t(page) * kTableEntry + 2,
                DKY_PREFIX_SIZE);
    prefix[DKY_PREFIX_SIZE] = 0;
    return int(std::strlen(prefix));
}

// The page whose first record starts the search for the key.
int page_search(const KeyDict* kd, const char* key, int keyLength) {
    if (kd->offsets.empty())
        return 0;
    char cut[DKY_PREFIX_SIZE + 1] = {};
    int len = 0;
    while (len < DKY_PREFIX_SIZE && len < keyLength && key[len] != 0) {
        cut[len] = key[len];
        ++len;
    }
    int low = 0, high = int(kd->offsets.size()) - 1, page = 0, c = 0;
    while (low <= high) {
        page = (low + high) / 2;
        char prefix[DKY_PREFIX_SIZE + 1];
        const int length = page_prefix(kd, page, prefix);
        c = dic_key_compare(cut, prefix, std::max(length, len));
        if (c == 0)
            break;
        if (c < 0)
            high = page - 1;
        else
            low = page + 1;
    }
    // A page whose first key equals the key under the case mode may follow
    // keys that equal it too ("Tom" ending a page, "tom" starting the next):
    // the search starts a page earlier.
    if (page > 0 && c <= 0)
        --page;
    return page;
}

// The nearest page at or before the given one in which a record starts; -1
// when there is none.
int starting_page(const KeyDict* kd, int page) {
    while (page >= 0 && kd->offsets[size_t(page)] < 0)
        --page;
    return page;
}

// Searches one dictionary: 1 with the equal record current, 0 with the record
// where the walk stopped current (none when the file ended), or a status.
int dky_search(KeyDict* kd, const char* key, int keyLength) {
    kd->recPos = -1;
    if (kd->offsets.empty())
        return 0;
    int page = starting_page(kd, page_search(kd, key, keyLength));
    if (!kd->table.intact())
        return ST_FILE_READ;
    int c = 0;
    for (;;) {
        if (page < 0)
            return 0;
        int st = load(kd, long(page) * DKY_PAGE_SIZE + kd->offsets[size_t(page)]);
        if (st <= 0)
            return st;
        c = compare_key(key, keyLength, kd);
        if (c < 0 && keyLength >= DKY_PREFIX_SIZE && page > 0) {
            page = starting_page(kd, page - 1);
            continue;
        }
        break;
    }
    while (c > 0) {
        int st = next_record(kd);
        if (st <= 0)
            return st;
        c = compare_key(key, keyLength, kd);
    }
    return c == 0 ? 1 : 0;
}

// Merged state of the engine's two key dictionaries.
struct Side {
    KeyDict* dict = nullptr;
    bool returned = false;  // its record was the last result: advance it next
};

Side g_main, g_second;
int g_current = 0;  // dictionary of the last result: 0 none, 1 main, 2 second

bool has_record(const Side& s) {
    return s.dict && s.dict->recPos >= 0;
}
int item_count(const Side& s) {
    return current(s.dict)[3];
}
const char* side_headword(const Side& s) {
    return headword_of(current(s.dict));
}

// The outcome of merging the two candidates: which record is the result
// (Hidden: the second dictionary's entry without items, which hides its
// headword) and whether the main dictionary's record had the same headword.
enum class Pick { None, Main, Second, Hidden };
struct Merge {
    Pick pick = Pick::None;
    bool same = false;
};

// Chooses between the candidates; the files' key order ranks them when both
// exist.
Merge merge(bool m, bool s) {
    if (!m && !s)
        return {};
    if (!s)
        return {Pick::Main, false};
    int c = m ? dic_key_order(side_headword(g_main), side_headword(g_second)) : 1;
    if (c < 0)
        return {Pick::Main, false};
    return {item_count(g_second) == 0 ? Pick::Hidden : Pick::Second, c == 0};
}

// Records the merge as the current state and returns the result's headword.
const char* take(Merge r) {
    g_main.returned = r.pick == Pick::Main || r.same;
    g_second.returned = r.pick == Pick::Second || r.pick == Pick::Hidden;
    g_current = r.pick == Pick::Main ? 1 : r.pick == Pick::Second ? 2 : 0;
    if (g_current == 1)
        return side_headword(g_main);
    if (g_current == 2)
        return side_headword(g_second);
    return nullptr;
}

int search_side(Side& s, const char* key, int keyLength) {
    return s.dict ? dky_search(s.dict, key, keyLength) : 0;
}

int read_at(Side& s, const char* key, int keyLength, long pos) {
    if (!s.dict)
        return 0;
    if (pos < 0) {
        s.dict->recPos = -1;
        return 0;
    }
    int st = load(s.dict, pos);
    if (st <= 0)
        return st;
    return compare_key(key, keyLength, s.dict) == 0 ? 1 : 0;
}

int advance(Side& s) {
    if (!s.returned || !has_record(s))
        return 0;
    s.returned = false;
    return next_record(s.dict);
}

}  // namespace

namespace {

// Maps the page table and checks and copies its offsets: the count must be
// what the file holds, each offset -1 or within its page.
bool open_table(KeyDict* kd) {
    FILE* f = path_fopen(kd->path + ".dkp", "rb");
    bool ok = f != nullptr && kd->table.load(f) == ST_OK && kd->table.size() >= kTableHead;
    if (f)
        std::fclose(f);
    const uint8_t* t = kd->table.data();
    const uint32_t n = ok ? le_get32(t) : 0;
    ok = ok && (kd->table.size() - kTableHead) / kTableEntry >= n;
    if (ok)
        kd->offsets.resize(n);
    for (uint32_t i = 0; ok && i < n; ++i) {
        const int off = int16_t(le_get16(t + kTableHead + size_t(i) * kTableEntry));
        ok = off == -1 || (off >= 0 && off < DKY_PAGE_SIZE);
        kd->offsets[i] = int16_t(off);
    }
    return ok && kd->table.intact();
}

}  // namespace

KeyDict* dky_open_file(const char* path) {
    if (!path || !*path)
        return nullptr;
    auto* kd = new KeyDict;
    kd->path = path;
    bool ok = open_table(kd);
    uint8_t head[DKY_HEAD_SIZE];
    if (ok) {
        kd->file = path_fopen(kd->path + ".dky", "rb");
        ok = kd->file && std::fread(head, 1, DKY_HEAD_SIZE, kd->file) == size_t(DKY_HEAD_SIZE);
    }
    if (ok)
        ok = kd->image.load(kd->file) == ST_OK && kd->image.size() >= size_t(DKY_HEAD_SIZE);
    if (!ok) {
        dky_close_file(kd);
        return nullptr;
    }
    return kd;
}

void dky_close_file(KeyDict* dict) {
    if (!dict)
        return;
    if (dict->file)
        std::fclose(dict->file);
    delete dict;
}

int dky_open(const char* mainPath, const char* secondPath) {
    dky_close();
    g_main.dict = dky_open_file(mainPath);
    if (!g_main.dict)
        return ST_FILE_OPEN;
    if (secondPath && *secondPath)
        g_second.dict = dky_open_file(secondPath);
    return 0;
}

void dky_close() {
    dky_close_file(g_main.dict);
    dky_close_file(g_second.dict);
    g_main = Side{};
    g_second = Side{};
    g_current = 0;
}

const char* dky_find(const char* key, int keyLength) {
    int m = search_side(g_main, key, keyLength);
    int s = search_side(g_second, key, keyLength);
    if (m < 0 || s < 0)
        return take({});
    return take(merge(m == 1, s == 1));
}

const char* dky_find_at(const char* key, int keyLength, long mainPos, long secondPos) {
    int m = read_at(g_main, key, keyLength, mainPos);
    int s = read_at(g_second, key, keyLength, secondPos);
    if (m < 0 || s < 0)
        return take({});
    return take(merge(m == 1, s == 1));
}

const char* dky_next() {
    for (;;) {
        if (advance(g_main) < 0 || advance(g_second) < 0)
            return take({});
        Merge r = merge(has_record(g_main), has_record(g_second));
        const char* hw = take(r);
        if (r.pick != Pick::Hidden)
            return hw;
    }
}

void dky_positions(long* mainPos, long* secondPos) {
    auto pos = [](const Side& s) { return has_record(s) ? s.dict->recPos : -1L; };
    if (mainPos)
        *mainPos = pos(g_main);
    if (secondPos)
        *secondPos = pos(g_second);
}

namespace {
const Side* chosen() {
    return g_current == 2 ? &g_second : &g_main;
}
}  // namespace

int dky_items(KeyItem* items) {
    const Side* s = chosen();
    if (!has_record(*s))
        return ST_FILE_READ;
    const uint8_t* r = current(s->dict);
    int a = r[2] & 0x7F, b = r[3];
    for (int i = 0; i < b; ++i) {
        const uint8_t* it = r + 4 + 4 * a + 4 * i;
        int32_t number = int32_t(le_get32(r + 4 + 4 * (it[2] & 0x7F)));
        items[i].record = number >= 0 ? number : ~number;
        items[i].kind = number >= 0 ? 0x80 : 0x40;
        items[i].code = le_get16(it);
        items[i].last = it[3];
    }
    return b;
}

int dky_marked() {
    if (g_current == 0)
        return 0;
    const Side* s = chosen();
    if (!has_record(*s))
        return ST_FILE_READ;
    return (current(s->dict)[2] & 0x80) ? 1 : 0;
}
