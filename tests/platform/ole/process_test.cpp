// The automation layer between real processes: the test server program
// (test_server.cpp) is started by activation, attached to, killed and
// watched as the programs' servers will be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ipc/endpoint.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/ole/wire.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"
#include "support/eventually.h"
#include "support/run.h"
#include "support/temp_dir.h"
#include "tests/platform/ole/test_server.h"

namespace {

// Gone: no such process, or a zombie nobody reaped yet. Every thread counts:
// a killed process's first thread can be a zombie while the others still
// hold its sockets.
bool gone(pid_t pid) {
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        const size_t paren = line.rfind(')');
        if (paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] != 'Z' &&
            line[paren + 2] != 'X')
            return false;
    }
    return true;
}

// Starts the client program with `in` and `out` as its standard input and
// output (-1: the test's own): its process, or -1.
pid_t spawn_client(std::vector<std::string> args, int in = -1, int out = -1) {
    return spawn_program(OLE_TEST_CLIENT, std::move(args), in, out);
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        desktop_ = dir_.file("desk");
        setenv("SUITE_DESKTOP", desktop_.c_str(), 1);
        unsetenv("SUITE_PROFILE");
        const std::string bin = dir_.file("stage/bin");
        ASSERT_EQ(std::system(("mkdir -p " + bin).c_str()), 0);
        ASSERT_EQ(symlink(OLE_TEST_SERVER, (bin + "/" + kTestServerProgram).c_str()), 0);
        setenv("SUITE_STAGE_DIR", dir_.file("stage").c_str(), 1);
        ASSERT_EQ(RegisterServerClass(kTestServerClass, kTestServerProgId, kTestServerProgram),
                  S_OK);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
    }
    void TearDown() override {
        for (pid_t pid : servers_)
            kill(pid, SIGKILL);
        unsetenv("SUITE_DESKTOP");
    }

    // Attaches, starting the server when needed; returns its process id.
    long attach(COleDispatchDriver& d) {
        HRESULT hr = E_FAIL;
        EXPECT_TRUE(d.CreateDispatch(kTestServerProgId, &hr)) << std::hex << hr;
        long pid = 0;
        if (d.m_lpDispatch != nullptr)
            d.InvokeHelper(TS_PID, DISPATCH_METHOD, VT_I4, &pid, nullptr);
        servers_.push_back(static_cast<pid_t>(pid));
        return pid;
    }
    std::string desktop(const char* name) const { return desktop_ + "/" + name; }
    void touch(const char* name) const { std::ofstream(desktop(name)).put('\n'); }
    bool exists(const char* name) const { return access(desktop(name).c_str(), F_OK) == 0; }

    TempDir dir_;
    std::string desktop_;
    std::vector<pid_t> servers_;
};

long add(COleDispatchDriver& d, long a, long b) {
    static const BYTE params[] = VTS_I4 VTS_I4;
    long sum = 0;
    d.InvokeHelper(TS_ADD, DISPATCH_METHOD, VT_I4, &sum, params, a, b);
    return sum;
}

void block(COleDispatchDriver& d, long ms) {
    static const BYTE params[] = VTS_I4;
    d.InvokeHelper(TS_BLOCK, DISPATCH_METHOD, VT_I4, nullptr, params, ms);
}

HRESULT failure_of(const std::function<void()>& call) {
    try {
        call();
    } catch (const COleDispatchException& e) {
        return e.m_scError;
    }
    return S_OK;
}

TEST_F(ProcessTest, ActivationAttachAndTheEndAfterTheLastClient) {
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(kTestServerProgId, &clsid), S_OK);
    EXPECT_EQ(clsid, kTestServerClass);
    LPDISPATCH none = nullptr;
    EXPECT_EQ(GetActiveObject(kTestServerClass, nullptr, &none), MK_E_UNAVAILABLE);

    auto first = std::make_unique<COleDispatchDriver>();
    const long pid = attach(*first);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(add(*first, 2, 3), 5);

    COleDispatchDriver second;
    EXPECT_EQ(attach(second), pid);  // the running server, not a new one
    LPDISPATCH active = nullptr;
    ASSERT_EQ(GetActiveObject(kTestServerClass, nullptr, &active), S_OK);
    COleDispatchDriver third(active);
    EXPECT_EQ(add(third, -7, 2), -5);

    first.reset();
    second.ReleaseDispatch();
    EXPECT_FALSE(gone(pid));  // a client is left
    third.ReleaseDispatch();
    EXPECT_TRUE(eventually([&] { return gone(pid); }));
}

