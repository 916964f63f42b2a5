/*
 * Paints the current page of the engine's example list and turns mouse, keyboard, scroll and menu
 * input into selection, copying, insertion and deletion. Messages enter through WindowProc.
 * Measure takes the geometry from the fonts and the client area, Layout breaks the page into
 * display lines with it, and both drawing and hit testing read that layout together with top_. So
 * the order is fonts, then metrics, then layout, then drawing. The selection is the span between
 * anchor_ and caret_, kept as display positions, which Rebuild resets because a new layout
 * renumbers the lines.
 */
#include "dictools/exam/result_wnd.h"

#include <algorithm>

#include "dictools/res/resource.h"
#include "dictools/search/exam_engine.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/mfc/menu.h"
#include "platform/text/convert.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
// A scroll target for "the end": it equals ResultLayout::kMaxLines, so no layout is longer, and
// ScrollTo clamps it to the real last position.
constexpr int kLastLine = 20000;
constexpr const char* kAskDelete = "指定例文をユーザ辞書から削除します。\nよろしいですか？";
constexpr const char* kDeleteFailed = "例文削除時に異常がありました。";

// The viewer's colour table.
COLORREF color(int index) {
    // The zeros at 4, 5, 10 and 11 are place holders: the switch below answers these indexes with
    // system colours before the table is read.
    static constexpr COLORREF kFixed[16] = {
        RGB(0, 0, 0),       RGB(255, 31, 31),  RGB(31, 255, 31),  RGB(31, 31, 255),  0, 0,
        RGB(192, 192, 192), RGB(31, 127, 31),  RGB(127, 31, 31),  RGB(31, 31, 127),  0, 0,
        RGB(255, 255, 31),  RGB(255, 31, 255), RGB(31, 127, 255), RGB(255, 255, 255)};
    switch (index) {
        case 4:
            return GetSysColor(COLOR_WINDOWTEXT);
        case 5:
            return GetSysColor(COLOR_HIGHLIGHTTEXT);
        case 10:
            return GetSysColor(COLOR_HIGHLIGHT);
        case 11:
            return GetSysColor(COLOR_WINDOW);
        default:
            // The mask keeps the index inside the 16 entries: 17 reads entry 1.
            return kFixed[index & 15];
    }
}
// Indexes for color(): all but kGrey are system colours, so text and selection follow the user's
// colour scheme.
constexpr int kText = 4, kSelectedText = 5, kGrey = 6, kSelected = 10, kWindow = 11;
constexpr int kMarkPressed = 5, kMarginPressed = 1;

void fill(HDC dc, const RECT& r, int index) {
    // DrawRow asks for an empty rectangle when the text already reaches the right edge of the
    // window.
    if (r.right <= r.left)
        return;
    // The brush lives for one call, so a changed system colour shows at the next drawing; it must
    // be deleted or each row drawn would leak GDI handles.
    HBRUSH brush = CreateSolidBrush(color(index));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

}  // namespace

CResultWnd::~CResultWnd() {
    FreeFonts();
}

BOOL CResultWnd::Create(CWnd* dialog, ResultOwner* owner, ExamSearchEngine* engine,
                        const LOGFONT& font, const RECT& rect) {
    // Stored before CreateEx because messages sent during creation can already reach WindowProc,
    // which reads engine_. The destructor frees none of the three, so they must stay valid as long
    // as messages arrive.
    dialog_ = dialog;
    owner_ = owner;
    engine_ = engine;
    if (!CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, rect, dialog,
                  kControlId))
        return FALSE;
    // Needs the window to exist: measuring uses its device context and client area.
    SetFonts(font);
    return TRUE;
}

void CResultWnd::FreeFonts() {
    for (HFONT& f : fonts_) {
        if (f)
            DeleteObject(f);
        // A null handle lets FreeFonts run again without harm, and a null fonts_[RF_NORMAL] is the
        // sign for Measure, DrawRows and WM_PAINT that there is nothing to draw with yet.
        f = nullptr;
    }
}

