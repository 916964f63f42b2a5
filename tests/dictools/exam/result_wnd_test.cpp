// The example viewer in a window drawing on a recording surface, with the
// cell metrics of the tests: single-byte characters 8 pixels wide,
// double-byte 16, rows 16 high. The margin is 20 pixels; text starts at 22
// (38 indented).
#include "dictools/exam/result_wnd.h"

#include <memory>
#include <string>
#include <vector>

#include "dictools/exam/exam_fixture.h"
#include "platform/mfc/afxres.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

// The viewer's dialog: records the commands and insertions it gets.
class Owner : public CommandRecorder, public ResultOwner {
public:
    // Only records the pair, English first, and answers 0.
    int InsertExampleIntoDocument(const std::string& english,
                                  const std::string& japanese) override {
        inserted.emplace_back(english, japanese);
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> inserted;
};

class ResultWindow : public ExamDialogFixture {
protected:
    // The manual clock is installed before a viewer exists, so that time moves only when a test
    // advances it. The font size matches the 8 by 16 cells on which the coordinates in the tests
    // rest.
    void SetUp() override {
        ExamDialogFixture::SetUp();
        previous_ = SetClock(&clock_);
        font_.lfHeight = 16;
        font_.lfWidth = 8;
    }
    // The viewer goes before the owner, which it was given as its parent and callback. The clock
    // is put back last, and it must be, since clock_ dies with the fixture.
    void TearDown() override {
        wnd_.reset();
        owner_.reset();
        SetClock(previous_);
    }
    // The viewer of `engine` with `textWidth` pixels of text and `rows`
    // rows.
    CResultWnd& Make(ExamSearchEngine& engine, int textWidth = 200, int rows = 5) {
        owner_ = std::make_unique<Owner>();
        EXPECT_TRUE(
            owner_->CreateEx(0, nullptr, "dialog", WS_VISIBLE, RECT{0, 0, 600, 600}, nullptr, 0));
        // The surface is attached to the dialog before the viewer is created, so the viewer's
        // first painting is recorded too.
        SetWindowSurface(owner_->m_hWnd, &surface_);
        wnd_ = std::make_unique<CResultWnd>();
        // The 24 pixels are the 22 to the left of the text and 2 more on the right.
        const int width = textWidth + 24, height = 16 * rows + 3;
        EXPECT_TRUE(
            wnd_->Create(owner_.get(), owner_.get(), &engine, font_, RECT{0, 0, width, height}));
        RECT client{};
        wnd_->GetClientRect(&client);
        // The size given to Create is that of the whole window, and frame and scroll bar take
        // their part of it. Adding the difference makes the client area as large as wanted: if 224
        // asked for left a client width of 204, the window would become 2 * 224 - 204 = 244 wide.
        wnd_->MoveWindow(0, 0, 2 * width - client.right, 2 * height - client.bottom);
        return *wnd_;
    }
    // A list of the lines given, as one page.
    static void Fill(ExamSearchEngine& engine,
                     const std::vector<std::pair<int, std::string>>& lines) {
        // Reset drops earlier lines, so an engine can be filled again. Numbers start at 1, and
        // MarkEnd closes the page after the last line.
        engine.examples.Reset();
        long number = 0;
        for (const auto& [kind, text] : lines)
            engine.examples.AddLine(++number, kind, text);
        engine.examples.MarkEnd();
    }
    // Lines "line 1" .. "line n".
    static void FillNumbered(ExamSearchEngine& engine, int n) {
        std::vector<std::pair<int, std::string>> lines;
        for (int i = 1; i <= n; ++i)
            lines.emplace_back(RK_EXAMPLE_JA, "line " + std::to_string(i));
        Fill(engine, lines);
    }
    // Takes client coordinates, which may lie outside the window as in a drag, and turns them into
    // the screen coordinates DeliverMouse expects. The queue is emptied afterwards, so a test can
    // check the effect at once.
    void Mouse(UINT message, int x, int y) {
        POINT at{x, y};
        ::ClientToScreen(wnd_->m_hWnd, &at);
        DeliverMouse(message, at);
        Pump();
    }
    // The y of row r.
    static int Row(int r) { return 16 * (r - 1) + 2; }
    // Recorded rectangles are in screen coordinates, so the window's origin is taken off first.
    // The texts come in the order they were drawn, which shows how a row was split into pieces.
    std::vector<std::string> TextsAt(int y) const {
        std::vector<std::string> out;
        POINT origin{0, 0};
        ::ClientToScreen(wnd_->m_hWnd, &origin);
        for (const DrawOp& op : surface_.Texts())
            if (op.rect.top - origin.y == y)
                out.push_back(op.text);
        return out;
    }
    std::string Clipboard() const {
        std::string text;
        EXPECT_TRUE(OpenClipboard(nullptr));
        GetClipboardData(CF_TEXT, &text);
        CloseClipboard();
        // Going through c_str() cuts the text at its first NUL, so a terminator stored with the
        // clipboard data does not spoil comparisons.
        return text.c_str();
    }

