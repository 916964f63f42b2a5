// The floating button bar on the headless layer: its layouts for every kind
// of button mask, busy and normal, the animation on its timer, the progress
// strip, the caption's double click, the close box, the place kept on the
// desktop and saved at the end, and its pictures from ejdesk's resources.
#include "web/bar/bwin.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_hooks.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/foreground.h"
#include "support/temp_dir.h"
#include "tests/web/bar/bar_fixture.h"
#include "web/link/browser_link.h"

namespace {

// Drives the floating bar through the fixture's window, settings, hand-moved clock and recording
// surface, and reads back sizes, button places, fills and saved values. Make writes the mask and
// browser kind into the global settings before it creates the bar, because creation may correct
// the mask and store it back. Busy mode swaps the buttons for a stop button, an animation and a
// progress strip, and holds back layout changes until it ends. Destroying the bar saves its place
// and mask to the profile, so tests of saved values destroy it first.
struct LayoutCase {
    const char* what;
    int mask;
    int kind;
    bool busy;
    int width, height;
    const char* shown;
    int settingAfter;  // the BUTTON value after creation
};

TEST_F(BarTest, LaysTheButtonsOutForEachMask) {
    // Bits 0x01, 0x02 and 0x04 are TRANS, TARNU and DICT, 0x08 is SET, 0x10 is SCHEDULE and 0x80
    // stacks the buttons. Across, the width is 44 a button plus 6: five give 226, three 138. Down,
    // the height is 37 a button: five give 185. Without a browser TRANS and SCHEDULE are not
    // shown; if that leaves nothing, SET is added to the setting, so 0x11 becomes 0x19. A mask
    // without buttons becomes 0x1F, which also drops the vertical bit.
    const LayoutCase cases[] = {
        {"five across", 0x1F, BK_IE, false, 226, 37,
         "TRANS 0,0 TARNU 44,0 DICT 88,0 SCHEDULE 132,0 SET 176,0", 0x1F},
        {"five across, busy", 0x1F, BK_IE, true, 87, 52, "TRSTOP 0,0", 0x1F},
        {"five down", 0x9F, BK_IE, false, 44, 185,
         "TRANS 0,0 TARNU 0,37 DICT 0,74 SCHEDULE 0,111 SET 0,148", 0x9F},
        {"five down, busy", 0x9F, BK_IE, true, 49, 90, "TRSTOP 0,0", 0x9F},
        {"schedule before settings", 0x18, BK_IE, false, 94, 37, "SCHEDULE 0,0 SET 44,0", 0x18},
        {"two down", 0x85, BK_NETSCAPE, false, 44, 74, "TRANS 0,0 DICT 0,37", 0x85},
        {"no button is all five", 0x00, BK_IE, false, 226, 37,
         "TRANS 0,0 TARNU 44,0 DICT 88,0 SCHEDULE 132,0 SET 176,0", 0x1F},
        {"vertical alone is all five across", 0x80, BK_IE, false, 226, 37,
         "TRANS 0,0 TARNU 44,0 DICT 88,0 SCHEDULE 132,0 SET 176,0", 0x1F},
        {"no browser drops page and schedule", 0x1F, BK_NONE, false, 138, 37,
         "TARNU 0,0 DICT 44,0 SET 88,0", 0x1F},
        {"no browser, only page and schedule: settings", 0x11, BK_NONE, false, 50, 37, "SET 0,0",
         0x19},
        {"no browser, down, only page: settings", 0x81, BK_NONE, false, 44, 37, "SET 0,0", 0x89},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.mask, c.kind);
        if (c.busy)
            bar->SetBusy(TRUE);
        EXPECT_EQ(Size().cx, c.width);
        EXPECT_EQ(Size().cy, c.height);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(g_settings.browser.buttonMask, c.settingAfter);
        EXPECT_EQ(bar->IsBusy(), c.busy ? TRUE : FALSE);
        Destroy();
    }
}

