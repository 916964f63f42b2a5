#include "browser/bridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "browser/items.h"
#include "platform/fs/path.h"
#include "platform/ipc/desktop.h"
#include "platform/net/url.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

constexpr UINT WM_BRIDGE_JOBS = WM_USER + 0x7E20;
constexpr UINT_PTR kWatchTimer = 1;
constexpr int kLoadWaitMs = 20000;
constexpr DWORD kReportWaitMs = 2000;
constexpr size_t kAnswerMax = 2048;  // what the browsers' clients take
constexpr DWORD kVersion = 0x00030000;
constexpr const char* kServices[] = {"Netscape", "IEXPLORE"};
constexpr const char* kVerbs[] = {"WWW_Activate", "WWW_GetWindowInfo", "WWW_ListWindows",
                                  "WWW_OpenURL",  "WWW_ShowFile",      "WWW_Exit",
                                  "WWW_Version"};

std::string text_of(HSZ hsz) {
    char buffer[256] = {};
    DdeQueryString(0, hsz, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

bool same_name(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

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
    if (msg == WM_TIMER && wParam == kWatchTimer && !b.Browser().Alive()) {
        PostQuitMessage(4);  // the browser has gone: so does its bridge
        return 0;
    }
    if (msg == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Writes the file whole or not at all: the bytes go to a new file beside it,
// renamed over it at the end. The path must be absolute and not a link.
bool write_file(const std::string& path, const std::string& bytes) {
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos)
        return false;
    const std::string temp = path + ".part";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = close(fd) == 0 && ok;
    if (ok)
        ok = rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

}  // namespace

Bridge& Bridge::Get() {
    static Bridge bridge;
    return bridge;
}

int Bridge::Start(bool headless, bool serveDde) {
    std::string profile;
    int st = profile_dir(&profile);
    if (st == ST_OK) {
        profile += "/browser";
        st = private_dir(profile);
    }
    if (st != ST_OK)
        return st;
    WNDCLASS wc;
    wc.lpfnWndProc = frame_proc;
    wc.lpszClassName = "SuiteBrowserFrame";
    RegisterClass(&wc);
    frame_ = CreateWindowEx(0, "SuiteBrowserFrame", "", 0, 0, 0, 800, 600, nullptr, 0, nullptr);
    if ((st = browser_.Start(profile, headless)) != ST_OK)
        return st;
    std::string desktop;
    if (desktop_dir(&desktop) == ST_OK)
        if (FILE* f = std::fopen((desktop + "/browser.pid").c_str(), "w")) {
            std::fprintf(f, "%d\n", static_cast<int>(browser_.Pid()));
            std::fclose(f);
        }
    SetTimer(frame_, kWatchTimer, 200, nullptr);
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
    return ST_OK;
}

void Bridge::Stop() {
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
    if (!url_is_safe(s))
        return {};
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

int Bridge::Show(const std::string& url) {
    const int st = browser_.Navigate(url, kLoadWaitMs);
    std::string title;
    if (browser_.Title(&title))
        SetWindowText(frame_, utf8_to_sjis(title).c_str());
    return st;
}

HDDEDATA Bridge::Answer(const std::string& bytes) {
    return DdeCreateDataHandle(server_, reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size()), 0, nullptr, CF_TEXT, 0);
}

HDDEDATA Bridge::AnswerId(DWORD id) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &id, 4);
    return Answer(bytes);
}

HDDEDATA Bridge::Callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA, ULONG_PTR,
                          ULONG_PTR) {
    Bridge& b = Bridge::Get();
    const std::string t = text_of(topic);
    if (type == XTYP_CONNECT) {
        for (const char* verb : kVerbs)
            if (same_name(t, verb))
                return reinterpret_cast<HDDEDATA>(TRUE);
        return nullptr;
    }
    if (type == XTYP_REQUEST)
        return b.Request(t, text_of(item));
    if (type == XTYP_POKE && same_name(t, "WWW_Exit")) {
        PostQuitMessage(0);
        return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
    }
    return nullptr;
}

HDDEDATA Bridge::Request(const std::string& topic, const std::string& item) {
    RunJobs();
    if (same_name(topic, "WWW_Version"))
        return AnswerId(kVersion);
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
    f.resize(4);
    if (!item_window(f[showFile ? 2 : 0], 4294967295LL, &window))
        return nullptr;
    if (same_name(topic, "WWW_Activate")) {
        std::string ignored;
        browser_.Call("Page.bringToFront", "{}", &ignored);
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
        return AnswerId(!url.empty() && Show(url) == ST_OK ? kBridgeWindowId : 0xFFFFFFFF);
    }
    return nullptr;
}

// "url","file",window,flags,form data,mime type,progress service,result service
HDDEDATA Bridge::OpenUrl(const std::string& item) {
    std::vector<std::string> f;
    if (!item_fields(item, &f) || !browser_.Alive())
        return nullptr;
    f.resize(8);
    const std::string url = AsUrl(f[0]);
    if (url.empty())
        return AnswerId(0);
    if (f[1].empty())
        return AnswerId(Show(url) == ST_OK ? kBridgeWindowId : 0xFFFFFFFF);
    std::string file;
    if (path_to_native(f[1], file) != ST_OK || file.empty() || file[0] != '/' ||
        (!f[6].empty() && !item_service_name(f[6])))
        return AnswerId(0);
    jobs_.push_back(SaveJob{url, file, f[6]});
    PostMessage(frame_, WM_BRIDGE_JOBS, 0, 0);
    return AnswerId(kBridgeWindowId);
}

void Bridge::RunJobs() {
    while (!jobs_.empty()) {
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
    if (HCONV conv = DdeConnect(client_, s, t, nullptr)) {
        const BYTE empty[1] = {0};
        HDDEDATA got =
            DdeClientTransaction(poke ? empty : nullptr, poke ? 1 : 0, conv, i, CF_TEXT,
                                 poke ? XTYP_POKE : XTYP_REQUEST, kReportWaitMs, nullptr);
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
    std::string source;
    if (Show(job.url) == ST_OK && browser_.Source(&source)) {
        if (report)
            Report(job.progress, "WWW_MakingProgress", id + ",Saving,100", false);
        write_file(job.file, source);
    }
    if (report)
        Report(job.progress, "WWW_EndProgress", id, true);
}