    ManualClock clock_;
    Clock* previous_ = nullptr;
    LOGFONT font_;
    RecordingSurface surface_;
    std::unique_ptr<Owner> owner_;
    std::unique_ptr<CResultWnd> wnd_;
};

TEST_F(ResultWindow, DrawsEachKindWithItsMarkFontAndIndentation) {
    ExamSearchEngine engine;
    Fill(engine, {{RK_HEADER, "『例文辞書』"},
                  {RK_EXAMPLE_JA, "犬が走る。"},
                  {RK_EXAMPLE_EN, "The dog runs."},
                  {RK_USER_EXAMPLE_JA, "猫が寝る。"}});
    CResultWnd& wnd = Make(engine);
    ASSERT_EQ(wnd.marginWidth(), 20);
    ASSERT_EQ(wnd.layout().Count(), 4);
    const std::vector<DrawOp> texts = surface_.Texts();
    POINT origin{0, 0};
    ::ClientToScreen(wnd.m_hWnd, &origin);
    struct Case {
        std::string text;
        int x;
        int y;
        LONG weight;
        BYTE underline;
        COLORREF color;
    };
    // Marks stand at x 2 in the margin, texts at 22, and the English example 16 further in, at 38.
    // Rows are 16 apart from y 2, which puts row 4 at 50. The system and the user example share a
    // mark and differ in its colour.
    const Case cases[] = {
        {"※", 2, Row(1), FW_NORMAL, 0, RGB(0, 0, 0)},
        {"『例文辞書』", 22, Row(1), FW_NORMAL, 1, GetSysColor(COLOR_WINDOWTEXT)},
        {"■", 2, Row(2), FW_NORMAL, 0, RGB(31, 255, 31)},
        {"犬が走る。", 22, Row(2), FW_BOLD, 0, GetSysColor(COLOR_WINDOWTEXT)},
        {"●", 2, Row(3), FW_NORMAL, 0, RGB(255, 31, 31)},
        {"The dog runs.", 38, Row(3), FW_NORMAL, 0, GetSysColor(COLOR_WINDOWTEXT)},
        {"■", 2, Row(4), FW_NORMAL, 0, RGB(255, 31, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same mark is drawn in rows 2 and 4, so the text alone would find the wrong one; the
        // row decides.
        const auto op = std::find_if(texts.begin(), texts.end(), [&](const DrawOp& o) {
            return o.text == c.text && o.rect.top - origin.y == c.y;
        });
        ASSERT_NE(op, texts.end());
        EXPECT_EQ(op->rect.left - origin.x, c.x);
        EXPECT_EQ(op->font.lfWeight, c.weight);
        EXPECT_EQ(op->font.lfUnderline, c.underline);
        EXPECT_EQ(op->color, c.color);
    }
}

TEST_F(ResultWindow, DraggingBelowTheRowsScrollsEachTick) {
    ExamSearchEngine engine;
    FillNumbered(engine, 30);
    CResultWnd& wnd = Make(engine);
    ASSERT_EQ(wnd.visibleRows(), 5);
    Mouse(WM_LBUTTONDOWN, 23, Row(1) + 4);
    Mouse(WM_MOUSEMOVE, 30, 200);
    // Leaving the rows does not scroll by itself. The first step waits for the timer.
    EXPECT_EQ(wnd.top(), 1);
    for (int tick = 1; tick <= 3; ++tick) {
        clock_.Advance(100);
        Pump();
        EXPECT_EQ(wnd.top(), 1 + tick);
        EXPECT_EQ(wnd.caret().line, 5 + tick);
    }
    // Half an interval must not scroll.
    clock_.Advance(50);
    Pump();
    EXPECT_EQ(wnd.top(), 4);
    // Back inside the rows the scrolling stops, and so it does on release.
    Mouse(WM_MOUSEMOVE, 30, Row(2) + 4);
    clock_.Advance(300);
    Pump();
    EXPECT_EQ(wnd.top(), 4);
    EXPECT_EQ(wnd.caret().line, 5);
    Mouse(WM_MOUSEMOVE, 30, 200);
    Mouse(WM_LBUTTONUP, 30, 200);
    clock_.Advance(300);
    Pump();
    EXPECT_EQ(wnd.top(), 4);
    EXPECT_EQ(wnd.GetSelectedText().substr(0, 6), "line 1");
}

TEST_F(ResultWindow, CopiesWrappedLinesWithALineBreakAtEachDisplayLine) {
    ExamSearchEngine engine;
    Fill(engine, {{RK_EXAMPLE_JA, "The dog runs fast."}, {RK_NOTE, "【 note 】"}});
    // Eighty pixels hold ten cells: the example takes two display lines, and the note, exactly ten
    // cells wide, takes one.
    CResultWnd& wnd = Make(engine, 80);
    ASSERT_EQ(wnd.layout().Count(), 3);
    wnd.SelectAll();
    ASSERT_EQ(wnd.Copy(), 0);
    // Copy puts a CR LF at each display line, even where only the width broke the text.
    // GetSelectedText joins the pieces with nothing between them, not even between two separate
    // lines.
    EXPECT_EQ(Clipboard(), "The dog \r\nruns fast.\r\n【 note 】");
    EXPECT_EQ(wnd.GetSelectedText(), "The dog runs fast.【 note 】");
    // A drag over part of both display lines.
    wnd.SetFocus();
    // Four characters of 8 pixels lie left of this point, and the extra pixel places it inside the
    // fifth. The drag thus runs from before "dog" in row 1 to behind "runs" in row 2.
    Mouse(WM_LBUTTONDOWN, 22 + 4 * 8 + 1, Row(1) + 4);
    Mouse(WM_MOUSEMOVE, 22 + 4 * 8 + 1, Row(2) + 4);
    Mouse(WM_LBUTTONUP, 22 + 4 * 8 + 1, Row(2) + 4);
    // The viewer has the focus, so it gets the keys. Control must be down while C is pressed and
    // is released last.
    DeliverKey(WM_KEYDOWN, VK_CONTROL);
    DeliverKey(WM_KEYDOWN, 'C');
    DeliverKey(WM_KEYUP, 'C');
    DeliverKey(WM_KEYUP, VK_CONTROL);
    Pump();
    EXPECT_EQ(Clipboard(), "dog \r\nruns");
    // The selection shows only while the window has the focus.
    surface_.Clear();
    // The old drawing was cleared just before, so what is found below belongs to this repaint.
    wnd.Invalidate();
    wnd.UpdateWindow();
    // The row is drawn in pieces: the mark, the text before the selection, and the selected part
    // on its own.
    EXPECT_EQ(TextsAt(Row(1)), (std::vector<std::string>{"■", "The ", "dog "}));
}

TEST_F(ResultWindow, DoubleClickSelectsTheWordUnderThePointer) {
    ExamSearchEngine engine;
    Fill(engine, {{RK_EXAMPLE_JA, "コーヒーを飲む"}, {RK_EXAMPLE_EN, "I drink coffee."}});
    CResultWnd& wnd = Make(engine);
    // Twenty pixels into the text is the second character, the long mark. The word must therefore
    // grow to the left as well as to the right.
    Mouse(WM_LBUTTONDOWN, 22 + 20, Row(1) + 4);
    Mouse(WM_LBUTTONUP, 22 + 20, Row(1) + 4);
    Mouse(WM_LBUTTONDBLCLK, 22 + 20, Row(1) + 4);
    EXPECT_EQ(wnd.GetSelectedText(), "コーヒー");
    Mouse(WM_LBUTTONUP, 22 + 20, Row(1) + 4);
    // Time passes so that the next press does not count as part of the double click before it.
    clock_.Advance(1000);
    // Nine characters in is the "o" of "coffee". The blank and the full stop bound the word.
    Mouse(WM_LBUTTONDOWN, 38 + 9 * 8, Row(2) + 4);
    Mouse(WM_LBUTTONUP, 38 + 9 * 8, Row(2) + 4);
    Mouse(WM_LBUTTONDBLCLK, 38 + 9 * 8, Row(2) + 4);
    EXPECT_EQ(wnd.GetSelectedText(), "coffee");
}

TEST_F(ResultWindow, MarginClickInsertsTheExampleUnderIt) {
    ExamSearchEngine engine;
    // The note stands between the Japanese line and its English one, so the pair must be found
    // across it.
    Fill(engine, {{RK_EXAMPLE_JA, "犬が走る。"},
                  {RK_NOTE, "【 note 】"},
                  {RK_EXAMPLE_EN, "The dog runs."},
                  {RK_TEXT, ""}});
    Make(engine);
    // Released off the line: nothing.
    Mouse(WM_LBUTTONDOWN, 5, Row(3) + 4);
    // The button went down on row 3 and comes up on row 1: a click counts only if both fall on the
    // same line.
    Mouse(WM_LBUTTONUP, 5, Row(1) + 4);
    EXPECT_TRUE(owner_->inserted.empty());
    // A margin without a click action.
    Mouse(WM_LBUTTONDOWN, 5, Row(1) + 4);
    // Row 1 holds the Japanese line. Its margin does nothing here; the English line carries the
    // action.
    Mouse(WM_LBUTTONUP, 5, Row(1) + 4);
    EXPECT_TRUE(owner_->inserted.empty());
    clock_.Advance(1000);
    Mouse(WM_LBUTTONDOWN, 5, Row(3) + 4);
    Mouse(WM_LBUTTONUP, 5, Row(3) + 4);
    using Pair = std::pair<std::string, std::string>;
    // One click hands over both halves, English first, and the refused clicks before it have left
    // nothing behind.
    EXPECT_EQ(owner_->inserted, (std::vector<Pair>{{"The dog runs.", "犬が走る。"}}));
}

TEST_F(ResultWindow, MarginClickDeletesAUserExampleWhenConfirmed) {
    ASSERT_EQ(engine_.examDics.Register("猫が寝る。", "The cat sleeps.", "", ""), 0);
    ASSERT_EQ(engine_.examDics.Register("犬が走る。", "The dog runs.", "", ""), 0);
    // The empty search word lists the registered user examples, so both new ones are in the list.
    ASSERT_EQ(engine_.Search(ES_USER_EXAMPLES, ""), 0);
    CResultWnd& wnd = Make(engine_, 200, 12);
    int row = 0;
    // The list need not begin with an example, so the row is looked up by its kind. Display lines
    // count from 1, which leaves 0 free to mean not found. Twelve rows are shown to keep the line
    // in view, with no scrolling between line and row numbers.
    for (int n = 1; n <= wnd.layout().Count() && row == 0; ++n)
        if (wnd.layout().At(n).kind == RK_USER_EXAMPLE_JA)
            row = n;
    ASSERT_GT(row, 0);
    const std::size_t before = engine_.examples.lines().size();

    // The answer is scripted before the click, because the question is put during it. With No the
    // list keeps its length and the owner hears nothing.
    responder_.Script({IDNO});
    Mouse(WM_LBUTTONDOWN, 5, Row(row) + 4);
    Mouse(WM_LBUTTONUP, 5, Row(row) + 4);
    ASSERT_EQ(responder_.boxes().size(), 1u);
    EXPECT_EQ(responder_.boxes()[0].text, "指定例文をユーザ辞書から削除します。\nよろしいですか？");
    EXPECT_EQ(engine_.examples.lines().size(), before);
    EXPECT_TRUE(owner_->commands.empty());

    clock_.Advance(1000);
    responder_.Script({IDYES});
    Mouse(WM_LBUTTONDOWN, 5, Row(row) + 4);
    Mouse(WM_LBUTTONUP, 5, Row(row) + 4);
    EXPECT_EQ(responder_.boxes().size(), 2u);
    EXPECT_LT(engine_.examples.lines().size(), before);
    // After the deletion the owner gets this command exactly once.
    EXPECT_EQ(owner_->commands, std::vector<UINT>{IDC_EXAM_USER});
}

TEST_F(ResultWindow, AUserExampleBeyondTheNumberedLinesIsNotDeleted) {
    ASSERT_EQ(engine_.examDics.Register("猫が寝る。", "The cat sleeps.", "", ""), 0);
    ASSERT_EQ(engine_.Search(ES_USER_EXAMPLES, ""), 0);
    engine_.examples.Reset();
    // The text is that of a registered example, but the number 40000 is not one the search gave
    // it. A deletion that went by the text alone would wrongly succeed.
    engine_.examples.AddLine(40000, RK_USER_EXAMPLE_JA, "猫が寝る。");
    engine_.examples.MarkEnd();
    Make(engine_);
    responder_.Script({IDYES});
    Mouse(WM_LBUTTONDOWN, 5, Row(1) + 4);
    Mouse(WM_LBUTTONUP, 5, Row(1) + 4);
    // The first box is the question, answered Yes by the script; the second reports that the
    // deletion failed.
    ASSERT_EQ(responder_.boxes().size(), 2u);
    EXPECT_EQ(responder_.boxes()[1].text, "例文削除時に異常がありました。");
    // Searching again replaces the list made by hand. Its first line gives the total, which must
    // still be 1.
    ASSERT_EQ(engine_.Search(ES_USER_EXAMPLES, ""), 0);
    EXPECT_EQ(engine_.examples.lines()[0].text.find("(Total = 1,"), 19u);
}

TEST_F(ResultWindow, MenuGreysWhatCannotBeDoneAndForwardsTheRest) {
    ExamSearchEngine empty;
    CResultWnd& blank = Make(empty);
    Mouse(WM_LBUTTONDOWN, 30, Row(1) + 4);
    // There is no text to select, so the press must not start a drag and capture the mouse.
    EXPECT_NE(GetCapture(), blank.m_hWnd);
    Mouse(WM_LBUTTONUP, 30, Row(1) + 4);
    // Each right click takes the next scripted choice, so the five choices here need the five
    // clicks below. All of them are greyed, so none may reach the owner.
    for (UINT greyed : {ID_EDIT_COPY, ID_EXAM_SEARCH_SELECTION, ID_EDIT_SELECT_ALL, 32833u, 32834u})
        responder_.ScriptMenu(greyed);
    for (int i = 0; i < 5; ++i)
        blank.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(30, 10));
    EXPECT_TRUE(owner_->commands.empty());
    EXPECT_EQ(responder_.menus().size(), 5u);

    // With a selection and the system examples open, the search goes to the
    // dialog; the other commands are forwarded as its buttons.
    ASSERT_EQ(engine_.Search(ES_EXAMPLES, "/犬/"), 0);
    // Make replaces the owner and the viewer. The command list starts empty again, and `blank`
    // must not be used from here on.
    CResultWnd& wnd = Make(engine_);
    // Without a selection the search command would stay greyed, as it was above.
    wnd.SelectAll();
    for (UINT command : {ID_EXAM_SEARCH_SELECTION, ID_EXAM_OPEN_COLLECTION_MENU, ID_EXAM_SETTINGS})
        responder_.ScriptMenu(command);
    for (int i = 0; i < 3; ++i)
        wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(30, 10));
    EXPECT_EQ(owner_->commands,
              (std::vector<UINT>{ID_EXAM_SEARCH_SELECTION, ID_EXAM_OPEN_COLLECTION_MENU,
                                 ID_EXAM_SETTINGS}));
}

TEST_F(ResultWindow, KeysAndTheScrollBarMoveTheTopLine) {
    ExamSearchEngine engine;
    FillNumbered(engine, 30);
    CResultWnd& wnd = Make(engine);
    struct Case {
        UINT message;
        WPARAM code;
        int top;
    };
    // The cases build on one another, each starting from the top line the last one left. With 30
    // lines in 5 rows the last possible top is 30 - 5 + 1 = 26. A page moves by 4 lines and keeps
    // one in view: 1 to 5, and 26 back to 22. MAKELPARAM packs the scroll code and the thumb
    // position 12 into one value.
    const Case cases[] = {
        {WM_KEYDOWN, VK_NEXT, 5},     {WM_KEYDOWN, VK_DOWN, 6},
        {WM_KEYDOWN, VK_END, 26},     {WM_KEYDOWN, VK_DOWN, 26},
        {WM_KEYDOWN, VK_PRIOR, 22},   {WM_KEYDOWN, VK_HOME, 1},
        {WM_KEYDOWN, VK_UP, 1},       {WM_VSCROLL, MAKELPARAM(SB_THUMBTRACK, 12), 12},
        {WM_VSCROLL, SB_BOTTOM, 26},  {WM_VSCROLL, SB_TOP, 1},
        {WM_VSCROLL, SB_LINEDOWN, 2},
    };
    for (const Case& c : cases) {
        wnd.SendMessage(c.message, c.code, 0);
        EXPECT_EQ(wnd.top(), c.top) << c.message << " " << c.code;
        // The scroll bar counts from 1 like the lines, so its position must equal the top line
        // after every step.
        EXPECT_EQ(wnd.GetScrollPos(SB_VERT), c.top);
    }
}

}  // namespace
