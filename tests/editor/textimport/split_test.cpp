// Tests of the text splitter (paragraphs of lines), the sentence reader and
// the small helpers of the import.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "editor/sepa/sepaword.h"
#include "editor/textimport/import_fixture.h"
#include "editor/textimport/textimport.h"
#include "editor/variant/program_variant.h"
#include "server/sepa/sep_separate.h"

namespace {

using Paragraphs = std::vector<std::string>;

// An expected line is one indentation character, the trimmed text and an LF. The character is '0'
// plus the width: a TAB counts 8, so a TAB and two blanks make 10 and give ':'. A wide space
// counts 2, so two blanks and one wide space give '4'. The limit of 70 gives 'v'. One string
// stands for one paragraph.
TEST(Split, LineEndsIndentationAndParagraphs) {
    struct Row {
        const char* name;
        std::string input;
        Paragraphs paragraphs;
    } rows[] = {
        {"CR LF, a lone CR and a form feed end lines",
         "一\r\n二\r三\f四\n",
         {"0一\n0二\n0三\n0四\n"}},
        {"LF CR is one line end; VT ends a line", "一\n\r二\v三", {"0一\n0二\n0三\n"}},
        {"a TAB and two blanks indent by 10", "\t  字下げ\n", {":字下げ\n"}},
        {"blanks and wide spaces indent; the text is trimmed", "  　本文　 \n", {"4本文\n"}},
        {"indentation stops at 70", std::string(100, ' ') + "x\n", {"vx\n"}},
        {"a blank line ends a paragraph; three count as one",
         "一\n二\n\n\n\n三\n",
         {"0一\n0二\n", "0三\n"}},
        {"blank lines before the first line are skipped", "\n \n\t\n一\n", {"0一\n"}},
        {"other control characters and DEL are dropped",
         "a\x01"
         "b\x7F"
         "c\x1B"
         "d\n",
         {"0abcd\n"}},
        {"half-width katakana are widened, voiced marks merged", "ｶﾞｷﾞｮｳ\n", {"0ガギョウ\n"}},
        {"the last line needs no LF", "一\n二", {"0一\n0二\n"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(import_text(r.input).paragraphs, r.paragraphs) << r.name;
}

// The line ends of English text, as ejdesk imports it: each form is one line
// end; a tab inside a line stays, other control characters go.
TEST(Split, EnglishLineEnds) {
    // The row with control characters passes its length of 10 explicitly, because it contains a
    // NUL at which a plain literal would end.
    struct Row {
        const char* name;
        std::string input;
        Paragraphs paragraphs;
    } rows[] = {
        {"CR, CR LF, LF CR, VT and FF each end one line",
         "One\rTwo\r\nThree\n\rFour\vFive\fSix",
         {"0One\n0Two\n0Three\n0Four\n0Five\n0Six\n"}},
        {"a tab inside a line is kept", "Name\tValue\n", {"0Name\tValue\n"}},
        {"other control characters, DEL and a stray escape are dropped",
         std::string("a\x1B"
                     "b\x7F"
                     "c\x00"
                     "d\x1F"
                     "e\n",
                     10),
         {"0abcde\n"}},
    };
    // The variant is a process-wide setting that later tests depend on. The loop uses EXPECT and
    // not ASSERT, since a failed ASSERT would return before the variant is set back.
    set_program_variant(kEjdeskVariant);
    for (const Row& r : rows)
        EXPECT_EQ(import_text(r.input).paragraphs, r.paragraphs) << r.name;
    set_program_variant(kJedeskVariant);
}

TEST(Split, WidenAscii) {
    SplitSettings settings;
    split_settings_init(&settings);
    settings.widenAscii = 1;
    // Letters, digits and the tilde become double-byte. The blank, the indentation character and
    // the LF stay single-byte.
    EXPECT_EQ(import_text("A1 b~\n", 4000, settings).paragraphs, Paragraphs{"0Ａ１ ｂ～\n"});
}

TEST(Split, LongLinesContinueInPieces) {
    // 2500 bytes without LF: pieces of at most 999 bytes that continue one
    // another, with their blanks kept at the cuts.
    std::string line;
    while (line.size() < 2500)
        line += "漢字 ";
    // The five-byte pattern fills 2500 bytes exactly, so this cuts no character in half.
    line.resize(2500);
    const Paragraphs p = import_text(line, 4000).paragraphs;
    ASSERT_EQ(p.size(), 1u);
    const size_t end = line.find_last_not_of(' ') + 1;
    // One leading 0 and one LF for the whole text show that the cuts leave no trace. The final
    // blank is trimmed, which leaves 2499 bytes of text.
    EXPECT_EQ(p[0], "0" + line.substr(0, end) + "\n");
}

TEST(Split, PieceSizesDoNotChangeTheParagraphs) {
    std::string text;
    // Indentation runs from 0 to 6, and a blank line follows each line whose number divides by 5.
    // This makes 60 breaks and so 61 paragraphs.
    for (int i = 0; i < 300; ++i)
        text += std::string(i % 7, ' ') + "第" + std::to_string(i) + "行の文章です。\r\n" +
                (i % 5 == 0 ? "\r\n" : "");
    const Paragraphs whole = import_text(text, text.size()).paragraphs;
    ASSERT_GT(whole.size(), 50u);
    // Pieces of one byte separate the halves of characters and also CR from LF, which must still
    // count as one line end. The text has about 7200 bytes, so 4000 cuts it once and 32000 not at
    // all.
    for (size_t piece : {1u, 7u, 4000u, 32000u}) {
        const Paragraphs got = import_text(text, piece).paragraphs;
        // The counts must agree before the paragraphs are compared by index.
        ASSERT_EQ(got.size(), whole.size()) << piece;
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], whole[i]) << "paragraph " << i << " in pieces of " << piece;
    }
}

TEST(Split, InputWithoutWhitespaceIsNeverHeldBack) {
    // Two memory pieces of 32000 bytes of Japanese without blanks or line ends.
    std::string text;
    while (text.size() < 64000)
        text += "あ";
    std::string joined;
    for (const std::string& p : import_text(text, 32000).paragraphs)
        joined += p;
    std::string expected;
    // The splitter adds indentation characters and LFs, which are taken out again here. This
    // cannot damage the text, as あ is 0x82 0xA0 and neither byte equals '0' or LF.
    for (char c : joined)
        if (c != '0' && c != '\n')
            expected += c;
    EXPECT_EQ(expected, text);
}

TEST(Split, LargeParagraphsAreHandedOverAt47000Bytes) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "これは長い段落の一行です。\n";  // 27 bytes a line
    const Paragraphs p = import_text(text).paragraphs;
    ASSERT_EQ(p.size(), 2u);
    // A line takes 28 bytes in the paragraph, its 27 and the indentation character. 1678 lines
    // make 46984 bytes and 1679 make 47012, so the range allows for a cut at the first line end
    // past 47000.
    EXPECT_GE(p[0].size(), 47000u);
    EXPECT_LT(p[0].size(), 47100u);
    // The sum shows that no line is lost or doubled at the cut.
    EXPECT_EQ(p[0].size() + p[1].size(), 2000u * 28);
}

// Two characters precede the text of a unit. A lower-case first character gives type 15, and upper
// case or a blank gives 0. T or t adds flag 0x20 and L or l adds 0x40, while C and i add none. The
// second character adds 0x10 for P and 0x80 for S. So "lP" reads as type 15 with 0x40 + 0x10 =
// 0x50. When a run of links is split off, it keeps the 0x10 and the text after it has flags 0.
TEST(SentenceReader, KindsAndLinkRuns) {
    struct Unit {
        std::string text;
        uint16_t type, flags;
    };
    struct Row {
        const char* units;
        std::vector<Unit> read;
    } rows[] = {
        {"tPHeading\n", {{"Heading\n", 15, 0x30}}},
        {" P文。\n  次。\nLS1.\nlP2.\nTS見出し\nCP請求。\niSkept\n",
         {{"文。\n", 0, 0x10},
          {"次。\n", 0, 0},
          {"1.\n", 0, 0xC0},
          {"2.\n", 15, 0x50},
          {"見出し\n", 0, 0xA0},
          {"請求。\n", 0, 0x10},
          {"kept\n", 15, 0x80}}},
        // A leading run of link blocks is an untranslated unit of its own.
        {" P\\[<a href=\"x\">\\]\\[<img src=\"y\">\\]\\[</a>\\] 本文。\n",
         {{"\\[<a href=\"x\">\\]\\[<img src=\"y\">\\]\\[</a>\\]", 15, 0x10}, {"本文。\n", 0, 0}}},
        {" P\\[<IMG src=\"y\">\\]\n", {{"\\[<IMG src=\"y\">\\]\n", 15, 0x10}}},
        // A link with text of its own is no run.
        {" P\\[<a href=\"x\">\\]リンク\\[</a>\\]。\n",
         {{"\\[<a href=\"x\">\\]リンク\\[</a>\\]。\n", 0, 0x10}}},
    };
    for (const Row& r : rows) {
        // The reader is filled by hand with separated units, so neither splitter nor separator
        // takes part.
        SentenceReader rd{};
        strbuf_init(&rd.lines);
        strbuf_append(&rd.lines, r.units, int(std::strlen(r.units)));
        std::vector<Unit> read;
        char out[256];
        SentenceKind kind;
        while (sentreader_next(&rd, out, sizeof out, &kind) == 1)
            read.push_back({out, kind.type, kind.flags});
        ASSERT_EQ(read.size(), r.read.size()) << r.units;
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].text, r.read[i].text) << r.units;
            EXPECT_EQ(read[i].type, r.read[i].type) << read[i].text;
            EXPECT_EQ(read[i].flags, r.read[i].flags) << read[i].text;
        }
        strbuf_free(&rd.lines);
    }
}

