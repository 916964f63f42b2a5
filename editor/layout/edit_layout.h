// EditLayout: the screen model of one editing window. It knows where the
// columns lie, which sentence and line each visible row shows, where each
// line ends on each side (one sentence's line breaks are cached), the caret,
// the selection and the word highlight. It owns no text: the window breaks a
// sentence into lines (BreakIntoLines below does it for the window) and the
// text model gives the sentence count and the texts.
//
// Rows are numbered 1 .. Rows(); row 0 is the line just above the first
// visible row, row Rows() + 1 the line just below the last. Lines of a
// sentence count from 1; ends are the number of the last character of a
// line on a side (from 1), kNoEnd when the line holds nothing there. Every
// sentence ends with a blank line: it has its text lines plus 1, at least 2.
// Caret positions are half positions: 2k - 1 stands after character k - 1 at
// the end of its row, 2k before character k at the start of its row; the
// logical position is (half + 1) / 2.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "editor/sentbuf/sentence_buffer.h"
#include "platform/win/gdi.h"

class TextModel;

// Style bits the layout uses.
constexpr uint16_t LAYOUT_WRAPPED = 0x0002;
constexpr uint16_t LAYOUT_TAB_AS_CHAR = 0x0004;
constexpr uint16_t LAYOUT_NUMBERS = 0x0010;
constexpr uint16_t LAYOUT_LOCKS = 0x0020;
constexpr uint16_t LAYOUT_SIDE_BY_SIDE = 0x0040;
constexpr uint16_t LAYOUT_KEEP_BLANK = 0x0080;

constexpr uint16_t kNoEnd = 0xFFFF;
constexpr int kLineTableStart = 128;
constexpr int kLineTableMax = 1024;

// Selection kinds (bit 0x20 is added while a word highlight is shown).
constexpr uint16_t SELECT_NONE = 0;
constexpr uint16_t SELECT_SOURCE = 1;
constexpr uint16_t SELECT_TRANSLATION = 2;
constexpr uint16_t SELECT_NUMBERS = 4;
constexpr uint16_t SELECT_MULTI_SOURCE = 0x11;
constexpr uint16_t SELECT_MULTI_TRANSLATION = 0x12;
constexpr uint16_t SELECT_ACROSS = 0x13;
constexpr uint16_t SELECT_HIGHLIGHT = 0x20;

// Display attribute bits added by DisplayAttribute.
constexpr uint16_t DISPLAY_HIGHLIGHT = 0x100;
constexpr uint16_t DISPLAY_SELECTED = 0x200;

struct SelectionEnd {
    uint32_t sentence = 0;
    uint16_t pos = 0;  // a character boundary, from 1
    uint16_t side = 0;
    bool operator==(const SelectionEnd&) const = default;
};

struct LayoutSelection {
    uint16_t kind = SELECT_NONE;
    SelectionEnd anchor{};
    SelectionEnd end{};
};

// Word spans, source spans first: as the translation server reports them
// (44 bytes; `first` the byte offset, `extent` the byte length), and as the
// layout keeps them (`first` the character from 1, `extent` the characters
// after it: a span covers extent + 1 characters).
struct WordSpan {
    uint16_t first = 0;
    uint16_t extent = 0;
};
struct WordSpans {
    uint16_t sourceCount = 0;
    uint16_t translationCount = 0;
    WordSpan spans[10];
};

// What the layout asks of its window.
class LayoutWindow {
public:
    virtual ~LayoutWindow() = default;
    // Breaks the sentence into lines, recording them with AddLine; returns
    // the sentence's line count.
    virtual int BreakSentence(uint32_t sentence) = 0;
    // The word boundary of a position (negative direction: backward) where
    // characters with attribute bits in `mask` never end a word.
    virtual int FindWordBoundary(uint32_t sentence, int position, int direction, uint16_t mask,
                                 int side) = 0;
};

class EditLayout {
public:
    EditLayout(LayoutWindow* window, const TextModel* model, uint16_t style, int tabSize,
               int charWidth, int lineHeight, int spacing, int width, int height, int margin,
               int hScrollPos, int hScrollMax);

