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
#include "support/browser_suite.h"
#include "support/clipboard_lines.h"
#include "support/page_road.h"
#include "support/staged_editor_test.h"
#include "web/bar/bwin.h"
#include "web/road/lark_cmd.h"

namespace capture_e2e {

constexpr const char* kSentence = "This version adds a new search window.";
constexpr DWORD kCtrlCWaitRounds = 1000;  // about a second for the browser to copy

class CaptureE2E : public BrowserEditorTest<CaptureE2E> {
public:
    static constexpr const char* kSiteFolder = SUITE_SOURCE_DIR "/tests/support/site";

protected:
    void SetUp() override {
        BrowserEditorTest::SetUp();
        if (SetUpStopped())
            return;
        const DWORD on = 1;
        ASSERT_TRUE(page_road::set_value("BROWSER", "AutoTran", REG_DWORD, &on, 4));
        ASSERT_TRUE(page_road::set_value("BROWSER", "ClrLoad", REG_DWORD, &on, 4));
        ASSERT_TRUE(page_road::set_value("BROWSER", "BDICFUNC", REG_DWORD, &on, 4));
        ASSERT_TRUE(
            page_road::set_value("SYSTEM", "CtrlCWaitCnt", REG_DWORD, &kCtrlCWaitRounds, 4));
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

    UINT kept = 0;
};

TEST_F(CaptureE2E, SelectionTranslationPutsTheBrowsersSentenceAndItsJapaneseInTheEditor) {
    ASSERT_TRUE(bridge_control::poke("SuiteBridge", "Control", "Select", kSentence));
    ASSERT_TRUE(BrowserInFront());
    SetUserClipboard();
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_BROWSER_SELECTION_TRANS);
    EXPECT_EQ(clipboard_lines(), UserClipboard());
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
    EXPECT_EQ(clipboard_lines(), UserClipboard());
    EXPECT_EQ(GetForegroundWindow(), app->m_pMainWnd->m_hWnd);
    Pump();
}

}  // namespace capture_e2e
