/*
 * Reads the HTML in a splitter's output and hands it on in blocks: text to translate goes to
 * lines, markup and other text between blocks to gapText. html_take_block drives a short-lived
 * Reader, which walks the bytes by lexical state and sends each to a target: 1 is the block, 0 the
 * gap and -1 nowhere. A tag passes through TagStart, StartStep, Attribute and TagEnd, which move
 * these targets by the class of the tag. The state lives in the splitter's html member, so a page
 * can arrive in parts. split_set_options must set the starting targets before reading.
 */
#include "editor/htmlread/htmlread.h"

#include <cstring>

#include "editor/htmltags/htmltags.h"
#include "editor/variant/program_variant.h"
#include "platform/text/convert.h"

namespace {

constexpr int kSoftBound = 30000;  // a block is cut at a blank from here
constexpr int kHardBound = 32000;  // and anywhere between characters from here

enum Lex : uint8_t { kText, kTag, kQuoted, kDeclaration, kComment };

bool name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
// Bytes from 0x80 up do not end a name, so a double-byte character right after it is taken as part
// of it.
bool name_end(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || (u < 0x80 && !name_start(c));
}

// Good for one pass: it holds the address and length of the output, which go stale once End
// consumes bytes or more input is processed.
class Reader {
public:
    Reader(TextSplitter* sp, SentenceReader* rd)
        : sp_(sp),
          rd_(rd),
          h_(sp->html),
          text_(sp->output.data),
          end_(sp->output.length),
          ended_(sp->inputEnded && sp->input.length == 0) {}

    // Returns 1 with a block ready and the cursor where the next one starts, or 0 when the bytes
    // at hand give no finished block.
    int Run() {
        int i = int(h_.htmlCursor);
        bool lead = false;  // the last text byte was a lead byte
        while (i < end_) {
            const int block = rd_->lines.length;
            // From 30000 bytes on the block waits for a space to end at; without one it is cut at
            // 32000. The test of lead keeps the cut out of a double-byte character, and that of
            // lexState out of a tag.
            if (h_.lexState == kText && !lead &&
                (block >= kHardBound || (block >= kSoftBound && text_[i] == ' '))) {
                h_.htmlCursor = uint32_t(i);
                return 1;
            }
            const int next = Step(i, lead);
            if (next < 0) {  // a block ends before this tag
                h_.htmlCursor = uint32_t(i);
                return 1;
            }
            if (next == i)  // what follows is not there yet
                break;
            i = next;
        }
        return End(i);
    }

private:
    // Reads from byte i; returns where reading goes on, -1 at a block break,
    // or i itself when the bytes needed are still to come.
    int Step(int i, bool& lead) {
        const char c = text_[i];
        switch (h_.lexState) {
            case kText:
                // The second byte of a Shift-JIS character is 0x40 or more, so '<' (0x3C) and '&'
                // (0x26) can be tested without looking at lead.
                if (c == '<')
                    return TagStart(i);
                if (c == '&')
                    return Entity(i);
                // A second byte may itself lie in the lead range; !lead keeps it from starting
                // another character.
                lead = !lead && text_is_lead(static_cast<unsigned char>(c));
                Write(h_.textTarget, c);
                return i + 1;
            case kTag:
            case kQuoted:
                // A '>' ends the tag even between quotes, so an unclosed quote cannot swallow the
                // page.
                if (c == '>')
                    return TagEnd(i);
                if (c == '"') {
                    Write(h_.tagTarget, c);
                    h_.lexState = h_.lexState == kTag ? kQuoted : kTag;
                    return i + 1;
                }
                return Attribute(i);
            case kDeclaration:
                if (c == '>')
                    return TagEnd(i);
                return c == '-' ? Dashes(i) : Attribute(i);
            default:  // comment
                if (c == '-')
                    return Dashes(i);
                Write(h_.tagTarget, c);
                return i + 1;
        }
    }

    // Whether the bytes from i to i + n are all there; when they are not and
    // the input goes on, reading waits for them.
    bool Have(int i, int n) const { return i + n <= end_ || ended_; }

    int TagStart(int i) {
        if (!Have(i, 2))
            return i;
        if (i + 1 < end_ && text_[i + 1] == '!') {
            WriteString(h_.tagTarget, "<!");
            h_.lexState = kDeclaration;
            return i + 2;
        }
        int n = i + 1;
        if (n < end_ && text_[n] == '/')
            ++n;
        if (!Have(n, 1))
            return i;
        // A '<' with no name after it, as in "a < b", is plain text.
        if (n >= end_ || !name_start(text_[n])) {
            Write(h_.textTarget, '<');
            return i + 1;
        }
        while (n < end_ && !name_end(text_[n]))
            ++n;
        if (n == end_ && !ended_)
            return i;  // the name may go on in the next piece
        int isEnd = 0;
        const int tag = html_tag_lookup(text_ + i, n - i, &isEnd);
        const int cls = html_tag_class(tag);
        // Must come before StartStep, which changes the state: the tag is read again from its '<'
        // in the next call, when the block is empty and the test lets it through.
        if (rd_->lines.length > 0 && EndsBlock(cls))
            return -1;
        StartStep(tag, cls, isEnd);
        WriteBytes(h_.tagTarget, text_ + i, n - i);
        h_.lexState = kTag;
        return n;
    }