// ejdesk's English units: a start of anchors and images only is handed out
// by itself, untranslated, and the sentence after it follows.
TEST(SentenceReader, TagOnlyStartOfEnglishLines) {
    struct Row {
        const char* name;
        const char* units;
        // Text and type are compared here; the flags are covered by the test above.
        std::vector<std::pair<std::string, uint16_t>> read;
    } rows[] = {
        {"an anchor opened and closed, then a word: the two sections, then the word",
         " P\\[<a href=\"top.html\">\\]\\[</a>\\] Back\n",
         {{"\\[<a href=\"top.html\">\\]\\[</a>\\]", 15}, {"Back\n", 0}}},
        {"an image alone is kept whole",
         " P\\[<img src=\"logo.png\" alt=\"\">\\]\n",
         {{"\\[<img src=\"logo.png\" alt=\"\">\\]\n", 15}}},
        {"an opening anchor alone is not cut",
         " P\\[<a href=\"x\">\\]Read the manual.\\[</a>\\]\n",
         {{"\\[<a href=\"x\">\\]Read the manual.\\[</a>\\]\n", 0}}},
        {"an image inside an open anchor does not count",
         " P\\[<A HREF=\"x\"><IMG SRC=\"y\">\\] Home\\[</A>\\]\n",
         {{"\\[<A HREF=\"x\"><IMG SRC=\"y\">\\] Home\\[</A>\\]\n", 0}}},
        {"the start ends after the last section that counted",
         " P\\[<img src=\"a\">\\] \\[<a href=\"b\">\\]Next page\\[</a>\\]\n",
         {{"\\[<img src=\"a\">\\]", 15}, {"\\[<a href=\"b\">\\]Next page\\[</a>\\]\n", 0}}},
        {"another tag in the section ends the measurement",
         " P\\[<b>\\]\\[<img src=\"a\">\\] Text\n",
         {{"\\[<b>\\]\\[<img src=\"a\">\\] Text\n", 0}}},
    };
    // Set for the whole table and put back after the loop, which therefore must not leave early:
    // its checks are EXPECTs.
    set_program_variant(kEjdeskVariant);
    for (const Row& r : rows) {
        SentenceReader rd{};
        strbuf_init(&rd.lines);
        strbuf_append(&rd.lines, r.units, int(std::strlen(r.units)));
        std::vector<std::pair<std::string, uint16_t>> read;
        char out[256];
        SentenceKind kind;
        while (sentreader_next(&rd, out, sizeof out, &kind) == 1)
            read.emplace_back(out, kind.type);
        EXPECT_EQ(read, r.read) << r.name;
        strbuf_free(&rd.lines);
    }
    set_program_variant(kJedeskVariant);
}

