// Find and Replace in real windows, worked from the keyboard and the mouse:
// the dialogs come up over the document with their controls, take what is
// typed for them, find, replace and close; and access keys in a dialog.
// One jedesk on the sample serves the cases in order.
#include "platform/win/find_replace.h"
#include "realwin_fixture.h"

using namespace realwin;

namespace {

constexpr int kOk = 1;

class FindCases : public RealWindows {
protected:
    // The dialog `templateId` with its controls as the tree shows them, once
    // `ready` holds for it.
    template <typename Ready>
    static bool WaitDialogWhere(unsigned templateId, Ready ready, TopWindow* found) {
        return WaitTop([&](const TopWindow& t) { return t.templateId == templateId && ready(t); },
                       found);
    }
    static bool WaitFieldText(unsigned templateId, int id, const std::string& text) {
        TopWindow top;
        return WaitDialogWhere(
            templateId,
            [&](const TopWindow& t) {
                const Control* c = t.Find(id);
                return c != nullptr && c->text == text;
            },
            &top);
    }
    static TopWindow MainWindow() {
        TopWindow main;
        WaitTop([](const TopWindow& t) { return t.caption.find("oshirase") != std::string::npos; },
                &main);
        return main;
    }
};

// Edit > Find opens the find dialog over the document, below the menu bar
// and tool bar, drawn with its field, options, direction and buttons; Esc
// closes it.
TEST_F(FindCases, FindFromTheMenuIsShownOverTheDocumentWithItsControls) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u) << read_file(dir_->file("jedesk.err"));
    const TopWindow main = MainWindow();
    const std::vector<unsigned long> before = desk_->Clients();
    Menu("e", "s");
    TopWindow find;
    ASSERT_TRUE(WaitDialog(kFindDialogTemplateId, &find)) << "no find dialog " << Titles();
    for (int id : {kFindWhatEdit, kFindMatchCase, kFindUp, kFindDown, kOk, kCancel}) {
        const Control* c = find.Find(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_TRUE(c->visible) << id;
        EXPECT_GT(c->rect.width, 0) << id;
    }
    EXPECT_GT(find.rect.y, main.rect.y + 16) << "over the menu or tool bar";
    EXPECT_GE(find.rect.x, main.rect.x);
    // Inside the window when it fits; a window narrower than the dialog has
    // it at its left edge.
    if (find.rect.width <= main.rect.width)
        EXPECT_LE(find.rect.x + find.rect.width, main.rect.x + main.rect.width);
    else
        EXPECT_EQ(find.rect.x, main.rect.x);
    const unsigned long window = desk_->WaitForNew(before, 10);
    ASSERT_NE(window, 0u) << "not a window of its own on the screen";
    pause_ms(300);
    EXPECT_GT(Shot(window, "edit-find"), 8);
    desk_->Press("Escape");
    EXPECT_TRUE(WaitNoDialog(kFindDialogTemplateId)) << "Esc did not close it";
    EXPECT_TRUE(desk_->WaitGone(window, 10));
}

// Ctrl+F opens it too; what is typed while it is open goes into its field,
// never into the document (the saved document below shows none of it), and
// Cancel clicked closes it.
TEST_F(FindCases, FindByItsAcceleratorTakesWhatIsTyped) {
    ASSERT_NE(desk_->WaitFor("oshirase", 30), 0u);
    desk_->Press("f", {"Control_L"});
    TopWindow find;
    ASSERT_TRUE(WaitDialog(kFindDialogTemplateId, &find)) << "Ctrl+F opened no find dialog";
    pause_ms(300);
    desk_->Type("qxq");
    EXPECT_TRUE(WaitFieldText(kFindDialogTemplateId, kFindWhatEdit, "qxq"))
        << "the typed text is not in the find field";
    ASSERT_TRUE(WaitDialog(kFindDialogTemplateId, &find));
    const Control* cancel = find.Find(kCancel);
    ASSERT_NE(cancel, nullptr);
    ClickControl(*cancel);
    EXPECT_TRUE(WaitNoDialog(kFindDialogTemplateId)) << "Cancel did not close it";
}

