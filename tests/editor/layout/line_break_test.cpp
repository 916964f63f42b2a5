// Line breaking of mixed single-byte and double-byte text at every width.
#include <gtest/gtest.h>

#include <vector>

#include "layout_fixture.h"

namespace {

std::vector<uint16_t> cells_of(const char* s) {
    SentenceBuffer b = text_buffer(s);
    const uint16_t* words = nullptr;
    b.GetArray(0, &words);
    return std::vector<uint16_t>(words + 1, words + 1 + b.GetLength());
}

// The line ends of one side broken at `width`, as the layout stores them.
std::vector<int> ends_at(const char* text, int width, int tabStop = 0) {
    EditLayout layout(nullptr, nullptr, LAYOUT_WRAPPED | LAYOUT_KEEP_BLANK, 8, 8, 16, 0, 200, 100,
                      kMargin, 0, 20000);
    std::vector<uint16_t> cells = cells_of(text);
    BreakSide side{cells.data(), static_cast<int>(cells.size()), width};
    int count = BreakIntoLines(layout, 1, &side, 1, cell_width, tabStop);
    std::vector<int> ends;
    for (int line = 1; line < count; ++line) {
        int end1 = 0;
        layout.GetLineEnds(line, &end1, nullptr);
        if (end1 != kNoEnd)
            ends.push_back(end1);
    }
    return ends;
}

TEST(LineBreakTest, MixedTextAtEveryWidth) {
    // a b ' ' c d ア イ e f: 8 8 8 8 8 16 16 8 8 pixels; a line may end after
    // the blank, after d (single-byte to double-byte), after ア and after イ.
    const char* text = "ab cdアイef";
    struct Range {
        int from;
        int to;
        std::vector<int> ends;
    };
    std::vector<Range> ranges = {
        {1, 7, {}},                    // not even the first character fits
        {8, 15, {1, 2, 3, 4, 5}},      // ア alone is too wide: the rest gets no line
        {16, 23, {2, 3, 5, 6, 7, 9}},  // "ab" is not split; "cd" keeps together
        {24, 31, {3, 5, 6, 7, 9}},
        {32, 39, {3, 6, 9}},
        {40, 47, {5, 7, 9}},
        {48, 55, {5, 9}},
        {56, 71, {6, 9}},
        {72, 87, {7, 9}},
        {88, 120, {9}},
    };
    for (const Range& r : ranges)
        for (int width = r.from; width <= r.to; ++width)
            EXPECT_EQ(ends_at(text, width), r.ends) << "width " << width;
}

TEST(LineBreakTest, WordsLongerThanALineAreCutWhereTheyPassTheWidth) {
    EXPECT_EQ(ends_at("abcdefghij", 32), (std::vector<int>{4, 8, 10}));
    EXPECT_EQ(ends_at("日本語です", 40), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(ends_at("", 40), std::vector<int>{});
}

// Japanese line-breaking rules: 。、」 and small kana do not start a line,
// 「 does not end one; the line before gives up characters instead, and only
// a line with no other break point is cut against the rules.
TEST(LineBreakTest, JapaneseRulesKeepPunctuationOffTheLineStart) {
    struct Case {
        const char* text;
        int width;
        std::vector<int> ends;
    } cases[] = {
        {"これは文です。次", 96, {5, 8}},   // 。 takes す along
        {"これは、文です", 48, {2, 5, 7}},  // 、 takes は along
        {"あ「い」う", 48, {1, 4, 5}},      // 「 goes to the next line, 」 stays with い
        {"ぼくはちょっと", 64, {3, 7}},     // ち keeps its small ょ and っ
        {"これは文です", 96, {6}},          // no rule applies
        {"。。。。", 32, {2, 4}},           // nowhere else to cut
    };
    for (const Case& c : cases)
        EXPECT_EQ(ends_at(c.text, c.width), c.ends) << c.text << " at " << c.width;
}

TEST(LineBreakTest, TabsAdvanceToTheNextStopUnlessMeasuredAsCharacters) {
    // "a\tb": a, then the tab to 64, then b; the tab is a break character.
    EXPECT_EQ(ends_at("a\tbc", 70, 64), (std::vector<int>{2, 4}));
    EXPECT_EQ(ends_at("a\tbc", 70, 0), (std::vector<int>{4}));
}

TEST(LineBreakTest, SidesBreakInStepAndEverySentenceEndsWithABlankLine) {
    EditLayout layout(nullptr, nullptr, kPaneStyle | LAYOUT_KEEP_BLANK, 8, 8, 16, 0, 400, 100,
                      kMargin, 0, 20000);
    std::vector<uint16_t> source = cells_of("aaaa bbbb cccc");
    std::vector<uint16_t> translation = cells_of("xy");
    BreakSide sides[2] = {{source.data(), 14, 40}, {translation.data(), 2, 40}};
    EXPECT_EQ(BreakIntoLines(layout, 7, sides, 2, cell_width, 0), 4);
    struct Row {
        int line;
        int end1;
        int end2;
    };
    std::vector<Row> rows = {{1, 5, 2}, {2, 10, kNoEnd}, {3, 14, kNoEnd}, {4, kNoEnd, kNoEnd}};
    for (const Row& r : rows) {
        int end1 = 0, end2 = 0;
        EXPECT_EQ(layout.GetLineEnds(r.line, &end1, &end2), 7);
        EXPECT_EQ(std::make_pair(end1, end2), std::make_pair(r.end1, r.end2)) << r.line;
    }
    // An empty sentence, and one whose column is narrower than its first
    // character, still count two lines.
    BreakSide empty[2] = {{nullptr, 0, 40}, {nullptr, 0, 40}};
    EXPECT_EQ(BreakIntoLines(layout, 8, empty, 2, cell_width, 0), 2);
    BreakSide narrow[2] = {{source.data(), 14, 5}, {translation.data(), 2, 5}};
    EXPECT_EQ(BreakIntoLines(layout, 9, narrow, 2, cell_width, 0), 2);
}

TEST(LineBreakTest, LineTableKeepsAtMost1024Lines) {
    EditLayout layout(nullptr, nullptr, LAYOUT_WRAPPED, 8, 8, 16, 0, 200, 100, kMargin, 0, 20000);
    for (int line = 1; line <= 1025; ++line)
        layout.AddLine(3, line, -1);
    int end1 = 0;
    EXPECT_EQ(layout.GetLineEnds(1025, &end1, nullptr), 3);
    EXPECT_EQ(end1, 1024);
    // Blank lines are counted but not stored without the keep-blank bit.
    layout.AddLine(4, -1, -1);
    EXPECT_EQ(layout.GetLineEnds(1, &end1, nullptr), -1);
    layout.AddLine(4, 2, -1);
    EXPECT_EQ(layout.GetLineEnds(1, &end1, nullptr), 4);
    EXPECT_EQ(end1, 2);
}

// The line table of a sentence as the layout holds it after breaking.
std::vector<std::pair<int, int>> table_of(EditLayout& layout, int count) {
    std::vector<std::pair<int, int>> out;
    for (int line = 1; line <= count; ++line) {
        int end1 = 0, end2 = 0;
        layout.GetLineEnds(line, &end1, &end2);
        out.emplace_back(end1, end2);
    }
    return out;
}

// The memo answers exactly what breaking gives, and measures again whenever
// anything the breaking depends on differs from the time it remembers.
TEST(LineBreakTest, MemoGivesWhatBreakingGivesAndMeasuresAgainOnAnyChange) {
    EditLayout fresh(nullptr, nullptr, kPaneStyle | LAYOUT_KEEP_BLANK, 8, 8, 16, 0, 400, 100,
                     kMargin, 0, 20000);
    EditLayout layout(nullptr, nullptr, kPaneStyle | LAYOUT_KEEP_BLANK, 8, 8, 16, 0, 400, 100,
                      kMargin, 0, 20000);
    LineBreakMemo memo;
    int measured = 0;
    const std::function<int(uint16_t)> counting = [&measured](uint16_t c) {
        ++measured;
        return cell_width(c);
    };
    std::vector<uint16_t> source = cells_of("aaaa bbbb cccc");
    std::vector<uint16_t> other = cells_of("aaaa bbbb cccd");
    std::vector<uint16_t> translation = cells_of("xy zw");
    struct Step {
        const char* name;
        uint32_t sentence;
        const std::vector<uint16_t>* source;
        int width;
        int measureKey;
        int tabStop;
        bool measures;
    } steps[] = {
        {"first break", 7, &source, 40, 8, 0, true},
        {"the same again", 7, &source, 40, 8, 0, false},
        {"a changed character", 7, &other, 40, 8, 0, true},
        {"back to the first text", 7, &source, 40, 8, 0, true},
        {"a narrower column", 7, &source, 32, 8, 0, true},
        {"another measure", 7, &source, 32, 9, 0, true},
        {"another tab stop", 7, &source, 32, 9, 64, true},
        {"another sentence in the same slot", 7 + 128, &source, 32, 9, 64, true},
        {"the first one again", 7, &source, 32, 9, 64, true},
        {"unchanged once more", 7, &source, 32, 9, 64, false},
    };
    for (const Step& s : steps) {
        BreakSide sides[2] = {{s.source->data(), static_cast<int>(s.source->size()), s.width},
                              {translation.data(), static_cast<int>(translation.size()), s.width}};
        measured = 0;
        const int count =
            memo.Break(layout, s.sentence, sides, 2, s.measureKey, counting, s.tabStop);
        EXPECT_EQ(measured > 0, s.measures) << s.name;
        const int expected = BreakIntoLines(fresh, s.sentence, sides, 2, cell_width, s.tabStop);
        EXPECT_EQ(count, expected) << s.name;
        EXPECT_EQ(table_of(layout, count), table_of(fresh, expected)) << s.name;
        EXPECT_EQ(layout.GetLineEnds(1, nullptr, nullptr), static_cast<int>(s.sentence)) << s.name;
    }
}

}  // namespace
