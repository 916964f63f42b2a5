// The view's Edit commands: when each is enabled, what each does to the
// pane, and the jump dialog with its range check and remembered number.
#include "app/res/resource.h"
#include "platform/mfc/afxres.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "tests/app/docview/docview_env.h"

namespace {

class ViewEditTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        MakeDocument();
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        Fill({{"一。", "One dog."}, {"二。", "Two dogs."}, {"三。", "Three."}});
    }
    // Makes the translation text of sentence 1 from `first` to `last` the
    // find string: the find dialog takes the selection.
    void SetFindString(int first, int last) {
        pane->SetSelection(1, first, 1, 1, last, 1, 2);
        ASSERT_NE(pane->ShowFindDialog(1), nullptr);
        pane->CloseFindDialog();
        pane->ClearSelection();
    }
    // Answers the next jump dialog: types each number in turn and presses
    // OK; records whether the dialog was still open after each and the
    // number it first showed.
    void Jump(std::vector<std::string> numbers, std::string* shown = nullptr,
              std::vector<bool>* open = nullptr) {
        responder.ScriptDialog([=, this](HWND d, UINT id) {
            EXPECT_EQ(id, 149u);
            if (shown != nullptr)
                *shown = GetDlgItemString(d, 1118);
            for (const std::string& n : numbers) {
                SetDlgItemText(d, 1118, n.c_str());
                ControlClick(GetDlgItem(d, IDOK));
                if (open != nullptr)
                    open->push_back(IsWindow(d) && IsWindowVisible(d));
            }
        });
        Command(ID_JUMP);
    }
    uint32_t CaretSentence() {
        uint32_t sentence;
        int position, side;
        pane->GetCaretPos(&sentence, &position, &side);
        return sentence;
    }
};

TEST_F(ViewEditTest, EnablingFollowsTheRunThePaneAndTheFindString) {
    const UINT ids[] = {ID_EDIT_UNDO,      ID_EDIT_CUT,        ID_EDIT_COPY,
                        ID_EDIT_PASTE,     ID_EDIT_SELECT_ALL, ID_EDIT_FIND,
                        ID_EDIT_FIND_NEXT, ID_EDIT_REPLACE,    ID_JUMP};
    struct Case {
        const char* name;
        std::function<void()> state;
        // undo, cut, copy, paste, select all, find, find next, replace, jump
        std::array<bool, 9> enabled;
    };
    const Case cases[] = {
        {"nothing done", [] {}, {false, false, false, false, true, true, false, true, true}},
        {"a translation word selected",
         [&] { pane->SetSelection(1, 1, 1, 1, 3, 1, 2); },
         {false, true, true, false, true, true, false, true, true}},
        {"whole sentences selected",
         [&] { pane->SelectSentences(1, 2); },
         {false, true, true, false, true, true, false, true, true}},
        {"text across sentences selected",
         [&] { pane->SetSelection(1, 2, 1, 2, 2, 1, 2); },
         {false, true, true, false, true, false, false, false, true}},
        {"a find string entered",
         [&] { SetFindString(5, 7); },
         {false, false, false, false, true, true, true, true, true}},
        {"after an edit",
         [&] { pane->SetSelection(1, 1, 1, 1, 3, 1, 2), pane->Cut(); },
         {true, false, false, true, true, true, true, true, true}},
        {"a translation run",
         [&] {
             pane->SetSelection(1, 1, 1, 1, 3, 1, 2);
             view->runMode = RUN_ALL;
         },
         {false, false, false, false, false, false, false, false, false}},
        {"a spell check",
         [&] { view->spellBusy = 1; },
         {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        c.state();
        for (size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(Enabled(ids[i]), c.enabled[i]) << c.name << ", command " << ids[i];
        view->runMode = RUN_IDLE;
        view->spellBusy = 0;
        pane->ClearSelection();
    }
}

TEST_F(ViewEditTest, CommandsActOnThePane) {
    // Cut, paste and undo.
    pane->SetSelection(1, 1, 1, 1, 4, 1, 2);
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Text(1, 1), "dog.");
    pane->SetCaretPos(2, 1, 1);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(2, 1), "One Two dogs.");
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Text(2, 1), "Two dogs.");

    // Select all takes the caret's side, or both sides across the selection.
    pane->SetCaretPos(2, 1, 1);
    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(pane->GetSelectionFlags() & ~SELECT_HIGHLIGHT, SELECT_MULTI_TRANSLATION);
    pane->SetSelection(1, 1, 0, 2, 2, 1, 2);
    ASSERT_EQ(pane->GetSelectionFlags() & SELECT_ACROSS, SELECT_ACROSS);
    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(pane->GetSelectionFlags() & ~SELECT_HIGHLIGHT, SELECT_ACROSS);
    LayoutSelection all;
    pane->GetSelection(&all);
    EXPECT_EQ(all.end.sentence, 3u);

    // Find next goes on with the last search's string and options.
    pane->ClearSelection();
    SetFindString(1, 3);  // "dog" since the cut
    pane->SetCaretPos(1, 1, 1);
    Command(ID_EDIT_FIND_NEXT);
    EXPECT_EQ(pane->GetSelectedText(1), "dog");
    Command(ID_EDIT_FIND_NEXT);
    uint32_t sentence;
    int position, side;
    pane->GetCaretPos(&sentence, &position, &side);
    EXPECT_EQ(sentence, 2u);
    EXPECT_EQ(pane->GetSelectedText(1), "dog");
}

TEST_F(ViewEditTest, JumpLandsOnTheNumberClampedAndRemembersIt) {
    std::string shown;
    struct Case {
        const char* typed;
        uint32_t landed;
        const char* shownNext;
    } cases[] = {
        {"2", 2, "2"},
        {"500", 3, "3"},  // past the end: the last sentence, remembered as that
        {"1", 1, "1"},
    };
    Jump({}, &shown);  // Cancelled: nothing moves
    EXPECT_EQ(shown, "1");
    for (const Case& c : cases) {
        Jump({c.typed});
        EXPECT_EQ(CaretSentence(), c.landed) << c.typed;
        uint32_t sentence;
        int position, side;
        pane->GetCaretPos(&sentence, &position, &side);
        EXPECT_EQ(side, 0) << c.typed;
        Jump({}, &shown);
        EXPECT_EQ(shown, c.shownNext) << c.typed;
    }
}

TEST_F(ViewEditTest, JumpRefusesNumbersOutsideTheRangeAndStaysOpen) {
    std::vector<bool> open;
    const size_t boxes = Boxes().size();
    Jump({"0", "10000", "2"}, nullptr, &open);
    EXPECT_EQ(open, (std::vector<bool>{true, true, false}));
    ASSERT_EQ(Boxes().size(), boxes + 2);
    EXPECT_EQ(CaretSentence(), 2u);
}

}  // namespace
