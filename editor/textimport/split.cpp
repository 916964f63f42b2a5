// The text splitter: feeding, code conversion and paragraphs of lines.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "editor/htmltags/htmltags.h"
#include "editor/sjis/sjis.h"
#include "editor/support/support.h"
#include "editor/textimport/textimport.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Carries text from raw input pieces to paragraphs of Shift-JIS lines through two buffers. Feeding
// appends to the splitter's input and fixes the character code once, split_process moves whole
// characters from input to output, and split_take_sentences cuts the unread output at the cursor
// into lines that add_line trims and appends to the reader. Unread output is bounded, so input may
// stay behind after feeding; taking drains the output and then converts again. A reader must be
// passed back unchanged while its paragraph is unfinished, because the collected lines and the
// continued flag live there.
constexpr int kDetectBytes = 4000;
constexpr int kOutputBound = 48000;
constexpr int kLineBytes = 999;
constexpr int kParagraphBound = 47000;
constexpr int kMaxIndent = 70;
constexpr char kUnheldMark[] = "\x81\xAC";  // 〓 for what Shift-JIS cannot hold

// Lead bytes while lines are read: 0x80-0x9F and 0xE0-0xFF.
bool line_lead(unsigned char c) {
    // 0xA0-0xDF is left out because half-width katakana are single bytes there.
    return (c >= 0x80 && c <= 0x9F) || c >= 0xE0;
}

// The length of the character that starts at `p` in the code, 0 when it is
// cut off by the end at `n`.
int char_length(uint8_t code, uint8_t* kanjiMode, const unsigned char* p, int n) {
    const unsigned char c = p[0];
    int len = 1;
    switch (code) {
        case CODE_SJIS:
            len = text_is_lead(c) ? 2 : 1;
            break;
        case CODE_EUC:
            len = c == 0x8F ? 3 : (c >= 0xA1 && c <= 0xFE) || c == 0x8E ? 2 : 1;
            break;
        case CODE_UTF8:
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            break;
        default:  // JIS: escape sequences and two-byte runs stay whole
            if (c == 0x1B) {
                // ESC $ ( takes one more byte than the other escapes, so it can be recognised only
                // once three bytes are present.
                len = n >= 3 && p[1] == '$' && p[2] == '(' ? 4 : 3;
                // The mode changes only when the escape is complete; a cut-off one leaves it alone
                // and is read again with the next piece.
                if (n >= len)
                    *kanjiMode = p[1] == '$' ? 1 : p[1] == '(' ? 0 : *kanjiMode;
            } else if (*kanjiMode && c >= 0x21 && c <= 0x7E) {
                len = 2;
            }
            break;
    }
    // A UTF-8 lead 0xE3 with n = 2 needs 3 bytes, so the result is 0 and the caller stops in front
    // of it.
    return len <= n ? len : 0;
}

// The part of the input that can be processed now: whole characters, and
// not the final line ends, which may pair with the next piece's first byte.
int processable(const TextSplitter* sp) {
    const auto* p = reinterpret_cast<const unsigned char*>(sp->input.data);
    const int n = sp->input.length;
    // No later piece can complete a character or a line end now, so even a broken tail is passed
    // on.
    if (sp->inputEnded)
        return n;
    // A copy, because this is only a measurement: sp->kanjiMode must still hold the state at the
    // start of the input when convert_code reads the same bytes.
    uint8_t mode = sp->kanjiMode;
    int at = 0;
    while (at < n) {
        const int len = char_length(sp->code, &mode, p + at, n - at);
        if (len == 0)
            break;
        at += len;
    }
    // For "abc\r" the result is 3. The CR waits, so a LF opening the next piece still makes one
    // line end with it, not two.
    while (at > 0 && (p[at - 1] == '\r' || p[at - 1] == '\n'))
        --at;
    return at;
}

// Control characters: CR LF, LF CR, CR, VT and FF become LF; TAB and ESC
// stay; the others and DEL are dropped.
std::string normalise(const char* text, int n) {
    std::string out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : 0;
        // A pair counts once and both bytes are passed, so CR LF CR LF gives two line ends, while
        // LF LF also stays two and keeps its blank line.
        if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) {
            out += '\n';
            ++i;
        } else if (c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            out += '\n';
        } else if (c == '\t' || c == 0x1B || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) {
            out += c;
        }
    }
    return out;
}

}  // namespace

