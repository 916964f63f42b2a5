// Tests of lifting HTML anchors and images out of a sentence and putting
// them back, and of the tag item and pool that keep their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/phrase/tag_pool.h"
#include "editor/phrase/tag_text.h"
#include "platform/status.h"

namespace {

struct Span {
    int first, last;
    std::string text;
};

std::vector<Span> spans_of(const TagBlock& block) {
    std::vector<Span> spans;
    for (int i = 0; i < block.count; ++i)
        spans.push_back(
            {block.entries[i].first, block.entries[i].last, std::string(tagblock_text(block, i))});
    return spans;
}

bool operator==(const Span& a, const Span& b) {
    return a.first == b.first && a.last == b.last && a.text == b.text;
}
std::ostream& operator<<(std::ostream& os, const Span& s) {
    return os << "{" << s.first << "," << s.last << "," << s.text << "}";
}

TEST(TagText, LiftAndRestoreTable) {
    struct Row {
        const char* html;
        const char* lifted;
        std::vector<Span> spans;
        const char* restored;
    };
    const Row rows[] = {
        // An anchor around a word: a blank where the start tag stood, beside the one before it.
        {"see <a href=x>here</a> now",
         "see  here now",
         {{5, 8, " <a href=x>\t</a>"}},
         "see  <a href=x>here</a> now"},
        {"a <a name=top></a> b",
         "a  <null> b",
         {{3, 8, "*<a name=top>\t</a>"}},
         "a  <a name=top></a> b"},
        {"x <IMG SRC=a.gif> y", "x  <IMG> y", {{3, 7, "*<IMG SRC=a.gif>"}}, "x  <IMG SRC=a.gif> y"},
        // An anchor that opens in one sentence and closes in the next.
        {"go <a href=x>here", "go  here", {{4, 7, " <a href=x>\t"}}, "go  <a href=x>here"},
        {"there</A> now", "there now", {{0, 4, " \t</A>"}}, "there</A> now"},
        // A second start tag inside an open anchor is dropped; blanks after a start tag go too.
        {"<a href=1>one <a href=2> two</a> x",
         "one two x",
         {{0, 6, " <a href=1>\t</a>"}},
         "<a href=1>one two</a> x"},
        // An image that is an anchor's whole text: the anchor comes first.
        {"<a href=x><img src=y></a>",
         "<IMG>",
         {{0, 4, " <a href=x>\t</a>"}, {0, 4, "*<img src=y>"}},
         "<a href=x><img src=y></a>"},
        {"  \tlead <b>bold</b>", "lead <b>bold</b>", {}, "lead <b>bold</b>"},
        {"a \\[&amp;\\] b", "a \\[&amp;\\] b", {}, "a \\[&amp;\\] b"},
        {"a \\[x\\] b", "a x b", {}, "a x b"},
        // A tag that is not lifted, in its own markers, is kept with them for the server.
        {"a \\[<em>\\]b\\[</em>\\] c",
         "a \\[<em>\\]b\\[</em>\\] c",
         {},
         "a \\[<em>\\]b\\[</em>\\] c"},
        {"\\[<a href=x>\\]y\\[</a>\\]", "y", {{0, 0, " <a href=x>\t</a>"}}, "<a href=x>y</a>"},
        {"x\\]<em>y", "x<em>y", {}, "x<em>y"},
        {"日本<a href=x>語</a>です",
         "日本 語です",
         {{5, 6, " <a href=x>\t</a>"}},
         "日本 <a href=x>語</a>です"},
        // 0x5C as a trail byte is no backslash.
        {"表[1]ソ]&", "表[1]ソ]&", {}, "表[1]ソ]&"},
    };
    for (const Row& r : rows) {
        TagBlock block;
        std::string out, back;
        ASSERT_EQ(tags_lift(r.html, out, block), 0) << r.html;
        EXPECT_EQ(out, r.lifted) << r.html;
        EXPECT_EQ(spans_of(block), r.spans) << r.html;
        tags_restore(out, back, block);
        EXPECT_EQ(back, r.restored) << r.html;
    }
}

TEST(TagText, TagsBeyondTheBlockAreRemovedWithoutEntry) {
    std::string html;
    for (int i = 0; i < 33; ++i)
        html += "<img src=" + std::to_string(i) + ">";
    TagBlock block;
    std::string out;
    ASSERT_EQ(tags_lift(html.c_str(), out, block), 0);
    EXPECT_EQ(block.count, 31);
    EXPECT_EQ(out.size(), 31 * 5 + 30u);  // 31 placeholders and the blanks between them
}

TEST(TagText, TagTextsBeyondTheTextAreaAreRefused) {
    const std::string href(300, 'h');
    std::string html;
    for (int i = 0; i < 4; ++i)
        html += "<a href=" + href + ">w</a> ";
    TagBlock block;
    std::string out;
    EXPECT_EQ(tags_lift(html.c_str(), out, block), ST_CAPACITY);
    html = html.substr(html.size() / 4);  // three fit
    EXPECT_EQ(tags_lift(html.c_str(), out, block), 0);
    EXPECT_EQ(block.count, 3);
    EXPECT_LE(block.textUsed, kTagBlockTextBytes);

    tagblock_clear(block);
    EXPECT_EQ(tagblock_add(block, 0, 1, std::string(1023, 'x'), false), 0);
    EXPECT_EQ(tagblock_add(block, 0, 1, "", false), ST_CAPACITY);  // its NUL no longer fits
}

TEST(TagItem, ValidityTable) {
    const std::vector<unsigned char> good = tag_item_build({" <a>\t</a>", "*<img>"});
    EXPECT_TRUE(tag_item_valid(good.data(), int(good.size())));
    auto changed = [&](auto f) {
        std::vector<unsigned char> item = good;
        f(item);
        return tag_item_valid(item.data(), int(item.size()));
    };
    EXPECT_FALSE(changed([](auto& v) { v.push_back(0); }));  // bytes left over
    EXPECT_FALSE(changed([](auto& v) { v.pop_back(); }));    // last text cut short
    EXPECT_FALSE(changed([](auto& v) { v[0] = 0; }));        // no texts
    EXPECT_FALSE(changed([](auto& v) { v[0] = 32; }));       // more than 31
    EXPECT_FALSE(changed([](auto& v) {
        v[2] = 0xFF;
        v[3] = 0x7F;
    }));                                                   // a length past the item
    EXPECT_FALSE(changed([](auto& v) { v[2] = 0; }));      // a text of no bytes
    EXPECT_FALSE(changed([](auto& v) { v[6 + 3] = 0; }));  // a NUL inside a text
    const size_t last = good.size() - 1;
    EXPECT_FALSE(changed([last](auto& v) { v[last] = 'x'; }));  // no NUL at the end
    EXPECT_FALSE(tag_item_valid(good.data(), 1));
    const auto texts = tag_item_texts(good.data());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "*<img>");
}

TEST(TagPool, NumbersItemsAndStopsAt32767Bytes) {
    TagTextPool pool;
    EXPECT_EQ(pool.offsetCapacity, 50);
    EXPECT_EQ(pool.byteCapacity, 10240);
    const std::vector<unsigned char> item(1000, 'x');
    for (int i = 1; i <= 32; ++i)
        ASSERT_EQ(pool.Add(item.data(), 1000), i);
    EXPECT_EQ(pool.Add(item.data(), 1000), ST_NO_MEMORY);
    EXPECT_EQ(pool.Add(item.data(), 767), 33);
    EXPECT_EQ(pool.usedBytes, 32767);
    int size = 0;
    ASSERT_NE(pool.Get(33, &size), nullptr);
    EXPECT_EQ(size, 767);
    EXPECT_EQ(pool.Get(34, &size), nullptr);
    EXPECT_EQ(pool.Get(0, &size), nullptr);
}

}  // namespace