    // Inside a verbatim element no tag ends a block. A link does so only when its text is taken as
    // a block of its own: tags wrapped singly, outside headings, with general text not taken.
    bool EndsBlock(int cls) const {
        if (h_.verbatimTag >= 0)
            return false;
        if (cls == HTML_VERBATIM || cls == HTML_BLOCK || cls == HTML_HEADING || cls == HTML_META)
            return true;
        return cls == HTML_LINK && !h_.inHeading && !h_.takeText && h_.wrapEachTag;
    }

    // Images, and formatting tags when they are kept, carry markers.
    bool Marked(int cls) const {
        return cls == HTML_IMAGE || ((cls == HTML_FONT || cls == HTML_FORMAT) && h_.keepFormatTags);
    }

    // Chooses where the bytes of the tag go and writes the opening marker. Inside a verbatim
    // element the tag simply follows the text around it.
    void StartStep(int tag, int cls, int isEnd) {
        h_.lastTag = static_cast<int16_t>(tag);
        h_.lastClass = static_cast<uint8_t>(cls);
        h_.lastIsEnd = static_cast<uint8_t>(isEnd);
        h_.tagTarget = h_.textTarget;
        if (h_.verbatimTag >= 0)
            return;
        const bool text = h_.inHeading || h_.takeText;
        if (cls == HTML_FONT)
            h_.attrMode = 2;
        switch (cls) {
            case HTML_VERBATIM:
            case HTML_BLOCK:
                h_.tagTarget = 0;
                // A marker left open by an unclosed link must not reach into the next block; the
                // heading and meta cases clear it for the same reason.
                h_.markerOpen = 0;
                break;
            case HTML_LINK:
                if (text) {
                    h_.textTarget = h_.tagTarget = 1;
                    if (h_.wrapEachTag) {
                        Marker("\\[");
                    } else if (!(isEnd && h_.markerOpen)) {
                        // Without wrapEachTag one pair of markers spans the link: <a href=x>go</a>
                        // gives \[<a href=x>go</a>\]. With it each tag has its own: \[<a
                        // href=x>\]go\[</a>\]. An end tag with no open marker opens one here, so
                        // that TagEnd has something to close.
                        Marker("\\[");
                        h_.markerOpen = 1;
                    }
                } else if (h_.wrapEachTag) {
                    h_.tagTarget = 0;
                }
                break;
            case HTML_HEADING:
                h_.tagTarget = 0;
                h_.markerOpen = 0;
                if (!h_.takeText)
                    h_.textTarget = 0;
                break;
            case HTML_META:
                h_.attrMode = 1;
                h_.tagTarget = 0;
                h_.markerOpen = 0;
                break;
            case HTML_DROPPED:
                h_.tagTarget = -1;
                break;
            default:  // image, font, formatting
                if (!Marked(cls))
                    h_.tagTarget = -1;
                else if (h_.wrapEachTag || (!h_.markerOpen && text))
                    Marker("\\[");
                break;
        }
    }

    // Settles where the text after the tag goes. A declaration also ends here, but it never passed
    // StartStep: the last class and end flag still belong to the tag before it, hence the tests of
    // declaration.
    int TagEnd(int i) {
        const bool declaration = h_.lexState == kDeclaration;
        Write(h_.tagTarget, '>');
        h_.lexState = kText;
        const int cls = h_.lastClass;
        const bool isEnd = h_.lastIsEnd;
        const bool text = h_.inHeading || h_.takeText;
        if (h_.verbatimTag >= 0) {
            // Only the end tag of the element that opened the verbatim part closes it; other tags
            // inside are carried along as content.
            if (cls == HTML_VERBATIM && isEnd && h_.lastTag == h_.verbatimTag) {
                h_.verbatimTag = -1;
                h_.textTarget = text ? 1 : 0;
            }
        } else {
            switch (cls) {
                case HTML_VERBATIM:
                    Write(h_.tagTarget, '\n');
                    if (!isEnd) {
                        h_.verbatimTag = h_.lastTag;
                        h_.textTarget = 0;
                    }
                    break;
                case HTML_BLOCK:
                    Write(h_.tagTarget, '\n');
                    break;
                case HTML_LINK:
                    if (declaration)
                        break;  // the link's markers were written at its own '>'
                    if (text) {
                        if (h_.wrapEachTag) {
                            Marker("\\]");
                        } else if (isEnd) {
                            Marker("\\]");
                            h_.markerOpen = 0;
                        }
                    } else if (h_.wrapEachTag) {
                        h_.textTarget = isEnd ? 0 : 1;
                    }
                    break;
                case HTML_HEADING:
                    Write(h_.tagTarget, '\n');
                    h_.inHeading = !isEnd;
                    // Heading text goes to the block even when general text is not taken; after
                    // the end tag the target falls back to what the options say.
                    h_.textTarget = isEnd && !h_.takeText ? 0 : 1;
                    break;
                case HTML_META:
                    h_.attrMode = 0;
                    Write(h_.tagTarget, '\n');
                    break;
                default:  // image, font, formatting, dropped
                    if (cls == HTML_FONT)
                        h_.attrMode = 0;
                    if (Marked(cls) && !declaration && (h_.wrapEachTag || (!h_.markerOpen && text)))
                        Marker("\\]");
                    break;
            }
        }
        // "<!" sets no target, so this value sends comments and declarations that follow to the
        // gap.
        h_.tagTarget = 0;
        return i + 1;
    }

