// The settings store's folders, option groups and their Apply steps.
#include <algorithm>

#include "dictools/search/exam_engine.h"
#include "editor/zedit/zedit.h"
#include "grammar/gc_client.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/doc.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "settings_fixture.h"

namespace {

// Checks the store's folders and its display, font, window, checker and corpus options, together
// with the helpers that parse or format their stored text. The helpers run over tables of inputs
// and expected results. The fixture tests mostly follow one path: plant registry values, load a
// group, change fields, apply it, then look at the windows, the engine or the registry. Targets
// are null at first, so a test connects its own window or pane before the step that needs it. An
// Apply with TRUE also saves the group.
TEST(SettingsFolders, ProgramAndCommonFolderOfAProgramFile) {
    struct Case {
        const char* module;
        const char* program;
        const char* common;
    };
    const Case cases[] = {
        {"C:\\P\\BIN\\jedesk.exe", "C:\\P\\", "C:\\common\\"},
        {"C:\\P\\bin\\jedesk.exe", "C:\\P\\", "C:\\common\\"},
        {"C:\\P\\jedesk.exe", "", ""},
        {"C:\\bin\\jedesk.exe", "C:\\", ""},
        {"jedesk.exe", "", ""},
        {"/opt/suite/bin/jedesk", "/opt/suite/", "/opt/common/"},
        {"C:\\表\\bin\\jedesk.exe", "C:\\表\\", "C:\\common\\"},
        // "bin" whose first letter is the trail byte of a double-byte
        // character is no bin folder.
        {"C:\\\x83\x62in\\jedesk.exe", "", ""},
    };
    for (const Case& c : cases) {
        const std::string program = ProgramFolderOf(c.module);
        EXPECT_EQ(program, c.program) << c.module;
        EXPECT_EQ(CommonFolderOf(program), c.common) << c.module;
    }
    // Here the folder alone is given, on another drive: the last part is replaced by "common".
    EXPECT_EQ(CommonFolderOf("D:\\Q\\"), "D:\\common\\");
    // A folder that lacks its separator has no common folder.
    EXPECT_EQ(CommonFolderOf("D:\\Q"), "");
}

TEST_F(SettingsTest, InitFindsTheFoldersOrRefusesToStart) {
    const std::string d = dir.path();
    // The folder "common" lies beside Q and U and serves both; T/S has one of its own inside.
    std::filesystem::create_directories(d + "/common");
    std::filesystem::create_directories(d + "/Q");
    std::filesystem::create_directories(d + "/U/BIN");
    std::filesystem::create_directories(d + "/T/S/bin");
    std::filesystem::create_directories(d + "/T/S/common");
    Touch(d + "/file");
    struct Case {
        std::string module;
        const char* system;  // the SYSTEM value, null for none
        bool starts;
        std::string program, common;
    };
    // A SYSTEM value goes before the module's own location. The module in U/BIN would start by
    // itself, but "/file/" names a plain file, so the start is refused with no falling back. The
    // value "/Q" gets a backslash, which the common folder then ends with too.
    const Case cases[] = {
        {d + "/U/BIN/jedesk", nullptr, true, d + "/U/", d + "/common/"},
        {d + "/U/jedesk", nullptr, false, "", ""},
        {d + "/U/jedesk", "/Q/", true, d + "/Q/", d + "/common/"},
        // A value without its separator gets one.
        {d + "/U/jedesk", "/Q", true, d + "/Q\\", d + "/common\\"},
        {d + "/U/BIN/jedesk", "/file/", false, "", ""},
        // The staged program folder holds its common folder.
        {d + "/T/S/bin/jedesk", nullptr, true, d + "/T/S/", d + "/T/S/common/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        // The rounds share one registry, so the value of the last round is removed before this
        // round sets its own or none.
        HKEY key = Key(HKEY_CURRENT_USER, "SYSTEM");
        RegDeleteValue(key, "SYSTEM");
        RegCloseKey(key);
        if (c.system != nullptr)
            SetString(HKEY_CURRENT_USER, "SYSTEM", "SYSTEM", d + c.system);
        CSettings store;
        const size_t boxes = responder.boxes().size();
        EXPECT_EQ(store.Init(&app, c.module.c_str()), c.starts ? TRUE : FALSE);
        if (c.starts) {
            EXPECT_EQ(store.programFolder, c.program);
            EXPECT_EQ(store.commonFolder, c.common);
            // A successful Init also sets this global to the same folder.
            EXPECT_EQ(g_programFolder, c.program);
            EXPECT_EQ(responder.boxes().size(), boxes);
        } else {
            // A refused start shows one box, counted from the number before this round because the
            // responder keeps the earlier ones.
            ASSERT_EQ(responder.boxes().size(), boxes + 1);
            EXPECT_EQ(responder.boxes().back().text, "設定が異常です。");
        }
    }
}

TEST_F(SettingsTest, MachineValuesStandUntilTheUserSavesHisOwn) {
    Start();
    // F1 has just a machine value, which is used. F2 has both, and the user's wins. Html and Stay
    // have neither and get the built-in colours.
    SetInt(HKEY_LOCAL_MACHINE, "COLOR", "F1", 0x123456);
    SetInt(HKEY_LOCAL_MACHINE, "COLOR", "F2", 0x222222);
    SetInt(HKEY_CURRENT_USER, "COLOR", "F2", 0x333333);
    settings.LoadFontColor();
    EXPECT_EQ(settings.colors.f1, 0x123456u);
    EXPECT_EQ(settings.colors.f2, 0x333333u);
    EXPECT_EQ(settings.colors.html, 0x0000FFu);
    EXPECT_EQ(settings.colors.stay, 0xFF0000u);
    settings.colors.f1 = 0x654321;
    settings.ApplyFontColor(TRUE);
    // A new store has no values in memory, so it proves that the saved colour comes from the
    // registry.
    CSettings later;
    later.Init(&app, (program + "bin/jedesk").c_str());
    later.LoadFontColor();
    EXPECT_EQ(later.colors.f1, 0x654321u);
    // The machine's value is left as it was.
    EXPECT_EQ(app.GetProfileInt("COLOR", "F1", 0), 0x654321u);
    // Reads the machine's key directly, since GetProfileInt would answer with the user's value.
    // `size` is the buffer's size going in, four bytes for a DWORD.
    HKEY key = Key(HKEY_LOCAL_MACHINE, "COLOR");
    DWORD value = 0, size = 4;
    RegQueryValueEx(key, "F1", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    EXPECT_EQ(value, 0x123456u);
}

TEST(SettingsPlacement, ParsedFieldsReplaceTheirsUpToTheFirstMismatch) {
    struct Case {
        const char* value;
        UINT flags, showCmd;
        RECT normal;
    };
    // The ten numbers are flags, show command, the minimised and maximised corners and the normal
    // rectangle. The second text ends after eight, so left and top become 10 and 20 while right
    // and bottom stay 960 and 540. In "2,x,9,9" the 2 is taken, the x stops the reading, and the
    // nines are not looked at.
    const Case cases[] = {
        {"2,3,-1,-1,-1,-1,10,20,300,400", 2, 3, {10, 20, 300, 400}},
        {"0,1,5,6,7,8,10,20", 0, 1, {10, 20, 960, 540}},
        {"2,x,9,9", 2, 1, {50, 50, 960, 540}},
        {"garbage", 1, 1, {50, 50, 960, 540}},
        {"", 1, 1, {50, 50, 960, 540}},
    };
    for (const Case& c : cases) {
        WINDOWPLACEMENT p;
        // These values must survive wherever the text ends early; the flags differ from those in
        // the cases that replace them.
        p.flags = 1;
        p.rcNormalPosition = RECT{50, 50, 960, 540};
        ParsePlacement(c.value, &p);
        EXPECT_EQ(p.flags, c.flags) << c.value;
        EXPECT_EQ(p.showCmd, c.showCmd) << c.value;
        EXPECT_EQ(p.rcNormalPosition.left, c.normal.left) << c.value;
        EXPECT_EQ(p.rcNormalPosition.top, c.normal.top) << c.value;
        EXPECT_EQ(p.rcNormalPosition.right, c.normal.right) << c.value;
        EXPECT_EQ(p.rcNormalPosition.bottom, c.normal.bottom) << c.value;
    }
}

TEST_F(SettingsTest, MainWindowPlacementDefaultsAndRoundTrip) {
    Start();
    settings.LoadMainWindowPlacement();
    // Three 4-byte numbers, two points of 8 bytes and a rectangle of 16 make 44.
    EXPECT_EQ(settings.placement.length, 44u);
    EXPECT_EQ(settings.placement.flags, 1u);
    EXPECT_EQ(settings.placement.showCmd, UINT(SW_SHOWNORMAL));
    // The placement used when nothing is stored yet.
    EXPECT_EQ(FormatPlacement(settings.placement), "1,1,-1,-1,-1,-1,50,50,960,540");

    CFrameWnd frame;
    frame.CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{30, 40, 630, 440}, nullptr, 0);
    // Saving asks the targets for the main frame and takes the placement from that window, so the
    // default flags of 1 give way to the window's 0.
    targets.frame = &frame;
    settings.SaveMainWindowPlacement(TRUE);
    EXPECT_EQ(app.GetProfileString("CORDINATE", "MAINWNDPLACE"), "0,1,-1,-1,-1,-1,30,40,630,440");
    settings.LoadMainWindowPlacement();
    EXPECT_EQ(FormatPlacement(settings.placement), "0,1,-1,-1,-1,-1,30,40,630,440");
}

TEST_F(SettingsTest, ToolWindowRectanglesOnlyWhenOnTheScreen) {
    Start();
    CWnd tool;
    tool.CreateEx(0, nullptr, "tool", WS_POPUP, RECT{10, 10, 60, 60}, nullptr, 0);
    struct Case {
        int left, top, right, bottom;
        bool taken;
    };
    // The screen is 1920 by 1080. A rectangle that fills it exactly is taken; 1921 or 1081 is one
    // too many, and a negative left edge is refused. Equal edges give no width or height and are
    // refused as well.
    const Case cases[] = {
        {100, 100, 400, 500, true},   {0, 0, 1920, 1080, true},    {-1, -1, -1, -1, false},
        {100, 100, 400, 100, false},  {400, 100, 400, 500, false}, {100, 100, 1921, 500, false},
        {100, 100, 400, 1081, false}, {-5, 100, 400, 500, false},
    };
    for (const Case& c : cases) {
        // Negative edges are stored as large unsigned numbers and must be read back as signed
        // ones.
        SetInt(HKEY_CURRENT_USER, "CORDINATE", "DVIEW_LEFT", DWORD(c.left));
        SetInt(HKEY_CURRENT_USER, "CORDINATE", "DVIEW_TOP", DWORD(c.top));
        SetInt(HKEY_CURRENT_USER, "CORDINATE", "DVIEW_RIGHT", DWORD(c.right));
        SetInt(HKEY_CURRENT_USER, "CORDINATE", "DVIEW_BOTTOM", DWORD(c.bottom));
        // Puts the window back at 10,10 with a size of 50, so a refused rectangle shows as an
        // unmoved window at 10,10,60,60.
        tool.MoveWindow(10, 10, 50, 50);
        EXPECT_EQ(settings.LoadWindowRect("DVIEW", &tool), c.taken ? TRUE : FALSE) << c.left;
        RECT r;
        tool.GetWindowRect(&r);
        const RECT want = c.taken ? RECT{c.left, c.top, c.right, c.bottom} : RECT{10, 10, 60, 60};
        EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}),
                  std::vector<LONG>({want.left, want.top, want.right, want.bottom}))
            << c.left << "," << c.top;
    }
    // A window partly off the screen leaves the stored values alone.
    tool.MoveWindow(200, 300, 100, 100);
    settings.SaveWindowRect("CORPUS", &tool);
    EXPECT_EQ(app.GetProfileInt("CORDINATE", "CORPUS_BOTTOM", -1), 400u);
    // The right edge would be 2000, past the 1920 of the screen, so nothing is saved and the 300
    // of the first save stays.
    tool.MoveWindow(1900, 300, 100, 100);
    settings.SaveWindowRect("CORPUS", &tool);
    EXPECT_EQ(app.GetProfileInt("CORDINATE", "CORPUS_RIGHT", -1), 300u);
}

