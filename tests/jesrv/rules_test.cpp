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
    // Each document's sentences translated in order, as one document.
    static void checkDocuments(const std::vector<std::vector<Case>>& documents) {
        for (const auto& document : documents) {
            JeDiscourse discourse;
            for (const auto& c : document) {
                JeSentence s;
                ASSERT_EQ(tr_->Translate(c.japanese, s, {}, {}, &discourse), ST_OK) << c.english;
                EXPECT_EQ(s.translation, c.english);
            }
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
        // a request to whoever a clause names (方, 人) is made on that condition
        {"ご質問がある方は、事務所に来てください。",
         "If there is a question, please come to the office."},
        {"東京に行く人はここで待ってください。", "If you go to Tokyo, please wait here."},
    });
}

// Clauses joined by て or by a verb's continuative form before a comma are
// joined with and, the first one's subject shared and said once.
TEST_F(JeRules, JoinedClausesShareTheirSubject) {
    check({
        {"彼は本を読んで、手紙を書いた。", "He read the book and wrote a letter."},
        {"彼は本を読み、手紙を書いた。", "He read the book and wrote a letter."},
        // a subject supplied for the first is said once
        {"窓を開け、部屋を掃除します。", "I will open the window and will clean the room."},
    });
}

TEST_F(JeRules, RelativeClausesComeAfterTheirNoun) {
    check({
        {"私が書いた手紙は長い。", "The letter that I wrote is long."},
        {"昨日買った本を読んだ。", "I read the book I bought yesterday."},
        {"実行できないコマンドを表示する。", "Display the command that cannot be executed."},
    });
}

// Messages and manuals have no speaker: no "I" is supplied for them.
TEST_F(JeRules, SoftwareTextSpeaksOfItsObjects) {
    check({
        {"ファイルを削除しました。", "The file was deleted."},
        {"設定を変更します。", "The setting will be changed."},
        {"PNG 画像を開きます。", "The PNG image will be opened."},
        {"このファイルしか読めない。", "Only this file can be read."},
        // the thing done is no doer of the clause joined to it
        {"ファイルを保存して、ウィンドウを閉じます。",
         "The file will be saved and the window will be closed."},
    });
}

TEST_F(JeRules, LatinWordsStandForThemselves) {
    check({
        {"-D オプションを指定してください。", "Please specify the -D option."},
        {"値は TRUE です。", "The value is TRUE."},
    });
    // whatever the sentence becomes, none of its Latin words is lost
    struct Kept {
        const char* japanese;
        std::vector<const char*> words;
    } kept[] = {{"ファイル /etc/passwd を root で読み込めません。", {"/etc/passwd", "root"}},
                {"ＰＮＧ形式の画像を保存する。", {"PNG"}},
                {"gzip コマンドでファイル file.txt を圧縮する。", {"gzip", "file.txt"}},
                {"fd がパイプを参照している。", {"fd "}}};  // never capitalised
    for (const auto& c : kept) {
        JeSentence s;
        ASSERT_EQ(tr_->Translate(c.japanese, s), ST_OK);
        for (const char* w : c.words)
            EXPECT_NE(s.translation.find(w), std::string::npos) << s.translation;
    }
}

TEST_F(JeRules, WordsTakeTheirSoftwareSenses) {
    check({
        {"メッセージを表示する。", "Display the message."},
        {"一時ファイルを削除する。", "Delete the temporary file."},
        {"ユーザーを認証する。", "Authenticate the user."},
        {"パディングを追加する。", "Add the padding."},  // a loanword EDICT lacks
        {"ファイルディスクリプターを閉じる。", "Close the file descriptor."},
    });
}

// Words whose loss was the fault: whatever the rest of the sentence becomes,
// these stand in it.
TEST_F(JeRules, LoanwordsAndOnlyAreNotLost) {
    const Case cases[] = {
        {"ハイバネートキーを押す。", "hibernate key"},  // a katakana word read back
        {"データのみを保存する。", "only"},
    };
    for (const auto& c : cases) {
        JeSentence s;
        ASSERT_EQ(tr_->Translate(c.japanese, s), ST_OK);
        EXPECT_NE(s.translation.find(c.english), std::string::npos) << s.translation;
    }
}

