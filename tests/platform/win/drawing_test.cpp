// A window tree painted onto the recording surface, clipping and the cell
// metrics of fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/win/bitmap.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// What each window paints, by window.
std::map<HWND, std::function<void(HDC)>> g_painters;
// What each WM_PAINT saw: whether it still had to erase, the caret shown.
struct PaintSeen {
    // Taken from fErase as BeginPaint reports it, so TRUE means the painter itself still has to
    // fill the background.
    BOOL erase;
    bool caretVisible;
    RECT area;
};
// Grows with each WM_PAINT of a Painter window and outlives a single test, so a test that counts
// entries has to clear it first.
std::vector<PaintSeen> g_paints;
int g_erases = 0;

// Records what BeginPaint reports, then runs the painter registered for this window. A window
// without a painter still goes through BeginPaint and EndPaint: they validate the update region,
// without which WM_PAINT would keep coming and Pump would never drain the queue.
LRESULT paint_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        // Recorded between BeginPaint and EndPaint, the span in which the caret is hidden.
        g_paints.push_back({ps.fErase, GetCaretInfo().visible, ps.rcPaint});
        if (auto it = g_painters.find(hwnd); it != g_painters.end())
            it->second(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // Counting does not answer the message: it still goes to DefWindowProc, whose result decides
    // whether fErase stays set.
    if (msg == WM_ERASEBKGND)
        ++g_erases;
    return DefWindowProc(hwnd, msg, w, l);
}

// The part of a DrawOp that is compared as a whole. The defaulted equality lets one EXPECT_EQ
// match entire lists; background, opacity and font are checked separately.
struct Expected {
    DrawOp::Kind kind;
    RECT rect;
    COLORREF color;
    std::string text;  // of a text run
    bool operator==(const Expected&) const = default;
};

// Keeps the order of the operations, so comparing the result also checks which window painted
// first.
std::vector<Expected> summary(const std::vector<DrawOp>& ops) {
    std::vector<Expected> out;
    for (const DrawOp& op : ops)
        out.push_back({op.kind, op.rect, op.color, op.text});
    return out;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{0, paint_proc, nullptr, "Painter"};
        RegisterClass(&wc);
        // At the origin and without a border, so this window's client coordinates are also surface
        // coordinates. Its children draw on the same surface, set on the next line.
        top = CreateWindowEx(0, "Painter", "top", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0, nullptr);
        SetWindowSurface(top, &surface);
        LOGFONT lf;
        // With no width given, a height of 16 makes cells 8 pixels wide; the expected text widths
        // below are multiples of that.
        lf.lfHeight = 16;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        font = CreateFontIndirect(&lf);
    }
    // Destroying the top window takes its children along, so tests leave their panes alone. The
    // painters hold references to locals of the finished test and must not stay for the next one.
    void TearDown() override {
        DestroyWindow(top);
        DeleteObject(font);
        g_painters.clear();
    }
    void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    // Takes edges in the parent's client coordinates and turns them into a size: {10, 20, 210,
    // 120} becomes 200 by 100 at (10, 20).
    HWND Child(int id, DWORD style, RECT r) {
        return CreateWindowEx(0, "Painter", "child", WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, top, id, nullptr);
    }
    RecordingSurface surface;
    HWND top = nullptr;
    HFONT font = nullptr;
};

