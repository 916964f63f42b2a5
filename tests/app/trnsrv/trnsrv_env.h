// What the client's tests share: a desktop, registry and program folder of
// their own, the application with the connection's messages, a message-box
// responder, and a window of the test's thread that collects the commands
// posted to it.
#pragma once

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/ole/driver.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"
#include "server/trnproto/trnproto.h"
#include "support/temp_dir.h"

// Gives each test a fixture with a temporary directory, and points the environment variables for
// the desktop and the stage folder into it. SetUp also creates a window whose procedure appends
// the wParam of each WM_COMMAND to a static list. Nothing reaches that list until the test's own
// thread dispatches its messages, which Pump does and WaitCommand repeats until the wanted id
// appears or ten seconds of monotonic time have passed. Boxes copies the texts of the message
// boxes that the responder recorded.
inline uint64_t trn_now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

class TrnSrvEnv : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        bin_ = dir_.file("stage/bin");
        // The -p makes stage along with stage/bin, so the folder that SUITE_STAGE_DIR names exists
        // too.
        ASSERT_EQ(std::system(("mkdir -p " + bin_).c_str()), 0);
        setenv("SUITE_STAGE_DIR", dir_.file("stage").c_str(), 1);
        ASSERT_EQ(CLSIDFromString(kJesrvClsid, &clsid_), S_OK);
        ASSERT_EQ(app_.strings().Parse("40421 \"engine cannot start\"\n40600 \"no class\"\n"
                                       "40601 \"start failed\"\n40602 \"no program\"\n"),
                  0);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        WNDCLASS wc;
        wc.lpfnWndProc = &TrnSrvEnv::CommandProc;
        wc.lpszClassName = "TrnSrvTestClient";
        RegisterClass(&wc);
        window_ = CreateWindowEx(0, "TrnSrvTestClient", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        ASSERT_NE(window_, nullptr);
        // The list is static and outlives the fixture object. Without this, an id collected in an
        // earlier test would satisfy WaitCommand at once.
        commands().clear();
    }
    void TearDown() override {
        DestroyWindow(window_);
        unsetenv("SUITE_DESKTOP");
    }

    // Runs the thread's messages until command `id` arrived (bounded).
    bool WaitCommand(WPARAM id) {
        // Pumping comes before the search, so a command already queued is found on the first pass.
        // Ids stay in the list: a second wait for the same id returns immediately unless the test
        // clears commands().
        for (const uint64_t end = trn_now_ms() + 10000; trn_now_ms() < end; usleep(2000)) {
            Pump();
            for (WPARAM c : commands())
                if (c == id)
                    return true;
        }
        return false;
    }
    void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    static std::vector<WPARAM>& commands() {
        static std::vector<WPARAM> list;
        return list;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& b : responder_.boxes())
            texts.push_back(b.text);
        return texts;
    }

    TempDir dir_;
    std::string bin_;
    CLSID clsid_;
    CWinApp app_{"CompaVerbant/je"};
    TestBoxResponder responder_;
    HWND window_ = nullptr;

private:
    static LRESULT CommandProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_COMMAND)
            commands().push_back(wParam);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
};
