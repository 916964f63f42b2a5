#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/gen/format.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

struct JunctionCase {
    const char* output;
    const char* piece;
    int noBlank;
    uint32_t style;
    const char* joined;
    int dropped;
    int inserted;
};

class Junction : public ::testing::TestWithParam<JunctionCase> {
protected:
    void TearDown() override { gen_set_style(0); }
};

TEST_P(Junction, JoinsAtTheSeam) {
    const JunctionCase& c = GetParam();
    gen_set_style(c.style);
    char output[64];
    text_copy(output, sizeof output, c.output);
    int dropped = -1, inserted = -1;
    int n = gen_bracket_spacing(output, int(std::strlen(output)), sizeof output, c.piece, &dropped,
                                &inserted, c.noBlank);
    EXPECT_STREQ(output, c.joined) << c.output << " + " << c.piece;
    EXPECT_EQ(n, int(std::strlen(c.joined)));
    EXPECT_EQ(dropped, c.dropped) << c.output << " + " << c.piece;
    EXPECT_EQ(inserted, c.inserted) << c.output << " + " << c.piece;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Junction,
    ::testing::Values(
        // Punctuation at the seam.
        JunctionCase{"これは、", "。", 0, 0, "これは。", 0, 0},
        JunctionCase{"", "、", 0, 0, "", 2, 0}, JunctionCase{"", "∥文", 0, 0, "文", 2, 0},
        JunctionCase{"", " abc", 0, 0, "abc", 1, 0},
        JunctionCase{"文。", "∥次", 0, 0, "文。次", 2, 0},
        JunctionCase{"文。", "!", 0, 0, "文。", 1, 0},
        JunctionCase{"文。", "、次", 0, 0, "文。、次", 0, 0},
        // A colon or semicolon introduces what follows without a comma.
        JunctionCase{"デフォルト：", "、10", 0, 0, "デフォルト：10", 2, 0},
        JunctionCase{"値；", "、次", 0, 0, "値；次", 2, 0},
        JunctionCase{"値：", "∥次", 0, 0, "値：次", 2, 0},
        // A note in brackets stays on what it follows.
        JunctionCase{"表示する、", "（注）", 0, 0, "表示する（注）", 0, 0},
        JunctionCase{"表示する、", "「注」", 0, 0, "表示する、「注」", 0, 0},
        JunctionCase{"文∥", "。", 0, 0, "文。", 0, 0},
        JunctionCase{"（", "、中", 0, 0, "（中", 2, 0},
        JunctionCase{"「", "∥引用", 0, 0, "「引用", 2, 0},
        JunctionCase{"」", "∥x", 0, 0, "」x", 2, 0}, JunctionCase{"(", "、中", 0, 0, "(中", 2, 0},
        JunctionCase{"x ― ", "。", 0, 0, "x。", 0, 0},
        JunctionCase{"x ― ", "、y", 0, 0, "x ― y", 2, 0},
        JunctionCase{"x ― ", "∥y", 0, 0, "x ― y", 2, 0},
        // Blanks between single-byte words.
        JunctionCase{"word", "word", 0, 0, "word word", 0, 1},
        JunctionCase{"word", " word", 0, 0, "word word", 1, 1},
        JunctionCase{"word", "word", 1, 0, "wordword", 0, 0},
        JunctionCase{"a-", "b", 0, 0, "a-b", 0, 0}, JunctionCase{"a", "-5", 0, 0, "a-5", 0, 0},
        JunctionCase{"a", "-", 0, 0, "a-", 0, 0},
        // No blank inside round brackets.
        JunctionCase{"(", "-M", 0, 0, "(-M", 0, 0}, JunctionCase{"(LSB", ")", 0, 0, "(LSB)", 0, 0},
        JunctionCase{"(a", ") b", 0, 0, "(a) b", 0, 0},
        JunctionCase{"={", "none", 0, 0, "={none", 0, 0},
        JunctionCase{"{a", "}", 0, 0, "{a}", 0, 0}, JunctionCase{"[", "-v", 0, 0, "[-v", 0, 0},
        JunctionCase{"[-v", "]", 0, 0, "[-v]", 0, 0},
        // A command's option after a word in Latin letters: gzip -d, ls --all.
        JunctionCase{"a", "-b", 0, 0, "a -b", 0, 1}, JunctionCase{"a", "--b", 0, 0, "a --b", 0, 1},
        JunctionCase{"x", " ― y", 0, 0, "x ― y", 0, 0},
        // A path after a word is a word of its own (ls -l /tmp); a slash
        // alone joins the words on both sides (TCP/IP).
        JunctionCase{"-l", "/tmp", 0, 0, "-l /tmp", 0, 1}, JunctionCase{"a", "/", 0, 0, "a/", 0, 0},
        JunctionCase{"a/", "b", 0, 0, "a/b", 0, 0},
        JunctionCase{"ファイル", "/etc", 0, 0, "ファイル/etc", 0, 0},
        // Full-width alphanumerics and katakana.
        JunctionCase{"ＡＢＣ", "１２３", 0, 0, "ＡＢＣ　１２３", 0, 2},
        JunctionCase{"ＡＢ", "　ＣＤ", 0, 0, "ＡＢ　ＣＤ", 2, 2},
        JunctionCase{"ＡＢＣ", "x", 0, 0, "ＡＢＣ x", 0, 1},
        JunctionCase{"カメラ", "レンズ", 0, 0, "カメラレンズ", 0, 0},
        JunctionCase{"カメラ", "・レンズ", 0, 0, "カメラレンズ", 2, 0},
        JunctionCase{"カメラ", "・レンズ", 0, GEN_STYLE_KATAKANA_DOT, "カメラ・レンズ", 2, 2},
        // Trail bytes that look like ASCII are not characters of their own.
        JunctionCase{"ソ", "abc", 0, 0, "ソabc", 0, 0},
        JunctionCase{"ー", "、x", 0, 0, "ー、x", 0, 0}));