TEST_F(JeRules, OnlyWhetherAndAlso) {
    check({
        {"ファイルが存在するかどうかを確認してください。",
         "Please confirm whether the file exists."},
        {"このコマンドだけを使う。", "Use only this command."},
        {"ファイルも削除します。", "The file will also be deleted."},
        {"彼も本を読む。", "He also reads the book."},
        {"彼も学生です。", "He is also a student."},
        {"非ブロッキングモードを使う。", "Use the non-blocking mode."},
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
        {"会議は5月に始まります。", "The meeting begins in May."},
        // a length of time is said with for
        {"私は2時間勉強しました。", "I studied for two hours."},
        {"彼は3日間休みました。", "He was absent for three days."},
    });
}

// A verbal noun in the potential whose topic is a thing says what can be done
// to it; a person who can do something stays its doer. EDICT's placeholder
// for the object ("return of something") is not said.
TEST_F(JeRules, APotentialSaysWhatCanBeDoneToAThing) {
    check({
        {"この部屋は予約できます。", "This room can be reserved."},
        {"本は事務所に返却できます。", "The book can be returned to the office."},
        {"彼は参加できます。", "He can participate."},
        {"本を返却します。", "I will return the book."},
        {"図書館は休館します。", "The library closes."},
    });
}

TEST_F(JeRules, DatesAndPhrasesAfterTheNoun) {
    check({
        {"図書館は7月10日に休館します。", "The library closes on July 10."},
        {"6月3日の金曜日に会議があります。", "There is a meeting on Friday, June 3."},
        {"図書館は6月1日から再び開きます。", "The library opens again from June 1."},
        {"3階の部屋は静かです。", "The room on the third floor is quiet."},
        {"駅の近くの店は安いです。", "The store near the railway station is cheap."},
        {"父からの手紙を読みました。", "I read the letter from my father."},
        {"これは子供向けの番組です。", "This is a program for children."},
        // a case particle with の: the phrase follows the noun
        {"東京からの電車は遅れました。", "The train from Tokyo was late."},
        {"大阪までの切符を買いました。", "I bought the ticket to Osaka."},
        {"学校からのお知らせ", "The notice from the school"},  // a heading takes no stop
    });
}

// Set phrases: an apology and what it is for, an object and verb the lexicon
// lists together, the humble お before a verb, a verbal noun's "of" phrase.
TEST_F(JeRules, ApologiesAndSetPhrases) {
    check({
        {"申し訳ありません。", "I am sorry."},
        {"遅れて申し訳ありません。", "I am sorry that I was late."},
        {"ご迷惑をおかけしました。", "I caused trouble."},
        {"彼はこの絵を描いた。", "He drew this picture."},  // not the set phrase: this picture
        {"店は明日休業します。", "The store will suspend business tomorrow."},
        // 教える tells what is known and teaches what is learnt
        {"お名前を教えてください。", "Please tell me your name."},
        {"彼は数学を教える。", "He teaches mathematics."},
    });
}

// What a verb of making brings into being is new to the reader: a letter.
TEST_F(JeRules, WhatIsMadeIsNew) {
    check({
        {"ご質問がある方は、図書館に手紙を書いてください。",
         "If there is a question, please write a letter to the library."},
        {"母はケーキを作りました。", "My mother made a cake."},
    });
}

// A clause before 必要がある says what is needed: need to, need not.
TEST_F(JeRules, ANeedIsSaidWithNeedTo) {
    check({
        {"明日東京に行く必要があります。", "I need to go to Tokyo tomorrow."},
        {"彼は東京に行く必要はない。", "He does not need to go to Tokyo."},
        {"ファイルを保存する必要がある。", "The file needs to be saved."},
    });
}

