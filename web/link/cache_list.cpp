// The pages the browser keeps in its cache.
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/fs/path.h"
#include "platform/ipc/desktop.h"
#include "platform/net/urlcache.h"
#include "platform/status.h"
#include "web/link/browser_link.h"
#include "web/link/link_internal.h"

namespace brws_cache {

// Default line starts for the about:cache page; the profile entries NSCacheURL and NsCacheLocal
// can replace them.
const char kUrlMarker[] =
    "<tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;URL: "
    "</tt><A TARGET=Internal_URL_Info HREF=";
const char kLocalMarker[] = "<tt>&nbsp;Local filename: </tt>";

bool ends_with_nocase(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

bool is_page(const std::string& url) {
    for (const char* tail : {".htm", ".html", "/", ".txt"})
        if (ends_with_nocase(url, tail))
            return true;
    return false;
}

// Has the browser save its about:cache page into a temporary file and parses that. An empty
// listing is still a success; false means the page could not be obtained or opened.
bool netscape_list(std::vector<BrwsCacheEntry>* entries) {
    std::string desktop;
    if (desktop_dir(&desktop) != ST_OK)
        return false;
    std::string native = desktop + "/~cXXXXXX.htm";
    // The 4 is the length of ".htm", which must follow the six X's. The call creates the file to
    // reserve its name; the descriptor is closed because the browser writes by name.
    const int fd = mkstemps(native.data(), 4);
    if (fd < 0)
        return false;
    close(fd);
    std::string file;
    bool read = false;
    const int check = brws_profile_int("BROWSER", "NSChkCacheTime", 1);
    const std::string folder = brws_netscape_cache_folder();
    // The folder is checked first, so the browser is not asked for a listing whose file names
    // could not be confined to it.
    if (!folder.empty() && path_from_native(native, file) == ST_OK &&
        brws_open_url_to_file("about:cache", file, false, check) == BRWS_OK) {
        std::ifstream in(native, std::ios::binary);
        std::stringstream page;
        page << in.rdbuf();
        read = static_cast<bool>(in);
        const auto listed = brws_parse_cache_page(
            page.str(), brws_profile_string("BROWSER", "NSCacheURL", kUrlMarker),
            brws_profile_string("BROWSER", "NsCacheLocal", kLocalMarker));
        // The names come from a page: only files inside the cache folder.
        for (const BrwsCacheEntry& e : listed) {
            std::string path;
            if (path_confine(folder, e.file, path))
                entries->push_back({e.url, path});
        }
    }
    // Reached whether or not the save worked, since mkstemps has already created the file.
    std::remove(native.c_str());
    return read;
}

bool ie_list(std::vector<BrwsCacheEntry>* entries) {
    // The API puts the entry's strings in the same buffer, behind the structure its pointers
    // belong to, so they must be copied before the next call.
    alignas(8) char buffer[4096];
    auto* info = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer);
    DWORD size = sizeof buffer;
    HINTERNET find = FindFirstUrlCacheEntryA("*.*", info, &size);
    // A search that yields no handle leaves the list empty and still counts as success.
    if (find == nullptr)
        return true;
    do {
        const std::string url = info->lpszSourceUrlName;
        std::string lower = url;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lower-case copy serves the "cookie" prefix test; the entry keeps the URL as the
        // cache spells it.
        if (is_page(lower) && lower.rfind("cookie", 0) != 0 && info->lpszLocalFileName != nullptr &&
            info->lpszLocalFileName[0] != '\0')
            entries->push_back({url, info->lpszLocalFileName});
        // The call overwrites size with the entry's length, so the full capacity is set again for
        // each entry.
        size = sizeof buffer;
    } while (FindNextUrlCacheEntryA(find, info, &size));
    FindCloseUrlCache(find);
    return true;
}

}  // namespace brws_cache

std::vector<BrwsCacheEntry> brws_parse_cache_page(const std::string& page,
                                                  const std::string& urlMarker,
                                                  const std::string& localMarker) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line.substr(0, 1023));
    }
    std::vector<BrwsCacheEntry> entries;
    // A record has its URL on line i and its file name on line i + 3; the bound keeps both inside
    // the page.
    for (size_t i = 0; i + 3 < lines.size(); ++i) {
        const std::string& head = lines[i];
        const std::string& local = lines[i + 3];
        // An empty URL marker would match every line, as comparing zero characters gives equality,
        // so it matches none instead. The URL marker ignores case; the local one must match
        // exactly.
        if (urlMarker.empty() ||
            strncasecmp(head.c_str(), urlMarker.c_str(), urlMarker.size()) != 0 ||
            local.compare(0, localMarker.size(), localMarker) != 0)
            continue;
        const size_t open = head.find('>', urlMarker.size());
        const size_t close = open == std::string::npos ? open : head.find("</A><BR>", open);
        const size_t end = local.find("<BR>", localMarker.size());
        if (close == std::string::npos || end == std::string::npos)
            continue;
        BrwsCacheEntry e{head.substr(open + 1, close - open - 1),
                         local.substr(localMarker.size(), end - localMarker.size())};
        if (brws_cache::is_page(e.url))
            entries.push_back(std::move(e));
    }
    return entries;
}

bool Brws_ListCache(std::vector<BrwsCacheEntry>* entries) {
    // Emptied before the browser kind is looked at, so old entries are gone even when the answer
    // is false.
    entries->clear();
    switch (g_browserLink.kind) {
        case BK_NETSCAPE:
            return brws_cache::netscape_list(entries);
        case BK_IE:
            return brws_cache::ie_list(entries);
        default:
            return false;
    }
}
