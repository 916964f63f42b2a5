// The editing window: creation, painting, hit testing, scrolling, mouse.
#include <gtest/gtest.h>

#include "editor/textmodel/sentence_info.h"
#include "tests/editor/zedit/zedit_fixture.h"

namespace {

using ZEditWindow = ZEditFixture;

// The style word is a set of bits, and each case rebuilds the window to isolate one rule. The
// horizontal bar is absent only when 0x0002 (wrapped) and 0x0040 (side by side) are both set, so
// either bit alone brings it back. 0x1043 holds both of them plus 0x0001, which gives a border and
// still no bar.
TEST_F(ZEditWindow, StyleWordDecidesTheWindowStyle) {
    struct Case {
        uint16_t style;
        bool hscroll;
        bool border;
    };
    const Case cases[] = {
        {kPaneStyle, false, false},  // wrapped and side by side
        {0x1002, true, false},       // wrapped alone
        {0x1040, true, false},       // side by side alone
        {0x1043, false, true},       // border
    };
    for (const Case& c : cases) {
        Make({}, c.style);
        DWORD style = edit->GetStyle();
        EXPECT_EQ((style & WS_HSCROLL) != 0, c.hscroll) << std::hex << c.style;
        EXPECT_EQ((style & WS_BORDER) != 0, c.border) << std::hex << c.style;
        // The mask is compared with itself, not with zero, so a style that lacks even one of the
        // three bits fails.
        EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_VSCROLL), WS_CHILD | WS_VISIBLE | WS_VSCROLL);
        EXPECT_EQ(edit->GetDlgCtrlID(), 1);
    }
}

TEST_F(ZEditWindow, NumberAndLockMarkOnlyOnTheFirstLineOfAWrappedSentence) {
    Pairs sentences = numbered(8);
    // The vector counts from 0 and the model from 1, so index 6 is sentence 7. The text has 14
    // characters and a source line holds 10, so it breaks after "bbbb ".
    sentences[6].first = "aaaa bbbb cccc";  // two lines
    Make(sentences);
    edit->Model()->SetInfoBits(7, SI_LOCK);
    edit->ScrollToSentence(6);  // rows: 6, blank, 7 line 1, 7 line 2, blank
    ASSERT_EQ(edit->Layout()->RowSentence(3), 7u);

    std::vector<DrawOp> row3 = TextsAt(row_y(3));
    ASSERT_FALSE(row3.empty());
    EXPECT_EQ(row3[0].text, "   7");
    // Four characters of 8 pixels end 3 pixels before the column edge at 49, which puts the left
    // edge at 14.
    EXPECT_EQ(row3[0].rect.left, 49 - 3 - 4 * 8);  // right-aligned at the column less the margin
    std::vector<DrawOp> row4 = TextsAt(row_y(4));
    // One text on this row means no number and no translation: the translation of sentence 7 fits
    // on its first line.
    ASSERT_EQ(row4.size(), 1u);
    EXPECT_EQ(row4[0].text, "cccc");
    EXPECT_EQ(row4[0].rect.left, kSourceLeft);

    // The lock mark is drawn as a black filled body and an arc. Both are counted over everything
    // painted, so a second mark on the continuation line would raise the counts.
    std::vector<RECT> bodies, arcs;
    for (const DrawOp& op : surface.ops()) {
        // The limit of 11 on the right edge keeps black fills outside the lock column from being
        // counted as bodies.
        if (op.kind == DrawOp::kFill && op.color == edit->GetColor(ZC_BLACK) && op.rect.right <= 11)
            bodies.push_back(op.rect);
        if (op.kind == DrawOp::kArc)
            arcs.push_back(op.rect);
    }
    ASSERT_EQ(bodies.size(), 1u);
    // Integer division matters here: with a row height of 16 the body runs from 5 to 14 pixels
    // below the top of the row.
    EXPECT_EQ(bodies[0].top, row_y(3) + 16 / 3);
    EXPECT_EQ(bodies[0].bottom, row_y(3) + 16 - 16 / 8);
    EXPECT_EQ(arcs.size(), 1u);
}