void CResultWnd::MakeFonts(const LOGFONT& font) {
    FreeFonts();
    LOGFONT f = font;
    // The caller's face and size are kept, but the character set is forced to Shift-JIS, and
    // italics, underline and weight are reset so that the three fonts differ only in what their
    // names say.
    f.lfCharSet = SHIFTJIS_CHARSET;
    f.lfItalic = 0;
    f.lfUnderline = 0;
    f.lfWeight = FW_NORMAL;
    fonts_[RF_NORMAL] = CreateFontIndirect(&f);
    f.lfWeight = FW_BOLD;
    fonts_[RF_BOLD] = CreateFontIndirect(&f);
    // Back to normal weight first, or the underlined font would be bold too.
    f.lfWeight = FW_NORMAL;
    f.lfUnderline = 1;
    fonts_[RF_UNDERLINED] = CreateFontIndirect(&f);
}

int CResultWnd::TextWidth(const char* text, int length, int font) const {
    HDC dc = GetDC(m_hWnd);
    // Layout and ColumnAt both measure through here with the font that DrawPiece draws with, so
    // line breaks, clicks and drawn text agree.
    HGDIOBJ old = SelectObject(dc, fonts_[static_cast<std::size_t>(font)]);
    SIZE size{};
    GetTextExtentPoint32(dc, text, length, &size);
    // The old font goes back before the release: a font still selected into a device context must
    // not be deleted, and FreeFonts may delete this one later.
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    return size.cx;
}

// The metrics of the fonts and the window.
void CResultWnd::Measure() {
    if (!fonts_[RF_NORMAL])
        return;
    RECT client{};
    GetClientRect(&client);
    clientWidth_ = client.right;
    clientHeight_ = client.bottom;
    HDC dc = GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(dc, fonts_[RF_NORMAL]);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SIZE mark{};
    GetTextExtentPoint32(dc, "■", 2, &mark);
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    // DrawMargin starts the mark at x = 2, which leaves 2 pixels on either side of it. The text
    // area gets the same gaps: a 16-pixel mark makes a margin of 20, and a client width of 300
    // leaves 276 for text.
    margin_ = mark.cx + 4;
    textWidth_ = std::max(0, clientWidth_ - margin_ - 4);
    // At least 1, since rows_ and LineAt divide by it.
    lineHeight_ = std::max<int>(1, tm.tmHeight);
    indent_ = 2 * tm.tmAveCharWidth;
    // The extra row covers the strip below the last whole line: with height 210 and line height
    // 20, 206 / 20 + 1 gives 11 rows, the last one cut off.
    rows_ = std::max(0, clientHeight_ - 4) / lineHeight_ + 1;
}

void CResultWnd::SetFonts(const LOGFONT& font) {
    // The new fonts must be measured before the layout, which wraps by their widths and by the
    // text width that Measure sets.
    MakeFonts(font);
    Measure();
    Rebuild(true);
}

// Lays the current page out.
int CResultWnd::Layout() {
    layout_.Clear();
    if (!engine_)
        return 0;
    ResultList& list = engine_->examples;
    const int span = list.PageSpan();
    // With no page to show, the layout stays empty and this counts as success.
    if (span < 0)
        return 0;
    const int first = list.marks()[static_cast<std::size_t>(list.page() - 1)];
    return layout_.Build(list, first, first + span, textWidth_, indent_,
                         [this](const char* t, int n, int f) { return TextWidth(t, n, f); });
}

int CResultWnd::Rebuild(bool relayout) {
    // A call that arrives while another is running returns at once and leaves the work to the
    // outer one.
    if (rebuilding_)
        return 0;
    rebuilding_ = true;
    const int r = relayout ? Layout() : 0;
    anchor_ = caret_ = Position{};
    top_ = 1;
    // The last top line that still fills all rows: 50 display lines in 11 rows give 40. ScrollTo
    // clamps to the same limit, so the two must change together.
    const int last = layout_.Count() - rows_ + 1;
    SetScrollRange(SB_VERT, 1, std::max(1, last), FALSE);
    SetScrollPos(SB_VERT, 1);
    DrawRows();
    rebuilding_ = false;
    return r;
}

void CResultWnd::ClearSelection(bool redraw) {
    // Collapses the selection onto the caret, so the caret keeps its place.
    anchor_ = caret_;
    if (redraw)
        DrawRows();
}

