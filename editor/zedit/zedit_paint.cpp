// ZEdit: painting rows column by column, in runs of equal display attribute.
#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/zedit/zedit.h"
#include "platform/win/gdi.h"

namespace {

// A cell keeps the first byte in its high half and the optional second byte in its low half. Cell
// 0x4100 adds the single byte 0x41, while 0x82A0 adds 0x82 and then 0xA0, so the byte count of a
// run can exceed its cell count.
void append_cell(std::string& out, uint16_t cell) {
    out.push_back(static_cast<char>(cell >> 8));
    if ((cell & 0xFF) != 0)
        out.push_back(static_cast<char>(cell & 0xFF));
}

}  // namespace

// Brings the layout in line with the window before drawing, because the row count and column edges
// used by PaintRow come from it. A fromRow below 1 starts at row 1. The caret is switched off
// first and on again at the end, so every path past the first test must reach the last line.
void ZEdit::Repaint(int fromRow) {
    if (redrawLock_ > 0 || !layout_ || !model_ || m_hWnd == nullptr)
        return;
    ShowCaret(0);
    RECT client{};
    GetClientRect(&client);
    if (client.right != layout_->Width() || client.bottom != layout_->Height()) {
        layout_->Resize(client.right, client.bottom);
        BuildRegions();
    }
    if (model_->GetCount() == 0) {
        // The window always shows one sentence; an inserted blank sentence
        // does not make the document modified.
        uint16_t modified = model_->modified;
        InsertSentence(0, nullptr, nullptr);
        model_->modified = modified;
        layout_->FillRows(1, 1);
        layout_->ResetCaret();
    }
    // Without a surface only the drawing is skipped; the layout, scroll bars and caret are still
    // brought up to date.
    if (CanDraw()) {
        HDC hdc = GetDC(m_hWnd);
        HRGN clip = CreateRectRgn(0, 0, client.right, client.bottom);
        // Selecting a clip region copies it, so the handle stays ours and is deleted below after
        // the clip has been removed from the device context.
        SelectClipRgn(hdc, clip);
        for (int row = std::max(fromRow, 1); row <= layout_->Rows(); ++row)
            PaintRow(hdc, row);
        // The separators come after the rows because each side's fill starts at the same x as its
        // line and would paint over it.
        PaintSeparators(hdc);
        SelectClipRgn(hdc, nullptr);
        DeleteObject(clip);
        ReleaseDC(m_hWnd, hdc);
    }
    UpdateScrollBars();
    ShowCaret(1);
}

void ZEdit::UpdateScrollBars() {
    uint32_t count = model_->GetCount();
    // The upper limit is at least 2, since a range with equal ends hides the bar: one sentence
    // gives 1 to 2. The range is set without redrawing and the position call then redraws once.
    // The position is the number of the sentence in the top row.
    SetScrollRange(SB_VERT, 1, static_cast<int>(std::max<uint32_t>(count, 2)), FALSE);
    SetScrollPos(SB_VERT, static_cast<int>(layout_->RowSentence(1)), TRUE);
    if ((style_ & LAYOUT_WRAPPED) == 0)
        SetScrollPos(SB_HORZ, layout_->HScrollPos(), TRUE);
}

bool ZEdit::CanDraw() const {
    return GetWindowSurface(m_hWnd) != nullptr;
}

// Repaints a sentence in place, without resizing the layout or moving the scroll bars. All rows
// are checked because a wrapped sentence can fill several of them. Sentence 0 stands for a row
// without a sentence and is refused.
void ZEdit::RedrawRowsOf(uint32_t sentence) {
    if (sentence == 0 || redrawLock_ > 0 || !layout_ || m_hWnd == nullptr || !CanDraw())
        return;
    HDC hdc = GetDC(m_hWnd);
    for (int row = 1; row <= layout_->Rows(); ++row)
        if (layout_->RowSentence(row) == sentence)
            PaintRow(hdc, row);
    ReleaseDC(m_hWnd, hdc);
}

