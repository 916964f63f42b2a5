/*
 * Checks conversion between UTF-8 and Shift-JIS and the helpers that step through, copy and cut
 * Shift-JIS text. The strict conversions refuse bad input and empty the output; the marked one
 * puts a mark in place of what does not convert and counts the marks. Much of the data turns on
 * two-byte characters, above all those whose second byte is 0x5C, the backslash. Plain literals
 * here are Shift-JIS, so UTF-8 comes from utf8 or from escaped bytes.
 */
#include "platform/text/convert.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/status.h"

namespace {

// UTF-8 from a u8 literal, which -fexec-charset leaves alone.
std::string utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

struct RoundTrip {
    const char* name;
    std::string utf8;
    std::string sjis;
};

// Every 7-bit byte, NUL and the controls included.
std::string seven_bit_bytes() {
    std::string s;
    for (int c = 0; c < 0x80; ++c)
        s += char(c);
    return s;
}

TEST(TextConvert, RoundTripsBothWays) {
    const std::string ascii = seven_bit_bytes();
    const RoundTrip cases[] = {
        {"every 7-bit byte", ascii, ascii},
        {"every 7-bit byte before a kanji", ascii + utf8(u8"表"), ascii + "\x95\x5C"},
        {"empty", "", ""},
        {"ascii with backslash and tilde", "a\\b~c", "a\\b~c"},
        {"trail byte 0x5C", utf8(u8"ソ表―"), "\x83\x5C\x95\x5C\x81\x5C"},
        {"literal is Shift-JIS", utf8(u8"ソ表―"), "ソ表―"},
        {"half-width katakana", utf8(u8"ｱｲｳﾞ"), "\xB1\xB2\xB3\xDE"},
        {"mixed", utf8(u8"A全角Ａｶﾅ\n"), "A全角Ａｶﾅ\n"},
        {"embedded NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        // out goes from one conversion into the next without being cleared, so a conversion that
        // appended to it would fail.
        std::string out;
        EXPECT_EQ(text_to_sjis(c.utf8, out), ST_OK);
        EXPECT_EQ(out, c.sjis);
        EXPECT_EQ(text_to_utf8(c.sjis, out), ST_OK);
        EXPECT_EQ(out, c.utf8);
    }
}

TEST(TextConvert, LongTextCrossesInternalChunks) {
    std::string u, s;
    for (int i = 0; i < 3000; ++i)
        u += utf8(u8"ア表");
    ASSERT_EQ(text_to_sjis(u, s), ST_OK);
    // Each round adds two characters of 2 bytes in Shift-JIS: 3000 * 4 = 12000. In UTF-8 they take
    // 3 bytes each, 18000 in all.
    EXPECT_EQ(s.size(), 12000u);
    std::string back;
    ASSERT_EQ(text_to_utf8(s, back), ST_OK);
    EXPECT_EQ(back, u);
}

TEST(TextConvert, InvalidInputIsReported) {
    struct Case {
        const char* name;
        bool to_sjis;
        std::string in;
    };
    const Case cases[] = {
        {"byte 0x80 is no character", false, "a\x80"},
        {"lead byte with a bad trail", false, "\x81\x20"},
        {"lead byte cut at the end", false, "abc\x82"},
        {"malformed UTF-8", true, "\xC3\x28"},
        {"UTF-8 cut at the end", true, "x\xE3\x81"},
        {"no Shift-JIS for the character", true, std::string("\xF0\x9F\x98\x80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After a failure the old text must be gone, and so must what came before the bad byte,
        // such as the abc of the cut lead byte.
        std::string out = "stale";
        int st = c.to_sjis ? text_to_sjis(c.in, out) : text_to_utf8(c.in, out);
        EXPECT_EQ(st, ST_BAD_ARG);
        EXPECT_EQ(out, "");
    }
}

TEST(TextConvert, LeadBytesAndCharacterLengths) {
    // Lead bytes lie in 0x81 to 0x9F and 0xE0 to 0xFC; the gap between them holds the one-byte
    // katakana, such as 0xB1.
    for (unsigned c : {0x81u, 0x9Fu, 0xE0u, 0xFCu, 0x88u})
        EXPECT_TRUE(text_is_lead(static_cast<unsigned char>(c))) << c;
    for (unsigned c : {0x00u, 0x5Cu, 0x80u, 0xA0u, 0xB1u, 0xDFu, 0xFDu, 0xFFu})
        EXPECT_FALSE(text_is_lead(static_cast<unsigned char>(c))) << c;
    // Where char is signed this is -127, which would miss a range test made on the plain value.
    EXPECT_TRUE(text_is_lead('\x81'));  // a plain char is taken as its byte
    struct Case {
        std::string text;
        std::size_t at, bytes;
    };
    // A lead byte at the end, or before the NUL, stands alone.
    const Case cases[] = {{"aソ", 0, 1}, {"aソ", 1, 2}, {"ｱ", 0, 1}, {"a\x82", 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(text_char_bytes(c.text, c.at), c.bytes) << c.text << " " << c.at;
        EXPECT_EQ(std::size_t(text_char_bytes(c.text.c_str() + c.at)), c.bytes) << c.text;
    }
}

// Each UTF-8 character converts or becomes the mark on its own: a broken
// sequence marks its lead byte only, so the ASCII after it survives.
TEST(TextConvert, MarkedConversionKeepsWhatConverts) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string sjis;
        std::size_t replaced;
    };
    // A cut sequence gives one mark per byte: 0xE3 is marked alone, then 0x81 is a stray byte with
    // a mark of its own.
    const Case cases[] = {
        {"all converts", utf8(u8"aソ"), "aソ", 0},
        {"no Shift-JIS form", utf8(u8"a\U0001F600b"), "a?b", 1},
        {"lead without continuation",
         "\xE3"
         "AB",
         "?AB", 1},
        {"cut at the end", "a\xE3\x81", "a??", 2},
        {"stray continuation byte",
         "\x81"
         "a",
         "?a", 1},
        {"overlong lead byte",
         "\xF8\x88"
         "a",
         "??a", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "old";
        EXPECT_EQ(text_to_sjis_marked(c.utf8, "?", out), c.replaced);
        EXPECT_EQ(out, c.sjis);
    }
    EXPECT_EQ(utf8_char_bytes(utf8(u8"aソ"), 1), 3u);
    EXPECT_EQ(utf8_char_bytes(utf8(u8"\U0001F600"), 0), 4u);
    EXPECT_EQ(utf8_char_bytes("\xC3(", 0), 1u);
}

TEST(TextConvert, CopyEndsWithNulAndNeverSplitsACharacter) {
    struct Case {
        std::string text;
        std::size_t size;
        std::string copied;
    };
    // size includes the NUL. With 3, the letter a leaves one byte beside the NUL, too few for ソ,
    // so only a is copied.
    const Case cases[] = {{"abc", 4, "abc"}, {"abc", 3, "ab"}, {"aソ", 3, "a"},
                          {"aソ", 4, "aソ"}, {"", 1, ""},      {"abc", 1, ""}};
    for (const Case& c : cases) {
        char out[8];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(text_copy(out, c.size, c.text), c.copied.size()) << c.text << " " << c.size;
        EXPECT_EQ(std::string(out), c.copied);
    }
}

TEST(TextConvert, FitNeverSplitsACharacter) {
    struct Case {
        std::string text;
        std::size_t max;
        std::size_t fit;
    };
    // max counts text bytes without a NUL, so aソ fits in 3 where text_copy needs 4. A lead byte
    // cut off at the end is left out even when there is room: ab and 0x82 with max 5 give 2.
    const Case cases[] = {
        {"abc", 2, 2},  {"abc", 10, 3}, {"ソ", 1, 0},     {"aソ", 2, 1}, {"aソ", 3, 3},
        {"ソ表", 3, 2}, {"ｱｲ", 1, 1},   {"ab\x82", 5, 2}, {"", 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_fit(c.text, c.max), c.fit) << c.text.size() << " bytes, max " << c.max;
    }
}

}  // namespace
