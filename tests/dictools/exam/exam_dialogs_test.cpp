// The example search and registration dialogs through the view's commands,
// on the bundled example dictionary, with an editor pane of sentences.
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "dictools/exam/exam_commands.h"
#include "dictools/exam/exam_fixture.h"
#include "dictools/exam/exam_regist_dlg.h"
#include "editor/zedit/zedit.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

namespace {

// The combo box for the search text; its list is the search history.
constexpr int kKey = 1022;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Drives the dialogs as the view would. ExamCommands works on a frame that records the commands it
// receives, on a real editor pane and on the fixture's engine. A test calls Edit first, since the
// helpers below need the commands object that it creates.
class ExamDialogs : public ExamDialogFixture {
protected:
    void SetUp() override {
        ExamDialogFixture::SetUp();
        ASSERT_TRUE(frame_.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300},
                                    nullptr, 0));
        // These two are static and outlive each commands object, so without the reset a note
        // registered in one test would appear in the next.
        ExamCommands::lastNote.clear();
        ExamCommands::lastKey.clear();
    }
    void TearDown() override { commands_.reset(); }

    // An editor holding `sentences`, the caret in sentence `caret`.
    void Edit(const Pairs& sentences, uint32_t caret = 1) {
        // The old commands object holds a pointer to the editor that the next line replaces, so it
        // has to go first.
        commands_.reset();
        edit_ = std::make_unique<ZEdit>(nullptr, 0, 0, 0, 0, 0);
        ASSERT_TRUE(edit_->Create(&frame_, 0x12FE, 0, 0, 0, 0));
        edit_->LockRedraw();
        for (std::size_t i = 0; i < sentences.size(); ++i)
            edit_->InsertSentence(static_cast<uint32_t>(i), sentences[i].first.c_str(),
                                  sentences[i].second.c_str());
        edit_->UnlockRedraw();
        edit_->SetCaretPos(caret, 1, 0);
        commands_ = std::make_unique<ExamCommands>(&frame_, edit_.get(), &engine_);
    }
    // Shows the dialog, creating it the first time, and afterwards returns the same one. The empty
    // search text leaves the history alone, so the helpers can call this as often as they like,
    // but it also brings a hidden dialog back.
    CExamSearchDlg& Dialog() {
        commands_->ShowExamSearch("", 1);
        return *commands_->Dialog();
    }
    std::vector<std::string> History() { return Items(Dialog().GetSafeHwnd(), kKey); }
    void Type(const std::string& text) {
        SetDlgItemText(Dialog().GetSafeHwnd(), kKey, text.c_str());
    }
    void Click(int id) { ControlClick(GetDlgItem(Dialog().GetSafeHwnd(), id)); }
    // Looks through the engine's result lines rather than what the viewer has drawn, so the answer
    // does not depend on scrolling or layout.
    bool Shows(const std::string& text) const {
        for (const ResultList::Line& l : engine_.examples.lines())
            if (l.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Side 0 is the Japanese sentence and side 1 the English one.
    std::string Text(uint32_t sentence, int side) {
        char out[2048] = {};
        edit_->GetSentenceText(sentence, out, sizeof out, side, 0);
        return out;
    }

    // The order matters: members are destroyed from the last to the first, so the commands go
    // before the editor they point to, and the editor before its parent window.
    CommandRecorder frame_;
    std::unique_ptr<ZEdit> edit_;
    std::unique_ptr<ExamCommands> commands_;
};

TEST_F(ExamDialogs, SearchingTheCaretsSentenceFindsBundledPairs) {
    Edit({{"犬が走る。", ""}});
    commands_->OnExamSearch();
    ASSERT_NE(commands_->Dialog(), nullptr);
    const std::vector<std::string> history = History();
    // One search leaves two entries. The sentence goes in first, and the keys taken from it are
    // placed above it and stay in the box.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1], "犬が走る。");
    EXPECT_EQ(history[0], "/犬/走る/");
    EXPECT_EQ(GetDlgItemString(Dialog().GetSafeHwnd(), kKey), "/犬/走る/");
    EXPECT_TRUE(Shows("『例文辞書』"));
    EXPECT_GT(Dialog().Viewer().layout().Count(), 0);

    Type("犬");
    Click(1026);
    EXPECT_EQ(History()[0], "/犬/");
    ASSERT_GT(engine_.examples.lines().size(), 2u);
    // Two lines come before the first example, so the Japanese sentence of the first hit is at
    // index 2.
    EXPECT_EQ(engine_.examples.lines()[2].kind, RK_EXAMPLE_JA);
    EXPECT_TRUE(Shows("犬"));
    EXPECT_TRUE(Shows("dog"));

    // Esc hides the dialog; the next search shows the same one, history
    // and all.
    CExamSearchDlg* dialog = commands_->Dialog();
    dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(dialog->IsWindowVisible());
    commands_->OnExamSearch();
    EXPECT_EQ(commands_->Dialog(), dialog);
    EXPECT_TRUE(dialog->IsWindowVisible());
    // The sentence and its keys, then 犬 and its key form, make four. Searching the same sentence
    // again adds no duplicates.
    EXPECT_EQ(History().size(), 4u);
}

// Plain text enters the history as typed, with its keys above it. Text already in key form is
// entered once. Slashes with nothing between them are remembered but not searched, blanks are
// ignored altogether, and half-width kana become full-width in the key.
TEST_F(ExamDialogs, TypedTextsAreSearchedByTheirKeys) {
    Edit({{"", ""}});
    struct Case {
        const char* typed;
        std::vector<std::string> history;  // top first
        bool searched;
    };
    const Case cases[] = {
        {"dog runs", {"/dog/run/", "dog runs"}, true},
        {"/dog/cat/", {"/dog/cat/"}, true},
        {"///", {"///"}, false},
        {" \t ", {}, false},
        {"ｲﾇ", {"/イヌ/", "ｲﾇ"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The dialog is the same for all cases, so the history and the results are emptied to keep
        // one case from showing up in the next.
        SendDlgItemMessage(Dialog().GetSafeHwnd(), kKey, CB_RESETCONTENT, 0, 0);
        engine_.ClearExamples();
        Type(c.typed);
        Click(1026);
        EXPECT_EQ(History(), c.history);
        EXPECT_EQ(!engine_.examples.lines().empty(), c.searched);
    }
}

TEST_F(ExamDialogs, LongTextsAreCutAtACharacter) {
    Edit({{"", ""}});
    // The two-byte character would begin at byte 1,024. It has to be dropped whole, since keeping
    // its first byte alone would leave broken text.
    Type(std::string(1023, 'a') + "犬");
    Click(1026);
    const std::vector<std::string> history = History();
    ASSERT_FALSE(history.empty());
    // The typed text is at the bottom of the history, below any keys made from it.
    EXPECT_EQ(history.back(), std::string(1023, 'a'));
}

TEST_F(ExamDialogs, UserDictionaryButtonListsTheUsersExamples) {
    // Registered straight through the engine, before the dialog exists, so the button has one
    // known example to list.
    ASSERT_EQ(engine_.examDics.Register("猫が寝る。", "The cat sleeps.", "", ""), 0);
    Edit({{"", ""}});
    Click(1139);
    // The low twelve bits of the state tell which kind of list is shown; the mask leaves the other
    // bits out of the comparison.
    EXPECT_EQ(engine_.GetExamState() & 0xFFF, ES_USER_EXAMPLES);
    EXPECT_TRUE(Shows("『例文ユーザ辞書』"));
    EXPECT_TRUE(Shows("The cat sleeps."));
    Type("猫");
    Click(1026);
    // A search by text goes back to the bundled dictionary, even when it starts from the user's
    // list.
    EXPECT_EQ(engine_.GetExamState() & 0xFFF, ES_EXAMPLES);
    EXPECT_TRUE(Shows("『例文辞書』"));
}

TEST_F(ExamDialogs, PageButtonsFollowThePages) {
    // With a page size of 1, the hits for 犬 are spread over several pages, which the buttons need
    // in order to be tested.
    engine_.SetPageSize(1);
    Edit({{"", ""}});
    HWND dialog = Dialog().GetSafeHwnd();
    const auto enabled = [&](int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; };
    EXPECT_FALSE(enabled(1126));
    // Before any search there is no page to turn to, so both buttons start disabled: 1126 goes
    // back and 1127 forward.
    EXPECT_FALSE(enabled(1127));
    Type("犬");
    Click(1026);
    EXPECT_FALSE(enabled(1126));
    EXPECT_TRUE(enabled(1127));
    // The forward button becomes the default one, so pressing Enter again turns the page.
    EXPECT_EQ(GetDefaultButtonId(dialog), 1127);
    Click(1127);
    EXPECT_TRUE(enabled(1126));
    EXPECT_TRUE(Shows("Page 2/"));
    Click(1126);
    EXPECT_FALSE(enabled(1126));
}

TEST_F(ExamDialogs, InsertingAnExampleFillsOrAddsALockedSentence) {
    Edit({{"元の文。", "Original."}, {"", ""}});
    CExamSearchDlg& dialog = Dialog();
    // A sentence with a translation: a new sentence after it.
    ASSERT_EQ(dialog.InsertExampleIntoDocument("The dog runs.", "犬が走る。"), 0);
    // The caret is in sentence 1, which has a translation, so the pair becomes sentence 2 and the
    // empty sentence moves down to 3.
    ASSERT_EQ(edit_->GetSentenceCount(), 3u);
    EXPECT_EQ(Text(2, 0), "犬が走る。");
    EXPECT_EQ(Text(2, 1), "The dog runs.");
    // Bit 0 of the info is the lock. The inserted sentence has it, and the one the caret was in is
    // left without it.
    EXPECT_EQ(edit_->GetSentenceInfo(2) & 1, 1);
    EXPECT_EQ(edit_->GetSentenceInfo(1) & 1, 0);
    // The caret's sentence is filled when it is empty.
    edit_->SetCaretPos(3, 1, 0);
    ASSERT_EQ(dialog.InsertExampleIntoDocument("A cat.", "猫。"), 0);
    EXPECT_EQ(edit_->GetSentenceCount(), 3u);
    EXPECT_EQ(Text(3, 0), "猫。");
    EXPECT_EQ(Text(3, 1), "A cat.");
    // A pair without its English text is refused by the result alone, with no message box.
    EXPECT_EQ(dialog.InsertExampleIntoDocument("", "猫。"), -1);
    EXPECT_TRUE(responder_.boxes().empty());
}

TEST_F(ExamDialogs, NoSentenceIsAddedToAFullDocument) {
    Pairs full(CExamSearchDlg::kMaxSentences, {"文。", "A sentence."});
    Edit(full);
    // The result is 0 although nothing was inserted; the message box is what tells the user.
    ASSERT_EQ(Dialog().InsertExampleIntoDocument("The dog runs.", "犬が走る。"), 0);
    EXPECT_EQ(edit_->GetSentenceCount(), static_cast<uint32_t>(CExamSearchDlg::kMaxSentences));
    ASSERT_EQ(responder_.boxes().size(), 1u);
    EXPECT_EQ(responder_.boxes()[0].text, "新規に文が挿入できません。");
}

TEST_F(ExamDialogs, RegistrationRefusesBadTextsAndKeepsThem) {
    struct Case {
        const char* japanese;
        const char* english;
        const char* message;
    };
    const Case cases[] = {
        {"犬が走る。", "The 犬 runs.", "英文に漢字等の２バイト文字か半角カナが含まれています。"},
        {"犬が走る。", "The ｲﾇ runs.", "英文に漢字等の２バイト文字か半角カナが含まれています。"},
        {"", "The dog runs.", "和文もしくは英文が設定されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        Edit({{c.japanese, c.english}});
        std::string kept;
        // The script runs while the modal dialog is open. The refused OK leaves the dialog up with
        // its texts, so the English can be read back, and the cancel is then needed to close it.
        responder_.ScriptDialog([&](HWND dialog, UINT) {
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            kept = GetDlgItemString(dialog, 1073);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        // The responder gathers boxes over all the cases, so each case checks for one more than
        // before.
        const std::size_t boxes = responder_.boxes().size();
        commands_->OnExamRegister();
        ASSERT_EQ(responder_.boxes().size(), boxes + 1);
        EXPECT_EQ(responder_.boxes().back().text, c.message);
        EXPECT_EQ(kept, c.english);
    }
    // Each of the three cases opened the registration dialog once.
    EXPECT_EQ(responder_.dialogs(), std::vector<UINT>(3, IDD_EXAM_REGIST));
}

TEST_F(ExamDialogs, ARegistrationKeepsItsNoteAndKeysForTheNext) {
    Edit({{"犬が走る。", "The dog runs."}});
    std::vector<std::string> seen;
    responder_.ScriptDialog([&](HWND dialog, UINT) {
        // In order: the Japanese sentence, the English one, the note and the keys. The first two
        // are filled from the caret's sentence, and the others are empty as nothing has been
        // registered yet.
        seen = {GetDlgItemString(dialog, 1072), GetDlgItemString(dialog, 1073),
                GetDlgItemString(dialog, 1074), GetDlgItemString(dialog, 1113)};
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
        SetDlgItemText(dialog, 1074, "a note");
        SetDlgItemText(dialog, 1113, "/犬/");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    commands_->OnExamRegister();
    EXPECT_EQ(seen, (std::vector<std::string>{"犬が走る。", "The dog runs.", "", ""}));
    EXPECT_TRUE(responder_.boxes().empty());
    // An empty key lists all the user's examples, which shows that the registration reached the
    // dictionary.
    ASSERT_EQ(engine_.Search(ES_USER_EXAMPLES, ""), 0);
    EXPECT_TRUE(Shows("The dog runs."));

    // This makes a new commands object, so the note and keys can only come from the static members
    // that the registration left behind.
    Edit({{"", ""}});
    responder_.ScriptDialog([&](HWND dialog, UINT) {
        seen = {GetDlgItemString(dialog, 1074), GetDlgItemString(dialog, 1113)};
        // With neither sentence filled in, OK starts out disabled.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    commands_->OnExamRegister();
    EXPECT_EQ(seen, (std::vector<std::string>{"a note", "/犬/"}));
}

TEST_F(ExamDialogs, CollectionsOpenFromTheExampleFolder) {
    Edit({{"", ""}});
    // This folder only decides where the file dialog opens. The collection itself comes from the
    // scripted path below.
    g_settings.programFolder = "C:\\morv\\";
    responder_.ScriptFile(std::string(SUITE_STAGE_DIR) + "/example/verbs.epl");
    commands_->OnExamOpenCollection();
    ASSERT_EQ(responder_.fileDialogs().size(), 1u);
    const OPENFILENAME& ofn = responder_.fileDialogs()[0];
    EXPECT_EQ(ofn.title, "例文集選択");
    EXPECT_EQ(ofn.initialDir, "C:\\morv\\example\\");
    EXPECT_NE(ofn.filter.find("*.epl"), std::string::npos);
    EXPECT_TRUE(ofn.flags & OFN_FILEMUSTEXIST);
    ASSERT_NE(commands_->Dialog(), nullptr);
    // The box shows the collection's file name without folder or extension.
    EXPECT_EQ(GetDlgItemString(Dialog().GetSafeHwnd(), kKey), "verbs");
    EXPECT_TRUE(Shows("『例文集』 基本動詞の例文"));
    EXPECT_EQ(Dialog().OpenCollection(""), -1);

    // The viewer's menu reaches the view through the dialog.
    Dialog().SendMessage(WM_COMMAND, ID_EXAM_OPEN_COLLECTION_MENU, 0);
    Dialog().SendMessage(WM_COMMAND, ID_EXAM_SETTINGS, 0);
    // The dialog passes both menu items on to the frame under other command numbers, and the
    // settings item also chooses the page on which the settings open.
    EXPECT_EQ(frame_.commands, (std::vector<UINT>{ID_EXAM_OPEN_COLLECTION, 32771}));
    EXPECT_EQ(g_settings.setupStartPage, 4);
}

// The argument is the run mode; the commands are enabled in mode 0 and disabled in the other modes
// tried here.
TEST_F(ExamDialogs, CommandsAreEnabledByRunModeAndDictionaries) {
    Edit({{"犬が走る。", "The dog runs."}, {"猫。", ""}});
    EXPECT_TRUE(commands_->SearchEnabled(0));
    EXPECT_TRUE(commands_->RegisterEnabled(0));
    EXPECT_TRUE(commands_->OpenCollectionEnabled(0));
    EXPECT_FALSE(commands_->SearchEnabled(1));
    EXPECT_FALSE(commands_->RegisterEnabled(1));
    EXPECT_FALSE(commands_->OpenCollectionEnabled(2));
    // The selection reaches from sentence 1 into sentence 2, and registration is not offered for
    // more than one sentence.
    edit_->SetSelection(1, 1, 0, 2, 1, 0, 3);
    EXPECT_FALSE(commands_->RegisterEnabled(0));
    engine_.CloseUserDic();
    // The selection is cleared so that the closed user dictionary is the one reason left for
    // refusing. Searching does not need that dictionary and stays enabled.
    edit_->ClearSelection();
    EXPECT_FALSE(commands_->RegisterEnabled(0));
    EXPECT_TRUE(commands_->SearchEnabled(0));

    ExamSearchEngine closed;
    // With empty paths the engine opens no dictionary. The dialog can still be shown, but its
    // search button and its user dictionary button are disabled.
    closed.Init("", "", "", "");
    ExamCommands none(&frame_, edit_.get(), &closed);
    EXPECT_FALSE(none.SearchEnabled(0));
    none.ShowExamSearch("", 1);
    HWND dialog = none.Dialog()->GetSafeHwnd();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1026)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1139)));
}

}  // namespace
