// A page's selected text turned into the clipboard's Shift-JIS text.
#include <gtest/gtest.h>

#include <string>

#include "browser/clip_text.h"

namespace {

TEST(ClipText, LineEndsUnconvertibleCharactersAndTheCap) {
    struct Case {
        const char* what;
        std::string utf8;
        size_t max;
        std::string sjis;
    };
    // The cap counts bytes of Shift-JIS output: "ab\ncd" at 3 gives "ab", since the line end grows
    // to two bytes and would end at 4. Each byte that is not UTF-8 gives its own "?". Literals are
    // split before "b" because a hex escape would take it as a digit.
    const Case cases[] = {
        {"plain", "The cat sat.", 100, "The cat sat."},
        {"line ends of every kind", "a\nb\r\nc\rd", 100, "a\r\nb\r\nc\r\nd"},
        {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", 100, "\x93\xFA\x96\x7B"},
        {"no Shift-JIS form",
         "a\xF0\x9F\x98\x80"
         "b\xE2\x82\xAC",
         100, "a?b?"},
        {"not UTF-8",
         "a\xFF\xC3"
         "b",
         100, "a??b"},
        {"NUL dropped", std::string("a\0b", 3), 100, "ab"},
        {"cut before a double-byte character", "ab\xE6\x97\xA5", 3, "ab"},
        {"cut inside a line end", "ab\ncd", 3, "ab"},
        {"empty", "", 100, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clip_text_from_utf8(c.utf8, c.max), c.sjis) << c.what;
}

}  // namespace
