// ZEdit: creation, fonts, colours, regions, the caret, hit testing and the
// operations shared with the owner.
#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"

#include <algorithm>
#include <new>

#include "editor/phrase/phrase_table.h"
#include "editor/sjis/sjis.h"
#include "editor/workfile/workfile.h"
#include "platform/mfc/notice.h"
#include "platform/win/clipboard.h"
#include "platform/win/ime.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

// The caret's show count and shown flag, shared by every editing window.
int g_caretCount = 0;
// A GUI thread has one caret, not one per window, so the state is kept outside the class.
bool g_caretShown = false;

constexpr int kScratchSize = 16383;

// A cell holds a single-byte character in its high byte (a tab is 0x0900); a nonzero low byte is
// the second half of a double-byte character.
bool double_byte(uint16_t cell) {
    return (cell & 0xFF) != 0;
}

}  // namespace

ZEdit::ZEdit(CWnd* parent, uint16_t style, int left, int top, int right, int bottom) {
    // With a null parent only the defaults are set and Create has to be called later. Until it
    // succeeds layout_ and model_ are null, which is why many methods test them.
    InitMembers();
    if (parent != nullptr)
        Create(parent, style, left, top, right, bottom);
}

ZEdit::~ZEdit() {
    // The composition window is moved away while the window handle still exists; after
    // DestroyWindow there would be no input context to ask for.
    if (m_hWnd != nullptr) {
        COMPOSITIONFORM form;
        form.dwStyle = CFS_POINT;
        form.ptCurrentPos = POINT{-1, -1};
        HIMC context = ImmGetContext(m_hWnd);
        ImmSetCompositionWindow(context, &form);
        ImmReleaseContext(m_hWnd, context);
        DestroyWindow();
    }
    // The order follows the pointers handed out in Create: the layout was given the model, and the
    // model the work file, so the file is closed after both are gone.
    layout_.reset();
    model_.reset();
    phrases_.reset();
    if (workFile_ != nullptr)
        wrk_close(workFile_);
    FreeDrawingObjects();
}

void ZEdit::InitMembers() {
    HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
    GetFontDescription(static_cast<HFONT>(stock), &font_);
    // The Shift-JIS character set is forced here and again in SetFont, whatever font description
    // comes in.
    font_.lfCharSet = SHIFTJIS_CHARSET;
}

BOOL ZEdit::Create(CWnd* parent, uint16_t style, int left, int top, int right, int bottom) {
    parent_ = parent;
    style_ = style;
    // These are distances from the parent's four edges, not coordinates. FitToParent uses them
    // again when the parent changes size. In a parent 800 wide, left 10 and right 20 put the
    // window from 10 to 780.
    outer_[0] = left;
    outer_[1] = top;
    outer_[2] = right;
    outer_[3] = bottom;
    margin_ = ZEDIT_INNER_MARGIN;

    DWORD windowStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
    // Only the wrapped side-by-side layout, with both bits set, goes without a horizontal scroll
    // bar.
    if ((style & (LAYOUT_WRAPPED | LAYOUT_SIDE_BY_SIDE)) != (LAYOUT_WRAPPED | LAYOUT_SIDE_BY_SIDE))
        windowStyle |= WS_HSCROLL;
    if ((style & 0x0001) != 0)
        windowStyle |= WS_BORDER;
    RECT parentArea{};
    parent->GetClientRect(&parentArea);
    RECT rect{parentArea.left + left, parentArea.top + top, parentArea.right - right,
              parentArea.bottom - bottom};
    if (!CWnd::Create(nullptr, "", windowStyle, rect, parent, 1))
        return FALSE;

    // The steps from here build on each other: the phrase table needs the model, the layout needs
    // the model and the character sizes measured by MakeDrawingObjects, and BuildRegions needs the
    // layout.
    model_ = std::make_unique<TextModel>(style);
    phrases_ = std::make_unique<PhraseTable>(*model_);
    model_->SetPhraseTable(phrases_.get());

    MakeDrawingObjects();
    RECT client{};
    GetClientRect(&client);
    layout_ =
        std::make_unique<EditLayout>(this, model_.get(), style, 8, charWidth_, lineHeight_, 0,
                                     client.right, client.bottom, margin_, 0, ZEDIT_HSCROLL_MAX);
    BuildRegions();

    // A failed allocation gives null instead of an exception; the user is told and the window goes
    // on without the buffer.
    scratch_.reset(new (std::nothrow) char[kScratchSize]);
    if (!scratch_)
        Notify(notice_, Notice::Info, IDS_EDITOR_MEMORY);

    SetScrollRange(SB_VERT, 1, 2, FALSE);
    if ((style & LAYOUT_WRAPPED) == 0)
        SetScrollRange(SB_HORZ, 0, ZEDIT_HSCROLL_MAX, FALSE);

    click_ = Click{};
    dragMode_ = ZDRAG_NONE;
    server_ = GetServerClient();
    // Without a server there is no document number, so no work file is opened. In that case, or
    // when opening fails, the model is given null and creation still succeeds.
    if (server_ != nullptr) {
        workFile_ = wrk_open(server_->DocumentNumber(), 1);
        if (workFile_ == nullptr)
            Notify(notice_, Notice::Warning, IDS_WORK_FILE);
    }
    model_->SetWorkFile(workFile_);
    SetQuoteMarks(0, nullptr);
    clipFormat_ = RegisterClipboardFormat("ZenkVerbantClipFlag");
    // The number of the find dialog's message is known only at run time, so WindowProc compares it
    // in its default branch.
    findMessage_ = RegisterWindowMessage(FINDMSGSTRING);
    return TRUE;
}

