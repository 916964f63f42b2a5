// A small automation server for the tests of the automation layer: started by
// activation with "-Embedding", registered weakly, serving until its last
// client has gone.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/ipc/desktop.h"
#include "platform/ole/server.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"
#include "tests/platform/ole/test_server.h"

namespace {

// A window procedure gets no server object, so the sum lives here: target_proc adds to it and
// Posted reads it.
long g_posted = 0;

// A handle travels in calls as a long. Going through uint32_t keeps its low 32 bits alone, so
// where long has 64 bits, -1 becomes 0xFFFFFFFF and is not sign-extended.
HWND as_window(long value) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(value)));
}

LRESULT target_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The result of a posted message reaches nobody, so its effect is kept in g_posted for a later
    // call to ask for.
    if (msg == WM_USER + 1) {
        g_posted += static_cast<long>(wParam);
        return 0;
    }
    if (msg == WM_USER + 2)
        return static_cast<LRESULT>(wParam * 2);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

class CTestServer : public CDispatchTarget {
public:
    const DispatchMap& GetDispatchMap() const override {
        static const DispatchMap map = {
            DISP_METHOD(CTestServer, TS_ADD, "Add", Add),
            DISP_METHOD(CTestServer, TS_PID, "Pid", Pid),
            DISP_METHOD(CTestServer, TS_BLOCK, "Block", Block),
            DISP_METHOD(CTestServer, TS_DROPS, "Drops", Drops),
            DISP_METHOD(CTestServer, TS_WRITE, "Write", Write),
            DISP_METHOD(CTestServer, TS_REFS, "Refs", Refs),
            DISP_METHOD(CTestServer, TS_ECHO, "Echo", Echo),
            DISP_METHOD(CTestServer, TS_NULL, "Null", Null),
            DISP_METHOD(CTestServer, TS_TOUCH, "Touch", Touch),
            DISP_METHOD(CTestServer, TS_WINDOW, "Window", Window),
            DISP_METHOD(CTestServer, TS_POSTED, "Posted", Posted),
            DISP_METHOD(CTestServer, TS_POST_TO, "PostTo", PostTo),
            DISP_METHOD(CTestServer, TS_SEND_TO, "SendTo", SendTo),
            DISP_METHOD(CTestServer, TS_REGISTER, "Register", Register),
        };
        return map;
    }
    void OnClientClosed(ConnId) override { ++drops_; }

    long Add(long a, long b) { return a + b; }
    long Pid() { return getpid(); }
    // The marker file tells another process that the call has begun. It is made even when ms is
    // zero or negative, where the loop then ends at once.
    long Block(long ms) {
        std::string desktop;
        desktop_dir(&desktop);
        if (FILE* f = std::fopen((desktop + "/blocking").c_str(), "w"))
            std::fclose(f);
        // waited adds up the sleeps asked for, not real time. With ms at 12 and no release file it
        // sleeps at 0, 5 and 10, so for at least 15 ms.
        for (long waited = 0; waited < ms && !exists(desktop + "/release"); waited += 5)
            usleep(5000);
        return 0;
    }
    long Drops() { return drops_; }
    long Write(BSTR* buffer, const char* text) {
        // need counts the NUL: "abc" needs 4 bytes, so a capacity of 3 is refused. The test comes
        // before the copy, which leaves a refused buffer unchanged.
        const size_t need = std::strlen(text) + 1;
        if (buffer == nullptr || *buffer == nullptr || need > SysStringLen(*buffer))
            return -4000;
        std::memcpy(*buffer, text, need);
        return static_cast<long>(need);
    }
    long Refs(long* l, short* s) {
        *l += 1;
        *s = static_cast<short>(*s + 2);
        return 0;
    }
    // Copies the bytes as they stand, with no widening to 16-bit characters; strlen ends the text
    // at its first NUL.
    BSTR Echo(const char* text) {
        return SysAllocStringByteLen(text, static_cast<UINT>(std::strlen(text)));
    }
    long Null() { return 0; }
    long Touch(BSTR* buffer) { return static_cast<long>(SysStringLen(*buffer)); }
    long Window() {
        WNDCLASS wc;
        wc.lpfnWndProc = target_proc;
        wc.lpszClassName = "TestTarget";
        RegisterClass(&wc);
        HWND hwnd = CreateWindowEx(0, "TestTarget", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        return static_cast<long>(reinterpret_cast<uintptr_t>(hwnd));
    }
    long Posted() { return g_posted; }
    long PostTo(long window, long message, long wParam) {
        BOOL ok = FALSE;
        // The lambda holds references to ok and the arguments, so the join must come before the
        // return; it also makes the write to ok visible here.
        std::thread worker([&] { ok = PostMessage(as_window(window), message, wParam, 0); });
        worker.join();
        return ok;
    }
    long SendTo(long window, long message, long wParam) {
        return static_cast<long>(SendMessage(as_window(window), message, wParam, 0));
    }
    long Register(const char* name) { return RegisterWindowMessage(name); }

private:
    long drops_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Options are applied before the server registers, because clients can reach it from then on.
    // The wait option takes its number through ++i and is ignored when no argument follows.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-Embedding") == 0 || std::strcmp(argv[i], "-Automation") == 0)
            AfxOleSetUserCtrl(FALSE);
        else if (std::strcmp(argv[i], "--first-client-wait") == 0 && i + 1 < argc)
            ole_set_first_client_wait(static_cast<UINT>(std::atoi(argv[++i])));
    CTestServer server;
    DWORD registration = 0;
    if (FAILED(RegisterActiveObject(&server, kTestServerClass, ACTIVEOBJECT_WEAK, &registration)))
        return 3;  // another server has the class: this one never serves
    MSG msg;
    // GetMessage gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return 0;
}
