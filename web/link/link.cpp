// Linking to the browser, its windows, showing a file and quitting.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/settings/browser_settings.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/net/url.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/foreground.h"
#include "platform/win/message_box.h"
#include "platform/win/queue.h"
#include "web/dde/zdde.h"
#include "web/link/browser_link.h"
#include "web/link/link_internal.h"

// Connects the program to a browser through the ZDDE calls, with the state of the link held in one
// shared g_browserLink. Brws_Link comes first: it sets up ZDDE while relink is set and starts the
// browser when none is running. Requests to raise a window or show a file are then built as text,
// sent with ZDDE_req, and judged by their answer, which ends up in lastStatus. Brws_Unlink sets
// relink again, so the next Brws_Link begins from ZDDE_init.
BrowserLinkState g_browserLink;

namespace brws_link {

constexpr int kExitRoundsMax = 50;  // WWW_Exit pokes before giving up on a browser

// Starts `native` in a session of its own, not as this process's child (a
// double fork, so no zombie is left): true when exec was reached.
bool start_detached(const std::string& native) {
    int pipeFds[2];
    // O_CLOEXEC lets a successful exec close the write end by itself, which the parent sees as end
    // of file.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            char* argv[] = {const_cast<char*>(native.c_str()), nullptr};
            execv(argv[0], argv);
            const char failed = 1;
            (void)!write(pipeFds[1], &failed, 1);
        }
        // _exit, unlike exit, does not run the exit handlers or flush the stdio buffers copied
        // from the parent.
        _exit(0);
    }
    // The parent's own write end has to go before the read below; while it stays open the pipe has
    // a writer and a successful exec would never show as end of file.
    close(pipeFds[1]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    char failed = 0;
    // Closed by exec (nothing read) or a byte from a failed exec.
    const bool started = child > 0 && read(pipeFds[0], &failed, 1) == 0;
    close(pipeFds[0]);
    return started;
}

}  // namespace brws_link

int brws_profile_int(const char* section, const char* entry, int defaultValue) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? static_cast<int>(app->GetProfileInt(section, entry, defaultValue))
                          : defaultValue;
}

// defaultValue must not be null: without an application it is turned into the returned std::string
// directly.
std::string brws_profile_string(const char* section, const char* entry, const char* defaultValue) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileString(section, entry, defaultValue) : defaultValue;
}

void brws_pump_one(unsigned sleepMs) {
    MSG msg;
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    } else {
        // The sleep is in milliseconds and happens only on an empty queue, so a loop of n calls
        // may finish sooner than n sleeps.
        usleep(sleepMs * 1000);
    }
}