TEST_F(ProcessTest, ClassesThatCannotStart) {
    COleDispatchDriver d;
    HRESULT hr = S_OK;
    EXPECT_FALSE(d.CreateDispatch("No.Such.Class", &hr));
    EXPECT_EQ(hr, REGDB_E_CLASSNOTREG);
    const CLSID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    for (const char* program : {"missing_program", "../bin/ole_test_server", "/bin/sh"}) {
        ASSERT_EQ(RegisterServerClass(other, "Other.Class", program), S_OK);
        EXPECT_FALSE(d.CreateDispatch("Other.Class", &hr)) << program;
        EXPECT_EQ(hr, CO_E_SERVER_EXEC_FAILURE) << program;
    }
    EXPECT_EQ(failure_of([&] { add(d, 1, 1); }), E_FAIL);  // nothing attached
}

TEST_F(ProcessTest, TwoClientsStartingAtOnceGetOneServer) {
    int pids[2], go[2];
    ASSERT_EQ(pipe2(pids, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
    pid_t children[2];
    for (pid_t& child : children)
        ASSERT_GT(child = spawn_client({"pid"}, go[0], pids[1]), 0);
    close(pids[1]);  // the clients' ends only: their deaths end the reads
    close(go[0]);
    long got[2] = {0, 0};
    for (long& pid : got)
        ASSERT_EQ(read(pids[0], &pid, sizeof pid), static_cast<ssize_t>(sizeof pid));
    servers_.push_back(static_cast<pid_t>(got[0]));
    servers_.push_back(static_cast<pid_t>(got[1]));
    EXPECT_GT(got[0], 0);
    EXPECT_EQ(got[0], got[1]);
    close(go[1]);  // both answered: the clients detach and end
    close(pids[0]);
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(eventually([&] { return gone(static_cast<pid_t>(got[0])); }));
}

TEST_F(ProcessTest, TwoServersStartedAtOnceNeverBothServe) {
    pid_t started[2];
    for (pid_t& pid : started) {
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            execl(OLE_TEST_SERVER, OLE_TEST_SERVER, "-Embedding", static_cast<char*>(nullptr));
            _exit(127);
        }
        servers_.push_back(pid);
    }
    LPDISPATCH dispatch = nullptr;
    ASSERT_TRUE(
        eventually([&] { return GetActiveObject(kTestServerClass, nullptr, &dispatch) == S_OK; }));
    COleDispatchDriver d(dispatch);
    long serving = 0;
    d.InvokeHelper(TS_PID, DISPATCH_METHOD, VT_I4, &serving, nullptr);
    const pid_t loser = serving == started[0] ? started[1] : started[0];
    ASSERT_TRUE(serving == started[0] || serving == started[1]);
    int status = 0;
    ASSERT_EQ(waitpid(loser, &status, 0), loser);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);  // lost cleanly
    d.ReleaseDispatch();
    ASSERT_EQ(waitpid(static_cast<pid_t>(serving), &status, 0), serving);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A client that gave up before the server registered never calls: the
// server started for it must not stay for ever.
TEST_F(ProcessTest, ServerWhoseFirstClientNeverCallsEnds) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(OLE_TEST_SERVER, OLE_TEST_SERVER, "-Embedding", "--first-client-wait", "300",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    servers_.push_back(pid);
    int status = 0;
    ASSERT_TRUE(eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    LPDISPATCH none = nullptr;
    EXPECT_EQ(GetActiveObject(kTestServerClass, nullptr, &none), MK_E_UNAVAILABLE);
}

TEST_F(ProcessTest, ServerKilledInACallGivesTheTransportErrorAtOnce) {
    COleDispatchDriver d;
    const long pid = attach(d);
    std::thread killer([&] {
        if (eventually([&] { return exists("blocking"); }))
            kill(static_cast<pid_t>(pid), SIGKILL);
    });
    const uint64_t start = monotonic_ms();
    EXPECT_EQ(failure_of([&] { block(d, 8000); }), RPC_E_DISCONNECTED);
    killer.join();
    EXPECT_LT(monotonic_ms() - start, 8000u);
    EXPECT_EQ(failure_of([&] { add(d, 1, 2); }), RPC_E_DISCONNECTED);
}

TEST_F(ProcessTest, ClientKilledInACallIsNoticed) {
    COleDispatchDriver watcher;
    attach(watcher);
    const pid_t child = spawn_client({"block", "8000"});
    ASSERT_GT(child, 0);
    ASSERT_TRUE(eventually([&] { return exists("blocking"); }));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    touch("release");
    long drops = 0;
    EXPECT_TRUE(eventually([&] {
        watcher.InvokeHelper(TS_DROPS, DISPATCH_METHOD, VT_I4, &drops, nullptr);
        return drops == 1;
    }));
}

TEST_F(ProcessTest, CallsThatTakeTooLongTimeOut) {
    COleDispatchDriver d;
    attach(d);
    AfxOleGetMessageFilter()->SetMessagePendingDelay(200);
    const uint64_t start = monotonic_ms();
    EXPECT_EQ(failure_of([&] { block(d, 8000); }), RPC_E_TIMEOUT);
    EXPECT_LT(monotonic_ms() - start, 8000u);
    touch("release");
    AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
    EXPECT_EQ(add(d, 20, 22), 42);  // the late answer of Block is passed over
}

TEST_F(ProcessTest, ArgumentsAndBuffersComeBack) {
    COleDispatchDriver d;
    attach(d);
    long l = 41;
    short s = 5;
    static const BYTE refs[] = VTS_PI4 VTS_PI2;
    d.InvokeHelper(TS_REFS, DISPATCH_METHOD, VT_I4, nullptr, refs, &l, &s);
    EXPECT_EQ(l, 42);
    EXPECT_EQ(s, 7);

    BSTR echo = nullptr;
    static const BYTE text[] = VTS_BSTR;
    d.InvokeHelper(TS_ECHO, DISPATCH_METHOD, VT_BSTR, &echo, text, "日本語");
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(echo), 6), "日本語");
    SysFreeString(echo);

    // A buffer of 4 characters: the server counts 4 bytes of room.
    BSTR buffer = SysAllocStringLen(nullptr, 4);
    std::memset(buffer, 0xAA, 8);
    static const BYTE write[] = VTS_PBSTR VTS_BSTR;
    struct Case {
        const char* text;
        long result;
        std::string after;
    } cases[] = {
        {"abc", 4, std::string("abc\0\xAA\xAA\xAA\xAA", 8)},
        {"abcdefgh", -4000, std::string("abc\0\xAA\xAA\xAA\xAA", 8)},
        {"", 1, std::string("\0bc\0\xAA\xAA\xAA\xAA", 8)},
    };
    for (const Case& c : cases) {
        long result = 0;
        d.InvokeHelper(TS_WRITE, DISPATCH_METHOD, VT_I4, &result, write, &buffer, c.text);
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 8), c.after) << c.text;
        EXPECT_EQ(SysStringLen(buffer), 4u);
    }
    SysFreeString(buffer);

    static const BYTE one[] = VTS_I4;
    EXPECT_EQ(failure_of([&] { d.InvokeHelper(99, DISPATCH_METHOD, VT_I4, &l, nullptr); }),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(failure_of([&] { d.InvokeHelper(TS_ADD, DISPATCH_METHOD, VT_I4, &l, one, 1L); }),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(failure_of([&] { d.InvokeHelper(TS_ECHO, DISPATCH_METHOD, VT_I4, &l, one, 1L); }),
              DISP_E_TYPEMISMATCH);
}

TEST_F(ProcessTest, CallsOfChangingShapesEachGetTheirOwnBuffers) {
    // Buffers of different sizes one after another, large and small, with a
    // call of other arguments between them: each comes back as the server
    // left it, with nothing of an earlier call's buffer in it.
    COleDispatchDriver d;
    attach(d);
    static const BYTE write[] = VTS_PBSTR VTS_BSTR;
    static const BYTE text[] = VTS_BSTR;
    const struct {
        UINT chars;
        char fill;
        const char* text;
    } cases[] = {{40000, 'a', "first"}, {3, 'b', "xy"},    {70000, 'c', "third"},
                 {3, 'd', "too long"},  {100000, 'e', ""}, {2, 'f', "z"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chars << " chars, " << c.text);
        BSTR buffer = SysAllocStringLen(nullptr, c.chars);
        std::string expected(2 * c.chars, c.fill);
        std::memcpy(buffer, expected.data(), expected.size());
        const size_t need = std::strlen(c.text) + 1;
        const bool fits = need <= c.chars;
        if (fits)
            expected.replace(0, need, std::string(c.text, need));
        long result = 0;
        d.InvokeHelper(TS_WRITE, DISPATCH_METHOD, VT_I4, &result, write, &buffer, c.text);
        EXPECT_EQ(result, fits ? static_cast<long>(need) : -4000);
        EXPECT_TRUE(std::string(reinterpret_cast<char*>(buffer), expected.size()) == expected);
        SysFreeString(buffer);
        BSTR echo = nullptr;
        d.InvokeHelper(TS_ECHO, DISPATCH_METHOD, VT_BSTR, &echo, text, c.text);
        ASSERT_NE(echo, nullptr);
        EXPECT_STREQ(reinterpret_cast<char*>(echo), c.text);
        SysFreeString(echo);
    }
}

// A server that answers every call with a by-reference string of `bytes`
// bytes, whatever the caller's capacity: the driver copies back only what
// fits the caller's string.
TEST_F(ProcessTest, AByReferenceStringComesBackOnlyWithinItsCapacity) {
    const CLSID clsid = {0x9C1D2E3F, 0x51A7, 0x4C0B, {0x8E, 0x2D, 0, 0, 0, 0, 0xAB, 0x02}};
    std::string dir;
    ASSERT_EQ(ole_rot_dir(&dir), 0);
    int listener = -1;
    ASSERT_EQ(endpoint_listen(dir + "/" + StringFromCLSID(clsid), &listener), 0);
    const struct {
        UINT chars;    // the caller's capacity, in characters
        size_t bytes;  // what the server sends back
    } cases[] = {{0, 0}, {0, 2}, {4, 6}, {4, 8}, {4, 10}, {4, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chars << " chars, " << c.bytes << " bytes back");
        std::thread server([&] {
            int fd = -1;
            if (endpoint_accept(listener, &fd) != 0)
                return;
            Channel ch(fd);
            Frame f;
            while (ch.Receive(&f, 10000) > 0) {
                WireCall call;
                WireReply reply;
                if (!wire_decode_call(f.body, &call))
                    break;
                reply.result.vt = VT_I4;
                for (const WireArg& a : call.args)
                    reply.outs.push_back(WireArg{a.vt, 0, std::string(c.bytes, 'Z')});
                ch.Send(Frame{FRAME_REPLY, f.id, wire_encode_reply(reply)});
            }
        });
        LPDISPATCH dispatch = nullptr;
        ASSERT_EQ(GetActiveObject(clsid, nullptr, &dispatch), S_OK);
        {
            COleDispatchDriver d(dispatch);
            BSTR buffer = SysAllocStringLen(nullptr, c.chars);
            const size_t room = 2 * c.chars;
            static const BYTE params[] = VTS_PBSTR;
            long result = -1;
            d.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &result, params, &buffer);
            const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
            const size_t copied = std::min(room, c.bytes);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), copied),
                      std::string(copied, 'Z'));
            EXPECT_EQ(bytes[room], 0);  // the terminator after the capacity stays
            EXPECT_EQ(bytes[room + 1], 0);
            EXPECT_EQ(SysStringLen(buffer), c.chars);
            SysFreeString(buffer);
        }
        server.join();
    }
    close(listener);
}

