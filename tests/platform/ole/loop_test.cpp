// An object served in its thread's message loop: the loop's thread reads
// its clients' connections itself while it waits, and gives them back to
// the hub when it waits through something else or ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/ipc/endpoint.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/ole/wire.h"
#include "platform/status.h"
#include "platform/win/display_pump.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"
#include "support/eventually.h"
#include "support/temp_dir.h"

namespace {

constexpr DISPID kAppend = 1, kNap = 2, kQuit = 3, kTouch = 4;
constexpr UINT WM_TEST_PUMP = WM_USER + 40;  // the loop's thread starts waiting in a display

class CLoopServer : public CDispatchTarget {
public:
    const DispatchMap& GetDispatchMap() const override {
        static const DispatchMap map = {DISP_METHOD(CLoopServer, kAppend, "Append", Append),
                                        DISP_METHOD(CLoopServer, kNap, "Nap", Nap),
                                        DISP_METHOD(CLoopServer, kQuit, "Quit", Quit),
                                        DISP_METHOD(CLoopServer, kTouch, "Touch", Touch)};
        return map;
    }
    void OnClientClosed(ConnId) override { ++closed; }
    // Records the value; the number of values so far, or -1 off the loop's thread.
    long Append(long value) {
        if (std::this_thread::get_id() != loop)
            return -1;
        std::lock_guard lock(mu);
        seen.push_back(value);
        return static_cast<long>(seen.size());
    }
    long Nap(long ms) {
        usleep(static_cast<useconds_t>(ms) * 1000);
        return 0;
    }
    // Marks the buffer's first character.
    long Touch(BSTR* buffer) {
        (*buffer)[0] = u'x';
        return static_cast<long>(SysStringLen(*buffer));
    }
    long Quit() {
        PostQuitMessage(0);
        return 0;
    }
    std::vector<long> Seen() {
        std::lock_guard lock(mu);
        return seen;
    }

    std::thread::id loop;
    std::atomic<int> closed{0};

private:
    std::mutex mu;
    std::vector<long> seen;
};

// A display's share of the loop, as a test stands it in: waits until woken.
class TestPump : public DisplayPump {
public:
    void Wait(int timeoutMs) override {
        std::unique_lock lock(mu_);
        auto woken = [&] { return woken_; };
        if (timeoutMs < 0)
            cv_.wait(lock, woken);
        else
            cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), woken);
        woken_ = false;
    }
    void Wake() override {
        std::lock_guard lock(mu_);
        woken_ = true;
        cv_.notify_all();
    }

private:
    std::mutex mu_;
    std::condition_variable cv_;
    bool woken_ = false;
};

TestPump g_pump;

LRESULT pump_switch_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TEST_PUMP) {
        SetDisplayPump(&g_pump);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

size_t open_descriptors() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(5000);
    }
    void TearDown() override {
        if (thread_.joinable()) {
            PostMessage(window_, WM_QUIT, 0, 0);
            thread_.join();
        }
        unsetenv("SUITE_DESKTOP");
    }

    // Registers the object on a thread of its own that runs a message loop
    // until it is told to quit, and revokes it then unless told not to (a
    // window of a thread that has ended cannot be destroyed).
    void StartLoop(bool revokeAtEnd = true) {
        std::atomic<bool> ready{false};
        thread_ = std::thread([&, revokeAtEnd] {
            server_.loop = std::this_thread::get_id();
            WNDCLASS wc;
            wc.lpfnWndProc = pump_switch_proc;
            wc.lpszClassName = "LoopTestSwitch";
            RegisterClass(&wc);
            window_ = CreateWindowEx(0, "LoopTestSwitch", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
            RegisterActiveObject(&server_, clsid_, ACTIVEOBJECT_STRONG, &registration_);
            ready = true;
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0) > 0)
                DispatchMessage(&msg);
            SetDisplayPump(nullptr);
            if (revokeAtEnd)
                RevokeActiveObject(registration_, nullptr);
        });
        ASSERT_TRUE(eventually([&] { return ready.load(); }));
        ASSERT_NE(registration_, 0u);
    }
    LPDISPATCH Connect() {
        LPDISPATCH dispatch = nullptr;
        EXPECT_EQ(GetActiveObject(clsid_, nullptr, &dispatch), S_OK);
        return dispatch;
    }
    int ConnectRaw() {
        std::string rot;
        EXPECT_EQ(ole_rot_dir(&rot), 0);
        int fd = -1;
        EXPECT_EQ(endpoint_connect(rot + "/" + StringFromCLSID(clsid_), &fd), 0);
        return fd;
    }

    // {9C1D2E3F-51A7-4C0B-8E2D-00000000AB03}
    CLSID clsid_ = {0x9C1D2E3F, 0x51A7, 0x4C0B, {0x8E, 0x2D, 0x00, 0x00, 0x00, 0x00, 0xAB, 0x03}};
    TempDir dir_;
    CLoopServer server_;
    std::thread thread_;
    HWND window_ = nullptr;
    DWORD registration_ = 0;
};

