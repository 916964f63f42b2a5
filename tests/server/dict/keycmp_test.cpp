#include "server/dict/keycmp.h"

#include <gtest/gtest.h>

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

class KeyCompare : public ::testing::Test {
protected:
    void TearDown() override { dic_set_case_mode(DIC_CASE_EXACT); }
};

struct KeyCase {
    int mode;
    const char* text;
    const char* key;
    int n;
    int expected;  // sign of the result
};

TEST_F(KeyCompare, KeyCompareFollowsTheCaseMode) {
    const KeyCase cases[] = {
        {0, "abc", "abc", 3, 0},
        {0, "abcdef", "abc", 3, 0},      // only n bytes count
        {0, "abc", "abc", 8, 0},         // both end before n
        {0, "abcd", "abc", 4, 1},        // a key that ends early is smaller
        {0, "ab", "abc", 3, -1},
        {0, "Abc", "abc", 3, -1},        // folded equal: the exact bytes decide
        {0, "abd", "Abc", 3, 1},         // the folded difference decides first
        {0, "Abd", "abc", 3, 1},
        {1, "The", "the", 3, 0},
        {1, "the", "the", 3, 0},
        {1, "THE", "the", 3, -1},        // only the first letter may differ
        {1, "the", "The", 3, 0},
        {2, "THE", "the", 3, 0},
        {2, "tHe", "ThE", 3, 0},
        {2, "thf", "THE", 3, 1},
        // Double-byte characters are never folded: full-width A and a differ.
        {2, "\x82\x60", "\x82\x81", 2, -1},
    };
    for (const KeyCase& c : cases) {
        dic_set_case_mode(c.mode);
        EXPECT_EQ(sign(dic_key_compare(c.text, c.key, c.n)), c.expected)
            << "mode " << c.mode << " " << c.text << " / " << c.key;
    }
}

TEST_F(KeyCompare, StrcmpInCapitalisedModeLowersOnlyTheText) {
    dic_set_case_mode(DIC_CASE_CAPITALISED);
    EXPECT_EQ(dic_key_strcmp("The", "the"), 0);
    EXPECT_NE(dic_key_strcmp("the", "The"), 0);
    EXPECT_NE(dic_key_strcmp("THE", "the"), 0);
    dic_set_case_mode(DIC_CASE_FOLDED);
    EXPECT_EQ(dic_key_strcmp("THE", "the"), 0);
    dic_set_case_mode(7);  // unknown modes are exact
    EXPECT_EQ(dic_case_mode(), DIC_CASE_EXACT);
}

TEST_F(KeyCompare, KeyOrderIsFoldedThenExactWhateverTheMode) {
    dic_set_case_mode(DIC_CASE_FOLDED);
    const char* ordered[] = {"ABc", "Abc", "aBc", "abc", "abc d", "Abd", "abd", "take",
                             "take off", "takeover", "\x82\xa0"};
    for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_LT(dic_key_order(ordered[i], ordered[i + 1]), 0) << ordered[i];
        EXPECT_GT(dic_key_order(ordered[i + 1], ordered[i]), 0) << ordered[i];
    }
    EXPECT_EQ(dic_key_order("abc", "abc"), 0);
}

TEST_F(KeyCompare, HeadwordCompareAsksForASeparatorAfterTheHeadword) {
    const KeyCase cases[] = {
        {0, "take off the hat", "take", 4, 0},
        {0, "take", "take", 4, 0},              // the text's NUL is a separator
        {0, "takeover", "take", 4, 1},
        {0, "take off", "take o", 6, 1},        // goes on with a letter
        {0, "take off the", "take off", 8, 0},
        {0, "tak", "take", 4, -1},              // the text's separator faces 'e'
        {0, "-ness x", "-ness", 5, 0},          // leading separators compare exactly
        {0, "'s", "'s", 2, 0},
        {0, "(abc", "abc", 3, -1},
        {0, "The cat", "the", 3, -1},
        {1, "The cat", "the", 3, 0},
        {1, "THE cat", "the", 3, -1},
        {1, "the cat", "The", 3, 1},            // the key's capital is not the text's
        {2, "THE cat", "the", 3, 0},
        {2, "the cat", "THE", 3, 1},
        {0, "abc", "abd", 3, -1},
    };
    for (const KeyCase& c : cases) {
        dic_set_case_mode(c.mode);
        int r = dic_headword_compare(c.text, c.key, c.n);
        EXPECT_EQ(sign(r), c.expected) << "mode " << c.mode << " " << c.text << " / " << c.key;
        EXPECT_EQ(dic_word_compare(c.text, c.key, c.n), r);
    }
    // A whole match followed by a word byte is exactly 1, not a difference.
    dic_set_case_mode(DIC_CASE_EXACT);
    EXPECT_EQ(dic_headword_compare("takeover", "take", 4), 1);
}

TEST_F(KeyCompare, SeparatorSet) {
    for (int c = 0; c < 256; ++c) {
        bool expected = c <= 0x20 || c == 0x7F ||
                        std::char_traits<char>::find("!\"'(),-./:;?[\\]`{|}", 19, char(c));
        EXPECT_EQ(dic_is_separator(static_cast<unsigned char>(c)), expected) << c;
    }
}

}  // namespace
