/*
 * Classifies Shift-JIS bytes and converts characters between their full-width and single-byte
 * forms. Letters and digits are converted by arithmetic on the trail byte, symbols through
 * kSymbols, which serves both directions. sjis_char_to_fullwidth takes another path, two string
 * tables indexed by the byte, so it may give a different code from sjis_to_fullwidth for the same
 * symbol.
 */
#include "dict/util/sjis.h"

#include "platform/text/convert.h"

namespace {

// Full-width forms of ASCII 0x20-0x7E, in order.
const char kAsciiFull[] =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    "｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";

// Full-width forms of the half-width katakana 0xA0-0xDF, in order.
const char kKanaFull[] =
    "　。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

// Indexing by 2 * i needs two bytes per character, as in Shift-JIS; literals compiled as UTF-8
// would take three and stop the build here.
static_assert(sizeof(kAsciiFull) == 2 * 95 + 1, "one full-width character per ASCII code");
static_assert(sizeof(kKanaFull) == 2 * 64 + 1, "one full-width character per katakana code");

uint16_t code_at(const char* table, int i) {
    return static_cast<uint16_t>(static_cast<unsigned char>(table[2 * i]) << 8 |
                                 static_cast<unsigned char>(table[2 * i + 1]));
}

// Full-width characters that stand for an ASCII character, lead byte 0x81.
struct WideSymbol {
    unsigned char trail;
    char ascii;
};

// Several rows may share an ASCII character, so row order matters: sjis_to_fullwidth takes the
// first match, and '"' becomes 0x814E although 0x8167 and 0x8168 also map back to it.
const WideSymbol kSymbols[] = {
    {0x40, ' '}, {0x49, '!'}, {0x4E, '"'},  {0x67, '"'},  {0x68, '"'},  {0x94, '#'},  {0x90, '$'},
    {0x93, '%'}, {0x95, '&'}, {0x4C, '\''}, {0x66, '\''}, {0x69, '('},  {0x6A, ')'},  {0x96, '*'},
    {0x7B, '+'}, {0x43, ','}, {0x5C, '-'},  {0x5D, '-'},  {0x7C, '-'},  {0x44, '.'},  {0x5E, '/'},
    {0x46, ':'}, {0x47, ';'}, {0x71, '<'},  {0x83, '<'},  {0x81, '='},  {0x72, '>'},  {0x84, '>'},
    {0x48, '?'}, {0x97, '@'}, {0x6B, '['},  {0x6D, '['},  {0x5F, '\\'}, {0x8F, '\\'}, {0x6C, ']'},
    {0x6E, ']'}, {0x4F, '^'}, {0x51, '_'},  {0x4D, '`'},  {0x65, '`'},  {0x6F, '{'},  {0x62, '|'},
    {0x70, '}'}, {0x4A, '~'}, {0x50, '~'},
};

}  // namespace

int sjis_byte_kind(const char* text, int index) {
    int kind = 0;
    for (int i = 0; i <= index && text[i] != '\0'; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // The byte after a lead is a trail whatever its value, since trail values overlap lead and
        // ASCII values: 0x83 0x41 has kinds 1 and 2, not 1 and 0.
        kind = kind == 1 ? 2 : text_is_lead(c) ? 1 : 0;
    }
    return kind;
}

int sjis_to_halfwidth(unsigned char lead, unsigned char trail) {
    if (lead == 0x82) {
        if (trail >= 0x4F && trail <= 0x58)
            return '0' + trail - 0x4F;
        if (trail >= 0x60 && trail <= 0x79)
            return 'A' + trail - 0x60;
        if (trail >= 0x81 && trail <= 0x9A)
            return 'a' + trail - 0x81;
        return 0;
    }
    if (lead == 0x81) {
        for (const WideSymbol& s : kSymbols) {
            if (s.trail == trail)
                return s.ascii;
        }
    }
    return 0;
}

uint16_t sjis_to_fullwidth(int c) {
    // 'A' is 0x41, and adding 0x1F gives trail 0x60, so 0x8260; lower case needs one more, 'a'
    // giving 0x8281.
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return static_cast<uint16_t>(0x8200 + c + 0x1F);
    if (c >= 'a' && c <= 'z')
        return static_cast<uint16_t>(0x8200 + c + 0x20);
    // These four would otherwise get an earlier row, such as 0x8171 for '<'.
    switch (c) {
        case '<':
            return 0x8183;
        case '>':
            return 0x8184;
        case '\\':
            return 0x818F;
        case '~':
            return 0x8150;
        default:
            break;
    }
    // Otherwise the first code of the character's row.
    for (const WideSymbol& s : kSymbols) {
        if (s.ascii == c)
            return static_cast<uint16_t>(0x8100 | s.trail);
    }
    return 0;
}

uint16_t sjis_char_to_fullwidth(unsigned char c) {
    if (c >= 0x20 && c <= 0x7E)
        return code_at(kAsciiFull, c - 0x20);
    if (sjis_is_kana_byte(c))
        return code_at(kKanaFull, c - 0xA0);
    return c;
}

bool sjis_is_kana_byte(unsigned char c) {
    return c >= 0xA0 && c <= 0xDF;
}