TEST_F(ZEditWindow, RunsTakeTheColoursOfTheirAttributes) {
    Make({{"abcde", "x"}});
    TextModel& model = *edit->Model();
    // Characters 2, 3 and 4 each get a different attribute, while character 1 keeps the default.
    // With the selection on character 5 this makes five neighbours that cannot share a run.
    model.SetAttr(1, 2, 0x1400 | ATTR_PLAIN, 0);  // level-1 phrase of a kind
    model.SetAttr(1, 3, 0x4800 | ATTR_PLAIN, 0);  // level-2 phrase, lifted tag
    model.SetAttr(1, 4, 0x0031, 0);               // red on highlight text
    // Selection ends stand before a character, so 5 to 6 covers just the "e".
    edit->Layout()->SetSelection(SelectionEnd{1, 5, 0}, SelectionEnd{1, 6, 0}, 0);
    // Drops what earlier painting recorded, so the operations below come from this one repaint.
    surface.Clear();
    edit->Repaint(1);

    struct Run {
        std::string text;
        int fore;
        int back;
    };
    const Run expected[] = {
        {"a", ZC_TEXT, ZC_WINDOW},
        {"b", ZC_PHRASE_TEXT1, ZC_PHRASE1_BACK},
        {"c", ZC_PHRASE_TEXT2, ZC_PHRASE2_BACK},
        {"d", ZC_RED, ZC_HIGHLIGHT_TEXT},
        {"e", ZC_HIGHLIGHT_TEXT, ZC_HIGHLIGHT},
    };
    // Each run is its background cell, then its text.
    const std::vector<DrawOp>& ops = surface.ops();
    std::vector<std::pair<DrawOp, COLORREF>> runs;
    // Starts at 1 because each text is matched with the operation just before it. A text counts as
    // a run only if that operation is a fill; the limits on x leave out the sentence number on the
    // left and the translation from 135 on.
    for (size_t i = 1; i < ops.size(); ++i)
        if (ops[i].kind == DrawOp::kText && ops[i].rect.top == row_y(1) &&
            ops[i].rect.left >= kSourceLeft && ops[i].rect.left < 135 &&
            ops[i - 1].kind == DrawOp::kFill)
            runs.emplace_back(ops[i], ops[i - 1].color);
    ASSERT_EQ(runs.size(), std::size(expected));
    for (size_t i = 0; i < runs.size(); ++i) {
        const DrawOp& run = runs[i].first;
        EXPECT_EQ(run.text, expected[i].text);
        // Each run is one character, so run i starts i cells of 8 pixels from the left of the
        // source.
        EXPECT_EQ(run.rect.left, kSourceLeft + 8 * static_cast<int>(i));
        EXPECT_EQ(run.color, edit->GetColor(expected[i].fore)) << run.text;
        EXPECT_EQ(runs[i].second, edit->GetColor(expected[i].back)) << run.text;
    }
    // Equal attributes make one run.
    surface.Clear();
    // The text is stored anew to level the attributes, and the selection must go too, or the "e"
    // would still be a run of its own.
    edit->Model()->SetSentenceText(1, SentenceBuffer::FromString("abcde"), 0, 0);
    edit->Layout()->ClearSelection();
    edit->Repaint(1);
    // Index 0 on this row is the number, so the source text is at index 1.
    EXPECT_EQ(TextsAt(row_y(1))[1].text, "abcde");
}

// A sentence's type turns its number red on the usual grey. The last case sets both the type and
// the selection to show that the selection's colours win over the red.
TEST_F(ZEditWindow, NumberColours) {
    struct Case {
        const char* name;
        bool typed;
        bool selected;
        int fore;
        int back;
    };
    const Case cases[] = {
        {"plain", false, false, ZC_TEXT, ZC_LIGHT_GREY},
        {"typed sentence", true, false, ZC_RED, ZC_LIGHT_GREY},
        {"number selection", true, true, ZC_WINDOW, ZC_GREY},
    };
    for (const Case& c : cases) {
        Make(numbered(2));
        // The type is written straight into the info table, not through a call on the window, so
        // the test repaints before it looks at the colours.
        if (c.typed)
            edit->Model()->infoTable->Get(1)->type = 3;
        if (c.selected)
            edit->SelectSentences(1, 1);
        surface.Clear();
        edit->Repaint(1);
        DrawOp number = TextsAt(row_y(1))[0];
        EXPECT_EQ(number.text, "   1") << c.name;
        EXPECT_EQ(number.color, edit->GetColor(c.fore)) << c.name;
        EXPECT_EQ(number.background, edit->GetColor(c.back)) << c.name;
    }
}

// The range counts sentences, not rows. A single sentence still gets 1 to 2, because Win32 hides a
// scroll bar whose two limits are equal.
TEST_F(ZEditWindow, VerticalRangeFollowsTheSentenceCount) {
    for (int count : {1, 5}) {
        Make(numbered(count));
        int low = 0, high = 0;
        edit->GetScrollRange(SB_VERT, &low, &high);
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, count == 1 ? 2 : count);
    }
}

// An empty document is given one sentence to stand on. That insertion must leave the modified flag
// at 0, or just opening the window would count as an edit.
TEST_F(ZEditWindow, PaintingAnEmptyDocumentShowsOneSentenceWithoutMarkingItModified) {
    Make({});
    EXPECT_EQ(edit->GetSentenceCount(), 1u);
    EXPECT_EQ(edit->Model()->modified, 0);
    EXPECT_EQ(edit->Layout()->RowSentence(1), 1u);
}

