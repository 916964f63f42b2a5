// One editor's application (jedesk or ejdesk) in a desktop, registry and
// program folder of the test's own, with the program's texts and resources
// from the build's program folder, the scriptable translation server served
// on a thread of the test and a responder for the boxes and dialogs. A
// program's fixture derives from EditorAppTest<its application> and names
// the program with an EditorUnderTest.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/editor_under_test.h"
#include "support/temp_dir.h"
#include "tests/app/trnsrv/fake_trnsrv.h"
#include "tests/app/trnsrv/server_thread.h"

template <typename App>
class EditorAppTest : public ::testing::Test {
public:
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_QUIT)
                DispatchMessage(&msg);
    }
    // Takes the waiting commands off the queue without running them, in
    // order.
    static std::vector<UINT> TakeCommands() {
        std::vector<UINT> commands;
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            commands.push_back(static_cast<UINT>(msg.wParam & 0xFFFF));
        return commands;
    }

protected:
    explicit EditorAppTest(const EditorUnderTest& editor) : editor_(editor) {}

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
        ASSERT_EQ(CLSIDFromString(editor_.serverClsid, &clsid_), S_OK);
    }
    void TearDown() override {
        Close();
        server_.reset();
        ResetStartFlags();
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
        unsetenv("SUITE_STAGE_DIR");
    }
    // The start flags that the command line sets, cleared.
    virtual void ResetStartFlags() {
        g_settings.forcedFileKind = 0;
        g_settings.clipboardFlag = g_settings.lineClipboardFlag = g_settings.noOpenerFlag = 0;
        g_patentMode = 0;
    }

    // Registers the scriptable server as the editor's and serves it.
    void Serve() {
        ASSERT_EQ(RegisterServerClass(clsid_, editor_.serverProgId, editor_.serverProgram), S_OK);
        server_ = std::make_unique<ServerThread>(&fake_, clsid_);
        ASSERT_TRUE(server_->serving());
    }
    // Writes a number into the editor's profile section `section` for the
    // next application to read.
    void SetProfileNumber(const std::string& section, const char* name, DWORD value) {
        WriteValue(HKEY_CURRENT_USER,
                   std::string("Software\\Zenk\\") + editor_.profile + "\\" + section, name,
                   REG_DWORD, &value, 4);
    }
    static void WriteValue(HKEY root, const std::string& path, const char* name, DWORD type,
                           const void* data, DWORD size) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                 nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, name, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }
    // A new application (ending the one before) with the texts and
    // resources of the build's program folder and `args` after the program.
    App& NewApp(std::vector<std::string> args = {}) {
        Close();
        ResetStartFlags();
        app_ = std::make_unique<App>();
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/" + editor_.program;
        EXPECT_EQ(app_->strings().Load(bin + ".str"), ST_OK);
        EXPECT_EQ(app_->resources().Load(bin + ".rct"), ST_OK);
        args.insert(args.begin(), editor_.program);
        app_->SetCommandLine(args);
        app_->SetModuleFile(dir_.file(std::string("stage/bin/") + editor_.program));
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

    const EditorUnderTest& editor_;
    TempDir dir_;
    CLSID clsid_;
    CFakeTrnSrv fake_;
    std::unique_ptr<ServerThread> server_;
    TestResponder responder_;
    std::unique_ptr<App> app_;
};
