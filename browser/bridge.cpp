/*
 * Answers DDE verbs by driving one browser, with the frame window's message loop as its engine.
 * Callback sorts each transaction into a control request or a browser verb, and Request and
 * OpenUrl turn the verbs into browser calls. A save to a file is only queued in jobs_; frame_proc
 * or the next request runs it through RunJobs, Save and, for a save in pieces, timer-driven
 * WriteStep calls. Window and DDE callbacks carry no object pointer, so both reach the shared
 * state through Bridge::Get.
 */
#include "browser/bridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "browser/bounds.h"
#include "browser/cache_pages.h"
#include "browser/items.h"
#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/net/url.h"
#include "platform/net/urlcache.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// WM_USER is 0x0400, so this is 0x8220, below the 0xC000 where registered messages begin. The
// first two tests in frame_proc therefore cannot take each other's message.
constexpr UINT WM_BRIDGE_JOBS = WM_USER + 0x7E20;
constexpr UINT_PTR kWatchTimer = 1;
constexpr UINT_PTR kStepTimer = 2;
// Control checks this limit before it looks at the setting's name, so it bounds every numeric
// setting, not just the times.
constexpr DWORD kScriptMaxMs = 60000;
constexpr const char* kControlService = "SuiteBridge";
constexpr const char* kControlTopic = "Control";
// Where Netscape kept its cache folder; clients read it from here.
constexpr const char* kNetscapeCacheKey = "Software\\Netscape\\Netscape Navigator\\Cache";
constexpr int kLoadWaitMs = 20000;
constexpr DWORD kReportWaitMs = 2000;
constexpr size_t kAnswerMax = 2048;      // what the browsers' clients take
constexpr size_t kShownTextMax = 65536;  // the control channel's page text, NUL included
constexpr DWORD kVersion = 0x00030000;
constexpr const char* kServices[] = {"Netscape", "IEXPLORE"};
constexpr const char* kVerbs[] = {"WWW_Activate", "WWW_GetWindowInfo", "WWW_ListWindows",
                                  "WWW_OpenURL",  "WWW_ShowFile",      "WWW_Exit",
                                  "WWW_Version"};

