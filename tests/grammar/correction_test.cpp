// The correction dialog's buttons.
#include <gtest/gtest.h>

#include "platform/win/controls.h"
#include "tests/grammar/client_fixture.h"

namespace {

// Runs the correction dialog against a view holding one sentence and checks the view's text after
// the dialog closes. CheckView hands the dialog's state to a callback that calls the button
// methods directly, while CheckViewDriven hands over a real window whose controls are clicked and
// typed into. The checker must be started before a sentence is checked, so SetUp does that for
// each test. Tests with scripted alternatives share record_ and texts_ with g_fake and read the
// outcome back from record_.disposition; the others take the findings their sentence gives.
class Correction : public ClientFixture {
protected:
    // The base fixture is set up first because Initialize() builds on it. A failed ASSERT here
    // keeps the test body from running, so no test goes on with a checker that did not start.
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_EQ(Initialize(), 0);
    }
    // One error on "go" of "He go home." with three alternatives.
    void ScriptThreeAlternatives() {
        // Offsets count from 0 and the length excludes the blank: in "He go home." the g is at 3,
        // and 3 + 2 = 5 is the blank after "go".
        record_.spanStart = 3;
        record_.spanLength = 2;
        record_.ruleType = 3;
        record_.ruleNumber = 2;
        record_.alternatives = texts_;
        record_.alternativeCount = 3;
        // Offsets are byte positions in texts_: "goes" and its NUL take 0 to 4, so "went" begins
        // at 5 and "gone" at 10. They must change together with texts_.
        record_.alternativeOffsets[1] = 5;
        record_.alternativeOffsets[2] = 10;
        // The fake gets the record's address, not a copy, which is what lets the tests see the
        // disposition the dialog wrote.
        g_fake.records = {&record_};
        g_fake.shortMessages = {"Use {goes}."};
    }
    GcErrorRecord record_;
    // The embedded NULs end each alternative. The three words with their terminators need 15
    // bytes, so 16 leaves one zero over.
    const char texts_[16] = "goes\0went\0gone";
};

