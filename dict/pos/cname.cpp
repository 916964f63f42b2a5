// The code-name table: sys.ft read whole into entries in file order (names
// found by binary search) and a hash table of 977 buckets held in one array
// (codes found by hashing).
#include "dict/pos/cname.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

constexpr int kBuckets = 977;

struct Entry {
    int code;
    std::string name;
};

std::vector<Entry> g_entries;
// Entry indices by bucket, file order within each: bucket b's are
// g_bucketed[g_bucketStart[b]] up to g_bucketed[g_bucketStart[b + 1]].
std::vector<int> g_bucketStart;
std::vector<int> g_bucketed;

// The engine asks for the same few names (written as literals) for every
// word it scores: each thread remembers, by the name's address, the entry a
// search found, and checks the text before trusting it. A new or freed table
// changes the generation, which empties every thread's memory.
constexpr int kRemembered = 64;
std::atomic<unsigned> g_generation{1};
struct Remembered {
    unsigned generation = 0;
    const char* name[kRemembered] = {};
    int entry[kRemembered] = {};
};
thread_local Remembered t_remembered;

int rememberedSlot(const char* name) {
    auto a = reinterpret_cast<std::uintptr_t>(name);
    return int((a ^ (a >> 6) ^ (a >> 12)) % kRemembered);
}

int bucketOf(int code) {
    int b = code % kBuckets;
    return b < 0 ? b + kBuckets : b;  // negative codes hash like their residue
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// One line "name number": false for an empty line, a comment or a line
// without a number. The number is read as "%d" reads it.
bool parseLine(const std::string& line, Entry& e) {
    std::size_t i = 0, n = line.size();
    while (i < n && isBlank(line[i]))
        ++i;
    std::size_t start = i;
    while (i < n && !isBlank(line[i]))
        ++i;
    if (i == start || line[start] == '|')
        return false;
    e.name.assign(line, start, i - start);
    while (i < n && isBlank(line[i]))
        ++i;
    const char* p = line.c_str() + i;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    e.code = static_cast<int>(v);
    return true;
}

// The whole file into text; false when it cannot be read.
bool readWhole(const char* path, std::string& text) {
    std::FILE* f = path_fopen(path, "r");
    if (!f)
        return false;
    char chunk[8192];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        text.append(chunk, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The buckets of the entries read, by a stable counting sort.
void buildBuckets() {
    g_bucketStart.assign(kBuckets + 1, 0);
    for (const Entry& e : g_entries)
        ++g_bucketStart[bucketOf(e.code) + 1];
    for (int b = 0; b < kBuckets; ++b)
        g_bucketStart[b + 1] += g_bucketStart[b];
    std::vector<int> next(g_bucketStart.begin(), g_bucketStart.end() - 1);
    g_bucketed.resize(g_entries.size());
    for (std::size_t i = 0; i < g_entries.size(); ++i)
        g_bucketed[next[bucketOf(g_entries[i].code)]++] = static_cast<int>(i);
}

}  // namespace

int cname_load(const char* path) {
    if (!g_entries.empty())
        return ST_OK;
    g_generation.fetch_add(1, std::memory_order_relaxed);
    try {
        std::string text;
        if (!readWhole(path, text))
            return ST_FILE_OPEN;
        std::string line;
        Entry e;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            line.assign(text, at, end - at);
            at = end + 1;
            if (!parseLine(line, e))
                continue;
            if (g_entries.size() == static_cast<std::size_t>(CNAME_MAX_ENTRIES)) {
                cname_free();
                return ST_CAPACITY;
            }
            g_entries.push_back(e);
        }
        if (g_entries.empty())
            return ST_OK;
        buildBuckets();
    } catch (const std::bad_alloc&) {
        cname_free();
        return ST_NO_MEMORY;
    }
    return ST_OK;
}

void cname_free() {
    g_generation.fetch_add(1, std::memory_order_relaxed);
    g_entries.clear();
    g_entries.shrink_to_fit();
    g_bucketStart.clear();
    g_bucketStart.shrink_to_fit();
    g_bucketed.clear();
    g_bucketed.shrink_to_fit();
}

int cname_code(const char* name) {
    if (name == nullptr)
        return 0;
    Remembered& r = t_remembered;
    if (unsigned now = g_generation.load(std::memory_order_relaxed); r.generation != now)
        r = Remembered{now, {}, {}};
    const int slot = rememberedSlot(name);
    if (r.name[slot] == name && std::size_t(r.entry[slot]) < g_entries.size() &&
        std::strcmp(name, g_entries[std::size_t(r.entry[slot])].name.c_str()) == 0)
        return g_entries[std::size_t(r.entry[slot])].code;
    std::size_t lo = 0, hi = g_entries.size();
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        int c = std::strcmp(name, g_entries[mid].name.c_str());  // compares unsigned bytes
        if (c == 0) {
            r.name[slot] = name;
            r.entry[slot] = int(mid);
            return g_entries[mid].code;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return 0;
}

const char* cname_name(int code) {
    if (code == 0 || g_bucketStart.empty())
        return "";
    const int b = bucketOf(code);
    for (int k = g_bucketStart[b]; k < g_bucketStart[b + 1]; ++k)
        if (const Entry& e = g_entries[g_bucketed[k]]; e.code == code)
            return e.name.c_str();
    return "";
}

const char* cname_entry(int i, int* code) {
    if (i < 0 || static_cast<std::size_t>(i) >= g_entries.size())
        return nullptr;
    *code = g_entries[i].code;
    return g_entries[i].name.c_str();
}
