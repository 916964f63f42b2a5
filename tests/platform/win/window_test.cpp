// Message order of the window manager, sent and posted messages, nested
// loops and timers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/remote.h"
#include "platform/win/window.h"

namespace {

// Windows are named by their text rather than their handle, so that the expected lists can be
// written down before any window exists. The defaulted comparison lets whole lists be compared.
struct Seen {
    std::string window;
    UINT message;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> g_seen;
// Filled at WM_NCCREATE and not emptied on destruction, so the last messages of a window can still
// be logged under its name.
std::map<HWND, std::string> g_names;
// A hook a test gives to one message of its windows.
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> g_hook;
// A message the windows answer with a fixed result (creation refused).
struct Refusal {
    // WM_NULL stands for no refusal.
    UINT message = WM_NULL;
    LRESULT answer = 0;
} g_refuse;

// Logs first, then tries the fixed refusal, the hook and the default handling, in that order.
// Because logging comes first, a message sent from inside a hook stands after the one that caused
// it.
LRESULT record_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(l);
        // Must come before the logging below, or WM_NCCREATE itself would be listed without a
        // name.
        g_names[hwnd] = cs->lpszName;
    }
    g_seen.push_back({g_names[hwnd], msg});
    if (g_refuse.message != WM_NULL && msg == g_refuse.message)
        return g_refuse.answer;
    if (g_hook) {
        LRESULT r = g_hook(hwnd, msg, w, l);
        // A hook answer of 0 means "not handled" and goes on to DefWindowProc, so a hook can watch
        // messages by returning 0 but cannot make 0 the final answer by itself.
        if (r != 0)
            return r;
    }
    return DefWindowProc(hwnd, msg, w, l);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{CS_DBLCLKS, record_proc, nullptr, "Recorder"};
        RegisterClass(&wc);
        g_seen.clear();
        g_hook = nullptr;
    }
    void TearDown() override {
        for (HWND h : made)
            DestroyWindow(h);
        g_hook = nullptr;
        MSG m;
        // Takes what is left in the queue without dispatching it, so that a later test does not
        // receive messages meant for this one.
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            ;
    }
    // The rectangle is given by its edges and turned into a size here. Every window gets the id 1,
    // by which GetDlgItem finds a child. Only top-level windows are noted for TearDown, as
    // children are destroyed with their parents; a refused creation notes a null handle.
    HWND Make(const char* name, DWORD style, HWND parent = nullptr, RECT r = {0, 0, 200, 100}) {
        HWND h = CreateWindowEx(0, "Recorder", name, style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent, 1, nullptr);
        if (parent == nullptr)
            made.push_back(h);
        return h;
    }
    // Messages seen since the last call, without the cursor queries.
    std::vector<Seen> Take() {
        std::vector<Seen> out;
        for (const Seen& s : g_seen)
            if (s.message != WM_SETCURSOR)
                out.push_back(s);
        g_seen.clear();
        return out;
    }
    // Runs until nothing is ready, so messages posted by handlers on the way are handled too, as
    // are due timers and pending paints.
    void Drain() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    // A test that destroys one of these itself must take it out, or TearDown would destroy the
    // same handle again.
    std::vector<HWND> made;
};