void ZEdit::MakeDrawingObjects() {
    // SetFont calls this again on a living window, so the former fonts, brushes and pen are
    // released first.
    FreeDrawingObjects();
    // One description is altered step by step into 0 plain, 1 underlined, 2 bold and 3 italic.
    // Each step also takes back the attribute of the one before, or the styles would add up.
    LOGFONT variant = font_;
    variant.lfWeight = FW_NORMAL;
    variant.lfItalic = 0;
    variant.lfUnderline = 0;
    fonts_[0] = CreateFontIndirect(&variant);
    variant.lfUnderline = 1;
    fonts_[1] = CreateFontIndirect(&variant);
    variant.lfUnderline = 0;
    variant.lfWeight = FW_BOLD;
    fonts_[2] = CreateFontIndirect(&variant);
    variant.lfWeight = FW_NORMAL;
    variant.lfItalic = 1;
    fonts_[3] = CreateFontIndirect(&variant);
    CellMetrics cells = font_cells(font_);
    charWidth_ = cells.cellWidth;
    lineHeight_ = cells.height;

    // The table is filled in only while both entries are still 0, so a later font change keeps
    // colours given through SetColors.
    if (colors_[ZC_WINDOW] == 0 && colors_[ZC_TEXT] == 0) {
        bool twoSided = (style_ & 0x1000) != 0;
        const COLORREF table[16] = {
            RGB(0, 0, 0),
            RGB(255, 0, 0),
            GetSysColor(COLOR_WINDOWTEXT),
            GetSysColor(COLOR_HIGHLIGHTTEXT),
            RGB(192, 192, 192),
            twoSided ? RGB(192, 192, 192) : 0,
            RGB(0, 0, 255),
            twoSided ? RGB(255, 0, 0) : RGB(255, 255, 0),
            RGB(0, 255, 0),
            RGB(255, 255, 0),
            twoSided ? RGB(128, 128, 128) : 0,
            RGB(128, 128, 128),
            GetSysColor(COLOR_HIGHLIGHT),
            GetSysColor(COLOR_WINDOW),
            RGB(0, 0, 255),
            RGB(255, 255, 255),
        };
        std::copy(std::begin(table), std::end(table), colors_);
    }
    const int brushColors[6] = {ZC_WINDOW, ZC_HIGHLIGHT, ZC_LIGHT_GREY,
                                ZC_GREY,   ZC_BLACK,     ZC_WHITE};
    // Brushes have an order of their own: brushes_[i] takes the colour named by brushColors[i],
    // not colors_[i].
    for (int i = 0; i < 6; ++i)
        brushes_[i] = CreateSolidBrush(colors_[brushColors[i]]);
    pen_ = CreatePen(PS_SOLID, 1, colors_[ZC_BLACK]);
    // Cursors from LoadCursor are shared resources and must not be destroyed, so
    // FreeDrawingObjects leaves them alone.
    cursors_[0] = LoadCursor(nullptr, IDC_ARROW);
    cursors_[1] = LoadCursor(nullptr, IDC_IBEAM);
    cursors_[2] = LoadCursor(nullptr, "trancursor");
    cursors_[3] = LoadCursor(nullptr, "lockcursor");
}

