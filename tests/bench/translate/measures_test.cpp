#include "bench/translate/measures.h"

#include <gtest/gtest.h>

namespace {

struct ChrfCase {
    const char* output;
    const char* reference;
    double score;
};

// Scores worked out by hand from the definition: per-order precision and
// recall averaged over the orders either side has, then F with beta 2.
TEST(Chrf, ScoresKnownPairs) {
    const ChrfCase cases[] = {
        {"私は学生だ。", "私は学生だ。", 100},
        // 1-grams P 1 R 1/2; 2-grams P 0 R 0 (the output has none).
        {"a", "ab", 100 * 5 * 0.5 * 0.25 / (4 * 0.5 + 0.25)},
        // Matches are clipped: "aa" against "a" matches one 1-gram.
        {"aa", "a", 100 * 5 * 0.25 * 0.5 / (4 * 0.25 + 0.5)},
        // A two-byte character is one character: 1..3-grams of 学生 / 学生だ.
        {"学生", "学生だ",
         100 * 5 * (2.0 / 3) * ((2.0 / 3 + 0.5) / 3) / (4 * (2.0 / 3) + (2.0 / 3 + 0.5) / 3)},
        // Blanks, ASCII and ideographic, are not characters.
        {"私は　学生 だ", "私は学生だ", 100},
        {"", "学生", 0},
        {"猫", "犬", 0},
        {"", "", 0},
    };
    for (const ChrfCase& c : cases) {
        SCOPED_TRACE(std::string(c.output) + " / " + c.reference);
        EXPECT_NEAR(chrf_score(chrf_count(c.output, c.reference)), c.score, 1e-9);
    }
}

// The score of a set comes from its summed counts, not from the mean of
// sentence scores.
TEST(Chrf, SumsCountsOverSentences) {
    ChrfCounts sum = chrf_count("a", "ab");
    sum += chrf_count("ab", "ab");
    // 1-grams: output 3, reference 4, matched 3; 2-grams: 1, 2, 1.
    const double p = (1.0 + 1.0) / 2, r = (0.75 + 0.5) / 2;
    EXPECT_NEAR(chrf_score(sum), 100 * 5 * p * r / (4 * p + r), 1e-9);
}

TEST(EnglishLeft, FindsTheFirstLowerCaseWord) {
    const struct {
        const char* output;
        const char* left;
    } cases[] = {
        {"これはペンだ。", ""},
        {"これはpenだ。", "pen"},
        {"the bookをread", "the"},
        {"NASAとIBMのPC", ""},  // acronyms and names stay
        {"iPhoneを買う", "iPhone"},
        {"aとb", ""},  // single letters are not words
        // テ is 0x83 0x65: its trail byte is no letter of a word after it.
        {"テSだ", ""},
        {"テst", "st"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(english_left(c.output), c.left) << c.output;
}

// Letters inside what the source writes as it is (an option, a path, a URL,
// an e-mail address, a file name, a variable, a version) are no English
// left, whatever the reference writes; an abbreviation's dots and a
// hyphenated word are no code.
TEST(EnglishLeft, SkipsTheLettersOfCode) {
    const struct {
        const char* output;
        const char* left;
    } cases[] = {
        {"/etc/apt/sources.listを編集する。", ""},
        {"https://www.gnu.org/software/tar/を見る。", ""},
        {"bug-tar@gnu.orgに送る。", ""},
        {"ファイルfoo.txtを読む。", ""},
        {"--color=neverを使う（--allも）。", ""},
        {"$HOMEとLC_ALL=Cを設定する。", ""},
        {"v2.0.1-rc1以降を使う。", ""},
        {"-lのように、etc.を使う。", "etc"},
        {"非DAGとnon-DAGの指令", "non"},
        {"file/dir-creationの失敗", "file"},
        {"2つの512-blocksがEOFを意味する", "blocks"},
        {"~/.bashrcとext4を読む。", ""},
        {"これはfile.です。", "file"},
        // テ is 0x83 0x65: a trail byte bounds no run.
        {"テst.txt", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(english_left(c.output), c.left) << c.output;
}

// A word the reference keeps in Latin letters (a program or file name) is
// not left English; a word only the output has still is.
TEST(EnglishLeft, SkipsTheWordsTheReferenceKeeps) {
    const struct {
        const char* output;
        const char* kept;
        const char* left;
    } cases[] = {
        {"grepはFILEを検索する。", "grepは各FILEを検索する。", ""},
        {"sedはstreamエディタである。", "sedはストリームエディタである。", "stream"},
        {"gzipとgunzip", "gzipを使う", "gunzip"},  // whole words, not prefixes
        {"tarを使う", "", "tar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(english_left(c.output, c.kept), c.left) << c.output;
}

}  // namespace
