// The word readers over the look-up and a small key dictionary: hyphenated
// and slashed words, contractions (with the table's order and case), and
// spelling variants.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "tok_fixture.h"

namespace readers_test {

const Lexicon LEXICON = {
    {"well-known", {"+adj"}},   {"ice", {"+nous"}},   {"ice cream", {"+nous"}},
    {"icecream", {"+nouc"}},    {"blue", {"+adj"}},   {"type -2", {"+nums"}},
    {"and", {"+cco"}},          {"/", {"+slh"}},      {"do", {"+dov", "+aux"}},
    {"not", {"+av1"}},          {"I", {"+pn1s"}},     {"will", {"+aux"}},
    {"he", {"+pn1s"}},          {"would", {"+auxc"}}, {"had", {"+havc"}},
    {"there", {"+av1"}},        {"are", {"+bevp"}},   {"can", {"+aux"}},
    {"would rather", {"+av1"}}, {"color", {"+nous"}}, {"theater", {"+nous"}},
    {"does", {"+dovs"}},
};

using Reader = int (*)(const char*, LookupRequest*, TokenBuffer*);

struct Case {
    const char* text;
    int length;  // of the word at 0
    uint32_t options;
    uint16_t flags;
    Tokens expected;
    int firstLength;  // the context's length afterwards
};

class ReaderTest : public TokFixture {
protected:
    void SetUp() override {
        TokFixture::SetUp();
        keys(LEXICON);
    }
    void run_cases(Reader reader, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            int n = read(reader, c.text, 0, c.length, c.options, c.flags);
            EXPECT_EQ(got, c.expected);
            EXPECT_EQ(n, int(c.expected.size()));
            EXPECT_EQ(context.firstLength, c.firstLength);
        }
    }
};

constexpr uint32_t F = LOOKUP_FALLBACK;

TEST_F(ReaderTest, Hyphens) {
    run_cases(tok_read_hyphen,
              {
                  {"well-known", 10, F, 0, {"0:10 +adj"}, 10},
                  // Spaced form (two words, and the two-word entry), joined
                  // form; the first part is shorter, so the hyphen gets its
                  // entries and the scan goes on behind it.
                  {"ice-cream",
                   9,
                   F,
                   0,
                   {"0:3 +nous", "0:9 +nous", "0:9 +nouc", "3:1 Xhyp 100", "3:1 Xnto 100"},
                   4},
                  // Neither form covers the word.
                  {"blue-ish",
                   8,
                   F,
                   0,
                   {"0:4 +adj", "0:8 &nouc 100", "0:8 *adj 100", "0:8 *av1 100", "4:1 Xhyp 100",
                    "4:1 Xnto 100"},
                   5},
                  // A hyphen kept before a digit: the reading of the spaced
                  // form covers the word as written.
                  {"type-2", 6, F, 0, {"0:6 +nums"}, 6},
                  // A range of numbers is read as written.
                  {"1-2", 3, F, 0, {"0:3 +numc"}, 3},
                  // A word beginning with a hyphen: the hyphen alone.
                  {"-", 1, F, 0, {"0:1 Xhyp 100", "0:1 Xnto 100"}, 1},
                  {"-based", 6, F, 0, {"0:1 Xhyp 100", "0:1 Xnto 100"}, 1},
                  // Without on-the-fly readings an unknown compound is not read.
                  {"ice-cream", 9, 0, 0, {}, 9},
                  {"cat", 3, F, 0, {}, 3},
              });
}