void ZEdit::FreeDrawingObjects() {
    for (HFONT& f : fonts_) {
        if (f != nullptr)
            DeleteObject(f);
        // Cleared so that a second call, such as the one in the destructor, does not delete the
        // same handle twice.
        f = nullptr;
    }
    for (HBRUSH& b : brushes_) {
        if (b != nullptr)
            DeleteObject(b);
        b = nullptr;
    }
    if (pen_ != nullptr)
        DeleteObject(pen_);
    pen_ = nullptr;
}

void ZEdit::BuildRegions() {
    for (Region& r : regions_)
        r.Clear();
    // SetFont can run before Create has made a layout; the regions then stay empty.
    if (!layout_)
        return;
    RECT client{};
    GetClientRect(&client);
    // Region 0 is the whole client area, 1 the lock column, 2 the number column, and 3 and 4 the
    // text of the two sides inside the margin.
    regions_[0].Add(client);
    int lock = layout_->LockWidth();
    int numbers = layout_->NumberWidth();
    regions_[1].Add(RECT{0, 0, lock, client.bottom});
    regions_[2].Add(RECT{lock, 0, lock + numbers, client.bottom});
    for (int side = 0; side < 2; ++side) {
        int left = layout_->SideLeft(side);
        int width = layout_->SideWidth(side);
        // A side without room between its margins, such as one of width 0, keeps an empty region.
        if (width > 2 * margin_)
            regions_[3 + side].Add(
                RECT{left + margin_, margin_, left + width - margin_, client.bottom - margin_});
    }
}

void ZEdit::FitToParent() {
    if (parent_ == nullptr || m_hWnd == nullptr)
        return;
    RECT area{};
    parent_->GetClientRect(&area);
    // The window is moved before BuildRegions, which reads the new client size.
    MoveWindow(area.left + outer_[0], area.top + outer_[1],
               area.right - outer_[2] - area.left - outer_[0],
               area.bottom - outer_[3] - area.top - outer_[1], TRUE);
    Repaint(1);
    BuildRegions();
}

void ZEdit::SetFont(const LOGFONT& description) {
    font_ = description;
    font_.lfCharSet = SHIFTJIS_CHARSET;
    // Measures the new font; the layout and the caret below take charWidth_ and lineHeight_ from
    // it.
    MakeDrawingObjects();
    CWnd::SetFont(fonts_[0], FALSE);
    if (layout_)
        layout_->SetFontMetrics(charWidth_, lineHeight_, -1);
    // The caret is as high as a line, so a window that has the focus makes a new one.
    if (GetFocus() == this)
        SetupCaret(true);
    BuildRegions();
    Repaint(1);
}

int ZEdit::GetLineHeight(int* avgWidthOut) const {
    if (avgWidthOut != nullptr)
        *avgWidthOut = charWidth_;
    return lineHeight_;
}

void ZEdit::SetColors(COLORREF level1Background, COLORREF level2Background, COLORREF phraseText1,
                      COLORREF phraseText2) {
    colors_[ZC_PHRASE1_BACK] = level1Background;
    colors_[ZC_PHRASE2_BACK] = level2Background;
    colors_[ZC_PHRASE_TEXT1] = phraseText1;
    colors_[ZC_PHRASE_TEXT2] = phraseText2;
    Repaint(1);
}

void ZEdit::SetupCaret(bool create) {
    // Resets the shared count, since it would otherwise still describe the caret destroyed next.
    ShowCaret(-1);
    ::DestroyCaret();
    if (create) {
        ::CreateCaret(m_hWnd, nullptr, 2, lineHeight_);
        ShowCaret(1);
    }
}

