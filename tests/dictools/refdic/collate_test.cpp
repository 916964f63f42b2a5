#include <gtest/gtest.h>

#include <string>

#include "dictools/refdic/collate.h"

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

struct Case {
    const char* a;
    const char* b;
    int expected;  // -1, 0, +1
};

TEST(EnglishOrder, IgnoresCasePunctuationAndHomographMarks) {
    const Case cases[] = {
        {"Bank", "bank", 0},
        {"bank",
         "bank\x01"
         "2",
         0},
        {"a-b", "ab", 0},
        {"a b", "ab", 0},
        {"apple", "apply", -1},
        {"app", "apple", -1},
        {"zoo", "Zebra", +1},
        {"x1", "x2", -1},
        // A double-byte character is passed over whole: its trail byte 'A'
        // (0x41) is no letter of the key.
        {"\x83\x41"
         "b",
         "b", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(refdic_compare_english(c.a, c.b)), c.expected) << c.a << " / " << c.b;
}

TEST(JapaneseOrder, KanaByPlaceThenVariant) {
    const Case cases[] = {
        {"かあど", "カード", -1},  // equal places; the long mark reads as small ぁ
        {"カード", "かあど", +1}, {"かーど", "カード", 0}, {"ヴァイオリン", "ばいおりん", 0},
        {"ヴ", "ぶ", 0},          {"ヶ月", "か月", 0},     {"は", "ば", -1},
        {"ば", "ぱ", -1},         {"ぱ", "ひ", -1},        {"つ", "っ", -1},
        {"っ", "づ", -1},         {"ﾊﾞｽ", "バス", 0},  // half-width kana and its voicing mark
        {"abc", "あ", -1},                             // letters before kana
        {"あ", "亜", -1},                              // kana before kanji
        {"Ａ", "a", 0},     // full-width letters read as letters, without case
        {"・あ", "あ", 0},  // symbols are ignored
        {"あ", "あい", -1},       {"亜", "唖", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(refdic_compare_japanese(c.a, c.b)), c.expected) << c.a << " / " << c.b;
}

TEST(JapaneseOrder, SortsAsTheFiftySoundTable) {
    const char* sorted[] = {"abc",  "あい",   "いぬ", "うま",   "かき", "がっこう", "さる",
                            "たこ", "なす",   "はし", "ばら",   "ぱん", "まめ",     "やま",
                            "ゆき", "らっぱ", "わに", "をかし", "んー", "山"};
    for (std::size_t i = 0; i + 1 < std::size(sorted); ++i)
        EXPECT_LT(refdic_compare_japanese(sorted[i], sorted[i + 1]), 0) << sorted[i];
}

TEST(ClassifyFirstChar, TellsKanjiFromOtherText) {
    unsigned char cls = 0;
    ClassifyFirstChar(&cls, "犬");
    EXPECT_EQ(cls, 0xFF);
    ClassifyFirstChar(&cls, "いぬ");
    EXPECT_EQ(cls, 0xFE);
    EXPECT_EQ(ClassifyFirstChar(&cls, "dog"), 'd');
    EXPECT_EQ(cls, 0xFE);
}

}  // namespace
