/*
 * Runs gen_format_word over short texts and compares what it leaves in the buffer. For each table
 * row the test sets the style, copies the row's text into a local buffer and lets the formatter
 * rewrite it in place under the row's marks. The style stays set after the call, so the fixture
 * puts it back to 0 for the tests that follow. A separate test checks the size limit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/gen/format.h"
#include "platform/text/convert.h"

namespace {

struct FormatCase {
    const char* text;
    uint32_t marks;
    uint32_t style;
    const char* formatted;
};

class FormatWord : public ::testing::TestWithParam<FormatCase> {
protected:
    void TearDown() override { gen_set_style(0); }
};

TEST_P(FormatWord, Formats) {
    const FormatCase& c = GetParam();
    gen_set_style(c.style);
    char text[64];
    text_copy(text, sizeof text, c.text);
    gen_format_word(text, sizeof text, c.marks);
    EXPECT_STREQ(text, c.formatted) << c.text;
}

// Under GEN_MARK_GROUPED, 1,0000円 loses its misplaced comma and gets no new one, while 1000円 gains
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatWord,
    ::testing::Values(
        // Katakana separators go unless the style keeps them.
        FormatCase{"コンピュータ・システム", 0, 0, "コンピュータシステム"},
        FormatCase{"コンピュータ・システム", 0, GEN_STYLE_KATAKANA_DOT, "コンピュータ・システム"},
        FormatCase{"東京・大阪", 0, 0, "東京・大阪"},
        // Full-width punctuation, unless the marks switch it off.
        FormatCase{"Ａ，Ｂ．", 0, 0, "Ａ、Ｂ。"},
        FormatCase{"Ａ，Ｂ．", GEN_MARK_NO_PUNCT, 0, "Ａ，Ｂ．"},
        // Untouched texts.
        FormatCase{"コンピュータ・システム，1,000", GEN_MARK_KEEP, 0,
                   "コンピュータ・システム，1,000"},
        FormatCase{"ソフト・ウェア，1,000", 0, GEN_STYLE_RAW, "ソフト・ウェア，1,000"},
        // Numbers rendered again by the marks.
        FormatCase{"1,000円", 0, 0, "1000円"}, FormatCase{"1000円", GEN_MARK_GROUPED, 0, "1,000円"},
        FormatCase{"12000円", GEN_MARK_LARGE_UNITS, 0, "1万2000円"},
        FormatCase{"1998年", GEN_MARK_GROUPED, 0, "1998年"},
        FormatCase{"1998個", GEN_MARK_GROUPED, 0, "1,998個"},
        FormatCase{"1/2カップ", 0, 0, "2分の1カップ"},
        FormatCase{"1/2カップ", GEN_MARK_SLASH, 0, "1/2カップ"},
        FormatCase{"007号", GEN_MARK_GROUPED, 0, "007号"},
        FormatCase{"1,0000円", GEN_MARK_GROUPED, 0, "10000円"},
        FormatCase{"第2版の3.5倍", 0, 0, "第2版の3.5倍"},
        FormatCase{"1,000円", GEN_MARK_NO_PUNCT, 0, "1,000円"}));

TEST(FormatWordBounds, NeverWritesPastTheBuffer) {
    char text[8];
    std::memset(text, 'x', sizeof text);
    text_copy(text, sizeof text, "1/2");
    // 2分 is 3 bytes and fits with its terminator; の would raise the need to 6, over the limit of
    // 5.
    gen_format_word(text, 5, 0);  // 2分の1 takes 7 bytes: cut at a character
    EXPECT_STREQ(text, "2分");
    // The first byte past the size passed in, still inside the array, so an overrun shows here.
    EXPECT_EQ(text[5], 'x');
}

}  // namespace