void ZEdit::ShowCaret(int on) {
    if (on < 0) {
        g_caretCount = 0;
        g_caretShown = false;
        return;
    }
    if (on == 0) {
        // The count stays at 0 or above, so one show always follows one hide.
        g_caretCount = std::max(g_caretCount - 1, 0);
        if (g_caretCount < 1 && g_caretShown) {
            ::HideCaret(m_hWnd);
            g_caretShown = false;
        }
        return;
    }
    // Capped at 1, so several shows in a row are ended by a single hide.
    g_caretCount = std::min(g_caretCount + 1, 1);
    if (g_caretCount != 1 || !layout_)
        return;
    uint32_t sentence;
    int half, side;
    layout_->GetCaretRaw(&sentence, &half, &side);
    int x = 0, y = 0;
    // When the caret's place is in none of the laid-out rows, nothing is shown, though the count
    // stays at 1.
    if (GetCharPoint(sentence, half, side, &x, &y) == 0)
        return;
    // The input method's composition window follows even when the caret is already visible, so
    // that text being composed appears at the caret and in the same font.
    HIMC context = ImmGetContext(m_hWnd);
    COMPOSITIONFORM form;
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{x, y};
    ImmSetCompositionWindow(context, &form);
    ImmSetCompositionFont(context, &font_);
    ImmReleaseContext(m_hWnd, context);
    // A caret already on screen is not moved. To bring it to a new place, call with 0 first and
    // then with 1.
    if (!g_caretShown) {
        ::SetCaretPos(x, y);
        g_caretShown = ::ShowCaret(m_hWnd) != FALSE;
    }
}

int ZEdit::CharWidth(uint16_t cell) const {
    return double_byte(cell) ? 2 * charWidth_ : charWidth_;
}

int ZEdit::TabStop() const {
    return layout_ ? layout_->TabSize() * charWidth_ : 8 * charWidth_;
}

int ZEdit::TextWidth(const uint16_t* cells, int first, int count) const {
    int x = 0;
    // Cells count from 1, so `first` is a character's number and cells[0] is not part of the text.
    for (int i = first; i < first + count; ++i) {
        uint16_t c = cells[i];
        // With a tab stop of 64, a tab at x = 24 adds 40 and one at x = 64 adds a full 64. Stops
        // are counted from the start of the range, so `first` should be the first character of a
        // row.
        if (TabsMeasured() && c == ('\t' << 8))
            x += TabStop() - x % TabStop();
        else
            x += CharWidth(c);
    }
    return x;
}

int ZEdit::Pitch() const {
    return layout_->LineHeight() + layout_->Spacing();
}

int ZEdit::RowTop(int row) const {
    // Rows count from 1: with a pitch of 20 and a margin of 4, row 3 begins at 44.
    return (row - 1) * Pitch() + margin_;
}

int ZEdit::RowEnd(int row, int side) const {
    uint32_t sentence = layout_->RowSentence(row);
    if (sentence == 0)
        return kNoEnd;
    // Without wrapping a row holds the whole sentence, so its end is the length of the text; an
    // empty side has no end.
    if ((style_ & LAYOUT_WRAPPED) == 0) {
        int length = model_->GetLength(sentence, side);
        return length > 0 ? length : kNoEnd;
    }
    return side == 0 ? layout_->RowEnd1(row) : layout_->RowEnd2(row);
}

int ZEdit::RowStart(int row, int side) const {
    // Returns the number of characters before the row, so the row's first character is this plus
    // 1.
    if ((style_ & LAYOUT_WRAPPED) == 0 || layout_->RowLine(row) <= 1)
        return 0;
    // A wrapped row starts where the row above it ended on the same side.
    int before = RowEnd(row - 1, side);
    return before == kNoEnd ? 0 : before;
}