TEST_F(ProcessTest, HostileFramesCloseOnlyTheirConnection) {
    COleDispatchDriver d;
    attach(d);
    const std::string endpoint = desktop("rot/") + StringFromCLSID(kTestServerClass);
    const std::string hostile[] = {
        std::string("\xFF\xFF\xFF\xFF", 4),                              // size beyond the bound
        std::string("\x02\x00\x00\x00\x01\x00", 6),                      // size below a header
        frame_encode(Frame{FRAME_CALL, 1, std::string("\x01\x02", 2)}),  // a call cut short
        frame_encode(Frame{FRAME_POST, 1, ""}),                          // not a call
    };
    for (const std::string& bytes : hostile) {
        int fd = -1;
        ASSERT_EQ(endpoint_connect(endpoint, &fd), 0);
        Channel raw(fd);
        ASSERT_EQ(fd_write_all(fd, bytes), 0);
        Frame f;
        EXPECT_LT(raw.Receive(&f, 10000), 0);  // closed by the server
    }
    EXPECT_EQ(add(d, 1, 1), 2);
}

}  // namespace

namespace {

long g_received = 0;

LRESULT client_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER + 1)
        g_received += static_cast<long>(wParam);
    if (msg == WM_USER + 2)
        return static_cast<LRESULT>(wParam + 100);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

