// Character classes and the half-width / full-width tables of code page 932.
#include "editor/sjis/sjis.h"

#include <bitset>
#include <cstring>

#include "platform/text/convert.h"

namespace {

// Full-width codes of the half-width bytes 0xA0-0xDF (JIS X 0201 katakana to
// JIS X 0208), the voiced and semi-voiced marks standing alone.
constexpr uint16_t kKanaWide[64] = {
    0x8140, 0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340,  // A0-A7
    0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362,  // A8-AF
    0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C,  // B0-B7
    0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C,  // B8-BF
    0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B,  // C0-C7
    0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D,  // C8-CF
    0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389,  // D0-D7
    0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,  // D8-DF
};

// Full-width codes of 0x20-0x7E.
constexpr uint16_t kAsciiWide[95] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166,  // 20-27
    0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, 0x815E,  // 28-2F
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,  // 30-37
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148,  // 38-3F
    0x8197, 0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266,  // 40-47
    0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,  // 48-4F
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276,  // 50-57
    0x8277, 0x8278, 0x8279, 0x816D, 0x818F, 0x816E, 0x814F, 0x8151,  // 58-5F
    0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,  // 60-67
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F,  // 68-6F
    0x8290, 0x8291, 0x8292, 0x8293, 0x8294, 0x8295, 0x8296, 0x8297,  // 70-77
    0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8150,          // 78-7E
};

// Half-width bytes of the symbols 0x8140-0x8197 (0: none).
constexpr unsigned char kSymbolNarrow[0x58] = {
    0x20, 0xA4, 0xA1, 0x2C, 0x2E, 0xA5, 0x3A, 0x3B,  // 8140-8147
    0x3F, 0x21, 0xDE, 0xDF, 0x27, 0x60, 0x22, 0x5E,  // 8148-814F
    0x7E, 0x5F, 0,    0,    0,    0,    0,    0,     // 8150-8157
    0,    0,    0,    0x2D, 0x2D, 0x2D, 0x2F, 0x5C,  // 8158-815F
    0x2D, 0,    0x7C, 0,    0,    0x27, 0x27, 0x22,  // 8160-8167
    0x22, 0x28, 0x29, 0x5B, 0x5D, 0x5B, 0x5D, 0x7B,  // 8168-816F
    0x7D, 0x3C, 0x3E, 0,    0,    0xA2, 0xA3, 0xA2,  // 8170-8177
    0xA3, 0,    0,    0x2B, 0x2D, 0,    0,    0,     // 8178-817F
    0,    0x3D, 0,    0x3C, 0x3E, 0,    0,    0,     // 8180-8187
    0,    0,    0,    0,    0x27, 0x22, 0,    0x5C,  // 8188-818F
    0x24, 0,    0,    0x25, 0x23, 0x26, 0x2A, 0x40,  // 8190-8197
};

// Half-width bytes of the katakana 0x8340-0x8396; 0x837F is no character.
// Voiced and semi-voiced kana lose their mark.
constexpr unsigned char kKatakanaNarrow[0x57] = {
    0xA7, 0xB1, 0xA8, 0xB2, 0xA9, 0xB3, 0xAA, 0xB4,  // 8340-8347
    0xAB, 0xB5, 0xB6, 0xB6, 0xB7, 0xB7, 0xB8, 0xB8,  // 8348-834F
    0xB9, 0xB9, 0xBA, 0xBA, 0xBB, 0xBB, 0xBC, 0xBC,  // 8350-8357
    0xBD, 0xBD, 0xBE, 0xBE, 0xBF, 0xBF, 0xC0, 0xC0,  // 8358-835F
    0xC1, 0xC1, 0xAF, 0xC2, 0xC2, 0xC3, 0xC3, 0xC4,  // 8360-8367
    0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCA,  // 8368-836F
    0xCA, 0xCB, 0xCB, 0xCB, 0xCC, 0xCC, 0xCC, 0xCD,  // 8370-8377
    0xCD, 0xCD, 0xCE, 0xCE, 0xCE, 0xCF, 0xD0, 0,     // 8378-837F
    0xD1, 0xD2, 0xD3, 0xAC, 0xD4, 0xAD, 0xD5, 0xAE,  // 8380-8387
    0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDC,  // 8388-838F
    0xB2, 0xB4, 0xA6, 0xDD, 0xB3, 0xB6, 0xB9,        // 8390-8396
};

constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

// Full-width code of half-width kana `c` merged with the mark `next`, or 0
// when the pair has no merged form.
uint16_t merged_kana(unsigned char c, unsigned char next) {
    if (next == kVoicedMark) {
        if (c == 0xB3)
            return 0x8394;  // ｳﾞ -> ヴ
        if ((c >= 0xB6 && c <= 0xC4) || (c >= 0xCA && c <= 0xCE))
            return kKanaWide[c - 0xA0] + 1;  // ｶﾞ -> ガ, ﾊﾞ -> バ
    } else if (next == kSemiVoicedMark && c >= 0xCA && c <= 0xCE) {
        return kKanaWide[c - 0xA0] + 2;  // ﾊﾟ -> パ
    }
    return 0;
}

}  // namespace

