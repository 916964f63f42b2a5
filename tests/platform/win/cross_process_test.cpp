// The clipboard and the keyboard across the processes of one desktop, with
// a second process (win_peer) on the other side.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ipc/frame.h"
#include "platform/win/clipboard.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"
#include "support/run.h"
#include "support/temp_dir.h"

namespace {

// A peer started with a pipe on its output, read a line at a time.
class Peer {
public:
    explicit Peer(std::vector<std::string> args) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        pid_ = spawn_program(WIN_PEER, std::move(args), -1, fds[1]);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Peer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }
    // The next line, or "" after 10 s without one.
    std::string Line() {
        for (;;) {
            const size_t end = buffered_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffered_.substr(0, end);
                buffered_.erase(0, end + 1);
                return line;
            }
            pollfd p{out_, POLLIN, 0};
            char chunk[256];
            ssize_t n = 0;
            if (poll(&p, 1, 10000) <= 0 || (n = read(out_, chunk, sizeof chunk)) <= 0)
                return "";
            buffered_.append(chunk, static_cast<size_t>(n));
        }
    }
    // Its exit status, waiting for it.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffered_;
};

std::string peer_output(std::vector<std::string> args, int* status) {
    args.insert(args.begin(), WIN_PEER);
    return run_for_output(std::move(args), status, 30);
}

// One desktop for the program: a process numbers a registered name once,
// and the peers must agree with those numbers.
class CrossProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        setenv("SUITE_DESKTOP", dir_->file("desktop").c_str(), 1);
    }
    static void TearDownTestSuite() {
        unsetenv("SUITE_DESKTOP");
        delete dir_;
    }

    static void set_text(const std::string& text) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        EXPECT_TRUE(SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1));
        CloseClipboard();
    }
    static std::string text() {
        std::string bytes;
        if (!OpenClipboard(nullptr))
            return "(not open)";
        if (!GetClipboardData(CF_TEXT, &bytes))
            bytes = "(none)";
        CloseClipboard();
        return bytes.c_str();
    }

    static TempDir* dir_;
};
TempDir* CrossProcessTest::dir_ = nullptr;

TEST_F(CrossProcessTest, WhatOneProcessSetsAnotherReadsWithFormatsByName) {
    // Ours to the peer: the text and a registered format, told by its name.
    const UINT mark = RegisterClipboardFormat("PeerMark");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_TRUE(SetClipboardData(CF_TEXT, "from us", 8));
    EXPECT_TRUE(SetClipboardData(mark, "m1", 2));
    CloseClipboard();
    int status = -1;
    EXPECT_EQ(peer_output({"clip-get"}, &status), "1=from us\nPeerMark=m1\n");
    EXPECT_EQ(status, 0);

    // The peer's to us, a format we had not registered among them.
    ASSERT_EQ(peer_output({"clip-set", "PeerOnly", "from the peer", "p2"}, &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(mark));  // the peer emptied it
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), RegisterClipboardFormat("peeronly"));
    std::vector<std::string> names;
    for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) {
        char name[64] = {};
        GetClipboardFormatName(f, name, sizeof name);
        std::string bytes;
        EXPECT_TRUE(GetClipboardData(f, &bytes));
        names.push_back(std::string(name) + "=" + bytes.c_str());
    }
    CloseClipboard();
    EXPECT_EQ(names, (std::vector<std::string>{"=from the peer", "PeerOnly=p2"}));
}

TEST_F(CrossProcessTest, OpenInAnotherProcessLocksAndShowsOnlyWhatWasClosed) {
    set_text("before");
    Peer holder({"clip-hold", "1500", "half done"});
    ASSERT_EQ(holder.Line(), "open");
    // Held elsewhere: no opening, and the data seen is the last close's.
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_EQ(text(), "half done");
    // A peer killed with the clipboard open leaves it usable and unchanged.
    {
        Peer killed({"clip-hold", "60000", "never closed"});
        ASSERT_EQ(killed.Line(), "open");
    }
    EXPECT_EQ(text(), "half done");
}

