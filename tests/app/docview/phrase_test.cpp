// The phrase commands on the attribute and user words of a sentence's
// source characters (designate, do not translate, release, kinds), what
// every change does to the sentence and the document, and the translation
// lock.
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "editor/phrase/phrase_table.h"
#include "editor/sentbuf/sentence_buffer.h"
#include "editor/textmodel/sentence_info.h"
#include "tests/app/docview/docview_env.h"

namespace {

// The marks of one character by letter: attribute word and user word.
struct Mark {
    char letter;
    // The attribute word says which levels cover the character and whether a level is a tag or of
    // kind 1. The user word holds the numbers: level 1 in the low byte with its tag from bit 3 up,
    // level 2 in the high byte.
    uint16_t attribute, user;
};
// Each letter has its own pair of words, so Marks can turn them back into letters. Kind 1 is noted
// twice, as an attribute bit and as a number, and both must agree. For 'u' the user word is 8 +
// 768 = 776: tag 1 on level 1 and kind 3 on level 2.
constexpr Mark kMarks[] = {
    {'.', ATTR_PLAIN, 0},
    {'a', ATTR_PLAIN | PH_LEVEL1, 0},                                // level 1, kind 0
    {'v', ATTR_PLAIN | PH_LEVEL1, 3},                                // level 1, kind 3
    {'n', ATTR_PLAIN | PH_LEVEL1 | PH_KIND1_L1, 1},                  // level 1, kind 1
    {'t', ATTR_PLAIN | PH_LEVEL1 | PH_TAG_L1, 1 << 3},               // level 1 with tag 1
    {'b', ATTR_PLAIN | PH_LEVELS, 0},                                // level 2 in a kind-0 phrase
    {'x', ATTR_PLAIN | PH_LEVELS, 3 << 8},                           // level 2 of kind 3
    {'m', ATTR_PLAIN | PH_LEVELS | PH_KIND1_L2, 1 << 8},             // level 2 of kind 1
    {'u', ATTR_PLAIN | PH_LEVELS | PH_TAG_L1, (1 << 3) | (3 << 8)},  // level 2 in a tag phrase
    {'w', ATTR_PLAIN | PH_LEVELS | PH_TAG_L1, 1 << 3},               // the same of kind 0
};

class PhraseTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        MakeDocument();
    }
    // Sentence 1 with `text` and the marks named by `marks`, one letter a
    // character; the translation side marked as a phrase.
    void Make(const std::string& text, const std::string& marks) {
        Fill({{text, "xy"}});
        // Positions in the pane start at 1, hence i + 1. A letter that is not in kMarks sets
        // nothing.
        for (size_t i = 0; i < marks.size(); ++i)
            for (const Mark& m : kMarks)
                if (m.letter == marks[i]) {
                    pane->SetCharAttr(1, static_cast<int>(i + 1), m.attribute, 0);
                    pane->SetCharUser(1, static_cast<int>(i + 1), m.user, 0);
                }
        // The translation starts out with a phrase mark, so that a command's wiping of it can be
        // seen.
        pane->SetCharAttr(1, 1, ATTR_PLAIN | PH_LEVEL1, 1);
        pane->SetCharUser(1, 1, 1 << 3, 1);
        // The marks are committed first and the changed state is cleared after that. In the other
        // order, setting up the sentence would itself look like a change made by the command.
        pane->CommitCurrent();
        pane->ClearModified();
        doc->SetModifiedFlag(FALSE);
        // Empties the status line, so that an empty one after a command means the command reported
        // nothing.
        ShowStatusText("%s", "");
    }
    std::string Marks() {
        std::string out;
        const int length = pane->Model()->GetLength(1, 0);
        for (int p = 1; p <= length; ++p) {
            // Stays '?' when the two words match no entry, so an unexpected combination of bits
            // fails the comparison instead of passing for a similar mark.
            char letter = '?';
            for (const Mark& m : kMarks)
                if (m.attribute == pane->GetCharAttr(1, p, 0) &&
                    m.user == pane->GetCharUser(1, p, 0))
                    letter = m.letter;
            out += letter;
        }
        return out;
    }
    // The command as the menu gives it, whatever its update handler says,
    // so that the command's own refusals show.
    void Command(UINT id) { view->OnCmdMsg(id, CN_COMMAND, nullptr); }
};

