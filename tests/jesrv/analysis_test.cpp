// The analysis: MeCab's tokens and their spans, the units made of them
// (compounds, numbers with counters, verbal nouns, potential verbs, unknown
// words) over the fixture lexicon, numerals and romanisation.
#include "jesrv/analysis.h"

#include <gtest/gtest.h>

#include "jesrv/fixture.h"
#include "platform/status.h"

namespace {

// Each test gets its own analyser and lexicon. A failed ASSERT in SetUp ends the test before its
// body runs.
class JeAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(morph_.Open(), ST_OK);
        lex_ = fixture_lexicon();
    }
    // Takes Shift-JIS text to tokens and the tokens to units over the fixture lexicon; the null
    // last argument means nothing has been learned. EXPECT is used because ASSERT returns without
    // a value and can't stand in a function that returns one.
    std::vector<JeUnit> units(const std::string& sjis) {
        std::vector<JeToken> tokens;
        EXPECT_EQ(morph_.Analyse(sjis, tokens), ST_OK);
        return je_units(tokens, lex_, nullptr);
    }
    // Gives the first unit with this surface, or null, so callers assert the pointer before using
    // it. It points into the caller's vector, which must be a named one that outlives it.
    const JeUnit* find(const std::vector<JeUnit>& us, const std::string& surface) {
        for (const auto& u : us)
            if (u.surface == surface)
                return &u;
        return nullptr;
    }
    JeMorph morph_;
    JeLexicon lex_;
};

TEST_F(JeAnalysis, TokensCarryTheirSpansInTheShiftJisSentence) {
    std::vector<JeToken> t;
    ASSERT_EQ(morph_.Analyse("猫が 庭で寝る。", t), ST_OK);
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[0].surface, "猫");
    EXPECT_EQ(t[0].start, 0);
    EXPECT_EQ(t[0].length, 2);
    EXPECT_EQ(t[0].pos, "名詞");
    EXPECT_EQ(t[2].surface, "庭");  // after the blank
    // Offsets count bytes: 猫 takes 0-1, が 2-3 and the blank 4, so 庭 starts at 5. The blank makes
    // no token but keeps its place in the count.
    EXPECT_EQ(t[2].start, 5);
    EXPECT_EQ(t[4].base, "寝る");
    EXPECT_EQ(t[4].pos, "動詞");
}

TEST_F(JeAnalysis, RefusesWhatIsNotShiftJisAndWorksOnlyWhenOpen) {
    std::vector<JeToken> t;
    // 0x82 opens a two-byte character and nothing follows it.
    EXPECT_EQ(morph_.Analyse("\x82", t), ST_BAD_ARG);
    JeMorph closed;
    EXPECT_EQ(closed.Analyse("猫", t), ST_NOT_INITIALISED);
    EXPECT_EQ(closed.Open("/nonexistent"), ST_NOT_INITIALISED);
}

TEST_F(JeAnalysis, ContentWordsGetTheirEquivalents) {
    auto us = units("猫が庭で寝る。");
    const JeUnit* cat = find(us, "猫");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->kind, JeKind::Noun);
    EXPECT_EQ(cat->equivs, (std::vector<std::string>{"cat", "shamisen"}));
    EXPECT_EQ(cat->posName, "名詞");
    const JeUnit* sleep = find(us, "寝る");
    ASSERT_TRUE(sleep);
    EXPECT_EQ(sleep->kind, JeKind::Verb);
    EXPECT_EQ(sleep->English(), "sleep");  // "to" goes
    const JeUnit* ga = find(us, "が");
    ASSERT_TRUE(ga);
    EXPECT_FALSE(ga->IsContent());
    EXPECT_EQ(ga->posName, "格助詞");
}

TEST_F(JeAnalysis, CompoundsTheLexiconKnowsAreOneWord) {
    auto us = units("東京駅に行く。");
    // 東京 and 駅 have entries of their own, so the longer entry has to win over them; the unit then
    // spans three characters of two bytes, 6 in all.
    const JeUnit* station = find(us, "東京駅");
    ASSERT_TRUE(station);
    EXPECT_EQ(station->start, 0);
    EXPECT_EQ(station->length, 6);
    EXPECT_EQ(station->English(), "Tokyo Station");
}

TEST_F(JeAnalysis, HonorificPrefixJoinsItsNounUnsaid) {
    auto us = units("お名前を書く。");
    const JeUnit* name = find(us, "お名前");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->start, 0);
    // お takes 2 bytes and 名前 4. The fixture has only 名前, so the English must be found without the
    // prefix while the span keeps it.
    EXPECT_EQ(name->length, 6);
    EXPECT_EQ(name->English(), "name");
}

TEST_F(JeAnalysis, NumbersTakeTheirCounter) {
    auto us = units("本が三冊ある。");
    const JeUnit* n = find(us, "三冊");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->kind, JeKind::Number);
    EXPECT_EQ(n->number, 3);
    EXPECT_EQ(n->counter, "冊");
}

TEST_F(JeAnalysis, VerbalNounWithSuruIsTheVerb) {
    auto us = units("ケーブルを接続する。");
    const JeUnit* v = find(us, "接続");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind, JeKind::Verb);
    // The entry gives only the nouns connection and attachment; connect is reached from connection
    // because the forms list it as a verb.
    EXPECT_EQ(v->English(), "connect");
    const JeUnit* suru = find(us, "する");
    ASSERT_TRUE(suru);
    EXPECT_EQ(suru->kind, JeKind::Aux);
}

