// The view's setup command: the sheet opens on the store's start tab, what
// OK stores reaches the store, an automation client hears that the sheet
// closed, a registration without a writable dictionary opens the sheet on
// its dictionary tab; the keys of the setup and word commands.
#include "app/res/resource.h"
#include "app/setup/setup_sheet.h"
#include "dictools/dialogs/dic_lookup_dlg.h"
#include "dictools/diccode/dic_codes.h"
#include "platform/win/resources.h"
#include "tests/app/docview/docview_env.h"

namespace {

class ViewSetupTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StartServer();
        MakeDocument();
        g_settings.gcNotStarted = 0;  // no checker to start
        g_settings.spellMode = 0;
        WNDCLASS wc;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "SetupClient";
        RegisterClass(&wc);
        clientWindow = CreateWindowEx(0, "SetupClient", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        ASSERT_NE(clientWindow, nullptr);
        // A window id is used again: drop what was posted to an earlier one.
        SetupClosedNotices();
    }
    void TearDown() override {
        FreeDicCodes();
        g_settings.writableUserDic = 0;
        g_settings.setupStartPage = 0;
        DocviewTest::TearDown();
        DestroyWindow(clientWindow);
    }
    // The next sheet: the tab it opened on to `tab`, then `act` on it.
    void Sheet(int* tab, std::function<void(CSetupSheet&)> act) {
        responder.ScriptDialog([=](HWND d, UINT) {
            auto* sheet = dynamic_cast<CSetupSheet*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(sheet, nullptr);
            *tab = sheet->GetActiveIndex();
            act(*sheet);
        });
    }
    // How many times the client window was told that the sheet closed.
    int SetupClosedNotices() {
        int notices = 0;
        MSG m;
        while (PeekMessage(&m, clientWindow, WM_TRNSSETUPCLOSE, WM_TRNSSETUPCLOSE, PM_REMOVE))
            ++notices;
        return notices;
    }

    HWND clientWindow = nullptr;
};

TEST_F(ViewSetupTest, TheCommandRunsTheSheetOnItsStartTabAndSavesOnOk) {
    EXPECT_TRUE(Enabled(ID_SETUP_SHEET));
    view->runMode = RUN_ALL;
    EXPECT_FALSE(Enabled(ID_SETUP_SHEET));
    view->runMode = RUN_IDLE;

    g_settings.setupStartPage = SETUP_TAB_SPELL;
    int tab = -1;
    Sheet(&tab, [](CSetupSheet& sheet) {
        ControlClick(GetDlgItem(sheet.spellPage.m_hWnd, 1002));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    view->SendMessage(WM_COMMAND, ID_SETUP_SHEET, 0);
    EXPECT_EQ(tab, SETUP_TAB_SPELL);
    EXPECT_EQ(g_settings.spellMode, 1);
    EXPECT_EQ(SetupClosedNotices(), 0);  // no client

    // A client that opened the document hears of the close, Cancel too.
    ASSERT_EQ(doc->TranOpen(1, long(reinterpret_cast<uintptr_t>(clientWindow)), "client"), TRAN_OK);
    g_settings.setupStartPage = SETUP_TAB_MODE;
    Sheet(&tab, [](CSetupSheet& sheet) { ControlClick(GetDlgItem(sheet.m_hWnd, IDCANCEL)); });
    view->SendMessage(WM_COMMAND, ID_SETUP_SHEET, 0);
    EXPECT_EQ(tab, SETUP_TAB_MODE);
    EXPECT_EQ(SetupClosedNotices(), 1);
    EXPECT_EQ(g_settings.spellMode, 1);
    doc->TranClose();
}

TEST_F(ViewSetupTest, ARegistrationWithoutAWritableDictionaryOpensTheDictionaryTab) {
    ServeDictionaryCodes();
    g_settings.writableUserDic = 0;
    g_settings.setupStartPage = SETUP_TAB_SPELL;
    responder.Script({IDYES});
    int tab = -1;
    Sheet(&tab, [](CSetupSheet& sheet) { ControlClick(GetDlgItem(sheet.m_hWnd, IDCANCEL)); });
    Command(ID_DICT_REGISTER);
    EXPECT_EQ(tab, SETUP_TAB_DIC);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Message(40862), Message(40863)}));
}

TEST_F(ViewSetupTest, ControlKeysReachTheSetupAndWordCommands) {
    const struct {
        WORD key;
        UINT command;
    } cases[] = {{'M', ID_SETUP_SHEET},
                 {'B', ID_WORD_CORRESPOND},
                 {'Y', ID_WORD_CHANGE},
                 {'D', ID_DICT_LOOKUP},
                 {'G', ID_REFDIC}};
    for (const auto& c : cases) {
        EXPECT_EQ(FindAccelerator(kFrameId, c.key, true, false, false), c.command) << c.key;
        EXPECT_EQ(FindAccelerator(kFrameId, c.key, false, false, false), 0u) << c.key;
    }
}

}  // namespace
