// ejdesk's application in a desktop, registry and program folder of the
// test's own, with ejdesk's texts and resources, the scriptable translation
// server registered as morvsrv and served on a thread of the test, a
// responder for the boxes and dialogs, and recording stand-ins for the
// web-page parts that hang on ejdesk.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "ejdesk/ejdesk_app.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/temp_dir.h"
#include "tests/app/trnsrv/fake_trnsrv.h"
#include "tests/app/trnsrv/server_thread.h"

namespace ejdesk_test {

// What the stand-ins saw, in order.
inline std::vector<std::string> g_events;
// The server of the test, and how many End calls it had when the bar went.
inline CFakeTrnSrv* g_fake = nullptr;
inline size_t g_endsWhenBarWent = 0;
// Called when the bar's buttons are enabled (null: nothing).
inline std::function<void()> g_atBarOn;

class RecordingBar : public FloatingBar {
public:
    ~RecordingBar() override {
        g_events.push_back("bar gone");
        g_endsWhenBarWent = g_fake != nullptr ? g_fake->Calls(TRN_END).size() : 0;
    }
    void Show(bool show) override { g_events.push_back(show ? "bar shown" : "bar hidden"); }
    void RequestStop() override { g_events.push_back("bar stop"); }
    void EnableButtons(bool on) override {
        g_events.push_back(on ? "bar on" : "bar off");
        if (on && g_atBarOn)
            g_atBarOn();
    }
    void RestorePosition() override { g_events.push_back("bar saved place"); }
    void MoveToBrowserCaption() override { g_events.push_back("bar on caption"); }
};

class RecordingTarget : public WebCommandTarget {
public:
    RecordingTarget(std::string name, UINT takes) : name_(std::move(name)), takes_(takes) {}
    ~RecordingTarget() override { g_events.push_back(name_ + " gone"); }
    BOOL OnCmdMsg(UINT id, int code, void*) override {
        if (code != 0 || id != takes_)
            return FALSE;
        g_events.push_back(name_ + " ran " + std::to_string(id));
        return TRUE;
    }

private:
    std::string name_;
    UINT takes_;
};

class RecordingLink : public BrowserLink {
public:
    void Link() override { g_events.push_back("link"); }
    bool ExitWithBrowser() const override { return exitWithBrowser; }
    void ExitBrowser() override { g_events.push_back("browser exit"); }
    void Unlink() override { g_events.push_back("unlink"); }
    bool exitWithBrowser = true;
};

inline RecordingLink g_link;
// The command each target takes.
constexpr UINT kBrowserCommand = 33001;
constexpr UINT kScheduleCommand = 33002;

}  // namespace ejdesk_test

class EjdeskTest : public ::testing::Test {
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
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // One desktop for the whole program, so that the names of registered
        // messages agree with those of the programs it starts; a registry of
        // each test's own.
        static TempDir desk;
        setenv("SUITE_DESKTOP", desk.path().c_str(), 1);
        setenv("SUITE_PROFILE", dir_.file("profile").c_str(), 1);
        setenv("SUITE_STAGE_DIR", dir_.file("stage").c_str(), 1);
        std::filesystem::create_directories(dir_.file("stage/bin"));
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        ASSERT_EQ(CLSIDFromString(kMorvsrvClsid, &clsid_), S_OK);
        ejdesk_test::g_events.clear();
        ejdesk_test::g_fake = &fake_;
    }
    void TearDown() override {
        Close();
        server_.reset();
        ResetStartFlags();
        g_webHooks = WebHooks{};
        unsetenv("SUITE_DESKTOP");
        unsetenv("SUITE_PROFILE");
        unsetenv("SUITE_STAGE_DIR");
    }
    static void ResetStartFlags() {
        g_settings.forcedFileKind = 0;
        g_settings.clipboardFlag = g_settings.lineClipboardFlag = g_settings.noOpenerFlag = 0;
        g_settings.autoTransFlag = g_settings.browserStartFlag = 0;
        g_patentMode = 0;
    }
    // Registers the scriptable server as morvsrv and serves it.
    void Serve() {
        ASSERT_EQ(RegisterServerClass(clsid_, kMorvsrvProgId, "ejdesk.srv"), S_OK);
        server_ = std::make_unique<ServerThread>(&fake_, clsid_);
        ASSERT_TRUE(server_->serving());
    }
    // Makes every web-page part through the recording stand-ins.
    static void InstallWebParts() {
        using namespace ejdesk_test;
        g_webHooks.makeBar = [](CWnd*) -> std::unique_ptr<FloatingBar> {
            g_events.push_back("bar made");
            return std::make_unique<RecordingBar>();
        };
        g_webHooks.makeBrowserCommands = []() -> std::unique_ptr<WebCommandTarget> {
            return std::make_unique<RecordingTarget>("browser commands", kBrowserCommand);
        };
        g_webHooks.makeScheduleCommands = []() -> std::unique_ptr<WebCommandTarget> {
            return std::make_unique<RecordingTarget>("schedule commands", kScheduleCommand);
        };
        g_webHooks.browserLink = []() -> BrowserLink* { return &g_link; };
    }
    // Writes a value into the registry at HKEY_CURRENT_USER's ejdesk
    // profile section `section` (or, with `machine`, at `section` itself
    // under HKEY_LOCAL_MACHINE) for the next application to read.
    static void SetValue(const std::string& section, const char* name, DWORD value) {
        WriteValue(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/ej\\" + section, name,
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
    CEjdeskApp& NewApp(std::vector<std::string> args = {}) {
        Close();
        ResetStartFlags();
        app_ = std::make_unique<CEjdeskApp>();
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
        EXPECT_EQ(app_->strings().Load(bin + "ejdesk.str"), ST_OK);
        EXPECT_EQ(app_->resources().Load(bin + "ejdesk.rct"), ST_OK);
        args.insert(args.begin(), "ejdesk");
        app_->SetCommandLine(args);
        app_->SetModuleFile(dir_.file("stage/bin/ejdesk"));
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

    TempDir dir_;
    CLSID clsid_;
    CFakeTrnSrv fake_;
    std::unique_ptr<ServerThread> server_;
    TestResponder responder_;
    std::unique_ptr<CEjdeskApp> app_;
};
