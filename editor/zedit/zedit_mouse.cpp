// ZEdit: scrolling, the mouse, drag scrolling on the timer, and selection
// from a point.
#include <algorithm>
#include <cstdlib>

#include "editor/zedit/zedit.h"
#include "platform/mfc/app.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

namespace {

// The line of a sentence that holds a character position on a side.
int line_of(EditLayout& layout, uint32_t sentence, int position, int side) {
    int lines = layout.LineCount(sentence);
    int found = 1;
    for (int line = 1; line < lines; ++line) {
        int end1 = kNoEnd, end2 = kNoEnd;
        if (layout.GetLineEnds(line, &end1, &end2) != static_cast<int>(sentence))
            break;
        // The two sides of a pair wrap on their own, so one can run out of lines first. kNoEnd
        // marks that, and the last line that did have an end is kept as the answer.
        int end = side == 0 ? end1 : end2;
        if (end == kNoEnd)
            break;
        found = line;
        if (position <= end)
            break;
    }
    return found;
}

}  // namespace

void ZEdit::OnVScroll(int code, int position) {
    if (redrawLock_ > 0 || !layout_)
        return;
    switch (code) {
        case SB_LINEUP:
            layout_->ScrollLines(-1);
            break;
        case SB_LINEDOWN:
            layout_->ScrollLines(1);
            break;
        case SB_PAGEUP:
            layout_->ScrollPage(-1);
            break;
        case SB_PAGEDOWN:
            layout_->ScrollPage(1);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The thumb position is used directly as a sentence number. Sentences count from 1, so
            // a thumb at 0 is raised to 1. ScrollToSentence repaints, hence the return in place of
            // a break.
            ScrollToSentence(static_cast<uint32_t>(std::max(position, 1)));
            return;
        case SB_TOP:
            layout_->FillRows(1, 1);
            break;
        case SB_BOTTOM:
            layout_->FillRows(model_->GetCount(), 1);
            break;
        default:
            return;
    }
    Repaint(1);
}

// Horizontal scrolling exists only for unwrapped text. A line step is an eighth of the width
// inside the margins and a page step a half, so 800 usable units give 100 and 400. SB_THUMBTRACK
// falls to the default, so the text moves once the thumb is released.
void ZEdit::OnHScroll(int code, int position) {
    if (redrawLock_ > 0 || !layout_ || (style_ & LAYOUT_WRAPPED) != 0)
        return;
    int usable = layout_->Width() - 2 * margin_;
    int at = layout_->HScrollPos();
    switch (code) {
        case SB_LINELEFT:
            at -= usable / 8;
            break;
        case SB_LINERIGHT:
            at += usable / 8;
            break;
        case SB_PAGELEFT:
            at -= usable / 2;
            break;
        case SB_PAGERIGHT:
            at += usable / 2;
            break;
        case SB_THUMBPOSITION:
            at = position;
            break;
        default:
            return;
    }
    // The steps above may run below 0 or past the limit; this clamp is the one place that bounds
    // them.
    layout_->SetHScroll(std::clamp(at, 0, ZEDIT_HSCROLL_MAX), 0);
    Repaint(1);
}

void ZEdit::ScrollToSentence(uint32_t sentence) {
    if (!layout_)
        return;
    layout_->FillRows(sentence, 1);
    Repaint(1);
}

// Scrolls only as far as needed to show a position. Mode 1 puts the sentence on the first row
// instead, but it too does nothing when the GetCharPoint test finds the position already on view.
void ZEdit::ScrollToPosition(uint32_t sentence, int position, int side, int mode) {
    if (!layout_ || sentence == 0 || sentence > model_->GetCount())
        return;
    int x = 0, y = 0;
    // The layout counts in halves: 2p is the left edge of character p and 2p + 1 its right edge.
    // Position 3 becomes 6, and anything at or below 0 becomes 1, the front of the text.
    int half = position <= 0 ? 1 : 2 * position;
    if (GetCharPoint(sentence, half, side, &x, &y) != 0)
        return;
    if (mode == 1) {
        layout_->FillRows(sentence, 1);
        Repaint(1);
        return;
    }
    int line = line_of(*layout_, sentence, position, side);
    uint32_t top = layout_->RowSentence(1);
    // A target above the first row is brought to the top, any other to the bottom, so the view
    // moves the shorter way. In wrapped text the first row may start inside the sentence, so lines
    // of the same sentence are compared as well.
    bool above = sentence < top ||
                 (sentence == top && (style_ & LAYOUT_WRAPPED) != 0 && line < layout_->RowLine(1));
    if (above)
        layout_->FillRows(sentence, line);
    else
        layout_->ShowLineAtBottom(sentence, line);
    Repaint(1);
}

