// Tests of the Shift-JIS byte classes and the width converters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/sjis/sjis.h"
#include "platform/text/convert.h"

namespace {

// The double-byte codes of a Shift-JIS literal, in order.
std::vector<uint16_t> codes_of(const char* s) {
    std::vector<uint16_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    for (size_t i = 0; p[i]; i += 2)
        out.push_back(static_cast<uint16_t>(p[i] << 8 | p[i + 1]));
    return out;
}

std::string widen(const std::string& in) {
    std::vector<char> out(2 * in.size() + 1, '\x7F');
    const uint16_t n =
        sjis_kana_to_full_width(out.data(), in.data(), static_cast<uint16_t>(in.size()));
    EXPECT_EQ(out[n], '\0');
    return std::string(out.data(), n);
}

TEST(SjisClasses, ByteRanges) {
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(sjis_is_trail_byte(c), (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC)) << c;
        EXPECT_EQ(sjis_is_half_width_kana(c), c >= 0xA0 && c <= 0xDF) << c;
    }
}

TEST(SjisClasses, BreakCharacters) {
    const std::string breaks = "\t\n\r !&()*+,-./:;<=>?[\\]{}";
    for (int c = 0; c < 256; ++c) {
        const bool expected = c != 0 && breaks.find(static_cast<char>(c)) != std::string::npos;
        EXPECT_EQ(IsBreakChar(static_cast<uint16_t>(c << 8)), expected) << c;
    }
    EXPECT_TRUE(IsBreakChar(0x8341));  // every double-byte cell
    EXPECT_TRUE(IsBreakChar(0x889F));
    EXPECT_FALSE(IsBreakChar(0xB100));  // half-width katakana
    EXPECT_FALSE(IsBreakChar(0x0000));
}

// The characters a line may not start or end with, full and half width; a
// letter whose byte is the second byte of a listed character is no such
// character.
TEST(SjisClasses, LineBreakRules) {
    const struct {
        const char* character;
        bool noStart, noEnd;
    } cases[] = {
        {"。", true, false}, {"」", true, false},  {"ッ", true, false},  {"ー", true, false},
        {"｡", true, false},  {"ﾟ", true, false},   {"「", false, true},  {"（", false, true},
        {"｢", false, true},  {"あ", false, false}, {"漢", false, false}, {"　", false, false},
        {"B", false, false}, {"(", false, false},
    };
    for (const auto& c : cases) {
        const uint16_t cell = sjis_cell_at(c.character, static_cast<int>(std::strlen(c.character)));
        EXPECT_EQ(IsNoLineStart(cell), c.noStart) << std::hex << cell;
        EXPECT_EQ(IsNoLineEnd(cell), c.noEnd) << std::hex << cell;
    }
}

TEST(SjisToFullWidthChar, AsciiTableAsListed) {
    struct Pair {
        unsigned char c;
        uint16_t code;
    };
    const Pair symbols[] = {
        {0x20, 0x8140}, {0x21, 0x8149}, {0x22, 0x8168}, {0x23, 0x8194}, {0x24, 0x8190},
        {0x25, 0x8193}, {0x26, 0x8195}, {0x27, 0x8166}, {0x28, 0x8169}, {0x29, 0x816A},
        {0x2A, 0x8196}, {0x2B, 0x817B}, {0x2C, 0x8143}, {0x2D, 0x817C}, {0x2E, 0x8144},
        {0x2F, 0x815E}, {0x3A, 0x8146}, {0x3B, 0x8147}, {0x3C, 0x8183}, {0x3D, 0x8181},
        {0x3E, 0x8184}, {0x3F, 0x8148}, {0x40, 0x8197}, {0x5B, 0x816D}, {0x5C, 0x818F},
        {0x5D, 0x816E}, {0x5E, 0x814F}, {0x5F, 0x8151}, {0x60, 0x814D}, {0x7B, 0x816F},
        {0x7C, 0x8162}, {0x7D, 0x8170}, {0x7E, 0x8150},
    };
    for (const Pair& p : symbols)
        EXPECT_EQ(sjis_to_full_width_char(p.c), p.code) << int(p.c);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sjis_to_full_width_char('0' + i), 0x824F + i);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(sjis_to_full_width_char('A' + i), 0x8260 + i);
        EXPECT_EQ(sjis_to_full_width_char('a' + i), 0x8281 + i);
    }
    // No printable character is left without its full-width form.
    for (unsigned c = 0x20; c <= 0x7E; ++c)
        EXPECT_GE(sjis_to_full_width_char(static_cast<unsigned char>(c)), 0x8140u) << c;
}

