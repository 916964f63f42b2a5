// The print layout on a recording printer: line filling, pages and their
// continuation, columns, indents, header and footer, and the pages refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fixture.h"

namespace {

TEST(FitBytes, FillsOneLine) {
    HDC dc = CreatePrinterDC(SIZE{1000, 1000}, kScreenDpi);  // cells 8 dots wide
    struct Case {
        const char* text;
        int width;
        int bytes;
    };
    const Case cases[] = {
        // 81 dots hold ten cells: a word that would be cut moves whole.
        {"hello world again", 81, 6},
        {"abcdefghij klm", 81, 10},
        // A word longer than the line is cut; so is one that would not fit
        // a line of its own.
        {"abcdefghijklmno", 81, 10},
        {"ab cdefghijklmno", 81, 10},
        // A line break ends the line and belongs to it.
        {"ab\r\ncd", 81, 4},
        {"ab\ncd", 81, 3},
        {"ab\rcd", 81, 3},
        // Double-byte characters: two cells each, never split from their
        // trail byte (表 ends in 0x5C), ending a word.
        {"日本語の文章です", 81, 10},
        {"表表表表表表", 81, 10},
        {"abcdefghi日本", 81, 9},
        {"abc日本語", 81, 9},
        {"日本abcdefghij", 81, 4},
        // Japanese line-breaking rules: 。、」 and small kana do not start
        // the next line, 「 does not end this one; where nothing else is
        // left the cut stays.
        {"これは文で。次", 81, 8},
        {"あいうえ「お", 81, 8},
        {"あいうえおっと", 81, 8},
        {"。。。。。。", 81, 10},
        // The whole text when it fits; nothing of nothing.
        {"short", 81, 5},
        {"", 81, 0},
        // A character wider than the line still takes a line of its own.
        {"日本", 10, 2},
        {"ab", 5, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitBytes(dc, c.text, static_cast<int>(std::strlen(c.text)), c.width), c.bytes)
            << c.text << " in " << c.width;
    EXPECT_EQ(LineBreakLength("a\r\n", 3, 1), 2);
    EXPECT_EQ(LineBreakLength("a\r", 2, 1), 1);
    EXPECT_EQ(LineBreakLength("a\n", 2, 1), 1);
    EXPECT_EQ(LineBreakLength("ab", 2, 1), 0);
    DeleteDC(dc);
}

// A text area of 640 by 640 dots, 40 lines, at the system font's height.
constexpr SIZE kOneSidePage{664, 704};
constexpr SIZE kBothSidesPage{700, 704};

TEST_F(PrintTest, PagesTooSmallAreRefused) {
    struct Case {
        SIZE page;
        int side;
        int fontHeight;  // of the editor's font, 0 for none
        bool printed;
    };
    const Case cases[] = {
        {kOneSidePage, PRINT_SOURCE, 0, true},
        {SIZE{663, 704}, PRINT_SOURCE, 0, false},  // 639 dots wide
        {SIZE{664, 703}, PRINT_SOURCE, 0, false},  // 639 high
        {kBothSidesPage, PRINT_BOTH, 0, true},
        {SIZE{699, 704}, PRINT_BOTH, 0, false},  // less the number column
        // Large enough, but not for one line of the text font.
        {kOneSidePage, PRINT_SOURCE, 641, false},
        {kOneSidePage, PRINT_SOURCE, 640, true},
    };
    doc.sentences = {{"One.", "一。"}};
    for (const Case& c : cases) {
        const size_t boxes = responder.boxes().size();
        doc.font = c.fontHeight != 0 ? cell_font(c.fontHeight, 8) : LOGFONT{};
        g_printSettings = PrintSettings{};
        const PrintedDocument printed = Print(c.page, c.side);
        const std::string at = std::to_string(c.page.cx) + "x" + std::to_string(c.page.cy);
        EXPECT_EQ(status == ST_OK, c.printed) << at;
        EXPECT_EQ(printed.pages.size(), c.printed ? 1u : 0u) << at;
        EXPECT_EQ(g_printSettings.pagesBuilt, c.printed ? 1 : 0) << at;
        ASSERT_EQ(responder.boxes().size(), boxes + (c.printed ? 0 : 1)) << at;
        if (!c.printed) {
            EXPECT_EQ(responder.boxes().back().text,
                      "プリンタの設定が異常です。印刷ができません。");
        }
    }
}

TEST_F(PrintTest, SentenceLongerThanAPageGoesOnAtTheExactByte) {
    // 20 lines a page; a column of 320 dots holds 19 letters or 9 double-byte
    // characters.
    doc.font = cell_font(32, 16);
    std::string source, translation;
    for (int i = 0; source.size() < 1024; ++i)
        source += static_cast<char>('a' + i % 26);
    while (translation.size() < 1024)
        translation += "日本語の";
    translation.resize(1024);
    doc.sentences = {{"Short.", "短い。"}, {source, translation}, {"End.", "終わり。"}};
    const PrintedDocument printed = Print(SIZE{736, 704}, PRINT_BOTH);
    ASSERT_EQ(status, ST_OK);
    ASSERT_EQ(g_printSettings.linesPerPage, 20u);
    ASSERT_EQ(g_printSettings.pageCount, 3);
    ASSERT_EQ(printed.pages.size(), 3u);
    struct Entry {
        int32_t next, source, translation;
    };
    const Entry entries[] = {{2, 19 * 19, 19 * 18}, {2, 39 * 19, 39 * 18}};
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(g_printSettings.pages[p].nextSentence, entries[p].next) << p;
        EXPECT_EQ(g_printSettings.pages[p].sourceDone, entries[p].source) << p;
        EXPECT_EQ(g_printSettings.pages[p].translationDone, entries[p].translation) << p;
    }
    // Page 3: the rest of sentence 2 (15 source and 18 translation lines),
    // then sentence 3.
    const std::vector<PrintLine>& last = g_printSettings.pages[2].lines;
    EXPECT_EQ(last[0].sentence, -1);
    EXPECT_EQ(last[14].sourceBytes, 1024 - 741 - 14 * 19);
    EXPECT_EQ(last[17].translationBytes, 1024 - 702 - 17 * 18);
    EXPECT_EQ(last[18].sentence, 3);
    // Every byte of both 1024-byte sides is printed once, in order, in its
    // column; page 2 starts where page 1 stopped.
    std::string printedSource, printedTranslation;
    for (const auto& page : printed.pages)
        for (const DrawOp& op : texts(page)) {
            if (op.font.lfHeight != 32)
                continue;
            if (op.rect.left == g_printSettings.area.left)
                printedSource += op.text;
            if (op.rect.left == g_printSettings.area.left + 18 + 320)
                printedTranslation += op.text;
        }
    EXPECT_EQ(printedSource, "Short." + source + "End.");
    EXPECT_EQ(printedTranslation, "短い。" + translation + "終わり。");
    EXPECT_EQ(texts(printed.pages[1])[3].text, source.substr(361, 19));
}

TEST_F(PrintTest, BothSidesStandInTheirColumns) {
    doc.sentences = {{"One.", "一つ。"}, {"Two.", "二つ。"}};
    const PrintedDocument printed = Print(kBothSidesPage, PRINT_BOTH);
    ASSERT_EQ(status, ST_OK);
    // Numbers at the margin, 36 dots wide; the text area from 44 to 684.
    EXPECT_EQ(g_printSettings.numberWidth, 36);
    struct Run {
        const char* text;
        int x, y;
    };
    const Run runs[] = {
        {"   1", 0, 24}, {"One.", 44, 24}, {"一つ。", 382, 24},
        {"   2", 0, 40}, {"Two.", 44, 40}, {"二つ。", 382, 40},
    };
    std::vector<DrawOp> body = texts(printed.pages[0]);
    body.erase(body.begin(), body.begin() + 3);  // the title, page number and date
    ASSERT_EQ(body.size(), std::size(runs));
    for (size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(body[i].text, runs[i].text);
        EXPECT_EQ(body[i].rect.left, runs[i].x) << runs[i].text;
        EXPECT_EQ(body[i].rect.top, runs[i].y) << runs[i].text;
    }
}

TEST_F(PrintTest, HeaderFooterAndRulesOnEveryPage) {
    for (int i = 0; i < 100; ++i)
        doc.sentences.push_back({"Line " + std::to_string(i + 1) + ".", "行。"});
    const PrintedDocument printed = Print(kBothSidesPage, PRINT_BOTH);
    ASSERT_EQ(status, ST_OK);
    ASSERT_EQ(printed.pages.size(), 3u);  // 40 lines a page
    for (int p = 0; p < 3; ++p) {
        const std::vector<DrawOp> t = texts(printed.pages[p]);
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(t[0].text, "お知らせ");
        EXPECT_EQ(t[0].rect.left, 0);
        EXPECT_EQ(t[0].rect.top, 0);
        EXPECT_EQ(t[1].text, "Page: " + std::to_string(p + 1) + "/3");
        EXPECT_EQ(t[1].rect.left, 0);
        EXPECT_EQ(t[1].rect.top, 704 - 32);
        // The date and time end at the right margin.
        EXPECT_EQ(t[2].text, "2026/12/15  9:05:07");
        EXPECT_EQ(t[2].rect.right, 700);
        EXPECT_EQ(t[2].rect.top, 704 - 32);
        // Rules under the header and over the footer, and beside the number
        // column and between the sides.
        std::vector<std::pair<POINT, POINT>> lines;
        for (const DrawOp& op : printed.pages[p])
            if (op.kind == DrawOp::kLine)
                lines.push_back({op.start, op.end});
        const std::vector<std::pair<POINT, POINT>> expected = {
            {{0, 16}, {698, 16}},
            {{0, 672}, {698, 672}},
            {{36, 16}, {36, 672}},
            {{364, 16}, {364, 672}},
        };
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].first.x, expected[i].first.x);
            EXPECT_EQ(lines[i].first.y, expected[i].first.y);
            EXPECT_EQ(lines[i].second.x, expected[i].second.x);
            EXPECT_EQ(lines[i].second.y, expected[i].second.y);
        }
    }
    // One side has no vertical rules.
    const PrintedDocument one = Print(kOneSidePage, PRINT_SOURCE);
    int vertical = 0;
    for (const DrawOp& op : one.pages[0])
        vertical += op.kind == DrawOp::kLine && op.start.x == op.end.x;
    EXPECT_EQ(vertical, 0);
}