long call3(COleDispatchDriver& d, DISPID id, long a, long b, long c) {
    static const BYTE params[] = VTS_I4 VTS_I4 VTS_I4;
    long result = 0;
    d.InvokeHelper(id, DISPATCH_METHOD, VT_I4, &result, params, a, b, c);
    return result;
}

TEST_F(ProcessTest, WindowMessagesCrossProcesses) {
    COleDispatchDriver d;
    attach(d);
    long serverWindow = 0;
    d.InvokeHelper(TS_WINDOW, DISPATCH_METHOD, VT_I4, &serverWindow, nullptr);
    const HWND remote = reinterpret_cast<HWND>(static_cast<uintptr_t>(serverWindow));

    WNDCLASS wc;
    wc.lpfnWndProc = client_proc;
    wc.lpszClassName = "ClientTarget";
    RegisterClass(&wc);
    HWND mine = CreateWindowEx(0, "ClientTarget", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
    ASSERT_NE(mine, nullptr);
    const long mine32 = static_cast<long>(reinterpret_cast<uintptr_t>(mine));
    ASSERT_EQ(static_cast<uintptr_t>(static_cast<uint32_t>(mine32)),
              reinterpret_cast<uintptr_t>(mine));  // a handle survives a 32-bit field

    // Client to server: posted in order, sent with the result coming back.
    for (WPARAM w : {1, 2, 3})
        EXPECT_TRUE(PostMessage(remote, WM_USER + 1, w, 0));
    EXPECT_EQ(SendMessage(remote, WM_USER + 2, 21, 0), 42);
    long posted = 0;
    d.InvokeHelper(TS_POSTED, DISPATCH_METHOD, VT_I4, &posted, nullptr);
    EXPECT_EQ(posted, 6);

    // Server to client: a post from the server's worker thread arrives in
    // the client's queue; a send reaches the client while it waits for the
    // call that sends.
    g_received = 0;
    EXPECT_EQ(call3(d, TS_POST_TO, mine32, WM_USER + 1, 5), TRUE);
    EXPECT_TRUE(eventually([&] {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        return g_received == 5;
    }));
    EXPECT_EQ(call3(d, TS_SEND_TO, mine32, WM_USER + 2, 7), 107);

    // One number for one name in both processes.
    const UINT mineId = RegisterWindowMessage("SuiteTest_Complete");
    long theirs = 0;
    static const BYTE text[] = VTS_BSTR;
    d.InvokeHelper(TS_REGISTER, DISPATCH_METHOD, VT_I4, &theirs, text, "suitetest_complete");
    EXPECT_EQ(static_cast<UINT>(theirs), mineId);
    DestroyWindow(mine);

    // A window whose process is gone: posting fails, sending gives 0.
    long pid = 0;
    d.InvokeHelper(TS_PID, DISPATCH_METHOD, VT_I4, &pid, nullptr);
    kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(eventually([&] { return gone(static_cast<pid_t>(pid)); }));
    EXPECT_FALSE(PostMessage(remote, WM_USER + 1, 1, 0));
    EXPECT_EQ(SendMessage(remote, WM_USER + 2, 1, 0), 0);
}

}  // namespace