TEST(SettingsFont, FontStringsGiveTheFontOrNothing) {
    LOGFONT font;
    // The text is ten numbers and a face name. The first is the height, the fifth the weight, the
    // sixth the character set and the tenth the pitch and family. The name given separately
    // replaces the face in the text.
    ASSERT_TRUE(ParseFontString("-12,0,0,0,400,128,3,2,1,49,Noto", "Noto Sans Mono", &font));
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfCharSet, 128);
    EXPECT_EQ(font.lfPitchAndFamily, 49);
    EXPECT_EQ(font.lfItalic + font.lfUnderline + font.lfStrikeOut, 0);
    EXPECT_STREQ(font.lfFaceName, "Noto Sans Mono");
    // Without a whole name the face stops at the first blank.
    ASSERT_TRUE(ParseFontString("-12,0,0,0,700,128,3,2,1,49,ＭＳ ゴシック", "", &font));
    EXPECT_STREQ(font.lfFaceName, "ＭＳ");
    // Formatting writes the shortened face, so the part after the blank is lost unless the whole
    // name is stored beside the string.
    EXPECT_EQ(FormatFontString(font), "-12,0,0,0,700,128,3,2,1,49,ＭＳ");
    // A face longer than the font's 31 bytes is cut at a character.
    const std::string longFace(16, 'a');
    ASSERT_TRUE(
        ParseFontString("1,0,0,0,400,128,3,2,1,49," + longFace + "表表表表表表表表", "", &font));
    EXPECT_EQ(std::string(font.lfFaceName), longFace + "表表表表表表表");

    LOGFONT untouched;
    untouched.lfHeight = 99;
    // The list has an empty text, nine numbers before the name, an empty name, no name field and
    // no numbers. Each fails without writing to the font, so the height of 99 stays.
    for (const char* bad : {"", "-12,0,0,0,400,128,3,2,1,Noto", "-12,0,0,0,400,128,3,2,1,49,",
                            "-12,0,0,0,400,128,3,2,1,49", "a,b"}) {
        EXPECT_FALSE(ParseFontString(bad, "", &untouched)) << bad;
        EXPECT_EQ(untouched.lfHeight, 99) << bad;
    }
}

