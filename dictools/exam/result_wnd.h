// The example viewer: an owner-drawn, scrolling window in the example
// search dialog that shows the current page of the engine's example list.
// Lines wrap to the window's width and are drawn by kind (font, indentation,
// margin mark); the mouse selects text, which Ctrl+C copies; a click on the
// grey margin inserts an example into the document or deletes a user
// example; the right button's menu forwards page and search commands to the
// dialog. UI thread only.
#pragma once

#include <array>
#include <string>

#include "dictools/exam/exam_result_dialog.h"
#include "dictools/exam/result_layout.h"
#include "dictools/res/resource.h"
#include "platform/mfc/wnd.h"

class ExamSearchEngine;

// What the viewer asks of its dialog.
class ResultOwner {
public:
    virtual ~ResultOwner() = default;
    // Puts an example pair into the document; 0, or a negative status.
    virtual int InsertExampleIntoDocument(const std::string& english,
                                          const std::string& japanese) = 0;
};

class CResultWnd : public CWnd {
public:
    static constexpr UINT kControlId = 103;
    static constexpr std::size_t kSelectedBytes = 1024;
    static constexpr UINT kScrollInterval = 100;

    struct Position {
        int line = 1;    // display line, from 1
        int column = 1;  // byte boundary in it, from 1 (before the first byte)
        bool operator==(const Position&) const = default;
        bool operator<(const Position& o) const {
            return line != o.line ? line < o.line : column < o.column;
        }
    };

    ~CResultWnd() override;
    // Makes the window as a child of `dialog` in `rect`, with the fonts of
    // `font`; then lays the page out and draws it.
    BOOL Create(CWnd* dialog, ResultOwner* owner, ExamSearchEngine* engine, const LOGFONT& font,
                const RECT& rect);
    void SetFonts(const LOGFONT& font);
    // Lays the current page out again (when `relayout`), puts an empty
    // selection at the start, sets the scroll bar and draws; 0 or the
    // layout's failure.
    int Rebuild(bool relayout);
    void ClearSelection(bool redraw);
    // The selection without line breaks (at most kSelectedBytes, whole
    // display lines only); empty when nothing is selected.
    std::string GetSelectedText() const;
    // The selection with CR LF after every display line but the last, on
    // the clipboard as text: 0, -1 when the clipboard cannot be opened.
    int Copy() const;
    void SelectAll();

    const ResultLayout& layout() const { return layout_; }
    int top() const { return top_; }
    int visibleRows() const { return rows_; }
    Position anchor() const { return anchor_; }
    Position caret() const { return caret_; }
    int lineHeight() const { return lineHeight_; }
    int marginWidth() const { return margin_; }
    // The left edge of the text of display line n.
    int TextLeft(int n) const;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void MakeFonts(const LOGFONT& font);
    void FreeFonts();
    void Measure();
    int Layout();
    int TextWidth(const char* text, int length, int font) const;
    void ScrollTo(int top);
    void DrawRows();
    void DrawRow(HDC dc, int row);
    void DrawMargin(HDC dc, int n, int y);
    void DrawPiece(HDC dc, int& x, int y, const std::string& text, int font, bool selected);
    std::pair<int, int> SelectedBytes(int n) const;
    const std::string& LineText(int n) const;
    int LineAt(int y) const;
    int ColumnAt(int n, int x) const;
    Position Locate(int line, std::size_t byte) const;
    void SelectLogical(int n, std::size_t first, std::size_t last);
    void MoveCaret(POINT at);
    void OnButtonDown(POINT at);
    void OnButtonUp(POINT at);
    void OnMouseMove(POINT at);
    void OnDoubleClick(POINT at);
    void OnMarginAction(int n);
    void OnKey(UINT key);
    void OnScroll(WORD code, int pos);
    void OnTimer();
    void OnSetCursor();
    void ShowMenu(POINT at);
    bool Empty() const;
    KindStyle Style(int n) const;

    CWnd* dialog_ = nullptr;
    ResultOwner* owner_ = nullptr;
    ExamSearchEngine* engine_ = nullptr;
    ResultLayout layout_;
    std::array<HFONT, RF_FONTS> fonts_{};
    int clientWidth_ = 0, clientHeight_ = 0, margin_ = 0, textWidth_ = 0;
    int lineHeight_ = 1, indent_ = 0, rows_ = 1, top_ = 1;
    Position anchor_, caret_;
    int pressLine_ = 0;
    bool marginPress_ = false, pressedShown_ = false;
    POINT lastMouse_{};
    bool timer_ = false;
    bool rebuilding_ = false;
};
