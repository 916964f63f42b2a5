/*
 * Checks Shift-JIS helpers against tables of input and expected result: finding the kind of a byte
 * by walking the string, and converting single characters between half and full width. Two
 * conversions to full width are covered, and they disagree on some symbols: sjis_to_fullwidth
 * turns '-' into 0x815C, while sjis_char_to_fullwidth gives 0x817C. For sjis_to_halfwidth and
 * sjis_to_fullwidth a result of 0 means there is no counterpart, whereas sjis_char_to_fullwidth
 * hands such a byte back unchanged.
 */
#include "dict/util/sjis.h"

#include <gtest/gtest.h>

namespace {

// Kind 0 is a single byte, 1 a lead byte and 2 a trail byte. An index on or past the terminator
// gives the kind of the last byte, so 3 and 50 both give 2 here, while an empty or negative walk
// stays at 0.
TEST(SjisByteKind, WalksFromTheStart) {
    const char text[] = "a\x82\xA0";
    struct Case {
        int index, kind;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {50, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(sjis_byte_kind(text, c.index), c.kind) << c.index;
    EXPECT_EQ(sjis_byte_kind("", 0), 0);
    EXPECT_EQ(sjis_byte_kind("", 5), 0);
    // ソ has the trail byte 0x5C; the backslash after it is a character of its own.
    const char so[] = "ソ\\";
    EXPECT_EQ(sjis_byte_kind(so, 1), 2);
    EXPECT_EQ(sjis_byte_kind(so, 2), 0);
    // Two lead-range bytes in a row: the second is a trail byte.
    EXPECT_EQ(sjis_byte_kind("\x81\x81\x81", 2), 1);
}

// The mapping is many-to-one: 0x814E, 0x8167 and 0x8168 all give the plain double quote. The
// second row of cases probes the codes just outside the digit and letter runs, such as 0x824E
// before '0' and 0x8259 after '9', which must give 0.
TEST(SjisToHalfwidth, LettersDigitsAndTheSymbolTable) {
    struct Case {
        uint16_t code;
        int ascii;
    } cases[] = {
        {0x824F, '0'}, {0x8258, '9'}, {0x8260, 'A'},  {0x8279, 'Z'},  {0x8281, 'a'},  {0x829A, 'z'},
        {0x824E, 0},   {0x8259, 0},   {0x825F, 0},    {0x827A, 0},    {0x8280, 0},    {0x829B, 0},
        {0x8140, ' '}, {0x8149, '!'}, {0x814E, '"'},  {0x8167, '"'},  {0x8168, '"'},  {0x8194, '#'},
        {0x8190, '$'}, {0x8193, '%'}, {0x8195, '&'},  {0x814C, '\''}, {0x8166, '\''}, {0x8169, '('},
        {0x816A, ')'}, {0x8196, '*'}, {0x817B, '+'},  {0x8143, ','},  {0x815C, '-'},  {0x815D, '-'},
        {0x817C, '-'}, {0x8144, '.'}, {0x815E, '/'},  {0x8146, ':'},  {0x8147, ';'},  {0x8171, '<'},
        {0x8183, '<'}, {0x8181, '='}, {0x8172, '>'},  {0x8184, '>'},  {0x8148, '?'},  {0x8197, '@'},
        {0x816B, '['}, {0x816D, '['}, {0x815F, '\\'}, {0x818F, '\\'}, {0x816C, ']'},  {0x816E, ']'},
        {0x814F, '^'}, {0x8151, '_'}, {0x814D, '`'},  {0x8165, '`'},  {0x816F, '{'},  {0x8162, '|'},
        {0x8170, '}'}, {0x814A, '~'}, {0x8150, '~'},  {0x8141, 0},    {0x8142, 0},    {0x8340, 0},
        {0x8341, 0},   {0x0041, 0},
    };
    // The function takes lead and trail byte apart: 0x8260 goes in as 0x82 and 0x60.
    for (const Case& c : cases)
        EXPECT_EQ(sjis_to_halfwidth(c.code >> 8, c.code & 0xFF), c.ascii) << std::hex << c.code;
}

// Where several full-width codes share one ASCII character, the lowest is chosen, as 0x814E for
// the double quote. The exceptions are '<', '>', the backslash and '~': '<' gives 0x8183 although
// 0x8171 is lower.
TEST(SjisToFullwidth, FirstCodeOfEachRowWithFourExceptions) {
    struct Case {
        int c;
        uint16_t code;
    } cases[] = {
        {'A', 0x8260}, {'Z', 0x8279}, {'0', 0x824F},  {'9', 0x8258}, {'a', 0x8281},  {'z', 0x829A},
        {' ', 0x8140}, {'"', 0x814E}, {'\'', 0x814C}, {'-', 0x815C}, {'[', 0x816B},  {']', 0x816C},
        {'`', 0x814D}, {'|', 0x8162}, {'<', 0x8183},  {'>', 0x8184}, {'\\', 0x818F}, {'~', 0x8150},
        {0x7F, 0},     {'\n', 0},     {0, 0},         {0xA1, 0},     {0x81, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjis_to_fullwidth(c.c), c.code) << c.c;
    // Every printable character comes back from its full-width form.
    for (int c = 0x20; c <= 0x7E; ++c) {
        // The trip back works although several codes lead to one character: '<' becomes 0x8183,
        // and that code is among those that return '<'.
        uint16_t code = sjis_to_fullwidth(c);
        EXPECT_EQ(sjis_to_halfwidth(code >> 8, code & 0xFF), c) << c;
    }
}

// The table conversion's expected code of ASCII c.
uint16_t expected_table_code(int c) {
    // Digits and letters form unbroken runs, so an offset is enough: 'C' gives 0x8260 + 2 =
    // 0x8262.
    if (c >= '0' && c <= '9')
        return static_cast<uint16_t>(0x824F + c - '0');
    if (c >= 'A' && c <= 'Z')
        return static_cast<uint16_t>(0x8260 + c - 'A');
    // Lower case needs its own base, since 'a' lies 33 codes after 'A' in full width but 32 in
    // ASCII.
    if (c >= 'a' && c <= 'z')
        return static_cast<uint16_t>(0x8281 + c - 'a');
    // These choices differ from sjis_to_fullwidth for the two quotes, '-', '[' and ']', so the two
    // expectations can't be merged.
    static const struct {
        char c;
        uint16_t code;
    } symbols[] = {
        {' ', 0x8140},  {'!', 0x8149},  {'"', 0x8168}, {'#', 0x8194}, {'$', 0x8190}, {'%', 0x8193},
        {'&', 0x8195},  {'\'', 0x8166}, {'(', 0x8169}, {')', 0x816A}, {'*', 0x8196}, {'+', 0x817B},
        {',', 0x8143},  {'-', 0x817C},  {'.', 0x8144}, {'/', 0x815E}, {':', 0x8146}, {';', 0x8147},
        {'<', 0x8183},  {'=', 0x8181},  {'>', 0x8184}, {'?', 0x8148}, {'@', 0x8197}, {'[', 0x816D},
        {'\\', 0x818F}, {']', 0x816E},  {'^', 0x814F}, {'_', 0x8151}, {'`', 0x814D}, {'{', 0x816F},
        {'|', 0x8162},  {'}', 0x8170},  {'~', 0x8150},
    };
    for (const auto& s : symbols) {
        if (s.c == c)
            return s.code;
    }
    // Not reached for 0x20 to 0x7E: 62 digits and letters plus the 33 symbols above make up all 95
    // characters.
    return 0;
}

TEST(SjisCharToFullwidth, AsciiTable) {
    for (int c = 0x20; c <= 0x7E; ++c)
        EXPECT_EQ(sjis_char_to_fullwidth(static_cast<unsigned char>(c)), expected_table_code(c))
            << static_cast<char>(c);
}

// Half-width order can't be turned into full-width codes by an offset: 0xA7 gives 0x8340 and 0xB1
// gives 0x8341, though the bytes lie ten apart. Since one byte is converted at a time, the sound
// marks 0xDE and 0xDF become characters of their own.
TEST(SjisCharToFullwidth, KatakanaTableAndOtherBytes) {
    struct Case {
        unsigned char c;
        uint16_t code;
    } cases[] = {
        {0xA0, 0x8140},
        {0xA1, 0x8142},
        {0xA2, 0x8175},
        {0xA3, 0x8176},
        {0xA4, 0x8141},
        {0xA5, 0x8145},
        {0xA6, 0x8392},
        {0xA7, 0x8340},
        {0xAB, 0x8348},
        {0xAC, 0x8383},
        {0xAF, 0x8362},
        {0xB0, 0x815B},
        {0xB1, 0x8341},
        {0xB6, 0x834A},
        {0xBF, 0x835C},
        {0xC2, 0x8363},
        {0xCA, 0x836E},
        {0xCE, 0x837A},
        {0xD3, 0x8382},
        {0xD6, 0x8388},
        {0xDB, 0x838D},
        {0xDC, 0x838F},
        {0xDD, 0x8393},
        {0xDE, 0x814A},
        {0xDF, 0x814B},
        // Bytes outside both tables come back unchanged.
        {0x00, 0x00},
        {0x1F, 0x1F},
        {0x7F, 0x7F},
        {0x80, 0x80},
        {0x81, 0x81},
        {0x9F, 0x9F},
        {0xE0, 0xE0},
        {0xFF, 0xFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjis_char_to_fullwidth(c.c), c.code) << std::hex << int(c.c);
}

// The answer rests on the byte alone, so a trail byte within 0xA0 to 0xDF counts as well; callers
// have to tell characters apart first.
TEST(SjisIsKanaByte, Range) {
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(sjis_is_kana_byte(static_cast<unsigned char>(c)), c >= 0xA0 && c <= 0xDF) << c;
}

}  // namespace
