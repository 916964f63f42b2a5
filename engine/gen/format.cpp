// Word formatting: katakana separators, full-width punctuation and numbers.
#include "engine/gen/format.h"

#include <cstring>
#include <string>

#include "engine/gen/chars.h"
#include "engine/num/num.h"
#include "engine/num/num_internal.h"

namespace {

// Shared by the whole generator: conjugation and the junction read it through gen_style(), so
// changing it between words changes how later ones are written.
uint32_t g_style = 0;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A digit run at i: integer digits (grouping commas dropped), fraction
// digits, and where it ends. Commas count when a digit follows them; one
// decimal point when a digit follows it.
struct Run {
    std::string integer, fraction;
    size_t end;
    bool irregular;  // commas not in groups of three, or a second point
};

// The caller passes an i that stands on a digit. "12,345.6 " gives integer "12345", fraction "6"
// and an end just past the 6.
Run digit_run(const std::string& s, size_t i) {
    Run r{{}, {}, i, false};
    // Count of integer digits gathered when the last comma was met, npos before the first; the
    // difference from the current count is the size of the open group.
    size_t groupStart = std::string::npos;
    bool point = false;
    for (; r.end < s.size(); ++r.end) {
        char c = s[r.end];
        bool digitNext = r.end + 1 < s.size() && is_digit(s[r.end + 1]);
        if (is_digit(c)) {
            (point ? r.fraction : r.integer) += c;
        } else if (c == ',' && digitNext) {
            // A comma closes a group: the first may hold one to three digits, later ones exactly
            // three, so "1234,567" and "1,23,456" are irregular.
            if (point || (groupStart != std::string::npos && r.integer.size() - groupStart != 3) ||
                (groupStart == std::string::npos && r.integer.size() > 3))
                r.irregular = true;
            if (point)
                break;
            groupStart = r.integer.size();
        } else if (c == '.' && digitNext && !point) {
            point = true;
        } else {
            if (c == '.' && digitNext)
                r.irregular = true;
            break;
        }
    }
    // The last group has no comma after it to check it, so "1,23" is caught here.
    if (groupStart != std::string::npos && r.integer.size() - groupStart != 3)
        r.irregular = true;
    return r;
}

// Step 3: the numbers of the text rendered again by the flags of the marks.
std::string render_numbers(const std::string& s, uint32_t marks) {
    int flags = (marks & GEN_MARK_GROUPED ? NUM_GROUPED : 0) |
                (marks & GEN_MARK_SLASH ? NUM_SLASH : 0) |
                (marks & GEN_MARK_LARGE_UNITS ? NUM_WORDS : 0);
    // A text opening with 0 or with an irregular run, such as "1.2.3", has all its numbers kept as
    // written, not just the first.
    if ((s.size() > 1 && s[0] == '0') ||
        (!s.empty() && is_digit(s[0]) && digit_run(s, 0).irregular))
        flags = NUM_AS_WRITTEN;
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (!is_digit(s[i])) {
            size_t n = gen_char_len(s, i);
            out.append(s, i, n);
            i += n;
            continue;
        }
        Run r = digit_run(s, i);
        int f = flags;
        if (r.integer.size() > 1 && r.integer[0] == '0')
            f = NUM_AS_WRITTEN;
        // A year takes no grouping commas, even when the marks ask for them.
        if (s.compare(r.end, 2, "年") == 0)
            f &= ~NUM_GROUPED;
        // Only one denominator is taken: in "1/2/3" the pair 1/2 is rendered, then "/" is copied
        // and 3 is rendered alone.
        if (r.end + 1 < s.size() && s[r.end] == '/' && is_digit(s[r.end + 1])) {
            Run d = digit_run(s, r.end + 1);
            out += num_fraction_text(r.integer, r.fraction, d.integer, d.fraction, f, 0);
            i = d.end;
        } else {
            out += num_render_text(r.integer, r.fraction, f, 0);
            i = r.end;
        }
    }
    return out;
}

}  // namespace

void gen_set_style(uint32_t style) {
    g_style = style;
}

uint32_t gen_style() {
    return g_style;
}

void gen_format_word(char* text, int size, uint32_t marks) {
    if (!text || size <= 0 || (marks & GEN_MARK_KEEP) || (g_style & GEN_STYLE_RAW))
        return;
    std::string s(text, strnlen(text, size_t(size)));
    std::string t;
    for (size_t i = 0; i < s.size();) {
        size_t n = gen_char_len(s, i);
        std::string_view c(s.data() + i, n);
        // Tested against the text built so far, so a "・" at the start or after any other character
        // stays.
        bool dotAfterKana = c == "・" && !t.empty() && gen_is_katakana(t, gen_last_char(t));
        if (!(dotAfterKana && !(g_style & GEN_STYLE_KATAKANA_DOT))) {
            if (!(marks & GEN_MARK_NO_PUNCT) && (c == "．" || c == "，"))
                t += c == "．" ? "。" : "、";
            else
                t += c;
        }
        i += n;
    }
    if (!(marks & GEN_MARK_NO_PUNCT))
        t = render_numbers(t, marks);
    // The limit counts the closing NUL, hence the + 1.
    num_copy_out(t, text, std::min(size, GEN_FORMAT_MAX + 1));
}
