// The checker's words in the dialog: messages, groups and the part-of-speech text.
#include <gtest/gtest.h>

#include "grammar/gc_info.h"
#include "tests/grammar/client_fixture.h"

namespace {

// Checks how the checker's error records become the dialog's text, calling the gc_ functions
// directly without opening a dialog. Records lays out linked records and hands the same addresses
// to user_.errors and g_fake; gc_fill_groups then follows AND links to join records into one
// correction and OR links to begin another. done_ and groups_ receive its results and keep them
// between calls in one test.
class Info : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_EQ(Initialize(), 0);
    }
    // Records 0..n-1 with their AND and OR links and short messages.
    void Records(std::vector<std::pair<int, int>> links, std::vector<std::string> messages) {
        // Sized before any address is taken, since a later resize could move the elements and
        // leave the stored pointers dangling.
        records_.resize(links.size());
        g_fake.records.clear();
        for (size_t i = 0; i < links.size(); ++i) {
            // A test may call Records again, and resize keeps the old elements, so each one is
            // cleared first.
            records_[i] = GcErrorRecord{};
            records_[i].andLink = links[i].first;
            records_[i].orLink = links[i].second;
            // Spans lie 4 apart and are 3 long: record 0 covers 0 to 3, record 1 covers 4 to 7.
            records_[i].spanStart = int(i) * 4;
            records_[i].spanLength = 3;
            user_.errors[i] = &records_[i];
            g_fake.records.push_back(&records_[i]);
        }
        g_fake.shortMessages = messages;
    }
    std::vector<GcErrorRecord> records_;
    GcUser user_{};
    bool done_[GC_MAX_ERRORS] = {};
    GcCorrectionGroup groups_[GC_MAX_CORRECTIONS];
};

TEST_F(Info, SingleErrorTextMarksWordsAndBreaksLongLines) {
    // Only a closed pair turns into apostrophes; the brace before "open" has no partner and stays.
    EXPECT_EQ(gc_apostrophes("{recieve} is [wrong] {open"), "'recieve' is 'wrong' {open");
    // A blank line separates the parts, both "\r" and "\1" break a line within one, and an empty
    // part adds nothing.
    EXPECT_EQ(gc_error_info_text({"Use {an}.", "line one\rline two\1three", ""}),
              "Use 'an'.\r\n\r\nline one\r\nline two\r\nthree");
    EXPECT_EQ(gc_error_info_text({"Short.", "", ""}), "Short.");
}

TEST_F(Info, LinkedErrorsMakeOneCorrectionText) {
    Records({{1, -1}, {-1, -1}}, {"Use {an} here.", "Check the {verb}."});
    ASSERT_EQ(gc_fill_groups(user_, 0, done_, groups_), 1);
    // The joined sentence loses its capital: "Check" becomes "check" after the connecting word.
    EXPECT_EQ(groups_[0].text, "Use 'an' here.また、check the 'verb'.");
    EXPECT_TRUE(done_[0] && done_[1]);
    EXPECT_EQ(groups_[0].spanStart, 0);
    EXPECT_EQ(groups_[0].last, 1);
    // The group's span runs from the first record's start to the last one's end, 4 + 3 = 7.
    EXPECT_EQ(groups_[0].spanEnd, 7);
}

TEST_F(Info, AlternativeCorrectionsFollowTheOrLinks) {
    Records({{-1, 1}, {-1, -1}}, {"One.", "Two."});
    ASSERT_EQ(gc_fill_groups(user_, 0, done_, groups_), 2);
    EXPECT_EQ(groups_[0].text, "One.");
    EXPECT_EQ(groups_[1].text, "Two.");
    EXPECT_EQ(groups_[1].spanStart, 4);
}