// A hyphen standing alone as a word, before a comma, a stop or a lower-case
// word, is also the noun that names standard input or output (If FILE is -,
// Specify - for standard output); a dash before a capital, or one that
// opens the text, is only a hyphen.
TEST_F(ReaderTest, AHyphenStandingAloneIsAlsoANoun) {
    const Tokens hyphen = {"3:1 Xhyp 100", "3:1 Xnto 100"};
    const Tokens noun = {"3:1 Xhyp 100", "3:1 Xnto 100", "3:1  nouc 100"};
    const struct {
        const char* text;
        Tokens expected;
    } cases[] = {
        {"is -, read", noun}, {"is -.", noun},       {"is -", noun},
        {"is - for", noun},   {"is - Text", hyphen}, {"is -x", hyphen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        read(tok_read_hyphen, c.text, 3, 1);
        EXPECT_EQ(got, c.expected);
    }
    read(tok_read_hyphen, "- x", 0, 1);
    EXPECT_EQ(got, (Tokens{"0:1 Xhyp 100", "0:1 Xnto 100"}));
}

// The word as written is looked up with special expressions on, its spaced
// and joined forms with them off; the option word is restored afterwards.
TEST_F(ReaderTest, SpecialExpressionsAreOffForTheFormsOnly) {
    // The spaced form "May 5" would be a date.
    read(tok_read_hyphen, "May-5", 0, 5);
    for (const std::string& t : got)
        EXPECT_EQ(t.find("nadc"), std::string::npos) << t;
    EXPECT_EQ(eng_state().optionWord, OPT_START);
}

TEST_F(ReaderTest, Slashes) {
    run_cases(tok_read_slash,
              {
                  {"and/or", 6, F, 0, {"0:3 +cco", "0:6 =nouc 100"}, 3},
                  {"/x", 2, F, 0, {"0:1 +slh"}, 1},
                  {"zork/foo",
                   8,
                   F,
                   0,
                   {"0:4  nouc 100", "0:4 =adj 100", "0:4 =av1 100", "0:8 =nouc 100"},
                   4},
                  {"zork/foo", 8, 0, 0, {}, 4},
                  {"cat", 3, F, 0, {}, 3},
              });
}

TEST_F(ReaderTest, Contractions) {
    run_cases(tok_read_contraction,
              {
                  // n't belongs to the second part; do is read as an auxiliary only.
                  {"don't", 5, F, 0, {"0:2 +aux", "2:3 +av1"}, 5},
                  {"Don't", 5, F, TOKEN_SENTENCE_START, {"0:2 +aux 8000", "2:3 +av1"}, 5},
                  {"can't", 5, F, 0, {"0:2 +aux", "2:3 +av1"}, 5},
                  // A first word without an auxiliary reading keeps its own.
                  {"doesn't", 7, F, 0, {"0:4 +dovs", "4:3 +av1"}, 7},
                  {"cannot", 6, F, 0, {"0:3 +aux", "3:3 +av1"}, 6},
                  // "I" is a Roman numeral too, moved down.
                  {"I'll go", 4, F, 0, {"0:1 +pn1s", "0:1 *nouc", "1:3 +aux"}, 4},
                  {"he'd", 4, F, 0, {"0:2 +pn1s", "2:2 +auxc", "2:2 +havc"}, 4},
                  {"there're", 8, F, 0, {"0:5 +av1", "5:3 +bevp"}, 8},
                  // The second word may run on past the written word.
                  {"I'd rather",
                   3,
                   F,
                   0,
                   {"0:1 +pn1s", "0:1 *nouc", "1:2 +auxc", "1:9 +av1", "1:2 +havc"},
                   3},
                  // The typographic apostrophe (two bytes) reads as '.
                  {"Don’t", 6, F, TOKEN_SENTENCE_START, {"0:2 +aux 8000", "2:4 +av1"}, 6},
                  {"he’d", 5, F, 0, {"0:2 +pn1s", "2:3 +auxc", "2:3 +havc"}, 5},
                  {"I’d rather",
                   4,
                   F,
                   0,
                   {"0:1 +pn1s", "0:1 *nouc", "1:3 +auxc", "1:10 +av1", "1:3 +havc"},
                   4},
                  {"rock'n'roll", 11, F, 0, {}, 11},
                  {"dogs'", 5, F, 0, {}, 5},
                  {"dogs’", 6, F, 0, {}, 6},
                  {"dogs", 4, F, 0, {}, 4},
              });
}

std::string folded(const char* s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(ContractionTable, SortedForTheFoldedSearchAndFoundInAnyCase) {
    int count = 0;
    const TokContraction* rows = tok_contractions(&count);
    ASSERT_EQ(count, 70);
    for (int i = 1; i < count; ++i)
        EXPECT_LT(folded(rows[i - 1].written), folded(rows[i].written)) << rows[i].written;
    for (int i = 0; i < count; ++i) {
        std::string upper(rows[i].written);
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& w : {std::string(rows[i].written), upper, folded(rows[i].written)})
            EXPECT_EQ(tok_find_contraction(w.c_str(), int(w.size())), &rows[i]) << w;
    }
    EXPECT_EQ(tok_find_contraction("don'", 4), nullptr) << "a prefix of a row";
    EXPECT_EQ(tok_find_contraction("don'tt", 6), nullptr);
}

TEST(SpellingVariant, Rows) {
    const std::pair<const char*, const char*> cases[] = {
        {"theatre", "theater"},
        {"Theatre", "Theater"},
        {"colour", "color"},
        {"color", "colour"},
        {"colours", nullptr},
        {"realise", "realize"},
        {"goin'", "going"},
        {"programme", "program"},
        {"connexion", "connection"},
        {"use", nullptr},
        {"travell", "travel"},
        {"disc", nullptr},
        {"customisable", "customizable"},
        {"centred", "centered"},
        {"centring", "centering"},
        {"coloured", "colored"},
        {"colouring", "coloring"},
        {"favourable", "favorable"},
        {"colourful", "colorful"},
    };
    for (const auto& [word, variant] : cases) {
        SCOPED_TRACE(word);
        char out[64];
        int n = int(std::strlen(word));
        ASSERT_EQ(tok_spelling_variant(word, n, out), variant ? 1 : 0);
        if (variant) {
            EXPECT_STREQ(out, variant);
        }
    }
}

TEST_F(ReaderTest, SpellingVariantReadingsCoverTheWordAsWritten) {
    run_cases(tok_read_variant, {
                                    {"colour", 6, F, 0, {"0:6 +nous"}, 6},
                                    {"theatre", 7, F, 0, {"0:7 +nous"}, 7},
                                    {"colours", 7, F, 0, {}, 7},
                                });
    read(tok_read_variant, "colour", 0, 6);
    EXPECT_EQ(context.shortest, 6);
    EXPECT_EQ(context.longest, 6);
}

}  // namespace readers_test