bool CResultWnd::Empty() const {
    // Judges the list, not the layout: a page that could not be laid out is not empty here, so
    // callers also check the display line numbers.
    return !engine_ || engine_->examples.lines().empty();
}

KindStyle CResultWnd::Style(int n) const {
    // Only bits 8 to 11 of the state count: 0x1xx is an example search whatever the lower bits
    // are, 0x3xx is not.
    const bool examples = engine_ && (engine_->GetExamState() & 0xF00) == 0x100;
    return kind_style(layout_.At(n).kind, examples);
}

const std::string& CResultWnd::LineText(int n) const {
    // The whole logical line, not just the part on display line n: callers add the display line's
    // offset themselves. The reference holds only until the list changes.
    return engine_->examples.lines()[static_cast<std::size_t>(layout_.At(n).line - 1)].text;
}

int CResultWnd::TextLeft(int n) const {
    return margin_ + 2 + (n >= 1 && n <= layout_.Count() && Style(n).indented ? indent_ : 0);
}

// The bytes of display line n that the selection covers, [first, last).
std::pair<int, int> CResultWnd::SelectedBytes(int n) const {
    // Ordering the two ends makes a drag upwards select the same bytes as a drag downwards.
    const Position from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    if (!(from < to) || n < from.line || n > to.line)
        return {0, 0};
    const int length = layout_.At(n).length;
    const int first = n == from.line ? std::min(from.column - 1, length) : 0;
    const int last = n == to.line ? std::min(to.column - 1, length) : length;
    return {first, std::max(first, last)};
}

// Drawing.

void CResultWnd::DrawRows() {
    if (!m_hWnd || !fonts_[RF_NORMAL])
        return;
    HDC dc = GetDC(m_hWnd);
    for (int row = 1; row <= rows_; ++row)
        DrawRow(dc, row);
    ReleaseDC(m_hWnd, dc);
}

void CResultWnd::DrawMargin(HDC dc, int n, int y) {
    const KindStyle style = Style(n);
    // Compares logical lines, so every display line of a wrapped example lights up. At(pressLine_)
    // is reached only while marginPress_ is set, when pressLine_ names a real line.
    const bool pressed =
        pressedShown_ && marginPress_ && layout_.At(n).line == layout_.At(pressLine_).line;
    fill(dc, RECT{0, y, margin_, y + lineHeight_}, pressed ? kMarginPressed : kGrey);
    // Only the first display line of a wrapped logical line carries the mark.
    if (!style.mark || layout_.At(n).index != 1)
        return;
    HGDIOBJ old = SelectObject(dc, fonts_[RF_NORMAL]);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color(pressed && style.action == MA_INSERT ? kMarkPressed : style.markColor));
    TextOut(dc, 2, y, style.mark, static_cast<int>(std::char_traits<char>::length(style.mark)));
    SelectObject(dc, old);
}

void CResultWnd::DrawPiece(HDC dc, int& x, int y, const std::string& text, int font,
                           bool selected) {
    if (text.empty())
        return;
    HGDIOBJ old = SelectObject(dc, fonts_[static_cast<std::size_t>(font)]);
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, color(selected ? kSelectedText : kText));
    SetBkColor(dc, color(selected ? kSelected : kWindow));
    const int length = static_cast<int>(text.size());
    TextOut(dc, x, y, text.c_str(), length);
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), length, &size);
    SelectObject(dc, old);
    // x moves on by the drawn width, so the next piece of the row starts where this one ends.
    x += size.cx;
}

