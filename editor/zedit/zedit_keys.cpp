// ZEdit: keys, typed characters, caret movement, selections, deleting,
// splitting, joining and undo.
#include <algorithm>
#include <cstring>

#include "editor/sjis/sjis.h"
#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/mfc/app.h"
#include "platform/mfc/notice.h"
#include "platform/status.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

namespace {

// The typed character being assembled, shared by every editing window.
bool g_leadPending = false;
// Holds a lead byte only while g_leadPending is set. OnChar clears the flag as it takes the next
// byte, so the value left here afterwards has no meaning.
uint8_t g_lead = 0;

// JoinWithPrevious refuses a join when the two byte lengths of one side add up to this or more, so
// a total of 1024 still goes ahead and 1025 does not.
constexpr int kJoinLimit = 1025;

// Katakana that take the voiced mark (code + 1) and the semi-voiced mark
// (code + 2).
constexpr const char* kVoiced = "カキクケコサシスセソタチツテトハヒフヘホ";
constexpr const char* kSemiVoiced = "ハヒフヘホ";
// ウ is kept out of kVoiced because its voiced form is not the next code: 0x8346 is the small ェ,
// while ヴ sits apart at 0x8394.
constexpr uint16_t kKatakanaU = 0x8345;  // ウ
constexpr uint16_t kKatakanaVu = 0x8394;

// Steps through the table two bytes at a time and compares lead and trail, high byte first, with
// the cell. The literals must therefore be compiled as Shift-JIS, where カ is the pair 83 4A. The
// casts to uint8_t stop bytes of 0x80 and above from being sign-extended.
bool takes_mark(const char* table, uint16_t cell) {
    for (const char* p = table; p[0] != 0 && p[1] != 0; p += 2)
        if (((static_cast<uint8_t>(p[0]) << 8) | static_cast<uint8_t>(p[1])) == cell)
            return true;
    return false;
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative. It gives the state as of the message being handled, not the live keyboard.
bool key_down(int vk) {
    return GetKeyState(vk) < 0;
}

void clear_status_bar() {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->GetStatusBar() != nullptr)
        app->GetStatusBar()->SetWindowText("");
}

}  // namespace

// Caret places are counted in halves: character p owns halves 2p-1 and 2p, and (half + 1) / 2
// gives p back. A side with 3 characters allows halves 1 to 7, where 7 is position 4, just after
// the text. The inner max keeps the upper bound at 1 or more, as std::clamp requires.
void ZEdit::PlaceCaret(uint32_t sentence, int half, int side) {
    int length = model_->GetLength(sentence, side);
    layout_->SetCaret(sentence, std::clamp(half, 1, std::max(2 * length + 1, 1)), side);
}

// Finds the end that stays fixed when Shift extends a selection. It works from the caret's present
// place, so callers must ask before they move the caret. With no selection that can be extended,
// the caret itself becomes the anchor.
ZEdit::Click ZEdit::SelectionAnchor() const {
    Click caret;
    layout_->GetCaretRaw(&caret.sentence, &caret.half, &caret.side);
    LayoutSelection selection;
    uint16_t kind = layout_->GetSelection(&selection);
    if (kind == SELECT_NONE || (kind & SELECT_HIGHLIGHT) != 0 || kind == SELECT_NUMBERS)
        return caret;
    int position = (caret.half + 1) / 2;
    if (kind == SELECT_SOURCE || kind == SELECT_TRANSLATION) {
        // The larger position lies one past the selected text. With ends 3 and 6, a caret at
        // position 3 is anchored at half 12 and a caret at position 6 at half 6. A caret at
        // neither end starts afresh from where it stands.
        int first = std::min(selection.anchor.pos, selection.end.pos);
        int after = std::max(selection.anchor.pos, selection.end.pos);
        if (position == first)
            return Click{caret.sentence, 2 * after, caret.side};
        if (position == after)
            return Click{caret.sentence, 2 * first, caret.side};
        return caret;
    }
    // Across sentences: the end in the caret's sentence gives way to the other.
    const SelectionEnd& other =
        selection.anchor.sentence == caret.sentence ? selection.end : selection.anchor;
    if (selection.anchor.sentence != caret.sentence && selection.end.sentence != caret.sentence)
        return caret;
    return Click{other.sentence, 2 * other.pos, other.side};
}