TEST_F(ZEditWindow, HitTestAndCharPointOfTwoLines) {
    Make({{"aaaa bbbb cccc", "xy"}});
    struct Hit {
        int x, y;
        int area;
        int half;
    };
    // For x = 61 on the blank row, the source starts at 52, so the point is 9 pixels in: the left
    // half of the second cell. On the line above that is character 12, which gives 24.
    const Hit hits[] = {
        {5, 8, ZHIT_LOCK, 0},
        {30, 8, ZHIT_NUMBER, 0},
        {50, 8, ZHIT_SOURCE, 1},    // inner margin of the first line
        {53, 8, ZHIT_SOURCE, 2},    // left half of character 1
        {57, 8, ZHIT_SOURCE, 3},    // right half
        {133, 8, ZHIT_SOURCE, 21},  // right of the line's last character
        {50, 24, ZHIT_SOURCE, 21},  // margin of the continuation line
        {53, 24, ZHIT_SOURCE, 22},  // character 11
        {61, 40, ZHIT_SOURCE, 24},  // blank line: the line above it
        {61, 75, ZHIT_SOURCE, 24},  // below the document: the last sentence
        {140, 8, ZHIT_TRANSLATION, 2},
        {140, 24, ZHIT_TRANSLATION, 2},  // the side has ended: its last line
        {220, 8, ZHIT_TRANSLATION, 5},
    };
    for (const Hit& h : hits) {
        uint32_t sentence = 0;
        int half = 0;
        EXPECT_EQ(edit->HitTest(h.x, h.y, &sentence, &half), h.area) << h.x << "," << h.y;
        // The sentence is filled in for the lock and number columns too, and for points below the
        // text.
        EXPECT_EQ(sentence, 1u);
        // The half position has a meaning only over text, so the zeros in the table for the lock
        // and number columns are not compared.
        if (h.area == ZHIT_SOURCE || h.area == ZHIT_TRANSLATION) {
            EXPECT_EQ(half, h.half) << h.x << "," << h.y;
        }
    }
    struct Point {
        int half;
        int result;
        int x, y;
    };
    // The result tells where the point lies: 1 for a start on the first line, 2 for the start of a
    // continuation line, 3 for the right edge of a character. 21 and 22 are the same place in the
    // text but come out on different rows. The last character is the 14th, so 100 is clamped to
    // 29.
    const Point points[] = {
        {2, 1, kSourceLeft, row_y(1)},
        {21, 3, kSourceLeft + 80, row_y(1)},  // end of line 1
        {22, 2, kSourceLeft, row_y(2)},       // start of the continuation line
        {29, 3, kSourceLeft + 32, row_y(2)},
        {100, 3, kSourceLeft + 32, row_y(2)},  // clamped to the end
    };
    for (const Point& p : points) {
        int x = 0, y = 0;
        EXPECT_EQ(edit->GetCharPoint(1, p.half, 0, &x, &y), p.result) << p.half;
        EXPECT_EQ(x, p.x) << p.half;
        EXPECT_EQ(y, p.y) << p.half;
    }
    int x = 0, y = 0;
    // The document has one sentence, so asking for sentence 2 returns 0.
    EXPECT_EQ(edit->GetCharPoint(2, 2, 0, &x, &y), 0);
}

TEST_F(ZEditWindow, VerticalScrollRequests) {
    struct Case {
        WORD code;
        int position;
        uint32_t sentence;
        int line;
    };
    const Case cases[] = {
        {SB_LINEDOWN, 0, 5, 2}, {SB_LINEUP, 0, 4, 2},       {SB_PAGEDOWN, 0, 7, 1},
        {SB_PAGEUP, 0, 3, 1},   {SB_THUMBTRACK, 12, 12, 1}, {SB_THUMBPOSITION, 9, 9, 1},
        {SB_TOP, 0, 1, 1},      {SB_BOTTOM, 0, 20, 1},
    };
    for (const Case& c : cases) {
        Make(numbered(20));
        edit->ScrollToSentence(5);
        edit->SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, static_cast<WORD>(c.position)), 0);
        EXPECT_EQ(TopSentence(), c.sentence) << c.code;
        EXPECT_EQ(edit->Layout()->RowLine(1), c.line) << c.code;
        EXPECT_EQ(edit->GetScrollPos(SB_VERT), static_cast<int>(c.sentence)) << c.code;
    }
    // Nothing moves while redraw is locked.
    edit->LockRedraw();
    edit->SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(TopSentence(), 20u);
}

TEST_F(ZEditWindow, HorizontalScrollStepsWithoutWrapping) {
    Make(numbered(3), 0x1070);  // side by side, not wrapped
    // Usable width: 221 less the margins, 215; steps of 26 and 107.
    struct Case {
        WORD code;
        int position;
        int expected;
    };
    // The cases build on each other, since the window is made once: 0, 26, 26 + 107 = 133, back to
    // 107, then 0. A further step left stays at 0, and a thumb position of 30000 is held at 20000.
    const Case cases[] = {
        {SB_LINERIGHT, 0, 26},        {SB_PAGERIGHT, 0, 133}, {SB_LINELEFT, 0, 107},
        {SB_PAGELEFT, 0, 0},          {SB_LINELEFT, 0, 0},    {SB_THUMBPOSITION, 30000, 20000},
        {SB_THUMBPOSITION, 500, 500},
    };
    for (const Case& c : cases) {
        edit->SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, static_cast<WORD>(c.position)), 0);
        EXPECT_EQ(edit->Layout()->HScrollPos(), c.expected) << c.code;
    }
    EXPECT_EQ(edit->GetScrollPos(SB_HORZ), 500);
}

