/*
 * Takes anchors and images out of a sentence in one left-to-right pass and later weaves them back
 * in by byte offset. The pass writes the tag-free text and, for each tag it records, an entry with
 * the covered bytes and a text made of marker, start tag and, for anchors, a TAB and the end tag.
 * Restoring relies on the order of the entries for correct nesting: start tags go out in block
 * order, end tags in reverse. Offsets refer to the tag-free text, so they must be adjusted if that
 * text changes before the restore.
 */
#include "editor/phrase/tag_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "editor/phrase/tag_pool.h"
#include "editor/sjis/sjis.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int kMaxText = 32767;  // offsets of the block are signed 16-bit

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The end of the tag that starts at `i`: just behind its '>' or the text's end.
size_t tag_end(std::string_view s, size_t i) {
    const size_t gt = s.find('>', i);
    return gt == std::string_view::npos ? s.size() : gt + 1;
}

// `word` must be in capitals, as only the characters of `s` are folded; `i` must not lie beyond
// the end of `s`.
bool starts_with_nocase(std::string_view s, size_t i, std::string_view word) {
    if (s.size() - i < word.size())
        return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (upper(s[i + k]) != word[k])
            return false;
    return true;
}

// One pass over one sentence. At most one anchor is open at a time, with its start held in start_
// and startTag_ until Close makes the entry. The first error lands in status_ and ends the pass.
class Lifter {
public:
    Lifter(std::string_view in, std::string& out, TagBlock& block)
        : in_(in), out_(out), block_(block) {}

    int Run() {
        size_t i = 0;
        while (i < in_.size()) {
            const char c = in_[i];
            // Blanks are dropped at the start of the sentence and right behind an anchor's start
            // tag, so the covered run begins with real text.
            if (is_blank(c) && (out_.empty() || afterStart_)) {
                ++i;
                continue;
            }
            afterStart_ = false;
            size_t next = i;
            if (c == '<' && starts_with_nocase(in_, i, "<IMG"))
                next = Image(i);
            else if (c == '<' && starts_with_nocase(in_, i, "</A"))
                next = EndAnchor(i);
            else if (c == '<' && tag_is_liftable(in_, i))
                next = StartAnchor(i);
            else if (c == '\\' && i + 1 < in_.size() && (in_[i + 1] == '[' || in_[i + 1] == ']'))
                next = Bracket(i);
            else {
                // Moves on by whole characters, so a second byte equal to a backslash is not taken
                // for a marker.
                next = i + text_char_bytes(in_, i);
                out_.append(in_.substr(i, next - i));
            }
            if (status_)
                return status_;
            i = next;
        }
        // An anchor still open at the end of the sentence covers the text up to there and gets an
        // empty end tag.
        if (open_)
            Close("");
        return status_;
    }

private:
    size_t StartAnchor(size_t i) {
        const size_t end = tag_end(in_, i);
        afterStart_ = true;
        // A start tag inside an open anchor, or one met when the block is full, is removed without
        // an entry.
        if (!open_ && block_.count < kTagBlockEntries) {
            if (!out_.empty())
                out_ += ' ';
            open_ = true;
            start_ = out_.size();
            startTag_ = in_.substr(i, end - i);
        }
        return end;
    }

    size_t EndAnchor(size_t i) {
        const size_t end = tag_end(in_, i);
        if (!open_) {  // the anchor began in an earlier sentence
            if (block_.count >= kTagBlockEntries)
                return end;
            // The run then covers everything from the sentence's first byte: "abc</A>" gives bytes
            // 0 to 2 and the text " \t</A>" with no start tag.
            start_ = 0;
            startTag_ = {};
        }
        Close(in_.substr(i, end - i));
        return end;
    }

    void Close(std::string_view endTag) {
        open_ = false;
        // Nothing was written since the start tag, so a placeholder gives the entry bytes to
        // cover: an empty anchor alone in a sentence becomes "<null>", bytes 0 to 5, with marker
        // '*'.
        const bool empty = out_.size() == start_;
        if (empty)
            out_ += "<null>";
        std::string text(1, empty ? kTagMarkPlaceholder : kTagMarkText);
        text.append(startTag_).append(1, '\t').append(endTag);
        Add(start_, out_.size() - 1, text);
    }

    size_t Image(size_t i) {
        const size_t end = tag_end(in_, i);
        if (block_.count >= kTagBlockEntries)
            return end;
        if (!out_.empty())
            out_ += ' ';
        const size_t at = out_.size();
        out_ += "<IMG>";
        // Covers the five bytes of "<IMG>". The text has no TAB, which tells the restore that no
        // end tag follows.
        Add(at, at + 4, std::string(1, kTagMarkPlaceholder).append(in_.substr(i, end - i)));
        return end;
    }