TEST_F(PrintTest, OneSideParagraphsAndListItems) {
    doc.sentences = {
        {"Intro.", "前書き。", SI_PARAGRAPH},
        {"Item one.", "一つ目。", SI_LIST_ITEM},
        {"Item two.", "二つ目。", SI_LIST_ITEM},
        {"End", "終わり", SI_HEADING},
        {"here.", "です。", 0},
    };
    struct Run {
        int x, y;
    };
    // An empty line before each paragraph; list items indented by four
    // blanks (32 dots); a paragraph's sentences joined with a blank.
    const Run runs[] = {{8, 40}, {40, 56}, {40, 72}, {8, 104}};
    for (int side : {PRINT_SOURCE, PRINT_TRANSLATION}) {
        const PrintedDocument printed = Print(kOneSidePage, side);
        ASSERT_EQ(status, ST_OK);
        std::vector<DrawOp> body = texts(printed.pages[0]);
        body.erase(body.begin(), body.begin() + 3);
        const std::vector<std::string> expected =
            side == PRINT_SOURCE
                ? std::vector<std::string>{"Intro.", "Item one.", "Item two.", "End here."}
                : std::vector<std::string>{"前書き。", "一つ目。", "二つ目。", "終わり です。"};
        ASSERT_EQ(body.size(), expected.size());
        for (size_t i = 0; i < body.size(); ++i) {
            EXPECT_EQ(body[i].text, expected[i]);
            EXPECT_EQ(body[i].rect.left, runs[i].x) << expected[i];
            EXPECT_EQ(body[i].rect.top, runs[i].y) << expected[i];
        }
        EXPECT_EQ(g_printSettings.pages[0].lines[0].sentence, 1);
        EXPECT_EQ(g_printSettings.pages[0].lines[0].sourceBytes, 0);
    }
    // Sentences 2 to 4 only: the paragraph is cut at the last one.
    const PrintedDocument part = Print(kOneSidePage, PRINT_SOURCE, 2, 4);
    const std::vector<DrawOp> body = texts(part.pages[0]);
    ASSERT_EQ(body.size(), 6u);
    EXPECT_EQ(body[3].text, "Item one.");
    EXPECT_EQ(body[5].text, "End");
}