TEST_F(SettingsTest, FontAndColoursReachTheEditorPane) {
    Start();
    SetString(HKEY_CURRENT_USER, "FONT", "szFont", "-12,0,0,0,400,128,3,2,1,49,Noto");
    SetString(HKEY_CURRENT_USER, "FONT", "szFontName", "Noto Sans Mono CJK JP");
    // One number and the face are missing, so this string does not parse and the corpus font falls
    // back to the system font.
    SetString(HKEY_CURRENT_USER, "CORPUS", "szFont", "-12,0,0,0,400,128,3,2,1");
    settings.LoadFontColor();
    EXPECT_EQ(settings.editorFont.lfHeight, -12);
    EXPECT_STREQ(settings.editorFont.lfFaceName, "Noto Sans Mono CJK JP");
    settings.LoadCorpus();
    LOGFONT system;
    GetFontDescription(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &system);
    EXPECT_EQ(settings.corpusFont.lfHeight, system.lfHeight);
    EXPECT_STREQ(settings.corpusFont.lfFaceName, system.lfFaceName);

    CWnd frame;
    frame.CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 300, 200}, nullptr, 0);
    ZEdit pane(nullptr, 0, 0, 0, 0, 0);
    pane.Create(&frame, 0, 0, 0, 0, 0);
    targets.pane = &pane;
    // Four different values show where each colour goes. The order is F1, F2, Html, Stay, and the
    // two text colours cross over: the first takes Stay, 4, and the second Html, 3.
    settings.colors = EditorColors{1, 2, 3, 4};
    settings.ApplyFontColor(FALSE);
    EXPECT_EQ(pane.GetColor(ZC_PHRASE1_BACK), 1u);
    EXPECT_EQ(pane.GetColor(ZC_PHRASE2_BACK), 2u);
    EXPECT_EQ(pane.GetColor(ZC_PHRASE_TEXT1), 4u);  // Stay
    EXPECT_EQ(pane.GetColor(ZC_PHRASE_TEXT2), 3u);  // Html
    LOGFONT shown;
    GetFontDescription(pane.GetFont(), &shown);
    EXPECT_EQ(shown.lfHeight, -12);
    EXPECT_STREQ(shown.lfFaceName, "Noto Sans Mono CJK JP");
    // Nothing was written without being asked.
    EXPECT_EQ(app.GetProfileInt("COLOR", "F1", -1), UINT(-1));
}

