// The lexer and keyword table, read token by token.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/records/keycmp.h"
#include "engine/spx/spx.h"
#include "engine/spx/spx_internal.h"

namespace {

struct Token {
    int kind;
    std::string text;
    bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Token& t) {
    return os << t.kind << ":" << t.text;
}

std::vector<Token> tokens(const char* text, bool atUnitStart = false) {
    spx_scan_start(text, atUnitStart);
    std::vector<Token> out;
    SpxValue v;
    while (int kind = spx_yylex(&v))
        out.push_back({kind, v.text});
    return out;
}

struct LexCase {
    const char* text;
    int mode;
    std::vector<Token> expected;
};

class SpxLexer : public ::testing::TestWithParam<LexCase> {
protected:
    void TearDown() override { dic_set_case_mode(DIC_CASE_EXACT); }
};

TEST_P(SpxLexer, ReadsTheTokens) {
    const LexCase& c = GetParam();
    dic_set_case_mode(c.mode);
    EXPECT_EQ(tokens(c.text), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, SpxLexer,
    ::testing::Values(
        // The longest key wins; the ordinal label "Part" over the other.
        LexCase{"the year the", 0, {{SPX_THE_YEAR, ""}, {SPX_THE, ""}}},
        LexCase{"Part part", 0, {{SPX_LABEL_ORDINAL, "部"}, {SPX_LABEL_ORDINAL, "部"}}},
        LexCase{
            "p.m. p. 3", 0, {{SPX_AM_PM, "午後"}, {SPX_LABEL_AFTER, "ページ"}, {SPX_NUM_12, "3"}}},
        LexCase{"5, filed", 0, {{SPX_NUM_12, "5"}, {SPX_FILED, "出願"}}},
        LexCase{"Prime Minister Primer", 0, {{SPX_TITLE, "首相"}, {SPX_TITLE, "首相"}}},
        // A key must end at a delimiter, and matches under the case mode.
        LexCase{"Mayor", 0, {{SPX_CAPWORD, "Mayor"}}}, LexCase{"MAY", 0, {{SPX_CAPITALS, "MAY"}}},
        LexCase{"MAY", 2, {{SPX_MONTH, "5月"}}}, LexCase{"june", 1, {}},
        // Numbers by value and form.
        LexCase{"12 13 25 32 60 100 1997 1,997",
                0,
                {{SPX_NUM_12, "12"},
                 {SPX_NUM_24, "13"},
                 {SPX_NUM_31, "25"},
                 {SPX_NUM_59, "32"},
                 {SPX_NUM_99, "60"},
                 {SPX_NUMBER, "100"},
                 {SPX_NUM_YEAR, "1997"},
                 {SPX_NUMBER, "1,997"}}},
        LexCase{"five fifteen seventy two hundred",
                0,
                {{SPX_WORD_12, "5"}, {SPX_NUM_59, "15"}, {SPX_WORD_NUMBER, "7,200"}}},
        LexCase{"1000000 05 007 IV 3.5 1/2 two thirds 1990s 21st 45th",
                0,
                {{SPX_NUMBER, "1000000"},
                 {SPX_ZERO_DIGIT, "05"},
                 {SPX_AS_WRITTEN, "007"},
                 {SPX_AS_WRITTEN, "IV"},
                 {SPX_DECIMAL, "3.5"},
                 {SPX_FRACTION, "1/2"},
                 {SPX_WORD_FRACTION, "2/3"},
                 {SPX_DECADE_NUMBER, "1990"},
                 {SPX_ORDINAL_31, "21"},
                 {SPX_ORDINAL, "45"}}},
        // A sign starts a number only as the first token.
        LexCase{"-5 10-12",
                0,
                {{SPX_NUM_12, "-5"}, {SPX_NUM_12, "10"}, {SPX_DASH, "-"}, {SPX_NUM_12, "12"}}},
        LexCase{"12a 12ab", 0, {{SPX_NUMBER_LETTER, "12a"}}},
        // Names.
        LexCase{"J. John MacDonald McKay O'Brien de Gaulle",
                0,
                {{SPX_INITIAL, "J."},
                 {SPX_CAPWORD, "John"},
                 {SPX_PREFIXED_NAME, "MacDonald"},
                 {SPX_PREFIXED_NAME, "McKay"},
                 {SPX_PREFIXED_NAME, "O'Brien"},
                 {SPX_PREFIXED_NAME, "de Gaulle"}}},
        LexCase{"Mack NASA", 0, {{SPX_CAPWORD, "Mack"}, {SPX_CAPITALS, "NASA"}}},
        LexCase{"NASA", 2, {}}, LexCase{"McDONALD", 0, {}}, LexCase{"JoHn", 0, {}},
        // Punctuation; anything else ends the input.
        LexCase{"$ \\ , : / - ' [ ] | . x",
                0,
                {{SPX_DOLLAR, "$"},
                 {SPX_YEN, "\\"},
                 {SPX_COMMA, ","},
                 {SPX_COLON, ":"},
                 {SPX_SLASH, "/"},
                 {SPX_DASH, "-"},
                 {SPX_APOSTROPHE, "'"},
                 {SPX_OPEN_BRACKET, "["},
                 {SPX_CLOSE_BRACKET, "]"},
                 {SPX_BAR, "|"}}}));

// The 239 keys of dates, times, numbers, labels and names, 8 of titles
// before a surname (Dr., Mr. ...) and of the fiscal year (FY), 15 of counts
// of times (times, a day, per hour ...), 11 of every so many units of time
// and of times counted back (every, few, minutes, ago ...), 10 of titles of office and courtesy
// titles without a period (President, Mr ...) and 6 of kinds of place after a name (District, River
// ...).
TEST(SpxKeywords, TableHoldsEveryKey) {
    EXPECT_EQ(spx_keyword_count(), 289);
}

TEST(SpxKeywords, ItemNumberOnlyFirstAtTheUnitStart) {
    EXPECT_EQ(tokens("3. 3.", true),
              (std::vector<Token>{{SPX_ITEM_NUMBER, "3."}, {SPX_NUM_12, "3"}}));
    EXPECT_EQ(tokens("one.", true), (std::vector<Token>{{SPX_WORD_12, "1"}}));
}

// A state whose only action is a reduction reduces without reading the next
// token, so the parse ends without looking past the expression.
TEST(SpxKeywords, DefaultReductionsReadNoLookAhead) {
    struct Case {
        const char* text;
        int tokensRead;
    } cases[] = {{"] 5 5", 1}, {"Monday morning 5 5", 2}, {"half past 5 5", 4}};
    char out[SPX_RENDERING_SIZE];
    int category = 0, count = 0;
    uint16_t flags = 0;
    int16_t span = 0;
    for (const Case& c : cases) {
        EXPECT_GT(spx_recognise(c.text, 0, out, sizeof out, &category, &flags, &span, &count), 0);
        EXPECT_EQ(g_spxScan.count, c.tokensRead) << c.text;
    }
}

TEST(SpxKeywords, TokenEndsStopAtTheLimit) {
    std::string text;
    for (int i = 0; i < SPX_MAX_TOKENS + 10; ++i)
        text += "5 ";
    EXPECT_EQ(tokens(text.c_str()).size(), static_cast<size_t>(SPX_MAX_TOKENS));
    EXPECT_EQ(g_spxScan.ends[SPX_MAX_TOKENS - 1], 2 * SPX_MAX_TOKENS - 1);
}

}  // namespace
