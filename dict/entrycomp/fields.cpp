/*
 * Cuts single fields out of a dictionary source line that mixes one-byte and two-byte characters.
 * ent_skip_blanks moves past leading blanks and hands over to ent_take_field, which copies
 * characters up to an unescaped delimiter and trims the end. Both advance the caller's pointer
 * and, on success, leave it on the delimiter or the final NUL, so the caller decides what comes
 * next.
 */
#include <cstring>

#include "dict/entrycomp/entrycomp.h"
#include "dict/util/sjis.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

bool is_fullwidth_space(const char* p) {
    return static_cast<unsigned char>(p[0]) == 0x81 && static_cast<unsigned char>(p[1]) == 0x40;
}

// Cuts trailing blanks and full-width spaces, walking characters so that a
// trail byte is never taken for the start of a space.
void cut_trailing_blanks(std::string& s) {
    size_t keep = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t n = text_char_bytes(s, i);
        const bool blank = n == 1 ? s[i] == ' ' : is_fullwidth_space(&s[i]);
        i += n;
        if (!blank)
            keep = i;
    }
    s.resize(keep);
}

}  // namespace

int ent_take_field(size_t maximum, std::string& out, const char*& p, const char* delimiters,
                   int mode) {
    out.clear();
    while (*p != '\0') {
        // A two-byte character is copied whole, so a trail byte equal to a delimiter or a
        // backslash cannot end the field.
        if (text_is_lead(*p) && p[1] != '\0') {
            out.append(p, 2);
            p += 2;
        } else if (*p == '\\' && p[1] != '\0') {
            if (mode & ENT_FIELD_ESCAPES)
                out += '\\';
            ++p;
            const size_t n = text_char_bytes(p);
            out.append(p, n);
            p += n;
        } else if (std::strchr(delimiters, *p) != nullptr) {
            break;
        } else {
            const auto c = static_cast<unsigned char>(*p++);
            if ((mode & ENT_FIELD_WIDEN) && sjis_is_kana_byte(c)) {
                const uint16_t wide = sjis_char_to_fullwidth(c);
                out += static_cast<char>(wide >> 8);
                out += static_cast<char>(wide & 0xFF);
            } else {
                // Tabs become spaces because the trimming below knows only the space.
                out += c == '\t' ? ' ' : static_cast<char>(c);
            }
        }
        // The field holds at most maximum - 1 bytes, counted before trimming: with a maximum of 4,
        // the fourth byte fails.
        if (out.size() >= maximum)
            return ST_CAPACITY;
    }
    if (*p == '\0' && (mode & ENT_FIELD_CLOSED))
        return ST_SYNTAX;
    cut_trailing_blanks(out);
    return ST_OK;
}

int ent_skip_blanks(size_t maximum, std::string& out, const char*& p, const char* delimiters,
                    int mode) {
    for (;;) {
        if (*p == ' ' || *p == '\t')
            ++p;
        else if (is_fullwidth_space(p))
            p += 2;
        else
            break;
    }
    return ent_take_field(maximum, out, p, delimiters, mode);
}