// Finishes a key move once the caret stands in its new place. With Shift the selection is
// stretched from the anchor and click_ is left as it was; without Shift click_ follows the caret
// and the selection is dropped.
void ZEdit::AfterKeyMove(bool shift, const Click& anchor) {
    Click caret;
    layout_->GetCaretRaw(&caret.sentence, &caret.half, &caret.side);
    if (shift) {
        ExtendSelection(anchor, caret.sentence, caret.half, caret.side, 0);
        EnsureCaretVisible();
        return;
    }
    click_ = caret;
    layout_->ClearSelection();
    EnsureCaretVisible();
    Repaint(1);
}

// Copies flags, attribute and user value from one character to another in the same sentence and
// side, while the target keeps its own cell. Ctrl with Left or Right uses this to carry marks
// along with the caret.
void ZEdit::CopyMarks(uint32_t sentence, int from, int to, int side) {
    // These plain marks are what gets copied when from lies outside the text, as when Ctrl+Right
    // starts at position 1 and from is 0.
    CharInfo source{0xC000, 0, ATTR_PLAIN, USER_PLAIN};
    if (from >= 1 && from <= model_->GetLength(sentence, side))
        model_->GetCharInfo(sentence, from, &source, side);
    CharInfo target;
    if (model_->GetCharInfo(sentence, to, &target, side) < 0)
        return;
    target.flags = source.flags;
    target.attribute = source.attribute;
    target.user = source.user;
    model_->SetCharInfo(sentence, side, to, target);
    SetModified(sentence);
    layout_->RefillFrom(sentence);
    Notify(notice_, Notice::Status, IDS_ATTR_CHANGED);
}

void ZEdit::MoveLeft(bool shift, bool control) {
    uint32_t sentence;
    int half, side, x = 0, y = 0;
    layout_->GetCaretRaw(&sentence, &half, &side);
    int position = (half + 1) / 2;
    // When GetCharPoint answers 2 for the caret, it steps back a single half. From half 8 to half
    // 7 the position stays 4, so no character is passed and no marks are copied. Shift skips this
    // stop.
    if (!shift && GetCharPoint(sentence, half, side, &x, &y) == 2) {
        layout_->SetCaret(sentence, half - 1, side);
        return;
    }
    if (position > 1) {
        layout_->SetCaret(sentence, 2 * (position - 1), side);
        if (control)
            CopyMarks(sentence, position, position - 1, side);
        return;
    }
    if (sentence <= 1) {
        MessageBeep(0);
        return;
    }
    // Goes to the place after the last character of the previous sentence: 5 characters give half
    // 11, which is position 6. An empty side gives half 1.
    int length = model_->GetLength(sentence - 1, side);
    layout_->SetCaret(sentence - 1, std::max(2 * length + 1, 1), side);
}

void ZEdit::MoveRight(bool shift, bool control) {
    uint32_t sentence;
    int half, side, x = 0, y = 0;
    layout_->GetCaretRaw(&sentence, &half, &side);
    int position = (half + 1) / 2;
    int length = model_->GetLength(sentence, side);
    if (position <= length) {
        // One character may take two presses to pass. From position 3 next is 8; if GetCharPoint
        // answers 2 there, the caret stops at 7. If half 7 then answers 3, the following press can
        // go on to 8. Both halves are position 4. Shift goes straight to next.
        int next = 2 * (position + 1);
        if (shift)
            layout_->SetCaret(sentence, next, side);
        else if (GetCharPoint(sentence, next, side, &x, &y) == 2)
            layout_->SetCaret(sentence, next - 1, side);
        else if (half % 2 == 1 && half > 1 && GetCharPoint(sentence, half, side, &x, &y) == 3)
            layout_->SetCaret(sentence, half + 1, side);
        else
            layout_->SetCaret(sentence, next, side);
        if (control)
            CopyMarks(sentence, position - 1, position, side);
        return;
    }
    if (sentence >= model_->GetCount()) {
        MessageBeep(0);
        return;
    }
    // Halves 1 and 2 are both position 1, so Shift changes the half on which the caret lands but
    // not the character it stands before.
    layout_->SetCaret(sentence + 1, shift ? 1 : 2, side);
}