long append(COleDispatchDriver& driver, long value) {
    static const BYTE params[] = VTS_I4;
    long result = 0;
    driver.InvokeHelper(kAppend, DISPATCH_METHOD, VT_I4, &result, params, value);
    return result;
}

std::string call_frame(uint32_t id, DISPID dispid, int32_t value) {
    WireCall call;
    call.dispid = dispid;
    call.vtRet = VT_I4;
    call.args.push_back(WireArg{VT_I4, value, {}, false});
    return frame_encode(Frame{FRAME_CALL, id, wire_encode_call(call)});
}

// A call of Touch with a buffer of `bytes` bytes by reference.
std::string touch_frame(uint32_t id, size_t bytes) {
    WireCall call;
    call.dispid = kTouch;
    call.vtRet = VT_I4;
    call.args.push_back(WireArg{VT_BSTR | VT_BYREF, 0, std::string(bytes, 'b'), false});
    return frame_encode(Frame{FRAME_CALL, id, wire_encode_call(call)});
}

// The next answer's id and result; id 0 when none came.
std::pair<uint32_t, long> answer(Channel& peer) {
    Frame frame;
    WireReply reply;
    if (peer.Receive(&frame, 5000) != 1 || !wire_decode_reply(frame.body, &reply))
        return {0, 0};
    return {frame.id, reply.result.number};
}

TEST_F(LoopTest, CallsOfSeveralClientsRunOnTheLoopsThreadInTheirOrder) {
    StartLoop();
    constexpr long kClients = 3, kCalls = 150;
    std::vector<std::thread> clients;
    std::atomic<int> wrong{0};
    for (long c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            COleDispatchDriver driver(Connect());
            for (long i = 0; i < kCalls; ++i)
                wrong += append(driver, c * 1000 + i) <= 0;
        });
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(wrong, 0);
    const std::vector<long> seen = server_.Seen();
    ASSERT_EQ(seen.size(), static_cast<size_t>(kClients * kCalls));
    std::vector<long> next(kClients, 0);
    for (long value : seen)
        EXPECT_EQ(value % 1000, next[value / 1000]++) << "client " << value / 1000;
}

TEST_F(LoopTest, CallsSentTogetherAreAnsweredInTheirOrder) {
    StartLoop();
    Channel peer(ConnectRaw());
    // The first call may come through the hub; the rest are read by the loop.
    ASSERT_EQ(fd_write_all(peer.fd(), call_frame(1, kAppend, 7)), 0);
    EXPECT_EQ(answer(peer), std::make_pair(1u, 1L));
    std::string batch;
    for (uint32_t id = 2; id <= 9; ++id)
        batch += call_frame(id, kAppend, static_cast<int32_t>(id));
    ASSERT_EQ(fd_write_all(peer.fd(), batch), 0);
    for (uint32_t id = 2; id <= 9; ++id)
        EXPECT_EQ(answer(peer), std::make_pair(id, static_cast<long>(id))) << id;
}