// UTF-8 to Shift-JIS through the one converter; a character it cannot take
// (or a broken sequence) becomes 〓 and counts in `replaced`.
int append_utf8(std::string_view text, StrBuf* out, uint32_t* replaced) {
    std::string sjis;
    const std::size_t marks = text_to_sjis_marked(text, kUnheldMark, sjis);
    if (replaced != nullptr)
        *replaced += uint32_t(marks);
    return strbuf_append(out, sjis.data(), int(sjis.size()));
}

namespace {

// Whether the text holds '<' and a name of the tag table.
bool holds_html_tag(const char* text, int n) {
    for (int i = 0; i + 1 < n; ++i) {
        if (text[i] != '<')
            continue;
        const char c = text[i + 1];
        // A letter or digit must follow '<' directly, so end tags and comments do not count, and
        // the table is searched only for likely names.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            continue;
        int isEnd = 0;
        if (html_tag_lookup(text + i, n - i, &isEnd) >= 0)
            return true;
    }
    return false;
}

}  // namespace

int split_process(TextSplitter* sp) {
    // A full output is no error: 0 is returned and the input stays where it is until a later call
    // finds room.
    if (!sp->detected || sp->output.length - int(sp->cursor) >= kOutputBound)
        return 0;  // the caller takes paragraphs first
    const int n = processable(sp);
    if (n == 0)
        return 0;
    const std::string text = normalise(sp->input.data, n);
    int ok = 1;
    if (sp->code == CODE_UTF8) {
        ok = append_utf8(text, &sp->output, &sp->replaced);
    } else if (sp->code == CODE_SJIS) {
        std::string kept;
        // normalise keeps ESC because JIS needs it to switch modes; in Shift-JIS text it has no
        // such use and is dropped here.
        std::remove_copy(text.begin(), text.end(), std::back_inserter(kept), '\x1B');
        ok = strbuf_append(&sp->output, kept.data(), int(kept.size()));
    } else {
        ok = convert_code(&sp->kanjiMode, text.data(), int(text.size()), sp->code, &sp->output,
                          &sp->replaced);
    }
    if (!ok)
        return ST_NO_MEMORY;
    // Consumes the n raw bytes, not text.size(), since normalise may have shortened the text. This
    // comes after the failure check, so input is not dropped when memory runs out.
    strbuf_consume(&sp->input, n);
    return 0;
}

namespace {

// Sets `len` for characters that are not blank too, as add_line steps by it. The pair 0x81 0x40 is
// the full-width space; a lead byte without its trail counts as one byte.
bool is_blank_at(const char* p, int n, int i, int* len) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c == ' ' || c == '\t') {
        *len = 1;
        return true;
    }
    *len = line_lead(c) && i + 1 < n ? 2 : 1;
    return *len == 2 && c == 0x81 && static_cast<unsigned char>(p[i + 1]) == 0x40;
}

// Widens a line as the settings ask.
std::string widen(const SplitSettings& settings, std::string_view line) {
    std::string text(line);
    if (settings.widenKana) {
        // A one-byte katakana can become two bytes, hence twice the size.
        std::string wide(2 * text.size() + 1, 0);
        wide.resize(sjis_kana_to_full_width(wide.data(), text.data(), uint16_t(text.size())));
        text = wide;
    }
    if (!settings.widenAscii)
        return text;
    std::string wide;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (line_lead(c) && i + 1 < text.size()) {
            // Copies the pair whole and steps over its trail byte, which may lie in the ASCII
            // range and would otherwise be widened by itself.
            wide.append(text, i++, 2);
        } else if (c > 0x20 && c < 0x7F) {
            const uint16_t w = c == '~' ? 0x8160 : sjis_to_full_width_char(c);
            wide += static_cast<char>(w >> 8);
            wide += static_cast<char>(w & 0xFF);
        } else {
            wide += static_cast<char>(c);
        }
    }
    return wide;
}