void CResultWnd::DrawRow(HDC dc, int row) {
    const int n = top_ + row - 1;
    const int y = lineHeight_ * (row - 1) + 2;
    // Rows past the end and lines of kind RK_TEXT become plain window colour, margin included. The
    // count is tested first because At does not check its index.
    if (n > layout_.Count() || layout_.At(n).kind == RK_TEXT) {
        fill(dc, RECT{0, y, clientWidth_, y + lineHeight_}, kWindow);
        return;
    }
    DrawMargin(dc, n, y);
    int x = TextLeft(n);
    fill(dc, RECT{margin_, y, x, y + lineHeight_}, kWindow);
    const DisplayLine& d = layout_.At(n);
    const std::string text = LineText(n).substr(static_cast<std::size_t>(d.offset), d.length);
    const int font = Style(n).font;
    auto [first, last] = SelectedBytes(n);
    // Without the focus the selection is kept but not shown; the focus messages redraw the rows to
    // hide it or bring it back.
    if (::GetFocus() != m_hWnd)
        first = last = 0;
    const auto at = [](int b) { return static_cast<std::size_t>(b); };
    // Three pieces before, in and after the selection: {3, 7} in a line of 10 bytes draws bytes
    // 0-3, 3-7 and 7-10, and an empty piece draws nothing.
    DrawPiece(dc, x, y, text.substr(0, at(first)), font, false);
    DrawPiece(dc, x, y, text.substr(at(first), at(last - first)), font, true);
    DrawPiece(dc, x, y, text.substr(at(last)), font, false);
    fill(dc, RECT{x, y, clientWidth_, y + lineHeight_}, kWindow);
}

// Positions.

int CResultWnd::LineAt(int y) const {
    if (y < 2)
        return 0;
    const int row = (y - 2) / lineHeight_ + 1;
    if (row > rows_)
        return -1;
    return top_ + row - 1;
}

int CResultWnd::ColumnAt(int n, int x) const {
    if (n < 1 || n > layout_.Count())
        return 1;
    const DisplayLine& d = layout_.At(n);
    const std::string& text = LineText(n);
    const int font = Style(n).font;
    int left = TextLeft(n);
    for (int b = 0; b < d.length;) {
        const char* p = text.c_str() + d.offset + b;
        // Steps by whole characters so that a column never falls inside a double-byte one, and
        // never past the end of the display line.
        const int bytes = std::min(text_char_bytes(p), d.length - b);
        const int right = left + TextWidth(p, bytes, font);
        // Gives the boundary before the character under x. With the text at 22 and characters 8
        // and 16 wide, x = 35 lies in the second, which ends at 46, so the column is 2.
        if (right > x)
            return b + 1;
        left = right;
        b += bytes;
    }
    return d.length + 1;
}

// The display position of byte `byte` of logical line `line`.
CResultWnd::Position CResultWnd::Locate(int line, std::size_t byte) const {
    Position p;
    for (int n = 1; n <= layout_.Count(); ++n) {
        const DisplayLine& d = layout_.At(n);
        if (d.line != line)
            continue;
        p = {n, static_cast<int>(byte) - d.offset + 1};
        // A byte on a wrap stays at the end of the earlier display line. If the first part holds
        // 40 bytes, byte 40 is its column 41, while byte 45 is column 6 of the next part.
        if (byte <= static_cast<std::size_t>(d.offset + d.length))
            break;
    }
    return p;
}

void CResultWnd::SelectLogical(int n, std::size_t first, std::size_t last) {
    // n only identifies the logical line; first and last are bytes of its whole text, so the
    // selection can run over several display lines.
    const int line = layout_.At(n).line;
    anchor_ = Locate(line, first);
    caret_ = Locate(line, last);
}

void CResultWnd::SelectAll() {
    if (layout_.Count() == 0)
        return;
    anchor_ = Position{};
    caret_ = Position{layout_.Count(), layout_.At(layout_.Count()).length + 1};
    DrawRows();
}

// Selected text and the clipboard.

std::string CResultWnd::GetSelectedText() const {
    std::string out;
    const Position from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    if (!(from < to))
        return out;
    for (int n = from.line; n <= to.line; ++n) {
        const auto [first, last] = SelectedBytes(n);
        const auto piece =
            LineText(n).substr(static_cast<std::size_t>(layout_.At(n).offset + first),
                               static_cast<std::size_t>(last - first));
        // Stops before the piece that would pass the limit instead of cutting it, which could
        // split a double-byte character.
        if (out.size() + piece.size() > kSelectedBytes)
            break;
        out += piece;
    }
    return out;
}