// A DDE string has at most 255 characters, so it fits here with its NUL. The buffer starts zeroed,
// so a handle that yields nothing reads as an empty string.
std::string text_of(HSZ hsz) {
    char buffer[256] = {};
    DdeQueryString(0, hsz, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

bool same_name(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// Text that cannot be converted becomes empty, never partial. Callers that must tell failure from
// empty text, such as Shown, call text_to_sjis themselves.
std::string utf8_to_sjis(const std::string& utf8) {
    std::string out;
    return text_to_sjis(utf8, out) == ST_OK ? out : std::string();
}

LRESULT frame_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Bridge& b = Bridge::Get();
    if (msg == WM_BRIDGE_JOBS) {
        b.RunJobs();
        return 0;
    }
    // The range test comes first so that ordinary messages skip the name lookup in
    // RegisterWindowMessage.
    if (msg >= WM_REGISTERED_FIRST && msg == RegisterWindowMessage(kForegroundMessage)) {
        b.BringToFront();  // a client made the frame the foreground window
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_NCCALCSIZE)
        return frame_client_area(lParam);
    // GetKeyState sets the high bit while a key is held, which makes the result negative.
    if (msg == WM_KEYDOWN && wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
        b.CopySelection();
        return 0;
    }
    if (msg == WM_TIMER && wParam == kStepTimer) {
        b.WriteStep();
        return 0;
    }
    if (msg == WM_TIMER && wParam == kWatchTimer && !b.Browser().Alive()) {
        PostQuitMessage(4);  // the browser has gone: so does its bridge
        return 0;
    }
    // The frame is not passed on to be destroyed; closing it only ends the message loop, with exit
    // code 0 where a lost browser gives 4.
    if (msg == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Writes the file whole or not at all: the bytes go to a new file beside it,
// renamed over it at the end. The path must be absolute and not a link.
bool write_file(const std::string& path, const std::string& bytes) {
    // A NUL inside the string would end the C path early and name a different file.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos)
        return false;
    return replace_file(path, bytes);
}

// Writes one piece of a file written in pieces: the first piece makes the
// file anew; never through a link.
bool write_piece(const std::string& path, const std::string& bytes, bool first) {
    if (path.empty() || path[0] != '/')
        return false;
    // O_NOFOLLOW guards the last path component only. Later pieces also carry O_CREAT, so a file
    // removed between two pieces is made again with the rest.
    const int fd =
        open(path.c_str(),
             O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (first ? O_TRUNC : O_APPEND), 0600);
    if (fd < 0)
        return false;
    // A short write counts as failure, and so does a failing close, since some file systems report
    // a write error only then.
    const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return close(fd) == 0 && ok;
}

bool starts_with_nocase(const std::string& s, const char* prefix) {
    return strncasecmp(s.c_str(), prefix, std::strlen(prefix)) == 0;
}

}  // namespace

Bridge& Bridge::Get() {
    static Bridge bridge;
    return bridge;
}

// The page cache's folder, published where clients look for Netscape's.
int Bridge::StartCache() {
    std::string programs;
    int st = profile_dir(&cacheDir_);
    if (st == ST_OK) {
        cacheDir_ += "/browser-cache";
        st = private_dir(cacheDir_);
    }
    if (st == ST_OK)
        st = path_from_native(cacheDir_, programs);
    HKEY key = nullptr;
    // The key is not created unless the folder exists and has a path in the programs' form. The
    // shared return then tells an earlier failure from a registry one.
    if (st != ST_OK || RegCreateKeyEx(HKEY_CURRENT_USER, kNetscapeCacheKey, 0, nullptr, 0,
                                      KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return st != ST_OK ? st : ST_FILE_WRITE;
    // The size counts the terminating NUL, as REG_SZ data requires.
    const LONG set =
        RegSetValueEx(key, "Cache Dir", 0, REG_SZ, reinterpret_cast<const BYTE*>(programs.c_str()),
                      static_cast<DWORD>(programs.size() + 1));
    RegCloseKey(key);
    return set == ERROR_SUCCESS ? ST_OK : ST_FILE_WRITE;
}

// The steps depend on each other: the folders come before the browser that uses them, the frame
// before the code that places it, and the DDE names last, so no verb arrives before there is a
// browser to carry it out. A failure returns at once and leaves what was already started for Stop.
int Bridge::Start(bool headless, bool serveDde, bool control) {
    std::string profile;
    int st = profile_dir(&profile);
    if (st == ST_OK) {
        profile += "/browser";
        st = private_dir(profile);
    }
    if (st == ST_OK)
        st = StartCache();
    if (st != ST_OK)
        return st;
    WNDCLASS wc;
    wc.lpfnWndProc = frame_proc;
    wc.lpszClassName = "SuiteBrowserFrame";
    RegisterClass(&wc);
    frame_ = CreateWindowEx(0, "SuiteBrowserFrame", "", 0, 0, 0, 800, 600, nullptr, 0, nullptr);
    if ((st = browser_.Start(profile, headless)) != ST_OK)
        return st;
    frame_follow_browser(frame_, browser_);
    std::string desktop;
    // The pid file is a convenience: when it cannot be written, the start goes on.
    if (desktop_dir(&desktop) == ST_OK)
        if (FILE* f = std::fopen((desktop + "/browser.pid").c_str(), "w")) {
            std::fprintf(f, "%d\n", static_cast<int>(browser_.Pid()));
            std::fclose(f);
        }
    SetTimer(frame_, kWatchTimer, 200, nullptr);
    // The client side starts even when no names are served, because Report needs it to reach
    // progress services.
    if (DdeInitialize(&client_, Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return ST_NOT_INITIALISED;
    if (!serveDde)
        return ST_OK;
    if (DdeInitialize(&server_, Callback, APPCMD_FILTERINITS, 0) != DMLERR_NO_ERROR)
        return ST_NOT_INITIALISED;
    for (const char* name : kServices) {
        const HSZ service = DdeCreateStringHandle(server_, name, CP_WINANSI);
        if (DdeNameService(server_, service, nullptr, DNS_REGISTER) == nullptr)
            return ST_SOCK_BIND;  // another bridge serves the browsers' names
    }
    if (control &&
        DdeNameService(server_, DdeCreateStringHandle(server_, kControlService, CP_WINANSI),
                       nullptr, DNS_REGISTER) == nullptr)
        return ST_SOCK_BIND;
    return ST_OK;
}

void Bridge::Stop() {
    // DDE goes first, so no verb can come in while the browser is shutting down. The zero tests
    // let Stop follow a Start that failed halfway.
    if (server_ != 0)
        DdeUninitialize(server_);
    if (client_ != 0)
        DdeUninitialize(client_);
    server_ = client_ = 0;
    browser_.Stop();
}

std::string Bridge::AsUrl(const std::string& given) {
    std::string s = given;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    // The check runs after the quotes are stripped, so it sees the text that is used.
    if (!url_is_safe(s))
        return {};
    // A colon marks a URL unless the text starts with a slash or backslash: "/tmp/a:b.htm" is
    // still a path.
    if (s.find(':') != std::string::npos && s[0] != '/' && s[0] != '\\') {
        if (strncasecmp(s.c_str(), "file:", 5) != 0) {
            // Pages only: a script or a browser-internal URL is never run for a peer.
            for (const char* scheme : {"http://", "https://", "about:blank"})
                if (strncasecmp(s.c_str(), scheme, std::strlen(scheme)) == 0)
                    return s;
            return {};
        }
        s = s.substr(5);  // file:///x, file:/x
        while (s.size() > 1 && s[0] == '/' && s[1] == '/')
            s.erase(0, 1);
    }
    std::string native;
    if (path_to_native(s, native) != ST_OK || native.empty() || native[0] != '/')
        return {};
    return "file://" + native;
}

void Bridge::BringToFront() {
    // Counted before the browser is asked, so the total covers attempts that fail as well. Both
    // WWW_Activate and the foreground message come through here.
    ++foregrounds_;
    std::string ignored;
    browser_.Call("Page.bringToFront", "{}", &ignored);
    frame_follow_browser(frame_, browser_);
    SetForegroundWindow(frame_);  // the desktop's front window is the browser's
}

int Bridge::Show(const std::string& url) {
    const int st = browser_.Navigate(url, kLoadWaitMs);
    std::string title;
    // The title is read even after a failed load, so the caption follows whatever the browser now
    // shows. If it cannot be read, the old caption stays.
    if (browser_.Title(&title))
        SetWindowText(frame_, utf8_to_sjis(title).c_str());
    return st;
}

// Sends exactly the bytes given and adds no NUL; a caller whose peer expects one, like Shown, must
// append it. Binary answers also go out as CF_TEXT.
HDDEDATA Bridge::Answer(const std::string& bytes) {
    return DdeCreateDataHandle(server_, reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size()), 0, nullptr, CF_TEXT, 0);
}

HDDEDATA Bridge::AnswerId(DWORD id) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &id, 4);
    return Answer(bytes);
}

HDDEDATA Bridge::Callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR,
                          ULONG_PTR) {
    Bridge& b = Bridge::Get();
    const std::string t = text_of(topic);
    if (type == XTYP_CONNECT) {
        // On XTYP_CONNECT the second string is the service.
        const bool control = same_name(text_of(item), kControlService);
        // The control service and the control topic are accepted only together. "SuiteBridge" with
        // a verb, or "Netscape" with "Control", is refused here.
        if (control || same_name(t, kControlTopic))
            return reinterpret_cast<HDDEDATA>(control && same_name(t, kControlTopic));
        for (const char* verb : kVerbs)
            if (same_name(t, verb))
                return reinterpret_cast<HDDEDATA>(TRUE);
        return nullptr;
    }
    // Control traffic is handled ahead of the counter, the silence and the delay. A silenced
    // bridge can thus still be told "Silent" 0, and reading "Transactions" does not change it.
    if (same_name(t, kControlTopic)) {
        if (type == XTYP_REQUEST && same_name(text_of(item), "Foregrounds"))
            return b.AnswerId(b.foregrounds_);
        if (type == XTYP_REQUEST && same_name(text_of(item), "Transactions"))
            return b.AnswerId(b.transactions_);
        if (type == XTYP_REQUEST && same_name(text_of(item), "Frame"))
            return b.AnswerId(static_cast<DWORD>(reinterpret_cast<uintptr_t>(b.frame_)));
        if (type == XTYP_REQUEST)
            return b.Shown(text_of(item));
        return type == XTYP_POKE ? b.Control(text_of(item), data) : nullptr;
    }
    if (type == XTYP_REQUEST || type == XTYP_POKE) {
        // Counted before the silence test, so verbs that get no answer are included.
        ++b.transactions_;
        if (b.script_.silent)
            return nullptr;
        // This sleeps inside the callback, so the thread's message loop and its timers stand still
        // for the whole delay.
        if (b.script_.answerDelayMs > 0)
            usleep(b.script_.answerDelayMs * 1000);
        frame_follow_browser(b.frame_, b.browser_);  // the person may have moved it
    }
    if (type == XTYP_REQUEST)
        return b.Request(t, text_of(item));
    if (type == XTYP_POKE && same_name(t, "WWW_Exit")) {
        // The quit message is only queued, so the acknowledgement is returned before the loop
        // ends.
        PostQuitMessage(0);
        return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
    }
    return nullptr;
}

HDDEDATA Bridge::Request(const std::string& topic, const std::string& item) {
    // Runs queued saves first, so the verb sees their effects. While a save is being written in
    // pieces this does nothing, and the verb goes ahead of the remaining ones.
    RunJobs();
    if (same_name(topic, "WWW_Version"))
        return AnswerId(kVersion);
    // The length is given because the literal holds NULs: window id 1 in little-endian order, then
    // four zero bytes.
    if (same_name(topic, "WWW_ListWindows"))
        return Answer(std::string("\x01\0\0\0\0\0\0\0", 8));
    if (same_name(topic, "WWW_OpenURL"))
        return OpenUrl(item);
    // WWW_Activate: window,flags; WWW_GetWindowInfo: window; WWW_ShowFile:
    // file,mime type,window,url.
    std::vector<std::string> f;
    const bool showFile = same_name(topic, "WWW_ShowFile");
    long long window = 0;
    if (!item_fields(item, &f) || !browser_.Alive())
        return nullptr;
    // Fields left out become empty and extra ones are dropped, so the indexes below are valid.
    f.resize(4);
    // The number must parse and fit in 32 bits, but it selects nothing afterwards, as there is one
    // window.
    if (!item_window(f[showFile ? 2 : 0], 4294967295LL, &window))
        return nullptr;
    if (same_name(topic, "WWW_Activate")) {
        BringToFront();
        ShowWindow(frame_, SW_SHOW);
        return AnswerId(kBridgeWindowId);
    }
    if (same_name(topic, "WWW_GetWindowInfo")) {
        std::string url, title, answer;
        if (!browser_.Url(&url) || !browser_.Title(&title) ||
            !window_info_answer(utf8_to_sjis(url), utf8_to_sjis(title), kAnswerMax, &answer))
            return nullptr;
        return Answer(answer);
    }
    if (showFile) {
        const std::string url = AsUrl(f[0]);
        // 0xFFFFFFFF is an answer that reports failure, unlike the null returns here, which give
        // the peer no answer.
        return AnswerId(!url.empty() && Show(url) == ST_OK ? kBridgeWindowId : 0xFFFFFFFF);
    }
    return nullptr;
}

// The shown page's title, text or links (one a line) in Shift-JIS with a
// NUL, cut at a character to fit; no answer when the page cannot be read or
// converted.
HDDEDATA Bridge::Shown(const std::string& item) {
    // Pages loaded by pending saves replace the shown one, so those saves run before it is read.
    RunJobs();
    std::string utf8;
    const bool read = same_name(item, "Title")   ? browser_.Title(&utf8)
                      : same_name(item, "Text")  ? browser_.Text(&utf8)
                      : same_name(item, "Links") ? browser_.Links(&utf8)
                                                 : false;
    if (!read)
        return nullptr;
    std::string sjis;
    if (text_to_sjis(utf8, sjis) != ST_OK)
        return nullptr;
    sjis.resize(text_fit(sjis, kShownTextMax - 1));
    sjis.push_back('\0');
    return Answer(sjis);
}

HDDEDATA Bridge::Control(const std::string& item, HDDEDATA data) {
    // Taken before the small buffer below, since the text to select may be longer than 31 bytes.
    if (same_name(item, "Select"))
        return Select(data);
    // Reading one byte less than the zeroed buffer holds keeps the text NUL-terminated for the
    // parsers.
    char text[32] = {};
    DdeGetData(data, reinterpret_cast<BYTE*>(text), sizeof text - 1, 0);
    RECT bounds;
    // Must come before the number parse, which would read "10,20,800,600" as 10.
    if (same_name(item, "Bounds"))
        return parse_bounds_text(text, &bounds) && move_browser_window(frame_, browser_, bounds)
                   ? reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK))
                   : nullptr;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // Text with no leading digits is refused. So is "-1", which strtoul wraps to a huge value,
    // while anything after the digits is ignored.
    if (end == text || value > kScriptMaxMs)
        return nullptr;
    // A SaveSteps value outside 1 to 100 matches no branch and ends in the null return, leaving
    // the setting as it was.
    BridgeScript& s = script_;
    if (same_name(item, "AnswerDelay"))
        s.answerDelayMs = static_cast<DWORD>(value);
    else if (same_name(item, "Silent"))
        s.silent = value != 0;
    else if (same_name(item, "SaveSteps") && value >= 1 && value <= 100)
        s.saveSteps = static_cast<int>(value);
    else if (same_name(item, "SaveStepMs"))
        s.saveStepMs = static_cast<DWORD>(value);
    else if (same_name(item, "SaveEnd"))
        s.saveEnd = value != 0;
    else
        return nullptr;
    return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
}

// "url","file",window,flags,form data,mime type,progress service,result service
HDDEDATA Bridge::OpenUrl(const std::string& item) {
    std::vector<std::string> f;
    if (!item_fields(item, &f) || !browser_.Alive())
        return nullptr;
    f.resize(8);
    // "about:" + URL and "about:cache" are the bridge's own pages, only saved.
    const bool about = starts_with_nocase(f[0], "about:") && !same_name(f[0], "about:blank");
    // AsUrl would turn these about: addresses away, so they get the url_is_safe check directly.
    const std::string url = about ? (url_is_safe(f[0]) ? f[0] : std::string()) : AsUrl(f[0]);
    // Answer 0 means the request was refused before anything was loaded; 0xFFFFFFFF below means
    // the load itself failed.
    if (url.empty() || (about && f[1].empty()))
        return AnswerId(0);
    if (f[1].empty())
        return AnswerId(Show(url) == ST_OK ? kBridgeWindowId : 0xFFFFFFFF);
    std::string file;
    if (path_to_native(f[1], file) != ST_OK || file.empty() || file[0] != '/' ||
        (!f[6].empty() && !item_service_name(f[6])))
        return AnswerId(0);
    SaveJob job{url, "", file, f[6]};
    if (about) {
        // The page is composed now, not when the job runs, so pages whose saves are still queued
        // are not listed in it.
        const std::vector<CachedPage> pages = cached_pages(cacheDir_);
        job.page = same_name(url, "about:cache") ? about_cache_page(pages)
                                                 : about_url_page(url.substr(6), pages);
        // An empty url is what tells Save to write job.page instead of loading something.
        job.url.clear();
    }
    jobs_.push_back(std::move(job));
    // Posting rather than saving here lets the answer reach the client before the load starts.
    PostMessage(frame_, WM_BRIDGE_JOBS, 0, 0);
    return AnswerId(kBridgeWindowId);
}

void Bridge::RunJobs() {
    // A save in pieces holds back the queue, because there is only one set of stepping fields.
    // WriteStep posts the message that resumes it.
    while (!jobs_.empty() && !stepActive_) {
        // The job is copied and removed before it runs. A synchronous DDE transaction in Report
        // pumps messages, and a nested RunJobs must not find the same job again.
        const SaveJob job = jobs_.front();
        jobs_.pop_front();
        Save(job);
    }
}

void Bridge::Report(const std::string& service, const char* topic, const std::string& item,
                    bool poke) {
    const HSZ s = DdeCreateStringHandle(client_, service.c_str(), CP_WINANSI);
    const HSZ t = DdeCreateStringHandle(client_, topic, CP_WINANSI);
    const HSZ i = DdeCreateStringHandle(client_, item.c_str(), CP_WINANSI);
    // Each report has its own short conversation. If the service does not answer the connect, the
    // report is dropped and the save continues.
    if (HCONV conv = DdeConnect(client_, s, t, nullptr)) {
        const BYTE empty[1] = {0};
        HDDEDATA got =
            DdeClientTransaction(poke ? empty : nullptr, poke ? 1 : 0, conv, i, CF_TEXT,
                                 poke ? XTYP_POKE : XTYP_REQUEST, kReportWaitMs, nullptr);
        // A request returns a data handle that must be freed; a poke returns only a success flag.
        if (!poke)
            DdeFreeDataHandle(got);
        DdeDisconnect(conv);
    }
    DdeFreeStringHandle(client_, s);
    DdeFreeStringHandle(client_, t);
    DdeFreeStringHandle(client_, i);
}

void Bridge::Save(const SaveJob& job) {
    const bool report = !job.progress.empty();
    const std::string id = std::to_string(kBridgeWindowId);
    if (report) {
        Report(job.progress, "WWW_BeginProgress", id + ",Loading", false);
        Report(job.progress, "WWW_SetProgressRange", id + ",100", true);
    }
    std::string bytes = job.page;
    if (!job.url.empty()) {
        if (Show(job.url) != ST_OK || !browser_.Source(&bytes)) {
            // No file is written after a failed load, but the progress is still closed so the
            // client is not left waiting.
            Finish(job);
            return;
        }
        // Kept before the save finishes, so a client told of the end can already find the cached
        // copy.
        Keep(job.url, bytes);
    }
    if (script_.saveSteps > 1) {
        // The job is copied because the caller's one is gone by the time the later timer ticks
        // need it.
        stepping_ = job;
        stepBytes_ = std::move(bytes);
        stepsDone_ = 0;
        stepActive_ = true;
        WriteStep();
        return;
    }
    if (report)
        Report(job.progress, "WWW_MakingProgress", id + ",Saving,100", false);
    write_file(job.file, bytes);
    Finish(job);
}

void Bridge::WriteStep() {
    // Window timers repeat, so this one is stopped on each tick and set again only if pieces
    // remain.
    KillTimer(frame_, kStepTimer);
    if (!stepActive_)
        return;
    const size_t n = static_cast<size_t>(script_.saveSteps > 1 ? script_.saveSteps : 1);
    // Rounds up so that n pieces cover everything: 10 bytes in 4 steps give pieces of 3, 3, 3 and
    // 1.
    const size_t piece = (stepBytes_.size() + n - 1) / n;
    // Rounding up can use the bytes early: 5 bytes in 4 steps give pieces of 2, so the last offset
    // would be 6. It is held at 5, where substr gives an empty piece instead of throwing.
    const size_t from = std::min(stepBytes_.size(), piece * stepsDone_);
    write_piece(stepping_.file, stepBytes_.substr(from, piece), stepsDone_ == 0);
    ++stepsDone_;
    if (!stepping_.progress.empty())
        Report(stepping_.progress, "WWW_MakingProgress",
               std::to_string(kBridgeWindowId) + ",Saving," + std::to_string(100 * stepsDone_ / n),
               false);
    if (static_cast<size_t>(stepsDone_) < n) {
        SetTimer(frame_, kStepTimer, script_.saveStepMs, nullptr);
        return;
    }
    // Cleared before the message below is posted, or RunJobs would find a save still active and
    // leave the queue waiting.
    stepActive_ = false;
    stepBytes_.clear();
    Finish(stepping_);
    PostMessage(frame_, WM_BRIDGE_JOBS, 0, 0);  // the saves asked for meanwhile
}

void Bridge::Finish(const SaveJob& job) {
    if (!job.progress.empty() && script_.saveEnd)
        Report(job.progress, "WWW_EndProgress", std::to_string(kBridgeWindowId), true);
}

// Keeps a loaded page in the page cache and records it in the URL cache.
void Bridge::Keep(const std::string& url, const std::string& bytes) {
    const std::string copy = cacheDir_ + "/" + cache_file_name(url);
    std::string programs;
    // The order matters: the URL cache gets an entry only once the file it names is written. The
    // same URL gives the same file name, so a reload replaces the old copy.
    if (!cacheDir_.empty() && write_file(copy, bytes) && path_from_native(copy, programs) == ST_OK)
        urlcache_record(url, programs);
}