int ZEdit::GetCharPoint(uint32_t sentence, int halfPosition, int side, int* xOut, int* yOut) {
    if (!layout_ || sentence == 0 || sentence > model_->GetCount())
        return 0;
    // Slot 2 is kept apart from slots 0 and 1, which BreakSentence fills, so this read does not
    // overwrite texts held there.
    const SentenceBuffer& text = ReadSide(sentence, side, 2);
    const uint16_t* cells = nullptr;
    text.GetArray(0, &cells);
    int length = text.GetLength();
    // Character k has two half positions, 2k for its left half and 2k + 1 for its right. Five
    // characters allow 2 to 11; an empty text leaves 1.
    int half = std::min(std::max(halfPosition, 2), 2 * length + 1);
    for (int row = 1; row <= layout_->Rows(); ++row) {
        if (layout_->RowSentence(row) != sentence)
            continue;
        int end = RowEnd(row, side);
        bool firstLine = (style_ & LAYOUT_WRAPPED) == 0 || layout_->RowLine(row) == 1;
        // A continuation row may exist only because the other side is longer; it has no place for
        // this side's caret.
        if (end == kNoEnd && !firstLine)
            continue;
        int start = RowStart(row, side);
        // A continuation row with start 10 and end 20 takes the half positions 22 to 41; 42 is the
        // left half of character 21 and belongs to the next row.
        int low = firstLine ? 1 : 2 * (start + 1);
        int high = 2 * std::max(end == kNoEnd ? 0 : end, 1) + 1;
        if (half < low || half > high)
            continue;
        // Gives the character the caret stands before: with start 10, half 22 gives 11 and a width
        // of no characters, half 23 gives 12 and the width of one.
        int position = (half + 1) / 2;
        int x =
            layout_->SideLeft(side) + margin_ + TextWidth(cells, start + 1, position - 1 - start);
        if ((style_ & LAYOUT_WRAPPED) == 0)
            x -= layout_->HScrollPos();
        *xOut = x;
        *yOut = RowTop(row);
        // 2 means the start of a continuation row, 3 the end of a row, 1 any other place. The
        // border between two wrapped rows thus has two points, told apart by the half position.
        if (!firstLine && half == low)
            return 2;
        return half == high ? 3 : 1;
    }
    return 0;
}

int ZEdit::HitTest(int x, int y, uint32_t* sentenceOut, int* halfPositionOut) {
    *sentenceOut = 0;
    *halfPositionOut = 0;
    if (!layout_ || layout_->Rows() == 0)
        return ZHIT_NONE;
    RECT client{};
    GetClientRect(&client);
    // A mouse dragged above or below the window counts as being on its edge, so it still hits a
    // row.
    y = std::clamp(y, 0, std::max<int>(client.bottom - 1, 0));
    int row = std::clamp((y - margin_) / Pitch() + 1, 1, layout_->Rows());
    if (y < margin_)
        row = 1;
    // A row without a sentence is replaced by the one LastSentence gives; kNoEnd means there is
    // none to hit.
    if (layout_->RowSentence(row) == 0)
        layout_->LastSentence(&row);
    if (row == kNoEnd)
        return ZHIT_NONE;
    uint32_t sentence = layout_->RowSentence(row);
    *sentenceOut = sentence;
    int lock = layout_->LockWidth();
    int numbers = layout_->NumberWidth();
    int area = ZHIT_NONE;
    if (x >= 0 && x < lock)
        area = ZHIT_LOCK;
    else if (x >= lock && x < lock + numbers)
        area = ZHIT_NUMBER;
    else if (x >= layout_->SideLeft(0) && x < layout_->SideLeft(0) + layout_->SideWidth(0))
        area = ZHIT_SOURCE;
    else if (layout_->SideWidth(1) > 0 && x >= layout_->SideLeft(1) &&
             x < layout_->SideLeft(1) + layout_->SideWidth(1))
        area = ZHIT_TRANSLATION;
    // The sentence is already given, so a click on the lock or number column still tells which
    // one; the half position stays 0.
    if (area != ZHIT_SOURCE && area != ZHIT_TRANSLATION)
        return area;

    // The codes of the two text areas serve as side numbers, so ZHIT_SOURCE and ZHIT_TRANSLATION
    // must stay equal to the side indexes.
    int side = area;
    // The row's line, or the nearest line above it in the sentence that
    // holds text on this side.
    int lineRow = row;
    while (RowEnd(lineRow, side) == kNoEnd && lineRow > 0 && (style_ & LAYOUT_WRAPPED) != 0 &&
           layout_->RowLine(lineRow) > 1 && layout_->RowSentence(lineRow - 1) == sentence)
        --lineRow;
    int end = RowEnd(lineRow, side);
    int start = end == kNoEnd ? 0 : RowStart(lineRow, side);
    SentenceBuffer text(SB_WORK_MAX, SB_FLAGS);
    model_->GetSentence(sentence, text, side);
    const uint16_t* cells = nullptr;
    text.GetArray(0, &cells);
    int left = layout_->SideLeft(side) + margin_;
    if ((style_ & LAYOUT_WRAPPED) == 0)
        left -= layout_->HScrollPos();
    // Left of the text, or with no text, the hit falls before the row's first character: 1 on a
    // first line, and 21 on a row with start 10, the right half of character 10.
    if (end == kNoEnd || x < left) {
        *halfPositionOut = start == 0 ? 1 : 2 * start + 1;
        return area;
    }
    int cx = left;
    for (int k = start + 1; k <= end; ++k) {
        // Tab stops are measured from the row's left edge as in TextWidth, so a click and the
        // caret point computed for it agree.
        int w = TabsMeasured() && cells[k] == ('\t' << 8) ? TabStop() - (cx - left) % TabStop()
                                                          : CharWidth(cells[k]);
        // If character 5 spans 40 to 56, x = 45 gives 10, its left half, and x = 50 gives 11, its
        // right half.
        if (x < cx + w) {
            *halfPositionOut = x < cx + w / 2 ? 2 * k : 2 * k + 1;
            return area;
        }
        cx += w;
    }
    *halfPositionOut = 2 * end + 1;
    return area;
}