// Moves the caret one display line by hit-testing the neighbouring row at the same x, scrolling
// first when that row is out of view. False means the caret was not moved to a new line, and
// MoveCaret then beeps.
bool ZEdit::MoveVertically(int direction) {
    uint32_t sentence;
    int half, side, x = 0, y = 0;
    layout_->GetCaretRaw(&sentence, &half, &side);
    int form = GetCharPoint(sentence, half, side, &x, &y);
    // A form of 0 gives no usable point, so the view is brought to the caret and the point is
    // asked for once more before giving up.
    if (form == 0) {
        EnsureCaretVisible();
        form = GetCharPoint(sentence, half, side, &x, &y);
        if (form == 0)
            return false;
    }
    int pitch = Pitch();
    // Rows count from 1: with a margin of 4, a pitch of 20 and y at 44, the row is 40 / 20 + 1 =
    // 3.
    int row = (y - margin_) / pitch + 1;
    // Remembers that the caret should land on an even half. Further down an odd hit is then raised
    // by one, for example from 7 to 8, which leaves the position at 4.
    bool plusOne = form == 2 || (half + 1) / 2 == 1;
    uint32_t hitSentence = 0;
    int hitHalf = 0;
    if (direction < 0) {
        bool top = layout_->RowSentence(1) == 1 && layout_->RowLine(1) <= 1 && row == 1;
        if (top)
            return false;
        // Scrolling up a line pushes the caret's own line down a row, so row and y must follow, or
        // the hit test would aim a line too high. The downward branch makes the opposite
        // correction.
        if (row == 1 && layout_->ScrollLines(-1) == 1) {
            ++row;
            y += pitch;
        }
        if (HitTest(x, y - pitch / 2, &hitSentence, &hitHalf) != side)
            return false;
    } else {
        if (row >= layout_->Rows() && layout_->ScrollLines(1) == 1) {
            --row;
            y -= pitch;
        }
        // The row below cannot take the caret if it belongs to another sentence or, in wrapped
        // layout, if RowEnd gives kNoEnd for this side. The move then goes to the next sentence.
        bool blankBelow = layout_->RowSentence(row + 1) != sentence ||
                          ((style_ & LAYOUT_WRAPPED) != 0 && RowEnd(row + 1, side) == kNoEnd);
        if (blankBelow) {
            if (sentence >= model_->GetCount())
                return false;
            // The first line of the next sentence, at the caret's x.
            int target = 0;
            for (int r = row + 1; r <= layout_->Rows() && target == 0; ++r)
                if (layout_->RowSentence(r) == sentence + 1)
                    target = r;
            // The next sentence may begin below the visible rows. The view scrolls a line at a
            // time and the rows are searched again after each step, until its first row appears or
            // the scroll fails.
            while (target == 0 || target > layout_->Rows()) {
                if (layout_->ScrollLines(1) != 1)
                    return false;
                target = 0;
                for (int r = 1; r <= layout_->Rows() && target == 0; ++r)
                    if (layout_->RowSentence(r) == sentence + 1)
                        target = r;
            }
            if (HitTest(x, RowTop(target), &hitSentence, &hitHalf) != side)
                return false;
        } else if (HitTest(x, y + pitch + pitch / 2, &hitSentence, &hitHalf) != side) {
            return false;
        }
    }
    if (plusOne && hitHalf % 2 == 1)
        ++hitHalf;
    PlaceCaret(hitSentence, hitHalf, side);
    return true;
}

// Direction is 1 for up, 2 for down, 4 for left and 8 for right. A failed vertical move returns
// early and leaves the selection alone, whereas Left and Right go on to AfterKeyMove even when
// they only beeped at the end of the text.
void ZEdit::MoveCaret(int direction, bool shift, bool control) {
    if (!layout_ || !model_ || model_->GetCount() == 0)
        return;
    Click anchor = SelectionAnchor();
    switch (direction) {
        case 1:
        case 2:
            if (!MoveVertically(direction == 1 ? -1 : 1)) {
                MessageBeep(0);
                return;
            }
            break;
        case 4:
            MoveLeft(shift, control);
            break;
        case 8:
            MoveRight(shift, control);
            break;
        default:
            return;
    }
    AfterKeyMove(shift, anchor);
}