TEST_F(PrintTest, CharacterWiderThanAColumnStillAdvances) {
    // Single-byte cells of 400 dots, double-byte 800: wider than a column of
    // 388 (both sides, beside a number column of 1800) or 640 (one side).
    doc.font = cell_font(16, 400);
    doc.sentences = {{"abc", "日本"}};
    Print(SIZE{2600, 704}, PRINT_BOTH);
    ASSERT_EQ(status, ST_OK);
    const std::vector<PrintLine>& lines = g_printSettings.pages[0].lines;
    const PrintLine expected[] = {{1, 1, 2}, {-1, 1, 2}, {-1, 1, 0}, {0, 0, 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(lines[i].sentence, expected[i].sentence) << i;
        EXPECT_EQ(lines[i].sourceBytes, expected[i].sourceBytes) << i;
        EXPECT_EQ(lines[i].translationBytes, expected[i].translationBytes) << i;
    }
    Print(kOneSidePage, PRINT_TRANSLATION);
    ASSERT_EQ(status, ST_OK);
    EXPECT_EQ(g_printSettings.pages[0].lines[1].translationBytes, 2);
    EXPECT_EQ(g_printSettings.pages[0].lines[2].sentence, 0);
}

TEST_F(PrintTest, TextEndingWithAPageLeavesNoEmptyPage) {
    for (size_t count : {40u, 41u}) {
        doc.sentences.assign(count, Sentence{"Line.", "行。"});
        const PrintedDocument printed = Print(kBothSidesPage, PRINT_BOTH);
        ASSERT_EQ(status, ST_OK);
        EXPECT_EQ(printed.pages.size(), count == 40 ? 1u : 2u);
        EXPECT_EQ(g_printSettings.pageCount, count == 40 ? 1 : 2);
    }
}

TEST_F(PrintTest, MarginsComeFromTheProfile) {
    doc.sentences = {{"One.", "一。"}};
    // MARGIN is a percentage of the page's width (in whole hundredths); the
    // sides default to it.
    app.WriteProfileInt("PRINT", "MARGIN", 10);
    app.WriteProfileInt("PRINT", "TOP", 20);
    const PrintedDocument printed = Print(SIZE{900, 900}, PRINT_SOURCE);
    ASSERT_EQ(status, ST_OK);
    EXPECT_EQ(g_printSettings.margins.left, 90);
    EXPECT_EQ(g_printSettings.margins.top, 20);
    EXPECT_EQ(g_printSettings.margins.right, 90);
    EXPECT_EQ(g_printSettings.margins.bottom, 90);
    EXPECT_EQ(g_printSettings.area.left, 98);
    EXPECT_EQ(g_printSettings.area.top, 52);
    EXPECT_EQ(texts(printed.pages[0])[0].rect.left, 90);
    EXPECT_EQ(texts(printed.pages[0])[0].rect.top, 20);
}

}  // namespace