int CResultWnd::Copy() const {
    const Position from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    // With nothing selected, the clipboard keeps what it had.
    if (!(from < to))
        return 0;
    std::string text;
    for (int n = from.line; n <= to.line; ++n) {
        const auto [first, last] = SelectedBytes(n);
        text += LineText(n).substr(static_cast<std::size_t>(layout_.At(n).offset + first),
                                   static_cast<std::size_t>(last - first));
        if (n < to.line)
            text += "\r\n";
    }
    if (!OpenClipboard(m_hWnd))
        return -1;
    EmptyClipboard();
    // The size includes the terminating zero, which CF_TEXT requires.
    SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
    return 0;
}

// Scrolling.

void CResultWnd::ScrollTo(int top) {
    const int last = std::max(1, layout_.Count() - rows_ + 1);
    top = std::clamp(top, 1, last);
    // Nothing is drawn when the position stays the same, so a caller that needs a redraw anyway
    // must ask for it, as WM_SIZE does.
    if (top == top_)
        return;
    top_ = top;
    SetScrollPos(SB_VERT, top_);
    DrawRows();
}

void CResultWnd::OnScroll(WORD code, int pos) {
    // Shift doubles the step of a single line, for the arrow keys too, since OnKey sends them
    // through here.
    const int shift = GetKeyState(VK_SHIFT) < 0 ? 2 : 1;
    switch (code) {
        case SB_LINEUP:
            return ScrollTo(top_ - shift);
        case SB_LINEDOWN:
            return ScrollTo(top_ + shift);
        case SB_PAGEUP:
            return ScrollTo(top_ - std::max(1, rows_ - 1));
        case SB_PAGEDOWN:
            return ScrollTo(top_ + std::max(1, rows_ - 1));
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return ScrollTo(pos);
        case SB_TOP:
            return ScrollTo(1);
        case SB_BOTTOM:
            return ScrollTo(kLastLine);
        default:
            return;
    }
}

void CResultWnd::OnKey(UINT key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
        case VK_PRIOR:
            return OnScroll(SB_PAGEUP, 0);
        case VK_NEXT:
            return OnScroll(SB_PAGEDOWN, 0);
        case VK_HOME:
            return ScrollTo(1);
        case VK_END:
            return ScrollTo(kLastLine);
        case VK_UP:
            return OnScroll(SB_LINEUP, 0);
        case VK_DOWN:
            return OnScroll(SB_LINEDOWN, 0);
        case 'C':
            if (control)
                Copy();
            return;
        default:
            return;
    }
}

// The mouse.

void CResultWnd::OnButtonDown(POINT at) {
    // The selection is drawn, and keys arrive, only while the window has the focus.
    SetFocus();
    if (Empty() || layout_.Count() == 0)
        return;
    // Keeps the mouse messages coming when a drag leaves the window, which scrolling by dragging
    // depends on.
    SetCapture();
    lastMouse_ = at;
    const int n = LineAt(at.y);
    if (n < 1 || n > layout_.Count())
        return;
    pressLine_ = n;
    marginPress_ = at.x < margin_;
    if (!marginPress_) {
        anchor_ = caret_ = Position{n, ColumnAt(n, at.x)};
    } else {
        anchor_ = caret_;
        if (Style(n).action != MA_NONE) {
            const std::size_t length = LineText(n).size();
            // A press on an active margin selects the whole example, wrapped parts included, to
            // show what the action will apply to.
            SelectLogical(n, 0, length);
            pressedShown_ = true;
        } else {
            // A margin press on a line without an action goes on as an ordinary text drag from the
            // collapsed selection.
            marginPress_ = false;
        }
    }
    DrawRows();
}

void CResultWnd::MoveCaret(POINT at) {
    int n = LineAt(at.y);
    Position p;
    if (n == 0)
        p = {top_, 1};
    else if (n < 0 || n > layout_.Count())
        p = {std::min(top_ + rows_ - 1, layout_.Count()), 0};
    else
        p = {n, ColumnAt(n, at.x)};
    if (p.column == 0)
        p.column = layout_.At(p.line).length + 1;
    if (p == caret_)
        return;
    caret_ = p;
    DrawRows();
}