// Handles editing and movement keys. While words are highlighted, Backspace, Delete, Enter and the
// arrow keys merely remove the highlight, so a second press is needed for their usual effect.
void ZEdit::OnKeyDown(int vk) {
    if (!layout_ || !model_ || model_->GetCount() == 0)
        return;
    bool shift = key_down(VK_SHIFT);
    bool control = key_down(VK_CONTROL);
    uint32_t sentence;
    int position, side;
    layout_->GetCaret(&sentence, &position, &side);
    LayoutSelection selection;
    uint16_t kind = layout_->GetSelection(&selection);
    bool highlight = (kind & SELECT_HIGHLIGHT) != 0;
    uint16_t plain = kind & ~SELECT_HIGHLIGHT;
    // Taken here, before the cases below move the caret, because SelectionAnchor compares the
    // selection's ends with the caret's current position.
    Click anchor = SelectionAnchor();
    switch (vk) {
        case VK_BACK:
        case VK_DELETE:
            EnsureCaretVisible();
            if (highlight) {
                ClearHighlight();
            } else if (plain == SELECT_NUMBERS) {
            } else if (plain != SELECT_NONE) {
                DeleteSelection(1);
            } else if (vk == VK_BACK) {
                if (position > 1)
                    DeleteChar(sentence, position - 1, side);
                else if (sentence > 1)
                    JoinWithPrevious();
            } else if (position <= model_->GetLength(sentence, side)) {
                DeleteChar(sentence, position, side);
            } else if (sentence < model_->GetCount()) {
                // Delete after the last character is turned into Backspace at the start of the
                // next sentence: the caret goes there first, since JoinWithPrevious takes the
                // sentence to join from the caret.
                layout_->SetCaret(sentence + 1, 1, side);
                JoinWithPrevious();
            }
            return;
        case VK_TAB:
            // Tab crosses to the other side of the same sentence when both styles are set. Sides
            // are 0 and 1, so 1 - side swaps them.
            if ((style_ & LAYOUT_TAB_AS_CHAR) != 0 && (style_ & LAYOUT_SIDE_BY_SIDE) != 0) {
                layout_->SetCaret(sentence, 2, 1 - side);
                PlaceCaret(sentence, 2, 1 - side);
                AfterKeyMove(false, anchor);
            }
            return;
        case VK_RETURN: {
            model_->ClearEditState(0);
            // For a kind with bit 0x10, Enter deletes the selection and stops; other text
            // selections are deleted and the sentence is then split.
            if ((plain & 0x10) != 0) {
                DeleteSelection(1);
                return;
            }
            if (highlight) {
                ClearHighlight();
                return;
            }
            if (plain != SELECT_NONE && plain != SELECT_NUMBERS)
                DeleteSelection(1);
            // Enter splits only if the caret was already in view. The top row is noted before and
            // after EnsureCaretVisible, and if it changed, this press has just brought the caret
            // back on screen.
            uint32_t top = layout_->RowSentence(1);
            int topLine = layout_->RowLine(1);
            EnsureCaretVisible();
            if (top == layout_->RowSentence(1) && topLine == layout_->RowLine(1))
                SplitSentence();
            return;
        }
        case VK_PRIOR:
        case VK_NEXT:
            layout_->ScrollPage(vk == VK_PRIOR ? -1 : 1);
            Repaint(1);
            return;
        case VK_HOME:
            if (control) {
                PlaceCaret(1, 2, side);
                layout_->FillRows(1, 1);
            } else {
                PlaceCaret(sentence, 2, side);
            }
            AfterKeyMove(shift, anchor);
            return;
        case VK_END: {
            uint32_t target = control ? model_->GetCount() : sentence;
            PlaceCaret(target, 2 * model_->GetLength(target, side) + 1, side);
            AfterKeyMove(shift, anchor);
            return;
        }
        case VK_LEFT:
        case VK_RIGHT:
            if (highlight)
                ClearHighlight();
            else
                MoveCaret(vk == VK_LEFT ? 4 : 8, shift, control);
            return;
        case VK_UP:
        case VK_DOWN:
            if (highlight) {
                ClearHighlight();
            } else if (control) {
                // Ctrl with Up or Down scrolls the view by a line and leaves the caret where it
                // is.
                layout_->ScrollLines(vk == VK_UP ? -1 : 1);
                Repaint(1);
            } else {
                MoveCaret(vk == VK_UP ? 1 : 2, shift, control);
            }
            return;
        default:
            return;
    }
}

