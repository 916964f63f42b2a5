// Scanning entry texts: delimiters, fields and escapes.
#include "dict/entry/entry.h"

#include "platform/text/convert.h"

#include <cstring>

void ent_term(int, const char*, const char*) {}
void ent_term(int, const char*) {}

EntReportFn ent_report = ent_term;
EntReportPlainFn ent_report_plain = ent_term;

namespace {

// Bytes of the character or escape at p that a delimiter search steps over
// as a whole: a double-byte character, or a backslash and the single-byte
// character it makes literal.
size_t unit_length(const char* p) {
    if (text_is_lead(p[0]) && p[1] != '\0')
        return 2;
    if (p[0] == '\\' && p[1] != '\0' && !text_is_lead(p[1]))
        return 2;
    return 1;
}

}  // namespace

const char* ent_find_char(const char* text, char c) {
    for (const char* p = text; *p != '\0'; p += unit_length(p)) {
        if (*p == c && unit_length(p) == 1)
            return p;
    }
    return nullptr;
}

const char* ent_read_field(const char* text, char delimiter, char* out, size_t outSize) {
    const char* end = ent_find_char(text, delimiter);
    size_t length = end != nullptr ? static_cast<size_t>(end - text) : std::strlen(text);
    if (length >= outSize) {
        if (outSize > 0)
            out[0] = '\0';
        return nullptr;
    }
    std::memcpy(out, text, length);
    out[length] = '\0';
    return end != nullptr ? end + 1 : nullptr;
}

void ent_unescape(const char* text, char* out) {
    const char* p = text;
    while (*p != '\0') {
        if (text_is_lead(*p) && p[1] != '\0') {
            *out++ = *p++;
            *out++ = *p++;
            continue;
        }
        // A trail byte is never 0x20, so the byte before a blank is a character of its own.
        if (*p == ' ' && p > text && p[-1] == ' ')
            ent_report(1, p, "空白文字が連続しています");
        if (*p == '\\') {
            if (p[1] == '\0') {
                ent_report(1, p, "文字列がエスケープ記号で終っています");
                break;
            }
            // Only a single-byte character can be escaped.
            if (!text_is_lead(p[1]))
                ++p;
        }
        *out++ = *p++;
    }
    *out = '\0';
}