// True when the selection has both the 0x10 bit and the bit of this side, and the sentence lies
// within its ends, both included. The anchor may come after the end: anchor 7 and end 3 cover
// sentences 3 to 7.
bool ZEdit::RowInMultiSelection(uint32_t sentence, int side) const {
    LayoutSelection selection;
    uint16_t kind = layout_->GetSelection(&selection) & ~SELECT_HIGHLIGHT;
    if ((kind & 0x10) == 0 || (kind & (side == 0 ? SELECT_SOURCE : SELECT_TRANSLATION)) == 0)
        return false;
    uint32_t first = std::min(selection.anchor.sentence, selection.end.sentence);
    uint32_t last = std::max(selection.anchor.sentence, selection.end.sentence);
    return sentence >= first && sentence <= last;
}

void ZEdit::PaintRow(HDC hdc, int row) {
    int pitch = Pitch();
    int y = RowTop(row);
    // Row 1 reaches up to the top of the window and the last row one pitch further down, so the
    // strips outside the row grid get a background too. With a single row both apply. Text is
    // still placed by RowTop, not by the cell's top.
    RECT cell{0, row == 1 ? 0 : y, 0, y + pitch};
    if (row == layout_->Rows())
        cell.bottom += pitch;
    int lock = layout_->LockWidth();
    int numbers = layout_->NumberWidth();
    if ((style_ & LAYOUT_LOCKS) != 0 && lock > 0) {
        cell.left = 0;
        cell.right = lock;
        PaintLockCell(hdc, row, cell);
    }
    if ((style_ & LAYOUT_NUMBERS) != 0 && numbers > 0) {
        // The columns adjoin: a lock width of 12 and a number width of 40 give cells 0 to 12 and
        // 12 to 52.
        cell.left = lock;
        cell.right = lock + numbers;
        PaintNumberCell(hdc, row, cell);
    }
    int sides = (style_ & LAYOUT_SIDE_BY_SIDE) != 0 ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        if (layout_->SideWidth(side) <= 0)
            continue;
        cell.left = layout_->SideLeft(side);
        cell.right = cell.left + layout_->SideWidth(side);
        PaintSide(hdc, row, side, cell);
    }
}

void ZEdit::PaintLockCell(HDC hdc, int row, const RECT& cell) {
    uint32_t sentence = layout_->RowSentence(row);
    bool pressed = dragMode_ == ZDRAG_LOCK && overPressedLock_ && sentence == pressedLock_;
    // The fill comes before the early return, so empty rows, continuation lines and unlocked
    // sentences lose whatever was drawn there before.
    FillRect(hdc, &cell, brushes_[2]);
    if (pressed) {
        RECT inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
        FillRect(hdc, &inner, brushes_[3]);
    }
    // A wrapped sentence shows its lock only on its first line.
    bool firstLine = (style_ & LAYOUT_WRAPPED) == 0 || layout_->RowLine(row) == 1;
    if (sentence == 0 || !firstLine || (model_->GetInfo(sentence) & SI_LOCK) == 0)
        return;
    int pitch = Pitch();
    int y = RowTop(row);
    RECT body{cell.left + 2, y + pitch / 3, cell.right - 2, y + pitch - pitch / 8};
    FillRect(hdc, &body, brushes_[pressed ? 5 : 4]);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(pressed ? WHITE_PEN : BLACK_PEN));
    int mid = y + pitch / 3;
    // The box is centred on mid, and the arc runs counterclockwise from its right to its left end,
    // which draws just the upper half. With y 0 and pitch 24, mid is 8, the box spans 1 to 15 and
    // the body below starts at 8.
    Arc(hdc, cell.left + 3, y + 1, cell.right - 3, 2 * mid - y - 1, cell.right - 3, mid,
        cell.left + 3, mid);
    SelectObject(hdc, old);
}

