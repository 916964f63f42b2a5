/*
 * Tests how a registration line is cut into fields and which status a malformed line ends with.
 * The first tests call the field reader and the line parser directly and check both the values and
 * where the read pointer stops. The later ones send lines through the fixture's whole
 * registration, so they also reach errors found when an entry is compiled. The parser state is
 * kept between lines, which makes the order of calls matter where a line leaves out its headword.
 */
#include <gtest/gtest.h>

#include <string>

#include "dict/infl/infl.h"
#include "entrycomp_fixture.h"
#include "platform/status.h"

namespace entrycomp_test {
namespace {

TEST(EntTakeField, DelimitersEscapesAndModes) {
    const struct {
        const char* text;
        // Any one character of this string ends the field, and the pointer stays on it. With "(:"
        // the text "run(v):x" stops at the bracket, not at the later colon.
        const char* delimiters;
        int mode;
        // The limit counts the terminating NUL: with 4, "abc" fits and "abcd" does not.
        size_t maximum;
        int status;
        const char* out;
        const char* rest;
    } cases[] = {
        {"run(v):x", "(:", 0, 512, ST_OK, "run", "(v):x"},
        {"a\\:b:c", ":", 0, 512, ST_OK, "a:b", ":c"},
        {"a\\:b:c", ":", ENT_FIELD_ESCAPES, 512, ST_OK, "a\\:b", ":c"},
        {"ソ:x", ":", 0, 512, ST_OK, "ソ", ":x"},  // trail byte 0x5C is no escape
        {"表(n)", "(", 0, 512, ST_OK, "表", "(n)"},
        {"a\tb  \x81\x40:", ":", 0, 512, ST_OK, "a b", ":"},
        {"\xB1\xB2)", ")", ENT_FIELD_WIDEN, 512, ST_OK, "アイ", ")"},
        {"\xB1\xB2)", ")", 0, 512, ST_OK, "\xB1\xB2", ")"},
        {"abc", ")", ENT_FIELD_CLOSED, 512, ST_SYNTAX, "abc", ""},
        {"abc", ")", 0, 512, ST_OK, "abc", ""},
        {"abcd)", ")", 0, 4, ST_CAPACITY, "abcd", "d)"},
        {"abc)", ")", 0, 4, ST_OK, "abc", ")"},
    };
    for (const auto& c : cases) {
        std::string out;
        const char* p = c.text;
        EXPECT_EQ(ent_take_field(c.maximum, out, p, c.delimiters, c.mode), c.status) << c.text;
        if (c.status == ST_OK) {
            EXPECT_EQ(out, c.out) << c.text;
        }
        // On overflow the reader has already stepped past the character that did not fit. For
        // "abcd)" with a limit of 4 it stands on ")", so going back one gives "d)".
        EXPECT_STREQ(p + (c.status == ST_CAPACITY ? -1 : 0), c.rest) << c.text;
    }
    std::string out;
    // A space, a tab and the double-byte blank 0x81 0x40 are all skipped ahead of the field.
    const char* p = " \t\x81\x40word)";
    EXPECT_EQ(ent_skip_blanks(512, out, p, ")", 0), ST_OK);
    EXPECT_EQ(out, "word");
}

TEST(EntParseLine, FieldsOfALine) {
    // One state serves all the lines of this test: the line without a headword further down takes
    // "go" and its class block from here.
    EntState state;
    const char* p =
        "go(v,9900,went,gone):[HUMAN]行く (c):N:[ON][CV]S{る}<HUMAN[N]{人},\"x\"[V]>|next";
    // The same object is filled again by each parse, so the later checks also show that old values
    // are replaced: className goes from "v" to "n" for "book".
    EntLine line;
    ASSERT_EQ(ent_parse_line(state, p, line, false), ST_OK);
    EXPECT_EQ(line.headword, "go");
    EXPECT_EQ(line.className, "v");
    EXPECT_EQ(line.codes, "9900");
    EXPECT_EQ(line.irregulars, "went,gone");
    EXPECT_EQ(line.features, "HUMAN");
    EXPECT_EQ(line.equivalent, "行く");
    EXPECT_TRUE(line.hasConj);
    EXPECT_EQ(line.conj, "c");
    EXPECT_EQ(line.flags, "N");
    // The frames are [ON] and [CV]S{る}. A form letter and its okurigana follow the closing bracket
    // and belong to the frame before them.
    ASSERT_EQ(line.frames.size(), 2u);
    EXPECT_EQ(line.frames[1].formLetter, 'S');
    EXPECT_EQ(line.frames[1].okurigana, "る");
    // The two related forms are HUMAN[N]{人} and "x"[V]: a feature or quoted word, then the
    // category in brackets, then optional text in braces.
    ASSERT_EQ(line.related.size(), 2u);
    EXPECT_EQ(line.related[0].text, "人");
    EXPECT_EQ(line.related[1].category, 'V');
    // Parsing ends at the bar and leaves the pointer on it, so what follows is not taken into the
    // entry.
    EXPECT_STREQ(p, "|next");

    // An empty headword takes the previous headword and class block; a line
    // without a class block is a noun.
    p = ":進む";
    ASSERT_EQ(ent_parse_line(state, p, line, false), ST_OK);
    EXPECT_EQ(line.headword, "go");
    EXPECT_EQ(line.codes, "9900");
    p = "book:本";
    ASSERT_EQ(ent_parse_line(state, p, line, false), ST_OK);
    EXPECT_EQ(line.className, "n");
    // Text between ':' and a semantic block is dropped.
    p = "book:xx[PLACE]本";
    ASSERT_EQ(ent_parse_line(state, p, line, false), ST_OK);
    EXPECT_EQ(line.equivalent, "本");
    // Widening applies to the headword and equivalent only when asked.
    p = "\xB1(n):\xB2";
    // The last argument asks for widening: the single-byte kana 0xB1 and 0xB2 come out as the
    // double-byte ア and イ.
    ASSERT_EQ(ent_parse_line(state, p, line, true), ST_OK);
    EXPECT_EQ(line.headword, "ア");
    EXPECT_EQ(line.equivalent, "イ");
}

class EntLineStatus : public EntryFile {};

TEST_F(EntLineStatus, EachMalformedFieldHasItsStatus) {
    // The rows share one file and one parser state, and the rows expecting ST_OK may store records
    // that later rows meet. register_text passes over ST_ENTRY_EMPTY_LINE, so a text of blanks
    // ends as ST_OK. The irregular forms must match the 9s among the codes: "9900" goes with
    // "went,gone", while "9000" with the same two forms is refused for its count. Lists have an
    // upper bound too: ten case frames or ten related forms in one line fail with ST_ENTRY_CASE.
    const struct {
        const char* line;
        int status;
    } cases[] = {
        {"   ", ST_OK},
        {"|run(v):走る", ST_OK},
        {"run(v)走る", ST_ENTRY_FORMAT},
        {"run", ST_ENTRY_FORMAT},
        {"run(v:走る", ST_ENTRY_FORMAT},
        {"run(verb):走る", ST_ENTRY_POS},
        {"run(v):走る (9)", ST_ENTRY_CONJ_TYPE},
        {"run(v):走る (RR)", ST_ENTRY_CONJ_TYPE},
        {"run(v):走る (r)", ST_OK},
        {"run(v):::[CV]Q{る}", ST_ENTRY_CONJ_FORM},
        {"run(v)::[CV]", ST_ENTRY_FLAG},
        {"run(v):走る::[CV]S", ST_ENTRY_CASE},
        {"run(v):走る::[ON]S{る}", ST_ENTRY_CASE},
        {"run(v):走る::[XN]", ST_ENTRY_CASE},
        {"run(v):走る::[ON", ST_ENTRY_CASE},
        {"run(v):走る::[ONx]", ST_ENTRY_CASE},
        {"run(v):走る::[ON(\"a\")]", ST_ENTRY_CASE},
        {"run(v):走る::[TA]", ST_ENTRY_CASE},
        {"run(v):走る::[ON]x", ST_ENTRY_CASE},
        {"run(v):走る::[ON]{を}x", ST_ENTRY_CASE},
        {"run(v):走る::[SN][SN][SN][SN][SN][SN][SN][SN][SN][SN]", ST_ENTRY_CASE},
        {"run(v):走る::[ON<NOPE>]", ST_ENTRY_FEATURE},
        {"run(v):[NOPE]走る", ST_ENTRY_FEATURE},
        {"run(v):走る::[ON]<HUMAN>", ST_ENTRY_NOT_PREP},
        {"run(v):走る::[ON]<[N]>", ST_ENTRY_NOT_PREP},
        {"run(v):走る::[ON]<HUMAN[A]>", ST_ENTRY_NOT_PREP},
        {"run(v):走る::[ON]<NOPE[N]>", ST_ENTRY_FEATURE},
        {"run(v):走る::[ON]<1[N],2[N],3[N],4[N],5[N],6[N],7[N],8[N],9[N],10[N]>", ST_ENTRY_CASE},
        {"book(n):本:P", ST_ENTRY_FLAG},
        {"can(aux):できる:Pq", ST_OK},
        {"can(aux):できる:Pqc", ST_ENTRY_FLAG},
        {"can(aux):できる:!", ST_ENTRY_FLAG},
        {"book(n,00):本", ST_ENTRY_IRREGULAR},
        {"book(n,0,books):本", ST_ENTRY_IRREGULAR},
        {"book(n,9,):本", ST_ENTRY_IRREGULAR_COUNT},
        {"go(v,9000,went,gone):行く", ST_ENTRY_IRREGULAR_COUNT},
        {"go(v,9900,went,'):行く", ST_ENTRY_IRREGULAR},
        {"run(v):走る::[PN]", ST_ENTRY_CASE_WORD},
        {"run(v):走る::[PN()]", ST_ENTRY_CASE_WORD},
        {"run(v):走る::[PN(nope)]", ST_ENTRY_CASE_WORD},
        {"run(v):走る::[DD]", ST_ENTRY_CASE_WORD},
        {"run(v):走る::[PN(\"on\")]", ST_OK},
        {"':x", ST_ENTRY_EMPTY_HEADWORD},
        {"\"(n):x", ST_ENTRY_EMPTY_HEADWORD},
        {"x(n):", ST_ENTRY_NO_EQUIVALENT},
        {"x(n): \x81\x40", ST_ENTRY_NO_EQUIVALENT},
        {"x(n)::N", ST_OK},
        {"x(v):::[CV]S{る}", ST_OK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(register_text(c.line), c.status) << c.line;
}

// This needs a test of its own: GoogleTest builds a new fixture for it, so the state has seen no
// headword that the line could take over.
TEST_F(EntLineStatus, EmptyHeadwordWithoutAPreviousLine) {
    EXPECT_EQ(register_text(":本"), ST_ENTRY_EMPTY_HEADWORD);
}

TEST_F(EntLineStatus, EmptyEquivalentRegistersAsASingleLine) {
    // The same line is tried in both modes. The refused call leaves nothing pending, so the record
    // read below comes from the second call.
    EXPECT_EQ(register_text("x(n):", ENT_MODE_LINES), ST_ENTRY_NO_EQUIVALENT);
    EXPECT_EQ(register_text("x(n):", ENT_MODE_LINE), ST_OK);
    const EntEntry e = record_of("x");
    ASSERT_EQ(e.forms.size(), 1u);
    EXPECT_EQ(e.forms[0].senses[0].conj, 0);
    // This text has no equivalent, so it would register again in ENT_MODE_LINE but be refused in
    // ENT_MODE_LINES.
    EXPECT_EQ(render("x"), "x(n):\n");
}

}  // namespace
}  // namespace entrycomp_test