TEST_F(Correction, ThreeAlternativesAreListedAndTheChosenOneReplaces) {
    ScriptThreeAlternatives();
    int shown = 0;
    EXPECT_EQ(CheckView("He go home.",
                        [&](GcCorrection& d) {
                            // The fake goes on reporting the scripted record after the sentence
                            // has changed, so a second dialog opens. Skipping it ends the check;
                            // otherwise the expectations below would run again on the new
                            // sentence.
                            if (shown++ > 0)
                                return d.OnSkip();  // the re-check finds it again
                            EXPECT_EQ(d.list, (std::vector<std::string>{"goes", "went", "gone"}));
                            EXPECT_EQ(d.listSelection, 0);
                            EXPECT_TRUE(d.replaceEnabled);
                            // The selection is half open: it starts at spanStart 3 and ends before
                            // 3 + 2 = 5, covering just "go".
                            EXPECT_EQ(d.selStart, 3);
                            EXPECT_EQ(d.selEnd, 5);
                            // The short message was "Use {goes}."; the dialog shows its braces as
                            // apostrophes.
                            EXPECT_EQ(d.info, "Use 'goes'.");
                            // Indexes start at 0, so 1 picks "went". Moving off the preselected 0
                            // is what tells the chosen entry apart from the default one in the
                            // final text.
                            d.SelectAlternative(1);
                            d.OnReplace();
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "He went home.");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(record_.disposition, GC_DISP_PASSED);  // the re-check's dialog passed it over
    EXPECT_EQ(g_fake.checkModes.back(), GC_MODE_GRAMMAR | GC_MODE_FIRST | GC_MODE_RECHECK);
}

TEST_F(Correction, TypingTurnsReplaceIntoEditAndHandsTheSentenceOver) {
    ScriptThreeAlternatives();
    int shown = 0;
    EXPECT_EQ(CheckView("He go home.",
                        [&](GcCorrection& d) {
                            if (shown++ > 0)
                                return d.OnSkip();
                            // Typing switches the dialog from replacing a span to handing over the
                            // whole sentence. The alternatives belong to the old text, so the list
                            // is emptied and disabled, and Delete with it.
                            d.OnSentenceChanged("He goes home now.");
                            EXPECT_EQ(d.replaceCaption, "編集(&A)");
                            EXPECT_TRUE(d.list.empty());
                            EXPECT_FALSE(d.listEnabled);
                            EXPECT_FALSE(d.deleteEnabled);
                            d.OnReplace();
                            // Checked inside the callback because the disposition does not last:
                            // the second dialog's OnSkip writes to the same record.
                            EXPECT_EQ(record_.disposition, GC_DISP_REWRITTEN);
                        }),
              ST_OK);
    // The added "now" shows that the whole sentence was replaced, not only the span from 3 to 5.
    EXPECT_EQ(view_.text, "He goes home now.");
}

TEST_F(Correction, TypingThenSkipLeavesTheView) {
    EXPECT_EQ(CheckView("He go home.",
                        [](GcCorrection& d) {
                            d.OnSentenceChanged("Something else.");
                            d.OnSkip();
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "He go home.");
    // An equal text alone could also come from writing the same sentence back; the empty list
    // shows that nothing was written at all.
    EXPECT_TRUE(view_.replacements.empty());
}

TEST_F(Correction, DeleteRemovesExactlyTheProposedSpan) {
    EXPECT_EQ(CheckView("I saw the the cat.",
                        [](GcCorrection& d) {
                            EXPECT_TRUE(d.deleteEnabled);
                            // The span takes the blank before the second "the". Removing the word
                            // alone would leave two blanks before "cat".
                            EXPECT_EQ(
                                d.box.substr(size_t(d.selStart), size_t(d.selEnd - d.selStart)),
                                " the");
                            d.OnDelete();
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "I saw the cat.");
}

TEST_F(Correction, IgnoreWithoutAPersonalDictionarySaysSoAndGoesOn) {
    g_fake.pdictOpenAnswer = ST_GC_NOT_AVAILABLE;
    EXPECT_EQ(CheckView("Blorf met Xqzt.",
                        [](GcCorrection& d) {
                            EXPECT_TRUE(d.ignoreEnabled);
                            d.OnIgnore();
                        }),
              ST_OK);
    // The sentence has two unknown words, "Blorf" and "Xqzt". The dictionary that cannot be opened
    // gives a box for each but does not end the check after the first.
    EXPECT_EQ(dialogs_, 2);
    ASSERT_EQ(boxes_.boxes().size(), 2u);
    EXPECT_EQ(boxes_.boxes()[0].text, "Personal Dictionary Not Implemented.");
    EXPECT_EQ(boxes_.boxes()[0].caption, "PC-Verbant");
}

TEST_F(Correction, SentenceWithDoubleByteCharactersIsNotHandedOver) {
    EXPECT_EQ(CheckView("He go home.",
                        [](GcCorrection& d) {
                            d.OnSentenceChanged("彼は家に帰る。");
                            d.OnReplace();
                            // A result still at 0 after OnReplace means the button did not close
                            // the dialog with an answer; the one box expected below is what the
                            // user gets instead.
                            EXPECT_EQ(d.result, 0);
                        }),
              ST_OK);
    EXPECT_EQ(view_.text, "He go home.");
    EXPECT_TRUE(view_.replacements.empty());
    ASSERT_EQ(boxes_.boxes().size(), 1u);
}

// Goes through the control, so the dialog's own message handling runs. It returns void, which lets
// the callbacks write "return click(...)" to click and leave in one step.
void click(HWND dialog, int id) {
    ControlClick(GetDlgItem(dialog, id));
}

TEST_F(Correction, WindowShowsTheAlternativeCorrectionsAndAppliesTheChosenOne) {
    EXPECT_EQ(CheckViewDriven("He are happy.",
                              [](HWND d, UINT) {
                                  // The finding has two alternative corrections, and 4021 and 4022
                                  // choose between them. The first is checked on opening, and its
                                  // explanation fills 4018.
                                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 4001)));
                                  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 4021)));
                                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 4031)));
                                  EXPECT_EQ(GetDlgItemString(d, 4018),
                                            "Use 'is' instead of 'are'.  The verb must agree "
                                            "with its subject in person and number.");
                                  EXPECT_EQ(IsDlgButtonChecked(d, 4021), UINT(BST_CHECKED));
                                  click(d, 4022);
                                  // LB_GETTEXT is given no buffer size, so the array must hold the
                                  // whole entry with its NUL. Entry 0 is read after the click on
                                  // 4022, which refills the list for the second correction.
                                  char entry[32] = {};
                                  SendDlgItemMessage(d, 4015, LB_GETTEXT, 0, LPARAM(entry));
                                  EXPECT_STREQ(entry, "They");
                                  click(d, IDC_GC_REPLACE);
                              }),
              ST_OK);
    // The second correction has a span of its own: "He" is replaced and "are" stays.
    EXPECT_EQ(view_.text, "They are happy.");
}