// Entering busy mode discards a stop request left from before, so new work does not stop at once.
// Leaving it keeps the request, so it can still be read after the work has ended.
TEST_F(BarTest, BusyModeClearsTheRequestAndNormalModeComesBack) {
    Make(0x1F);
    bar->SetStopRequest(1);
    bar->SetBusy(TRUE);
    EXPECT_EQ(bar->StopRequested(), 0);
    bar->SetStopRequest(1);
    bar->SetBusy(FALSE);
    EXPECT_EQ(Size().cx, 226);
    EXPECT_EQ(Shown(), "TRANS 0,0 TARNU 44,0 DICT 88,0 SCHEDULE 132,0 SET 176,0");
    EXPECT_EQ(bar->StopRequested(), 1);
}

TEST_F(BarTest, RelayoutFollowsTheSettingUnlessBusy) {
    Make(0x1F);
    // The setting changes while the bar still shows five buttons. Relayout leaves the busy layout
    // alone, and the new mask takes effect when busy mode ends: two buttons, 2 * 44 + 6 = 94 wide.
    g_settings.browser.buttonMask = 0x03;
    bar->SetBusy(TRUE);
    bar->Relayout(FALSE);
    EXPECT_EQ(Shown(), "TRSTOP 0,0");
    EXPECT_EQ(Size().cx, 87);
    bar->SetBusy(FALSE);
    EXPECT_EQ(Shown(), "TRANS 0,0 TARNU 44,0");
    EXPECT_EQ(Size().cx, 94);
    // With no browser the mask 0x03 loses its TRANS bit in the layout, which leaves TARNU alone.
    g_settings.browser.kind = BK_NONE;
    bar->Relayout(FALSE);
    EXPECT_EQ(Shown(), "TARNU 0,0");
}

TEST_F(BarTest, TheAnimationRunsFramesOneToTwentySevenOnItsTimer) {
    Make(0x1F);
    bar->SetBusy(TRUE);
    EXPECT_EQ(bar->Frame(), 0);
    std::vector<int> seen;
    // Thirty ticks run past the end of the cycle. After 27 the count goes back to 1 and not to 0,
    // which is the value before the first tick.
    for (int i = 0; i < 30; ++i) {
        Tick();
        seen.push_back(bar->Frame());
    }
    std::vector<int> expected;
    for (int i = 1; i <= 27; ++i)
        expected.push_back(i);
    expected.insert(expected.end(), {1, 2, 3});
    EXPECT_EQ(seen, expected);
    // The frame's background sits beside the stop button.
    const std::vector<RECT> back = Fills(GetSysColor(0));
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back().left, 45);
    EXPECT_EQ(back.back().right, 83);
    EXPECT_EQ(back.back().bottom, 37);

    // Leaving busy mode sets the frame back to 0, and two more timer periods must not move it on.
    bar->SetBusy(FALSE);
    Tick();
    Tick();
    EXPECT_EQ(bar->Frame(), 0);
}

TEST_F(BarTest, TheVerticalFrameIsCentredBelowTheStopButton) {
    Make(0x9F);
    bar->SetBusy(TRUE);
    // Drops the fills made by the switch to busy mode, so the first background fill found below
    // belongs to this tick. It spans the bar's full width of 49 and the 38 rows under the 37-pixel
    // stop button.
    surface.Clear();
    Tick();
    const std::vector<RECT> back = Fills(GetSysColor(0));
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front().left, 0);
    EXPECT_EQ(back.front().top, 37);
    EXPECT_EQ(back.front().right, 49);
    EXPECT_EQ(back.front().bottom, 75);
    // The picture starts at (49 - 38) / 2 + 2 = 7.
    int left = 1000;
    // Finds the leftmost fill that is not background. Where that lies depends on the picture, so
    // it is checked against the frame's span and not for one exact value. If no such fill was
    // recorded, left stays at 1000 and the upper bound fails.
    for (const DrawOp& op : surface.ops())
        if (op.kind == DrawOp::kFill && op.color != GetSysColor(0))
            left = std::min(left, static_cast<int>(op.rect.left));
    EXPECT_GE(left, 7);
    EXPECT_LT(left, 7 + CBwin::kFrameSize);
}

