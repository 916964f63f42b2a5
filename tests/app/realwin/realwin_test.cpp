// jedesk's main window, its menus' dialogs, the file dialog and quitting,
// in real windows. One jedesk serves the cases in order; the last one
// quits it.
#include "realwin_fixture.h"

using namespace realwin;

TEST_F(RealWindows, MainWindowIsShownWithItsMenuAndEditor) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u) << read_file(dir_->file("jedesk.err"));
    TopWindow main;
    ASSERT_TRUE(WaitTop(
        [](const TopWindow& t) { return t.caption.find("oshirase") != std::string::npos; }, &main));
    EXPECT_FALSE(main.controls.empty());
    EXPECT_GT(Shot(frame, "main"), 8);
}

// Every menu command of jedesk that opens a dialog reaches it: the dialog
// is on the screen, drawn (more than its background) and, when it is the
// layer's own, shows its controls; closing it from the window manager
// takes it away again.
TEST_F(RealWindows, EveryDialogOfTheMenusIsShownWithItsControls) {
    struct Case {
        const char* menu;
        const char* item;
        const char* name;  // of the picture
        bool layer;        // the layer's dialog (else one of Qt's common dialogs)
    };
    const Case cases[] = {
        {"f", "o", "file-open", false},          {"f", "a", "file-save-as", false},
        {"f", "i", "file-insert-text", false},   {"f", "u", "file-export-text", false},
        {"f", "t", "file-open-template", false}, {"f", "b", "file-batch", false},
        {"f", "p", "file-print", false},         {"f", "r", "file-print-setup", false},
        {"e", "s", "edit-find", true},           {"e", "r", "edit-replace", true},
        {"e", "j", "edit-jump", true},           {"d", "l", "dict-lookup", true},
        {"d", "u", "dict-register", true},       {"d", "d", "dict-published", true},
        {"o", "s", "tools-setup", true},         {"c", "s", "examples-search", true},
    };
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned long> before = desk_->Clients();
        const size_t topsBefore = Tree().size();
        Menu(c.menu, c.item);
        const unsigned long dialog = desk_->WaitForNew(before, 10);
        ASSERT_NE(dialog, 0u) << "no dialog came up";
        pause_ms(300);
        EXPECT_GT(Shot(dialog, c.name), 8) << desk_->Title(dialog);
        if (c.layer) {
            TopWindow shown;
            ASSERT_TRUE(
                WaitTop([&](const TopWindow&) { return Tree().size() > topsBefore; }, &shown));
            const TopWindow top = Tree().back();
            int visibleControls = 0;
            for (const Control& control : top.controls)
                visibleControls += control.visible ? 1 : 0;
            EXPECT_GE(visibleControls, 2) << top.caption;
        }
        const std::string title = desk_->Title(dialog);
        desk_->Press("F4", {"Alt_L"});
        EXPECT_TRUE(desk_->WaitGone(dialog, 10)) << title;
    }
}

// Pictures for the README: the setup sheet and the look-up dialog on the
// word at the caret.
TEST_F(RealWindows, SetupSheetAndLookUpAreShown) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u);
    std::vector<unsigned long> before = desk_->Clients();
    Menu("o", "s");
    unsigned long dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u) << "no setup sheet";
    pause_ms(500);
    EXPECT_GT(Shot(dialog, "setup"), 8);
    desk_->Press("F4", {"Alt_L"});
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));

    before = desk_->Clients();
    Menu("d", "l");
    dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u) << "no look-up dialog";
    pause_ms(300);
    desk_->Press("Return");
    pause_ms(1500);
    EXPECT_GT(Shot(dialog, "lookup"), 8);
    desk_->Press("F4", {"Alt_L"});
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));
}

// The translation saved under a name typed into the real file dialog.
TEST_F(RealWindows, FileSavedThroughTheFileDialogByTypingItsName) {
    ASSERT_NE(desk_->WaitFor("oshirase", 30), 0u);
    const std::string saved = dir_->file("typed.jtw");
    std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "a");
    unsigned long dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u);
    pause_ms(500);
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved);
    desk_->Press("Return");
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));
    for (const double end = now_seconds() + 10;
         now_seconds() < end && access(saved.c_str(), R_OK) != 0;)
        pause_ms(50);
    ASSERT_EQ(access(saved.c_str(), R_OK), 0) << read_file(dir_->file("jedesk.err"));
    EXPECT_NE(desk_->WaitFor("typed", 10), 0u);
}

// Last: a new document typed into and never saved. Quitting from the menu
// asks "Save changes?" in a box on the screen; a click on Yes opens the
// real Save As dialog, the typed name saves the document there, and
// jedesk ends normally.
TEST_F(RealWindows, QuitAsksToSaveANewDocumentThroughSaveAsAndEndsWithExitCodeZero) {
    const unsigned long frame = desk_->WaitFor("typed", 30);
    ASSERT_NE(frame, 0u);
    Menu("f", "n");
    for (const double end = now_seconds() + 10;
         now_seconds() < end && desk_->Title(frame).find("typed") != std::string::npos;)
        pause_ms(50);
    ASSERT_EQ(desk_->Title(frame).find("typed"), std::string::npos) << "no new document";
    const XRect place = desk_->Place(frame);
    desk_->Click(place.x + place.width / 4, place.y + place.height / 2);
    desk_->Type("abc");

    std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "x");
    const unsigned long box = desk_->WaitForNew(before, 10);
    ASSERT_NE(box, 0u) << "no box on the screen " << Titles();
    TopWindow shown;
    ASSERT_TRUE(WaitDialog(kBoxTemplate, &shown)) << "the box is not the layer's";
    EXPECT_GT(Shot(box, "save-changes"), 2);
    const Control* yes = shown.Find(kYes);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(shown.Find(kCancel), nullptr);
    before = desk_->Clients();
    ClickControl(*yes);
    if (!desk_->WaitGone(box, 10)) {
        ShotScreen("save-changes-screen");
        const XRect place = desk_->Place(box);
        FAIL() << "the click on Yes did not answer the box at " << place.x << "," << place.y
               << " (Yes at " << yes->rect.x << "," << yes->rect.y << ")";
    }

    const unsigned long saveAs = desk_->WaitForNew(before, 10);
    ASSERT_NE(saveAs, 0u) << "no Save As dialog " << Titles();
    pause_ms(500);
    const std::string saved = dir_->file("new.jtw");
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved);
    desk_->Press("Return");

    int status = -1;
    bool ended = false;
    for (const double end = now_seconds() + 20; now_seconds() < end && !ended; pause_ms(50))
        ended = waitpid(jedesk_, &status, WNOHANG) == jedesk_;
    ASSERT_TRUE(ended) << "jedesk still runs " << Titles();
    jedesk_ = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status) << "\n"
                                   << read_file(dir_->file("jedesk.err"));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(access(saved.c_str(), R_OK), 0) << read_file(dir_->file("jedesk.err"));
}
