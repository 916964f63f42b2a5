// The ordering rules over the compiled lexicon: tables of sentences, by the
// construction they show, with English a translator accepts.
#include <gtest/gtest.h>

#include "jesrv/translator.h"
#include "platform/status.h"

namespace {

struct Case {
    const char* japanese;
    const char* english;
};

class JeRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tr_ = new JeTranslator;
        ASSERT_EQ(tr_->Open(SUITE_STAGE_DIR), ST_OK);
        tr_->Learning().enabled = false;
    }
    static void TearDownTestSuite() {
        delete tr_;
        tr_ = nullptr;
    }
    static void check(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            JeSentence s;
            ASSERT_EQ(tr_->Translate(c.japanese, s), ST_OK) << c.english;
            EXPECT_EQ(s.translation, c.english);
        }
    }
    static JeTranslator* tr_;
};
JeTranslator* JeRules::tr_ = nullptr;

TEST_F(JeRules, TopicAndSubjectComeFirstTimesLast) {
    check({
        {"私は毎朝コーヒーを飲みます。", "I drink coffee every morning."},
        {"彼は昨日東京に行きました。", "He went to Tokyo yesterday."},
        {"今日はとても暑いです。", "It is very hot today."},
        {"この本は面白い。", "This book is interesting."},
        {"父は新聞を読んでいます。", "My father is reading the newspaper."},
    });
}

TEST_F(JeRules, ParticlesBecomePrepositions) {
    check({
        {"テーブルの上に本が三冊あります。", "There are three books on the table."},
        {"彼らは海で泳ぎました。", "They swam in the sea."},
        {"猫が庭で寝ている。", "The cat is sleeping in the garden."},
        {"私は来年フランスに行くつもりです。", "I intend to go to France next year."},
    });
}

TEST_F(JeRules, TenseNegationPolitenessAndQuestions) {
    check({
        {"昨日は寒かったです。", "It was cold yesterday."},
        {"あなたは学生ですか。", "Are you a student?"},
        {"何を食べたいですか。", "What do you want to eat?"},
        {"窓を開けてください。", "Please open the window."},
        {"彼女は赤いドレスを着ていた。", "She was wearing the red dress."},
    });
}

TEST_F(JeRules, CountersAndNumerals) {
    check({
        {"部屋に学生が五人いました。", "There were five students in the room."},
        {"会議は十時に始まります。", "The meeting begins at ten o'clock."},
        {"紙を二枚用意してください。", "Please prepare two sheets of paper."},
    });
}

}  // namespace