// A frame that counts the layouts it was asked for.
class CountingFrame : public CFrameWnd {
public:
    int sizes = 0;

protected:
    // Counts the size message and still passes it on, so the frame's own handling goes on as
    // usual.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_SIZE)
            ++sizes;
        return CFrameWnd::WindowProc(msg, wParam, lParam);
    }
};

TEST_F(SettingsTest, ToolbarModesLoadTheirBarAndRedoTheLayout) {
    Start();
    // Three small bars for the display modes, with images 32, 16 and 32 wide. A button is 7 wider
    // than its image, hence the widths 39, 23 and 39 expected below.
    ASSERT_EQ(app.resources().Parse("toolbar 128 32 30\n button 57600\nend\n"
                                    "toolbar 133 16 15\n button 57600\nend\n"
                                    "toolbar 136 32 15\n button 57600\nend\n"),
              ST_OK);
    CountingFrame frame;
    frame.CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 600, 400}, nullptr, 0);
    CToolBar bar;
    bar.Create(&frame);
    targets.frame = &frame;
    targets.toolBar = &bar;
    struct Case {
        int mode;
        bool visible;
        LONG buttonWidth;
        int loads;
    };
    // Modes 0 to 2 each load a bar. Mode 3 and the unknown 7 hide it and load nothing, so the
    // count stays at 3 and the button width is still that of mode 2.
    const Case cases[] = {
        {0, true, 39, 1}, {1, true, 23, 2}, {2, true, 39, 3}, {3, false, 39, 3}, {7, false, 39, 3}};
    for (const Case& c : cases) {
        const int sizes = frame.sizes;
        settings.barDisplay = c.mode;
        settings.ApplyDisplay(FALSE);
        EXPECT_EQ(bar.IsWindowVisible() != FALSE, c.visible) << c.mode;
        EXPECT_EQ(bar.GetButtonSize().cx, c.buttonWidth) << c.mode;
        EXPECT_EQ(targets.toolBarLoads, c.loads) << c.mode;
        // Each apply asks the frame for one layout, also when 7 follows 3 and the bar was hidden
        // before.
        EXPECT_EQ(frame.sizes, sizes + 1) << c.mode;
    }
    settings.ApplyDisplay(TRUE);
    // The unknown mode is saved and loaded as it is, not brought back into range.
    EXPECT_EQ(app.GetProfileInt("DISPLAY", "BARDISP", 0), 7u);
    settings.LoadDisplay();
    EXPECT_EQ(settings.barDisplay, 7);
    // The chain of || is the whole condition of the ?:, so the buttons named must be 1 and the
    // others 0.
    for (int n = 0; n < kBarButtons; ++n)
        EXPECT_EQ(settings.barButtons[n],
                  n == 7 || n == 8 || (n >= 14 && n <= 17) || n == 19 || n == 21 || n == 22 ? 1 : 0)
            << n;
}

