// Where the dictionary dialogs open and what they leave in the settings,
// and how their controls follow a change of size.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/settings/settings.h"
#include "dictools/dialogs/dic_edit_dlg.h"
#include "dictools/dialogs/dic_lookup_dlg.h"
#include "dictools/dialogs/dic_regist_dlg.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "support/temp_dir.h"
#include "tests/dictools/dialogs/dialog_fixture.h"

namespace {

// Screen coordinates, which for a top-level dialog are the ones MoveWindow takes, so the result
// compares directly with a rectangle passed to it.
RECT window_rect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

// The settings store of the test's own desktop.
class DicPlacement : public DicDialogTest {
protected:
    // The environment variable, the registry names and the P/bin directory are all in place before
    // g_settings.Init is called. A failed ASSERT here makes gtest skip the test body, while
    // TearDown still runs.
    void SetUp() override {
        DicDialogTest::SetUp();
        setenv("SUITE_DESKTOP", dir_.file("desktop").c_str(), 1);
        app_.SetRegistryKey("Zenk");
        app_.m_pszProfileName = "CompaVerbant/je";
        std::filesystem::create_directories(dir_.file("P/bin"));
        ASSERT_TRUE(g_settings.Init(&app_, dir_.file("P/bin/jedesk").c_str()));
    }
    // g_settings is global and outlives the fixture, so it is given a null app before app_ goes
    // away.
    void TearDown() override {
        g_settings.Init(nullptr, dir_.file("P/bin/jedesk").c_str());
        unsetenv("SUITE_DESKTOP");
        DicDialogTest::TearDown();
    }
    // Writes one integer per edge: "DWRT" with left 100 becomes DWRT_LEFT = 100 in the CORDINATE
    // section.
    void Store(const std::string& name, RECT r) {
        app_.WriteProfileInt("CORDINATE", (name + "_LEFT").c_str(), r.left);
        app_.WriteProfileInt("CORDINATE", (name + "_TOP").c_str(), r.top);
        app_.WriteProfileInt("CORDINATE", (name + "_RIGHT").c_str(), r.right);
        app_.WriteProfileInt("CORDINATE", (name + "_BOTTOM").c_str(), r.bottom);
    }
    // An edge that was never written reads as -1, so a dialog that saved nothing cannot match
    // `moved`. The cast through int keeps that -1 negative where LONG is wider than int.
    RECT Stored(const std::string& name) {
        auto v = [&](const char* side) {
            return static_cast<LONG>(
                static_cast<int>(app_.GetProfileInt("CORDINATE", (name + side).c_str(), -1)));
        };
        return RECT{v("_LEFT"), v("_TOP"), v("_RIGHT"), v("_BOTTOM")};
    }

    TempDir dir_;
};

TEST_F(DicPlacement, DialogsOpenWhereTheyWereAndRememberWhereTheyAre) {
    // Both rectangles are 400 by 300, so the move changes the position and leaves the size alone.
    const RECT stored{100, 120, 500, 420}, moved{200, 220, 600, 520};
    // The registration dialog (modal) under DWRT.
    Store("DWRT", stored);
    CDicRegistDlg regist(&server_);
    // DoModal does not return until the dialog closes, so the script is registered first and runs
    // while the dialog is open. It ends with Cancel, which must save the position too.
    responder_.ScriptDialog([&](HWND d, UINT) {
        EXPECT_EQ(window_rect(d), stored);
        MoveWindow(d, moved.left, moved.top, moved.right - moved.left, moved.bottom - moved.top,
                   TRUE);
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    regist.DoModal();
    EXPECT_EQ(Stored("DWRT"), moved);

    // The look-up dialog (modeless) under DVIEW; a stored rectangle that is
    // not on the screen leaves it centred.
    for (const RECT& r : {stored, RECT{100, 100, 500, 100}}) {
        Store("DVIEW", r);
        CDicLookupDlg lookup(nullptr, nullptr);
        ASSERT_TRUE(lookup.Create(nullptr));
        // The second rectangle has top and bottom both 100, so its height is 0. For it the test
        // asks only that the window is not at `stored`, without checking the centred position
        // itself.
        EXPECT_EQ(window_rect(lookup.m_hWnd) == stored, r == stored);
        lookup.MoveWindow(moved.left, moved.top, moved.right - moved.left,
                          moved.bottom - moved.top);
        // SendMessage returns after the command is handled, so the window is already destroyed and
        // its rectangle written when the next lines look.
        lookup.SendMessage(WM_COMMAND, IDCANCEL);
        EXPECT_EQ(lookup.GetSafeHwnd(), nullptr);
        EXPECT_EQ(Stored("DVIEW"), moved);
    }
}

TEST_F(DicPlacement, ControlsFollowTheSizeWhichKeepsItsLeast) {
    struct Case {
        const char* name;
        int stretched, anchored;  // control ids; 0 for none
        // Opens the dialog, hands its window to the check while it is alive, then closes it. The
        // modal dialog has to do this from inside its script.
        std::function<void(std::function<void(HWND)>)> run;
    } cases[] = {
        {"look-up", 1037, 0,
         [&](std::function<void(HWND)> check) {
             CDicLookupDlg dlg(nullptr, nullptr);
             ASSERT_TRUE(dlg.Create(nullptr));
             check(dlg.m_hWnd);
             dlg.DestroyWindow();
         }},
        {"edit", 1115, 1111,
         [&](std::function<void(HWND)> check) {
             CDicEditDlg dlg("食べる", nullptr, &server_);
             responder_.ScriptDialog([&](HWND d, UINT) {
                 check(d);
                 ControlClick(GetDlgItem(d, IDCANCEL));
             });
             dlg.DoModal();
         }},
    };
    for (const Case& c : cases) {
        c.run([&](HWND d) {
            const RECT window = window_rect(d);
            RECT client;
            GetClientRect(d, &client);
            const RECT s0 = dic_client_rect(d, GetDlgItem(d, c.stretched));
            const RECT a0 = c.anchored ? dic_client_rect(d, GetDlgItem(d, c.anchored)) : RECT{};
            const int width = window.right - window.left, height = window.bottom - window.top;
            MoveWindow(d, window.left, window.top, width + 60, height + 40, TRUE);
            RECT grown;
            GetClientRect(d, &grown);
            const RECT s1 = dic_client_rect(d, GetDlgItem(d, c.stretched));
            EXPECT_EQ(s1.left, s0.left) << c.name;
            EXPECT_EQ(s1.top, s0.top) << c.name;
            EXPECT_EQ(s1.right, grown.right) << c.name;
            // The gap below the control stays the same, so it grows with the window: with a client
            // height of 300 and a bottom at 280, 40 more pixels put the bottom at 320.
            EXPECT_EQ(grown.bottom - s1.bottom, client.bottom - s0.bottom) << c.name;
            if (c.anchored) {
                const RECT a1 = dic_client_rect(d, GetDlgItem(d, c.anchored));
                // The anchored control keeps its distance from the bottom edge and its height, so
                // it moves down without stretching.
                EXPECT_EQ(grown.bottom - a1.top, client.bottom - a0.top) << c.name;
                EXPECT_EQ(a1.bottom - a1.top, a0.bottom - a0.top) << c.name;
            }
            // Half the opening size is asked for, and the dialog must stop at the size it opened
            // with.
            MoveWindow(d, window.left, window.top, width / 2, height / 2, TRUE);
            const RECT least = window_rect(d);
            EXPECT_EQ(least.right - least.left, width) << c.name;
            EXPECT_EQ(least.bottom - least.top, height) << c.name;
        });
    }
}

}  // namespace