void ZEdit::PaintNumberCell(HDC hdc, int row, const RECT& cell) {
    uint32_t sentence = layout_->RowSentence(row);
    LayoutSelection selection;
    bool selected = false;
    // The kind must equal SELECT_NUMBERS exactly once the highlight bit is masked off; a selection
    // with further bits leaves the number cells unmarked.
    if ((layout_->GetSelection(&selection) & ~SELECT_HIGHLIGHT) == SELECT_NUMBERS) {
        uint32_t first = std::min(selection.anchor.sentence, selection.end.sentence);
        uint32_t last = std::max(selection.anchor.sentence, selection.end.sentence);
        selected = sentence != 0 && sentence >= first && sentence <= last;
    }
    COLORREF back = colors_[selected ? ZC_GREY : ZC_LIGHT_GREY];
    FillRect(hdc, &cell, brushes_[selected ? 3 : 2]);
    bool firstLine = (style_ & LAYOUT_WRAPPED) == 0 || layout_->RowLine(row) == 1;
    if (sentence == 0 || !firstLine)
        return;
    COLORREF figures = colors_[ZC_TEXT];
    uint16_t mode = style_ & TM_MODE_MASK;
    // Selection wins over red. Red marks the marker sentence in one mode and, in the other, a
    // sentence whose info entry exists and has a nonzero type.
    if (selected) {
        figures = colors_[ZC_WINDOW];
    } else if ((mode == TM_MODE_PAIRS_SMALL && sentence == marker_) ||
               (mode == TM_MODE_PAIRS && model_->infoTable->Get(sentence) != nullptr &&
                model_->infoTable->Get(sentence)->type != 0)) {
        figures = colors_[ZC_RED];
    }
    char number[24];
    // Padding to four places aligns the figures on the right: sentence 7 becomes three blanks and
    // a 7, drawn from four character widths left of the margin.
    std::snprintf(number, sizeof number, "%4ld", static_cast<long>(sentence));
    SelectObject(hdc, fonts_[0]);
    SetTextColor(hdc, figures);
    SetBkColor(hdc, back);
    SetBkMode(hdc, OPAQUE);
    int x = cell.right - margin_ - 4 * charWidth_;
    TextOut(hdc, x, RowTop(row), number, 4);
}

