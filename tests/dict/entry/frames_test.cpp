// Case frames of an entry text.
#include "tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected content of one CaseSlot. The low four bits of word and feature count the list
// entries of each kind and the high four hold the marks written after a colon. form combines a
// form number with 16 or 32 for a + or - before the features, and 0x80 for a case in parentheses.
struct Slot {
    char label;
    char category;
    int form;
    int word;
    int feature;
    std::vector<int16_t> entries;  // restriction words, then features
    const char* okurigana;         // nullptr: none
};

// Frames to append to a valid head, with the slots and reports they must give.
struct FrameCase {
    std::string frames;
    std::vector<Slot> slots;  // the last one may be a failed frame
    std::vector<std::string> reports;
};

// "w1","w2",... as quoted restriction words or features.
std::string quoted_list(int n) {
    std::string s;
    // The strings differ in their number, so none is shared in the pool and each has an offset of
    // its own.
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? ",\"w" : "\"w") + std::to_string(i) + "\"";
    return s;
}

// The entries of n quoted strings "w1".."wn" stored behind the headword
// (5 bytes) and the stem 本 (3 bytes), each with its NUL.
std::vector<int16_t> quoted_entries(int n) {
    std::vector<int16_t> entries;
    // The stem is stored before the strings of the frames, so the first of them starts at 5 + 3.
    // This holds only for new areas and the equivalent 本.
    int at = 8;
    for (int i = 1; i <= n; ++i) {
        entries.push_back(static_cast<int16_t>(-at));
        // A string takes the w, its digits and the NUL: w1 lies at 8, w2 at 11, w9 at 32, w10 at
        // 35 and, one byte wider, w11 at 39.
        at += static_cast<int>(std::to_string(i).size()) + 2;
    }
    return entries;
}

// Reported alone when the label is enough to fill in a category, and followed by kNoInference when
// it is not, in which case the category stays 0.
const char* const kNoCategory = "1:ケースカテゴリが省略されています";
const char* const kNoInference = "2:ケースカテゴリを推定できませんでした";
const char* const kNoBrackets = "2:ケース指定が [ ] で囲まれていません";

// Compiles head and frames as the first sense of new areas and compares each slot. Status 0 is
// required even for broken frames, since an error in a frame is reported but does not reject the
// sense.
void check_frames(const std::string& head, const FrameCase& c) {
    SCOPED_TRACE(c.frames);
    std::string text = head + c.frames;
    Areas areas;
    Reports reports;
    ASSERT_EQ(ent_compile_sense(text.c_str(), &areas.a, 0), 0);
    const SenseRecord& s = areas.senses[0];
    EXPECT_EQ(reports.all(), c.reports);
    // Stops the test on a mismatch, because the loop below uses the expected count to index the
    // compiled slots.
    ASSERT_EQ(s.caseCount, c.slots.size());
    EXPECT_EQ(areas.a.caseCount, static_cast<int>(c.slots.size()));
    EXPECT_EQ(s.firstCase, 0);
    for (size_t i = 0; i < c.slots.size(); ++i) {
        SCOPED_TRACE(i);
        const Slot& want = c.slots[i];
        const CaseSlot& got = areas.cases[i];
        EXPECT_EQ(got.label, static_cast<uint8_t>(want.label));
        EXPECT_EQ(got.category, static_cast<uint8_t>(want.category));
        EXPECT_EQ(got.form, want.form);
        EXPECT_EQ(got.word, want.word);
        EXPECT_EQ(got.feature, want.feature);
        // Only the counts are wanted here; without the mask a mark such as 16 would be added to
        // the length.
        int count = (got.word & 15) + (got.feature & 15);
        // Checked before the slice is built, so that it covers only entries in use.
        ASSERT_LE(got.firstList + count, areas.a.listCount);
        EXPECT_EQ(
            std::vector<int16_t>(areas.list + got.firstList, areas.list + got.firstList + count),
            want.entries);
        if (want.okurigana == nullptr)
            EXPECT_EQ(got.okurigana, CASE_NO_OKURIGANA);
        else
            EXPECT_EQ(areas.text(got.okurigana), want.okurigana);
    }
}