// Appends one line (or one piece of a line cut at 999 bytes) to the
// paragraph. Returns -1 for a blank line, else 1 (0 when memory ran out).
int add_line(const SplitSettings& settings, StrBuf* lines, std::string_view raw, bool cut) {
    // Widening comes after the cut, so a piece of 999 bytes can add more than 999 bytes to the
    // paragraph.
    const std::string text = widen(settings, raw);
    const char* p = text.data();
    const int n = int(text.size());
    // Text without a final LF means that the previous piece was cut, so this one joins it with no
    // indentation character and keeps its leading blanks.
    const bool continuation = lines->length > 0 && lines->data[lines->length - 1] != '\n';
    int indent = 0, first = 0, len = 0;
    if (!continuation) {
        // A tab width of 0 would divide by zero below.
        const int tab = std::max<int>(settings.tabWidth, 1);
        while (first < n && is_blank_at(p, n, first, &len)) {
            // A tab goes to the next stop: with width 8, indent 3 becomes 8 and 8 becomes 16. A
            // full-width space adds 2.
            indent = p[first] == '\t' ? (indent / tab + 1) * tab : indent + len;
            first += len;
        }
        if (first == n && !cut)
            return -1;
        // Keeps the indentation in one printable ASCII byte: '0' + 70 is 'v'.
        indent = std::min(indent, kMaxIndent);
    }
    int last = n;  // one past the last character to keep
    // In a cut piece the blanks at the end may stand between two words, so they stay.
    if (!cut) {
        last = first;
        for (int i = first; i < n; i += len)
            if (!is_blank_at(p, n, i, &len))
                last = i + len;
    }
    if (!continuation && !strbuf_append_char(lines, static_cast<char>('0' + indent)))
        return 0;
    if (!strbuf_append(lines, p + first, last - first))
        return 0;
    // Leaving out the LF after a cut is what tells the next call that it continues this line.
    return cut || strbuf_append_char(lines, '\n') ? 1 : 0;
}

}  // namespace

void split_settings_init(SplitSettings* settings) {
    settings->tabWidth = 8;
    settings->widenAscii = 0;
    settings->widenKana = 1;
    settings->detectCode = 0;
    settings->readUtf8 = 1;
}

TextSplitter* split_create(const SplitSettings* settings) {
    auto* sp = static_cast<TextSplitter*>(editor_realloc(nullptr, sizeof(TextSplitter)));
    if (!sp)
        return nullptr;
    std::memset(sp, 0, sizeof *sp);
    strbuf_init(&sp->input);
    strbuf_init(&sp->output);
    // The settings are copied, so the caller's struct need not outlive this call.
    sp->settings = *settings;
    sp->html.verbatimTag = -1;
    sp->html.lastTag = -1;
    return sp;
}

void split_free(TextSplitter* splitter) {
    if (!splitter)
        return;
    strbuf_free(&splitter->input);
    strbuf_free(&splitter->output);
    std::free(splitter);
}

SentenceReader* sentreader_create(TextSplitter* splitter) {
    auto* rd = static_cast<SentenceReader*>(editor_realloc(nullptr, sizeof(SentenceReader)));
    if (!rd)
        return nullptr;
    std::memset(rd, 0, sizeof *rd);
    // Only borrowed: sentreader_free leaves the splitter alone.
    rd->splitter = splitter;
    strbuf_init(&rd->lines);
    strbuf_init(&rd->gapText);
    return rd;
}

void sentreader_free(SentenceReader* reader) {
    if (!reader)
        return;
    strbuf_free(&reader->lines);
    strbuf_free(&reader->gapText);
    std::free(reader);
}

int split_feed(TextSplitter* sp, const char* text, int length) {
    if (text) {
        if (!strbuf_append(&sp->input, text, std::max(length, 0)))
            return ST_NO_MEMORY;
    } else {
        sp->inputEnded = 1;
    }
    if (!sp->detected) {
        // The code shows from the first byte that is not plain ASCII on: the
        // window takes 4000 bytes from there.
        const bool detecting = sp->settings.detectCode || sp->settings.readUtf8;
        const auto* in = reinterpret_cast<const unsigned char*>(sp->input.data);
        int first = 0;
        // ESC ends the plain run as well, because JIS text consists of 7-bit bytes and shows
        // itself only by its escapes.
        while (first < sp->input.length && in[first] < 0x80 && in[first] != 0x1B)
            ++first;
        const int n = std::min(sp->input.length, first + kDetectBytes);
        // With the first telling byte at offset 100, detection waits for 4100 bytes or the end of
        // the input. Purely ASCII input is therefore held back until it ends.
        if (detecting && !sp->inputEnded &&
            (first == sp->input.length || sp->input.length < first + kDetectBytes))
            return 0;
        // UTF-8 is tested first because detect_code does not know it and would answer with one of
        // the other codes.
        if (sp->settings.readUtf8 && looks_like_utf8(sp->input.data, n))
            sp->code = CODE_UTF8;
        else
            sp->code = sp->settings.detectCode ? detect_code(sp->input.data, n) : CODE_SJIS;
        sp->isHtml = sp->settings.detectCode && holds_html_tag(sp->input.data, n);
        sp->detected = 1;
    }
    if (split_process(sp) < 0)
        return ST_NO_MEMORY;
    return sp->output.length > int(sp->cursor) ? 1 : 0;
}

