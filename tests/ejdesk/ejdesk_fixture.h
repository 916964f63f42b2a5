// ejdesk's application in a desktop, registry and program folder of the
// test's own, with ejdesk's texts and resources, the scriptable translation
// server registered as morvsrv and served on a thread of the test, a
// responder for the boxes and dialogs, and recording stand-ins for the
// web-page parts that hang on ejdesk.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ejdesk/ejdesk_app.h"
#include "support/editor_app_test.h"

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

class EjdeskTest : public EditorAppTest<CEjdeskApp> {
protected:
    EjdeskTest() : EditorAppTest(kEjdeskUnderTest) {}

    void SetUp() override {
        EditorAppTest::SetUp();
        ejdesk_test::g_events.clear();
        ejdesk_test::g_fake = &fake_;
    }
    void TearDown() override {
        EditorAppTest::TearDown();
        g_webHooks = WebHooks{};
    }
    void ResetStartFlags() override {
        EditorAppTest::ResetStartFlags();
        g_settings.autoTransFlag = g_settings.browserStartFlag = 0;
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
};
