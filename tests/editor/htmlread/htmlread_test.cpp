// Tests of HTML reading: blocks, gaps, lifted tags and references, the tag
// table, option variants, piece boundaries and malformed pages.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/htmlread/html_fixture.h"
#include "editor/htmltags/htmltags.h"
#include "editor/variant/program_variant.h"

namespace {

using Blocks = std::vector<HtmlBlock>;

// Checks the tag table and text helpers by themselves, then sends whole pages through read_html
// and compares blocks, gaps and tail with literal rows. Each expected block starts with '0', and
// the tags or references kept in its text stand between "\[" and "\]". The later tests vary what
// surrounds the page: the options, the program variant, the piece size and broken or random input.
// The variant is shared by the whole program, so the test that changes it has to set it back.
TEST(HtmlTags, Lookup) {
    struct Row {
        const char* text;
        const char* name;
        int cls;
        int isEnd;
    } rows[] = {
        {"<a href=x>", "a", HTML_LINK, 0},
        {"</A>", "a", HTML_LINK, 1},
        {"<IMG src>", "img", HTML_IMAGE, 0},
        {"<H3>", "h3", HTML_HEADING, 0},
        {"<Script>", "script", HTML_VERBATIM, 0},
        {"var", "var", HTML_FORMAT, 0},
        {"abbrev", "abbrev", HTML_FORMAT, 0},
        {"<meta", "meta", HTML_META, 0},
        {"<basefont>", "basefont", HTML_DROPPED, 0},
        {"<span>", "", HTML_BLOCK, 0},
        {"<", "", HTML_BLOCK, 0},
    };
    for (const Row& r : rows) {
        // Starting from -1, a value no row expects, shows that the lookup sets isEnd even for the
        // unknown "<span>" and for a lone "<".
        int isEnd = -1;
        const int index = html_tag_lookup(r.text, int(std::string(r.text).size()), &isEnd);
        EXPECT_STREQ(html_tag_name(index), r.name) << r.text;
        EXPECT_EQ(html_tag_class(index), r.cls) << r.text;
        EXPECT_EQ(isEnd, r.isEnd) << r.text;
    }
    // Behind the '<' come 41 name bytes, one more than the limit of 40 named in the page row with
    // 41 q's; there too the tag counts as unknown.
    const std::string longName = "<" + std::string(41, 'b');
    int isEnd = 0;
    EXPECT_EQ(html_tag_lookup(longName.c_str(), int(longName.size()), &isEnd), -1);
    // The table is sorted, so every name finds itself.
    for (int i = 0; i < HTML_TAG_COUNT; ++i) {
        // The name goes in without a '<', which the lookup accepts just as it does in the "var"
        // row above.
        const std::string name = html_tag_name(i);
        EXPECT_EQ(html_tag_lookup(name.c_str(), int(name.size()), &isEnd), i) << name;
    }
}

TEST(HtmlTags, EntitiesAndPrefixes) {
    struct Row {
        const char* text;
        // The length counts the '&' and, when present, the ';': "&amp; x" gives 5 and "&amp x"
        // gives 4. 0 means that the ampersand starts no reference and stays text, as in "& b" and
        // "&;".
        int length;
    } rows[] = {{"&amp; x", 5}, {"&amp x", 4}, {"&#169;", 6}, {"&#;", 3},
                {"&x1y;", 5},   {"& b", 0},    {"&;", 0},     {"x", 0}};
    for (const Row& r : rows)
        EXPECT_EQ(html_entity_length(r.text), r.length) << r.text;
    EXPECT_EQ(starts_with_nocase("CharSet=x", "charset"), 1);
    EXPECT_EQ(starts_with_nocase("chars", "charset"), 0);
    EXPECT_EQ(starts_with_nocase("表示", "表"), 1);
    EXPECT_EQ(starts_with_nocase("表示", "衰"), 0);
}

// Text and attribute values escaped for a page: a double-byte character
// whose second byte is a backslash or a bracket passes unchanged.
TEST(HtmlTags, Escaped) {
    struct Row {
        const char* text;
        // Decides about quotes: the second row is text and keeps them, the third is an attribute
        // value and turns each into &quot;. The '&' is escaped in both.
        bool attribute;
        const char* out;
    } rows[] = {
        {"a < b && c > d", false, "a &lt; b &amp;&amp; c &gt; d"},
        {"say \"hi\"", false, "say \"hi\""},
        {"http://h/?a=1&b=\"2\"", true, "http://h/?a=1&amp;b=&quot;2&quot;"},
        {"表示<ソ>", false, "表示&lt;ソ&gt;"},
        {"", true, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(html_escaped(r.text, r.attribute), r.out) << r.text;
}

TEST(HtmlRead, BlocksAndGaps) {
    // In the expected gaps a line end follows each block tag, but none follows a comment, </title>
    // or </script>: "<p>\n<!-- a -- b -->" runs straight on to its block. Text inside a title or
    // script belongs to the gap too, so the "</p>" in the script string closes nothing.
    struct Row {
        const char* name;
        std::string page;
        Blocks blocks;
        // Tags behind the last block's text, which have no later block to stand in front of. It is
        // empty when the page ends in text, as "<p>a<br>b" would.
        std::string tail;
    } rows[] = {
        {"formatting is dropped; the paragraph's tags are gap",
         "<p>Hello <b>world</b>.</p>",
         {{"<p>\n", "0Hello world."}},
         "</p>\n"},
        {"a link keeps its spelling inside markers",
         "<P>See <A HREF=\"x.html\">this</A> page</P>",
         {{"<P>\n", "0See \\[<A HREF=\"x.html\">\\]this\\[</A>\\] page"}},
         "</P>\n"},
        {"references are marked; a lone ampersand is text",
         "<p>a &amp; b &#169; c & d</p>",
         {{"<p>\n", "0a \\[&amp;\\] b \\[&#169;\\] c & d"}},
         "</p>\n"},
        {"a title goes whole into the gap",
         "<html><head><title>My <b>page</b></title></head><body>Text</body></html>",
         {{"<html>\n<head>\n<title>\nMy <b>page</b></title></head>\n<body>\n", "0Text"}},
         "</body>\n</html>\n"},
        {"a comment inside a paragraph goes to the gap",
         "<p>one <!-- a -- b --> two</p>",
         {{"<p>\n<!-- a -- b -->", "0one two"}},
         "</p>\n"},
        {"br and unknown tags start blocks",
         "<p>a<br>b<span>c</span></p>",
         {{"<p>\n", "0a"}, {"<br>\n", "0b"}, {"<span>\n", "0c"}},
         "</span>\n</p>\n"},
        {"style text stays, its tags go",
         "<p><style>p{}</style>x</p>",
         {{"<p>\n", "0p{}x"}},
         "</p>\n"},
        {"blanks and line breaks collapse", "<p>a  \r\n\t b</p>", {{"<p>\n", "0a b"}}, "</p>\n"},
        {"'<' before a blank stays text, so does \"</ \"",
         "<p>a < b </ c</p>",
         {{"<p>\n", "0a < b </ c"}},
         "</p>\n"},
        {"charset in a meta tag is renamed",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; CharSet=Shift_JIS\"><p>x",
         {{"<meta http-equiv=\"Content-Type\" content=\"text/html; xcharsetx=Shift_JIS\">\n<p>\n",
           "0x"}},
         ""},
        {"a name of more than 40 bytes is an unknown tag",
         "<p>a<" + std::string(41, 'q') + ">b",
         {{"<p>\n", "0a"}, {"<" + std::string(41, 'q') + ">\n", "0b"}},
         ""},
        {"a heading is a block of its own",
         "<h1>Title</h1><p>Body",
         {{"<h1>\n", "0Title"}, {"</h1>\n<p>\n", "0Body"}},
         ""},
        {"a script goes whole into the gap",
         "<p>a<script>if (a < b && c > d) x = \"</p>\";</script>b",
         {{"<p>\n", "0a"}, {"<script>\nif (a < b && c > d) x = \"</p>\";</script>", "0b"}},
         ""},
        {"an image and an empty link",
         "<p><img src=\"i.png\" alt=\"pic\"> <a name=\"top\"></a>Go",
         {{"<p>\n", "0\\[<img src=\"i.png\" alt=\"pic\">\\] \\[<a name=\"top\">\\]\\[</a>\\]Go"}},
         ""},
        {"a quoted value does not protect '>'",
         "<p><a title=\"x>y\">z</a>",
         {{"<p>\n", "0\\[<a title=\"x>\\]y\">z\\[</a>\\]"}},
         ""},
    };
    for (const Row& r : rows) {
        // These pages are all shorter than the default piece of 4000 bytes, so each arrives in one
        // feed, read with the default options 3.
        const HtmlRead read = read_html(r.page);
        EXPECT_TRUE(read.html) << r.name;
        EXPECT_EQ(read.blocks, r.blocks) << r.name;
        EXPECT_EQ(read.tail, r.tail) << r.name;
    }
}

TEST(HtmlRead, OtherOptions) {
    // The options are bits that add up: 3 is 1 and 2 together, and 7 adds 4 to them. All rows read
    // the same page, so the differences between them come from the bits alone.
    struct Row {
        int options;
        Blocks blocks;
    } rows[] = {
        // Without option 1 text goes to the gap; with option 2 each link is a block.
        {2, {{"<p>\nSee <a href=\"x\">", "0this \\[<img src=y>\\] \\[&amp;\\]"}}},
        // Without option 2 one marker pair encloses a whole link.
        {1, {{"<p>\n", "0See \\[<a href=\"x\">this <img src=y> &amp;</a>\\] more"}}},
        // Option 4 keeps formatting and font tags, with face renamed.
        {7,
         {{"<p>\n", "0See \\[<a href=\"x\">\\]this \\[<img src=y>\\] \\[&amp;\\]\\[</a>\\] more"},
          {"<h2>\n", "0\\[<font xfacex=\"serif\">\\]Title\\[</font>\\]"}}},
    };
    const std::string page =
        "<p>See <a href=\"x\">this <img src=y> &amp;</a> more<h2><font face=\"serif\">Title</font>"
        "</h2>";
    for (const Row& r : rows) {
        const HtmlRead read = read_html(page, 4000, r.options);
        // Stops the test here when nothing was read, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(read.blocks.empty()) << r.options;
        // Only the first block is compared; the heading starts a later one.
        EXPECT_EQ(read.blocks.front(), r.blocks.front()) << "options " << r.options;
    }
}

// ejdesk writes its pages in Shift-JIS and says so where the page named its
// character set; jedesk renames the attribute instead.
TEST(HtmlRead, EjdeskDeclaresShiftJis) {
    struct Row {
        const char* name;
        std::string meta;
        // The word and its value are written anew: "CharSet" comes back as "charset" and the blank
        // before '=' is gone. The quotes around the value and what follows it, such as "; x=1",
        // stay. Without an '=' after the word, as in name="charset", nothing changes.
        std::string gap;
    } rows[] = {
        {"a content type naming another set",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\n"},
        {"the short form in quotes keeps its quotes", "<META CharSet=\"utf-8\">",
         "<META charset=\"Shift_JIS\">\n"},
        {"single quotes", "<meta charset='utf-8'>", "<meta charset='Shift_JIS'>\n"},
        {"no quotes, blanks before the equals sign", "<meta charset =UTF-8>",
         "<meta charset=Shift_JIS>\n"},
        {"a value followed by more content",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-jp; x=1\">",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS; x=1\">\n"},
        {"the word without a value is left alone", "<meta name=\"charset\" content=\"x\">",
         "<meta name=\"charset\" content=\"x\">\n"},
    };
    set_program_variant(kEjdeskVariant);
    for (const Row& r : rows) {
        const std::string page = r.meta + "<p>x";
        // Pieces of 1 and 5 bytes split the word charset and its value over several feeds, so the
        // replacement must not depend on finding them in one piece.
        for (size_t piece : {1u, 5u, 4000u}) {
            const HtmlRead read = read_html(page, piece);
            ASSERT_EQ(read.blocks.size(), 1u) << r.name;
            EXPECT_EQ(read.blocks[0], (HtmlBlock{r.gap + "<p>\n", "0x"}))
                << r.name << ", pieces of " << piece;
        }
    }
    // The other tests expect the renamed xcharsetx, so the jedesk variant must be in force again
    // when they run.
    set_program_variant(kJedeskVariant);
}

TEST(HtmlRead, NotHtmlIsReadAsText) {
    const HtmlRead read = read_html("a < b\n\nc & d\n");
    EXPECT_FALSE(read.html);
    // Read as text, each block keeps its line end and the '&' gets no markers. The empty line
    // separates the two blocks but appears in neither of them, nor in a gap.
    EXPECT_EQ(read.blocks, (Blocks{{"", "0a < b\n"}, {"", "0c & d\n"}}));
}

TEST(HtmlRead, PieceSizesDoNotChangeTheBlocks) {
    std::string page = "<html><head><title>T</title><meta charset=\"utf-8\"></head><body>\n";
    for (int i = 0; i < 200; ++i)
        page += "<p>Line " + std::to_string(i) + " with <a href=\"l" + std::to_string(i) +
                "\">a link</a>, &amp; <!-- c" + std::to_string(i) + " --> <b>bold</b>.</p>\n";
    page += "<script>var s = \"</p>\";</script></body></html>\n";
    // Fed in a single piece, this read is the reference for all the others.
    const HtmlRead whole = read_html(page, page.size());
    // One block for each paragraph: the title, the meta tag, the comments and the closing script
    // end up in gaps and add no block.
    ASSERT_EQ(whole.blocks.size(), 200u);
    // The page is longer than 15000 bytes, 200 lines of at least 75, so even pieces of 4000 cut
    // it. The smallest sizes cut inside tags, references and comment marks.
    for (size_t piece : {1u, 2u, 3u, 7u, 64u, 4000u}) {
        const HtmlRead read = read_html(page, piece);
        // The counts must agree before the loop, which uses the index of one vector on the other.
        ASSERT_EQ(read.blocks.size(), whole.blocks.size()) << piece;
        for (size_t i = 0; i < read.blocks.size(); ++i)
            ASSERT_EQ(read.blocks[i], whole.blocks[i]) << "block " << i << ", pieces of " << piece;
        EXPECT_EQ(read.tail, whole.tail) << piece;
    }
}

TEST(HtmlRead, MalformedEndsAreKept) {
    // The comment does not end the open block "0a", so its text joins the gap in front of that
    // block and the tail stays empty. A script does end the block, so its text has only the tail
    // to go to.
    struct Row {
        const char* name;
        std::string page;
        Blocks blocks;
        std::string tail;
    } rows[] = {
        {"an unclosed comment takes the rest into the tail gap",
         "<p>a<!-- b <p>c",
         {{"<p>\n<!-- b <p>c", "0a"}},
         ""},
        {"an unclosed script does too",
         "<p>a</p><script>x<p>y",
         {{"<p>\n", "0a"}},
         "</p>\n<script>\nx<p>y"},
        {"an unclosed quote runs to the next '>'",
         "<p><a href=\"x>y</a>z",
         {{"<p>\n", "0\\[<a href=\"x>\\]y\\[</a>\\]z"}},
         ""},
        {"a tag cut off by the end", "<p>a<b", {{"<p>\n", "0a"}}, ""},
    };
    for (const Row& r : rows) {
        const HtmlRead read = read_html(r.page);
        EXPECT_EQ(read.blocks, r.blocks) << r.name;
        EXPECT_EQ(read.tail, r.tail) << r.name;
    }
}

TEST(HtmlRead, LongBlocksAreCut) {
    std::string page = "<p>";
    for (int i = 0; i < 8000; ++i)
        page += "word ";
    const HtmlRead read = read_html(page);
    ASSERT_EQ(read.blocks.size(), 2u);
    // The cut falls at a blank: '0', 5999 words of 5 bytes and the 4 bytes of word 6000 make 1 +
    // 29995 + 4 = 30000. The blank behind that word is dropped, and the second block gets its own
    // '0' and 2000 words, 10001 bytes.
    EXPECT_EQ(read.blocks[0].block.size(), 30000u);
    EXPECT_EQ(read.blocks[0].block.back(), 'd');
    // Nothing is lost: two '0's and 8000 words with their blanks, but the one
    // at the cut.
    EXPECT_EQ(read.blocks[0].block.size() + read.blocks[1].block.size(), 2u + 8000 * 5 - 1);

    // Without any blank to cut at, the first block runs on to 32000 bytes of text and is cut
    // between two characters, never inside one.
    std::string wide = "<p>";
    for (int i = 0; i < 20000; ++i)
        wide += "語";
    const HtmlRead cut = read_html(wide);
    ASSERT_EQ(cut.blocks.size(), 2u);
    EXPECT_EQ(cut.blocks[0].block.size(), 32001u);  // '0' and 16000 characters
    // The other 4000 characters, 8000 bytes, behind a '0' of their own.
    EXPECT_EQ(cut.blocks[1].block.size(), 8001u);
}

TEST(HtmlRead, RandomBytesNeverCrashOrLoop) {
    // The fixed seed gives the same pages on every run, so a failing round can be repeated.
    std::mt19937 random(26);
    const std::string alphabet = "<>/!-\"&#;ab \n\x81\x40p=";
    for (int round = 0; round < 300; ++round) {
        std::string page = "<p>";
        const size_t n = random() % 600;
        // Odd rounds draw from all 256 byte values, zero included. Even rounds draw only from the
        // alphabet, which makes tags, comments and broken double-byte characters far more
        // frequent.
        for (size_t i = 0; i < n; ++i)
            page += round % 2 ? char(random() % 256) : alphabet[random() % alphabet.size()];
        // The added 1 keeps the piece above 0; with 0 the feeding loop in read_html would never
        // advance.
        const HtmlRead read = read_html(page, 1 + random() % 50);
        // The "<p>" in front settles HTML mode, whatever bytes follow.
        EXPECT_TRUE(read.html);
    }
}

}  // namespace