TEST_F(WindowTest, MessagesArriveInTheOrderOfEachOperation) {
    HWND top = Make("top", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Make("child", WS_CHILD | WS_VISIBLE | WS_VSCROLL, top, {10, 10, 110, 60});
    HWND other = Make("other", WS_CHILD | WS_VISIBLE, top, {120, 10, 180, 60});
    std::vector<Seen> creation = Take();

    // The steps build on each other and cannot be reordered: "hidden again" needs the child hidden
    // by the step before, and "hide the focus" needs the focus that "focus moves" gave to other.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<Seen> expected;
    };
    // A move sends just what changed. Going from 100 by 50 to 150 by 70 at the same corner gives
    // WM_SIZE alone, and going from x = 10 to x = 20 at the same size gives WM_MOVE alone.
    std::vector<Step> steps = {
        {"focus", [&] { SetFocus(child); }, {{"child", WM_SETFOCUS}}},
        {"focus moves",
         [&] { SetFocus(other); },
         {{"child", WM_KILLFOCUS}, {"other", WM_SETFOCUS}}},
        {"resize", [&] { MoveWindow(child, 10, 10, 150, 70, TRUE); }, {{"child", WM_SIZE}}},
        {"move", [&] { MoveWindow(child, 20, 10, 150, 70, TRUE); }, {{"child", WM_MOVE}}},
        {"hide", [&] { ShowWindow(child, SW_HIDE); }, {{"child", WM_SHOWWINDOW}}},
        {"hidden again", [&] { ShowWindow(child, SW_HIDE); }, {}},
        {"hide the focus",
         [&] { ShowWindow(other, SW_HIDE); },
         {{"other", WM_SHOWWINDOW}, {"other", WM_KILLFOCUS}}},
        {"capture",
         [&] {
             SetCapture(child);
             ReleaseCapture();
         },
         {{"child", WM_CAPTURECHANGED}}},
        {"destroy",
         [&] {
             SetFocus(child);
             // Drops the WM_SETFOCUS just caused, so that the expected list starts with the
             // destruction. In it WM_DESTROY goes from the parent down, and WM_NCDESTROY comes
             // back in the reverse order.
             Take();
             DestroyWindow(top);
             made.clear();
         },
         {{"child", WM_KILLFOCUS},
          {"top", WM_DESTROY},
          {"child", WM_DESTROY},
          {"other", WM_DESTROY},
          {"other", WM_NCDESTROY},
          {"child", WM_NCDESTROY},
          {"top", WM_NCDESTROY}}},
    };
    // Each window gets its whole series before the next one begins, and the parent hears nothing
    // while its children are created.
    std::vector<Seen> expectedCreation = {
        {"top", WM_NCCREATE},     {"top", WM_CREATE},     {"top", WM_SIZE},
        {"top", WM_MOVE},         {"top", WM_SHOWWINDOW}, {"child", WM_NCCREATE},
        {"child", WM_CREATE},     {"child", WM_SIZE},     {"child", WM_MOVE},
        {"child", WM_SHOWWINDOW}, {"other", WM_NCCREATE}, {"other", WM_CREATE},
        {"other", WM_SIZE},       {"other", WM_MOVE},     {"other", WM_SHOWWINDOW}};
    EXPECT_EQ(creation, expectedCreation);
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Take(), step.expected) << step.name;
    }
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetFocus(), nullptr);
}

// How far the creation got decides what is undone. Refused at WM_NCCREATE, the window gets
// WM_NCDESTROY alone; refused at WM_CREATE with -1, it gets WM_DESTROY as well.
TEST_F(WindowTest, RefusedCreationLeavesNoWindow) {
    struct Case {
        UINT refusing;
        LRESULT answer;
        std::vector<Seen> expected;
    };
    std::vector<Case> cases = {
        {WM_NCCREATE, FALSE, {{"w", WM_NCCREATE}, {"w", WM_NCDESTROY}}},
        {WM_CREATE,
         -1,
         {{"w", WM_NCCREATE}, {"w", WM_CREATE}, {"w", WM_DESTROY}, {"w", WM_NCDESTROY}}},
    };
    for (const Case& c : cases) {
        g_refuse = {c.refusing, c.answer};
        EXPECT_EQ(Make("w", WS_VISIBLE), nullptr);
        EXPECT_EQ(Take(), c.expected);
        // Make noted the null handle of the refused window.
        made.clear();
    }
    // SetUp does not reset this, so leaving it set would make the creations of later tests fail.
    g_refuse = {};
}

