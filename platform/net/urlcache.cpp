/*
 * Answers wininet's URL cache calls from two sources in the profile directory: the browser's
 * history database and an index of tab-separated lines that urlcache_record appends to. Each
 * lookup and each new enumeration loads both afresh through load_entries, and fill packs an entry
 * into the caller's buffer. An enumeration walks its own snapshot, so later changes do not show in
 * it. Open enumerations are registered in g_finds under g_cacheMu, which also covers appends to
 * the index. LoadLibrary and GetProcAddress hand out the same functions by name.
 */
#include "platform/net/urlcache.h"

#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "platform/ipc/desktop.h"
#include "platform/status.h"
#include "platform/win/last_error.h"

namespace {

struct Entry {
    std::string url;
    // Empty when the index has no local file for the page.
    std::string file;
    uint64_t visited = 0;  // 100-ns units since 1601, as FILETIME counts
};

// One open enumeration; its address is the handle the caller holds, and next is the entry to
// return on the following call.
struct Find {
    std::vector<Entry> entries;
    size_t next = 0;
};

std::mutex g_cacheMu;
// Handles are looked up here before they are dereferenced, so one that is closed or was never
// issued is refused.
std::set<Find*> g_finds;

std::string profile_file(const char* name) {
    std::string dir;
    return profile_dir(&dir) == ST_OK ? dir + "/" + name : std::string();
}

// A tab separates the two fields of an index line and a line feed ends it, so either one inside a
// field would spoil the record.
bool plain(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F)
            return false;
    return !s.empty();
}