// The box runs from 4 to 83, the client width of 87 less 4 on each side, so 79 pixels stand for
// 100 percent. At 50 percent 79 * 50 / 100 is 39 in whole numbers, and the red ends at 4 + 39 =
// 43. One percent rounds down to nothing. Values above 100 fill the box and negative ones leave it
// empty.
TEST_F(BarTest, ProgressFillsItsShareOfTheBoxInRed) {
    struct Case {
        int percent;
        int redRight;
    } cases[] = {{50, 43}, {100, 83}, {1, 4}, {250, 83}, {-3, 4}};
    Make(0x1F);
    bar->SetBusy(TRUE);  // client 87 by 52
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // Without this the fills of earlier cases would stay on record, and the check for exactly
        // one white box would fail.
        surface.Clear();
        bar->ShowProgress(c.percent);
        const std::vector<RECT> red = Fills(RGB(255, 0, 0));
        const std::vector<RECT> white = Fills(RGB(255, 255, 255));
        ASSERT_EQ(white.size(), 1u);
        EXPECT_EQ(white[0].left, 4);
        EXPECT_EQ(white[0].top, 41);
        EXPECT_EQ(white[0].right, 83);
        EXPECT_EQ(white[0].bottom, 48);
        // An empty share may be drawn as no red fill, so a missing one counts as ending at the
        // box's left edge.
        const int right = red.empty() ? 4 : red[0].right;
        EXPECT_EQ(right, c.redRight);
    }
}

// The double click flips bit 0x80, turning 0x1F into 0x9F. In busy mode the setting changes at
// once but the bar stays 87 wide, and it takes its upright width of 44 when busy mode ends. A hit
// outside the caption changes neither.
TEST_F(BarTest, TheCaptionsDoubleClickTurnsTheBarNowOrAfterTheBusyMode) {
    struct Case {
        const char* what;
        bool busy;
        UINT hit;
        int maskAfter;
        int widthAfter;  // at once
        int widthAtEnd;  // after the busy mode
    } cases[] = {
        {"idle caption", false, HTCAPTION, 0x9F, 44, 44},
        {"busy caption", true, HTCAPTION, 0x9F, 87, 44},
        {"outside the caption", false, 0, 0x1F, 226, 226},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(0x1F);
        if (c.busy)
            bar->SetBusy(TRUE);
        bar->SendMessage(WM_NCLBUTTONDBLCLK, c.hit);
        EXPECT_EQ(g_settings.browser.buttonMask, c.maskAfter);
        EXPECT_EQ(Size().cx, c.widthAfter);
        // In the idle cases this call finds the bar already in normal mode and must leave its size
        // as it is.
        bar->SetBusy(FALSE);
        EXPECT_EQ(Size().cx, c.widthAtEnd);
        Destroy();
    }
}

// Closing does not destroy the bar. It posts ID_FLOATING_BAR to the main window and leaves the
// decision there, and it posts nothing while that window is disabled, as under a modal dialog.
// Minimize and maximize post nothing either.
TEST_F(BarTest, TheCloseBoxAsksTheMainWindowOnlyWhileItIsEnabled) {
    struct Case {
        const char* what;
        bool mainEnabled;
        UINT msg;
        WPARAM command;
        bool posted;
    } cases[] = {
        {"close", true, WM_SYSCOMMAND, SC_CLOSE, true},
        {"close under a modal dialog", false, WM_SYSCOMMAND, SC_CLOSE, false},
        {"minimize", true, WM_SYSCOMMAND, SC_MINIMIZE, false},
        {"maximize", true, WM_SYSCOMMAND, SC_MAXIMIZE, false},
        {"WM_CLOSE", true, WM_CLOSE, 0, true},
    };
    Make(0x1F);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.commands.clear();
        main.EnableWindow(c.mainEnabled ? TRUE : FALSE);
        bar->SendMessage(c.msg, c.command);
        // The command is posted and not sent, so it reaches the main window's list only once the
        // queue is run.
        Pump();
        EXPECT_EQ(main.commands,
                  c.posted ? std::vector<UINT>{ID_FLOATING_BAR} : std::vector<UINT>{});
        // The same bar serves the next case, so the loop cannot go on if this message destroyed
        // it.
        ASSERT_TRUE(IsWindow(bar->GetSafeHwnd()));
    }
}

