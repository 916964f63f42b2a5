/*
 * Checks how num_parse reads a number at the start of an English text, and how num_render and
 * num_render_fraction write digit strings as Arabic or Japanese numerals. Tables of cases feed
 * parameterised fixtures, one test per row, while digit limits and small buffers have tests of
 * their own. Parser and renderers are tested apart: the rendering rows give digits and flags by
 * hand instead of taking them from num_parse, though both sides use the same NUM_ flags. The
 * dictionary's case mode is state shared between tests, so the parsing fixture sets it before each
 * parse and restores it afterwards.
 */
#include "engine/num/num.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dict/records/keycmp.h"

namespace {

// One text with everything num_parse must report for it. A text that does not start with a number
// expects length 0, an empty rendering, no flags and value 0.
struct ParseCase {
    const char* text;
    int mode;
    // Bytes of the text that belong to the number, which is also the return value: "twenty-one
    // cats" gives 10, so the blank and the noun stay unread.
    int length;
    const char* rendering;
    int flags;
    // The whole part only, or the numerator of a fraction: "one and a half" gives 1, "a half"
    // gives 0 and "two thirds" gives 2.
    int64_t value;
};

class NumParse : public ::testing::TestWithParam<ParseCase> {
protected:
    // The mode outlives the call that sets it. Without this reset a folded or capitalised row
    // would change how later tests match words, since the limit tests set no mode themselves.
    void TearDown() override { dic_set_case_mode(DIC_CASE_EXACT); }
};

TEST_P(NumParse, ReadsTheNumber) {
    const ParseCase& c = GetParam();
    dic_set_case_mode(c.mode);
    char out[64];
    // No row expects -1 for flags or value, so a parse that leaves either unwritten fails, even
    // where the expected result is 0.
    int flags = -1;
    int64_t value = -1;
    // This has to come first, because the call fills the variables that the next three checks
    // read. The buffer starts uninitialised, so the rows with length 0 also require num_parse to
    // terminate it.
    EXPECT_EQ(num_parse(c.text, out, sizeof out, &flags, &value), c.length) << c.text;
    EXPECT_STREQ(out, c.rendering) << c.text;
    EXPECT_EQ(flags, c.flags) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
}

// The flags are bits and combine with |, as in W | O for "twenty first". The rendering tables
// further down use W too.
constexpr int D = NUM_DIGITS, W = NUM_WORDS, O = NUM_ORDINAL;

INSTANTIATE_TEST_SUITE_P(
    Cases, NumParse,
    ::testing::Values(
        // Words: the hyphen counts as a blank, chunks fill trailing zeros.
        ParseCase{"twenty-one cats", 0, 10, "21", W, 21},
        ParseCase{"two hundred and five", 0, 20, "205", W, 205},
        ParseCase{"one thousand two hundred", 0, 24, "1,200", W, 1200},
        ParseCase{"one million two hundred thousand", 0, 32, "1,200,000", W, 1200000},
        ParseCase{"two hundred thousand", 0, 20, "200,000", W, 200000},
        ParseCase{"five hundred twenty-three thousand", 0, 34, "523,000", W, 523000},
        ParseCase{"five six", 0, 4, "5", W, 5}, ParseCase{"a hundred days", 0, 9, "100", W, 100},
        ParseCase{"a cat", 0, 0, "", 0, 0}, ParseCase{"one hundred a day", 0, 11, "100", W, 100},
        // Fractions in words and digits.
        ParseCase{"a half", 0, 6, "0.5", W, 0}, ParseCase{"three quarters of", 0, 17, "0.75", W, 0},
        // A noun after a small number is no fraction word, even one a byte
        // away from one ("ideas" against "half" + s).
        ParseCase{"two ideas", 0, 3, "2", W, 2}, ParseCase{"two items", 0, 3, "2", W, 2},
        ParseCase{"one and a half hours", 0, 14, "1.5", W, 1},
        ParseCase{"two thirds of it", 0, 10, "2/3", W | NUM_FRACTION, 2},
        ParseCase{"three hundredths", 0, 16, "3/100", W | NUM_FRACTION, 3},
        ParseCase{"1/2 cup", 0, 3, "1/2", D | NUM_SLASH | NUM_FRACTION, 1},
        // Ordinals; "second" after a number is neither an ordinal nor a fraction.
        ParseCase{"twenty first", 0, 12, "21", W | O, 21},
        ParseCase{"one hundred and first", 0, 21, "101", W | O, 101},
        ParseCase{"hundredth", 0, 9, "100", W | O, 100},
        ParseCase{"fifth place", 0, 5, "5", W | O, 5}, ParseCase{"one second", 0, 3, "1", W, 1},
        ParseCase{"twenty seconds", 0, 6, "20", W, 20},
        // Digits.
        ParseCase{"1,234th place", 0, 7, "1,234", D | NUM_GROUPED | O, 1234},
        ParseCase{"12,34", 0, 2, "12", D, 12},
        ParseCase{"1990s", 0, 5, "1990", D | NUM_DECADE, 1990},
        ParseCase{"1960's music", 0, 6, "1960", D | NUM_DECADE, 1960},
        ParseCase{"1995s", 0, 4, "1995", D, 1995},
        ParseCase{"007", 0, 3, "007", D | NUM_AS_WRITTEN, 7},
        ParseCase{"1234567890123456789012345", 0, 25, "1234567890123456789012345",
                  D | NUM_AS_WRITTEN, INT64_MAX},
        ParseCase{"3.14 m", 0, 4, "3.14", D | NUM_DECIMAL, 3},
        ParseCase{"1.5 million people", 0, 11, "1500000", D | NUM_DECIMAL, 1500000},
        ParseCase{"-5 degrees", 0, 2, "-5", D, 5}, ParseCase{"30 seconds", 0, 2, "30", D, 30},
        ParseCase{"5 and 6", 0, 1, "5", D, 5}, ParseCase{"10-12", 0, 2, "10", D, 10},
        ParseCase{"1st", 0, 3, "1", D | O, 1},
        // Roman numerals up to LXXXIX.
        ParseCase{"XIV.", 0, 3, "XIV", NUM_ROMAN, 14},
        ParseCase{"lxxxix", 0, 6, "lxxxix", NUM_ROMAN, 89}, ParseCase{"XC", 0, 0, "", 0, 0},
        ParseCase{"mix", 0, 0, "", 0, 0},
        // Case modes: exact, first letter, every letter.
        ParseCase{"Twenty", DIC_CASE_EXACT, 0, "", 0, 0},
        ParseCase{"Twenty", DIC_CASE_CAPITALISED, 6, "20", W, 20},
        ParseCase{"TWENTY", DIC_CASE_CAPITALISED, 0, "", 0, 0},
        ParseCase{"TWO THIRDS", DIC_CASE_FOLDED, 10, "2/3", W | NUM_FRACTION, 2},
        ParseCase{"the", 0, 0, "", 0, 0}));

TEST(NumParseLimits, MultipliersStopAtTheDigitLimit) {
    std::string text = "one";
    // Each pass adds nine bytes, which makes the text 903 bytes long, so the parse has to stop at
    // the digit limit and not at the end of the text.
    for (int i = 0; i < 100; ++i)
        text += " trillion";
    char out[32];
    int flags = 0;
    int64_t value = 0;
    int n = num_parse(text.c_str(), out, sizeof out, &flags, &value);
    // 1 + 85 x 12 digits fit in 1023; the 86th trillion is left unread.
    EXPECT_EQ(n, 3 + 85 * 9);
    // Two trillions already make 10^24, beyond the 64-bit range, so the value is held at the
    // maximum instead of wrapping.
    EXPECT_EQ(value, INT64_MAX);
    // The small buffer cuts the rendering to 31 characters and a terminator, but must not shorten
    // the length returned above.
    EXPECT_EQ(std::strlen(out), sizeof out - 1);
}

TEST(NumParseLimits, AVeryLongDigitRunIsCut) {
    std::string text(3000, '7');
    char out[8];
    int flags = 0;
    int64_t value = 0;
    // The run is longer than the limit, so the result is the limit itself and not 3000.
    EXPECT_EQ(num_parse(text.c_str(), out, sizeof out, &flags, &value), NUM_MAX_DIGITS);
    EXPECT_EQ(flags, D | NUM_AS_WRITTEN);
    EXPECT_STREQ(out, "7777777");
}

// Input digits and the text expected for one style. The whole and decimal digits are passed
// separately without the point, and an empty fraction means there are none: "3" and "14" give
// "3.14".
struct RenderCase {
    const char* integer;
    const char* fraction;
    // Flags change the result within one style: 1234567 in style 1 gets commas with W but stays
    // "1234567" with 0.
    int flags;
    int style;
    const char* text;
};

class NumRender : public ::testing::TestWithParam<RenderCase> {};

TEST_P(NumRender, WritesTheStyle) {
    const RenderCase& c = GetParam();
    char out[128];
    num_render(c.integer, c.fraction, out, sizeof out, c.flags, c.style);
    EXPECT_STREQ(out, c.text) << c.integer << "." << c.fraction << " style " << c.style;
}

// Units go by groups of four digits from the right: 1020300 splits into 102 and 0300, giving 百二万
// and 三百. In style 0 the grouped rows use 万 only when nothing below ten thousand remains, so
// 200000 becomes 20万 but 12500 stays 12,500.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumRender,
    ::testing::Values(
        // Kanji numerals with units.
        RenderCase{"1020300", "", 0, 4, "百二万三百"}, RenderCase{"0", "25", 0, 4, "二割五分"},
        RenderCase{"0", "", 0, 4, "ゼロ"}, RenderCase{"1000", "", 0, 4, "千"},
        RenderCase{"100000000", "", 0, 4, "一億"}, RenderCase{"20", "", 0, 4, "二十"},
        RenderCase{"1", "25", 0, 4, "一．二五"}, RenderCase{"0", "12345", 0, 4, "〇．一二三四五"},
        // A one before 十, 百 and 千 is not written; before 万 and 億 it is.
        RenderCase{"10", "", 0, 4, "十"}, RenderCase{"11", "", 0, 4, "十一"},
        RenderCase{"19", "", 0, 4, "十九"}, RenderCase{"100", "", 0, 4, "百"},
        RenderCase{"110", "", 0, 4, "百十"}, RenderCase{"101", "", 0, 4, "百一"},
        RenderCase{"199", "", 0, 4, "百九十九"}, RenderCase{"1001", "", 0, 4, "千一"},
        RenderCase{"1111", "", 0, 4, "千百十一"}, RenderCase{"1999", "", 0, 4, "千九百九十九"},
        RenderCase{"9999", "", 0, 4, "九千九百九十九"}, RenderCase{"10000", "", 0, 4, "一万"},
        RenderCase{"10001", "", 0, 4, "一万一"}, RenderCase{"10010", "", 0, 4, "一万十"},
        RenderCase{"110000", "", 0, 4, "十一万"}, RenderCase{"11000000", "", 0, 4, "千百万"},
        RenderCase{"99999999", "", 0, 4, "九千九百九十九万九千九百九十九"},
        RenderCase{"100000001", "", 0, 4, "一億一"}, RenderCase{"100010000", "", 0, 4, "一億一万"},
        RenderCase{"1000000000000", "", 0, 4, "一兆"},
        // Large units.
        RenderCase{"12000", "", 0, 5, "1万2000"}, RenderCase{"10000", "", 0, 5, "1万"},
        RenderCase{"10000002", "", 0, 5, "1000万2"}, RenderCase{"12000", "", 0, 6, "１万２０００"},
        RenderCase{"0", "", 0, 5, "0"}, RenderCase{"12000", "5", 0, 5, "12000.5"},
        // Grouping for worded and grouped numbers.
        RenderCase{"1234567", "", W, 1, "1,234,567"},
        RenderCase{"1234567", "", W, 2, "１，２３４，５６７"},
        RenderCase{"1234567", "", W, 3, "一，二三四，五六七"},
        RenderCase{"1234567", "", W, 0, "123万4567"},
        RenderCase{"1234567", "", NUM_GROUPED, 0, "1,234,567"},
        RenderCase{"200000", "", NUM_GROUPED, 0, "20万"},
        RenderCase{"3000000", "", NUM_GROUPED, 0, "300万"},
        RenderCase{"12500", "", NUM_GROUPED, 0, "12,500"},
        RenderCase{"200000", "", NUM_GROUPED, 1, "200,000"},
        RenderCase{"1234567", "", 0, 1, "1234567"},
        // As written and plain digits.
        RenderCase{"007", "", NUM_AS_WRITTEN, 4, "〇〇七"},
        RenderCase{"007", "", NUM_AS_WRITTEN, 2, "００７"},
        RenderCase{"007", "", NUM_AS_WRITTEN | W, 1, "007"}, RenderCase{"3", "14", 0, 0, "3.14"},
        RenderCase{"3", "14", 0, 2, "３．１４"}, RenderCase{"3", "14", 0, 3, "三．一四"},
        RenderCase{"1234567890123456789012", "", 0, 4, "1234567890123456789012"},
        RenderCase{"5", "", 0, 9, "5"}));