void ZEdit::PaintSide(HDC hdc, int row, int side, const RECT& cell) {
    uint32_t sentence = layout_->RowSentence(row);
    bool multi = sentence != 0 && RowInMultiSelection(sentence, side);
    HBRUSH background = brushes_[multi ? 1 : 0];
    // This is the x where the row's text begins. Unwrapped text is shifted by the scroll position,
    // so it may lie left of the cell. Tab stops are measured from here and therefore scroll with
    // the text.
    int left = cell.left + margin_;
    if ((style_ & LAYOUT_WRAPPED) == 0)
        left -= layout_->HScrollPos();
    int x = left;
    int end = sentence != 0 ? RowEnd(row, side) : kNoEnd;
    if (end != kNoEnd) {
        const SentenceBuffer& text = ReadSide(sentence, side, 2);
        const uint16_t* cells = nullptr;
        text.GetArray(0, &cells);
        bool attributes = (text.GetFlags() & SB_ATTR) != 0;
        end = std::min<int>(end, text.GetLength());
        SelectObject(hdc, fonts_[0]);
        SetBkMode(hdc, OPAQUE);
        RECT clip{cell.left + margin_, cell.top, cell.right - margin_, cell.bottom};
        int y = RowTop(row);
        // Character positions count from 1, so the row's first character follows RowStart, and end
        // is included.
        int k = RowStart(row, side) + 1;
        while (k <= end) {
            // The stored selected bit is dropped, leaving DisplayAttribute to decide what shows as
            // selected.
            uint16_t attribute = attributes ? text.GetAttr(k) & ~DISPLAY_SELECTED : ATTR_PLAIN;
            uint16_t display = layout_->DisplayAttribute(attribute, sentence, k, side);
            // One run: the characters of equal display attribute; a measured
            // tab ends a run and is drawn as a space reaching the next stop.
            std::string run;
            int width = 0;
            int first = k;
            for (; k <= end; ++k) {
                uint16_t a = attributes ? text.GetAttr(k) & ~DISPLAY_SELECTED : ATTR_PLAIN;
                if (k > first && layout_->DisplayAttribute(a, sentence, k, side) != display)
                    break;
                // A tab cell is 0x0900. One met inside a run ends that run and is taken up as the
                // first cell of the next pass, so x below is the tab's own start.
                if (TabsMeasured() && cells[k] == ('\t' << 8)) {
                    if (k > first)
                        break;
                    run = " ";
                    // With stops every 64 pixels and x 100 past left, the width is 64 - 36 = 28,
                    // reaching 128. A tab exactly on a stop advances a full 64.
                    width = TabStop() - (x - left) % TabStop();
                    ++k;
                    break;
                }
                append_cell(run, cells[k]);
                width += CharWidth(cells[k]);
            }
            COLORREF fore, back;
            // Selection colours come first, then highlight, then phrase colours. Otherwise the low
            // four bits index the text colour and the next four the background: 0x42 takes colour
            // 2 on colour 4.
            if ((display & DISPLAY_SELECTED) != 0 || multi) {
                fore = colors_[ZC_HIGHLIGHT_TEXT];
                back = colors_[ZC_HIGHLIGHT];
            } else {
                fore = colors_[display & 0xF];
                back = colors_[(display >> 4) & 0xF];
                if ((display & DISPLAY_HIGHLIGHT) != 0) {
                    std::swap(fore, back);
                } else if ((attribute & 0xC00) != 0) {
                    back = colors_[(attribute & 0x400) != 0 ? ZC_PHRASE1_BACK : ZC_PHRASE2_BACK];
                    if ((attribute & 0xC000) != 0)
                        fore = colors_[ZC_PHRASE_TEXT2];
                    else if ((attribute & 0x3000) != 0)
                        fore = colors_[ZC_PHRASE_TEXT1];
                }
            }
            SetTextColor(hdc, fore);
            SetBkColor(hdc, back);
            // The box is cut to the margins while the text keeps its true x, so a run scrolled
            // partly out shows only its visible part. A run wholly outside draws nothing but still
            // advances x for the runs after it.
            RECT box{std::max(x, clip.left), cell.top, std::min(x + width, clip.right),
                     cell.bottom};
            if (box.right > box.left)
                ExtTextOut(hdc, x, y, ETO_OPAQUE | ETO_CLIPPED, &box, run.data(),
                           static_cast<int>(run.size()), nullptr);
            x += width;
        }
    }
    // ExtTextOut paints the background of its own box, so only the space beside the text is filled
    // here. In a row without text x still equals left, and the two fills together cover the whole
    // cell.
    RECT leftStrip{cell.left, cell.top, std::min(left, cell.right), cell.bottom};
    if (leftStrip.right > leftStrip.left)
        FillRect(hdc, &leftStrip, background);
    RECT rest{std::max<LONG>(x, cell.left), cell.top, cell.right, cell.bottom};
    if (rest.right > rest.left)
        FillRect(hdc, &rest, background);
}

void ZEdit::PaintSeparators(HDC hdc) {
    if ((style_ & LAYOUT_SIDE_BY_SIDE) == 0)
        return;
    RECT client{};
    GetClientRect(&client);
    // The old pen is put back before returning, so pen_ does not stay selected in a device context
    // that the caller releases.
    HGDIOBJ old = SelectObject(hdc, pen_);
    if ((style_ & LAYOUT_NUMBERS) != 0) {
        MoveToEx(hdc, layout_->SideLeft(0), 0, nullptr);
        LineTo(hdc, layout_->SideLeft(0), client.bottom);
    }
    MoveToEx(hdc, layout_->SideLeft(1), 0, nullptr);
    LineTo(hdc, layout_->SideLeft(1), client.bottom);
    SelectObject(hdc, old);
}