namespace {

// A frame carrying a window message as another process sends it.
std::string message_frame(uint8_t kind, long window, UINT msg, uint64_t w, uint64_t l) {
    WireWriter body;
    body.U32(static_cast<uint32_t>(window));
    body.U32(msg);
    body.U64(w);
    body.U64(l);
    return frame_encode(Frame{kind, 7, std::move(body.Out())});
}

size_t threads_of(pid_t pid) {
    std::error_code error;
    size_t n = 0;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        (void)task;
        ++n;
    }
    return n;
}

class HostilePeerTest : public ProcessTest {
protected:
    void SetUp() override {
        ProcessTest::SetUp();
        pid_ = static_cast<pid_t>(attach(d_));
        d_.InvokeHelper(TS_WINDOW, DISPATCH_METHOD, VT_I4, &window_, nullptr);
    }
    // A raw connection to the endpoint of the server's windows.
    int connect_windows() {
        const uint32_t slot = (static_cast<uint32_t>(window_) >> 20) & 0xFFF;
        int fd = -1;
        EXPECT_EQ(endpoint_connect(desktop_ + "/win/" + std::to_string(slot), &fd), 0);
        return fd;
    }
    // Waits for the sent message's answer on a raw connection.
    static int64_t answer(Channel& c) {
        Frame f;
        if (c.Receive(&f, 10000) <= 0)
            return -1;
        WireReader r(f.body);
        return static_cast<int64_t>(r.U64());
    }