void CResultWnd::OnMouseMove(POINT at) {
    lastMouse_ = at;
    // A press that hit no line takes the capture but leaves pressLine_ at 0, so moving the mouse
    // then does nothing.
    if (GetCapture() != m_hWnd || pressLine_ == 0)
        return;
    if (marginPress_) {
        const int n = LineAt(at.y);
        const bool on = at.x < margin_ && n >= 1 && n <= layout_.Count() &&
                        layout_.At(n).line == layout_.At(pressLine_).line;
        // Sliding off the pressed example releases its pressed look and sliding back restores it;
        // the action itself waits for the button to come up.
        if (on != pressedShown_) {
            pressedShown_ = on;
            DrawRows();
        }
        return;
    }
    const int n = LineAt(at.y);
    if (n == 0 || n < 0 || n > top_ + rows_ - 1) {
        // The timer keeps the text scrolling while the mouse rests outside, when no further move
        // messages come.
        if (!timer_)
            timer_ = SetTimer(kScrollTimer, kScrollInterval) != 0;
    } else if (timer_) {
        KillTimer(kScrollTimer);
        timer_ = false;
    }
    MoveCaret(at);
}

void CResultWnd::OnTimer() {
    // A timer message already in the queue can still arrive after KillTimer.
    if (!timer_)
        return;
    // Scrolls first, because MoveCaret works out the line from top_; the selection then grows with
    // the text although the mouse stands still.
    ScrollTo(LineAt(lastMouse_.y) == 0 ? top_ - 1 : top_ + 1);
    MoveCaret(lastMouse_);
}

void CResultWnd::OnButtonUp(POINT at) {
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    if (timer_)
        KillTimer(kScrollTimer);
    timer_ = false;
    const int pressed = pressLine_;
    pressLine_ = 0;
    if (!marginPress_ || pressed == 0)
        return;
    marginPress_ = false;
    const int n = LineAt(at.y);
    const bool same = at.x < margin_ && n >= 1 && n <= layout_.Count() &&
                      layout_.At(n).line == layout_.At(pressed).line;
    if (same)
        OnMarginAction(n);
    pressedShown_ = false;
    // The action runs code of the owner and the dialog, so the window is checked again before
    // drawing.
    if (m_hWnd)
        DrawRows();
}