// A change of font must reach the layout, the caret and WM_GETFONT together. The focus is taken
// first because the caret exists only while the window has it. A height of 20 gives a character
// width of 10 and a caret 20 high.
TEST_F(ZEditWindow, FontChangesTheMetricsAndTheCaret) {
    Make(numbered(2));
    edit->SetFocus();
    LOGFONT font;
    font.lfHeight = 20;
    edit->SetFont(font);
    int width = 0;
    EXPECT_EQ(edit->GetLineHeight(&width), 20);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(edit->Layout()->LineHeight(), 20);
    EXPECT_EQ(edit->Layout()->CharWidth(), 10);
    EXPECT_EQ(GetCaretInfo().size, (SIZE{2, 20}));
    EXPECT_EQ(reinterpret_cast<HFONT>(edit->SendMessage(WM_GETFONT)), edit->GetFont());
    LOGFONT bold;
    GetFontDescription(edit->GetFont(), &bold);
    // The request sets a height and no character set, yet the font in use must be a Shift-JIS one.
    EXPECT_EQ(bold.lfCharSet, SHIFTJIS_CHARSET);
}

// The four numbers are the left, top, right and bottom margins. In a parent of 300 by 200 the
// right edge is 300 - 30 = 270 and the bottom is 200 - 40 = 160. The test makes its own frame
// because these sizes depend on it.
TEST_F(ZEditWindow, FitsTheParentLessItsMargins) {
    frame = std::make_unique<CWnd>();
    frame->CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 300, 200}, nullptr, 0);
    edit = std::make_unique<CountingEdit>();
    edit->Create(frame.get(), kPaneStyle, 10, 20, 30, 40);
    RECT rect{};
    edit->GetWindowRect(&rect);
    EXPECT_EQ(rect, (RECT{10, 20, 270, 160}));
    frame->MoveWindow(0, 0, 400, 300);
    edit->FitToParent();
    edit->GetWindowRect(&rect);
    EXPECT_EQ(rect, (RECT{10, 20, 370, 260}));
    EXPECT_EQ(edit->Layout()->Width(), 360 - 16);  // less the vertical scroll bar
    // The full height is left for text, 260 - 20, because this style has no horizontal bar.
    EXPECT_EQ(edit->Layout()->Height(), 240);
}

TEST_F(ZEditWindow, CaretLivesWhileTheWindowHasTheFocus) {
    Make(numbered(2));
    edit->SetFocus();
    CaretInfo caret = GetCaretInfo();
    EXPECT_EQ(caret.owner, edit->m_hWnd);
    EXPECT_EQ(caret.size, (SIZE{2, 16}));
    EXPECT_TRUE(caret.visible);
    EXPECT_EQ(caret.pos, (POINT{kSourceLeft, row_y(3)}));  // the last sentence inserted
    frame->SetFocus();
    // Losing the focus must destroy the caret, not just hide it, so no window owns one afterwards.
    EXPECT_EQ(GetCaretInfo().owner, nullptr);
}

// Win32 adds up show and hide calls, so three hides would need three shows to undo them. Here the
// count is held between 0 and 1: after three hides it is 0 and one show brings the caret back, and
// after two shows it is 1 and one hide is enough.
TEST_F(ZEditWindow, CaretShowCountStaysBetweenZeroAndOne) {
    struct Case {
        const char* name;
        std::vector<int> calls;
        bool visible;
    };
    const Case cases[] = {
        {"hidden three times, shown once", {0, 0, 0, 1}, true},
        {"shown twice, hidden once", {1, 1, 0}, false},
        {"reset, then shown", {-1, 1}, true},
        {"reset, hidden, shown", {-1, 0, 1}, true},
    };
    for (const Case& c : cases) {
        Make(numbered(2));
        edit->SetFocus();
        for (int on : c.calls)
            edit->ShowCaret(on);
        EXPECT_EQ(GetCaretInfo().visible, c.visible) << c.name;
    }
}

// Windows has one caret for both editors to share, so each must create it again and put it back in
// its own place when it gets the focus. The steps go round twice to show that the second visit
// works like the first.
TEST_F(ZEditWindow, TwoEditorsSwappingFocusKeepTheirCarets) {
    Make(numbered(3));
    edit->SetCaretPos(2, 2, 0);  // before "2" of "s2"
    // Moving the fixture's members out keeps the first editor and its frame alive while Make
    // builds a second pair.
    std::unique_ptr<CountingEdit> first = std::move(edit);
    std::unique_ptr<CWnd> firstFrame = std::move(frame);
    Make(numbered(3));
    edit->SetCaretPos(1, 3, 1);  // after "t1"
    struct Step {
        CountingEdit* focus;
        POINT caret;
    };
    const Step steps[] = {
        {first.get(), POINT{kSourceLeft + 8, row_y(3)}},
        {edit.get(), POINT{kTranslationLeft + 16, row_y(1)}},
        {first.get(), POINT{kSourceLeft + 8, row_y(3)}},
        {edit.get(), POINT{kTranslationLeft + 16, row_y(1)}},
    };
    for (const Step& s : steps) {
        s.focus->SetFocus();
        CaretInfo caret = GetCaretInfo();
        EXPECT_EQ(caret.owner, s.focus->m_hWnd);
        EXPECT_TRUE(caret.visible);
        EXPECT_EQ(caret.pos, s.caret);
    }
    // The stored positions must come through the focus changes unchanged, not only the place where
    // the caret is drawn.
    uint32_t sentence;
    int position, side;
    first->GetCaretPos(&sentence, &position, &side);
    EXPECT_EQ((std::vector<int>{int(sentence), position, side}), (std::vector<int>{2, 2, 0}));
    edit->GetCaretPos(&sentence, &position, &side);
    EXPECT_EQ((std::vector<int>{int(sentence), position, side}), (std::vector<int>{1, 3, 1}));
    // The editor goes before the frame that is its parent window. Left to the end of the scope,
    // the frame would go first, since locals are destroyed in reverse order.
    first.reset();
    firstFrame.reset();
}

