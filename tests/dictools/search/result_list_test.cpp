/*
 * Checks the key-list parser, the paged result list and the word history through their public
 * calls. The parser is run over a table of texts that pairs each with its expected keys. The list
 * and the history are driven step by step instead, so their checks depend on the calls before
 * them.
 */
#include <gtest/gtest.h>

#include "dictools/search/result_list.h"

namespace {

using Keys = std::vector<std::string>;

TEST(KeyLists, SeparatorsFirstAndLast) {
    const struct {
        const char* text;
        bool isList;
        Keys keys;
    } cases[] = {
        {"/dog/cat/", true, {"dog", "cat"}},
        {"//dog///cat/", true, {"dog", "cat"}},
        {",犬,猫,", true, {"犬", "猫"}},
        {"///", true, {}},
        {"dog", false, {}},
        {"/dog", false, {}},
        {"/d", false, {}},
        {"ソ", false, {}},         // a trail byte 0x5C is no separator
        {"\\ソ\\", true, {"ソ"}},  // ...inside a list either
        {"adoga", false, {}},      // letters are no separators
    };
    for (const auto& c : cases) {
        const auto keys = key_list_keys(c.text);
        EXPECT_EQ(keys.has_value(), c.isList) << c.text;
        // "///" gives a list with no keys, while "dog" gives no list at all, which must not be
        // dereferenced.
        if (keys) {
            EXPECT_EQ(*keys, c.keys) << c.text;
        }
    }
}

TEST(ResultList, PagesAndMarks) {
    ResultList list(2);
    for (int i = 0; i < 3; ++i)
        list.AddLine(i, RK_TEXT, "line");
    list.MarkEnd();
    list.AddPageMark(-1);
    EXPECT_EQ(list.PageCount(), 2);
    EXPECT_EQ(list.PageSpan(), 2);  // the end mark less the start less one
    EXPECT_FALSE(list.HasPrevPage());
    list.NextPage();
    EXPECT_EQ(list.PageSpan(), -1);  // not built, and nothing builds it
    int built = 0;
    // The callback is set only after the span of -1 was seen; the next PageSpan call runs it once.
    list.buildNextPage = [&] {
        list.AddLine(40000, RK_TEXT, "late");
        list.SetPageMark(3, static_cast<int>(list.lines().size()) + 1);
        ++built;
        return 0;
    };
    EXPECT_EQ(list.PageSpan(), 0);
    EXPECT_EQ(built, 1);
    // The 40000 passed to AddLine is not kept as the line's number.
    EXPECT_EQ(list.lines().back().number, ResultList::kNoNumber);
    list.NextPage();
    EXPECT_EQ(list.page(), 2);
    EXPECT_EQ(list.SetPageMark(1, 5), -1);
    list.Reset();
    EXPECT_EQ(list.PageCount(), 0);
    // A reset list keeps its first mark, 1, although it counts no pages.
    EXPECT_EQ(list.marks(), std::vector<std::int32_t>{1});
}

TEST(WordList, HistoryHasNoDuplicatesAndIsBounded) {
    WordList history;
    history.Add("dog");
    history.Add("cat");
    history.Add("dog");
    // Adding "dog" again moves it to the back.
    EXPECT_EQ(history.words(), (Keys{"cat", "dog"}));
    for (std::size_t i = 0; i < WordList::kMaxWords + 10; ++i)
        history.Add("w" + std::to_string(i));
    EXPECT_EQ(history.words().size(), WordList::kMaxWords);
    EXPECT_EQ(history.words().back(), "w" + std::to_string(WordList::kMaxWords + 9));
}

}  // namespace
