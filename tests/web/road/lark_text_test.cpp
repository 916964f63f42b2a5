// The browser commands' text helpers: URL decoding with its refusals, the
// look-up word of a selection (Shift-JIS characters kept whole, blanks,
// limit) and the removal of image marks.
#include <gtest/gtest.h>

#include <string>

#include "web/road/lark_text.h"

namespace {

struct DecodeCase {
    const char* name;
    std::string source;
    // Counts decoded bytes, not source characters: "ab%43d" has six characters but gives the four
    // of "abCd" and fits a limit of 4.
    size_t limit;
    bool ok;
    std::string expected;
};

// Control characters are refused whether they come raw or out of an escape, so "%0d%0a" fails like
// a plain LF. The result is not decoded again: "%2541" stays "%41".
TEST(LarkText, UrlPercentDecode) {
    const DecodeCase cases[] = {
        {"plain", "http://h/a/b.html", kLarkUrlMax, true, "http://h/a/b.html"},
        {"empty", "", kLarkUrlMax, true, ""},
        {"blank", "http://h/a%20b", kLarkUrlMax, true, "http://h/a b"},
        {"both cases", "%41%6a%6A", kLarkUrlMax, true, "Ajj"},
        {"shift-jis bytes", "news:%82%a0@h", kLarkUrlMax, true, "news:\x82\xa0@h"},
        {"decoded once", "%2541", kLarkUrlMax, true, "%41"},
        {"percent at end", "http://h/a%", kLarkUrlMax, false, ""},
        {"one digit at end", "http://h/a%4", kLarkUrlMax, false, ""},
        {"not hex", "http://h/%zz", kLarkUrlMax, false, ""},
        {"second not hex", "%4g1", kLarkUrlMax, false, ""},
        {"decoded CR LF", "news:a%0d%0aQUIT@h", kLarkUrlMax, false, ""},
        {"decoded NUL", "http://h/a%00.html", kLarkUrlMax, false, ""},
        {"decoded DEL", "http://h/%7F", kLarkUrlMax, false, ""},
        {"raw LF", "http://h/a\nb", kLarkUrlMax, false, ""},
        {"fits the limit", "ab%43d", 4, true, "abCd"},
        {"over the limit", "ab%43de", 4, false, ""},
    };
    for (const auto& c : cases) {
        // Prefilled so that the refusing rows, which expect "", show that a failure empties the
        // output.
        std::string out = "stale";
        EXPECT_EQ(url_percent_decode(c.source, &out, c.limit), c.ok) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(LarkText, UrlPercentDecodeDefaultLimit) {
    const std::string longest(kLarkUrlMax, 'a');
    std::string out;
    EXPECT_TRUE(url_percent_decode(longest, &out, kLarkUrlMax));
    EXPECT_EQ(out, longest);
    // One decoded byte too many. The output still holds the long result of the call before, so the
    // next check shows that it is emptied and not cut.
    EXPECT_FALSE(url_percent_decode(longest + "%41", &out, kLarkUrlMax));
    EXPECT_TRUE(out.empty());
}

struct WordCase {
    const char* name;
    std::string source;
    // In bytes, so a double-byte character takes two.
    size_t limit;
    std::string expected;
};

// A blank is dropped after a double-byte character but kept before one. The limit never splits a
// character: in "a辞書" with limit 4, the first two take 3 bytes and 書 would need 5, so it is left
// out. A blank that ends up last after the cut goes too, as "abc def" gives "abc".
TEST(LarkText, CleanLookupWord) {
    const WordCase cases[] = {
        {"blanks made one", "  \thello \r\n  world\r\n", 200, "hello world"},
        {"only blanks", " \t\r\n", 200, ""},
        {"empty", "", 200, ""},
        {"blank after double-byte dropped", "辞書  entry", 200, "辞書entry"},
        {"blank before double-byte kept", "entry 辞書", 200, "entry 辞書"},
        // The trail byte 0x9F of "亜" is in the lead-byte range.
        {"trail byte not a lead", "亜 x亜亜 y", 200, "亜x亜亜y"},
        {"trail byte 0x5C", "表 ソ", 200, "表ソ"},
        {"half-width katakana single", "ｱ ｲ", 200, "ｱ ｲ"},
        {"cut at the limit", "abcdef", 4, "abcd"},
        {"blank at the limit removed", "abc def", 4, "abc"},
        {"character that does not fit", "a辞書", 4, "a辞"},
        {"lead byte at the end", "ab\x82", 200, "ab"},
        {"limit zero", "abc", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clean_lookup_word(c.source, c.limit), c.expected) << c.name;
}

TEST(LarkText, CleanLookupWordLongSelection) {
    // Single-byte letters without blanks, so the cut must fall at exactly 200.
    const std::string selection(256, 'x');
    EXPECT_EQ(clean_lookup_word(selection, 200), std::string(200, 'x'));
}

// A mark runs from "<画像" to the next ">". Other tags and the bare word stay, and so does a mark
// that is never closed, without undoing the removals before it.
TEST(LarkText, RemoveImageMarks) {
    const struct {
        const char* name;
        std::string text, expected;
    } cases[] = {
        {"one mark", "a<画像 x.gif>b", "ab"},
        {"marks in a row", "<画像1><画像2>text\r\n", "text\r\n"},
        {"marks apart", "a<画像>b<画像 logo>c", "abc"},
        {"no mark", "<b>bold</b> 画像", "<b>bold</b> 画像"},
        {"mark without its end", "a<画像 open", "a<画像 open"},
        {"removal before an open mark", "<画像1>a<画像 open", "a<画像 open"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(remove_image_marks(c.text), c.expected) << c.name;
}

}  // namespace
