// Tests of ejdesk's import helpers: the code span, the case-blind prefix
// test, the Shift-JIS byte search and the standard streams for empty paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editor/textimport/textimport.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the import's small string and stream helpers through tables of inputs and exact results.
// This function wraps a text in code tags for the span tests, with the tags as parameters so that
// their case can vary. The string tests mix in double-byte characters, since a helper that looked
// at single bytes would take a trail byte for a mark. The stream test writes to standard output
// and to a named file, and reads the file back.
std::string code(const std::string& inner, const char* open = "<code>",
                 const char* close = "</code>") {
    return open + inner + close;
}

TEST(CodeSpan, Lengths) {
    // The length covers both tags: 6 + 7 bytes plus the inner text, so "x = 1" gives 18. Inner
    // text may have at most 71 bytes (71 + 13 = 84). 0 means that no span starts here. The opening
    // tag is accepted in all lower or all upper case but not as <cOde>, while the closing tag may
    // mix cases.
    struct Row {
        const char* name;
        std::string text;
        int length;
    } rows[] = {
        {"a short span", code("x = 1") + " and more", 18},
        {"upper case tags", code("ls", "<CODE>", "</CODE>"), 15},
        {"mixed case closing tag", code("ls", "<code>", "</CODE>"), 15},
        {"empty inner text", code(""), 13},
        {"71 bytes of inner text", code(std::string(71, 'a')), 84},
        {"72 bytes of inner text", code(std::string(72, 'a')), 0},
        {"a full stop and a blank inside", code("a. b"), 0},
        {"a full stop at the end", code("a.b."), 17},
        {"a lifted-tag start inside", code("a\\[b"), 0},
        {"a lifted-tag end inside", code("a\\]b"), 0},
        {"another end tag inside", code("a</b>c"), 0},
        {"no closing tag", "<code>abc", 0},
        {"not at the start", " " + code("x"), 0},
        {"another tag", "<cOde>x</code>", 0},
        {"a double-byte character whose trail byte is a backslash", code("ソ[x]"), 18},
        {"empty text", "", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(code_span_length(r.text.c_str()), r.length) << r.name;
}

// An empty prefix matches any text, even an empty one, and a prefix longer than the text does not
// match. Case is ignored for ASCII letters but not for full-width ones.
TEST(StartsWithNocase, Cases) {
    struct Row {
        const char* text;
        const char* prefix;
        bool match;
    } rows[] = {
        {"Hello world", "HELLO", true},
        {"hello", "Hello world", false},
        {"anything", "", true},
        {"", "", true},
        {"", "a", false},
        {"日本語", "日本", true},
        {"ＡＢＣ", "ａｂ", false},
        {"[Tag]", "[tAG", true},
        {"ｱｲｳ", "ｱｲ", true},
        {"abc", "abd", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(str_starts_with_nocase(r.text, r.prefix), r.match) << r.text << " / " << r.prefix;
}

// A character that is not found gives the length of the text, so "abc" searched for '=' gives 3
// and the empty text gives 0. A caller must check what stands at the offset before it takes it as
// a hit.
TEST(SjisFindChar, PassesOverTrailBytes) {
    struct Row {
        const char* text;
        char c;
        int offset;
    } rows[] = {
        {"abc=d", '=', 3}, {"ソ\\x", '\\', 2},  // the trail byte of the katakana is not a backslash
        {"表=", '=', 2},                        // nor is that of 表 (0x95 0x5C)
        {"abc", '=', 3},   {"", '=', 0},       {"ab", 'a', 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(sjis_find_char(r.text, r.c), r.offset) << r.text;
}

// The mode decides which stream stands in for an empty or null path: writing gives stdout, reading
// gives stdin.
TEST(OpenOrStdStream, EmptyPathsGiveStandardStreams) {
    EXPECT_EQ(open_or_std_stream("", "w"), stdout);
    EXPECT_EQ(open_or_std_stream(nullptr, "wb"), stdout);
    EXPECT_EQ(open_or_std_stream("", "r"), stdin);

    testing::internal::CaptureStdout();
    FILE* out = open_or_std_stream("", "w");
    std::fputs("to standard output", out);
    std::fflush(out);
    close_std_or_file(out);  // leaves standard output open
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to standard output");

    TempDir dir;
    const std::string path = dir.file("named.txt");
    FILE* file = open_or_std_stream(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("named", file);
    // Closing flushes the five bytes to the file, which the second open depends on.
    close_std_or_file(file);
    FILE* back = open_or_std_stream(path.c_str(), "r");
    ASSERT_NE(back, nullptr);
    // The zeroed buffer and the byte kept back from fread leave a terminator for EXPECT_STREQ.
    char buffer[16] = {};
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer - 1, back), 5u);
    EXPECT_STREQ(buffer, "named");
    close_std_or_file(back);
    // A named path that cannot be opened gives null and does not fall back to a standard stream.
    EXPECT_EQ(open_or_std_stream(dir.file("no/such").c_str(), "r"), nullptr);
}

}  // namespace