    // A byte inside a tag: "charset" in a meta tag, "face" and "fontname" in
    // a font tag are written changed.
    int Attribute(int i) {
        struct Swap {
            uint8_t mode;
            const char* word;
            const char* with;
        };
        static constexpr Swap kSwaps[] = {
            {1, "charset", "xcharsetx"}, {2, "fontname", "xfontnamex"}, {2, "face", "xfacex"}};
        for (const Swap& s : kSwaps) {
            if (h_.attrMode != s.mode)
                continue;
            const int n = int(std::strlen(s.word));
            // Waits even if the bytes at hand already differ from the word; the tag is then
            // resumed at this byte.
            if (!Have(i, n))
                return i;
            // Have also holds at the end of input with fewer than n bytes left, so the length is
            // tested again.
            if (i + n <= end_ && starts_with_nocase(text_ + i, s.word)) {
                if (s.mode == 1 && program_variant().declaresShiftJis)
                    return CharsetValue(i, n);
                WriteString(s.mode == 1 ? 0 : h_.tagTarget, s.with);
                return i + n;
            }
        }
        Write(h_.tagTarget, text_[i]);
        return i + 1;
    }

    // ejdesk: "charset=" and its value (n bytes of name from i) become
    // "charset=Shift_JIS", the code the page is written in; a quote that
    // opens the value is kept and the byte that ends it stays in place.
    // Without '=' the name is left as it is.
    int CharsetValue(int i, int n) {
        constexpr int kLookAhead = 64;
        int j = i + n;
        while (j < end_ && j - i < kLookAhead && text_[j] == ' ')
            ++j;
        char quote = 0;
        if (j < end_ && text_[j] == '=') {
            ++j;
            if (j < end_ && (text_[j] == '"' || text_[j] == '\''))
                quote = text_[j++];
            // The search string includes its terminating zero for strchr, so a zero byte ends the
            // value too.
            while (j < end_ && j - i < kLookAhead && !std::strchr("\"' \t\n>;", text_[j]))
                ++j;
        }
        if (j >= end_ && !ended_ && j - i < kLookAhead)
            return i;  // the value may go on in the next piece
        // False when nothing but spaces follows the name. An empty value as in "charset=>" counts,
        // since '=' is the last byte read, and is filled in.
        const bool value = j > i + n && text_[j - 1] != ' ';
        if (!value || j - i >= kLookAhead) {
            WriteBytes(0, text_ + i, n);
            return i + n;
        }
        WriteString(0, "charset=");
        if (quote)
            Write(0, quote);
        WriteString(0, "Shift_JIS");
        // The opening quote was taken here and not by Step, so the state is switched in its place;
        // for charset="utf-8" the closing quote then switches it back. Step gives single quotes no
        // state, so they need nothing.
        if (quote == '"')
            h_.lexState = h_.lexState == kTag ? kQuoted : kTag;
        return j;
    }

    int Entity(int i) {
        int n = i + 1;
        while (n < end_ && (name_start(text_[n]) || text_[n] == '#'))
            ++n;
        // The scan above serves only this test; the length of the reference comes from
        // html_entity_length.
        if (n >= end_ && !ended_)
            return i;  // the reference may go on in the next piece
        const int len = html_entity_length(text_ + i);
        if (len == 0) {
            Write(h_.textTarget, '&');
            return i + 1;
        }
        // In block text &amp; becomes \[&amp;\]; inside an open link marker it is copied bare.
        if (!h_.markerOpen)
            Marker("\\[");
        WriteBytes(h_.textTarget, text_ + i, len);
        if (!h_.markerOpen)
            Marker("\\]");
        return i + len;
    }