TEST_F(DrawingTest, WindowTreeIsDrawnAtEachWindowsPlace) {
    HWND pane = Child(1, WS_BORDER | WS_VSCROLL, {10, 20, 210, 120});
    HWND status = Child(2, 0, {0, 280, 400, 300});
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    g_painters[top] = [&](HDC hdc) {
        RECT all{0, 0, 400, 300};
        FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    };
    g_painters[pane] = [&](HDC hdc) {
        SelectObject(hdc, font);
        RECT lock{0, 0, 11, 16};
        FillRect(hdc, &lock, grey);
        SetTextColor(hdc, RGB(0, 0, 255));
        SetBkColor(hdc, RGB(192, 192, 192));
        TextOut(hdc, 12, 0, "   7", 4);
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
        // The length counts bytes: three letters and one two-byte character make 5, so the run is
        // 5 * 8 = 40 pixels wide and starts at 11 + 50 = 61.
        TextOut(hdc, 50, 0, "abcア", 5);
        SelectObject(hdc, GetStockObject(BLACK_PEN));
        MoveToEx(hdc, 45, 0, nullptr);
        // The recorded rectangle takes in both end points: x 45 becomes 56 to 57, and y 0 to 98
        // becomes 21 to 120.
        LineTo(hdc, 45, 98);
        // Only the bounding box (2, 2, 9, 9) shows in the recorded rectangle, moved by (11, 21);
        // the start and end points do not.
        Arc(hdc, 2, 2, 9, 9, 9, 5, 2, 5);
    };
    g_painters[status] = [&](HDC hdc) {
        SelectObject(hdc, font);
        SetTextColor(hdc, 0);
        SetBkMode(hdc, TRANSPARENT);
        TextOut(hdc, 3, 2, "準備完了", 8);
    };
    // The windows were created visible and so have paints pending; the painters must be in place
    // before this call.
    Pump();
    // The pane's client area starts at (11, 21), inside its border.
    std::vector<Expected> expected = {
        {DrawOp::kFill, {0, 0, 400, 300}, RGB(255, 255, 255), ""},
        {DrawOp::kFill, {11, 21, 22, 37}, RGB(192, 192, 192), ""},
        {DrawOp::kText, {23, 21, 23 + 32, 37}, RGB(0, 0, 255), "   7"},
        {DrawOp::kText, {61, 21, 61 + 40, 37}, RGB(255, 255, 255), "abcア"},
        {DrawOp::kLine, {56, 21, 57, 120}, RGB(0, 0, 0), ""},
        {DrawOp::kArc, {13, 23, 20, 30}, RGB(0, 0, 0), ""},
        {DrawOp::kText, {3, 282, 3 + 64, 298}, RGB(0, 0, 0), "準備完了"},
    };
    // The list also fixes the order: the parent first, then its children in the order they were
    // created.
    EXPECT_EQ(summary(surface.ops()), expected);
    std::vector<DrawOp> texts = surface.Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The pane never sets a background mode, so its text is opaque and carries the background
    // colour; the status window chose TRANSPARENT.
    EXPECT_TRUE(texts[1].opaque);
    EXPECT_EQ(texts[1].background, RGB(0, 0, 128));
    EXPECT_FALSE(texts[2].opaque);
    EXPECT_EQ(texts[2].font.lfCharSet, SHIFTJIS_CHARSET);
    DeleteObject(grey);
}

TEST_F(DrawingTest, DrawingIsClippedToClientUpdateAndSelectedRegions) {
    HWND pane = Child(1, 0, {100, 100, 200, 150});
    // Each run covers 16 by 16 pixels. The last one starts at x 200, beyond the 100-pixel client,
    // so it is missing from every case.
    std::vector<std::pair<int, int>> runs = {{0, 0}, {60, 0}, {0, 30}, {200, 0}};
    HRGN left = CreateRectRgn(0, 0, 50, 50);
    bool useRegion = false;
    g_painters[pane] = [&](HDC hdc) {
        SelectObject(hdc, font);
        if (useRegion)
            SelectClipRgn(hdc, left);
        for (auto [x, y] : runs)
            TextOut(hdc, x, y, "ab", 2);
    };
    struct Case {
        const char* name;
        const RECT* invalid;  // null: the whole window
        bool region;
        std::vector<LONG> drawnX;  // of the runs that reached the surface
    };
    // Spans y 25 to 50: the run at y 30 lies inside, while those at y 0 end at 16 and are dropped.
    RECT lowerHalf{0, 25, 100, 50};
    std::vector<Case> cases = {
        {"whole client", nullptr, false, {100, 160, 100}},
        {"update region", &lowerHalf, false, {100}},
        {"selected region", nullptr, true, {100, 100}},
    };
    // Uses up the paints left from creating the windows, so that each case sees only its own
    // update region.
    Pump();
    for (const Case& c : cases) {
        surface.Clear();
        useRegion = c.region;
        InvalidateRect(pane, c.invalid, FALSE);
        Pump();
        std::vector<LONG> xs;
        for (const DrawOp& op : surface.Texts())
            xs.push_back(op.rect.left);
        EXPECT_EQ(xs, c.drawnX) << c.name;
    }
    DeleteObject(left);
}

TEST_F(DrawingTest, PaintingHidesTheCaretAndAsksForErasing) {
    HWND pane = Child(1, 0, {0, 0, 100, 50});
    // The paint from creation must be over before counting starts, or it would merge with the
    // first case.
    Pump();
    CreateCaret(pane, nullptr, 2, 16);
    // A caret is created hidden; without this call the check after painting could not find it
    // visible.
    ShowCaret(pane);
    struct Case {
        BOOL erase;
        RECT invalid;
        int erases;
    };
    for (const Case& c : std::vector<Case>{{TRUE, {0, 0, 10, 10}, 1}, {FALSE, {5, 5, 20, 30}, 0}}) {
        g_paints.clear();
        g_erases = 0;
        InvalidateRect(pane, &c.invalid, c.erase);
        Pump();
        ASSERT_EQ(g_paints.size(), 1u);
        EXPECT_EQ(g_erases, c.erases);
        // Nothing erased the background, so the window must.
        EXPECT_EQ(g_paints[0].erase, c.erase);
        EXPECT_FALSE(g_paints[0].caretVisible);
        EXPECT_EQ(g_paints[0].area, c.invalid);
        // EndPaint has brought the caret back.
        EXPECT_TRUE(GetCaretInfo().visible);
    }
    DestroyCaret();
}