// The desktop is 1920 by 1080 and the bar 226 by 37, so the largest corner is 1694, 1043. Each
// axis is limited on its own: 1800, 10 becomes 1694, 10. Negative values become 0, and a corner
// exactly on the limit stays.
TEST_F(BarTest, MoveToKeepsTheWholeBarOnTheDesktop) {
    struct Case {
        int x, y;
        int wantX, wantY;
    } cases[] = {
        {100, 200, 100, 200}, {2000, 2000, 1694, 1043}, {1800, 10, 1694, 10},
        {-5, -7, 0, 0},       {1694, 1043, 1694, 1043},
    };
    Make(0x1F);  // 226 by 37
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Hidden first, so that the visibility check proves MoveTo shows the bar.
        bar->ShowWindow(SW_HIDE);
        bar->MoveTo(c.x, c.y);
        EXPECT_EQ(Place().x, c.wantX);
        EXPECT_EQ(Place().y, c.wantY);
        EXPECT_TRUE(bar->IsWindowVisible());
    }
}

// The mask starts as 0x00, is stored as 0x1F at creation and becomes 0x9F with the double click.
// Turning the bar leaves its corner at 300, 400.
TEST_F(BarTest, TheEndSavesThePlaceAndTheButtons) {
    Make(0x00);
    bar->MoveTo(300, 400);
    bar->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION);
    // The values are written as the bar goes away, so this must come before the profile is read.
    // The default of -1 below would show a value that was not written.
    Destroy();
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("BROWSER", "BTNX", -1)), 300);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("BROWSER", "BTNY", -1)), 400);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("BROWSER", "BUTTON", -1)), 0x9F);
}

TEST_F(BarTest, SavedPlacesArePulledOntoTheDesktop) {
    Make(0x1F);
    g_settings.browser.barX = 5000;
    g_settings.browser.barY = 20;
    bar->RestorePosition();
    EXPECT_EQ(Place().x, 1694);
    EXPECT_EQ(Place().y, 20);
    // With a window of ours in front (no browser's), the caption place is the saved one.
    main.MoveWindow(100, 100, 800, 600);
    SetForegroundWindow(main.GetSafeHwnd());
    // The main window stands at 100, 100, so landing on 30, 40 shows that the saved place counts
    // from the desktop's corner and not from the window in front.
    g_settings.browser.barX = 30;
    g_settings.browser.barY = 40;
    bar->MoveToBrowserCaption();
    EXPECT_EQ(Place().x, 30);
    EXPECT_EQ(Place().y, 40);
}

TEST_F(BarTest, EveryButtonHasItsFourPicturesAndTheAnimationItsFrames) {
    Make(0x1F);
    for (int i = 0; i < CBwin::kButtons; ++i) {
        SCOPED_TRACE(kNames[i]);
        CBwinButton& b = bar->ButtonAt(static_cast<CBwin::Button>(i));
        for (int state = 0; state < 4; ++state) {
            // Indexing the literal picks the suffix for the state: U for 0, D for 1, F for 2 and X
            // for 3, so TRANS in state 3 is named TRANSX.
            EXPECT_EQ(b.ImageName(state), std::string(kNames[i]) + "UDFX"[state]);
            EXPECT_TRUE(b.HasImage(state));
        }
        const BitmapTemplate* shown = b.ShownImage();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->width, CBwin::kButtonWidth);
        EXPECT_EQ(shown->height, CBwin::kButtonHeight);
    }
    // The numbering starts at -1, so there is one picture more than kFrames: BM-1, then BM0 up to
    // kFrames - 1.
    for (int i = -1; i < CBwin::kFrames; ++i) {
        const BitmapTemplate* frame = app.resources().FindBitmap("BM" + std::to_string(i));
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(frame->width, CBwin::kFrameSize);
        EXPECT_EQ(frame->height, CBwin::kFrameSize);
    }
}

// Disabling the buttons passes over the stop button, which has to work while the others are off.
// EnableTransButton then acts on TRANS alone and leaves TARNU enabled.
TEST_F(BarTest, DisabledButtonsShowTheirDisabledPictureButStopStaysOn) {
    Make(0x1F);
    bar->EnableButtons(FALSE);
    for (int i = 0; i < CBwin::kButtons; ++i) {
        SCOPED_TRACE(kNames[i]);
        CBwinButton& b = bar->ButtonAt(static_cast<CBwin::Button>(i));
        EXPECT_EQ(b.IsWindowEnabled(), i == CBwin::kStop ? TRUE : FALSE);
    }
    const BitmapTemplate* disabled = app.resources().FindBitmap(std::string("TRANSX"));
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(bar->ButtonAt(CBwin::kTrans).ShownImage()->pixels, disabled->pixels);
    bar->EnableButtons(TRUE);
    bar->EnableTransButton(FALSE);
    EXPECT_FALSE(bar->ButtonAt(CBwin::kTrans).IsWindowEnabled());
    EXPECT_TRUE(bar->ButtonAt(CBwin::kTarnu).IsWindowEnabled());
}

