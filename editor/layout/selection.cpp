// The layout's selection, word highlight and selected text.
#include <algorithm>

#include "editor/layout/edit_layout.h"
#include "editor/textmodel/text_model.h"
#include "platform/win/ime.h"

namespace {

// The range is half open and its ends may come in either order: 3 and 5, or 5 and 3, cover
// positions 3 and 4, and equal ends cover nothing.
bool between(int pos, int a, int b) {
    return pos >= std::min(a, b) && pos < std::max(a, b);
}

}  // namespace

// Sentence 0 at either end means no selection. Sides are compared before sentences, so ends on
// different sides give SELECT_ACROSS even within one sentence.
uint16_t EditLayout::SelectionKindOf(const SelectionEnd& anchor, const SelectionEnd& end) {
    if (anchor.sentence == 0 || end.sentence == 0)
        return SELECT_NONE;
    if (anchor.side != end.side)
        return SELECT_ACROSS;
    if (anchor.sentence != end.sentence)
        return anchor.side == 0 ? SELECT_MULTI_SOURCE : SELECT_MULTI_TRANSLATION;
    return anchor.side == 0 ? SELECT_SOURCE : SELECT_TRANSLATION;
}

// The kind argument matters only when it is SELECT_NUMBERS; otherwise the kind is worked out from
// the two ends. A highlight bit already set survives a new selection, since only ClearHighlight
// and ResetState drop it.
int EditLayout::SetSelection(const SelectionEnd& anchor, const SelectionEnd& end, uint16_t kind) {
    uint16_t shown = selection_.kind & SELECT_HIGHLIGHT;
    if (kind == SELECT_NUMBERS) {
        selection_.kind = SELECT_NUMBERS | shown;
        // Position 0 and side 4 mark whole sentences, as no character boundary or text side has
        // these values.
        selection_.anchor = SelectionEnd{anchor.sentence, 0, 4};
        selection_.end = SelectionEnd{end.sentence, 0, 4};
        return 0;
    }
    uint16_t computed = SelectionKindOf(anchor, end);
    if (computed == SELECT_NONE) {
        ClearSelection();
        return 0xFFFF;
    }
    uint16_t before = selection_.kind & ~SELECT_HIGHLIGHT;
    // The ends are compared in their stored order, so swapping anchor and end counts as a change
    // and gives 2.
    if (before == computed && selection_.anchor == anchor && selection_.end == end)
        return 0;
    selection_ = LayoutSelection{static_cast<uint16_t>(computed | shown), anchor, end};
    return before != SELECT_NONE ? 2 : 1;
}

// Both the result and the copy still carry SELECT_HIGHLIGHT, so a caller must mask it off before
// comparing with a plain kind.
uint16_t EditLayout::GetSelection(LayoutSelection* out) const {
    if (out != nullptr)
        *out = selection_;
    return selection_.kind;
}

bool EditLayout::ClearSelection() {
    bool had = (selection_.kind & ~SELECT_HIGHLIGHT) != 0;
    // Anchor and end fall back to zeros while the highlight bit stays; the result tells only
    // whether a real selection was there.
    selection_ = LayoutSelection{static_cast<uint16_t>(selection_.kind & SELECT_HIGHLIGHT)};
    return had;
}

void EditLayout::HighlightWords(uint32_t sentence, const WordSpans& spans) {
    int counts[2] = {spans.sourceCount, spans.translationCount};
    // Bad counts are refused before ResetState, so the old highlight, selection and caret stay as
    // they were. The sum is checked too because both sides share the ten slots of one array.
    if ((counts[0] < 1 && counts[1] < 1) || counts[0] > 10 || counts[1] > 10 ||
        counts[0] + counts[1] > 10)
        return;
    ResetState();
    WordSpans kept;
    int keptCounts[2] = {0, 0};
    WordSpan converted[2][10];
    for (int side = 0; side < 2; ++side) {
        SentenceBuffer text(2047, SB_FLAGS);
        if (model_ == nullptr || model_->GetSentence(sentence, text, side) < 0)
            continue;
        const int length = text.GetLength();
        // The offset is the received source count, not the kept one, because source spans may be
        // dropped in conversion.
        const WordSpan* in = spans.spans + (side == 0 ? 0 : counts[0]);
        for (int i = 0; i < counts[side]; ++i) {
            // Bytes to characters: the character holding the first byte and
            // the one holding the last.
            int first = text.CharFromByteOffset(in[i].first + 1);
            // In purely double-byte text, first 4 and extent 4 mean bytes 5 to 8 counted from 1,
            // which lie in characters 3 and 4; the span is kept as first 3, extent 1.
            int last = text.CharFromByteOffset(in[i].first + in[i].extent);
            // The first span that does not fit the text ends this side's list; those converted
            // before it are kept.
            if (first < 1 || first > length || last > length || last < first)
                break;
            converted[side][keptCounts[side]++] =
                WordSpan{static_cast<uint16_t>(first), static_cast<uint16_t>(last - first)};
        }
    }
    kept.sourceCount = static_cast<uint16_t>(keptCounts[0]);
    kept.translationCount = static_cast<uint16_t>(keptCounts[1]);
    std::copy_n(converted[0], keptCounts[0], kept.spans);
    // Translation spans are packed right behind the kept source spans, since readers find them at
    // index sourceCount.
    std::copy_n(converted[1], keptCounts[1], kept.spans + keptCounts[0]);
    highlight_ = kept;
    highlightSentence_ = sentence;
    int side = keptCounts[0] > 0 ? 0 : keptCounts[1] > 0 ? 1 : -1;
    if (side < 0)
        return;
    const WordSpan& span = kept.spans[side == 0 ? 0 : keptCounts[0]];
    uint16_t s = static_cast<uint16_t>(side);
    // The selection's end is the boundary after the span: first 3 and extent 1 select from 3 to 5.
    // The caret goes to half position 6, before character 3.
    SetSelection(SelectionEnd{sentence, span.first, s},
                 SelectionEnd{sentence, static_cast<uint16_t>(span.first + span.extent + 1), s}, 0);
    SetCaret(sentence, 2 * span.first, side);
    // The bit is set last because ResetState cleared it and SetSelection only carries over a bit
    // already there.
    selection_.kind |= SELECT_HIGHLIGHT;
}

