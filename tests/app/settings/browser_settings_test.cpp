// ejdesk's browser group in the settings store: its defaults, the browser
// defaults found under App Paths, what saving writes and reading takes
// back, and applying the browser choice.
#include "ej_web_fixture.h"

namespace {

// The cases share one store that is not reset between them, so each load must set the kind and
// both paths anew. With both programs registered, the kind becomes BK_IE.
TEST_F(EjWebTest, BrowserDefaultsComeFromAppPaths) {
    struct Case {
        const char* name;
        std::vector<const char*> installed;  // registered with an existing file
        // When registered, this program takes the Internet Explorer path ahead of IEXPLORE.EXE,
        // and the kind is still BK_IE. When it is not, IEXPLORE.EXE is used as if nothing had been
        // named.
        const char* firstDef;                // browser.def's first program
        const char* ie;                      // expected paths, by program name
        const char* netscape;
        int kind;
    } const cases[] = {
        {"nothing installed", {}, "", "", "", BK_NONE},
        {"only Netscape", {"Netscape.exe"}, "", "", "Netscape.exe", BK_NETSCAPE},
        {"only Internet Explorer", {"IEXPLORE.EXE"}, "", "IEXPLORE.EXE", "", BK_IE},
        {"both", {"IEXPLORE.EXE", "Netscape.exe"}, "", "IEXPLORE.EXE", "Netscape.exe", BK_IE},
        {"browser.def first", {"fox.exe", "IEXPLORE.EXE"}, "fox.exe", "fox.exe", "", BK_IE},
        {"browser.def program not registered",
         {"IEXPLORE.EXE"},
         "fox.exe",
         "IEXPLORE.EXE",
         "",
         BK_IE},
    };
    const std::string apps = dir.path() + "/apps/";
    // An empty name has to stay an empty path; joined to the folder it would give the folder
    // itself and never match.
    auto path_of = [&](const char* name) { return *name == '\0' ? std::string() : apps + name; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case registered, which would otherwise be found as a default
        // here.
        Unregister();
        for (const char* program : c.installed)
            Register(program);
        ej.LoadBrowserPaths(c.firstDef);
        EXPECT_EQ(ej.browser.kind, c.kind);
        EXPECT_EQ(ej.browser.iePath, path_of(c.ie));
        EXPECT_EQ(ej.browser.netscapePath, path_of(c.netscape));
    }
    // A registered program whose file is gone is no default.
    Unregister();
    Register("Netscape.exe", false);
    ej.LoadBrowserPaths("");
    EXPECT_EQ(ej.browser.kind, BK_NONE);
    EXPECT_EQ(ej.browser.netscapePath, "");
}

// The default behind these cases is the registered IEXPLORE.EXE, so an Internet Explorer path that
// is not taken from the store shows up as `ie`.
TEST_F(EjWebTest, StoredBrowserValuesOverTheDefaults) {
    const std::string ie = Register("IEXPLORE.EXE");
    const std::string mine = dir.path() + "/mybrowser";
    // The file must exist, because a stored Internet Explorer path is taken only when it names a
    // file.
    Touch(mine);
    struct Case {
        const char* name;
        int type;  // -1: not stored
        std::string iePath, nsPath;
        int kind;
        std::string expectIe, expectNs;
    } const cases[] = {
        {"nothing stored", -1, "", "", BK_IE, ie, ""},
        {"stored kind and paths", BK_NETSCAPE, mine, "/gone/netscape", BK_NETSCAPE, mine,
         "/gone/netscape"},
        // A stored IE path that names no file gives way to the default; a
        // stored Netscape path is kept unless empty.
        {"missing IE program", BK_NONE, "/gone/iexplore", "", BK_NONE, ie, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HKEY key = Key(HKEY_CURRENT_USER, "BROWSER");
        // Clears the kind stored by the case before, so that -1 really means absent and the kind
        // falls back to the default. The paths need no such step: they are overwritten each time,
        // and an empty one counts as not stored.
        RegDeleteValue(key, "TYPE");
        RegCloseKey(key);
        if (c.type >= 0)
            SetInt(HKEY_CURRENT_USER, "BROWSER", "TYPE", DWORD(c.type));
        SetString(HKEY_CURRENT_USER, "BROWSER", "IEPATH", c.iePath);
        SetString(HKEY_CURRENT_USER, "BROWSER", "NSPATH", c.nsPath);
        ej.LoadBrowserPaths("");
        EXPECT_EQ(ej.browser.kind, c.kind);
        EXPECT_EQ(ej.browser.iePath, c.expectIe);
        EXPECT_EQ(ej.browser.netscapePath, c.expectNs);
    }
}

TEST_F(EjWebTest, GroupsReadTheirDefaultsAndReadBackWhatWasSaved) {
    ej.LoadButtons();
    ej.LoadPageOptions();
    ej.LoadCacheOptions();
    // With nothing saved yet, the defaults used in loading must equal the initial values of the
    // group's members; a default changed in one place only fails here.
    EXPECT_EQ(ej.browser, BrowserGroup{});

    BrowserGroup g;
    g.buttonMask = kButtonVertical | kButtonDictionary;
    // A negative position checks that the sign survives saving and loading.
    g.barX = -40;
    g.barY = 300;
    g.dicFunction = 1;
    g.keepBarPosition = 0;
    g.translateLinks = 0;
    g.headerOnly = 1;
    g.newWindow = 1;
    g.addOriginal = 1;
    g.useCache = 0;
    g.cacheSize = 77;
    g.cacheDays = 9;
    g.clearBeforeLoad = 0;
    g.translateAfterLoad = 0;
    g.removeQuotes = 1;
    g.quoteMarks = "#%";
    g.diskFreeWarning = 500;
    g.cacheMatchMask = 0xABCD00F5;  // the upper half is kept as it is
    ej.browser = g;
    ej.SaveButtons(FALSE);
    ej.SavePageOptions(TRUE);
    ej.SaveCacheOptions();

    // A second store on the same profile starts without the values set above, so a match can come
    // only from what was saved.
    CSettings again{kEjdesk};
    ASSERT_TRUE(again.Init(&app, (program + "bin/ejdesk").c_str()));
    again.LoadButtons();
    again.LoadPageOptions();
    again.LoadCacheOptions();
    EXPECT_EQ(again.browser, g);
    // OKA is read by the page options, never written by them.
    SetInt(HKEY_CURRENT_USER, "SYSTEM", "OKA", 1);
    // Memory says 0 while OKA says 1. If saving wrote the switch, the load below would bring back
    // 0 instead of 1.
    again.browser.showAdvanced = 0;
    again.SavePageOptions(TRUE);
    again.LoadPageOptions();
    EXPECT_EQ(again.browser.showAdvanced, 1);
}

// A relayout needs both the request and an existing bar; with either missing, the log stays empty.
TEST_F(EjWebTest, SavingButtonsLaysTheBarOutOnlyWhenAsked) {
    struct Case {
        BOOL relayout;
        bool bar;
        std::vector<std::string> log;
    } const cases[] = {
        {TRUE, true, {"relayout"}},
        {TRUE, false, {}},
        {FALSE, true, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        browserTargets.bar = c.bar;
        ej.SaveButtons(c.relayout);
        EXPECT_EQ(log, c.log) << c.relayout << c.bar;
    }
}

TEST_F(EjWebTest, PageOptionsGiveTheQuotationMarksToTheEditorWithoutWriting) {
    QuoteLoggingPane pane(log);
    // The pane is a local object, so the pointer to it is taken back at the end of the test,
    // before the pane goes out of scope.
    targets.pane = &pane;
    ej.browser.removeQuotes = 1;
    ej.browser.quoteMarks = "%";
    ej.SavePageOptions(FALSE);
    EXPECT_EQ(log, std::vector<std::string>({"quotes 1 %"}));
    // The fallback text comes back, which shows that the marks reached the pane without being
    // stored.
    EXPECT_EQ(app.GetProfileString("BROWSER", "RefStr", "none"), "none");
    targets.pane = nullptr;
}

// Only the program of the chosen kind is checked. If its file is missing, a box is shown and the
// kind drops to BK_NONE, yet the call still returns TRUE. Writing stores the choice and does not
// link; without writing, a remaining browser is linked, and only a failed link returns FALSE, with
// the kind kept.
TEST_F(EjWebTest, ApplyingTheBrowserChecksItsProgramThenWritesOrLinks) {
    const std::string present = dir.path() + "/browser";
    Touch(present);
    const std::string missing = dir.path() + "/nothing-here";
    // These two numbers return at the end of the expected "link" entries, which shows that the
    // load times are read from the registry and passed on.
    SetInt(HKEY_CURRENT_USER, "SYSTEM", "LoadTimeOut", 7);
    SetInt(HKEY_CURRENT_USER, "SYSTEM", "LoadChkTime", 3);
    struct Case {
        const char* name;
        int kind;
        std::string iePath, nsPath;
        BOOL write;
        // With a bar, "relayout" and "hide" come first in the log; "show" closes it in every case,
        // even after a failed link. linkAnswer is what the link attempt reports.
        bool bar, linkAnswer;
        BOOL result;
        int kindAfter;
        std::vector<std::string> boxes;
        std::vector<std::string> log;
    } const cases[] = {
        {"missing program, written",
         BK_IE,
         missing,
         present,
         TRUE,
         true,
         true,
         TRUE,
         BK_NONE,
         {"ブラウザが見つかりません。"},
         {"relayout", "hide", "show"}},
        {"missing program, not linked",
         BK_NETSCAPE,
         present,
         missing,
         FALSE,
         true,
         true,
         TRUE,
         BK_NONE,
         {"ブラウザが見つかりません。"},
         {"relayout", "hide", "show"}},
        {"linked with the load times",
         BK_NETSCAPE,
         "",
         present,
         FALSE,
         true,
         true,
         TRUE,
         BK_NETSCAPE,
         {},
         {"relayout", "hide", "link 0 " + present + " 7 3", "show"}},
        {"link fails",
         BK_IE,
         present,
         "",
         FALSE,
         false,
         false,
         FALSE,
         BK_IE,
         {"ブラウザを使用できません"},
         {"link 1 " + present + " 7 3", "show"}},
        {"no browser", BK_NONE, missing, missing, FALSE, false, true, TRUE, BK_NONE, {}, {"show"}},
        {"an empty path is not checked",
         BK_IE,
         "",
         "",
         TRUE,
         false,
         true,
         TRUE,
         BK_IE,
         {},
         {"show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The responder keeps the boxes of all cases, so only those after this count belong to the
        // current one.
        const size_t boxes = responder.boxes().size();
        browserTargets.bar = c.bar;
        browserTargets.linkAnswer = c.linkAnswer;
        ej.browser.kind = c.kind;
        ej.browser.iePath = c.iePath;
        ej.browser.netscapePath = c.nsPath;
        HKEY key = Key(HKEY_CURRENT_USER, "BROWSER");
        // Without this, the kind written by an earlier case would be read back below where the
        // fallback 99 is expected.
        RegDeleteValue(key, "TYPE");
        RegCloseKey(key);
        EXPECT_EQ(ej.ApplyBrowser(c.write), c.result);
        EXPECT_EQ(ej.browser.kind, c.kindAfter);
        EXPECT_EQ(log, c.log);
        const std::vector<std::string> shown = Boxes();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + long(boxes), shown.end()), c.boxes);
        // The kind written is the one after the check, so a missing program is stored as BK_NONE.
        EXPECT_EQ(app.GetProfileInt("BROWSER", "TYPE", 99), c.write ? unsigned(c.kindAfter) : 99u);
        if (c.write) {
            // The path is stored as it was given, even when its file is missing and the kind has
            // dropped to BK_NONE.
            EXPECT_EQ(app.GetProfileString("BROWSER", "IEPATH"), c.iePath);
        }
    }
}

}  // namespace
