#include "engine/run/run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/gen/conjugate.h"
#include "engine/gen/walk.h"
#include "engine/stages/token.h"
#include "platform/status.h"

namespace {

// The engine loaded once over the staged data for all cases.
class RunUnit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(eng_load(SUITE_STAGE_DIR "/sys/"), 0); }
    static void TearDownTestSuite() { eng_unload(); }

    void SetUp() override {
        result_.words = words_;
        result_.spans = spans_;
        result_.links = links_;
        result_.extra = extra_;
        result_.outputText = output_;
        result_.wordCapacity = 384;
        result_.spanCapacity = 1152;
        result_.linkCapacity = 1152;
        result_.extraCapacity = sizeof extra_;
        result_.endForm = GEN_FORM_TERMINAL;
    }

    int translate(const char* text, int unitFlags) {
        return eng_translate_unit(text, LOOKUP_FALLBACK, unitFlags, &result_);
    }

    SentenceResult result_{};
    ResultWord words_[384] = {};
    ResultSpan spans_[1152] = {};
    ResultLink links_[1152] = {};
    char extra_[4098] = {};
    char output_[RESULT_OUTPUT_SIZE] = {};
};

constexpr int kPolite = 0x8;

struct Case {
    const char* english;
    int unitFlags;
    const char* japanese;
};

TEST_F(RunUnit, TranslatesPlainAndPoliteSentences) {
    const Case cases[] = {
        {"This is a pen.", 0, "これは、ペンである。"},
        {"This is a pen.", kPolite, "これは、ペンです。"},
        {"She reads a book in the library.", 0, "彼女は、図書館で本を読む。"},
        {"She reads a book in the library.", kPolite, "彼女は、図書館で本を読みます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_STREQ(output_, c.japanese);
    }
}

// An unknown word at the end is also read with the final period as an
// abbreviation; the plain reading with the period as the sentence's end wins.
TEST_F(RunUnit, AnUnknownLastWordLeavesTheFinalPeriod) {
    ASSERT_EQ(translate("We bought a zorbulator.", 0), 0);
    EXPECT_STREQ(output_, "私たちは、zorbulatorを買った。");
}

// "Today" before a singular verb is the subject, not an adverb before a
// verb group without one: the subjectless reading takes no singular present.
TEST_F(RunUnit, AWordBeforeASingularVerbStaysItsSubject) {
    ASSERT_EQ(translate("Today is less busy than yesterday.", 0), 0);
    EXPECT_EQ(std::string(output_).rfind("今日は", 0), 0u) << output_;
}

// The source words behind the output words of "This is a pen.": the
// complement noun is the predicate and carries the copula in its span.
TEST_F(RunUnit, SpansLeadBackToTheSourceWords) {
    const char* english = "This is a pen.";
    ASSERT_EQ(translate(english, 0), 0);
    auto source_of = [&](const std::string& japanese) {
        for (int i = 0; i < result_.spanCount; ++i) {
            const ResultSpan& s = spans_[i];
            if (s.word < 0 || std::string(output_ + s.start, size_t(s.length)) != japanese)
                continue;
            const ResultWord& w = words_[s.word];
            EXPECT_EQ(w.span, i) << japanese;
            return std::string(english + w.sourceStart, w.sourceLength);
        }
        return std::string("(no span)");
    };
    EXPECT_EQ(source_of("これ"), "This");
    EXPECT_EQ(source_of("ペンである"), "pen");
}

// The run in two steps: every parse of an ambiguous sentence transfers on
// its own, the best first as the one-step run translates it.
TEST_F(RunUnit, ParsesTransferOneByOne) {
    const char* english = "I saw the man with the telescope.";
    const int parses = eng_analyse_unit(english, LOOKUP_FALLBACK, 1, 0, 5);
    ASSERT_GE(parses, 2);
    ASSERT_LE(parses, 5);
    std::vector<std::string> texts;
    for (int i = 0; i < parses; ++i) {
        SetUp();
        ASSERT_EQ(eng_transfer_parse(i, &result_, 0), 0) << i;
        EXPECT_STREQ(result_.sourceText, english);
        ASSERT_GE(gen_generate(&result_, 0), 0);
        texts.emplace_back(output_);
    }
    EXPECT_GE(std::set<std::string>(texts.begin(), texts.end()).size(), 2u);
    EXPECT_EQ(eng_transfer_parse(parses, &result_, 0), ST_BAD_ARG);
    EXPECT_EQ(eng_transfer_parse(-1, &result_, 0), ST_BAD_ARG);
    SetUp();
    ASSERT_EQ(translate(english, 0), 0);
    EXPECT_EQ(output_, texts[0]);
    EXPECT_EQ(eng_analyse_unit("", LOOKUP_FALLBACK, 1, 0, 5), ST_SYNTAX);
    EXPECT_EQ(eng_transfer_parse(0, &result_, 0), ST_BAD_ARG);  // nothing analysed
}

// Set expressions are read whole: a greeting or formula is a sentence of its
// own or stands before one, a phrasal verb takes its object with the particle
// of its Japanese verb, idioms of several words are one preposition,
// determiner or adverb, and modal phrases are the modal they mean, where
// word by word they would be translated apart.
TEST_F(RunUnit, SetExpressionsAreTranslatedWhole) {
    const Case cases[] = {
        {"Good morning.", 0, "おはよう。"},
        {"Thank you very much.", 0, "どうもありがとう。"},
        {"See you tomorrow.", 0, "また明日。"},
        {"Excuse me, he is a doctor.", 0, "すみません、彼は医者である。"},
        {"Thank you for the letter.", 0, "手紙をありがとう。"},
        {"She turned off the radio.", 0, "彼女は、ラジオを消した。"},
        {"She put on a coat.", 0, "彼女は、コートを着た。"},
        {"I looked for the key.", 0, "私は、鍵を探した。"},
        {"He gave up the plan.", 0, "彼は、計画を諦めた。"},
        {"He gave up the plan.", kPolite, "彼は、計画を諦めました。"},
        {"We got up.", 0, "私たちは、起きた。"},
        {"He agrees with me.", 0, "彼は、私に賛成する。"},
        {"They take care of the dog.", 0, "彼らは、犬の世話をする。"},
        {"I look forward to the party.", 0, "私は、パーティを楽しみに待つ。"},
        {"He stood in front of the door.", 0, "彼は、ドアの前に立った。"},
        {"He has a lot of books.", 0, "彼は、たくさんの本を持っている。"},
        {"He came back at once.", 0, "彼は、すぐに戻った。"},
        {"She was able to finish the work.", 0, "彼女は、仕事を終えることができた。"},
        {"I would like a new car.", 0, "私は、新しい車が欲しい。"},
        {"I am afraid he is busy.", 0, "残念ながら彼は、忙しい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        SetUp();  // each case is a new unit
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_STREQ(output_, c.japanese);
    }
}

TEST(RunUnitUnloaded, RefusesToTranslate) {
    eng_unload();
    SentenceResult result{};
    EXPECT_EQ(eng_translate_unit("This is a pen.", LOOKUP_FALLBACK, 0, &result), ST_NO_MEMORY);
    EXPECT_LT(eng_load("/nonexistent/engine/"), 0);
    EXPECT_EQ(eng_translate_unit("This is a pen.", LOOKUP_FALLBACK, 0, &result), ST_NO_MEMORY);
}

}  // namespace