// Hides the caret while the rows may move and shows it again afterwards, on both outcomes. The raw
// half position is used for the test, then turned into a character position for ScrollToPosition.
void ZEdit::EnsureCaretVisible() {
    if (!layout_)
        return;
    ShowCaret(0);
    uint32_t sentence;
    int half, side;
    layout_->GetCaretRaw(&sentence, &half, &side);
    int x = 0, y = 0;
    if (GetCharPoint(sentence, half, side, &x, &y) == 0)
        ScrollToPosition(sentence, (half + 1) / 2, side, 0);
    ShowCaret(1);
}

void ZEdit::ClearSelection() {
    if (layout_ && layout_->ClearSelection())
        Repaint(1);
}

// Selects whole sentences through the number column: position 0, side 4 and SELECT_NUMBERS. The
// ends go on in the order given, and an upward number drag passes a first that is greater than
// last.
void ZEdit::SelectSentences(uint32_t first, uint32_t last) {
    if (!layout_)
        return;
    layout_->SetSelection(SelectionEnd{first, 0, 4}, SelectionEnd{last, 0, 4}, SELECT_NUMBERS);
    Repaint(1);
}

// Shared by the two public forms, which test layout_ first; this one does not. Caret modes 1 and 2
// also move the caret to the new end, any other value leaves it alone.
void ZEdit::ExtendSelection(const Click& anchor, uint32_t sentence, int half, int side,
                            int caretMode) {
    // Rounding up makes the two names of one gap equal: half 5, the right edge of character 2, and
    // half 6, the left edge of character 3, both give 3. Comparing raw halves would leave an empty
    // selection where it should be cleared.
    uint16_t from = static_cast<uint16_t>((anchor.half + 1) / 2);
    uint16_t to = static_cast<uint16_t>((half + 1) / 2);
    if (anchor.sentence == sentence && anchor.side == side && from == to) {
        layout_->ClearSelection();
    } else {
        layout_->SetSelection(
            SelectionEnd{anchor.sentence, from, static_cast<uint16_t>(anchor.side)},
            SelectionEnd{sentence, to, static_cast<uint16_t>(side)}, 0);
    }
    if (caretMode == 1 || caretMode == 2)
        layout_->SetCaret(sentence, half, side);
    Repaint(1);
}

// The anchor is wherever the caret is now. With caret mode 1 or 2 the caret moves, so a second
// call starts from the new place; ExtendSelectionFromClick keeps its anchor in click_ across
// calls.
void ZEdit::ExtendSelectionToCaret(uint32_t sentence, int halfPosition, int side, int caretMode) {
    if (!layout_)
        return;
    Click caret;
    layout_->GetCaretRaw(&caret.sentence, &caret.half, &caret.side);
    ExtendSelection(caret, sentence, halfPosition, side, caretMode);
}

void ZEdit::ExtendSelectionFromClick(uint32_t sentence, int halfPosition, int side, int caretMode) {
    if (layout_)
        ExtendSelection(click_, sentence, halfPosition, side, caretMode);
}

// The grip is five units wide, two on either side of the left edge of side 1, and is absent when
// that side has no width.
bool ZEdit::OnDivider(int x) const {
    return layout_ && layout_->SideWidth(1) > 0 && std::abs(x - layout_->SideLeft(1)) <= 2;
}

void ZEdit::OnSetCursor() {
    // The pointer's own point: WM_SETCURSOR comes before the move that
    // carries it, also while hovering with no button down.
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(m_hWnd, &at);
    // The drag mode is tested too, so the sizing cursor stays while a dragged divider lags behind
    // the pointer or has reached its limit.
    if (OnDivider(at.x) || dragMode_ == ZDRAG_DIVIDER) {
        ::SetCursor(LoadCursor(nullptr, "sizewe"));
        return;
    }
    uint32_t sentence;
    int half;
    int area = HitTest(at.x, at.y, &sentence, &half);
    int index = area == ZHIT_SOURCE || area == ZHIT_TRANSLATION ? 1
                : area == ZHIT_NUMBER                           ? 2
                : area == ZHIT_LOCK                             ? 3
                                                                : 0;
    ::SetCursor(cursors_[index]);
}