TEST(SjisToFullWidthChar, KanaAndOtherBytes) {
    const std::vector<uint16_t> wide = codes_of(
        "ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメ"
        "モヤユヨラリルレロワン");
    ASSERT_EQ(wide.size(), 0xDD - 0xA6 + 1u);
    for (unsigned c = 0xA6; c <= 0xDD; ++c)
        EXPECT_EQ(sjis_to_full_width_char(c), wide[c - 0xA6]) << c;
    const std::vector<uint16_t> marks = codes_of("　。「」、・");
    for (unsigned c = 0xA0; c <= 0xA5; ++c)
        EXPECT_EQ(sjis_to_full_width_char(c), marks[c - 0xA0]) << c;
    EXPECT_EQ(sjis_to_full_width_char(0xDE), 0x814A);
    EXPECT_EQ(sjis_to_full_width_char(0xDF), 0x814B);
    for (unsigned c : {0x00u, 0x0Au, 0x1Fu, 0x7Fu, 0x80u, 0x81u, 0xE0u, 0xFDu, 0xFFu})
        EXPECT_EQ(sjis_to_full_width_char(c), c) << c;
}

TEST(SjisToHalfWidthChar, SymbolTableAsListed) {
    struct Pair {
        uint16_t code;
        unsigned char c;
    };
    const Pair listed[] = {
        {0x8140, 0x20}, {0x8141, 0xA4}, {0x8142, 0xA1}, {0x8143, 0x2C}, {0x8144, 0x2E},
        {0x8145, 0xA5}, {0x8146, 0x3A}, {0x8147, 0x3B}, {0x8148, 0x3F}, {0x8149, 0x21},
        {0x814A, 0xDE}, {0x814B, 0xDF}, {0x814C, 0x27}, {0x814D, 0x60}, {0x814E, 0x22},
        {0x814F, 0x5E}, {0x8150, 0x7E}, {0x8151, 0x5F}, {0x815B, 0x2D}, {0x815C, 0x2D},
        {0x815D, 0x2D}, {0x8160, 0x2D}, {0x815E, 0x2F}, {0x815F, 0x5C}, {0x8162, 0x7C},
        {0x8165, 0x27}, {0x8166, 0x27}, {0x8167, 0x22}, {0x8168, 0x22}, {0x8169, 0x28},
        {0x816A, 0x29}, {0x816B, 0x5B}, {0x816D, 0x5B}, {0x816C, 0x5D}, {0x816E, 0x5D},
        {0x816F, 0x7B}, {0x8170, 0x7D}, {0x8171, 0x3C}, {0x8172, 0x3E}, {0x8175, 0xA2},
        {0x8177, 0xA2}, {0x8176, 0xA3}, {0x8178, 0xA3}, {0x817B, 0x2B}, {0x817C, 0x2D},
        {0x8181, 0x3D}, {0x8183, 0x3C}, {0x8184, 0x3E}, {0x818C, 0x27}, {0x818D, 0x22},
        {0x818F, 0x5C}, {0x8190, 0x24}, {0x8193, 0x25}, {0x8194, 0x23}, {0x8195, 0x26},
        {0x8196, 0x2A}, {0x8197, 0x40},
    };
    for (uint16_t code = 0x8140; code <= 0x8197; ++code) {
        uint16_t expected = code;  // every code not listed has no half-width form
        for (const Pair& p : listed) {
            if (p.code == code)
                expected = p.c;
        }
        EXPECT_EQ(sjis_to_half_width_char(code), expected) << std::hex << code;
    }
}

TEST(SjisToHalfWidthChar, DigitsAndLetters) {
    for (uint16_t code = 0x824F; code <= 0x829A; ++code) {
        uint16_t expected = code;
        if (code <= 0x8258)
            expected = '0' + (code - 0x824F);
        else if (code >= 0x8260 && code <= 0x8279)
            expected = 'A' + (code - 0x8260);
        else if (code >= 0x8281)
            expected = 'a' + (code - 0x8281);
        EXPECT_EQ(sjis_to_half_width_char(code), expected) << std::hex << code;
    }
}