// A category left out is filled in from the label: S, P and O give N, while C, V and D give A, V
// and D. For O with restriction words this happens without a report, but empty parentheses do not
// count as words. The eight marks after a colon fill the high halves of word and feature, four
// each, which makes both 0xF0. A preposition note in angle brackets leaves no slot or list entry.
TEST(CaseFrames, LabelsCategoriesAndRestrictions) {
    const FrameCase cases[] = {
        {"[O(of,to)]", {{'O', 'N', 0, 2, 0, {kOf, kTo}, nullptr}}, {}},
        {"[Q]", {{'Q', 0, 0, 0, 0, {}, nullptr}}, {kNoCategory, kNoInference}},
        {"[Q] [CA]",
         {{'Q', 0, 0, 0, 0, {}, nullptr}, {'C', 'A', 0, 0, 0, {}, nullptr}},
         {kNoCategory, kNoInference}},
        {"[S] [P] [C] [V] [D]",
         {{'S', 'N', 0, 0, 0, {}, nullptr},
          {'P', 'N', 0, 0, 0, {}, nullptr},
          {'C', 'A', 0, 0, 0, {}, nullptr},
          {'V', 'V', 0, 0, 0, {}, nullptr},
          {'D', 'D', 0, 0, 0, {}, nullptr}},
         {kNoCategory, kNoCategory, kNoCategory, kNoCategory, kNoCategory}},
        {"[-] [=]",
         {{'-', 0, 0, 0, 0, {}, nullptr}, {'=', 0, 0, 0, 0, {}, nullptr}},
         {kNoCategory, kNoInference, kNoCategory, kNoInference}},
        {"[O1] [Tx]", {{'O', '1', 0, 0, 0, {}, nullptr}, {'T', 'x', 0, 0, 0, {}, nullptr}}, {}},
        {"[O()]", {{'O', 'N', 0, 0, 0, {}, nullptr}}, {"1:制限語が空です", kNoCategory}},
        {"[ON<+HUMAN,ANIMATE>]", {{'O', 'N', 16, 0, 2, {kHuman, kAnimate}, nullptr}}, {}},
        {"[P(of)N<-UNIT>]", {{'P', 'N', 32, 1, 1, {kOf, kUnit}, nullptr}}, {}},
        {"[ON<>]", {{'O', 'N', 0, 0, 0, {}, nullptr}}, {"1:制限素性が空です"}},
        {"[ON:x?!%-=+$]", {{'O', 'N', 0, 0xF0, 0xF0, {}, nullptr}}, {}},
        {"[ON:xq]", {{'O', 'N', 0, 16, 0, {}, nullptr}}, {"1:制限情報の指定が間違っています"}},
        {"[ON][CA]", {{'O', 'N', 0, 0, 0, {}, nullptr}, {'C', 'A', 0, 0, 0, {}, nullptr}}, {}},
        {"<to>[PN]", {{'P', 'N', 0, 0, 0, {}, nullptr}}, {}},
        {"[ON] <to> [P(of)N]",
         {{'O', 'N', 0, 0, 0, {}, nullptr}, {'P', 'N', 0, 1, 0, {kOf}, nullptr}},
         {}},
        // A preposition note without '>' ends the frames.
        {"[ON] <to [CA]",
         {{'O', 'N', 0, 0, 0, {}, nullptr}},
         {"2:前置詞情報が< >で囲まれていません"}},
    };
    for (const FrameCase& c : cases)
        check_frames(" nous:::: {本} ", c);
}

// Fifteen is the most that a four-bit count can hold; sixteen would spill into bit 16 of the byte,
// which is the mark x.
TEST(CaseFrames, FifteenRestrictionWordsOrFeaturesAndNoMore) {
    const FrameCase cases[] = {
        {"[O(" + quoted_list(15) + ")N]", {{'O', 'N', 0, 15, 0, quoted_entries(15), nullptr}}, {}},
        {"[ON<" + quoted_list(15) + ">]", {{'O', 'N', 0, 0, 15, quoted_entries(15), nullptr}}, {}},
    };
    for (const FrameCase& c : cases)
        check_frames(" nous:::: {本} ", c);

    // Sixteen fail the frame, which still counts; its entries are dropped and
    // the frames behind it are not read.
    struct Failing {
        std::string frames;
        const char* report;
    } failing[] = {
        {"[O(" + quoted_list(16) + ")N] [CA]", "2:制限語が多すぎます"},
        {"[ON<" + quoted_list(16) + ">] [CA]", "2:制限素性が多すぎます"},
    };
    for (const Failing& f : failing) {
        SCOPED_TRACE(f.frames);
        // The good frame in front makes the expected count 2: [PN] and the failed frame, but not
        // [CA].
        std::string text = " nous:::: {本} [PN] " + f.frames;
        Areas areas;
        Reports reports;
        ASSERT_EQ(ent_compile_sense(text.c_str(), &areas.a, 0), 0);
        EXPECT_EQ(reports.all(), std::vector<std::string>{f.report});
        EXPECT_EQ(areas.senses[0].caseCount, 2);
        EXPECT_EQ(areas.cases[1].label, 'O');
        // The label read before the failure stays in the slot, but both counts must be 0, because
        // the entries they would cover are gone.
        EXPECT_EQ(areas.cases[1].word & 15, 0);
        EXPECT_EQ(areas.cases[1].feature & 15, 0);
        EXPECT_EQ(areas.a.listCount, 0);
        // The strings read before the limit was reached must leave the pool as well as the list.
        EXPECT_EQ(areas.a.poolUsed, 5 + 3);  // headword and stem only
    }
}

