// ejdesk's setup sheet and its web pages over ejdesk's settings store: the
// page set, what OK saves and in which order, Cancel, and the browser,
// environment and advanced pages' controls.
#include "app/setup/web_pages.h"

#include <functional>

#include "app/setup/ej_mode_page.h"
#include "tests/app/settings/ej_web_fixture.h"

namespace {

// The options server's calls in the shared log.
class LoggingServer : public FakeServer {
public:
    // The log is held by reference, so calls to this server and to the fixture's pane land in one
    // list and their relative order can be compared.
    explicit LoggingServer(std::vector<std::string>& log) : log_(log) {}
    int SetMode(const std::string& mode) override {
        // The entry is written before the base class answers, so the order is recorded whatever
        // status comes back.
        log_.push_back("mode");
        return FakeServer::SetMode(mode);
    }
    int SetDictName(const std::string& list, int apply) override {
        log_.push_back("dict");
        return FakeServer::SetDictName(list, apply);
    }

private:
    std::vector<std::string>& log_;
};

bool item_enabled(CWnd& page, int id) {
    return IsWindowEnabled(GetDlgItem(page.m_hWnd, id)) != FALSE;
}

bool item_checked(CWnd& page, int id) {
    return page.IsDlgButtonChecked(id) == BST_CHECKED;
}

// Runs the whole setup sheet modally against a logging server and pane. A test prepares `ej`, lets
// Run drive the sheet through a scripted user, then compares `ej`, the stored profile and the log.
class EjSheetTest : public EjWebTest {
protected:
    void SetUp() override {
        EjWebTest::SetUp();
        ej.gcNotStarted = 0;  // no checker to start
        ej.dictList = {{"基本語辞書", DK_BASIC}, {}};
        targets.client = &server;
        targets.pane = &pane;
    }
    void TearDown() override {
        // The pane pointer is dropped before the base tears down, so nothing there can reach this
        // fixture's pane through `targets`.
        targets.pane = nullptr;
        EjWebTest::TearDown();
    }
    // Runs ejdesk's sheet, whose user does `act`.
    INT_PTR Run(const std::function<void(CSetupSheet&)>& act) {
        CSetupSheet sheet(nullptr, ej, &defs);
        // The user's actions must be scripted before DoModalAndSave, which comes back only when
        // the sheet has closed. For the same reason each `act` ends with a click on IDOK or
        // IDCANCEL.
        responder.ScriptDialog([&](HWND, UINT) { act(sheet); });
        return sheet.DoModalAndSave();
    }
    static void Click(CSetupSheet& sheet, int id) { ControlClick(GetDlgItem(sheet.m_hWnd, id)); }
    static void Click(CWnd& page, int id) { ControlClick(GetDlgItem(page.m_hWnd, id)); }
    bool Stored(const char* section, const char* name) {
        // Works by a default that the sheet is not expected to write: getting "none" back means
        // the key is absent. A key holding the text "none" would count as absent too.
        return app.GetProfileString(section, name, "none") != "none";
    }