// The sentence of the row under y itself (0 below the last sentence).
static uint32_t row_sentence_at(const EditLayout& layout, int y, int margin, int pitch) {
    if (layout.Rows() == 0)
        return 0;
    // With margin 4 and pitch 20, y = 47 gives 43 / 20 + 1 = row 3. The clamp lets a point above
    // or below the rows count as the first or last row, which drags outside the window rely on.
    int row = std::clamp((y - margin) / pitch + 1, 1, layout.Rows());
    return layout.RowSentence(y < margin ? 1 : row);
}

// Starts every drag: the area hit picks dragMode_, and OnMouseMove, DragStep and OnLButtonUp act
// on that mode. The capture keeps moves and the release coming when the pointer leaves the window.
void ZEdit::OnLButtonDown(int x, int y, bool shift) {
    if (!layout_)
        return;
    SetFocus();
    SetCapture();
    if (OnDivider(x)) {  // the line between the sides is dragged
        dragMode_ = ZDRAG_DIVIDER;
        return;
    }
    lastPoint_ = POINT{x, y};
    ShowCaret(0);
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->GetStatusBar() != nullptr)
        app->GetStatusBar()->SetWindowText("");
    uint32_t sentence;
    int half;
    int area = HitTest(x, y, &sentence, &half);
    if (area == ZHIT_SOURCE || area == ZHIT_TRANSLATION) {
        if (shift) {
            uint32_t caretSentence;
            int caretPosition, caretSide;
            layout_->GetCaret(&caretSentence, &caretPosition, &caretSide);
            // HitTest's area for text doubles as the side number, so it is compared with the
            // caret's side directly. A shift click on the caret's own place leaves nothing to
            // select.
            if (caretSentence == sentence && caretPosition == (half + 1) / 2 && caretSide == area) {
                ClearSelection();
            } else {
                // A shift click keeps click_ as the anchor and starts no drag, so further shift
                // clicks stretch or shrink the selection from the same plain click.
                layout_->SetCaret(click_.sentence, click_.half, click_.side);
                ExtendSelectionFromClick(sentence, half, area, 2);
            }
        } else {
            ClearSelection();
            click_ = Click{sentence, half, area};
            dragMode_ = ZDRAG_TEXT;
            layout_->SetCaret(sentence, half, area);
            EnsureCaretVisible();
        }
    } else if (area == ZHIT_NUMBER) {
        uint32_t at = row_sentence_at(*layout_, y, margin_, Pitch());
        if (at != 0) {
            numberAnchor_ = at;
            dragMode_ = ZDRAG_NUMBER;
            SelectSentences(at, at);
        }
    } else if (area == ZHIT_LOCK) {
        uint32_t at = row_sentence_at(*layout_, y, margin_, Pitch());
        if (at != 0) {
            // The mode and the sentence must be set before SetLockPressed, which compares the mode
            // and redraws the rows of pressedLock_.
            dragMode_ = ZDRAG_LOCK;
            pressedLock_ = at;
            SetLockPressed(true);
        }
    }
    ShowCaret(1);
}

void ZEdit::SetLockPressed(bool pressed) {
    // During a lock drag this runs on each move, so an unchanged state returns early and the rows
    // are redrawn only when the pointer enters or leaves the pressed lock.
    if (overPressedLock_ == pressed && dragMode_ == ZDRAG_LOCK)
        return;
    overPressedLock_ = pressed;
    RedrawRowsOf(pressedLock_);
}

const Region& ZEdit::DragArea() const {
    switch (dragMode_) {
        case ZDRAG_LOCK:
            return regions_[1];
        case ZDRAG_NUMBER:
            return regions_[2];
        case ZDRAG_TEXT:
            return regions_[3 + click_.side];
        default:
            return regions_[0];
    }
}