TEST(JunctionBounds, AResultThatDoesNotFitChangesNothing) {
    char output[6] = "abc";
    int dropped = 0, inserted = 0;
    EXPECT_EQ(gen_bracket_spacing(output, 3, sizeof output, "def", &dropped, &inserted, 0),
              ST_SENTENCE_TOO_LONG);
    EXPECT_STREQ(output, "abc");
    EXPECT_EQ(gen_bracket_spacing(output, 3, sizeof output, "", &dropped, &inserted, 0), 3);
}

TEST(Write, DropsADoubledYoriAndCountsTheBytesWritten) {
    char buffer[64] = "それより";
    GenText out{buffer, int(std::strlen(buffer)), sizeof buffer};
    EXPECT_EQ(gen_write(out, "より大きい", 0), 6);
    EXPECT_STREQ(buffer, "それより大きい");
    EXPECT_EQ(out.length, int(std::strlen(buffer)));
    EXPECT_EQ(gen_write(out, "。", 0), 2);
    EXPECT_EQ(gen_write(out, "、", 0), 2);  // kept after a period
    char small[8] = "abc";
    GenText full{small, 3, sizeof small};
    EXPECT_EQ(gen_write(full, "defgh", 0), ST_SENTENCE_TOO_LONG);
    EXPECT_EQ(full.length, 3);
}

// A technical document writes round brackets single-byte, in the pieces the
// walk puts and in a word's own text, and counts the bytes as written; the
// comma before a note in brackets goes as before the double-byte bracket.
TEST(Write, TechnicalDocumentWritesSingleByteRoundBrackets) {
    for (uint32_t style : {0u, uint32_t(GEN_STYLE_TECHNICAL)}) {
        gen_set_style(style);
        const bool technical = style != 0;
        char buffer[64] = "表示する、";
        GenText out{buffer, int(std::strlen(buffer)), sizeof buffer};
        int kept = -1;
        EXPECT_EQ(gen_write(out, "（デフォルト）", 0, &kept), technical ? 12 : 14);
        EXPECT_EQ(kept, 8);
        EXPECT_EQ(gen_write(out, "。", 0), 2);
        EXPECT_STREQ(buffer, technical ? "表示する(デフォルト)。" : "表示する（デフォルト）。");
        EXPECT_EQ(out.length, int(std::strlen(buffer)));
        char word[64] = "";
        GenText w{word, 0, sizeof word};
        gen_write(w, "ファイル（複数）", 0);
        gen_write(w, "「名前」", 0);
        EXPECT_STREQ(word, technical ? "ファイル(複数)「名前」" : "ファイル（複数）「名前」");
    }
    gen_set_style(0);
}

}  // namespace