TEST_F(JeRules, QuantitiesAndAlsoOnTheObject) {
    check({
        {"彼は本をたくさん読みました。", "He read many books."},
        {"ケーキも食べました。", "I also ate the cake."},  // も on what is acted on
        {"職員一同が参加しました。", "All the staff members participated."},
    });
}

// A notice speaks for the ones who give it: what they do humbly is said with
// "we", what is done to a thing with nobody named is said of the thing.
TEST_F(JeRules, ANoticeSpeaksAsWeOrOfTheThingDone) {
    checkDocuments({
        {
            {"図書館からのお知らせ", "The notice from the library"},
            {"図書館は5月に2週間休館します。", "The library closes in May for two weeks."},
            {"その間に壁を塗り替え、屋根を修理します。",
             "The wall will be repainted in the meanwhile and the roof will be repaired."},
            {"子供向けの新しい本もたくさん購入しました。",
             "Many new books for children were also purchased."},
            {"ご迷惑をおかけして申し訳ありません。", "We are sorry that we caused trouble."},
        },
        {
            {"店からのお知らせ", "The notice from the store"},
            {"明日は休業いたします。", "We will suspend business tomorrow."},
            {"お詫び申し上げます。", "We apologize."},
        },
        {
            {"事務所からのお知らせ", "The notice from the office"},
            {"来週エレベーターを点検します。", "The elevator will be inspected next week."},
        },
        {
            {"図書館からのお知らせ", "The notice from the library"},
            {"当館は月曜日に休館いたします。", "We close on Monday."},
            {"鍵の返却をお願いいたします。", "We request the return of the key."},
        },
        // the ones who write name themselves with 当 or 弊 in any text
        {
            {"当店は明日休業いたします。", "We will suspend business tomorrow."},
        },
        // the same sentence outside a notice keeps its speaker
        {
            {"その間に壁を塗り替え、屋根を修理します。",
             "I will repaint the wall in the meanwhile and will repair the roof."},
        },
    });
}

// A sentence with no subject and no topic of its own continues the topic of
// the one before, when its verb fits it: a thing opens, ends or is; a person
// does. A thing does not become the doer of what a person does.
TEST_F(JeRules, TheTopicOfTheSentenceBeforeIsTheSubject) {
    checkDocuments({
        {{"図書館は5月に休館します。", "The library closes in May."},
         {"10時に開きます。", "It opens at ten o'clock."}},
        {{"会議は十時に始まります。", "The meeting begins at ten o'clock."},
         {"五時に終わります。", "It ends at five o'clock."}},
        {{"彼は学生です。", "He is a student."},
         {"毎日図書館で勉強します。", "He studies in the library every day."}},
        {{"父は新聞を読んでいます。", "My father is reading the newspaper."},
         {"毎朝コーヒーを飲みます。", "He drinks coffee every morning."}},
        // a thing is no one who studies or goes; a time is a topic of its own
        {{"駅は遠いです。", "The railway station is far."},
         {"毎日バスで行きます。", "I go by bus every day."}},
        {{"図書館は駅の近くにあります。", "The library is near the railway station."},
         {"毎日そこで勉強します。", "I study there every day."}},
        {{"私は本を読みます。", "I read the book."},
         {"今日はとても暑いです。", "It is very hot today."}},
    });
    // translated alone, a sentence has no topic before it
    JeSentence alone, after;
    JeDiscourse discourse;
    ASSERT_EQ(tr_->Translate("図書館は5月に休館します。", after, {}, {}, &discourse), ST_OK);
    ASSERT_EQ(tr_->Translate("10時に開きます。", after, {}, {}, &discourse), ST_OK);
    ASSERT_EQ(tr_->Translate("10時に開きます。", alone), ST_OK);
    EXPECT_FALSE(alone.translation.starts_with("It ")) << alone.translation;
    // a paragraph forgets the topic
    discourse.Paragraph();
    ASSERT_EQ(tr_->Translate("10時に開きます。", after, {}, {}, &discourse), ST_OK);
    EXPECT_EQ(after.translation, alone.translation);
}

}  // namespace
