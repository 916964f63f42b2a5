// Window objects: binding, message handling, command routing, modal loops
// and the wait cursor.
#include "platform/mfc/wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/win/messages.h"

namespace {

class Recorder : public CWnd {
public:
    std::vector<UINT> messages;
    std::vector<UINT> commands;
    bool destroyed = false;
    // Called before the base class handles the message, so a test can run a nested loop or post
    // messages from inside the handling.
    std::function<void(UINT)> onMessage;

    BOOL OnCmdMsg(UINT id, int code, void*) override {
        // Takes command 100 with notification code 0 and answers FALSE to all else, which tells
        // the router that the command is still unhandled.
        if (code != 0 || id != 100)
            return FALSE;
        commands.push_back(id);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        // Recorded on arrival, so a message whose handler starts a nested loop stands ahead of
        // those handled inside that loop.
        messages.push_back(msg);
        if (onMessage)
            onMessage(msg);
        return CWnd::WindowProc(msg, w, l);
    }
    // Records the call and does not delete the object, because the tests keep their Recorders on
    // the stack.
    void PostNcDestroy() override { destroyed = true; }
};

TEST(CWndTest, ObjectIsBoundFromCreationToDestruction) {
    Recorder top;
    ASSERT_TRUE(
        top.CreateEx(0, nullptr, "top", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0));
    Recorder child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                             RECT{10, 10, 110, 60}, &top, 1));
    EXPECT_EQ(CWnd::FromHandlePermanent(child.m_hWnd), &child);
    EXPECT_EQ(child.GetParent(), &top);
    EXPECT_EQ(child.GetDlgCtrlID(), 1);
    // The very first creation message already reaches the object, so the binding is made before
    // CreateEx returns.
    EXPECT_EQ(child.messages.front(), WM_NCCREATE);
    // The object already has a window, and a second one would leave the first without its object.
    EXPECT_FALSE(top.Create(nullptr, "again", 0, RECT{}, nullptr, 0));

    child.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &child);
    // The range comes first, as a scroll position is held within the range in force when it is
    // set.
    child.SetScrollRange(SB_VERT, 1, 2);
    child.SetScrollPos(SB_VERT, 2);
    EXPECT_EQ(child.GetScrollPos(SB_VERT), 2);

    // Kept aside, because destruction clears m_hWnd and the old handle is needed to look for a
    // stale binding.
    HWND childHandle = child.m_hWnd;
    // Destroying the parent takes the child window with it; both objects are told and stay usable
    // as C++ objects.
    top.DestroyWindow();
    EXPECT_TRUE(child.destroyed);
    EXPECT_TRUE(top.destroyed);
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(childHandle), nullptr);
    EXPECT_EQ(child.messages.back(), WM_NCDESTROY);
}

TEST(CWndTest, AnObjectGoingAwayTakesItsWindow) {
    HWND hwnd = nullptr;
    {
        Recorder w;
        w.CreateEx(0, nullptr, "w", 0, RECT{0, 0, 10, 10}, nullptr, 0);
        // The handle outlives the object, so the test can ask afterwards whether the destructor
        // destroyed the window.
        hwnd = w.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(CWndTest, CommandsAreRoutedThroughOnCmdMsg) {
    Recorder w;
    w.CreateEx(0, nullptr, "w", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    // The low word is the command id and the high word the notification code. Command 100 is
    // recorded, while 101 is turned down by OnCmdMsg.
    w.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(101, 0), 0);
    EXPECT_EQ(w.commands, std::vector<UINT>{100});
}

TEST(CWndTest, ModalLoopEndsOnItsOwnMessageAndPassesQuitOn) {
    Recorder w;
    w.CreateEx(0, nullptr, "w", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    std::vector<std::string> order;
    w.onMessage = [&](UINT msg) {
        if (msg == WM_USER) {
            order.push_back("ask");
            // Both messages are queued before the modal loop starts, so the loop itself must
            // dispatch them: the first logs "inside", the second ends the loop with 7, and
            // RunModalLoop returns that 7.
            w.PostMessage(WM_USER + 1);
            w.PostMessage(WM_USER + 2);
            order.push_back("answer " + std::to_string(w.RunModalLoop()));
        } else if (msg == WM_USER + 1) {
            order.push_back("inside");
        } else if (msg == WM_USER + 2) {
            w.EndModalLoop(7);
        }
    };
    w.PostMessage(WM_USER);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&m);
    EXPECT_EQ(order, (std::vector<std::string>{"ask", "inside", "answer 7"}));

    // A quit inside the modal loop ends it and still ends the outer loop.
    w.onMessage = [&](UINT msg) {
        if (msg == WM_USER + 3)
            order.push_back("answer " + std::to_string(w.RunModalLoop()));
    };
    order.clear();
    // This message lies ahead of the quit. Its handler enters the modal loop, which meets the
    // quit, returns -1 and raises the quit again, so the outer GetMessage also ends, with exit
    // code 4.
    w.PostMessage(WM_USER + 3);
    PostQuitMessage(4);
    while (GetMessage(&m, nullptr, 0, 0))
        DispatchMessage(&m);
    EXPECT_EQ(order, std::vector<std::string>{"answer -1"});
    EXPECT_EQ(m.wParam, 4u);
    EXPECT_FALSE(w.InModalLoop());
}

TEST(CWndTest, WaitCursorNestsAndRestores) {
    CCmdTarget target;
    HCURSOR before = LoadCursor(nullptr, IDC_IBEAM);
    SetCursor(before);
    target.BeginWaitCursor();
    target.BeginWaitCursor();
    EXPECT_STREQ(GetCursorName(GetCursor()), "wait");
    target.EndWaitCursor();
    // Two begins need two ends; after the first one the wait cursor stays.
    EXPECT_STREQ(GetCursorName(GetCursor()), "wait");
    target.EndWaitCursor();
    EXPECT_EQ(GetCursor(), before);
    target.EndWaitCursor();  // one too many changes nothing
    EXPECT_EQ(GetCursor(), before);
}

class IdleApp : public CWinApp {
public:
    IdleApp() : CWinApp("idle") {}
    // Returning TRUE asks for another idle call. Counts 0 and 1 do so; count 2 posts the quit and
    // returns FALSE.
    BOOL OnIdle(LONG count) override {
        idleCounts.push_back(count);
        if (count == 2)
            PostQuitMessage(5);
        return count < 2;
    }
    std::vector<LONG> idleCounts;
};

TEST(CWinAppTest, RunDispatchesUntilQuitAndIdlesWhileNothingWaits) {
    IdleApp app;
    Recorder w;
    w.CreateEx(0, nullptr, "w", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    w.onMessage = [&](UINT msg) {
        if (msg == WM_USER)
            PostQuitMessage(9);
    };
    w.PostMessage(WM_USER);
    // The window message is waiting when Run starts, and its handler posts the quit, so the loop
    // ends with 9 before it has run dry.
    EXPECT_EQ(app.Run(), 9);
    EXPECT_EQ(w.messages.back(), WM_USER);
    EXPECT_TRUE(app.idleCounts.empty());  // something always waited
    // Nothing waits: idle calls until OnIdle answers FALSE (the third one
    // here, which also ends the program).
    EXPECT_EQ(app.Run(), 5);
    // The second Run on the same object starts counting from 0 again.
    EXPECT_EQ(app.idleCounts, (std::vector<LONG>{0, 1, 2}));
}

}  // namespace
