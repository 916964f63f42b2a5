// The browser's selection captured from another process end to end:
// ejdesk's application (in this process) with the real morvsrv from the
// stage, linked as Netscape to the browser bridge on a headless Chromium in
// a process of its own, showing an English site from a loopback server. A
// sentence of the page's notes frame is selected and the browser is the
// desktop's foreground window; the selection translation command sends
// Ctrl+C to it, the bridge copies the selection to the desktop's clipboard,
// and the editor gets the English and its Japanese. The look-up command
// gets a selected word. Both put the user's clipboard back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/docview/morv_doc.h"
#include "ejdesk/ejdesk_app.h"
#include "platform/win/clipboard.h"
#include "platform/win/foreground.h"
#include "platform/win/queue.h"
#include "support/bridge_control.h"
#include "support/loopback_site.h"
#include "support/page_road.h"
#include "support/staged_editor_test.h"
#include "web/bar/bwin.h"
#include "web/road/lark_cmd.h"

namespace capture_e2e {

constexpr const char* kSentence = "This version adds a new search window.";
constexpr DWORD kCtrlCWaitRounds = 1000;  // about a second for the browser to copy

class CaptureE2E : public StagedEditorTest<CEjdeskApp> {
protected:
    CaptureE2E() : StagedEditorTest(kEjdeskUnderTest) {}

    static void SetUpTestSuite() {
        suiteDir = new TempDir;
        SuiteDesktop();
        unsetenv("http_proxy");
        site = new LoopbackSite;
        bridge = new bridge_control::Bridge(BROWSER_BRIDGE);
    }
    static void TearDownTestSuite() {
        delete bridge;
        delete site;
        delete suiteDir;
    }
    // The bridge serves the desktop it was started in: the tests share it.
    static void SuiteDesktop() {
        setenv("SUITE_DESKTOP", suiteDir->file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", suiteDir->file("profile").c_str(), 1);
    }

    void SetUp() override {
        StagedEditorTest::SetUp();
        if (!bridge->Up())
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the capture's test needs it";
        ASSERT_TRUE(site->ok());
        SuiteDesktop();
        const DWORD on = 1;
        ASSERT_TRUE(page_road::write_settings(dir.file("cache")));
        ASSERT_TRUE(page_road::set_value("BROWSER", "AutoTran", REG_DWORD, &on, 4));
        ASSERT_TRUE(page_road::set_value("BROWSER", "ClrLoad", REG_DWORD, &on, 4));
        ASSERT_TRUE(page_road::set_value("BROWSER", "BDICFUNC", REG_DWORD, &on, 4));
        ASSERT_TRUE(
            page_road::set_value("SYSTEM", "CtrlCWaitCnt", REG_DWORD, &kCtrlCWaitRounds, 4));
        page_road::install_web_hooks();
        Start({});
        kept = RegisterClipboardFormat("CaptureTestKept");
        ASSERT_TRUE(bridge_control::browse(site->Url("/")));
        ASSERT_NE(bridge_control::shown("Text").find(kSentence), std::string::npos);
    }

    // The browser's frame window made the desktop's foreground window, as
    // a click in the browser makes it.
    bool BrowserInFront() {
        const std::string handle = bridge_control::request("SuiteBridge", "Control", "Frame");
        if (handle.size() != 4)
            return false;
        uint32_t id = 0;
        std::memcpy(&id, handle.data(), 4);
        const HWND frame = reinterpret_cast<HWND>(static_cast<uintptr_t>(id));
        return SetForegroundWindow(frame) &&
               Loop([&] { return GetForegroundWindow() == frame; }, 10000);
    }
    // The user's clipboard: a text and a format of another program.
    void SetUserClipboard() {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(CF_TEXT, "user text", 10);
        SetClipboardData(kept, "\x01\x02", 2);
        CloseClipboard();
    }
    // The clipboard's formats and bytes, "format:bytes" in order.
    std::vector<std::string> Clipboard() const {
        std::vector<std::string> out;
        if (!OpenClipboard(nullptr))
            return out;
        for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) {
            std::string bytes;
            GetClipboardData(f, &bytes);
            out.push_back(std::to_string(f) + ":" + bytes);
        }
        CloseClipboard();
        return out;
    }
    std::vector<std::string> UserClipboard() const {
        return {std::to_string(CF_TEXT) + ":" + std::string("user text", 10),
                std::to_string(kept) + ":\x01\x02"};
    }
    static bool HasJapanese(const std::string& sjis) {
        for (unsigned char c : sjis)
            if (c >= 0x81)
                return true;
        return false;
    }

    static TempDir* suiteDir;
    static LoopbackSite* site;
    static bridge_control::Bridge* bridge;
    UINT kept = 0;
};
TempDir* CaptureE2E::suiteDir = nullptr;
LoopbackSite* CaptureE2E::site = nullptr;
bridge_control::Bridge* CaptureE2E::bridge = nullptr;

TEST_F(CaptureE2E, SelectionTranslationPutsTheBrowsersSentenceAndItsJapaneseInTheEditor) {
    ASSERT_TRUE(bridge_control::poke("SuiteBridge", "Control", "Select", kSentence));
    ASSERT_TRUE(BrowserInFront());
    SetUserClipboard();
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_BROWSER_SELECTION_TRANS);
    EXPECT_EQ(Clipboard(), UserClipboard());
    EXPECT_EQ(GetForegroundWindow(), app->m_pMainWnd->m_hWnd);
    ASSERT_EQ(Text(1, 0), kSentence);
    EXPECT_TRUE(Loop([&] { return HasJapanese(Text(1, 1)); }, 60000)) << Text(1, 1);
}

TEST_F(CaptureE2E, LookUpGetsTheSelectedWordAndTheClipboardComesBack) {
    ASSERT_TRUE(bridge_control::poke("SuiteBridge", "Control", "Select", "search"));
    ASSERT_TRUE(BrowserInFront());
    SetUserClipboard();
    g_dictLookupWord.clear();
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_BROWSER_DICT_LOOKUP);
    EXPECT_EQ(g_dictLookupWord, "search");
    EXPECT_EQ(Clipboard(), UserClipboard());
    EXPECT_EQ(GetForegroundWindow(), app->m_pMainWnd->m_hWnd);
    Pump();
}

}  // namespace capture_e2e