    COleDispatchDriver d_;
    pid_t pid_ = 0;
    long window_ = 0;
};

TEST_F(HostilePeerTest, MessagesFromOutsideCarryOnlyValues) {
    // Each would act on an address the sender chose, or end a server whose
    // client is connected; each is dropped, and a sent one answers 0.
    const uint64_t address = 0x4141414141;
    struct Case {
        uint8_t kind;
        UINT msg;
        uint64_t w;
    } cases[] = {
        {FRAME_POST, WM_TIMER, 1},   {FRAME_SEND, WM_TIMER, 1},   {FRAME_SEND, WM_GETTEXT, 64},
        {FRAME_SEND, WM_SETTEXT, 0}, {FRAME_POST, WM_SETTEXT, 0}, {FRAME_POST, WM_QUIT, 0},
        {FRAME_POST, WM_CLOSE, 0},   {FRAME_SEND, WM_CLOSE, 0},   {FRAME_SEND, WM_NOTIFY, 0},
    };
    Channel raw(connect_windows());
    for (const Case& c : cases) {
        const std::string bytes = message_frame(c.kind, window_, c.msg, c.w, address);
        ASSERT_EQ(fd_write_all(raw.fd(), bytes), 0);
        if (c.kind == FRAME_SEND) {
            EXPECT_EQ(answer(raw), 0) << c.msg;
        }
        EXPECT_EQ(add(d_, 2, 3), 5) << c.msg;  // the server still serves
    }
    // Value-carrying messages still cross, and the window is still there.
    ASSERT_EQ(fd_write_all(raw.fd(), message_frame(FRAME_SEND, window_, WM_USER + 2, 21, 0)), 0);
    EXPECT_EQ(answer(raw), 42);
}

