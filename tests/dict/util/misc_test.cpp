/*
 * Checks small helpers for number text, case mapping, string comparison and bit counting. Each
 * test feeds a table of inputs to its helper, with most weight on the edges: the smallest integer,
 * bytes above 0x7F, and words of all zeros or all ones.
 */
#include "dict/util/misc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

TEST(RadixText, WritesDigitsMostSignificantFirst) {
    // The magnitude of INT32_MIN, 2147483648, does not fit an int32_t, so plain negation would
    // overflow. Its binary text is the longest: a sign, 32 digits and the terminator, 34 bytes.
    struct Case {
        int32_t value;
        int radix;
        const char* text;
    } cases[] = {
        {-255, 16, "-ff"},
        {0, 10, "0"},
        {0, 2, "0"},
        {255, 2, "11111111"},
        {35, 36, "z"},
        {-1, 10, "-1"},
        {INT32_MAX, 10, "2147483647"},
        {INT32_MIN, 2, "-10000000000000000000000000000000"},
        {INT32_MIN, 16, "-80000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[UTL_RADIX_TEXT_MAX];
        EXPECT_EQ(utl_radix_text(c.value, buffer, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(RadixText, ARadixBelowTwoWritesNothing) {
    for (int radix : {1, 0, -16}) {
        char buffer[UTL_RADIX_TEXT_MAX];
        // The filler makes a stray write visible, since a refused radix must leave the buffer
        // alone.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(utl_radix_text(255, buffer, radix), nullptr);
        EXPECT_EQ(buffer[0], '#');
    }
}

TEST(CaseMapping, OnlyAsciiLettersChange) {
    // '@', '[', '`' and '{' are the direct neighbours of the two letter ranges. 0xC1 is 'A' with
    // the top bit set, and -1 must pass through unchanged.
    struct Case {
        int c, lower, upper;
    } cases[] = {
        {'A', 'a', 'A'},    {'Z', 'z', 'Z'},    {'a', 'a', 'A'}, {'z', 'z', 'Z'},
        {'@', '@', '@'},    {'[', '[', '['},    {'`', '`', '`'}, {'{', '{', '{'},
        {0x81, 0x81, 0x81}, {0xC1, 0xC1, 0xC1}, {-1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(utl_tolower(c.c), c.lower);
        EXPECT_EQ(utl_toupper(c.c), c.upper);
    }
}

TEST(StrCmp, UnsignedBytesAndOnlyOneMagnitude) {
    // 0x81 is 129 as an unsigned byte and sorts after 'z' (122), but would be negative as a signed
    // char. "a" and "z" differ by 25, yet the result is exactly -1.
    struct Case {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"\x81", "z", 1},   {"z", "\x81", -1}, {"abc", "abcd", -1},
        {"abcd", "abc", 1}, {"abc", "abc", 0}, {"", "", 0},
        {"a", "z", -1},     {"z", "a", 1},     {"", "a", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(utl_strcmp(c.a, c.b), c.result);
    }
}

TEST(TrailingOnes, CountsOneBitsFromBitZero) {
    // 0xB is binary 1011: two ones, then the zero at bit 2 ends the count and bit 3 is ignored.
    // 0xFFFFFFFF has no zero bit to stop at.
    struct Case {
        uint32_t word;
        int n;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {0x7, 3}, {0xB, 2}, {0x7FFFFFFF, 31}, {0xFFFFFFFF, 32}};
    for (const Case& c : cases)
        EXPECT_EQ(utl_trailing_ones(c.word), c.n) << c.word;
}

}  // namespace