// The frames one receive finds once answers have come, in order.
std::vector<Frame> one_read(int fd) {
    std::vector<Frame> frames;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1)
        return frames;
    std::string bytes(1 << 16, '\0');
    const ssize_t n = recv(fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
    FrameDecoder decoder;
    decoder.Feed(bytes.data(), n > 0 ? static_cast<size_t>(n) : 0);
    Frame f;
    while (decoder.Next(&f) == 1)
        frames.push_back(f);
    return frames;
}

std::vector<std::pair<uint32_t, long>> ids_and_results(const std::vector<Frame>& frames) {
    std::vector<std::pair<uint32_t, long>> out;
    for (const Frame& f : frames) {
        WireReply reply;
        out.emplace_back(f.id, wire_decode_reply(f.body, &reply) ? reply.result.number : -99);
    }
    return out;
}

TEST_F(LoopTest, AnswersOfCallsReadTogetherGoOutTogetherInTheirOrder) {
    StartLoop();
    Channel peer(ConnectRaw());
    ASSERT_EQ(fd_write_all(peer.fd(), call_frame(1, kAppend, 1)), 0);
    EXPECT_EQ(answer(peer), std::make_pair(1u, 1L));
    // The first answers wait for the last call's, however long it runs. The
    // loop takes the connection from the hub once it waits again; until then
    // the hub may hand the calls on one by one, so a few rounds are allowed.
    using Answers = std::vector<std::pair<uint32_t, long>>;
    Answers together;
    for (uint32_t round = 0, id = 100; round < 5 && together.size() != 3; ++round, id += 3) {
        ASSERT_EQ(fd_write_all(peer.fd(), call_frame(id, kNap, 0) + call_frame(id + 1, kNap, 100) +
                                              call_frame(id + 2, kNap, 0)),
                  0);
        together = ids_and_results(one_read(peer.fd()));
        for (size_t got = together.size(); got < 3; ++got)
            ASSERT_NE(answer(peer).first, 0u);
        if (together.size() == 3) {
            EXPECT_EQ(together, (Answers{{id, 0}, {id + 1, 0}, {id + 2, 0}}));
        }
    }
    EXPECT_EQ(together.size(), 3u);
    // An answer too large to hold goes at once, after those held before it.
    ASSERT_EQ(fd_write_all(peer.fd(), call_frame(5, kAppend, 5) + touch_frame(6, 100000) +
                                          call_frame(7, kAppend, 7)),
              0);
    EXPECT_EQ(answer(peer), std::make_pair(5u, 2L));
    EXPECT_EQ(answer(peer), std::make_pair(6u, 50000L));
    EXPECT_EQ(answer(peer), std::make_pair(7u, 3L));
    // A frame that ends the connection comes after the answers held before it.
    ASSERT_EQ(fd_write_all(peer.fd(), call_frame(8, kAppend, 8) + call_frame(9, 99, 9) +
                                          frame_encode(Frame{FRAME_POST, 10, "x"})),
              0);
    EXPECT_EQ(answer(peer), std::make_pair(8u, 4L));
    EXPECT_EQ(answer(peer).first, 9u);
    Frame none;
    EXPECT_EQ(peer.Receive(&none, 5000), ST_SOCK_CONNECT);
    EXPECT_EQ(server_.Seen(), (std::vector<long>{1, 5, 7, 8}));
}

// A thread with a window that records the values of the messages it gets
// from outside (WM_TEST_VALUE). A client thread makes an automation client
// first, so that it reads the window connections itself while it waits in
// its loop; WM_TEST_CALL makes it call kNap for that many milliseconds.
constexpr UINT WM_TEST_VALUE = WM_USER + 50, WM_TEST_CALL = WM_USER + 51;

struct WindowThread {
    std::mutex mu;
    std::vector<uint64_t> values;
    std::atomic<bool> inCall{false};
    std::atomic<HRESULT> callError{S_OK};      // how the last call failed
    std::atomic<bool> valueDuringCall{false};  // a value came while `other` was in its call
    WindowThread* other = nullptr;
    std::atomic<HWND> window{nullptr};
    std::unique_ptr<COleDispatchDriver> client;
    std::thread thread;

