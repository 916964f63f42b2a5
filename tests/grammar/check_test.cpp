// The check loop and its hand-back to the view.
#include <gtest/gtest.h>

#include "tests/grammar/client_fixture.h"

namespace {

using Selections = std::vector<std::pair<uint32_t, uint32_t>>;

// Adds a started checker to the client fixture, at its default level 1. A test then runs CheckView
// on a text, answers the dialogs through a function, and compares the selections, replacements and
// text of the view.
class Check : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_EQ(Initialize(), 0);
    }
};

// The blank between two sentences is left out of the first selection and opens the second: 0 to
// 11, then 11 to 23. Where only a blank or line end remains, the last selection is empty, 11 to
// 11.
TEST_F(Check, SentencesAreSelectedWithoutTheirBlanksAndLineEnds) {
    const std::pair<const char*, Selections> cases[] = {
        {"It is fine. ", {{0, 11}, {11, 11}}},  // the blank after it ends the text
        {"It is fine.\r\n", {{0, 11}, {11, 11}}},
        {"It is fine.\n", {{0, 11}, {11, 11}}},  // a bare line feed keeps the full stop
        {"It is fine. So is this.", {{0, 11}, {11, 23}}},
    };
    for (const auto& [text, selections] : cases) {
        SCOPED_TRACE(text);
        // CheckView resets the text and the dialog count but not the selections.
        view_.selections.clear();
        EXPECT_EQ(CheckView(text), ST_OK);
        EXPECT_EQ(view_.selections, selections);
        EXPECT_EQ(dialogs_, 0);
    }
}

TEST_F(Check, CheckStartsAtTheGivenOffset) {
    EXPECT_EQ(CheckView("He go home. It is fine.", nullptr, 11), ST_OK);
    // The fault of the first sentence lies before offset 11 and so brings no dialog.
    EXPECT_EQ(view_.selections, (Selections{{11, 23}}));
    EXPECT_EQ(dialogs_, 0);
}

