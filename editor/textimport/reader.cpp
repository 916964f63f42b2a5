// The sentence reader: hands out the separator's units with their kind.
#include <cstring>

#include "editor/htmltags/htmltags.h"
#include "editor/textimport/textimport.h"
#include "platform/text/convert.h"

namespace {

constexpr uint16_t kTypeKept = 15;

// The state in which the rest of a unit of `type` continues.
uint8_t continuing_state(uint16_t type) {
    return type == kTypeKept ? 2 : type == 1 ? 3 : 1;
}

// A link block "\[" ... "\]" holding only blanks and anchor or image tags.
// Returns the length of the leading run of such blocks that ends with an
// anchor end tag or with an image outside an anchor; 0 when there is none.
int link_run(const char* p, const char* eol) {
    int best = 0;
    bool inAnchor = false;
    const char* q = p;
    for (;;) {
        while (q < eol && *q == ' ')
            ++q;
        if (eol - q < 2 || q[0] != '\\' || q[1] != '[')
            break;
        const char* close = nullptr;
        for (const char* r = q + 2; r + 1 < eol; ++r)
            if (r[0] == '\\' && r[1] == ']') {
                close = r;
                break;
            }
        if (!close)
            break;
        bool ends = false, onlyTags = true;
        for (const char* r = q + 2; r < close && onlyTags;) {
            if (*r == ' ') {
                ++r;
                continue;
            }
            const char* gt = static_cast<const char*>(std::memchr(r, '>', size_t(close - r)));
            int isEnd = 0;
            const int tag = *r == '<' && gt ? html_tag_lookup(r, int(gt - r), &isEnd) : -1;
            const int cls = html_tag_class(tag);
            if (tag < 0 || (cls != HTML_LINK && cls != HTML_IMAGE)) {
                onlyTags = false;
                break;
            }
            if (cls == HTML_LINK) {
                inAnchor = !isEnd;
                ends = isEnd;
            } else {
                ends = !inAnchor;
            }
            r = gt + 1;
        }
        if (!onlyTags)
            break;
        q = close + 2;
        if (ends)
            best = int(q - p);
    }
    return best;
}

// Copies `n` bytes into `out` cut at `room` - 1 bytes on a character
// boundary; returns the bytes copied.
int copy_unit(const char* p, int n, char* out, int room) {
    int len = n;
    if (len > room - 1) {
        len = 0;
        while (len < room - 1) {
            const int step = text_is_lead(static_cast<unsigned char>(p[len])) ? 2 : 1;
            if (len + step > room - 1)
                break;
            len += step;
        }
    }
    std::memcpy(out, p, size_t(len));
    out[len] = 0;
    return len;
}

}  // namespace

int sentreader_next(SentenceReader* rd, char* out, int room, SentenceKind* kind) {
    StrBuf& lines = rd->lines;
    if (room < 3 || !lines.data || int(rd->cursor) >= lines.length)
        return 0;
    const char* p = lines.data + rd->cursor;
    const char* end = lines.data + lines.length;
    kind->type = 0;
    kind->flags = 0;
    const bool unitStart = rd->state == 0;
    if (unitStart) {
        for (int i = 0; i < 2 && p < end && *p != '\n'; ++i, ++p) {
            if (i == 0) {
                switch (*p) {
                    case 'i':
                        kind->type = kTypeKept;
                        break;
                    case 'l':
                        kind->type = kTypeKept;
                        kind->flags = 0x0040;
                        break;
                    case 'L':
                        kind->flags = 0x0040;
                        break;
                    case 't':
                        kind->type = kTypeKept;
                        kind->flags = 0x0020;
                        break;
                    case 'T':
                        kind->flags = 0x0020;
                        break;
                    default:
                        break;
                }
            } else if (*p == 'P') {
                kind->flags |= 0x0010;
            } else if (*p == 'S') {
                kind->flags |= 0x0080;
            }
        }
    } else {
        kind->type = rd->state == 2 ? kTypeKept : rd->state == 3 ? 1 : 0;
    }
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r'))
        ++p;
    const char* lf =
        p < end ? static_cast<const char*>(std::memchr(p, '\n', size_t(end - p))) : nullptr;
    const char* eol = lf ? lf + 1 : end;

    int n = int(eol - p);
    uint16_t restType = kind->type;
    if (unitStart) {
        if (const int run = link_run(p, lf ? lf : end); run > 0) {
            const char* rest = p + run;
            while (rest < eol && (*rest == ' ' || *rest == '\n'))
                ++rest;
            if (rest < eol)
                n = run;  // the run alone; the rest of the line follows
            kind->type = kTypeKept;
        }
    }
    const int copied = copy_unit(p, n, out, room);
    rd->cursor = uint32_t(p + copied - lines.data);
    rd->state = p + copied < eol ? continuing_state(restType) : 0;
    return 1;
}
