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
#include <vector>

#include "editor/layout/edit_layout.h"
#include "editor/textmodel/selection.h"
#include "editor/textmodel/text_model.h"
#include "platform/mfc/notice.h"
#include "platform/mfc/wnd.h"
#include "platform/win/find_replace.h"

class PhraseTable;
struct WorkFile;
struct SentenceReader;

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
constexpr int ZDRAG_DIVIDER = 6;  // the line between the source and the translation

constexpr UINT_PTR ZEDIT_DRAG_TIMER = 1;
constexpr UINT ZEDIT_DRAG_INTERVAL = 100;
constexpr int ZEDIT_HSCROLL_MAX = 20000;
constexpr int ZEDIT_INNER_MARGIN = 3;
constexpr uint32_t kMaxImportSentences = 9999;
// The last sentence of an export or save that takes the whole document: no
// document holds more.
constexpr uint32_t kAllSentences = kMaxImportSentences;

// The lines of a text (CR dropped, each cut at a character boundary to 1023
// bytes); whether the last one had its line feed.
std::vector<std::string> import_lines(const std::string& text, bool* lastTerminated);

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

    // Whether client x is on the line between the two sides (within 2
    // pixels), which the mouse drags.
    bool OnDivider(int x) const;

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

    // Operations (zedit_ops.cpp). Positions of a side count from 1; `at`
    // counts the characters before an insertion point. Changing operations
    // return the text model's status, mark the sentence modified when it
    // succeeded and refresh with the caret at the change.
    uint32_t GetSentenceCount() const { return model_ ? model_->GetCount() : 0; }
    uint16_t GetSentenceInfo(uint32_t sentence) const;
    int SetSentenceInfoBits(uint32_t sentence, uint16_t bits);
    int InsertSentence(uint32_t after, const char* source, const char* translation);
    int DeleteSentence(uint32_t sentence);
    int InsertChar(uint32_t sentence, int at, const CharInfo& record, int side);
    int ReplaceChar(uint32_t sentence, int position, const CharInfo& record, int side);
    int DeleteChar(uint32_t sentence, int position, int side);
    int DeleteChars(uint32_t sentence, int position, int count, int side);
    int SetSentenceText(uint32_t sentence, const char* text, int side);
    int ClearSentenceSide(uint32_t sentence, int side);
    // Stores `buffer` with its marks as a side of the sentence, clearing the
    // sentence's phrases-changed flag, and lays out and repaints it; the
    // model's status.
    int SetSentenceSideEx(uint32_t sentence, const SentenceBuffer& buffer, int side);
    int InsertText(uint32_t sentence, int at, const SentenceBuffer& buffer, int side);
    int ReplaceText(uint32_t sentence, int position, int count, const SentenceBuffer& buffer,
                    int side);
    // A side as a NUL-terminated string of at most size - 1 bytes (cut at a
    // character boundary); with withTags 1 the lifted HTML tags are put back.
    // The byte length, or a negative status.
    int GetSentenceText(uint32_t sentence, char* out, int size, int side, int withTags);
    int GetByteOffset(uint32_t sentence, int position, int side) const;
    uint16_t GetCharAttr(uint32_t sentence, int position, int side) const;
    int SetCharAttr(uint32_t sentence, int position, uint16_t attribute, int side);
    uint16_t GetCharAttrFlags(uint32_t sentence, int position, int side) const;
    int SetCharAttrFlags(uint32_t sentence, int position, uint16_t flags, int side);
    uint16_t GetCharUser(uint32_t sentence, int position, int side) const;
    int SetCharUser(uint32_t sentence, int position, uint16_t user, int side);
    int SetPhraseKind(uint32_t sentence, int position, int level, int side, uint16_t kind);
    uint16_t GetPhraseNumber(uint32_t sentence, int position, int level, int side) const;
    int ClearSentenceAttrs(uint32_t sentence, int side);
    bool HasPhrase(uint32_t sentence, int side) const;
    // The sentence's work record: translation information (part A) and its
    // phrases packed (part B); `translationSpans` (a span block, may be null)
    // places the phrases in the translation first. Length 0 and no spans
    // clear the record. The model's status.
    int UpdateWorkRecord(uint32_t sentence, int infoLength, const void* info,
                         const unsigned char* translationSpans);
    // Reads the record: its gap, the information (at most `infoCapacity`
    // bytes) and the phrases as span blocks of kSpanBlockBytes each; the
    // phrase count, or a negative status.
    int ReadWorkRecord(uint32_t sentence, int16_t* gapOut, int* infoLengthOut, void* info,
                       int infoCapacity, unsigned char* sourceSpans,
                       unsigned char* translationSpans);
    void CommitCurrent();
    void ResetContent(int noEmptySentence);
    void SetModified(uint32_t sentence);
    void ClearModified();
    void LockRedraw() { ++redrawLock_; }
    void UnlockRedraw();
    bool RedrawLocked() const { return redrawLock_ > 0; }
    void WaitCursor(int on);
    void SetCaretPos(uint32_t sentence, int position, int side);
    void GetCaretPos(uint32_t* sentenceOut, int* positionOut, int* sideOut) const;
    void RefreshSentence(uint32_t sentence, int position, int side);
    // The caret after the position (clamped to the length), with no relayout:
    // also under a redraw lock.
    void PlaceCaretAfter(uint32_t sentence, int position, int side);
    void RefreshAndPlaceCaret(uint32_t sentence, int position, int selectLength, int side);
    void SetCurrentMarker(uint32_t sentence);
    uint32_t GetCurrentMarker() const { return marker_; }
    int GetHtmlOrigin() const { return htmlOrigin_; }
    WorkFile* GetWorkFile() const { return workFile_; }

    // Keyboard and selection (zedit_keys.cpp). Directions: 1 up, 2 down,
    // 4 left, 8 right.
    void MoveCaret(int direction, bool shift, bool control);
    // Selects the characters position1 .. position2 (inclusive); caretMode 1
    // puts the caret before the first, 2 after the last, 3 leaves it.
    void SetSelection(uint32_t sentence1, int position1, int side1, uint32_t sentence2,
                      int position2, int side2, int caretMode);
    uint16_t GetSelection(LayoutSelection* out) const;
    uint16_t GetSelectedSentences(uint32_t* firstOut, uint32_t* lastOut) const;
    uint16_t GetSelectionFlags() const;
    // 0 without a selection, 2 for whole sentences, 3 within the source side
    // of one sentence, 1 within the translation side.
    int GetSelectionKind() const;
    void SelectAll(int side);  // 2: both sides
    // The selected text (see EditLayout::GetSelectedText) as a string.
    std::string GetSelectedText(int side);
    int DeleteSelection(int commit);
    int SplitSentence();
    int JoinWithPrevious();
    bool CanUndo() const;
    int Undo();
    void HighlightWords(uint32_t sentence, const WordSpans& spans);
    void ClearHighlight();
    void ClearCurrentMarker(int force);

    // Clipboard (zedit_clip.cpp).
    int Copy();
    int Cut();
    int Paste(int forceImport, int breaksToTabs);
    bool CanPaste() const;
    int PasteAll(int replace, int breaksToTabs);
    int CopyAllTranslations();
    UINT ClipboardFormat() const { return clipFormat_; }

    // Find and replace (zedit_find.cpp). Flags: 1 replace, 2 forward, 4
    // match case; 0xFFFF the options of the last search. A null find or
    // replace string is that of the last search.
    HWND ShowFindDialog(int findOnly);
    int FindNext(int flags, const char* find, const char* replace);
    const char* FindString() const { return findText_; }
    // The first match of a pattern in the caret's sentence side from the
    // caret, forward or backward: its position, or 0.
    int FindInSentence(const char* pattern, int flags);
    int ReplaceSelection(const char* pattern, const char* replacement, int flags);
    // Replaces the selection when it is the dialog's find string and finds
    // the next match: 1 found, 0 none, a negative status when the
    // replacement failed (nothing changed then).
    int ReplaceOne(int flags);
    // ReplaceOne until nothing is left to replace; stops at a match that lies
    // before the end of the text it has replaced, so it always ends. The
    // result of the first round.
    int ReplaceAll(int flags);
    void CloseFindDialog();
    int FindFlags() const { return findFlags_; }

    // Where the window's messages to the user go (failures, counts, the
    // questions of an import or a join): its owner, which shows them. Without
    // one nothing is shown and every question is answered "no".
    void SetNoticeSink(NoticeSink* sink) { notice_ = sink; }

    // Virtual hooks.
    virtual void ToggleLock(uint32_t sentence);
    virtual void OnSentenceNumberClick(uint32_t first, uint32_t last);
    virtual ZEditServerClient* GetServerClient() { return nullptr; }
    virtual int SetQuoteMarks(int enable, const char* marks);

    // Import and export (zedit_import.cpp, zedit_export.cpp). A length or
    // size above 0 means a text in memory (`length` bytes, a NUL after them);
    // 0 or less a file path. New sentences go after sentence `after` (0: at
    // the start). Imports answer the number of sentences added.
    virtual int ImportText(int length, const char* textOrPath, uint32_t after, int flags);
    virtual int ImportParallelText(int length, const char* textOrPath, uint32_t after, int mode);
    virtual int ImportLines(int length, const char* textOrPath, uint32_t after, int side);
    virtual int ImportTemplate(const char* path, uint32_t after);
    virtual int ImportHtml(const char* path, uint32_t after);
    virtual int ImportConverted(const char* path, uint32_t after);
    virtual int ReadOldTranslationFile(const char* path, uint32_t after);
    virtual int ExportText(const char* path, int side, uint32_t first, uint32_t last);
    virtual int ExportHtml(const char* path, int side);
    virtual int ExportParallelText(const char* path, uint32_t first, uint32_t last);
    virtual int WriteTranslationFile(const char* path, uint32_t first, uint32_t last);
    // The sentences of a side, each followed by CR LF: into `buffer` (size
    // above 0, NUL-terminated) or into the file `buffer` names. Bytes written.
    virtual int GetText(int size, char* buffer, int side);
    virtual int GetTextLength(int side);
    virtual bool IsEmpty();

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
    // A side of a sentence read into the window's reading buffer `slot`
    // (0 and 1 for line breaking, 2 for the caret and painting), kept from
    // call to call so that reading allocates nothing; valid until the slot
    // is read again.
    const SentenceBuffer& ReadSide(uint32_t sentence, int side, int slot);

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
    // Whether the window has something to draw on: a window without a
    // surface (no display, a batch run) lays its rows out but paints none.
    bool CanDraw() const;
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

    // Keyboard (zedit_keys.cpp).
    void OnKeyDown(int vk);
    LRESULT OnChar(WPARAM byte, LPARAM lParam);
    void InsertTyped(uint16_t cell, bool control);
    Click SelectionAnchor() const;
    void AfterKeyMove(bool shift, const Click& anchor);
    void PlaceCaret(uint32_t sentence, int half, int side);
    SelectionRecord SelectionAsRecord() const;
    bool MoveVertically(int direction);
    void MoveLeft(bool shift, bool control);
    void MoveRight(bool shift, bool control);
    void CopyMarks(uint32_t sentence, int from, int to, int side);

