// The setup sheet over a settings store of the test's own: the tab it opens
// on, what OK stores and sends, and each page's controls.
#include "app/setup/setup_sheet.h"

#include <functional>

#include "tests/app/settings/settings_fixture.h"

namespace {

// Plays a user at the modal setup sheet and checks what reaches the settings store, the profile
// and the recording server. A test picks the opening tab through setupStartPage, queues answers
// for any file, font or colour dialog, and passes Run a callback that presses controls by their
// ids. The callback runs while the sheet is modal, so page windows can be read only inside it, and
// stored results are checked after Run returns. Successive sheets share one settings object, so
// what one OK stores, the next sheet starts from.
HWND item(CWnd& page, int id) {
    return GetDlgItem(page.m_hWnd, id);
}

bool enabled(CWnd& page, int id) {
    return IsWindowEnabled(item(page, id)) != FALSE;
}

class SetupSheetTest : public SettingsTest {
protected:
    // The list is assigned after Start(), so the tests begin with just the basic dictionary. The
    // empty entry is the end marker of kind DK_END, which the dictionary page shows as a blank
    // last line.
    void SetUp() override {
        SettingsTest::SetUp();
        Start();
        settings.gcNotStarted = 0;  // no checker to start
        settings.dictList = {{"基本語辞書", DK_BASIC}, {}};
    }
    // Runs a sheet whose user does `act` (the sheet, OK when it returns
    // with the sheet still open).
    INT_PTR Run(const std::function<void(CSetupSheet&)>& act) {
        // The callback has to be queued before DoModalAndSave, which returns only once the sheet
        // is closed. That also keeps the captured references to the sheet and act valid while it
        // runs.
        CSetupSheet sheet(nullptr, settings);
        responder.ScriptDialog([&](HWND, UINT) { act(sheet); });
        return sheet.DoModalAndSave();
    }
    // Creates the file with its extension but returns the path without it, the form in which the
    // dictionary list keeps paths. Tests add an extension where they want to see it stripped.
    std::string Dic(const std::string& name) {
        const std::string path = dir.path() + "/" + name;
        Touch(path + ".JDC");
        return path;
    }
    std::vector<std::string> Lines(CDicPage& page) {
        std::vector<std::string> lines;
        for (int i = 0; i < page.list.GetCount(); ++i)
            lines.push_back(page.list.GetText(i));
        return lines;
    }
};

TEST_F(SetupSheetTest, OpensOnTheStartTabAndRemembersTheLastOne) {
    struct Case {
        int startPage;
        int tab;
    } const cases[] = {
        {0, SETUP_TAB_MODE}, {2, SETUP_TAB_SPELL}, {-1, SETUP_TAB_DIC}, {9, SETUP_TAB_DIC}};
    for (const Case& c : cases) {
        settings.setupStartPage = c.startPage;
        // No tab has index -1, so a callback that never ran fails the comparison below.
        int opened = -1;
        Run([&](CSetupSheet& sheet) {
            opened = sheet.GetActiveIndex();
            ControlClick(GetDlgItem(sheet.m_hWnd, IDCANCEL));
        });
        EXPECT_EQ(opened, c.tab) << c.startPage;
    }
    // The spelling tab was used last: the next sheet opens there.
    Run([&](CSetupSheet& sheet) {
        EXPECT_EQ(sheet.GetDlgItemText(IDOK), "設定(&S)");
        EXPECT_EQ(sheet.GetDlgItemText(ID_APPLY_NOW), "ﾘｾｯﾄ(&R)");
        // A property sheet normally keeps this button disabled until a page reports a change. Here
        // it is the Reset button, so it has to work from the start.
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW)));
        ASSERT_TRUE(sheet.SetActivePage(SETUP_TAB_SPELL));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(settings.setupStartPage, SETUP_TAB_SPELL);
}

