// Key dictionary reader: a page bisection over the in-memory page table, then
// a walk over the key records read through a 2048-byte window. Every record
// is checked against the window before it is used, so a damaged file ends a
// search with a status instead of a read outside the window.
#include "server/dict/keydict.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "server/dict/keycmp.h"

namespace {

struct PageEntry {
    int offset;                        // -1: no record starts in the page
    char prefix[DKY_PREFIX_SIZE + 1];  // NUL-terminated copy of the prefix
};

}  // namespace

struct KeyDict {
    std::string path;
    uint8_t window[DKY_WINDOW_SIZE];
    std::vector<PageEntry> pages;
    long windowPos = 0;  // file position of window[0]
    int recOffset = -1;  // offset of the current record in the window
    int valid = 0;       // bytes of the window read from the file
    FILE* file = nullptr;
};

namespace {

// A key record at offset o of the window: 1 when it lies whole inside the
// valid bytes and is well formed, 0 when it does not fit, -1 when damaged.
int check_record(const KeyDict* kd, int o) {
    if (o + 4 > kd->valid)
        return 0;
    const uint8_t* r = kd->window + o;
    int size = le_get16(r), a = r[2] & 0x7F, b = r[3];
    int fixed = 4 + 4 * a + 4 * b;
    if (size < fixed + 1)
        return -1;
    if (o + size > kd->valid)
        return 0;
    if (!std::memchr(r + fixed, 0, size_t(size - fixed)))
        return -1;
    for (int i = 0; i < b; ++i)
        if ((r[4 + 4 * a + 4 * i + 2] & 0x7F) >= a)
            return -1;
    return 1;
}

const uint8_t* current(const KeyDict* kd) {
    return kd->window + kd->recOffset;
}

const char* headword_of(const uint8_t* r) {
    return reinterpret_cast<const char*>(r + 4 + 4 * (r[2] & 0x7F) + 4 * r[3]);
}

// Reads the window at pos and makes its first record current: 1 with a
// record, 0 at the end of the file, or a status.
int load(KeyDict* kd, long pos) {
    kd->recOffset = -1;
    kd->valid = 0;
    if (pos < 0 || std::fseek(kd->file, pos, SEEK_SET) != 0)
        return ST_FILE_SEEK;
    kd->windowPos = pos;
    kd->valid = int(std::fread(kd->window, 1, sizeof kd->window, kd->file));
    if (kd->valid == 0)
        return 0;
    if (check_record(kd, 0) != 1)
        return ST_FILE_READ;  // no whole record in a fresh window
    kd->recOffset = 0;
    return 1;
}

// Moves to the next record: 1, 0 at the end, or a status.
int next_record(KeyDict* kd) {
    if (kd->recOffset < 0)
        return 0;
    int o = kd->recOffset + le_get16(current(kd));
    int c = check_record(kd, o);
    if (c < 0) {
        kd->recOffset = -1;
        return ST_FILE_READ;
    }
    if (c == 0)
        return load(kd, kd->windowPos + o);
    kd->recOffset = o;
    return 1;
}

int compare_key(const char* key, int keyLength, const char* headword) {
    int n = std::max(int(std::strlen(headword)), keyLength);
    return dic_key_compare(key, headword, n);
}

// The page whose first record starts the search for the key.
int page_search(const KeyDict* kd, const char* key, int keyLength) {
    if (kd->pages.empty())
        return 0;
    char cut[DKY_PREFIX_SIZE + 1] = {};
    int len = 0;
    while (len < DKY_PREFIX_SIZE && len < keyLength && key[len] != 0) {
        cut[len] = key[len];
        ++len;
    }
    int low = 0, high = int(kd->pages.size()) - 1, page = 0, c = 0;
    while (low <= high) {
        page = (low + high) / 2;
        const char* prefix = kd->pages[size_t(page)].prefix;
        c = dic_word_compare(cut, prefix, std::max(int(std::strlen(prefix)), len));
        if (c == 0)
            break;
        if (c < 0)
            high = page - 1;
        else
            low = page + 1;
    }
    if (page > 0 && (c < 0 || (c == 0 && len == DKY_PREFIX_SIZE)))
        --page;
    return page;
}

// The nearest page at or before the given one in which a record starts; -1
// when there is none.
int starting_page(const KeyDict* kd, int page) {
    while (page >= 0 && kd->pages[size_t(page)].offset < 0)
        --page;
    return page;
}

// Searches one dictionary: 1 with the equal record current, 0 with the record
// where the walk stopped current (none when the file ended), or a status.
int dky_search(KeyDict* kd, const char* key, int keyLength) {
    kd->recOffset = -1;
    if (kd->pages.empty())
        return 0;
    int page = starting_page(kd, page_search(kd, key, keyLength));
    int c = 0;
    for (;;) {
        if (page < 0)
            return 0;
        int st = load(kd, long(page) * DKY_PAGE_SIZE + kd->pages[size_t(page)].offset);
        if (st <= 0)
            return st;
        c = compare_key(key, keyLength, headword_of(current(kd)));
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
        c = compare_key(key, keyLength, headword_of(current(kd)));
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
    return s.dict && s.dict->recOffset >= 0;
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
        s.dict->recOffset = -1;
        return 0;
    }
    int st = load(s.dict, pos);
    if (st <= 0)
        return st;
    return compare_key(key, keyLength, side_headword(s)) == 0 ? 1 : 0;
}

int advance(Side& s) {
    if (!s.returned || !has_record(s))
        return 0;
    s.returned = false;
    return next_record(s.dict);
}

}  // namespace

KeyDict* dky_open_file(const char* path) {
    if (!path || !*path)
        return nullptr;
    auto* kd = new KeyDict;
    kd->path = path;
    std::string dkp = kd->path + ".dkp";
    FILE* f = path_fopen(dkp, "rb");
    bool ok = f != nullptr;
    uint8_t buf[16];
    if (ok)
        ok = std::fread(buf, 1, 4, f) == 4;
    if (ok) {
        uint32_t n = le_get32(buf);
        // The count must be what the file holds; nothing is allocated before.
        ok = std::fseek(f, 0, SEEK_END) == 0 && (uint64_t(std::ftell(f)) - 4) / 16 >= n &&
             std::fseek(f, 4, SEEK_SET) == 0;
        if (ok)
            kd->pages.resize(n);
        for (uint32_t i = 0; ok && i < n; ++i) {
            ok = std::fread(buf, 1, 16, f) == 16;
            if (!ok)
                break;
            int off = int16_t(le_get16(buf));
            ok = off == -1 || (off >= 0 && off < DKY_PAGE_SIZE);
            PageEntry& e = kd->pages[i];
            e.offset = off;
            std::memcpy(e.prefix, buf + 2, DKY_PREFIX_SIZE);
            e.prefix[DKY_PREFIX_SIZE] = 0;
        }
    }
    if (f)
        std::fclose(f);
    if (ok) {
        std::string dky = kd->path + ".dky";
        kd->file = path_fopen(dky, "rb");
        ok = kd->file && std::fread(buf, 1, DKY_HEAD_SIZE, kd->file) == size_t(DKY_HEAD_SIZE);
    }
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
    auto pos = [](const Side& s) {
        return has_record(s) ? s.dict->windowPos + s.dict->recOffset : -1L;
    };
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