int ZEdit::BreakSentence(uint32_t sentence) {
    BreakSide sides[2];
    int count = (style_ & LAYOUT_SIDE_BY_SIDE) != 0 ? 2 : 1;
    for (int s = 0; s < count; ++s) {
        // Each side gets a slot of its own because the pointers stored in `sides` must stay valid
        // until Break has run.
        const SentenceBuffer& text = ReadSide(sentence, s, s);
        const uint16_t* cells = nullptr;
        text.GetArray(0, &cells);
        // Passes cells + 1, so the breaker sees the first character at index 0.
        sides[s] = BreakSide{cells + 1, text.GetLength(), layout_->TextWidth(s)};
    }
    return breaks_.Break(
        *layout_, sentence, sides, count, charWidth_, [this](uint16_t c) { return CharWidth(c); },
        TabsMeasured() ? TabStop() : 0);
}

// The returned reference lasts until the next read into the same slot. A sentence that cannot be
// read gives an empty text, not that of the former one.
const SentenceBuffer& ZEdit::ReadSide(uint32_t sentence, int side, int slot) {
    SentenceBuffer& text = reading_[slot];
    // A sentence read before may have left the buffer without its word
    // arrays; every read gets them, as a new buffer would.
    text.SetFlags(SB_FLAGS);
    if (model_->GetSentence(sentence, text, side) < 0)
        text.Clear();
    return text;
}

int ZEdit::FindWordBoundary(uint32_t sentence, int position, int direction, uint16_t mask,
                            int side) {
    SentenceBuffer text(SB_WORK_MAX, SB_FLAGS);
    if (!model_ || model_->GetSentence(sentence, text, side) < 0)
        return 1;
    const uint16_t* cells = nullptr;
    text.GetArray(0, &cells);
    int length = text.GetLength();
    // A break character ends a word only when its attribute has none of the bits in `mask`.
    auto ends = [&](int p) { return IsBreakChar(cells[p]) && (text.GetAttr(p) & mask) == 0; };
    // If a blank is a break character, then in "ab cd" going back from 5 stops at the blank at 3
    // and returns 4, the word's first character; going forward from 1 returns 2, its last.
    if (direction < 0) {
        for (int p = std::min(position, length); p >= 1 && position >= 2; --p)
            if (ends(p))
                return p + 1;
        return 1;
    }
    // A closing break character is left out of the last word, unless it is the whole text.
    int last = length >= 2 && ends(length) ? length - 1 : length;
    if (position > length)
        return last;
    for (int p = std::max(position, 1); p <= length; ++p)
        if (ends(p))
            return p - 1;
    return last;
}

