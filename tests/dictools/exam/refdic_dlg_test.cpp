// The published-dictionary dialog on the bundled dictionaries.
#include "dictools/exam/refdic_dlg.h"

#include <string>
#include <vector>

#include "dictools/exam/exam_fixture.h"
#include "platform/win/input.h"

namespace {

constexpr int kWord = 1113, kResult = 1019;

// The cases share one pattern: Open puts a dialog on an engine, Search types a word and presses
// the button, and Shown and History read back the result box and the word list.
class RefDicDialog : public ExamDialogFixture {
protected:
    // A dialog the test deletes by destroying its window.
    CRefDicDlg* Open(ExamSearchEngine* engine) {
        dlg_ = new CRefDicDlg(&view_, &dlg_);
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(dlg_->Create(&view_, engine));
        return dlg_;
    }
    void TearDown() override {
        if (dlg_)
            dlg_->DestroyWindow();
        EXPECT_EQ(dlg_, nullptr);
    }
    std::string Shown() const { return GetDlgItemString(dlg_->GetSafeHwnd(), kResult); }
    std::vector<std::string> History() const { return Items(dlg_->GetSafeHwnd(), kWord); }
    void Search(const std::string& word) {
        SetDlgItemText(dlg_->GetSafeHwnd(), kWord, word.c_str());
        // The click goes through the button itself, so the dialog receives its usual notification.
        ControlClick(GetDlgItem(dlg_->GetSafeHwnd(), 1125));
    }