// A letter before the brace gives the form number, so M is 1, and the okurigana is checked against
// that form: ない passes for M, while を is reported but stored all the same. Once a form letter
// follows, the + of <+HUMAN> no longer shows in form, which is 1 and not 17. Parentheses around
// the frame add 0x80, so T inside them gives 0x88.
TEST(CaseFrames, OkuriganaFormLettersAndOmittableCases) {
    const FrameCase cases[] = {
        {"[ON]{を}", {{'O', 'N', 0, 0, 0, {}, "を"}}, {}},
        {"[ON] {を} [CA]{が}", {{'O', 'N', 0, 0, 0, {}, "を"}, {'C', 'A', 0, 0, 0, {}, "が"}}, {}},
        {"[ON]M{ない}", {{'O', 'N', 1, 0, 0, {}, "ない"}}, {}},
        {"[ON]M{を}", {{'O', 'N', 1, 0, 0, {}, "を"}}, {"1:送りが正しくない可能性があります"}},
        {"[ON]N{な}", {{'O', 'N', 15, 0, 0, {}, "な"}}, {"1:送りが正しくない可能性があります"}},
        {"[ON]Y{に}", {{'O', 'N', 4, 0, 0, {}, "に"}}, {}},  // nothing to check for Y
        {"[ON]*{を}", {{'O', 'N', 0, 0, 0, {}, "を"}}, {}},  // '*' gives no form
        {"[ON<+HUMAN>]M{ない}", {{'O', 'N', 1, 0, 1, {kHuman}, "ない"}}, {}},
        {"[ON]{を]}",
         {{'O', 'N', 0, 0, 0, {}, "を]"}},
         {"1:送りが } で閉じられる前に > ] が使われています"}},
        {"([CA])", {{'C', 'A', 0x80, 0, 0, {}, nullptr}}, {}},
        {"([CA]{が}) [ON]",
         {{'C', 'A', 0x80, 0, 0, {}, "が"}, {'O', 'N', 0, 0, 0, {}, nullptr}},
         {}},
        {"([ON<-UNIT>]T{の})", {{'O', 'N', 0x88, 0, 1, {kUnit}, "の"}}, {}},
    };
    for (const FrameCase& c : cases)
        check_frames(" nous:::: {本} ", c);
}

// The slot of a failed frame keeps what was read before the error. [O(of] has its label but no
// category yet, [ON<HUMAN] has both but loses its feature, and [本] leaves the slot at zero. A
// frame opened by a parenthesis that is not closed does not get the 0x80 bit, so its form stays 0.
TEST(CaseFrames, AFailedFrameEndsTheFramesAndStillCounts) {
    // The good frame put first in each case, to show that an error further on leaves earlier slots
    // unchanged.
    const Slot on{'O', 'N', 0, 0, 0, {}, nullptr};
    const FrameCase cases[] = {
        {"[ON] [ON", {on, {'O', 'N', 0, 0, 0, {}, nullptr}}, {kNoBrackets}},
        {"[ON] ON] [CA]", {on, {0, 0, 0, 0, 0, {}, nullptr}}, {kNoBrackets}},
        {"[ON] [ ]", {on, {0, 0, 0, 0, 0, {}, nullptr}}, {"2:ケースラベルが不正です"}},
        {"[ON] [本]", {on, {0, 0, 0, 0, 0, {}, nullptr}}, {"2:ケースラベルが不正です"}},
        {"[ON] [O(of]",
         {on, {'O', 0, 0, 0, 0, {}, nullptr}},
         {"2:制限語形が( )で囲まれていません"}},
        {"[ON] [ON<HUMAN] [CA]",
         {on, {'O', 'N', 0, 0, 0, {}, nullptr}},
         {"2:制限素性が< >で囲まれていません"}},
        {"[ON] [ON]{を [CA]",
         {on, {'O', 'N', 0, 0, 0, {}, nullptr}},
         {"2:送りの記述が{ }で囲まれていません"}},
        {"[ON] ([CA] [ON]",
         {on, {'C', 'A', 0, 0, 0, {}, nullptr}},
         {"2:ケース指定の省略が ( ) で囲まれていません"}},
        {"[ON] ([CA]",
         {on, {'C', 'A', 0, 0, 0, {}, nullptr}},
         {"2:ケース指定の省略が ( ) で囲まれていません"}},
    };
    for (const FrameCase& c : cases)
        check_frames(" nous:::: {本} ", c);
}

// Indexes in a record count from the start of the shared areas, not from the sense. The first
// sense uses case slots 0 and 1 and list index 0 for of, so the second starts at slot 2 and list
// index 1.
TEST(CaseFrames, SecondSenseIndexesFollowTheFirst) {
    Areas areas;
    ASSERT_EQ(ent_compile_sense("-vt1s::::X{勉強する} [ON]{を} [P(of)N]", &areas.a, 0), 0);
    ASSERT_EQ(ent_compile_sense("-vt1s:::HUMAN:X{勉強する} [O(to)N]{を}", &areas.a, 1), 0);
    const SenseRecord& s = areas.senses[1];
    EXPECT_EQ(s.firstCase, 2);
    EXPECT_EQ(s.caseCount, 1);
    EXPECT_EQ(s.firstFeature, 1);
    EXPECT_EQ(s.featureCount, 1);
    // The sense's own feature is listed before the words of its frames: HUMAN is at 1, so to comes
    // at 2.
    EXPECT_EQ(areas.cases[2].firstList, 2);
    EXPECT_EQ(areas.list[2], kTo);
    EXPECT_EQ(areas.text(areas.cases[2].okurigana), "を");
}

}  // namespace