// Builds one cell from one or two WM_CHAR messages. A lead byte is stored and waits for the next
// message, so 0x83 then 0x4A becomes 0x834A. A single byte goes in the high half, so 'A' becomes
// 0x4100. Control characters other than tab go to the base class.
LRESULT ZEdit::OnChar(WPARAM wParam, LPARAM lParam) {
    uint8_t byte = static_cast<uint8_t>(wParam);
    uint16_t cell;
    if (g_leadPending) {
        g_leadPending = false;
        cell = static_cast<uint16_t>((g_lead << 8) | byte);
    } else if (IsDBCSLeadByte(byte)) {
        g_leadPending = true;
        g_lead = byte;
        return 0;
    } else if ((byte < 0x20 && byte != '\t') || byte == 0xFF) {
        return CWnd::WindowProc(WM_CHAR, wParam, lParam);
    } else {
        cell = static_cast<uint16_t>(byte << 8);
    }
    if (layout_ && model_)
        InsertTyped(cell, key_down(VK_CONTROL));
    return 0;
}

// Enters one assembled cell at the caret, replacing a text selection if there is one. Half-width
// katakana are stored full width, and a sound mark may change the preceding character instead of
// adding a new one.
void ZEdit::InsertTyped(uint16_t cell, bool control) {
    clear_status_bar();
    if (cell == ('\t' << 8) && (style_ & LAYOUT_TAB_AS_CHAR) != 0)
        return;
    uint16_t kind = layout_->GetSelection(nullptr);
    if ((kind & SELECT_HIGHLIGHT) != 0)
        ClearHighlight();
    else if (kind != SELECT_NONE && kind != SELECT_NUMBERS)
        DeleteSelection(1);
    EnsureCaretVisible();
    if (model_->GetCount() == 0)
        return;
    uint32_t sentence;
    int position, side;
    layout_->GetCaret(&sentence, &position, &side);
    uint8_t single = static_cast<uint8_t>(cell >> 8);
    if ((cell & 0xFF) == 0 && sjis_is_half_width_kana(single)) {
        // A voiced or semi-voiced mark joins the katakana before the caret.
        if ((single == 0xDE || single == 0xDF) && position > 1) {
            // Stays 0 if the previous character cannot be read, which falls outside the katakana
            // range below and so rules out a merge.
            uint16_t before = 0;
            CharInfo info;
            if (model_->GetCharInfo(sentence, position - 1, &info, side) >= 0)
                before = info.cell;
            uint16_t merged = 0;
            // With カ (0x834A) before the caret, 0xDE gives ガ (0x834B); with ハ (0x836E), 0xDF gives
            // パ (0x8370). If nothing matches, merged stays 0 and the mark is entered as a
            // character of its own.
            if (before >= 0x8341 && before <= 0x8396) {
                if (single == 0xDE && before == kKatakanaU)
                    merged = kKatakanaVu;
                else if (single == 0xDE && takes_mark(kVoiced, before))
                    merged = static_cast<uint16_t>(before + 1);
                else if (single == 0xDF && takes_mark(kSemiVoiced, before))
                    merged = static_cast<uint16_t>(before + 2);
            }
            if (merged != 0) {
                // Only the cell is changed in the info just read, so the merged character keeps
                // the marks of the one it replaces.
                info.cell = merged;
                ReplaceChar(sentence, position - 1, info, side);
                RefreshSentence(sentence, position - 1, side);
                layout_->GetCaretRaw(&click_.sentence, &click_.half, &click_.side);
                return;
            }
        }
        cell = sjis_to_full_width_char(single);
    }
    CharInfo typed{0, cell, 0, 0};
    // InsertChar is given the character to insert after, hence position - 1; the new character
    // then stands at position, which the lines below rely on.
    if (InsertChar(sentence, position - 1, typed, side) < 0) {
        SayNoRoom(sentence);
        return;
    }
    // Ctrl+Space rewrites the new blank with plain marks, the same values CopyMarks falls back on.
    if (control && cell == (' ' << 8)) {
        CharInfo plain{0xC000, cell, ATTR_PLAIN, USER_PLAIN};
        model_->SetCharInfo(sentence, side, position, plain);
    }
    layout_->GetCaretRaw(&click_.sentence, &click_.half, &click_.side);
}

