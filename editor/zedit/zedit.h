// ZEdit: the two-sided sentence editing window. A child window that shows
// the sentences of its text model in rows: a lock-mark column, a number
// column, the source text and the translation text side by side. It paints
// row by row in runs of equal display attribute, keeps a caret, scrolls both
// ways, and lets the mouse place the caret, select text, select whole
// sentences in the number column and toggle locks.
//
// The style word given to Create decides the shape: 0x0001 border, 0x0002
// wrapped rows, 0x0004 Tab moves between sides, 0x0008 paired sentences,
// 0x0010 number column (mouse handling), 0x0020 lock marks, 0x0040 the two
// sides side by side, 0x0080 blank lines stored, 0xF000 the text model's
// mode. Sentences count from 1, positions from 1, sides are 0 (source) and 1
// (translation); half positions are those of the layout (edit_layout.h).
//
// Derived windows override the virtual hooks (lock toggling, the
// number-column click, the server client).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/layout/edit_layout.h"
#include "editor/textmodel/text_model.h"
#include "platform/mfc/wnd.h"

class PhraseTable;
struct WorkFile;

// What the window needs of the translation-server client: the document
// number that names its work file.
class ZEditServerClient {
public:
    virtual ~ZEditServerClient() = default;
    virtual int32_t DocumentNumber() const = 0;
};

// Indexes of the colour table.
enum ZEditColor : int {
    ZC_BLACK = 0,
    ZC_RED = 1,
    ZC_TEXT = 2,
    ZC_HIGHLIGHT_TEXT = 3,
    ZC_LIGHT_GREY = 4,
    ZC_PHRASE1_BACK = 5,
    ZC_PHRASE_TEXT1 = 6,
    ZC_PHRASE_TEXT2 = 7,
    ZC_GREY = 11,
    ZC_HIGHLIGHT = 12,
    ZC_WINDOW = 13,
    ZC_WHITE = 15,
    ZC_PHRASE2_BACK = 10,
};

// Hit areas of HitTest.
constexpr int ZHIT_NONE = -1;
constexpr int ZHIT_SOURCE = 0;
constexpr int ZHIT_TRANSLATION = 1;
constexpr int ZHIT_NUMBER = 4;
constexpr int ZHIT_LOCK = 5;

// Drag modes.
constexpr int ZDRAG_NONE = -1;
constexpr int ZDRAG_LOCK = 1;
constexpr int ZDRAG_NUMBER = 2;
constexpr int ZDRAG_TEXT = 5;

constexpr UINT_PTR ZEDIT_DRAG_TIMER = 1;
constexpr UINT ZEDIT_DRAG_INTERVAL = 100;
constexpr int ZEDIT_HSCROLL_MAX = 20000;
constexpr int ZEDIT_INNER_MARGIN = 3;

class ZEdit : public CWnd, public LayoutWindow {
public:
    ZEdit(CWnd* parent, uint16_t style, int left, int top, int right, int bottom);
    ~ZEdit() override;

    BOOL Create(CWnd* parent, uint16_t style, int left, int top, int right, int bottom);
    void FitToParent();
    void SetFont(const LOGFONT& description);
    HFONT GetFont() const { return fonts_[0]; }
    int GetLineHeight(int* avgWidthOut) const;
    void SetColors(COLORREF level1Background, COLORREF level2Background, COLORREF phraseText1,
                   COLORREF phraseText2);
    COLORREF GetColor(int index) const { return colors_[index & 15]; }

    // Painting and the caret.
    void Repaint(int fromRow);
    void ShowCaret(int on);
    // The caret's point of a half position: 1 inside a line, 2 at the start
    // of a continuation line, 3 at the end of a line, 0 when not visible.
    int GetCharPoint(uint32_t sentence, int halfPosition, int side, int* xOut, int* yOut);
    // The area under a point (ZHIT_...), with the row's sentence and, in a
    // text area, the half position.
    int HitTest(int x, int y, uint32_t* sentenceOut, int* halfPositionOut);

    // Scrolling.
    void ScrollToPosition(uint32_t sentence, int position, int side, int mode);
    void ScrollToSentence(uint32_t sentence);
    void EnsureCaretVisible();

    // Selection from a point (half positions): from the caret, or from the
    // last click. caretMode 1 puts the caret before the first selected
    // character, 2 after the last.
    void ExtendSelectionToCaret(uint32_t sentence, int halfPosition, int side, int caretMode);
    void ExtendSelectionFromClick(uint32_t sentence, int halfPosition, int side, int caretMode);
    void SelectSentences(uint32_t first, uint32_t last);
    void ClearSelection();

