// Getting a page's source: a local file, the browsers' caches, a save
// through the browser, or HTTP.
#include <cstdio>
#include <cstring>

#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/net/url.h"
#include "platform/net/urlcache.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "web/dde/zdde.h"
#include "web/link/browser_link.h"
#include "web/link/link_internal.h"

namespace brws_fetch {

// Waits for the browser to save the file: until it reports the end of the
// load or the file's size has stayed the same for the load check interval,
// at most the load time-out. BRWS_OK, or BRWS_REFUSED.
int wait_for_file(const std::string& file, int loadCheckSeconds) {
    const DWORD t0 = GetTickCount();
    const DWORD timeOutMs = static_cast<DWORD>(g_browserLink.loadTimeOut) * 1000;
    const DWORD checkMs = static_cast<DWORD>(loadCheckSeconds) * 1000;
    DWORD unchangedSince = t0;
    long long lastSize = -1;
    bool timedOut = true;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
    // is 0x200, or 512 ms.
    while (GetTickCount() - t0 < timeOutMs) {
        const long long size = Brws_FileSize(file);
        // A missing (-1) or empty file counts as changing, so the quiet interval starts only once
        // there are bytes. With a check of 5 seconds, a file first seen at its final size at 2000
        // ms is accepted just after 7000 ms.
        if (size <= 0 || size != lastSize)
            unchangedSince = GetTickCount();
        lastSize = size;
        if (ZDDE_progress() == ZP_ENDED || GetTickCount() - unchangedSince > checkMs) {
            timedOut = false;
            break;
        }
        brws_pump_one(10);
    }
    // Even a load reported as ended is refused when it left no file or an empty one.
    return timedOut || Brws_FileSize(file) <= 0 ? BRWS_REFUSED : BRWS_OK;
}

int save_through_browser(const std::string& url, const std::string& file, bool newWindow,
                         int loadCheckSeconds) {
    // The limit is exclusive: 199 bytes pass, 200 do not. Both strings go between quotes in the
    // DDE item, where a quote of their own would shift its fields.
    if (static_cast<long>(url.size()) >= kBrwsUrlLimit || !url_is_safe(url) || !url_is_safe(file))
        return g_browserLink.lastStatus = BRWS_UNUSABLE;
    // The third field is 0 for a new window or kBrwsLastWindow for the last active one; "tarnu"
    // names the service that receives the progress reports. In the second form the fixed parts
    // take 26 bytes, leaving 228 of kZddeMaxItem for URL and file together. A longer item is
    // refused unsent and ends as BRWS_NO_ANSWER.
    const std::string item =
        "\"" + url + "\",\"" + file + "\"" + (newWindow ? ",0,0,,,tarnu" : ",4294967295,0,,,tarnu");
    ZDDE_set_progress(ZP_NONE);
    // The answer lies in the shared transfer buffer, so it is examined before anything else can
    // start a transaction. Fewer than four bytes, or four zero bytes, mean that the browser did
    // not take the request.
    const char* answer = ZDDE_req(ZV_OPENURL, item.c_str());
    int st = BRWS_OK;
    if (answer == nullptr)
        st = BRWS_NO_ANSWER;
    else if (ZDDE_answer_length() < 4 || std::memcmp(answer, "\0\0\0\0", 4) == 0)
        st = BRWS_REFUSED;
    else {
        // Reports that came while the browser took the request belong to
        // an earlier load (one it gave up on, or finished late).
        ZDDE_set_progress(ZP_NONE);
        st = wait_for_file(file, loadCheckSeconds);
    }
    return g_browserLink.lastStatus = static_cast<short>(st);
}

std::string reg_value(const char* key, const char* name) {
    HKEY k = nullptr;
    char value[1024] = {};
    // One byte is held back so that a value stored without a terminator still ends in the buffer's
    // zero. A value that does not fit makes the query fail and reads as empty, like a missing one.
    DWORD size = sizeof value - 1;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS)
        return "";
    if (RegQueryValueEx(k, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
        ERROR_SUCCESS)
        value[0] = '\0';
    RegCloseKey(k);
    return value;
}

// Netscape's cache folder as the browser's settings name it.
std::string netscape_cache_folder() {
    const char* base = "Software\\Netscape\\Netscape Navigator\\";
    std::string folder = reg_value((std::string(base) + "Cache").c_str(), "Cache Dir");
    if (folder.empty()) {
        std::string install = reg_value((std::string(base) + "Main").c_str(), "Install Directory");
        // Cuts the install path before "Communicator": "C:\Netscape\Communicator\Program" with
        // user "default" gives "C:\Netscape\Users\default\Cache". When the word is absent, npos
        // keeps the whole path.
        const size_t at = install.find("Communicator");
        install = install.substr(0, at);
        const std::string user = reg_value((std::string(base) + "biff").c_str(), "CurrentUser");
        if (install.empty() || user.empty())
            return "";
        folder = install + "Users\\" + user + "\\Cache";
    }
    return folder;
}

// Asks the browser for its "about:" page on the URL, reads the cache file's name from it and
// copies that file. The target file serves as scratch space for the about page first.
bool netscape_cache_lookup(const std::string& url, const std::string& file) {
    if (static_cast<long>(url.size()) >= kBrwsUrlLimit)
        return false;
    const int check = brws_profile_int("BROWSER", "NSChkCacheTime", 1);
    std::string native;
    if (path_to_native(file, native) != ST_OK)
        return false;
    std::string page;
    // The prefix adds 6 bytes towards the same limit, so a URL of 194 to 199 bytes is refused here
    // and the lookup ends as not found.
    if (save_through_browser("about:" + url, file, false, check) == BRWS_OK)
        if (std::FILE* f = std::fopen(native.c_str(), "rb")) {
            page.resize(2048);
            // Shrinks the page to the bytes really read; the file name must appear within the
            // first 2048.
            page.resize(std::fread(page.data(), 1, page.size(), f));
            std::fclose(f);
        }
    // The about page must not stay behind as if it were the source. A following direct save also
    // watches this path, and an old non-empty file would count as one that has stopped growing.
    std::remove(native.c_str());
    const std::string name = brws_about_local_name(page);
    std::string cached;
    const std::string folder = netscape_cache_folder();
    // The name comes from a page, so path_confine must accept it inside the cache folder before
    // anything is copied.
    return !name.empty() && !folder.empty() && path_confine(folder, name, cached) &&
           brws_copy_file(cached, file);
}

int fetch_netscape(const std::string& url, const std::string& file, bool noSaveAs) {
    BrowserLinkState& s = g_browserLink;
    if (s.saveBusy != 0)
        return BRWS_BUSY;
    if (netscape_cache_lookup(url, file))
        return BRWS_OK;
    // The caller ruled out the direct save; the cache lookup above is still made.
    if (noSaveAs)
        return BRWS_UNUSABLE;
    // The save's wait runs messages, so a command handled meanwhile could ask for another page; it
    // gets BRWS_BUSY.
    s.saveBusy = 1;
    const int st = save_through_browser(url, file, false, s.loadCheck);
    s.saveBusy = 0;
    return st;
}

bool ie_cache_copy(const std::string& url, const std::string& file) {
    alignas(8) char buffer[4096];
    auto* info = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer);
    DWORD size = 4090;
    // An entry that is not cached, does not fit the buffer or has no local file gives false, and
    // the caller tries its next source.
    return GetUrlCacheEntryInfoA(url.c_str(), info, &size) && info->lpszLocalFileName != nullptr &&
           info->lpszLocalFileName[0] != '\0' && brws_copy_file(info->lpszLocalFileName, file);
}