// Selects from one place to another. Within one sentence and side position2 names the last
// character included, so 2 to 4 is stored as 2 to 5; otherwise it is stored as given. A caretMode
// of 1 puts the caret at the start, 2 puts it after the end, and other values leave it alone.
void ZEdit::SetSelection(uint32_t sentence1, int position1, int side1, uint32_t sentence2,
                         int position2, int side2, int caretMode) {
    if (!layout_)
        return;
    bool one = sentence1 == sentence2 && side1 == side2;
    int end = one ? position2 + 1 : position2;
    layout_->SetSelection(
        SelectionEnd{sentence1, static_cast<uint16_t>(position1), static_cast<uint16_t>(side1)},
        SelectionEnd{sentence2, static_cast<uint16_t>(end), static_cast<uint16_t>(side2)}, 0);
    if (caretMode == 1)
        PlaceCaret(sentence1, 2 * position1, side1);
    else if (caretMode == 2)
        PlaceCaret(sentence2, 2 * position2 + 1, side2);
    Repaint(1);
}

uint16_t ZEdit::GetSelection(LayoutSelection* out) const {
    return layout_ ? layout_->GetSelection(out) : SELECT_NONE;
}

uint16_t ZEdit::GetSelectionFlags() const {
    return GetSelection(nullptr);
}

// Reduces the kind bits to 0 for none, 2 for number selections and kinds with bit 0x10, 3 for
// source text and 1 for the rest. The 0x10 test comes first, so it wins over the source bit.
int ZEdit::GetSelectionKind() const {
    uint16_t kind = GetSelection(nullptr) & ~SELECT_HIGHLIGHT;
    if (kind == SELECT_NONE)
        return 0;
    if ((kind & 0x10) != 0 || kind == SELECT_NUMBERS)
        return 2;
    return (kind & SELECT_SOURCE) != 0 ? 3 : 1;
}

// Gives the sentence range in ascending order, whichever way the selection was made. Look at the
// returned kind first: the two numbers mean nothing when it is SELECT_NONE.
uint16_t ZEdit::GetSelectedSentences(uint32_t* firstOut, uint32_t* lastOut) const {
    LayoutSelection selection;
    uint16_t kind = GetSelection(&selection);
    *firstOut = std::min(selection.anchor.sentence, selection.end.sentence);
    *lastOut = std::max(selection.anchor.sentence, selection.end.sentence);
    return kind;
}

// Side 0 or 1 selects that side alone, while 2 runs from side 0 of the first sentence to side 1 of
// the last. The end is the last side's length plus 1, one past its final character.
void ZEdit::SelectAll(int side) {
    if (!model_ || model_->GetCount() == 0)
        return;
    uint32_t last = model_->GetCount();
    int first = side == 2 ? 0 : side;
    int lastSide = side == 2 ? 1 : side;
    layout_->SetSelection(
        SelectionEnd{1, 1, static_cast<uint16_t>(first)},
        SelectionEnd{last, static_cast<uint16_t>(model_->GetLength(last, lastSide) + 1),
                     static_cast<uint16_t>(lastSide)},
        0);
    Repaint(1);
}

std::string ZEdit::GetSelectedText(int side) {
    if (!layout_)
        return {};
    SentenceBuffer text(SB_WORK_MAX, SB_FLAGS);
    layout_->GetSelectedText(text, side);
    char bytes[SB_WORK_MAX + 1];
    text.GetStringInto(bytes, sizeof bytes);
    return bytes;
}

// Turns the layout's selection, whose ends may be in either order, into a record that runs
// forward. A selection within one side also changes from an end one past the text to an inclusive
// one, so 2 to 5 becomes 2 to 4.
SelectionRecord ZEdit::SelectionAsRecord() const {
    LayoutSelection selection;
    uint16_t kind = layout_->GetSelection(&selection);
    SelectionRecord record{};
    record.kind = kind;
    const SelectionEnd* first = &selection.anchor;
    const SelectionEnd* last = &selection.end;
    if (last->sentence < first->sentence ||
        (last->sentence == first->sentence && last->pos < first->pos))
        std::swap(first, last);
    record.firstSentence = first->sentence;
    record.firstPos = first->pos;
    record.firstSide = first->side;
    record.lastSentence = last->sentence;
    record.lastPos = last->pos;
    record.lastSide = last->side;
    if ((kind & ~SELECT_HIGHLIGHT) == SELECT_SOURCE ||
        (kind & ~SELECT_HIGHLIGHT) == SELECT_TRANSLATION)
        record.lastPos = static_cast<uint16_t>(last->pos - 1);  // the last selected character
    return record;
}

