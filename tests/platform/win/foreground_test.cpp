// The foreground window across the processes of a desktop: a second
// process (front_peer) takes the front, moves, hides and goes away.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/win/foreground.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"
#include "support/pump.h"
#include "support/run.h"

namespace {

// The peer process, driven through its standard input and output.
class Peer {
public:
    Peer() {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        pid_ = spawn_program(FRONT_PEER, {}, in[0], out[1]);
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Peer() {
        End();
        Reap();
    }
    // The peer's answer to one command, or "" when it gave none in time.
    std::string Ask(const std::string& command) {
        const std::string line = command + "\n";
        if (to_ < 0 || write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return "";
        std::string answer;
        char c = 0;
        pollfd p{from_, POLLIN, 0};
        while (poll(&p, 1, 10000) == 1 && read(from_, &c, 1) == 1 && c != '\n')
            answer += c;
        return answer;
    }
    HWND Make(int x, int y, int w, int h) {
        const std::string got = Ask("make " + std::to_string(x) + " " + std::to_string(y) + " " +
                                    std::to_string(w) + " " + std::to_string(h));
        return reinterpret_cast<HWND>(std::strtoull(got.c_str(), nullptr, 10));
    }
    // Closes its input: it ends of itself.
    void End() {
        if (to_ >= 0)
            close(to_);
        to_ = -1;
    }
    void Kill() {
        if (pid_ > 0)
            kill(pid_, SIGKILL);
    }
    void Reap() {
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (from_ >= 0)
            close(from_);
        from_ = -1;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

class ForegroundTest : public ::testing::Test {
protected:
    // The peer shares the test program's desktop: its registered messages
    // have the numbers this process already knows.
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "FrontOwn";
        RegisterClass(&wc);
        own_ = CreateWindowEx(0, "FrontOwn", "own", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300,
                              200, nullptr, 0, nullptr);
        ASSERT_NE(own_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(own_);
        UnregisterClass("FrontOwn");
    }

    HWND own_ = nullptr;
};

TEST_F(ForegroundTest, AnotherProcessesFrontWindowIsSeenAndReadHere) {
    Peer peer;
    const HWND theirs = peer.Make(100, 50, 640, 480);
    ASSERT_NE(theirs, nullptr);
    ASSERT_TRUE(winstate::remote_handle(theirs));
    // Not in front yet: nothing of it can be read.
    RECT r;
    EXPECT_FALSE(GetWindowRect(theirs, &r));
    ASSERT_EQ(peer.Ask("front"), "ok");
    EXPECT_EQ(GetForegroundWindow(), theirs);
    char name[64] = {};
    EXPECT_EQ(GetClassName(theirs, name, sizeof name), 9);
    EXPECT_STREQ(name, "FrontPeer");
    ASSERT_TRUE(GetWindowRect(theirs, &r));
    EXPECT_EQ(r, (RECT{100, 50, 740, 530}));
    ASSERT_TRUE(GetClientRect(theirs, &r));
    EXPECT_EQ(r, (RECT{0, 0, 640, 480}));
    EXPECT_TRUE(IsWindowVisible(theirs));
    // It moves and hides: what is read here follows.
    ASSERT_EQ(peer.Ask("move 200 120 800 600"), "ok");
    ASSERT_TRUE(GetWindowRect(theirs, &r));
    EXPECT_EQ(r, (RECT{200, 120, 1000, 720}));
    ASSERT_TRUE(GetClientRect(theirs, &r));
    EXPECT_EQ(r, (RECT{0, 0, 800, 600}));
    ASSERT_EQ(peer.Ask("hide"), "ok");
    EXPECT_FALSE(IsWindowVisible(theirs));
    EXPECT_EQ(GetForegroundWindow(), theirs);
}

// However the peer's window goes, it is no longer in front; our own
// foreground window is answered again.
TEST_F(ForegroundTest, WindowGoneOrProcessEndedIsNoLongerInFront) {
    struct Case {
        const char* how;
        void (*end)(Peer&);
    };
    const Case cases[] = {
        {"destroyed", [](Peer& p) { EXPECT_EQ(p.Ask("destroy"), "ok"); }},
        {"process ended", [](Peer& p) { p.End(), p.Reap(); }},
        {"process killed", [](Peer& p) { p.Kill(), p.Reap(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(SetForegroundWindow(own_));
        Peer peer;
        const HWND theirs = peer.Make(0, 0, 200, 100);
        ASSERT_EQ(peer.Ask("front"), "ok");
        ASSERT_EQ(GetForegroundWindow(), theirs);
        c.end(peer);
        EXPECT_EQ(GetForegroundWindow(), own_);
        RECT r;
        EXPECT_FALSE(GetWindowRect(theirs, &r));
        char name[64] = {};
        EXPECT_EQ(GetClassName(theirs, name, sizeof name), 0);
    }
}

TEST_F(ForegroundTest, OurWindowTakesTheFrontBackAndThePeerSeesIt) {
    Peer peer;
    const HWND theirs = peer.Make(0, 0, 200, 100);
    ASSERT_EQ(peer.Ask("front"), "ok");
    ASSERT_EQ(GetForegroundWindow(), theirs);
    ASSERT_TRUE(SetForegroundWindow(own_));
    EXPECT_EQ(GetForegroundWindow(), own_);
    EXPECT_EQ(peer.Ask("fg"), std::to_string(reinterpret_cast<uintptr_t>(own_)));
    RECT r;
    EXPECT_FALSE(GetWindowRect(theirs, &r));  // no longer in front
    // Asked from here, the peer brings its window forward itself.
    ASSERT_TRUE(SetForegroundWindow(theirs));
    EXPECT_EQ(peer.Ask("pump"), "ok");
    EXPECT_EQ(GetForegroundWindow(), theirs);
    // Destroying our window, no longer in front, leaves the peer's there.
    DestroyWindow(own_);
    own_ = nullptr;
    EXPECT_EQ(GetForegroundWindow(), theirs);
}

}  // namespace