// Find and Replace worked through their fields, access keys and buttons.
// Replace All changes every 5 after the caret (at the start) to 7; Find
// Next searching up from the end selects the last 2 in the editor, which
// Replace (replacing only a selected match) changes to Z. The document saved
// through the file dialog holds exactly those changes and nothing typed for
// the dialogs.
TEST_F(FindCases, ReplaceThroughTheDialogsIsInTheSavedDocument) {
    ASSERT_NE(desk_->WaitFor("oshirase", 30), 0u);
    Menu("e", "r");
    TopWindow dialog;
    ASSERT_TRUE(WaitDialog(kReplaceDialogTemplateId, &dialog)) << "no replace dialog";
    for (int id : {kFindWhatEdit, kReplaceWithEdit, kOk, kFindReplaceButton, kFindReplaceAllButton,
                   kCancel}) {
        const Control* c = dialog.Find(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_TRUE(c->visible) << id;
    }
    pause_ms(300);
    // The field keeps the last text to find, selected: typing replaces it.
    desk_->Type("5");
    ASSERT_TRUE(WaitFieldText(kReplaceDialogTemplateId, kFindWhatEdit, "5"));
    desk_->Press("p", {"Alt_L"});  // 置換後の文字列(&P)
    desk_->Type("7");
    ASSERT_TRUE(WaitFieldText(kReplaceDialogTemplateId, kReplaceWithEdit, "7"))
        << "Alt+P did not reach the replace field";
    desk_->Press("a", {"Alt_L"});  // すべて置換(&A)
    pause_ms(500);
    desk_->Press("Escape");
    ASSERT_TRUE(WaitNoDialog(kReplaceDialogTemplateId)) << "Esc did not close it";

    desk_->Press("f", {"Control_L"});
    ASSERT_TRUE(WaitDialog(kFindDialogTemplateId, &dialog));
    pause_ms(300);
    desk_->Type("2");
    ASSERT_TRUE(WaitFieldText(kFindDialogTemplateId, kFindWhatEdit, "2"));
    desk_->Press("u", {"Alt_L"});  // 上へ(&U)
    desk_->Press("f", {"Alt_L"});  // 次を検索(&F)
    pause_ms(500);
    desk_->Press("Escape");
    ASSERT_TRUE(WaitNoDialog(kFindDialogTemplateId));

    desk_->Press("h", {"Control_L"});
    ASSERT_TRUE(WaitDialog(kReplaceDialogTemplateId, &dialog)) << "Ctrl+H opened nothing";
    pause_ms(300);
    desk_->Press("p", {"Alt_L"});
    desk_->Type("Z");
    ASSERT_TRUE(WaitFieldText(kReplaceDialogTemplateId, kReplaceWithEdit, "Z"));
    ASSERT_TRUE(WaitDialog(kReplaceDialogTemplateId, &dialog));
    ClickControl(*dialog.Find(kFindReplaceButton));  // 置換して次に
    pause_ms(500);
    ClickControl(*dialog.Find(kCancel));
    ASSERT_TRUE(WaitNoDialog(kReplaceDialogTemplateId)) << "Cancel did not close it";

    const std::string saved = dir_->file("replaced.jtw");
    const std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "a");
    const unsigned long save = desk_->WaitForNew(before, 10);
    ASSERT_NE(save, 0u) << "no Save As dialog";
    pause_ms(500);
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved);
    desk_->Press("Return");
    for (const double end = now_seconds() + 10;
         now_seconds() < end && access(saved.c_str(), R_OK) != 0;)
        pause_ms(50);
    ASSERT_EQ(access(saved.c_str(), R_OK), 0) << read_file(dir_->file("jedesk.err"));
    ASSERT_NE(desk_->WaitFor("replaced", 10), 0u);
    const std::string text = read_file(saved);
    // Shift-JIS, as the document holds it.
    EXPECT_NE(text.find("図書館は7月に2週間休館します。"), std::string::npos)
        << "a 5 left, or the first 2 replaced";
    EXPECT_NE(text.find("2階の閲覧室は7月Z0日の月曜日から"), std::string::npos)
        << "the last 2 not found upwards and replaced";
    EXPECT_EQ(text.find("5月"), std::string::npos);
    EXPECT_EQ(text.find("qxq"), std::string::npos) << "typed for the dialog, landed in the text";
}

// Access keys and Tab in dialogs. The replace dialog (Ctrl+H): Alt+N puts
// the focus on the find field with its text selected, Tab moves on to the
// replace field, and from the check box after it the letter N alone goes
// back to the find field. The modal jump dialog: from its OK button the
// letter alone reaches the field; Esc cancels it.
TEST_F(FindCases, AccessKeysAndTabMoveTheFocusInDialogs) {
    for (const double end = now_seconds() + 30; now_seconds() < end && desk_->Clients().empty();)
        pause_ms(50);
    ASSERT_FALSE(desk_->Clients().empty()) << "no jedesk window";
    pause_ms(500);
    desk_->Press("h", {"Control_L"});
    TopWindow replace;
    ASSERT_TRUE(WaitDialog(kReplaceDialogTemplateId, &replace)) << "Ctrl+H opened nothing";
    pause_ms(300);
    desk_->Press("n", {"Alt_L"});
    desk_->Type("abc");
    EXPECT_TRUE(WaitFieldText(kReplaceDialogTemplateId, kFindWhatEdit, "abc"))
        << "Alt+N did not select the find field";
    desk_->Press("Tab");
    desk_->Type("d");
    EXPECT_TRUE(WaitFieldText(kReplaceDialogTemplateId, kReplaceWithEdit, "d"))
        << "Tab did not reach the replace field with its text selected";
    desk_->Press("Tab");  // the match-case box
    desk_->Type("nxy");
    EXPECT_TRUE(WaitFieldText(kReplaceDialogTemplateId, kFindWhatEdit, "xy"))
        << "N alone on a check box is not the find field's access key";
    desk_->Press("Escape");
    ASSERT_TRUE(WaitNoDialog(kReplaceDialogTemplateId));

    constexpr unsigned kJump = 149;
    constexpr int kJumpField = 1118;
    Menu("e", "j");
    TopWindow jump;
    ASSERT_TRUE(WaitDialog(kJump, &jump)) << "no jump dialog";
    pause_ms(300);
    desk_->Press("Tab");  // OK
    desk_->Type("n3");    // 文番号(&N):
    EXPECT_TRUE(WaitFieldText(kJump, kJumpField, "3")) << "N alone on OK did not reach the field";
    desk_->Press("Escape");
    EXPECT_TRUE(WaitNoDialog(kJump)) << "Esc did not cancel the modal dialog";
}

}  // namespace