TEST_F(Check, LongerCorrectionMovesTheNextSentence) {
    EXPECT_EQ(CheckView("I recieve it. It is fine.",
                        [](GcCorrection& d) {
                            // Stands for the user retyping the sentence: 13 characters become 16.
                            d.OnSentenceChanged("I do receive it.");
                            d.OnReplace();
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "I do receive it. It is fine.");
    // The sentence, the corrected sentence, then the next one 3 bytes further on.
    EXPECT_EQ(view_.selections, (Selections{{0, 13}, {0, 16}, {16, 28}}));
    EXPECT_EQ(dialogs_, 1);
}

TEST_F(Check, DeclinedReplacementKeepsTheViewAndTheOffsets) {
    // The view turns down the first replacement. Had the check still moved on by the one character
    // that "an" adds, the second replacement would miss its span of 15 to 27.
    view_.declineReplacements = 1;
    EXPECT_EQ(CheckView("He ate a apple. He go home.", [](GcCorrection& d) { d.OnReplace(); }),
              ST_OK);
    EXPECT_EQ(view_.replacements, (std::vector<std::string>{"He ate an apple.", " He goes home."}));
    EXPECT_EQ(view_.text, "He ate a apple. He goes home.");
    EXPECT_EQ(dialogs_, 2);
}

TEST_F(Check, RecheckBitStaysWithTheCorrectedSentence) {
    EXPECT_EQ(CheckView("He ate a apple. It is fine.", [](GcCorrection& d) { d.OnReplace(); }),
              ST_OK);
    EXPECT_EQ(view_.text, "He ate an apple. It is fine.");
    // The first bit stays with the first sentence through its second look, which adds the recheck
    // bit; the next sentence has neither.
    const int first = GC_MODE_GRAMMAR | GC_MODE_FIRST, again = GC_MODE_GRAMMAR | GC_MODE_RECHECK;
    EXPECT_EQ(g_fake.checkModes, (std::vector<int>{first, first | again, GC_MODE_GRAMMAR}));
}

TEST_F(Check, ErrorsOfRulesSetAsideShowNoDialog) {
    g_fake.profileStatus = 1;
    EXPECT_EQ(CheckView("He ate a apple. He go home."), ST_OK);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(view_.selections.size(), 2u);
    // A status of 16 leaves the rule on, though it is not 0.
    g_fake.profileStatus = 16;
    EXPECT_EQ(CheckView("He ate a apple."), ST_OK);
    EXPECT_EQ(dialogs_, 1);
}

// The empty selection comes last, so no sentence stays marked after the abort, and the second
// sentence brings no dialog.
TEST_F(Check, AbortEndsTheCheckAndClearsTheSelection) {
    EXPECT_EQ(CheckView("He ate a apple. He go home.", [](GcCorrection& d) { d.OnAbort(); }),
              ST_GC_ABORTED);
    EXPECT_EQ(g_gcAborted, 1);
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(view_.selections.back(), (std::pair<uint32_t, uint32_t>{0, 0}));
    EXPECT_EQ(view_.text, "He ate a apple. He go home.");
}

TEST_F(Check, SkipSentenceGoesOnWithTheNext) {
    EXPECT_EQ(CheckView("He ate a apple and i left. He go home.",
                        [](GcCorrection& d) { d.OnSkipSentence(); }),
              ST_OK);
    EXPECT_EQ(dialogs_, 2);  // one of the first sentence's two errors, then the second's
}

TEST_F(Check, AnswersOfTheLibraryAreToldOrEndTheCheck) {
    const std::pair<int32_t, const char*> told[] = {
        {ST_GC_TOO_MANY, "この文は多量のエラーを含んでいるので、処理できません。"},
        {ST_GC_SKIP_SENTENCE, "この文はスキップします。"},
        {ST_GC_NEED_MEMORY, "メモリが不足したため、この文の処理をスキップします。"},
    };
    for (const auto& [answer, text] : told) {
        // A new responder for each answer starts with no boxes, so the count of 2 holds for each
        // row.
        TestBoxResponder boxes;
        g_fake.checkAnswer = answer;
        EXPECT_EQ(CheckView("It is fine. So is this."), ST_OK);
        ASSERT_EQ(boxes.boxes().size(), 2u);  // once for each sentence
        EXPECT_EQ(boxes.boxes()[0].text, text);
        EXPECT_EQ(boxes.boxes()[0].caption, "");
    }
    TestBoxResponder boxes;
    // An answer without a text of its own ends the check at once: one box for two sentences, and
    // the answer itself is returned.
    g_fake.checkAnswer = 5;
    EXPECT_EQ(CheckView("It is fine. So is this."), 5);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Return code 5 received from GCS()");
    g_fake.checkAnswer = ST_GC_SPELLING_ONLY;
    EXPECT_EQ(CheckView("He ate a apple. Fine."), ST_OK);
    EXPECT_EQ(dialogs_, 1);  // the errors are walked all the same
}

TEST_F(Check, CheckWithoutAStartedCheckerSaysSo) {
    // The check is refused before a selection is sent to the view.
    GcTerminate();
    EXPECT_EQ(CheckView("He go home."), ST_GC_NOT_STARTED);
    EXPECT_EQ(g_gcAborted, 1);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text, "文法チェッカーが起動していないため、チェックできません。");
    EXPECT_TRUE(view_.selections.empty());
}

// The view's spell command over two translations, the checker's own library
// and the user's corrections.
TEST_F(Check, TwoTranslationsAreCorrectedEndToEnd) {
    // Takes the scripted functions out of the way. The session started through them goes on, since
    // fake_init called Ginit itself.
    GcSetLibrary(nullptr);
    EXPECT_EQ(CheckView("He are happy. I recieve it.",
                        [](GcCorrection& d) {
                            // "He are" offers two corrections; index 1 is the one with "They", as
                            // the text below shows.
                            if (d.corrections == 2)
                                d.OnChooseCorrection(1);
                            d.OnReplace();
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "They are happy. I receive it.");
    EXPECT_EQ(CheckView("Tanaka saw the the cat.",
                        [](GcCorrection& d) {
                            // The unknown name can be ignored and the repeated word cannot, so the
                            // second dialog deletes.
                            if (d.ignoreEnabled)
                                d.OnIgnore();
                            else
                                d.OnDelete();
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "Tanaka saw the cat.");
    EXPECT_EQ(dialogs_, 2);
    // The ignored name is remembered within the session and brings no further dialog.
    EXPECT_EQ(CheckView("Tanaka saw the cat."), ST_OK);
    EXPECT_EQ(dialogs_, 0);
}

}  // namespace
