// html_clean_text: a block's text without line marks, markers, anchors or
// images, as the parallel output and its translation need it.
#include <cstring>

#include "editor/pagetrans/page_translate.h"
#include "editor/textimport/textimport.h"
#include "platform/text/convert.h"

namespace {

bool is_marker(const char* p) {
    return p[0] == '\\' && (p[1] == '[' || p[1] == ']');
}

bool is_anchor_tag(const char* p) {
    if (p[1] == '/')
        ++p;
    return p[1] == 'A' || p[1] == 'a';
}

// The image tag names the translator drops: "IMG" as a whole name.
bool is_image_tag(const char* p) {
    if (!str_starts_with_nocase(p + 1, "IMG"))
        return false;
    const char c = p[4];
    return c == 0 || c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Length of the tag at `p`: through its '>', or to the text's end.
size_t tag_length(const char* p) {
    const char* gt = std::strchr(p, '>');
    return gt != nullptr ? size_t(gt - p + 1) : std::strlen(p);
}

// In marker mode 2, the marked run after "\[" kept with its markers: a
// character reference or a code span. Its length through the next "\]",
// 0 when the run is not one to keep.
size_t kept_run(const char* p) {
    if (p[1] != '[' || (p[2] != '&' && code_span_length(p + 2) == 0))
        return 0;
    for (const char* q = p + 2; *q != 0; q += text_is_lead(*q) && q[1] != 0 ? 2 : 1)
        if (q[0] == '\\' && q[1] == ']')
            return size_t(q + 2 - p);
    return std::strlen(p);
}

}  // namespace

int html_clean_text(const char* source, char* target, bool dropLineKind, int markerMode,
                    bool dropAnchors, bool dropImages) {
    char* out = target;
    bool lineStart = true;
    for (const char* p = source; *p != 0;) {
        if (lineStart) {
            lineStart = false;
            if (!dropLineKind)
                *out++ = *p;
            ++p;
            continue;
        }
        size_t n = 1;
        bool keep = true;
        if (text_is_lead(*p) && p[1] != 0) {
            n = 2;
        } else if (*p == '<' && is_anchor_tag(p)) {
            n = tag_length(p);
            keep = !dropAnchors;
        } else if (*p == '<' && is_image_tag(p)) {
            n = tag_length(p);
            keep = !dropImages;
        } else if (is_marker(p) && markerMode != 0) {
            const size_t run = markerMode == 2 ? kept_run(p) : 0;
            n = run != 0 ? run : 2;
            keep = run != 0;
        }
        if (keep) {
            std::memcpy(out, p, n);
            out += n;
        }
        lineStart = *p == '\n';
        p += n;
    }
    *out = 0;
    return int(out - target);
}