TEST_F(BarTest, LoadingPicturesReportsMissingOnesAndKeepsNames) {
    Make(0x1F);
    // The cases run on one button and each starts from the names the last one left. A name is
    // stored even when its picture cannot be found, so after the third row the normal name reads
    // NOPE; the fourth row sets good names again.
    CBwinButton& b = bar->ButtonAt(CBwin::kDict);
    struct Case {
        const char* what;
        const char* names[4];
        BOOL ok;
        const char* normalAfter;
    } cases[] = {
        {"all there", {"SETU", "SETD", "SETF", "SETX"}, TRUE, "SETU"},
        {"a missing pressed picture", {"DICTU", "NOPE", nullptr, nullptr}, FALSE, "DICTU"},
        {"a missing normal picture", {"NOPE", nullptr, nullptr, nullptr}, FALSE, "NOPE"},
        {"null names keep the stored ones", {"DICTU", "DICTD", "DICTF", "DICTX"}, TRUE, "DICTU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(b.LoadBitmaps(c.names[0], c.names[1], c.names[2], c.names[3]), c.ok);
        EXPECT_EQ(b.ImageName(0), c.normalAfter);
    }
    EXPECT_EQ(b.ImageName(1), "DICTD");
    // The pictures are loaded again by name when the colours change.
    EXPECT_TRUE(b.LoadBitmaps(nullptr));
    bar->SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_TRUE(b.HasImage(3));
}

TEST_F(BarTest, DragsOverTheBarReachItsDropTarget) {
    Make(0x1F);
    bar->MoveTo(600, 600);
    EXPECT_EQ(bar->DropTarget().Kind(), kDropNone);
    // An http URL is one only while a browser is linked.
    const int linked = g_browserLink.kind;
    g_browserLink.kind = BK_IE;
    OleDragOver(ole_url_formats("http://example.org/"), POINT{610, 610}, 0);
    EXPECT_EQ(bar->DropTarget().Kind(), kDropUrl);
    // The second drag comes without a leave in between, so the target has to judge the kind anew
    // and replace the URL with text.
    OleDragOver(ole_text_formats("words"), POINT{610, 610}, 0);
    EXPECT_EQ(bar->DropTarget().Kind(), kDropText);
    OleDragLeave();
    g_browserLink.kind = linked;
}

// This bar comes from the installed hook and is owned by made. The fixture's own bar pointer stays
// null, so TearDown has no bar to destroy.
TEST_F(BarTest, EjdesksBarDrivesTheWindow) {
    g_settings.browser.buttonMask = 0x1F;
    InstallWebBarHooks();
    ASSERT_NE(g_webHooks.makeBar, nullptr);
    std::unique_ptr<FloatingBar> made = g_webHooks.makeBar(&main);
    ASSERT_NE(made, nullptr);
    CBwin* window = BarWindowOf(made.get());
    ASSERT_NE(window, nullptr);
    made->Show(true);
    EXPECT_TRUE(window->IsWindowVisible());
    made->RequestStop();
    EXPECT_EQ(window->StopRequested(), 1);
    made->EnableButtons(false);
    EXPECT_FALSE(window->ButtonAt(CBwin::kSet).IsWindowEnabled());
    // Relayout reads the mask from the settings again; 0x81 is TRANS alone, stacked.
    g_settings.browser.buttonMask = 0x81;
    made->Relayout();
    EXPECT_EQ(window->Mask(), 0x81);
    made->Show(false);
    EXPECT_FALSE(window->IsWindowVisible());
    // Releasing the owner ends the window, and that saves the mask read on the next line. It must
    // also happen before TearDown destroys the main window.
    made.reset();
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("BROWSER", "BUTTON", -1)), 0x81);
    // The hook table is global, so the entry is cleared to keep this bar maker out of later tests.
    g_webHooks.makeBar = nullptr;
}

}  // namespace
