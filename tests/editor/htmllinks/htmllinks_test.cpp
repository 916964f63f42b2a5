// Tests of the link module: the tokenizer's pieces, the links it lists for a
// wanted mask, and the copy with rewritten links.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/htmllinks/htmllinks.h"
#include "editor/htmllinks/link_tokens.h"
#include "tests/support/temp_dir.h"

namespace {

using Links = std::vector<std::string>;

// Gives each test a temporary folder and helpers that work on whole files, since the functions
// under test take paths.
class HtmlLinks : public ::testing::Test {
protected:
    // Binary mode keeps line ends such as "\r\n" as given. The temporary stream closes at the end
    // of its statement, so the bytes are on disk before the path is returned. Calls without a name
    // write the same file and replace the page before.
    std::string Page(const std::string& bytes, const char* name = "page.html") {
        const std::string path = dir.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Also checks in passing that the returned count agrees with the filled list.
    Links Collect(const std::string& bytes, unsigned wanted) {
        Links links;
        const int count = html_collect_links(Page(bytes).c_str(), wanted, links);
        EXPECT_EQ(count, int(links.size()));
        return links;
    }
    TempDir dir;
};

// The tokenizer reports pieces and leaves their meaning to its caller: the "-->" behind the
// doctype is still a comment end although no comment is open.
TEST_F(HtmlLinks, TokensOfAPiece) {
    const std::string path = Page("<!-- x --><A HREF=\"a b\">12 表</a><!DOCTYPE>-->&");
    FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    LinkTokenizer tokens(in);
    std::vector<std::pair<int, std::string>> got;
    std::string_view text;
    // The text is copied at once, so the list does not depend on how long the view stays valid.
    for (int t; (t = tokens.Next(text)) != LINK_TOKEN_END;)
        got.emplace_back(t, std::string(text));
    std::fclose(in);
    // Quoted values keep their quotes, and "=" and "&" come back as their own character codes.
    // "<!--" begins a comment, but "<!" before DOCTYPE is an ordinary opening.
    const std::vector<std::pair<int, std::string>> expected = {
        {LINK_TOKEN_COMMENT, "<!--"},
        {LINK_TOKEN_BLANKS, " "},
        {LINK_TOKEN_WORD, "x"},
        {LINK_TOKEN_BLANKS, " "},
        {LINK_TOKEN_COMMENT_END, "-->"},
        {LINK_TOKEN_OPEN, "<"},
        {LINK_TOKEN_WORD, "A"},
        {LINK_TOKEN_BLANKS, " "},
        {LINK_TOKEN_WORD, "HREF"},
        {'=', "="},
        {LINK_TOKEN_QUOTED, "\"a b\""},
        {LINK_TOKEN_CLOSE, ">"},
        {LINK_TOKEN_DIGITS, "12"},
        {LINK_TOKEN_BLANKS, " "},
        {LINK_TOKEN_DOUBLE, "表"},
        {LINK_TOKEN_END_TAG, "</"},
        {LINK_TOKEN_WORD, "a"},
        {LINK_TOKEN_CLOSE, ">"},
        {LINK_TOKEN_OPEN, "<!"},
        {LINK_TOKEN_WORD, "DOCTYPE"},
        {LINK_TOKEN_CLOSE, ">"},
        {LINK_TOKEN_COMMENT_END, "-->"},
        {'&', "&"},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(HtmlLinks, CollectedForAWantedMask) {
    // The page mixes real links with near misses. "one.html" occurs twice and keeps its first
    // place, so newest first gives "two.html" before it. The lone quote in 5" must not swallow the
    // anchor that follows.
    const std::string page =
        "<html><body background=\"bg.png\"><base href=\"http://h/\">\n"
        "<a href=\"one.html\">1</a> <A HREF=\"two.html\">2</A> <a href=\"one.html\">again</a>\n"
        "<img src=\"pic.png\"><frameset><frame src=\"f1.html\"><FRAME SRC=\"f2.html\"></frameset>\n"
        "<!-- <a href=\"commented.html\"> --> <a name=\"top\" title=\"t.html\">\n"
        "<a href=unquoted.html title=\"after-unquoted.html\">\n"
        "<span href=\"unknown-tag.html\"> <abbrev href=\"abbrev.html\">\n"
        "<p>A 5\" screen <a href=\"after-text-quote.html\">x</a>\n"
        "<p>if a < a href=\"text.html\" >\n";
    // Tags and kinds are both needed in a mask: a link is listed only if its tag and its kind are
    // wanted. The plain 193 stands for anchors, frames and pages, without the base.
    struct Row {
        const char* name;
        unsigned wanted;
        Links links;
    } rows[] = {
        {"anchors and base: distinct, newest first; comments, other attributes, unquoted "
         "values and text after a lone '<' are not links; a tag whose name begins with A "
         "counts as A",
         LINK_A_HREF | LINK_BASE_HREF | LINK_KIND_PAGE,
         {"after-text-quote.html", "abbrev.html", "two.html", "one.html", "http://h/"}},
        {"frames and pages: FRAME SRC, not IMG SRC",
         LINK_FRAME_SRC | LINK_KIND_PAGE,
         {"f2.html", "f1.html"}},
        {"anchors, frames and pages",
         193,
         {"after-text-quote.html", "abbrev.html", "f2.html", "f1.html", "two.html", "one.html"}},
        {"images and resources",
         LINK_IMG_SRC | LINK_BODY_BACKGROUND | LINK_KIND_RESOURCE,
         {"pic.png", "bg.png"}},
        {"a tag without its kind gives nothing", LINK_IMG_SRC | LINK_KIND_PAGE, {}},
        {"a kind without tags gives nothing", LINK_KIND_PAGE | LINK_KIND_RESOURCE, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Collect(page, r.wanted), r.links) << r.name;
}

TEST_F(HtmlLinks, ValueCutAtThePieceEndIsNotALink) {
    // The quoted value of the second anchor runs over byte 4096; the third
    // lies wholly in the next piece.
    const std::string head = "<a href=\"first.html\">";
    // The head has 21 bytes, so 4061 blanks follow and the second anchor starts at 4082. Its value
    // opens at 4090 and closes at 4106, beyond the piece end at 4096.
    std::string page = head + std::string(LinkTokenizer::kPiece - head.size() - 14, ' ');
    page += "<a href=\"cut-across.html\">";
    // These two checks stop the test if a changed piece size or text no longer puts the value
    // across the boundary.
    ASSERT_LT(page.find("cut-across"), size_t(LinkTokenizer::kPiece));
    ASSERT_GT(page.find("\">", page.find("cut-across")), size_t(LinkTokenizer::kPiece));
    page += " <a href=\"next.html\">";
    EXPECT_EQ(Collect(page, 193), (Links{"next.html", "first.html"}));

    // The copy is whole all the same.
    const std::string out = dir.file("copy.html");
    // The callback hands back what it gets, so the output must equal the input even for the link
    // that was not recognised.
    EXPECT_EQ(html_rewrite_links(Page(page).c_str(), 193, out.c_str(),
                                 [](std::string_view v, unsigned) { return std::string(v); }),
              1);
    EXPECT_EQ(Read(out), page);
}

TEST_F(HtmlLinks, OtherCodesAreReadAsShiftJis) {
    // "目次" in EUC-JP, JIS and UTF-8 before a link.
    const std::string euc = "<p>\xCC\xDC\xBC\xA1<a href=\"euc.html\">\xCC\xDC</a>";
    const std::string utf8 = "<p>\xE7\x9B\xAE\xE6\xAC\xA1<a href=\"u.html\">\xE7\x9B\xAE</a>";
    // In JIS the second byte of 次 is '<': it must not open a tag.
    const std::string jis = "<p>\x1B$BL\\<!\x1B(B\">\"<a href=\"jis.html\">";
    // The three pages differ in encoding but must each give just their one link, so bytes of the
    // Japanese text may not be taken for markup.
    EXPECT_EQ(Collect(euc, 193), Links{"euc.html"});
    EXPECT_EQ(Collect(jis, 193), Links{"jis.html"});
    EXPECT_EQ(Collect(utf8, 193), Links{"u.html"});
    const std::string out = dir.file("out.html");
    ASSERT_EQ(html_rewrite_links(Page(utf8).c_str(), 193, out.c_str(),
                                 [](std::string_view v, unsigned) { return std::string(v); }),
              1);
    // The input was UTF-8, but the copy is compared with text in this file's own encoding: the
    // rewrite converts and does not hand back the original bytes.
    EXPECT_EQ(Read(out), "<p>目次<a href=\"u.html\">目</a>");
}

TEST_F(HtmlLinks, RewriteCopiesEveryByteAndReplacesWantedValues) {
    std::string page =
        "<!DOCTYPE html>\r\n<html><head><base href=\"http://h/d/\"></head>\n"
        "<body><p>日本語 &amp; \"quoted\" text, 表示\t<a href=\"a.html\" name=\"n\">link</a>\n"
        "<img src=\"i.png\"><!-- <a href=\"c.html\"> --> <a href=\"a.html\">x</a>\x01\x7F</body>\n";
    // Each line has at least 34 bytes, so 300 of them make over 10200 and the page runs across
    // several pieces of 4096.
    for (int i = 0; i < 300; ++i)
        page +=
            "<p>Line " + std::to_string(i) + " <a href=\"p" + std::to_string(i) + ".html\">p</a>\n";
    const std::string in = Page(page);

    const std::string copy = dir.file("copy.html");
    ASSERT_EQ(html_rewrite_links(in.c_str(), 193, copy.c_str(),
                                 [](std::string_view v, unsigned) { return std::string(v); }),
              1);
    // Covers the mixed line ends, the tab and the control bytes 0x01 and 0x7F as well.
    EXPECT_EQ(Read(copy), page);

    const std::string moved = dir.file("moved.html");
    std::vector<unsigned> masks;
    // Only anchors are wanted now, so the callback must not be asked about the base or the image.
    ASSERT_EQ(html_rewrite_links(in.c_str(), LINK_A_HREF | LINK_KIND_PAGE, moved.c_str(),
                                 [&](std::string_view v, unsigned mask) {
                                     masks.push_back(mask);
                                     // The quotes in the new value would end the attribute early;
                                     // the rewrite has to turn them into &quot;.
                                     return v == "a.html" ? std::string("local/\"a\".html")
                                                          : std::string(v);
                                 }),
              1);
    std::string expected = page;
    // The 13 bytes of href="a.html" are replaced until none is left. The loop ends because the new
    // text does not contain the old one. The commented link to "c.html" stays.
    for (size_t at; (at = expected.find("href=\"a.html\"")) != std::string::npos;)
        expected.replace(at, 13, "href=\"local/&quot;a&quot;.html\"");
    EXPECT_EQ(Read(moved), expected);
    // Every anchor but those cut at a piece's end, none of the other tags.
    EXPECT_GE(masks.size(), 300u);
    // The callback gets the mask of the tag alone, without the kind that was asked for. The page
    // has 302 anchors outside comments, so the bound of 300 leaves room for two cut ones.
    EXPECT_EQ(masks, std::vector<unsigned>(masks.size(), LINK_A_HREF));
}

TEST_F(HtmlLinks, FilesThatCannotBeOpened) {
    // The old entry shows that a failed call empties the list and does not leave earlier links in
    // it.
    Links links{"stale"};
    EXPECT_EQ(html_collect_links(dir.file("none.html").c_str(), 193, links), 0);
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(html_collect_links("", 193, links), 0);
    const auto copy = [](std::string_view v, unsigned) { return std::string(v); };
    const std::string out = dir.file("out.html");
    EXPECT_EQ(html_rewrite_links(dir.file("none.html").c_str(), 193, out.c_str(), copy), 0);
    const std::string in = Page("<a href=\"x\">");
    // The input exists here, so the result of 0 comes from the output, whose folder is missing.
    EXPECT_EQ(html_rewrite_links(in.c_str(), 193, dir.file("no/such/out.html").c_str(), copy), 0);
    // An empty output path is refused, not taken for standard output.
    EXPECT_EQ(html_rewrite_links(in.c_str(), 193, "", copy), 0);
    // A readable page without links gives 0 too, so the count alone does not tell it from a file
    // that could not be opened.
    EXPECT_EQ(html_collect_links(Page("plain text, no tags").c_str(), 193, links), 0);
}

}  // namespace
