// Translation examples: matching sources (blanks aside) get the paired
// translation and are locked, locked sentences are skipped, the range
// follows the selection or the caret, several files add up, and a long
// translation line is cut rather than overrun.
#include "app/res/resource.h"
#include "editor/textmodel/sentence_info.h"
#include "tests/app/docview/docview_env.h"

namespace {

// Runs the apply-examples command against a small document and checks what it leaves behind. SetUp
// fills four sentences and writes two example files. Each test places the caret or a selection,
// then calls Apply, which queues the answer to the file dialog before sending the command.
// Translations then reads the document back for comparison, and the last message box gives the
// reported count.
class ExamplesTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        MakeDocument();
        // 一 and 二 match the examples; 三 matches but is locked; 四 does not.
        Fill({{"一つ目の文。", "old1"},
              {"二つ目 の文。", "old2"},
              {"三つ目の文。", "old3"},
              {"四つ目の文。", "old4"}});
        pane->SetSentenceInfoBits(3, SI_LOCK);
        examples = dir.file("examples.out");
        // The second example has a full-width blank where the document has a half-width one, so it
        // matches only if both kinds are ignored.
        write_file(examples,
                   "--\r\n一つ目の文。\r\nFirst.\r\n--\r\n二つ目　の文。\r\nSecond.\r\n"
                   "--\r\n三つ目の文。\r\nThird.\r\n");
        fourth = dir.file("fourth.out");
        // This file marks its parts with #S, #L and #R instead of "--" lines, so tests using it
        // also cover that second layout.
        write_file(fourth, "#S\r\n#L\r\n四つ目の文。\r\n#R\r\nFourth.\r\n");
    }
    void Apply(const std::vector<std::string>& paths) {
        // The handler keeps its own copy of the paths, and returning TRUE stands for the user
        // confirming the dialog.
        responder.ScriptFileDialog([paths](OPENFILENAME& ofn) {
            ofn.files = paths;
            return TRUE;
        });
        view->SendMessage(WM_COMMAND, ID_APPLY_EXAMPLES, 0);
        Pump();
    }
    // Joins text and lock state into one string per sentence, so a single comparison checks both:
    // "old3 L" means locked with its old text kept. Sentence numbers start at 1.
    std::vector<std::string> Translations() {
        std::vector<std::string> texts;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            texts.push_back(Text(k, 1) + ((pane->GetSentenceInfo(k) & SI_LOCK) != 0 ? " L" : ""));
        return texts;
    }

    std::string examples, fourth;
};

TEST_F(ExamplesTest, MatchesGetTheTranslationAndTheLockAndLoseTheirInformation) {
    // Gives sentence 1 some information first; otherwise the zero length checked below would prove
    // nothing.
    ASSERT_EQ(pane->UpdateWorkRecord(1, 4, "info", nullptr), 0);
    pane->SetCaretPos(1, 1, 0);
    Apply({examples});
    EXPECT_EQ(Translations(),
              (std::vector<std::string>{"First. L", "Second. L", "old3 L", "old4"}));
    // Starts at -1 so that a read that never sets the length cannot pass for an empty record.
    int infoLength = -1;
    char info[16];
    int16_t gap;
    ASSERT_GE(pane->ReadWorkRecord(1, &gap, &infoLength, info, sizeof info, nullptr, nullptr), 0);
    EXPECT_EQ(infoLength, 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), "合計2文訳例反映しました。");
    EXPECT_EQ(Status(), Message(40433));
    EXPECT_EQ(view->examplesBusy, 0);
    const OPENFILENAME& asked = responder.fileDialogs().back();
    EXPECT_EQ(asked.title, "訳例反映用の対訳ﾌｧｲﾙを開く");
    EXPECT_NE(asked.flags & OFN_ALLOWMULTISELECT, 0u);
}

TEST_F(ExamplesTest, TheRangeFollowsTheSelectionOrTheCaretAndFilesAddUp) {
    struct Case {
        const char* name;
        std::function<void()> place;
        std::vector<std::string> files;
        std::vector<std::string> translations;
        std::string box;
    };
    // The box counts only sentences that were changed. With the caret in 2, the range is 2 to 4: 2
    // and 4 match, locked 3 is skipped, giving 2, and sentence 1 stays "old1" although the file
    // has an example for it.
    const Case cases[] = {
        {"caret's sentence to the last",
         [&] { pane->SetCaretPos(2, 1, 0); },
         {examples, fourth},
         {"old1", "Second. L", "old3 L", "Fourth. L"},
         "合計2文訳例反映しました。"},
        {"selected sentences",
         [&] { pane->SelectSentences(1, 1); },
         {examples, fourth},
         {"First. L", "old2", "old3 L", "old4"},
         "合計1文訳例反映しました。"},
        {"nothing matches",
         [&] { pane->SetCaretPos(4, 1, 0); },
         {examples},
         {"old1", "old2", "old3 L", "old4"},
         "訳例に一致する文がありませんでした。"},
    };
    for (const Case& c : cases) {
        // The previous case replaced texts and set locks, so every case needs the sentences filled
        // afresh.
        Fill({{"一つ目の文。", "old1"},
              {"二つ目 の文。", "old2"},
              {"三つ目の文。", "old3"},
              {"四つ目の文。", "old4"}});
        pane->SetSentenceInfoBits(3, SI_LOCK);
        c.place();
        // Remembers the caret's sentence after placing it, as applying examples must leave the
        // caret in that sentence.
        uint32_t sentence;
        int position, side;
        pane->GetCaretPos(&sentence, &position, &side);
        Apply(c.files);
        EXPECT_EQ(Translations(), c.translations) << c.name;
        ASSERT_FALSE(Boxes().empty()) << c.name;
        EXPECT_EQ(Boxes().back(), c.box) << c.name;
        uint32_t after;
        pane->GetCaretPos(&after, &position, &side);
        EXPECT_EQ(after, sentence) << c.name;
    }
}

TEST_F(ExamplesTest, ALongTranslationLineIsCutAtItsSidesLimit) {
    std::string source;
    for (int i = 0; i < 500; ++i)
        source += "文";
    Fill({{source, ""}});
    // The 500-character source must still match in full, or the translation would stay empty. Of
    // the 1500 x's, 1023 are kept.
    write_file(examples, "--\r\n" + source + "\r\n" + std::string(1500, 'x') + "\r\n");
    pane->SetCaretPos(1, 1, 0);
    Apply({examples});
    EXPECT_EQ(Text(1, 1), std::string(1023, 'x'));
}

}  // namespace