TEST(SentenceReader, LongUnitsContinueWithTheirType) {
    SentenceReader rd{};
    strbuf_init(&rd.lines);
    const std::string units = "iP" + std::string(10, 'x') + "\n P" + "漢字漢字漢\n";
    strbuf_append(&rd.lines, units.data(), int(units.size()));
    // Room for five bytes and the terminator. The ten x's come out as 5 + 5 and then the LF alone.
    // 漢字 takes four bytes, and the fifth stays unused because half of a character would not be
    // valid text.
    char out[6];
    SentenceKind kind;
    std::vector<std::string> texts;
    std::vector<uint16_t> types;
    while (sentreader_next(&rd, out, sizeof out, &kind) == 1) {
        texts.push_back(out);
        types.push_back(kind.type);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"xxxxx", "xxxxx", "\n", "漢字", "漢字", "漢\n"}));
    // Later pieces repeat the type of their unit, although the two leading characters are read
    // once. An LF at the end of a piece marks the end of the unit.
    EXPECT_EQ(types, (std::vector<uint16_t>{15, 15, 15, 0, 0, 0}));
    strbuf_free(&rd.lines);
}

// One control byte in 100 is too many and one in 200 is accepted; DEL and NUL count as control
// bytes. TAB, LF, VT, FF, CR and ESC do not count, or the last row would fail with 6 in 106. Empty
// input is not text.
TEST(ImportHelpers, LooksLikeText) {
    std::string hundred(100, 'a');
    struct Row {
        std::string bytes;
        bool text;
    } rows[] = {
        {"", false},
        {hundred, true},
        {std::string(99, 'a') + '\x01', false},  // 1 in 100
        {std::string(199, 'a') + '\x01', true},  // 1 in 200
        {std::string(99, 'a') + '\x7F', false},
        {std::string(99, 'a') + '\0', false},
        {"\t\n\v\f\r\x1B" + hundred, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(looks_like_text(r.bytes.data(), int(r.bytes.size())), r.text) << r.bytes.size();
}

// The indentation character stays in front and the marks after it go, together with a short word
// such as JB directly before them. A blank before the mark, as in "a b>c", leaves the line alone.
// The result is the length of the output.
TEST(ImportHelpers, StripRepeatedMarks) {
    struct Row {
        const char* text;
        const char* marks;
        const char* out;
    } rows[] = {
        {"0>>word here\n0plain\n", ">|", "0word here\n0plain\n"},
        {"0| quoted\n", ">|", "0 quoted\n"},
        {"0JB> text\n", ">|", "0 text\n"},
        {"0表>語\n", ">|", "0語\n"},  // 表 ends in 0x5C: no mark inside it
        {"0a b>c\n", ">|", "0a b>c\n"},
    };
    for (const Row& r : rows) {
        char out[64];
        EXPECT_EQ(strip_repeated_marks(r.text, out, r.marks), int(std::strlen(r.out))) << r.text;
        EXPECT_STREQ(out, r.out) << r.text;
    }
    char out[8] = "x";
    // With an empty or null set of marks the result is 0.
    EXPECT_EQ(strip_repeated_marks("0>a\n", out, ""), 0);
    EXPECT_EQ(strip_repeated_marks("0>a\n", out, nullptr), 0);
}

}  // namespace

namespace {

// Random bytes through code detection, the splitter, both separators and the
// reader: no sanitizer report, no endless loop, every piece size.
TEST(ImportRandomBytes, NeverCrashOrLoop) {
    // The fixed seed gives the same byte sequences in each run, so a failure can be repeated.
    std::mt19937 random(106);
    // Even rounds draw from this set of blanks, stops, brackets, escape parts and lead bytes,
    // which meet in awkward orders far more often than evenly spread bytes do. Odd rounds use the
    // full byte range.
    const std::string alphabet = " \t\r\n.!?:;,-*\\[]()<>|0aZ\x81\x40\x82\xA0\x1B$B(\xA4\xE3";
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const size_t n = random() % 3000;
        for (size_t i = 0; i < n; ++i)
            bytes += round % 2 ? char(random() % 256) : alphabet[random() % alphabet.size()];
        detect_code(bytes.data(), int(bytes.size()));
        looks_like_utf8(bytes.data(), int(bytes.size()));
        SplitSettings settings;
        split_settings_init(&settings);
        // The divisors 2, 3 and 5 share no factor, so 30 rounds go through each combination of
        // byte source, detection and widening.
        settings.detectCode = round % 3 == 0;
        settings.widenAscii = round % 5 == 0;
        for (const std::string& paragraph :
             import_text(bytes, 1 + random() % 700, settings).paragraphs) {
            for (auto separate : {sepaword_format, sep_separate}) {
                std::vector<char> text(paragraph.begin(), paragraph.end());
                // The separators work in place, so each gets its own copy. The buffer has once,
                // twice or three times the paragraph's size plus one byte: 101, 201 or 301 for 100
                // bytes. resize fills the added room with zeros.
                text.resize(paragraph.size() + 1 + random() % 3 * paragraph.size());
                int length = 0;
                const int r = separate(text.data(), int(text.size()), &length);
                // A tight buffer may make a separator return 1, which is accepted here, unlike in
                // sentences_of.
                ASSERT_TRUE(r == 0 || r == 1);
                SentenceReader rd{};
                strbuf_init(&rd.lines);
                // The length includes one byte after the text that the reader must not get. A
                // length of 0 would otherwise turn into -1.
                strbuf_append(&rd.lines, text.data(), length > 0 ? length - 1 : 0);
                char unit[64];
                SentenceKind kind;
                int units = 0;
                // The size changes from call to call between 3 and 62, within the 64 bytes of the
                // buffer; 3 just holds one double-byte character and its terminator. The limit on
                // the number of units turns an endless loop into a failed test.
                while (sentreader_next(&rd, unit, 3 + int(random() % 60), &kind) == 1)
                    ASSERT_LT(++units, 100000);
                strbuf_free(&rd.lines);
            }
        }
    }
}

}  // namespace