TEST_F(CrossProcessTest, DataBeyondTheCapOrADamagedStoreReadsEmptyAndAnUnstoredCloseFails) {
    set_text("kept");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const std::string big(kClipboardMaxBytes, 'x');
    EXPECT_FALSE(SetClipboardData(CF_TEXT, big.data(), big.size() + 1));
    const UINT other = RegisterClipboardFormat("Second");
    EXPECT_TRUE(SetClipboardData(other, big.data(), big.size() - 5));
    EXPECT_FALSE(SetClipboardData(CF_TEXT, "123456", 6));  // the two together: too much
    EXPECT_TRUE(SetClipboardData(CF_TEXT, "1234", 5));
    CloseClipboard();
    EXPECT_EQ(text(), "1234");

    // Stored files as another process might leave them: the magic, a
    // generation, the count, then each format's number, name and bytes.
    auto stored = [](uint32_t count, const std::vector<std::string>& data, const char* tail) {
        WireWriter w;
        w.U32(0x50494C43);
        w.U64(7);
        w.U32(count);
        for (const std::string& bytes : data) {
            w.U32(CF_TEXT + static_cast<UINT>(&bytes - data.data()));
            w.Bytes("");
            w.Bytes(bytes);
        }
        return w.Out() + tail;
    };
    const std::string half(kClipboardMaxBytes / 2, 'h');
    struct Case {
        const char* what;
        std::string bytes;
        bool text;
    };
    const Case cases[] = {
        {"whole", stored(1, {"ok"}, ""), true},
        {"not a clipboard", "garbage", false},
        {"a length past the end", stored(1, {"ok"}, "").substr(0, 25), false},
        {"a format fewer than counted", stored(2, {"ok"}, ""), false},
        {"bytes after the last format", stored(1, {"ok"}, "extra"), false},
        {"more than the clipboard holds", stored(2, {half, half + "+"}, ""), false},
        {"whole again", stored(1, {"ok"}, ""), true},
    };
    for (const Case& c : cases) {
        std::ofstream(dir_->file("desktop/clipboard"), std::ios::binary | std::ios::trunc)
            << c.bytes;
        EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), c.text) << c.what;
        EXPECT_EQ(text(), c.text ? "ok" : "(none)") << c.what;
    }

    // A close whose data cannot be stored says so; the stored data stays.
    set_text("stored");
    const std::string temp = dir_->file("desktop/clipboard." + std::to_string(getpid()));
    std::filesystem::create_directory(temp);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "lost", 5);
    EXPECT_FALSE(CloseClipboard());
    std::filesystem::remove(temp);
    EXPECT_EQ(text(), "stored");
}

TEST_F(CrossProcessTest, KeysForAnotherProcessWindowArriveAsItsKeyboardsWithModifiers) {
    Peer peer({"keys"});
    const std::string handle = peer.Line();
    ASSERT_FALSE(handle.empty());
    const HWND remote = reinterpret_cast<HWND>(std::stoul(handle));
    ASSERT_TRUE(SetForegroundWindow(remote));
    ASSERT_EQ(GetForegroundWindow(), remote);
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event('C', 0, 0, 0);
    keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(peer.Line(), "down 17 1");
    EXPECT_EQ(peer.Line(), "down 67 1");
    EXPECT_EQ(peer.Line(), "up 67 1");
    EXPECT_EQ(peer.Line(), "up 17 0");
    PostMessage(remote, WM_CLOSE, 0, 0);
    EXPECT_EQ(peer.Wait(), 0);
}

TEST_F(CrossProcessTest, OnlyTheKeyEventCrossesNeverTheKeyboardsOwnMessages) {
    Peer peer({"keys"});
    const std::string handle = peer.Line();
    ASSERT_FALSE(handle.empty());
    const HWND remote = reinterpret_cast<HWND>(std::stoul(handle));
    const UINT keyEvent = RegisterWindowMessage(kKeyEventMessage);
    // Raw keyboard messages from outside are dropped; the key event is
    // delivered, its modifier bits held while it is; a key number out of
    // range is ignored.
    EXPECT_TRUE(PostMessage(remote, WM_KEYDOWN, 'X', 0));
    EXPECT_TRUE(PostMessage(remote, WM_CHAR, 'X', 0));
    EXPECT_TRUE(PostMessage(remote, keyEvent, 0x1FF, 0));
    EXPECT_TRUE(PostMessage(remote, keyEvent, 'V', KEYEVENT_CONTROL));
    EXPECT_TRUE(PostMessage(remote, keyEvent, 'V', KEYEVENT_UP));
    EXPECT_EQ(peer.Line(), "down 86 1");
    EXPECT_EQ(peer.Line(), "up 86 0");
    PostMessage(remote, WM_CLOSE, 0, 0);
    EXPECT_EQ(peer.Wait(), 0);
}

TEST_F(CrossProcessTest, AWindowFolderRemovedUnderARunningProcessIsMadeAgain) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "FolderRemoved";
    RegisterClass(&wc);
    const HWND ours = CreateWindowEx(0, "FolderRemoved", "", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(ours, nullptr);
    const uint32_t slot = winstate::desktop_slot();
    ASSERT_NE(slot, 0u);
    std::filesystem::remove_all(dir_->file("desktop/win"));

    // Our endpoint opens in the folder made again, our slot locked again,
    // so a process started now takes another slot.
    ASSERT_EQ(StartWindowEndpoint(), 0);
    Peer peer({"keys"});
    const std::string handle = peer.Line();
    ASSERT_FALSE(handle.empty());
    const HWND remote = reinterpret_cast<HWND>(std::stoul(handle));
    EXPECT_NE(winstate::handle_slot(remote), slot);

    // Posts reach the other process and come back from a third.
    EXPECT_TRUE(PostMessage(remote, RegisterWindowMessage(kKeyEventMessage), 'V', 0));
    EXPECT_EQ(peer.Line(), "down 86 0");
    int status = -1;
    const std::string ourHandle = std::to_string(reinterpret_cast<uintptr_t>(ours));
    peer_output({"post", ourHandle, std::to_string(WM_USER + 3), "42"}, &status);
    EXPECT_EQ(status, 0);
    MSG m{};
    bool arrived = false;
    for (int tries = 0; tries < 1000 && !arrived; ++tries, usleep(10000))
        arrived = PeekMessage(&m, ours, WM_USER + 3, WM_USER + 3, PM_REMOVE);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(m.wParam, 42u);
    PostMessage(remote, WM_CLOSE, 0, 0);
    EXPECT_EQ(peer.Wait(), 0);
    DestroyWindow(ours);
}

}  // namespace