// Tells on which sides a point lies outside the drag area: 1 above, 2 below, 4 left, 8 right. Two
// can combine, so above and to the right is 9. The right and bottom bounds count as outside, as
// usual for a RECT.
int ZEdit::EdgeFlags(int x, int y) const {
    RECT box = DragArea().Bounds();
    int flags = 0;
    if (y < box.top)
        flags |= 1;
    else if (y >= box.bottom)
        flags |= 2;
    if (x < box.left)
        flags |= 4;
    else if (x >= box.right)
        flags |= 8;
    return flags;
}

void ZEdit::OnMouseMove(int x, int y) {
    if (dragMode_ == ZDRAG_NONE)
        return;
    if (dragMode_ == ZDRAG_DIVIDER) {
        const int room = layout_->SideWidth(0) + layout_->SideWidth(1);
        // The share is in thousandths of both sides together: 300 from the left edge with 1200 of
        // room gives 250. Testing room first avoids a division by zero.
        if (room > 0 && layout_->SetDividerShare((x - layout_->SideLeft(0)) * 1000 / room))
            Repaint(1);
        return;
    }
    lastPoint_ = POINT{x, y};
    // Inside the area each move takes a step at once. Outside it the timer sets the pace and a
    // move just records the point, so the scroll speed does not depend on how much the mouse is
    // moved.
    if (EdgeFlags(x, y) == 0) {
        if (dragTimer_ != 0)
            KillTimer(dragTimer_);
        dragTimer_ = 0;
        DragStep();
    } else if (dragTimer_ == 0) {
        dragTimer_ = SetTimer(ZEDIT_DRAG_TIMER, ZEDIT_DRAG_INTERVAL);
    }
}

// One step of a drag, worked out from lastPoint_ alone, so it can be repeated while the pointer
// stands still. OnLButtonUp also runs it once to settle the final state.
void ZEdit::DragStep() {
    if (!layout_ || dragMode_ == ZDRAG_NONE)
        return;
    int x = lastPoint_.x, y = lastPoint_.y;
    int edges = EdgeFlags(x, y);
    lastEdges_ = edges;
    if (dragMode_ == ZDRAG_LOCK) {
        uint32_t sentence;
        int half;
        bool over = HitTest(x, y, &sentence, &half) == ZHIT_LOCK &&
                    row_sentence_at(*layout_, y, margin_, Pitch()) == pressedLock_;
        SetLockPressed(over);
        return;
    }
    if (dragMode_ == ZDRAG_TEXT) {
        RECT box = DragArea().Bounds();
        // The x is pulled into the text area so that a pointer beyond its left or right edge still
        // finds a character. The inner max keeps the upper bound from falling below the lower one
        // when the area is empty, which std::clamp requires.
        int cx = std::clamp<int>(x, box.left, std::max<int>(box.right - 1, box.left));
        uint32_t sentence;
        int half;
        if (HitTest(cx, y, &sentence, &half) != click_.side)
            return;
        // Back on the character gap where the drag began, the selection is dropped, so a press
        // with a slight tremble selects nothing.
        if (edges == 0 && sentence == click_.sentence && (half + 1) / 2 == (click_.half + 1) / 2) {
            ClearSelection();
            return;
        }
        if ((edges & 1) != 0)
            layout_->ScrollLines(-1);
        else if ((edges & 2) != 0)
            layout_->ScrollLines(1);
        ExtendSelectionFromClick(sentence, half, click_.side, 2);
        return;
    }
    // Number-column drag.
    if ((edges & (4 | 8)) != 0 && (edges & (1 | 2)) == 0) {
        // Leaving the number column sideways cancels the selection but not the drag: coming back
        // selects again, while a release out here finds no number selection in OnLButtonUp.
        layout_->ClearSelection();
        Repaint(1);
        return;
    }
    if ((edges & 1) != 0) {
        // The minimum keeps the range from turning round when the anchor is still above the first
        // row: top row 12 and anchor 10 select just 10. The selection is set before the scroll, so
        // the row uncovered now joins on the next step.
        SelectSentences(std::min(layout_->RowSentence(1), numberAnchor_), numberAnchor_);
        layout_->ScrollLines(-1);
        Repaint(1);
    } else if ((edges & 2) != 0) {
        uint32_t last = layout_->LastSentence(nullptr);
        layout_->SetSelection(SelectionEnd{numberAnchor_, 0, 4}, SelectionEnd{last, 0, 4},
                              SELECT_NUMBERS);
        layout_->ScrollLines(1);
        Repaint(1);
    } else {
        uint32_t sentence = row_sentence_at(*layout_, y, margin_, Pitch());
        if (sentence == 0)
            sentence = layout_->LastSentence(nullptr);
        SelectSentences(numberAnchor_, sentence);
    }
}

