// The clipboard translation in a desktop, registry and program folder of the
// test's own: an application with jedesk's texts and resources (dialog 184
// and the messages both programs share), the scriptable translation server
// served on a thread of the test, a client attached to it, a main window and
// a responder for the boxes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/cliptrans/cliptrans.h"
#include "app/trnsrv/transrv.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/mfc/wnd.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/jedesk_app.h"
#include "support/temp_dir.h"
#include "tests/app/trnsrv/fake_trnsrv.h"
#include "tests/app/trnsrv/server_thread.h"

class ClipboardTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // One desktop for the whole program (the running-object table and the
        // clipboard live there); a registry of each test's own.
        static TempDir desk;
        set_up_jedesk_app(app_, desk.path());
        setenv("SUITE_PROFILE", dir_.file("profile").c_str(), 1);
        setenv("SUITE_STAGE_DIR", dir_.file("stage").c_str(), 1);
        std::filesystem::create_directories(dir_.file("stage/bin"));
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(kJesrvClsid, &clsid), S_OK);
        ASSERT_EQ(RegisterServerClass(clsid, kJesrvProgId, kJesrvProgram), S_OK);
        server_ = std::make_unique<ServerThread>(&fake_, clsid);
        ASSERT_TRUE(server_->serving());
        trn_ = std::make_unique<Transrv>();
        ASSERT_TRUE(trn_->Attached());
        ASSERT_EQ(trn_->Init("/stage/", 30000), 0);
        main_.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200},
                       nullptr, 0);
        app_.m_pMainWnd = &main_;
        app_.SetMainWindow(true);
    }
    void TearDown() override {
        app_.m_pMainWnd = nullptr;
        main_.DestroyWindow();
        trn_.reset();
        server_.reset();
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
        unsetenv("SUITE_STAGE_DIR");
    }
    static void PutClipboard(const std::string& text) {
        OpenClipboard(nullptr);
        EmptyClipboard();
        SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
        CloseClipboard();
    }
    static std::string ClipboardText() {
        std::string data;
        OpenClipboard(nullptr);
        GetClipboardData(CF_TEXT, &data);
        CloseClipboard();
        return data.substr(0, data.find('\0'));
    }
    // Whether ID_APP_EXIT was posted to the main window.
    bool ExitPosted() {
        MSG msg;
        bool exit = false;
        while (PeekMessage(&msg, main_.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            exit = exit || (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_APP_EXIT);
        return exit;
    }
    // The server answers `source` with `status`.
    void Script(const std::string& source, long status) {
        std::lock_guard guard(fake_.lock());
        fake_.sentences[source] = FakeSentence{status, ""};
    }
    void SetStatus(long method, long status) {
        std::lock_guard guard(fake_.lock());
        fake_.statuses[method] = status;
    }
    // The sources the server was asked to translate, in order.
    std::vector<std::string> Translated() {
        std::vector<std::string> sources;
        for (const FakeCall& call : fake_.Calls(TRN_TRANSLATE_SIMPLE))
            sources.push_back(call.args.at(2).bytes);
        return sources;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& b : responder_.boxes())
            texts.push_back(b.text);
        return texts;
    }

    TempDir dir_;
    CWinApp app_{"CompaVerbant/je"};
    CFakeTrnSrv fake_;
    std::unique_ptr<ServerThread> server_;
    TestResponder responder_;
    std::unique_ptr<Transrv> trn_;
    CWnd main_;
};