    std::vector<uint64_t> Values() {
        std::lock_guard lock(mu);
        return values;
    }
};

std::mutex g_windowThreadsMu;
std::vector<WindowThread*> g_windowThreads;

LRESULT window_thread_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowThread* self = nullptr;
    {
        std::lock_guard lock(g_windowThreadsMu);
        for (WindowThread* t : g_windowThreads)
            if (t->window == hwnd)
                self = t;
    }
    if (self == nullptr || (msg != WM_TEST_VALUE && msg != WM_TEST_CALL))
        return DefWindowProc(hwnd, msg, wParam, lParam);
    if (msg == WM_TEST_CALL) {
        static const BYTE params[] = VTS_I4;
        self->inCall = true;
        try {
            self->client->InvokeHelper(kNap, DISPATCH_METHOD, VT_I4, nullptr, params,
                                       static_cast<long>(wParam));
        } catch (const COleDispatchException& e) {
            self->callError = e.m_scError;
        }
        self->inCall = false;
        return 0;
    }
    if (self->other != nullptr && self->other->inCall)
        self->valueDuringCall = true;
    std::lock_guard lock(self->mu);
    self->values.push_back(wParam);
    return static_cast<LRESULT>(wParam) * 2;
}

// `connect`, when given, makes the thread's automation client.
void start_window_thread(WindowThread* t, std::function<LPDISPATCH()> connect) {
    {
        std::lock_guard lock(g_windowThreadsMu);
        g_windowThreads.push_back(t);
    }
    t->thread = std::thread([t, connect] {
        if (connect)
            t->client = std::make_unique<COleDispatchDriver>(connect());
        WNDCLASS wc;
        wc.lpfnWndProc = window_thread_proc;
        wc.lpszClassName = "LoopTestWindows";
        RegisterClass(&wc);
        t->window = CreateWindowEx(0, "LoopTestWindows", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0) > 0)
            DispatchMessage(&msg);
        DestroyWindow(t->window);
        t->client.reset();
    });
}

void stop_window_thread(WindowThread* t) {
    PostMessage(t->window, WM_QUIT, 0, 0);
    t->thread.join();
    std::lock_guard lock(g_windowThreadsMu);
    std::erase(g_windowThreads, t);
}

std::string message_frame(uint8_t kind, HWND window, UINT msg, uint64_t value) {
    return frame_encode(Frame{kind, 7, winstate::remote_message_body(window, msg, value, 0)});
}

// A server on `listening` that answers its one client's first call (the
// connection's ping), then hands the connection and the id of the next call
// to `second` once that call has come.
std::thread answer_ping_then(int listening, std::function<void(int fd, uint32_t id)> second) {
    return std::thread([listening, second] {
        int fd = -1;
        if (endpoint_accept(listening, &fd) != 0)
            return;
        Channel peer(fd);
        Frame call;
        if (peer.Receive(&call, 5000) != 1)
            return;
        fd_write_all(fd, frame_encode(Frame{FRAME_REPLY, call.id, wire_encode_reply({})}));
        if (peer.Receive(&call, 5000) != 1)
            return;
        second(fd, call.id);
    });
}

