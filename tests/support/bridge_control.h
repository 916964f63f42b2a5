// The browser bridge for tests, benches and pictures: started with its
// control channel on a Chromium in the present desktop, a page shown as a
// person would show it (the browser's OpenURL verb), and the shown page's
// title and text read back through the control channel.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/net/ddeml.h"
#include "platform/net/devtools.h"
#include "support/pump.h"
#include "support/run.h"

namespace bridge_control {

inline HDDEDATA ignore_callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// One request of a service and topic in a conversation of its own: the
// answer's bytes, or "<none>" (no conversation or no answer).
inline std::string request(const char* service, const char* topic, const std::string& item,
                           DWORD waitMs = 30000) {
    DWORD inst = 0;
    DdeInitialize(&inst, ignore_callback, APPCMD_CLIENTONLY, 0);
    HCONV conv = DdeConnect(inst, DdeCreateStringHandle(inst, service, CP_WINANSI),
                            DdeCreateStringHandle(inst, topic, CP_WINANSI), nullptr);
    std::string bytes = "<none>";
    if (conv != nullptr) {
        HDDEDATA data = DdeClientTransaction(nullptr, 0, conv,
                                             DdeCreateStringHandle(inst, item.c_str(), CP_WINANSI),
                                             CF_TEXT, XTYP_REQUEST, waitMs, nullptr);
        if (data != nullptr) {
            DWORD size = 0;
            const BYTE* p = DdeAccessData(data, &size);
            bytes.assign(reinterpret_cast<const char*>(p), size);
            DdeFreeDataHandle(data);
        }
        DdeDisconnect(conv);
    }
    DdeUninitialize(inst);
    return bytes;
}

// One poke of a service and topic in a conversation of its own: true when
// it was acknowledged. The value goes with its NUL.
inline bool poke(const char* service, const char* topic, const std::string& item,
                 const std::string& value, DWORD waitMs = 30000) {
    DWORD inst = 0;
    DdeInitialize(&inst, ignore_callback, APPCMD_CLIENTONLY, 0);
    HCONV conv = DdeConnect(inst, DdeCreateStringHandle(inst, service, CP_WINANSI),
                            DdeCreateStringHandle(inst, topic, CP_WINANSI), nullptr);
    bool acknowledged = false;
    if (conv != nullptr) {
        acknowledged = DdeClientTransaction(reinterpret_cast<const BYTE*>(value.c_str()),
                                            static_cast<DWORD>(value.size() + 1), conv,
                                            DdeCreateStringHandle(inst, item.c_str(), CP_WINANSI),
                                            CF_TEXT, XTYP_POKE, waitMs, nullptr) != nullptr;
        DdeDisconnect(conv);
    }
    DdeUninitialize(inst);
    return acknowledged;
}

// The shown page's "Title" or "Text" (Shift-JIS, the NUL dropped), or
// "<none>".
inline std::string shown(const char* item) {
    std::string bytes = request("SuiteBridge", "Control", item);
    if (bytes != "<none>" && !bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

// Shows `url` in the browser's window; true when the browser took it.
inline bool browse(const std::string& url) {
    return request("Netscape", "WWW_OpenURL", "\"" + url + "\",,4294967295,0,,,") ==
           std::string("\1\0\0\0", 4);
}

// The bridge of `program` on a Chromium (headless, or in a window on the
// display), in the desktop and profile the environment names; ends it (and
// so its browser) when deleted.
class Bridge {
public:
    explicit Bridge(const char* program, bool headless = true) {
        if (access(DevTools::kProgram, X_OK) != 0)
            return;
        if (headless)
            setenv("SUITE_BROWSER_HEADLESS", "1", 1);
        else
            unsetenv("SUITE_BROWSER_HEADLESS");
        pid_ = spawn_program(program, {"-Control"});
        // Up when its DDE service answers; gone when Chromium could not start.
        suite_test::pump_until(
            [this] {
                return request("SuiteBridge", "Control", "Foregrounds", 2000) != "<none>" ||
                       waitpid(pid_, nullptr, WNOHANG) != 0;
            },
            60000);
        up_ = request("SuiteBridge", "Control", "Foregrounds", 2000) != "<none>";
    }
    ~Bridge() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;
    bool Up() const { return up_; }

private:
    pid_t pid_ = -1;
    bool up_ = false;
};

}  // namespace bridge_control
