// Loanword katakana for words no dictionary knows, and the base form it is
// made from.
#include <gtest/gtest.h>

#include <string>

#include "engine/tok/tok.h"

namespace {

TEST(KatakanaTest, SpellingReadAsALoanword) {
    const struct {
        const char* word;
        const char* katakana;
    } cases[] = {
        // Silent final e lengthens the vowel before it; r after a vowel
        // lengthens it.
        {"line", "ライン"},
        {"game", "ゲーム"},
        {"home", "ホーム"},
        {"perceptible", "パーセプティブル"},
        {"sizzle", "シズル"},
        // A stop after a short vowel doubles: final, written double, ck.
        {"cut", "カット"},
        {"rocky", "ロッキー"},
        {"locker", "ロッカー"},
        {"accept", "アクセプト"},
        // Voiced stops double only at the end.
        {"egg", "エッグ"},
        {"ribbon", "リボン"},
        {"club", "クラブ"},
        // Digraphs, nasals and soft c and g.
        {"thousand", "サウザンド"},
        {"hammer", "ハンマー"},
        {"channel", "チャンネル"},
        {"light", "ライト"},
        {"head", "ヘッド"},
        {"feather", "フェザー"},
        {"four", "フォー"},
        {"chair", "チェア"},
        {"dance", "ダンス"},
        {"station", "ステーション"},
        {"quick", "クイック"},
        {"number", "ナンバー"},
        {"Rocky", "ロッキー"},
        // Not letters only: no katakana.
        {"x-ray", ""},
        {"mp3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(tok_katakana(c.word), c.katakana);
    }
}

TEST(KatakanaTest, BaseFormTakesOffInflection) {
    const struct {
        const char* word;
        const char* base;
    } cases[] = {
        {"rounds", "round"},      {"stratifies", "stratify"}, {"crucified", "crucify"},
        {"boxes", "box"},         {"lined", "line"},          {"posted", "post"},
        {"potted", "pot"},        {"veiled", "veil"},         {"edged", "edge"},
        {"sizzling", "sizzle"},   {"filled", "fill"},         {"thundering", "thunder"},
        {"focus", "focus"},       {"odorous", "odorous"},     {"fearful", "fearful"},
        {"kindness", "kindness"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tok_loan_base(c.word), c.base) << c.word;
}

}  // namespace
