// Translations through engine control: request kinds, alternatives, the
// selected alternative, the output's room and the sentence state.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engctl_fixture.h"
#include "engine/stages/services.h"
#include "platform/status.h"
#include "server/engctl/engctl.h"

namespace {

class EngTranslate : public StartedEngine {
protected:
    void SetUp() override { eng_set_mode("K"); }

    static std::string simple(int kind, const char* text, int* status = nullptr) {
        char out[2049];
        int st = eng_translate_simple(kind, text, sizeof out, out, nullptr, nullptr);
        if (status != nullptr)
            *status = st;
        return out;
    }
    // The NUL-separated alternatives of eng_translate.
    static std::vector<std::string> alternatives(const char* text, int max, int room = 8192) {
        std::vector<char> out(size_t(room) + 1, '#');
        int written = room;
        int n = eng_translate(ENG_KIND_SENTENCE, max, text, &written, out.data(), nullptr);
        std::vector<std::string> texts;
        for (int i = 0, at = 0; i < n && at < written; ++i) {
            texts.emplace_back(out.data() + at);
            at += int(texts.back().size()) + 1;
        }
        EXPECT_EQ(int(texts.size()), n < 0 ? 0 : n);
        EXPECT_EQ(out[size_t(written)], '#') << "written past the bytes reported";
        return texts;
    }
    // A sentence whose plain translation, with the technical-term dictionary
    // open, holds present and not absent.
    struct Holds {
        const char* english;
        const char* present;
        const char* absent;
    };
    static void expectHolds(std::initializer_list<Holds> rows) {
        ASSERT_EQ(eng_use_terms(), 0);
        for (const Holds& r : rows) {
            std::string out = simple(ENG_KIND_PLAIN, r.english);
            EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
            EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
        }
    }
    // The same in the mode each row names (K general, T technical, D polite).
    struct HoldsIn {
        const char* mode;
        const char* english;
        const char* present;
        const char* absent;
    };
    static void expectHoldsIn(std::initializer_list<HoldsIn> rows) {
        ASSERT_EQ(eng_use_terms(), 0);
        for (const HoldsIn& r : rows) {
            ASSERT_EQ(eng_set_mode(r.mode), 0);
            std::string out = simple(ENG_KIND_PLAIN, r.english);
            EXPECT_NE(out.find(r.present), std::string::npos)
                << r.mode << " " << r.english << ": " << out;
            EXPECT_EQ(out.find(r.absent), std::string::npos)
                << r.mode << " " << r.english << ": " << out;
        }
        eng_set_mode("K");
    }
};

TEST_F(EngTranslate, RequestKinds) {
    struct Row {
        int kind;
        const char* text;
        const char* japanese;
    } rows[] = {
        {ENG_KIND_PLAIN, "This is a pen.", "これはペンである。"},
        {ENG_KIND_SENTENCE, "This is a pen.", "これはペンである。"},
        // A sentence asked as a sentence is analysed as the plain kind is:
        // commands keep their mood and I stays the pronoun.
        {ENG_KIND_SENTENCE, "Open the window.", "窓を開けなさい。"},
        {ENG_KIND_SENTENCE, "It is colder than I thought.", "私が思ったより寒い。"},
        {ENG_KIND_ITEM, "2) Open the window.", "2) 窓を開けなさい。"},
        {ENG_KIND_CLAIM, "This is a pen.", "これはペンである。"},
        {ENG_KIND_PASS, "This is a pen.", "This is a pen."},
        {ENG_KIND_PASS, "", ""},
        {ENG_KIND_ITEM, "1) This is a pen.", "1) これはペンである。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.kind) + " " + r.text);
        int st = -1;
        EXPECT_EQ(simple(r.kind, r.text, &st), r.japanese);
        EXPECT_EQ(st, 0);
    }
}

TEST_F(EngTranslate, OutputRoomCountsTheNul) {
    const std::string japanese = simple(ENG_KIND_SENTENCE, "This is a pen.");
    const int size = int(japanese.size());
    char out[64];
    EXPECT_EQ(
        eng_translate_simple(ENG_KIND_SENTENCE, "This is a pen.", size, out, nullptr, nullptr),
        ST_SENTENCE_TOO_LONG);
    ASSERT_EQ(
        eng_translate_simple(ENG_KIND_SENTENCE, "This is a pen.", size + 1, out, nullptr, nullptr),
        0);
    EXPECT_EQ(out, japanese);
    EXPECT_EQ(eng_get_trn_txt(size, out), ST_SENTENCE_TOO_LONG);
    ASSERT_EQ(eng_get_trn_txt(size + 1, out), 0);
    EXPECT_EQ(out, japanese);
}

// "with the telescope" goes with the man or with the seeing: four parses,
// two distinct Japanese texts.
constexpr const char* kTwoReadings = "I saw the man with the telescope.";

TEST_F(EngTranslate, SentenceWithTwoReadingsGivesTwoAlternatives) {
    const std::vector<std::string> texts = alternatives(kTwoReadings, 20);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0], texts[1]);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()),
              (std::set<std::string>{"私は望遠鏡で男を見た。", "私は望遠鏡を持った男を見た。"}));
    // The first alternative is the current translation; another can be chosen.
    char out[256];
    ASSERT_EQ(eng_get_trn_txt(sizeof out, out), 0);
    EXPECT_EQ(out, texts[0]);
    ASSERT_EQ(eng_set_tran(1), 0);
    ASSERT_EQ(eng_get_trn_txt(sizeof out, out), 0);
    EXPECT_EQ(out, texts[1]);
    EXPECT_EQ(eng_set_tran(2), ST_BAD_ARG);
    EXPECT_EQ(eng_set_tran(-1), ST_BAD_ARG);

    // One alternative asked, one given; a room for the first only, the first.
    EXPECT_EQ(alternatives(kTwoReadings, 1).size(), 1u);
    const std::vector<std::string> first = alternatives(kTwoReadings, 10, int(texts[0].size()) + 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], texts[0]);
}

TEST_F(EngTranslate, StateImageRestoresTheSentence) {
    std::vector<std::string> texts = alternatives(kTwoReadings, 10);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(eng_set_tran(1), 0);
    std::vector<unsigned char> state(65536);
    unsigned char info[ENG_INFO_BYTES] = {}, info2[ENG_INFO_BYTES] = {};
    const int length = eng_get_info(state.data(), int(state.size()), info, info2);
    ASSERT_GT(length, 0);
    EXPECT_EQ(eng_get_info(state.data(), 8, info, info2), ST_CAPACITY);

    // Another sentence, then the image back: the chosen alternative returns.
    simple(ENG_KIND_SENTENCE, "Open the door.");
    EXPECT_EQ(eng_set_info(kTwoReadings, texts[1].c_str(), state.data(), length, info, info2), 0);
    char out[256];
    ASSERT_EQ(eng_get_trn_txt(sizeof out, out), 0);
    EXPECT_EQ(out, texts[1]);
    // The image is the same when written again.
    std::vector<unsigned char> again(65536);
    ASSERT_EQ(eng_get_info(again.data(), int(again.size()), info, info2), length);
    EXPECT_EQ(std::memcmp(state.data(), again.data(), size_t(length)), 0);

    struct Row {
        const char* source;
        std::string translation;
        int length;
        int status;
    } refused[] = {
        {"Open the door.", texts[1], length, ST_INFO_MISMATCH},  // not this source's image
        {kTwoReadings, texts[1], 5, ST_BAD_ARG},                 // a cut image
    };
    for (const Row& r : refused) {
        SCOPED_TRACE(r.source + (" " + std::to_string(r.length)));
        EXPECT_EQ(
            eng_set_info(r.source, r.translation.c_str(), state.data(), r.length, info, info2),
            r.status);
    }
    EXPECT_EQ(eng_set_info(kTwoReadings, texts[1].c_str(), state.data(), length, info, info2), 0);
    // A translation the client changed is taken with the words carried over.
    EXPECT_EQ(eng_set_info(kTwoReadings, "別の訳。", state.data(), length, info, info2), 0);
    EXPECT_EQ(eng_get_trn_txt(sizeof out, out), 0);
    EXPECT_STREQ(out, "別の訳。");
    std::vector<unsigned char> damaged(state.begin(), state.begin() + length);
    damaged[0] ^= 0x7F;
    EXPECT_LT(eng_set_info(kTwoReadings, texts[1].c_str(), damaged.data(), length, info, info2), 0);
    EXPECT_EQ(eng_get_trn_txt(sizeof out, out), ST_NOT_TRANSLATED);
}

// Every span of the result lies inside the output, and the state image the
// engine writes is one it reads back.
TEST_F(EngTranslate, AStrayClosingBracketKeepsItsSpansInsideTheOutput) {
    for (const char* text : {"cat]", "I]", "The cat sleeps.]", "(cat]"}) {
        SCOPED_TRACE(text);
        int st = -1;
        const std::string out = simple(ENG_KIND_PLAIN, text, &st);
        ASSERT_EQ(st, 0);
        const char* source = nullptr;
        const char* translation = nullptr;
        std::vector<UnitWordSpan> sources(UNIT_WORD_SPAN_MAX), targets(UNIT_WORD_SPAN_MAX);
        const int words = eng_source_text(&source, &translation, sources.data(), targets.data());
        ASSERT_GT(words, 0);
        for (int i = 0; i < words; ++i) {
            EXPECT_LE(targets[size_t(i)].start + targets[size_t(i)].length, int(out.size()))
                << "word " << i << " of " << out;
            EXPECT_LE(sources[size_t(i)].start + sources[size_t(i)].length, int(strlen(text)));
        }
        std::vector<unsigned char> state(65536);
        unsigned char info[ENG_INFO_BYTES] = {}, info2[ENG_INFO_BYTES] = {};
        const int length = eng_get_info(state.data(), int(state.size()), info, info2);
        ASSERT_GT(length, 0);
        EXPECT_EQ(eng_set_info(text, out.c_str(), state.data(), length, info, info2), 0);
    }
}

TEST_F(EngTranslate, TaggedPhrasePositionsInBothTexts) {
    // One client phrase, code 1, over "a pen" (bytes 8 to 12).
    unsigned char info[ENG_INFO_BYTES] = {1, 0, 1, 0, 8, 0, 12, 0};
    unsigned char info2[ENG_INFO_BYTES] = {};
    char out[256];
    ASSERT_EQ(
        eng_translate_simple(ENG_KIND_SENTENCE, "This is a pen.", sizeof out, out, info, info2), 0);
    EXPECT_EQ(info[0], 1);
    EXPECT_EQ(info2[0], 1);
    EXPECT_EQ(info[4] | info[5] << 8, 8);
    EXPECT_EQ(info[6] | info[7] << 8, 12);
    const int first = info2[4] | info2[5] << 8, last = info2[6] | info2[7] << 8;
    ASSERT_LE(first, last);
    ASSERT_LT(last, int(std::strlen(out)));
    EXPECT_NE(std::string(out + first, size_t(last - first + 1)).find("ペン"), std::string::npos);

    // The state image brings the same positions back.
    unsigned char state[8192];
    const int length = eng_get_info(state, sizeof state, nullptr, nullptr);
    ASSERT_GT(length, 0);
    unsigned char again[ENG_INFO_BYTES] = {1, 0, 1, 0, 8, 0, 12, 0};
    unsigned char again2[ENG_INFO_BYTES] = {};
    ASSERT_EQ(eng_set_info("This is a pen.", out, state, length, again, again2), 0);
    EXPECT_EQ(std::memcmp(again, info, sizeof info), 0);
    EXPECT_EQ(std::memcmp(again2, info2, sizeof info2), 0);
}

TEST_F(EngTranslate, QuotedPassageIsTranslatedInsideTheSentence) {
    const std::string japanese = simple(ENG_KIND_SENTENCE, "He said \"open the door\" to me.");
    EXPECT_NE(japanese.find("ドア"), std::string::npos) << japanese;
}

// An engine clock that moves a millisecond each time it is read.
int64_t g_ticks = 0;
int64_t ticking() {
    return ++g_ticks;
}

TEST_F(EngTranslate, TheTimeOutEndsALongTranslation) {
    const char* const kLong =
        "I saw the book on the table in the room of the house near the park by the river under "
        "the bridge with the red roof.";
    eng_set_clock(ticking);
    eng_set_time_out(50);
    int st = 0;
    EXPECT_EQ(simple(ENG_KIND_PLAIN, kLong, &st), kLong) << "the source stands";
    EXPECT_EQ(st, ST_TIMEOUT);
    // The deadline is the request's own: the next request starts afresh, and
    // without a time-out nothing ends it.
    EXPECT_EQ(simple(ENG_KIND_PLAIN, "This is a pen.", &st), "これはペンである。");
    EXPECT_EQ(st, 0);
    eng_set_time_out(0);
    EXPECT_NE(simple(ENG_KIND_PLAIN, kLong, &st), kLong);
    EXPECT_EQ(st, 0);
    eng_set_time_out(ENG_TIME_OUT_DEFAULT);
    eng_set_clock(nullptr);
}

// A list of n nouns after "We bought", and n clauses joined by commas and
// "and" (about 5 words each).
std::string noun_list(int n) {
    const char* const nouns[] = {"apples", "pears", "bread", "milk", "cheese", "eggs"};
    std::string text = "We bought";
    for (int i = 0; i < n; ++i)
        text += std::string(i ? ", " : " ") + nouns[i % 6];
    return text + " and fish.";
}
std::string clauses(int n) {
    const char* const clause[] = {"the man opened the door", "the dog ran into the garden",
                                  "my sister read a long letter from her friend"};
    std::string text = "Then";
    for (int i = 0; i < n; ++i)
        text += std::string(i == 0 ? " " : i % 2 ? ", and " : ", ") + clause[i % 3];
    return text + ".";
}

// A unit the parser cannot hold whole (too many word positions, or a forest
// that fills) is cut at its commas, each piece translated: no English word
// of it stands in the output.
TEST_F(EngTranslate, AUnitBeyondTheParserLimitsIsTranslatedInPieces) {
    const std::string rows[] = {
        noun_list(120),  // 245 positions: parsed whole
        noun_list(130),  // 265 positions, 950 bytes
        clauses(12),     // 77 words: parsed whole
        clauses(24),     // 159 words: the forest fills
        // ... with a parenthesis, a unit of its own inside the long one
        "My father (the teacher) said that" + clauses(24).substr(4),
    };
    for (const std::string& text : rows) {
        SCOPED_TRACE(text);
        int st = -1;
        const std::string out = simple(ENG_KIND_PLAIN, text.c_str(), &st);
        EXPECT_EQ(st, 0);
        for (const char* word : {"bought", "apples", "opened", "garden", "letter"})
            EXPECT_EQ(out.find(word), std::string::npos) << out;
    }
}

TEST_F(EngTranslate, RefusesWithoutAText) {
    unsigned char info[ENG_INFO_BYTES] = {};
    EXPECT_EQ(eng_translate_text(nullptr, 0, 1, info), ST_BAD_ARG);
    EXPECT_EQ(eng_translate_text("This is a pen.", 0, 1, nullptr), ST_BAD_ARG);
    int room = 16;
    char out[16];
    EXPECT_EQ(eng_translate(0, 1, nullptr, &room, out, nullptr), ST_BAD_ARG);
    EXPECT_EQ(room, 0);
}

}  // namespace

