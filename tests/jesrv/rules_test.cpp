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
        {"彼の家は駅から遠いです。", "His house is far from the railway station."},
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
        {"彼は本を読まなかった。", "He did not read the book."},
        {"彼女は来ませんでした。", "She did not come."},
        {"あの人は医者ではありません。", "That man is not a doctor."},
        {"彼は学生ではなかった。", "He was not a student."},
        {"バスはもう出ました。", "The bus has already left."},
        {"窓を開けないでください。", "Please do not open the window."},
        {"このバスは駅まで行きますか。", "Does this bus go to the railway station?"},
    });
}

TEST_F(JeRules, InstructionsAndConditions) {
    check({
        {"画面の解像度を変更する。", "Change the resolution of the screen."},
        {"このボタンをクリックすると、ウィンドウが閉じる。",
         "When you click this button, the window closes."},
        {"箱を開けて、中身を確認してください。", "Please open the box and confirm the contents."},
    });
}

TEST_F(JeRules, RelativeClausesComeAfterTheirNoun) {
    check({
        {"私が書いた手紙は長い。", "The letter that I wrote is long."},
        {"昨日買った本を読んだ。", "I read the book bought yesterday."},
    });
}

TEST_F(JeRules, CountersAndNumerals) {
    check({
        {"部屋に学生が五人いました。", "There were five students in the room."},
        {"会議は十時に始まります。", "The meeting begins at ten o'clock."},
        {"紙を二枚用意してください。", "Please prepare two sheets of paper."},
        {"机の上に猫が一匹いる。", "There is one cat on the desk."},
        {"りんごを五個買いました。", "I bought five apples."},
        {"彼女は二十歳です。", "She is 20 years old."},
        {"二〇二〇年に東京へ引っ越した。", "I moved to Tokyo in 2020."},
    });
}

}  // namespace
