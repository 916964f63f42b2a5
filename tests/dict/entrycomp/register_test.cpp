// Registration lines, stored records and the text they render back.
#include <gtest/gtest.h>

#include <string>

#include "entrycomp_fixture.h"
#include "platform/status.h"

namespace entrycomp_test {
namespace {

class EntRoundTrip : public EntryFile {};

TEST_F(EntRoundTrip, LinesRenderBack) {
    // Nine is the largest number of frames a line may have; TenFramesAreRefused covers the next
    // one.
    const std::string nineFrames = "[ON][ON][ON][ON][ON][ON][ON][ON][ON]";
    // The text that comes back is a normal form, not a copy of the input. A conjugation type is
    // written in upper case even if it was guessed or given in lower case: "(k)" returns as "(K)".
    // A C frame without a form letter gets a Z, so [CV] returns as [CV]Z. A colon follows the
    // flags even when no frame comes after them, as in ":Nq:".
    const struct {
        const char* what;
        std::string lines;
        const char* headword;
        std::string text;
    } cases[] = {
        {"two lines, one headword", "run(v):走る\nrun(v):運営する", "run",
         "run(v):走る (R)\nrun(v):運営する (X)\n"},
        {"an empty headword continues the previous line", "walk(v):歩く\n:散歩する", "walk",
         "walk(v):歩く (K)\nwalk(v):散歩する (X)\n"},
        {"conjugation guessed for a verb", "stroll(v):ぶらつく\nlook(v):見る", "look",
         "look(v):見る (I)\n"},
        {"conjugation given", "sow(v):まく (k)", "sow", "sow(v):まく (K)\n"},
        {"an escaped ':' in the headword", "a\\:b:コロン", "a:b", "a\\:b(n):コロン\n"},
        {"other escaped characters", "x\\(y\\,z\\|:ソ\\[", "x(y,z|", "x\\(y\\,z\\|(n):ソ\\[\n"},
        {"nine case frames", "nine(v):九つ::" + nineFrames, "nine",
         "nine(v):九つ (T)::" + nineFrames + "\n"},
        {"a frame without a form letter", "happen(vi):起こる::[CV]", "happen",
         "happen(vi):起こる (R)::[CV]Z\n"},
        {"a form letter with okurigana", "seem(vi):見える::[CA]S{い}", "seem",
         "seem(vi):見える (I)::[CA]S{い}\n"},
        {"category M and W written back", "want(v):欲する::[ON][CM]\nask(v):頼む::[OW]", "want",
         "want(v):欲する (X)::[ON][CM]Z\n"},
        {"features and a quoted word", "depend(vi):[HUMAN]頼る::[PN(\"on\")]", "depend",
         "depend(vi):[HUMAN]頼る (R)::[PN(\"on\")]\n"},
        {"flags, frames and related forms",
         "give(vt):与える:N:[ON<HUMAN,\"x\">]<HUMAN[N]{人},PLACE[V]>", "give",
         "give(vt):与える (I):N:[ON<HUMAN,\"x\">]<HUMAN[N]{人},PLACE[V]>\n"},
        {"irregular forms", "go(v,9900,went,gone):行く", "go", "go(v,9900,went,gone):行く (C)\n"},
        {"an explicit part of speech", "fly(v:Xii2):飛ぶ", "fly", "fly(v:Xii2):飛ぶ (B)\n"},
        {"a noun with features", "doctor(n):[HUMAN]医者", "doctor", "doctor(n):[HUMAN]医者\n"},
        {"a unit keeps UNIT unwritten", "meter(unit,2):メートル", "meter",
         "meter(unit,2):メートル\n"},
        {"a conjunction", "if(conj):もし", "if", "if(conj):もし\n"},
        {"whatever gives three senses, one line", "whatever(conj):何でも", "whatever",
         "whatever(conj):何でも\n"},
        {"a field letter", "must(aux):ねばならない:Nq", "must", "must(aux):ねばならない:Nq:\n"},
        {"an adjective", "big(a,00):大きい", "big", "big(a,00):大きい (A)\n"},
        {"two word classes", "like(prep):のように\nlike(v):好む", "like",
         "like(prep):のように\nlike(v):好む (M)\n"},
    };
    // All rows go into one dictionary file, so each needs headwords of its own. A repeated
    // headword would be merged into the earlier record and render extra lines.
    for (const auto& c : cases) {
        // A row that cannot be registered ends the test, since there would be no entry to compare.
        ASSERT_EQ(register_text(c.lines), ST_OK) << c.what;
        EXPECT_EQ(render(c.headword), c.text) << c.what;
    }
}

TEST_F(EntRoundTrip, SensesOfTheClassAreStoredAndOnlyTheFirstRendered) {
    ASSERT_EQ(register_text("run(v):走る\nrun(v):運営する"), ST_OK);
    const EntEntry e = record_of("run");
    ASSERT_EQ(e.forms.size(), 1u);
    const auto& s = e.forms[0].senses;
    // Each of the two lines gives two senses, ii1 and it1, under the one verb form. Rendering
    // shows one line per registered line, so the other two senses can be seen just in the record.
    ASSERT_EQ(s.size(), 4u);
    // Grouped by part of speech: ii1 of both lines, then it1 of both.
    EXPECT_STREQ(s[0].pos, "ii1");
    EXPECT_EQ(s[0].restriction, 0u);
    EXPECT_STREQ(s[1].pos, "ii1");
    EXPECT_EQ(s[1].restriction, 0u);
    EXPECT_STREQ(s[2].pos, "it1");
    // The it1 senses carry restriction 1 and the ii1 senses 0, which is where the second sense of
    // a line differs from the first besides its part of speech.
    EXPECT_EQ(s[2].restriction, 1u);
    EXPECT_EQ(s[2].weight, 'X');
    // The stem is what remains of 運営する once する is taken off as the ending of conjugation type X.
    EXPECT_EQ(s[3].stem, "運営");
    EXPECT_EQ(s[3].conj, 14) << "X";
}

TEST_F(EntRoundTrip, AnotherHeadwordStoresThePendingRecordFirst) {
    // The third line fails, but the record of the first headword was stored
    // when the second headword came.
    EXPECT_EQ(register_text("cat(n):猫\ncat(n):ネコ\ndog(n):犬\ndog(n):犬"), ST_ENTRY_DUPLICATE);
    // The cat record went into the file when the first dog line arrived, so the later failure
    // cannot undo it.
    const EntEntry e = record_of("cat");
    ASSERT_EQ(e.forms.size(), 1u);
    EXPECT_EQ(e.forms[0].senses.size(), 2u);
    EXPECT_EQ(render("cat"), "cat(n):猫\ncat(n):ネコ\n");
    // The first dog line was valid, but its record was still pending when the second one failed,
    // and register_text dropped it whole.
    EXPECT_EQ(render("dog"), "");
}

TEST_F(EntRoundTrip, ALaterCallAddsToTheStoredRecord) {
    ASSERT_EQ(register_text("cat(n):猫"), ST_OK);
    // The new noun sense joins the noun form read from the file, while the verb line opens a
    // second form behind it. Both lines have the same headword and are stored together at the end
    // of the call.
    ASSERT_EQ(register_text("cat(n):ネコ\ncat(v):引っかく"), ST_OK);
    EXPECT_EQ(render("cat"), "cat(n):猫\ncat(n):ネコ\ncat(v):引っかく (K)\n");
}

TEST_F(EntRoundTrip, RenderedTextRegistersAgainUnchanged) {
    ASSERT_EQ(register_text("give(vt):与える:N:[ON]<HUMAN[N]{人}>"), ST_OK);
    const std::string text = render("give");
    // The record of "give" is still in the file, so this registration merges with it. The text
    // stays the same only if the rendered line compiles to an equal sense, which is then left out;
    // any difference would render as a second line.
    ASSERT_EQ(register_text(text.substr(0, text.size() - 1)), ST_OK);
    EXPECT_EQ(render("give"), text);
}

TEST_F(EntRoundTrip, TenFramesAreRefused) {
    EXPECT_EQ(register_text("ten(v):十::[ON][ON][ON][ON][ON][ON][ON][ON][ON][ON]"), ST_ENTRY_CASE);
    // The refused line leaves no entry behind, not even one cut to nine frames.
    EXPECT_EQ(render("ten"), "");
}

TEST_F(EntRoundTrip, Duplicates) {
    // In one call the second equal sense fails the line.
    EXPECT_EQ(register_text("run(v):走る\nrun(v):走る"), ST_ENTRY_DUPLICATE);
    // Both lines share a headword, so the first was still pending when the second failed and
    // neither was stored.
    EXPECT_EQ(render("run"), "");
    // In a later call the equal sense is left out when merging.
    ASSERT_EQ(register_text("run(v):走る"), ST_OK);
    const EntEntry before = record_of("run");
    ASSERT_EQ(register_text("run(v):走る"), ST_OK);
    const EntEntry after = record_of("run");
    ASSERT_EQ(after.forms.size(), 1u);
    // The counts are compared because the rendered text shows one sense per line and would not
    // reveal a doubled it1 sense.
    EXPECT_EQ(after.forms[0].senses.size(), before.forms[0].senses.size());
    EXPECT_EQ(render("run"), "run(v):走る (R)\n");
    // A sense differing only in its flags is not a duplicate.
    EXPECT_EQ(register_text("run(v):走る:N"), ST_OK);
    // Merging keeps the stored sense first and puts the one with the flag after it.
    EXPECT_EQ(render("run"), "run(v):走る (R)\nrun(v):走る (R):N:\n");
}

TEST_F(EntRoundTrip, HeadwordsDifferingInCaseAreSeparateInExactMode) {
    // SetUp sets case mode 0 for the keys. With it "polish" counts as a new headword, so "Polish"
    // gets a record of its own; if the two were treated as one, each rendering would show both the
    // adjective and the verb.
    ASSERT_EQ(register_text("Polish(a):ポーランドの\npolish(v):磨く"), ST_OK);
    EXPECT_EQ(render("Polish"), "Polish(a):ポーランドの (O)\n");
    EXPECT_EQ(render("polish"), "polish(v):磨く (K)\n");
}

}  // namespace
}  // namespace entrycomp_test
