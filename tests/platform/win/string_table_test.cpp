/*
 * Checks how numbered, quoted texts are read, first from memory and then from files on disk. Parse
 * or Load fills a StringTable, and Find looks a text up by its id. A refusal gives a status, the
 * number of the line at fault and an empty table, so the tests look at all three.
 */
#include "platform/win/string_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

std::string utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

TEST(StringTable, LoadsTextsAsShiftJis) {
    StringTable table;
    std::string content = utf8(
        u8"# jedesk\n"
        u8"\n"
        u8"40480 \" (特許用)\"\n"
        u8"41100\t\"文が長すぎます。\\n２つ以上\"\r\n"
        u8"   # indented comment\n"
        u8"40906 \"ソース 表 \\\"q\\\" \\\\ \\t%s\"  \n"
        u8"65535 \"\"");
    int bad_line = 0;
    ASSERT_EQ(table.Parse(content, &bad_line), ST_OK);
    // The input is UTF-8 through u8 literals, while these are ordinary literals in the compiler's
    // execution character set, so the texts match only if Parse delivers that encoding.
    const std::pair<UINT, std::string> expected[] = {
        {40480, " (特許用)"},
        {41100, "文が長すぎます。\n２つ以上"},
        {40906, "ソース 表 \"q\" \\ \t%s"},
        {65535, ""},
    };
    for (const auto& [id, text] : expected) {
        ASSERT_NE(table.Find(id), nullptr) << id;
        EXPECT_EQ(*table.Find(id), text) << id;
    }
    EXPECT_EQ(table.Find(40481), nullptr);
    EXPECT_EQ(bad_line, 0);
}

TEST(StringTable, RefusesMalformedFiles) {
    struct Case {
        const char* name;
        std::string content;
        int line;
    };
    const Case cases[] = {
        {"no quotes", "1 \"a\"\n2 text\n", 2},
        {"no closing quote", "1 \"a\n", 1},
        {"unknown escape", "1 \"a\\q\"\n", 1},
        {"backslash at the end", "1 \"a\\", 1},
        {"id 0", "0 \"a\"\n", 1},
        {"id over 65535", "65536 \"a\"\n", 1},
        {"huge id", "99999999999999999999 \"a\"\n", 1},
        {"no id", "\"a\"\n", 1},
        {"text after the quotes", "1 \"a\" b\n", 1},
        {"repeated id", "1 \"a\"\n\n1 \"b\"\n", 3},
        {"not UTF-8", "1 \"\xC3\x28\"\n", 1},
        {"no Shift-JIS for it", "1 \"" + std::string("\xF0\x9F\x98\x80") + "\"\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringTable table;
        // One good entry first, so that the empty table below shows a refused parse also drops the
        // texts loaded before it.
        ASSERT_EQ(table.Parse("7 \"kept?\"\n"), ST_OK);
        int bad_line = 0;
        EXPECT_EQ(table.Parse(c.content, &bad_line), ST_FILE_FORMAT);
        EXPECT_EQ(bad_line, c.line);
        EXPECT_TRUE(table.empty());
    }
}

TEST(StringTable, LoadsAFile) {
    TempDir dir;
    std::ofstream(dir.file("x.str")) << utf8(u8"12 \"ソ\"\n");
    StringTable table;
    ASSERT_EQ(table.Load(dir.file("x.str")), ST_OK);
    ASSERT_NE(table.Find(12), nullptr);
    EXPECT_EQ(*table.Find(12), "ソ");
    EXPECT_EQ(table.Load(dir.file("missing.str")), ST_FILE_OPEN);
    EXPECT_TRUE(table.empty());
    // A file with no texts (emptied, or only comments and blank lines) is
    // refused: a program cannot run on it.
    for (const char* text : {"", "\n\n", "\r\n"}) {
        std::ofstream(dir.file("empty.str"), std::ios::trunc) << text;
        // Starts at -1 so that the 0 below must have been written by Load: no single line is at
        // fault.
        int bad_line = -1;
        EXPECT_EQ(table.Load(dir.file("empty.str"), &bad_line), ST_FILE_FORMAT);
        EXPECT_EQ(bad_line, 0);
    }
}

}  // namespace