TEST_F(DrawingTest, FontsMeasureInCells) {
    struct Case {
        LONG height;
        LONG width;
        const char* text;
        int length;
        SIZE extent;
        LONG aveWidth;
    };
    // The extent is cells times cell width: "aガ" has 3 bytes, 3 * 8 = 24. A width of 0 means half
    // the height, so 15 gives 7.5, rounded up to 8.
    std::vector<Case> cases = {
        {16, 0, "aガ", 3, {24, 16}, 8},    // one cell and two
        {-15, 0, "ab", 2, {16, 15}, 8},    // the sign is ignored; width rounds up
        {12, 7, "ア", 2, {14, 12}, 7},     // an explicit cell width
        {16, 0, "a\x83", 2, {16, 16}, 8},  // a lead byte without trail byte: one cell
        {0, 0, "", 0, {0, 16}, 8},         // the default height
    };
    HDC hdc = GetDC(top);
    for (const Case& c : cases) {
        LOGFONT lf;
        lf.lfHeight = c.height;
        lf.lfWidth = c.width;
        HFONT f = CreateFontIndirect(&lf);
        SelectObject(hdc, f);
        SIZE size;
        ASSERT_TRUE(GetTextExtentPoint32(hdc, c.text, c.length, &size));
        EXPECT_EQ(size, c.extent) << c.text;
        TEXTMETRIC tm;
        GetTextMetrics(hdc, &tm);
        EXPECT_EQ(tm.tmAveCharWidth, c.aveWidth);
        EXPECT_EQ(tm.tmHeight, c.extent.cy);
        // A font must not be deleted while a device context has it selected, so a stock font takes
        // its place first.
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    }
    ReleaseDC(top, hdc);
}

// Text in a rectangle of a 16-pixel font (8 pixels a half-width cell):
// where a line breaks, what DT_CALCRECT reports, and where each line is
// drawn.
TEST_F(DrawingTest, DrawTextBreaksLinesAtBlanksOrBetweenCharacters) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        UINT format;
        std::vector<std::string> lines;
    };
    // The width of 80 holds 10 cells: "one two" takes 7 and " three" would make 13, so the line
    // breaks there and drops the blank, while "three four" fits exactly. In 32 pixels, "aあ" takes
    // 3 cells and another character would make 5.
    const Case cases[] = {
        {"after the last blank", "one two three four", 80, DT_WORDBREAK, {"one two", "three four"}},
        {"a word longer than the line", "abcdefghijkl", 40, DT_WORDBREAK, {"abcde", "fghij", "kl"}},
        {"between two-byte characters",
         "あいうえおかきくけこ",
         64,
         DT_WORDBREAK,
         {"あいうえ", "おかきく", "けこ"}},
        {"never inside a two-byte character", "aあいう", 32, DT_WORDBREAK, {"aあ", "いう"}},
        {"at a new line", "ab\r\ncd", 200, DT_WORDBREAK, {"ab", "cd"}},
        {"one line without word breaks", "one two three", 16, 0, {"one two three"}},
    };
    HDC hdc = GetDC(top);
    SelectObject(hdc, font);
    for (const Case& c : cases) {
        // Starts with no height, so the bottom checked below can only come from DT_CALCRECT.
        RECT calc{10, 20, 10 + c.width, 20};
        const int height = DrawText(hdc, c.text, -1, &calc, c.format | DT_CALCRECT);
        EXPECT_EQ(height, 16 * int(c.lines.size())) << c.name;
        EXPECT_EQ(calc.bottom, 20 + height) << c.name;
        size_t widest = 0;
        for (const std::string& line : c.lines)
            widest = std::max(widest, line.size());
        // Bytes equal cells here, and the right edge follows the widest line in either direction:
        // 10 cells give 90, the full box, while the unbroken 13 cells give 114 although the box
        // was only 16 wide.
        EXPECT_EQ(calc.right, 10 + 8 * LONG(widest)) << c.name;
        surface.Clear();
        RECT box{10, 20, 10 + c.width, 200};
        DrawText(hdc, c.text, -1, &box, c.format);
        std::vector<std::string> drawn;
        std::vector<LONG> tops;
        for (const DrawOp& op : surface.Texts()) {
            drawn.push_back(op.text);
            tops.push_back(op.rect.top);
        }
        // The unbroken case is checked by its measurements alone.
        if (c.format & DT_WORDBREAK) {
            EXPECT_EQ(drawn, c.lines) << c.name;
            for (size_t i = 0; i < tops.size(); ++i)
                EXPECT_EQ(tops[i], 20 + 16 * LONG(i)) << c.name;
        }
    }
    ReleaseDC(top, hdc);
}

