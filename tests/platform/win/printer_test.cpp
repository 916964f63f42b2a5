// Printer device contexts: their pages, their capabilities, the order of a
// document's calls, and recorded pages drawn again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/printer.h"

namespace {

TEST(PrinterDC, RecordsEachPageAsDrawn) {
    HDC dc = CreatePrinterDC(SIZE{2480, 3508}, 300);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), kScreenDpi);

    // Out of order: nothing is started.
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    const DOCINFO info{"文書"};
    ASSERT_GT(StartDoc(dc, &info), 0);
    EXPECT_EQ(StartDoc(dc, &info), SP_ERROR);
    TextOut(dc, 5, 5, "lost", 4);  // outside a page
    for (const char* text : {"一頁", "two"}) {
        ASSERT_GT(StartPage(dc), 0);
        EXPECT_EQ(StartPage(dc), SP_ERROR);
        TextOut(dc, 100, 200, text, static_cast<int>(std::string(text).size()));
        MoveToEx(dc, 0, 10, nullptr);
        LineTo(dc, 2000, 10);
        ASSERT_GT(EndPage(dc), 0);
    }
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    // A page left open at the end is not finished.
    StartPage(dc);
    TextOut(dc, 0, 0, "open", 4);
    ASSERT_GT(EndDoc(dc), 0);

    const PrintedDocument doc = GetPrintedDocument(dc);
    EXPECT_EQ(doc.name, "文書");
    EXPECT_EQ(doc.dpi, 300);
    ASSERT_EQ(doc.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        ASSERT_EQ(doc.pages[p].size(), 2u);
        const DrawOp& text = doc.pages[p][0];
        EXPECT_EQ(text.kind, DrawOp::kText);
        EXPECT_EQ(text.text, p == 0 ? "一頁" : "two");
        EXPECT_EQ(text.rect.left, 100);
        EXPECT_EQ(text.rect.top, 200);
        EXPECT_EQ(doc.pages[p][1].kind, DrawOp::kLine);
        EXPECT_EQ(doc.pages[p][1].end.x, 2000);
    }
    // A new document starts empty; an aborted one keeps nothing.
    StartDoc(dc, &info);
    StartPage(dc);
    EXPECT_EQ(AbortDoc(dc), 1);
    EXPECT_TRUE(GetPrintedDocument(dc).pages.empty());
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(StartDoc(dc, &info), SP_ERROR);
    EXPECT_EQ(CreatePrinterDC(SIZE{0, 100}, 300), nullptr);
    EXPECT_EQ(CreatePrinterDC(SIZE{100, 100}, 0), nullptr);
}

TEST(PrinterDC, PaperInDots) {
    struct Case {
        int width, height;  // tenths of a millimetre
        bool landscape;
        int dpi;
        SIZE dots;
    };
    const Case cases[] = {
        {2100, 2970, false, 300, {2480, 3507}},
        {2100, 2970, true, 300, {3507, 2480}},
        {2159, 2794, false, 600, {5100, 6600}},
        {2100, 2970, false, 96, {793, 1122}},
    };
    for (const Case& c : cases) {
        PRINTDLG setup;
        setup.paperWidth = c.width;
        setup.paperHeight = c.height;
        setup.landscape = c.landscape;
        const SIZE dots = PaperDots(setup, c.dpi);
        EXPECT_EQ(dots.cx, c.dots.cx) << c.width << " at " << c.dpi;
        EXPECT_EQ(dots.cy, c.dots.cy) << c.height << " at " << c.dpi;
    }
}

// Lines laid out a cell apart, as the print layout sets them, stay apart
// on the preview's smaller page, and a column's runs stay inside their
// scaled width: rounding the font up made each line's glyphs reach into the
// next one.
TEST(PrinterDC, ReplayedLinesAndColumnsNeverOverlap) {
    const Region all(RECT{0, 0, 100000, 100000});
    const std::string line =
        "\x90\x7D\x8F\x91\x8A\xD9"
        "abc";  // 図書館abc
    for (const int height : {50, 40, 62, 33}) {
        for (const double scale : {0.211, 0.235, 0.33, 0.5, 0.71, 1.0}) {
            SCOPED_TRACE(testing::Message() << "font " << height << " at " << scale);
            LOGFONT font;
            font.lfHeight = height;
            RecordingSurface from;
            for (int row = 0; row < 12; ++row)
                from.Text(POINT{37, 113 + row * height}, font, line, 0, nullptr, all);
            RecordingSurface to;
            ReplayOps(from.ops(), &to, all, POINT{8, 36}, scale);
            const std::vector<DrawOp> texts = to.Texts();
            ASSERT_EQ(texts.size(), 12u);
            for (size_t i = 0; i < texts.size(); ++i) {
                const RECT& original = from.ops()[i].rect;
                EXPECT_LE(texts[i].rect.right, 8 + static_cast<int>(original.right * scale) + 1);
                if (i + 1 < texts.size()) {
                    EXPECT_LE(texts[i].rect.bottom, texts[i + 1].rect.top) << "line " << i;
                }
            }
        }
    }
}

TEST(PrinterDC, ReplayScalesPointsAndFonts) {
    RecordingSurface from;
    const Region all(RECT{0, 0, 10000, 10000});
    LOGFONT font;
    font.lfHeight = 40;
    from.Text(POINT{100, 200}, font, "ab", 0, nullptr, all);
    from.Line(POINT{0, 400}, POINT{1000, 400}, 0, 4, all);
    RecordingSurface to;
    ReplayOps(from.ops(), &to, Region(RECT{0, 0, 600, 600}), POINT{10, 20}, 0.5);
    ASSERT_EQ(to.ops().size(), 2u);
    const DrawOp& text = to.ops()[0];
    EXPECT_EQ(text.text, "ab");
    EXPECT_EQ(text.rect.left, 60);
    EXPECT_EQ(text.rect.top, 120);
    EXPECT_EQ(font_cells(text.font).height, 20);
    EXPECT_EQ(font_cells(text.font).cellWidth, 10);
    const DrawOp& line = to.ops()[1];
    EXPECT_EQ(line.start.y, 220);
    EXPECT_EQ(line.end.x, 510);
    EXPECT_EQ(line.width, 2);
}

}  // namespace