TEST_F(ZEditWindow, ScrollToPositionMovesTheLeastNeeded) {
    // Twelve sentences, two rows each; the view starts at sentence 5 and
    // shows 5, 6 and the first line of 7.
    struct Case {
        const char* name;
        uint32_t sentence;
        int mode;
        uint32_t top;
    };
    // Sentence 10 lands on the last of five rows when 8 is on top: 8, blank, 9, blank, 10. In
    // refill mode a sentence out of view goes to the top row instead. Sentence 7 shows just its
    // first line at the start, and that is enough to count as visible.
    const Case cases[] = {
        {"above: on the top row", 2, 0, 2},
        {"below: on the last row", 10, 0, 8},
        {"visible: no move", 6, 0, 5},
        {"refill mode, not visible: from that sentence", 10, 1, 10},
        {"refill mode, visible: no move", 7, 1, 5},
    };
    for (const Case& c : cases) {
        Make(numbered(12));
        edit->ScrollToSentence(5);
        edit->ScrollToPosition(c.sentence, 1, 0, c.mode);
        EXPECT_EQ(TopSentence(), c.top) << c.name;
        EXPECT_EQ(edit->Layout()->RowLine(1), 1) << c.name;
    }
}

// A sentence's text set whole is stored as given up to the model's limits:
// a pair keeps at most 1024 bytes a side (a longer text is refused and the
// old one stays), a one-sided text at most 2047 characters (the rest is cut).
TEST_F(ZEditWindow, SetSentenceTextKeepsTheModelsLimits) {
    constexpr uint16_t kOneSided = 0x42B6;  // marked text, neither paired nor side by side
    std::string wide2047;                   // 2047 double-byte characters
    // The loop counts bytes, two to a character, and stops at 4094. That also makes the cut at
    // 1024 bytes fall between characters, giving 512 whole ones.
    while (wide2047.size() < 2 * 2047)
        wide2047 += "あ";
    // The two limits use different units: a pair counts bytes, a one-sided text counts characters,
    // so 2047 wide characters are kept whole at 4094 bytes. They also differ in how they report:
    // cutting a long text still succeeds, while refusing one gives a negative status.
    struct Case {
        const char* name;
        uint16_t style;
        int side;
        std::string text;
        bool stored;
        std::string expected;
    } cases[] = {
        {"pair, 1024 bytes", kPaneStyle, 1, std::string(1024, 'a'), true, std::string(1024, 'a')},
        {"pair, 1025 bytes", kPaneStyle, 1, std::string(1025, 'a'), false, "old"},
        {"pair, 512 wide", kPaneStyle, 0, wide2047.substr(0, 1024), true, wide2047.substr(0, 1024)},
        {"pair, empty", kPaneStyle, 1, "", true, ""},
        {"one side, 3000 bytes", kOneSided, 0, std::string(3000, 'b'), true,
         std::string(2047, 'b')},
        {"one side, 2047 wide", kOneSided, 0, wide2047, true, wide2047},
        {"one side, 2100 wide", kOneSided, 0, wide2047 + "いいいいい", true, wide2047},
    };
    for (const Case& c : cases) {
        Make({}, c.style);
        ASSERT_GE(edit->InsertSentence(0, "old", c.style == kPaneStyle ? "old" : nullptr), 0)
            << c.name;
        const int status = edit->SetSentenceText(1, c.text.c_str(), c.side);
        EXPECT_EQ(status >= 0, c.stored) << c.name;
        // The buffer is larger than the longest stored text and filled with '#', so a missing
        // terminator would show up as extra characters.
        std::vector<char> out(8192, '#');
        EXPECT_GE(edit->GetSentenceText(1, out.data(), static_cast<int>(out.size()), c.side, 0), 0)
            << c.name;
        const std::string stored(out.data());
        // The lengths are compared first to give a readable failure; the comparison of the
        // contents does not print thousands of bytes.
        EXPECT_EQ(stored.size(), c.expected.size()) << c.name;
        EXPECT_TRUE(stored == c.expected) << c.name;
    }
}

