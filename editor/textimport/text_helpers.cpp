// Small helpers of ejdesk's import and export: standard streams for empty
// paths, the code span, a case-blind prefix test and a Shift-JIS byte search.
#include <cctype>
#include <cstring>

#include "editor/textimport/textimport.h"

namespace text_helpers {

bool lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

constexpr int kCodeInnerMax = 71;

}  // namespace text_helpers

FILE* open_or_std_stream(const char* path, const char* mode) {
    if (path && *path)
        return std::fopen(path, mode);
    return mode && mode[0] == 'w' ? stdout : stdin;
}

void close_std_or_file(FILE* stream) {
    if (stream && stream != stdout && stream != stdin && stream != stderr)
        std::fclose(stream);
}

int code_span_length(const char* text) {
    if (!text || (std::strncmp(text, "<code>", 6) != 0 && std::strncmp(text, "<CODE>", 6) != 0))
        return 0;
    const char* inner = text + 6;
    for (int i = 0; i <= text_helpers::kCodeInnerMax && inner[i];) {
        const char* p = inner + i;
        if (std::strncmp(p, "</code>", 7) == 0 || std::strncmp(p, "</CODE>", 7) == 0)
            return i + 13;
        if (std::strncmp(p, "</", 2) == 0 || std::strncmp(p, ". ", 2) == 0 ||
            std::strncmp(p, "\\[", 2) == 0 || std::strncmp(p, "\\]", 2) == 0)
            return 0;
        i += text_helpers::lead_byte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    }
    return 0;
}

bool str_starts_with_nocase(const char* text, const char* prefix) {
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* p = reinterpret_cast<const unsigned char*>(prefix);
    while (*p) {
        if (text_helpers::lead_byte(*p) && p[1]) {
            if (t[0] != p[0] || t[1] != p[1])
                return false;
            t += 2;
            p += 2;
            continue;
        }
        if (*p < 128 ? std::tolower(*t) != std::tolower(*p) || !*t : *t != *p)
            return false;
        ++t;
        ++p;
    }
    return true;
}

int sjis_find_char(const char* text, char c) {
    int i = 0;
    while (text[i] && text[i] != c)
        i += text_helpers::lead_byte(static_cast<unsigned char>(text[i])) && text[i + 1] ? 2 : 1;
    return i;
}