TEST_F(WindowTest, ForegroundIsTheTopLevelWindowAndTakesTheFocus) {
    HWND first = Make("first", WS_OVERLAPPEDWINDOW);
    HWND second = Make("second", WS_OVERLAPPEDWINDOW);
    HWND edit = Make("edit", WS_CHILD, second);
    // Starts with no focus, so that the focus found on first below must come from
    // SetForegroundWindow.
    SetFocus(nullptr);
    EXPECT_TRUE(SetForegroundWindow(first));
    EXPECT_EQ(GetForegroundWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    // A window inside the foreground window keeps the focus it has.
    SetFocus(edit);
    // Given a child, the call brings its top-level window forward, so second becomes the
    // foreground window and not edit.
    EXPECT_TRUE(SetForegroundWindow(edit));
    EXPECT_EQ(GetForegroundWindow(), second);
    EXPECT_EQ(GetFocus(), edit);
    // Asked by another process: the registered message does the same.
    PostMessage(first, RegisterWindowMessage(kForegroundMessage), 0, 0);
    Drain();
    EXPECT_EQ(GetForegroundWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    // A handle that names no window changes nothing; a destroyed one is no
    // longer the foreground window.
    EXPECT_FALSE(SetForegroundWindow(nullptr));
    EXPECT_FALSE(SetForegroundWindow(reinterpret_cast<HWND>(uintptr_t{0x7FFFF})));
    EXPECT_EQ(GetForegroundWindow(), first);
    DestroyWindow(first);
    // The first handle in the list is first, as it was made before the others.
    made.erase(made.begin());
    EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST_F(WindowTest, SynthesizedKeysGoToTheFocusOfTheForegroundWindow) {
    HWND front = Make("front", WS_OVERLAPPEDWINDOW);
    HWND edit = Make("edit", WS_CHILD, front);
    SetForegroundWindow(front);
    SetFocus(edit);
    Take();
    bool ctrlHeldAtC = false;
    g_hook = [&](HWND, UINT msg, WPARAM w, LPARAM) -> LRESULT {
        // The state is read inside the handler, because by the end of the key sequence Ctrl is up
        // again. The bit 0x8000 is set while a key is down.
        if (msg == WM_KEYDOWN && w == 'C')
            ctrlHeldAtC = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        return 0;
    };
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event('C', 0, 0, 0);
    keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    // Nothing is drained before this: keybd_event has the window procedure run before it returns.
    EXPECT_EQ(
        Take(),
        (std::vector<Seen>{
            {"edit", WM_KEYDOWN}, {"edit", WM_KEYDOWN}, {"edit", WM_KEYUP}, {"edit", WM_KEYUP}}));
    EXPECT_TRUE(ctrlHeldAtC);
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
    // Without a foreground window no window gets the key; its state changes.
    DestroyWindow(front);
    made.clear();
    Take();
    keybd_event(VK_SHIFT, 0, 0, 0);
    EXPECT_TRUE(Take().empty());
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    // Lets Shift go again so that the pressed state does not outlast the test.
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    g_hook = nullptr;
}

TEST_F(WindowTest, ChildGeometryFollowsBorderAndScrollBars) {
    HWND top = Make("top", WS_OVERLAPPEDWINDOW, nullptr, {100, 50, 500, 350});
    HWND child = Make("child", WS_CHILD | WS_BORDER | WS_VSCROLL, top, {10, 20, 210, 120});
    RECT client;
    GetClientRect(child, &client);
    // The border takes one pixel on each side and the vertical bar 16 of the width: 182 by 98 is
    // left.
    EXPECT_EQ(client, (RECT{0, 0, 200 - 2 - 16, 100 - 2}));
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // Only the child's border is added. The top-level window puts its client area at its own
    // corner, although its style asks for a frame.
    EXPECT_EQ(p, (POINT{100 + 10 + 1, 50 + 20 + 1}));
    EXPECT_EQ(GetDlgItem(top, 1), child);
    EXPECT_EQ(GetParent(child), top);
    // Hidden windows are not found under a point.
    EXPECT_EQ(WindowFromPoint(POINT{150, 100}), nullptr);
    ShowWindow(top, SW_SHOW);
    ShowWindow(child, SW_SHOW);
    // On the screen the child covers x 110 to 310 and y 70 to 170, which holds (150, 100). The
    // point (450, 300) lies outside it but still inside top.
    EXPECT_EQ(WindowFromPoint(POINT{150, 100}), child);
    EXPECT_EQ(WindowFromPoint(POINT{450, 300}), top);
}

// A top-level window answering WM_NCCALCSIZE has the client area it gives
// inside its rectangle; one outside the rectangle counts as none given.
TEST_F(WindowTest, TopLevelClientAreaIsTheOneItsProcedureGives) {
    struct Case {
        const char* name;
        RECT inset;  // taken from each side of the proposed rectangle
        RECT client;
        POINT origin;
    };
    // For "frame all round", 400 - 4 - 4 = 392 and 300 - 30 - 4 = 266, with the origin at 100 + 4
    // and 50 + 30. In "upside down" the top would be 50 + 200 = 250 and the bottom 350 - 200 =
    // 150, so the whole window is used instead.
    const Case cases[] = {
        {"bars above", {0, 60, 0, 0}, {0, 0, 400, 240}, {100, 110}},
        {"frame all round", {4, 30, 4, 4}, {0, 0, 392, 266}, {104, 80}},
        {"outside the window", {-10, 0, 0, 0}, {0, 0, 400, 300}, {100, 50}},
        {"upside down", {0, 200, 0, 200}, {0, 0, 400, 300}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND top = Make("top", WS_OVERLAPPEDWINDOW);
        // Returns 0, so DefWindowProc gets the changed rectangle as well; the expected areas hold
        // only if it leaves that rectangle alone.
        g_hook = [&](HWND, UINT msg, WPARAM, LPARAM l) -> LRESULT {
            if (msg == WM_NCCALCSIZE) {
                RECT* r = reinterpret_cast<RECT*>(l);
                *r = RECT{r->left + c.inset.left, r->top + c.inset.top, r->right - c.inset.right,
                          r->bottom - c.inset.bottom};
            }
            return 0;
        };
        // Drops the creation messages, so that the list below holds those of the move alone.
        Take();
        ASSERT_TRUE(MoveWindow(top, 100, 50, 400, 300, FALSE));
        g_hook = nullptr;
        const std::vector<Seen> seen = Take();
        const std::vector<Seen> move = {
            {"top", WM_GETMINMAXINFO}, {"top", WM_NCCALCSIZE}, {"top", WM_MOVE}, {"top", WM_SIZE}};
        EXPECT_EQ(seen, move);
        RECT r;
        GetClientRect(top, &r);
        EXPECT_EQ(r, c.client);
        // The answer to WM_NCCALCSIZE changes the client area, not the window's own rectangle.
        GetWindowRect(top, &r);
        EXPECT_EQ(r, (RECT{100, 50, 500, 350}));
        POINT p{0, 0};
        ClientToScreen(top, &p);
        EXPECT_EQ(p, c.origin);
    }
}

TEST_F(WindowTest, HandlesCarryTheDesktopSlotInThirtyTwoBits) {
    HWND a = Make("a", 0);
    HWND b = Make("b", 0);
    auto value = [](HWND h) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h)); };
    EXPECT_LE(value(a), 0xFFFFFFFFu);
    // The slot fills the bits from 20 up, which leaves the low 20 bits to tell the windows of one
    // slot apart.
    EXPECT_EQ(value(a) >> 20, winstate::desktop_slot());
    EXPECT_NE(a, b);
}

TEST_F(WindowTest, SendFromInsideAHandlerRunsAtOnceAndPostedMessagesKeepTheirOrder) {
    HWND a = Make("a", 0);
    HWND b = Make("b", 0);
    Take();
    g_hook = [&](HWND h, UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (h == a && msg == WM_USER) {
            PostMessage(b, WM_USER + 2, 0, 0);
            return SendMessage(b, WM_USER + 1, w + 1, 0) + 100;
        }
        if (h == b && msg == WM_USER + 1)
            return static_cast<LRESULT>(w * 2);
        return 0;
    };
    // b answers (4 + 1) * 2 = 10 and a adds 100. The message a posted to b is missing from the
    // list below because posts wait for a loop, while the nested send ran at once.
    EXPECT_EQ(SendMessage(a, WM_USER, 4, 0), 110);
    EXPECT_EQ(Take(), (std::vector<Seen>{{"a", WM_USER}, {"b", WM_USER + 1}}));
    PostMessage(a, WM_USER + 3, 0, 0);
    Drain();
    // The post made inside the hook is older than the one made after it, and the order holds
    // across windows.
    EXPECT_EQ(Take(), (std::vector<Seen>{{"b", WM_USER + 2}, {"a", WM_USER + 3}}));
    // A message posted to a window that is gone is dropped.
    PostMessage(b, WM_USER + 4, 0, 0);
    DestroyWindow(b);
    Take();
    Drain();
    EXPECT_EQ(Take(), std::vector<Seen>{});
    EXPECT_FALSE(PostMessage(b, WM_USER, 0, 0));
}

TEST_F(WindowTest, PeekTakesOnlyMessagesThatPassItsFilter) {
    HWND a = Make("a", 0);
    HWND child = Make("child", WS_CHILD, a);
    HWND b = Make("b", 0);
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    PostMessage(nullptr, WM_USER + 3, 0, 0);  // to the thread
    PostMessage(child, WM_USER + 4, 0, 0);
    PostMessage(a, WM_USER + 5, 0, 0);
    struct Case {
        HWND filter;
        UINT min, max;
        std::vector<UINT> taken;
    };
    // The cases share one queue and each removes what it matches, so their order counts: the last
    // one, without a filter, finds just the message that is left. A range of 0 to 0 lets every
    // message through.
    std::vector<Case> cases = {
        {a, WM_USER + 5, WM_USER + 9, {WM_USER + 5}},
        {a, 0, 0, {WM_USER + 1, WM_USER + 4}},  // the window and its child
        {nullptr, WM_USER + 3, WM_USER + 3, {WM_USER + 3}},
        {nullptr, 0, 0, {WM_USER + 2}},
    };
    for (const Case& c : cases) {
        std::vector<UINT> taken;
        MSG m;
        while (PeekMessage(&m, c.filter, c.min, c.max, PM_REMOVE))
            taken.push_back(m.message);
        EXPECT_EQ(taken, c.taken);
    }
    MSG m;
    // A filter that names no window gives -1, which a loop testing only for nonzero would take for
    // a message.
    EXPECT_EQ(GetMessage(&m, reinterpret_cast<HWND>(uintptr_t{1}), 0, 0), -1);
}

TEST_F(WindowTest, NestedLoopEndsOnItsOwnMessage) {
    HWND w = Make("w", 0);
    Take();
    bool modal = false;
    std::vector<std::string> order;
    g_hook = [&](HWND h, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_USER) {
            order.push_back("open");
            modal = true;
            PostMessage(h, WM_USER + 1, 0, 0);
            PostMessage(h, WM_USER + 2, 0, 0);
            MSG m;
            // The flag is tested before GetMessage, so once "end" has cleared it the loop leaves
            // without taking or waiting for another message.
            while (modal && GetMessage(&m, nullptr, 0, 0))
                DispatchMessage(&m);
            order.push_back("closed");
        } else if (msg == WM_USER + 1) {
            order.push_back("inside");
        } else if (msg == WM_USER + 2) {
            order.push_back("end");
            modal = false;
        } else if (msg == WM_USER + 3) {
            order.push_back("after");
        }
        return 0;
    };
    PostMessage(w, WM_USER, 0, 0);
    PostMessage(w, WM_USER + 3, 0, 0);
    // Asked for before any loop runs, yet it does not end the modal loop: WM_QUIT is held back
    // until the posted messages are gone, even those posted later. So the outer loop is the one to
    // get it, with the code 3.
    PostQuitMessage(3);
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0))
        DispatchMessage(&m);
    EXPECT_EQ(m.wParam, 3u);
    // The outer loop's message posted before the modal one opened runs
    // inside the modal loop, in the order posted.
    EXPECT_EQ(order, (std::vector<std::string>{"open", "after", "inside", "end", "closed"}));
}

