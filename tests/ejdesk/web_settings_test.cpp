// ejdesk's browser groups in the running program: read at the start, and
// the setup command's sheet with the web pages, whose OK and cache button
// reach the floating bar and the web hooks.
#include "app/setup/setup_sheet.h"
#include "app/setup/web_pages.h"
#include "tests/ejdesk/ejdesk_fixture.h"

namespace {

using ejdesk_test::g_events;

class EjdeskWebSettingsTest : public EjdeskTest {
protected:
    void SetProfileText(const char* section, const char* name, const std::string& value) {
        WriteValue(HKEY_CURRENT_USER, std::string("Software\\Zenk\\CompaVerbant/ej\\") + section,
                   name, REG_SZ, value.c_str(), DWORD(value.size() + 1));
    }
    // Runs the view's setup command; `act` gets the sheet.
    void RunSheet(CEjdeskApp& app, const std::function<void(CSetupSheet&)>& act) {
        responder_.ScriptDialog([&](HWND sheet, UINT) {
            act(*static_cast<CSetupSheet*>(CWnd::FromHandlePermanent(sheet)));
        });
        app.GetView()->SendMessage(WM_COMMAND, ID_SETUP_SHEET);
    }
};

TEST_F(EjdeskWebSettingsTest, StartReadsTheBrowserGroups) {
    Serve();
    SetProfileNumber("BROWSER", "TYPE", BK_NONE);
    SetProfileNumber("BROWSER", "BUTTON", kButtonDictionary | kButtonVertical);
    SetProfileNumber("BROWSER", "TranCacheSize", 40);
    SetProfileNumber("BROWSER", "TranCacheMask", 0x000100FF);
    SetProfileNumber("SYSTEM", "OKA", 1);
    SetProfileText("BROWSER", "RefStr", "#");
    CEjdeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(g_settings.browser.kind, BK_NONE);
    EXPECT_EQ(g_settings.browser.buttonMask, kButtonDictionary | kButtonVertical);
    EXPECT_EQ(g_settings.browser.cacheSize, 40);
    EXPECT_EQ(g_settings.browser.cacheMatchMask, 0x000100FFu);
    EXPECT_EQ(g_settings.browser.showAdvanced, 1);
    EXPECT_EQ(g_settings.browser.quoteMarks, "#");
    EXPECT_EQ(g_settings.browser.exitWithBrowser, 0);
    Close();
}

TEST_F(EjdeskWebSettingsTest, SetupSheetReachesTheBarAndTheHooks) {
    Serve();
    InstallWebParts();
    static std::vector<std::string> hooked;
    hooked.clear();
    g_webHooks.clearCache = [] { hooked.push_back("cache cleared"); };
    g_webHooks.watchExit = [](bool on) { hooked.push_back(on ? "watch on" : "watch off"); };
    SetProfileNumber("BROWSER", "TYPE", BK_NONE);
    CEjdeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    g_settings.setupStartPage = 2;
    g_events.clear();
    int pages = 0;
    RunSheet(app, [&](CSetupSheet& sheet) {
        pages = sheet.GetPageCount();
        ASSERT_TRUE(sheet.SetActivePage(3));
        ControlClick(GetDlgItem(sheet.envPage->m_hWnd, 1063));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(hooked, std::vector<std::string>({"cache cleared"}));
    // The browser page was shown: applying it hides and shows the bar.
    EXPECT_EQ(g_events, std::vector<std::string>({"bar hidden", "bar shown"}));
    Close();
}

}  // namespace
