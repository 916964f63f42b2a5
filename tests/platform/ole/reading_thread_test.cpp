// An object answered on the reading thread: its calls are served while the
// thread that registered it runs no message loop, one at a time with the
// object's own threads that hold Serving(), and revoking it waits for a call
// in progress.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/ipc/endpoint.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/ole/wire.h"
#include "support/temp_dir.h"

namespace {

// {9C1D2E3F-51A7-4C0B-8E2D-00000000AB02}
const CLSID kReadingClass = {
    0x9C1D2E3F, 0x51A7, 0x4C0B, {0x8E, 0x2D, 0x00, 0x00, 0x00, 0x00, 0xAB, 0x02}};

class CReadingServer : public CDispatchTarget {
public:
    const DispatchMap& GetDispatchMap() const override {
        static const DispatchMap map = {DISP_METHOD(CReadingServer, 1, "Enter", Enter)};
        return map;
    }
    bool AnswersOnReadingThread() const override { return true; }
    void OnClientClosed(ConnId) override {
        std::lock_guard<std::mutex> lock(mu);
        ++closed;
        cv.notify_all();
    }
    // Counts the call, and answers 1 when it ran beside another holder of
    // Serving() or on the registering thread (both wrong).
    long Enter() {
        const bool wrongThread = std::this_thread::get_id() == registering;
        return (inside.exchange(true) || wrongThread) ? 1 : (inside = false, ++calls, 0);
    }

    std::thread::id registering = std::this_thread::get_id();
    std::atomic<bool> inside{false};
    std::atomic<int> calls{0};
    std::mutex mu;
    std::condition_variable cv;
    int closed = 0;
};

// The object registered for each test, under a desktop folder of its own;
// a test that revokes it itself says so with Revoke().
class ReadingThread : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        ASSERT_EQ(
            RegisterActiveObject(&server_, kReadingClass, ACTIVEOBJECT_STRONG, &registration_),
            S_OK);
        registered_ = true;
    }
    void TearDown() override {
        if (registered_)
            Revoke();
        unsetenv("SUITE_DESKTOP");
    }
    void Revoke() {
        EXPECT_EQ(RevokeActiveObject(registration_, nullptr), S_OK);
        registered_ = false;
    }

    TempDir dir_;
    CReadingServer server_;
    DWORD registration_ = 0;
    bool registered_ = false;
};

TEST_F(ReadingThread, CallsAreAnsweredOneAtATimeWithoutTheRegisteringThreadsLoop) {
    // Clients on threads of their own, and this thread holding Serving() now
    // and then as the object's own work would: no call runs beside it.
    std::vector<std::thread> clients;
    std::atomic<int> wrong{0};
    for (int c = 0; c < 3; ++c)
        clients.emplace_back([&] {
            LPDISPATCH dispatch = nullptr;
            if (GetActiveObject(kReadingClass, nullptr, &dispatch) != S_OK) {
                ++wrong;
                return;
            }
            COleDispatchDriver driver(dispatch);
            for (int i = 0; i < 200; ++i) {
                long result = 1;
                driver.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &result, nullptr);
                wrong += result != 0;
            }
            driver.ReleaseDispatch();
        });
    for (int i = 0; i < 200; ++i) {
        auto serving = server_.Serving();
        EXPECT_FALSE(server_.inside.exchange(true));
        server_.inside = false;
    }
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(server_.calls, 600);

    // Each ended connection reaches the object on the reading thread too.
    {
        std::unique_lock<std::mutex> lock(server_.mu);
        EXPECT_TRUE(server_.cv.wait_for(lock, std::chrono::seconds(10),
                                        [&] { return server_.closed == 3; }));
    }
    Revoke();
    LPDISPATCH gone = nullptr;
    EXPECT_NE(GetActiveObject(kReadingClass, nullptr, &gone), S_OK);
}

TEST_F(ReadingThread, APeerWhoseFramesKeepComingIsNotCutOffAsHalfSent) {
    // Each write finishes one call and begins the next, so a frame is always
    // under way when the server reads; calls are still answered, so the
    // connection stays past the time a frame left half sent may take.
    std::string rot;
    ASSERT_EQ(ole_rot_dir(&rot), 0);
    int fd = -1;
    ASSERT_EQ(endpoint_connect(rot + "/" + StringFromCLSID(kReadingClass), &fd), 0);
    Channel peer(fd);
    WireCall call;
    call.dispid = 1;
    call.vtRet = VT_I4;
    const std::string body = wire_encode_call(call);
    auto frame = [&](uint32_t id) { return frame_encode(Frame{FRAME_CALL, id, body}); };
    const size_t half = frame(0).size() / 2;
    ASSERT_EQ(fd_write_all(fd, frame(0).substr(0, half)), 0);
    constexpr uint32_t kCalls = 32;  // 200 ms apart: beyond the five seconds allowed
    for (uint32_t id = 0; id < kCalls; ++id) {
        usleep(200000);
        ASSERT_EQ(fd_write_all(fd, frame(id).substr(half) + frame(id + 1).substr(0, half)), 0);
        Frame answer;
        ASSERT_EQ(peer.Receive(&answer, 5000), 1) << "call " << id;
        EXPECT_EQ(answer.id, id);
    }
    EXPECT_EQ(server_.calls, static_cast<int>(kCalls));
}

TEST_F(ReadingThread, APeerThatLeavesRightAfterItsCallsOrMidFrameIsEndedAtOnce) {
    // The reading thread keeps looking for a while after it answers, before
    // it sleeps: a peer that leaves then (whole, or with a frame half sent)
    // is ended then and there, and the next client is served as before.
    std::string rot;
    ASSERT_EQ(ole_rot_dir(&rot), 0);
    WireCall call;
    call.dispid = 1;
    call.vtRet = VT_I4;
    const std::string frame = frame_encode(Frame{FRAME_CALL, 7, wire_encode_call(call)});
    struct Case {
        size_t leftOver;  // bytes of a last frame sent before leaving
        bool halfClose;   // leaves by shutting its writing side only
    } cases[] = {{0, false}, {frame.size() / 2, false}, {3, true}, {0, true}};
    int ended = 0;
    for (const Case& c : cases) {
        int fd = -1;
        ASSERT_EQ(endpoint_connect(rot + "/" + StringFromCLSID(kReadingClass), &fd), 0);
        Channel peer(fd);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(fd_write_all(fd, frame), 0);
            Frame answer;
            ASSERT_EQ(peer.Receive(&answer, 5000), 1);
        }
        ASSERT_EQ(fd_write_all(fd, frame.substr(0, c.leftOver)), 0);
        if (c.halfClose)
            shutdown(fd, SHUT_WR);
        else
            shutdown(fd, SHUT_RDWR);
        ++ended;
        std::unique_lock<std::mutex> lock(server_.mu);
        EXPECT_TRUE(server_.cv.wait_for(lock, std::chrono::seconds(3),
                                        [&] { return server_.closed == ended; }))
            << c.leftOver << " bytes left over";
    }
    LPDISPATCH dispatch = nullptr;
    ASSERT_EQ(GetActiveObject(kReadingClass, nullptr, &dispatch), S_OK);
    COleDispatchDriver driver(dispatch);
    long result = 1;
    driver.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &result, nullptr);
    EXPECT_EQ(result, 0);
    driver.ReleaseDispatch();
}

}  // namespace
