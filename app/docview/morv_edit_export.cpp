// CMorvEdit: the text export by paragraph. Sentences that share a gap
// number form a paragraph; an English side joins its sentences with a
// blank, a Japanese side (a text ending in a double-byte character) without.
#include <string>
#include <vector>

#include "app/docview/morv_edit.h"
#include "app/settings/settings.h"
#include "editor/workfile/strbuf.h"
#include "editor/workfile/workfile.h"

namespace {

// Room for a side with its tags put back.
constexpr int kTaggedRoom = 16384;

// This bit and the next are read from the sentence information and also handed out in *flags,
// where ExportText tests them, so their values are part of what GetParagraphText promises.
constexpr uint16_t kEndsParagraph = 0x20;
constexpr uint16_t kListItem = 0x40;
constexpr uint16_t kSeparated = 0x80;
constexpr uint16_t kStartsParagraph = 0x10;

bool is_lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool is_trail_byte(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// A gap's text: 2 with text, 1 without, 0 when there is no such gap.
int gap_text(int (*get)(WorkFile*, StrBuf*), WorkFile* wf, std::string* out) {
    StrBuf text;
    strbuf_init(&text);
    int found = get(wf, &text);
    // `out` is changed only when there is text; the caller's string otherwise stays as it was. The
    // copy is made before the buffer is freed.
    if (found == 2 && text.data != nullptr)
        out->assign(text.data, text.length);
    strbuf_free(&text);
    return found;
}

}  // namespace

bool EndsWithDoubleByte(const char* text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::char_traits<char>::length(text);
    size_t start = 0;
    // No trail byte lies below 0x40, so the place after the last such byte surely starts a
    // character. Reading backwards from the end could not tell a lead byte from a trail byte, as
    // their ranges overlap.
    for (size_t i = 0; i < length; ++i)
        if (s[i] < 0x40)
            start = i + 1;
    // This covers a text ending in a byte below 0x40 and the empty text, for which `length - 1`
    // below would wrap round.
    if (start == length)
        return false;
    size_t i = start;
    // Only a two-byte step can land on `length`. For 0x41 0x82 0xA0 the index goes 0, 1, 3 and the
    // answer is true; for 0x41 alone the loop does not run, 0 is not 1, and the answer is false.
    while (i < length - 1)
        i += is_lead_byte(s[i]) && is_trail_byte(s[i + 1]) ? 2 : 1;
    return i == length;
}

int CMorvEdit::GetParagraphText(int side, uint32_t* sentence, uint32_t last, std::string* text,
                                uint16_t* flags, int blankJoin) {
    text->clear();
    *flags = 0;
    const uint32_t n = *sentence;
    if (Model() == nullptr || n == 0 || n > GetSentenceCount())
        return -1;
    WorkFile* wf = GetWorkFile();
    const bool html = GetHtmlOrigin() != 0;
    std::vector<char> buffer(kTaggedRoom);
    auto side_text = [&](uint32_t k, int which) {
        int length = GetSentenceText(k, buffer.data(), kTaggedRoom, which, 1);
        return std::string(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
    };
    auto both_empty = [&](uint32_t k) {
        return Model()->GetLength(k, 0) == 0 && Model()->GetLength(k, 1) == 0;
    };
    auto gap_of = [&](uint32_t k, int16_t* gap) {
        *gap = -1;
        return wf != nullptr &&
               Model()->ReadWorkRecord(k, gap, nullptr, 0, nullptr, nullptr, 0, nullptr) > 0;
    };

    std::string front;
    if (html && n == 1 && wf != nullptr)
        gap_text(wrk_get_first_gap, wf, &front);
    int16_t gap;
    // A sentence without a gap is a paragraph of its own: *sentence stays where it is and the
    // flags stay 0. With both sides empty it yields a line break.
    if (!gap_of(n, &gap) || gap < 0) {
        *text = front + (both_empty(n) ? std::string("\n") : side_text(n, side));
        return 0;
    }
    // A gap the work file does not know (or keeps no text for) still joins
    // its sentences; it only has no text to show.
    StrBuf own;
    strbuf_init(&own);
    const int found = wrk_get_gap(wf, gap, &own);
    std::string ownText =
        found == 2 && own.data != nullptr ? std::string(own.data, own.length) : "";
    strbuf_free(&own);
    *text = front;
    // The first gap stands in front already; it is not repeated.
    uint16_t firstGap = kNoGap, tailGap = kNoGap;
    wrk_get_remembered_gaps(wf, &firstGap, &tailGap);
    if (html && found == 2 && !(n == 1 && static_cast<uint16_t>(gap) == firstGap))
        *text += ownText;

    const int kind = g_settings.lastFileKind;
    bool listItem = false;
    uint32_t m = n;
    std::string joiner;
    for (;; ++m) {
        int16_t gapM;
        // A sentence without a gap number is counted to the running paragraph. With gaps 5, none,
        // 5, 6 the first three belong together, and the fourth steps `m` back to the third.
        if (!gap_of(m, &gapM) || gapM < 0)
            gapM = gap;
        if (m > n && gapM != gap) {
            --m;
            break;
        }
        std::string piece = side_text(m, side);
        if ((kind == 0 || kind == 2 || kind == 5) && both_empty(m))
            piece += "\n";
        const uint16_t info = Model()->GetInfo(m);
        if ((info & kListItem) != 0)
            listItem = true;
        const bool ends = (info & kEndsParagraph) != 0;
        // The separator replaces the joiner chosen after the previous sentence. On the first
        // sentence it stands in front of the text, as there is no joiner yet.
        if (!ends && (info & kSeparated) != 0)
            joiner = blankJoin != 0 ? " " : "\t";
        *text += joiner + piece;
        if (ends) {
            *flags = kEndsParagraph;
            break;
        }
        // The next sentence is looked at only while `m` is below `last`, so callers must keep
        // `last` within the sentence count.
        if (m >= last || (Model()->GetInfo(m + 1) & (kListItem | kStartsParagraph)) != 0)
            break;
        joiner = EndsWithDoubleByte(piece.c_str()) ? "" : " ";
    }
    if (listItem)
        *flags |= kListItem;
    *sentence = m;
    // The tail gap follows the document's last sentence only, so an export in paragraphs gets it
    // once.
    if (html && m == GetSentenceCount()) {
        std::string tail;
        gap_text(wrk_get_tail_gap, wf, &tail);
        *text += tail;
    }
    return 0;
}

int CMorvEdit::ExportText(const char* path, int side, uint32_t first, uint32_t last) {
    // An HTML document is exported by ExportHtml, which is not given the range: `first` and `last`
    // count only for plain text.
    if (GetHtmlOrigin() != 0)
        return ExportHtml(path, side);
    if (Model() == nullptr)
        return -1;
    WaitCursor(1);
    last = std::min(last, GetSentenceCount());
    std::string out, paragraph;
    for (uint32_t n = std::max<uint32_t>(first, 1); n <= last; ++n) {
        uint16_t flags = 0;
        // The call moves `n` to the paragraph's last sentence and the loop then steps past it: a
        // paragraph from 4 to 6 is followed by one starting at 7.
        GetParagraphText(side, &n, last, &paragraph, &flags, 0);
        if ((flags & kEndsParagraph) != 0)
            out += "\n" + paragraph + "\n";
        else if ((flags & kListItem) != 0)
            out += "\t" + paragraph + "\n";
        else
            out += paragraph + "\n";
    }
    WaitCursor(0);
    return SaveExportedText(path, out + "\n");
}
