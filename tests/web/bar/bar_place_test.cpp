// The bar placed on the browser's caption with real parts: the browser
// bridge on a headless Chromium, linked as Netscape, and ejdesk's bar in
// this process. Activating the browser makes the bridge's frame the
// desktop's front window; its rectangle is Chromium's window and its client
// area the page's, so the bar lands at the right end of the browser's bars,
// and follows the browser's window when it moves. With our own window in
// front (no browser to activate) the saved place is used.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/win/foreground.h"
#include "platform/win/remote.h"
#include "support/bridge_control.h"
#include "tests/web/bar/bar_fixture.h"
#include "web/link/browser_link.h"

namespace {

class BarPlaceTest : public BarTest {
protected:
    // The bridge serves the desktop it was started in: the tests share it.
    static void SetUpTestSuite() {
        suiteDir = new TempDir;
        setenv("SUITE_DESKTOP", (suiteDir->path() + "/desktop").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        bridge = new bridge_control::Bridge(BROWSER_BRIDGE);
    }
    static void TearDownTestSuite() {
        delete bridge;
        delete suiteDir;
    }
    std::string Desktop() const override { return suiteDir->path() + "/desktop"; }

    void SetUp() override {
        BarTest::SetUp();
        // The link waits on the bridge in real time.
        SetClock(previousClock);
        if (!bridge->Up())
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the bar's placement test needs it";
        ASSERT_EQ(Brws_Link(BK_NETSCAPE, nullptr, 0, 0), 1);
    }
    void TearDown() override {
        Brws_Unlink();
        BarTest::TearDown();
    }
    // Moves the browser's window through the bridge's control channel.
    static bool MoveBrowser(const RECT& r) {
        const std::string text = std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                 std::to_string(r.right - r.left) + "," +
                                 std::to_string(r.bottom - r.top);
        return bridge_control::poke("SuiteBridge", "Control", "Bounds", text);
    }

    static TempDir* suiteDir;
    static bridge_control::Bridge* bridge;
};

TempDir* BarPlaceTest::suiteDir = nullptr;
bridge_control::Bridge* BarPlaceTest::bridge = nullptr;

// The bar's corner for the browser's front window as this process reads
// it: the right end less the buttons and two pixels, at the client area's top.
TEST_F(BarPlaceTest, BarLandsOnTheBrowsersBarsAndFollowsItsWindow) {
    Make(0x1F);  // five buttons across
    const RECT places[] = {{100, 50, 900, 650}, {300, 200, 1300, 900}, {0, 0, 640, 480}};
    int barsHeight = -1;
    for (const RECT& place : places) {
        SCOPED_TRACE(std::to_string(place.left) + "," + std::to_string(place.top));
        ASSERT_TRUE(MoveBrowser(place));
        bar->MoveToBrowserCaption();
        const HWND front = GetForegroundWindow();
        ASSERT_TRUE(winstate::remote_handle(front));
        char name[64] = {};
        GetClassName(front, name, sizeof name);
        EXPECT_STREQ(name, "SuiteBrowserFrame");
        RECT window, client;
        ASSERT_TRUE(GetWindowRect(front, &window));
        EXPECT_EQ(window, place);
        ASSERT_TRUE(GetClientRect(front, &client));
        EXPECT_EQ(client.right, place.right - place.left);
        EXPECT_GT(client.bottom, 0);
        EXPECT_LE(client.bottom, place.bottom - place.top);
        EXPECT_EQ(Place().x, place.right - CBwin::kButtonWidth * 5 - 2);
        EXPECT_EQ(Place().y, place.bottom - client.bottom);
        // The browser's bars keep their height whatever the window's size.
        const int bars = Place().y - place.top;
        if (barsHeight >= 0) {
            EXPECT_EQ(bars, barsHeight);
        }
        barsHeight = bars;
    }
    // Bounds the control channel cannot take leave the browser where it is.
    for (const char* refused : {"10,10,0,10", "10,10,800", "a,b,c,d"})
        EXPECT_FALSE(bridge_control::poke("SuiteBridge", "Control", "Bounds", refused)) << refused;
    bar->MoveToBrowserCaption();
    RECT window;
    ASSERT_TRUE(GetWindowRect(GetForegroundWindow(), &window));
    EXPECT_EQ(window, places[2]);
}

// A browser that does not answer is not brought forward: our main window
// stays in front.
TEST_F(BarPlaceTest, WithOurWindowInFrontTheSavedPlaceIsUsed) {
    Make(0x1F);
    ASSERT_TRUE(MoveBrowser(RECT{100, 50, 900, 650}));
    Brws_Unlink();
    app.WriteProfileInt("BROWSER", "TimeOut", 1);  // seconds a verb may take
    ASSERT_EQ(Brws_Link(BK_NETSCAPE, nullptr, 0, 0), 1);
    ASSERT_TRUE(bridge_control::poke("SuiteBridge", "Control", "Silent", "1"));
    ASSERT_TRUE(SetForegroundWindow(main.GetSafeHwnd()));
    g_settings.browser.barX = 30;
    g_settings.browser.barY = 40;
    bar->MoveToBrowserCaption();
    EXPECT_TRUE(bridge_control::poke("SuiteBridge", "Control", "Silent", "0"));
    EXPECT_EQ(GetForegroundWindow(), main.GetSafeHwnd());
    EXPECT_EQ(Place().x, 30);
    EXPECT_EQ(Place().y, 40);
}

}  // namespace