TEST_F(LoopTest, MessagesFromOutsideReachEveryThreadWhileAWindowReaderWaitsOrCalls) {
    StartLoop();
    WindowThread reader, plain;
    start_window_thread(&reader, [this] { return Connect(); });
    plain.other = &reader;
    start_window_thread(&plain, nullptr);
    ASSERT_TRUE(eventually([&] { return reader.window && plain.window; }));
    const uint32_t slot =
        (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(reader.window.load())) >> 20) & 0xFFF;
    int fd = -1;
    ASSERT_EQ(endpoint_connect(dir_.file("desk") + "/win/" + std::to_string(slot), &fd), 0);
    Channel outside(fd);
    // Posts keep their order as the reader takes the connection over, a
    // frame cut between writes included.
    std::string posts;
    std::vector<uint64_t> sent;
    for (uint64_t v = 0; v < 300; ++v) {
        posts += message_frame(FRAME_POST, reader.window, WM_TEST_VALUE, v);
        sent.push_back(v);
    }
    for (size_t at = 0; at < posts.size(); at += 1000) {
        ASSERT_EQ(fd_write_all(fd, posts.substr(at, 1000)), 0);
        usleep(2000);
    }
    ASSERT_TRUE(eventually([&] { return reader.Values().size() == sent.size(); }));
    EXPECT_EQ(reader.Values(), sent);
    // While the reader waits for an automation answer, a message for another
    // thread's window is not held up: posted or sent, it gets there.
    ASSERT_TRUE(PostMessage(reader.window, WM_TEST_CALL, 1500, 0));
    ASSERT_TRUE(eventually([&] { return reader.inCall.load(); }));
    ASSERT_EQ(fd_write_all(fd, message_frame(FRAME_POST, plain.window, WM_TEST_VALUE, 5)), 0);
    ASSERT_EQ(fd_write_all(fd, message_frame(FRAME_SEND, plain.window, WM_TEST_VALUE, 6)), 0);
    Frame answered;
    ASSERT_EQ(outside.Receive(&answered, 5000), 1);
    EXPECT_EQ(WireReader(answered.body).U64(), 12u);
    // A sent message is taken before a posted one already waiting, so
    // either order is right.
    std::vector<uint64_t> got = plain.Values();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<uint64_t>{5, 6}));
    EXPECT_TRUE(plain.valueDuringCall);
    ASSERT_TRUE(eventually([&] { return !reader.inCall; }));
    // Once the reader has ended, the hub reads the connection again.
    stop_window_thread(&reader);
    ASSERT_EQ(fd_write_all(fd, message_frame(FRAME_POST, plain.window, WM_TEST_VALUE, 7)), 0);
    EXPECT_TRUE(eventually([&] { return plain.Values().size() == 3; }));
    stop_window_thread(&plain);
}

TEST_F(LoopTest, ACallOfAWindowReaderFailsAsAnyWhenItsServerBreaksOffOrIsLate) {
    AfxOleGetMessageFilter()->SetMessagePendingDelay(300);
    struct Case {
        bool halfAnswer;  // half an answer and gone, or no answer in time
        HRESULT expected;
    } cases[] = {{true, RPC_E_DISCONNECTED}, {false, RPC_E_TIMEOUT}};
    std::string rot;
    ASSERT_EQ(ole_rot_dir(&rot), 0);
    for (const Case& c : cases) {
        CLSID fake = clsid_;
        fake.Data4[7] = c.halfAnswer ? 0x10 : 0x11;
        int listening = -1;
        ASSERT_EQ(endpoint_listen(rot + "/" + StringFromCLSID(fake), &listening), 0);
        // Answers the client's ping, then breaks off or keeps silent on its call.
        const bool half = c.halfAnswer;
        std::thread server = answer_ping_then(listening, [half](int fd, uint32_t id) {
            const std::string answer = frame_encode(Frame{FRAME_REPLY, id, wire_encode_reply({})});
            if (half)
                fd_write_all(fd, answer.substr(0, answer.size() / 2));
            else
                usleep(800000);
        });
        WindowThread reader;
        start_window_thread(&reader, [&] {
            LPDISPATCH d = nullptr;
            EXPECT_EQ(GetActiveObject(fake, nullptr, &d), S_OK);
            return d;
        });
        ASSERT_TRUE(eventually([&] { return reader.window.load() != nullptr; }));
        const uint32_t slot =
            (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(reader.window.load())) >> 20) &
            0xFFF;
        int fd = -1;
        ASSERT_EQ(endpoint_connect(dir_.file("desk") + "/win/" + std::to_string(slot), &fd), 0);
        Channel outside(fd);
        // A post from outside, after which the reader reads the connection.
        ASSERT_EQ(fd_write_all(fd, message_frame(FRAME_POST, reader.window, WM_TEST_VALUE, 1)), 0);
        ASSERT_TRUE(eventually([&] { return reader.Values().size() == 1; }));
        usleep(50000);
        ASSERT_TRUE(PostMessage(reader.window, WM_TEST_CALL, 10, 0));
        ASSERT_TRUE(eventually([&] { return reader.callError != S_OK; }));
        EXPECT_EQ(reader.callError, c.expected);
        // It still takes what comes from outside.
        ASSERT_EQ(fd_write_all(fd, message_frame(FRAME_POST, reader.window, WM_TEST_VALUE, 2)), 0);
        EXPECT_TRUE(eventually([&] { return reader.Values().size() == 2; }));
        stop_window_thread(&reader);
        server.join();
        close(listening);
    }
}

