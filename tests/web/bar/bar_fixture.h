// The floating bar's test fixture: ejdesk's settings and pictures, a main
// window, a bar made with a button mask and a browser kind, its place and
// the buttons it shows.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/surface.h"
#include "support/temp_dir.h"
#include "web/bar/bwin.h"

inline const char* const kNames[CBwin::kButtons] = {"TRANS",    "TARNU", "DICT",
                                                    "SCHEDULE", "SET",   "TRSTOP"};

// A main window that keeps the commands posted to it.
class MainWindow : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

class BarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        setenv("SUITE_DESKTOP", Desktop().c_str(), 1);
        unsetenv("SUITE_PROFILE");
        app.SetRegistryKey("Zenk");
        app.m_pszProfileName = "CompaVerbant/ej";
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
        ASSERT_EQ(app.strings().Load(bin + "ejdesk.str"), ST_OK);
        ASSERT_EQ(app.resources().Load(bin + "ejdesk.rct"), ST_OK);
        std::filesystem::create_directories(dir.path() + "/P/bin");
        ASSERT_TRUE(g_settings.Init(&app, (dir.path() + "/P/bin/ejdesk").c_str()));
        g_settings.browser = BrowserGroup{};
        g_settings.browser.kind = BK_IE;
        SetScreenSize(1920, 1080);
        previousClock = SetClock(&clock);
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300},
                                  nullptr, 0));
        app.m_pMainWnd = &main;
    }
    // The desktop the test runs in, the test's own unless a subclass shares one.
    virtual std::string Desktop() const { return dir.path() + "/desktop"; }
    void TearDown() override {
        Destroy();
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        SetClock(previousClock);
        unsetenv("SUITE_DESKTOP");
    }

    // A bar made from the BUTTON value `mask` with browser kind `kind`.
    CBwin* Make(int mask, int kind = BK_IE) {
        g_settings.browser.buttonMask = mask;
        g_settings.browser.kind = kind;
        bar = new CBwin;
        EXPECT_EQ(bar->CreateBar(), 1);
        SetWindowSurface(bar->GetSafeHwnd(), &surface);
        return bar;
    }
    // The bar deletes itself with its window.
    void Destroy() {
        if (bar != nullptr)
            bar->DestroyWindow();
        bar = nullptr;
    }
    SIZE Size() const {
        RECT r;
        bar->GetWindowRect(&r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }
    POINT Place() const {
        RECT r;
        bar->GetWindowRect(&r);
        return POINT{r.left, r.top};
    }
    // The buttons in sight, "NAME x,y" in member order.
    std::string Shown() const {
        std::string out;
        for (int i = 0; i < CBwin::kButtons; ++i) {
            RECT r;
            bar->ButtonAt(static_cast<CBwin::Button>(i)).GetWindowRect(&r);
            RECT bw;
            bar->GetWindowRect(&bw);
            if (r.top - bw.top == CBwin::kOutOfSight)
                continue;
            out += std::string(out.empty() ? "" : " ") + kNames[i] + " " +
                   std::to_string(r.left - bw.left) + "," + std::to_string(r.top - bw.top);
        }
        return out;
    }
    void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    void Tick() {
        clock.Advance(CBwin::kAnimationMs);
        Pump();
    }
    // The fills of one colour recorded so far.
    std::vector<RECT> Fills(COLORREF color) const {
        std::vector<RECT> out;
        for (const DrawOp& op : surface.ops())
            if (op.kind == DrawOp::kFill && op.color == color)
                out.push_back(op.rect);
        return out;
    }

    TempDir dir;
    CWinApp app{"ejdesk"};
    ManualClock clock;
    Clock* previousClock = nullptr;
    MainWindow main;
    RecordingSurface surface;
    CBwin* bar = nullptr;
};