void CResultWnd::OnMarginAction(int n) {
    const auto& lines = engine_->examples.lines();
    const int line = layout_.At(n).line;
    // Refers into the engine's list, so it must not be used once DeleteUserExample has changed
    // that list.
    const ResultList::Line& l = lines[static_cast<std::size_t>(line - 1)];
    if (Style(n).action == MA_INSERT) {
        std::string japanese;
        for (int i = line - 1; i >= 1; --i) {
            const int kind = lines[static_cast<std::size_t>(i - 1)].kind;
            if (kind == RK_EXAMPLE_JA || kind == RK_COLLECTION_STAR || kind == RK_USER_EXAMPLE_JA) {
                japanese = lines[static_cast<std::size_t>(i - 1)].text;
                break;
            }
        }
        if (owner_)
            owner_->InsertExampleIntoDocument(l.text, japanese);
        return;
    }
    // What is left here is a deletion, since OnButtonDown drops margin presses on lines without an
    // action.
    if (AfxMessageBox(kAskDelete, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A line without a number (the list numbers no more than 32767 lines)
    // names no example: nothing is deleted.
    const int r = l.number == ResultList::kNoNumber ? -1 : engine_->DeleteUserExample(l.number);
    // The list changed: lay it out before anything is drawn again.
    Rebuild(true);
    // Sent whether or not the deletion worked; the error message follows after it.
    if (dialog_)
        dialog_->SendMessage(WM_COMMAND, IDC_EXAM_USER, 0);
    if (r < 0)
        AfxMessageBox(kDeleteFailed, MB_OK | MB_ICONEXCLAMATION);
}

void CResultWnd::OnDoubleClick(POINT at) {
    const int n = LineAt(at.y);
    if (Empty() || n < 1 || n > layout_.Count() || at.x < margin_)
        return;
    // From display column to byte of the logical line: offset 40 and column 6 give byte 45. The
    // word is looked up in the whole line, so one broken by a wrap is still found complete.
    const std::size_t byte = static_cast<std::size_t>(layout_.At(n).offset + ColumnAt(n, at.x) - 1);
    const auto [first, last] = word_at(LineText(n), byte);
    if (first == last)
        return;
    SelectLogical(n, first, last);
    DrawRows();
}

void CResultWnd::OnSetCursor() {
    // WM_SETCURSOR carries no mouse position, so it is asked for here.
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(m_hWnd, &at);
    const int n = LineAt(at.y);
    const char* name = IDC_ARROW;
    if (n >= 1 && n <= layout_.Count() && at.x < margin_) {
        const MarginAction action = Style(n).action;
        name = action == MA_INSERT ? "insertcursor" : action == MA_DELETE ? "deletecursor" : name;
    }
    ::SetCursor(LoadCursor(nullptr, name));
}

// The right button's menu.
void CResultWnd::ShowMenu(POINT at) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_RESULT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const bool empty = Empty();
    const bool selected = !GetSelectedText().empty();
    const bool searchable = engine_ && !(engine_->GetExamState() & ES_SYSTEM_CLOSED);
    const auto enable = [&](UINT id, bool on) {
        EnableMenuItem(popup->m_hMenu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enable(ID_EDIT_COPY, !empty && selected);
    enable(ID_EXAM_SEARCH_SELECTION, !empty && selected && searchable);
    enable(ID_EDIT_SELECT_ALL, !empty);
    enable(ID_PREV_PAGE, engine_ && engine_->HasPrevExamplePage());
    enable(ID_NEXT_PAGE, engine_ && engine_->HasNextExamplePage());
    ::ClientToScreen(m_hWnd, &at);
    // TPM_RETURNCMD makes the call return the chosen command instead of sending WM_COMMAND; a
    // cancelled menu gives 0 and ends in the default case.
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        popup->m_hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr));
    const auto forward = [this](UINT id) {
        if (dialog_)
            dialog_->SendMessage(WM_COMMAND, id, 0);
    };
    switch (chosen) {
        case ID_EDIT_COPY:
            Copy();
            break;
        case ID_EDIT_SELECT_ALL:
            SelectAll();
            break;
        case ID_PREV_PAGE:
            // The paging items have ids of their own and are translated to the dialog's; the
            // search and settings items below go on unchanged.
            forward(IDC_EXAM_PREV_PAGE);
            break;
        case ID_NEXT_PAGE:
            forward(IDC_EXAM_NEXT_PAGE);
            break;
        case ID_EXAM_SEARCH_SELECTION:
        case ID_EXAM_OPEN_COLLECTION_MENU:
        case ID_EXAM_SETTINGS:
            forward(chosen);
            break;
        default:
            break;
    }
}

LRESULT CResultWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Signed coordinates, because a captured mouse can be left of or above the window. They mean
    // something only for the mouse messages.
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint and EndPaint run even without fonts: they mark the area as painted, or
            // WM_PAINT would keep coming.
            HDC dc = BeginPaint(m_hWnd, &ps);
            for (int row = 1; fonts_[RF_NORMAL] && row <= rows_; ++row)
                DrawRow(dc, row);
            EndPaint(m_hWnd, &ps);
            return 0;
        }
        case WM_SIZE:
            Measure();
            if (Layout() < 0)
                layout_.Clear();
            // A wider window can need fewer display lines, so top_ is clamped to the new layout
            // before drawing.
            ScrollTo(top_);
            DrawRows();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            DrawRows();
            return 0;
        case WM_LBUTTONDOWN:
            OnButtonDown(at);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(at);
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(at);
            return 0;
        case WM_LBUTTONDBLCLK:
            OnDoubleClick(at);
            return 0;
        case WM_RBUTTONUP:
            ShowMenu(at);
            return 0;
        case WM_TIMER:
            if (wParam == kScrollTimer)
                OnTimer();
            return 0;
        case WM_VSCROLL:
            // The position comes in 16 bits, which is enough for the at most 20000 display lines.
            OnScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        case WM_KEYDOWN:
            OnKey(static_cast<UINT>(wParam));
            return 0;
        case WM_SETCURSOR:
            OnSetCursor();
            // TRUE ends the handling, so the default procedure does not put the class cursor back.
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == ID_EDIT_COPY)
                Copy();
            else if (LOWORD(wParam) == ID_EDIT_SELECT_ALL)
                SelectAll();
            else
                break;
            return 0;
        default:
            break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}
