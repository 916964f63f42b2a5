/*
 * Names the copies of cached pages, lists them from the URL cache and renders the two HTML pages
 * that describe them. cached_pages walks the system-wide entries and keeps those whose file lies
 * directly in the bridge's folder. Its result feeds about_url_page, which looks up one URL, and
 * about_cache_page, which prints them all. The latter writes URLs unescaped and relies on
 * cached_pages having dropped those with markup characters.
 */
#include "browser/cache_pages.h"

#include <cstdint>
#include <cstdio>

#include "platform/fs/path.h"
#include "platform/net/urlcache.h"
#include "platform/status.h"
#include "platform/win/last_error.h"

namespace {

// One pass over the input, so the "&" of an entity just written is not escaped again. Quotes stay
// as they are, so the result suits element text, not attribute values.
std::string html_text(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out.push_back(c);
    }
    return out;
}

// The entry's file name when its local file lies directly in `folder`.
bool name_in(const std::string& folder, const char* localFile, std::string* name) {
    std::string native;
    if (localFile == nullptr || path_to_native(localFile, native) != ST_OK)
        return false;
    // The slash keeps a sibling folder out: "/p/cache" must not match "/p/cache2/a.htm".
    const std::string prefix = folder + "/";
    if (native.compare(0, prefix.size(), prefix) != 0)
        return false;
    *name = native.substr(prefix.size());
    return !name->empty() && name->find('/') == std::string::npos && *name != "." && *name != "..";
}

}  // namespace

std::string cache_file_name(std::string_view url) {
    uint64_t h = 14695981039346656037ull;
    // The bytes are read as unsigned; a sign-extended one would flip the upper bits and change the
    // name. The multiplication wraps at 64 bits by design of the hash.
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[24];
    std::snprintf(name, sizeof name, "%016llx.htm", static_cast<unsigned long long>(h));
    return name;
}

std::vector<CachedPage> cached_pages(const std::string& folder) {
    std::vector<CachedPage> out;
    // 64-bit elements give the entry structure its alignment; 512 of them make 4096 bytes.
    std::vector<uint64_t> buffer(512);  // grows for an entry that needs more
    // Fetches the pointer anew on each use, because a resize may move the buffer.
    auto info = [&] { return reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer.data()); };
    DWORD size = static_cast<DWORD>(buffer.size() * 8);
    HINTERNET find = FindFirstUrlCacheEntryA("*.*", info(), &size);
    if (find == nullptr && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        // size now holds the bytes needed. The extra element covers the remainder: 5001 bytes give
        // 626 elements, or 5008 bytes.
        buffer.resize(size / 8 + 1);
        size = static_cast<DWORD>(buffer.size() * 8);
        find = FindFirstUrlCacheEntryA("*.*", info(), &size);
    }
    if (find == nullptr)
        return out;
    for (;;) {
        std::string name;
        const std::string url = info()->lpszSourceUrlName;
        if (url.find_first_of("<>\"") == std::string::npos &&
            name_in(folder, info()->lpszLocalFileName, &name))
            out.push_back(CachedPage{url, name});
        // The call overwrites size, so the full capacity is set again before each one.
        size = static_cast<DWORD>(buffer.size() * 8);
        if (!FindNextUrlCacheEntryA(find, info(), &size)) {
            if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
                break;
            buffer.resize(size / 8 + 1);
            size = static_cast<DWORD>(buffer.size() * 8);
            // A buffer that was too small does not advance the search, so this fetches the same
            // entry again.
            if (!FindNextUrlCacheEntryA(find, info(), &size))
                break;
        }
    }
    FindCloseUrlCache(find);
    return out;
}

std::string about_url_page(std::string_view url, const std::vector<CachedPage>& pages) {
    std::string name = "none";
    // The first match wins, which is the newest entry given the order of the list.
    for (const CachedPage& p : pages)
        if (p.url == url) {
            name = p.name;
            break;
        }
    return "<HTML><HEAD><TITLE>Information about " + html_text(url) +
           "</TITLE></HEAD><BODY>\n<TABLE>\n<TR><TD><B>Local cache file:</B></TD><TD>" + name +
           "</TD></TR>\n<TR><TD><B>URL:</B></TD><TD>" + html_text(url) +
           "</TD></TR>\n</TABLE>\n</BODY></HTML>\n";
}

std::string about_cache_page(const std::vector<CachedPage>& pages) {
    std::string out =
        "<HTML><HEAD><TITLE>Information about the disk cache</TITLE></HEAD><BODY>\n"
        "<H2>Disk Cache statistics</H2>\n";
    out += "<TT>Number of entries: </TT>" + std::to_string(pages.size()) + "<BR>\n<HR>\n";
    for (const CachedPage& p : pages) {
        // Local filename must stay the third line after the URL line, since clients count lines to
        // find it.
        out +=
            "<tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;URL: "
            "</tt><A TARGET=Internal_URL_Info HREF=\"about:" +
            p.url + "\">" + p.url + "</A><BR>\n";
        out += "<tt>&nbsp;Content type: </tt>text/html<BR>\n";
        out += "<tt>&nbsp;Expires: </tt>No date sent<BR>\n";
        out += "<tt>&nbsp;Local filename: </tt>" + p.name + "<BR>\n<HR>\n";
    }
    return out + "</BODY></HTML>\n";
}