namespace {

class EngWords : public StartedEngine {
protected:
    void SetUp() override { eng_set_mode("K"); }
};

struct Item {
    int start, length;
};
// The source items and target items of a word-link record.
void items_of(const unsigned char* record, std::vector<Item>& sources, std::vector<Item>& targets) {
    const int s = record[0] | record[1] << 8, t = record[2] | record[3] << 8;
    for (int i = 0; i < s + t; ++i) {
        const unsigned char* at = record + 4 + 4 * i;
        (i < s ? sources : targets).push_back(Item{at[0] | at[1] << 8, at[2] | at[3] << 8});
    }
}

TEST_F(EngWords, LinksOfAPositionInTheWholeTexts) {
    struct Row {
        int kind;
        const char* english;
        int side, position;
        Item source;
        const char* japanese;
    } rows[] = {
        {ENG_KIND_SENTENCE, "I saw her duck.", 0, 11, {10, 4}, "あひる"},
        {ENG_KIND_SENTENCE, "I saw her duck.", 1, 13, {10, 4}, "あひる"},
        {ENG_KIND_SENTENCE, "I saw her duck.", 0, 0, {0, 1}, "私"},
        // Behind an item label both sides count from the whole texts' starts.
        {ENG_KIND_ITEM, "1) I saw her duck.", 0, 14, {13, 4}, "あひる"},
        {ENG_KIND_ITEM, "1) I saw her duck.", 1, 16, {13, 4}, "あひる"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.english) + " " + std::to_string(r.position));
        char out[256];
        ASSERT_EQ(eng_translate_simple(r.kind, r.english, sizeof out, out, nullptr, nullptr), 0);
        unsigned char record[44] = {};
        ASSERT_GE(eng_get_equiv(r.side, r.position, record), 0);
        std::vector<Item> sources, targets;
        items_of(record, sources, targets);
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0].start, r.source.start);
        EXPECT_EQ(sources[0].length, r.source.length);
        ASSERT_FALSE(targets.empty());
        EXPECT_EQ(std::string(out + targets[0].start, size_t(targets[0].length)), r.japanese);
    }
    // A blank and the item label have no word: -1012 and an empty record.
    for (int position : {8, 0}) {
        unsigned char record[44];
        std::memset(record, 0xFF, sizeof record);
        EXPECT_EQ(eng_get_equiv(0, position, record), ST_NO_CORRESPONDENCE) << position;
        EXPECT_EQ(record[0] | record[1] | record[2] | record[3], 0);
    }
}

TEST_F(EngWords, PartOfSpeechCandidatesAndChoice) {
    char out[256];
    ASSERT_EQ(eng_translate_simple(ENG_KIND_SENTENCE, "I saw her duck.", sizeof out, out, nullptr,
                                   nullptr),
              0);
    const std::string before = out;
    // Word 3 is the span of あひる: its group is listed first.
    unsigned char record[44];
    ASSERT_EQ(eng_get_equiv(1, 12, record), 3);
    char list[512];
    int length = sizeof list;
    ASSERT_GE(eng_get_hinshi(3, &length, list), 1);
    EXPECT_STREQ(list, "名詞");
    EXPECT_EQ(eng_can_learn(), 1);
    // Choosing the current group translates the sentence again, alike.
    EXPECT_EQ(eng_set_hinshi(3, 0), 0);
    ASSERT_EQ(eng_get_trn_txt(sizeof out, out), 0);
    EXPECT_EQ(out, before);
    EXPECT_EQ(eng_set_hinshi(3, 50), ST_BAD_ARG);
    length = sizeof list;
    EXPECT_EQ(eng_get_hinshi(999, &length, list), ST_BAD_ARG);
}

}  // namespace

// The technical-term dictionary opened before the system dictionary gives
// computing words their technical sense, compounds included; closed again,
// the general lexicon's senses come back.
TEST_F(EngTranslate, TechnicalTermDictionaryWinsWhereOpened) {
    const struct {
        const char* english;
        const char* general;    // the word's general sense, without the dictionary
        const char* technical;  // with it
    } rows[] = {
        {"Sed is a stream editor.", "小川", "ストリームエディタ"},
        {"Read the standard input.", "基準", "標準入力"},
        {"The files are on the remote host.", "遠い", "リモートホスト"},
    };
    EngDictEntry systemOnly[] = {{0, ""}};
    for (const auto& r : rows) {
        ASSERT_EQ(eng_use_terms(), 0);
        std::string withTerms = simple(ENG_KIND_PLAIN, r.english);
        ASSERT_EQ(eng_set_dict_list(1, systemOnly), 0);
        std::string without = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(withTerms.find(r.technical), std::string::npos) << withTerms;
        EXPECT_EQ(withTerms.find(r.general), std::string::npos) << withTerms;
        EXPECT_NE(without.find(r.general), std::string::npos) << without;
    }
}

// A unit's translation depends on the unit and the settings alone: after
// units that spell one of its words in another letter case, or that fill
// the look-up caches, it is what it is with the caches empty.
TEST_F(EngTranslate, AUnitTranslatesAfterOthersAsAlone) {
    const struct {
        std::vector<const char*> before;
        const char* unit;
    } rows[] = {
        {{"Run COMMAND at the end of each tape."}, "The command can include arguments."},
        {{"Use COMMAND."}, "The command can include arguments."},
        {{"Read FILE."}, "The file can contain comments."},
        {{"Print the NAME."}, "Set the name of the archive."},
        {{"The command can include arguments."}, "Run COMMAND at the end of each tape."},
        {{"ignore leading blanks", "use printf style floating-point FORMAT",
          "Display version information and exit.", "Verify the archive after writing it."},
         "Remove files from disk after adding them to the archive."},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        ASSERT_EQ(eng_clear_cache(), 0);
        std::string alone = simple(ENG_KIND_PLAIN, r.unit);
        ASSERT_EQ(eng_clear_cache(), 0);
        for (const char* b : r.before)
            simple(ENG_KIND_PLAIN, b);
        EXPECT_EQ(simple(ENG_KIND_PLAIN, r.unit), alone) << r.before.front() << " / " << r.unit;
    }
}

// A word with a sense of software's documentation takes it in a sentence
// with words of the technical-term dictionary, and its everyday sense in
// other sentences with the dictionary open; a compound of the dictionary
// still wins over its words.
// A list left open with etc. ends in など right after its last member.
TEST_F(EngTranslate, AnOpenListEndsInNado) {
    expectHoldsIn({
        {"K", "The box contains apples, oranges, etc.", "オレンジなど", "、など"},
        {"KT", "The archive contains files, directories, links, etc.", "リンクなど", "、など"},
        // が keeps the polite style of the predicate after it.
        {"KDT", "check the files, but do not change them", "確認しますが、", "確認するが"},
    });
}

