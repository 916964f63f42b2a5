// Toolbar and status bar of a frame: buttons from a toolbar resource, their
// states from the command route at idle time, pressed buttons, indicators;
// a mini frame over its owner.
#include "platform/mfc/bars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/mfc/doc.h"
#include "platform/status.h"
#include "platform/win/input.h"
#include "platform/win/test_responder.h"

namespace bars_test {

std::vector<UINT> g_ran;

class Frame : public CFrameWnd {
public:
    CToolBar toolBar;
    CStatusBar statusBar;
    BOOL checked = TRUE;

protected:
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        LRESULT r = CFrameWnd::WindowProc(msg, w, l);
        if (msg == WM_CREATE) {
            static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS};
            if (!toolBar.Create(this) || !toolBar.LoadToolBar(128) || !statusBar.Create(this) ||
                !statusBar.SetIndicators(indicators, 3))
                return -1;
            toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
        }
        return r;
    }

private:
    void OnOpen() { g_ran.push_back(ID_FILE_OPEN); }
    void OnSave() { g_ran.push_back(ID_FILE_SAVE); }
    void OnUpdateSave(CCmdUI* ui) {
        ui->Enable(checked);
        ui->SetCheck(checked ? 1 : 0);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Frame, CFrameWnd)
ON_COMMAND(ID_FILE_OPEN, OnOpen)
ON_COMMAND(ID_FILE_SAVE, OnSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateSave)
END_MESSAGE_MAP()

class Bars : public ::testing::Test {
protected:
    void SetUp() override {
        g_ran.clear();
        const std::u8string_view text =
            u8"toolbar 128 16 15\n  button 57601\n  separator\n  button 57603\n"
            u8"  button 57664\nend\n";
        ASSERT_EQ(app.resources().Parse({reinterpret_cast<const char*>(text.data()), text.size()}),
                  ST_OK);
        const std::u8string_view strings =
            u8"59142 \"ｶﾅ\"\n59137 \"CAP\"\n57601 \"Opens a file\\nOpen\"\n";
        ASSERT_EQ(
            app.strings().Parse({reinterpret_cast<const char*>(strings.data()), strings.size()}),
            ST_OK);
        frame = new Frame;
        ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW, nullptr));
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
    }
    void TearDown() override {
        frame->DestroyWindow();
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            ;
    }
    CWinApp app{"bars"};
    Frame* frame = nullptr;
};

TEST_F(Bars, ButtonsTakeTheirStateWhenTheApplicationIdles) {
    CToolBar& bar = frame->toolBar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetItemID(1), ID_SEPARATOR);
    EXPECT_EQ(bar.GetButtonSize(), (SIZE{23, 22}));
    app.OnIdle(0);
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_DISABLED, 0u);
    EXPECT_EQ(bar.GetButtonStyle(2), TBBS_CHECKED);
    EXPECT_EQ(bar.GetButtonStyle(3) & TBBS_DISABLED, TBBS_DISABLED);  // nobody handles it
    bar.PressButton(0);
    bar.PressButton(3);
    frame->checked = FALSE;
    bar.PressButton(2);  // still enabled on the bar, but the frame drops it
    EXPECT_EQ(g_ran, (std::vector<UINT>{ID_FILE_OPEN}));
    app.OnIdle(0);
    EXPECT_EQ(bar.GetButtonStyle(2), TBBS_DISABLED);
}