int split_take_sentences(TextSplitter* sp, SentenceReader* rd) {
    if (split_process(sp) < 0)
        return ST_NO_MEMORY;
    if (!rd->continued)
        strbuf_clear(&rd->lines);
    rd->continued = 0;
    StrBuf& out = sp->output;
    for (;;) {
        const char* start = out.data ? out.data + sp->cursor : "";
        const int avail = out.length - int(sp->cursor);
        const char* lf =
            avail > 0 ? static_cast<const char*>(std::memchr(start, '\n', size_t(avail))) : nullptr;
        int len = lf ? int(lf - start) : avail;
        // Ended input may still wait for room in the output, so both conditions are needed before
        // the last line counts as complete.
        const bool ended = sp->inputEnded && sp->input.length == 0;
        if (!lf && (avail == 0 || (!ended && avail < kLineBytes))) {
            // No further complete line: convert input that waited for room.
            strbuf_consume(&out, int(sp->cursor));
            sp->cursor = 0;
            const int waiting = sp->input.length;
            if (split_process(sp) < 0)
                return ST_NO_MEMORY;
            // Nothing more was converted, so another round would find the same output and loop
            // forever.
            if (sp->input.length == waiting)
                break;
            continue;
        }
        // Besides overlong lines, this cuts 999 or more bytes that have no LF yet while more text
        // can follow.
        const bool cut = len > kLineBytes || (!lf && !ended);
        if (cut) {
            // A double-byte pair is never split.
            int at = 0;
            while (at < kLineBytes) {
                const int step = line_lead(static_cast<unsigned char>(start[at])) ? 2 : 1;
                // With a pair starting at 998 the cut falls at 998, not 999.
                if (at + step > kLineBytes)
                    break;
                at += step;
            }
            len = at;
        }
        // The LF is passed only when the line was taken whole.
        sp->cursor += uint32_t(len + (cut || !lf ? 0 : 1));
        const int added =
            add_line(sp->settings, &rd->lines, std::string_view(start, size_t(len)), cut);
        if (added == 0)
            return ST_NO_MEMORY;
        // A blank line closes a paragraph that has text; blank lines before the first text are
        // skipped.
        if (added < 0 && rd->lines.length > 0)
            return 1;
        if (rd->lines.length >= kParagraphBound)
            return 1;
    }
    if (rd->lines.length == 0)
        return 0;
    if (sp->inputEnded && sp->input.length == 0)
        return 1;
    // The next call then adds to these lines instead of clearing them.
    rd->continued = 1;
    return 0;
}

int split_is_html(const TextSplitter* splitter) {
    return splitter->isHtml;
}

int split_has_html(const TextSplitter*) {
    return 0;
}

bool looks_like_text(const char* buffer, int length) {
    if (!buffer || length <= 0)
        return false;
    long controls = 0;
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(buffer[i]);
        if ((c < 0x20 && !(c >= 0x09 && c <= 0x0D) && c != 0x1B) || c == 0x7F)
            ++controls;
    }
    // One control character in 200 bytes passes (100 < 200), two do not.
    return controls * 100 < length;
}

int strip_repeated_marks(const char* text, char* out, const char* marks) {
    if (!marks || !marks[0] || !text) {
        if (out)
            out[0] = 0;
        return 0;
    }
    int n = 0;
    for (const char* p = text; *p;) {
        const char* eol = std::strchr(p, '\n');
        const char* end = eol ? eol : p + std::strlen(p);
        const char* q = p;
        if (q < end)
            out[n++] = *q++;  // the indent character
        // The first mark in the line's first word.
        const char* mark = nullptr;
        // The search ends at the first blank, so marks further on in the line are text.
        for (const char* w = q; w < end && *w != ' ' && *w != '\t';) {
            const auto c = static_cast<unsigned char>(*w);
            if (line_lead(c) && w + 1 < end) {
                w += 2;
                continue;
            }
            if (std::strchr(marks, c)) {
                mark = w;
                break;
            }
            ++w;
        }
        if (mark) {
            // Everything between the indent character and the mark goes too: with the mark '>',
            // "0AB>> hi" becomes "0 hi". Only repeats of that same mark are removed.
            q = mark + 1;
            while (q < end && *q == *mark)
                ++q;
        }
        std::memcpy(out + n, q, size_t(end - q));
        n += int(end - q);
        if (eol)
            out[n++] = '\n';
        p = eol ? eol + 1 : end;
    }
    out[n] = 0;
    return n;
}