    // "\[" or "\]" before '&', or "\[" before a tag not lifted, starts a run
    // kept as it stands up to the next "\]"; any other "\[" or "\]" is dropped.
    size_t Bracket(size_t i) {
        // Returning i + 2 without writing anything is what drops a marker.
        if (i + 2 >= in_.size())
            return i + 2;
        const bool tag =
            in_[i + 1] == '[' && in_[i + 2] == '<' && i + 3 < in_.size() &&
            (std::isalpha(static_cast<unsigned char>(in_[i + 3])) != 0 || in_[i + 3] == '/') &&
            !tag_is_liftable(in_, i + 2);
        if (in_[i + 2] != '&' && !tag)
            return i + 2;
        out_ += "\\[";
        size_t k = i + 2;
        // Without a closing marker the run is kept up to the end of the sentence.
        while (k < in_.size()) {
            const bool close = in_[k] == '\\' && k + 1 < in_.size() && in_[k + 1] == ']';
            const size_t n = close ? 2 : text_char_bytes(in_, k);
            out_.append(in_.substr(k, n));
            k += n;
            if (close)
                break;
        }
        return k;
    }

    void Add(size_t first, size_t last, std::string_view text) {
        // Blanks and placeholders can make the output longer than the input, so the limit on the
        // input alone does not keep offsets within 16 bits.
        if (last > size_t(kMaxText)) {
            status_ = ST_CAPACITY;
            return;
        }
        if (int r =
                tagblock_add(block_, static_cast<int>(first), static_cast<int>(last), text, true);
            r < 0)
            status_ = r;
    }

    std::string_view in_;
    std::string& out_;
    TagBlock& block_;
    bool open_ = false;
    bool afterStart_ = false;
    size_t start_ = 0;
    std::string_view startTag_;
    int status_ = 0;
};

}  // namespace

void tagblock_clear(TagBlock& block) {
    block.count = 0;
    block.textUsed = 0;
}

int tagblock_add(TagBlock& block, int first, int last, std::string_view text, bool sorted) {
    if (block.count >= kTagBlockEntries)
        return 1;
    if (text.size() + 1 > size_t(kTagBlockTextBytes - block.textUsed))
        return ST_CAPACITY;
    int at = block.count;
    if (sorted) {
        // An entry added later with an equal start and a span at least as
        // long encloses the earlier ones: it goes before them.
        at = 0;
        // For an anchor around a single image, the image is added first with bytes 0 to 4, then
        // the anchor with the same bytes. The equal span stops the loop at 0, so the anchor goes
        // in front.
        while (at < block.count &&
               (block.entries[at].first < first ||
                (block.entries[at].first == first && block.entries[at].last > last)))
            ++at;
    }
    // Only the entries shift; the texts stay in the order they were added and are reached through
    // textOffset.
    std::memmove(block.entries + at + 1, block.entries + at,
                 sizeof(TagBlockEntry) * (block.count - at));
    block.entries[at] =
        TagBlockEntry{static_cast<int16_t>(first), static_cast<int16_t>(last), block.textUsed};
    std::memcpy(block.text + block.textUsed, text.data(), text.size());
    block.text[block.textUsed + text.size()] = 0;
    block.textUsed = static_cast<uint16_t>(block.textUsed + text.size() + 1);
    ++block.count;
    return 0;
}

std::string_view tagblock_text(const TagBlock& block, int i) {
    return block.text + block.entries[i].textOffset;
}

bool tag_is_liftable(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || s[i] != '<')
        return false;
    return upper(s[i + 1]) == 'A' || starts_with_nocase(s, i, "</A") ||
           starts_with_nocase(s, i, "<IMG");
}

int tags_lift(const char* text, std::string& out, TagBlock& block) {
    out.clear();
    tagblock_clear(block);
    const std::string_view in = text ? text : "";
    if (in.size() > size_t(kMaxText))
        return ST_CAPACITY;
    return Lifter(in, out, block).Run();
}

void tags_restore(std::string_view text, std::string& out, const TagBlock& block) {
    out.clear();
    int skipTo = -1;  // the last byte of a placeholder being skipped
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        for (int e = 0; e < block.count; ++e) {
            if (block.entries[e].first != i)
                continue;
            const std::string_view t = tagblock_text(block, e);
            if (t.empty())
                continue;
            // Writes what lies between the marker and the TAB, or the whole rest without one: in "
            // <A>\t</A>" the TAB is at 4, so three bytes from 1 are taken.
            out.append(
                t.substr(1, t.find('\t') == std::string_view::npos ? t.npos : t.find('\t') - 1));
            if (t[0] == kTagMarkPlaceholder)
                skipTo = std::max<int>(skipTo, block.entries[e].last);
        }
        if (i > skipTo)
            out += text[i];
        // Runs for skipped bytes as well; otherwise the end tag of a "<null>" anchor would be
        // lost. Going backwards closes the inner tag before the one that encloses it.
        for (int e = block.count - 1; e >= 0; --e) {
            if (block.entries[e].last != i)
                continue;
            const std::string_view t = tagblock_text(block, e);
            const size_t tab = t.find('\t');
            if (tab != std::string_view::npos)
                out.append(t.substr(tab + 1));
        }
    }
}