// Removes the selected text through the model and rebuilds the rows and caret from its answer.
// Returns 0 when there is nothing to delete and a negative value on failure. A nonzero commit
// clears the model's edit state first.
int ZEdit::DeleteSelection(int commit) {
    if (!layout_ || !model_)
        return -1;
    if (commit != 0)
        model_->ClearEditState(0);
    uint16_t kind = layout_->GetSelection(nullptr) & ~SELECT_HIGHLIGHT;
    if (kind == SELECT_NONE || kind == SELECT_NUMBERS)
        return 0;
    SelectionRecord record = SelectionAsRecord();
    record.kind = kind;
    CaretRecord caret{};
    WaitCursor(1);
    int result = model_->DeleteSelection(record, &caret);
    WaitCursor(0);
    if (result < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_DELETE_FAILED);
        return result;
    }
    uint32_t count = model_->GetCount();
    // The deletion may have shortened the list below the first selected sentence, so the number is
    // held to the new count.
    SetModified(std::min(record.firstSentence, count));
    layout_->ResetState();
    // The inner max matters when no sentence is left: a count of 0 would give std::clamp an upper
    // bound below its lower bound, which is undefined.
    layout_->RefillFrom(
        std::clamp<uint32_t>(record.firstSentence, 1, std::max<uint32_t>(count, 1)));
    uint32_t at = std::clamp<uint32_t>(caret.sentence, 1, std::max<uint32_t>(count, 1));
    PlaceCaret(at, caret.halfPos, caret.side);
    layout_->GetCaretRaw(&click_.sentence, &click_.half, &click_.side);
    EnsureCaretVisible();
    Repaint(1);
    Notify(notice_, Notice::Status, IDS_DELETE_DONE);
    return result;
}

int ZEdit::SplitSentence() {
    if (!layout_ || !model_)
        return -1;
    uint16_t kind = layout_->GetSelection(nullptr) & ~SELECT_HIGHLIGHT;
    if (kind == SELECT_SOURCE || kind == SELECT_TRANSLATION)
        DeleteSelection(1);
    // Read after the selection is gone, because DeleteSelection moves the caret and the split
    // belongs at the new place.
    uint32_t sentence;
    int position, side;
    layout_->GetCaret(&sentence, &position, &side);
    int result = model_->SplitSentence(sentence, position, side);
    if (result < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Warning, IDS_SPLIT_LIMIT);
        Repaint(1);
        return result;
    }
    // Sentences after the split move up by one, so a marker on 7 becomes 8 when sentence 4 is
    // split. A marker on 4 itself stays with the first part.
    if (marker_ > sentence)
        ++marker_;
    SetModified(sentence);
    layout_->ResetState();
    layout_->RefillFrom(sentence);
    layout_->SetCaret(sentence + 1, 2, side);
    layout_->GetCaretRaw(&click_.sentence, &click_.half, &click_.side);
    EnsureCaretVisible();
    Repaint(1);
    return result;
}