TEST_F(SetupSheetTest, OkStoresAndSendsOnlyThePagesShown) {
    settings.setupStartPage = SETUP_TAB_MODE;
    EXPECT_EQ(Run([](CSetupSheet& sheet) { ControlClick(GetDlgItem(sheet.m_hWnd, IDOK)); }), IDOK);
    EXPECT_TRUE(targets.server.lists.empty());
    EXPECT_EQ(targets.server.modes.size(), 1u);
    // The default of 0 comes back because nothing was written under DICT: the dictionary tab was
    // never shown.
    EXPECT_EQ(app.GetProfileInt("DICT", "KIND0", 0), 0u);
    EXPECT_EQ(app.GetProfileInt("MODE", "YakuSyugo", 0), 1u);

    // The dictionary tab was visited: its list goes even unchanged.
    settings.setupStartPage = SETUP_TAB_SPELL;
    Run([](CSetupSheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(SETUP_TAB_DIC));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(targets.server.lists.size(), 1u);
    EXPECT_EQ(targets.server.modes.size(), 1u);
    // What was sent is stored too, for the next start.
    EXPECT_EQ(app.GetProfileInt("DICT", "KIND0", 0), unsigned(DK_BASIC));
    EXPECT_EQ(app.GetProfileString("DICT", "PATH0"), "基本語辞書");
    // The default of 9 differs from DK_END, which is 0, so this passes only if the end marker
    // itself was written.
    EXPECT_EQ(app.GetProfileInt("DICT", "KIND1", 9), unsigned(DK_END));

    // Cancel changes nothing.
    settings.setupStartPage = SETUP_TAB_MODE;
    // The click gives Cancel an edit on the mode page to throw away.
    Run([](CSetupSheet& sheet) {
        ControlClick(GetDlgItem(sheet.modePage.m_hWnd, 1063));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDCANCEL));
    });
    EXPECT_EQ(settings.mode.yakuSyugo, 1);
    EXPECT_EQ(targets.server.modes.size(), 1u);
}

// A typed word that equals a fixed one is stored as its index, and the own word is left alone:
// "he" gives 4 and sSyugo keeps its default "<S>". "He" differs in case, so it counts as an own
// word with index 0.
TEST_F(SetupSheetTest, SubjectAndObjectWordsMatchWithCase) {
    struct Case {
        const char* subject;
        const char* object;
        int iSyugo;
        std::string sSyugo;
        int iMokuteki;
        std::string sMokuteki;
    } const cases[] = {
        {"He", "That", 0, "He", 0, "That"},
        {"he", "that", 4, "<S>", 8, "<O>"},
        {"they", "本", 7, "<S>", 0, "本"},
    };
    for (const Case& c : cases) {
        // Own words outlast the choice of a fixed one, so without this the "He" of the first case
        // would still be in sSyugo in the second.
        settings.mode = TranslationMode{};
        settings.setupStartPage = SETUP_TAB_MODE;
        Run([&](CSetupSheet& sheet) {
            ControlType(item(sheet.modePage, 1050), c.subject);
            ControlType(item(sheet.modePage, 1041), c.object);
            ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
        });
        EXPECT_EQ(settings.mode.iSyugo, c.iSyugo) << c.subject;
        EXPECT_EQ(settings.mode.sSyugo, c.sSyugo) << c.subject;
        EXPECT_EQ(settings.mode.iMokuteki, c.iMokuteki) << c.object;
        EXPECT_EQ(settings.mode.sMokuteki, c.sMokuteki) << c.object;
    }
}

