// Delimiters, fields and escapes of entry texts.
#include "tables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(EntryText, FindChar) {
    struct Case {
        const char* text;
        char c;
        int at;  // -1: not found
    } cases[] = {
        {"ab:c", ':', 2},    {"a\\:b:c", ':', 4},  // an escaped delimiter is skipped
        {"ソ:", '\\', -1},                         // the second byte of ソ is not a backslash
        {"ソ\\:x:", ':', 5}, {"表}", '}', 2},
        {"＋{", '{', 2},                        // 0x81 0x7B: the second byte is not a brace
        {"±}", '}', 2},                         // 0x81 0x7D
        {"abc", ':', -1},    {"a\\", '\\', 1},  // a final backslash escapes nothing
        {"\x81", 'x', -1},                      // a lead byte at the end reads no further
        {"\\本:", ':', 3},  // a backslash does not escape a double-byte character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* found = ent_find_char(c.text, c.c);
        EXPECT_EQ(found == nullptr ? -1 : static_cast<int>(found - c.text), c.at);
    }
}

TEST(EntryText, ReadField) {
    struct Case {
        const char* text;
        size_t outSize;
        const char* field;
        int rest;  // offset of the returned position, -1 for nullptr
    } cases[] = {
        {"pos:rest", 16, "pos", 4},
        {"a\\:b:c", 16, "a\\:b", 5},  // escapes are kept
        {":x", 16, "", 1},
        {"abc", 16, "abc", -1},  // the text ends first: the rest is copied
        {"abc:", 4, "abc", 4},
        {"abcd:", 4, "", -1},  // the field does not fit
        {"abcdef", 4, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char out[20];
        std::memset(out, '#', sizeof out);
        const char* rest = ent_read_field(c.text, ':', out, c.outSize);
        EXPECT_EQ(rest == nullptr ? -1 : static_cast<int>(rest - c.text), c.rest);
        EXPECT_STREQ(out, c.field);
        EXPECT_EQ(out[c.outSize], '#');  // nothing written beyond outSize
    }
}

TEST(EntryText, Unescape) {
    struct Case {
        const char* text;
        const char* out;
        std::vector<std::string> reports;
    } cases[] = {
        {"a\\}b", "a}b", {}},
        {"a\\\\b", "a\\b", {}},
        {"ソ\\x", "ソx", {}},
        {"\\本", "\\本", {}},  // kept: only a single-byte character can be escaped
        {"a  b", "a  b", {"1:空白文字が連続しています"}},
        {"a   b", "a   b", {"1:空白文字が連続しています", "1:空白文字が連続しています"}},
        {"ab\\", "ab", {"1:文字列がエスケープ記号で終っています"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reports reports;
        char out[16];
        ent_unescape(c.text, out);
        EXPECT_STREQ(out, c.out);
        EXPECT_EQ(reports.all(), c.reports);
    }
}

}  // namespace