TEST_F(JeAnalysis, PotentialVerbIsReadThroughItsPlainVerb) {
    auto us = units("彼は話せる。");
    const JeUnit* v = find(us, "話せる");
    ASSERT_TRUE(v);
    // The fixture lists 話す but not 話せる, so the base is changed to the plain verb. That it was a
    // potential is kept in counter, the field that holds 冊 for a number.
    EXPECT_EQ(v->base, "話す");
    EXPECT_EQ(v->counter, "可能");
    EXPECT_EQ(v->English(), "talk");
}

TEST_F(JeAnalysis, UnknownWordsAreSpelledOrBuiltFromPieces) {
    auto us = units("コンピュータと猫本。");
    const JeUnit* k = find(us, "コンピュータ");
    ASSERT_TRUE(k);
    // The fixture has no such entry, so the kana are romanised: ko, n, pyu, ta, with the long mark
    // left out.
    EXPECT_EQ(k->English(), "konpyuta");
    // a name the lexicon has only among names
    auto named = units("花子が寝る。");
    const JeUnit* h = find(named, "花子");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->English(), "Hanako");
}

TEST_F(JeAnalysis, LatinWordsWithNoEntryStandForThemselves) {
    struct Case {
        const char* japanese;
        const char* english;  // the unit's English
    } cases[] = {{"PNG画像", "PNG"},
                 {"ファイル /etc/passwd", "/etc/passwd"},
                 {"-D オプション", "-D"},
                 {"値は TRUE", "TRUE"},
                 {"ＰＮＧ画像", "PNG"},  // full width: its ASCII form
                 {"版 2.0 を", "2.0"},
                 {"root。", "root"},  // the full stop is no part of it
                 // signs written inside code: members, calls, indexes, headers
                 {"u_info->entry_number が", "u_info->entry_number"},
                 {"std::string を", "std::string"},
                 {"dup2() は", "dup2()"},
                 {"配列 buf[0] を", "buf[0]"},
                 {"ヘッダ <stdio.h> を", "<stdio.h>"},
                 // brackets that only one side of belongs to the word are the sentence's
                 {"(statfs() の場合)", "statfs()"},
                 {"引数リスト (argv) の", "argv"}};
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& u : units(c.japanese))
            found = found || (u.latin && u.English() == c.english);
        EXPECT_TRUE(found) << c.english;
    }
}

TEST_F(JeAnalysis, LearnedEquivalentComesFirst) {
    struct Learned : JeLearned {
        std::string cat = "shamisen";
        const std::string* Find(const std::string& h) const override {
            return h == "猫" ? &cat : nullptr;
        }
    } learned;
    std::vector<JeToken> tokens;
    ASSERT_EQ(morph_.Analyse("猫が寝る。", tokens), ST_OK);
    auto us = je_units(tokens, lex_, &learned);
    // The lexicon alone gives cat, shamisen. The learned word moves to the front and is not listed
    // twice.
    EXPECT_EQ(us[0].equivs, (std::vector<std::string>{"shamisen", "cat"}));
    EXPECT_TRUE(us[0].learned);
}

TEST(JeText, Numerals) {
    // A multiplier works on the digit before it: 三千二百 is 3×1000 + 2×100 = 3200, and 十 alone counts
    // as 10. With no multiplier the digits stand side by side, so 二〇二〇 is 2020. Text that is no
    // numeral, empty text included, gives -1.
    struct Case {
        const char* text;
        long value;
    } cases[] = {{"3", 3},           {"１２", 12},    {"三", 3},
                 {"十", 10},         {"二十五", 25},  {"百", 100},
                 {"三千二百", 3200}, {"一万", 10000}, {"二〇二〇", 2020},
                 {"猫", -1},         {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(je_numeral(c.text), c.value) << c.text;
}

TEST(JeText, Romaji) {
    // Small っ doubles the consonant after it (がっこう, gakkou), ー adds nothing, and う after a vowel
    // is written out. Kanji are not read here, so the result is empty.
    struct Case {
        const char *kana, *romaji;
    } cases[] = {{"すし", "sushi"},
                 {"きょうと", "kyouto"},
                 {"ちょっと", "chotto"},
                 {"コンピュータ", "konpyuta"},
                 {"ティー", "ti"},
                 {"がっこう", "gakkou"},
                 {"漢字", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(je_romaji(c.kana), c.romaji) << c.romaji;
}

TEST(JeText, VerbsOfVerbalNouns) {
    JeLexicon lex;
    lex.Assign("",
               "b\tconnect\nb\tcreate\nb\tannounce\nb\tcook\nb\tprepare\nb\tchange\nb\tturn on\n"
               "b\tdesign\nb\tdesignate\nb\tspecify\nb\tset\nb\tinform\n"
               "b\tclose\nb\tclosure\nb\tpress\nb\tpressure\nb\treturn\nb\tsuspend\n");
    // Being listed does not decide alone: closure is listed yet gives close, while pressure stays
    // although press is listed. The word of goes when a real object follows, so preparation of
    // meals gives prepare meals, but the placeholder something leaves the gloss unchanged. A noun
    // with no listed verb, such as happiness, gives an empty string.
    struct Case {
        const char *gloss, *verb;
    } cases[] = {{"connection", "connect"},
                 {"creation", "create"},
                 {"announcement", "announce"},
                 {"cooking", "cook"},
                 {"preparation", "prepare"},
                 {"change", "change"},
                 {"happiness", ""},
                 {"designation", "designate"},  // not design
                 {"specification", "specify"},
                 {"setting", "set"},
                 {"information", "inform"},
                 {"closure", "close"},  // WordNet also lists closure as a verb
                 {"pressure", "pressure"},
                 {"return of something", "return of something"},
                 {"suspension of business", "suspend business"},  // not "suspend of business"
                 {"preparation of meals", "prepare meals"}};
    for (const auto& c : cases)
        EXPECT_EQ(je_verb_of_noun(c.gloss, lex), c.verb) << c.gloss;
}

}  // namespace
