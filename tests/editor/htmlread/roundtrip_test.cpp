// An HTML page through the whole import and back: blocks and gaps, the
// separator's sentences, their tags lifted into tag blocks, then put back and
// written out as the HTML export writes them (each gap, each sentence and a
// line end, the tail gap).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/htmlread/html_fixture.h"
#include "editor/phrase/tag_text.h"
#include "editor/sepa/sepaword.h"
#include "platform/text/convert.h"

namespace {

// Chains the stages of an import and undoes them at once, so that a loss in any stage shows in the
// exported page. read_html gives blocks, sepaword_format rewrites each one in its buffer, and
// sentreader_next hands out its sentences. For each sentence tags_lift moves the tags into a
// TagBlock, and tags_restore needs that same block to put them back.
struct Sentence {
    std::string text;  // without tags
    TagBlock tags;
};

// A character reference stays in the sentence between "\[" and "\]"; the
// export writes it bare.
std::string without_markers(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A double-byte character is copied whole, because its second byte can equal a backslash,
        // as in 表, and would be taken for a marker. The i++ here and the one in the loop together
        // step over both bytes.
        if (text_is_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size())
            out.append(s, i++, 2);
        else if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '[' || s[i + 1] == ']'))
            ++i;
        else
            out += s[i];
    }
    return out;
}

std::string import_and_export(const std::string& page, std::vector<std::string>* texts) {
    sepaword_reset();
    // Pieces of 7 bytes cut tags and double-byte characters apart.
    const HtmlRead read = read_html(page, 7);
    std::string exported;
    for (const HtmlBlock& b : read.blocks) {
        exported += b.gap;
        std::vector<char> work(b.block.begin(), b.block.end());
        // The separator writes its result into the same buffer, so there must be room for the text
        // to grow. The added bytes are zeros, which also end the block's text.
        work.resize(0x10000);
        int length = 0;
        EXPECT_EQ(sepaword_format(work.data(), int(work.size()), &length), 0);
        // This reader is filled by hand and has no splitter behind it; its lines buffer is the
        // only source of sentences.
        SentenceReader rd{};
        strbuf_init(&rd.lines);
        strbuf_append(&rd.lines, work.data(), length - 1);
        char unit[1100];
        SentenceKind kind;
        while (sentreader_next(&rd, unit, sizeof unit, &kind) == 1) {
            std::string s = unit;
            // The export adds a line end after each sentence, so one kept here would come out
            // twice.
            if (!s.empty() && s.back() == '\n')
                s.pop_back();
            Sentence sentence;
            tagblock_clear(sentence.tags);
            EXPECT_EQ(tags_lift(s.c_str(), sentence.text, sentence.tags), 0) << s;
            // Recorded between lifting and restoring, so the expected texts show sentences without
            // their tags.
            texts->push_back(sentence.text);
            std::string restored;
            tags_restore(sentence.text, restored, sentence.tags);
            exported += without_markers(restored) + "\n";
        }
        strbuf_free(&rd.lines);
    }
    return exported + read.tail;
}

TEST(HtmlRoundTrip, TagsComeBackOnExport) {
    const std::string page =
        "<!DOCTYPE html>\n"
        "<html><head><title>案内</title>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\n"
        "<script type=\"text/javascript\">\n"
        "  if (a < b && b > c) { document.write(\"<p>x</p>\"); }\n"
        "</script></head>\n"
        "<body>\n"
        "<h1>ようこそ</h1>\n"
        "<!-- 案内の本文 -->\n"
        "<p>この<b>ページ</b>では<a href=\"map.html\">地図<img src=\"m.png\"></a>を"
        "見られます。料金は&yen;500&amp;税です。</p>\n"
        "<ul><li>開館は<i>９時</i>です。<li>休館日は月曜です。</ul>\n"
        "</body></html>\n";
    std::vector<std::string> texts;
    const std::string exported = import_and_export(page, &texts);
    // Four blocks give five sentences, since the paragraph holds two. Lifting leaves "<IMG>" where
    // the image was, while references stay between their markers.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "ようこそ",
                         "このページでは 地図 <IMG>を見られます。",
                         "料金は\\[&yen;\\]500\\[&amp;\\]税です。",
                         "開館は９時です。",
                         "休館日は月曜です。",
                     }));
    // The result is not the page byte for byte: bold and italic tags are gone, charset is renamed,
    // and line ends follow the gap rules.
    EXPECT_EQ(exported,
              "<!DOCTYPE html>"
              "<html>\n<head>\n<title>\n案内</title>"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; xcharsetx=Shift_JIS\">\n"
              "<script type=\"text/javascript\">\n"
              "\n  if (a < b && b > c) { document.write(\"<p>x</p>\"); }\n"
              "</script></head>\n<body>\n<h1>\n"
              "ようこそ\n"
              "</h1>\n<!-- 案内の本文 --><p>\n"
              "このページでは <a href=\"map.html\">地図 <img src=\"m.png\"></a>を見られます。\n"
              "料金は&yen;500&amp;税です。\n"
              "</p>\n<ul>\n<li>\n"
              "開館は９時です。\n"
              "<li>\n"
              "休館日は月曜です。\n"
              "</ul>\n</body>\n</html>\n");
}

}  // namespace