    CRefDicDlg* dlg_ = nullptr;
};

TEST_F(RefDicDialog, LooksWordsUpInTheFamilyOfTheirCharacters) {
    struct Case {
        const char* word;
        int family;  // kind of the look-up: 1 English-Japanese, 2 Japanese-English
        const char* shown;
    };
    // The direction follows from the characters alone: Latin letters select English-Japanese, kana
    // and kanji Japanese-English. Blanks and tabs around a word are trimmed, and half-width kana
    // are found as well.
    const Case cases[] = {
        {"apple", 1, "りんご"}, {"りんご", 2, "apple"}, {"犬", 2, "● 犬《いぬ》"},
        {" \tdog ", 1, "犬"},   {"ｲﾇ", 2, "dog"},
    };
    Open(&engine_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Search(c.word);
        // The family is in the low four bits of lookupState; the mask keeps the other bits out of
        // the comparison.
        EXPECT_EQ(engine_.lookupState & 0xF, c.family);
        EXPECT_NE(Shown().find(c.shown), std::string::npos) << Shown();
    }
    EXPECT_EQ(GetDlgItemString(dlg_->GetSafeHwnd(), kWord), "ｲﾇ");
    // The newest word comes first. " \tdog " was stored trimmed, while the half-width word stays
    // as it was typed.
    EXPECT_EQ(History(), (std::vector<std::string>{"ｲﾇ", "dog", "犬", "りんご", "apple"}));

    // This input is no headword: it brings up a text that names both dictionaries and their
    // version.
    Search(":?");
    EXPECT_NE(Shown().find("英和辞典"), std::string::npos);
    EXPECT_NE(Shown().find("和英辞典"), std::string::npos);
    EXPECT_NE(Shown().find("Ver = 1.00"), std::string::npos);

    // The neighbouring headwords of the last entry.
    Search("apple");
    const std::string apple = Shown();
    ControlClick(GetDlgItem(dlg_->GetSafeHwnd(), 1127));
    const std::string after = Shown();
    EXPECT_NE(after, apple);
    ControlClick(GetDlgItem(dlg_->GetSafeHwnd(), 1126));
    // Stepping back must leave the entry that stepping forward reached. The text is not compared
    // with that of "apple".
    EXPECT_NE(Shown(), after);
    EXPECT_TRUE(responder_.boxes().empty());
}

TEST_F(RefDicDialog, ReportsEmptyWordsAndFailuresInTheBox) {
    ExamSearchEngine closed;
    TempDir empty;
    // This engine is initialised on an empty directory: it exists, but its look-ups fail. That
    // differs from the null engine below, for which the dialog shows another message.
    closed.Init("", "", "", (empty.path() + "/").c_str());
    struct Case {
        ExamSearchEngine* engine;
        const char* word;
        const char* shown;
    };
    const Case cases[] = {
        {&engine_, " \t ", "見出し語を指定して下さい。"},
        {&closed, "apple", "英和/和英辞典の検索に失敗しました。"},
        {nullptr, "apple", "英和/和英辞典が開けません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Open(c.engine);
        // The beep count runs on from case to case, so it is read just before the search and must
        // grow by exactly one.
        const unsigned beeps = GetBeepCount();
        Search(c.word);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(GetBeepCount(), beeps + 1);
        // Each dialog is closed before the next Open overwrites dlg_, and before the local engine
        // `closed` goes out of scope.
        dlg_->DestroyWindow();
    }
}

TEST_F(RefDicDialog, SearchesTheSelectionOfTheResultBox) {
    Open(&engine_);
    Search("apple");
    const std::string text = Shown();
    const auto at = text.find("りんご");
    ASSERT_NE(at, std::string::npos);
    dlg_->Result().SetFocus();
    // Positions are bytes, and the three kana take two bytes each, so the selection ends 6 after
    // its start.
    dlg_->Result().SendMessage(EM_SETSEL, static_cast<WPARAM>(at), static_cast<LPARAM>(at + 6));
    // The command is sent directly, with the focus still in the result box. The selected text then
    // replaces the word in the edit field and is searched, here from "apple" into the other
    // direction.
    dlg_->SendMessage(WM_COMMAND, 1125, 0);
    EXPECT_EQ(GetDlgItemString(dlg_->GetSafeHwnd(), kWord), "りんご");
    EXPECT_EQ(engine_.lookupState & 0xF, 2);
    EXPECT_EQ(History(), (std::vector<std::string>{"りんご", "apple"}));
}

TEST_F(RefDicDialog, HistoryIsCappedAndGoesBackToTheEngine) {
    Open(&engine_);
    // Forty words go in and 33 stay: w39 down to w7, because 39 - 32 = 7. The oldest, w0 to w6,
    // fall off the end.
    for (int i = 0; i < 40; ++i)
        dlg_->AddToHistory("w" + std::to_string(i));
    auto words = History();
    ASSERT_EQ(words.size(), 33u);
    EXPECT_EQ(words.front(), "w39");
    EXPECT_EQ(words.back(), "w7");
    // A word already listed moves to the top; the top word stays.
    dlg_->AddToHistory("w20");
    // The second call finds w20 already on top and must change nothing. The first moved it there
    // without a second copy, so the count stays 33 and w39 slips to second place.
    dlg_->AddToHistory("w20");
    words = History();
    EXPECT_EQ(words.size(), 33u);
    EXPECT_EQ(words[0], "w20");
    EXPECT_EQ(words[1], "w39");
    dlg_->DestroyWindow();

    // The next dialog starts with the same words, the top one as its text;
    // closing again and again keeps the engine's history bounded and free
    // of repeats.
    for (int i = 0; i < 200; ++i) {
        Open(&engine_);
        ASSERT_EQ(History(), words);
        // WM_CLOSE takes the user's way out, unlike the DestroyWindow above; the history must
        // return to the engine by both. If a close appended the whole list again, 200 rounds would
        // show it.
        dlg_->SendMessage(WM_CLOSE);
    }
    Open(&engine_);
    EXPECT_EQ(GetDlgItemString(dlg_->GetSafeHwnd(), kWord), "w20");
    EXPECT_EQ(engine_.history.words().size(), 33u);
    // The engine keeps its words oldest first and the combo box newest first, so the top word of
    // the box is the last one here.
    EXPECT_EQ(engine_.history.words().back(), "w20");
}

TEST_F(RefDicDialog, ResultsAreCutAtALineThatDoesNotFit) {
    // This engine is never initialised. Its dictionary list is filled by hand, and the dialog
    // shows what the list holds as soon as it is created.
    ExamSearchEngine engine;
    const std::string line(1000, 'x');
    for (int i = 0; i < 25; ++i)
        engine.dictionary.AddLine(i, RK_TEXT, line);
    Open(&engine);
    const std::string shown = Shown();
    // Each line takes 1000 characters and a CR LF, 1002 in all. Twenty lines make 20040 and fit;
    // the next would reach 21042, so it is left out whole and the text still ends in a line break.
    EXPECT_EQ(shown.size(), 20u * 1002);
    EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");
    ASSERT_EQ(responder_.boxes().size(), 1u);
    EXPECT_EQ(responder_.boxes()[0].text, "英和/和英辞典の表示バッファが足りなくなりました。");
    // The dialog must go before the local engine it was opened on.
    dlg_->DestroyWindow();
}

}  // namespace