TEST_F(WindowTest, SendToAnotherThreadWaitsAndServesMessagesSentBack) {
    HWND mine = Make("mine", 0);
    HWND theirs = nullptr;
    std::atomic<bool> ready{false};
    std::atomic<bool> stop{false};
    // A window belongs to the thread that creates it, so this thread must create theirs, run its
    // loop and destroy it. For that reason the handle is not in the list for TearDown.
    std::thread other([&] {
        theirs = CreateWindowEx(0, "Recorder", "theirs", 0, 0, 0, 1, 1, nullptr, 0, nullptr);
        ready = true;
        MSG m;
        while (!stop) {
            if (GetMessage(&m, nullptr, 0, 0))
                DispatchMessage(&m);
        }
        DestroyWindow(theirs);
    });
    // The handle can be used only after the other thread has stored it, which ready signals.
    while (!ready)
        std::this_thread::yield();
    Take();
    g_hook = [&](HWND h, UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (h == theirs && msg == WM_USER)  // runs on the other thread
            return SendMessage(mine, WM_USER + 1, w, 0) + 1;
        if (h == mine && msg == WM_USER + 1)  // runs here, while we wait
            return static_cast<LRESULT>(w * 10);
        if (h == theirs && msg == WM_USER + 9)
            stop = true;
        return 0;
    };
    // Goes there and back: theirs gets 5 and sends it to mine, which answers 50 while this call is
    // still waiting, and theirs adds 1. If the waiting thread did not serve sent messages, both
    // would wait for each other.
    EXPECT_EQ(SendMessage(theirs, WM_USER, 5, 0), 51);
    // Posting wakes the other loop from GetMessage; its handler then sets stop, and the loop ends
    // at its next test.
    PostMessage(theirs, WM_USER + 9, 0, 0);
    other.join();
    g_hook = nullptr;
}