    // Geometry. Resize and SetFontMetrics keep the top row's line, refill
    // the rows and return 0, or a negative count of failed allocations
    // (keeping the old maps). A negative spacing keeps the old one.
    int Resize(int width, int height);
    int SetFontMetrics(int charWidth, int lineHeight, int spacing);
    void SetHScroll(int position, int maximum);
    int Rows() const { return rows_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Margin() const { return margin_; }
    int CharWidth() const { return charWidth_; }
    int LineHeight() const { return lineHeight_; }
    int Spacing() const { return spacing_; }
    int TabSize() const { return tabSize_; }
    int HScrollPos() const { return hScrollPos_; }
    int HScrollMax() const { return hScrollMax_; }
    uint16_t Style() const { return style_; }
    int LockWidth() const { return lockWidth_; }
    int NumberWidth() const { return numberWidth_; }
    int SideWidth(int side) const { return side == 0 ? side1Width_ : side2Width_; }
    // Where the two sides meet: the source side's share of their room in
    // thousandths (100 to 900, 500 at first). A change lays the rows and
    // lines out anew from the same top row; true when it changed.
    bool SetDividerShare(int share);
    int DividerShare() const { return dividerShare_; }
    // The room for text on a side: its column less the margin on both sides.
    int TextWidth(int side) const;
    // The left edge of a side's column.
    int SideLeft(int side) const;

    // Row maps; rows out of range read entry 0 or Rows() + 1. The line and
    // end readers give -1 when their map does not exist.
    uint32_t RowSentence(int row) const;
    int RowLine(int row) const;
    int RowEnd1(int row) const;
    int RowEnd2(int row) const;
    // The sentence of the lowest visible row that holds one, and that row
    // (0 and kNoEnd when none does).
    uint32_t LastSentence(int* rowOut) const;

    // The line table of the sentence broken last.
    void AddLine(uint32_t sentence, int end1, int end2);
    // The ends of a line of the cached sentence (clamped to the stored
    // lines); returns the cached sentence, -1 when the table is empty.
    int GetLineEnds(int line, int* end1Out, int* end2Out) const;
    void ClearLineTable();
    // The line count of a sentence, breaking it when it is not cached.
    int LineCount(uint32_t sentence);

    // The view. Each returns a negative value when nothing can be shown;
    // ScrollLines returns 1 when the view moved and 0 when it could not.
    int FillRows(uint32_t sentence, int line);
    int ScrollLines(int n);
    int ScrollPage(int direction);
    int ShowLineAtBottom(uint32_t sentence, int line);
    int RefillFrom(uint32_t sentence);
    // Rows all empty (an emptied document).
    void ClearRows();

    // Caret.
    void ResetCaret();
    void SetCaret(uint32_t sentence, int halfPosition, int side);
    void GetCaretRaw(uint32_t* sentenceOut, int* halfOut, int* sideOut) const;
    void GetCaret(uint32_t* sentenceOut, int* positionOut, int* sideOut) const;

    // Selection. SetSelection returns 0 when nothing changed (or for kind 4),
    // 1 for a new selection, 2 for a changed one, 0xFFFF when it was cleared.
    int SetSelection(const SelectionEnd& anchor, const SelectionEnd& end, uint16_t kind);
    uint16_t GetSelection(LayoutSelection* out) const;
    bool ClearSelection();
    static uint16_t SelectionKindOf(const SelectionEnd& anchor, const SelectionEnd& end);

    // Word highlight; `spans` in bytes (see WordSpans).
    void HighlightWords(uint32_t sentence, const WordSpans& spans);
    uint32_t GetHighlight(WordSpans* out) const;
    void ClearHighlight();
    void ResetState();

    uint16_t DisplayAttribute(uint16_t attribute, uint32_t sentence, int position, int side) const;
    // Fills `out` with the selected text: while a word highlight is shown,
    // the first span of `side` (nothing when it has none); the characters of
    // a selection within one sentence; nothing for other selections; without
    // a selection, the word around the caret on the caret's side (nothing
    // when the character at the caret is double-byte), level-1 phrases kept
    // whole.
    int GetSelectedText(SentenceBuffer& out, int side);

    // The input method's composition window and font.
    static void SetCompositionPosition(HWND window, int x, int y);
    static void SetCompositionFont(HWND window, HFONT font);

private:
    struct Line {
        uint32_t sentence;
        int line;  // 0 with sentence 0: none
    };
    void ComputeGeometry();
    int AllocateMaps();
    void SetRow(int row, Line at);
    Line RowAt(int row) const;
    Line NextLine(Line at);
    Line PreviousLine(Line at);
    // Line ends for drawing: kNoEnd past the stored lines.
    void EndsOf(Line at, uint16_t* end1, uint16_t* end2);
    uint32_t Count() const;
    bool Wrapped() const { return (style_ & LAYOUT_WRAPPED) != 0; }
    bool SideBySide() const { return (style_ & LAYOUT_SIDE_BY_SIDE) != 0; }
    int Refill(int width, int height, int charWidth, int lineHeight, int spacing);

    LayoutWindow* window_;
    const TextModel* model_;
    uint16_t style_;
    int tabSize_;
    int charWidth_;
    int lineHeight_;
    int spacing_;
    int width_;
    int height_;
    int margin_;
    int hScrollPos_;
    int hScrollMax_;
    int lockWidth_ = 0;
    int numberWidth_ = 0;
    int side1Width_ = 0;
    int side2Width_ = 0;
    int dividerShare_ = 500;
    int rows_ = 0;

    std::vector<uint32_t> rowSentence_;
    std::vector<uint16_t> rowLine_;
    std::vector<uint16_t> rowEnd1_;
    std::vector<uint16_t> rowEnd2_;

    uint32_t cachedSentence_ = 0;
    int storedLines_ = 0;
    std::vector<uint16_t> lineEnd1_;
    std::vector<uint16_t> lineEnd2_;
    uint32_t countSentence_ = 0;  // the sentence whose line count is known
    int lineCount_ = 0;

    uint32_t caretSentence_ = 1;
    int caretHalf_ = 1;
    int caretSide_ = 0;
    LayoutSelection selection_;
    uint32_t highlightSentence_ = 0;
    WordSpans highlight_;
};

// One side of a sentence for line breaking: its cells (character 1 first)
// and the room for its text.
struct BreakSide {
    const uint16_t* cells = nullptr;
    int length = 0;
    int width = 0;
};

// Breaks a sentence's sides into lines for `layout` (AddLine for each line
// and the closing blank line) and returns the line count. `measure` gives a
// character's width in the editor font; with `tabStop` above 0 a tab
// advances to the next multiple of it. With two sides they are broken in
// step: line k holds line k of each.
int BreakIntoLines(EditLayout& layout, uint32_t sentence, const BreakSide* sides, int sideCount,
                   const std::function<int(uint16_t)>& measure, int tabStop);

// Remembers how recently broken sentences were broken, with everything the
// breaking depends on: a sentence broken again from the same cells, widths,
// tab stop and measure is not measured again, its lines are only added to
// the layout. `measureKey` stands for the measure (the same key, the same
// widths: the window's character width). Break gives what BreakIntoLines
// gives for the same arguments.
class LineBreakMemo {
public:
    int Break(EditLayout& layout, uint32_t sentence, const BreakSide* sides, int sideCount,
              int measureKey, const std::function<int(uint16_t)>& measure, int tabStop);
    void Clear();

private:
    static constexpr size_t kSlots = 128;  // sentence n in slot n % kSlots
    struct Entry {
        uint32_t sentence = 0;
        int sideCount = 0;
        int measureKey = 0;
        int tabStop = 0;
        int widths[2] = {0, 0};
        std::vector<uint16_t> cells[2];
        std::vector<std::pair<int, int>> lines;
        bool Matches(uint32_t n, const BreakSide* sides, int count, int key, int stop) const;
    };
    Entry entries_[kSlots];
};
