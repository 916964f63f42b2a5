// jedesk's application in a desktop, registry and program folder of the
// test's own, with jedesk's texts and resources, the scriptable translation
// server served on a thread of the test and a responder for the boxes and
// dialogs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/mainfrm/mainfrm.h"
#include "app/settings/settings.h"
#include "jedesk/jedesk_app.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/temp_dir.h"
#include "tests/app/trnsrv/fake_trnsrv.h"
#include "tests/app/trnsrv/server_thread.h"

class JedeskTest : public ::testing::Test {
public:
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_QUIT)
                DispatchMessage(&msg);
    }

protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // One desktop for the whole program, so that the names of registered
        // messages, which a process numbers once, agree with those of the
        // programs it starts; a registry of each test's own.
        static TempDir desk;
        setenv("SUITE_DESKTOP", desk.path().c_str(), 1);
        setenv("SUITE_PROFILE", dir_.file("profile").c_str(), 1);
        setenv("SUITE_STAGE_DIR", dir_.file("stage").c_str(), 1);
        std::filesystem::create_directories(dir_.file("stage/bin"));
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        ASSERT_EQ(CLSIDFromString(kJesrvClsid, &clsid_), S_OK);
    }
    void TearDown() override {
        Close();
        server_.reset();
        ResetStartFlags();
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
        unsetenv("SUITE_STAGE_DIR");
    }
    static void ResetStartFlags() {
        g_settings.forcedFileKind = 0;
        g_settings.clipboardFlag = 0;
        g_settings.lineClipboardFlag = 0;
        g_settings.noOpenerFlag = 0;
        g_patentMode = 0;
    }

    // Registers the scriptable server and serves it.
    void Serve() {
        ASSERT_EQ(RegisterServerClass(clsid_, kJesrvProgId, kJesrvProgram), S_OK);
        server_ = std::make_unique<ServerThread>(&fake_, clsid_);
        ASSERT_TRUE(server_->serving());
    }
    // Writes a number into jedesk's profile section `section` for the next
    // application to read.
    static void SetProfileNumber(const std::string& section, const char* name, DWORD value) {
        HKEY key = nullptr;
        const std::string path = "Software\\Zenk\\CompaVerbant/je\\" + section;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
        RegCloseKey(key);
    }
    // A new application (ending the one before) with the texts and
    // resources of the build's program folder and `args` after the program.
    CJedeskApp& NewApp(std::vector<std::string> args = {}) {
        Close();
        ResetStartFlags();
        app_ = std::make_unique<CJedeskApp>();
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
        EXPECT_EQ(app_->strings().Load(bin + "jedesk.str"), ST_OK);
        EXPECT_EQ(app_->resources().Load(bin + "jedesk.rct"), ST_OK);
        args.insert(args.begin(), "jedesk");
        app_->SetCommandLine(args);
        app_->SetModuleFile(dir_.file("stage/bin/jedesk"));
        return *app_;
    }
    // Ends the application as the program does: the main window closes,
    // then ExitInstance.
    void Close() {
        if (app_ == nullptr)
            return;
        if (app_->m_pMainWnd != nullptr)
            app_->m_pMainWnd->SendMessage(WM_CLOSE);
        Pump();
        app_->ExitInstance();
        app_.reset();
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& b : responder_.boxes())
            texts.push_back(b.text);
        return texts;
    }
    // The calls of `methods` the server got, in order.
    std::vector<long> CallsOf(std::initializer_list<long> methods) {
        std::vector<long> order;
        for (long id : fake_.Dispids())
            if (std::find(methods.begin(), methods.end(), id) != methods.end())
                order.push_back(id);
        return order;
    }

    TempDir dir_;
    CLSID clsid_;
    CFakeTrnSrv fake_;
    std::unique_ptr<ServerThread> server_;
    TestResponder responder_;
    std::unique_ptr<CJedeskApp> app_;
};