TEST_F(EngTranslate, TechnicalSensesWinInTechnicalSentences) {
    const struct {
        const char* english;
        const char* present;
        const char* absent;
    } rows[] = {
        {"Print the value of the option to standard output.", "オプションの値を出力", "価値"},
        {"The value of the house rose.", "家の価値", "家の値"},
        {"Run the script in a terminal.", "スクリプトを実行", "行い"},
        {"He runs a small company.", "経営", "実行"},
        {"Make a hard link with this option.", "ハードリンク", "固い"},
        // Words of a program's interface and of a tutorial: technical
        // beside two words of the dictionary, everyday in other sentences.
        {"Press x to delete the character under the cursor.", "文字", "性格"},
        {"Specify the flag in the command line.", "フラグ", "旗"},
        {"They raised the flag.", "旗", "フラグ"},
        {"Delete the file with the mouse.", "マウス", "ねずみ"},
        {"A mouse ran across the floor.", "ねずみ", "マウス"},
        {"Read the next lesson of the tutorial before you install the editor.", "次の課", "授業"},
        {"The lesson was boring.", "授業", "課"},
        {"Read the step before you install the editor.", "手順", "歩み"},
        {"The tutor describes the commands of the editor.", "入門", "家庭教師"},
        {"The window of the editor shows the file.", "ウィンドウ", "窓"},
        {"He opened the window.", "窓", "ウィンドウ"},
        {"Specify a colon in the file name.", "コロン", "大腸"},
        {"The first occurrence of the pattern in the file is deleted.", "最初の出現", "出来事"},
        {"Matching lines are deleted from the file.", "一致する行", "お揃い"},
        {"Fix the bugs in the program.", "バグを直", "修理"},
        {"Print the lines to standard output.", "標準出力に", "印刷"},
        {"Print the document.", "印刷", "出力"},
        {"Print the compiler version and the kernel version.", "表示", "印刷"},
        {"Print the message to the printer.", "プリンタでメッセージを印刷", "表示"},
        {"Print the version number.", "バージョン番号を表示", "版"},
        {"Show the version information of the compiler.", "バージョン情報を表示", "見せ"},
        {"He showed me the photos.", "写真を見せ", "表示"},
        // A line without a final stop that names two things of software.
        {"the first character of each line", "各行", "性格"},
        {"The -f option changes the default behavior of the command.", "デフォルト動作", "行動"},
        {"Their behavior was good.", "行動", "動作"},
        {"Print the lines that match the PATTERN.", "PATTERNに一致する行", "調和"},
        {"The colors of the curtains match the sofa.", "調和", "一致"},
        {"Each section of the manual page has a description.", "セクション", "区域"},
        // A program's name is a word of the dictionary too.
        {"Vim deletes the character.", "文字", "性格"},
        // Words of software whose everyday sense comes first elsewhere.
        {"An error occurred while the file was read.", "エラー", "誤り"},
        {"He made an error in the calculation.", "誤り", "エラー"},
        {"Print the first column of the file.", "最初の列", "柱"},
        {"The column of the old temple fell.", "柱", "列"},
        {"The kernel of the operating system reads the file.", "カーネル", "核心"},
        {"Print verbose messages to the log file.", "詳細な", "冗長な"},
        {"His speech was verbose.", "冗長", "詳細"},
        {"This option overrides the default suffix.", "上書きする", "覆す"},
        {"The compiler writes the usual output.", "通常の", "いつもの"},
        {"Print the version information for this instance of bash.", "bashのこのインスタンス",
         "ばたん"},
        {"The road was covered with tar.", "タール", "tar"},
        {"Generate a profile of the functions in the program.", "プロファイル", "横顔"},
        {"Wrap long lines at the terminal width.", "行を折り返す", "包"},
        {"She wrapped the present in paper.", "包んだ", "折り返"},
        {"Do not trim output to the terminal width.", "切り詰めない", "刈り込"},
        {"He trimmed the hedge.", "刈り込んだ", "切り詰め"},
        {"Remove each existing destination file.", "コピー先ファイル", "目的地"},
        {"We reached our destination.", "目的地", "コピー先"},
        {"Enable the interpretation of backslash escapes.", "エスケープ", "逃亡"},
        {"The prisoner tried to escape.", "逃げ", "エスケープ"},
        {"Use extended regular expressions.", "拡張正規表現", "延ば"},
        {"Set the line width to 75 columns.", "75列", "冊"},
        // Reading from a source of data is 読み込む; a person reads a text.
        {"Read the names from standard input.", "標準入力から名前を読み込", "読みなさい"},
        {"He read a story from the book.", "本から物語を読んだ", "読み込"},
        {"Each keyword is matched against the page names.", "一致", "調和"},
        {"Her shoes match her dress.", "調和", "一致"},
        {"He gave a description of the thief.", "説明", "描写"},
        {"Load the configuration file at startup.", "起動時に設定ファイルを読み込", "積"},
        {"Load the boxes onto the truck.", "積", "読み込"},
        {"His silence implied consent.", "暗示", "指定"},
        {"Print the offset of the matching part.", "オフセット", "相殺"},
        {"Highlight the current process and its ancestors.", "祖先を強調表示", "語源"},
        {"Print the usage and exit.", "使用方法を表示", "使い方"},
        {"The usage of this word is rare.", "使い方", "使用方法"},
        {"Print the information in a terse form to standard output.", "簡潔な", "ぶっきらぼう"},
        {"True if the file exists and is a socket.", "ソケット", "コンセント"},
        {"Skip directories on other file systems.", "スキップ", "飛ば"},
        {"He skipped breakfast.", "飛ばした", "スキップ"},
        // Writing to a sink of data is 書き込む; a person writes a letter.
        {"Write the output to standard output.", "標準出力に出力を書き込", "書きなさい"},
        {"Write a letter to your mother.", "手紙を書き", "書き込"},
        {"Display the last modification time of the file.", "最終更新時刻", "時間"},
        {"Change the handling of the TERM signal in the shell script.", "シグナルの処理",
         "取り扱い"},
        {"The handling of the package was careful.", "取り扱い", "処理"},
        {"Show the differences between the files.", "違いを表示", "見せ"},
        {"Define the standard math library.", "標準数学ライブラリ", "図書館"},
        {"Print the sizes in powers of 1024.", "1024の累乗", "力"},
        {"The power of the king was great.", "力", "累乗"},
        {"Strip the trailing slashes from each file name.", "スラッシュを取り除く", "はぐ"},
        {"She stripped the bed.", "はいだ", "取り除"},
        {"Preprocess the file with pic.", "picで", "写真"},
        {"Kill the process group of the shell.", "強制終了", "殺"},
        {"The soldier killed the enemy.", "殺した", "強制終了"},
        {"Use the fonts in the font path.", "フォントパスでフォント", "字体"},
        {"Strip the binaries in the directory.", "バイナリ", "2進法"},
        {"Use the hex encoding of the file.", "16進の", "つまむ"},
        {"Traverse every symbolic link to a directory.", "たどる", "横切"},
        {"He traversed the desert.", "横切った", "たど"},
        {"Apply the fixes to the source file.", "ソースファイルに修正", "羽目"},
        {"He got into a terrible fix.", "羽目", "修正"},
        {"Control the creation of sparse files.", "スパースファイルの作成", "創造"},
        {"The river is the source of the water.", "水の源", "ソース"},
        {"Filter the archive through the compression program.", "フィルタする", "ろ過"},
        {"Filter the water before you drink it.", "ろ過", "フィルタする"},
        {"Show the file names after the transformation by the option.", "変換", "変態"},
        {"The file exists and the user has read access.", "読み込み権限", "読まれた"},
        {"The file exists and is block special.", "ブロック型特殊ファイル", "特別"},
        // Nouns of systems and networks beside their everyday senses.
        {"Print the port of the file.", "ポート", "港"},
        {"The ship left the port.", "港", "ポート"},
        {"Print the handle of the file.", "ハンドル", "取っ手"},
        {"She held the handle of the door.", "取っ手", "ハンドル"},
        {"Print the hash of the file.", "ハッシュ", "ハッシュドビーフ"},
        {"Print the driver of the file.", "ドライバ", "運転手"},
        {"The driver stopped the car.", "運転手", "ドライバ"},
        {"Print the separator of the file.", "区切り文字", "仕切り"},
        {"Print the pid of the file.", "PID", "骨盤"},
        {"Print the priority of each process.", "優先度", "優先を"},
        {"Run the threads of the program in the console.", "コンソール", "ゲーム機"},
        // Verbs of software beside their everyday senses.
        {"Merge the changes into the file.", "マージ", "合併"},
        {"Build the program from the source files.", "ビルド", "建て"},
        {"They built a house.", "建てた", "ビルド"},
        {"Commit the changes to the repository.", "コミット", "犯"},
        {"He committed a crime.", "犯した", "コミット"},
        {"Reset the line numbers for each section.", "リセット", "払"},
        {"Write to standard output.", "標準出力に書き込", "手紙"},
        {"He wrote to her every week.", "手紙を書いた", "書き込"},
        {"Link the program with the static libraries.", "静的ライブラリ", "図書館"},
        {"Print the canonical name of the file.", "正規の名前", "聖人録"},
        {"The file is not writable.", "書き込み可能でない", "writable"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        std::string out = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
        EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
    }
}

// Words of notation and layout take their sense in documentation: the
// operators of an expression, the origin of coordinates, the edges and sides
// of a page, a router's advertisements, the item at fault, an easy task;
// beside the words of their everyday sense (a crane, a word's history, a
// person) and in prose they keep it.
// In a general document a word of software beside it gives a word its
// technical sense (the properties of a class, the source of a package, the
// handle of a process, the remote a fetch comes from); without one, or beside
// a word of its everyday sense, the everyday sense stays.
TEST_F(EngTranslate, NeighbouringWordsGiveTechnicalSensesInGeneralText) {
    expectHoldsIn({
        {"K", "The properties of each class are listed.", "プロパティ", "財産"},
        {"K", "They sold the property last year.", "財産", "プロパティ"},
        {"K", "The source of the package can be downloaded.", "パッケージのソース", "源"},
        {"K", "The source of the problem is unknown.", "源", "ソース"},
        {"K", "The handle of each process is closed.", "ハンドル", "取っ手"},
        {"K", "The handle of the cup is broken.", "取っ手", "ハンドル"},
        {"KT", "The handle of the door is loose.", "取っ手", "ハンドル"},
        {"K", "Each object of the class has a name.", "オブジェクト", "物"},
        {"K", "The path is absolute.", "パス", "小道"},
        {"K", "The settings apply to everyone.", "適用", "申し込"},
        {"K", "She applied for a job at the bank.", "申し込", "適用"},
        // What applies for a thing holds for it; a person or a company
        // applies for what it asks.
        {"KT", "The same applies for directories.", "ディレクトリに適用", "申し込"},
        {"K", "This rule applies for all users.", "適用", "申し込"},
        {"KT", "The company applied for a loan.", "申し込", "適用"},
        // A program generates what it makes, whatever the thing (生成する);
        // power and profit stay 生み出す.
        {"KT", "Generate a call graph.", "コールグラフを生成", "生み出"},
        {"KT", "Suppress output generated by troff.", "生成された出力", "生み出"},
        {"KT", "The plant generates electricity.", "電気を生み出", "生成"},
        // Output is written to whatever takes it (書き込む); a letter is
        // written to a person or a company.
        {"KT", "write to shell COMMAND", "COMMANDに書き込む", "手紙"},
        {"KT", "Write to the pipe until it is full.", "パイプに書き込", "手紙"},
        {"KT", "He wrote to his mother.", "母親に手紙を書いた", "書き込"},
        {"K", "She wrote to the company about the problem.", "手紙", "書き込"},
        // What is printed to a console or on a screen is shown there; a
        // printer and paper print it.
        {"KT", "Print the values to the console.", "コンソールに値を表示", "印刷"},
        {"KT", "Print the result on the screen.", "画面に結果を表示", "印刷"},
        {"KT", "Print the document on the printer.", "印刷", "表示"},
        // What a program adds to a list or an archive is 追加する; food is
        // still 加える.
        {"KT", "Add FILE to the archive.", "FILEを追加", "加え"},
        {"KT", "Add a new entry to the list.", "追加", "加え"},
        {"KT", "She added sugar to her tea.", "砂糖を加え", "追加"},
        {"K", "The global scope is searched last.", "グローバル", "世界的"},
        {"K", "Local settings win.", "ローカル", "地元"},
        {"K", "The local newspaper reported the accident.", "地元", "ローカル"},
        {"K", "The fetch from the remote failed.", "リモートからのフェッチ", "リモコン"},
        {"K", "Keep the source of the patch.", "パッチ", "継ぎ当て"},
        {"K", "The pattern of the carpet matches the curtains.", "模様", "パターン"},
        // Resuming from hibernation is レジューム; a job seeker's resume
        // stays 履歴書.
        {"KT", "The resume device is given on the kernel command line.", "レジュームデバイス",
         "履歴書"},
        {"KT", "Send your resume to the company.", "履歴書", "レジューム"},
        // A classifier of packets is 分類器; of grammar 助数詞.
        {"K", "Both classifier and action return codes are supported in eBPF programs.", "分類器",
         "助数詞"},
        {"K", "Japanese uses a classifier after a number.", "助数詞", "分類器"},
    });
}

TEST_F(EngTranslate, NotationAndLayoutWordsInDocumentation) {
    expectHoldsIn({
        {"KT", "Print the offending line and exit.", "問題の行", "怒らせ"},
        {"KT", "The conversion is straightforward.", "簡単", "まっすぐ"},
        {"K", "He is a straightforward man.", "率直な男", "簡単"},
        {"KT", "The following operators are supported.", "演算子", "操作員"},
        {"KT", "The operator of the crane is trained.", "操作員", "演算子"},
        {"KT", "Text is aligned to the right edge of the page.", "右端", "正しい"},
        {"KT", "The status column is shown at the left edge of the screen.", "左端", "の端"},
        {"K", "The right answer is on the right side.", "右側", "正しい側"},
        {"KT", "The icon is to the right of the title.", "の右に", "権利"},
        // Right before and right after a thing are just before and after it.
        {"KT", "The hook runs right before the commit.", "コミットの直前", "正しい"},
        {"KT", "The service is started right after boot.", "起動の直後", "正しい"},
        {"K", "Turn right after the bridge.", "右に曲が", "直後"},
        // Can in a set phrase is the modal, not a tin.
        {"KT", "As can be seen, the output is sorted.", "見てわかるように", "缶"},
        {"KT", "The origin is the top left corner of the screen.", "原点", "起源"},
        {"KT", "The origin of the word is unknown.", "起源", "原点"},
        {"KT", "Router advertisements are sent every ten seconds.", "通知", "広告"},
        {"KT", "The advertisement was shown before the video.", "広告", "通知"},
        {"KT", "Files that are not under version control are removed.", "バージョン管理", "版"},
        // Start-up before a noun is 起動 (起動スクリプト); at start-up 起動時.
        {"KT", "The start-up script is run first.", "起動スクリプト", "起動時"},
        {"KT", "Edit the startup file.", "起動ファイル", "起動時"},
        {"KT", "The service is started at start-up.", "起動時に", "新興企業"},
    });
}

// A verb term whose Japanese is denied (ignore case: 区別しない) is the verb
// and its negation: the polite style denies the verb (区別しません), and a
// denied predicate takes the negation back (区別する), never 区別しなくない.
TEST_F(EngTranslate, ADeniedVerbTermKeepsItsMeaningInEveryForm) {
    expectHoldsIn({
        {"K", "Ignore case when searching for manual pages.", "区別しない。", "区別する"},
        {"KD", "Ignore case when searching for manual pages.", "区別しません。", "しないです"},
        {"K", "Do not ignore case when searching for manual pages.", "区別する。", "しなく"},
        {"KD", "Do not ignore case when searching for manual pages.", "区別します。", "しなく"},
        {"K", "This option does not ignore case.", "区別する。", "しなく"},
        {"KD", "This option does not ignore case.", "区別します。", "しなく"},
        // A denied adjective term stays the adjective it is.
        {"K", "The search is case-insensitive.", "区別しない", "区別する"},
    });
}

// A help line (a technical command without a final stop) states its act in
// the style, plain (コピーする) or polite (コピーします); a technical command with
// its stop says what is done, politely (ます, ません) in the polite style. A command with please
// asks in either style, and an everyday command in the polite style asks too.
// A sentence without a verb ends in the polite copula with its stop.
TEST_F(EngTranslate, AHelpLineSaysWhatIsDoneInTheStyleAndPleaseAsks) {
    expectHoldsIn({
        {"K", "copy the file to the directory", "ファイルをコピーする", "ください"},
        {"KD", "copy the file to the directory", "ファイルをコピーします", "ください"},
        {"KD", "do not follow symbolic links", "たどりません", "ください"},
        {"K", "please copy the file to the directory", "ファイルをコピーしてください", "なさい"},
        {"KD", "Please open the window.", "窓を開けてください。", "なさい"},
        {"KD", "Open the window.", "窓を開けてください。", "なさい"},
        // A technical sentence that opens with a verb in its technical sense
        // says what is done, with a final stop too.
        {"K", "Display a summary of command-line options and arguments and exit.",
         "表示して終了する。", "なさい"},
        {"KD", "Display a summary of command-line options and arguments and exit.",
         "表示して終了します。", "ください"},
        {"K", "Verify the archive after writing it.", "アーカイブを検証する。", "なさい"},
        {"KD", "Verify the archive after writing it.", "アーカイブを検証します。", "ください"},
        {"K", "Ignore case when searching for manual pages.", "区別しない。", "なさい"},
        {"K", "Do not follow symbolic links.", "たどらない。", "いけない"},
        {"KD", "Do not follow symbolic links.", "たどりません。", "ください"},
        // A polite sentence that sends the reader elsewhere asks.
        {"KD", "See the description of the -f option.", "説明を参照してください。", "します"},
        {"K", "See the description of the -f option.", "説明を参照する。", "なさい"},
        // Verbs only software's documentation writes are technical themselves.
        {"K", "Decompress the archive before reading it.", "展開する。", "なさい"},
        {"KD", "Decompress the archive before reading it.", "展開します。", "ください"},
        {"K", "Preprocess the source with the macro processor.", "前処理する。", "なさい"},
        // Without a verb: the adjective alone, or with the copula when it
        // does not conjugate.
        {"K", "Same as -D.", "-Dと同じ。", "です"},
        {"KD", "Same as -D.", "-Dと同じです。", "である"},
        {"KD", "same as -D", "-Dと同じ", "です"},
        {"KD", "Very useful.", "役に立ちます。", "役に立つ"},
        {"KD", "Ready.", "準備ができています。", "ている。"},
        // In a technical document (mode letter T) a command with its stop
        // says what is done, with everyday verbs too; one that asks, has its
        // purpose, speaks to the reader, exclaims or opens with a step's word
        // stays a command. A general document keeps its commands.
        {"K", "Use this configuration file rather than the default.", "使いなさい。", "使う。"},
        {"KT", "Use this configuration file rather than the default.", "使う。", "なさい"},
        {"KDT", "Use this configuration file rather than the default.", "使います。", "ください"},
        {"KD", "Use this configuration file rather than the default.", "使ってください。",
         "使います"},
        {"KT", "Treat all files as text.", "扱う。", "なさい"},
        {"KT", "Suppress warnings.", "抑制する。", "なさい"},
        {"KDT", "Do not overwrite existing files.", "上書きしません。", "ください"},
        {"KT", "Run tar -x to extract the files.", "実行しなさい。", "実行する。"},
        // An infinitive that qualifies a noun is no purpose.
        {"KT", "Specify an alternate manpath to use.", "指定する。", "なさい"},
        {"KT", "Please open the window.", "開けてください。", "開ける。"},
        {"KT", "Make sure you have a copy of the file.", "なさい。", "する。"},
        {"KT", "Read the whole lesson first!", "読みなさい！", "読む！"},
        {"KT", "Now save the file.", "保存しなさい。", "保存する。"},
        // The words of a procedure's steps leave its commands plain.
        {"KT", "Then restart the server.", "再起動する。", "なさい"},
        {"KT", "Finally, remove the old file.", "削除する。", "なさい"},
        {"KT", "Save the file.", "保存する。", "なさい"},
        // What documentation says is given is supplied by the user; a person
        // given something, or everyday text, keeps the gift.
        {"KT", "If no arguments are given, the usage is printed.", "引数が指定されなければ",
         "がされ"},
        {"KT", "If no file is given, standard input is read.", "ファイルが指定されなければ",
         "あげられ"},
        {"KT", "Each user is given a new password.", "パスワードを与えられ", "指定"},
        {"K", "The prize was given to the winner.", "与えられた", "指定"},
        {"KDT", "See the description of the -f option.", "参照してください。", "参照します"},
    });
}

// A technical document writes its round brackets single-byte; in the polite
// style a line without a stop ends with one when its last predicate is
// polite, after any note in brackets, and a note nested in the line takes
// none. The plain style, a heading and a general document stay as written.
TEST_F(EngTranslate, LinesOfTechnicalDocumentsEndAsTheirPagesWrite) {
    expectHoldsIn({
        {"KDT", "print differing bytes", "表示します。", "表示します。。"},
        {"KT", "print differing bytes", "表示する", "。"},
        {"KDT", "output a normal diff (the default)", "(デフォルト)", "（"},
        {"KDT", "do not treat '/' specially (the default)", "ません(デフォルト)。", "（"},
        {"KT", "output a normal diff (the default)", "(デフォルト)", "）"},
        {"KD", "Output a normal diff (the default).", "（デフォルト）", "(デフォルト)"},
        {"KDT", "run COMMAND at the end of each tape (implies -M)",
         "実行します(-Mを暗黙に指定します)。", "。)"},
        {"KDT", "Options", "オプション", "。"},
    });
}

// A technical document keeps the single quotes of its source around code
// written as it stands ('pr', 'w', '/'), as manual pages do; a quotation it
// translates, a quotation in double quotes and a general document's take
// 「」. One word alone in quotes that no dictionary translates is a name or a
// string as typed: it stays as written, a noun of the sentence ("mtime"),
// not a sentence of its own (mtimeである).
TEST_F(EngTranslate, TechnicalDocumentsKeepSingleQuotesAroundCode) {
    expectHoldsIn({
        {"KT", "pass output through 'pr' to paginate it", "'pr'", "「"},
        {"KT", "append 'w' and 'q' commands to ed scripts", "'w'", "「"},
        {"KT", "display time described by STRING, not 'the current time'", "「", "'"},
        {"KT", "The modification time (\"mtime\") is kept.", "「mtime」", "である"},
        {"KT", "The abbreviation 'motd' stands for a message.", "'motd'は", "である"},
        // A sign alone in quotes is written as it stands, in its quotes.
        {"KT", "do not treat '/' specially", "'/'を", "「"},
        {"KT", "likewise, except do not append '*'", "'*'を", "「"},
        {"KT", "Comments (lines starting with a `#') are ignored.", "`#'", "「"},
        {"KT", "Use the \"-c\" option.", "「-c」", "\""},
        {"K", "Pass the output through 'pr' to paginate it.", "「pr」", "'"},
        // Code in quotes with signs besides a name's stays whole: its signs
        // are no words to read, reorder or widen.
        {"KT", "FORMAT defaults to '$f:$l:$n:$%'.", "'$f:$l:$n:$%'を", "「"},
        {"KT", "The names must end in '.m4?'.", "'.m4?'で", "か"},
        {"KT", "The errors are prefixed by \"cc:\".", "「cc:」", "：」"},
        {"KT", "Use '%s=%d' as the format.", "'%s=%d'", "「"},
    });
}

// A word alone after set ... to in documentation is the setting's value, as
// written, whether the parse read it as to's object, an adjective, an adverb
// (決して would deny the verb) or an infinitive; a number, a term and
// everyday text keep their Japanese.
TEST_F(EngTranslate, SetToAWordAloneKeepsTheValueAsWritten) {
    expectHoldsIn({
        {"KT", "set strictness to gnu", "gnuに", "ヌー"},
        {"KT", "set strictness to foreign", "foreignに", "外国"},
        {"KT", "Set the locking mode to strict.", "strictに", "厳しく"},
        {"KT", "If the option is set to never, no colors are used.", "neverに設定", "決して"},
        {"KT", "Set the owner to root.", "rootに", "ルート"},
        // A verb alone after to and the object is the value too; with its
        // own object it stays the purpose.
        {"KT", "Set the log level to debug.", "debugに", "デバッグ"},
        {"KT", "Set the action to ignore.", "ignoreに", "無視"},
        {"KT", "Set the flag to enable tracing.", "有効にする", "enable"},
        {"KT", "Set the size to zero.", "ゼロに", "zero"},
        {"KT", "Set the output to stdout.", "標準出力に", "stdout"},
        {"K", "Set the color to red.", "赤に", "red"},
    });
}

// if with a participle or an adjective and no subject says a case (場合);
// with a subject it stays a condition. not denies the participle.
TEST_F(EngTranslate, IfWithoutASubjectSaysACase) {
    expectHoldsIn({
        {"KT", "If given, the value is passed to the compiler.", "指定された場合、", "ば"},
        {"KT", "If omitted, the default value is used.", "場合、", "ば"},
        // Denied, the participle's fixed form is denied, not the case.
        {"KT", "If not given, standard input is read.", "指定されていない場合、", "以外"},
        {"KT", "If not set, the value of HOME is used.", "設定されていない場合、", "以外"},
        // A condition of use supposes the act done.
        {"KT", "If used together with the -i option, only the block is printed.", "使われた場合、",
         "ている"},
        {"K", "If he had given it, she would be happy.", "与えていたら", "場合"},
    });
}

// A thing that allows or enables someone to do something makes it possible
// (ようにする, the act potential); a person who allows it lets (許す).
TEST_F(EngTranslate, WhatAThingAllowsIsMadePossible) {
    expectHoldsIn({
        {"KT", "This option allows the user to specify a window.",
         "ユーザーがウィンドウを指定できるようにする。", "許"},
        {"KT", "This enables the program to read the file.", "プログラムがファイルを読めるように",
         "ために"},
        {"KT", "Allow the user to write the file.", "ユーザーがファイルを書けるように", "には"},
        {"K", "He allowed me to go.", "私に行くことを許した。", "ように"},
        {"KT", "This allows files to be removed.", "ファイルが削除されるようにする。", "られる"},
        {"KT", "Using -I allows starting a service.", "サービスを始められるようにする。", "許"},
        {"K", "He allows smoking.", "喫煙を許す。", "ように"},
        // So does a thing that lets someone act; the reader let goes unsaid.
        {"KT", "This option lets you choose the file.", "ファイルを選べるようにする。", "あなた"},
        {"K", "He let me use his car.", "私に車を使わせた。", "ように"},
    });
}

// per is あたり, the rate said before the count of times it rates; more
// than once is 複数回, no comparison with once.
TEST_F(EngTranslate, PerSaysWhatARateCountsByFirst) {
    expectHoldsIn({
        {"KT", "This option can be given more than once.", "複数回", "一度より"},
        {"KT", "The signal is sent once per group.", "グループあたり一度送", "につき"},
        {"KT", "It uses 4 bytes per character.", "文字あたり4バイト", "につき"},
    });
}

// by with an -ing verb group is the means (ことで); with a noun, the agent.
TEST_F(EngTranslate, ByWithAGerundSaysTheMeans) {
    expectHoldsIn({
        {"KT", "Compress the file by removing blanks.", "削除することで", "によって"},
        {"KT", "The file was written by the program.", "プログラムによって", "ことで"},
    });
}

// An infinitive after an object with no object of its own acts on that
// object (or on the noun of its of-phrase); after a verb of using it is a
// purpose.
TEST_F(EngTranslate, InfinitiveWithoutItsObjectActsOnTheVerbsObject) {
    expectHoldsIn({
        {"KT", "This option specifies the first page to scan.", "走査する最初のページを指定する",
         "ために"},
        {"KT", "Arguments supply the names of the files to be archived.",
         "アーカイブに格納されるファイルの名前", "ために"},
        {"KT", "Use this tool to scan.", "走査するには", "走査するこの"},
    });
}

// A present passive of using with what it is for, or of handling data, says
// what is done each time (使われる, 無視される); in general prose others say
// the state (話されている).
TEST_F(EngTranslate, WhatAThingIsUsedForIsDoneEachTime) {
    expectHoldsIn({
        {"KT", "This option is used to set the mode.", "設定するのに使われる。", "ている"},
        {"KT", "The value is used for debugging.", "使われる。", "ている"},
        {"K", "English is spoken in many countries.", "話されている。", "話される。"},
        // So is what a program does to its data, and where it puts it.
        {"KT", "This option is ignored.", "無視される。", "ている"},
        {"KT", "The data is stored on the server.", "保存される。", "ている"},
    });
}

// In documentation a present passive of a main clause says what the program
// does (上書きされる, 作成されない); a verb of a lasting state, an adverb of a
// state reached, what a thing is meant for, a relative clause and a
// that-clause keep the state (インストールされている).
TEST_F(EngTranslate, DocumentationSaysWhatTheProgramDoes) {
    expectHoldsIn({
        {"KT", "The file is overwritten.", "上書きされる。", "ている"},
        {"KT", "This option is passed to the linker.", "渡される。", "ている"},
        {"KT", "No temporary files are created.", "作成されない。", "ていない"},
        {"KT", "The command is executed in a subshell.", "実行される。", "ている"},
        {"KT", "The script is executed for each commit.", "実行される。", "ている"},
        {"KT", "The device is connected to the network.", "接続されている。", "される。"},
        {"KT", "The package is already installed.", "インストールされている。", "される。"},
        {"KT", "The output is optimised for speed.", "最適化されている。", "される。"},
        {"KT", "The command is designed to work without user interaction.", "設計されている。",
         "される。"},
        {"KT", "Make sure that the power cord is connected.", "ていること", "れること"},
        {"KT", "Lists the packages that are installed.", "インストールされている", "される"},
        {"KT", "These formats are supported.", "サポートされている。", "される。"},
        // are and am are present passives as is is.
        {"K", "These languages are spoken in many countries.", "話されている。", "話される。"},
    });
}

// cause + object + to-infinitive makes the object act: the causative, with
// に when the act has an object of its own.
TEST_F(EngTranslate, CauseMakesItsObjectAct) {
    expectHoldsIn({
        {"KT", "This option causes the program to print more messages.",
         "プログラムにより多くのメッセージを表示させる。", "ために"},
        {"KT", "This causes the program to exit.", "プログラムを終了させる。", "引き起こ"},
        {"K", "Let him go.", "彼を行かせなさい。", "ために"},
    });
}

// A thing that has no part or property lacks it (にはがない); a person who
// has none does not own it (持っていない).
TEST_F(EngTranslate, AThingThatHasNoneLacksIt) {
    expectHoldsIn({
        {"KT", "This option has no effect.", "このオプションには効果がない。", "持"},
        {"KT", "The file has no name.", "ファイルには名前がない。", "持"},
        {"K", "He has no money.", "お金を持っていない。", "には"},
    });
}

// neither before a subject is どちらの…も, the verb denied.
TEST_F(EngTranslate, NeitherSubjectIsNoneOfTheTwo) {
    expectHoldsIn({
        {"KT", "Neither file exists.", "どちらのファイルも存在しない。", "は"},
        {"K", "Neither answer is correct.", "どちらの答えも正しくない。", "は"},
    });
}

// An infinitive after "it is" and an adjective of possibility or need is
// what is possible (ことが); after other adjectives it is rated (のは).
TEST_F(EngTranslate, WhatIsPossibleTakesKotoga) {
    expectHoldsIn({
        {"KT", "It is possible to change the mode.", "変更することが可能である。", "のは"},
        {"KT", "It is necessary to restart the server.", "再起動することが必要である。", "のは"},
        {"K", "It is difficult to learn Japanese.", "日本語を学ぶのは難しい。", "ことが"},
    });
}

// only before a verb with a condition or time after it stresses that
// condition (場合に限り), not the verb (だけ).
TEST_F(EngTranslate, OnlyBeforeAVerbStressesItsCondition) {
    expectHoldsIn({
        {"KT", "The file is only removed if it is empty.", "空の場合に限り", "だけ"},
        {"KT", "This option is only used when the file is large.", "大きい場合に限り", "だけ"},
        {"K", "He only reads books.", "本だけを読む。", "場合"},
    });
}

// "the default is to" + verb says what is done by default: the verb is the
// predicate (デフォルトでは…する); a value stays what the default is.
TEST_F(EngTranslate, TheDefaultIsToSaysWhatIsDoneByDefault) {
    expectHoldsIn({
        {"KT", "The default is to print all lines.", "デフォルトでは", "ことである"},
        {"KT", "The default is 10.", "デフォルトは10である。", "では"},
    });
}

// An adjective alone before a colon is a label, written as its stem.
TEST_F(EngTranslate, AdjectiveBeforeAColonIsALabel) {
    expectHoldsIn({
        {"KT", "Important: the file must exist.", "重要：", "である"},
        {"KT", "Optional: the name of the file.", "任意：", "である"},
        {"KT", "Important:", "重要：", "重要な"},
        {"KT", "It is important.", "重要である。", "重要："},
    });
}

// A technical document (mode letter T) gives a word its technical sense
// without terms of the dictionary in the unit; cue words around the word
// (data/features/cues.txt) speak for the everyday sense in any document and
// for the technical one in a general document too.
TEST_F(EngTranslate, TechnicalDocumentsAndCueWordsChooseSenses) {
    expectHoldsIn({
        {"KT", "The value is too large.", "値は大き", "価値"},
        {"KT", "Each column holds a number.", "各列", "柱"},
        {"K", "Each column holds a number.", "柱", "列"},
        {"KT", "An error occurred.", "エラー", "誤り"},
        {"K", "An error occurred.", "誤り", "エラー"},
        {"KT", "The port is open.", "ポート", "港"},
        {"K", "The default port is used.", "ポート", "港"},
        {"K", "The ship left the port at dawn.", "港", "ポート"},
        {"K", "Save the settings.", "保存", "救"},
        {"K", "Save the image as a new file.", "保存", "救"},
        {"K", "The firefighters saved the children.", "救", "保存"},
        {"KT", "Note: the file is overwritten.", "注意：", "メモ"},
        {"K", "She took notes in the class.", "メモ", "注意"},
        {"KT", "Tip: the value of HOME is used.", "ヒント：", "先端"},
        {"KT", "The value must be a power of 2.", "累乗", "力"},
        {"KT", "Check the power supply.", "パワーサプライ", "累乗"},
        {"KT", "Start the application.", "アプリケーション", "申し込み"},
        {"K", "Start the application.", "申し込み", "アプリケーション"},
        {"KT", "If the merge was clean, the exit value is 0.", "終了値", "出口"},
        {"KT", "If no arrangement is given, a default set is used.", "セット", "一組"},
        {"K", "He bought a set of dishes.", "一組", "セット"},
        {"KT", "The number of mounts is shown.", "マウントの数は表示され", "山"},
        {"KT", "Each property has a value.", "各プロパティ", "財産"},
        {"KT", "The tool prints out the font pattern.", "出力する", "印刷"},
        {"KT", "Larger values will improve compression speed.", "大きい値", "価値観"},
        {"KT", "This facility was designed for a traditional environment.", "機能", "施設"},
        {"KT", "Do not run the program as root.", "ルートとして", "根"},
        {"KT", "The test fails if the file is missing.", "テスト", "試験"},
        {"KT", "Resolve the conflicts before you commit.", "競合", "紛争"},
        {"KT", "All actions are displayed.", "アクション", "行動"},
        {"KT", "The resource limits are set by the administrator.", "リソース", "資源"},
        {"KT", "The CPU load is high.", "負荷", "荷物"},
        {"KT", "This option applies only to tables.", "適用され", "申し込"},
        {"KT", "The display is refreshed every second.", "表示", "装置"},
        {"KT", "A packet is taken from the head of the list.", "リストの先頭", "リストの頭"},
        {"KT", "The condition is met.", "条件は満たされ", "会わ"},
        {"KT", "The task is running.", "タスク", "仕事"},
        {"KT", "The daemon accepts new connections.", "新しい接続を受け付ける", "関係"},
        {"KT", "The program does not work on this system.", "動作しない", "うまくいか"},
        {"KT", "The program is licensed under the GPL.", "ライセンスされ", "天下"},
        {"KT", "Report the bug in the tracker.", "トラッカ", "追跡者"},
        {"KT", "The checkout of the branch failed.", "チェックアウト", "レジ"},
        {"KT", "The helper runs as root.", "ヘルパー", "手伝い"},
        {"KT", "The program detects corruption of the data.", "破損", "堕落"},
        {"KT", "The archive is corrupt.", "破損", "生臭"},
        {"KT", "The script is read by the interpreter.", "インタープリタ", "通訳"},
        {"KT", "The watchdog restarts the service.", "ウォッチドッグ", "監視人"},
        // The place of an everyday sense's adjunct does not outweigh the
        // technical sense; a person still works.
        {"KT", "The program works in the background.", "動作する", "働"},
        {"KT", "Each running process is listed.", "実行中の", "運転"},
        {"KT", "The import of the data failed.", "インポート", "輸入"},
        {"KT", "The export format is CSV.", "エクスポート", "輸出"},
        {"KT", "The rest of the line is ignored.", "残り", "休息"},
        {"KT", "The address family is not supported.", "ファミリ", "家族"},
        {"KT", "This option is deprecated.", "非推奨", "非難"},
        {"KT", "The wrapper calls the real program.", "ラッパー", "包"},
        {"KT", "The full path of the file is printed.", "パス", "いっぱい"},
        {"KT", "These are the services to which the rule applies.", "適用され", "申し込"},
        {"KT", "She works in a hospital.", "働", "動作"},
        {"KT", "The file must be present in the directory.", "存在し", "現在"},
        {"KT", "The package is installed under /usr.", "インストールされ", "設置"},
        {"KT", "The log level is set to debug.", "レベル", "水準"},
        {"KT", "The request was sent to the server.", "要求", "依頼"},
        {"KT", "The cell contains a number.", "セル", "細胞"},
        {"KT", "Read the user guide.", "ガイド", "案内人"},
        {"KT", "The argument is passed to the function.", "関数に渡され", "通ら"},
        {"KT", "The lock is released when the program exits.", "ロック", "錠"},
        {"KT", "The tool generates a picture of the graph.", "生成する", "生み出"},
        {"KT", "The program displays the photo.", "表示する", "展示"},
        {"KT", "Move the cursor to the top of the file.", "ファイルの先頭", "頂上"},
        {"KT", "An error occurs during counting.", "数える", "重要"},
        // A circumstance (in this case, in each case) is 場合, never a box.
        {"KT", "In each case, the file is copied.", "各場合", "箱"},
        {"KT", "In this case, the command fails.", "この場合", "箱"},
        {"K", "In that case, we will stay at home.", "その場合", "箱"},
        {"K", "He put the books in a case.", "箱", "場合"},
        // must over be: a requirement in a technical document, a judgement
        // in a general one.
        {"KT", "The value must be an integer.", "整数でなければならない", "ちがいない"},
        {"K", "The value must be an integer.", "ちがいない", "なければ"},
        {"KT", "He must be tired.", "ちがいない", "なければ"},
        {"KT", "The files must have the extension .xml.", "持たなければならない", "ちがいない"},
        {"KT", "The archive must have been damaged.", "ちがいない", "なければ"},
        // Everyday cues keep the everyday sense in a technical document.
        {"KT", "The value of the house rose.", "家の価値", "家の値"},
        {"KT", "He cut the string with a knife.", "ひも", "文字列"},
        {"KT", "A log of oak burned in the fire.", "丸太", "ログ"},
        {"KT", "The ship left the port.", "港", "ポート"},
        {"KT", "His application for a visa was approved.", "申し込み", "アプリケーション"},
        {"KT", "He walked to the exit.", "出口", "終了"},
        {"KT", "The property was sold.", "財産", "プロパティ"},
        {"KT", "He showed me the photos.", "見せた", "表示"},
        {"KT", "They reached the top of the mount.", "山", "マウント"},
        {"KT", "The hospital has a new sports facility.", "施設", "機能"},
        {"KT", "The root of the plant is long.", "根", "ルート"},
        {"KT", "He passed the driving test.", "試験", "テスト"},
        {"KT", "The conflict between the two countries ended.", "紛争", "競合"},
        {"KT", "The police took action.", "行動", "アクション"},
        {"KT", "He carried a heavy load on his back.", "荷物", "負荷"},
        {"KT", "The cells of the body need oxygen.", "細胞", "セル"},
        {"KT", "The guide showed the tourists the temple.", "案内人", "ガイド"},
        {"KT", "Her head hit the shoulder of her brother.", "頭", "先頭"},
        {"KT", "She accepted the terms of the agreement.", "受け入れ", "受け付け"},
        {"KT", "He put the key in the lock of the door.", "錠", "ロック"},
        {"KT", "They reached the top of the hill.", "頂上", "先頭"},
        {"KT", "The import of oil rose last year.", "輸入", "インポート"},
        {"KT", "After the long walk he needed a rest and some sleep.", "休息", "残り"},
        {"KT", "He took the wrapper off the chocolate.", "包装紙", "ラッパー"},
        {"KT", "His family lives with his mother.", "家族", "ファミリ"},
        {"KT", "The interpreter translated the speech of the president.", "通訳", "インタープリタ"},
        {"KT", "She paid for the food at the checkout of the supermarket.", "レジ",
         "チェックアウト"},
        {"KT", "The hunter was a good tracker of deer.", "追跡者", "トラッカ"},
        {"KT", "The corruption of the government was exposed.", "腐敗", "破損"},
        {"KT", "My mother needs a helper in the kitchen.", "手伝い", "ヘルパー"},
        // Technical senses of words everyday text writes often do not make
        // a general line technical by themselves.
        {"K", "retouch the roots", "根", "ルート"},
        {"K", "Take a test", "試験", "テスト"},
        {"K", "coordinate his actions with that of his colleagues", "行動", "アクション"},
        {"K", "show the value of the option", "値を表示", "価値"},
        // Technical cues choose the technical sense in a general document.
        {"K", "The kernel of the operating system is small.", "カーネル", "核心"},
        {"K", "The string is empty.", "文字列", "ひも"},
    });
}

// A technical document writes the loanwords of a compound joined, as its
// translators do; a name keeps the dot, and a general document keeps the
// dot its style asks for.
TEST_F(EngTranslate, KatakanaCompoundsOfTechnicalDocumentsAreJoined) {
    expectHoldsIn({
        {"KT", "The log level is set to debug.", "ログレベル", "ログ・レベル"},
        {"KT", "The address family is not supported.", "アドレスファミリ", "アドレス・"},
        {"KT", "Set the log level of the server.", "ログレベル", "ログ・"},
        {"KT", "John Smith wrote the program.", "ジョン・スミス", "ジョンスミス"},
        {"K", "Set the log level to debug.", "ログ・レベル", "ログレベル"},
        {"K", "John Smith wrote the program.", "ジョン・スミス", "ジョンスミス"},
    });
}

// Word classes in software text: "used" after be, in an infinitive and in a
// reduced relative is the passive of use, not the adjective of a used car;
// "can" before a bare verb is the modal, not the noun.
TEST_F(EngTranslate, ParticiplesAndModalsKeepTheirWordClass) {
    expectHoldsIn({
        {"KT", "Editor to be used if VISUAL is not set.", "使われる", "中古"},
        {"KT", "This option is also used for the prefix.", "使われ", "中古"},
        {"KT", "This page may be used by others.", "使われる", "中古"},
        {"K", "The files used by the program are listed.", "使われた", "中古"},
        {"KT", "The command can be used to list them.", "使える", "缶"},
        {"KT", "You can specify the file.", "指定できる", "缶"},
        {"KT", "After a successful call, subsequent reads from this range will return zeroes.",
         "返す", "意志"},
        // "exit" after "and" and a verb is the verb.
        {"K", "Display some help and exit.", "終了", "出口"},
        // The adjective and the noun where nothing else fits.
        {"K", "He bought a used car.", "中古", "使"},
        {"K", "He opened a can of beans.", "缶", "でき"},
        {"K", "The can is empty.", "缶", "でき"},
        {"K", "It is against my will.", "意志", "だろう"},
    });
}

// Senses of documentation chosen by the class of an object the dictionary
// names (a message issued, a compressed file restored) or by a technical
// sentence (changes saved, a file removed), and compounds of the dictionary.
TEST_F(EngTranslate, DocumentationSensesWithTheTermDictionary) {
    const struct {
        const char* english;
        const char* present;
        const char* absent;
    } rows[] = {
        {"An error message is issued when the file is missing.", "エラーメッセージが出され",
         "発行"},
        {"Compressed files can be restored with gzip.", "復元", "回復"},
        {"Save the changes to the file before you quit the editor.", "変更を保存", "変化"},
        {"Remove the file from the directory.", "削除", "取り除"},
        {"The bug tracker lists the open issues of the package.", "バグ管理システム", "追跡"},
        // In everyday text a term borrows no categories from the system
        // dictionary, whose phrase decides: メールアドレス.
        {"I have changed my e-mail address.", "メールアドレス", "電子"},
        // Number bases and their abbreviations in single-byte figures.
        {"Use upper case hex letters.", "16進", "１６"},
        {"Print the numbers in octal.", "8進", "オクタル"},
        {"Messages about I/O errors are not suppressed.", "入出力エラー", "私"},
        {"bit string with most significant bit (msb) first", "MSB", "msb"},
        {"Ignore lines that contain only nonblanks.", "空白以外の文字", "nonblanks"},
        {"ignore case when comparing file names", "大文字と小文字を区別しない", "場合"},
        {"ignore case differences in file contents", "大文字と小文字の違いを無視", "場合"},
        {"Display a list of all available locales.", "ロケール", "ロカール"},
        {"Shorten references to undefined symbols.", "未定義シンボル", "象徴"},
        {"print sizes in human readable format", "人間が読みやすい", "可読"},
        {"add a final overwrite with zeros", "ゼロで", "ゼロー"},
        {"consider case when comparing file names", "大文字と小文字を区別する", "場合"},
        {"Sort the files by file extension.", "拡張子", "内線"},
        {"This option is a GNU extension.", "GNU拡張", "extension"},
        {"Search for manual pages case-sensitively.", "大文字と小文字を区別して", "ケーズ"},
        {"Draw a graph of the memory consumption.", "メモリ消費量", "記憶"},
        {"Under Linux, the console is entered.", "Linux", "リナックス"},
        {"The project was specially funded.", "特別に", "せっかく"},
        {"Sort the lines of the file lexicographically.", "辞書順に", "lexicographically"},
        {"The file is saved temporarily.", "一時的に保存", "一時的保存"},
        {"Specify the option explicitly.", "明示的に", "明らかに"},
        {"The counter is zeroed at startup.", "起動時にゼロにされ", "新興企業"},
        {"See the docs for details.", "ドキュメント", "医者"},
        {"Start Vim in Lisp mode.", "Lispモード", "構音障害"},
        {"Open one tab page for each file.", "タブページを1つ", "冊"},
        {"Capitalize the variable names.", "大文字にし", "Capitalize"},
        {"Print the kernel release.", "カーネルリリース", "解放"},
        // A term takes the categories of the same word in the system
        // dictionary, by which a verb chooses its sense (開く for a document).
        {"Open the directory in a new window.", "ディレクトリを開", "一覧"},
        // A term with a category of its own points back as the word does.
        {"The software works on old computers.", "そのソフトウェア", "software"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        std::string out = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
        EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
    }
}

// Terms of version control, queues and the system, the hyphenated compounds
// of manual pages and the function words of documentation read as their
// translators write them, not word by word; a verb's everyday sense stays in
// everyday prose.
TEST_F(EngTranslate, VocabularyOfSoftwareText) {
    expectHolds({
        {"Rebase the current branch onto the upstream branch.", "上流ブランチ", "基づ"},
        {"Rebase the current branch onto the upstream branch.", "リベースする", "再び"},
        {"Only fast-forward merges are allowed.", "早送りマージ", "合併"},
        {"The update was rejected because it is a non-fast-forward update.", "早送りでない", "non"},
        {"Enqueue the request.", "キューに入れる", "Enqueue"},
        {"Dequeue the next job.", "キューから取り出す", "Dequeue"},
        {"Show untracked files.", "追跡されていない", "無軌道"},
        {"Show the unstaged changes.", "ステージされていない", "上演"},
        {"Create an annotated tag.", "注釈付きタグ", "注解"},
        {"Perform a three-way merge.", "3方向マージ", "方法"},
        {"Set the name of the committer.", "コミッター", "committer"},
        {"The file referred to by the link is removed.", "リンクによって参照されたファイル",
         "言及"},
        {"Report the bug to the upstream developers.", "開発元の開発者", "上流"},
        {"We rowed upstream.", "上流に", "開発元"},
        {"Launch the program with the --debug option.", "起動する", "打ち上げ"},
        {"They launched a rocket.", "打ち上げ", "起動"},
        {"The program is written in Java.", "Java", "ジャワ"},
        {"Each glyph index is two bytes.", "グリフインデックス", "字体"},
        {"The request timed out.", "タイムアウトした", "計"},
        {"Rebuild the index of the database.", "データベースのインデックス", "索引"},
        {"Look up the word in the index of the book.", "本の索引", "インデックス"},
        {"Roll back the last transaction of the database.", "ロールバックする", "転が"},
        {"The server falls back to the default port.", "フォールバック", "落ち"},
        {"He fell back on his savings.", "貯蓄に頼った", "フォールバック"},
        {"The troops fell back to the river.", "川まで後退した", "フォールバック"},
        {"Enable or disable font anti-aliasing.", "アンチエイリアス", "aliasing"},
        {"The commit is recorded in the current branch.", "コミットは", "コミットする"},
        {"Stash the changes in the working directory.", "退避する", "しまい込"},
        {"He stashed the money under the bed.", "隠した", "退避"},
        {"Protect the process from the OOM killer.", "OOMキラー", "人殺し"},
        {"Use a UNIX-domain socket instead of a TCP port.", "UNIXドメインソケット", "domain"},
        {"Print the inode number of each file.", "iノード番号", "数"},
        {"Remove nonexistent files.", "存在しない", "存在の"},
        {"Read null-terminated lines.", "ヌル文字で終端された", "ゼロ"},
        {"Read a colon-separated list of directories.", "コロン区切り", "大腸"},
        {"Use the so-called long format.", "いわゆる", "かっこ"},
        {"Keep the files up-to-date.", "最新", "ヌーボー"},
        {"The field is multi-valued.", "複数の値を持つ", "貴重"},
        {"The file is world-readable.", "誰でも読み取り可能", "世界"},
        {"This option is deprecated.", "非推奨とされ", "非難"},
        {"The teacher should not deprecate his student's efforts.", "非難", "非推奨"},
        {"Print the file or a part thereof.", "その一部", "thereof"},
        {"Run the command multiple times.", "複数回", "時間"},
        {"As of version 2.0, this option is ignored.", "2.0以降", "ように"},
        {"This option was removed in favour of a new one.", "を優先して", "好意"},
        {"The daemon runs commands on behalf of other users.", "に代わって", "代表"},
        {"He spoke on behalf of the company.", "会社を代表して", "代わって"},
        {"It is a mechanism whereby processes exchange data.", "データを交換する", "whereby"},
        {"The server listens on port 8080.", "8080で待ち受ける", "聞く"},
        {"I listen on the radio every morning.", "ラジオで聞く", "待ち受け"},
        {"See the user's guide for more information.", "ユーザーズガイド", "案内人"},
        {"Link the program with the wrapper library.", "ラッパーライブラリ", "上包み"},
        {"Edit the files in-place.", "その場で", "in-place"},
        {"Use the issue tracker for bug reports.", "課題管理システム", "追跡者"},
        {"Set the compression level.", "圧縮レベル", "水準"},
        {"Define custom commands.", "カスタム", "習慣"},
        {"It is an old custom of the village.", "習慣", "カスタム"},
        {"Write the disk image to the device.", "ディスクイメージ", "画像"},
        {"Print a one-line description of each package.", "1行の説明", "一線"},
        {"Read the data from a fifo.", "FIFO", "フィフォー"},
        {"GNU tools accept long options.", "GNUツール", "tools"},
        {"Remove the unused sections.", "未使用の", "生"},
        {"Enable the sparse mode.", "スパースモード", "ぱらぱら"},
        {"Bind the symbols locally.", "ローカルに", "地元"},
        {"The vegetables are grown locally.", "地元で", "ローカル"},
        {"The interval is 100 msecs.", "100ミリ秒", "msecs"},
        {"Edit the unit file of the service.", "ユニットファイル", "単位"},
        {"The ref blew his whistle.", "審判", "参照"},
        {"Change the default behaviors of the program.", "動作", "ベハビオー"},
        {"The memory usage of the decompressor is small.", "展開プログラム", "decompressor"},
        // Addresses, brackets and words of the shell, memory and data.
        {"Enter the URL of the server.", "URL", "統一資源"},
        {"Arguments in square brackets are optional.", "角括弧", "広場"},
        {"The variable is enclosed in curly braces.", "波括弧", "支柱"},
        {"The shell performs command substitution.", "コマンド置換", "代入"},
        {"Remove the shared memory segment.", "共有メモリ", "シェアード"},
        {"Print the id of each job.", "ID", "エス"},
        {"This option accepts any kind of file.", "あらゆる種類", "親切"},
        // Senses of software beside their everyday ones.
        {"The remote peer resets the connection.", "ピア", "同僚"},
        {"My peers at work helped me.", "同僚", "ピア"},
        {"Link the program with the library.", "リンクする", "つなぐ"},
        {"Run the job in the background.", "バックグラウンド", "背景"},
        {"The mountains form the background of the photo.", "背景", "バックグラウンド"},
        {"The database commits each transaction.", "トランザクション", "取引"},
        {"The transaction at the bank took an hour.", "取引", "トランザクション"},
        {"Support for legacy formats is removed.", "レガシー", "遺産"},
        {"Reload the unit after you edit the configuration.", "ユニット", "単位"},
        {"Sizes are given in units of 1024 bytes.", "単位", "ユニット"},
        {"Print the row and the column of the cursor.", "行", "列と"},
        {"We sat in the front row of the theater.", "列", "行"},
        {"Send the mail to the user.", "メール", "郵便"},
        {"The postman brought the mail.", "郵便", "メール"},
        {"Create a virtual network interface.", "仮想", "事実上"},
        {"The image file is shown in the viewer.", "ビューア", "視聴者"},
        // Compounds of each thing, versions and screens.
        {"Use per-user settings.", "ユーザーごと", "per"},
        {"Print the major version and the minor version.", "メジャーバージョン", "少佐"},
        {"Set the screen resolution.", "解像度", "決議"},
        // Threads, processes, time and the stores of data.
        {"The threads are protected by a mutex.", "ミューテックス", "mutex"},
        {"A race condition can occur in the program.", "競合状態", "競走"},
        {"The server sends a heartbeat every second.", "ハートビート", "心拍"},
        {"The doctor checked the heartbeat of the baby.", "心拍", "ハートビート"},
        {"Run the program in a sandbox.", "サンドボックス", "砂場"},
        {"The kids built a castle in the sandbox.", "砂場", "サンドボックス"},
        {"The history file is saved on exit.", "履歴ファイル", "歴史"},
        {"Print the day of the week.", "曜日", "週の日"},
        {"The client retries the request.", "再試行", "レトリー"},
        {"The database trigger runs when a row is inserted.", "トリガー", "引き金"},
        {"The input is fed to the filter.", "渡され", "食べ物"},
        {"The farmer fed the cows every morning.", "食べ物", "渡"},
        {"The shell keeps a history of the commands.", "履歴", "歴史"},
        {"The program shows a prompt and waits for input.", "プロンプト", "即座"},
        {"The tool handles the management of user accounts.", "管理", "経営"},
        {"Arguments are passed verbatim to the program.", "そのまま", "言葉どおり"},
        {"Run the tests with the test harness.", "テストハーネス", "馬具"},
        {"Do not run the program as a non-root user.", "以外", "根"},
        {"Print the capabilities of the file.", "ケーパビリティ", "能力"},
        {"The parent process waits until the child exits.", "子が", "子供"},
        {"The child waited for her mother at the school.", "子供", "子が"},
        {"Select the encoding scheme.", "方式", "企画"},
        {"Hibernate the system when the battery is low.", "ハイバネート", "冬眠"},
        {"Frogs hibernate in the mud.", "冬眠", "ハイバネート"},
        {"The data is transmitted over the network.", "送信", "打"},
        {"Each frame is sent separately over the network.", "フレーム", "枠"},
        {"The frame of the painting is made of gold.", "枠", "フレーム"},
        {"Print the chain of certificates in the file.", "チェーン", "鎖"},
        {"The compiler runs in three stages.", "段階", "舞台"},
        {"The profiler collects a sample every second.", "サンプル", "見本"},
        {"Unlink the temporary file.", "リンク解除", "Unlink"},
        {"Print the altnames of each interface.", "代替名", "altnames"},
        {"The tool is fast, albeit limited.", "が", "albeit"},
        {"The offset is relative to the start of the file.", "相対", "親戚"},
        {"Her relatives came to the wedding.", "親戚", "相対"},
        {"Monitor the traffic of the network interface.", "トラフィック", "交通"},
        {"The traffic on the highway was heavy.", "交通", "トラフィック"},
        {"The progress bar of the download is shown.", "バー", "酒場"},
        {"The program exits after the completion of the transfer.", "完了", "完成"},
        {"Improve the security of the daemon.", "セキュリティ", "安全"},
        {"Capture the packets of the network interface.", "キャプチャ", "捕らえ"},
        {"The soldiers captured the bridge.", "捕らえ", "キャプチャ"},
    });
}

// Words joined by slashes before a noun read as one modifier of it, each word
// in its software sense (start/stop scripts 開始/停止スクリプト, not a verb
// "stop" taking the scripts); a last word that opens a known compound with
// the words after it keeps the compound (modification times 更新時刻).
TEST_F(EngTranslate, SlashedNounsModifyTheNounAfterThem) {
    expectHolds({
        {"Install the start/stop scripts.", "開始/停止スクリプト", "止め"},
        {"The client/server model is used.", "クライアント/サーバー", "顧客"},
        {"Print the user/group of the file.", "ユーザー/グループ", "user"},
        {"Apply the access/modification times of the files.", "更新時刻", "変更時間"},
    });
}

// Words software text has and the general dictionaries lack or read
// otherwise: lists of what is allowed, serialized data, what a window lets the
// user do, the bits of a mask and the letters of a name, a processor's
// register, a word's stem, a Kerberos realm, a build's artifacts, and what is
// done to names, files, signals, packets, file systems and trees. A novel
// serialized in a magazine, a letter in the mail, a flower's stem, a king's
// realm, a museum's artifacts, rice grown and a dog walked keep their everyday
// senses.
TEST_F(EngTranslate, VocabularyOfListsDataAndDevices) {
    expectHolds({
        {"Only hosts on the allowlist may connect.", "許可リスト", "allowlist"},
        {"The objects are serialized to a file.", "シリアライズ", "連載"},
        {"The novel was serialized in a magazine.", "連載", "シリアライズ"},
        {"Deserialize the data from the stream.", "デシリアライズ", "eserialize"},
        {"Do not hardcode the path in the script.", "ハードコード", "hardcode"},
        {"The window is resizable.", "サイズ変更可能", "resizable"},
        {"Remove unreferenced files from the cache.", "参照されていない", "nreferenced"},
        {"The default can be changed programmatically.", "プログラムから", "programmatically"},
        {"Set the bits of the mask.", "ビット", "少し"},
        {"The flag is stored in the upper bits of the field.", "上位ビット", "上の"},
        {"The high-order bits of the address are ignored.", "上位ビット", "high"},
        {"The name may contain letters, digits and underscores.", "文字", "手紙"},
        {"She wrote a letter to her mother and put a stamp on the envelope.", "手紙", "文字"},
        {"The value is stored in a register of the processor.", "レジスタ", "名簿"},
        {"The dictionary stores the stem of each word with its affix flags.", "語幹", "茎"},
        {"The flowers have long stems.", "茎", "語幹"},
        {"The principal belongs to the Kerberos realm of the server.", "レルム", "王国"},
        {"The king ruled the realm for forty years.", "王国", "レルム"},
        {"The build artifacts are uploaded to the package server.", "成果物", "遺物"},
        {"The museum shows ancient artifacts.", "古代の", "成果物"},
        {"Remove dangling symlinks from the directory.", "リンク切れ", "dangling"},
        {"The compiler mangles the names of C++ functions.", "マングル", "斬り"},
        {"Do not clobber existing files.", "上書き", "しつけ"},
        {"An attacker can spoof the source address of the packets.", "偽装", "捩"},
        {"Drop packets whose destination port is closed.", "宛先ポート", "目的地"},
        {"Uncomment the line to enable the option.", "コメント", "Uncomment"},
        {"Mask the signal while the handler runs.", "マスク", "隠"},
        {"The router forwards the packets to the next host.", "転送", "送る"},
        {"Grow the file system to fill the partition.", "拡張", "育て"},
        {"They grow rice in the valley.", "育て", "拡張"},
        {"Stage the changes in the index.", "ステージ", "上演"},
        {"The function walks the directory tree.", "たど", "歩"},
        {"He walked the dog in the park.", "散歩", "たど"},
    });
}

// Words beside a program's name take their senses of software: a program's
// options, even as the subject of a passive, and the lessons and steps of its
// tutorial.
TEST_F(EngTranslate, SensesBesideAProgramName) {
    const struct {
        const char* english;
        const char* present;
        const char* absent;
    } rows[] = {
        {"Options to GNU tar can be given in three different styles.", "オプション", "選択"},
        {"Git lists the options.", "オプション", "選択"},
        {"Read the next lesson in Vim.", "次の課", "授業"},
        {"Go to the next step of the Vim tutor.", "次の手順", "歩み"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        std::string out = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
        EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
    }
}

// A compound of the term dictionary whose first word is also a verb reads
// whole: the verb would split the term (cross | compilation issues).
TEST_F(EngTranslate, ATermOpeningWithAVerbReadsWhole) {
    const struct {
        const char* english;
        const char* present;
        const char* absent;
    } rows[] = {
        {"cross compilation issues", "クロスコンパイル", "横切"},
        {"add directory to search list for .m4 files", "検索リストに", "検索するには"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        std::string out = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
        EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
    }
}

// A stain or dirt is taken away (取り除く); a part of a machine is taken off
// (取り外す).
TEST_F(EngTranslate, RemovalOfMatterAndParts) {
    const struct {
        const char* english;
        const char* present;
        const char* absent;
    } rows[] = {
        {"Remove the stain with a cloth.", "しみを取り除", "取り外"},
        {"Remove the dirt from the shoes.", "泥を取り除", "取り外"},
        {"Remove the cover of the machine.", "カバーを取り外", "取り除"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        std::string out = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
        EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
    }
}

// Words of software's documentation take their technical sense in a
// technical sentence (terms of the dictionary, a key's name, an option) and
// keep the everyday one elsewhere; a compound of the dictionary reads whole.
TEST_F(EngTranslate, TechnicalAndEverydaySensesSideBySide) {
    const struct {
        const char* english;
        const char* present;
        const char* absent;
    } rows[] = {
        {"All commands are given with the keyboard.", "コマンド", "命令"},
        {"Press Esc to move the cursor to the last line.", "最後の行", "線"},
        {"He drew a line on the paper.", "線", "行"},
        {"You can explore the database with the search command.", "データベースを調べ", "探検"},
        {"They explored the cave.", "探検", "調べ"},
        {"The file is generated by the compiler.", "作られ", "生み出"},
        {"The computer bug generated chaos in the office.", "生み出", "作っ"},
        {"Bits that are set in the umask are not affected.", "設定", "置か"},
        {"Bits that are set in the umask are not affected.", "ビット", "少し"},
        {"He ate a bit of the cake.", "少し", "ビット"},
        {"Because this is a new file, you get a blank window.", "空白のウィンドウ", "空欄"},
        {"This manual page documents the cp command.", "説明", "記録"},
        {"Typically PATTERNS should be quoted in a shell command.", "引用符で囲", "引用され"},
        {"He quoted a line from the poem.", "引用", "引用符"},
        {"The commands in the lessons will modify the text.", "変更", "修正"},
        {"The libraries are maintained as part of this project.", "保守", "維持"},
        {"They maintained peace.", "維持", "保守"},
        {"Each file is replaced by a compressed version of itself.", "置き換え", "取り替え"},
        {"Make a copy of this file.", "コピー", "写し"},
        {"He sent a copy of the letter to his lawyer.", "写し", "コピー"},
        {"Bindings for Python and Perl are available.", "バインディング", "背表紙"},
        {"This will normally have significant performance benefits.", "性能", "上演"},
        {"A word is a sequence of printable characters.", "印字可能な文字", "性格"},
        {"It speeds up recompilation by caching results and detecting changes.", "検出", "検波"},
        {"For portability, use the -E option with each FILE.", "移植性", "ポータビリティ"},
        {"A FILE argument is created empty unless the -c option is supplied.", "指定", "供給"},
        {"The differences are mentioned in a separate file.", "別のファイル", "別々"},
        {"They sleep in separate rooms.", "別々の部屋", "別の部屋"},
        // A noun with a technical sense beside a term or a placeholder takes
        // it; such nouns alone, or beside an acronym, keep their usual one.
        {"The kernel of the operating system handles memory.", "カーネル", "核心"},
        {"Quote characters from the STRING.", "文字", "性格"},
        {"The branches of the tree moved in the wind.", "枝", "ブランチ"},
        {"IBM received an order for a hundred computers.", "注文", "順序"},
        // A command whose verb has a technical sense is a help line beside a
        // noun with one; an everyday verb is not enough.
        {"Print a usage message and exit.", "メッセージ", "伝言"},
        {"Open the window.", "窓", "ウィンドウ"},
        {"This option disables the cache.", "無効にする", "使えなく"},
        {"The accident disabled him.", "使えなく", "無効"},
        // A finite verb before an option takes it; words only documentation
        // writes are translated.
        {"This option implies -t.", "-tを暗黙に指定する", "implies"},
        {"For details, see -v.", "-vを参照", "see"},
        {"Dereference all symbolic links.", "逆参照", "ereference"},
        {"Errors are written to stderr.", "標準エラー出力", "stderr"},
        // A word, name or number before -style, -like, -terminated, -based.
        {"Create a BSD-style checksum.", "BSD形式の", "style"},
        {"Read NUL-terminated file names.", "NUL終端の", "terminated"},
        {"Print the 0-based byte offset.", "0始まりの", "based"},
        {"The file-based cache is slow.", "ファイルベースの", "file"},
        {"output directory containing locale-dependent data", "依存の", "dependent"},
        {"print all current settings in a stty-readable form", "sttyで読める", "readable"},
        {"fill width with a comma-separated list of entries", "コンマ区切りの", "separated"},
        {"print sizes in powers of 1024 (e.g., 1023M)", "（例：1023M）", "e.g."},
        {"Searches are case-sensitive.", "大文字と小文字を区別する", "ケース"},
        {"Compile into XDR routines.", "ルーチン", "日課"},
        {"generate output as TeX directives", "ディレクティブ", "指示"},
        {"expand tabs to spaces in output", "空白", "空間"},
        {"The rocket flew into space.", "飛んだ", "空白"},
        {"suppress diagnostics about file/dir-creation failure", "診断メッセージ", "診断学"},
        {"only print unique lines", "一意の行", "唯一"},
        {"It was a unique chance.", "唯一の", "一意"},
        // A name of a thing a noun names is a compound (項目名), a person's
        // stays 名前.
        {"print entry names without quoting", "項目名", "項目の名前"},
        {"What is his name?", "名前", "名は"},
        {"Walking is part of his daily routine.", "日課", "ルーチン"},
        {"Use COMMAND instead of rsh when accessing remote archives.", "リモートの", "遠い"},
        {"Generate sample code for client and server side.", "クライアント", "客"},
        {"Do not use any personal configuration (vimrc, plugins, etc.).", "など", "etc"},
        // References, links, devices and outputs of software.
        {"See the description of the -f option.", "説明を参照", "見"},
        {"As you will see below, the list is long.", "見る", "参照"},
        {"Do not follow symbolic links.", "シンボリックリンクをたど", "従"},
        {"Follow the instructions of the teacher.", "従", "たど"},
        {"Print only the effective user ID.", "実効ユーザー", "効果的"},
        {"Exercise is an effective way to lose weight.", "効果的", "実効"},
        {"Decompress the given executables.", "指定された実行ファイル", "与え"},
        {"Read the block device with the -b option.", "デバイス", "装置"},
        {"The device measures the heat.", "装置", "デバイス"},
        {"Also produce a header file.", "ファイルも生成", "生産"},
        {"The farm produces rice.", "生産", "生成"},
        {"Normally, output is truncated to the terminal width.", "通常は", "普通"},
        {"Do not trim output to the terminal width.", "端末の幅", "末期"},
        {"Fold lower case to upper case characters.", "大文字", "場合"},
        {"The variable is read from the environment.", "変数", "環境変数"},
        {"Set the environment variable before the build.", "環境変数", "環境の"},
        {"display this help and exit", "ヘルプを表示", "助け"},
        {"The program was written with the help of many users.", "助け", "ヘルプ"},
        {"set role ROLE in the target security context", "対象", "目標"},
        {"The arrow hit the target.", "目標", "対象"},
        {"operate on files and directories recursively", "ディレクトリを再帰的に操作", "手術"},
        {"The doctor will operate tomorrow.", "手術", "操作"},
        {"This option is equivalent to -D.", "-Dと同等", "-Dに"},
        {"suppress most error messages", "抑制", "抑え"},
        {"The police suppressed the riot.", "抑", "抑制"},
        {"remove variable from the environment", "変数を削除", "取り除"},
        {"do not print counts of output file sizes", "数を表示しない", "伯爵"},
        {"append / indicator to directories", "追加", "付け"},
        {"output a normal diff (the default)", "通常の", "普通"},
        // diffs are differences; the program diff keeps its name.
        {"The package has no debianization diffs.", "差分", "diffs"},
        {"Use diff to compare two files.", "diff", "差分"},
        {"The museum displays old paintings.", "展示", "表示"},
        {"The screen displays the time.", "表示", "展示"},
        {"print sizes in powers of 1024", "サイズを表示", "印刷"},
        {"Display a help screen and quit.", "終了", "やめ"},
        {"He quit his job.", "やめ", "終了"},
        {"make tabs line up by prepending a tab", "タブ", "付けを"},
        {"Preprocess with tbl.", "前処理", "Preprocess"},
        {"expand tabs to spaces in output", "タブを展開", "拡大"},
        {"The company will expand its business.", "拡大", "展開"},
        {"stabilize sort by disabling last-resort comparison", "ソート", "種類"},
        {"This sort of fruit is rare.", "種類", "ソート"},
        {"run in compatibility mode", "互換モードで動作", "走"},
        {"The children run in the park.", "走", "動作"},
        {"show which C function each change is in", "C関数", "機能"},
        {"all components of the path must exist", "構成要素", "部品"},
        {"The factory makes components for cars.", "部品", "構成要素"},
        {"treat absent files as empty", "存在しないファイル", "欠席"},
        {"The missing child was found.", "行方不明", "存在しない"},
        {"produce a grand total", "総計", "壮麗"},
        {"omit page headers and trailers", "省略", "抜か"},
        {"Show version string.", "バージョン文字列を表示", "見せ"},
        {"She showed me her photos.", "見せ", "表示"},
        {"generate output as TeX directives", "出力を生成", "生み出"},
        {"Save the file in the home directory.", "ホームディレクトリ", "家"},
        {"omit the user's plan file in long format", "長形式", "フォーマット"},
        // like and see of an option compare with it and refer to it.
        {"like -l, but do not list owner", "-lと同様", "好き"},
        {"I like tea, but he likes coffee.", "好き", "同様"},
        {"sort by time, newest first; see --time", "--timeを参照", "見る"},
        {"Generate code in K&R C.", "コードを生成", "規約"},
        {"Test. Check the compressed file integrity then quit.", "整合性", "節"},
        {"He is a man of integrity.", "誠実", "整合性"},
        {"Verify the archive after writing it.", "アーカイブを検証", "明か"},
        {"curl is a tool for transferring data from or to a server.", "ツール", "道具"},
        {"He bought a tool for the garden.", "道具", "ツール"},
        {"ignore interrupt signals", "割り込みシグナル", "信号"},
        {"join on this FIELD of file 1", "結合", "参加"},
        {"She joined the club.", "クラブに入", "結合"},
        {"ignore leading blanks", "先頭の空白", "屈指"},
        {"She is a leading scientist.", "主要な", "先頭"},
        {"do not output the trailing newline", "末尾の改行", "後続"},
        {"limit listing to local file systems", "ローカルのファイルシステム", "地元"},
        {"She shops at the local market.", "地元", "ローカル"},
        {"No user corresponds to file's numeric user ID.", "数値のユーザーID", "数値的"},
        {"when decoding, ignore non-alphabet characters", "デコード", "解読"},
        {"don't preserve the specified attributes", "属性を保持", "保存"},
        {"remove any trailing slashes from each SOURCE argument", "スラッシュ", "斬撃"},
        {"do not prompt before overwriting", "上書きする前に確認しない", "促"},
        {"remove the file after the removal of its links", "削除", "左遷"},
        // Verbs, nouns and adjectives of releases, logs, documents and machines
        // beside their everyday senses.
        {"Bump the version number before each release.", "上げ", "ノック"},
        {"He bumped his head on the shelf.", "ぶつけ", "上げ"},
        {"Rotate the log files every week.", "ローテート", "回"},
        {"Drain the water from the tank.", "抜", "空に"},
        {"The command prints the tail of the log file.", "末尾", "尻尾"},
        {"The dog wagged its tail.", "尻尾", "末尾"},
        {"The ship dropped anchor in the bay.", "錨", "アンカー"},
        {"Use the oblique font for emphasis.", "斜体", "斜め"},
        {"The process sleeps for one second.", "スリープ", "眠"},
        {"The baby slept well last night.", "眠", "スリープ"},
        {"List the immediate children of the node.", "直接", "即座"},
        // they and them of software's things with nothing plural before them.
        {"Check integrity of the specified file(s), but don't decompress them.", "展開しない",
         "彼ら"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        std::string out = simple(ENG_KIND_PLAIN, r.english);
        EXPECT_NE(out.find(r.present), std::string::npos) << r.english << ": " << out;
        EXPECT_EQ(out.find(r.absent), std::string::npos) << r.english << ": " << out;
    }
}

// The shapes of option descriptions: a subjectless singular present with its
// condition, a value and its condition, an adjective and its complement
// without be, a participle with its adverb before a bare object, and a
// command joined to a clause by but (the command first, a predicate that is
// no verb in Japanese without an imperative), what must be, what is done
// instead of something else, and a note in brackets on the whole line.
TEST_F(EngTranslate, ShapesOfOptionDescriptions) {
    expectHolds({
        {"Returns TRUE if the operation succeeded.", "TRUEを返す", "もし"},
        {"Prints the file if it exists.", "ファイルを表示する", "もし"},
        {"TRUE if the file exists.", "ファイルが存在すれば、TRUE", "もし"},
        {"True if file exists and is a symbolic link.", "シンボリックリンクならば", "もし"},
        // A test's result is a truth value: 真, 偽.
        {"True if the file exists.", "存在すれば、真", "本当"},
        {"False if FILE is a directory.", "偽", "本当"},
        {"True if FILE is empty.", "空ならば、真", "本当"},
        {"True if he comes.", "本当", "真"},  // no word of software: everyday truth
        {"Equivalent to -D.", "-Dと同等", "-Dに"},
        {"Same as -r.", "-rと同じ", "として"},
        // After a comma, the point or case in which it differs comes first.
        {"same as -r, except that it also removes empty directories", "削除する点を除き、-rと同じ",
         "として"},
        {"Same as -a, except that links are not followed.", "たどられない点を除き、-aと同じ",
         "それを除いて"},
        {"Compatible with -o, except when a file is given.", "場合を除き、-oと互換性がある",
         "それを除いて"},
        // A label or a clause before a semicolon, which ends the editors'
        // unit, ends as a sentence; a label whose note in brackets is written
        // after it keeps the comma.
        {"quiet mode;", "静かなモード。", "、"},
        {"The file is read;", "読まれる。", "、"},
        {"ascii85-like encoding (RFC 1924);", "エンコーディング（", "。"},
        // A help line opens with a command even where its verb is the word's
        // rarer reading; before of the word heads a label.
        {"force removal of stale lock files", "削除を強制", "力"},
        {"list packages installed", "パッケージを一覧表示", "リスト"},
        {"verbosely list files processed", "処理されたファイルを一覧表示", "リスト"},
        {"name of the object to show", "の名前", "名付け"},
        // A description's first word that is a plural noun and a verb's
        // third person is the verb; it stays the formal subject.
        {"limits output to N lines", "出力を制限する", "制限は"},
        {"works like -r, except that the output is sorted", "点を除き", "著作物"},
        {"works like -r, except it prints nothing", "しない点を除き", "それを除いて"},
        {"it was a mountainous area", "それは", "があった"},
        // A bare past participle ending a command's object says which
        // objects; with a phrase after it the clause keeps its own reading.
        {"verbosely list the files copied", "コピーされたファイルを", "ファイルが"},
        {"show the files removed", "削除されたファイルを表示", "ファイルが"},
        {"print the arguments passed to the program", "プログラムに渡された引数を",
         "引数をプログラム"},
        // A label: a noun phrase and, after a comma, what was done to it.
        {"list of files, sorted by name", "並べ替えられたファイルのリスト", "リストする"},
        // A help line's first word that is also an adjective is its verb.
        {"Blank the first track.", "最初のトラックを空に", "空白"},
        {"blank the disk before writing", "ディスクを空にする", "空白"},
        {"He works as a teacher.", "先生として", "と同じ"},
        {"warn about improperly formatted checksum lines",
         "不適切にフォーマットされたチェックサム行について警告する", "約"},
        {"Since you have just started Vim it will be in Normal mode.", "始めた", "始められた"},
        {"Like -w, but an existing file is overwritten.", "-wと同様である、しかし既存のファイル",
         "なさい"},
        {"Open the door, but the window is closed.", "ドアを開けなさい、しかし窓", "かしかし"},
        {"check the files, but do not change them", "ファイルを確認するが、", "しかし"},
        {"Hurry up, or you will miss the bus.", "急ぎなさい、さもないと", "しかし"},
        // only before a clause of when: no complement to stress, and no
        // infinitive to look into.
        {"report only when files differ", "報告", "唯一"},
        // must over be: a requirement in documentation, a judgement elsewhere.
        {"when encoding, input length must be a multiple of 4", "4の倍数でなければならない",
         "ちがいない"},
        {"He must be tired.", "疲れているにちがいない", "なければ"},
        // A gerund after instead of is what is not done.
        {"Decompress the given executables instead of compressing them.", "圧縮する代わりに",
         "ことの"},
        {"He walked instead of taking the bus.", "バスに乗る代わりに", "ことの"},
        // Before a prepositional phrase it denies that phrase, said first
        // with ではなく (に dropped before it).
        {"read the names from a file instead of from the command line",
         "コマンドラインからではなくファイルから", "代わりに"},
        {"send errors to the log instead of to the screen", "画面ではなくログに", "画面に"},
        // A note in brackets on a whole command or piece follows it, in its
        // brackets and before the stop.
        {"resolve symlinks as encountered (default)", "解決する（デフォルト）", "、（"},
        {"Overwrite metadata of existing directories when extracting (default).",
         "上書きする（デフォルト）。", "。（"},
        {"maximum line width (default of 75 columns)", "最大行幅（75列", "デフォルト最大"},
        {"the file (or directory) name", "ファイル（またはディレクトリ）", "ファイルの（"},
        // A note that opens with or or and leads its noun with no comma.
        {"Print the names (or numbers) of the users.", "（または数）", "または、"},
        {"Remove the files (and directories).", "（およびディレクトリ）", "（と"},
        // A list left open takes など right after its last member, and the
        // point of etc. ending a sentence is its stop too.
        {"Examples are files, directories, etc.", "ディレクトリなどである。", "、など"},
        {"It prints files, directories, etc.", "ディレクトリなどを表示する。", "、など"},
        // either before predicates joined by or writes nothing; before nouns
        // it is のどちらか.
        {"It is either small or large.", "小さいか大きい", "どちらか"},
        {"Use either gzip or bzip2.", "gzipかbzip2のどちらか", "どちらかの"},
        // as after the main clause with it or they as subject: the way; with
        // a noun of its own: the reason.
        {"Lines are printed as they appear in the file.", "現れるように", "ので"},
        {"The command fails as the file is missing.", "ので", "ように"},
        // What a thing is used as or by is done each time: 使われる.
        {"The mtime of the file is used as the date.", "日付として使われる", "ている"},
        // A passive with its source in documentation: what a program does.
        {"Input is read from standard input.", "標準入力から読み込まれる", "ている"},
        // may over a passive of supplying: what the reader can do, a thing
        // already known as the topic; of other verbs what might happen.
        {"This option may be given more than once.", "このオプションは複数回指定できる",
         "かもしれない"},
        {"Several files may be given.", "ファイルを指定できる", "かもしれない"},
        {"The file may be compressed.", "かもしれない", "できる"},
        // only before joined nouns: だけ after the last of them.
        {"show only errors and warnings", "エラーと警告だけを", "だけエラー"},
        // A value after default in a note, or after default and a colon, is
        // the default's value.
        {"put output in FILE (default aclocal.m4)", "（デフォルトはaclocal.m4）", "トaclocal"},
        {"set the line width (default: 72)", "（デフォルトは72）", "："},
        // Also when the command's last noun took it.
        {"sort the entries by name (default)", "する（デフォルト）", "名前（"},
        {"set the tab width (default 8)", "（デフォルトは8）", "幅（"},
        {"do not remove an existing file (overrides a previous -k option)",
         "（前の-kオプションを上書きする）", "ファイル（"},
        // A word naming the noun again stays on it.
        {"print the most significant bit (msb)", "ビット（MSB）を表示", "表示する（MSB）"},
        // A line opening with Defaults to, and a number after default in a
        // note, give the default's value: デフォルトはX.
        {"Defaults to the home directory.", "デフォルトはホームディレクトリ。", "に"},
        {"Defaults to 30 seconds.", "デフォルトは30秒。", "に"},
        {"wrap lines after COLS characters (default 76)", "（デフォルトは76）", "デフォルト76"},
        {"The port defaults to 80.", "80をデフォルトとする", "デフォルトは"},
        // so that before a denied verb or adjective keeps ように after ない.
        {"Flush the buffer so that it does not overflow.", "溢れないように", "溢れなく"},
        {"Write it so that it is not empty.", "空でないように", "空でなく"},
        // even right before a clause of time stresses the clause: でも after
        // its noun of time, no さえ.
        {"Run it even when the file is missing.", "存在しないときでも", "さえ"},
        {"Print it even before the file is read.", "読まれる前でも", "さえ"},
        {"The lock is kept even after the program exits.", "終了した後でも", "さえ"},
        {"Even he came.", "彼さえ", "でも"},
        // Conditions joined by or after the verb keep the English order.
        {"Print the files if they change or if the time runs out.", "変われば、または、時間",
         "なくなれば、または"},
        // A bound on be's complement goes before the copula and what
        // follows it.
        {"The size is 10 MB or less.", "10 MB以下である", "である以下"},
        {"The value must be 3 or more.", "3以上", "ない以上"},
        // A one-word value with no Japanese of its own, or no noun or
        // number, is written as it stands; a noun is translated.
        {"enable the cache (default: no)", "（デフォルトはno）", "デフォルトは）"},
        {"enable the cache (default: yes)", "（デフォルトはyes）", "はい"},
        {"set the mode (default: off)", "（デフォルトはoff）", "離れて"},
        {"read from a file (default: stdin)", "（デフォルトは標準入力）", "stdin"},
        // The editors' separator ends a unit at a colon inside brackets too:
        // the value then comes alone with the closing bracket, as written;
        // a noun there keeps its Japanese.
        {"no).", "no", "いいえ"},
        {"off)", "off", "離れて"},
        {"stdin)", "標準入力", "stdin"},
        // A countable noun alone after the default and be, with no article,
        // is the value as typed; a term, a number, an adverb of degree on
        // the copula or a plural subject keep their Japanese.
        {"The default is auto.", "autoである", "オート"},
        {"The default mode is auto.", "autoである", "オート"},
        {"set the mode (default: auto)", "（デフォルトはauto）", "オート"},
        {"The default is symlink.", "シンボリックリンク", "symlink"},
        {"The default is zero.", "ゼロ", "zero"},
        {"The default size is too large.", "大きすぎる", "large"},
        {"The default settings are suboptimal.", "最適でない", "suboptimal"},
        // So is such a value after Defaults to, and the values of a list
        // after default or values and be, nouns, adjectives and adverbs
        // alike, when one of them is no noun; never there denies nothing.
        // Another subject's list is translated.
        {"Defaults to none.", "デフォルトはnone。", "どれも"},
        {"Possible values are always, auto and never.", "always、auto、neverである", "決して"},
        {"Valid values are yes, no and auto.", "yes、no、auto", "はい"},
        {"Possible values are foo, bar and baz.", "foo、bar、baz", "酒場"},
        {"The colors are red, green and blue.", "赤", "red"},
        // One adverb ending the sentence after be is such a value too, and
        // so are the values after one of.
        {"The default value is off.", "値はoffである", "離れて"},
        {"The mode must be one of always, never or auto.", "always、never", "決して"},
        {"The cache defaults to off.", "offをデフォルトとする", "離れて"},
        // Such a list with no conjunction, and with a pronoun (none) in it.
        {"Possible values are always, auto, never.", "always、auto、never", "いつも"},
        {"Takes one of none, reboot or exit.", "none、reboot", "どれも"},
        {"Accepts one of none, all, auto.", "none、all、auto", "すべて"},
        // So after none of; a lone word after any of stays a word.
        {"It is used if none of yes, no or auto is given.", "yes、no", "はい"},
        {"Setting any of these implies always.", "これら", "these"},
        // A value and a meaning that is no noun after an equals sign, in a
        // note, keep both as written; a noun meaning is translated.
        {"set the mode (0 = off, 1 = on)", "（0 = off、1 = on）", "離れて"},
        {"Exit status (0 = success, 1 = failure).", "成功", "success"},
        {"Valid values are on, off and auto.", "on、off、auto", "離れて"},
        // A note in brackets that is a noun or an adjective stays a phrase:
        // no copula inside the brackets.
        {"Use a fast (SIGALRM) timer.", "（SIGALRM）", "である"},
        {"The file is small (or empty).", "（または空）", "である"},
        // A denied participle after its noun names a kind in documentation
        // (含まない); everyday text keeps the state (かぶっていない).
        {"skip files not containing the pattern", "パターンを含まないファイル", "含んでいない"},
        {"I saw a man not wearing a hat.", "帽子をかぶっていない男", "かぶらない"},
        // since and a release is where the release line starts: 以降; a time
        // keeps 以来.
        {"set the sort order (since dpkg 1.18.5)", "（dpkg 1.18.5以降）", "以来"},
        {"He has lived here since 2001.", "2001年以来", "以降"},
        // then after a condition writes nothing; after another command it
        // is a sequence, the first command in its て form.
        {"If the option is set, then the file is ignored.", "、ファイルは無視される", "それから"},
        {"if CTX is specified then set the context to CTX", "CTXが指定された場合、", "それから"},
        {"Open the file, then close it.", "ファイルを開いて", "ば"},
        // Opening a command, then is the next step (次に); opening a
        // statement it stays それから.
        {"Then, restart the server.", "次に、", "それから"},
        {"Then he left the room.", "それから", "次に"},
        // be with as follows is the copula: 次のとおりである.
        {"The format is as follows:", "次のとおりである", "とおりある"},
        {"print this help, then exit", "このヘルプを表示して終了する", "それから"},
        {"Print the version and then exit.", "バージョンを表示して終了する", "それから"},
        // A statement's steps keep their then.
        {"The program reads the file, then prints its size.", "それから", "読んで"},
        // any on what a command or an adverbial clause of documentation
        // handles is the plain noun; whichever one of a statement stays
        // どんな…でも.
        {"ignore any whitespace in the input", "空白を無視する", "どんな"},
        {"These limits apply after any startup files are read.", "ファイルが読まれた後", "どんな"},
        {"Any user can read the file.", "どんなユーザーでも", "ユーザーは"},
        // be free to V: 自由にできる, not the 暇 of free time.
        {"You are free to use the program.", "使うことが自由にできる", "暇"},
        {"The room is free.", "無料", "自由に"},
        // only when limits the act to a case: 場合にのみ, no question.
        {"report only when a file is removed", "場合にのみ報告する", "いつ"},
        // whether to V: the verb and かどうか, the object of a verb before it.
        {"Controls whether to follow symbolic links.", "かどうかを制御する", "、かどうか"},
        {"whether to compress the output", "出力を圧縮するかどうか", "、かどうか"},
        // e.g. opening a note in brackets introduces its examples: 例：.
        {"show sizes in a readable format (e.g., 1K 2M)", "（例：1K 2M）", "例えば"},
        {"Use a short name, e.g. foo.", "例えば", "例："},
        // The note takes the technical senses of its line, whose words and
        // the note's together make it technical; an everyday line keeps its.
        {"maximum line width (default of 75 columns)", "最大行幅", "柱"},
        {"fold lines at the given width (default of 80 columns)", "80列", "柱"},
        {"The temple (with its white columns) is old.", "白い柱", "列"},
        // A prepositional phrase after a comma ending a command is the command's.
        {"use ^ and M- notation, except for LFD and TAB", "LFDとTABを除いて、^とM-表記を使う",
         "使う、"},
    });
}

// Conditions and adverbs of documentation, whole: a participle without its
// subject after if says a case in the state (設定されている場合), denied too;
// a past supposed takes たら, not たらば; not before always denies that it
// always holds (わけではない); two adverbs may stand before a passive. The
// other rows pin that a clause with its subject keeps ば and never stays never.
TEST_F(EngTranslate, ConditionsAndAdverbsOfDocumentationWhole) {
    const struct {
        const char* english;
        const char* japanese;
    } rows[] = {
        {"If set, the output is written to standard error.",
         "設定されている場合、出力は標準エラー出力に書き込まれる。"},
        {"If not set, the value of HOME is used.",
         "設定されていない場合、HOMEの値は使われる。"},  // accepted
        {"When not needed, the file is removed.", "必要でないとき、ファイルは削除される。"},
        {"If the download failed, the file is removed.",
         "ダウンロードが失敗したら、ファイルは削除される。"},
        {"If you have finished, close the file.", "終えたら、ファイルを閉じなさい。"},
        {"The command does not always return zero.",
         "コマンドがいつもゼロを返すわけではない。"},  // accepted
        {"The file is usually automatically removed.",
         "ファイルはたいてい自動的に削除される。"},  // accepted
        {"If the file exists, it is overwritten.", "ファイルが存在すれば、上書きされる。"},
        {"He never comes.", "彼は決して来ない。"},
        // except when: the case the statement leaves out.
        {"Except when the file is empty, the first line is printed.",
         "ファイルが空の場合を除き、最初の行は表示される。"},
        {"Everyone came except John.", "みんなはジョンを除いて来た。"},  // accepted
        // not only X but also Y: X and more (Xだけでなく Yも).
        {"It checks not only the syntax but also the semantics.",
         "構文だけでなく意味論も確認する。"},
        {"He is not only smart but also kind.", "彼は、賢いだけでなく親切でもある。"},
        {"He reads books and even magazines.", "彼は本と雑誌さえ読む。"},
        // A help line of a verb and a compound object whose first noun is
        // also a verb (commit message).
        {"edit commit message", "コミットメッセージを編集する"},
        {"commit the changes", "変更をコミットする"},
        {"If the build failed, try again.", "ビルドが失敗したら、再び試みなさい。"},  // accepted
        {"They built a house.", "彼らは家を建てた。"},
        // A hyphen standing alone names standard input or output.
        {"If output file is -, output is written to standard output.",
         "出力ファイルが-なら、出力は標準出力に書き込まれる。"},
        {"Not all birds can fly.", "すべての鳥が飛べるわけではない。"},
        // Nouns joined after be list a plural subject's members, or say
        // both of what a singular one is.
        {"The supported algorithms are md5, sha1 and sha256.",
         "サポートされたアルゴリズムはmd5、sha1、sha256である。"},  // accepted
        {"She is a singer and an actress.", "彼女は歌手であり女優でもある。"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    ASSERT_EQ(eng_set_mode("K"), 0);
    for (const auto& r : rows)
        EXPECT_EQ(simple(ENG_KIND_PLAIN, r.english), r.japanese) << r.english;
    // The complement of be after a colon, following alone and see also, in a
    // technical document.
    ASSERT_EQ(eng_set_mode("KT"), 0);
    EXPECT_EQ(simple(ENG_KIND_PLAIN, "The following are recognized."),
              "次のものは認識される。");  // accepted
    EXPECT_EQ(simple(ENG_KIND_PLAIN, "The following options are supported."),
              "次のオプションはサポートされている。");
    EXPECT_EQ(simple(ENG_KIND_PLAIN, "See also git-log(1)."), "git-log(1)も参照する。");
    EXPECT_EQ(simple(ENG_KIND_PLAIN, "The accepted values are: 0 and 1."),
              "受け付けられた値は0と1である。");  // accepted
    eng_set_mode("K");
}

// Set phrases of documentation read whole, never word by word: where
// possible is a condition (可能であれば), not a place; when in doubt a case
// (迷った場合は); if any says the thing may be missing (もしあれば), not
// どれでも; as needed, by hand and vice versa are adverbs of the step.
TEST_F(EngTranslate, HedgesOfDocumentationReadWhole) {
    expectHolds({
        {"Use the cached copy where possible.", "可能であれば", "どこ"},
        {"Links are resolved where possible.", "可能であれば", "どこ"},
        {"When in doubt, use the default value.", "迷った場合は", "疑い"},
        {"The command prints the errors, if any.", "もしあれば", "どれ"},
        {"The remaining arguments, if any, are passed to the program.", "もしあれば", "どんな"},
        // any before its noun after if is a determiner, not the phrase.
        {"If any file is missing, the command fails.", "ファイルが存在しなければ", "もしあれば"},
        {"The buffer is resized as needed.", "必要に応じて", "ように"},
        {"Edit the file by hand if necessary.", "手動で", "手で"},
        {"Tabs are converted to spaces and vice versa.", "その逆も", "versa"},
        // at once: together in software text (一度に), soon elsewhere.
        {"All files are processed at once.", "一度に", "すぐに"},
        {"He left at once.", "すぐに", "一度に"},
    });
}

// The shapes of software messages and a few idioms, whole: each output is
// the construction row's reference (tests/data/translation/shapes) or, where
// marked, a reading a translator accepts. The other rows pin that the
// message rules leave ordinary sentences alone: a past with its complement
// stays active, a person's bare past stays a past, do not still forbids.
TEST_F(EngTranslate, MessageShapesAndIdiomsWhole) {
    const struct {
        const char* mode;
        const char* english;
        const char* japanese;
    } rows[] = {
        // No X found / specified: a passive with が, no どの…も.
        {"K", "No file found.", "ファイルが見つからない。"},
        {"KD", "No file found.", "ファイルが見つかりません。"},
        {"K", "No input file specified.", "入力ファイルが指定されていない。"},
        {"KD", "No command specified.", "コマンドが指定されていません。"},
        {"K", "The book was found under the bed.", "その本はベッドの下で見つかった。"},
        // A bare noun and its denied participle, be left out.
        {"K", "Package not found.", "パッケージが見つからない。"},
        {"KD", "Configuration file not found.", "設定ファイルが見つかりません。"},
        {"K", "Output directory not specified.", "出力ディレクトリが指定されていない。"},
        {"K", "Files are not deleted.", "ファイルは削除されない。"},
        {"K", "Mary decided.", "メアリーは決めた。"},
        // A modal opening a message, without its subject.
        {"K", "Could not open the file.", "ファイルを開けなかった。"},
        {"KD", "Could not open the file.", "ファイルを開けませんでした。"},
        {"K", "Unable to open the file.", "ファイルを開けない。"},
        {"K", "Unable to create the directory.", "ディレクトリを作成できない。"},
        {"K", "Cannot read the configuration file.", "設定ファイルを読めない。"},
        {"K", "He was unable to attend the meeting.", "彼は会議に出席できなかった。"},
        // A past do with a bare verb states what happened.
        {"K", "Did not find any settings.", "設定を見つけなかった。"},  // accepted
        {"K", "Do not open the file.", "ファイルを開いてはいけない。"},
        {"K", "This option is not supported.", "このオプションはサポートされていない。"},
        // What a thing is required for.
        {"K", "Authentication is required to install software.",
         "ソフトウェアをインストールするには認証が必要である。"},  // accepted
        {"KD", "Authentication is required to install software.",
         "ソフトウェアをインストールするには認証が必要です。"},
        {"K", "You are required to show your passport.", "あなたはパスポートを見せる必要がある。"},
        // please before a verb and its option.
        {"K", "please use -J instead", "代わりに-Jを使ってください"},
        {"K", "Please use the --force option instead.",
         "代わりに--forceオプションを使ってください。"},
        {"K", "Run tar -x to extract the files.", "ファイルを抽出するには、tar -xを実行しなさい。"},
        // A subject with no denies each of the verbs joined by or.
        {"K", "No files are created or removed.", "ファイルは作成も削除もされない。"},
        {"KD", "No files are created or removed.", "ファイルは作成も削除もされません。"},
        {"K", "No packages will be installed or removed.",
         "パッケージはインストールも削除もされない。"},
        {"K", "No program reads or changes this file.",
         "どのプログラムもこのファイルを読みも変えもしない。"},  // accepted
        {"K", "Nobody read or changed the file.", "誰もファイルを読みも変えもしなかった。"},
        {"K", "No user can read or write the file.",
         "どのユーザーもファイルを読みも書きもできない。"},
        {"K", "He did not copy or move the file.", "彼はファイルをコピーも移動もしなかった。"},
        {"K", "Copy or move the file.", "ファイルをコピーするか移動しなさい。"},
        // A help line of a verb in its technical sense says what a program
        // does; an order to the reader stays one.
        {"K", "Discard symbols from object files.", "オブジェクトファイルからシンボルを破棄する。"},
        {"K", "Print a usage message and exit.",
         "使い方メッセージを表示して終了する。"},  // accepted
        {"K", "Press the start button.", "スタートボタンを押しなさい。"},
        // A command without a final stop is a help line, denied ones too.
        {"K", "do not overwrite an existing file", "既存のファイルを上書きしない"},
        {"K", "output version information and exit", "バージョン情報を出力して終了する"},
        {"K", "show this help message and exit", "このヘルプメッセージを表示して終了する"},
        {"K", "set the book on the desk", "机の上に本を置く"},
        {"K", "run the meeting", "会議を行う"},
        {"K", "display the last modification time of FILE", "FILEの最終更新時刻を表示する"},
        {"K", "Do not touch the screen.", "画面を触ってはいけない。"},  // accepted
        // need to in the polite style.
        {"KD", "We needed to wait.", "私たちは待つ必要がありました。"},
        {"KD", "You do not need to restart the computer.",
         "あなたはコンピュータを再起動する必要はありません。"},  // accepted
        {"KD", "I need a pen.", "私はペンが必要です。"},
        // Idioms.
        {"K", "We have yet to receive the payment.", "私たちはまだ支払いを受け取っていない。"},
        {"KD", "We have yet to receive the payment.", "私たちはまだ支払いを受け取っていません。"},
        {"K", "The bug has yet to be fixed.", "バグはまだ直されていない。"},  // accepted
        {"K", "He had no option but to wait.", "彼は待つしかなかった。"},
        {"K", "We have no choice but to cancel the meeting.",
         "私たちは会議を取り消すしかない。"},  // accepted
        {"K", "What kind of file is this?", "これはどんなファイルか。"},
        {"K", "What kind of music do you like?", "あなたはどんな音楽が好きか。"},  // accepted
        // Ordinary sentences the message rules must leave alone.
        {"K", "She decided to study abroad.", "彼女は留学することに決めた。"},
        {"K", "She decided.", "彼女は決めた。"},
        {"K", "He exited the room.", "彼は部屋を出た。"},
    };
    ASSERT_EQ(eng_use_terms(), 0);
    for (const auto& r : rows) {
        ASSERT_EQ(eng_set_mode(r.mode), 0);
        EXPECT_EQ(simple(ENG_KIND_PLAIN, r.english), r.japanese) << r.mode << " " << r.english;
    }
    eng_set_mode("K");
}

// Modals by their subject and clause: must be of things in general states a
// rule; can of this or it (an act or option) says what may happen; may in a
// manual gives leave to a value or a user; would in a condition supposes
// nothing; tell and ask direct an infinitive at their object.
TEST_F(EngTranslate, ModalsReadByTheirSubjectAndClause) {
    expectHoldsIn({
        {"KT", "Tracks must be at least 4 seconds.", "でなければならない", "ちがいない"},
        {"K", "Keys must be unique.", "でなければならない", "ちがいない"},
        {"K", "That car must be expensive.", "ちがいない", "なければ"},
        {"KT", "Use this option with care; it can confuse make(1).", "混乱させる場合がある",
         "させられる"},
        {"KT", "This can take a long time.", "場合がある", "かかれる"},
        {"KT", "This can only resolve two heads.", "解決できる", "場合"},
        {"KT", "It cannot confuse make(1).", "ない", "場合"},
        {"K", "I think it can fly.", "飛べる", "場合"},
        {"KT", "This may take a long time.", "場合がある", "かもしれない"},
        {"KT", "This may cause a performance penalty.", "場合がある", "かもしれない"},
        {"KT", "This may change in the future.", "かもしれない", "場合"},
        {"KT", "If this would result in a negative value, use zero instead.", "つながれば",
         "だろう"},
        {"KT", "Run the command on files that would be changed.", "ファイル", "だろう"},
        {"K", "He bought a house that would be too small.", "小さ", "だろう"},
        {"K", "She told me to wait outside.", "言った", "話した"},
        {"KT", "This option tells the compiler to stop.", "指示する", "話す"},
        {"K", "I asked him to close the window.", "頼んだ", "尋ねた"},
        {"KT", "The match is not limited to word boundaries.", "限定されない", "限られていない"},
        {"K", "We have limited time.", "限られた", "限定"},
        {"KT", "The value may be zero.", "ゼロでもよい", "かもしれない"},
        {"KT", "The separator can be any character.", "でもよい", "ありえる"},
        {"KT", "The result cannot be a negative number.", "ありえない", "よい"},
        {"KT", "The superuser may use these commands.", "使える", "かもしれない"},
        {"KT", "The output may be incomplete.", "かもしれない", "でもよい"},
        {"KT", "The user may attempt to create a file.", "かもしれない", "できる"},
    });
}