TEST_F(SettingsTest, TheCheckerStartsOnceEvenWhenItsStartFailed) {
    Start();  // the test's common folder holds no checker data
    settings.LoadSpell();
    // Without its data the checker cannot start, and ApplySpell returns -2.
    EXPECT_EQ(settings.ApplySpell(FALSE), -2);
    // Cleared even though the start failed; this keeps the next ApplySpell from trying again.
    EXPECT_EQ(settings.gcNotStarted, 0);
    settings.grammarLevel = 2;
    // Only the level is passed now; the checker that failed stays stopped.
    EXPECT_EQ(settings.ApplySpell(TRUE), 0);
    EXPECT_EQ(app.GetProfileInt("SPELL", "LEVEL", 0), 2u);
    // The checker is reached through free functions and not through the store, so the test ends it
    // itself.
    GcTerminate();
}

// The example-search dialog of a view, counting its searches.
class TestExamDialog : public ExamResultDialog {
public:
    explicit TestExamDialog(CWnd& window) : window_(window) {}
    // Keeps the font passed last, for the test to compare.
    void SetResultFont(const LOGFONT& f) override { font = f; }
    CWnd* Window() override { return &window_; }
    LOGFONT font;

private:
    CWnd& window_;
};

// Keeps the wParam of each WM_COMMAND before the base class handles it. For a menu-style command
// this is the bare command number, the high word being 0.
class SearchWindow : public CWnd {
public:
    std::vector<WPARAM> commands;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_COMMAND)
            commands.push_back(wParam);
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

