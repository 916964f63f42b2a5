// The edit layout: geometry, rows and scrolling, selection, highlight and
// the selected text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "layout_fixture.h"
#include "platform/win/ime.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"

namespace {

using Row = std::pair<uint32_t, int>;  // sentence and line

// Checks how the edit layout turns sentence pairs into rows, scrolls them, and keeps selection,
// highlight and caret. The row tests fill the rows from a sentence and line, then read the whole
// map back with rows_of. That map runs from row 0, just above the first visible row, to Rows() +
// 1, just below the last. Steps within a test build on the state left by the step before, so their
// order matters.
std::vector<Row> rows_of(const EditLayout& layout) {
    std::vector<Row> out;
    // A row without a sentence is listed as {0, 0}, and its line is not asked for.
    for (int row = 0; row <= layout.Rows() + 1; ++row)
        out.push_back(
            {layout.RowSentence(row), layout.RowSentence(row) != 0 ? layout.RowLine(row) : 0});
    return out;
}

TEST(EditLayoutTest, VisibleRowsFromHeightAndSpacing) {
    struct Case {
        int height;  // usable height
        int spacing;
        int rows;
    };
    // The last row needs no spacing under it, so the count is (height + spacing) / (16 + spacing),
    // rounded down. Height 106 with spacing 2 gives 108 / 18 = 6, while 105 gives 107 / 18, so 5.
    // A height of 16 with spacing 4 still holds one row.
    std::vector<Case> cases = {{100, 0, 6}, {106, 2, 6}, {105, 2, 5}, {15, 0, 0}, {16, 4, 1}};
    for (const Case& c : cases) {
        // Geometry needs neither window nor text, so both pointers are null. The margins above and
        // below are added to get the usable height of the case.
        EditLayout layout(nullptr, nullptr, kPaneStyle, 8, 8, 16, c.spacing, 300,
                          c.height + 2 * kMargin, kMargin, 0, 20000);
        EXPECT_EQ(layout.Rows(), c.rows) << c.height << "/" << c.spacing;
    }
}

TEST(EditLayoutTest, ColumnsOfThePaneStyle) {
    struct Case {
        uint16_t style;
        int width;
        int lock, numbers, side1, side2;
    };
    // Locks and numbers take 11 + 38 = 49 pixels and the sides share the rest. At 249 that is 200,
    // so 100 each; at 250 the odd pixel goes to the second side. One above the other, the sides
    // use a single column of 200, and without locks and numbers that column gets all 249.
    std::vector<Case> cases = {
        {kPaneStyle, 249, 11, 38, 100, 100},
        {kPaneStyle, 250, 11, 38, 100, 101},
        {kPaneStyle, 77, 11, 66, 0, 0},  // rest 28: the number column takes it all
        {kPaneStyle & ~LAYOUT_SIDE_BY_SIDE, 249, 11, 38, 200, 0},
        {LAYOUT_WRAPPED, 249, 0, 0, 249, 0},
    };
    for (const Case& c : cases) {
        EditLayout layout(nullptr, nullptr, c.style, 8, 8, 16, 0, c.width, 100, kMargin, 0, 20000);
        EXPECT_EQ(layout.LockWidth(), c.lock) << c.width;
        EXPECT_EQ(layout.NumberWidth(), c.numbers) << c.width;
        EXPECT_EQ(layout.SideWidth(0), c.side1) << c.width;
        EXPECT_EQ(layout.SideWidth(1), c.side2) << c.width;
    }
}

TEST(EditLayoutTest, NoRowsMeansEveryFillAndScrollDoesNothing) {
    // There is a sentence to show, so the results below come from the missing rows and not from
    // missing text.
    FakeWindow w(kPaneStyle, {{"a", "b"}});
    w.layout = std::make_unique<EditLayout>(&w, &w.model, kPaneStyle, 8, 8, 16, 0, 300, 0, kMargin,
                                            0, 20000);
    EXPECT_EQ(w.layout->Rows(), 0);
    EXPECT_LT(w.layout->FillRows(1, 1), 0);
    // Scrolling by lines reports 0, "not moved", where the fill and page calls report a negative
    // error.
    EXPECT_EQ(w.layout->ScrollLines(1), 0);
    EXPECT_LT(w.layout->ScrollPage(1), 0);
    EXPECT_LT(w.layout->ShowLineAtBottom(1, 1), 0);
    EXPECT_EQ(w.layout->RowSentence(1), 0u);
}

class WrappedTest : public ::testing::Test {
protected:
    // Sentence 1 takes 4 lines (3 of text), sentence 2 is empty (2 lines),
    // sentence 3 takes 2; 3 rows of 40 pixels of text per side.
    WrappedTest() : w(kPaneStyle, {{"aaaa bbbb cccc", "x"}, {"", ""}, {"dd", "ee"}}) {
        w.MakeLayout(kPaneStyle, 40, 3);
    }
    EditLayout& L() { return *w.layout; }
    FakeWindow w;
};

TEST_F(WrappedTest, RowsShowLinesWithTheirEnds) {
    ASSERT_EQ(L().FillRows(1, 2), 0);
    EXPECT_EQ(rows_of(L()), (std::vector<Row>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}}));
    struct Ends {
        int row, end1, end2;
    };
    // An end is the number of the last character on the line, counted through the whole text:
    // "aaaa " ends at 5, "bbbb " at 10 and "cccc" at 14. The second side's "x" ends at 1 and has
    // nothing for the further lines. Row 3 is the blank line that closes the sentence.
    for (Ends e : std::vector<Ends>{{0, 5, 1},
                                    {1, 10, kNoEnd},
                                    {2, 14, kNoEnd},
                                    {3, kNoEnd, kNoEnd},
                                    {4, kNoEnd, kNoEnd}}) {
        EXPECT_EQ(L().RowEnd1(e.row), e.end1) << e.row;
        EXPECT_EQ(L().RowEnd2(e.row), e.end2) << e.row;
    }
    // Readers clamp their rows.
    EXPECT_EQ(L().RowSentence(-5), L().RowSentence(0));
    // With three visible rows the last one that can be read is row 4, so 99 is brought down to it.
    EXPECT_EQ(L().RowLine(99), L().RowLine(4));
    int row = 0;
    // Only visible rows count: sentence 2 already stands in row 4, below the last visible one, so
    // the answer is sentence 1 in row 3.
    EXPECT_EQ(L().LastSentence(&row), 1u);
    EXPECT_EQ(row, 3);
    // The empty sentence takes two rows that show nothing.
    L().FillRows(2, 1);
    EXPECT_EQ(rows_of(L()), (std::vector<Row>{{1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(std::make_pair(L().RowEnd1(r), L().RowEnd2(r)),
                  std::make_pair(int{kNoEnd}, int{kNoEnd}));
    EXPECT_EQ(L().RowEnd1(3), 2);
}

TEST(EditLayoutTest, BlankLineShowsNothingWhenItIsNotStored) {
    // Without this bit the blank line still takes a row, {1, 4} below, but reports no end on
    // either side.
    uint16_t style = kPaneStyle & ~LAYOUT_KEEP_BLANK;
    FakeWindow w(style, {{"aaaa bbbb cccc", "x"}, {"", ""}});
    w.MakeLayout(style, 40, 6);
    w.layout->FillRows(1, 1);
    EXPECT_EQ(rows_of(*w.layout),
              (std::vector<Row>{{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {0, 0}}));
    // Row 4 is the blank line of sentence 1; rows 5 and 6 are both lines of the empty sentence 2.
    for (int row : {4, 5, 6}) {
        EXPECT_EQ(w.layout->RowEnd1(row), kNoEnd) << row;
        EXPECT_EQ(w.layout->RowEnd2(row), kNoEnd) << row;
    }
    EXPECT_EQ(w.layout->RowEnd1(3), 14);
}

TEST_F(WrappedTest, ScrollingStopsAtBothEnds) {
    L().FillRows(1, 1);
    // Down one row at a time, whatever the count, until only row 1 holds a
    // sentence: 8 lines in all, so the last top is sentence 3 line 2.
    std::vector<Row> tops;
    // The result 1 means that the rows moved; the loop ends with the first call that cannot move
    // them.
    while (L().ScrollLines(5) == 1)
        tops.push_back({L().RowSentence(1), L().RowLine(1)});
    EXPECT_EQ(tops, (std::vector<Row>{{1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(rows_of(L()), (std::vector<Row>{{3, 1}, {3, 2}, {0, 0}, {0, 0}, {0, 0}}));
    int ups = 0;
    while (L().ScrollLines(-1) == 1)
        ++ups;
    // Eight lines allow seven moves, the same number as on the way down.
    EXPECT_EQ(ups, 7);
    EXPECT_EQ(rows_of(L()), (std::vector<Row>{{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}));
}

TEST_F(WrappedTest, PagesAndLinesAtTheBottom) {
    struct Step {
        const char* name;
        std::function<int()> act;
        int result;
        Row top;
    };
    // A page moves by one row less than is visible, so the old last row becomes the new top: 1/1,
    // 1/2, 1/3 turns into a top of 1/3. A line shown at the bottom has two rows above it, 3/1
    // giving 2/1, but the top never goes before 1/1. A missing sentence 4 is refused and leaves
    // the rows alone, while filling from 9 falls back to the last sentence.
    std::vector<Step> steps = {
        {"fill", [&] { return L().FillRows(1, 1); }, 0, {1, 1}},
        {"page down", [&] { return L().ScrollPage(1); }, 0, {1, 3}},
        {"page down", [&] { return L().ScrollPage(1); }, 0, {2, 1}},
        {"page up", [&] { return L().ScrollPage(-1); }, 0, {1, 3}},
        {"bottom 3/1", [&] { return L().ShowLineAtBottom(3, 1); }, 0, {2, 1}},
        {"bottom 1/2", [&] { return L().ShowLineAtBottom(1, 2); }, 0, {1, 1}},
        {"bottom 1/4", [&] { return L().ShowLineAtBottom(1, 4); }, 0, {1, 2}},
        {"bottom 4", [&] { return L().ShowLineAtBottom(4, 1); }, -1, {1, 2}},
        {"fill past the end", [&] { return L().FillRows(9, 1); }, 0, {3, 1}},
    };
    for (const Step& s : steps) {
        // The action has to run before the top row is read.
        EXPECT_EQ(s.act(), s.result) << s.name;
        EXPECT_EQ((Row{L().RowSentence(1), L().RowLine(1)}), s.top) << s.name;
    }
}

TEST_F(WrappedTest, RowMapFollowsEdits) {
    L().FillRows(1, 3);
    // Sentence 1 shrinks to one line of text: its line 3 is gone.
    w.SetText(1, 0, "short");
    EXPECT_EQ(L().RefillFrom(1), 0);
    EXPECT_EQ(rows_of(L()), (std::vector<Row>{{1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    // Sentence 2 gains three lines below the top row.
    L().FillRows(1, 1);
    w.SetText(2, 1, "wwww xxxx yyyy");
    EXPECT_EQ(L().RefillFrom(2), 0);
    EXPECT_EQ(rows_of(L()), (std::vector<Row>{{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(L().RowEnd2(3), 5);
    EXPECT_EQ(L().RowEnd1(3), kNoEnd);
    // Three lines of the longer side and the blank line.
    EXPECT_EQ(L().LineCount(2), 4);
    // Sentences count from 1 to 3 here, so 0 and 4 are both refused.
    EXPECT_EQ(L().RefillFrom(0), -1);
    EXPECT_EQ(L().RefillFrom(4), -1);
}

TEST_F(WrappedTest, ResizeKeepsTheTopLine) {
    L().FillRows(1, 3);
    // Five rows of 16 pixels and the two margins.
    EXPECT_EQ(L().Resize(L().Width(), 5 * 16 + 2 * kMargin), 0);
    EXPECT_EQ(L().Rows(), 5);
    EXPECT_EQ(rows_of(L()),
              (std::vector<Row>{{1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    // Wider sides: sentence 1 now breaks into two lines of text.
    EXPECT_EQ(L().Resize(L().Width() + 2 * 40, L().Height()), 0);
    EXPECT_EQ(L().LineCount(1), 3);
    EXPECT_EQ(L().RowSentence(1), 1u);
    EXPECT_EQ(L().RowLine(1), 3);
    EXPECT_EQ(L().SetFontMetrics(8, 16, -1), 0);
    EXPECT_EQ(L().Spacing(), 0);
}

TEST(EditLayoutTest, UnwrappedRowsShowOneSentenceEach) {
    uint16_t style = 0x1070;  // two sides, numbers and locks, not wrapped
    FakeWindow w(style, {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}});
    w.MakeLayout(style, 40, 3);
    EditLayout& L = *w.layout;
    // So a row is known by its sentence alone in this test.
    EXPECT_EQ(L.RowLine(1), -1);  // no line map without wrapping
    struct Step {
        int lines;
        int result;
        uint32_t top;
    };
    L.FillRows(1, 1);
    // Unlike wrapped rows, these move by the full count and stop at the first or last sentence: 10
    // down from 1 lands on 5, and 5 up from 3 lands on 1. The result 0 means that nothing moved.
    // From 3 no step down is possible, since rows 1 to 3 then show sentences 3 to 5.
    std::vector<Step> steps = {{10, 1, 5}, {1, 0, 5}, {-2, 1, 3}, {-5, 1, 1},
                               {-1, 0, 1}, {2, 1, 3}, {2, 0, 3}};
    for (const Step& s : steps) {
        EXPECT_EQ(L.ScrollLines(s.lines), s.result) << s.lines;
        EXPECT_EQ(L.RowSentence(1), s.top) << s.lines;
    }
    // Sentence 5 is shown on the last row: no further down.
    EXPECT_EQ(L.RowSentence(3), 5u);
    L.ScrollPage(-1);
    EXPECT_EQ(L.RowSentence(1), 1u);
    // With three rows, sentence 5 at the bottom puts 5 - 2 = 3 at the top.
    EXPECT_EQ(L.ShowLineAtBottom(5, 1), 0);
    EXPECT_EQ(L.RowSentence(1), 3u);
    EXPECT_EQ(w.breaks, 0);  // nothing is broken into lines
}

TEST(EditLayoutTest, SelectionKindsAndResults) {
    struct Case {
        SelectionEnd anchor, end;
        uint16_t kind;
    };
    // The kind follows from sentence and side: different sentences give a multi kind, one sentence
    // with two sides gives SELECT_ACROSS, and one side gives source or translation. The order of
    // the ends does not matter, as {4, 6, 1} to {4, 1, 1} shows. Sentence 0 at an end means no
    // selection.
    std::vector<Case> kinds = {
        {{3, 1, 1}, {5, 2, 1}, SELECT_MULTI_TRANSLATION},
        {{3, 1, 0}, {5, 2, 0}, SELECT_MULTI_SOURCE},
        {{3, 1, 0}, {3, 2, 1}, SELECT_ACROSS},
        {{4, 1, 0}, {4, 6, 0}, SELECT_SOURCE},
        {{4, 6, 1}, {4, 1, 1}, SELECT_TRANSLATION},
        {{0, 1, 0}, {4, 6, 0}, SELECT_NONE},
    };
    for (const Case& c : kinds)
        EXPECT_EQ(EditLayout::SelectionKindOf(c.anchor, c.end), c.kind);

    EditLayout layout(nullptr, nullptr, kPaneStyle, 8, 8, 16, 0, 300, 100, kMargin, 0, 20000);
    struct Step {
        SelectionEnd anchor, end;
        uint16_t kind;
        int result;
        uint16_t stored;
    };
    // A kind of 0 leaves the layout to work it out from the ends. The result tells what changed: 1
    // within a sentence, 2 once the end reaches another sentence, 0xFFFF when an end is not valid,
    // which also drops the stored selection. The numbers step returns 0 although the stored kind
    // is new.
    std::vector<Step> steps = {
        {{2, 1, 0}, {2, 3, 0}, 0, 1, SELECT_SOURCE},
        {{2, 1, 0}, {2, 3, 0}, 0, 0, SELECT_SOURCE},  // unchanged: nothing to repaint
        {{2, 1, 0}, {4, 3, 0}, 0, 2, SELECT_MULTI_SOURCE},
        {{0, 0, 0}, {4, 3, 0}, 0, 0xFFFF, SELECT_NONE},
        {{6, 9, 1}, {2, 9, 1}, SELECT_NUMBERS, 0, SELECT_NUMBERS},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(layout.SetSelection(s.anchor, s.end, s.kind), s.result);
        EXPECT_EQ(layout.GetSelection(nullptr), s.stored);
    }
    LayoutSelection numbers;
    layout.GetSelection(&numbers);
    // A selection of numbers has no position in the text, so 9 becomes 0 and side 1 becomes 4. The
    // ends keep their order, even from 6 back to 2.
    EXPECT_EQ(numbers.anchor, (SelectionEnd{6, 0, 4}));
    EXPECT_EQ(numbers.end, (SelectionEnd{2, 0, 4}));
    EXPECT_TRUE(layout.ClearSelection());
    // The first call cleared the selection, so there is nothing left to clear.
    EXPECT_FALSE(layout.ClearSelection());
}

class HighlightTest : public ::testing::Test {
protected:
    HighlightTest() : w(kPaneStyle, {{"one two", "ab 日本 cd"}}) {
        w.MakeLayout(kPaneStyle, 200, 4);
    }
    static WordSpans spans(uint16_t sourceCount, uint16_t translationCount,
                           std::vector<WordSpan> list) {
        WordSpans s;
        s.sourceCount = sourceCount;
        s.translationCount = translationCount;
        for (size_t i = 0; i < list.size(); ++i)
            s.spans[i] = list[i];
        return s;
    }
    FakeWindow w;
};

TEST_F(HighlightTest, SpansInBytesBecomeCharactersAndSelectTheFirst) {
    EditLayout& L = *w.layout;
    // The caret is set to a known place first, to show that the two ignored calls do not move it.
    L.SetCaret(1, 9, 0);
    L.HighlightWords(1, spans(6, 5, {}));  // more than 10: ignored
    L.HighlightWords(1, spans(0, 0, {}));
    uint32_t s;
    int half, side;
    L.GetCaretRaw(&s, &half, &side);
    EXPECT_EQ(half, 9);
    EXPECT_EQ(L.GetHighlight(nullptr), 0u);

    // Translation "ab 日本 cd": bytes 3..6 are 日本 (characters 4 and 5),
    // bytes 8..9 are "cd"; a span reaching past the text stops the side.
    L.HighlightWords(1, spans(0, 3, {{3, 4}, {8, 2}, {8, 9}}));
    WordSpans kept;
    EXPECT_EQ(L.GetHighlight(&kept), 1u);
    EXPECT_EQ(kept.translationCount, 2);
    EXPECT_EQ(std::make_pair(kept.spans[0].first, kept.spans[0].extent),
              std::make_pair(uint16_t{4}, uint16_t{1}));
    EXPECT_EQ(std::make_pair(kept.spans[1].first, kept.spans[1].extent),
              std::make_pair(uint16_t{7}, uint16_t{1}));
    L.GetCaretRaw(&s, &half, &side);
    // The caret goes to the first span: character 4 at two halves each is half 8, on the
    // translation side.
    EXPECT_EQ(std::make_tuple(s, half, side), std::make_tuple(1u, 8, 1));
    LayoutSelection sel;
    EXPECT_EQ(L.GetSelection(&sel), SELECT_TRANSLATION | SELECT_HIGHLIGHT);

    struct Attr {
        int pos;
        int side;
        uint16_t expected;
    };
    // Positions 4 and 5 belong to the first span, which is also the selection, so they carry both
    // flags. Position 8 is in the second span and is only highlighted. The source side stays
    // plain, since the spans lie in the translation.
    for (Attr a : std::vector<Attr>{{3, 1, 0xD2},
                                    {4, 1, 0xD2 | DISPLAY_HIGHLIGHT | DISPLAY_SELECTED},
                                    {5, 1, 0xD2 | DISPLAY_HIGHLIGHT | DISPLAY_SELECTED},
                                    {6, 1, 0xD2},
                                    {8, 1, 0xD2 | DISPLAY_HIGHLIGHT},
                                    {4, 0, 0xD2}})
        EXPECT_EQ(L.DisplayAttribute(0xD2, 1, a.pos, a.side), a.expected) << a.pos;

    SentenceBuffer out(2047, SB_FLAGS);
    L.GetSelectedText(out, 1);
    EXPECT_EQ(out.GetString(), std::string("日本"));
    L.GetSelectedText(out, 0);  // no source span
    EXPECT_EQ(out.GetLength(), 0);
    // Only the highlight goes; the selection made with it stays.
    L.ClearHighlight();
    EXPECT_EQ(L.GetSelection(nullptr), SELECT_TRANSLATION);
}

TEST_F(HighlightTest, SelectedTextBySelectionOrWordAroundTheCaret) {
    EditLayout& L = *w.layout;
    SentenceBuffer out(2047, SB_FLAGS);
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string expected;
    };
    // Selection ends count characters and the later one is not included: 2 and 5, given backwards,
    // take characters 2 to 4, "ne ". Caret positions count halves, so 11 lies in character 5, the
    // 't', and 15 in character 7, the last 'o'. In the translation 8 lies in 日, which gives no
    // word, and 14 in the 'c'.
    std::vector<Case> cases = {
        {"within one sentence",
         [&] {
             L.SetSelection({1, 5, 0}, {1, 2, 0}, 0);
         },
         "ne "},
        {"over sentences",
         [&] {
             L.SetSelection({1, 1, 0}, {2, 1, 0}, 0);
         },
         ""},
        {"numbers",
         [&] {
             L.SetSelection({1, 0, 4}, {1, 0, 4}, SELECT_NUMBERS);
         },
         ""},
        {"caret inside a word", [&] { L.SetCaret(1, 11, 0); }, "two"},
        {"caret at the end", [&] { L.SetCaret(1, 15, 0); }, "two"},
        {"caret on a double-byte character", [&] { L.SetCaret(1, 8, 1); }, ""},
        {"caret before a single-byte word", [&] { L.SetCaret(1, 14, 1); }, "cd"},
    };
    for (const Case& c : cases) {
        // Clears what the case before has set, so that the caret cases find no selection left
        // over.
        L.ResetState();
        c.set();
        // The 0 does not tie the caret cases to the source side: the last one gets "cd" from the
        // translation, where its caret stands.
        L.GetSelectedText(out, 0);
        EXPECT_EQ(out.GetString(), c.expected) << c.name;
    }
}

TEST(EditLayoutTest, CompositionWindowAndFontReachTheInputMethod) {
    WNDCLASS wc{0, DefWindowProc, nullptr, "LayoutHost"};
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, "LayoutHost", "", 0, 0, 0, 100, 100, nullptr, 0, nullptr);
    LOGFONT lf;
    lf.lfHeight = 18;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    HFONT font = CreateFontIndirect(&lf);
    // Both calls need only the window, not a layout; the test reads the results back from that
    // window's input context.
    EditLayout::SetCompositionPosition(hwnd, 40, 22);
    EditLayout::SetCompositionFont(hwnd, font);
    COMPOSITIONFORM form;
    LOGFONT given;
    HIMC himc = ImmGetContext(hwnd);
    ASSERT_TRUE(ImmGetCompositionWindow(himc, &form));
    ASSERT_TRUE(ImmGetCompositionFont(himc, &given));
    EXPECT_EQ(form.dwStyle, CFS_POINT);
    EXPECT_EQ(form.ptCurrentPos, (POINT{40, 22}));
    // The input method is given a description of the font, not its handle, so the height must come
    // through in a LOGFONT.
    EXPECT_EQ(given.lfHeight, 18);
    EditLayout::SetCompositionPosition(hwnd, -1, -1);
    ImmGetCompositionWindow(himc, &form);
    // Negative coordinates are passed on as they are, neither refused nor raised to 0.
    EXPECT_EQ(form.ptCurrentPos, (POINT{-1, -1}));
    DeleteObject(font);
    DestroyWindow(hwnd);
}

}  // namespace
