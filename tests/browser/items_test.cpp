/*
 * Checks how an item string is split into fields, how a window field becomes an id, how a quoted
 * URL and title are fitted into a given size, and which service names pass. The tests share no
 * state. Those with a result to fetch run a table of cases and look at the value written through
 * the pointer only where the call should succeed.
 */
#include <gtest/gtest.h>

#include "browser/items.h"

namespace {

TEST(ItemFields, SplitsQuotedAndPlainFields) {
    struct Case {
        std::string item;
        bool ok;
        std::vector<std::string> fields;
    };
    // A comma inside quotes does not split, and \" inside them gives a quote, while the backslash
    // of C:\x.htm stays. An empty item is one empty field, not none.
    const Case cases[] = {
        {"4294967295,0", true, {"4294967295", "0"}},
        {"\"http://h/a,b\",\"C:\\x.htm\",4294967295,0,,,tarnu",
         true,
         {"http://h/a,b", "C:\\x.htm", "4294967295", "0", "", "", "tarnu"}},
        {"\"a\\\"b\",c", true, {"a\"b", "c"}},
        {"", true, {""}},
        {"\"open", false, {}},
        {"\"a\"b,c", false, {}},
        {"\"http://h/\r\n\",x", false, {}},
        {std::string("a\0b", 3), false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        EXPECT_EQ(item_fields(c.item, &fields), c.ok) << c.item;
        if (c.ok) {
            EXPECT_EQ(fields, c.fields) << c.item;
        }
    }
}

TEST(ItemWindow, ReadsIdsAndTheLastWindow) {
    struct Case {
        const char* field;
        bool ok;
        long long id;
    };
    // The largest id is 4294967295, which the empty field and -1 also give; one more is refused.
    for (const Case& c :
         {Case{"", true, 4294967295LL}, Case{"0", true, 0}, Case{"-1", true, 4294967295LL},
          Case{"4294967295", true, 4294967295LL}, Case{"4294967296", false, 0},
          Case{"-2", false, 0}, Case{"1x", false, 0}}) {
        long long id = 0;
        EXPECT_EQ(item_window(c.field, 4294967295LL, &id), c.ok) << c.field;
        if (c.ok) {
            EXPECT_EQ(id, c.id) << c.field;
        }
    }
}

TEST(WindowInfoAnswer, EscapesQuotesAndCutsOnlyTheTitle) {
    struct Case {
        std::string url, title;
        size_t max;
        bool ok;
        std::string answer;  // without the NUL
    };
    // The size includes the final NUL: the quoted URL takes 11 bytes, the comma 1, the title's
    // quotes 2 and the NUL 1, so 15 leaves an empty title, 16 one letter, and 14 fails.
    const Case cases[] = {
        {"http://h/", "Top", 64, true, "\"http://h/\",\"Top\""},
        {"http://h/\"q", "say \"hi\"", 64, true, "\"http://h/\\\"q\",\"say \\\"hi\\\"\""},
        {"http://h/", "Title", 16, true, "\"http://h/\",\"T\""},
        {"http://h/", "Title", 15, true, "\"http://h/\",\"\""},
        {"http://h/", "a\"b", 17, true, "\"http://h/\",\"a\""},  // never half an escape
        {"http://h/", "\x93\xfa\x96\x7b", 18, true, "\"http://h/\",\"\x93\xfa\""},
        {"http://h/", "x", 14, false, ""},
    };
    for (const Case& c : cases) {
        std::string answer;
        EXPECT_EQ(window_info_answer(c.url, c.title, c.max, &answer), c.ok) << c.title;
        if (!c.ok)
            continue;
        EXPECT_LE(answer.size(), c.max);
        EXPECT_EQ(answer, c.answer + std::string(1, '\0'));
    }
}

TEST(ItemServiceName, TakesPlainNamesOnly) {
    for (const char* ok : {"tarnu", "TARNU", "a_1"})
        EXPECT_TRUE(item_service_name(ok)) << ok;
    for (const char* bad : {"", "../x", "a b", "a/b", "abcdefghijklmnopqrstuvwxyz0123456789"})
        EXPECT_FALSE(item_service_name(bad)) << bad;
}

}  // namespace