protected:
    // Imports (zedit_import.cpp): a derived window's reader brackets its
    // sentences with BeginImport and EndImport (wait cursor, redraw lock, the
    // undo record, the count on the status bar).
    struct ImportState {
        uint32_t after = 0;
        int added = 0;
        bool memory = false;
        int hasHtml = 0;
        SelectionRecord record{};
    };
    uint32_t BeginImport(uint32_t after, ImportState* state);
    bool ImportRoom(const ImportState& state);
    int AddImported(ImportState& state, const char* source, const char* translation, uint16_t type,
                    uint16_t flags, int16_t gap);
    int EndImport(ImportState& state);
    PhraseTable* Phrases() const { return phrases_.get(); }
    // Saves an exported text with CR LF line ends in place of `text`'s LF,
    // whole or not at all, and says how that went: 0, or a negative status.
    int SaveExportedText(const char* path, const std::string& text);
    void SetHtmlOrigin(int origin) { htmlOrigin_ = origin; }

private:
    enum class ImportKind { kText, kParallel, kLines };
    int ReadImportInput(int length, const char* textOrPath, ImportKind kind, std::string* out);
    int ImportSplit(int length, const char* textOrPath, uint32_t after, bool html);
    int AddSplitText(ImportState& state, SentenceReader* reader, bool html);
    int AddHtmlUnit(ImportState& state, const std::string& unit, bool kept, int16_t gap,
                    uint16_t type, uint16_t flags);

    // Says that the sentence takes no more characters (zedit_ops.cpp); the
    // check before a replacement deletes anything, beeping and saying so when
    // the replacement would not fit.
    void SayNoRoom(uint32_t sentence);
    int CheckReplaceFits(uint32_t sentence, int position, int count, const SentenceBuffer& buffer,
                         int side);

    // Find dialog messages (zedit_find.cpp).
    void OnFindMessage(FINDREPLACE* fr);
    bool SelectionEquals(const char* pattern, int flags);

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

    SentenceBuffer reading_[3] = {SentenceBuffer(SB_READ_START, SB_FLAGS),
                                  SentenceBuffer(SB_READ_START, SB_FLAGS),
                                  SentenceBuffer(SB_READ_START, SB_FLAGS)};
    LineBreakMemo breaks_;

    Click click_;
    int dragMode_ = ZDRAG_NONE;
    bool overPressedLock_ = false;
    uint32_t pressedLock_ = 0;
    uint32_t numberAnchor_ = 0;
    UINT_PTR dragTimer_ = 0;
    int lastEdges_ = 0;
    POINT lastPoint_{};

    UINT clipFormat_ = 0;
    UINT findMessage_ = 0;
    HWND findDialog_ = nullptr;
    bool replaceDialog_ = false;
    int findFlags_ = 2;
    NoticeSink* notice_ = nullptr;
    char findText_[256] = {};
    char replaceText_[256] = {};
    FINDREPLACE findReplace_{};
    int quoteStrip_ = 0;
    std::string quoteMarks_ = ">|";
    std::unique_ptr<char[]> scratch_;
    ZEditServerClient* server_ = nullptr;
    WorkFile* workFile_ = nullptr;
    int htmlOrigin_ = 0;
};