// With nothing to draw on (no display) the window still lays out, scrolls
// and follows edits; given a surface again it paints what it laid out.
TEST_F(ZEditWindow, WithoutASurfaceRowsAreLaidOutButNotPainted) {
    Make(numbered(12));
    SetWindowSurface(frame->m_hWnd, nullptr);
    // Sentence 10 goes to the last row, which puts 8 on top, just as it would with a surface.
    edit->ScrollToPosition(10, 1, 0, 0);
    EXPECT_EQ(TopSentence(), 8u);
    EXPECT_EQ(edit->GetScrollPos(SB_VERT), 8);
    // Sentence 9, broken before as one line, now takes two.
    EXPECT_GE(edit->SetSentenceText(9, "aaaa bbbb cccc", 0), 0);
    edit->SetCurrentMarker(9);
    // The rows are now 8, blank, and the two lines of 9, so the new line break was worked out with
    // nothing to draw on.
    EXPECT_EQ(edit->Layout()->RowSentence(3), 9u);
    EXPECT_EQ(edit->Layout()->RowSentence(4), 9u);
    EXPECT_EQ(edit->Layout()->RowLine(4), 2);
    EXPECT_TRUE(surface.ops().empty());

    SetWindowSurface(frame->m_hWnd, &surface);
    edit->Repaint(1);
    struct Row {
        int row;
        const char* text;
    } rows[] = {{3, "aaaa bbbb "}, {4, "cccc"}};
    // A row also holds its number and the translation, so the source text is looked for by its
    // left edge as well as its words. The space at the break stays with the first line.
    for (const Row& r : rows) {
        bool found = false;
        for (const DrawOp& op : TextsAt(row_y(r.row)))
            found = found || (op.rect.left == kSourceLeft && op.text == r.text);
        EXPECT_TRUE(found) << "row " << r.row;
    }
}

TEST_F(ZEditWindow, ClickPlacesTheCaretAndShiftClickSelects) {
    Make({{"abcdef", "xyz"}, {"ghij", "uv"}});
    Mouse(WM_LBUTTONDOWN, kSourceLeft + 17, 8);  // left half of character 3
    Mouse(WM_LBUTTONUP, kSourceLeft + 17, 8);
    uint32_t sentence;
    int position, side;
    edit->GetCaretPos(&sentence, &position, &side);
    EXPECT_EQ(sentence, 1u);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(side, 0);

    // The shift click keeps the caret set by the first click as the anchor and moves just the
    // other end. The ends lie in two sentences, so the selection is of the kind that spans
    // several.
    SetKeyDown(VK_SHIFT, true);
    Mouse(WM_LBUTTONDOWN, kSourceLeft + 3, row_y(3) + 4);  // sentence 2, character 1
    Mouse(WM_LBUTTONUP, kSourceLeft + 3, row_y(3) + 4);
    // The key state outlasts the click, so it must be put back or later input would still count as
    // shifted.
    SetKeyDown(VK_SHIFT, false);
    LayoutSelection selection;
    EXPECT_EQ(edit->Layout()->GetSelection(&selection), SELECT_MULTI_SOURCE);
    EXPECT_EQ(selection.anchor, (SelectionEnd{1, 3, 0}));
    EXPECT_EQ(selection.end, (SelectionEnd{2, 1, 0}));
}

TEST_F(ZEditWindow, NumberColumnClicks) {
    struct Case {
        int row;
        uint16_t kind;
        size_t clicks;
    };
    const Case cases[] = {
        {1, SELECT_NUMBERS, 1},
        {3, SELECT_NUMBERS, 1},
        {5, SELECT_NONE, 0},  // below the last sentence's rows
    };
    for (const Case& c : cases) {
        Make(numbered(2));
        // The press makes the selection and the release reports the click, so the two are checked
        // separately. Two sentences fill rows 1 to 4, and a press on row 5 does neither.
        Mouse(WM_LBUTTONDOWN, 30, row_y(c.row) + 4);
        EXPECT_EQ(edit->Layout()->GetSelection(nullptr), c.kind) << c.row;
        Mouse(WM_LBUTTONUP, 30, row_y(c.row) + 4);
        EXPECT_EQ(edit->numberClicks.size(), c.clicks) << c.row;
    }
    // A drag over the numbers selects the sentences passed.
    Make(numbered(3));
    Mouse(WM_LBUTTONDOWN, 30, row_y(1) + 4);
    // With two rows to a sentence, row 5 is the first row of sentence 3.
    Mouse(WM_MOUSEMOVE, 30, row_y(5) + 4);
    LayoutSelection selection;
    edit->Layout()->GetSelection(&selection);
    EXPECT_EQ(selection.anchor.sentence, 1u);
    EXPECT_EQ(selection.end.sentence, 3u);
    Mouse(WM_LBUTTONUP, 30, row_y(5) + 4);
}