TEST_F(DrawingTest, RegionsCombineAndHitTest) {
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 20, 20);
    // CombineRgn needs an existing region as its destination. This one is reused, so each result
    // must replace the one before.
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int op;
        int kind;
        RECT box;
        POINT in;
        POINT out;
    };
    // For RGN_OR the point (15, 2) lies in the bounding box but in neither square, which tells the
    // region from its box. RGN_DIFF cuts a corner off the first square and leaves its box
    // unchanged. RGN_COPY ignores the second region; its points show that right and bottom edges
    // are exclusive.
    std::vector<Case> cases = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {7, 7}, {2, 2}},
        {RGN_OR, COMPLEXREGION, {0, 0, 20, 20}, {15, 15}, {15, 2}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {2, 7}, {7, 7}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {9, 9}, {10, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(r, a, b, c.op), c.kind) << c.op;
        RECT box;
        GetRgnBox(r, &box);
        EXPECT_EQ(box, c.box) << c.op;
        EXPECT_TRUE(PtInRegion(r, c.in.x, c.in.y)) << c.op;
        EXPECT_FALSE(PtInRegion(r, c.out.x, c.out.y)) << c.op;
    }
    DeleteObject(a);
    EXPECT_EQ(CombineRgn(r, a, b, RGN_OR), RGN_ERROR);  // a deleted region
    // A stock object survives being deleted.
    HGDIOBJ pen = GetStockObject(BLACK_PEN);
    DeleteObject(pen);
    EXPECT_EQ(GetStockObject(BLACK_PEN), pen);
    HDC hdc = GetDC(top);
    // SelectObject returns the object selected before, so a non-null result shows the pen's handle
    // still works.
    EXPECT_NE(SelectObject(hdc, pen), nullptr);
    ReleaseDC(top, hdc);
    DeleteObject(b);
    DeleteObject(r);
}

}  // namespace

TEST_F(DrawingTest, FramesAndBitmapsFillTheirPixels) {
    // A frame is one pixel thick: full top and bottom rows, then the sides between them, so no
    // corner is filled twice. At a height of 2 the rows leave nothing for the sides, and a width
    // of 0 fills nothing.
    struct Case {
        RECT rect;
        std::vector<RECT> fills;
    } cases[] = {
        {{2, 3, 6, 7}, {{2, 3, 6, 4}, {2, 6, 6, 7}, {2, 4, 3, 6}, {5, 4, 6, 6}}},
        {{2, 3, 4, 5}, {{2, 3, 4, 4}, {2, 4, 4, 5}}},
        {{2, 3, 2, 9}, {}},
    };
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    for (const Case& c : cases) {
        surface.Clear();
        HDC dc = GetDC(top);
        // The result is 1 for the empty rectangle too.
        EXPECT_EQ(FrameRect(dc, &c.rect, black), 1);
        ReleaseDC(top, dc);
        std::vector<RECT> fills;
        for (const DrawOp& op : surface.ops())
            fills.push_back(op.rect);
        EXPECT_EQ(fills.size(), c.fills.size());
        // Bounded by the shorter list, so a wrong count is reported above without reading past an
        // end.
        for (size_t i = 0; i < std::min(fills.size(), c.fills.size()); ++i)
            EXPECT_EQ(
                std::vector<LONG>({fills[i].left, fills[i].top, fills[i].right, fills[i].bottom}),
                std::vector<LONG>(
                    {c.fills[i].left, c.fills[i].top, c.fills[i].right, c.fills[i].bottom}))
                << i;
    }
    // A bitmap is drawn a run of one colour at a time, its see-through pixels left alone.
    BitmapTemplate image;
    image.width = 4;
    image.height = 1;
    // One row drawn from x 10: two red pixels become a single fill from 10 to 12, the zero pixel
    // at 12 is skipped, and the blue one lands at 13. Red sits in the higher byte here, unlike in
    // a COLORREF.
    image.pixels = {0xFFFF0000, 0xFFFF0000, 0, 0xFF0000FF};
    surface.Clear();
    HDC dc = GetDC(top);
    EXPECT_TRUE(DrawBitmap(dc, 10, 20, image));
    ReleaseDC(top, dc);
    ASSERT_EQ(surface.ops().size(), 2u);
    EXPECT_EQ(surface.ops()[0].color, RGB(255, 0, 0));
    EXPECT_EQ(surface.ops()[0].rect.left, 10);
    EXPECT_EQ(surface.ops()[0].rect.right, 12);
    EXPECT_EQ(surface.ops()[1].color, RGB(0, 0, 255));
    EXPECT_EQ(surface.ops()[1].rect.left, 13);
    EXPECT_EQ(surface.ops()[1].rect.top, 20);
}
