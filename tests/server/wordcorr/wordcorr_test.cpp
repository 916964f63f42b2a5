// The twin tokenizers, the cost of a cell, the alignment and the mapping of
// word spans between an engine text and a client text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/wordcorr/wordcorr.h"

namespace {

std::vector<std::string> tokens(const std::string& text, bool japanese, int capacity = 64) {
    std::vector<CorrToken> t(size_t(capacity) + 1);
    const int n = japanese ? corr_tokens_ja(text.c_str(), t.data(), capacity)
                           : corr_tokens_en(text.c_str(), t.data(), capacity);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(text.substr(size_t(t[size_t(i)].start), size_t(t[size_t(i)].length)));
    // The list ends with the pair (text length, 0).
    EXPECT_EQ(t[size_t(n)].start, int16_t(text.size()));
    EXPECT_EQ(t[size_t(n)].length, 0);
    return out;
}

using Words = std::vector<std::string>;

}  // namespace

TEST(CorrTokens, EnglishAndJapanese) {
    struct Case {
        std::string text;
        bool japanese;
        Words expected;
    };
    const std::vector<Case> cases = {
        {"Hello, world.", false, {"Hello", ",", "world", "."}},
        {"", false, {}},
        {"  It costs $1,234.50 -- really?!",
         false,
         {"It", "costs", "$1,234.50", "--", "really", "?!"}},
        {"Go to <$b>here</b>", false, {"Go", "to", "<$b>", "here</b>"}},
        {"Tag <$open to the end", false, {"Tag", "<$open to the end"}},
        {"1,5, and 2.", false, {"1,5", ",", "and", "2", "."}},
        {"あいうえお", true, {"あ", "い", "う", "え", "お"}},
        {"１２，３４５円", true, {"１２，３４５", "円"}},
        {"１２，円", true, {"１２", "，", "円"}},
        {"PCを3台", true, {"PC", "を", "3", "台"}},
        {"表示", true, {"表", "示"}},  // a trail byte 0x5C is no separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.text, c.japanese), c.expected) << c.text;
}

TEST(CorrTokens, CapacityLimitsTheTokens) {
    // At most capacity - 3 tokens; the last takes the rest of the text.
    EXPECT_EQ(tokens("a b c d e f", false, 6), (Words{"a", "b", "c d e f"}));
    EXPECT_EQ(corr_number_length("12,345.6,x"), 8);
    EXPECT_EQ(corr_number_length(",5"), 2);
    EXPECT_EQ(corr_number_length("5."), 1);
}

TEST(CorrCost, MatchesGapsAndTies) {
    const uint16_t zero = 0, gap = CORR_UP | 4;
    // Equal tokens continue the diagonal; after a gap a match costs one more.
    EXPECT_EQ(corr_cost(zero, 7, 7, "ab", 2, "ab", 2), 0);
    EXPECT_EQ(corr_cost(gap, 9, 9, "ab", 2, "ab", 2), 5);
    // Unequal tokens: opening a gap costs 3, continuing one 2; on equal costs
    // the engine's gap wins over the client's.
    EXPECT_EQ(corr_cost(zero, 4, 4, "ab", 2, "ac", 2), CORR_UP | 7);
    EXPECT_EQ(corr_cost(zero, 9, CORR_LEFT | 4, "ab", 2, "ac", 2), CORR_LEFT | 6);
    // A saturated cell keeps the highest cost; no gap is lower.
    EXPECT_EQ(corr_cost(zero, CORR_COST_MAX, CORR_COST_MAX, "a", 1, "b", 1), CORR_COST_MAX);
    EXPECT_EQ(corr_same_token("ab", "abc", 2, 3), 1);
}

TEST(CorrAlign, Runs) {
    struct Case {
        const char* engine;
        const char* client;
        std::vector<int> partner;
    };
    const std::vector<Case> cases = {
        {"She reads a book.", "She reads a book.", {0, 1, 2, 3, 4}},
        {"She reads a book.", "She often reads a book.", {0, 2, 3, 4, 5}},
        {"She reads a book.", "She reads book.", {0, 1, -1, 2, 3}},
        {"She reads a book.", "He writes a letter.", {-1, -1, 2, -1, 4}},
        {"", "Anything.", {}},
    };
    for (const Case& c : cases) {
        CorrAlignment a;
        ASSERT_EQ(corr_align(c.engine, c.client, false, a), 0);
        EXPECT_EQ(a.partner, c.partner) << c.engine << " / " << c.client;
    }
}

TEST(CorrAlign, MapsWordSpansOntoTheClientText) {
    // 彼女は本を読む。 edited to 彼女は分厚い本をゆっくり読んだ。
    const std::string engine = "彼女は本を読む。", client = "彼女は分厚い本をゆっくり読んだ。";
    auto span = [&](const std::string& w) {
        return CorrSpan{int16_t(engine.find(w)), int16_t(w.size())};
    };
    const std::vector<CorrSpan> words = {span("彼女"), span("読む"), span("本"), span("。")};
    std::vector<CorrEntry> e(words.size());
    ASSERT_EQ(corr_align_side(engine.c_str(), client.c_str(), true, words.data(), int(words.size()),
                              e.data()),
              4);
    auto text = [&](const CorrEntry& x) {
        return client.substr(size_t(x.clientStart), size_t(x.clientLength));
    };
    EXPECT_EQ(e[0].kind, CORR_SAME);
    EXPECT_EQ(text(e[0]), "彼女");
    EXPECT_EQ(e[1].kind, CORR_CHANGED);
    // Its first character matched, the rest changed; the inserted adverb
    // belongs to no word of the engine.
    EXPECT_EQ(text(e[1]), "読んだ");
    EXPECT_EQ(e[2].kind, CORR_SAME);
    EXPECT_EQ(text(e[2]), "本");
    EXPECT_EQ(text(e[3]), "。");
    // A word whose text the client removed has no counterpart.
    const std::string cut = "彼女は読む。";
    ASSERT_EQ(corr_align_side(engine.c_str(), cut.c_str(), true, words.data(), int(words.size()),
                              e.data()),
              4);
    EXPECT_EQ(e[2].kind, CORR_NONE);
    EXPECT_EQ(e[2].clientLength, 0);
    EXPECT_EQ(e[1].kind, CORR_SAME);
}
