// The page's BASE element in its head, character references kept whole
// through the server, and tag pairs that the translation's word order
// inverts put back so that they nest.
#include "editor/pagetrans/page_fixture.h"
#include "editor/pagetrans/page_internal.h"

namespace page_test {
namespace {

// Options value for the rows that have formatting tags in the sentence; the row that sends only a
// link and references uses 3 instead.
constexpr unsigned kLinkOff = 5;  // text to the blocks, formatting tags kept

// The second argument of Translate is the base address. If the page has a head, the BASE line
// follows the whole start tag, attributes included. Without a head it is the first line of the
// output, even before the html tag.
TEST_F(PageTranslate, BaseGoesJustBehindTheHeadStartTag) {
    struct Row {
        const char* name;
        std::string page;
        std::string expected;
    };
    const Row rows[] = {
        {"doctype and head",
         "<!DOCTYPE html><html><head><title>Guide</title></head>"
         "<body><p>It is good.</p></body></html>\n",
         "<!DOCTYPE html><html>\n<head>\n<BASE HREF=\"http://h/\">\n<title>\nGuide</title>"
         "</head>\n<body>\n<p>\n[It is good.]\n</p>\n</body>\n</html>\n"},
        {"HEAD with an attribute",
         "<HTML><HEAD profile=\"p\"><TITLE>Guide</TITLE></HEAD><BODY><P>It is good.</P></BODY>"
         "</HTML>\n",
         "<HTML>\n<HEAD profile=\"p\">\n<BASE HREF=\"http://h/\">\n<TITLE>\nGuide</TITLE>"
         "</HEAD>\n<BODY>\n<P>\n[It is good.]\n</P>\n</BODY>\n</HTML>\n"},
        {"no head: first, as before", "<html><body><p>It is good.</p></body></html>\n",
         "<BASE HREF=\"http://h/\">\n<html>\n<body>\n<p>\n[It is good.]\n</p>\n</body>\n</html>\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Translate(r.page, "http://h/"), r.expected) << r.name;
}

// Complete references and formatting tags get the \[ \] markers that tell the server to leave a
// span alone. Anchors and images stay bare because they are lifted out of the sentence separately.
TEST(PageMarks, ReferencesAndTagsNotLiftedWrappedUnlessMarkedAlready) {
    struct Row {
        const char* line;
        const char* expected;
    };
    // Spans already in markers are copied unchanged, so marking twice does no harm, but text
    // between two such spans is still searched. A reference needs its semicolon and at least one
    // digit or a name that starts with a letter: "&#x;" and "&1a;" stay plain. A less-than sign
    // before a blank, or one that is never closed, is no tag. The double-byte character before
    // "&amp;" must not be split or swallow the ampersand.
    const Row rows[] = {
        {"a &lt;b&gt; &amp; c", "a \\[&lt;\\]b\\[&gt;\\] \\[&amp;\\] c"},
        {"&#169; &#x1f; &#X2A;", "\\[&#169;\\] \\[&#x1f;\\] \\[&#X2A;\\]"},
        {"\\[&amp;\\] and \\[&lt;x&gt;\\]", "\\[&amp;\\] and \\[&lt;x&gt;\\]"},
        {"\\[<a href=\"u\">\\]&lt;x\\[</a>\\]", "\\[<a href=\"u\">\\]\\[&lt;\\]x\\[</a>\\]"},
        {"AT & T, &lt &#; &#x; &1a; &", "AT & T, &lt &#; &#x; &1a; &"},
        {"\x88\x9f&amp;", "\x88\x9f\\[&amp;\\]"},
        {"<em>a</em> <a href=\"u\">b <code>c</code></a> <IMG src=\"i\">",
         "\\[<em>\\]a\\[</em>\\] <a href=\"u\">b \\[<code>\\]c\\[</code>\\]</a> <IMG src=\"i\">"},
        {"\\[<em>\\]a &lt; b\\[</em>\\]", "\\[<em>\\]a \\[&lt;\\] b\\[</em>\\]"},
        {"a < b > c, a<b", "a < b > c, a<b"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pagetrans::protect_marks(r.line), r.expected) << r.line;
}

// A server that drops the ';' and '/' it sees bare: the page's references
// and formatting tags, inside a link and out, come back whole.
TEST_F(PageTranslate, ReferencesAndTagsComeBackWhole) {
    struct Row {
        unsigned options;
        const char* paragraph;
        const char* expected;
    };
    // Both rows expect the paragraph back exactly as written inside the server's brackets, so a
    // single lost semicolon or slash shows up. The second adds a formatting tag, which needs the
    // other options value.
    const Row rows[] = {
        {3, "<a href=\"t.html\">&lt;tree.h&gt;</a> &amp; &#169; are PUNCT here.",
         "[<a href=\"t.html\">&lt;tree.h&gt;</a> &amp; &#169; are PUNCT here.]"},
        {kLinkOff,
         "<a href=\"t.html\">&lt;tree.h&gt;</a> &amp; &#169; are "
         "<em>PUNCT</em> here.",
         "[<a href=\"t.html\">&lt;tree.h&gt;</a> &amp; &#169; are "
         "<em>PUNCT</em> here.]"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Translate(std::string("<html><body><p>") + r.paragraph + "</p></body></html>\n",
                            nullptr, nullptr, nullptr, nullptr, r.options),
                  std::string("<html>\n<body>\n<p>\n") + r.expected + "\n</p>\n</body>\n</html>\n")
            << r.paragraph;
}

// A link whose text ends in a blank: its span goes to the server without
// the blank, and the link comes back around its translation.
TEST_F(PageTranslate, LinkEndingInABlankIsPlaced) {
    // The blank that ended the link's text stands behind the closing tag in the result, so
    // "archives" and "and" do not run together.
    EXPECT_EQ(Translate("<html><body><p>Check the <a href=\"a.html\">archives </a>and more."
                        "</p></body></html>\n",
                        nullptr, nullptr, nullptr, nullptr, kLinkOff),
              "<html>\n<body>\n<p>\n[Check the  <a href=\"a.html\">archives</a> and more.]\n"
              "</p>\n</body>\n</html>\n");
}

// nest_tags_like compares the tags of the source with those of the translation and rewrites the
// translation in place. It returns false when the tags cannot be put in order.
TEST(PageTagNesting, PairsTheTranslationBrokeGoAroundIt) {
    struct Row {
        const char* name;
        const char* source;
        const char* translation;
        bool kept;
        const char* expected;
    };
    // A broken pair is widened to the whole sentence. In "inverted" the end tag comes before its
    // start, so the start moves to the front and the end to the back. In "crossed" only the inner
    // pair moves, and it lands inside the outer one. An end tag that has no start in the source
    // either is accepted. A missing pair, or an inverted pair beside such a lone end tag, is
    // refused.
    const Row rows[] = {
        {"in order", "<em>a</em> b", "b <em>a</em>", true, "b <em>a</em>"},
        {"inverted", "<em>Troubles</em> compiling", "compiling</em> <em>Troubles", true,
         "<em>compiling Troubles</em>"},
        {"crossed", "<b>x <i>y</i></b>", "<b>y <i>x</b></i>", true, "<b><i>y x</i></b>"},
        {"one of two inverted", "<b>Use it</b> with <code>cc</code>",
         "<code>cc</code> with it</b> <b>Use", true, "<b><code>cc</code> with it Use</b>"},
        {"void tags stay", "<em>a<br>b</em>", "b</em><br><em>a", true, "<em>b<br>a</em>"},
        {"end of an earlier sentence kept", "a</em> b", "b a</em>", true, "b a</em>"},
        {"a pair lost", "<em>a</em> b", "b a", false, ""},
        {"broken beside an open tag", "x</em> <b>y</b>", "y</b> <b>x</em>", false, ""},
        {"upper and lower case", "<EM>a</em> b", "b</em> <EM>a", true, "<EM>b a</em>"},
    };
    for (const Row& r : rows) {
        // A fresh string for each row, because the call changes its argument.
        std::string t = r.translation;
        ASSERT_EQ(pagetrans::nest_tags_like(r.source, t), r.kept) << r.name;
        // After a refusal the string's content is not checked, so callers should not count on it.
        if (r.kept) {
            EXPECT_EQ(t, r.expected) << r.name;
        }
    }
}

// Through the page: the translation's word order puts </em> before <em>.
TEST_F(PageTranslate, InvertedPairIsWrittenAroundTheSentence) {
    // Reversing the words gives "REVERSE. with compiling", the end tag, the start tag, then
    // "Troubles". The repair puts the pair around all four words, so the emphasis covers more than
    // it did in the source.
    EXPECT_EQ(Translate("<html><body><p><em>Troubles compiling</em> with REVERSE.</p>"
                        "</body></html>\n",
                        nullptr, nullptr, nullptr, nullptr, kLinkOff),
              "<html>\n<body>\n<p>\n<em>REVERSE. with compiling Troubles</em>\n"
              "</p>\n</body>\n</html>\n");
}

}  // namespace
}  // namespace page_test