uint32_t EditLayout::GetHighlight(WordSpans* out) const {
    if (out != nullptr)
        *out = highlight_;
    return highlightSentence_;
}

void EditLayout::ClearHighlight() {
    highlight_ = WordSpans{};
    highlightSentence_ = 0;
    selection_.kind &= ~SELECT_HIGHLIGHT;
}

void EditLayout::ResetState() {
    ResetCaret();
    selection_ = LayoutSelection{};
    ClearHighlight();
}

uint16_t EditLayout::DisplayAttribute(uint16_t attribute, uint32_t sentence, int position,
                                      int side) const {
    uint16_t kind = selection_.kind & ~SELECT_HIGHLIGHT;
    // This test must come before the side bits are looked at: the kinds with 0x10 also contain
    // SELECT_SOURCE or SELECT_TRANSLATION and would otherwise pass as a selection within one
    // sentence.
    if (model_ == nullptr || selection_.kind == SELECT_NONE || (kind & 0x10) != 0 ||
        kind == SELECT_NUMBERS)
        return attribute;
    if ((selection_.kind & SELECT_HIGHLIGHT) != 0 && sentence == highlightSentence_) {
        int first = side == 0 ? 0 : highlight_.sourceCount;
        int count = side == 0 ? highlight_.sourceCount : highlight_.translationCount;
        for (int i = first; i < first + count; ++i) {
            const WordSpan& span = highlight_.spans[i];
            // Here the last character is included, unlike in the selection test below.
            if (position >= span.first && position <= span.first + span.extent) {
                attribute |= DISPLAY_HIGHLIGHT;
                break;
            }
        }
    }
    uint16_t sideBit = side == 0 ? SELECT_SOURCE : SELECT_TRANSLATION;
    if ((kind & sideBit) != 0 && sentence == selection_.anchor.sentence &&
        between(position, selection_.anchor.pos, selection_.end.pos))
        attribute |= DISPLAY_SELECTED;
    return attribute;
}

int EditLayout::GetSelectedText(SentenceBuffer& out, int side) {
    out.Clear();
    if (model_ == nullptr)
        return -1;
    uint16_t kind = selection_.kind & ~SELECT_HIGHLIGHT;
    if ((selection_.kind & SELECT_HIGHLIGHT) != 0) {
        int count = side == 0 ? highlight_.sourceCount : highlight_.translationCount;
        if (count < 1)
            return 0;
        const WordSpan& span = highlight_.spans[side == 0 ? 0 : highlight_.sourceCount];
        return model_->CopyRange(highlightSentence_, span.first, span.extent + 1, out, side);
    }
    if ((kind & 0x10) != 0 || kind == SELECT_NUMBERS)
        return 0;
    if (kind != SELECT_NONE) {
        int from = std::min(selection_.anchor.pos, selection_.end.pos);
        int to = std::max(selection_.anchor.pos, selection_.end.pos);
        return to > from ? model_->CopyRange(selection_.anchor.sentence, from, to - from, out,
                                             selection_.anchor.side)
                         : 0;
    }
    uint32_t sentence = caretSentence_;
    // Half positions 5 and 6 both give position 3, so the row the caret is drawn on does not
    // matter.
    int pos = (caretHalf_ + 1) / 2;
    if (window_ == nullptr || (pos <= model_->GetLength(sentence, caretSide_) &&
                               model_->IsDoubleByte(sentence, pos, caretSide_) > 0))
        return 0;
    constexpr uint16_t kPhraseMask = 0x400;
    int start = window_->FindWordBoundary(sentence, pos, -1, kPhraseMask, caretSide_);
    int end = window_->FindWordBoundary(sentence, pos, 1, kPhraseMask, caretSide_);
    // When the two searches cross, the backward one is repeated from one character earlier, while
    // the end found forward is kept.
    if (start > end)
        start = window_->FindWordBoundary(sentence, pos - 1, -1, kPhraseMask, caretSide_);
    // Both boundaries belong to the word, hence the plus 1: start 4 and end 8 copy five
    // characters.
    return end >= start && start >= 1
               ? model_->CopyRange(sentence, start, end - start + 1, out, caretSide_)
               : 0;
}

void EditLayout::SetCompositionPosition(HWND window, int x, int y) {
    HIMC himc = ImmGetContext(window);
    if (himc == nullptr)
        return;
    COMPOSITIONFORM form;
    // With CFS_POINT only ptCurrentPos is used, so rcArea can stay unset.
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{x, y};
    ImmSetCompositionWindow(himc, &form);
    ImmReleaseContext(window, himc);
}

void EditLayout::SetCompositionFont(HWND window, HFONT font) {
    LOGFONT description;
    HIMC himc = ImmGetContext(window);
    if (himc == nullptr)
        return;
    // If the font cannot be described, the input method keeps its font, but the context must still
    // be released.
    if (GetFontDescription(font, &description))
        ImmSetCompositionFont(himc, &description);
    ImmReleaseContext(window, himc);
}