void ZEdit::SetCurrentMarker(uint32_t sentence) {
    uint32_t old = marker_;
    // Changed before the redraws, so that the old rows are drawn with the new value already in
    // place.
    marker_ = sentence;
    if (old != sentence)
        RedrawRowsOf(old);
    RedrawRowsOf(sentence);
}

void ZEdit::ToggleLock(uint32_t sentence) {
    if (!model_ || sentence == 0 || sentence > model_->GetCount())
        return;
    uint16_t flags = model_->GetInfo(sentence);
    // Only the state bits are handed over, with the lock bit flipped.
    model_->SetInfoBits(sentence, static_cast<uint16_t>((flags & SI_STATE_BITS) ^ SI_LOCK));
    RedrawRowsOf(sentence);
}

void ZEdit::OnSentenceNumberClick(uint32_t first, uint32_t last) {
    NotifyText(notice_, Notice::Info, "文番号がクリックされました。\n範囲は文 %ld から %d 文です。",
               static_cast<long>(first), static_cast<int>(last));
}

int ZEdit::SetQuoteMarks(int enable, const char* marks) {
    quoteStrip_ = enable != 0 ? 1 : 0;
    // The marks are stored even when stripping is off; null brings back the default pair.
    quoteMarks_ = marks != nullptr ? marks : ">|";
    return 0;
}

LRESULT ZEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint and EndPaint run even while drawing is locked: they mark the area as
            // painted, and without them WM_PAINT would keep coming.
            HDC hdc = BeginPaint(m_hWnd, &ps);
            if (redrawLock_ == 0 && layout_ && CanDraw()) {
                for (int row = 1; row <= layout_->Rows(); ++row)
                    PaintRow(hdc, row);
                PaintSeparators(hdc);
            }
            EndPaint(m_hWnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            // Tells Windows the background is done, which avoids flicker; a spot the painting
            // leaves out keeps its old pixels.
            return 1;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(fonts_[0]);
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
            return 0;
        case WM_HSCROLL:
            OnHScroll(LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
            return 0;
        case WM_SETFOCUS:
            // The caret is made on gaining the focus and destroyed on losing it, since the windows
            // of a thread share one.
            SetupCaret(true);
            return 0;
        case WM_KILLFOCUS:
            SetupCaret(false);
            return 0;
        case WM_SETCURSOR:
            // Over the borders and scroll bars the base class chooses the cursor.
            if (LOWORD(static_cast<uintptr_t>(lParam)) == HTCLIENT) {
                OnSetCursor();
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            // A layout without this bit swallows mouse clicks: they are neither handled nor passed
            // on.
            if ((style_ & LAYOUT_NUMBERS) != 0)
                OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if ((style_ & LAYOUT_NUMBERS) != 0 && (wParam & MK_LBUTTON) != 0)
                OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_LBUTTONUP:
            if ((style_ & LAYOUT_NUMBERS) != 0)
                OnLButtonUp();
            return 0;
        case WM_LBUTTONDBLCLK:
            if ((style_ & LAYOUT_NUMBERS) != 0)
                OnLButtonDblClk(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<int>(wParam));
            // Keys go on to the base class after OnKeyDown, whereas WM_CHAR ends with OnChar's
            // result.
            break;
        case WM_CHAR:
            return OnChar(wParam, lParam);
        case WM_TIMER:
            // A timer message may still be queued when the drag has ended; it must not start
            // another step.
            if (wParam == ZEDIT_DRAG_TIMER && dragMode_ != ZDRAG_NONE)
                DragStep();
            return 0;
        default:
            // Messages arrive from CWnd::Create on, before findMessage_ is registered; without the
            // test against 0, message 0 would be taken for a find request and its lParam used as a
            // pointer.
            if (msg == findMessage_ && findMessage_ != 0) {
                OnFindMessage(reinterpret_cast<FINDREPLACE*>(lParam));
                return 0;
            }
            break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}