TEST_F(SettingsTest, CorpusSettingsReachTheEngineAndTheSearchDialog) {
    Start();
    settings.LoadCorpus();
    // The defaults used when the CORPUS group holds nothing.
    EXPECT_EQ(settings.corpusUser, program + "dic/user");
    EXPECT_EQ(settings.corpusPageSize, 40);
    ExamSearchEngine engine;
    SearchWindow window;
    // Must outlive the dialog object, which keeps a reference to it and returns its address as the
    // dialog's window.
    window.CreateEx(0, nullptr, "examples", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0);
    TestExamDialog dialog(window);
    targets.engine = &engine;
    targets.dialog = &dialog;
    // Differs from the default 40, so the saved value can be told from one that was never written.
    settings.corpusPageSize = 25;
    settings.corpusFont.lfHeight = 21;
    // One call passes the font to the dialog, sends its window a single command 1139 and opens the
    // user's example dictionary. The test itself puts no file into the dic folder, so one found
    // there afterwards came from the store's work.
    settings.ApplyCorpus(TRUE);
    EXPECT_EQ(dialog.font.lfHeight, 21);
    EXPECT_EQ(window.commands, std::vector<WPARAM>{1139});
    // The user example dictionary was opened (and so made) where the store
    // says.
    EXPECT_FALSE(std::filesystem::is_empty(program + "dic"));
    EXPECT_EQ(app.GetProfileInt("CORPUS", "PAGENUM", 0), 25u);
    EXPECT_EQ(app.GetProfileString("CORPUS", "USER"), program + "dic/user");
}

TEST(SettingsFileKinds, KindsByExtensionForBothEditors) {
    struct Case {
        const char* path;
        int je, ej;
    };
    // Each editor knows its own translation files: .jtw is 10 for jedesk and 3, the kind for
    // anything else, for ejdesk; .etw is the reverse. Letter case does not count. In
    // "dir.jtw\\file" the dot belongs to the folder, so the file has no extension. The trail byte
    // of 表 must not be taken for a separator here either.
    const Case cases[] = {
        {"a.jtw", 10, 3},        {"A.JTO", 1, 3},          {"x.out", 2, 2},
        {"X.HTML", 4, 4},        {"p.Htm", 4, 4},          {"a.jtv", 5, 3},
        {"t.tpl", 9, 3},         {"noext", 3, 3},          {"a.txt", 3, 3},
        {"dir.jtw\\file", 3, 3}, {"C:\\表\\a.jtw", 10, 3}, {"b.ETW", 3, 10},
        {"b.eto", 3, 1},         {"b.edt", 3, 5},          {"", 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileKindFromPath(kJedesk, c.path), c.je) << c.path;
        EXPECT_EQ(FileKindFromPath(kEjdesk, c.path), c.ej) << c.path;
    }
    // The other way: the extension a file of a kind is given (a saved
    // document is named with its program's own).
    struct Extension {
        int kind;
        std::string je, ej;
    };
    // Ejdesk has no template extension, which fits the table above, where it treats t.tpl like an
    // unknown file.
    const Extension extensions[] = {
        {FK_TRANSLATION, ".jtw", ".etw"},
        {FK_OLD_TRANSLATION, ".jto", ".eto"},
        {FK_TEMPLATE, ".tpl", ""},
    };
    for (const Extension& e : extensions) {
        EXPECT_EQ(KindExtension(kJedesk, e.kind), e.je) << e.kind;
        EXPECT_EQ(KindExtension(kEjdesk, e.kind), e.ej) << e.kind;
    }
}

// Needs the fixture's registry and folder but no started store, as the lookup is a free function.
TEST_F(SettingsTest, RegisteredProgramPathMustExist) {
    const std::string exe = dir.path() + "/jedesk";
    Touch(exe);
    HKEY key = nullptr;
    RegCreateKeyEx(HKEY_LOCAL_MACHINE,
                   "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\jedesk.exe", 0,
                   nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // The program's path is the key's default value, hence the null name.
    RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(exe.c_str()),
                  DWORD(exe.size() + 1));
    RegCloseKey(key);
    // Holds an old text so that the failed lookup below is seen to empty it and not just leave it
    // alone.
    std::string out = "old";
    EXPECT_TRUE(GetRegisteredAppPath(out, "jedesk.exe", nullptr));
    EXPECT_EQ(out, exe);
    EXPECT_FALSE(GetRegisteredAppPath(out, "ejdesk.exe", nullptr));
    EXPECT_EQ(out, "");
    // The registry entry is still there; with the file gone the lookup must fail all the same.
    std::filesystem::remove(exe);
    EXPECT_FALSE(GetRegisteredAppPath(out, "jedesk.exe", nullptr));
}

}  // namespace