// Warns the user as well as returning the status. fetch_ie uses it once its last source has
// failed, but not when noHttp stopped it early.
int no_source() {
    brws_warn(AfxLoadString(kIdsNoSource, "ソースが取れません"));
    return BRWS_UNUSABLE;
}

int fetch_ie(const std::string& url, const std::string& file, bool noHttp) {
    const char* rest = nullptr;
    // Brws_FetchSource has already handled file URLs without a host, so those arriving here name
    // one or did not split. They never go on to the cache or HTTP.
    if (Brws_UrlKind(url.c_str(), &rest) == 8) {
        DWORD service = 0;
        std::string server, object;
        INTERNET_PORT port = 0;
        if (!AfxParseURL(url.c_str(), service, server, object, port) ||
            service != AFX_INET_SERVICE_FILE || Brws_CopyLocalFile(object, file) == 0)
            return no_source();
        return BRWS_OK;
    }
    if (ie_cache_copy(url, file))
        return BRWS_OK;
    if (noHttp)
        return BRWS_UNUSABLE;
    return Brws_HttpGet(url.c_str(), file.c_str()) != 0 ? BRWS_OK : no_source();
}

}  // namespace brws_fetch

int brws_open_url_to_file(const std::string& url, const std::string& file, bool newWindow,
                          int loadCheckSeconds) {
    return brws_fetch::save_through_browser(url, file, newWindow, loadCheckSeconds);
}