TEST_F(LoopTest, ACallsWaitEndsAtOnceWhenItsServerLeavesBeforeOrInItsAnswer) {
    // A plain client thread (no window connection to read): its wait first
    // spins, then sleeps; a server that leaves at any point of the answer
    // gives the transport error, long before the call's time-out.
    AfxOleGetMessageFilter()->SetMessagePendingDelay(20000);
    const std::string answer = frame_encode(Frame{FRAME_REPLY, 2, wire_encode_reply({})});
    const size_t cuts[] = {0, 4, answer.size() / 2, answer.size() - 1};
    std::string rot;
    ASSERT_EQ(ole_rot_dir(&rot), 0);
    uint8_t serial = 0x20;
    for (size_t cut : cuts) {
        CLSID fake = clsid_;
        fake.Data4[7] = serial++;
        int listening = -1;
        ASSERT_EQ(endpoint_listen(rot + "/" + StringFromCLSID(fake), &listening), 0);
        std::thread server = answer_ping_then(listening, [&answer, cut](int fd, uint32_t) {
            fd_write_all(fd, answer.substr(0, cut));
        });
        HRESULT error = S_OK;
        const uint64_t start = monotonic_ms();
        std::thread client([&] {
            LPDISPATCH d = nullptr;
            ASSERT_EQ(GetActiveObject(fake, nullptr, &d), S_OK);
            COleDispatchDriver driver(d);
            try {
                append(driver, 1);
            } catch (const COleDispatchException& e) {
                error = e.m_scError;
            }
        });
        client.join();
        server.join();
        EXPECT_EQ(error, RPC_E_DISCONNECTED) << cut << " bytes of the answer";
        EXPECT_LT(monotonic_ms() - start, 10000u);
        close(listening);
    }
}

TEST_F(LoopTest, ClientsThatLeaveMidCallOrSendGarbageEndOnlyThemselves) {
    StartLoop();
    COleDispatchDriver steady(Connect());
    EXPECT_EQ(append(steady, 1), 1);
    // Gone while its call runs: the answer has nowhere to go.
    const int leaving = ConnectRaw();
    ASSERT_EQ(fd_write_all(leaving, call_frame(1, kAppend, 2)), 0);
    ASSERT_EQ(fd_write_all(leaving, call_frame(2, kNap, 200)), 0);
    usleep(50000);
    close(leaving);
    // A frame of an impossible size ends its connection.
    Channel garbage(ConnectRaw());
    ASSERT_EQ(fd_write_all(garbage.fd(), std::string("\x02\0\0\0\x01", 5)), 0);
    Frame none;
    EXPECT_EQ(garbage.Receive(&none, 5000), ST_SOCK_CONNECT);
    // A call that is not an automation call ends it too.
    Channel foreign(ConnectRaw());
    ASSERT_EQ(fd_write_all(foreign.fd(), frame_encode(Frame{FRAME_POST, 1, "x"})), 0);
    EXPECT_EQ(foreign.Receive(&none, 5000), ST_SOCK_CONNECT);
    EXPECT_EQ(append(steady, 3), 3);
    // Only the client that called is told of: the others never were clients.
    EXPECT_TRUE(eventually([&] { return server_.closed == 1; }));
    EXPECT_EQ(server_.Seen(), (std::vector<long>{1, 2, 3}));
}

