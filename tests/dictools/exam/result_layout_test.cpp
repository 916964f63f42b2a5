// Breaking example lines to a width and the word under a double click.
#include "dictools/exam/result_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/surface.h"

namespace {

// Eight pixels a single-byte character, sixteen a double-byte one.
int cells(const char* text, int length, int) {
    // text_cells counts a double-byte character as two cells, which makes it 16 pixels. The last
    // argument of the callback is not used.
    return 8 * text_cells(text, length);
}

std::vector<std::string> broken(const std::string& text, int kind, int width) {
    ResultList list;
    list.AddLine(1, kind, text);
    ResultLayout layout;
    EXPECT_EQ(layout.Build(list, 1, 1, width, 16, cells), 0);
    std::vector<std::string> out;
    for (const DisplayLine& d : layout.lines())
        out.push_back(text.substr(static_cast<std::size_t>(d.offset), d.length));
    return out;
}

TEST(ResultLayout, BreaksLinesWhereTheWidthIsPassed) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string text;
        int kind;
        int width;
        Lines lines;
    };
    const std::string letters(200, 'a');
    // At 80 pixels ten cells fit. "The dog runs fast." breaks after "The dog ", and "runs fast."
    // fills the second line exactly. Indented by 16 only eight cells remain, so "runs " and
    // "fast." part as well. The 200 letters have no break and are cut every ten, giving 20 lines.
    // The plain kind, and a width used up by the indentation, each give one empty display line.
    const Case cases[] = {
        {"fits", "The dog runs.", RK_EXAMPLE_JA, 200, {"The dog runs."}},
        {"English at blanks", "The dog runs fast.", RK_EXAMPLE_JA, 80, {"The dog ", "runs fast."}},
        {"indented", "The dog runs fast.", RK_EXAMPLE_EN, 80, {"The dog ", "runs ", "fast."}},
        {"Japanese anywhere",
         "犬が走る。猫が寝る。",
         RK_EXAMPLE_JA,
         80,
         {"犬が走る。", "猫が寝る。"}},
        {"before Japanese after a letter", "dog犬が", RK_EXAMPLE_JA, 32, {"dog", "犬が"}},
        {"a word without a break", letters, RK_EXAMPLE_JA, 80, Lines(20, std::string(10, 'a'))},
        {"empty", "", RK_EXAMPLE_JA, 80, {""}},
        {"plain kind", "The dog runs fast.", RK_TEXT, 80, {""}},
        {"no width", "The dog", RK_EXAMPLE_EN, 16, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(broken(c.text, c.kind, c.width), c.lines);
    }
}

TEST(ResultLayout, APageOfTooManyDisplayLinesFails) {
    ResultList list;
    // At 8 pixels each letter takes a line of its own, so this text needs exactly one line more
    // than the limit. The failed layout must be left empty, not partly filled.
    list.AddLine(1, RK_EXAMPLE_JA, std::string(ResultLayout::kMaxLines + 1, 'a'));
    ResultLayout layout;
    EXPECT_EQ(layout.Build(list, 1, 1, 8, 0, cells), ResultLayout::kTooLong);
    EXPECT_EQ(layout.Count(), 0);
}

TEST(ResultLayout, DoubleClickSelectsAWordOfOneClass) {
    struct Case {
        std::string text;
        std::size_t at;
        std::string word;
    };
    // Offsets count bytes, two for each Japanese character: 2 in the first Japanese text is its
    // second kanji, 10 the second character of the katakana word. A blank gives an empty word. The
    // long mark joins the kana around it but stands alone before a kanji.
    const Case cases[] = {
        {"dog runs", 5, "runs"},
        {"dog runs", 3, ""},
        {"日本語のテキスト", 2, "日本語"},
        {"日本語のテキスト", 6, "の"},
        {"日本語のテキスト", 10, "テキスト"},
        {"コーヒーを飲む", 0, "コーヒー"},
        {"コーヒーを飲む", 2, "コーヒー"},
        {"を・", 2, "を・"},
        {"「犬」", 0, "「"},
        {"ー犬", 0, "ー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.at));
        // The range is half open: `last` is the offset just behind the word, and first == last
        // means no word.
        const auto [first, last] = word_at(c.text, c.at);
        EXPECT_EQ(c.text.substr(first, last - first), c.word);
    }
}

}  // namespace