std::string brws_netscape_cache_folder() {
    return brws_fetch::netscape_cache_folder();
}

std::string brws_about_local_name(const std::string& page) {
    size_t at = std::string::npos, markLength = 0;
    // The page may be in either language, so the Japanese label is tried first, then the English
    // one; the first found fixes where the name starts.
    for (unsigned id : {kIdsLocalFileMarkJa, kIdsLocalFileMarkEn}) {
        const std::string mark =
            AfxLoadString(id, id == kIdsLocalFileMarkJa ? "<B>ﾛｰｶﾙ ｷｬｯｼｭ ﾌｧｲﾙ:</B></TD><TD>"
                                                        : "<B>Local cache file:</B></TD><TD>");
        if ((at = page.find(mark)) != std::string::npos) {
            markLength = mark.size();
            break;
        }
    }
    if (at == std::string::npos)
        return "";
    const size_t from = at + markLength;
    const size_t end = page.find(AfxLoadString(kIdsLocalFileEnd, "</TD>"), from);
    if (end == std::string::npos)
        return "";
    const std::string name = page.substr(from, end - from);
    // A cell saying "none" in either language means there is no cached copy:
    // "...</TD><TD>M0A.HTM</TD>" gives "M0A.HTM", while "...</TD><TD>none</TD>" gives an empty
    // name.
    if (name == AfxLoadString(kIdsNotCachedJa, "なし") ||
        name == AfxLoadString(kIdsNotCachedEn, "none"))
        return "";
    return name;
}

int Brws_FetchSource(const char* url, const char* file, int noHttp) {
    if (!url_is_safe(url) || !url_is_safe(file))
        return BRWS_UNUSABLE;
    BrwsUrlParts parts;
    // A file URL without a host is copied directly for every browser kind, even BK_NONE, and a
    // failed copy is final.
    if (Brws_UrlKind(url, nullptr) == 8 && Brws_SplitUrl(url, &parts) != 0 && parts.host.empty() &&
        !parts.path.empty())
        return Brws_CopyLocalFile(parts.path, file) != 0 ? BRWS_OK : BRWS_UNUSABLE;
    // noHttp stops the last resort of each kind: the save through the browser for Netscape, the
    // HTTP request for IE.
    switch (g_browserLink.kind) {
        case BK_NETSCAPE:
            return brws_fetch::fetch_netscape(url, file, noHttp != 0);
        case BK_IE:
            return brws_fetch::fetch_ie(url, file, noHttp != 0);
        default:
            return BRWS_UNUSABLE;
    }
}
