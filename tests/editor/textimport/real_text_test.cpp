// Ordinary Japanese and English pages through the whole import: the splitter
// in every code, the separator (the editor's for Japanese, the server's for
// English) and the sentence reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/sepa/sepaword.h"
#include "editor/textimport/import_fixture.h"
#include "platform/text/convert.h"
#include "server/sepa/sep_separate.h"

namespace {

// Imports two short pages and compares the resulting sentences with lists written out by hand. The
// bytes go through import_text, which yields paragraphs; sentences_of then runs a separator over
// each paragraph and reads the units back. Lines here break in the middle of sentences and even of
// words, as in 書か / れている, and must be joined without a blank. Both separators are reset before
// use, so that no earlier text influences the result.
const std::string kJapanese =
    "　　　　　春の散歩\r\n"
    "\r\n"
    "　三月も半ばを過ぎると、川沿いの道に桜のつぼみが目立つようになる。朝の\r\n"
    "空気はまだ冷たいが、日差しには確かな暖かさがある。近所の人たちは「今年は\r\n"
    "早く咲きそうだね。」と話している。\r\n"
    "\r\n"
    "　公園の入口には小さな案内板があり、開園時間は午前９時から午後５時までと書か\r\n"
    "れている。売店では温かいお茶を１杯１５０円で売っていた。ベンチに座って地図を\r\n"
    "広げ、次にどこへ行くかを考えた。駅まで歩くか、それともバスに乗るか？\r\n"
    "\r\n"
    "　結局、私は川に沿って歩くことにした。途中で見かけた古い橋は、明治時代に架け\r\n"
    "られたものだという！帰り道、夕焼けが水面を赤く染めていた。\r\n";

// The four paragraphs give 1 + 3 + 4 + 3 = 11 sentences. The 。 inside 「…」 does not end a sentence,
// because the sentence goes on after the closing bracket. The wide blanks of the indentation are
// not part of the text.
const Sentences kJapaneseSentences = {
    "春の散歩",
    "三月も半ばを過ぎると、川沿いの道に桜のつぼみが目立つようになる。",
    "朝の空気はまだ冷たいが、日差しには確かな暖かさがある。",
    "近所の人たちは「今年は早く咲きそうだね。」と話している。",
    "公園の入口には小さな案内板があり、開園時間は午前９時から午後５時までと書かれている。",
    "売店では温かいお茶を１杯１５０円で売っていた。",
    "ベンチに座って地図を広げ、次にどこへ行くかを考えた。",
    "駅まで歩くか、それともバスに乗るか？",
    "結局、私は川に沿って歩くことにした。",
    "途中で見かけた古い橋は、明治時代に架けられたものだという！",
    "帰り道、夕焼けが水面を赤く染めていた。",
};

TEST(RealText, JapanesePagesInEveryCode) {
    std::string utf8;
    ASSERT_EQ(text_to_utf8(kJapanese, utf8), 0);
    SplitSettings html;
    split_settings_init(&html);
    // EUC and JIS are read with detectCode set; the UTF-8 row does without it, on the settings as
    // initialised.
    html.detectCode = 1;
    SplitSettings text;
    split_settings_init(&text);
    struct Row {
        const char* code;
        std::string bytes;
        // The rows refer to html and text instead of copying them, so both must outlive the table.
        const SplitSettings& settings;
    } rows[] = {
        {"Shift-JIS", kJapanese, text},
        {"EUC", encode(kJapanese, "EUC-JP"), html},
        {"JIS", encode(kJapanese, "ISO-2022-JP"), html},
        {"UTF-8", utf8, text},
    };
    for (const Row& r : rows) {
        // The separator starts each code from the same state, so a difference can come only from
        // the import.
        sepaword_reset();
        EXPECT_EQ(sentences_of(import_text(r.bytes, 4000, r.settings), sepaword_format),
                  kJapaneseSentences)
            << r.code;
    }
}

// Full stops that do not end a sentence are the point of this page: Mrs., a.m., p.m., i.e. and
// Fig. are each followed by a blank or a line end. "Mrs." stands at the end of a line, so the join
// and the abbreviation are tested together.
const std::string kEnglish =
    "A Walk by the River\n"
    "\n"
    "By the middle of March the buds on the cherry trees along the river\n"
    "begin to show. The morning air is still cold, but the sun is warm. Mrs.\n"
    "Tanaka, who lives next door, says the trees will flower early this year.\n"
    "\n"
    "The park opens at 9 a.m. and closes at 5 p.m. every day. The kiosk sells\n"
    "tea for 150 yen, i.e. a little more than a dollar. Is it worth the walk to\n"
    "the station? Most visitors think so!\n"
    "\n"
    "In the end I followed the river. The old bridge (built in 1890) was closed\n"
    "for repairs, see Fig. 3 of the guide. On the way back the sunset turned the\n"
    "water red.\n";

// Joined lines get one blank between the words, unlike the Japanese page.
const Sentences kEnglishSentences = {
    "A Walk by the River",
    "By the middle of March the buds on the cherry trees along the river begin to show.",
    "The morning air is still cold, but the sun is warm.",
    "Mrs. Tanaka, who lives next door, says the trees will flower early this year.",
    "The park opens at 9 a.m. and closes at 5 p.m. every day.",
    "The kiosk sells tea for 150 yen, i.e. a little more than a dollar.",
    "Is it worth the walk to the station?",
    "Most visitors think so!",
    "In the end I followed the river.",
    "The old bridge (built in 1890) was closed for repairs, see Fig. 3 of the guide.",
    "On the way back the sunset turned the water red.",
};

TEST(RealText, EnglishPagesThroughTheServerSeparator) {
    sep_reset();
    EXPECT_EQ(sentences_of(import_text(kEnglish), sep_separate), kEnglishSentences);
    // The second reset keeps this page's state away from tests that run later in the same process.
    sep_reset();
}

}  // namespace