TEST_F(HostilePeerTest, SentMessagesNeedNoThreadEach) {
    // The server's window thread is busy: the sent messages wait, and must
    // not each hold a thread of their own.
    std::thread blocked([&] {
        COleDispatchDriver other;
        attach(other);
        block(other, 20000);
    });
    ASSERT_TRUE(eventually([&] { return exists("blocking"); }));
    const size_t before = threads_of(pid_);
    Channel raw(connect_windows());
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += message_frame(FRAME_SEND, window_, WM_USER + 2, 1, 0);
    ASSERT_EQ(fd_write_all(raw.fd(), many), 0);
    usleep(300000);
    EXPECT_LT(threads_of(pid_), before + 16);
    touch("release");
    blocked.join();
    EXPECT_EQ(add(d_, 2, 3), 5);
}

TEST_F(HostilePeerTest, AClientThatNeverReadsDoesNotStopTheOthers) {
    // A client sends large calls and never reads their answers: the others
    // are still answered within their calls' time, and it is let go.
    int fd = -1;
    ASSERT_EQ(endpoint_connect(desktop("rot/") + StringFromCLSID(kTestServerClass), &fd), 0);
    Channel greedy(fd);
    WireCall call;
    call.dispid = TS_ECHO;
    call.vtRet = VT_BSTR;
    call.args.push_back(WireArg{VT_BSTR, 0, std::string(1 << 20, 'x')});
    const std::string frame = frame_encode(Frame{FRAME_CALL, 1, wire_encode_call(call)});
    std::thread writer([&] {
        for (int i = 0; i < 24; ++i)
            if (fd_write_all(fd, frame) != 0)
                break;
    });
    AfxOleGetMessageFilter()->SetMessagePendingDelay(5000);
    EXPECT_EQ(failure_of([&] { EXPECT_EQ(add(d_, 2, 3), 5); }), S_OK);
    writer.join();
    // Its connection ends once its answers cannot be kept for it. It goes on
    // reading nothing until then: reading would let the server catch up.
    EXPECT_TRUE(eventually(
        [&] {
            pollfd p{fd, POLLRDHUP, 0};
            return poll(&p, 1, 100) > 0 && (p.revents & (POLLRDHUP | POLLHUP)) != 0;
        },
        30000));
    Frame f;
    int got;
    while ((got = greedy.Receive(&f, 100)) > 0) {
    }
    EXPECT_LT(got, 0);
    EXPECT_EQ(add(d_, 2, 3), 5);
}

TEST_F(HostilePeerTest, PeersCannotMakeTheServerHoldWithoutBound) {
    const std::string endpoint = desktop("rot/") + StringFromCLSID(kTestServerClass);
    auto open_raw = [&] {
        int fd = -1;
        EXPECT_EQ(endpoint_connect(endpoint, &fd), 0);
        return fd;
    };
    // Calls sent without waiting for their answers while the server is
    // busy: the flooding connection is closed instead of queued for ever.
    std::thread blocked([&] {
        COleDispatchDriver other;
        attach(other);
        block(other, 20000);
    });
    ASSERT_TRUE(eventually([&] { return exists("blocking"); }));
    Channel flood(open_raw());
    WireCall call;
    call.dispid = TS_ADD;
    call.vtRet = VT_I4;
    call.args = {WireArg{VT_I4, 1, ""}, WireArg{VT_I4, 2, ""}};
    std::string calls;
    for (int i = 0; i < 2000; ++i)
        calls += frame_encode(Frame{FRAME_CALL, static_cast<uint32_t>(i), wire_encode_call(call)});
    fd_write_all(flood.fd(), calls);
    Frame f;
    EXPECT_LT(flood.Receive(&f, 10000), 0);
    touch("release");
    blocked.join();

    // A frame begun and never finished: the connection is closed in time.
    Channel partial(open_raw());
    ASSERT_EQ(fd_write_all(partial.fd(), std::string("\x00\x00\x40\x00\x01\x00", 6)), 0);
    EXPECT_LT(partial.Receive(&f, 20000), 0);

    // Connections beyond the cap are closed at once; the others still serve.
    std::vector<std::unique_ptr<Channel>> many;
    for (int i = 0; i < 300; ++i)
        many.push_back(std::make_unique<Channel>(open_raw()));
    EXPECT_LT(many.back()->Receive(&f, 10000), 0);
    many.clear();
    EXPECT_EQ(add(d_, 2, 3), 5);
}

}  // namespace