TEST_F(WindowTest, AWaitingLoopIsWokenByEveryPostFromAnotherThread) {
    // One message at a time, each posted once the loop has taken the one
    // before and gone back to wait: a wake lost between the loop's look at
    // its queue and its sleep leaves a message unseen for a second, until
    // the loop's slow timer ends the test.
    HWND w = Make("w", 0);
    constexpr int kPosts = 2000;
    std::atomic<int> taken{0};
    std::atomic<int> lost{0};
    SetTimer(w, 1, 3000, nullptr);
    std::thread poster([&] {
        for (int i = 0; i < kPosts; ++i) {
            PostMessage(w, WM_USER, static_cast<WPARAM>(i), 0);
            const uint64_t deadline = GetTickCount() + 1000;
            // Message number i has been taken once the count is above i, so the next post is made
            // only after that.
            while (taken.load() <= i && GetTickCount() < deadline)
                std::this_thread::yield();
            if (taken.load() <= i) {
                ++lost;
                return;
            }
        }
    });
    MSG m;
    while (taken < kPosts && lost == 0 && GetMessage(&m, nullptr, 0, 0)) {
        // The timer's message wakes the loop but is not counted, so the total stays equal to the
        // number of posts taken.
        if (m.message == WM_USER)
            ++taken;
    }
    poster.join();
    KillTimer(w, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(taken, kPosts);
}

TEST_F(WindowTest, AWaitingLoopWakesForItsTimerOnTheSystemClock) {
    HWND w = Make("w", 0);
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        // Waits up to 500 times 10 ms, about five seconds, and leaves early once done is set. The
        // message after it is posted in either case.
        for (int i = 0; i < 500 && !done; ++i)
            usleep(10000);
        PostMessage(w, WM_USER + 9, 0, 0);  // ends the wait if the timer never comes
    });
    const DWORD start = GetTickCount();
    SetTimer(w, 7, 30, nullptr);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_GE(GetTickCount() - start, 30u);  // never before it is due
    KillTimer(w, 7);
    done = true;
    watchdog.join();
    // Clears the watchdog's message, which is in the queue by now because the thread has been
    // joined.
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(WindowTest, TimersFireInOrderOnTheManualClock) {
    ManualClock clock;
    Clock* previous = SetClock(&clock);
    HWND w = Make("w", 0);
    std::vector<UINT_PTR> fired;
    g_hook = [&](HWND, UINT msg, WPARAM id, LPARAM) -> LRESULT {
        if (msg == WM_TIMER)
            fired.push_back(id);
        return 0;
    };
    SetTimer(w, 1, 100, nullptr);
    SetTimer(w, 2, 250, nullptr);
    SetTimer(w, 3, 100, nullptr);
    struct Tick {
        uint64_t advance;
        std::vector<UINT_PTR> expected;
    };
    // The advances add up to the times 99, 100, 250, 350 and 750. At 750 timers 1 and 3 have been
    // due since 400 and timer 2 since 500, so they come in that order, and the intervals missed
    // since then bring no extra messages.
    std::vector<Tick> ticks = {
        {99, {}},         {1, {1, 3}},  // both due at 100: the one set first comes first
        {150, {1, 3, 2}},               // at 250: 1 and 3 fell due at 200, before 2
        {100, {1, 3}},                  // at 350
        {400, {1, 3, 2}},               // at 750, several intervals late: one message each
    };
    for (const Tick& t : ticks) {
        clock.Advance(t.advance);
        fired.clear();
        Drain();
        EXPECT_EQ(fired, t.expected) << "after " << t.advance;
    }
    KillTimer(w, 1);
    KillTimer(w, 3);
    // Takes the clock to 1000, the next time timer 2 is due after 750; the two stopped timers stay
    // silent.
    clock.Advance(250);
    fired.clear();
    Drain();
    EXPECT_EQ(fired, std::vector<UINT_PTR>{2});
    DestroyWindow(w);
    made.clear();
    // The manual clock is a local variable, so the former clock must be back before the test
    // returns.
    SetClock(previous);
}