TEST_F(ZEditWindow, DraggingNumbersOutsideTheWindowScrollsAndSelects) {
    // The view starts at sentence 5 (rows: 5, its blank, 6, its blank, 7).
    struct Tick {
        uint32_t first, last;  // selected
        uint32_t top;
        int line;
    };
    struct Case {
        const char* name;
        int pressRow;
        int y;  // where the pointer goes, outside the window
        std::vector<Tick> ticks;
    };
    // Each tick first selects up to the edge of the view as it stands, then scrolls one row. In
    // the first case the first tick selects from 5, still on top, and then brings up the blank row
    // of 4; sentence 4 joins the selection on the next tick. Downwards, 8 is selected on the third
    // tick, once the second has brought it into view.
    const Case cases[] = {
        {"above: from the top row's sentence to the anchor",
         3,
         -10,
         {{5, 6, 4, 2}, {4, 6, 4, 1}, {4, 6, 3, 2}}},
        {"below: from the anchor to the last visible sentence",
         1,
         200,
         {{5, 7, 5, 2}, {5, 7, 6, 1}, {5, 8, 6, 2}}},
    };
    for (const Case& c : cases) {
        Make(numbered(12));
        edit->ScrollToSentence(5);
        Mouse(WM_LBUTTONDOWN, 30, row_y(c.pressRow) + 4);
        Mouse(WM_MOUSEMOVE, 30, c.y);
        for (const Tick& t : c.ticks) {
            // The clock is the test's own: 100 ms is one tick of the scroll timer, and Pump lets
            // it be handled.
            clock.Advance(100);
            Pump();
            uint32_t first = 0, last = 0;
            EXPECT_EQ(edit->GetSelectedSentences(&first, &last), SELECT_NUMBERS) << c.name;
            EXPECT_EQ(first, t.first) << c.name;
            EXPECT_EQ(last, t.last) << c.name;
            EXPECT_EQ(TopSentence(), t.top) << c.name;
            EXPECT_EQ(edit->Layout()->RowLine(1), t.line) << c.name;
        }
        Mouse(WM_LBUTTONUP, 30, c.y);
        // A drag that scrolled still ends in one reported click.
        EXPECT_EQ(edit->numberClicks.size(), 1u) << c.name;
    }
}

// The press starts a drag and changes nothing yet; the release decides. Row 3 is the mark of
// sentence 2, so letting go there toggles neither sentence.
TEST_F(ZEditWindow, LockToggledOnlyWhenReleasedOverThePressedMark) {
    struct Case {
        int releaseRow;
        std::vector<uint32_t> toggled;
    };
    const Case cases[] = {
        {1, {1}}, {3, {}},  // another sentence's mark
    };
    for (const Case& c : cases) {
        Make(numbered(3));
        Mouse(WM_LBUTTONDOWN, 5, row_y(1) + 4);
        EXPECT_EQ(edit->DragMode(), ZDRAG_LOCK);
        Mouse(WM_MOUSEMOVE, 5, row_y(c.releaseRow) + 4);
        Mouse(WM_LBUTTONUP, 5, row_y(c.releaseRow) + 4);
        EXPECT_EQ(edit->toggled, c.toggled);
        // All the sentences are checked, so a lock set on the wrong one would be noticed as well
        // as a missing one.
        for (uint32_t s = 1; s <= 3; ++s)
            EXPECT_EQ((edit->Model()->GetInfo(s) & SI_LOCK) != 0,
                      c.toggled.size() == 1 && c.toggled[0] == s);
        EXPECT_EQ(edit->DragMode(), ZDRAG_NONE);
    }
}

TEST_F(ZEditWindow, DraggingBelowTheWindowScrollsOneRowPerTick) {
    Make(numbered(20));
    Mouse(WM_LBUTTONDOWN, kSourceLeft + 3, row_y(1) + 4);
    Mouse(WM_MOUSEMOVE, kSourceLeft + 3, 200);
    // Moving outside does not scroll by itself; the first step waits for the timer.
    EXPECT_EQ(TopSentence(), 1u);
    EXPECT_EQ(edit->Layout()->RowLine(1), 1);
    struct Tick {
        uint32_t sentence;
        int line;
    };
    const Tick ticks[] = {{1, 2}, {2, 1}, {2, 2}};
    for (const Tick& t : ticks) {
        clock.Advance(100);
        Pump();
        EXPECT_EQ(TopSentence(), t.sentence);
        EXPECT_EQ(edit->Layout()->RowLine(1), t.line);
    }
    EXPECT_EQ(edit->Layout()->GetSelection(nullptr), SELECT_MULTI_SOURCE);
    // Back inside the window the scrolling stops; outside again it goes on.
    Mouse(WM_MOUSEMOVE, kSourceLeft + 3, row_y(3));
    // Three ticks' worth of time passes with the pointer inside, and the view must stay where it
    // is.
    clock.Advance(300);
    Pump();
    EXPECT_EQ(TopSentence(), 2u);
    EXPECT_EQ(edit->Layout()->RowLine(1), 2);
    Mouse(WM_MOUSEMOVE, kSourceLeft + 3, 200);
    clock.Advance(100);
    Pump();
    EXPECT_EQ(TopSentence(), 3u);
    // The release takes a last step; then the timer is gone.
    Mouse(WM_LBUTTONUP, kSourceLeft + 3, 200);
    EXPECT_EQ(TopSentence(), 3u);
    EXPECT_EQ(edit->Layout()->RowLine(1), 2);
    // A timer still running would scroll five more rows in this time.
    clock.Advance(500);
    Pump();
    EXPECT_EQ(TopSentence(), 3u);
    EXPECT_EQ(edit->Layout()->RowLine(1), 2);
    EXPECT_EQ(edit->DragMode(), ZDRAG_NONE);
}