bool sjis_is_trail_byte(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}
bool sjis_is_half_width_kana(unsigned char c) {
    return c >= 0xA0 && c <= 0xDF;
}

bool IsBreakChar(uint16_t cell) {
    if (cell & 0xFF)
        return true;
    const unsigned char c = cell >> 8;
    return c != 0 && std::strchr("\t\n\r !&()*+,-./:;<=>?[\\]{}", c) != nullptr;
}

uint16_t sjis_kana_to_full_width(char* dst, const char* src, uint16_t length) {
    if (!dst)
        return 0;
    const auto* in = reinterpret_cast<const unsigned char*>(src);
    auto* out = reinterpret_cast<unsigned char*>(dst);
    uint16_t pos = 0, n = 0;
    while (pos < length) {
        const unsigned char c = in[pos];
        // A byte at or past `length` is taken as 0 and never read.
        const unsigned char next = pos + 1 < length ? in[pos + 1] : 0;
        if (text_is_lead(c)) {
            out[n++] = c;
            if (pos + 1 < length)
                out[n++] = next;
            pos += 2;
        } else if (sjis_is_half_width_kana(c)) {
            uint16_t wide = merged_kana(c, next);
            if (wide) {
                pos += 2;
            } else {
                wide = kKanaWide[c - 0xA0];
                pos += 1;
            }
            out[n++] = wide >> 8;
            out[n++] = wide & 0xFF;
        } else {
            out[n++] = c;
            pos += 1;
        }
    }
    out[n] = 0;
    return n;
}

uint16_t sjis_strip_half_width_kana(char* dst, const char* src, uint16_t length) {
    if (!src)
        return 0;
    const auto* in = reinterpret_cast<const unsigned char*>(src);
    uint16_t pos = 0, n = 0, dropped = 0;
    while (pos < length && in[pos] != 0) {
        const unsigned char c = in[pos];
        if (text_is_lead(c)) {
            if (dst)
                dst[n++] = static_cast<char>(c);
            // A lead byte at the end keeps no trail byte: neither the NUL
            // nor a byte past `length` is taken.
            if (pos + 1 < length && in[pos + 1] != 0) {
                if (dst)
                    dst[n++] = static_cast<char>(in[pos + 1]);
                pos += 2;
            } else {
                pos += 1;
            }
        } else if (sjis_is_half_width_kana(c)) {
            ++dropped;
            ++pos;
        } else {
            if (dst)
                dst[n++] = static_cast<char>(c);
            ++pos;
        }
    }
    if (dst)
        dst[n] = 0;
    return dropped;
}

uint16_t sjis_to_full_width_char(unsigned char c) {
    if (c >= 0x20 && c <= 0x7E)
        return kAsciiWide[c - 0x20];
    if (sjis_is_half_width_kana(c))
        return kKanaWide[c - 0xA0];
    return c;
}

uint16_t sjis_to_half_width_char(uint16_t code) {
    unsigned char narrow = 0;
    if (code >= 0x8140 && code <= 0x8197) {
        narrow = kSymbolNarrow[code - 0x8140];
    } else if (code >= 0x824F && code <= 0x8258) {
        narrow = '0' + (code - 0x824F);
    } else if (code >= 0x8260 && code <= 0x8279) {
        narrow = 'A' + (code - 0x8260);
    } else if (code >= 0x8281 && code <= 0x829A) {
        narrow = 'a' + (code - 0x8281);
    } else if (code >= 0x829F && code <= 0x82F1) {
        // Hiragana read the katakana row, which has no character at 0x837F.
        unsigned index = code - 0x829F;
        if (code >= 0x82DE)
            ++index;
        narrow = kKatakanaNarrow[index];
    } else if (code >= 0x8340 && code <= 0x8396) {
        narrow = kKatakanaNarrow[code - 0x8340];
    }
    return narrow ? narrow : code;
}

namespace {

// The characters of a Shift-JIS list as a set of cells, made once: the line
// breaker asks about every character it passes.
class CellSet {
public:
    explicit CellSet(const char* list) {
        const int length = static_cast<int>(std::strlen(list));
        for (int i = 0; i < length;) {
            const uint16_t cell = sjis_cell_at(list + i, length - i);
            cells_.set(cell);
            i += sjis_cell_width(cell);
        }
    }
    bool has(uint16_t cell) const { return cells_.test(cell); }

private:
    std::bitset<0x10000> cells_;
};

}  // namespace

uint16_t sjis_cell_at(const char* text, int length) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    if (text_is_lead(p[0]) && length >= 2)
        return static_cast<uint16_t>(p[0] << 8 | p[1]);
    return static_cast<uint16_t>(p[0] << 8);
}

bool IsNoLineStart(uint16_t cell) {
    static const CellSet set(
        "、。，．・：；？！゛゜ヽヾゝゞ々ー―‐〜’”）〕］｝〉》」』】"
        "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡｣､･ｰｧｨｩｪｫｯｬｭｮﾞﾟ");
    return set.has(cell);
}

bool IsNoLineEnd(uint16_t cell) {
    static const CellSet set("‘“（〔［｛〈《「『【｢");
    return set.has(cell);
}
