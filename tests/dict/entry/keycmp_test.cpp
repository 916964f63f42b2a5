// Headword comparisons under the case modes.
#include "dict/entry/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(KeyCompare, OrderUnderEachMode) {
    struct Case {
        const char* a;
        const char* b;
        int mode;
        int sign;
    } cases[] = {
        // '#' before the double quote, against their byte order, in every mode.
        {"#a", "\"a", 0, -1},
        {"\"a", "#a", 0, 1},
        {"#a", "\"a", 1, -1},
        {"#a", "\"a", 2, -1},
        {"\"b", "#a", 2, 1},
        // Mode 0: folded order, exact bytes as the tie-break.
        {"abc", "Abd", 0, -1},
        {"Abc", "abc", 0, -1},
        {"abc", "Abc", 0, 1},
        {"abc", "abc", 0, 0},
        {"ABC", "abd", 0, -1},
        {"abd", "ABC", 0, 1},
        {"abc", "ab", 0, 1},
        {"ab", "abc", 0, -1},
        {"aBc", "abC", 0, -1},
        {"", "", 0, 0},
        // Mode 1: the first text's first letter may be the capital.
        {"The", "the", 1, 0},
        {"the", "The", 1, 1},
        {"THE", "the", 1, -1},
        {"Thf", "the", 1, 1},
        // Mode 2: every letter in either case.
        {"Abc", "abc", 2, 0},
        {"ABC", "abd", 2, -1},
        {"abc", "ABCD", 2, -1},
        // The second byte of a double-byte character is never folded:
        // ア is 83 41 and ヂ is 83 61.
        {"ア", "ヂ", 2, -1},
        {"ヂ", "ア", 2, 1},
        {"アb", "ヂa", 0, -1},
        {"ア", "ア", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " mode " << c.mode);
        EXPECT_EQ(sign(ent_key_compare(c.a, c.b, c.mode)), c.sign);
    }
}

// The start of a text against a word: the order of the word against the
// text cut to the word's length in mode 2.
TEST(KeyCompare, WordAgainstTheStartOfAText) {
    struct Case {
        const char* word;
        const char* text;
        int sign;
    } cases[] = {
        {"file", "file system", 0}, {"File", "fILEs", 0},
        {"file", "fil", 1},  // the text ends first
        {"file", "fild", 1},        {"file", "filf", -1},
        {"", "anything", 0},        {"#a", "\"a", -1},  // '#' before the double quote
        {"\"a", "#a", 1},           {"ア", "ヂx", -1},  // a trail byte is never folded
        {"ア", "アx", 0},           {"a", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.word << " / " << c.text);
        EXPECT_EQ(sign(ent_key_compare_start(c.word, c.text)), c.sign);
        const std::string cut = std::string(c.text).substr(0, std::strlen(c.word));
        EXPECT_EQ(ent_key_compare_start(c.word, c.text), ent_key_compare(c.word, cut.c_str(), 2));
    }
}

TEST(KeyCompare, PrefixAgainstText) {
    struct Case {
        const char* key;
        const char* text;
        size_t n;
        int result;  // exact value, or the sign when signOnly
        bool signOnly;
    } cases[] = {
        {"the", "the cat", 3, 0, false},  // the key ends: a separator follows
        {"then", "then", 3, 1, false},    // the key goes on with a letter
        {"the-", "the", 3, 0, false},
        {"ab", "ab", 5, 0, false},        // both end early
        {"'em", "'em all", 2, 0, false},  // a leading separator matched exactly
        {"'em", "em", 2, -1, true},
        {"The", "the", 3, -1, true},  // equal folded: the exact difference
        {"abc", "abd", 3, -1, true},
        {"abd", "ABC", 3, 1, true},
        {"#x", "\"x", 2, -1, false},
        {"\"x", "#x", 2, 1, false},
        // n ends inside ソ (83 5C): its second byte is not a backslash separator.
        {"ソ", "ソ", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " / " << c.text << " " << c.n);
        int r = ent_prefix_compare(c.key, c.text, c.n);
        EXPECT_EQ(c.signOnly ? sign(r) : r, c.result);
    }
}

TEST(KeyCompare, PrefixUnderTheCaseMode) {
    struct Case {
        const char* key;
        const char* text;
        size_t n;
        int mode;
        int result;
    } cases[] = {
        {"the", "the cat", 3, 0, 0},
        {"the", "The cat", 3, 0, 1},  // one byte agreed only after folding
        {"the", "The cat", 3, 1, 0},  // the first may differ in mode 1
        {"the", "THE cat", 3, 1, 2},
        {"the", "THE cat", 3, 0, 3},
        {"the", "THE cat", 3, 2, 0},
        {"the", "then", 3, 0, -1},  // the text goes on with a letter
        {"the", "the", 3, 2, 0},
        {"abc", "abd", 3, 0, 'c' - 'd'},
        {"abd", "ABC", 3, 2, 'd' - 'c'},
        {"#x", "\"x", 2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " / " << c.text << " mode " << c.mode);
        EXPECT_EQ(ent_prefix_compare_mode(c.key, c.text, c.n, c.mode), c.result);
    }
}

}  // namespace
