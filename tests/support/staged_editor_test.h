// One editor's application against its real translation server in a
// process of its own, both from the build's program folder, in a desktop
// and profile of the test's own. Start starts the server and the
// application; the test's end quits the application and waits for the
// server to end after its last client, so that the next test does not find
// it on its way out.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/editor_under_test.h"
#include "support/temp_dir.h"

// The longest a run of the message loop waits for its condition.
inline constexpr UINT kStagedRunLimitMs = 600000;

template <typename App>
class StagedEditorTest : public ::testing::Test {
protected:
    explicit StagedEditorTest(const EditorUnderTest& editor) : editor_(editor) {}

    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
        setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
    }
    void TearDown() override {
        Quit();
        CLSID clsid;
        CLSIDFromString(editor_.serverClsid, &clsid);
        LPDISPATCH running = nullptr;
        for (int i = 0; i < 3000 && GetActiveObject(clsid, nullptr, &running) == S_OK; ++i) {
            running->Release();
            running = nullptr;
            usleep(10000);
        }
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
        unsetenv("SUITE_STAGE_DIR");
    }
    // The server started from the program folder, then the application
    // with `args` after the program; its view and editor pane.
    void Start(std::vector<std::string> args) {
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(editor_.serverClsid, &clsid), S_OK);
        ASSERT_TRUE(ole_start_program(bin + editor_.serverProgram));
        LPDISPATCH running = nullptr;
        for (int i = 0; i < 3000 && GetActiveObject(clsid, nullptr, &running) != S_OK; ++i)
            usleep(10000);
        ASSERT_NE(running, nullptr);
        // A start is a new process: the start flags of the one before go.
        g_settings.forcedFileKind = 0;
        g_settings.clipboardFlag = g_settings.lineClipboardFlag = 0;
        app = std::make_unique<App>();
        ASSERT_EQ(app->strings().Load(bin + editor_.program + ".str"), ST_OK);
        ASSERT_EQ(app->resources().Load(bin + editor_.program + ".rct"), ST_OK);
        app->SetModuleFile(bin + editor_.program);
        args.insert(args.begin(), editor_.program);
        app->SetCommandLine(args);
        const BOOL started = app->InitInstance();
        running->Release();
        ASSERT_TRUE(started);
        view = app->GetView();
        ASSERT_NE(view, nullptr);
        pane = view->GetPane();
        ASSERT_NE(pane, nullptr);
    }
    // Ends the program as it ends: the main window closes, then ExitInstance.
    void Quit() {
        if (app == nullptr)
            return;
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->SendMessage(WM_CLOSE);
        app->ExitInstance();
        app.reset();
        view = nullptr;
        pane = nullptr;
        // The program's queue ends with it: its quit message would end the
        // next program's first loop at once.
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // Runs the message loop as the program's does, idle turns included,
    // until `done` holds or the program quits (`limitMs` at most); false
    // when the limit came first.
    template <class Done>
    bool Loop(Done done, UINT limitMs = kStagedRunLimitMs) {
        const UINT_PTR limit = SetTimer(nullptr, 0, limitMs, nullptr);
        bool inTime = true;
        MSG m;
        while (!done()) {
            if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
                if (app != nullptr)
                    app->OnIdle(0);
                if (!GetMessage(&m, nullptr, 0, 0))
                    break;
            } else if (m.message == WM_QUIT) {
                break;
            }
            if (m.message == WM_TIMER && m.hwnd == nullptr && m.wParam == limit) {
                inTime = false;
                break;
            }
            DispatchMessage(&m);
        }
        KillTimer(nullptr, limit);
        return inTime;
    }
    // Runs the messages waiting now, a quit message left out.
    static void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            if (m.message != WM_QUIT)
                DispatchMessage(&m);
    }
    std::string Text(uint32_t sentence, int side) {
        char out[2048] = {};
        pane->GetSentenceText(sentence, out, sizeof out, side, 0);
        return out;
    }

    const EditorUnderTest& editor_;
    TempDir dir;
    TestResponder responder;
    std::unique_ptr<App> app;
    CMorvView* view = nullptr;
    CMorvEdit* pane = nullptr;
};