TEST_F(Correction, WindowTakesTheTypedSentence) {
    EXPECT_EQ(CheckViewDriven("He go home.",
                              [](HWND d, UINT) {
                                  // Leaves by Skip if a dialog opens on any other sentence, so a
                                  // finding in the typed text could not make the callback type
                                  // again and again.
                                  if (GetDlgItemString(d, 4000) != "He go home.")
                                      return click(d, IDC_GC_SKIP);
                                  ControlType(GetDlgItem(d, 4000), "He went home.");
                                  EXPECT_EQ(GetDlgItemString(d, IDC_GC_REPLACE), "編集(&A)");
                                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 4015)));
                                  click(d, IDC_GC_REPLACE);
                              }),
              ST_OK);
    EXPECT_EQ(view_.text, "He went home.");
    // One dialog only: the typed sentence is correct, so nothing is shown for it.
    EXPECT_EQ(dialogs_, 1);
}

TEST_F(Correction, SecondaryDialogsShowTheRuleItsExplanationAndTheTags) {
    std::vector<std::string> seen;
    EXPECT_EQ(CheckViewDriven("The cat the dog.",
                              [&](HWND d, UINT id) {
                                  // The callback runs for each dialog that opens, the secondary
                                  // ones included, and the id tells them apart. The default branch
                                  // is the correction dialog itself.
                                  switch (id) {
                                      case IDD_GC_EXPLAIN:
                                          seen.push_back(GetDlgItemString(d, 3000));
                                          return click(d, IDOK);
                                      case IDD_GC_PART_OF_SPEECH:
                                          seen.push_back(GetDlgItemString(d, 3001));
                                          return click(d, IDOK);
                                      case IDD_GC_RULE_STATUS:
                                          // 1007 and 1008 are joined without a slash, so the
                                          // expected "LK" is the text of both together.
                                          seen.push_back(GetDlgItemString(d, 902) + "/" +
                                                         GetDlgItemString(d, 1002) + "/" +
                                                         GetDlgItemString(d, 1007) +
                                                         GetDlgItemString(d, 1008));
                                          EXPECT_EQ(IsDlgButtonChecked(d, 1004), UINT(BST_CHECKED));
                                          click(d, 1004);  // off from now on
                                          return click(d, IDOK);
                                      default:
                                          // Each of the first three clicks opens a secondary
                                          // dialog, whose case above runs and closes it before the
                                          // next click. The order here therefore fixes the order
                                          // in seen, and Skip has to come last because it closes
                                          // the correction dialog.
                                          for (int button : {IDC_GC_EXPLAIN, IDC_GC_PART_OF_SPEECH,
                                                             IDC_GC_RULE_STATUS, IDC_GC_SKIP})
                                              click(d, button);
                                  }
                              }),
              ST_OK);
    // Fatal on purpose, since the lines below index seen[0] to seen[2].
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[0].find("could not be joined"), std::string::npos);
    EXPECT_NE(seen[1].find("(art)"), std::string::npos);
    // gc_build_part_of_speech ends its lines with "\n" alone; the window's text has "\r\n", which
    // a Windows edit control needs to break a line.
    EXPECT_NE(seen[1].find("\r\n"), std::string::npos);
    EXPECT_EQ(seen[2], "Sentence structure/Sentence structure/LK");
    EXPECT_TRUE(gc_state().lastingChanged);
    EXPECT_EQ(CheckView("The cat the dog."), ST_OK);  // the rule is off now
    // dialogs_ counts for the latest check alone, so 0 is not disturbed by the dialogs opened
    // above.
    EXPECT_EQ(dialogs_, 0);
}

}  // namespace