    int Dashes(int i) {
        if (!Have(i, 3))
            return i;
        const char a = i + 1 < end_ ? text_[i + 1] : 0;
        const char b = i + 2 < end_ ? text_[i + 2] : 0;
        if (a != '-') {
            Write(h_.tagTarget, '-');
            return i + 1;
        }
        // Moves on by one dash, so a comment closing with "--->" writes the first and then meets
        // "-->".
        if (h_.lexState == kComment && b == '-') {
            Write(h_.tagTarget, '-');
            return i + 1;
        }
        if (b == '>') {
            WriteString(h_.tagTarget, "-->");
            h_.lexState = kText;
            return i + 3;
        }
        WriteString(h_.tagTarget, "--");
        // A pair of dashes opens a comment inside a declaration and closes it again: in "<!-- a --
        // >" the second pair returns to kDeclaration, where '>' ends it through TagEnd.
        h_.lexState = h_.lexState == kDeclaration ? kComment : kDeclaration;
        return i + 2;
    }

    // The end of the output read so far.
    int End(int i) {
        if (rd_->lines.length > 0) {
            if (ended_ && i >= end_) {
                h_.htmlCursor = uint32_t(end_);
                return 1;
            }
            rd_->continued = 1;
        } else if (rd_->gapText.length > 0) {
            if (ended_ && i >= end_) {
                h_.htmlCursor = uint32_t(end_);
                return 0;
            }
            rd_->continued = 1;
        }
        // The unread rest, such as half a tag name, moves to the front of the output, which is why
        // the cursor restarts at 0.
        strbuf_consume(&sp_->output, i);
        h_.htmlCursor = 0;
        return 0;
    }

    void Marker(const char* marker) {
        if (h_.textTarget == 1)
            WriteString(1, marker);
    }

    // In the block, line ends and tabs become spaces, runs of spaces shrink to one and leading
    // ones vanish; its first byte is '0'. " a \n b" gives "0a b". The gap keeps its bytes
    // unchanged.
    void Write(int target, char c) {
        if (target == 0) {
            strbuf_append_char(&rd_->gapText, c);
        } else if (target == 1) {
            StrBuf& block = rd_->lines;
            if (c == '\n' || c == '\t')
                c = ' ';
            if (c == ' ' && (block.length == 0 || block.data[block.length - 1] == ' '))
                return;
            if (block.length == 0)
                strbuf_append_char(&block, '0');
            strbuf_append_char(&block, c);
        }
    }

    // Copies without shrinking spaces, but it also starts an empty block with '0'.
    void WriteBytes(int target, const char* bytes, int n) {
        if (target == 0) {
            strbuf_append(&rd_->gapText, bytes, n);
        } else if (target == 1) {
            if (rd_->lines.length == 0)
                strbuf_append_char(&rd_->lines, '0');
            strbuf_append(&rd_->lines, bytes, n);
        }
    }

    void WriteString(int target, const char* s) { WriteBytes(target, s, int(std::strlen(s))); }

    TextSplitter* sp_;
    SentenceReader* rd_;
    HtmlReadState& h_;
    const char* text_;
    int end_;
    bool ended_;  // all input is in the output
};

}  // namespace

// The bits combine: 5 takes all text and keeps formatting tags. A verbatimTag of 0 or more means
// an open element, so none is -1.
int split_set_options(TextSplitter* sp, int options) {
    HtmlReadState& h = sp->html;
    h.takeText = options & 1 ? 1 : 0;
    h.wrapEachTag = options & 2 ? 1 : 0;
    h.keepFormatTags = options & 4 ? 1 : 0;
    h.textTarget = h.takeText ? 1 : 0;
    h.verbatimTag = -1;
    return 1;
}

// Returns 1 with a block in rd. A 0 with continued set means the block is unfinished: rd must come
// back unchanged, as its buffers are then kept instead of cleared.
int html_take_block(TextSplitter* sp, SentenceReader* rd) {
    if (!sp->isHtml)
        return split_take_sentences(sp, rd);
    if (!rd->continued) {
        strbuf_clear(&rd->lines);
        strbuf_clear(&rd->gapText);
    }
    for (;;) {
        if (split_process(sp) < 0)
            return 0;
        // Run sets the flag again if it stops in the middle; a stale 1 would make a finished
        // result look unfinished.
        rd->continued = 0;
        const int result = Reader(sp, rd).Run();
        if (result == 1 || !rd->continued)
            return result;
        // Input that waited for room in the output is read on at once.
        const int waiting = sp->input.length;
        // The pass consumed output and so made room. If the input does not shrink now, another
        // pass would see nothing new, and stopping here keeps the loop from running forever.
        if (split_process(sp) < 0 || sp->input.length == waiting)
            return result;
    }
}