TEST_F(Info, LinkCyclesAndStrayLinksEndTheWalk) {
    // The AND links run 0, 1, 2 and back to 1, where the walk must stop. The OR link 57 names no
    // record and opens no group.
    Records({{1, -1}, {2, -1}, {1, 57}}, {"A.", "B.", "C."});
    EXPECT_EQ(gc_chain(user_, 0), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(gc_fill_groups(user_, 0, done_, groups_), 1);
    Records({{-1, 1}, {-1, 0}}, {"A.", "B."});  // two corrections naming each other
    // The marks of the first walk would otherwise still stand for the new records.
    std::fill(std::begin(done_), std::end(done_), false);
    EXPECT_EQ(gc_fill_groups(user_, 0, done_, groups_), 2);
    // A negative link ends the chain even when it is not -1.
    Records({{-30, -1}}, {"A."});
    EXPECT_EQ(gc_chain(user_, 0), (std::vector<int>{0}));
}

TEST_F(Info, ReplacementTextStaysInItsBuffer) {
    const std::string longText(90, 'x');
    Records({{1, -1}, {2, -1}, {3, -1}, {-1, -1}}, {"A.", "B.", "C.", "D."});
    for (GcErrorRecord& r : records_) {
        r.alternatives = longText.c_str();
        r.alternativeCount = 1;
    }
    ASSERT_EQ(gc_fill_groups(user_, 0, done_, groups_), 1);
    // Four texts of 90 and three separators of 3 would make 369 characters; the text is cut one
    // short of the buffer's size.
    EXPECT_EQ(groups_[0].replacement.size(), GC_REPLACEMENT_SIZE - 1);
    EXPECT_EQ(groups_[0].replacement.substr(90, 3), " / ");
}

// Text is cut to GC_WORD_TEXT - 1 characters, but tags are copied unchecked, so the caller must
// keep them within the array. Unset tags stay zero in a fresh GcUser.
void set_word(GcUser& u, int i, const std::string& text, std::vector<uint8_t> tags) {
    std::snprintf(u.words[i].text, GC_WORD_TEXT, "%s", text.c_str());
    std::copy(tags.begin(), tags.end(), u.words[i].tags);
}

TEST_F(Info, PartOfSpeechTextCentresWordsOverTheirTags) {
    set_word(user_, 0, "He", {23});
    set_word(user_, 1, "are", {27});
    // The wider of word and tags sets the column. "He" under 13 characters of tags gets 11 blanks,
    // 5 before and 6 after, then one between columns.
    EXPECT_EQ(gc_build_part_of_speech(user_),
              "     He          are    \n"
              "(pro,3sg-nom) (be,pres) ");
    // Each column is 10 characters and a blank. Six fill a line with 66, and the seventh starts a
    // new pair of lines.
    GcUser wide{};
    for (int i = 0; i < 7; ++i)
        set_word(wide, i, "abcdefghij", {8});
    std::string words, tags;
    for (int i = 0; i < 6; ++i) {
        words += "abcdefghij ";
        tags += "  (n,sg)   ";
    }
    EXPECT_EQ(gc_build_part_of_speech(wide), words + "\n" + tags + "\n\n abcdefghij \n  (n,sg)   ");
}

TEST_F(Info, PartOfSpeechTextStaysInItsBuffer) {
    GcUser full{};
    for (int i = 0; i < GC_MAX_WORDS; ++i)
        set_word(full, i, std::string(GC_WORD_TEXT - 1, 'w'), {14, 14, 14});
    EXPECT_EQ(gc_build_part_of_speech(full).size(), size_t(GC_POS_SIZE));
}

TEST_F(Info, FrenchRuleFilesGetNoBreakSpaces) {
    GcMessages m{"Mot : \xAB x \xBB ; fin", "", ""};
    gc_french_spacing(0, m);
    EXPECT_EQ(m.shortText, "Mot : \xAB x \xBB ; fin");  // the checker's rule file is English
    // Code 5 turns the spacing on. Blanks before the colon, semicolon and closing quote and after
    // the opening quote become 0xA0; the one after the colon stays.
    gc_state().user->ruleFileDescs[0]->languageCode = 5;
    gc_french_spacing(0, m);
    gc_state().user->ruleFileDescs[0]->languageCode = 1;
    EXPECT_EQ(m.shortText, "Mot\xA0: \xAB\xA0x\xA0\xBB\xA0; fin");
    // GC_RULE_FILES is one past the last valid index.
    gc_french_spacing(GC_RULE_FILES, m);  // no such rule file: nothing happens
}

}  // namespace