TEST_F(SetupSheetTest, ModePageEnablesItsCombosAndResets) {
    settings.mode.yakuSyugo = 3;
    settings.mode.yakuMokuteki = 0;
    // Index 0 selects the own word, which is why the box shows "Tom" below.
    settings.mode.iSyugo = 0;
    settings.mode.sSyugo = "Tom";
    settings.mode.useLearn = 0;
    settings.setupStartPage = SETUP_TAB_MODE;
    Run([&](CSetupSheet& sheet) {
        CModePage& page = sheet.modePage;
        EXPECT_FALSE(enabled(page, 1050));
        EXPECT_FALSE(enabled(page, 1041));
        EXPECT_EQ(page.GetDlgItemText(1050), "Tom");
        ControlClick(item(page, 1057));
        EXPECT_TRUE(enabled(page, 1050));
        // Disables the subject box again, so that the enabled state after Reset can be put down to
        // Reset.
        ControlClick(item(page, 1060));
        EXPECT_FALSE(enabled(page, 1050));
        ControlClick(item(page, 1055));
        EXPECT_TRUE(enabled(page, 1041));
        ControlClick(GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW));
        EXPECT_TRUE(enabled(page, 1050));
        EXPECT_EQ(page.GetDlgItemText(1050), "I");
        EXPECT_EQ(page.GetDlgItemText(1041), "it");
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    // Comparing the whole structure also checks that Reset restored yakuSyugo, yakuMokuteki and
    // useLearn, which were set above.
    TranslationMode reset;
    reset.iSyugo = 1;
    reset.iMokuteki = 1;
    reset.sSyugo = "Tom";  // the own word stays when a fixed one is chosen
    EXPECT_EQ(settings.mode, reset);
}

TEST_F(SetupSheetTest, DicPageAddsRefusesAndLimitsTheList) {
    const std::string user = Dic("user"), tech = Dic("tech"), basic = Dic("basic"),
                      bad = Dic("bad");
    settings.setupStartPage = -1;
    Run([&](CSetupSheet& sheet) {
        CDicPage& page = sheet.dicPage;
        const HWND add = item(page, 1046);
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"基本語辞書", ""}));
        // A user dictionary goes above the selection (the top without one)
        // and becomes the writable one.
        targets.server.kindAnswers = {2, 3, 1, 0};
        // The kind answers are used up in the order of asking: user is 2 (user), tech 3
        // (technical), basic 1 (basic) and bad 0 (no dictionary). None is left for the repeated
        // file or the missing one, which are settled without the server.
        responder.ScriptFile(user + ".jdc");
        ControlClick(add);
        // Row 1 is now the basic dictionary, below the user one just added. The technical one
        // therefore goes in at row 1, between the two, and becomes the selection.
        ControlChoose(page.list.m_hWnd, 1);
        responder.ScriptFile(tech);
        ControlClick(add);
        EXPECT_EQ(Lines(page),
                  (std::vector<std::string>{user + " : ユーザ辞書(書込み)", tech + " : 専門語辞書",
                                            "基本語辞書", ""}));
        EXPECT_EQ(page.list.GetCurSel(), 1);
        EXPECT_TRUE(enabled(page, 1000));
        EXPECT_FALSE(enabled(page, 1054));
        // Refusals: the basic dictionary, no dictionary, one listed already
        // (in another case, with its extension), a new one declined.
        responder.ScriptFile(basic);
        ControlClick(add);
        responder.ScriptFile(bad);
        ControlClick(add);
        // Cuts the four letters of "user" and puts "USER.JDC" in their place, so the same
        // dictionary is named in another spelling. The refusal moves the selection to the entry
        // already listed, row 0.
        responder.ScriptFile(user.substr(0, user.size() - 4) + "USER.JDC");
        ControlClick(add);
        EXPECT_EQ(page.list.GetCurSel(), 0);
        responder.Script({IDNO});
        responder.ScriptFile(dir.path() + "/new");
        ControlClick(add);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{
                               "基本語辞書です。\n設定できません。", "有効な辞書ではありません",
                               "既に設定済みの辞書です。",
                               "新規にユーザ辞書を作成しますか？(拡張子は.JDCになります)"}));
        // Two added dictionaries, the basic one and the end line: none of the four attempts
        // changed the list.
        EXPECT_EQ(page.list.GetCount(), 4);
        // A new one accepted takes over as the writable dictionary.
        responder.ScriptFile(dir.path() + "/new");
        ControlClick(add);
        EXPECT_EQ(page.list.GetText(0), dir.path() + "/new : ユーザ辞書(書込み)");
        EXPECT_EQ(page.list.GetText(1), user + " : ユーザ辞書");
        // Five dictionaries: "開く" is disabled.
        targets.server.kindAnswers = {3};
        responder.ScriptFile(Dic("t2"));
        ControlClick(add);
        // Five dictionaries and the end marker. The page edits the store's list directly while the
        // sheet is open, so Cancel has to restore it.
        EXPECT_EQ(settings.dictList.size(), 6u);
        EXPECT_FALSE(enabled(page, 1046));
        ControlClick(item(page, 1000));
        EXPECT_TRUE(enabled(page, 1046));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDCANCEL));
    });
    // Cancel puts the list back.
    EXPECT_EQ(settings.dictList, (DictList{{"基本語辞書", DK_BASIC}, {}}));
    EXPECT_TRUE(targets.server.lists.empty());
}

