#include "dict/records/keycmp.h"

#include <gtest/gtest.h>

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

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
        {0, "abcdef", "abc", 3, 0},  // only n bytes count
        {0, "abc", "abc", 8, 0},     // both end before n
        {0, "abcd", "abc", 4, 1},    // a key that ends early is smaller
        {0, "ab", "abc", 3, -1},
        {0, "Abc", "abc", 3, -1},  // folded equal: the exact bytes decide
        {0, "abd", "Abc", 3, 1},   // the folded difference decides first
        {0, "Abd", "abc", 3, 1},
        {1, "The", "the", 3, 0},
        {1, "the", "the", 3, 0},
        {1, "THE", "the", 3, -1},  // only the first letter may differ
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
    const char* ordered[] = {"ABc", "Abc",  "aBc",      "abc",      "abc d",   "Abd",
                             "abd", "take", "take off", "takeover", "\x82\xa0"};
    for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_LT(dic_key_order(ordered[i], ordered[i + 1]), 0) << ordered[i];
        EXPECT_GT(dic_key_order(ordered[i + 1], ordered[i]), 0) << ordered[i];
    }
    EXPECT_EQ(dic_key_order("abc", "abc"), 0);
}

TEST_F(KeyCompare, HeadwordCompareAsksForASeparatorAfterTheHeadword) {
    const KeyCase cases[] = {
        {0, "take off the hat", "take", 4, 0},
        {0, "take", "take", 4, 0},  // the text's NUL is a separator
        {0, "takeover", "take", 4, 1},
        {0, "take off", "take o", 6, 1},  // goes on with a letter
        {0, "take off the", "take off", 8, 0},
        {0, "tak", "take", 4, -1},      // the text's separator faces 'e'
        {0, "-ness x", "-ness", 5, 0},  // leading separators compare exactly
        {0, "'s", "'s", 2, 0},
        // The typeset apostrophe and quotes (two bytes) end a word; another
        // double-byte character goes on with it.
        {0, "user’s home", "user", 4, 0},
        {0, "don’t", "don", 3, 0},
        {0, "user” said", "user", 4, 0},
        {0, "user‘", "user", 4, 0},
        {0, "user語", "user", 4, 1},
        {0, "user\x81\x69", "user", 4, 1},
        {0, "(abc", "abc", 3, -1},
        {0, "The cat", "the", 3, -1},
        {1, "The cat", "the", 3, 0},
        {1, "THE cat", "the", 3, -1},
        {1, "the cat", "The", 3, 1},  // the key's capital is not the text's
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
    // Texts one letter above the key at their first difference ("ideas"
    // against "half", "es" against "dr.") are differences, never matches.
    for (int mode : {DIC_CASE_EXACT, DIC_CASE_CAPITALISED, DIC_CASE_FOLDED}) {
        dic_set_case_mode(mode);
        EXPECT_GT(dic_headword_compare("ideas", "half", 4), 1) << mode;
        EXPECT_GT(dic_headword_compare("es x", "dr.", 3), 1) << mode;
        EXPECT_GT(dic_headword_compare("Ideas", "Half", 4), 1) << mode;
    }
}

// Japanese headwords whose second bytes are capitals (ア 83 41, キ 83 4C) or
// separators (ソ 83 5C '\\', ポ 83 7C '|', ゼ 83 5B '[', チ 83 60 '`', 表 95 5C):
// those bytes are never folded nor read as separators, in every comparison.
TEST_F(KeyCompare, SecondBytesOfDoubleByteCharactersAreNeitherFoldedNorSeparators) {
    enum Fn { Key, Strcmp, Headword, Order };
    const struct {
        Fn fn;
        int mode;
        const char* text;
        const char* key;
        int n;
        int expected;  // sign of the result
    } cases[] = {
        {Key, 2, "ア", "ヂ", 2, -1},  // 83 41 against 83 61
        {Key, 2, "ヂ", "ア", 2, 1},
        {Key, 2, "アイ", "ヂイ", 4, -1},
        {Key, 2, "キ", "ャ", 2, -1},   // 83 4C against 83 6C
        {Key, 2, "アB", "アb", 3, 0},  // a letter after the character folds
        {Key, 2, "ソA", "ソa", 3, 0},  // ... also after a second byte 0x5C
        {Strcmp, 2, "ア", "ヂ", -1, -1},
        {Strcmp, 1, "ア", "ヂ", -1, -1},
        {Headword, 2, "ア", "ヂ", 2, -1},
        {Headword, 2, "アの", "ア", 2, 1},  // a character follows, not a separator
        {Headword, 0, "ソ", "ア", 2, 1},    // 5C is no separator facing 41
        {Headword, 0, "ポ", "ア", 2, 1},
        {Headword, 0, "チ", "ア", 2, 1},
        {Headword, 0, "ソ", "\x83", 1, 1},  // a key cut inside a character
        {Headword, 0, "表", "\x95", 1, 1},
        {Headword, 0, "ゼ", "\x83", 1, 1},
        {Headword, 0, "ソ ", "ソ", 2, 0},
        {Headword, 2, "表B c", "表b", 3, 0},
        {Order, 0, "アc", "ヂb", -1, -1},  // folded first: 41 before 61
        {Order, 0, "ア", "ヂ", -1, -1},
        {Order, 0, "ソ", "ア", -1, 1},
    };
    for (const auto& c : cases) {
        dic_set_case_mode(c.mode);
        int r = c.fn == Key        ? dic_key_compare(c.text, c.key, c.n)
                : c.fn == Strcmp   ? dic_key_strcmp(c.text, c.key)
                : c.fn == Headword ? dic_headword_compare(c.text, c.key, c.n)
                                   : dic_key_order(c.text, c.key);
        EXPECT_EQ(sign(r), c.expected)
            << "function " << c.fn << " mode " << c.mode << " case " << (&c - cases);
    }
}

TEST_F(KeyCompare, SeparatorSet) {
    for (int c = 0; c < 256; ++c) {
        bool expected = c <= 0x20 || c == 0x7F ||
                        std::char_traits<char>::find("!\"'(),-./:;?[\\]`{|}", 19, char(c));
        EXPECT_EQ(dic_is_separator(static_cast<unsigned char>(c)), expected) << c;
    }
}

}  // namespace