TEST(NumRenderOut, CutsAtACharacterBoundaryAndReturnsTheValue) {
    char out[6];
    // The returned value comes from the digits, not from the shortened text, so it stays complete
    // when the buffer is too small.
    EXPECT_EQ(num_render("1020300", "", out, sizeof out, 0, 4), 1020300);
    EXPECT_STREQ(out, "百二");
    // Twenty nines exceed the 64-bit range, so the value is held at the maximum as in num_parse.
    EXPECT_EQ(num_render("99999999999999999999", "", out, sizeof out, 0, 0), INT64_MAX);
}

struct FractionCase {
    int flags;
    int style;
    const char* text;
};

class NumFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(NumFraction, WritesOneHalf) {
    char out[32];
    // The numerator is passed before the denominator, although the 分の form writes the denominator
    // first: 1 and 2 become 2分の1.
    num_render_fraction("1", "", "2", "", out, sizeof out, GetParam().flags, GetParam().style);
    EXPECT_STREQ(out, GetParam().text);
}

// The flags can override the style: style 4 writes 二分の一, but with NUM_SLASH it keeps the slash and
// gives 一／二.
INSTANTIATE_TEST_SUITE_P(Cases, NumFraction,
                         ::testing::Values(FractionCase{0, 0, "2分の1"}, FractionCase{0, 1, "1/2"},
                                           FractionCase{0, 2, "１／２"},
                                           FractionCase{0, 4, "二分の一"},
                                           FractionCase{NUM_SLASH, 4, "一／二"},
                                           FractionCase{NUM_AS_WRITTEN, 5, "1/2"}));

}  // namespace