TEST_F(SetupSheetTest, DicPageRemovesMovesAndChoosesTheWritableOne) {
    const DictList start = {{"a", DK_USER_WRITABLE}, {"b", DK_USER},           {"c", DK_TECHNICAL},
                            {"d", DK_USER},          {"基本語辞書", DK_BASIC}, {}};
    // Writes the list as path, kind number and a space per entry, so {"a", DK_USER_WRITABLE} gives
    // "a2 ". The end marker has no path and gives "0 ".
    auto paths = [&] {
        std::string s;
        for (const DictListEntry& e : settings.dictList)
            s += e.path + std::to_string(e.kind) + " ";
        return s;
    };
    // The selected row is checked right after the press and the result after OK. Removing the
    // writable "a" promotes "b", the first read-only user dictionary, from 3 to 2, while making
    // "d" writable turns "a" into 3. Moving to the bottom stops above the end line, so "a" lands
    // on row 4, below the basic dictionary.
    struct Case {
        const char* name;
        int line;
        int button;
        const char* result;
        int selected;
    } const cases[] = {
        {"remove writable", 0, 1000, "b2 c4 d3 基本語辞書1 0 ", 0},
        {"remove technical", 2, 1000, "a2 b3 d3 基本語辞書1 0 ", 2},
        {"basic stays", 4, 1000, "a2 b3 c4 d3 基本語辞書1 0 ", 4},
        {"end line stays", 5, 1000, "a2 b3 c4 d3 基本語辞書1 0 ", 5},
        {"make writable", 3, 1054, "a3 b3 c4 d2 基本語辞書1 0 ", 3},
        {"up", 2, 1062, "a2 c4 b3 d3 基本語辞書1 0 ", 1},
        {"up at the top", 0, 1062, "a2 b3 c4 d3 基本語辞書1 0 ", 0},
        {"up to the top", 3, 1059, "d3 a2 b3 c4 基本語辞書1 0 ", 0},
        {"end line never moves", 5, 1059, "a2 b3 c4 d3 基本語辞書1 0 ", 5},
        {"down", 1, 1065, "a2 c4 b3 d3 基本語辞書1 0 ", 2},
        {"down at the bottom", 4, 1065, "a2 b3 c4 d3 基本語辞書1 0 ", 4},
        {"down to the bottom", 0, 1068, "b3 c4 d3 基本語辞書1 a2 0 ", 4},
    };
    for (const Case& c : cases) {
        // The sheet before this one changed the store, so every case starts again from the full
        // list.
        settings.dictList = start;
        settings.setupStartPage = SETUP_TAB_DIC;
        Run([&](CSetupSheet& sheet) {
            CDicPage& page = sheet.dicPage;
            ControlChoose(page.list.m_hWnd, c.line);
            // Buttons are pressed by message: a disabled one is no guard here.
            page.SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED),
                             LPARAM(item(page, c.button)));
            EXPECT_EQ(page.list.GetCurSel(), c.selected) << c.name;
            EXPECT_EQ(page.list.GetCount(), int(settings.dictList.size())) << c.name;
            ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
        });
        EXPECT_EQ(paths(), c.result) << c.name;
    }
    // Removing the writable one without a read-only one leaves none.
    settings.dictList = {
        {"a", DK_USER_WRITABLE}, {"c", DK_TECHNICAL}, {"基本語辞書", DK_BASIC}, {}};
    // No start tab is set because the last OK left the dictionary tab as the one to open. The
    // page's window therefore exists when the line is chosen.
    Run([&](CSetupSheet& sheet) {
        ControlChoose(sheet.dicPage.list.m_hWnd, 0);
        ControlClick(item(sheet.dicPage, 1000));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(paths(), "c4 基本語辞書1 0 ");
    EXPECT_EQ(settings.writableUserDic, 0);
}

TEST_F(SetupSheetTest, DicPageResetTakesTheDefaultsOnce) {
    const std::string one = Dic("one"), two = Dic("two");
    // The defaults come from both registry hives, with and without an extension. DIC2 is DIC0
    // again with its last three letters in capitals; it must not be listed twice, and the spelling
    // of DIC0 is the one kept.
    SetString(HKEY_LOCAL_MACHINE, "DEFAULT_DIC", "DIC0", one);
    SetString(HKEY_LOCAL_MACHINE, "DEFAULT_DIC", "DIC1", two + ".jdc");
    SetString(HKEY_LOCAL_MACHINE, "DEFAULT_DIC", "DIC2", one.substr(0, one.size() - 3) + "ONE");
    SetString(HKEY_CURRENT_USER, "DEFAULT_DIC", "DIC3", dir.path() + "/missing");
    settings.dictList = {{"x", DK_USER}, {"基本語辞書", DK_BASIC}, {}};
    settings.setupStartPage = SETUP_TAB_DIC;
    // Asked from DIC3 down: DIC3 is missing (a new writable one), DIC1 a
    // technical dictionary, DIC0 a user dictionary.
    targets.server.kindAnswers = {3, 2};
    Run([&](CSetupSheet& sheet) {
        ControlClick(GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW));
        EXPECT_EQ(sheet.dicPage.list.GetCurSel(), 0);
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    // Going from DIC3 down and adding at the top leaves DIC0 first. The missing file is writable
    // until "one", also a user dictionary, takes that over and turns it into DK_USER. The earlier
    // entry "x" is gone.
    EXPECT_EQ(settings.dictList, (DictList{{one, DK_USER_WRITABLE},
                                           {two, DK_TECHNICAL},
                                           {dir.path() + "/missing", DK_USER},
                                           {"基本語辞書", DK_BASIC},
                                           {}}));
    // The server is asked with an extension: ".JDC" is added to "one", while ".jdc" stays as
    // given. The repeated DIC2 and the missing DIC3 cause no question.
    EXPECT_EQ(targets.server.kindPaths, (std::vector<std::string>{two + ".jdc", one + ".JDC"}));
}

TEST_F(SetupSheetTest, SpellPageEnablesLevelsOnlyForTheGrammarCheck) {
    settings.setupStartPage = SETUP_TAB_SPELL;
    Run([&](CSetupSheet& sheet) {
        CSpellPage& page = sheet.spellPage;
        EXPECT_FALSE(enabled(page, 1006));
        ControlClick(item(page, 1002));
        EXPECT_TRUE(enabled(page, 1006));
        ControlClick(item(page, 1007));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(settings.spellMode, 1);
    EXPECT_EQ(settings.grammarLevel, 2);
    // A second settings object over the same application reads the level from the profile, which
    // shows that OK wrote it there and not just to memory.
    CSettings later;
    later.Init(&app, (program + "bin/jedesk").c_str());
    later.LoadSpell();
    EXPECT_EQ(later.grammarLevel, 2);
    // This sheet opens on the spelling tab again, since that was the last one used. Reset then
    // clears the grammar check and its level together.
    Run([&](CSetupSheet& sheet) {
        ControlClick(GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW));
        EXPECT_FALSE(enabled(sheet.spellPage, 1006));
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(settings.spellMode, 0);
    EXPECT_EQ(settings.grammarLevel, 0);
}

// A height beyond 144 in either direction is stored as -144: 200 and -145 both become -144.
// Heights within the limit keep their value and sign, so 20 stays 20.
TEST_F(SetupSheetTest, FontPageKeepsHeightsWithinTheLimitAndTakesColours) {
    struct Case {
        LONG chosen;
        LONG stored;
    } const cases[] = {{200, -144}, {-145, -144}, {-144, -144}, {20, 20}};
    for (const Case& c : cases) {
        settings.setupStartPage = SETUP_TAB_FONTCOLOR;
        LOGFONT font;
        font.lfHeight = c.chosen;
        // Italic is set in the dialog's answer so that the check after OK can show it was not
        // taken over.
        font.lfItalic = 1;
        std::strcpy(font.lfFaceName, "Chosen");
        responder.ScriptFont(font);
        // The three bytes differ, so a mix-up of red, green and blue would show in the comparison.
        responder.ScriptColor(0x123456);
        Run([&](CSetupSheet& sheet) {
            CFontColorPage& page = sheet.fontPage;
            ControlClick(item(page, 1095));
            EXPECT_EQ(page.GetDlgItemText(1091), "Chosen");
            ControlClick(item(page, 1104));
            EXPECT_EQ(page.Swatch(2)->GetColor(), 0x123456u);
            ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
        });
        EXPECT_EQ(settings.editorFont.lfHeight, c.stored) << c.chosen;
        EXPECT_EQ(settings.editorFont.lfItalic, 0);  // the style is not chosen here
        EXPECT_EQ(settings.colors.html, 0x123456u);
    }
    Run([&](CSetupSheet& sheet) {
        ControlClick(GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW));
        // A COLORREF keeps red in its lowest byte, so this default is pure red.
        EXPECT_EQ(sheet.fontPage.Swatch(2)->GetColor(), 0x0000FFu);
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    EXPECT_EQ(settings.colors.html, 0x0000FFu);
}

TEST_F(SetupSheetTest, ExamPageRefusesPageSizesOutOfRange) {
    settings.setupStartPage = SETUP_TAB_EXAM;
    // The store keeps the path without its extension. The page shows it with ".cdu", and OK strips
    // that again from the chosen file.
    settings.corpusUser = dir.path() + "/ex/user";
    const std::string chosen = dir.path() + "/ex/other.cdu";
    responder.ScriptFile(chosen);
    Run([&](CSetupSheet& sheet) {
        CExamPage& page = sheet.examPage;
        EXPECT_EQ(page.GetDlgItemText(1072), dir.path() + "/ex/user.cdu");
        ControlClick(item(page, 1073));
        EXPECT_EQ(page.GetDlgItemText(1072), chosen);
        // 201 is out of range, so OK brings up the single box counted at the end and leaves the
        // sheet open. 10 is then accepted and closes it.
        ControlType(item(page, 1081), "201");
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
        EXPECT_NE(sheet.m_hWnd, nullptr);  // still open
        ControlType(item(page, 1081), "10");
        ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
    });
    ASSERT_EQ(responder.fileDialogs().size(), 1u);
    // The file dialog starts from the current path, split into its folder and its file name with
    // the extension.
    EXPECT_EQ(responder.fileDialogs()[0].file, "user.cdu");
    EXPECT_EQ(responder.fileDialogs()[0].initialDir, dir.path() + "/ex");
    EXPECT_EQ(settings.corpusUser, dir.path() + "/ex/other");
    EXPECT_EQ(settings.corpusPageSize, 10);
    EXPECT_EQ(responder.boxes().size(), 1u);
}

}  // namespace