TEST_F(WindowTest, TheManualClockMovesTheWallTimeWithItsMilliseconds) {
    ManualClock clock;
    Clock* previous = SetClock(&clock);
    const time_t start = 1'800'000'000;
    clock.Advance(1234);  // milliseconds before the wall time is set do not count
    clock.SetWallTime(start);
    struct Step {
        uint64_t advance;
        time_t expected;
    };
    // Each advance adds to the ones before, and the wall time moves by whole seconds: 999 ms
    // change nothing, and one more makes a second. Had even the 234 ms left over from the 1234
    // counted, the second step would already show start + 1.
    const Step steps[] = {{0, start},
                          {999, start},
                          {1, start + 1},
                          {59'000, start + 60},
                          {86'400'000, start + 86'460}};
    for (const Step& s : steps) {
        clock.Advance(s.advance);
        EXPECT_EQ(GetWallTime(), s.expected) << "after " << s.advance;
    }
    SetClock(previous);
    const time_t system = time(nullptr);
    // The two readings may fall on either side of a change of second, hence the tolerance of 1.
    EXPECT_LE(std::abs(static_cast<long long>(GetWallTime() - system)), 1);
}

TEST_F(WindowTest, PaintComesWhenNothingIsPostedAndStopsOnceValidated) {
    HWND w = Make("w", WS_VISIBLE);
    // Uses up the paint due from the window's first showing, so that the one seen below comes from
    // InvalidateRect.
    Drain();
    Take();
    RECT part{10, 10, 20, 20};
    InvalidateRect(w, &part, FALSE);
    PostMessage(w, WM_USER, 0, 0);
    Drain();
    EXPECT_EQ(Take(), (std::vector<Seen>{{"w", WM_USER}, {"w", WM_PAINT}}));
    RECT update;
    // DefWindowProc validated the area when WM_PAINT reached it. An area left invalid would bring
    // WM_PAINT again and again, and Drain would not end.
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
    // A hidden window is not painted until shown.
    ShowWindow(w, SW_HIDE);
    InvalidateRect(w, nullptr, TRUE);
    Drain();
    Take();
    // The area asked for while hidden is kept, and a null rectangle means the whole client area.
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_EQ(update, (RECT{0, 0, 200, 100}));
}

TEST_F(WindowTest, WindowTextIsCutAtACharacterBoundary) {
    HWND w = Make("abアイ", 0);
    char buffer[8];
    struct Case {
        int size;
        std::string text;
    };
    // The size includes the closing NUL, and each kana takes two bytes. A size of 5 holds "ab",
    // one kana and the NUL; a size of 4 has room for only half a kana, which is dropped whole,
    // leaving "ab".
    for (const Case& c : std::vector<Case>{{8, "abアイ"}, {5, "abア"}, {4, "ab"}, {1, ""}}) {
        EXPECT_EQ(GetWindowText(w, buffer, c.size), static_cast<int>(c.text.size()));
        EXPECT_EQ(std::string(buffer), c.text);
    }
}

TEST_F(WindowTest, RegisteredMessagesAreOnePerName) {
    UINT a = RegisterWindowMessage("commdlg_FindReplace");
    EXPECT_GE(a, WM_REGISTERED_FIRST);
    // Case does not matter in a name, and the empty name below gets 0, which is no message number.
    EXPECT_EQ(RegisterWindowMessage("COMMDLG_FINDREPLACE"), a);
    EXPECT_NE(RegisterWindowMessage("WM_TRANSCOMPLETE"), a);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(WindowTest, ScrollPositionsStayInTheirRange) {
    HWND w = Make("w", WS_VSCROLL);
    SetScrollRange(w, SB_VERT, 1, 2, TRUE);
    // Returns the position before the call. That is already 1, because setting the range 1 to 2
    // pulled the starting position 0 up into it.
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 5, TRUE), 1);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 2);
    SetScrollPos(w, SB_VERT, -3, TRUE);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 1);
    SetScrollRange(w, SB_HORZ, 0, 20000, TRUE);
    SetScrollPos(w, SB_HORZ, 15000, TRUE);
    // Narrowing the range moves a position left outside it to the nearest end: 15000 becomes 100.
    // The horizontal values are kept although the window has only a vertical bar.
    SetScrollRange(w, SB_HORZ, 0, 100, TRUE);
    EXPECT_EQ(GetScrollPos(w, SB_HORZ), 100);
    int min = -1, max = -1;
    GetScrollRange(w, SB_HORZ, &min, &max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(0, 100));
}

}  // namespace