// The mouse presses a button: press and release on the same enabled button
// run its command once; a release elsewhere, or a disabled button, runs
// nothing. The button under the pointer gives its tip.
TEST_F(Bars, ClicksOnButtonsRunTheirCommands) {
    CToolBar& bar = frame->toolBar;
    app.OnIdle(0);
    RECT window;
    bar.GetWindowRect(&window);
    auto at = [&](int index) {
        const RECT r = bar.GetItemRect(index);
        return POINT{window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
    };
    EXPECT_EQ(bar.HitTest(POINT{bar.GetItemRect(1).left + 1, 5}), -1);  // the separator
    struct Case {
        const char* name;
        int down, up;  // buttons pressed and released on
        std::vector<UINT> ran;
    } cases[] = {
        {"open", 0, 0, {ID_FILE_OPEN}},
        {"save", 2, 2, {ID_FILE_SAVE}},
        {"released on another button", 0, 2, {}},
        {"a disabled button", 3, 3, {}},
    };
    for (const Case& c : cases) {
        g_ran.clear();
        DeliverMouse(WM_LBUTTONDOWN, at(c.down));
        DeliverMouse(WM_MOUSEMOVE, at(c.up));
        EXPECT_EQ(bar.GetPressed(), c.down == c.up && c.ran.size() == 1 ? c.down : -1) << c.name;
        DeliverMouse(WM_LBUTTONUP, at(c.up));
        EXPECT_EQ(g_ran, c.ran) << c.name;
        EXPECT_EQ(bar.GetPressed(), -1) << c.name;
    }
    DeliverMouse(WM_MOUSEMOVE, at(0));
    EXPECT_EQ(bar.GetHot(), 0);
    EXPECT_EQ(bar.GetTipText(bar.GetHot()), "Open");
    EXPECT_EQ(bar.GetTipText(2), "");  // neither a string nor a menu item
}

// The bitmap of the toolbar's id gives the buttons their images in order,
// separators taking none; a strip too short leaves the last buttons without,
// and a bitmap of another height is not the toolbar's.
TEST_F(Bars, ButtonsTakeTheirImagesFromTheStrip) {
    auto load = [&](int width, int height) {
        std::string text =
            "toolbar 128 16 15\n  button 57601\n  separator\n  button 57603\n"
            "  button 57664\nend\nbitmap 128 " +
            std::to_string(width) + " " + std::to_string(height) + "\n";
        for (int row = 0; row < height; ++row)
            text += "  row \"" + std::string(static_cast<size_t>(width), '.') + "\"\n";
        EXPECT_EQ(app.resources().Parse(text + "end\n"), ST_OK);
        EXPECT_TRUE(frame->toolBar.LoadToolBar(128));
        std::vector<int> lefts;
        for (int i = 0; i < frame->toolBar.GetCount(); ++i)
            lefts.push_back(frame->toolBar.GetImageLeft(i));
        return lefts;
    };
    EXPECT_EQ(load(48, 15), (std::vector<int>{0, -1, 16, 32}));
    EXPECT_EQ(load(40, 15), (std::vector<int>{0, -1, 16, -1}));
    EXPECT_EQ(load(48, 16), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(frame->toolBar.GetImages().width, 0);
}

TEST_F(Bars, BarsSitAtTheEdgesOfTheFrame) {
    RECT client, tool, status;
    frame->GetClientRect(&client);
    frame->toolBar.GetWindowRect(&tool);
    frame->statusBar.GetWindowRect(&status);
    POINT origin{0, 0};
    frame->ClientToScreen(&origin);
    EXPECT_EQ(tool.top, origin.y);
    EXPECT_EQ(status.bottom, origin.y + client.bottom);
}

// The application's status messages reach the message pane of the main
// window's status bar, where they are drawn.
TEST_F(Bars, StatusMessagesReachTheStatusBarWindow) {
    // The main window alone makes the status bar: nothing marks it.
    ASSERT_NE(app.GetStatusBar(), nullptr);
    app.GetStatusBar()->SetWindowText("translated");
    EXPECT_EQ(frame->statusBar.GetPaneText(0), "translated");
    app.GetStatusBar()->SetWindowText("");
    EXPECT_EQ(frame->statusBar.GetPaneText(0), "");
}

TEST_F(Bars, IndicatorsFollowTheirLockKeys) {
    CStatusBar& bar = frame->statusBar;
    bar.SetPaneText(0, "ready");
    EXPECT_EQ(bar.GetPaneText(0), "ready");
    EXPECT_EQ(bar.GetItemID(1), ID_INDICATOR_KANA);
    // An indicator shows while its lock is on, not while its key is held.
    SetKeyDown(0x14, true);
    app.OnIdle(0);
    SetKeyDown(0x14, false);
    EXPECT_EQ(bar.GetPaneText(2), "");
    SetKeyToggled(0x14, true);
    app.OnIdle(0);
    SetKeyToggled(0x14, false);
    EXPECT_EQ(bar.GetPaneText(1), "");
    EXPECT_EQ(bar.GetPaneText(2), "CAP");
}

TEST(MiniFrame, FloatsOverItsOwner) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 200}, nullptr, 0));
    auto* mini = new CMiniFrameWnd;
    ASSERT_TRUE(
        mini->Create(nullptr, "bar", WS_CAPTION | MFS_SYNCACTIVE, RECT{10, 10, 60, 30}, &owner));
    EXPECT_EQ(mini->GetWindowText(), "bar");
    EXPECT_EQ(mini->GetStyle() & WS_POPUP, WS_POPUP);
    mini->DestroyWindow();  // deletes itself
}

}  // namespace bars_test