void ZEdit::OnLButtonUp() {
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    if (dragMode_ == ZDRAG_DIVIDER) {
        dragMode_ = ZDRAG_NONE;
        return;
    }
    if (dragTimer_ != 0)
        KillTimer(dragTimer_);
    dragTimer_ = 0;
    // The last step must come before dragMode_ is cleared, since DragStep returns at once without
    // a mode. It uses the last recorded point, as the release brings none.
    DragStep();
    int mode = dragMode_;
    dragMode_ = ZDRAG_NONE;
    if (mode == ZDRAG_LOCK) {
        // The result is saved before the flag is reset, and the lock is drawn released before the
        // toggle. Letting go away from the pressed lock therefore changes nothing.
        bool toggle = overPressedLock_;
        overPressedLock_ = false;
        RedrawRowsOf(pressedLock_);
        if (toggle)
            ToggleLock(pressedLock_);
        pressedLock_ = 0;
    } else if (mode == ZDRAG_NUMBER) {
        LayoutSelection selection;
        // The highlight bit is masked out because it may accompany a number selection. Only when
        // the drag ended with sentences selected does the number click go ahead.
        if ((layout_->GetSelection(&selection) & ~SELECT_HIGHLIGHT) == SELECT_NUMBERS) {
            ShowCaret(1);
            OnSentenceNumberClick(0, 0);
        } else {
            ClearSelection();
        }
    } else if (mode != ZDRAG_NONE) {
        Repaint(1);
    }
}

void ZEdit::OnLButtonDblClk(int x, int y) {
    // Windows sends a double click in place of the second press, so the divider, locks and numbers
    // hand it on as a plain press. Otherwise every second quick click there would be lost.
    if (OnDivider(x)) {  // a second press on the divider drags it too
        OnLButtonDown(x, y, false);
        return;
    }
    uint32_t sentence;
    int half;
    int area = HitTest(x, y, &sentence, &half);
    if (area == ZHIT_LOCK || area == ZHIT_NUMBER) {
        OnLButtonDown(x, y, false);
        return;
    }
    if (area == ZHIT_NONE) {
        NotifyText(notice_, Notice::Info, "何もないよ: Ｘ座標 = %d, Ｙ座標\t= %d", x, y);
        return;
    }
    // The character under the point: none right of its line's last one.
    int position = half / 2;
    // The half 2p + 1 gives the right edge of character p. A point at or beyond it is in the blank
    // space after the text, and position 0 then leads to the notice that there is no character.
    int after = 0, top = 0;
    if (GetCharPoint(sentence, 2 * position + 1, area, &after, &top) == 0 || x >= after)
        position = 0;
    CharInfo info;
    if (position < 1 || position > model_->GetLength(sentence, area) ||
        model_->GetCharInfo(sentence, position, &info, area) < 0) {
        NotifyText(notice_, Notice::Info,
                   "対応する文字はありません。\n%u 行目の %d 文字目、位置 %d",
                   static_cast<unsigned>(sentence), (half + 1) / 2, half);
        return;
    }
    uint16_t s = static_cast<uint16_t>(area);
    // The end of a selection is exclusive, so position to position + 1 covers just the one
    // character.
    layout_->SetSelection(SelectionEnd{sentence, static_cast<uint16_t>(position), s},
                          SelectionEnd{sentence, static_cast<uint16_t>(position + 1), s}, 0);
    Repaint(1);
    char text[3] = {static_cast<char>(info.cell >> 8), static_cast<char>(info.cell & 0xFF), 0};
    NotifyText(notice_, Notice::Info,
               "文字=%s, タイプ=0x%04x, 属性=0x%04x, 拡張=0x%04x\n%u 行目の %d 文字目", text,
               info.flags, info.attribute, info.user, static_cast<unsigned>(sentence), position);
}
