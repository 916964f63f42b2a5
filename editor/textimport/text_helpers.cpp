// Small helpers of ejdesk's import and export: standard streams for empty
// paths, the code span, a case-blind prefix test and a Shift-JIS byte search.
#include <cstring>

#include "editor/htmltags/htmltags.h"
#include "editor/textimport/textimport.h"
#include "platform/text/convert.h"

namespace text_helpers {

// Gives import and export small stateless helpers; the stream opener and closer belong together,
// and the two scanners step over whole double-byte characters so that a trail byte is not taken
// for a match.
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
    // The bound is inclusive so that a closing tag right after 71 inner bytes is still found.
    for (int i = 0; i <= text_helpers::kCodeInnerMax && inner[i];) {
        const char* p = inner + i;
        // Must come before the "</" test, which would reject it. For "<code>ab</code>" i is 2 and
        // the result 15.
        if (std::strncmp(p, "</code>", 7) == 0 || std::strncmp(p, "</CODE>", 7) == 0)
            return i + 13;
        if (std::strncmp(p, "</", 2) == 0 || std::strncmp(p, ". ", 2) == 0 ||
            std::strncmp(p, "\\[", 2) == 0 || std::strncmp(p, "\\]", 2) == 0)
            return 0;
        i += text_is_lead(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    }
    return 0;
}

bool str_starts_with_nocase(const char* text, const char* prefix) {
    return starts_with_nocase(text, prefix) != 0;
}

int sjis_find_char(const char* text, char c) {
    int i = 0;
    // Testing text[i + 1] keeps a lone lead byte at the end from carrying the scan past the NUL.
    while (text[i] && text[i] != c)
        i += text_is_lead(static_cast<unsigned char>(text[i])) && text[i + 1] ? 2 : 1;
    return i;
}
