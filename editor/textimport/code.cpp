// Character code detection and conversion to Shift-JIS.
#include <cstring>

#include "editor/textimport/textimport.h"

namespace {

bool sjis_trail(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}
bool euc_byte(unsigned char c) {
    return c >= 0xA1 && c <= 0xFE;
}

// JIS X 0208 row and cell (0x21-0x7E each) to Shift-JIS.
void jis_to_sjis(unsigned char j1, unsigned char j2, char out[2]) {
    // Two JIS rows share one lead byte; the odd row takes the lower trail bytes and the even row
    // the upper ones. So 0x25 0x21 becomes 0x83 0x40, and 0x24 0x22 becomes 0x82 0xA0.
    unsigned s1 = (j1 - 0x21) / 2 + 0x81;
    // Lead bytes jump from 0x9F to 0xE0, because 0xA0-0xDF are the half-width katakana.
    if (s1 > 0x9F)
        s1 += 0x40;
    unsigned s2 = j1 & 1 ? j2 + 0x1F : j2 + 0x7E;
    // 0x7F is no trail byte, so cell 0x60 of an odd row gets 0x80.
    if ((j1 & 1) && s2 >= 0x7F)
        ++s2;
    out[0] = static_cast<char>(s1);
    out[1] = static_cast<char>(s2);
}

bool escape_at(const unsigned char* p, int n, const char* seq) {
    const int len = int(std::strlen(seq));
    return n >= len && std::memcmp(p, seq, len) == 0;
}

constexpr char kGeta[] = "\x81\xAC";  // 〓 for a character Shift-JIS cannot hold

}  // namespace

// Scores the bytes as Shift-JIS (`s`) and as EUC (`e`), two points for a plausible pair and one
// for a half-width katakana. The higher score wins and a tie goes to EUC; text without any
// evidence, such as plain ASCII, gives 0.
uint8_t detect_code(const char* text, int length) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    long s = 0, e = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = p[i];
        const unsigned char next = i + 1 < length ? p[i + 1] : 0;
        if (c >= 0x80 && c <= 0x9F) {
            if (sjis_trail(next)) {
                s += 2;
                ++i;
            }
        } else if (c >= 0xA0 && c <= 0xDF) {
            // These bytes may be half-width katakana or the start of an EUC pair, so both sides
            // score. 0xA4 0xA2 gives 2 to 2, which the tie rule settles as EUC.
            s += 1;
            if (euc_byte(next)) {
                e += 2;
                if (next >= 0xA0 && next <= 0xDF)
                    s += 1;
                ++i;
            }
        } else if (c >= 0xE0 && c <= 0xEF) {
            const bool euc = euc_byte(next), sjis = sjis_trail(next);
            e += euc ? 2 : 0;
            s += sjis ? 2 : 0;
            if (euc || sjis)
                ++i;
        } else if (c >= 0xF0 && c <= 0xFE && euc_byte(next)) {
            e += 2;
            ++i;
        }
    }
    if (s > e)
        return CODE_SJIS;
    return e == 0 ? 0 : CODE_EUC;
}

// True needs at least one multi-byte sequence, so pure ASCII returns false. A sequence cut off by
// the end of the text still counts, provided the bytes present are valid.
bool looks_like_utf8(const char* text, int length) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    bool wide = false;
    for (int i = 0; i < length;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned min = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            min = 0x10000;
        } else {
            return false;
        }
        // The mask keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three
        // following bytes. 0xE3 0x81 0x82 builds up 0x3, 0xC1, 0x3042.
        unsigned code = c & (0x3F >> more);
        int k = 1;
        for (; k <= more && i + k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (p[i + k] & 0x3F);
        }
        // Only a complete sequence has a final value to check. `min` rejects overlong forms: 0xE0
        // 0x80 0x80 decodes to 0, below 0x800.
        if (k > more && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        wide = true;
        i += more + 1;
    }
    return wide;
}

// `kanjiMode` belongs to the caller and is not reset here, so text divided over several calls
// keeps its escape state. On a failed append the function returns 0 at once, and what was already
// appended stays in `out`.
int convert_code(uint8_t* kanjiMode, const char* text, int length, uint8_t from, StrBuf* out,
                 uint32_t* replaced) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < length;) {
        const int rest = length - i;
        const unsigned char c = p[i];
        if (c == 0x1B) {
            if (escape_at(p + i, rest, "\x1B$(B") || escape_at(p + i, rest, "\x1B$(@")) {
                *kanjiMode = 1;
                i += 4;
                continue;
            }
            if (escape_at(p + i, rest, "\x1B$B") || escape_at(p + i, rest, "\x1B$@")) {
                *kanjiMode = 1;
                i += 3;
                continue;
            }
            if (escape_at(p + i, rest, "\x1B(B") || escape_at(p + i, rest, "\x1B(J")) {
                *kanjiMode = 0;
                i += 3;
                continue;
            }
        }
        char pair[2];
        // Applies whatever `from` says, since the escapes alone switch this mode. Spaces and line
        // ends fall outside the range and pass through below without ending the mode.
        if (*kanjiMode && c >= 0x21 && c <= 0x7E && rest >= 2 && p[i + 1] >= 0x21 &&
            p[i + 1] <= 0x7E) {
            jis_to_sjis(c, p[i + 1], pair);
            if (!strbuf_append(out, pair, 2))
                return 0;
            i += 2;
            continue;
        }
        if (from == CODE_EUC && euc_byte(c) && rest >= 2 && euc_byte(p[i + 1])) {
            // An EUC pair is the JIS row and cell with the high bits set: 0xA4 0xA2 gives 0x24
            // 0x22.
            jis_to_sjis(c & 0x7F, p[i + 1] & 0x7F, pair);
            if (!strbuf_append(out, pair, 2))
                return 0;
            i += 2;
            continue;
        }
        // The byte after 0x8E already is the Shift-JIS katakana byte, so only the prefix is
        // dropped.
        if (from == CODE_EUC && c == 0x8E && rest >= 2 && p[i + 1] >= 0xA1 && p[i + 1] <= 0xDF) {
            if (!strbuf_append_char(out, static_cast<char>(p[i + 1])))  // half-width katakana
                return 0;
            i += 2;
            continue;
        }
        if (from == CODE_EUC && c == 0x8F && rest >= 3) {  // JIS X 0212 has no Shift-JIS form
            if (!strbuf_append(out, kGeta, 2))
                return 0;
            if (replaced != nullptr)
                ++*replaced;
            i += 3;
            continue;
        }
        if (c >= 0x80 && from == CODE_EUC) {  // a stray byte of a broken EUC pair
            ++i;
            continue;
        }
        // Other bytes pass unchanged, including Shift-JIS ones when `from` is not EUC; NUL and ESC
        // are dropped.
        if (c != 0x1B && c != 0 && !strbuf_append_char(out, static_cast<char>(c)))
            return 0;
        ++i;
    }
    return 1;
}