TEST_F(ZEditWindow, CursorFollowsTheAreaUnderThePointer) {
    Make(numbered(2));
    struct Case {
        int x;
        const char* cursor;
    };
    // Hovering alone, no button down: each move picks the cursor of the
    // area it enters.
    const Case cases[] = {
        {60, "ibeam"}, {5, "lockcursor"}, {30, "trancursor"}, {150, "ibeam"}, {30, "trancursor"}};
    for (const Case& c : cases) {
        Mouse(WM_MOUSEMOVE, c.x, 8);
        EXPECT_STREQ(GetCursorName(GetCursor()), c.cursor) << c.x;
    }
}

// The line between the sides follows the mouse that drags it: the sides
// take their new widths and their lines break anew; it stays within a
// tenth of the room from either edge.
TEST_F(ZEditWindow, TheDividerBetweenTheSidesIsDragged) {
    Make({{"abcdefghijklmnopqrstuvwxyz", "xyz"}});
    EditLayout& layout = *edit->Layout();
    const int room = layout.SideWidth(0) + layout.SideWidth(1);
    const int divider = layout.SideLeft(1);
    // One pixel to the right of the line still counts as being on it.
    Mouse(WM_MOUSEMOVE, divider + 1, 8);
    EXPECT_STREQ(GetCursorName(GetCursor()), "sizewe");
    struct Case {
        int to;     // where the drag ends, from the old divider
        // The last two drags go a full room's width to either side, so they end at the limits of
        // one tenth and nine tenths.
        int width;  // the source side's width after it
    } cases[] = {
        {40, room / 2 + 40}, {-60, room / 2 - 60}, {-room, room / 10}, {room, room * 9 / 10}};
    for (const Case& c : cases) {
        // A share of 500 is half the room. Setting it back before each drag makes the expected
        // widths independent of the case before.
        layout.SetDividerShare(500);
        const int lines = layout.LineCount(1);
        SetKeyDown(VK_LBUTTON, true);
        Mouse(WM_LBUTTONDOWN, divider, 8);
        Mouse(WM_MOUSEMOVE, divider + c.to, 8);
        SetKeyDown(VK_LBUTTON, false);
        Mouse(WM_LBUTTONUP, divider + c.to, 8);
        // The width may be one pixel off because of rounding, but the two sides must still meet
        // exactly.
        EXPECT_NEAR(layout.SideWidth(0), c.width, 1) << c.to;
        EXPECT_EQ(layout.SideLeft(1), layout.SideLeft(0) + layout.SideWidth(0)) << c.to;
        // The source is 26 letters without a space, so its line count depends directly on the
        // width.
        if (c.to < 0) {
            EXPECT_GT(layout.LineCount(1), lines) << c.to;  // the narrower source wraps more
        }
    }
    // A click beside it is a click in the text.
    Mouse(WM_LBUTTONDOWN, layout.SideLeft(0) + 10, 8);
    Mouse(WM_LBUTTONUP, layout.SideLeft(0) + 10, 8);
    EXPECT_EQ(layout.SideWidth(0), room * 9 / 10);
}

TEST_F(ZEditWindow, DoubleClickDescribesTheCharacter) {
    Make({{"ab", "x"}});
    Mouse(WM_LBUTTONDBLCLK, kSourceLeft + 9, 8);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_NE(responder.boxes()[0].text.find("文字=b"), std::string::npos);
    EXPECT_NE(responder.boxes()[0].text.find("1 行目の 2 文字目"), std::string::npos);
    Mouse(WM_LBUTTONDBLCLK, kSourceLeft + 60, 8);
    ASSERT_EQ(responder.boxes().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with these words. The click at 60 is well past the two characters, which end
    // at 16.
    EXPECT_EQ(responder.boxes()[1].text.rfind("対応する文字はありません。", 0), 0u);
    // Two presses in quick succession are a double click; slower ones not.
    for (uint64_t gap : {500u, 501u}) {
        size_t boxes = responder.boxes().size();
        // The pause keeps the first press from pairing with a click made earlier in the test.
        clock.Advance(1000);
        Mouse(WM_LBUTTONDOWN, kSourceLeft + 9, 8);
        Mouse(WM_LBUTTONUP, kSourceLeft + 9, 8);
        clock.Advance(gap);
        // The second press is one pixel off both ways, which is still near enough for a double
        // click. The two gaps lie on either side of the limit: 500 ms counts, 501 does not.
        Mouse(WM_LBUTTONDOWN, kSourceLeft + 10, 9);
        Mouse(WM_LBUTTONUP, kSourceLeft + 10, 9);
        EXPECT_EQ(responder.boxes().size(), boxes + (gap <= 500 ? 1 : 0)) << gap;
    }
}

}  // namespace