TEST_F(LoopTest, CallsAreAnsweredWhileTheThreadWaitsInADisplay) {
    StartLoop();
    COleDispatchDriver driver(Connect());
    EXPECT_EQ(append(driver, 1), 1);  // its connection is the loop's now
    ASSERT_TRUE(PostMessage(window_, WM_TEST_PUMP, 0, 0));
    for (long i = 2; i <= 5; ++i) {
        long result = 0;
        ASSERT_NO_THROW(result = append(driver, i)) << i;
        EXPECT_EQ(result, i);
    }
}

TEST_F(LoopTest, ConnectionsGoBackToTheHubWhenTheThreadEnds) {
    // The object stays registered past its thread: a class of its own.
    clsid_.Data4[7] = 0x04;
    StartLoop(false);
    auto client = std::make_unique<COleDispatchDriver>(Connect());
    EXPECT_EQ(append(*client, 1), 1);
    client->InvokeHelper(kQuit, DISPATCH_METHOD, VT_I4, nullptr, nullptr);
    thread_.join();
    // The client leaves after the loop has gone: its end of the connection
    // is closed by the hub, which reads it again.
    const size_t before = open_descriptors();
    client.reset();
    EXPECT_TRUE(eventually([&] { return open_descriptors() <= before - 2; }));
}

TEST_F(LoopTest, AnswersAPeerDoesNotReadYetWaitAndTheLoopServesOthersMeanwhile) {
    StartLoop();
    Channel slow(ConnectRaw());
    ASSERT_EQ(fd_write_all(slow.fd(), call_frame(1, kAppend, 1)), 0);
    EXPECT_EQ(answer(slow), std::make_pair(1u, 1L));
    // Answers far beyond what the socket holds, written while the peer reads nothing.
    constexpr size_t kBytes = 512 * 1024;
    constexpr uint32_t kCalls = 3;
    std::string calls;
    for (uint32_t id = 2; id < 2 + kCalls; ++id)
        calls += touch_frame(id, kBytes);
    ASSERT_EQ(fd_write_all(slow.fd(), calls), 0);
    COleDispatchDriver other(Connect());
    EXPECT_EQ(append(other, 2), 2);
    usleep(100000);
    EXPECT_EQ(append(other, 3), 3);
    for (uint32_t id = 2; id < 2 + kCalls; ++id) {
        Frame frame;
        WireReply reply;
        ASSERT_EQ(slow.Receive(&frame, 5000), 1) << id;
        ASSERT_TRUE(wire_decode_reply(frame.body, &reply));
        EXPECT_EQ(frame.id, id);
        EXPECT_EQ(reply.result.number, static_cast<long>(kBytes / 2));
        ASSERT_EQ(reply.outs.size(), 1u);
        EXPECT_EQ(reply.outs[0].bytes, "x" + std::string(1, '\0') + std::string(kBytes - 2, 'b'));
    }
}

TEST_F(LoopTest, ACallSentAheadRunsBeforeTheNextAndKeepsItsStatus) {
    StartLoop();
    COleDispatchDriver driver(Connect());
    static const BYTE params[] = VTS_I4;
    const uint32_t first = driver.InvokeAhead(kAppend, DISPATCH_METHOD, VT_I4, params, 10L);
    const uint32_t unknown = driver.InvokeAhead(99, DISPATCH_METHOD, VT_I4, params, 11L);
    long result = -1;
    EXPECT_EQ(driver.AheadResult(first, &result), E_PENDING);  // nothing went out yet
    EXPECT_EQ(append(driver, 12), 2);
    EXPECT_EQ(driver.AheadResult(first, &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(driver.AheadResult(unknown, &result), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(driver.AheadResult(first, &result), E_PENDING);  // told once
    EXPECT_EQ(server_.Seen(), (std::vector<long>{10, 12}));
    // Its answer would come too late for a reference to be filled.
    static const BYTE byRef[] = VTS_PBSTR;
    BSTR buffer = SysAllocStringLen(nullptr, 4);
    EXPECT_THROW(driver.InvokeAhead(kTouch, DISPATCH_METHOD, VT_I4, byRef, &buffer),
                 COleDispatchException);
    SysFreeString(buffer);
    EXPECT_EQ(append(driver, 13), 3);
}

}  // namespace