TEST_F(PhraseTest, CommandsChangeTheMarksOrRefuseWithAMessage) {
    struct Case {
        const char* name;
        std::string text, marks;
        UINT command;
        int first, last;  // a source selection; last 0: the caret at `first`
        std::string textAfter, marksAfter;
        // The message expected on the status line, or 0 when the command is to succeed. All the
        // checks on the changed state follow from it.
        UINT refusal;
    };
    const Case cases[] = {
        // Designate.
        {"inside a plain sentence", "ABCDEFG", ".......", ID_PHRASE_SET, 3, 5, "AB CDEFG",
         "...aaa..", 0},
        {"from the start", "ABCDEFG", ".......", ID_PHRASE_SET, 1, 3, "ABCDEFG", "aaa....", 0},
        {"part of a phrase", "AB CDEFG", "...aaa..", ID_PHRASE_SET, 5, 6, "AB C DEFG", "...aabb..",
         0},
        {"around a phrase", "AB CDEFG", "...vvv..", ID_PHRASE_SET, 2, 7, "A B CDEFG", "..aaxxxa.",
         0},
        {"exactly a phrase", "AB CDEFG", "...aaa..", ID_PHRASE_SET, 4, 6, "AB CDEFG", "...aaa..",
         40284},
        {"cutting a phrase", "AB CDEFG", "...aaa..", ID_PHRASE_SET, 5, 7, "AB CDEFG", "...aaa..",
         40282},
        {"over a level-2 phrase", "AB C DEFG", "...aabb..", ID_PHRASE_SET, 4, 7, "AB C DEFG",
         "...aabb..", 40281},
        {"inside a do-not-translate phrase", "AB CDEFG", "...nnn..", ID_PHRASE_SET, 4, 5,
         "AB CDEFG", "...nnn..", 40289},
        {"do not translate", "ABCDEFG", ".......", ID_PHRASE_NO_TRANSLATE, 3, 5, "AB CDEFG",
         "...nnn..", 0},
        // Release.
        {"the outer phrase", "A B CDEFG", "..aaxxxa.", ID_PHRASE_RELEASE, 3, 0, "AB CDEFG",
         "...vvv..", 0},
        {"the inner phrase", "AB C DEFG", "...aabb..", ID_PHRASE_RELEASE, 6, 0, "AB CDEFG",
         "...aaa..", 0},
        {"from the start", "ABCDEFG", "aaa....", ID_PHRASE_RELEASE, 2, 0, "ABCDEFG", ".......", 0},
        {"no phrase", "ABCDEFG", "aaa....", ID_PHRASE_RELEASE, 5, 0, "ABCDEFG", "aaa....", 40292},
        {"a tag phrase, not confirmed", "AB CDEFG", "...ttt..", ID_PHRASE_RELEASE, 4, 0, "AB CDEFG",
         "...ttt..", 40291},
        // Kinds.
        {"verb", "AB CDEFG", "...aaa..", ID_PHRASE_KIND_VERB, 5, 0, "AB CDEFG", "...vvv..", 0},
        {"do not translate", "AB CDEFG", "...aaa..", ID_PHRASE_KIND_NONE, 4, 0, "AB CDEFG",
         "...nnn..", 0},
        {"back to automatic", "AB CDEFG", "...nnn..", ID_PHRASE_KIND_AUTO, 6, 0, "AB CDEFG",
         "...aaa..", 0},
        {"inner phrase", "AB C DEFG", "...aabb..", ID_PHRASE_KIND_NONE, 6, 0, "AB C DEFG",
         "...aamm..", 0},
        {"inner kind 3 under a tag phrase", "AB C DEFG", "...ttuu..", ID_PHRASE_KIND_AUTO, 6, 0,
         "AB C DEFG", "...ttww..", 0},
        {"do not translate over an inner phrase", "A B CDEFG", "..aaxxxa.", ID_PHRASE_KIND_NONE, 3,
         0, "A B CDEFG", "..aaxxxa.", 40288},
        {"no phrase", "ABCDEFG", "aaa....", ID_PHRASE_KIND_NOUN, 5, 0, "ABCDEFG", "aaa....", 40292},
        {"with a selection", "AB CDEFG", "...aaa..", ID_PHRASE_KIND_NOUN, 4, 5, "AB CDEFG",
         "...aaa..", 40287},
    };
    // Designating 3 to 5 of "ABCDEFG" puts a blank before C, so the phrase stands at 4 to 6 of "AB
    // CDEFG"; at the start of a sentence no blank is added. Designating around "vvv" turns it into
    // "xxx": the old phrase becomes level 2 and its kind 3 moves to the high byte. Releasing the
    // outer phrase takes the blank out and moves the kind back.
    for (const Case& c : cases) {
        Make(c.text, c.marks);
        // Answers the question asked before a tag phrase is released. With No, that case must keep
        // its marks and report 40291.
        responder.Script({IDNO});
        if (c.last != 0)
            pane->SetSelection(1, c.first, 0, 1, c.last, 0, 2);
        else
            pane->SetCaretPos(1, c.first, 0);
        Command(c.command);
        // Some case names occur under more than one command, so the command's number is added to
        // tell them apart.
        const std::string name = std::string(c.name) + " " + std::to_string(c.command);
        EXPECT_EQ(Text(1, 0), c.textAfter) << name;
        EXPECT_EQ(Marks(), c.marksAfter) << name;
        EXPECT_EQ(Status(), c.refusal != 0 ? Message(c.refusal) : "") << name;
        EXPECT_EQ(doc->IsModified(), c.refusal == 0) << name;
        // A change unmarks the translation side and says the sentence changed.
        const bool marked = pane->GetCharAttr(1, 1, 1) != ATTR_PLAIN;
        EXPECT_EQ(marked, c.refusal != 0) << name;
        EXPECT_EQ((pane->GetSentenceInfo(1) & (SI_CHANGED | SI_PHRASES_CHANGED)) != 0,
                  c.refusal == 0)
            << name;
        // Holds for refusals too: a command that locks redrawing must unlock it on every way out.
        EXPECT_FALSE(pane->RedrawLocked()) << name;
    }
}

