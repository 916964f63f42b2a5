/*
 * Maps the rows of an edit window to sentences and, when text is wrapped, to lines within them and
 * their ends on one or two sides. The window's measures give the number of rows; FillRows then
 * walks from a top line downwards, and scrolling either shifts the rows or fills them again. Row 0
 * and row rows_ + 1 hold the lines just outside the window. Line breaks are cached for one
 * sentence at a time: LineCount has the window break a sentence, AddLine stores line ends, and
 * EndsOf reads them, so LineCount must run first.
 */
#include "editor/layout/edit_layout.h"

#include <algorithm>
#include <new>

#include "editor/textmodel/text_model.h"
#include "platform/win/ime.h"

EditLayout::EditLayout(LayoutWindow* window, const TextModel* model, uint16_t style, int tabSize,
                       int charWidth, int lineHeight, int spacing, int width, int height,
                       int margin, int hScrollPos, int hScrollMax)
    : window_(window),
      model_(model),
      style_(style),
      tabSize_(tabSize),
      charWidth_(charWidth),
      lineHeight_(lineHeight),
      spacing_(std::max(spacing, 0)),
      width_(width),
      height_(height),
      margin_(margin),
      hScrollPos_(hScrollPos),
      hScrollMax_(hScrollMax),
      lineEnd1_(kLineTableStart + 1, kNoEnd),
      lineEnd2_(SideBySide() ? kLineTableStart + 1 : 0, kNoEnd) {
    // The order matters: ComputeGeometry sets rows_, from which AllocateMaps takes the size of the
    // row maps.
    ComputeGeometry();
    AllocateMaps();
    ClearRows();
    ResetState();
}

void EditLayout::ComputeGeometry() {
    lockWidth_ = (style_ & LAYOUT_LOCKS) != 0 ? charWidth_ + margin_ : 0;
    numberWidth_ = (style_ & LAYOUT_NUMBERS) != 0 ? (margin_ + 2 * charWidth_) * 2 : 0;
    int rest = width_ - lockWidth_ - numberWidth_;
    if (!SideBySide()) {
        side1Width_ = rest;
        side2Width_ = 0;
    } else if (rest <= (charWidth_ + 2 * margin_) * 2) {
        // When the two sides could not each hold more than a character and its margins, the number
        // column takes all the remaining width and both sides get none.
        numberWidth_ = width_ - lockWidth_;
        side1Width_ = side2Width_ = 0;
    } else {
        // The share counts in thousandths, and side 2 takes the remainder so that no pixel is lost
        // to rounding: 401 pixels at share 500 give 200 and 201.
        side1Width_ = static_cast<int>(static_cast<long>(rest) * dividerShare_ / 1000);
        side2Width_ = rest - side1Width_;
    }
    int usableWidth = width_ - 2 * margin_;
    int usableHeight = height_ - 2 * margin_;
    int pitch = lineHeight_ + spacing_;
    rows_ = 0;
    // Too small a window leaves rows_ at 0, which the filling and scrolling methods test for. The
    // check of lineHeight_ also keeps the pitch above zero for the division.
    if (usableWidth >= 1 && usableHeight >= 1 && lineHeight_ >= 1) {
        rows_ = usableHeight / pitch;
        // The last row needs no spacing below it. With line height 16 and spacing 4, a usable
        // height of 96 gives 4 full pitches and 16 left over, so 5 rows.
        if (usableHeight - rows_ * pitch >= lineHeight_)
            ++rows_;
    }
}