    // Operations the window and its owner share.
    uint32_t GetSentenceCount() const { return model_ ? model_->GetCount() : 0; }
    int InsertSentence(uint32_t after, const char* source, const char* translation);
    void SetCaretPos(uint32_t sentence, int position, int side);
    void GetCaretPos(uint32_t* sentenceOut, int* positionOut, int* sideOut) const;
    void LockRedraw() { ++redrawLock_; }
    void UnlockRedraw();
    void SetModified(uint32_t sentence);
    void SetCurrentMarker(uint32_t sentence);

    // Virtual hooks.
    virtual void ToggleLock(uint32_t sentence);
    virtual void OnSentenceNumberClick(uint32_t first, uint32_t last);
    virtual ZEditServerClient* GetServerClient() { return nullptr; }
    virtual int SetQuoteMarks(int enable, const char* marks);

    // LayoutWindow.
    int BreakSentence(uint32_t sentence) override;
    int FindWordBoundary(uint32_t sentence, int position, int direction, uint16_t mask,
                         int side) override;

    TextModel* Model() { return model_.get(); }
    EditLayout* Layout() { return layout_.get(); }
    uint16_t Style() const { return style_; }
    int DragMode() const { return dragMode_; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The width of a character, and of `count` characters from `first` of a
    // side, tabs measured from `x0` (relative to the text's left edge).
    int CharWidth(uint16_t cell) const;
    int TextWidth(const uint16_t* cells, int first, int count) const;
    bool TabsMeasured() const { return (style_ & LAYOUT_TAB_AS_CHAR) == 0; }
    int TabStop() const;
    // The last character of a row's line on a side (kNoEnd: nothing there),
    // and the one of the line before it in the same sentence (0 on line 1).
    int RowEnd(int row, int side) const;
    int RowStart(int row, int side) const;
    int RowTop(int row) const;
    int Pitch() const;

private:
    struct Click {
        uint32_t sentence = 1;
        int half = 1;
        int side = 0;
    };
    void InitMembers();
    void MakeDrawingObjects();
    void FreeDrawingObjects();
    void BuildRegions();
    void SetupCaret(bool create);

    // Painting (zedit_paint.cpp).
    void PaintRow(HDC hdc, int row);
    void PaintLockCell(HDC hdc, int row, const RECT& cell);
    void PaintNumberCell(HDC hdc, int row, const RECT& cell);
    void PaintSide(HDC hdc, int row, int side, const RECT& cell);
    void PaintSeparators(HDC hdc);
    void RedrawRowsOf(uint32_t sentence);
    void UpdateScrollBars();
    bool RowInMultiSelection(uint32_t sentence, int side) const;

    // Scrolling and the mouse (zedit_mouse.cpp).
    void OnVScroll(int code, int position);
    void OnHScroll(int code, int position);
    void OnSetCursor();
    void OnLButtonDown(int x, int y, bool shift);
    void OnMouseMove(int x, int y);
    void OnLButtonUp();
    void OnLButtonDblClk(int x, int y);
    void DragStep();
    int EdgeFlags(int x, int y) const;
    const Region& DragArea() const;
    void ExtendSelection(const Click& anchor, uint32_t sentence, int half, int side, int caretMode);
    void SetLockPressed(bool pressed);

    CWnd* parent_ = nullptr;
    uint16_t style_ = 0;
    int redrawLock_ = 0;
    int outer_[4] = {0, 0, 0, 0};
    int margin_ = ZEDIT_INNER_MARGIN;
    uint32_t marker_ = 0;
    std::unique_ptr<TextModel> model_;
    std::unique_ptr<EditLayout> layout_;
    std::unique_ptr<PhraseTable> phrases_;
    COLORREF colors_[16] = {};
    HFONT fonts_[4] = {};
    LOGFONT font_{};
    int charWidth_ = 8;
    int lineHeight_ = 16;
    HBRUSH brushes_[6] = {};
    HPEN pen_ = nullptr;
    Region regions_[5];  // client, lock, number, source, translation
    HCURSOR cursors_[4] = {};

    Click click_;
    int dragMode_ = ZDRAG_NONE;
    bool overPressedLock_ = false;
    uint32_t pressedLock_ = 0;
    uint32_t numberAnchor_ = 0;
    UINT_PTR dragTimer_ = 0;
    int lastEdges_ = 0;
    POINT lastPoint_{};

    UINT clipFormat_ = 0;
    int quoteStrip_ = 0;
    std::string quoteMarks_ = ">|";
    std::unique_ptr<char[]> scratch_;
    ZEditServerClient* server_ = nullptr;
    WorkFile* workFile_ = nullptr;
    int htmlOrigin_ = 0;
};