// Joins the caret's sentence to the one before it and leaves the caret where the second text
// begins. Lengths are checked on both sides before the model is asked to change anything.
int ZEdit::JoinWithPrevious() {
    uint32_t sentence;
    int position, side;
    if (!layout_ || !model_)
        return -1;
    layout_->GetCaret(&sentence, &position, &side);
    if (sentence < 2 || sentence > model_->GetCount())
        return -1;
    for (int s = 0; s < 2; ++s) {
        if (model_->GetByteLength(sentence - 1, 0, s) + model_->GetByteLength(sentence, 0, s) >=
            kJoinLimit) {
            MessageBeep(0);
            Notify(notice_, Notice::Warning, IDS_JOIN_TOO_LONG);
            return ST_ED_SIDE_TOO_LONG;
        }
    }
    // Both lengths must be measured before the join, since they are needed later to find where the
    // second text starts.
    int before = model_->GetLength(sentence - 1, side);
    int second = model_->GetLength(sentence, side);
    // The first attempt passes 0 and may come back with ST_ED_PHRASES_LOST. The user is then
    // asked, and only a yes repeats the call with 1.
    int result = model_->JoinSentences(sentence, side, 0);
    if (result == ST_ED_PHRASES_LOST) {
        if (Notify(notice_, Notice::YesNo, IDS_JOIN_TAGS_LOST) != 1) {
            Notify(notice_, Notice::Status, IDS_JOIN_CANCELLED);
            return result;
        }
        result = model_->JoinSentences(sentence, side, 1);
    }
    if (result == ST_ED_SIDE_TOO_LONG) {
        // The blank between the two texts made the joined side too long.
        MessageBeep(0);
        Notify(notice_, Notice::Warning, IDS_JOIN_TOO_LONG);
        return result;
    }
    if (result < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Warning, IDS_JOIN_FAILED);
        return result;
    }
    SetModified(sentence - 1);
    // A marker on the joined sentence or a later one moves down by one, so one on the joined
    // sentence passes to the sentence that took in its text.
    if (marker_ >= sentence)
        --marker_;
    int joined = model_->GetLength(sentence - 1, side);
    // Counting back from the end allows for a blank put between the texts: lengths 5 and 3 joined
    // to 9 give 6 + 1 = 7, the first character of the second text. The max keeps the start from
    // falling inside the first text.
    int start = std::max(joined - second, before) + 1;
    layout_->ResetState();
    layout_->RefillFrom(sentence - 1);
    PlaceCaret(sentence - 1, 2 * start, side);
    layout_->GetCaretRaw(&click_.sentence, &click_.half, &click_.side);
    EnsureCaretVisible();
    Repaint(1);
    return result;
}

bool ZEdit::CanUndo() const {
    return model_ && model_->GetEditState() != 0;
}

// Reverts the last edit through the model and puts the caret where the returned record begins. The
// marker is dropped, and a failure in the model is reported as -1 whatever its code was.
int ZEdit::Undo() {
    if (!CanUndo())
        return -1;
    // A paste whose record carries SEL_NO_UNDO is not passed to the model's Undo; ResetContent
    // handles it instead.
    if ((model_->GetEditState() & ES_PASTE) != 0 && (model_->undoRecord.kind & SEL_NO_UNDO) != 0) {
        ResetContent(0);
        return 0;
    }
    layout_->ResetState();
    marker_ = 0;
    SelectionRecord record{};
    WaitCursor(1);
    int result = model_->Undo(&record);
    WaitCursor(0);
    if (result < 0) {
        Repaint(1);
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_UNDO_FAILED);
        return -1;
    }
    uint32_t count = model_->GetCount();
    layout_->RefillFrom(
        std::clamp<uint32_t>(record.firstSentence, 1, std::max<uint32_t>(count, 1)));
    // The sentence is held within the present count and the position raised to 1 at least, so a
    // record with position 0 puts the caret at half 2.
    PlaceCaret(std::clamp<uint32_t>(record.firstSentence, 1, std::max<uint32_t>(count, 1)),
               2 * std::max<int>(record.firstPos, 1), record.firstSide);
    layout_->GetCaretRaw(&click_.sentence, &click_.half, &click_.side);
    EnsureCaretVisible();
    Repaint(1);
    Notify(notice_, Notice::Status, IDS_UNDO_DONE);
    return result;
}

void ZEdit::HighlightWords(uint32_t sentence, const WordSpans& spans) {
    if (!layout_)
        return;
    layout_->HighlightWords(sentence, spans);
    Repaint(1);
}

// Drops the selection along with the highlight, so a caller that needs the selected range must
// read it first.
void ZEdit::ClearHighlight() {
    if (!layout_)
        return;
    layout_->ClearHighlight();
    layout_->ClearSelection();
    Repaint(1);
}

void ZEdit::ClearCurrentMarker(int force) {
    // The old number is kept for the redraw, and the marker is zeroed first so that the rows are
    // repainted without it. Unless forced, the redraw is skipped while sentence numbers are
    // selected.
    uint32_t old = marker_;
    marker_ = 0;
    if (force != 0 || (GetSelection(nullptr) & ~SELECT_HIGHLIGHT) != SELECT_NUMBERS)
        RedrawRowsOf(old);
}