int EditLayout::AllocateMaps() {
    // Two more than the visible rows: row 0 above the window and row rows_ + 1 below it.
    size_t n = static_cast<size_t>(rows_) + 2;
    // The maps only grow. After the window shrinks they are longer than needed, so loops must go
    // by rows_ and not by the vector size.
    if (rowSentence_.size() >= n)
        return 0;
    try {
        rowSentence_.resize(n, 0);
        if (Wrapped()) {
            rowLine_.resize(n, kNoEnd);
            rowEnd1_.resize(n, kNoEnd);
            if (SideBySide())
                rowEnd2_.resize(n, kNoEnd);
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

int EditLayout::TextWidth(int side) const {
    return std::max(SideWidth(side) - 2 * margin_, 0);
}

// The columns run from left to right: locks, numbers, side 0, side 1.
int EditLayout::SideLeft(int side) const {
    return lockWidth_ + numberWidth_ + (side == 0 ? 0 : side1Width_);
}

int EditLayout::Refill(int width, int height, int charWidth, int lineHeight, int spacing) {
    // Must be read before the measures change, because RowAt limits the row by rows_ and the maps
    // are cleared further down.
    Line top = RowAt(1);
    int oldWidth = width_, oldHeight = height_, oldChar = charWidth_, oldLine = lineHeight_,
        oldSpacing = spacing_;
    width_ = width;
    height_ = height;
    charWidth_ = charWidth;
    lineHeight_ = lineHeight;
    spacing_ = spacing;
    ComputeGeometry();
    // On failure the old measures come back and the geometry is computed again, so that rows_ fits
    // the maps and the rows on show stay as they were.
    if (AllocateMaps() < 0) {
        width_ = oldWidth;
        height_ = oldHeight;
        charWidth_ = oldChar;
        lineHeight_ = oldLine;
        spacing_ = oldSpacing;
        ComputeGeometry();
        return -1;
    }
    // Stored breaks were made for the old measures. The top line is kept by number, and FillRows
    // lowers it if the sentence now has fewer lines.
    ClearLineTable();
    ClearRows();
    if (top.sentence != 0)
        FillRows(top.sentence, top.line);
    else
        FillRows(1, 1);
    return 0;
}

bool EditLayout::SetDividerShare(int share) {
    // Keeps each side at a tenth of the width or more; a share of 50 becomes 100.
    share = std::clamp(share, 100, 900);
    if (share == dividerShare_ || !SideBySide())
        return false;
    dividerShare_ = share;
    Refill(width_, height_, charWidth_, lineHeight_, spacing_);
    return true;
}

int EditLayout::Resize(int width, int height) {
    if (width == width_ && height == height_)
        return 0;
    return Refill(width, height, charWidth_, lineHeight_, spacing_);
}

int EditLayout::SetFontMetrics(int charWidth, int lineHeight, int spacing) {
    // A negative spacing means keep the current one.
    return Refill(width_, height_, charWidth, lineHeight, spacing < 0 ? spacing_ : spacing);
}

void EditLayout::SetHScroll(int position, int maximum) {
    // A maximum of 0 or less keeps the old one, and the position is then limited to it.
    if (maximum > 0)
        hScrollMax_ = maximum;
    hScrollPos_ = std::clamp(position, 0, hScrollMax_);
}

uint32_t EditLayout::RowSentence(int row) const {
    return rowSentence_[std::clamp(row, 0, rows_ + 1)];
}

int EditLayout::RowLine(int row) const {
    // -1 says that there is no line map at all, while kNoEnd in the map marks an empty row.
    return rowLine_.empty() ? -1 : rowLine_[std::clamp(row, 0, rows_ + 1)];
}

int EditLayout::RowEnd1(int row) const {
    return rowEnd1_.empty() ? -1 : rowEnd1_[std::clamp(row, 0, rows_ + 1)];
}

int EditLayout::RowEnd2(int row) const {
    return rowEnd2_.empty() ? -1 : rowEnd2_[std::clamp(row, 0, rows_ + 1)];
}

uint32_t EditLayout::LastSentence(int* rowOut) const {
    // Searched from the bottom because rows past the end of the text hold 0. Row rows_ + 1 is left
    // out, as it is not visible.
    for (int row = rows_; row >= 1; --row) {
        if (rowSentence_[row] != 0) {
            if (rowOut != nullptr)
                *rowOut = row;
            return rowSentence_[row];
        }
    }
    if (rowOut != nullptr)
        *rowOut = kNoEnd;
    return 0;
}

void EditLayout::AddLine(uint32_t sentence, int end1, int end2) {
    // The first line of another sentence empties the table, so the lines of one sentence must
    // arrive together and in order.
    if (sentence != cachedSentence_) {
        ClearLineTable();
        cachedSentence_ = sentence;
    }
    if ((style_ & LAYOUT_KEEP_BLANK) == 0 && end1 < 0 && end2 < 0)
        return;
    // One slot past the last line is reserved for a closing kNoEnd. With 65 slots, 64 lines fit,
    // and the 65th line grows the table to 129.
    if (storedLines_ + 1 >= static_cast<int>(lineEnd1_.size())) {
        size_t grown = (lineEnd1_.size() - 1) * 2;
        if (grown > static_cast<size_t>(kLineTableMax))
            return;  // the table does not grow beyond 1024 lines: the line is dropped
        try {
            lineEnd1_.resize(grown + 1, kNoEnd);
            if (!lineEnd2_.empty())
                lineEnd2_.resize(grown + 1, kNoEnd);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    auto stored = [](int end) { return end < 0 ? kNoEnd : static_cast<uint16_t>(end); };
    lineEnd1_[storedLines_] = stored(end1);
    lineEnd1_[storedLines_ + 1] = kNoEnd;
    if (!lineEnd2_.empty()) {
        lineEnd2_[storedLines_] = stored(end2);
        lineEnd2_[storedLines_ + 1] = kNoEnd;
    }
    ++storedLines_;
}

int EditLayout::GetLineEnds(int line, int* end1Out, int* end2Out) const {
    if (storedLines_ == 0)
        return -1;
    // A line out of range gives the nearest stored one: 0 gives the first, a number past the end
    // the last.
    int i = std::clamp(line, 1, storedLines_) - 1;
    if (end1Out != nullptr)
        *end1Out = lineEnd1_[i];
    if (end2Out != nullptr)
        *end2Out = lineEnd2_.empty() ? kNoEnd : lineEnd2_[i];
    return static_cast<int>(cachedSentence_);
}

void EditLayout::ClearLineTable() {
    cachedSentence_ = 0;
    storedLines_ = 0;
    // The count goes with the ends; otherwise LineCount would return the old count without having
    // the sentence broken again.
    countSentence_ = 0;
    lineCount_ = 0;
    std::fill(lineEnd1_.begin(), lineEnd1_.end(), kNoEnd);
    std::fill(lineEnd2_.begin(), lineEnd2_.end(), kNoEnd);
}

int EditLayout::LineCount(uint32_t sentence) {
    if (sentence == 0 || sentence > Count())
        return 0;
    if (!Wrapped())
        return 1;
    // Only one sentence is held, so asking for another one discards the stored ends of the first.
    if (sentence != countSentence_) {
        ClearLineTable();
        int count = window_ != nullptr ? window_->BreakSentence(sentence) : 2;
        // Set only after the call, because the first AddLine of a sentence clears the table and
        // with it these two fields.
        countSentence_ = sentence;
        // A wrapped sentence counts at least 2 lines, even when fewer were stored; EndsOf gives
        // kNoEnd for the extra ones.
        lineCount_ = std::max(count, 2);
    }
    return lineCount_;
}

void EditLayout::EndsOf(Line at, uint16_t* end1, uint16_t* end2) {
    *end1 = *end2 = kNoEnd;
    // LineCount is also called for its side effect: it loads the sentence's line ends into the
    // table if another sentence was counted last.
    if (at.sentence == 0 || LineCount(at.sentence) == 0)
        return;
    // A line past the stored ones (the blank line when it is not stored, or
    // beyond the table's limit) shows nothing.
    if (cachedSentence_ != at.sentence || at.line > storedLines_)
        return;
    *end1 = lineEnd1_[at.line - 1];
    *end2 = lineEnd2_.empty() ? kNoEnd : lineEnd2_[at.line - 1];
}

uint32_t EditLayout::Count() const {
    return model_ != nullptr ? model_->GetCount() : 0;
}

void EditLayout::ClearRows() {
    std::fill(rowSentence_.begin(), rowSentence_.end(), 0);
    std::fill(rowLine_.begin(), rowLine_.end(), kNoEnd);
    std::fill(rowEnd1_.begin(), rowEnd1_.end(), kNoEnd);
    std::fill(rowEnd2_.begin(), rowEnd2_.end(), kNoEnd);
}

EditLayout::Line EditLayout::RowAt(int row) const {
    uint32_t s = RowSentence(row);
    if (s == 0)
        return Line{0, 0};
    return Line{s, Wrapped() ? RowLine(row) : 1};
}

void EditLayout::SetRow(int row, Line at) {
    rowSentence_[row] = at.sentence;
    if (!Wrapped())
        return;
    rowLine_[row] = at.sentence != 0 ? static_cast<uint16_t>(at.line) : kNoEnd;
    uint16_t end1, end2;
    EndsOf(at, &end1, &end2);
    rowEnd1_[row] = end1;
    if (!rowEnd2_.empty())
        rowEnd2_[row] = end2;
}

EditLayout::Line EditLayout::NextLine(Line at) {
    // An empty line stays empty, so a loop that fills rows past the end of the text goes on with
    // blank rows.
    if (at.sentence == 0)
        return at;
    if (at.line < LineCount(at.sentence))
        return Line{at.sentence, at.line + 1};
    return at.sentence < Count() ? Line{at.sentence + 1, 1} : Line{0, 0};
}

EditLayout::Line EditLayout::PreviousLine(Line at) {
    if (at.sentence == 0)
        return at;
    if (at.line > 1)
        return Line{at.sentence, at.line - 1};
    // Going up enters the previous sentence at its last line, which requires its line count and so
    // may replace the cached breaks.
    return at.sentence > 1 ? Line{at.sentence - 1, LineCount(at.sentence - 1)} : Line{0, 0};
}

int EditLayout::FillRows(uint32_t sentence, int line) {
    uint32_t count = Count();
    if (rows_ == 0 || count == 0)
        return -1;
    Line at{std::clamp<uint32_t>(sentence, 1, count), Wrapped() ? std::max(line, 1) : 1};
    // A line past the end of the sentence becomes its last line. The sentence was limited to the
    // text before, so the count is at least 1.
    at.line = std::min(at.line, LineCount(at.sentence));
    SetRow(0, PreviousLine(at));
    for (int row = 1; row <= rows_ + 1; ++row) {
        SetRow(row, at);
        at = NextLine(at);
    }
    return 0;
}

// Returns 1 when the rows moved and 0 when not. Without wrapping n counts sentences; with wrapping
// only its sign matters and each call moves one line.
int EditLayout::ScrollLines(int n) {
    if (rows_ == 0 || Count() == 0)
        return 0;
    uint32_t top = rowSentence_[1];
    if (!Wrapped()) {
        if (n >= 0) {
            // Scrolling down stops once the last sentence is visible.
            if (LastSentence(nullptr) >= Count())
                return 0;
            return FillRows(std::min<uint32_t>(top + n, Count()), 1) == 0 ? 1 : 0;
        }
        if (top <= 1)
            return 0;
        // Negated in 64 bits, since the lowest int has no positive counterpart in 32 bits.
        uint32_t back = static_cast<uint32_t>(-static_cast<int64_t>(n));
        return FillRows(top > back ? top - back : 1, 1) == 0 ? 1 : 0;
    }
    if (n >= 0) {
        // With nothing below the top line there is no scrolling, so at least one line of text
        // stays in the window.
        if (rowSentence_[2] == 0)
            return 0;
        Line below = NextLine(RowAt(rows_ + 1));
        // Moving the stored rows spares looking up their ends again; only the line entering below
        // the window is new.
        for (int row = 0; row <= rows_; ++row) {
            rowSentence_[row] = rowSentence_[row + 1];
            rowLine_[row] = rowLine_[row + 1];
            rowEnd1_[row] = rowEnd1_[row + 1];
            if (!rowEnd2_.empty())
                rowEnd2_[row] = rowEnd2_[row + 1];
        }
        SetRow(rows_ + 1, below);
        return 1;
    }
    Line first = RowAt(1);
    if (first.sentence == 0 || (first.sentence == 1 && first.line == 1))
        return 0;
    // Runs from the bottom up so that each row is copied before it is overwritten. The former row
    // 0 becomes the top row, and a new row 0 is then looked up.
    for (int row = rows_ + 1; row >= 1; --row) {
        rowSentence_[row] = rowSentence_[row - 1];
        rowLine_[row] = rowLine_[row - 1];
        rowEnd1_[row] = rowEnd1_[row - 1];
        if (!rowEnd2_.empty())
            rowEnd2_[row] = rowEnd2_[row - 1];
    }
    SetRow(0, PreviousLine(RowAt(1)));
    return 1;
}

int EditLayout::ScrollPage(int direction) {
    if (rows_ == 0 || Count() == 0)
        return -1;
    // One row less than a full page, so a sentence stays in view: with 10 rows and sentence 1 on
    // top, paging down puts sentence 10 on top.
    if (!Wrapped())
        return ScrollLines(direction < 0 ? -(rows_ - 1) : rows_ - 1);
    if (direction >= 0) {
        int row = 0;
        uint32_t s = LastSentence(&row);
        return s == 0 ? -1 : FillRows(s, RowLine(row));
    }
    // Paging back puts the current top line at the bottom, the counterpart of paging forward,
    // which puts the last visible line on top.
    Line top = RowAt(1);
    return top.sentence == 0 ? -1 : ShowLineAtBottom(top.sentence, top.line);
}

int EditLayout::ShowLineAtBottom(uint32_t sentence, int line) {
    uint32_t count = Count();
    if (sentence > count || rows_ == 0 || count == 0)
        return -1;
    sentence = std::max<uint32_t>(sentence, 1);
    // With 10 rows, sentence 30 at the bottom puts sentence 21 on top.
    if (!Wrapped())
        return FillRows(sentence > static_cast<uint32_t>(rows_) ? sentence - rows_ + 1 : 1, 1);
    line = std::clamp(line, 1, LineCount(sentence));
    // Stays the top if the text above is too short to fill the window; the wanted line then stands
    // higher than the bottom row.
    Line top{1, 1};
    if (line >= rows_) {
        top = Line{sentence, line - rows_ + 1};
    } else {
        int covered = line;
        for (uint32_t s = sentence - 1; s >= 1; --s) {
            int lines = LineCount(s);
            if (covered + lines >= rows_) {
                top = Line{s, lines - (rows_ - covered) + 1};
                break;
            }
            covered += lines;
        }
    }
    return FillRows(top.sentence, top.line);
}

// Rows above the changed sentence keep their content; filling starts at the first row that shows
// it, a later sentence or nothing.
int EditLayout::RefillFrom(uint32_t sentence) {
    uint32_t count = Count();
    if (count == 0)
        return 0;
    if (sentence == 0 || sentence > count)
        return -1;
    if (rows_ == 0)
        return 0;
    // Without wrapping no line ends are kept, so filling all rows from the current top is enough.
    if (!Wrapped())
        return FillRows(std::max<uint32_t>(rowSentence_[1], 1), 1);
    // Forget the old breaks of the changed sentence.
    ClearLineTable();
    int first = 1;
    while (first <= rows_ + 1 && rowSentence_[first] != 0 && rowSentence_[first] < sentence)
        ++first;
    // All rows show earlier sentences, so the change lies below the window.
    if (first > rows_ + 1)
        return 0;
    // An empty row can gain text when sentences were added, so filling goes on after the line in
    // the row above.
    Line at = rowSentence_[first] != 0 ? RowAt(first) : NextLine(RowAt(first - 1));
    if (first == 1 && at.sentence == 0)
        at = Line{1, 1};
    // A sentence that lost lines passes on to the next sentence.
    while (at.sentence != 0 && (at.sentence > count || at.line > LineCount(at.sentence)))
        at = at.sentence < count ? Line{at.sentence + 1, 1} : Line{0, 0};
    for (int row = first; row <= rows_ + 1; ++row) {
        SetRow(row, at);
        at = NextLine(at);
    }
    // Row 0 depends on row 1 and needs renewing only when row 1 was filled again.
    if (first == 1)
        SetRow(0, PreviousLine(RowAt(1)));
    return 0;
}

void EditLayout::ResetCaret() {
    caretSentence_ = 1;
    caretHalf_ = 1;
    caretSide_ = 0;
}

void EditLayout::SetCaret(uint32_t sentence, int halfPosition, int side) {
    caretSentence_ = sentence;
    // Half positions start at 1, so 0 is raised to 1.
    caretHalf_ = halfPosition == 0 ? 1 : halfPosition;
    caretSide_ = side;
}

void EditLayout::GetCaretRaw(uint32_t* sentenceOut, int* halfOut, int* sideOut) const {
    *sentenceOut = caretSentence_;
    *halfOut = caretHalf_;
    *sideOut = caretSide_;
}

// Two half positions make one position: 1 and 2 give 1, 3 and 4 give 2. GetCaretRaw keeps the
// difference.
void EditLayout::GetCaret(uint32_t* sentenceOut, int* positionOut, int* sideOut) const {
    *sentenceOut = caretSentence_;
    *positionOut = (caretHalf_ + 1) / 2;
    *sideOut = caretSide_;
}
