// The text type of a document: the threshold file, the share of technical
// sentences, the judgement and the user's setting resolved.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engctl_fixture.h"
#include "server/engctl/engctl.h"
#include "server/engctl/internal.h"
#include "support/temp_dir.h"

namespace {

TEST(TextThreshold, ReadsTheShareFromItsFile) {
    const struct {
        const char* text;
        int share;
    } rows[] = {
        {"technical-share 50\n", 50}, {"# a comment\ntechnical-share 0\n", 0},
        {"technical-share 100", 100}, {"technical-share 101\n", -1},
        {"technical-share -1\n", -1}, {"technical-share many\n", -1},
        {"technical share 50\n", -1}, {"", -1},
    };
    TempDir dir;
    for (const auto& r : rows) {
        std::FILE* f = std::fopen(dir.file("texttype.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(r.text, f);
        std::fclose(f);
        EXPECT_EQ(eng_read_text_threshold(dir.file("texttype.txt")), r.share) << r.text;
    }
    EXPECT_EQ(eng_read_text_threshold(dir.file("missing.txt")), -1);
}

TEST(TextJudge, NeedsAStartedEngine) {
    const char* sentences[] = {"Use --time to sort."};
    EXPECT_EQ(eng_technical_share(sentences, 1), -1);
    EXPECT_EQ(eng_judge_text(sentences, 1), ENG_TEXT_GENERAL);
}

class TextType : public StartedEngine {
protected:
    void SetUp() override {
        ASSERT_EQ(eng_use_terms(), 0);
        eng_set_mode("K");
    }
    static int share(std::vector<const char*> sentences) {
        return eng_technical_share(sentences.data(), int(sentences.size()));
    }
};

// A sentence counts by an option, a placeholder, a path or a manual page in
// it; a dash, a negative number, a short acronym or a number in brackets does
// not make one technical.
TEST_F(TextType, OptionsPlaceholdersAndPathsMakeASentenceTechnical) {
    const struct {
        const char* sentence;
        int share;
    } rows[] = {
        {"Use --time to sort.", 100},
        {"Same as -l.", 100},
        {"We met at <place> yesterday.", 100},
        {"She keeps a copy in ~/notes today.", 100},
        {"He reads /etc/passwd every day.", 100},
        {"Set PATH first.", 100},
        {"Read apple(3) first.", 100},
        {"See the notes in garden.notes(7p).", 100},
        {"The first step (1) is easy.", 0},
        {"He paid (2) dollars.", 0},
        {"She went home.", 0},
        {"We met at the end of -- the day.", 0},
        {"He owes me -5 dollars.", 0},
        {"We watched a TV show.", 0},
        // Katakana whose second bytes are capitals in Shift-JIS.
        {"We met アイウエ today.", 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(share({r.sentence}), r.share) << r.sentence;
}

TEST_F(TextType, JudgesADocumentByTheShareOfItsTechnicalSentences) {
    const std::vector<const char*> manual = {
        "Display the version and exit.", "Use FILE as the archive.",
        "Do not follow symbolic links.", "Print a usage message and exit.",
        "Compress the files in the directory."};
    const std::vector<const char*> letter = {"Open the window.", "It is cold today.",
                                             "My brother lives in Tokyo.",
                                             "We will visit you next week."};
    EXPECT_EQ(eng_judge_text(manual.data(), int(manual.size())), ENG_TEXT_TECHNICAL);
    EXPECT_EQ(share(letter), 0);
    EXPECT_EQ(eng_judge_text(letter.data(), int(letter.size())), ENG_TEXT_GENERAL);
    // Null sentences are skipped; a document of none has no share.
    EXPECT_EQ(share({nullptr, "Use --time to sort."}), 100);
    EXPECT_EQ(share({}), -1);
    EXPECT_EQ(eng_judge_text(nullptr, 0), ENG_TEXT_GENERAL);
    // The user's setting wins unless it is automatic.
    const struct {
        int setting;
        const std::vector<const char*>* document;
        int type;
    } rows[] = {
        {ENG_TEXT_AUTOMATIC, &manual, ENG_TEXT_TECHNICAL},
        {ENG_TEXT_AUTOMATIC, &letter, ENG_TEXT_GENERAL},
        {ENG_TEXT_GENERAL, &manual, ENG_TEXT_GENERAL},
        {ENG_TEXT_TECHNICAL, &letter, ENG_TEXT_TECHNICAL},
        {7, &manual, ENG_TEXT_GENERAL},
    };
    for (const auto& r : rows)
        EXPECT_EQ(eng_text_type(r.setting, r.document->data(), int(r.document->size())), r.type)
            << r.setting;
}

// The judgement stops analysing once the share is sure to reach the
// threshold or miss it; it agrees with the whole share, whatever the order.
TEST_F(TextType, AJudgementCutShortAgreesWithTheWholeShare) {
    const int threshold = eng_control().technicalShare;
    ASSERT_GE(threshold, 0) << "sys/texttype.txt holds no threshold";
    const std::vector<std::vector<const char*>> documents = {
        {"Use --time to sort.", "She went home."},
        {"She went home.", "Use --time to sort."},
        {"She went home.", "It is cold today.", "Use --time to sort."},
        {"Use --time to sort.", "Same as -l.", "She went home."},
        {"She went home.", nullptr, "Same as -l.", nullptr},
        {"Same as -l."},
        {"She went home."},
    };
    for (const auto& d : documents) {
        const int share = eng_technical_share(d.data(), int(d.size()));
        EXPECT_EQ(eng_judge_text(d.data(), int(d.size())),
                  share >= threshold ? ENG_TEXT_TECHNICAL : ENG_TEXT_GENERAL)
            << d[0] << " ... share " << share;
    }
}

// Judging analyses the sentences; a translation afterwards is its own.
TEST_F(TextType, JudgingLeavesTheNextTranslationAlone) {
    char before[512], after[512];
    ASSERT_EQ(eng_translate_simple(ENG_KIND_PLAIN, "This is a pen.", sizeof before, before, nullptr,
                                   nullptr),
              0);
    const char* manual[] = {"Display the version and exit."};
    eng_judge_text(manual, 1);
    ASSERT_EQ(eng_translate_simple(ENG_KIND_PLAIN, "This is a pen.", sizeof after, after, nullptr,
                                   nullptr),
              0);
    EXPECT_STREQ(after, before);
}

}  // namespace
