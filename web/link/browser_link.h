// The link between ejdesk and the web browser: starting and reaching it,
// asking it for its page, getting the source of a page (the browser's own
// caches, a save through the browser, or a plain HTTP request), showing a
// local file in it, listing its cache and asking it to quit. The browser is
// the browser bridge behind the browsers' DDE names (web/dde carries the
// verbs); one program-wide state, UI thread only.
//
// Every URL and path that goes into a DDE item, a request or a file name
// first passes url_is_safe (no quote, CR, LF, NUL or other control byte);
// a name read from a browser's page stays inside the folder it belongs to.
// A file URL of a local path is "file://" + the absolute Linux path.
#pragma once

#include <string>
#include <vector>

#include "app/settings/browser_settings.h"  // BrowserKind

// The link's statuses.
enum {
    BRWS_OK = 0,
    BRWS_NO_ANSWER = -1,  // the browser did not answer
    BRWS_REFUSED = -2,    // refused, the load failed or timed out, empty file
    BRWS_BUSY = -3,       // a save through the browser is under way
    BRWS_UNUSABLE = -5,   // no source: URL too long or unsafe, no way to fetch
};
// The window id of the DDE items that names the browser's last active window.
constexpr unsigned long kBrwsLastWindow = 4294967295UL;
constexpr long kBrwsUrlLimit = 200;  // a save's URL is shorter

struct BrowserLinkState {
    int kind = BK_NONE;
    int loadTimeOut = 100;  // seconds a save may take
    int loadCheck = 5;      // seconds a saved file must stay unchanged
    int relink = 1;         // the DDE layer must be started before use
    std::string programPath;
    int justStarted = 0;    // the link had to start the browser program
    int ieCacheLoaded = 0;  // the URL-cache calls are looked up
    short lastStatus = 0;
    std::string lastWindowUrl;  // at most 1023 bytes
    int saveBusy = 0;
};
extern BrowserLinkState g_browserLink;

// Linking. Zero times leave the present ones; a null path keeps the path.
int Brws_Link(int kind, const char* path, int loadTimeOut, int loadCheck);
// Links again with the settings' kind and its program path; 0 for no browser.
int Brws_Relink(const BrowserGroup& settings);
void Brws_Unlink();
int Brws_IsRunning();
int Brws_Launch();  // starts the program (an argument vector, no shell)
int Brws_Activate(unsigned long windowId);
// The URL and title of a browser window into the caller's buffers: null
// (nothing written) when the browser gives none or the URL does not fit;
// a title that does not fit is cut at a whole character.
char* Brws_GetWindowInfo(char* url, size_t urlSize, char* title, size_t titleSize,
                         unsigned long windowId);
void Brws_Exit();
void Brws_WatchExit(int on);

// The source of the page at `url` written into `file`: BRWS_OK or a status.
int Brws_FetchSource(const char* url, const char* file, int noHttp);
int Brws_ShowFile(const char* path, int newWindow);
// 1 when the HTTP GET answered 200 (after at most one redirect) and the
// body was written whole; the page is also kept in the URL cache (a copy in
// <profile>/fetched-pages, the 200 newest kept).
int Brws_HttpGet(const char* url, const char* file);

// URLs. Kinds: 0 ftp, 1 http (not while the kind is BK_NONE), 2 gopher,
// 3 mailto, 4 news, 5 nntp, 6 telnet, 7 wais, 8 file, 9 prospero,
// 10 mailbox, -1 none; *rest just after the scheme.
int Brws_UrlKind(const char* url, const char** rest);
struct BrwsUrlParts {
    int kind = -1;
    std::string host, path, fragment;
    int port = -1;
};
int Brws_SplitUrl(const char* url, BrwsUrlParts* parts);  // 1 or 0
// A URL path as a local path ("/" + the %-decoded path); false for a bad
// escape or a decoded control byte or quote.
bool Brws_UrlPathToLocal(const std::string& urlPath, std::string* local);
std::string Brws_LocalToUrlPath(const std::string& path);
int Brws_CopyLocalFile(const std::string& urlPath, const std::string& file);
long long Brws_FileSize(const std::string& path);  // -1 when unreadable

// The browser's cache.
struct BrwsCacheEntry {
    std::string url, file;
};
bool Brws_ListCache(std::vector<BrwsCacheEntry>* entries);

// The readers of the browser's answers, for the code above and its tests.
// "url","title" with backslash-escaped quotes kept as they are.
bool brws_parse_window_info(const char* answer, std::string* url, std::string* title);
// The local-file name an "about:" + URL page gives, or empty.
std::string brws_about_local_name(const std::string& page);
// The entries of an "about:cache" page (lines up to 1024 bytes).
std::vector<BrwsCacheEntry> brws_parse_cache_page(const std::string& page,
                                                  const std::string& urlMarker,
                                                  const std::string& localMarker);
