// Tests of the page translator's tag helpers: the phrase block made from a
// sentence's tags and taken back, the unlifted copy and the marker strip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/phrase/phrase_table.h"
#include "editor/phrase/tag_text.h"
#include "platform/bytes.h"

namespace {

// Checks how lifted tags travel in the same kind of span block as phrases. Lifting fills a tag
// block and the plain text; the positions are then written out as triples with code 5, and changed
// positions are read back into the entries by index, so a later tag may move in front of an
// earlier one. Reading back needs the entry count to match. The other tests cover copying text
// without lifting and removing the markers.
TEST(TagInfo, PhraseBlockCarriesEachTagsPositionsWithCode5) {
    TagBlock block;
    std::string plain;
    ASSERT_EQ(
        tags_lift("See <a href=\"x.html\">the map</a> and <img src=\"m.png\">.", plain, block), 0);
    ASSERT_EQ(block.count, 2);
    unsigned char info[kSpanBlockBytes];
    std::memset(info, 0xAB, sizeof info);
    info_from_tags(block, info);
    EXPECT_EQ(le_get16(info), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(le_get16(info + 2 + 6 * i), 5);
        EXPECT_EQ(le_get16(info + 4 + 6 * i), uint16_t(block.entries[i].first));
        EXPECT_EQ(le_get16(info + 6 + 6 * i), uint16_t(block.entries[i].last));
    }
    // The server moves the tags in its translation; they come back.
    le_put16(info + 4, 9);
    le_put16(info + 6, 14);
    le_put16(info + 10, 0);
    le_put16(info + 12, 4);
    EXPECT_EQ(tags_from_info(info, block), 2);
    EXPECT_EQ(block.entries[0].first, 9);
    EXPECT_EQ(block.entries[0].last, 14);
    EXPECT_EQ(block.entries[1].first, 0);
    EXPECT_EQ(block.entries[1].last, 4);
}

TEST(TagInfo, CountMismatchTakesNothingBack) {
    TagBlock block;
    std::string plain;
    ASSERT_EQ(tags_lift("<a href=\"x\">one</a> two", plain, block), 0);
    // Kept as a copy, because the entry itself is what a wrong take-back would change.
    const TagBlockEntry before = block.entries[0];
    unsigned char info[kSpanBlockBytes] = {};
    info_from_tags(block, info);
    // The block holds one tag, so these counts are too few, one too many, and far too many.
    for (int count : {0, 2, 32}) {
        le_put16(info, uint16_t(count));
        // The lifted tag starts at 0, so a 7 taken over before the count check would show.
        le_put16(info + 4, 7);
        EXPECT_EQ(tags_from_info(info, block), -1) << count;
        EXPECT_EQ(block.entries[0].first, before.first);
        EXPECT_EQ(block.entries[0].last, before.last);
    }
}

TEST(TagInfo, UnliftedCopyEmptiesTheBlock) {
    TagBlock block;
    std::string plain;
    ASSERT_EQ(tags_lift("<a href=\"x\">one</a>", plain, block), 0);
    // The block must hold a tag first, or the emptying below would prove nothing.
    ASSERT_EQ(block.count, 1);
    // The result is the length in bytes: 16 for the tag with its markers, which stay in the text,
    // and 5 for " kept".
    EXPECT_EQ(tags_copy_unlifted("\\[<a href=\"y\">\\] kept", plain, block), 21);
    EXPECT_EQ(plain, "\\[<a href=\"y\">\\] kept");
    EXPECT_EQ(block.count, 0);
    unsigned char info[kSpanBlockBytes];
    info_from_tags(block, info);
    EXPECT_EQ(le_get16(info), 0);
}

TEST(TagInfo, StripMarkersKeepsDoubleByteCharactersWhole) {
    struct Row {
        const char* text;
        const char* stripped;
    };
    // Just the pairs \[ and \] are removed; a lone bracket or another backslash stays. In
    // Shift-JIS "ソ" also ends in 0x5C, so "ソ]" would lose its bracket in a plain byte search.
    const Row rows[] = {
        {"", ""},
        {"plain", "plain"},
        {"a \\[<b>\\] c", "a <b> c"},
        {"\\[&amp;\\]", "&amp;"},
        {"back\\slash \\x", "back\\slash \\x"},
        // "表" ends in 0x5C, the backslash byte: it is not a marker start.
        {"表[x] \\[y\\]", "表[x] y"},
        {"ソ]", "ソ]"},
        {"trailing \\", "trailing \\"},
    };
    for (const Row& r : rows) {
        char out[64];
        // The returned length leaves out the NUL, while the comparison below needs it to be
        // written.
        EXPECT_EQ(strip_tag_markers(r.text, out), int(std::strlen(r.stripped))) << r.text;
        EXPECT_STREQ(out, r.stripped) << r.text;
    }
}

}  // namespace