// The suite's fetched pages: URL to local file, the last record winning,
// and their order (oldest first).
void read_index(std::map<std::string, std::string>* files, std::vector<std::string>* order) {
    std::ifstream in(profile_file("urlcache.idx"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const std::string url = line.substr(0, tab);
        // A URL keeps the place of its first record though it takes the file of its last: records
        // A=1, B=2, A=3 give the order A, B with A=3.
        if (files->count(url) == 0)
            order->push_back(url);
        (*files)[url] = line.substr(tab + 1);
    }
}

// The browser's visited pages, newest first, read from a private copy of
// its history database.
std::vector<Entry> read_history() {
    std::vector<Entry> out;
    const std::string source = profile_file("browser/Default/History");
    std::ifstream in(source, std::ios::binary);
    if (source.empty() || !in)
        return out;
    // A running browser can hold a lock on its database, so the query works on a copy. mkstemp
    // creates the file under a unique name; its descriptor is closed because the stream and SQLite
    // open it by name.
    char copy[] = "/tmp/suite-history-XXXXXX";
    const int fd = mkstemp(copy);
    if (fd < 0)
        return out;
    close(fd);
    {
        // The block's end closes the stream and so flushes the copy before SQLite opens it.
        std::ofstream to(copy, std::ios::binary | std::ios::trunc);
        to << in.rdbuf();
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(copy, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT url, last_visit_time FROM urls "
                           "ORDER BY last_visit_time DESC LIMIT 100000",
                           -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* url = sqlite3_column_text(st, 0);
            // One microsecond is ten units of 100 ns. A negative time is skipped, since the
            // unsigned cast would make it a huge one.
            const int64_t micros = sqlite3_column_int64(st, 1);
            if (url != nullptr && micros >= 0)
                out.push_back(Entry{reinterpret_cast<const char*>(url), "",
                                    static_cast<uint64_t>(micros) * 10});
        }
    }
    // Both calls accept null, so this clean-up serves every outcome above; a failed open can still
    // leave a handle to close.
    sqlite3_finalize(st);
    sqlite3_close(db);
    unlink(copy);
    return out;
}

// Merges both sources without duplicates: history pages come first and take their file from the
// index, then pages only the index knows. History B, A with index A, C gives B, A with its file,
// then C with time 0.
std::vector<Entry> load_entries() {
    std::map<std::string, std::string> files;
    std::vector<std::string> order;
    read_index(&files, &order);
    std::vector<Entry> entries = read_history();
    std::set<std::string> seen;
    for (Entry& e : entries) {
        seen.insert(e.url);
        auto it = files.find(e.url);
        if (it != files.end())
            e.file = it->second;
    }
    // Walked backwards to put the newest first; insert reports false for a URL already listed.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (seen.insert(*it).second)
            entries.push_back(Entry{*it, files[*it], 0});
    return entries;
}

BOOL fill(const Entry& e, INTERNET_CACHE_ENTRY_INFOA* info, DWORD* size) {
    if (size == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The strings lie behind the structure, each with its NUL: a URL of 9 bytes and no file need
    // 10 + 1 bytes more than the structure. A null or short buffer gets this total in *size, so
    // the caller can allocate it and call again.
    const size_t need = sizeof *info + e.url.size() + 1 + e.file.size() + 1;
    if (info == nullptr || *size < need) {
        *size = static_cast<DWORD>(need);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memset(static_cast<void*>(info), 0, need);
    // The pointers set below lead into the caller's own buffer, so a byte copy of it elsewhere
    // would still point to the old place.
    char* strings = reinterpret_cast<char*>(info + 1);
    info->dwStructSize = sizeof *info;
    info->lpszSourceUrlName = strings;
    std::memcpy(strings, e.url.c_str(), e.url.size() + 1);
    info->lpszLocalFileName = strings + e.url.size() + 1;
    std::memcpy(info->lpszLocalFileName, e.file.c_str(), e.file.size() + 1);
    info->CacheEntryType = NORMAL_CACHE_ENTRY;
    info->LastAccessTime.dwLowDateTime = static_cast<DWORD>(e.visited);
    info->LastAccessTime.dwHighDateTime = static_cast<DWORD>(e.visited >> 32);
    *size = static_cast<DWORD>(need);
    SetLastError(0);
    return TRUE;
}

}  // namespace

BOOL GetUrlCacheEntryInfoA(const char* url, INTERNET_CACHE_ENTRY_INFOA* info, DWORD* size) {
    if (url == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The URL must match byte for byte. Asking for the size and then for the data loads the
    // entries twice.
    for (const Entry& e : load_entries())
        if (e.url == url)
            return fill(e, info, size);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
}

HINTERNET FindFirstUrlCacheEntryA(const char* pattern, INTERNET_CACHE_ENTRY_INFOA* info,
                                  DWORD* size) {
    // There is no filtering: only a null or empty pattern and the two that mean everything are
    // accepted.
    if (pattern != nullptr && *pattern != '\0' && std::strcmp(pattern, "*.*") != 0 &&
        std::strcmp(pattern, "*") != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto find = std::make_unique<Find>();
    find->entries = load_entries();
    if (find->entries.empty()) {
        SetLastError(ERROR_NO_MORE_ITEMS);
        return nullptr;
    }
    // Filled before it is registered, so a short buffer yields no handle and the snapshot is
    // freed; the caller starts again with a larger buffer.
    if (!fill(find->entries[0], info, size))
        return nullptr;
    find->next = 1;
    std::lock_guard lock(g_cacheMu);
    // Inserted before release, so the pointer still has an owner if the insertion throws.
    g_finds.insert(find.get());
    return reinterpret_cast<HINTERNET>(find.release());
}

BOOL FindNextUrlCacheEntryA(HINTERNET handle, INTERNET_CACHE_ENTRY_INFOA* info, DWORD* size) {
    auto* find = reinterpret_cast<Find*>(handle);
    std::lock_guard lock(g_cacheMu);
    if (g_finds.count(find) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (find->next >= find->entries.size()) {
        SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
    }
    if (!fill(find->entries[find->next], info, size))
        return FALSE;
    // Advanced only after a successful fill, so a retry with a larger buffer gets the same entry.
    ++find->next;
    return TRUE;
}

BOOL FindCloseUrlCache(HINTERNET handle) {
    auto* find = reinterpret_cast<Find*>(handle);
    std::lock_guard lock(g_cacheMu);
    // Taken out of the set before it is deleted, so a second close returns FALSE. The lock keeps
    // FindNextUrlCacheEntryA on another thread from using the entries meanwhile.
    if (g_finds.erase(find) == 0)
        return FALSE;
    delete find;
    return TRUE;
}

int urlcache_record(const std::string& url, const std::string& localFile) {
    if (!plain(url) || !plain(localFile))
        return ST_BAD_ARG;
    const std::string index = profile_file("urlcache.idx");
    if (index.empty())
        return ST_FILE_OPEN;
    // Records are only appended, so a repeated URL adds a line and read_index settles which file
    // counts. The lock keeps lines of different threads apart.
    std::lock_guard lock(g_cacheMu);
    std::ofstream out(index, std::ios::binary | std::ios::app);
    out << url << '\t' << localFile << '\n';
    // Flushed here because a full disk may show only when the buffered line is written out.
    return out.flush() ? ST_OK : ST_FILE_WRITE;
}

namespace {

struct Export {
    const char* name;
    FARPROC proc;
};

// The pointers lose their signatures here; a caller must cast each back to its real type before
// calling it.
const Export kWininet[] = {
    {"GetUrlCacheEntryInfoA", reinterpret_cast<FARPROC>(&GetUrlCacheEntryInfoA)},
    {"FindFirstUrlCacheEntryA", reinterpret_cast<FARPROC>(&FindFirstUrlCacheEntryA)},
    {"FindNextUrlCacheEntryA", reinterpret_cast<FARPROC>(&FindNextUrlCacheEntryA)},
    {"FindCloseUrlCache", reinterpret_cast<FARPROC>(&FindCloseUrlCache)},
};

HMODULE wininet() {
    // The address of this static is the module handle: not null, the same on each call, with
    // nothing loaded behind it.
    static char tag;
    return reinterpret_cast<HMODULE>(&tag);
}

}  // namespace

HMODULE LoadLibrary(const char* name) {
    if (name != nullptr && strcasecmp(name, "wininet.dll") == 0)
        return wininet();
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    // Names of functions must match in case, unlike the library's name in LoadLibrary.
    if (module == wininet() && name != nullptr)
        for (const Export& e : kWininet)
            if (std::strcmp(e.name, name) == 0)
                return e.proc;
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    // Nothing is unloaded or counted, so pointers from GetProcAddress stay valid afterwards.
    return module == wininet() ? TRUE : FALSE;
}