void brws_warn(const std::string& text) {
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Returns 1 once the browser runs, 0 when ZDDE_init or the launch fails. Kind, path and limits are
// stored before either step, so they stay changed after a failure. A zero limit or a null path
// keeps the earlier value.
int Brws_Link(int kind, const char* path, int loadTimeOut, int loadCheck) {
    BrowserLinkState& s = g_browserLink;
    // Moving from one browser to another drops the old link first; Brws_Unlink sets relink, which
    // makes the block below initialise ZDDE for the new kind.
    if (kind != s.kind && kind != BK_NONE && s.kind != BK_NONE)
        Brws_Unlink();
    s.kind = kind;
    if (loadTimeOut != 0)
        s.loadTimeOut = loadTimeOut;
    if (loadCheck != 0)
        s.loadCheck = loadCheck;
    if (path != nullptr)
        s.programPath = path;
    if (s.relink != 0) {
        if (ZDDE_init(kind, brws_profile_int("BROWSER", "TimeOut", kZddeDefaultTimeOut)) == 0)
            return 0;
        // Cleared only after a successful init, so a failed one is tried again by the next call.
        s.relink = 0;
    }
    if (Brws_IsRunning() == 0) {
        if (Brws_Launch() == 0)
            return 0;
        s.justStarted = 1;
    }
    if (kind == BK_IE)
        s.ieCacheLoaded = 1;  // the URL-cache calls are built in (platform/net/urlcache.h)
    return 1;
}

int Brws_Relink(const BrowserGroup& settings) {
    if (settings.kind == BK_NONE)
        return 0;
    return Brws_Link(settings.kind, BrowserProgramPath(settings).c_str(), 0, 0);
}

void Brws_Unlink() {
    ZDDE_uninit();
    g_browserLink.ieCacheLoaded = 0;
    g_browserLink.relink = 1;
}

int Brws_IsRunning() {
    return ZDDE_IsRunning();
}

// The result follows a launch code where 32 and above means success: 33 for a started program, 0
// for a failed start, 2 when the path is empty, unresolved or not executable. The failing code is
// shown in the warning.
int Brws_Launch() {
    const std::string& path = g_browserLink.programPath;
    std::string native;
    int result = 2;  // the program file was not found
    if (!path.empty() && path_resolve(path, native) == ST_OK && access(native.c_str(), X_OK) == 0)
        result = brws_link::start_detached(native) ? 33 : 0;
    if (result >= 32)
        return 1;
    char text[400];
    std::snprintf(text, sizeof text, "%sが起動できません %d", path.c_str(), result);
    brws_warn(text);
    return 0;
}

int Brws_Activate(unsigned long windowId) {
    char item[32];
    std::snprintf(item, sizeof item, "%lu,0", windowId);
    const bool answered = ZDDE_req(ZV_ACTIVATE, item) != nullptr;
    g_browserLink.lastStatus = answered ? BRWS_OK : BRWS_NO_ANSWER;
    return g_browserLink.lastStatus;
}

namespace brws_link {

// The first double quote of `text` from `from` on that no backslash escapes.
size_t unescaped_quote(const std::string& text, size_t from) {
    // `from` must be at least 1, because the byte before each quote is looked at.
    for (size_t i = from; i < text.size(); ++i)
        if (text[i] == '"' && text[i - 1] != '\\')
            return i;
    return std::string::npos;
}

}  // namespace brws_link

// Expects a quoted URL, a comma and a quoted title. For "ab","T" the closing quote is at 3, so the
// URL is the 2 characters from 1, and the title starts at 3 + 3 = 6. An empty URL gives false with
// both outputs untouched; a missing or unclosed title gives true with an empty title.
bool brws_parse_window_info(const char* answer, std::string* url, std::string* title) {
    const std::string text = answer != nullptr ? answer : "";
    if (text.empty())
        return false;
    const size_t end = brws_link::unescaped_quote(text, 1);
    if (end == std::string::npos || end == 1)
        return false;
    *url = text.substr(1, end - 1);
    title->clear();
    if (end + 3 <= text.size()) {
        const size_t titleEnd = brws_link::unescaped_quote(text, end + 3);
        if (titleEnd != std::string::npos)
            *title = text.substr(end + 3, titleEnd - end - 3);
    }
    return true;
}

char* Brws_GetWindowInfo(char* url, size_t urlSize, char* title, size_t titleSize,
                         unsigned long windowId) {
    char item[32];
    std::snprintf(item, sizeof item, "%lu", windowId);
    std::string u, t;
    // A URL that would not fit with its NUL, or has 1024 bytes or more, is refused whole instead
    // of being cut; the buffers and lastWindowUrl then keep their contents.
    if (!brws_parse_window_info(ZDDE_req(ZV_GETWINDOWINFO, item), &u, &t) || u.size() >= urlSize ||
        u.size() >= 1024)
        return nullptr;
    std::memcpy(url, u.c_str(), u.size() + 1);
    if (title != nullptr && titleSize > 0)
        text_copy(title, titleSize, t);
    g_browserLink.lastWindowUrl = u;
    return url;
}

// For Internet Explorer a wait count of 0, the default, sends no exit request at all. Other
// browsers get one request and a fixed number of pump calls, without checking whether they ended.
void Brws_Exit() {
    if (g_browserLink.kind == BK_IE) {
        Brws_WatchExit(0);
        const int n = brws_profile_int("SYSTEM", "IE3EndWaitCnt", 0);
        if (n == 0 || Brws_IsRunning() == 0)
            return;
        for (int round = 0; round < brws_link::kExitRoundsMax && Brws_IsRunning() != 0; ++round) {
            ZDDE_poke(ZV_EXIT, "WWW_Exit");
            // Pumping keeps this thread's messages moving between requests; with n = 20, 50 rounds
            // make at most 1000 pump calls.
            for (int i = 0; i < n; ++i)
                brws_pump_one(1);
        }
        return;
    }
    const int n = brws_profile_int("SYSTEM", "BrwsEndWaitCnt", 20);
    ZDDE_poke(ZV_EXIT, "WWW_Exit");
    for (int i = 0; i < n; ++i)
        brws_pump_one(1);
}

void Brws_WatchExit(int on) {
    ZDDE_WatchExit(on);
}

namespace brws_link {

// Internet Explorer's automation object shows the file URL in a new window
// brought to the front. BRWS_OK, or BRWS_REFUSED when the object fails.
int show_in_ie(const std::string& fileUrl) {
    try {
        COleDispatchDriver ie;
        if (!ie.CreateDispatch("InternetExplorer.Application"))
            return BRWS_REFUSED;
        ie.InvokeHelper(104, DISPATCH_METHOD, VT_EMPTY, nullptr,
                        reinterpret_cast<const BYTE*>(VTS_BSTR), fileUrl.c_str());
        ie.InvokeHelper(402, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr,
                        reinterpret_cast<const BYTE*>(VTS_BOOL), TRUE);
        long hwnd = 0;
        // The window handle arrives as a 32-bit value and is widened through intptr_t before the
        // cast to the pointer-sized HWND.
        ie.InvokeHelper(-515, DISPATCH_PROPERTYGET, VT_I4, &hwnd,
                        reinterpret_cast<const BYTE*>(VTS_NONE));
        SetForegroundWindow(reinterpret_cast<HWND>(static_cast<intptr_t>(hwnd)));
    } catch (const COleDispatchException&) {
        return BRWS_REFUSED;
    }
    return BRWS_OK;
}

}  // namespace brws_link

int Brws_ShowFile(const char* path, int newWindow) {
    const std::string url = "file://" + Brws_LocalToUrlPath(path);
    BrowserLinkState& s = g_browserLink;
    if (!url_is_safe(url))
        return s.lastStatus = BRWS_UNUSABLE;
    if (newWindow != 0 && s.kind == BK_IE)
        return s.lastStatus = static_cast<short>(brws_link::show_in_ie(url));
    const char* form = s.kind == BK_IE  ? "\"%s\",,-1,,,,,"
                       : newWindow != 0 ? "\"%s\",,0,0,,,"
                                        : "\"%s\",,4294967295,0,,,";
    std::string item = form;
    item.replace(item.find("%s"), 2, url);
    const char* answer = ZDDE_req(ZV_OPENURL, item.c_str());
    if (answer == nullptr)
        s.lastStatus = BRWS_NO_ANSWER;
    else if (ZDDE_answer_length() >= 4 && std::memcmp(answer, "\xff\xff\xff\xff", 4) == 0)
        s.lastStatus = BRWS_REFUSED;
    else
        s.lastStatus = BRWS_OK;
    return s.lastStatus;
}