TEST_F(PhraseTest, ATagPhraseIsReleasedOnlyWhenTheUserAgrees) {
    Make("AB CDEFG", "...ttt..");
    // The same phrase as in the refused case above, now with Yes: the question is 40290, the marks
    // go and so does the blank before C.
    responder.Script({IDYES});
    pane->SetCaretPos(1, 5, 0);
    Command(ID_PHRASE_RELEASE);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), Message(40290));
    EXPECT_EQ(Marks(), ".......");
    EXPECT_EQ(Text(1, 0), "ABCDEFG");
}

TEST_F(PhraseTest, ASelectionOnTheTranslationSideOrAnEmptySourceCannotBeDesignated) {
    Make("ABC", "...");
    // Side 1 at both ends, so the selection is valid but lies in the translation, which cannot be
    // designated.
    pane->SetSelection(1, 1, 1, 1, 2, 1, 2);
    Command(ID_PHRASE_SET);
    EXPECT_EQ(Status(), Message(40280));
    EXPECT_EQ(Marks(), "...");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(PhraseTest, CommandsAreEnabledByTheSelectionTheCaretAndTheRun) {
    auto enabled = [&](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        // TRUE disables an item for which no handler is found, as in MFC, so a command nobody
        // handles cannot count as enabled.
        ui.DoUpdate(view, TRUE);
        return ui.m_bEnabled != FALSE;
    };
    Make("AB CDEFG", "...aaa..");
    pane->SetSelection(1, 1, 0, 1, 2, 0, 2);
    EXPECT_TRUE(enabled(ID_PHRASE_SET));
    EXPECT_FALSE(enabled(ID_PHRASE_RELEASE));
    pane->ClearSelection();
    // Position 4 is the C inside the phrase. Without a selection the rules turn round: designating
    // is off, and release and the kinds are on.
    pane->SetCaretPos(1, 4, 0);
    EXPECT_FALSE(enabled(ID_PHRASE_NO_TRANSLATE));
    EXPECT_TRUE(enabled(ID_PHRASE_RELEASE));
    EXPECT_TRUE(enabled(ID_PHRASE_KIND_7));
    pane->SetCaretPos(1, 2, 0);
    EXPECT_FALSE(enabled(ID_PHRASE_KIND_NOUN));
    // Back into the phrase before the run starts, so that only the run can be the reason for the
    // disabled release.
    pane->SetCaretPos(1, 4, 0);
    view->runMode = RUN_ALL;
    EXPECT_FALSE(enabled(ID_PHRASE_RELEASE));
    EXPECT_FALSE(enabled(ID_TRANS_LOCK));
    view->runMode = RUN_IDLE;
}

TEST_F(PhraseTest, LockAndUnlockTouchOnlyTheLockBitOfTheChosenSentences) {
    Fill({{"一。", ""}, {"二。", ""}, {"三。", ""}});
    // Gives sentence 2 another state bit beforehand, to show that locking and unlocking leave it
    // as it is.
    pane->SetSentenceInfoBits(2, SI_CHANGED);
    // The selection ends at the first character of sentence 2, and that is enough for the sentence
    // to be locked; sentence 3 is not touched.
    pane->SetSelection(1, 1, 0, 2, 1, 0, 2);
    Command(ID_TRANS_LOCK);
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_STATE_BITS, SI_LOCK);
    EXPECT_EQ(pane->GetSentenceInfo(2) & SI_STATE_BITS, SI_LOCK | SI_CHANGED);
    EXPECT_EQ(pane->GetSentenceInfo(3) & SI_STATE_BITS, 0);
    // Without a selection the command applies to the caret's sentence alone, so sentence 1 keeps
    // its lock.
    pane->ClearSelection();
    pane->SetCaretPos(2, 1, 0);
    Command(ID_TRANS_UNLOCK);
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_STATE_BITS, SI_LOCK);
    EXPECT_EQ(pane->GetSentenceInfo(2) & SI_STATE_BITS, SI_CHANGED);
    EXPECT_TRUE(view->DocumentModified());
}

TEST_F(PhraseTest, ControlKeysReachTheRunAndPhraseCommands) {
    const struct {
        WORD key;
        UINT command;
    } cases[] = {{'T', ID_TRANS_ONE},
                 {'K', ID_PHRASE_SET},
                 {'E', ID_PHRASE_NO_TRANSLATE},
                 {'L', ID_PHRASE_RELEASE}};
    for (const auto& c : cases) {
        EXPECT_EQ(FindAccelerator(kFrameId, c.key, true, false, false), c.command) << c.key;
        // Without Control the key must find no command, which the lookup reports as 0; otherwise
        // typing the letter would start one.
        EXPECT_EQ(FindAccelerator(kFrameId, c.key, false, false, false), 0u) << c.key;
    }
}

}  // namespace