    // `log` belongs to a base class and so exists before these two members bind to it.
    LoggingServer server{log};
    QuoteLoggingPane pane{log};
    // The sheet gets the address of this list, so a test fills it before calling Run.
    std::vector<BrowserDef> defs;
};

TEST_F(EjSheetTest, PagesInTabOrderWithTheAdvancedPageOnlyWhenAsked) {
    struct Case {
        int oka;
        std::vector<UINT> pages;
    } const cases[] = {
        {0,
         {IDD_EJ_PAGE_MODE, IDD_PAGE_DIC, IDD_PAGE_BROWSER, IDD_PAGE_ENV, IDD_PAGE_SPELL,
          IDD_PAGE_FONTCOLOR}},
        {1,
         {IDD_EJ_PAGE_MODE, IDD_PAGE_DIC, IDD_PAGE_BROWSER, IDD_PAGE_ENV, IDD_PAGE_SPELL,
          IDD_PAGE_FONTCOLOR, IDD_PAGE_ADVANCED}},
    };
    for (const Case& c : cases) {
        ej.browser.showAdvanced = c.oka;
        ej.setupStartPage = 6;  // the advanced page's tab
        std::vector<UINT> pages;
        // Starts at a value no tab has, so the check below also fails if the scripted user never
        // ran.
        int opened = -1;
        Run([&](CSetupSheet& sheet) {
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                pages.push_back(sheet.GetPage(i)->GetTemplateId());
            opened = sheet.GetActiveIndex();
            Click(sheet, IDCANCEL);
        });
        EXPECT_EQ(pages, c.pages) << c.oka;
        // Without the advanced page its tab is no tab: the dictionaries open.
        EXPECT_EQ(opened, c.oka != 0 ? 6 : SETUP_TAB_DIC) << c.oka;
    }
}

TEST_F(EjSheetTest, CancelWritesNothingButRemembersThePage) {
    ej.browser.showAdvanced = 1;
    // An impossible start page: the 3 expected afterwards can only have been written by the sheet.
    ej.setupStartPage = -1;
    Run([&](CSetupSheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            ASSERT_TRUE(sheet.SetActivePage(i));
        // The loop ended on the last tab, so going back to 3 tells the page active at closing
        // apart from the last one first shown.
        ASSERT_TRUE(sheet.SetActivePage(3));
        Click(*sheet.envPage, 1051);  // use the cache: off
        Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(ej.setupStartPage, 3);
    EXPECT_TRUE(log.empty());
    for (const char* name : {"TYPE", "BUTTON", "UseTranCache", "TranCacheMask", "RefStr"})
        EXPECT_FALSE(Stored("BROWSER", name)) << name;
    EXPECT_FALSE(Stored("MODE", "Nakaguro"));
    // The click cleared the check box only in the dialog; without OK the setting in memory keeps
    // its 1.
    EXPECT_EQ(ej.browser.useCache, 1);
}

TEST_F(EjSheetTest, OkSavesOnlyTheShownPagesInItsOrder) {
    // Only the environment page was shown.
    ej.setupStartPage = 3;
    Run([&](CSetupSheet& sheet) {
        Click(*sheet.envPage, 1051);
        Click(sheet, IDOK);
    });
    // The pane's single entry comes from the environment page. No "relayout", "dict" or "mode"
    // appears, because the pages behind those were not shown.
    EXPECT_EQ(log, std::vector<std::string>({"quotes 0 >|"}));
    // The default of 9 separates a stored 0 from a missing key, which would read as 9.
    EXPECT_EQ(app.GetProfileInt("BROWSER", "UseTranCache", 9), 0u);
    for (const char* name : {"TYPE", "BUTTON", "TranCacheMask"})
        EXPECT_FALSE(Stored("BROWSER", name)) << name;
    EXPECT_FALSE(Stored("MODE", "Nakaguro"));

    // Every page shown: browser, environment, advanced, spelling, font,
    // dictionaries, options.
    log.clear();
    ej.browser.showAdvanced = 1;
    // The upper half stands for bits that the page must carry through untouched. Clearing bit 0
    // turns 0x123400FF into 0x123400FE, the value expected in the store below.
    ej.browser.cacheMatchMask = 0x12340000 | 0xFF;
    ej.setupStartPage = 0;
    Run([&](CSetupSheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            ASSERT_TRUE(sheet.SetActivePage(i));
        // The advanced page is the last tab, so the loop has just left it active and its controls
        // exist.
        Click(*sheet.advPage, 1099);  // match bit 0 off
        Click(sheet, IDOK);
    });
    // Save order differs from tab order: the options page is the first tab, yet its "mode" comes
    // last, after the "dict" of the dictionaries page.
    EXPECT_EQ(log, std::vector<std::string>(
                       {"relayout", "hide", "show", "relayout", "quotes 0 >|", "dict", "mode"}));
    EXPECT_EQ(app.GetProfileInt("BROWSER", "TYPE", 9), unsigned(BK_NONE));
    EXPECT_EQ(app.GetProfileInt("BROWSER", "BUTTON", 9), 0u);
    EXPECT_EQ(app.GetProfileInt("BROWSER", "TranCacheMask", 9), 0x123400FEu);
    EXPECT_EQ(app.GetProfileInt("MODE", "Nakaguro", 9), 1u);
}

TEST_F(EjSheetTest, BrowserPageShowsTheStoreAndSavesItsChoice) {
    const std::string fox = Register("fox.exe");
    // The stored path ends in fox.exe, so the radio button for this browser kind takes its label
    // from the matching definition, not the built-in name.
    defs = {{"fox.exe", "きつね", ""}};
    ej.browser.kind = BK_IE;
    ej.browser.iePath = fox;
    ej.browser.netscapePath = "/opt/netscape";
    ej.browser.buttonMask = kButtonPageTranslation | kButtonSettings | kButtonVertical;
    ej.browser.dicFunction = 1;
    ej.browser.keepBarPosition = 0;
    ej.setupStartPage = 2;
    std::string label;
    std::vector<bool> checks, enables;
    Run([&](CSetupSheet& sheet) {
        CBrwsPage& p = *sheet.brwsPage;
        label = p.GetDlgItemText(1060);
        // The order of these ids is the order of the expected `checks` below; the same holds for
        // the next loop and `enables`.
        for (int id : {1060, 1040, 1042, 1041, 1001, 1052, 1091, 1045})
            checks.push_back(item_checked(p, id));
        for (int id : {1056, 1057, 1058, 1040, 1052})
            enables.push_back(item_enabled(p, id));
        // The Netscape path is shown even though the other browser is the chosen one.
        EXPECT_EQ(p.GetDlgItemText(1055), "/opt/netscape");
        Click(p, 1042);  // bilingual on
        Click(p, 1091);  // horizontal
        Click(sheet, IDOK);
    });
    EXPECT_EQ(label, "きつね");
    EXPECT_EQ(checks, std::vector<bool>({true, true, false, false, true, false, true, false}));
    // Of the three browse buttons, 1056 to 1058, only the chosen browser's own is enabled.
    EXPECT_EQ(enables, std::vector<bool>({false, true, false, true, true}));
    // Two clicks, two bits: bilingual is added and vertical removed, while page translation and
    // settings stay. The store holds the same three flags as 0x0B.
    EXPECT_EQ(ej.browser.buttonMask, kButtonPageTranslation | kButtonBilingual | kButtonSettings);
    EXPECT_EQ(ej.browser.dicFunction, 1);
    EXPECT_EQ(app.GetProfileInt("BROWSER", "BUTTON", 99), 0x0Bu);
    EXPECT_EQ(app.GetProfileString("BROWSER", "IEPATH"), fox);
    EXPECT_EQ(app.GetProfileInt("BROWSER", "BDICFUNC", 9), 1u);
}

TEST_F(EjSheetTest, ChoosingABrowserWithoutItsPathBrowsesFirst) {
    const std::string fox = Register("fox.exe");
    const std::string netscape = dir.path() + "/netscape";
    Touch(netscape);
    defs = {{"fox.exe", "きつね", ""}, {"owl.exe", "ふくろう", ""}};
    struct Case {
        const char* name;
        int radio;
        std::string answer;  // the browse dialog's; empty cancels
        int kind;
        std::string title, filter;
    } const cases[] = {
        {"cancelled: the kind stays", 1060, "", BK_NETSCAPE, "ブラウザを選択してください",
         "fox.exe;owl.exe;Iexplore.exe|fox.exe;owl.exe;Iexplore.exe||"},
        {"chosen", 1060, fox, BK_IE, "ブラウザを選択してください",
         "fox.exe;owl.exe;Iexplore.exe|fox.exe;owl.exe;Iexplore.exe||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's OK changed these settings, so each case sets them afresh.
        ej.browser.kind = BK_NETSCAPE;
        ej.browser.netscapePath = netscape;
        ej.browser.iePath = "";
        ej.browser.exitWithBrowser = 1;
        ej.setupStartPage = 2;
        responder.ScriptFile(c.answer);
        // The responder keeps its dialogs across cases, so only growth from this count shows that
        // the click opened exactly one.
        const size_t dialogs = responder.fileDialogs().size();
        std::string label;
        Run([&](CSetupSheet& sheet) {
            CBrwsPage& p = *sheet.brwsPage;
            Click(p, c.radio);
            label = p.GetDlgItemText(1060);
            Click(sheet, IDOK);
        });
        ASSERT_EQ(responder.fileDialogs().size(), dialogs + 1);
        const OPENFILENAME& ofn = responder.fileDialogs().back();
        EXPECT_EQ(ofn.title, c.title);
        EXPECT_EQ(ofn.filter, c.filter);
        EXPECT_NE(ofn.flags & OFN_FILEMUSTEXIST, 0u);
        EXPECT_EQ(ej.browser.kind, c.kind);
        // The exit watch survives only with Netscape. A cancelled browse keeps that kind and the
        // 1; picking fox.exe changes the kind and the flag drops to 0.
        EXPECT_EQ(ej.browser.exitWithBrowser, c.kind == BK_NETSCAPE ? 1 : 0);
        // A cancelled browse leaves the path empty and so the built-in name; the chosen fox.exe
        // switches the label to its definition's name.
        EXPECT_EQ(label, c.answer.empty() ? "ｲﾝﾀｰﾈｯﾄｴｸｽﾌﾟﾛｰﾗ" : "きつね");
    }
    // No browser: nothing to browse, the browser's controls off; the exit
    // watch of the old Netscape choice is switched off on save.
    log.clear();
    // The last case left another kind behind. Netscape with its exit watch is set again so that
    // choosing no browser has something to switch off.
    ej.browser.kind = BK_NETSCAPE;
    ej.browser.exitWithBrowser = 1;
    const size_t dialogs = responder.fileDialogs().size();
    std::vector<bool> enables;
    Run([&](CSetupSheet& sheet) {
        CBrwsPage& p = *sheet.brwsPage;
        Click(p, 1061);
        for (int id : {1056, 1057, 1058, 1040, 1052})
            enables.push_back(item_enabled(p, id));
        Click(sheet, IDOK);
    });
    EXPECT_EQ(responder.fileDialogs().size(), dialogs);
    EXPECT_EQ(enables, std::vector<bool>(5, false));
    EXPECT_EQ(ej.browser.kind, BK_NONE);
    EXPECT_EQ(log.front(), "watch off");
}

TEST_F(EjSheetTest, BrowseOpensInTheFolderOfTheCurrentProgram) {
    // Without definitions, the title and filter fall back to the built-in browser alone.
    defs.clear();
    ej.browser.kind = BK_IE;
    // In Shift JIS the second byte of 表 is 0x5C, the same as a backslash, so the folder must come
    // out whole although one of its characters contains a separator byte.
    ej.browser.iePath = "C:\\表\\ie\\iexplore.exe";
    ej.setupStartPage = 2;
    responder.ScriptFile("");
    Run([&](CSetupSheet& sheet) {
        Click(*sheet.brwsPage, 1057);
        Click(sheet, IDCANCEL);
    });
    ASSERT_FALSE(responder.fileDialogs().empty());
    const OPENFILENAME& ofn = responder.fileDialogs().back();
    EXPECT_EQ(ofn.title, "ｲﾝﾀｰﾈｯﾄｴｸｽﾌﾟﾛｰﾗを選択してください");
    EXPECT_EQ(ofn.filter, "Iexplore.exe|Iexplore.exe||");
    EXPECT_EQ(ofn.initialDir, "C:\\表\\ie\\");
    EXPECT_EQ(ofn.file, "iexplore.exe");
}

TEST_F(EjSheetTest, QuotationMarksAreCheckedWhenTheirBoxIsLeft) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* box;  // null: accepted
    } const cases[] = {
        {"#", "#", nullptr},
        {"ｱ>", "ｱ>", nullptr},  // half-width kana are single bytes
        {"", ">|", "削除する引用文字が空です。\n設定を元に戻します"},
        {">表", ">|", "削除する引用文字に全角文字は設定できません。\n設定を元に戻します"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // With removal off, the edit box would be disabled and could not be typed in.
        ej.browser.removeQuotes = 1;
        ej.browser.quoteMarks = ">|";
        ej.setupStartPage = 3;
        const size_t boxes = responder.boxes().size();
        std::string after;
        Run([&](CSetupSheet& sheet) {
            CEnvPage& p = *sheet.envPage;
            EXPECT_TRUE(item_enabled(p, 1096));
            p.SetDlgItemText(1096, c.typed);
            // The check runs on losing the focus, so the box must first have it. Moving on to
            // another control then triggers the check before OK is clicked.
            SetFocus(GetDlgItem(p.m_hWnd, 1096));
            SetFocus(GetDlgItem(p.m_hWnd, 1051));
            after = p.GetDlgItemText(1096);
            Click(sheet, IDOK);
        });
        // A refused text is replaced at once in the box by the stored marks, so the OK that
        // follows saves ">|" again.
        EXPECT_EQ(after, c.kept);
        EXPECT_EQ(ej.browser.quoteMarks, c.kept);
        const std::vector<std::string> shown = Boxes();
        // An assertion, not an expectation, since the next check reads the last box and needs one
        // to exist.
        ASSERT_EQ(shown.size(), boxes + (c.box != nullptr ? 1 : 0));
        if (c.box != nullptr) {
            EXPECT_EQ(shown.back(), c.box);
        }
    }
}

TEST_F(EjSheetTest, EnvironmentPageClearsTheCacheAtOnceAndTogglesTheMarks) {
    ej.setupStartPage = 3;
    std::vector<bool> markEdit;
    Run([&](CSetupSheet& sheet) {
        CEnvPage& p = *sheet.envPage;
        markEdit.push_back(item_enabled(p, 1096));
        Click(p, 1095);
        markEdit.push_back(item_enabled(p, 1096));
        // Clearing the cache acts immediately: its log entry is there although the sheet is then
        // cancelled.
        Click(p, 1063);
        Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(markEdit, std::vector<bool>({false, true}));
    EXPECT_EQ(log, std::vector<std::string>({"clear cache"}));
}

TEST_F(EjSheetTest, ResetGivesTheActivePageItsDefaults) {
    // The browser page's default depends on what is registered: with this program present, reset
    // picks it and fills in its path.
    const std::string ie = Register("IEXPLORE.EXE");
    ej.browser.showAdvanced = 1;
    ej.browser.kind = BK_NONE;
    ej.browser.buttonMask = kButtonVertical;
    ej.browser.cacheSize = 50;
    ej.browser.removeQuotes = 1;
    ej.browser.quoteMarks = "#";
    ej.browser.cacheMatchMask = 0xFFFF0000;
    ej.browser.diskFreeWarning = 900;
    ej.setupStartPage = 2;
    Run([&](CSetupSheet& sheet) {
        for (int tab : {2, 3, 6}) {
            ASSERT_TRUE(sheet.SetActivePage(tab));
            // Reset works on the active page alone, so each of the browser, environment and
            // advanced tabs is activated before its click.
            Click(sheet, ID_APPLY_NOW);
        }
        EXPECT_FALSE(item_enabled(*sheet.envPage, 1096));
        Click(sheet, IDOK);
    });
    // Starts from a default group and lists only the differences, so cache size, quotation marks
    // and disk warning must be back at their defaults. In the match mask, reset sets the low byte
    // and keeps the upper half: 0xFFFF0000 becomes 0xFFFF00FF.
    BrowserGroup expected;
    expected.kind = BK_IE;
    expected.iePath = ie;
    expected.buttonMask = kButtonAll;
    expected.showAdvanced = 1;
    expected.cacheMatchMask = 0xFFFF00FF;
    EXPECT_EQ(ej.browser, expected);
}

}  // namespace
