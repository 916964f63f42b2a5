// Entry text: parsing lines into the entry, writing them back, and errors.
#include <gtest/gtest.h>

#include "dictools/dicentry/entry_fixture.h"

namespace {

using DicEntryText = EntryTest;

// A slot without a semantic part loses its slash, so 1/が is written 1が, while 1/HUM/が keeps both.
// Each numbered element is followed by a blank. Verb and adjective heads gain the subject 1が when
// the line has none; noun and adverb heads do not.
TEST_F(DicEntryText, PatternsAreWrittenBackCanonically) {
    struct Case {
        const char* head;
        const char* line;
        const char* written;
    } cases[] = {
        {"*食べる/V/UL/", "+", "+ 1が "},  // a verb's empty pattern gains its subject
        {"*食べる/V/UL/", "+ 1/HUM/が 2/CON/を", "+ 1/HUM/が 2/CON/を "},
        {"*食べる/V/UL/", "＋　１／ＨＵＭ／が", "+ 1/HUM/が "},  // full-width to ASCII
        {"*食べる/V/UL/", "+  1/が\t (2/を)", "+ 1が (2を) "},
        {"*食べる/V/UL/", "+ 1/人/が 2/that/を", "+ 1/人/が 2/that/を "},
        {"*食べる/V/UL/", "+ 1ｱが", "+ 1 "},  // half-width katakana ends the items
        {"*本/N/", "+ $/HUM/UNIT=冊,巻/", "+ $/HUM/UNIT=冊,巻/"},
        {"*本/N/", "+", "+ "},  // nothing after $/: the blank before it stays
        {"*ゆっくり/D/", "+ $/MANNER/DNOTNOT/", "+ $/MANNER/DNOTNOT/"},
        {"*大きい/A/A1/", "+ $/that/", "+ 1が $/that/"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty entry, so its head and pattern are at position 0 whatever
        // the case before it did.
        dentry_init(e_);
        ASSERT_EQ(head(c.head), 0) << c.head;
        ASSERT_EQ(pattern(0, c.line), 0) << c.line << ": " << dentry_last_error();
        EXPECT_EQ(patternText(0, 0), c.written) << c.line;
    }
}

// What is left out is filled in from the head: for a verb, take becomes 1 take/V/, and for an
// adjective, big becomes 1 be/V/ big/A/. A noun given with IT= and no countability gains C.
// Features come out in a fixed order, so UC/PL/DE=a is written DE=a/UC/PL, and r2d2 is put in
// quotes.
TEST_F(DicEntryText, TranslationsAreCompletedAndWrittenBack) {
    struct Case {
        const char* head;
        const char* pattern;
        const char* line;
        const char* written;
    } cases[] = {
        {"*取る/V/R5/", "+ 1/が", "= take", "= 1 take/V/"},
        {"*大きい/A/A1/", "+", "= big", "= 1 be/V/ big/A/"},
        {"*食べる/V/UL/", "+ 1/HUM/が 2/CON/を", "= 1 eat 2", "= 1 eat/V/ 2"},
        {"*見る/V/UL/", "+ 1/が 2/を", "= 1 look (at 2)", "= 1 look/V/ (at 2)"},
        {"*本/N/", "+", "= book/N/IT=books/", "= book/N/IT=books/C/"},
        {"*本/N/", "+", "= book/UC/PL/DE=a/", "= book/N/DE=a/UC/PL/"},
        {"*本/N/", "+", "= \"a/b\" 'say\"hi' \"\" r2d2", "= \"a/b\" 'say\"hi' \"\" \"r2d2\"/N/"},
        {"*行く/V/K1/", "+", "= go/V/IT=goes,went,gone,going/",
         "= 1 go/V/IT=goes,went,gone,going/"},
        {"*行く/V/K1/", "+", "= go/IT=goes,went,gone,going/", "= 1 go/V/IT=goes,went,gone,going/"},
        {"*行く/V/K1/", "+", "= 1 @go ^there/D/sentend/", "= 1 @go ^there/D/sentend/"},
        {"*静かな/A/D1/", "+", "= quiet/A/ATTR/IT=quieter,quietest/",
         "= 1 be/V/ quiet/A/IT=quieter,quietest/ATTR/"},
        {"*本/N/", "+", "= ｂｏｏｋ／Ｎ／", "= book/N/"},
    };
    for (const auto& c : cases) {
        dentry_init(e_);
        ASSERT_EQ(head(c.head), 0) << c.head;
        ASSERT_EQ(pattern(0, c.pattern), 0) << c.pattern;
        ASSERT_EQ(translation(0, 0, c.line), 0) << c.line << ": " << dentry_last_error();
        const std::string written = translationText(0, 0, 0);
        EXPECT_EQ(written, c.written) << c.line;
        // What is written parses back to the same line.
        dentry_delete_translation(e_, 0, 0, 0);
        ASSERT_EQ(translation(0, 0, written), 0) << written << ": " << dentry_last_error();
        EXPECT_EQ(translationText(0, 0, 0), written);
    }
}

TEST_F(DicEntryText, RefusedLinesSetTheirErrors) {
    struct Case {
        const char* head;
        const char* pattern;  // added first, when not null
        const char* line;
        int error;
    } cases[] = {
        {"*食べる/V/UL/", nullptr, "+ 2/が", 9},
        {"*食べる/V/UL/", nullptr, "+ 1/NOPE/が", 6},
        {"*食べる/V/UL/", nullptr, "+ 1/HUM", 7},
        {"*食べる/V/UL/", nullptr, "+ 1/HUM/人/が", 8},
        {"*食べる/V/UL/", nullptr, "+ $/UNIT=a,b/", 8},
        {"*食べる/V/UL/", nullptr, "+ 1/PAS/が", 8},
        {"*食べる/V/UL/", nullptr, "+ x", 7},
        {"*食べる/V/UL/", nullptr, "x foo", 11},
        {"*食べる/V/UL/", "+ 1/が", "= 1 go/V/IT=go,went", 7},
        {"*食べる/V/UL/", "+ 1/が", "= eat/V/C/", 8},
        {"*食べる/V/UL/", "+ 1/が", "= eat/V/N/", 8},
        {"*食べる/V/UL/", "+ 1/が", "= @1", 8},
        {"*食べる/V/UL/", "+ 1/が", "= 食べる", 7},
        {"*食べる/V/UL/", "+ 1/が", "= eat/NOPE/", 6},
        {"*食べる/V/UL/", "+ 1/が", "= eat/PREDM/AN=x/", 8},
        {"*本/N/", "+", "= book/C/UC/", 12},
        {"*本/N/", "+", "= book/IT=a/IT=b/", 12},
        {"*本/N/", "+", "= book/IT=a,b/", 7},
        {"*食べる/V/UL/", "+ 1/が 2/を", "= 1 eat", 18},
        {"*食べる/V/UL/", "+ 1/が", "= 1 eat 3", 14},
    };
    for (const auto& c : cases) {
        dentry_init(e_);
        ASSERT_EQ(head(c.head), 0) << c.head;
        if (c.pattern) {
            ASSERT_EQ(pattern(0, c.pattern), 0) << c.pattern;
        }
        // The kind the parse reports on success: 2 for a pattern and 3 for a translation. The line
        // x foo is given 3 here as well, which does no harm because its parse returns 0.
        const int kind = c.line[0] == '+' ? 2 : 3;
        const int r = dentry_parse_line(e_, c.line, headPos(0));
        if (r == kind) {  // errors 14 and 18 come from adding
            EXPECT_EQ(
                kind == 2 ? dentry_add_pattern(e_, 0, 0) : dentry_add_translation(e_, 0, 0, 0), -1)
                << c.line;
        } else {
            EXPECT_EQ(r, 0) << c.line;
        }
        EXPECT_EQ(dentry_last_error(), c.error) << c.line;
        // Each of these errors must also have a message to show.
        EXPECT_NE(dentry_error_text(), nullptr);
    }
}

// A result of 1 means that a head was parsed and can be committed. A lone * gives 0 with error 0,
// so a result of 0 does not by itself mean that an error was set.
TEST_F(DicEntryText, HeadLines) {
    struct Case {
        const char* line;
        int result, error;
    } cases[] = {
        {"*食べる/V/UL/", 1, 0},
        {"*本/N/HUM/P3/UNIT=冊,巻/", 1, 0},
        {"*食べる/V/K5/", 0, 16},
        {"*食べる/PAS/", 0, 8},
        {"*食べる/V/N/", 0, 12},
        {"*食べる/V/NOPE/", 0, 6},
        {"*食べる/V/UL/ x", 1, 0},  // only the first token is read
        {"*食べる/V/人/", 0, 7},
        {"*ゆっくり/D/MANNER/HUM/", 0, 8},
        {"*", 0, 0},
        {"*本/V/UNIT=a,b/", 0, 8},
        {"*本/N/UNIT=a/", 0, 7},
    };
    for (const auto& c : cases) {
        dentry_init(e_);
        EXPECT_EQ(dentry_parse_line(e_, c.line, 0), c.result) << c.line;
        EXPECT_EQ(dentry_last_error(), c.error) << c.line;
    }
    // A second part of speech of the same headword fills the next head; another
    // headword is refused as such.
    dentry_init(e_);
    EXPECT_EQ(head("*本/N/"), 0);
    EXPECT_EQ(head("*本/D/"), 1);
    // The result 4 sets another headword apart from a faulty line, which gives 0. The entry keeps
    // the headword it has.
    EXPECT_EQ(dentry_parse_line(e_, "*紙/N/", 0), 4);
    EXPECT_EQ(dentry_headword(e_), "本");
    EXPECT_EQ(dentry_commit_head(e_), -1);  // nothing was parsed for the third head
}

// The first head and six inferred ones make seven. After that, adding an inferred head fails with
// error 2, and a head line is refused with the same error already in the parse, before any commit.
TEST_F(DicEntryText, SevenHeadsAtMost) {
    ASSERT_EQ(head("*本/N/"), 0);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(dentry_add_head_inferred(e_, headPos(0)), i);
    EXPECT_EQ(dentry_add_head_inferred(e_, headPos(0)), -1);
    EXPECT_EQ(dentry_last_error(), 2);
    EXPECT_EQ(dentry_parse_line(e_, "*本/N/", 0), 0);
    EXPECT_EQ(dentry_last_error(), 2);
}

TEST_F(DicEntryText, HeadsAreInferredFromTheHeadword) {
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    dentry_init(e_);
    ASSERT_EQ(dentry_parse_line(e_, "*静かな/A/D1/", 0), 1);
    // The line was parsed but never committed. Clearing the entry takes its headword away, which
    // the next call shows by failing with error 15.
    dentry_init(e_);
    EXPECT_EQ(dentry_add_head_inferred(e_, 0), -1);  // no headword
    EXPECT_EQ(dentry_last_error(), 15);
    // This line is not committed either, but its headword stays in the entry, and that is enough
    // to infer heads from. Hence the first inferred head gets position 0.
    ASSERT_EQ(dentry_parse_line(e_, "*書く/V/K5/", 0), 1);
    // Part of speech 0 leaves the choice to the headword, and 書く comes out with class K5. The two
    // calls after the check name a part of speech and are added behind it.
    EXPECT_EQ(dentry_add_head_inferred(e_, 0), 0);
    EXPECT_EQ(e_->word(dentry_head_at(e_, 0) + dentry::kHClass), g_dicCodeBindings.K5);
    EXPECT_EQ(dentry_add_head_inferred(e_, g_dicCodeBindings.JSKAK), 1);
    EXPECT_EQ(dentry_add_head_inferred(e_, g_dicCodeBindings.D), 2);
    dentry_init(e_);
    ASSERT_EQ(dentry_parse_line(e_, "*書く/V/K5/", 0), 1);
    // No row of part of speech A ends in ？く... but ？ alone is A OO.
    EXPECT_EQ(dentry_add_head_inferred(e_, g_dicCodeBindings.A), 0);
    EXPECT_EQ(e_->word(dentry_head_at(e_, 0) + dentry::kHClass), g_dicCodeBindings.OO);
}

// The new item goes behind the position given: -1 puts it first, and a position past the end puts
// it last. The list grows from a to b a, then b c a, then b c a d, and the results 0, 0, 1 and 3
// are where each new item landed.
TEST_F(DicEntryText, PositionsInsertFirstOrBehind) {
    ASSERT_EQ(head("*本/N/"), 0);
    ASSERT_EQ(pattern(0, "+"), 0);
    EXPECT_EQ(translation(0, 0, "= a"), 0);
    EXPECT_EQ(translation(0, 0, "= b", -1), 0);
    EXPECT_EQ(translation(0, 0, "= c", 0), 1);
    EXPECT_EQ(translation(0, 0, "= d", 50), 3);
    std::string all;
    // Asks for five translations where there are four, so the last answer also shows that reading
    // past the end gives nothing.
    for (int t = 0; t < 5; ++t)
        all += translationText(0, 0, t) + ";";
    EXPECT_EQ(all, "= b/N/;= c/N/;= a/N/;= d/N/;(none);");
    dentry_delete_translation(e_, 0, 0, 1);
    dentry_delete_translation(e_, 0, 0, 9);  // nothing there
    // With c gone from position 1, a has moved up into its place. The delete at position 9 changed
    // nothing.
    EXPECT_EQ(translationText(0, 0, 1), "= a/N/");
}

// The pattern made on the way is the one a lone + would give, so for a verb it has slot 1 with が.
// A translation that uses slot 1 alone passes the check against it.
TEST_F(DicEntryText, ATranslationWithoutItsPatternGetsAnEmptyOne) {
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    EXPECT_EQ(translation(0, 0, "= eat"), 0);
    EXPECT_EQ(patternText(0, 0), "+ 1が ");
    EXPECT_EQ(translationText(0, 0, 0), "= 1 eat/V/");
    // A translation that fails the check leaves no pattern behind.
    dentry_init(e_);
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    // Slot 2 is not in the pattern made for the verb, so the check fails with 14, and that pattern
    // must be taken out again.
    EXPECT_EQ(translation(0, 0, "= 1 eat 2"), -1);
    EXPECT_EQ(dentry_last_error(), 14);
    EXPECT_EQ(patternText(0, 0), "(none)");
}

// A head of this kind has a single slot with no particle, so a lone + becomes slot 1 and nothing
// more. A second element gives error 7.
TEST_F(DicEntryText, FixedHeadsTakeOneElementWithoutParticle) {
    ASSERT_EQ(dentry_parse_line(e_, "*から/JSKAK/", 0), 1);
    ASSERT_EQ(dentry_commit_head(e_), 0);
    EXPECT_EQ(pattern(0, "+"), 0);
    EXPECT_EQ(patternText(0, 0), "+ 1 ");
    EXPECT_EQ(pattern(0, "+ 1/HUM/ 2/CON/"), -1);
    EXPECT_EQ(dentry_last_error(), 7);
    // The parse already refuses the particle with error 8, because it is told the head's part of
    // speech. Nothing is left to add.
    EXPECT_EQ(dentry_parse_line(e_, "+ 1/が", headPos(0)), 0);
    EXPECT_EQ(dentry_last_error(), 8);
}

}  // namespace