// The katakana and hiragana rows, read against the same half-width row.
TEST(SjisToHalfWidthChar, KanaRows) {
    const char* half =
        "ｧｱｨｲｩｳｪｴｫｵｶｶｷｷｸｸｹｹｺｺｻｻｼｼｽｽｾｾｿｿﾀﾀﾁﾁｯﾂﾂﾃﾃﾄﾄﾅﾆﾇﾈﾉﾊﾊﾊﾋﾋﾋﾌﾌﾌﾍﾍﾍﾎﾎﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝｳｶｹ";
    const std::vector<uint16_t> kata = codes_of(
        "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネ"
        "ノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ");
    const std::vector<uint16_t> hira = codes_of(
        "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬね"
        "のはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん");
    ASSERT_EQ(std::strlen(half), kata.size());
    ASSERT_EQ(kata.size(), 0x8396 - 0x8340u);  // the row without its gap at 0x837F
    ASSERT_EQ(hira.size(), 0x82F1 - 0x829F + 1u);
    for (size_t i = 0; i < kata.size(); ++i) {
        EXPECT_EQ(kata[i], i < 0x3F ? 0x8340 + i : 0x8341 + i);
        EXPECT_EQ(sjis_to_half_width_char(kata[i]), static_cast<unsigned char>(half[i]))
            << std::hex << kata[i];
        if (i < hira.size()) {
            EXPECT_EQ(sjis_to_half_width_char(hira[i]), static_cast<unsigned char>(half[i]))
                << std::hex << hira[i];
        }
    }
    EXPECT_EQ(sjis_to_half_width_char(0x837F), 0x837F);
}

TEST(SjisToHalfWidthChar, UnmappedCodesAndRoundTrip) {
    for (uint16_t code :
         {0x889F, 0x8152, 0x8259, 0x827A, 0x8280, 0x829E, 0x82F2, 0x833F, 0x8397, 0x0041})
        EXPECT_EQ(sjis_to_half_width_char(code), code) << std::hex << code;
    // Widening then narrowing gives the byte back, except where the narrow
    // table maps to a different single byte: ｰ (0x815B reads as '-') and
    // 0xA0 (the full-width space reads as ' ').
    for (unsigned c = 0x20; c <= 0xDF; ++c) {
        if (c > 0x7E && c < 0xA0)
            continue;
        const unsigned expected = c == 0xB0 ? 0x2D : c == 0xA0 ? 0x20 : c;
        EXPECT_EQ(sjis_to_half_width_char(sjis_to_full_width_char(c)), expected) << c;
    }
}

TEST(SjisKanaToFullWidth, Table) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ",
         "ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミム"
         "メモヤユヨラリルレロワン"},
        {"｡｢｣､･ﾞﾟ", "。「」、・゛゜"},
        {"\xA0", "　"},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞｳﾞ",
         "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ"},
        {"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
        {"ﾏﾞ", "マ゛"},  // no voiced form: the mark stays by itself
        {"ｶﾟ", "カ゜"},
        {"ｱ漢", "ア漢"},      // a double-byte character behind kana stays whole
        {"aｱ1表", "aア1表"},  // 表 has the trail byte 0x5C
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(widen(c.in), c.out) << c.in;
}

TEST(SjisKanaToFullWidth, LengthsAndBounds) {
    char out[16];
    EXPECT_EQ(sjis_kana_to_full_width(nullptr, "ｱ", 1), 0);
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(sjis_kana_to_full_width(out, "ｱ", 0), 0);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(sjis_kana_to_full_width(out, "ﾊﾟ", 2), 2);  // two bytes in, two out
    // Only `length` bytes are looked at: the mark behind the last kana is not merged.
    EXPECT_EQ(sjis_kana_to_full_width(out, "ﾊﾟ", 1), 2);
    EXPECT_EQ(std::string(out), "ハ");
    // A lead byte at the end keeps no trail byte from beyond the input.
    const char lone[] = {'a', '\x88'};
    EXPECT_EQ(sjis_kana_to_full_width(out, lone, 2), 2);
    EXPECT_EQ(std::string(out), std::string("a\x88"));
}

TEST(SjisStripHalfWidthKana, Table) {
    struct Case {
        std::string in;
        uint16_t length;
        std::string out;
        uint16_t dropped;
    };
    const Case cases[] = {
        {"ｱaｲ", 3, "a", 2},        {"表ｱ漢", 5, "表漢", 1},
        {"abc", 2, "ab", 0},       {"ab\0ｱ", 4, "ab", 0},  // stops at the NUL
        {"a\x88", 2, "a\x88", 0},   // a lead byte at the end keeps no trail byte
        {"a\x88ｱ", 2, "a\x88", 0},  // nor one from beyond the length
    };
    for (const Case& c : cases) {
        char out[16];
        EXPECT_EQ(sjis_strip_half_width_kana(out, c.in.data(), c.length), c.dropped) << c.in;
        EXPECT_EQ(std::string(out), c.out) << c.in;
        EXPECT_EQ(sjis_strip_half_width_kana(nullptr, c.in.data(), c.length), c.dropped) << c.in;
    }
    EXPECT_EQ(sjis_strip_half_width_kana(nullptr, nullptr, 4), 0);
}

}  // namespace
