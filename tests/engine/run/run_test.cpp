#include "engine/run/run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "dict/lookup/token.h"
#include "engine/gen/walk.h"
#include "engine/run/owned_result.h"
#include "engine/stages/forest.h"
#include "engine/stages/services.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int kPolite = 0x8;

struct Case {
    const char* english;
    int unitFlags;
    const char* japanese;
};

// Translates as in a technical document while it lives.
struct TechnicalDocument {
    TechnicalDocument() { eng_state().technicalDocument = true; }
    ~TechnicalDocument() { eng_state().technicalDocument = false; }
};

// The engine loaded once over the staged data for all cases.
class RunUnit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(eng_load(SUITE_STAGE_DIR "/sys/"), 0); }
    static void TearDownTestSuite() { eng_unload(); }

    void SetUp() override { owned_.bind(); }

    // Translates text as a new unit (its result header fresh).
    int translate(const char* text, int unitFlags) {
        return eng_translate_unit(text, LOOKUP_FALLBACK, unitFlags, &owned_.fresh());
    }

    // Translates every case and compares the output with its Japanese.
    void expect_translations(std::span<const Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
            ASSERT_EQ(translate(c.english, c.unitFlags), 0);
            EXPECT_STREQ(output_, c.japanese);
        }
    }

    // Translates every case and finds its Japanese within the output: the
    // part that shows the construction.
    void expect_parts(std::span<const Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
            ASSERT_EQ(translate(c.english, c.unitFlags), 0);
            EXPECT_NE(std::string_view(output_).find(c.japanese), std::string_view::npos)
                << output_;
        }
    }

    OwnedResult owned_;
    SentenceResult& result_ = owned_.result();
    const char* const output_ = owned_.output();
    const ResultWord* const words_ = owned_.words();
    const ResultSpan* const spans_ = owned_.spans();
};

TEST_F(RunUnit, TranslatesPlainAndPoliteSentences) {
    const Case cases[] = {
        {"This is a pen.", 0, "これはペンである。"},
        {"This is a pen.", kPolite, "これはペンです。"},
        {"She reads a book in the library.", 0, "彼女は図書館で本を読む。"},
        {"She reads a book in the library.", kPolite, "彼女は図書館で本を読みます。"},
        // The negation of not and never is the verb's, also in a command: a
        // prohibition is てはいけない in the plain style, ないでください when
        // polite or pleaded; an adjective has no such form.
        {"He never reads books.", kPolite, "彼は決して本を読みません。"},
        {"Do not open the door.", 0, "ドアを開けてはいけない。"},
        {"Do not open the door.", kPolite, "ドアを開けないでください。"},
        {"Please do not open the door.", 0, "ドアを開けないでください。"},
        {"Never read this letter.", 0, "決してこの手紙を読んではいけない。"},
        {"Don't be late.", 0, "遅れてはいけない。"},
        {"Don't be late.", kPolite, "遅れないでください。"},
        // be without a complement: ある for things, いる for people and
        // animals, the place with に.
        {"He is at home.", 0, "彼は家にいる。"},
        {"The book is on the table.", kPolite, "その本はテーブルの上にあります。"},
        // An adjective completing a verb of becoming or making is continuative.
        {"It is getting dark.", 0, "暗くなっている。"},
        {"The room became quiet.", 0, "その部屋は静かになった。"},
        {"He became rich.", 0, "彼は金持ちになった。"},
        {"There was a man in the room.", 0, "部屋に男がいた。"},
        // "no" denies the being or the having, as not does, and writes nothing;
        // a room where nothing is is its topic.
        {"There is no milk in the fridge.", 0, "冷蔵庫に牛乳がない。"},
        {"There were no people in the room.", kPolite, "部屋には人々がいませんでした。"},
        {"I have no money.", 0, "私はお金を持っていない。"},
        // An adverbial clause ends in its conjunction (if: the conditional
        // form) with its subject in が; the "it" of weather verbs is left out.
        {"If you are busy, I will come tomorrow.", 0, "あなたが忙しければ、私は明日来る。"},
        {"When I was young, he lived here.", kPolite,
         "私が若かったとき、彼はここに住んでいました。"},
        {"It rains.", 0, "雨が降る。"},
        // A clause after the main clause that the parse joined as a conjunct
        // goes first all the same, its conjunction after its predicate.
        {"He was late because the train stopped.", 0, "列車が止まったので、彼は遅れた。"},
        {"The train had already left when we arrived.", kPolite,
         "私たちが着いたとき、列車はすでに出発していました。"},
        // Clauses joined by so and but keep their order, the first ending in
        // the conjunction's particle, and neither is a question.
        // Its subject is left out when it repeats the pronoun of the main
        // clause, whose subject both share and which comes first.
        {"When I was young, I lived here.", 0, "若かったとき、私はここに住んでいた。"},
        {"Even if it rains, we will go.", 0, "たとえ雨が降っても、私たちは行く。"},
        // A command waits for what its when-clause says: たら, not とき.
        {"Turn off the light when you leave the room.", 0, "部屋を出たら、明かりを消しなさい。"},
        {"Please write to me when you arrive.", kPolite, "着いたら、私に手紙を書いてください。"},
        // A noun predicate supposed is なら, also the were of a wish.
        {"If I were you, I would accept the offer.", 0,
         "私があなたなら、申し出を受け入れるだろう。"},
        {"He went to school without eating breakfast.", 0, "彼は朝食を食べずに学校に行った。"},
        {"It was raining, so we stayed at home.", 0, "雨が降っていたので、私たちは家にいた。"},
        {"I called her, but she did not answer.", 0, "私は彼女に電話したが、彼女は答えなかった。"},
        // 誰も and 何も carry their own も: no case particle, no topic comma.
        {"Nobody knows the answer.", 0, "誰も答えを知らない。"},
        {"She said nothing.", kPolite, "彼女は何も言いませんでした。"},
        // ... and so do anything and anyone under a negation; in a question
        // anything stays 何か.
        {"I didn't see anything.", 0, "私は何も見なかった。"},
        {"He doesn't know anybody here.", 0, "彼はここで誰も知らない。"},
        {"Did you see anything?", 0, "あなたは何かを見たか。"},
        // The perfect: the past, but ている for a passive, negated or stative
        // verb, ていた for the past perfect.
        {"The book has been translated.", 0, "その本は翻訳されている。"},
        {"We haven't eaten lunch yet.", 0, "私たちはまだ昼食を食べていない。"},
        {"They have lived here.", kPolite, "彼らはここに住んでいます。"},
        {"She had finished the work.", 0, "彼女は仕事を終えていた。"},
        // know states what one knows with ている, but its negation is plain.
        {"I know his name.", 0, "私は彼の名前を知っている。"},
        {"I knew her.", kPolite, "私は彼女を知っていました。"},
        {"I don't know him.", 0, "私は彼を知らない。"},
        {"I didn't know that.", kPolite, "私はそれを知りませんでした。"},
        // A length of time counts its unit (3日間, 3時間; 間 after a unit of
        // one kanji) and takes no particle after for; a month is written with digits and takes に
        // after in.
        {"She stayed there for three days.", 0, "彼女はそこに3日間滞在した。"},
        {"I waited for three hours.", kPolite, "私は3時間待ちました。"},
        {"I will go in June.", 0, "私は6月に行く。"},
        // stay: 滞在する at a place or for a time, else 残る.
        {"We stayed at a hotel.", 0, "私たちはホテルに滞在した。"},
        {"I stayed there for two days.", 0, "私はそこに2日間滞在した。"},
        {"He came in May.", 0, "彼は5月に来た。"},
        // Frequency before manner, both before the verb.
        {"He always comes early.", 0, "彼はいつも早く来る。"},
        // After the verb the later adverb is the wider one and comes first; a
        // word of degree stays before the adverb it strengthens.
        {"He runs fast now.", 0, "彼は今速く走る。"},
        {"He drives very carefully.", kPolite, "彼はとても注意深く運転します。"},
        // Verbs joined by and keep their order, the earlier ones in the て
        // form; an object of the last alone goes before them all.
        {"She reads and writes English.", 0, "彼女は英語を読んで書く。"},
        {"He sings and dances.", kPolite, "彼は歌って踊ります。"},
        {"Paint the walls and repair the roof.", kPolite, "壁を塗って屋根を修理してください。"},
        // A possessor that is the subject itself is left out; another one stays.
        {"Have you finished your homework?", 0, "あなたは宿題を終えたか。"},
        {"She washed her hands.", kPolite, "彼女は手を洗いました。"},
        {"I read his book.", 0, "私は彼の本を読む。"},
        // A that-clause without a slot of its own is a こと clause; that itself
        // writes nothing.
        {"I know that you are busy.", 0, "私はあなたが忙しいことを知っている。"},
        // Its subject is left out when it repeats the pronoun above it.
        {"I think that I am right.", 0, "私は正しいと思う。"},
        {"I think that he is right.", kPolite, "私は彼が正しいと思います。"},
        // What one is sure of is said, with と.
        {"I am sure that he will come.", 0, "私は彼が来ると確信している。"},
        // The possessor passive of a whose clause: the possessed noun takes を
        // (the corpus reference of this sentence: call the police is 電話する).
        {"The woman whose bag was stolen called the police.", 0,
         "かばんを盗まれた女性は警察に電話した。"},
        // when right after an object that is a time opens a relative clause on
        // it; after any other object, a clause of time.
        {"I remember the day when you were born.", 0, "私は、あなたが生まれた日を覚えている。"},
        {"He closed the door when he left the room.", 0, "彼は、部屋を出たとき、ドアを閉めた。"},
        // everything or anything with a relative clause as the subject: what
        // the clause names (こと for what is said or done, else もの), the
        // pronoun floating after it.
        {"Everything that she told me was true.", 0, "彼女が私に話したことはすべて本当だった。"},
        {"Everything that we bought was expensive.", 0, "私たちが買ったものはすべて高価だった。"},
        {"Is there anything that I can do?", 0, "私ができることが何かあるか。"},
        // let + object + verb is the verb's causative; the object takes に when
        // the verb has an object of its own.
        {"Let him go.", 0, "彼を行かせなさい。"},
        // let me asks leave, as please does, in either style.
        {"Let me go.", 0, "行かせてください。"},
        {"Let me read the letter.", kPolite, "手紙を読ませてください。"},
        {"He let his son drive the car.", kPolite, "彼は息子に車を運転させました。"},
        // want to: たい of the speaker, たがっている of anyone else.
        {"I want to buy a car.", 0, "私は車を買いたい。"},
        {"He wanted to go home.", kPolite, "彼は帰りたがっていました。"},
    };
    expect_translations(cases);
}

// A topic is set off by a comma only where it or the rest of its clause is
// long, or where that rest holds a clause and is more than a few words.
// In the polite style only the main clause is polite: clauses joined by and
// under if are both the condition and stay plain (所有して、…なければ、), however
// the parse joins the second, and the main clause after them ends in ます.
TEST_F(RunUnit, ClausesJoinedInAConditionStayPlainInThePoliteStyle) {
    const char* const sentences[] = {
        "If the caller owns the file and the file is not locked, the revision is appended.",
        "If the user owns the directory and the directory is not empty, the command fails.",
        "If the server owns the socket and the socket is not closed, the client waits.",
        "If the shop is open and she has no money, she goes home.",
    };
    for (const char* english : sentences) {
        SCOPED_TRACE(english);
        ASSERT_EQ(translate(english, kPolite), 0);
        const std::string_view out(output_);
        const std::size_t comma = out.rfind("、");
        ASSERT_NE(comma, std::string_view::npos) << out;
        const std::string_view condition = out.substr(0, comma);
        EXPECT_EQ(condition.find("ません"), std::string_view::npos) << out;
        EXPECT_EQ(condition.find("ます"), std::string_view::npos) << out;
        EXPECT_TRUE(out.ends_with("ます。")) << out;
    }
}

TEST_F(RunUnit, SetsOffALongTopicOrOneBeforeALongRest) {
    const Case cases[] = {
        {"I am a student.", 0, "私は学生である。"},
        {"I know that you are busy.", 0, "私はあなたが忙しいことを知っている。"},
        {"The man who lives next to the station is a doctor.", 0,
         "駅の隣に住んでいる男は、医者である。"},
        {"We will meet our new teacher at the station in front of the old library tomorrow.", 0,
         "私たちは、明日古い図書館の前の駅で新しい先生に会う。"},
        {"I stayed at home because I had a cold.", 0, "私は、風邪をひいていたので家にいた。"},
    };
    expect_translations(cases);
}

// Word choice that the lexicon makes: counted units take their own counter
// form, "for" a duration writes nothing, and adjectives, names and
// participles read as a translator would write them.
TEST_F(RunUnit, ChoosesTheUsualWords) {
    const Case cases[] = {
        // A number keeps the unit entry of a time unit, a language or a
        // country, though the noun alone takes its first entry.
        {"I waited for 20 minutes.", 0, "私は20分待った。"},
        // Having an illness is the state of having caught it.
        {"My son has a cold.", 0, "息子は風邪をひいている。"},
        // A building stands where it is built; a prize is won, a game won at.
        {"The building stands on a hill.", 0, "その建物は丘に建っている。"},
        {"He won an award.", 0, "彼は賞を勝ち取った。"},
        {"We won the game.", 0, "私たちは試合に勝った。"},
        // One graduates from a school with を (a slot that asks for from).
        {"She graduated from college.", 0, "彼女は大学を卒業した。"},
        {"It took two weeks.", 0, "2週間かかった。"},
        {"He stayed for 2 months.", 0, "彼は2か月滞在した。"},
        {"I can speak three languages.", 0, "私は3か国語を話せる。"},
        {"He visited 3 countries.", 0, "彼は3か国を訪問した。"},
        {"The country is large.", 0, "国は大きい。"},
        // work after a possessive is the noun, not a verb after an object.
        {"He finished his work.", 0, "彼は仕事を終えた。"},
        // good said of a player or a performer is うまい.
        {"He is a good player.", 0, "彼はうまい選手である。"},
        // strong said of a person is 力が強い, of a drink 濃い, of anything else 強い.
        {"He is tall and strong.", kPolite, "彼は背が高くて力が強いです。"},
        {"The coffee is too strong.", 0, "そのコーヒーは濃すぎる。"},
        {"I need two sheets of paper.", 0, "私は紙2枚が必要である。"},
        {"The ticket is 2,500 yen.", 0, "その切符は2,500円である。"},
        {"I bought it for my mother.", 0, "私は母のためにそれを買った。"},
        // Months in figures, with に; "in" an office or an accident stays で
        // (an action matches TIME through the links of MOMENT).
        {"The president will visit Japan in June.", 0, "大統領は6月に日本を訪問する。"},
        {"He works in the office.", 0, "彼は事務所で働いている。"},
        // well after an intransitive verb is the adverb, not the noun (of a skill: 上手に).
        {"He sings well.", 0, "彼は上手に歌う。"},
        // State adjectives are ている forms (not 開いたである); the
        // participle of bear is 生まれた.
        {"I wasn't tired.", 0, "私は疲れていなかった。"},
        {"The shop was not open.", 0, "その店は開いていなかった。"},
        {"I was surprised.", 0, "私は驚いていた。"},
        {"She was born in Osaka.", 0, "彼女は大阪で生まれた。"},
        // A nationality said of a person is the people; before a noun it is
        // the country's.
        {"He is Japanese.", 0, "彼は日本人である。"},
        {"The Japanese car is fast.", 0, "日本の車は速い。"},
        // Adjectives whose equivalent depends on what they are said of.
        {"I'm fine.", 0, "私は元気である。"},
        {"The water is cold.", 0, "水は冷たい。"},
        {"The room was hot.", 0, "その部屋は暑かった。"},
        {"The soup is hot.", 0, "そのスープは熱い。"},
        {"I am free tomorrow.", 0, "私は明日暇である。"},
        {"The ticket is free.", 0, "その切符は無料である。"},
        {"He is old.", 0, "彼は年をとっている。"},
        {"This house is old.", 0, "この家は古い。"},
        {"The building is tall.", 0, "その建物は高い。"},
        {"This bread is hard.", 0, "このパンは固い。"},
        {"The exam was hard.", 0, "試験は難しかった。"},
        // ... and whose subject keeps the sense they accept: a dish that is
        // delicious is food (料理), a dish that is washed tableware (皿).
        {"This dish is delicious.", 0, "この料理は美味しい。"},
        {"I washed the dishes.", 0, "私は皿を洗った。"},
        // walk without a goal is still the intransitive 歩く.
        {"We walked along the river.", 0, "私たちは川に沿って歩いた。"},
        // parents is 両親 (one 親 is a parent), brothers and sisters 兄弟 and
        // 姉妹 (one brother 兄); kind as a predicate is the adjective.
        {"My parents are kind.", 0, "両親は親切である。"},
        {"My brother is taller than me.", 0, "兄は私より背が高い。"},
        // Having family is being: the one who has them takes には.
        {"She has three sisters.", 0, "彼女には姉妹が3人いる。"},
        // The plural of a people's name is the people, not the language.
        {"The Germans won.", 0, "ドイツ人は勝った。"},
        // Lexicon entries that used to leave the sentence to the fallback or
        // to a word-by-word reading: outside as an adverb, restart, the same
        // as a noun phrase (which leaves same before a noun an adjective),
        // stay at home, last week and the post office.
        {"It is raining outside.", 0, "外は雨が降っている。"},
        {"Restart the computer.", 0, "コンピュータを再起動しなさい。"},
        {"I want the same.", 0, "私は同じものが欲しい。"},
        {"I have the same color.", 0, "私は同じ色を持っている。"},
        {"We stayed at home.", 0, "私たちは家にいた。"},
        {"They are not at home.", 0, "彼らは家にいない。"},
        {"I visited him last week.", 0, "私は先週彼を訪ねた。"},
        // visit a person is 訪ねる, a place 訪問する; at the office is the
        // place (事務所), not the post held.
        {"I visited Kyoto last year.", 0, "私は去年京都を訪問した。"},
        {"He is at the office.", 0, "彼は事務所にいる。"},
        // The sun rises from its direction: 東から昇る.
        {"The sun rises in the east.", 0, "太陽は東から昇る。"},
        // A shop or a firm sells what it has for sale: 売っている.
        {"The shop sells fresh fruit.", 0, "その店は新鮮な果物を売っている。"},
        {"He sold his car.", 0, "彼は車を売った。"},
        {"I lost my credit card.", 0, "私はクレジットカードをなくした。"},
        // A person absent stays away (欠席する), a thing absent is missing.
        {"Some of the students were absent.", 0, "学生の何人かは欠席した。"},
        {"She is absent today.", 0, "彼女は今日欠席している。"},
        {"The thumb is absent.", 0, "親指は欠けている。"},
        {"The store is next to the post office.", 0, "その店は郵便局の隣にある。"},
        {"The watch is water resistant.", 0, "その腕時計は防水である。"},
        // by a day is the deadline, by anything else the agent or the means:
        // a person or an animal that acts takes に, a maker or a thing によって;
        // a greeting that is a question gets its か once.
        {"Finish the work by Friday.", 0, "金曜日までに仕事を終えなさい。"},
        {"The letter was written by my mother.", 0, "その手紙は母によって書かれた。"},
        {"The window was broken by a boy.", 0, "窓は少年に壊された。"},
        {"He was bitten by a dog.", 0, "彼は犬にかまれた。"},
        {"The house was destroyed by the storm.", 0, "その家は嵐によって破壊された。"},
        {"How are you?", 0, "元気か。"},
        // The words of manuals: a device is connected (接続する), a rope or
        // hands joined (つなぐ); a part comes off (取り外す), clothing is taken
        // off (脱ぐ), an accessory undone (外す), anything else taken away.
        {"Connect the printer.", 0, "プリンタを接続しなさい。"},
        {"Connect the cable to the computer.", 0, "コンピュータにケーブルを接続しなさい。"},
        {"Remove the battery.", 0, "電池を取り外しなさい。"},
        {"Remove the hat.", 0, "帽子を脱ぎなさい。"},
        {"She removed her ring.", 0, "彼女は指輪を外した。"},
        {"Remove the dishes.", 0, "皿を取り除きなさい。"},
        // The back and the window of what they belong to: a machine's back is
        // its 背面, a program's window a ウィンドウ; a house's window stays 窓.
        {"Open the back of the camera.", 0, "カメラの背面を開けなさい。"},
        {"The window of the program is small.", 0, "そのプログラムのウィンドウは小さい。"},
        {"The window of the house is open.", 0, "その家の窓は開いている。"},
        // A screen is a machine's, known from the setting: no その.
        {"The screen is too small.", 0, "画面は小さすぎる。"},
        // Work that is saved is the data worked on; keep away from is
        // 遠ざける, keep from a plain from-phrase stays 保つ.
        {"He saved his work.", 0, "彼は作業中のデータを保存した。"},
        {"Keep the medicine away from children.", 0, "子供から薬を遠ざけなさい。"},
    };
    expect_translations(cases);
}

TEST_F(RunUnit, VerbsTakeTheTenseAndFrameOfTheirJapanese) {
    const Case cases[] = {
        // Liking, loving, hating, needing and understanding are predicates
        // with が; a person loved is 愛している, and the passive is 愛される.
        {"Tom likes music.", 0, "トムは音楽が好きである。"},
        {"Tom likes music.", kPolite, "トムは音楽が好きです。"},
        {"I do not like fish.", 0, "私は魚が好きでない。"},
        {"She liked the film.", 0, "彼女は映画が好きだった。"},
        {"I love music.", 0, "私は音楽が大好きである。"},
        {"She loves her children.", 0, "彼女は子供を愛している。"},
        {"This song is loved by young people.", 0, "この歌は若い人々に愛されている。"},
        {"I hate rain.", 0, "私は雨が嫌いである。"},
        {"I need a new computer.", 0, "私は新しいコンピュータが必要である。"},
        {"I do not understand.", 0, "私はわからない。"},
        // An activity in progress without an object is its noun and する;
        // with an object, in another sense or in any other form, the verb.
        {"We were eating when he came.", 0, "彼が来たとき、私たちは食事をしていた。"},
        {"He is eating an apple.", 0, "彼はりんごを食べている。"},
        {"He is working.", kPolite, "彼は仕事をしています。"},
        // A transitive verb in progress without its object is the verb, also
        // where the lexicon has its -ing form as a noun; an -ing object of a
        // verb is a gerund with its own object.
        {"I am writing.", 0, "私は書いている。"},
        {"They are fighting.", 0, "彼らは戦っている。"},
        {"Is he sleeping?", 0, "彼は眠っているか。"},
        {"She enjoys playing tennis.", 0, "彼女はテニスをすることを楽しむ。"},
        // What one remembers doing was done before: the past.
        {"I remember meeting her in Paris.", 0, "私はパリで彼女に会ったことを覚えている。"},
        {"The machine is working.", 0, "機械は動いている。"},
        // A meal cooked is made (作る); cooking alone is 料理する.
        {"I cooked breakfast.", 0, "私は朝食を作った。"},
        {"He is cooking.", 0, "彼は料理している。"},
        // Losing a thing is なくす; a job or a chance 失う.
        {"I lost my keys.", 0, "私は鍵をなくした。"},
        {"He lost his job.", 0, "彼は仕事を失った。"},
        // A passive that Japanese says with a verb of its own.
        {"He was injured in the accident.", 0, "彼は事故でけがをした。"},
        {"The hotel is located near the station.", 0, "そのホテルは駅の近くに位置している。"},
        // A present passive says what holds (ている), unless an auxiliary
        // or an adverb of frequency says when it is done; the past stays.
        {"English is spoken in many countries.", 0, "英語は多くの国で話されている。"},
        {"The data is stored on the server.", kPolite, "データはサーバーに保存されています。"},
        {"This room is cleaned every day.", 0, "この部屋は毎日掃除される。"},
        {"The meeting will be held next Monday.", 0, "会議は来週の月曜日に開催される。"},
        {"This house was built in 1950.", 0, "この家は1950年に建てられた。"},
        // Giving to the speaker is くれる, to anyone else あげる.
        {"She gave me a book.", 0, "彼女は私に本をくれた。"},
        {"She gave it to me.", 0, "彼女は私にそれをくれた。"},
        {"She gave him a book.", 0, "彼女は彼に本をあげた。"},
        // Verbs of lasting states: resembling (with に), containing, wearing.
        {"He resembles his father.", 0, "彼は父親に似ている。"},
        {"She wears a hat.", 0, "彼女は帽子をかぶっている。"},
        // A state verb's ている is for what holds: not after can, must or
        // will, nor in a command; a supposition keeps it.
        {"You can live here.", 0, "ここに住める。"},
        {"He will work at a bank.", 0, "彼は銀行で働く。"},
        {"Love your neighbor.", 0, "隣人を愛しなさい。"},
        {"She may know the answer.", 0, "彼女は答えを知っているかもしれない。"},
        // Working at a place is a lasting state (ている); working alone is
        // not. The place of living and of arriving takes に.
        {"He works at a bank.", kPolite, "彼は銀行で働いています。"},
        {"He works in Osaka.", 0, "彼は大阪で働いている。"},
        {"He works on Saturdays.", 0, "彼は土曜日に働く。"},
        {"We live in a small town.", 0, "私たちは小さい町に住んでいる。"},
        {"He lives in London.", 0, "彼はロンドンに住んでいる。"},
        {"I want to live in Tokyo.", 0, "私は東京に住みたい。"},
        // here and there: に where something is, lives or comes to, で
        // where something is done.
        {"Wait here.", kPolite, "ここで待ってください。"},
        {"He has lived here for ten years.", 0, "彼はここに10年間住んでいる。"},
        {"Put it here.", 0, "ここにそれを置きなさい。"},
        // ... the place named by at, in or on only: other prepositions keep
        // their own text.
        {"We live near the station.", 0, "私たちは駅の近くに住んでいる。"},
        {"He arrived from Tokyo.", 0, "彼は東京から着いた。"},
        {"We arrived at the station.", 0, "私たちは駅に着いた。"},
        {"She arrived in Tokyo.", 0, "彼女は東京に着いた。"},
        {"I got to the station at nine.", 0, "私は9時に駅に着いた。"},
        // A linking verb takes a noun with に and an adjective in its
        // continuative form; a verb's state joins in ように.
        {"He became a teacher.", 0, "彼は教師になった。"},
        {"She became famous.", 0, "彼女は有名になった。"},
        {"He looks young.", 0, "彼は若く見える。"},
        {"You look tired.", 0, "あなたは疲れているように見える。"},
        {"The news made her happy.", 0, "ニュースは彼女を幸せにした。"},
        // A to-infinitive is the verb's object (ことを; decided on: ことに;
        // promised: と) or, after a verb without one, a purpose (ために), never
        // a verb joined in a row; after an interrogative, what would do well
        // (ばよいか); not knowing it is わからない.
        {"She decided to study abroad.", 0, "彼女は留学することに決めた。"},
        {"He promised to call me.", 0, "彼は私に電話すると約束した。"},
        {"He works to study English.", 0, "彼は英語を勉強するために働く。"},
        // After a verb of going, a purpose is the verb's stem and に; so is
        // what one goes doing.
        {"They went fishing.", 0, "彼らは釣りに行った。"},
        {"We went to the park to play tennis.", 0, "私たちは、公園にテニスをしに行った。"},
        // A command to go and do a thing is one too; a command that says
        // more (where to go, what to click) is done for its purpose, には.
        {"Go to work.", 0, "働きに行きなさい。"},
        {"Return to check the results.", 0, "結果を確認しに戻りなさい。"},
        {"Go to the settings page to change it.", 0,
         "それを変えるには、設定ページまで行きなさい。"},
        {"I don't know what to do.", 0, "私は何をすればよいかわからない。"},
        // Indirect questions end in か, over the verb's own clause text (説明する: と).
        {"I don't know what he said.", 0, "私は、彼が何を言ったか知らない。"},
        {"We know how much it costs.", 0, "私たちはそれがいくらかかるか知っている。"},
        {"She explained how the machine works.", 0, "彼女は、機械がどのように動くか説明した。"},
        // Purpose in several words: in order to, for the purpose of + gerund.
        {"She studies every day in order to pass the exam.", 0,
         "彼女は、毎日試験に合格するために勉強する。"},
        {"This room is used for the purpose of storing books.", 0,
         "この部屋は本を保管するために使われている。"},
        // A past participle after its noun is a passive in the past.
        {"The letters written by the soldiers were published.", 0,
         "兵士たちによって書かれた手紙は発表された。"},
        // A preposition before a relative pronoun writes nothing.
        {"The team in which she works is small.", 0, "彼女が働くチームは小さい。"},
        // A relative clause after a comma inside the clause modifies its
        // noun.
        {"The man, who lives here, is a doctor.", 0, "ここに住んでいる男は医者である。"},
        // A parenthesis on a noun follows it in brackets.
        {"The teacher (my father) is tall.", 0, "先生（父）は背が高い。"},
        {"My brother, a doctor, lives in Tokyo.", 0, "兄（医者）は東京に住んでいる。"},
        {"I know what to say.", 0, "私は何を言えばよいか知っている。"},
        // "it" standing for a clause after the predicate: the clause is the
        // subject, with のは.
        {"It is important to read books.", 0, "本を読むのは重要である。"},
        {"It is true that he left the company.", 0, "彼が会社を去ったのは本当である。"},
        // A state reported after a past verb is in the present; an event
        // keeps its past.
        {"I thought that he was right.", 0, "私は彼が正しいと思った。"},
        {"He said that he went to the store.", 0, "彼は、店に行ったと言った。"},
        // The perfect with ever, never, before or been to is experience;
        // with just, a completion just now. Other perfects read as the past.
        {"Have you ever been to Kyoto?", 0, "あなたは京都に行ったことがあるか。"},
        {"Have you ever been to Kyoto?", kPolite, "あなたは京都に行ったことがありますか。"},
        {"I have never seen snow.", 0, "私は一度も雪を見たことがない。"},
        {"I have read this book before.", 0, "私は以前にこの本を読んだことがある。"},
        {"We have just finished the report.", 0, "私たちはちょうど報告を終えたところである。"},
        {"He had just left.", 0, "彼はちょうど去ったところだった。"},
        // The perfect of a loss or a mishap regrets it: てしまう; denied it
        // does not.
        {"I have lost my wallet.", 0, "私は財布をなくしてしまった。"},
        {"He had forgotten her name.", 0, "彼は彼女の名前を忘れてしまっていた。"},
        {"I have not lost my key.", 0, "私は鍵をなくしていない。"},
        // A thing being repaired is in the middle of it: 修理中; a person
        // being watched and an act with its agent keep the passive.
        {"The road is being repaired.", 0, "その道路は修理中である。"},
        {"The road was being repaired.", kPolite, "その道路は修理中でした。"},
        {"He is being watched.", 0, "彼は見られている。"},
        {"The car is being repaired by my father.", 0, "車は父に修理されている。"},
        {"I have read this book.", 0, "私はこの本を読んだ。"},
        // will: a state at a time to come, or what "it" will do, is supposed
        // (だろう); an event to come is the plain present.
        {"I will have finished the work by Friday.", 0, "私は金曜日までに仕事を終えているだろう。"},
        {"It will rain tomorrow.", kPolite, "明日は雨が降るでしょう。"},
        {"We will meet at the station.", 0, "私たちは駅で会う。"},
        // be going to is the speaker's or another person's intention.
        {"I am going to study tonight.", 0, "私は今夜勉強するつもりである。"},
        {"I am going to study tonight.", kPolite, "私は今夜勉強するつもりです。"},
        {"I was going to call you.", 0, "私はあなたに電話するつもりだった。"},
        // ... and with "it", of the weather too, a prediction (rain is a verb
        // after to).
        {"It is going to rain.", 0, "雨が降るだろう。"},
        {"It's going to snow tomorrow.", 0, "明日は雪が降るだろう。"},
        // plan to + verb is what is planned (予定), in plan's tense; plan with
        // an object stays 計画する.
        {"The city plans to build a new library.", 0, "都市は新しい図書館を建てる予定である。"},
        {"She planned to study abroad.", kPolite, "彼女は留学する予定でした。"},
        // A verb of beginning + to-infinitive is the stem and 始める; with
        // an object of its own it stays 始める.
        {"He started to read the book.", 0, "彼は本を読み始めた。"},
        {"It started to snow.", 0, "雪が降り始めた。"},
        {"She began to cry.", kPolite, "彼女は泣き始めました。"},
        {"The meeting started at ten.", 0, "会議は10時に始まった。"},
        {"He plans a trip.", 0, "彼は旅行を計画する。"},
        // Where a thing is put or kept is the verb's place with に, also
        // when the parse hangs it on the object: put in is 入れる, put on
        // stays 置く, keep in a place is 保管する (keep in a season is not).
        {"Put the keys in the drawer.", 0, "引き出しに鍵を入れなさい。"},
        {"She put the milk into the cup.", 0, "彼女はカップに牛乳を入れた。"},
        {"Put the book on the desk.", 0, "机の上に本を置きなさい。"},
        {"Keep the medicine in the refrigerator.", 0, "冷蔵庫に薬を保管しなさい。"},
        {"Store the batteries in a cool place.", 0, "涼しい場所に電池を保管しなさい。"},
        {"He kept his promise.", 0, "彼は約束を守った。"},
        // The way of a verb of moving takes を: over is の上を, through
        // を通って (a bridge over a river stays の上の).
        {"The plane flew over the mountains.", 0, "飛行機は山の上を飛んだ。"},
        {"We walked through the park.", 0, "私たちは公園を通って歩いた。"},
        {"The bridge over the river is old.", 0, "川の上の橋は古い。"},
        // Naming verbs with two noun phrases: the one named takes を (or に)
        // and the name と; call with one person is still 電話する.
        {"We call him Ken.", 0, "私たちは彼をケンと呼ぶ。"},
        {"She called her dog John.", 0, "彼女は犬をジョンと呼んだ。"},
        {"They named the baby Mary.", 0, "彼らは赤ちゃんにメアリーと名付けた。"},
        {"He called his mother.", 0, "彼は母親に電話した。"},
        // A person good or bad at something: 得意な, 苦手な with が, from the
        // at-phrase that the parse hangs on the copula.
        {"She is good at cooking.", 0, "彼女は料理が得意である。"},
        {"He is bad at math.", 0, "彼は数学が苦手である。"},
    };
    expect_translations(cases);
}

// A modal is an ending of its verb, in the reading its clause gives it: can
// the potential form (can be: what may be so), must an obligation or, over
// be, a certainty, may a possibility or, with you and an action, leave,
// could over be, it or a perfect a possibility. In a question could and
// would you ask a favour (politely with いただける), can, could and may I
// ask leave, shall I and would you like offer, all without their subject.
// can be done is the active verb's potential. have to, need to, be able to,
// used to and had better end the verb they govern as the modals do.
TEST_F(RunUnit, ModalsAreEndingsOfTheirVerb) {
    const Case cases[] = {
        {"She can swim.", 0, "彼女は泳げる。"},
        {"She can swim.", kPolite, "彼女は泳げます。"},
        {"I can't find my key.", 0, "私は鍵を見つけられない。"},
        {"She could read.", 0, "彼女は読めた。"},
        // Verbs coordinated under one modal: the last takes its ending.
        {"She can sing and dance.", 0, "彼女は歌って踊れる。"},
        {"She could sing and dance.", kPolite, "彼女は歌って踊れました。"},
        {"You must eat and sleep.", 0, "あなたは食べて眠らなければならない。"},
        // A modal or do whose verb is left out stands for it with そう; after
        // yes or no the answer needs no I or we, others keep their subject.
        {"He can.", 0, "彼はそうできる。"},
        {"He can.", kPolite, "彼はそうできます。"},
        {"Yes, I can.", 0, "はい、そうできる。"},
        {"No, I can't.", 0, "いいえ、そうできない。"},
        {"No, she didn't.", 0, "いいえ、彼女はそうしなかった。"},
        {"She did.", 0, "彼女はそうした。"},
        {"We must.", 0, "私たちはそうしなければならない。"},
        {"I will.", 0, "私はそうする。"},
        {"He can study English.", 0, "彼は英語を勉強できる。"},
        {"The tree can reach a height of 30 feet.", 0,
         "木は30フィートの高さに達することができる。"},
        {"The chair can be folded.", 0, "そのいすは畳める。"},
        {"The file cannot be opened.", 0, "そのファイルは開けない。"},
        {"It could rain tomorrow.", 0, "明日は雨が降るかもしれない。"},
        {"It can be dangerous.", 0, "危険でありえる。"},
        {"He can't be at home.", 0, "彼は家にいることはありえない。"},
        {"Can you be here at six?", 0, "あなたは6時にここにいられるか。"},
        {"It may rain.", 0, "雨が降るかもしれない。"},
        {"He might come tomorrow.", 0, "彼は明日来るかもしれない。"},
        {"You may use my pen.", 0, "あなたは私のペンを使ってもよい。"},
        {"I may be late.", 0, "私は遅れるかもしれない。"},
        {"We may go to the park.", 0, "私たちは公園に行くかもしれない。"},
        {"Can I use your pen?", 0, "あなたのペンを使ってもよいか。"},
        {"May I use your pen?", kPolite, "あなたのペンを使ってもよろしいですか。"},
        {"Could I use your phone?", 0, "あなたの電話を使ってもよいか。"},
        {"You must wear a helmet.", 0, "あなたはヘルメットをかぶらなければならない。"},
        {"You must wear a helmet.", kPolite, "あなたはヘルメットをかぶらなければなりません。"},
        {"She must be tired.", 0, "彼女は疲れているにちがいない。"},
        // must, may, might and could over a perfect judge now what happened:
        // the verb in the past.
        {"He must have lost his key.", 0, "彼は鍵をなくしたにちがいない。"},
        {"You could have died.", 0, "あなたは死んだかもしれない。"},
        {"It must have rained.", 0, "雨が降ったにちがいない。"},
        // must with a passive is what someone must do to the thing, unless
        // the agent is named.
        {"The door must be closed.", 0, "ドアを閉めなければならない。"},
        {"The letter must be written by my mother.", 0,
         "その手紙は母によって書かれなければならない。"},
        {"You should read this book.", 0, "あなたはこの本を読むべきである。"},
        // should of what is expected: someone else due by a time, or "it";
        // advice to the hearer and what ought to be done stay べきだ.
        {"He should arrive by six.", 0, "彼は6時までに着くはずである。"},
        {"It should arrive tomorrow.", kPolite, "明日着くはずです。"},
        {"You should finish it by Friday.", 0, "あなたは金曜日までにそれを終えるべきである。"},
        {"The rules should be explained to the staff.", 0, "規則は職員に説明されるべきである。"},
        // A bare number after at, by or until is an hour of the clock, a
        // four-digit one after since or by a year.
        {"I will wait until five.", 0, "私は5時まで待つ。"},
        {"Come at six.", 0, "6時に来なさい。"},
        {"I have lived in this city since 2010.", 0, "私は2010年以来この都市に住んでいる。"},
        {"Finish it by 2030.", 0, "2030年までにそれを終えなさい。"},
        // After a verb of rising, falling or cutting, by a number is the amount.
        {"The price rose by 5.", 0, "価格は5上がった。"},
        {"The train will arrive by 5.", 0, "列車は5時までに着く。"},
        // Both ends of a range of hours or of years take the unit.
        {"He worked there from 2001 to 2005.", 0, "彼はそこで2001年から2005年まで働いた。"},
        {"It costs from 10 to 20 dollars.", 0, "10から20ドルまでかかる。"},
        {"We have to leave now.", 0, "私たちは今去らなければならない。"},
        {"He had to wait.", 0, "彼は待たなければならなかった。"},
        {"You don't have to come.", 0, "あなたは来る必要はない。"},
        {"You need to go.", 0, "あなたは行く必要がある。"},
        {"You don't need to go.", 0, "あなたは行く必要はない。"},
        {"You ought to go.", 0, "あなたは行くべきである。"},
        {"I will be able to finish it tomorrow.", 0, "私は明日それを終えることができるだろう。"},
        {"He used to live here.", 0, "彼は以前ここに住んでいた。"},
        {"I used to swim in the river.", 0, "私は川で泳いだものである。"},
        {"She used to be happy.", 0, "彼女は以前幸せだった。"},
        {"You had better take an umbrella.", 0, "あなたは傘を持っていった方がよい。"},
        // The request's ending says the speaker receives: me is left out, not him.
        {"Could you help me?", 0, "助けてもらえるか。"},
        {"Could you help me?", kPolite, "助けていただけますか。"},
        {"Would you send me the report?", kPolite, "報告を送っていただけますか。"},
        {"Could you help him?", 0, "彼を助けてもらえるか。"},
        {"Would you like coffee?", 0, "コーヒーはどうか。"},
        {"Would you like coffee?", kPolite, "コーヒーはいかがですか。"},
        {"I would like to go.", 0, "私は行きたい。"},
        {"Shall I open the window?", 0, "窓を開けようか。"},
        {"Shall we go?", kPolite, "行きましょうか。"},
    };
    expect_translations(cases);
}

// An unknown word at the end is also read with the final period as an
// abbreviation; the plain reading with the period as the sentence's end wins.
TEST_F(RunUnit, AnUnknownLastWordLeavesTheFinalPeriod) {
    ASSERT_EQ(translate("We bought a zorbulator.", 0), 0);
    EXPECT_STREQ(output_, "私たちはzorbulatorを買った。");
}

// "Today" before a singular verb is the subject, not an adverb before a
// verb group without one: the subjectless reading takes no singular present.
TEST_F(RunUnit, AWordBeforeASingularVerbStaysItsSubject) {
    ASSERT_EQ(translate("Today is less busy than yesterday.", 0), 0);
    EXPECT_EQ(std::string(output_).rfind("今日は", 0), 0u) << output_;
}

// Sentences no phrase spans fall back to their pieces, which read as one
// sentence: joined by "、" in source order (two clauses too), a preposition or
// a form of be alone writes nothing, a verb alone is conjugated like a
// predicate (polite in the polite style), and no "、" follows a piece that
// ended in a period. A unit that is a preposition alone keeps its equivalent
// (a set phrase looked up by itself), or it would translate to nothing.
TEST_F(RunUnit, FallbackPiecesReadAsOneSentence) {
    const Case cases[] = {
        {"She sleeps he runs.", 0, "彼女は眠る、彼は走る。"},
        {"She sleeps he runs.", kPolite, "彼女は眠ります、彼は走ります。"},
        {"He runs. I sleep.", 0, "彼は走る。私は眠る。"},
        {"She sleeps, of.", 0, "彼女は眠る。"},
        {"The cat is.", 0, "猫。"},
        {"Come of go.", 0, "来る、行く。"},
        {"Come of go.", kPolite, "来ます、行きます。"},
        {"Dogs, cats of.", 0, "犬、猫。"},
        {"in line with", 0, "に沿って"},
        {"Because of.", 0, "のため。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_TRUE(prs_forest().fallback);
        EXPECT_STREQ(output_, c.japanese);
    }
}

// A word that is a fallback piece alone keeps its text when one of its
// readings has an equivalent, though the reading the pieces took has none (no
// as a determiner): the answer word of a reply. A value closing a note in
// brackets, cut off at the note's colon, is a setting: as written.
TEST_F(RunUnit, AWordAloneInAFallbackKeepsItsText) {
    const Case exact[] = {
        {"No.", 0, "いいえ。"},
        {"No.", kPolite, "いいえ。"},
    };
    expect_translations(exact);
    const Case parts[] = {
        {"no).", 0, "no"},
        {"No, thanks.", 0, "いいえ"},
        {"No, thanks.", kPolite, "いいえ"},
    };
    expect_parts(parts);
    // Within a phrase the determiner keeps its own reading.
    for (const char* english : {"No file was found.", "There is no file."}) {
        SCOPED_TRACE(english);
        ASSERT_EQ(translate(english, 0), 0);
        EXPECT_EQ(std::string_view(output_).find("いいえ"), std::string_view::npos) << output_;
    }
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

// One row of the construction table: the English and its plain and polite
// Japanese (UTF-8, as the file holds them).
struct Construction {
    std::string english, plain, polite;
};

std::vector<Construction> read_constructions() {
    std::vector<Construction> rows;
    std::ifstream in(SUITE_SOURCE_DIR "/tests/engine/run/constructions.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos)
            continue;
        rows.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return rows;
}

// Constructions the engine does not yet translate as the table says; each is
// still translated (it must give no status and, under the sanitizers, no
// report) but its text is not compared. Remove a row here once it matches.
const std::set<std::string> kKnownGaps = {
    "She knows that the shop is open and that the bus is late.",  // 遅れる for the state
};

// Every sentence of the grammar's construction table, in both styles, gives
// exactly the Japanese written for it.
TEST_F(RunUnit, TranslatesTheConstructionTable) {
    std::vector<Construction> rows = read_constructions();
    ASSERT_FALSE(rows.empty());
    for (const Construction& row : rows) {
        for (int flags : {0, kPolite}) {
            SCOPED_TRACE(row.english + (flags ? " (polite)" : " (plain)"));
            std::string english;
            ASSERT_EQ(text_to_sjis(row.english, english), 0);
            ASSERT_EQ(translate(english.c_str(), flags), 0);
            std::string japanese;
            text_to_utf8(output_, japanese);
            if (!kKnownGaps.count(row.english)) {
                EXPECT_EQ(japanese, flags ? row.polite : row.plain);
            }
        }
    }
}

// An alias for a name is that name's other name: Xの別名, also as a help
// line without a subject, which is no there-be.
TEST_F(RunUnit, AnAliasIsTheNamesOtherName) {
    const Case cases[] = {
        {"Is an alias for --verbose.", 0, "--verboseの別名である。"},
        {"The command is an alias for ls.", 0, "はlsの別名である。"},
    };
    expect_parts(cases);
}

// other than names the ones that are not the than-phrase's noun (X以外の,
// X以外のもの for the pronoun), never a degree (Xよりほかの); other alone
// and a comparison with other keep ほかの.
TEST_F(RunUnit, OtherThanNamesTheRest) {
    const Case cases[] = {
        {"Books other than novels are on the shelf.", 0, "小説以外の本"},
        {"Use a value other than zero.", 0, "ゼロ以外の"},
        {"Choose a day other than Monday.", 0, "月曜日以外の日"},
        {"This bag is heavier than the other bag.", 0, "ほかのかばんより重い"},
        {"Other books are on the shelf.", 0, "ほかの本"},
    };
    expect_parts(cases);
}

// Comparison: the than-phrase gives より and the degree words write nothing
// beside it, less and not as give ほど with the denied adjective, as ... as
// gives と同じくらい, a superlative is 一番 with its range in で, a
// which-question names its choices before どちら, and the pronoun one
// repeats the noun it stands for (もの when the sentence names none), never
// the number 1.
TEST_F(RunUnit, TranslatesComparisons) {
    const Case cases[] = {
        {"Tokyo is the largest city in Japan.", 0, "東京は日本で一番大きい都市である。"},
        {"He is the tallest student of the class.", 0, "彼はクラスで一番背が高い学生である。"},
        {"This is the most important book in the library.", 0,
         "これは図書館で一番重要な本である。"},
        // least: the superlative of the opposite adjective, else 最も and the
        // adjective denied.
        {"This is the least expensive car in the shop.", 0, "これは店で一番安い車である。"},
        {"Monday is the least busy day.", 0, "月曜日は一番暇な日である。"},
        {"This is the least important question.", 0, "これは最も重要でない質問である。"},
        // A period as the range is one whole period; the adjective takes the
        // sense its noun chooses in every degree.
        {"August is the hottest month of the year.", 0, "8月は1年で一番暑い月である。"},
        {"Friday is the busiest day of the week.", 0, "金曜日は1週間で一番忙しい日である。"},
        {"This bag is heavier than that one.", 0, "このかばんはあのかばんより重い。"},
        {"The new model is cheaper than the old one.", 0, "新しいモデルは古いモデルより安い。"},
        {"This question is more difficult than the last one.", 0,
         "この質問は最後の質問より難しい。"},
        {"I want the red one.", 0, "私は赤いものが欲しい。"},
        {"I bought the new ones.", 0, "私は新しいものを買った。"},
        {"She chose the cheapest one.", 0, "彼女は一番安いものを選んだ。"},
        // Without a noun to repeat, a demonstrative and one are a pronoun.
        {"These ones are cheaper than those ones.", 0, "これらはあれらより安い。"},
        {"My bag is lighter than yours.", 0, "私のかばんはあなたのかばんより軽い。"},
        {"This is the most beautiful place I have seen.", 0,
         "これは私が見た一番美しい場所である。"},
        {"Today is less busy than yesterday.", 0, "今日は昨日ほど忙しくない。"},
        // An adverb's than-phrase hangs on the verb and goes before the adverb.
        {"She runs faster than Tom.", 0, "彼女はトムより速く走る。"},
        {"He speaks more slowly than his teacher.", 0, "彼は先生よりゆっくり話す。"},
        {"I have more books than he does.", 0, "私は彼より多くの本を持っている。"},
        // More or less than a number bounds the object: 以上, 未満.
        {"The library has more than 300 books.", 0, "その図書館は300冊以上の本を持っている。"},
        {"She is taller than anyone else.", 0, "彼女は誰よりも背が高い。"},
        {"This car is not as fast as the bus.", 0, "この車はバスほど速くない。"},
        {"She is as tall as Tom.", 0, "彼女はトムと同じくらい背が高い。"},
        // What a thing is the same as takes と; as of a role stays として.
        {"She wore the same dress as her sister.", 0, "彼女は妹と同じドレスを着ていた。"},
        {"My answer is the same as yours.", 0, "私の答えはあなたのものと同じである。"},
        {"Same as -r.", 0, "-rと同じ。"},
        {"same as -T", 0, "-Tと同じ"},
        {"He works as a teacher.", 0, "彼は先生として働く。"},
        // As old as a person is the same age.
        {"He is as old as his father.", 0, "彼は父親と同じ年である。"},
        // Becoming more so in progress is gradual: だんだん.
        {"The weather is getting warmer.", 0, "天気はだんだん暖かくなっている。"},
        {"The room became warmer.", 0, "その部屋は暖かくなった。"},
        // The choices of a which-question go before どちら, joined by と.
        {"Which does she like better, tea or coffee?", 0, "彼女は紅茶とコーヒーのどちらが好きか。"},
        {"Which is heavier, the bag or the box?", 0, "かばんと箱のどちらが重いか。"},
        // The first clause of the more ..., the more ... says its verb twice,
        // conditional and terminal, before ほど; doing a skill better is
        // 上手になる, and a generic you is left out.
        {"The more I read, the more I learn.", 0, "読めば読むほど、私はもっと学ぶ。"},
        {"The more you practice, the better you speak English.", kPolite,
         "練習すればするほど、英語が上手になります。"},
    };
    expect_translations(cases);
}

// Set expressions are read whole: a greeting or formula is a sentence of its
// own or stands before one, a phrasal verb takes its object with the particle
// of its Japanese verb (its sense chosen by the object where the verb's
// equivalent depends on it), idioms of several words are one preposition,
// determiner or adverb, and modal phrases are the modal they mean, where
// word by word they would be translated apart.
TEST_F(RunUnit, SetExpressionsAreTranslatedWhole) {
    const Case cases[] = {
        {"Good morning.", 0, "おはよう。"},
        {"Thank you very much.", 0, "どうもありがとう。"},
        {"See you tomorrow.", 0, "また明日。"},
        {"Excuse me, he is a doctor.", 0, "すみません、彼は医者である。"},
        {"Thank you for the letter.", 0, "手紙をありがとう。"},
        {"She turned off the radio.", 0, "彼女はラジオを消した。"},
        {"She put on a coat.", 0, "彼女はコートを着た。"},
        {"He sets up a company.", 0, "彼は会社を設立する。"},
        {"She sets up the printer.", 0, "彼女はプリンタを設置する。"},
        {"I looked for the key.", 0, "私は鍵を探した。"},
        {"I am looking for the key.", 0, "私は鍵を探している。"},
        {"He gave up the plan.", 0, "彼は計画を諦めた。"},
        {"He gave up the plan.", kPolite, "彼は計画を諦めました。"},
        {"We got up.", 0, "私たちは起きた。"},
        {"He agrees with me.", 0, "彼は私に賛成する。"},
        {"They take care of the dog.", 0, "彼らは犬の世話をする。"},
        {"I look forward to the party.", 0, "私はパーティを楽しみに待っている。"},
        {"He stood in front of the door.", 0, "彼はドアの前に立った。"},
        {"He has a lot of books.", 0, "彼はたくさんの本を持っている。"},
        {"He came back at once.", 0, "彼はすぐに戻った。"},
        {"Take the medicine before meals.", 0, "食前に薬を飲みなさい。"},
        // Each inflected form of a set expression is its own headword.
        {"We had lunch.", 0, "私たちは昼食をとった。"},
        {"She has breakfast at seven.", 0, "彼女は7時に朝食をとる。"},
        // A verb and its usual object, and a part of a day around today.
        {"She told a lie.", 0, "彼女はうそをついた。"},
        {"You should see a doctor.", 0, "あなたは医者に診てもらうべきである。"},
        {"I will call you tomorrow morning.", 0, "私は明日の朝あなたに電話する。"},
        {"He will be working tomorrow morning.", 0, "彼は明日の朝仕事をしているだろう。"},
        {"I was reading a book at that time.", 0, "私はそのとき本を読んでいた。"},
        // A request to repeat is said whole (もう一度, not 再びそれを).
        {"Please say that again.", 0, "もう一度言ってください。"},
        // A sentence-word only: read as an adverb, "not yet" would drop the negation.
        {"Not yet.", 0, "まだだ。"},
        {"He has not yet arrived.", 0, "彼はまだ着いていない。"},
        {"She was able to finish the work.", 0, "彼女は仕事を終えることができた。"},
        {"I would like a new car.", 0, "私は新しい車が欲しい。"},
        {"I am afraid he is busy.", 0, "残念ながら彼は忙しい。"},
        // Having a minute or a moment is having a little time.
        {"Do you have a minute?", 0, "ちょっと時間があるか。"},
        {"She had a moment.", 0, "彼女はちょっと時間があった。"},
        {"Could you say that again?", kPolite, "もう一度言っていただけますか。"},
        {"Please say it again.", 0, "もう一度言ってください。"},
    };
    expect_translations(cases);
}

// The English of letters, product descriptions, manuals and news: please
// asks with てください in either style, wishes and the ease of an action
// are verb forms (買いたい, 使いやすい), set expressions and compounds of the
// trade read whole, and a frame's preposition takes the particle of the
// Japanese verb (ドライブに挿入する).
TEST_F(RunUnit, TranslatesTheEnglishOfDocuments) {
    const Case cases[] = {
        // Letters and e-mail.
        {"Please sit down.", 0, "座ってください。"},
        {"Sit down, please.", 0, "座ってください。"},
        {"Please let me know.", kPolite, "お知らせください。"},
        {"Please do not hesitate to contact us.", 0, "遠慮なく連絡してください。"},
        {"Please do not hesitate to contact us.", kPolite, "お気軽にご連絡ください。"},
        {"Do not hesitate to call me.", 0, "遠慮なく私に電話しなさい。"},
        {"Please contact us.", 0, "私たちに連絡してください。"},
        {"If you have any questions, please call me.", 0,
         "何か質問があれば、私に電話してください。"},
        // any asks in a question and is nothing under a negation.
        {"Do you have any questions?", 0, "あなたは何か質問があるか。"},
        {"I don't have any money.", 0, "私はお金を持っていない。"},
        // Elsewhere it is どんな … でも, in place of the case particle.
        {"Any student can use this room.", 0, "どんな学生でもこの部屋を使える。"},
        // An infinitive of purpose beside a verb: ために; beside a verb of
        // going or coming, the stem and に.
        {"We came to help you.", 0, "私たちはあなたを助けに来た。"},
        {"I would like to buy a car.", 0, "私は車を買いたい。"},
        // The speaker's polite wish is humble: an action one thinks to do, a
        // thing one receives.
        {"I would like to buy a car.", kPolite, "私は車を買いたいと思います。"},
        {"I would like to read the book.", kPolite, "私は本を読みたいと思います。"},
        {"I would like a map.", kPolite, "地図をいただきたいです。"},
        {"I would like a map.", 0, "私は地図が欲しい。"},
        // The wished verb keeps the particles of its own frame.
        {"I want to meet him.", 0, "私は彼に会いたい。"},
        // The closing formula says its writer as a whole, without 私は.
        {"I look forward to hearing from you.", 0, "返事を楽しみに待っている。"},
        {"We look forward to hearing from you.", kPolite, "お返事をお待ちしております。"},
        {"I hope this letter finds you well.", 0, "あなたが元気でいることを願っている。"},
        {"I hope you are well.", kPolite, "お元気のことと存じます。"},
        // As an adjective the formula takes the tense of its clause.
        {"It was nice to see you.", 0, "会えてうれしかった。"},
        // Thanks leave the hearer's possessive out and take their polite sense.
        {"Thank you for your letter.", 0, "手紙をありがとう。"},
        {"Thank you for your letter.", kPolite, "お手紙をありがとうございます。"},
        // The hearer's thing is honorific in the polite style, but not the
        // object of a command asked with てください.
        {"I received your letter.", kPolite, "私はあなたのお手紙を受け取りました。"},
        {"I received your letter.", 0, "私はあなたの手紙を受け取った。"},
        {"He received my letter.", kPolite, "彼は私の手紙を受け取りました。"},
        {"Write your name.", kPolite, "名前を書いてください。"},
        {"Please confirm your order.", kPolite, "ご注文をご確認ください。"},
        {"Thank you for your time.", kPolite, "お時間をありがとうございます。"},
        {"Thanks for your quick reply.", kPolite, "早速のご返信ありがとうございます。"},
        // A humble predicate leaves out its speaker, not another subject.
        {"We are pleased to inform you that the shop is open.", 0,
         "店が開いていることをお知らせする。"},
        {"She is pleased to inform you that the shop is open.", 0,
         "彼女は、店が開いていることをお知らせする。"},
        {"Please find enclosed the invoice.", 0, "送り状を同封したので確認してください。"},
        // A polite command of a verb of informing, confirming or contacting asks
        // with its honorific stem; a prohibition and the plain style keep て.
        {"Please confirm the date.", kPolite, "日付をご確認ください。"},
        {"Please confirm the date.", 0, "日付を確認してください。"},
        {"Let us know.", kPolite, "お知らせください。"},
        {"Please contact the shop.", kPolite, "店にご連絡ください。"},
        {"Do not contact the shop.", kPolite, "店に連絡しないでください。"},
        {"She confirmed the date.", kPolite, "彼女は日付を確認しました。"},
        {"If you have any questions, please let us know.", kPolite,
         "何か質問があれば、お知らせください。"},
        {"Please find attached the invoice.", kPolite,
         "送り状を添付しましたので、ご確認ください。"},
        // Arrangements, rules and data are changed with 変更する; anything else 変える.
        {"They changed the rules.", 0, "彼らは規則を変更した。"},
        {"The war changed the country.", 0, "戦争は国を変えた。"},
        {"Best regards.", 0, "よろしく。"},
        {"Best regards.", kPolite, "よろしくお願いいたします。"},
        {"Sorry for the late reply.", kPolite, "返信が遅くなり申し訳ありません。"},
        {"I will be out of the office until Monday.", 0, "私は月曜日まで不在である。"},
        {"Your order number is 4521.", 0, "あなたの注文番号は4521である。"},
        // Product descriptions.
        // little before a mass noun, few before a plural: hardly any.
        {"The lamp uses very little electricity.", 0, "そのランプはほとんど電気を使わない。"},
        {"He drinks little water.", 0, "彼はほとんど水を飲まない。"},
        {"She reads few books.", kPolite, "彼女はほとんど本を読みません。"},
        // A product has what comes with it and the colours it comes in: には,
        // and colours count themselves.
        {"The camera comes with a warranty.", 0, "そのカメラには保証が付いている。"},
        // Adjectives listed with commas describe the noun together: て, no comma.
        {"She lives in a big, old house.", 0, "彼女は大きくて古い家に住んでいる。"},
        {"It is a small, quiet town.", kPolite, "それは小さくて静かな町です。"},
        // What a document, a book or food contains is in it: には … が含まれている.
        {"Milk contains calcium.", 0, "牛乳にはカルシウムが含まれている。"},
        // Light enough to carry: what it allows, in the potential, with ほど.
        {"The bag is light enough to carry.", 0, "そのかばんは運べるほど軽い。"},
        // light is bright of rooms, homes, places and colours, else of weight.
        {"The tent is light.", 0, "そのテントは軽い。"},
        {"The room is light.", kPolite, "その部屋は明るいです。"},
        {"The car comes in many colors.", kPolite, "車には多くの色があります。"},
        {"This camera is easy to use.", 0, "このカメラは使いやすい。"},
        {"This book is difficult to read.", kPolite, "この本は読みにくいです。"},
        {"The bag is made of leather.", 0, "そのかばんは革で作られている。"},
        {"This camera comes with a battery.", 0, "このカメラには電池が付いている。"},
        {"This toy is designed for children.", 0, "このおもちゃは子供向けに作られている。"},
        {"The bag weighs 3 kilograms.", kPolite, "そのかばんは3キログラムの重さがあります。"},
        {"The phone features a large screen.", 0, "電話は大きい画面を備えている。"},
        // A container's contents are in it; a product comes in colours and sizes.
        {"The box contains two books.", 0, "その箱には本が2冊入っている。"},
        {"The price includes tax.", 0, "価格には税金が含まれている。"},
        // A part described by one adjective: the adjective is the predicate. A
        // person's part is of the body; what a person owns stays 持っている.
        {"The new phone has a large screen.", 0, "新しい電話は画面が大きい。"},
        {"She has long hair.", 0, "彼女は髪が長い。"},
        {"The wall had a smooth surface.", 0, "壁は表面が滑らかだった。"},
        {"He has a big house.", 0, "彼は大きい家を持っている。"},
        {"The shirt comes in three colors.", 0, "そのシャツには3色ある。"},
        {"The shirt is available in three colors.", 0, "そのシャツには3色ある。"},
        {"This book is available in Japan.", 0, "この本は日本で手に入る。"},
        {"I printed 20 pages.", 0, "私は20ページを印刷した。"},
        {"The battery lasts up to ten hours.", 0, "電池は10時間まで持つ。"},
        {"He prints 20 pages per minute.", 0, "彼は1分間に20ページを印刷する。"},
        {"She chose two colors.", 0, "彼女は2色を選んだ。"},
        // Manuals.
        {"Press the start button.", 0, "スタートボタンを押しなさい。"},
        {"Turn off the power.", kPolite, "電源を切ってください。"},
        // A light that is switched is a lamp (明かり), not light itself (光).
        {"Turn on the light.", 0, "明かりをつけなさい。"},
        {"The light did not come on.", 0, "その明かりはつかなかった。"},
        // The place goes before the object, as everywhere (テーブルの上に本を置いた).
        {"Insert the disk into the drive.", 0, "ドライブにディスクを挿入しなさい。"},
        {"Do not play near the river.", 0, "川の近くで遊んではいけない。"},
        // What a command is for comes first, with には, a fronted infinitive
        // or one after the object alike (elsewhere ために, or the stem and に
        // after a verb of going: We came to help you).
        {"To buy a ticket, go to the station.", 0, "切符を買うには、駅に行きなさい。"},
        {"Press this button to stop the machine.", kPolite,
         "機械を止めるには、このボタンを押してください。"},
        // A conjunction that is also a preposition (after, before, until)
        // joins no noun phrases: the phrase after the object is the verb's.
        {"Wash the dishes after dinner.", 0, "夕食の後で皿を洗いなさい。"},
        {"Read the letter before the meeting.", 0, "会議の前に手紙を読みなさい。"},
        {"Cats and dogs sleep.", 0, "猫と犬は眠る。"},
        // A reason or a purpose is no place: のために keeps its に beside a verb of action.
        {"He worked for his family.", 0, "彼は家族のために働いた。"},
        // Round amounts in figures are written in 万.
        {"The population is about 200,000.", 0, "人口は約20万である。"},
        // An ordinal before a noun counted in order takes the noun's counter.
        {"The second floor is large.", 0, "2階は大きい。"},
        {"Read the first chapter.", 0, "第1章を読みなさい。"},
        {"The second man is tall.", 0, "第2の男は背が高い。"},
        // A measure before an adjective of size: the size's noun and ある.
        {"The room is 5 meters wide.", 0, "その部屋は5メートルの幅がある。"},
        {"The river was 10 meters deep.", kPolite, "川は10メートルの深さがありました。"},
        {"The room is wide.", 0, "その部屋は広い。"},
        // A length of time that something takes is a quantity with no particle.
        {"The trip takes two hours.", 0, "その旅行は2時間かかる。"},
        {"It takes time.", 0, "時間がかかる。"},
        {"Enter your password.", 0, "パスワードを入力しなさい。"},
        // A gerund after before or after is a clause of time.
        {"Before using the machine, read the manual.", 0,
         "機械を使う前に、マニュアルを読みなさい。"},
        {"After eating lunch, we went out.", 0, "昼食を食べた後で、私たちは出かけた。"},
        // News.
        {"I saw thousands of people.", 0, "私は何千人もの人々を見た。"},
        // Where people gather is where they come to: に; what one gathers somewhere, で.
        {"We gathered at the station.", 0, "私たちは駅に集まった。"},
        {"She gathered flowers in the garden.", 0, "彼女は庭で花を集めた。"},
        // by a measure writes nothing; to a measure is まで.
        {"The number of tourists increased by 20 percent.", 0, "観光客の数は20パーセント増えた。"},
        {"The water rose to 3 meters.", 0, "水は3メートルまで上がった。"},
        {"The minister resigned.", 0, "大臣は辞任した。"},
        // Verbs of reporting quote their that-clause with と, as say does.
        {"The police reported that two people were injured.", 0,
         "警察は、2人がけがをしたと報告した。"},
        {"They warned that prices will rise.", 0, "彼らは価格が上がると警告した。"},
        {"He explained the problem.", 0, "彼は問題を説明した。"},
        // A fire that breaks out is an accident (火事), not fire itself (火).
        {"A fire broke out.", 0, "火事が発生した。"},
        // People counted are 人 alone; the injured and the killed are said in the active.
        {"Three people were killed in the accident.", 0, "3人が事故で死亡した。"},
        {"She was injured.", kPolite, "彼女はけがをしました。"},
        // What is closed is said by its kind: a road or a bridge, a school, a
        // facility, anything else; the present and a door's past are the state.
        {"The bridge was closed because of the wind.", 0, "その橋は風のため通行止めになった。"},
        {"The schools were closed due to snow.", 0, "学校は雪のため休校になった。"},
        {"The library will be closed.", 0, "その図書館は休館する。"},
        {"The shop is closed.", 0, "その店は閉まっている。"},
        {"The door was closed.", 0, "ドアは閉まっていた。"},
        {"Call me for more information.", 0, "詳しくは私に電話しなさい。"},
        // A telephone number called is rung (電話する), with に.
        {"Call 555-0123 for more information.", kPolite, "詳しくは555-0123に電話してください。"},
        {"Call 911 now.", 0, "今911に電話しなさい。"},
        // say in the present reports what someone holds (言っている); the
        // past, will and a command keep their own form.
        {"Experts say that prices will rise.", 0, "専門家は価格が上がると言っている。"},
        {"Experts say that prices will rise.", kPolite, "専門家は価格が上がると言っています。"},
        {"He will say that he is busy.", 0, "彼は忙しいと言う。"},
        {"Say that you are busy.", 0, "忙しいと言いなさい。"},
        // Weather or a disaster that causes something: により and 起きる; anyone
        // else causes it (引き起こす).
        {"The storm caused floods.", 0, "嵐により洪水が起きた。"},
        {"The driver caused the accident.", 0, "運転手は事故を引き起こした。"},
        // A figure that drops goes down (下がる); a thing falls (落ちる).
        {"Prices dropped.", 0, "価格は下がった。"},
        {"The apple dropped.", 0, "そのりんごは落ちた。"},
        // Unemployment that goes down is its rate; the state itself is 失業.
        // its names a mass noun subject too and writes nothing.
        {"Unemployment fell.", 0, "失業率は下がった。"},
        {"Unemployment is a problem.", 0, "失業は問題である。"},
        {"The water lost its color.", 0, "水は色を失った。"},
        // A place on the noun of a prepositional phrase is where that noun is
        // (の); a time there still goes with the verb.
        {"A fire broke out in a hotel in the city center.", 0,
         "火事が市の中心部のホテルで発生した。"},
        {"He lives in a house in London.", 0, "彼はロンドンの家に住んでいる。"},
        {"He arrived at the station in the morning.", 0, "彼は朝に駅に着いた。"},
        // Thousands of, like many, brings in a new subject (が); people so
        // counted are counted in 人.
        {"Thousands of people gathered in the square.", 0, "何千人もの人々が広場に集まった。"},
        {"I saw thousands of stars.", 0, "私は何千もの星を見た。"},
        // An event held is 行う, a meeting or a match 開催する; the place
        // where something is done keeps で (行う is no verb of going).
        {"The election will be held in May.", 0, "選挙は5月に行われる。"},
        {"The concert was held in the park.", 0, "コンサートは公園で行われた。"},
        // foreign before people is 外国人の, before anything else 外国の.
        {"She teaches foreign students.", 0, "彼女は外国人の学生を教える。"},
        {"She reads foreign books.", 0, "彼女は外国の本を読む。"},
    };
    expect_translations(cases);
}

// A plain question drops the copula before か; a statement keeps である, the
// polite style keeps です, and a past or negative copula stays.
TEST_F(RunUnit, PlainCopulaQuestionsEndInKa) {
    const Case cases[] = {
        {"Is he a student?", 0, "彼は学生か。"},
        {"Do you like coffee?", 0, "あなたはコーヒーが好きか。"},
        {"What is your name?", 0, "あなたの名前は何か。"},
        {"Should I read this book?", 0, "私はこの本を読むべきか。"},
        {"Is he a student?", kPolite, "彼は学生ですか。"},
        {"He is a student.", 0, "彼は学生である。"},
        {"Was it expensive?", 0, "高価だったか。"},
        {"Is she not a student?", 0, "彼女は学生でないか。"},
    };
    expect_translations(cases);
}

// A plain question that asks with an interrogative about an action ends in
// のか; a yes-no question, a copula, a modal ending and the polite style keep
// か. how many asks with 何 and the noun's counter after the object.
TEST_F(RunUnit, PlainWhQuestionsAboutActionsEndInNoka) {
    const Case cases[] = {
        {"Where do you live?", 0, "あなたはどこに住んでいるのか。"},
        {"Who wrote this letter?", 0, "誰がこの手紙を書いたのか。"},
        {"Where do you live?", kPolite, "あなたはどこに住んでいますか。"},
        {"Does she live here?", 0, "彼女はここに住んでいるか。"},
        {"Where is the station?", 0, "駅はどこか。"},
        {"Where should I put this box?", 0, "私はどこにこの箱を置くべきか。"},
        {"How many books do you have?", 0, "あなたは本を何冊持っているのか。"},
        {"How many cars does she have?", kPolite, "彼女は車を何台持っていますか。"},
        {"How many apples did you eat?", 0, "あなたはりんごを何個食べたのか。"},
        {"How many students came?", 0, "何人の学生が来たのか。"},
        // A fronted what is the object; a phrase of a preposition is none.
        {"What did you eat at the restaurant?", 0, "あなたは何をレストランで食べたのか。"},
        // A copula question with an adverb after its pronoun subject.
        {"What time is it now?", 0, "今何時か。"},
        // How a person does something to a thing or goes somewhere asks
        // for the way (どうやって); what one thinks is asked with どう.
        {"How do you go to school?", kPolite, "あなたはどうやって学校に行きますか。"},
        {"How did he open the box?", 0, "彼はどうやって箱を開けたのか。"},
        {"What do you think about this plan?", 0, "あなたはこの計画についてどう思うのか。"},
    };
    expect_translations(cases);
}

// What the parse hangs on a relative clause after its verb follows the
// clause's subject, and a verb of two objects keeps its indirect one there;
// a conjunct clause leaves out a subject that repeats the first clause's;
// predicates joined by but end as clauses do, a list of predicates joins in
// their て forms, and a choice joined by or in a question asks which.
TEST_F(RunUnit, TranslatesRelativeClausesAndCoordination) {
    const Case cases[] = {
        {"This is the book which I bought yesterday.", 0, "これは私が昨日買った本である。"},
        {"The car that I bought last year is red.", 0, "私が去年買った車は、赤い。"},
        // A verb of two objects keeps its indirect object inside the clause.
        {"I lost the watch that my father gave me.", 0, "私は父が私にくれた腕時計をなくした。"},
        {"This is the book he sent her.", 0, "これは彼が彼女に送った本である。"},
        // A wish inside a relative clause is たい whoever has it.
        {"The car that she wants to buy is red.", 0, "彼女が買いたい車は赤い。"},
        // be from says where something comes from with the copula, no place.
        {"The letter that came this morning was from my aunt.", kPolite,
         "今朝来た手紙は私のおばからでした。"},
        {"This letter is from my aunt.", 0, "この手紙は私のおばからである。"},
        {"The book is on the table.", 0, "その本はテーブルの上にある。"},
        {"I wanted to go, but I was busy.", 0, "私は行きたかったが、忙しかった。"},
        {"He was tired, so he went to bed.", kPolite, "彼は疲れていたので、寝ました。"},
        {"I came and she left.", 0, "私は来て、彼女は去った。"},
        // Three verbs joined by and: only the last keeps the tense.
        {"She bought a book and read it and went to bed.", 0, "彼女は本を買ってそれを読んで寝た。"},
        {"I wrote the letter and sent it and waited.", kPolite,
         "私は手紙を書いてそれを送って待ちました。"},
        {"Hurry up, or you will miss the bus.", 0, "急ぎなさい、さもないとバスに乗り遅れる。"},
        // Joined objects with a place phrase after them keep the object's を
        // on the last of them.
        {"gzip keeps the name and the date in the file.", 0,
         "gzipはファイルに名前と日付を保管する。"},
        {"The room is small but comfortable.", 0, "その部屋は小さいが快適である。"},
        {"He is poor but happy.", kPolite, "彼は貧しいが幸せです。"},
        {"He tried but failed.", 0, "彼は試みたが失敗した。"},
        // Predicate nouns joined by and: であり, the last でもある.
        {"Tom is a teacher and a poet.", 0, "トムは教師であり詩人でもある。"},
        // neither ... nor between verbs: the continuative with も, then しない.
        {"She neither laughed nor cried.", 0, "彼女は笑いも泣きもしなかった。"},
        {"He neither reads nor writes English.", kPolite, "彼は英語を読みも書きもしません。"},
        // Verbs joined by or under not deny both, as nor does.
        {"They could not swim or dive.", 0, "彼らは、泳ぎも飛び込みもできなかった。"},
        {"He did not eat or drink.", kPolite, "彼は、食べも飲みもしませんでした。"},
        // not only ... but also: だけでなく, and the object stays with its verb.
        {"He not only sings but also plays the piano.", 0, "彼は歌うだけでなくピアノも弾く。"},
        {"She not only cooked but also cleaned the room.", kPolite,
         "彼女は料理しただけでなく部屋も掃除しました。"},
        // ... and over be's complements, whose not denies nothing.
        {"She is not only smart but also kind.", 0, "彼女は、賢いだけでなく親切でもある。"},
        {"The room is not only large but also bright.", kPolite,
         "その部屋は、大きいだけでなく明るくもあります。"},
        {"The hotel is clean, quiet and cheap.", 0, "そのホテルはきれいで、静かで安い。"},
        // Objects joined by or ask which in a question; a statement keeps または.
        {"Do you want tea or coffee?", 0, "あなたは紅茶とコーヒーのどちらが欲しいか。"},
        {"Did you buy a car or a bike?", kPolite, "あなたは車と自転車のどちらを買いましたか。"},
        {"I drink tea or coffee.", 0, "私は紅茶またはコーヒーを飲む。"},
        // A list set off by commas takes 、 for its and; two nouns keep と.
        {"I bought apples, oranges and bananas.", 0, "私はりんご、オレンジ、バナナを買った。"},
        {"I like tea and coffee.", 0, "私は紅茶とコーヒーが好きである。"},
        // as well as joins nouns as and does.
        {"He speaks English as well as French.", 0, "彼は英語とフランス語を話す。"},
        {"Did the teacher or the student call you?", 0, "先生と学生のどちらがあなたに電話したか。"},
        // An offer of a choice asks which suits.
        {"Would you like tea or coffee?", kPolite, "紅茶とコーヒーのどちらがよろしいですか。"},
        {"Would you like tea or coffee?", 0, "紅茶とコーヒーのどちらがいいか。"},
    };
    expect_translations(cases);
}

// A participle denied after its noun keeps its not, which denies neither the
// noun nor the sentence's verb.
TEST_F(RunUnit, ADeniedParticipleAfterANounKeepsItsNot) {
    const Case parts[] = {
        {"Files not matching the pattern are skipped.", 0, "に一致しないファイルは"},
        {"Files not ending in .c are ignored.", 0, ".cで終わらないファイルは無視される。"},
        {"Print lines not containing the pattern.", 0, "ない行を表示"},
    };
    expect_parts(parts);
}

// A participle after its noun says which thing, with what it takes: a
// participle of naming its name (it is no modifier of the name, nor the verb
// of a clause), any other its prepositional phrase (not the verb of an
// object clause without that) or its object.
TEST_F(RunUnit, AParticipleAfterItsNoun) {
    const Case parts[] = {
        {"Create a directory named DIR.", 0, "DIRと名付けられた"},
        {"The file named foo is read.", 0, "fooと名付けられたファイルは"},
        {"print the arguments passed to the program", 0, "渡された引数を"},
        // After a plural noun an -ing word takes the name after it as its
        // object: a plural noun modifies no head.
        {"Skip files matching PATTERN.", 0, "PATTERNに一致する"},
    };
    expect_parts(parts);
}

// Readings no English sentence means lose to the ones it does: a word that
// is both an adjective and a past participle after be, with a by-phrase, is
// the passive with its agent; be's plural present never heads a clause
// without its subject; a bare object clause never opens with a phrase. if
// and only if is one condition, and as with a clause cut down to do says how
// another does the act.
TEST_F(RunUnit, DocumentationReadingsOverMisreadings) {
    const Case parts[] = {
        {"The fields are separated by commas.", 0, "コンマで"},
        {"The names must be separated by commas.", 0, "コンマで"},
        {"There are no files left.", 0, "ファイルがない。"},
        {"Returns 1 if and only if the file exists.", 0, "ファイルが存在する場合に限り、"},
        {"The output generated by GNU tbl cannot be processed.", 0, "tblによって生成された"},
        {"The command reads files much as cat does.", 0, "がそうするように、"},
    };
    expect_parts(parts);
}

// A noun before an adjective before a noun modifies the head as the adjective
// does; it is no measure of the adjective (25 years old).
TEST_F(RunUnit, ANounBeforeAnAdjectiveModifiesTheHead) {
    const Case parts[] = {
        {"directory holding third-party system-wide files", 0, "システム全体のファイルを持つ"},
        {"He is 25 years old.", 0, "25歳"},
    };
    expect_parts(parts);
}

// "there" before or right after be is the formal subject of there-be, in a
// question too and without a capital; an adverb of place after the subject
// of a be-question is where the subject is.
TEST_F(RunUnit, ThereBeAndPlaceQuestions) {
    const Case cases[] = {
        // A yes-no question asks about what there is as the topic.
        {"Is there a post office around here?", 0, "この辺りに郵便局はあるか。"},
        {"Are there any questions?", kPolite, "何か質問はありますか。"},
        {"Is there a cat on the table?", 0, "テーブルの上に猫はいるか。"},
        {"Is there something on the table?", 0, "テーブルの上に何かがあるか。"},
        {"there was a problem", 0, "問題があった"},
        {"Are you there?", 0, "あなたはそこにいるか。"},
        {"He is there.", 0, "彼はそこにいる。"},
        // An adverb after the complement of a be-question.
        {"Are you busy today?", 0, "あなたは今日忙しいか。"},
        // A whole that holds what there is is its topic (には); a container
        // holds it (入っている); outdoor places keep に, and an event
        // happens at its place (で).
        {"There was nobody in the room.", 0, "部屋には誰もいなかった。"},
        {"There are two bedrooms in this apartment.", kPolite,
         "このアパートには寝室が2つあります。"},
        {"There is some water in the bottle.", 0, "びんには水が入っている。"},
        {"There are three cats in the garden.", 0, "庭に猫が3匹いる。"},
        {"There was a meeting in the room.", 0, "部屋で会議があった。"},
        {"There has been an accident on the highway.", 0, "高速道路で事故があった。"},
        {"Have you ever been to Kyoto?", 0, "あなたは京都に行ったことがあるか。"},
        {"He is in the room.", 0, "彼は部屋にいる。"},
        // The count of what there is follows it; elsewhere it stays before
        // the noun.
        {"There were four cars on the street.", 0, "通りに車が4台あった。"},
        {"He bought three books.", 0, "彼は本を3冊買った。"},
        // How many ... are there asks with the count after what there is;
        // people counted in 人 are the count alone.
        {"How many students are there in your class?", 0, "あなたのクラスには学生が何人いるのか。"},
        {"How many people are there in the room?", kPolite, "部屋に何人いますか。"},
    };
    expect_translations(cases);
}

// A sentence-word does not conjugate: the polite style takes its polite
// sense where it has one, and the plain style never does.
TEST_F(RunUnit, SentenceWordsTakeTheirPoliteTextInThePoliteStyle) {
    const Case cases[] = {
        {"Good morning.", kPolite, "おはようございます。"},
        {"Good night.", 0, "おやすみ。"},
        {"Good night.", kPolite, "おやすみなさい。"},
        {"Thank you.", 0, "ありがとう。"},
        {"Thank you.", kPolite, "ありがとうございます。"},
        {"Thank you very much.", kPolite, "どうもありがとうございます。"},
        // A greeting that is a question takes its か from the question mark.
        {"How are you?", 0, "元気か。"},
        {"How are you?", kPolite, "お元気ですか。"},
        {"What do you do?", 0, "あなたの仕事は何か。"},
        {"What do you do?", kPolite, "お仕事は何ですか。"},
        {"Don't worry about it.", kPolite, "気にしないでください。"},
        {"Never mind.", 0, "気にしないで。"},
        // Without a polite sense the one text serves both styles.
        {"Excuse me.", kPolite, "すみません。"},
        {"Hello.", kPolite, "こんにちは。"},
        // An apology is plain すまない, politely すみません.
        {"I'm sorry.", 0, "すまない。"},
        {"I'm sorry.", kPolite, "すみません。"},
        {"Sorry for the delay.", 0, "遅くなってすまない。"},
        // A formula of conversation that is a question or a request.
        {"Have you got a minute?", 0, "ちょっと時間があるか。"},
        {"Have you got a minute?", kPolite, "少しお時間よろしいですか。"},
        {"What do you do?", 0, "あなたの仕事は何か。"},
        {"Don't worry about it.", kPolite, "気にしないでください。"},
        {"Good to see you.", kPolite, "お会いできてうれしいです。"},
        // Before a clause, which takes the polite style of its own.
        {"Excuse me, he is a doctor.", kPolite, "すみません、彼は医者です。"},
    };
    expect_translations(cases);
}

// Clauses joined by a comma alone keep their order and end as statements,
// with no question particle on either.
TEST_F(RunUnit, ClausesJoinedByACommaAloneKeepTheirOrder) {
    const Case cases[] = {
        {"He is tired, I am hungry.", 0, "彼は疲れている、私は空腹である。"},
        {"He is tired, I am hungry.", kPolite, "彼は疲れています、私は空腹です。"},
        // A sentence-word after a statement stays a formula, not the verb thank.
        {"I am fine, thanks.", kPolite, "私は元気です、ありがとうございます。"},
        // A question after a sentence-word and a comma keeps its question.
        {"Excuse me, where is the station?", 0, "すみません、駅はどこか。"},
    };
    expect_translations(cases);
}

// A unit the editors cut after its semicolon: a whole sentence ends there
// with 。 as at a stop, in either style, and so does a label that the next
// unit explains; a question mark quoted before the semicolon has already
// ended its sentence, so no second stop follows.
TEST_F(RunUnit, ASentenceCutAtItsSemicolonEndsThere) {
    const Case cases[] = {
        {"She reads a book;", 0, "彼女は本を読む。"},
        {"She reads a book;", kPolite, "彼女は本を読みます。"},
        {"He is tired;", 0, "彼は疲れている。"},
        {"a new file;", 0, "新しいファイル。"},
    };
    expect_translations(cases);
    ASSERT_EQ(translate("Some files must end in '.m4?';", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("。。"), std::string_view::npos) << output_;
}

// Noun phrases as Japanese says them: the speaker's close family without
// 私の and in its humble word (父), anyone else's in the plain word (彼の
// 父親), other relatives keeping their possessor; a noun said of a person as
// the predicate in the word for the occupation (教師); every, each, this,
// last and next with a unit of time as one word (毎朝, 今朝).
TEST_F(RunUnit, NounPhrasesTakeTheJapaneseWordForTheirPossessorAndUse) {
    const Case cases[] = {
        {"My mother is a doctor.", 0, "母は医者である。"},
        {"My sister's room is small.", 0, "妹の部屋は小さい。"},
        {"My uncle is a doctor.", 0, "私のおじは医者である。"},
        {"His mother reads books.", 0, "彼の母親は本を読む。"},
        {"Mary's father is a doctor.", 0, "メアリーの父親は医者である。"},
        {"The boy whose mother is a doctor runs.", 0, "母親が医者である少年は、走る。"},
        {"He is a teacher.", kPolite, "彼は教師です。"},
        // A subject the text brings in (a dog, two men) is new: が, not the
        // topic; said of a kind with be it stays the topic.
        {"A dog ran into the room.", 0, "犬が部屋に駆け込んだ。"},
        {"Two men came.", 0, "2人の男が来た。"},
        {"A dog is an animal.", 0, "犬は動物である。"},
        {"The teacher reads a book.", 0, "先生は本を読む。"},
        // read without an object is 読書をする in the progressive.
        {"She was reading.", 0, "彼女は読書をしていた。"},
        {"He was reading a book.", 0, "彼は本を読んでいた。"},
        // Verbs joined by and share the last one's object: read keeps 読む.
        {"He reads and writes letters.", 0, "彼は手紙を読んで書く。"},
        {"He came this morning.", 0, "彼は今朝来た。"},
        {"She will come next weekend.", 0, "彼女は来週末来る。"},
        {"I run each day.", 0, "私は毎日走る。"},
        // A day of the week, a season or a month after this, next, last or
        // every is placed in its week or year: 来週の月曜日に, 毎年夏.
        // A prepositional phrase after a subject modifies it with の: 机の上
        // の本, 東京からの手紙 (one after an object, which the parse may hang
        // there for the verb, keeps its own form); the possessor that names
        // the subject is left out in an object's phrase too.
        {"The book on the desk is mine.", 0, "机の上の本は私のものである。"},
        {"The letter from Tokyo is short.", 0, "東京からの手紙は短い。"},
        {"She got a letter from her friend.", 0, "彼女は友達から手紙をもらった。"},
        // with a tool or a machine is the means (で), with anyone else company
        // (と).
        {"He cut the bread with a knife.", 0, "彼はナイフでパンを切った。"},
        {"He came with his friend.", 0, "彼は友達と来た。"},
        // on a wall, a door or a floor of a building is に, on anything else
        // の上に; take a thing one carries is 持っていく.
        {"The picture on the wall is old.", 0, "壁の絵は古い。"},
        {"The meeting room is on the third floor.", 0, "会議室は3階にある。"},
        {"The book is on the desk.", 0, "その本は机の上にある。"},
        {"She always takes an umbrella.", 0, "彼女はいつも傘を持っていく。"},
        {"Take the book from the shelf.", 0, "棚から本を取りなさい。"},
        // Beside a passive, with names what covers or fills the thing: で.
        {"The top of the mountain is covered with snow.", 0, "山の頂上は雪で覆われている。"},
        {"The box was filled with water.", 0, "その箱は水で満たされた。"},
        // by a vehicle, a machine or a letter is the means too (バスで).
        {"She goes to school by bus.", 0, "彼女はバスで学校に行く。"},
        // by a measure is how much: no word of its own.
        {"The price rose by 20 percent.", 0, "価格は20パーセント上がった。"},
        // to a measure is how far: まで.
        {"The temperature fell to 3 degrees.", 0, "温度は3度まで下がった。"},
        {"She will come next Monday.", 0, "彼女は来週の月曜日に来る。"},
        {"He swims every Sunday.", 0, "彼は毎週日曜日泳ぐ。"},
        {"They came last summer.", 0, "彼らは去年の夏に来た。"},
        // An adjective before a noun takes its sense from the noun, as a
        // predicate does from its subject: a tall building is 高い, a tall
        // boy 背が高い; a hot month 暑い, hot soup 熱い.
        {"The tall building is old.", 0, "高い建物は古い。"},
        {"He is a tall boy.", 0, "彼は背が高い少年である。"},
        {"August is a hot month.", 0, "8月は暑い月である。"},
        {"She made hot soup.", 0, "彼女は熱いスープを作った。"},
        // The people the text knows (the children) take たち, also as a
        // possessor; counted ones, a people and collective words do not.
        {"The children play in the park.", 0, "子供たちは公園で遊ぶ。"},
        {"The children's toys are in the box.", 0, "子供たちのおもちゃは箱の中にある。"},
        {"The students passed the exam.", 0, "学生たちは試験に合格した。"},
        {"I have three children.", 0, "私には子供が3人いる。"},
        {"The people were kind.", 0, "人々は親切だった。"},
        // A thing that a statement opens with "the" is pointed back to with
        // その, before an of-phrase the owner; what the setting makes known
        // (a door, a meeting), a compound and the noun of a question stay
        // bare.
        {"The room is quiet.", 0, "その部屋は静かである。"},
        {"The price of the ticket is high.", 0, "その切符の価格は高い。"},
        {"The door is open.", 0, "ドアは開いている。"},
        {"The meeting room is quiet.", 0, "会議室は静かである。"},
        {"Where is the station?", 0, "駅はどこか。"},
        // its and their before an object name a noun subject of their number
        // and write nothing, as his and her do for he and she.
        {"The dog wagged its tail.", 0, "犬は尻尾を振った。"},
        {"The students opened their books.", 0, "学生たちは本を開いた。"},
        {"I like its color.", 0, "私はその色が好きである。"},
    };
    expect_translations(cases);
}

// Quantities as Japanese counts them: a measure of a substance is the
// substance and its count (a container without an of-phrase stays the
// container), "some" says nothing before a mass noun, an age takes 歳, and a
// bound of a number follows it (approximations go before).
TEST_F(RunUnit, QuantitiesAreCountedAsJapaneseCountsThem) {
    const Case cases[] = {
        {"She drank a glass of milk.", 0, "彼女は牛乳1杯を飲んだ。"},
        {"He bought two bottles of water.", 0, "彼は水2本を買った。"},
        {"She washed three cups.", 0, "彼女はカップを3個洗った。"},
        {"He drank some water.", 0, "彼は水を飲んだ。"},
        {"He bought some pens.", 0, "彼はいくつかのペンを買った。"},
        // some of people counts them in 人: 何人か.
        {"Some of the boys ran.", 0, "少年の何人かは走った。"},
        // both of and all of a subject follow it as the whole: どちらも,
        // みな for people, すべて for things.
        {"Both of them came.", 0, "彼らはどちらも来た。"},
        {"All of the students passed the exam.", 0, "学生はみな試験に合格した。"},
        {"All of the books are old.", 0, "本はすべて古い。"},
        // A subject counted by a quantity is new, as one counted by a number
        // (多くの学生が); many and much in a denial are あまり, but for a
        // subject outside it.
        {"Many students came.", 0, "多くの学生が来た。"},
        {"We do not have much time.", 0, "私たちはあまり時間がない。"},
        {"I do not have many books.", 0, "私はあまり本を持っていない。"},
        {"Many people did not come.", 0, "多くの人々が来なかった。"},
        {"He died at the age of ninety.", 0, "彼は90歳で死んだ。"},
        {"She is 30 years old.", 0, "彼女は30歳である。"},
        // people counted is 人 alone, as a counter that is the noun itself.
        {"Five people came.", 0, "5人が来た。"},
        {"She is 30 years old.", kPolite, "彼女は30歳です。"},
        // An organisation has its people as a family does (には…がいる).
        {"The team has eleven players.", 0, "そのチームには選手が11人いる。"},
        // A small count of an object or of what there is follows the noun and
        // its particle; anything else before the noun, a bound, a count of 100
        // or more and a subject keep it before the noun.
        {"He read five books.", 0, "彼は本を5冊読んだ。"},
        {"There are two dogs in the garden.", kPolite, "庭に犬が2匹います。"},
        {"He bought the two books.", 0, "彼は2冊の本を買った。"},
        {"I bought three red apples.", 0, "私は3個の赤いりんごを買った。"},
        {"There are five hundred students in our school.", 0,
         "私たちの学校には500人の学生がいる。"},
        {"Three students came.", 0, "3人の学生が来た。"},
        // A relative clause or an infinitive after the noun stays with it.
        {"There are two ways to do this.", 0, "これをする方法が2つある。"},
        {"I bought two books that he wrote.", 0, "私は彼が書いた本を2冊買った。"},
        // percent agrees with the of-phrase after it (30 percent of them walk).
        {"30 percent of the students walk to school.", 0, "学生の30パーセントが学校まで歩く。"},
        {"He waited for less than ten minutes.", 0, "彼は10分未満待った。"},
        {"The trip took about three hours.", 0, "その旅行は約3時間かかった。"},
        // Other approximations and bounds of a number go with it, never
        // reading its one as the pronoun (約1年, not 約もの).
        {"It takes almost two hours.", 0, "ほぼ2時間かかる。"},
        {"He has lived here for nearly ten years.", 0, "彼はここにほぼ10年間住んでいる。"},
        {"The tour takes approximately 40 minutes.", 0, "ツアーは約40分かかる。"},
        {"I waited for around three hours.", 0, "私は約3時間待った。"},
        {"He stayed for about one year.", 0, "彼は約1年間滞在した。"},
        {"You should do this for at least one year.", 0,
         "あなたは少なくとも1年間これをするべきである。"},
        // "a" alone before a unit of time that is an object counts one.
        {"I waited for an hour.", 0, "私は1時間待った。"},
        // A counted length of time after a superlative is the span up to now
        // (過去); elsewhere in stays as it was.
        {"It was the coldest winter in 50 years.", 0, "それは過去50年で一番寒い冬だった。"},
        {"This is the best book in the library.", 0, "これは図書館で一番良い本である。"},
        // Nights counted are a length of time, as hours are: for writes nothing.
        {"We stayed there for three nights.", 0, "私たちはそこに3晩滞在した。"},
        {"She has been waiting for an hour.", 0, "彼女は1時間待っている。"},
        {"It was a beautiful day.", 0, "それは美しい日だった。"},
        // A range whose to-phrase the parse hangs on the from-phrase's object.
        {"The shop is open from Monday to Friday.", 0, "その店は月曜日から金曜日まで開いている。"},
    };
    expect_translations(cases);
}

// Adverbs that deny, excess, "also" and "please"; the forms and tenses that
// adverbial clauses take from their conjunction; the place of a fronted
// interrogative; there-be with what follows its noun.
// An adverb set off by commas inside a sentence links it to the one before
// and leads it, after a condition as after a subject; the comma before it
// goes where no clause ends.
TEST_F(RunUnit, AnAdverbSetOffByCommasLeadsTheSentence) {
    const Case parts[] = {
        {"If the file exists, however, it is overwritten.", 0, "しかし、ファイルが存在すれば、"},
        {"This option, however, is ignored.", 0, "しかし、この"},
        {"This option, however, is ignored.", 0, "は無視"},
        {"The program, therefore, reads the whole file.", 0, "したがって、"},
    };
    expect_parts(parts);
}

TEST_F(RunUnit, TranslatesAdverbsClausesAndQuestions) {
    const Case cases[] = {
        // An adverb before the verb comes before its object.
        {"He always reads the newspaper.", 0, "彼はいつも新聞を読む。"},
        // A day that recurs, in a clause that says how often or denies, is a
        // topic after the subject, before the adverb.
        {"We usually eat out on Sundays.", 0, "私たちは日曜日はたいてい外食する。"},
        {"He rarely works on Sundays.", 0, "彼は日曜日はめったに働かない。"},
        // seldom, rarely and hardly deny the verb as never does.
        {"He seldom reads newspapers.", 0, "彼はめったに新聞を読まない。"},
        {"She rarely watches television.", kPolite, "彼女はめったにテレビを見ません。"},
        // too right before a predicate adjective: the stem and すぎる.
        {"This bag is too heavy.", 0, "このかばんは重すぎる。"},
        {"The shoes were too small.", kPolite, "その靴は小さすぎました。"},
        // early and hard are adverbs as well as adjectives: get up early is
        // the phrasal verb, hard with a verb of effort is 一生懸命.
        {"I always get up early.", 0, "私はいつも早く起きる。"},
        {"She studies hard.", 0, "彼女は一生懸命勉強する。"},
        // earlier alone is a headword of its own: before now.
        {"I met him earlier.", 0, "私は以前に彼に会った。"},
        // well with a verb of skill is 上手に.
        {"He plays the piano well.", 0, "彼は上手にピアノを弾く。"},
        // almost before a past verb: it nearly happened.
        {"I almost forgot her name.", 0, "私はもう少しで彼女の名前を忘れるところだった。"},
        // please asks politely in either style and writes nothing itself.
        {"Please close the door.", 0, "ドアを閉めてください。"},
        {"Please close the door.", kPolite, "ドアを閉めてください。"},
        {"Please don't open the window.", 0, "窓を開けないでください。"},
        // please given to the clause before a command, and that clause's you.
        {"If you are busy, please go home.", 0, "忙しければ、帰ってください。"},
        // also: も on the object, else on the subject, which is then no topic.
        {"He also plays the guitar.", 0, "彼はギターも弾く。"},
        {"She also came.", 0, "彼女も来た。"},
        // although and unless take the terminal form, unless denies it;
        // before, until and while are timed from the main clause.
        {"Although he was tired, he worked.", 0, "疲れていたが、彼は働いた。"},
        {"Although she is rich, she is not happy.", 0, "金持ちであるが、彼女は幸せでない。"},
        {"Unless you hurry, you will miss the bus.", 0, "急がないと、あなたはバスに乗り遅れる。"},
        {"Before he ate, he washed his hands.", 0, "食べる前に、彼は手を洗った。"},
        {"While he was sleeping, she cleaned the room.", 0,
         "彼が眠っている間に、彼女は部屋を掃除した。"},
        // The "it" of the weather and the time of day writes nothing.
        {"It was very cold.", 0, "とても寒かった。"},
        {"Although it was dark, he went out.", 0, "暗かったが、彼は出かけた。"},
        // A concessive clause states a fact beside the main clause: its
        // subject keeps the topic's は, unless there-be asks for が.
        {"Although the weather was bad, we went out.", 0, "天気は悪かったが、私たちは出かけた。"},
        {"Although the water was cold, the children swam.", 0,
         "水は冷たかったが、子供たちは泳いだ。"},
        {"Although there was a problem, he was happy.", 0, "問題があったが、彼は幸せだった。"},
        // In documentation "you" is the reader, who is not named where the
        // text says what one may, must or will do.
        {"You may use the -q option.", 0, "-qオプションを使ってもよい。"},
        // so within a command's clause says what it is for, as so that does.
        {"Turn off the light so I can sleep.", 0, "私が眠れるように、明かりを消しなさい。"},
        // The day or the place it is said of is the topic; other subjects
        // keep theirs.
        {"It isn't cold today.", 0, "今日は寒くない。"},
        {"It snowed last night.", 0, "昨夜は雪が降った。"},
        {"He came today.", 0, "彼は今日来た。"},
        // let's proposes: the volitional form.
        {"Let's go to the station.", 0, "駅に行こう。"},
        {"Let's eat lunch.", kPolite, "昼食を食べましょう。"},
        // both ... and: も on each conjunct, no topic particle or comma.
        {"Both the doctor and the nurse were tired.", 0, "医者も看護師も疲れていた。"},
        // The same where the pair's first word is the first conjunct's
        // determiner; neither ... nor denies the verb, either ... or offers
        // an open choice (か, のどちらか), which as a subject is no topic.
        {"Both Tom and Mary came.", 0, "トムもメアリーも来た。"},
        {"I invited both Tom and Mary.", kPolite, "私はトムもメアリーも招待しました。"},
        {"Neither Tom nor Mary came.", 0, "トムもメアリーも来なかった。"},
        {"I like neither tea nor coffee.", 0, "私は紅茶もコーヒーも好きでない。"},
        {"Either Tom or Mary will come.", 0, "トムかメアリーのどちらかが来る。"},
        // Prepositional phrases as the choices take the first one's case
        // after the last.
        {"You can go either by bus or by train.", 0, "バスか列車のどちらかで行ける。"},
        // A command and "or": the command first, then さもないと and the clause.
        {"Hurry up, or you will miss the train.", 0, "急ぎなさい、さもないと列車に乗り遅れる。"},
        {"Hurry up, or you will miss the train.", kPolite,
         "急いでください、さもないと列車に乗り遅れます。"},
        // A fronted interrogative follows the subject; where takes に of being
        // and going, で of other actions; what hung as an adverb is the object.
        {"Where did you go?", 0, "あなたはどこに行ったのか。"},
        {"Where did you eat lunch?", kPolite, "あなたはどこで昼食を食べましたか。"},
        {"When did he arrive?", 0, "彼はいつ着いたのか。"},
        {"Why did she cry?", 0, "彼女はなぜ泣いたのか。"},
        {"What did you buy?", 0, "あなたは何を買ったのか。"},
        // A question in the progressive keeps its ている.
        {"What are you reading?", 0, "あなたは何を読んでいるのか。"},
        {"What are you doing?", kPolite, "あなたは何をしていますか。"},
        {"Are you reading a book?", 0, "あなたは本を読んでいるか。"},
        {"Is it raining?", 0, "雨が降っているか。"},
        {"How much is this bag?", kPolite, "このかばんはいくらですか。"},
        {"How old is your sister?", 0, "あなたの妹は何歳か。"},
        // which and what before a noun are determiners; what asks is no topic.
        {"Which train goes to Kyoto?", 0, "どの列車が京都に行くのか。"},
        {"Which book did you read?", kPolite, "あなたはどの本を読みましたか。"},
        {"Whose bag is this?", 0, "これは誰のかばんか。"},
        // The place where one lives takes に, as that of be does.
        {"They live in a small village.", 0, "彼らは小さい村に住んでいる。"},
        // how about and what about ask after a thing: はどう.
        {"What about your sister?", 0, "あなたの妹はどうか。"},
        // A question with be is no there-be: its subject stays the topic.
        {"Are you at home?", 0, "あなたは家にいるか。"},
        // What there-be says is there follows the time after it in English.
        {"There was a big earthquake last year.", 0, "去年大きい地震があった。"},
        {"There is a little water in the bottle.", 0, "びんには水が少し入っている。"},
    };
    expect_translations(cases);
}

TEST(RunUnitUnloaded, RefusesToTranslate) {
    eng_unload();
    SentenceResult result{};
    EXPECT_EQ(eng_translate_unit("This is a pen.", LOOKUP_FALLBACK, 0, &result), ST_NO_MEMORY);
    EXPECT_LT(eng_load("/nonexistent/engine/"), 0);
    EXPECT_EQ(eng_translate_unit("This is a pen.", LOOKUP_FALLBACK, 0, &result), ST_NO_MEMORY);
}

// The word classes transfer asks about come from the lexicon's features:
// verbs of going and of place (move, placed; phrases and imported verbs
// alike) and adverbs of how often (FREQUENCY), for which a passive says what
// is done each time.
TEST_F(RunUnit, WordClassesComeFromTheLexicon) {
    const Case cases[] = {
        {"They gathered in the park.", 0, "彼らは公園に集まった。"},
        {"She went out to buy some milk.", 0, "彼女は、牛乳を買いに出かけた。"},
        {"The books were placed on the table.", 0, "その本はテーブルの上に置かれた。"},
        {"We meet weekly.", 0, "私たちは毎週会う。"},
        {"The magazine is published monthly.", 0, "その雑誌は毎月出版される。"},
    };
    expect_translations(cases);
}

// Negation in its scope: "not" before a subject that names all of a kind
// denies that all do (わけではない, the predicate plain in either style and the
// subject no topic); "not" before to denies the infinitive, not the verb that
// governs it (decided not to buy: 買わないことに, never 買うために決めなかった).
// no longer denies its verb as never does (もう…ない). Each case names the
// part of the output that shows the scope.
TEST_F(RunUnit, NegationKeepsItsScope) {
    const Case cases[] = {
        {"Not all students passed the exam.", 0, "すべての学生が試験に合格したわけではない。"},
        {"Not all trains stop at this station.", kPolite, "列車が"},
        {"Not all trains stop at this station.", kPolite, "止まるわけではありません。"},
        {"She decided not to buy the car.", 0, "買わないことに"},
        {"He promised not to be late.", 0, "遅れないと約束した。"},
        {"He no longer lives here.", 0, "もうここに住んでいない。"},
        {"The file is no longer needed.", 0, "ない。"},
        {"He could no longer wait.", 0, "もう待てなかった。"},
    };
    expect_parts(cases);
}

// The classes of conjunctions and the question mark are features of their
// senses: a subordinating conjunction's clause goes first (COORDINATING
// tells but and and from because), although's が follows the terminal form
// (TERMINAL), a clause of till is timed from the main clause (RELATIVE_TIME:
// 戻るまで, never 戻ったまで), and the plain copula drops before a question's か.
TEST_F(RunUnit, ConjunctionClassesAndQuestionsComeFromTheLexicon) {
    const Case cases[] = {
        {"I stayed at home because it was raining.", 0, "雨が降っていたので、私は家にいた。"},
        {"Although it was cold, we went out.", 0, "寒かったが、私たちは出かけた。"},
        {"Is he a student?", 0, "彼は学生か。"},
    };
    expect_translations(cases);
    ASSERT_EQ(translate("She waited till he came back.", 0), 0);
    EXPECT_NE(std::string_view(output_).find("彼が戻るまで"), std::string_view::npos) << output_;
}

// Words of real text take the sense ordinary prose means: a program's name
// stays as written (Vim, not 精), turning an age is becoming that age, and
// the case of "in either case" is a circumstance. Each case names the part
// of the output that shows the word.
TEST_F(RunUnit, WordsTakeTheSenseOfOrdinaryProse) {
    const Case cases[] = {
        {"I use Vim every day.", 0, "Vimを使う"},
        {"Git is a program.", 0, "Gitは"},
        {"She turned 40 last year.", 0, "40歳になった"},
        {"When he turned eighteen, he left home.", 0, "18歳になったとき"},
        {"He turned the key.", 0, "鍵を回した"},
        {"In either case, the answer is the same.", 0, "どちらの場合も"},
        {"We created a new company.", 0, "会社を作った"},
        {"She made a donation to the hospital.", 0, "寄付をした"},
        {"He has an older sister.", 0, "姉"},
    };
    expect_parts(cases);
    // "does" is the verb, never the plural of doe (雌鹿).
    ASSERT_EQ(
        translate("Creative Commons is not a law firm and does not provide legal services.", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("雌"), std::string_view::npos) << output_;
}

// A hyphenated word no dictionary knows reads through its parts: a
// productive prefix before a known word or a name, per after its noun, an adjective with the noun
// of a noun + -ed word, an adverb or a noun before a participle, and loanwords in katakana.
// Attributive certain is 一部の (ある after a), predicative certain 確か.
TEST_F(RunUnit, CompoundsAndCertainReadThroughTheirParts) {
    const Case cases[] = {
        {"He is an ex-boxer.", 0, "元ボクサー"},
        {"They re-explored the cave.", 0, "洞窟を再探検した"},
        {"Self-parody is hard.", 0, "自己パロディは"},
        {"She has long-haired cats.", 0, "長い髪の猫"},
        {"He is a broad-shouldered man.", 0, "広い肩の男"},
        {"Air out the smoke-filled rooms.", 0, "煙で満たされた部屋"},
        // An irregular participle after an adverb, not one loanword.
        {"Avoid poorly-written sections.", 0, "不十分に書かれた部分"},
        // An adverb before a suffix word is read as before any participle.
        {"Print the internally-defined symbols.", 0, "に定義されたシンボル"},
        {"The story of the long-forgotten king.", 0, "長く忘れられた王"},
        // A prefix before a name or a capitalised word.
        {"This works only on non-Unix systems.", 0, "非ユニックス"},
        {"It was an anti-American protest.", 0, "反アメリカの抗議"},
        // A name no dictionary knows after non stays as written; per puts
        // each one after its noun or name.
        {"Non-ASCII characters are escaped.", 0, "非ASCIIの"},
        {"The per-file limit is small.", 0, "ファイルごとの限界"},
        {"The per-CPU counters are reset.", 0, "CPUごとのカウンタ"},
        // A verb written solid after re reads through the verb.
        {"Use this to reapply the filter.", 0, "フィルタを再適用する"},
        {"They replanted the land.", 0, "土地を再び植えた"},
        {"The fine was reimposed.", 0, "再び課された"},
        // un before a participle of a する verb is what has not been done,
        // before the verb what undoes it; sub before a loanword is サブ, mis
        // before a noun 誤.
        {"The first line is unindented.", 0, "インデントされていない"},
        {"This command unshares the mount.", 0, "共有解除"},
        {"The subnodes are listed.", 0, "サブノード"},
        {"Misclassification of packets is rare.", 0, "誤分類"},
        // auto before a technical sense is what is done by itself.
        {"The automount unit is created.", 0, "自動マウント"},
        // pre and post before a する verb.
        {"Use the preconfigured profile.", 0, "事前設定された"},
        {"The postprocessed images are saved.", 0, "後処理された"},
        // An adverb in -ly or a noun in -ability or -ness no dictionary
        // knows reads through its adjective.
        {"Some users reflexively press the key.", 0, "反射的に"},
        {"Reusability of the code matters.", 0, "再利用可能性"},
        {"The verboseness of the log can be reduced.", 0, "冗長さ"},
        // An adjective in -able no dictionary knows reads through its verb's
        // する noun, one that stands alone (adoptable is no 養子に可能な).
        {"The archive is not appendable.", 0, "追加可能"},
        {"Only bootable devices are shown.", 0, "起動可能な"},
        {"This file is deletable.", 0, "削除可能"},
        {"They found an adoptable plan.", 0, "採用可能な"},
        // After un the verb is negated; a noun in -ization is its verb's in
        // -ize, one in -less goes without its noun.
        {"An unbootable system can be repaired.", 0, "起動不可能な"},
        {"An unpronounceable word was used.", 0, "発音不可能な"},
        {"The galvanization of the team was quick.", 0, "活性化"},
        {"It was an errorless game.", 0, "誤りなしの"},
        // A prefix in brackets opening a word keeps its Japanese in them.
        {"The (co-)authors are listed.", 0, "(共同)著者"},
        {"The file is (re)read when it changes.", 0, "(再び)読まれる"},
        // A verb in -ize of a loanword no dictionary knows makes it so.
        {"The server is daemonized at startup.", 0, "デーモン化され"},
        {"Containerize the application first.", 0, "コンテナ化"},
        // un joined by a hyphen reads as un written solid.
        {"Un-indented lines are kept.", 0, "インデントされていない"},
        // A tool in -er or -or named after a verb whose noun is a loanword;
        // a native noun (validate 検証する) makes none.
        {"Start the redirector first.", 0, "リダイレクタ"},
        {"She was a fist-fighter.", 0, "フィストファイター"},
        // A loanword of a compound takes the dictionary's katakana when it
        // sounds like the word (table テーブル), not the spelling's (タブル).
        {"Click the table-cell.", 0, "テーブルセル"},
        {"Certain owners wish to keep their rights.", 0, "一部の所有者"},
        {"A certain man came.", 0, "ある男"},
        {"It is certain that he will come.", 0, "確か"},
    };
    expect_parts(cases);
    // Only a verb's first or technical sense reads after un: unscaled is no
    // fish left unscaled (ガサガサにされていない).
    ASSERT_EQ(translate("Unscaled fonts are used.", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("ガサガサ"), std::string_view::npos) << output_;
    // A word of the loanword list is no prefix and a rest (prefixed is no
    // 事前修理された).
    ASSERT_EQ(translate("Each line is prefixed with a dash.", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("修理"), std::string_view::npos) << output_;
    // A program's name after auto is no everyday verb (autoexpect 期待する).
    ASSERT_EQ(translate("It starts autoexpect in prompt mode.", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("期待"), std::string_view::npos) << output_;
}

// A prefix puts its Japanese before its head's (meta-information メタ情報);
// in a technical document the head takes its technical sense (meta-command
// メタコマンド, not メタ命令; subpartition サブパーティション, not 下位分割).
TEST_F(RunUnit, PrefixesTakeTheTechnicalSenseInDocumentation) {
    const Case everyday[] = {{"The meta-information is kept.", 0, "メタ情報"}};
    expect_parts(everyday);
    const TechnicalDocument technical;
    const Case cases[] = {
        {"The meta-commands are listed.", 0, "メタコマンド"},
        {"List the subpartitions of the disk.", 0, "サブパーティション"},
    };
    expect_parts(cases);
}

// In a technical document a when-clause whose verb is a passive with its
// subject names the case a statement covers: 場合 after the past, denied too
// (指定されなかった場合); a clause joined to another when-clause and a passive
// in progress keep とき, and so does everyday prose. An -ing form without its
// subject names the occasion of the act (抽出する際に).
TEST_F(RunUnit, WhenClausesOfDocumentationNameTheCaseTheyCover) {
    const Case everyday[] = {{"He was happy when the letter was opened.", 0, "開かれたとき"}};
    expect_parts(everyday);
    const TechnicalDocument technical;
    const Case cases[] = {
        {"When N is omitted, one window is opened for each file.", 0, "Nが省略された場合、"},
        {"The value 3 is used when BYTES is not specified.", 0, "BYTESが指定されなかった場合"},
        {"The option can be used when the file is large or when it is compressed.", 0,
         "圧縮されるとき"},
        {"The file is locked when it is being written.", 0, "書かれているとき"},
        // An -ing form without its subject: the occasion of the act, 際に.
        {"Overwrite existing files when extracting.", 0, "抽出する際に"},
    };
    expect_parts(cases);
}

// In a technical document a kind denied a lasting state (a noun without
// article or determiner) is said plainly, as what never holds of it; a thing
// named keeps the state it is in.
TEST_F(RunUnit, AKindDeniedInDocumentationIsSaidPlainly) {
    const TechnicalDocument technical;
    const Case cases[] = {
        {"Nested groups are not supported.", 0, "サポートされない。"},
        {"Enumeration of the users is not supported.", 0, "サポートされない。"},
        {"The opcode is not supported.", 0, "サポートされていない。"},
        {"This option is not supported.", 0, "サポートされていない。"},
    };
    expect_parts(cases);
}

// A noun said of the subject in a clause of when or while joins とき and 間に
// with の (ディレクトリのとき); its past and its denial keep their copula.
TEST_F(RunUnit, ANounPredicateJoinsTokiWithNo) {
    const Case cases[] = {
        {"The shop is closed when the day is a holiday.", 0, "休日のとき"},
        {"The shop is open when the day is not a holiday.", 0, "休日でないとき"},
        {"He was happy when he was a student.", 0, "学生だったとき"},
        {"I lived in Kobe while I was a student.", 0, "学生の間に"},
    };
    expect_parts(cases);
}

// Words of computing the core lexicon has, an irregular verb's participle
// among them (overlaid).
TEST_F(RunUnit, WordsOfComputingFromTheCore) {
    const Case cases[] = {
        {"The opcode is not supported.", 0, "オペコード"},
        {"Decompile the class file.", 0, "逆コンパイル"},
        {"A window is overlaid on the screen.", 0, "重ね"},
        {"Each process gets a short timeslice.", 0, "タイムスライス"},
        {"The binary is instrumented for profiling.", 0, "計装"},
        {"This operation is idempotent.", 0, "べき等"},
    };
    expect_parts(cases);
}

// A number in digits joined by a hyphen to the noun it counts is a modifier
// of the digits and the noun's measure or technical sense.
TEST_F(RunUnit, NumberJoinedToItsUnitCountsIt) {
    const Case cases[] = {
        {"A 64-bit integer is used.", 0, "64ビット"},
        {"The sizes are in 512-byte blocks.", 0, "512バイトの"},
        {"Print the 3-digit octal number.", 0, "3桁の"},
        {"It is a 100-line file.", 0, "100行のファイル"},
        {"Wait for a 5-second delay.", 0, "5秒の"},
    };
    expect_parts(cases);
    ASSERT_EQ(translate("Numeric operands have 64-bit precision.", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("少し"), std::string_view::npos) << output_;
    EXPECT_EQ(std::string_view(output_).find("bit"), std::string_view::npos) << output_;
}

// Two ordinary nouns joined by a hyphen that are no one loanword read as a
// compound noun, the first before the second.
TEST_F(RunUnit, HyphenatedNounsReadAsACompound) {
    const Case cases[] = {
        {"The sea-water is cold.", 0, "海水"},
        {"They sell fish-oil capsules.", 0, "魚油"},
        {"Clean the oil-tank first.", 0, "油タンク"},
    };
    expect_parts(cases);
}

// A path or a file's name after write to is the file written to (書き込む),
// never the addressee of a letter.
TEST_F(RunUnit, PathsAndFileNamesAreFilesToTheSenseCues) {
    const Case cases[] = {
        {"The data is written to perf.data.", 0, "perf.dataに書き込"},
        {"The data is written to /tmp/out.", 0, "/tmp/outに書き込"},
    };
    expect_parts(cases);
}

// An unknown word written solid from two loanwords, one of them technical,
// reads as their compound in katakana; a cut into words that are no such
// loanwords (linen umber, temp file, gap plication) leaves it as written.
TEST_F(RunUnit, SolidCompoundsOfTwoLoanwords) {
    const Case cases[] = {
        {"The lockfile is removed.", 0, "ロックファイル"},
        {"The hashtable is full.", 0, "ハッシュテーブル"},
        {"The linenumber is shown.", 0, "linenumber"},
        {"The tempfile is removed.", 0, "tempfile"},
        {"Start gapplication now.", 0, "gapplication"},
        // A verb and its particle written solid are the loanword of both,
        // a noun first (after checkin: チェックインの後で).
        {"Read the file after checkin.", 0, "チェックインの後"},
        {"Choose it from the dropdown list.", 0, "ドロップダウンリスト"},
        {"The pullup resistor is enabled.", 0, "プルアップ"},
    };
    expect_parts(cases);
}

// Verbs joined by slashes that open a sentence, each with a する noun, read as
// one verb that takes their object, in a technical document in their
// technical senses.
TEST_F(RunUnit, SlashedVerbsShareTheirObject) {
    const Case everyday[] = {{"Encrypt/decrypt the data.", 0, "データを暗号化/"}};
    expect_parts(everyday);
    struct Technical {
        Technical() { eng_state().technicalDocument = true; }
        ~Technical() { eng_state().technicalDocument = false; }
    } technical;
    const Case cases[] = {
        {"Install/upgrade the packages.", 0, "/アップグレードする"},
        {"Create/list/extract archives.", 0, "アーカイブを作成/一覧表示/"},
    };
    expect_parts(cases);
}

// A word or name joined to a suffix of the modifier list (-compliant,
// -aware, -enabled, -related) makes one modifier with the suffix's Japanese;
// a prefix before such a suffix stays a prefix.
TEST_F(RunUnit, SuffixWordsMakeModifiers) {
    const Case cases[] = {
        {"Use a POSIX-compliant shell.", 0, "POSIX準拠の"},
        {"It prints locale-aware dates.", 0, "対応の日付"},
        {"Choose a Unicode-enabled font.", 0, "Unicode対応の"},
        // A name with hyphens of its own stays whole before the suffix.
        {"Use a UTF-8-aware terminal.", 0, "UTF-8対応の"},
        {"The file is ISO-8859-1-compatible.", 0, "ISO-8859-1互換"},
        {"They held many school-related events.", 0, "学校関連の"},
        {"The region is semi-independent.", 0, "半独立"},
        {"They write Perl-ish code.", 0, "Perl風の"},
        {"Use a printer-friendly format.", 0, "向けの"},
        // compatibility makes a noun, wise an adverb of how the work goes.
        {"It is an IRIX-compatibility command.", 0, "IRIX互換性"},
        {"The data is stored column-wise.", 0, "単位で保存"},
        // An adjective before the suffix is translated too.
        {"Keep the new-style names.", 0, "新しい形式の"},
    };
    expect_parts(cases);
}

// A hyphen compound of three parts reads two of them as the word the
// dictionary knows and the third as the compound's other part; a preposition
// in the middle makes no such word. Parts that are only verbs name the
// actions together, not a compound loanword.
TEST_F(RunUnit, ThreePartCompoundsAndVerbSeries) {
    const Case cases[] = {
        {"Print the built-in-only options.", 0, "専用のオプション"},
        {"Return true for a non-zero-length string.", 0, "以外の長さの"},
        {"Use the read-write mode.", 0, "読み書き"},
        {"Set the read-write-execute permissions.", 0, "読み・書き・"},
        // Nouns joined by of read as the phrase, in their technical senses;
        // out of a noun is its outside.
        {"The reader stops at end-of-stream.", 0, "ストリームの終わり"},
        {"Skip the top-of-the-stack value.", 0, "スタックの"},
        {"Build the out-of-tree modules.", 0, "ツリー外の"},
    };
    expect_parts(cases);
    ASSERT_EQ(translate("a blow-by-blow account of the film", 0), 0);
    EXPECT_EQ(std::string_view(output_).find("巻き添え"), std::string_view::npos) << output_;
}

// and/or joins nouns as および/または and verbs as a choice (〜か〜).
TEST_F(RunUnit, AndOrJoinsNounsAndOffersVerbsAsAChoice) {
    const Case cases[] = {
        {"Specify a name and/or a number.", 0, "名前および/または"},
        {"The tool reads and/or writes the archive.", 0, "読むか書く"},
    };
    expect_parts(cases);
}

// A letter that stands for a number takes th, -th or 'th as an ordinal:
// the letter as written before 番目.
TEST_F(RunUnit, LetterOrdinalsCountAsWritten) {
    const Case cases[] = {
        {"Delete the jth row.", 0, "j番目の"},
        {"Read the n-th byte.", 0, "n番目のバイト"},
        {"Take the K'th value.", 0, "K番目の"},
    };
    expect_parts(cases);
}

// A number written solid with a unit or measure takes the unit's Japanese
// (64bit 64ビット, 500ms 500ミリ秒), and so does one with a unit of time only
// the tokenizer's list knows (10s 10秒, 5min 5分, 2h 2時間); an ordinal's
// letters are no unit, and a year with s is its decade.
TEST_F(RunUnit, NumbersWrittenSolidWithTheirUnit) {
    const Case cases[] = {
        {"Use a 64bit build.", 0, "64ビット"},
        {"Wait 500ms first.", 0, "500ミリ秒"},
        {"Read the 2nd line.", 0, "第2"},
        {"The default timeout is 10s.", 0, "10秒"},
        {"The job runs for 5min.", 0, "5分"},
        {"The cache expires after 2h.", 0, "2時間"},
        {"It was popular in the 1990s.", 0, "1990年代"},
    };
    expect_parts(cases);
}

// A number written solid with a unit of time counts a span as it does with a
// blank between them: the verb it follows takes it as its length, not as a
// noun after a noun (wait 5min: 5分待つ, not 待ち5分).
TEST_F(RunUnit, NumbersWrittenSolidWithTimeCountASpan) {
    const Case cases[] = {
        {"Wait 5min.", 0, "5分待"},
        {"The client waits 250ms.", 0, "250ミリ秒待"},
    };
    expect_parts(cases);
}

// A footnote marker written solid after a name in Latin letters stays solid
// after it.
TEST_F(RunUnit, FootnoteMarkersKeepTheSpacingOfTheSource) {
    const Case cases[] = {
        {"See the Boot Loader Interface[1] for details.", 0, "Interface[1]"},
        {"It is described in the Desktop Entry Specification[2].", 0, "Specification[2]"},
    };
    expect_parts(cases);
}

// A name written solid from the short forms of program names (tempdir,
// outdir) is a thing of the program the sentence names: what is written to
// it is written into it, not a letter to someone.
TEST_F(RunUnit, NamesMadeOfShortFormsAreThingsOfTheProgram) {
    const Case cases[] = {
        {"The files are written to tempdir.", 0, "tempdirに書き込"},
        {"The output is written to outdir.", 0, "outdirに書き込"},
    };
    expect_parts(cases);
}

// A size with the letter of its multiple, followed by of, is an amount of
// what the of-phrase names, written after it (512M of data: データ512M), not
// a part of it (データの512M); alone it stays as written.
TEST_F(RunUnit, SizesCountWhatTheirOfPhraseNames) {
    const Case cases[] = {
        {"The file holds 512M of data.", 0, "データ512M"},
        {"Allocate 2G of swap space.", 0, "2G"},
        {"The limit is 2G.", 0, "2G"},
    };
    expect_parts(cases);
}

// A number with x is a multiple (4x 4倍, 1.5x 1.5倍); digits after the x make
// a size that stays as written (80x24).
TEST_F(RunUnit, MultiplesWithX) {
    const Case cases[] = {
        {"Scale the image to 2x.", 0, "2倍"},
        {"The buffer grows by 1.5x.", 0, "1.5倍"},
        {"Open an 80x24 window.", 0, "80x24"},
    };
    expect_parts(cases);
}

// The symbols of units after a number are counted by their own name, never
// by つ or の; versus and vs. set two names against each other with 対.
TEST_F(RunUnit, UnitSymbolsAndVersusJoinTheirNumbersAndNames) {
    const Case cases[] = {
        {"The cache holds 512 MiB.", 0, "512 MiB"},
        {"The delay is 20 ms.", 0, "20ミリ秒"},
        {"The disk has 4 TB.", 0, "4 TB"},
        {"Compare Python versus Perl.", 0, "Python対Perl"},
        {"Compare gzip vs. bzip2.", 0, "gzip対bzip2"},
    };
    expect_parts(cases);
}

// Modifiers joined by and or or share the noun and its の (32ビットまたは
// 64ビットの); a word left hanging on its hyphen takes the second word's
// part after the hyphen (32- or 64-bit, upper- and lower-case) or, when the
// second word has none, the noun after it (control- or blank characters);
// a noun after a word no dictionary knows (groupname) or a word that is no
// noun (enabled otherwise) is not shared. A number joined to its unit is
// never read as a range or a dash around the conjunction.
TEST_F(RunUnit, JoinedAndHangingModifiersShareTheirNoun) {
    const Case cases[] = {
        {"The program writes 32-bit or 64-bit files.", 0, "32ビットまたは64ビットのファイル"},
        {"Choose 16- or 32-bit colour depth.", 0, "16ビットまたは32ビットの"},
        {"Letters are converted between upper- and lower-case.", 0, "大文字と小文字"},
        {"Set per-user or per-group quotas.", 0, "ごとまたはグループごとの割り当て"},
        {"Specify control- or blank characters.", 0, "制御文字"},
        {"Both user- and group names are checked.", 0, "ユーザー名"},
    };
    expect_parts(cases);
    for (const char* text : {"It is prefixed with no- and enabled otherwise.",
                             "Allow any user- and groupname which is supported."}) {
        ASSERT_EQ(translate(text, 0), 0);
        for (const char* made : {"otherwise", "which"})
            EXPECT_EQ(std::string_view(output_).find(std::string("-") + made),
                      std::string_view::npos)
                << output_;
    }
}

// Predicates of the weather said of an empty "it" (AMBIENT) and verbs of
// becoming (BECOMING) are classes of the lexicon: words the core gained
// (cloudy, windy) join them without a change in transfer.
TEST_F(RunUnit, WeatherAndBecomingComeFromTheLexicon) {
    const Case cases[] = {
        {"It is cloudy today.", 0, "今日は曇っている。"},
        {"It is windy.", 0, "風が強い。"},
    };
    expect_translations(cases);
    const Case parts[] = {{"It is getting darker.", 0, "だんだん暗くなっている"}};
    expect_parts(parts);
}

// 's after a pronoun is is, or has before a participle; never a possessive
// (he's is no "his"), and has as a main verb is not contracted (it's a good
// idea: である, not がある).
TEST_F(RunUnit, ContractedIsAndHasAreReadInContext) {
    const Case cases[] = {
        {"He's 12 years old.", 0, "彼は12歳である。"},
        {"It's a good idea.", 0, "それは良い考えである。"},
        {"That's a good question.", 0, "それは良い質問である。"},
        {"She's lost her key.", 0, "彼女は鍵をなくしてしまった。"},
        {"John's car is red.", 0, "ジョンの車は赤い。"},
    };
    expect_translations(cases);
}

// Clauses and verb phrases joined: two sentences by a semicolon; a
// conjunction with an adjective or a passive participle and no subject (if
// possible: 可能ならば; as indicated: 示されているように, the manner of as where
// its verb leaves the object out, a phrase on it or not, the reason where it
// does not); verbs in a
// list or joined after a comma, which goes; an infinitive of joined verbs,
// whose last verb takes the infinitive's form (残って働くことに, not 働いて
// with ことに lost); the adverbial clause of the first of two joined clauses
// stays with it (…前に、…確認するので, not after the second clause); a
// clause opened by in which case goes on from the case the first names and
// takes it as its topic (その場合は, not 場合では), as a case opening a
// sentence does.
TEST_F(RunUnit, ClausesAndVerbPhrasesJoin) {
    const Case whole[] = {
        {"The room was cold; the door was open.", 0, "その部屋は寒かった、ドアは開いていた。"},
        {"If possible, call me.", 0, "可能ならば、私に電話しなさい。"},
        {"Restart the computer if necessary.", 0, "必要ならば、コンピュータを再起動しなさい。"},
        {"He stayed home, as he was ill.", 0, "彼は、病気だったので家にいた。"},
        {"He opened the file, and read it.", 0, "彼はファイルを開いてそれを読んだ。"},
        {"We read, wrote and talked.", 0, "私たちは読んで書いて、話した。"},
        // An intransitive verb shares no object with the verb after it.
        {"Please sit down and read this.", 0, "座ってこれを読んでください。"},
        {"He decided to stay and work.", 0, "彼は、残って働くことに決めた。"},
        {"He came to help us and to learn.", 0, "彼は、私たちを助けて学びに来た。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Close the window; it is cold.", 0, "窓を閉めなさい、"},
        {"The number is used by some commands, as indicated.", 0, "示されているように、"},
        // A phrase on the participle is no object of its verb: still the manner.
        {"The request is sent as specified in RFC 3161.", 0, "指定されているように、"},
        {"The names are matched as stored in the archive.", 0, "されるように、"},
        {"She checks the mail before leaving, so she is often late.", 0,
         "前に、郵便を確認するので、"},
        {"The file may be missing, in which case an error is printed.", 0, "、その場合は、"},
        {"In most cases, the default is used.", 0, "ほとんどの場合は、"},
    };
    expect_parts(parts);
}

TEST_F(RunUnit, AdverbsObjectsAndFragmentsOfDictionaryExamples) {
    const Case whole[] = {
        // Adverbs joined by and stand side by side, not joined by と.
        {"He spoke slowly and clearly.", 0, "彼はゆっくり、はっきりと話した。"},
        // An object of a verb the lexicon has only as intransitive.
        {"We sailed the Atlantic.", 0, "私たちは大西洋を航海した。"},
        // A name before the head is one noun with it, not a second object.
        {"They visited the London museum.", 0, "彼らはロンドン博物館を訪問した。"},
        // An adjective after the verb says how the subject was, in the
        // continuative; grow with one is a verb of becoming.
        {"She sat silent.", 0, "彼女は静かに座った。"},
        {"The problem grew too large.", 0, "問題はあまりにも大きくなった。"},
        // An -ing verb group alone.
        {"smoking chronically", 0, "慢性的にたばこを吸う"},
    };
    expect_translations(whole);
}

TEST_F(RunUnit, ParticleBeforeAPrepositionalPhrase) {
    const Case whole[] = {
        // The particle writes nothing; the phrase after it keeps its particle.
        {"They walked on to the station.", 0, "彼らは駅まで歩いた。"},
        // A preposition with a noun phrase after it keeps its object.
        {"Parts of the text come from several manuals.", 0,
         "本文の部分はいくつかのマニュアルから来る。"},
    };
    expect_translations(whole);
}

TEST_F(RunUnit, WhatTheTextNeedNotRepeatIsLeftOut) {
    const Case whole[] = {
        // "you" of anyone: in an adverbial, a relative or a that-clause
        // of no one's view, and in a statement of what one can do.
        {"If you press the button, the door opens.", 0, "ボタンを押せば、ドアは開く。"},
        {"You can send the file by mail.", 0, "郵便でファイルを送れる。"},
        {"The book that you bought is on the desk.", 0, "買った本は机の上にある。"},
        // The hearer asked, or spoken of by a person, stays.
        {"I know that you are busy.", 0, "私はあなたが忙しいことを知っている。"},
        {"Can you swim?", 0, "あなたは泳げるか。"},
        // "it" of what the text speaks of goes; saying what it is keeps it.
        {"By default, it does not open the file.", 0, "既定では、ファイルを開かない。"},
        {"It is a bad idea.", 0, "それは悪い考えである。"},
        // it or they in a joined clause repeats the thing above; people stay.
        {"The files are small, but they are important.", 0, "そのファイルは小さいが、重要である。"},
        {"The boys were tired, but they kept walking.", 0,
         "少年たちは疲れていたが、彼らは歩き続けた。"},
        // will: the weather's "it" is supposed, a thing does what it is for.
        {"It will rain tomorrow.", 0, "明日は雨が降るだろう。"},
        {"It will ignore the file.", 0, "ファイルを無視する。"},
        // An opening place or field is the topic; a time keeps its に.
        {"In Japan, you can buy it at a station.", 0, "日本では、駅でそれを買える。"},
        {"In 1991, he came to Japan.", 0, "1991年に、彼は日本に来た。"},
        // An opening thing with "with" is the case the statement holds in;
        // a companion keeps its と.
        {"With this method, the work is easy.", 0, "この方法では、仕事は簡単である。"},
        {"With his friends, he went to the park.", 0, "彼の友達と、彼は公園に行った。"},
        // What a verb of using serves to do takes のに; what a thing is
        // designed to do, ように.
        {"These tools are used to build a house.", 0, "これらの道具は、家を建てるのに使われる。"},
        {"The door is designed to open slowly.", 0, "ドアはゆっくり開くように設計されている。"},
    };
    expect_translations(whole);
}

// A subjectless verb group with does after a condition says what a program
// does (表示しない), as a help line writes it; the bare do of a command after
// the same condition stays a prohibition.
TEST_F(RunUnit, DoesAfterConditionDescribesTheProgram) {
    const Case parts[] = {
        {"If it fails, does not restart the computer.", 0, "再起動しない。"},
        {"If the file exists, does not overwrite it.", 0, "上書きしない。"},
        {"If the file exists, do not overwrite it.", 0, "上書きしてはいけない。"},
        {"If it does not exist, do not create it.", 0, "作ってはいけない。"},
    };
    expect_parts(parts);
}

// A clause of but or so after a subordinate clause joins the main clause, not
// the subordinate one (…ので、彼は遅れたが, not ので、しかし). A subordinate
// clause as be's only complement is the predicate: because as から
// (行くからである), a time without its に; be with a complement of its own keeps
// its when-clause as an adverbial.
TEST_F(RunUnit, ClausesLinkPastSubordinateOnes) {
    const Case whole[] = {
        {"He was late because the bus stopped, but we waited.", 0,
         "バスが止まったので、彼は遅れたが、私たちは待った。"},
        {"He left before she came, so we waited.", 0,
         "彼女が来る前に、彼は去ったので、私たちは待った。"},
        {"This is because the money goes directly to the centre.", 0,
         "これは、お金が直接センターに行くからである。"},
        {"That was before we met.", 0, "それは、私たちが会う前だった。"},
        {"We met him when he was alone.", 0, "彼が一人でいたとき、私たちは彼に会った。"},
        // Clauses joined by and inside an adverbial clause: the last takes
        // the conjunction, the first its て form, a repeated you goes.
        {"If you open the file, and you read it, call me.", 0,
         "ファイルを開いて、それを読めば、私に電話しなさい。"},
        // A subordinate clause alone ends in its conjunction; but opening a
        // sentence is しかし, not the preposition (これを除いて).
        {"Although that way may not be obvious at first.", 0,
         "その方法は最初は明らかでないかもしれないが。"},
        {"But this is not a manual.", 0, "しかしこれはマニュアルでない。"},
        // A negative command after an adverbial clause; adverbial clauses
        // joined by or after the main clause both go before it.
        {"If it fails, do not restart the computer.", 0,
         "それが失敗すれば、コンピュータを再起動してはいけない。"},
        {"This is useful when the name was truncated or when the file was moved.", 0,
         "名前が切り捨てられたとき、または、ファイルが動かされたとき、これは役に立つ。"},
    };
    expect_translations(whole);
}

// A pronoun of oneself after the object is no second object: a person's
// says the subject did it without help (自分で), a thing's stresses the noun
// before it (自体).
TEST_F(RunUnit, APronounOfOneselfAfterTheObjectStressesWhoOrWhat) {
    const Case cases[] = {
        {"She wrote the letter herself.", 0, "彼女は自分で手紙を書いた。"},
        {"I did the work myself.", 0, "私は自分で仕事をした。"},
        // After a pronoun object the parse reads it as an adverb.
        {"I did it myself.", 0, "私は自分でそれをした。"},
        {"Open the box itself.", 0, "箱自体を開けなさい。"},
    };
    expect_translations(cases);
}

// A noun takes its everyday sense unless a neighbour asks for another: an
// of-phrase or to-phrase naming a text or a program (the lines of a file, a
// link to a page), a place's owner (the address of the centre), an
// agreement; sake is a purpose (for my sake), a record's entry an item.
TEST_F(RunUnit, NounsTakeTheSenseTheirNeighboursAsk) {
    const Case cases[] = {
        {"Do it for my sake.", 0, "私のために"},
        {"He died for the sake of his country.", 0, "国のために死んだ"},
        {"Each dictionary entry is independent.", 0, "辞書項目"},
        {"There is a link to that page.", 0, "ページにリンクがある"},
        {"There is a link between smoking and cancer.", 0, "関連"},
        {"Read the lines of the file.", 0, "ファイルの行"},
        {"Draw a line.", 0, "線を引"},
        {"The address of the centre is given below.", 0, "センターの住所"},
        {"He gave an address to the nation.", 0, "演説をした"},
        {"They promote a free culture.", 0, "自由な文化"},
        {"The next item on the list is the budget.", 0, "次の項目"},
        {"They reduced the price on many items.", 0, "品目"},
        // The terms and conditions of an agreement, the distribution of a
        // document; a word of a language and the sharing of income otherwise.
        {"The terms of the treaty were generous.", 0, "条約の条件"},
        {"Read the terms and conditions.", 0, "条件を読"},
        {"The terms and conditions are clear.", 0, "条件は明らか"},
        {"This term is hard to translate.", 0, "用語"},
        {"Distribution of this document is free.", 0, "文書の配布"},
        {"The distribution of income is unequal.", 0, "収入の分配"},
        // A service offered is サービス, not the unpaid serving (奉仕).
        {"The restaurant has excellent service.", 0, "優れたサービス"},
        {"They provide legal services.", 0, "法律のサービスを提供"},
        // The value of a variable or a function is 値; of a thing, 価値.
        {"The value of the variable is 5.", 0, "変数の値"},
        {"Return the value of the function.", 0, "関数の値"},
        {"The value of the house rose.", 0, "家の価値"},
        // The status of a file or a job is its state; a group's, its rank.
        {"The status of the file changed.", 0, "ファイルの状態"},
        {"The status of women has improved.", 0, "女性の地位"},
        // In practice and in theory are sentence adverbs.
        {"In practice, this rarely happens.", 0, "実際には、"},
        {"Does this work in practice?", 0, "実際には"},
        {"In theory, it works.", 0, "理論上は、"},
        // A work made from another is a creation.
        {"You may distribute derivative works.", 0, "派生物"},
    };
    expect_parts(cases);
}

// Words whose first imported or core sense was rare or special: current
// before a noun is 現在の (a river's current stays 流れ), an error is fixed
// by 直す (a car by 修理), sponsorship is support, copying 複製 and matching
// of a pair お揃いの; software supports a thing by 対応する; medical care
// is one word, 医療.
TEST_F(RunUnit, WordsTakeTheirCommonSense) {
    const Case cases[] = {
        {"Show the current settings.", 0, "現在の設定"},
        {"The current was strong.", 0, "流れ"},
        {"We must fix the errors.", 0, "誤りを直さ"},
        {"He fixed the car.", 0, "車を修理"},
        {"The sponsorship program helps children.", 0, "支援プログラム"},
        {"Copying is not allowed.", 0, "複製"},
        {"She wore matching shoes.", 0, "お揃いの靴"},
        {"Her tutor taught her French.", 0, "家庭教師"},
        {"Vim supports many languages.", 0, "言語に対応する"},
        {"The evidence supports the defendant.", 0, "被告を支える"},
        {"Medical care is expensive here.", 0, "医療は"},
        // A licence's defined terms, capitalised inside the sentence.
        {"We designed this License for manuals.", 0, "このライセンスを設計"},
        {"Distribute this Package freely.", 0, "このパッケージを"},
        {"License fees are high.", 0, "ライセンス料金"},
    };
    expect_parts(cases);
}

// A lowercase word the text marks as a command's name stays as written;
// words that describe the command are translated. (The word command itself
// takes the technical-term dictionary's コマンド where that is open.)
TEST_F(RunUnit, CommandNamesStayAsWritten) {
    const Case parts[] = {
        // A sentence may open with the name: a lowercase statement, or a
        // word that only describes before a verb of a singular subject.
        {"curl is a tool.", 0, "curlは"},
        {"Less is a program.", 0, "Lessは"},
        {"Less does not read the whole file.", 0, "Lessは"},
        {"Use the make command.", 0, "make"},
        {"The tar utility packs files.", 0, "tar"},
        {"Use the new command.", 0, "新しい"},
        {"Use the following command.", 0, "次の"},
    };
    expect_parts(parts);
    const Case whole[] = {{"Make a new file.", 0, "新しいファイルを作りなさい。"}};
    expect_translations(whole);
}

// other after the article or a possessive is a determiner of the noun
// (ほかの), with the possessive before it.
TEST_F(RunUnit, OtherAfterTheArticleOrAPossessive) {
    const Case parts[] = {
        {"The other students went home.", 0, "ほかの学生"},
        {"Her other books are on the shelf.", 0, "彼女のほかの本"},
    };
    expect_parts(parts);
}

// the opposite of something is a noun (反対); opposite a place stays the
// preposition (向かいに).
TEST_F(RunUnit, OppositeAsANounAndAPreposition) {
    const Case parts[] = {
        {"This option is the opposite of --quiet.", 0, "--quietの反対"},
        {"He lives opposite the park.", 0, "公園の向かいに"},
    };
    expect_parts(parts);
}

// neither of takes a verb of either number, as none of does: どちらも〜ない.
TEST_F(RunUnit, NeitherOfWithEitherNumber) {
    const Case whole[] = {
        {"Neither of them is correct.", 0, "彼らのどちらも正しくない。"},
        {"Neither of them are correct.", 0, "彼らのどちらも正しくない。"},
    };
    expect_translations(whole);
}

// at most before a number is its bound above, not most (ほとんど).
TEST_F(RunUnit, AtMostBeforeANumber) {
    const Case parts[] = {
        {"Use at most 5 threads.", 0, "最大5"},
        {"At most one option may be given.", 0, "多くとも"},
    };
    expect_parts(parts);
}

// true and false are also the values an option is set to or a function
// returns: nouns after to and as an object (真に, 偽を).
TEST_F(RunUnit, TrueAndFalseAsValues) {
    const Case parts[] = {
        {"If set to true, the file is removed.", 0, "真に"},
        {"Returns false on error.", 0, "偽を返す"},
        {"The statement is false.", 0, "偽である"},
    };
    expect_parts(parts);
}

// the above before a noun refers back to what the text said (上記の), as the
// foregoing does, also alone (前述の); above after be or a verb keeps its own
// readings.
TEST_F(RunUnit, TheAboveBeforeANoun) {
    const Case parts[] = {
        {"The above example shows the format.", 0, "上記の例"},
        {"Show all of the above information.", 0, "上記の情報"},
        {"The price is above the average.", 0, "平均以上"},
        {"The foregoing conditions must be met.", 0, "前述の"},
        {"The foregoing applies to all files.", 0, "前述の"},
    };
    expect_parts(parts);
}

// Numbers, dates and amounts in running text.
TEST_F(RunUnit, YearsAndAmountsReadAsSuch) {
    const Case whole[] = {
        {"The company was founded in 1998 by two students.", 0,
         "その会社は2人の学生によって1998年に設立された。"},
        {"He was born in 1985 in Osaka.", 0, "彼は1985年に大阪で生まれた。"},
        {"The temperature reached a maximum of 30.", 0, "温度は最大30に達した。"},
        // An approximation opening the sentence goes with its number, not
        // as a sentence adverb or a preposition; alone it keeps its sense.
        {"Nearly 300 people came.", 0, "ほぼ300人が来た。"},
        // Two numbers joined by to with a counter or a unit are a range; a
        // bare number after to is where something goes.
        {"10 to 20 people came.", 0, "10から20人が来た。"},
        {"He bought 2 to 3 books.", 0, "彼は本を2から3冊買った。"},
        {"Add 5 to 10.", 0, "10に5を加えなさい。"},
        // Currencies are units counted by the number before them.
        {"He paid 10 euros.", 0, "彼は10ユーロを払った。"},
        {"He paid 10 euro.", 0, "彼は10ユーロを払った。"},
    };
    expect_translations(whole);
    // A phrase the parse hangs on a year after in or since belongs to the
    // verb: the year stays a year, never a count of copies (1991部).
    const Case parts[] = {
        {"The project began in 1991 with the expansion of the file.", 0, "1991年に始まった"},
        {"About 20% of the entries are common.", 0, "約20%は"},
        {"10 to 30% of the people are ill.", 0, "10から30%は病気である。"},
        // A quantity given by a bare number takes the figure after it.
        {"The town has a population of 350,000.", 0, "人口35万"},
    };
    expect_parts(parts);
}

// A to-infinitive after be is what the subject is (ことである); one after
// the subject noun, or after an object that names a way or a chance, says
// what the noun is for and goes before it in its attributive form, as does
// a contact clause in the progressive. A wh-infinitive as the subject is
// the topic (すればよいかは).
TEST_F(RunUnit, InfinitivesAndContactClausesHangOnNouns) {
    const Case whole[] = {
        {"The best way to learn a language is to speak it.", 0,
         "言語を学ぶ一番良い方法は、それを話すことである。"},
        {"This is the system you are using.", 0, "これは使っているシステムである。"},
        // After an object that names a way or a chance, the infinitive says
        // what it is for: no purpose (ために) of the verb.
        {"He found a way to open the door.", 0, "彼はドアを開ける方法を見つけた。"},
        // A that-clause with no gap says what the noun is (という); one with
        // a gap is a relative clause.
        {"The news that he is ill surprised us.", 0,
         "彼が病気であるというニュースは私たちを驚かせた。"},
        {"The book that I bought was good.", 0, "私が買った本は良かった。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"The goal is to help children.", 0, "を助けることである。"},
        {"The goal is to help children.", kPolite, "を助けることです。"},
        {"How to do this depends on the system.", 0, "これをすればよいかはシステムによる。"},
        // A clause without that after a verb keeps its subject (が), where
        // an object and a base verb took it as the object (それを).
        {"Make sure it is clean.", 0, "それがきれいであることを"},
        {"I know it is difficult.", 0, "それが難しいことを知っている。"},
        {"I missed the chance to see her.", 0, "る機会を逃した。"},
    };
    expect_parts(parts);
}

// A clause of once has come about before its main clause holds: its verb in
// the たら form, whatever its tense (読んだら, 沸いたら), not the いったん of
// the adverb. A participle clause set off after a predicate noun goes before
// the noun's number, not between the number and its counter (天気によって、
// 3時間である, not 3天気によって、時間である); depend upon is depend on.
TEST_F(RunUnit, ClausesOfOnceAndParticipleClausesAfterAComma) {
    const Case whole[] = {
        {"Once you have read the letter, burn it.", 0, "手紙を読んだら、それを燃やしなさい。"},
        {"Once the water boils, add the eggs.", 0, "水が沸いたら、卵を加えなさい。"},
        {"Once you finish the work, you can go home.", 0, "仕事を終えたら帰れる。"},
        {"The journey is three hours, depending on the weather.", 0,
         "その旅は天気によって、3時間である。"},
        {"It depends upon the weather.", 0, "天気による。"},
        // A passive participle clause after a comma stays passive and joins
        // in its て form, as an -ing clause does.
        {"The book was published in 1990, translated by a student.", 0,
         "その本は1990年に学生によって翻訳されて、出版された。"},
    };
    expect_translations(whole);
}

// A noun or adjective predicate joined by and to a verb keeps its place
// before the verb's object and phrases, which belong to the verb alone.
TEST_F(RunUnit, APredicateJoinedToAVerbSharesNothing) {
    const Case whole[] = {
        {"He is a doctor and lives in Tokyo.", 0, "彼は医者で東京に住んでいる。"},
        {"He is happy and loves her.", 0, "彼は幸せで彼女を愛している。"},
        {"Read and write English.", 0, "英語を読んで書きなさい。"},
    };
    expect_translations(whole);
}

// Lists of four nouns and more are one object or subject, in their order.
TEST_F(RunUnit, LongListsOfNouns) {
    const Case whole[] = {
        {"We sell apples, oranges, pears and grapes.", 0,
         "私たちはりんご、オレンジ、梨、葡萄を売る。"},
        {"Iron, copper, gold and zinc are metals.", 0, "鉄、銅、金、亜鉛は金属である。"},
        {"We visited Paris, Rome, Oslo, and Berlin.", 0,
         "私たちはパリ、ローマ、オスロ、ベルリンを訪問した。"},
        {"We visited Paris, Rome, Oslo, Vienna, Madrid, London, Tokyo, and Berlin.", 0,
         "私たちはパリ、ローマ、オスロ、ウィーン、マドリード、ロンドン、東京、ベルリンを訪問した"
         "。"},
    };
    expect_translations(whole);
}

// A noun phrase set against another by a comma and not (or by but not, as
// prepositional phrases are): the denied one first with ではなく, and not
// denies no verb; after be the copula's で is already there (学生ではなく,
// not 学生でではなく).
TEST_F(RunUnit, NounsSetAgainstEachOtherByNot) {
    const Case whole[] = {
        {"He is a teacher, not a student.", 0, "彼は学生ではなく教師である。"},
        {"He became a teacher, not a doctor.", 0, "彼は医者ではなく教師になった。"},
        {"We are referring to freedom, not price.", 0, "私たちは価格ではなく自由に言及している。"},
        {"He drinks tea but not coffee.", 0, "彼はコーヒーではなく紅茶を飲む。"},
        {"He works in Tokyo but not in Osaka.", 0, "彼は大阪でではなく東京で働く。"},
    };
    expect_translations(whole);
}

// A past participle with its to-infinitive on a noun: the infinitive takes
// the join the participle's verb asks for (のに after use, ように after
// design, ために else), in the attributive before the participle.
TEST_F(RunUnit, ParticiplesWithAnInfinitiveOnANoun) {
    const Case whole[] = {
        {"The tool used to create the file is old.", 0, "ファイルを作るのに使われた道具は、古い。"},
        {"It is a program designed to store files.", 0,
         "それはファイルを保存するように設計されたプログラムである。"},
    };
    expect_translations(whole);
}

// Phrasal verbs: a verb and its particle have a sense of their own, which
// the verb alone would lose (popped out: 飛び出した, not 爆ぜた); the sense may
// hang on the object (a key is held down by pressing it, a place is run into,
// a problem met), and a particle before a phrase of its own gives that
// phrase the particle of the Japanese verb (次の授業に進む, not 続く).
TEST_F(RunUnit, PhrasalVerbsHaveSensesOfTheirOwn) {
    const Case whole[] = {
        {"The balloon popped out of the box.", 0, "風船は箱から飛び出した。"},
        {"She gave away her old books.", 0, "彼女は古い本を配った。"},
        {"He pulled out a knife.", 0, "彼はナイフを取り出した。"},
        {"The troops pulled out.", 0, "軍隊は撤退した。"},
        {"She took up the piano.", 0, "彼女はピアノを始めた。"},
        {"Nobody can take away your freedom.", 0, "誰もあなたの自由を奪えない。"},
        {"The water turned into ice.", 0, "水は氷になった。"},
        {"The car runs on batteries.", 0, "車は電池で動く。"},
        {"Please log off before you go home.", 0, "帰る前に、ログアウトしてください。"},
        // The object chooses the sense.
        {"They ran into problems.", 0, "彼らは問題に出くわした。"},
        {"The dog ran into the room.", 0, "犬は部屋に駆け込んだ。"},
        {"He made up his mind.", 0, "彼は心を決めた。"},
        // Idioms of a verb and a noun, and what a whole is made up of.
        {"He got credit for the work.", 0, "彼は仕事の功績を認められた。"},
        {"The new law will take effect next month.", 0, "新しい法律は来月有効になる。"},
        {"Water is made up of hydrogen and oxygen.", 0, "水は水素と酸素から成っている。"},
        {"You can come back to this page later.", 0, "後でこのページに戻れる。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Hold down the down key until it repeats.", 0, "下キーを押し続け"},
        {"He cut down the old tree.", 0, "古い木を切り倒した。"},
        {"Leave out the second argument.", 0, "を省きなさい。"},
        {"Now go on to the next lesson.", 0, "次の授業に進みなさい。"},
        {"A sponsorship program was put into place.", 0, "が導入された。"},
        {"It takes up a lot of space.", 0, "空間を取る。"},
    };
    expect_parts(parts);
    // A particle between a verb and its object is the verb's: the noun
    // phrase is the object (を), not the particle's (の上へ, から離れて).
    const Case particles[] = {
        {"She piled up her books.", 0, "彼女は本を積み重ねた。"},
        {"He shaved off his mustache.", 0, "彼は口ひげをそった。"},
        {"The cat lapped up the milk.", 0, "猫は牛乳を舐めた。"},
        {"The men gulped down their beers.", 0, "男たちはビールを飲んだ。"},
    };
    expect_translations(particles);
}

// Options and placeholders of command documentation: an option stays one
// word in Latin letters, with a blank after the program it follows, and a
// hyphen before a number is still a sign; a placeholder in capitals loses its
// plural marker.
TEST_F(RunUnit, OptionsAndPlaceholdersStayWhole) {
    const Case whole[] = {
        {"Use ls --all or --color=WHEN.", 0, "ls --allまたは--color=WHENを使いなさい。"},
        {"The temperature fell to -5 degrees.", 0, "温度は-5度まで下がった。"},
        {"The SOURCE(s) must exist.", 0, "SOURCEは存在しなければならない。"},
        {"Create the DIRECTORY(ies).", 0, "DIRECTORYを作成する。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Restore the files using gzip -d.", 0, "gzip -dを使"},
        // a short unknown word after a name is a name too, not a unit that
        // joins what is before it; after a number it is the number's unit
        {"Run dpkg ls.", 0, "dpkg ls"},
        // a path is one word, kept apart from the option before it
        {"Run ls -l /tmp.", 0, "ls -l /tmpを"},
        {"Edit /etc/fstab and run mount -a.", 0, "/etc/fstabを編集"},
        {"Copy the file to s3://bucket/key.", 0, "s3://bucket/keyに"},
        {"It weighs 5 kg.", 0, "5kg"},
        {"Specify the -f flag.", 0, "-f"},
        // an option with its argument to give, or optional, is one word
        {"The --image= option takes a file.", 0, "--image=オプション"},
        {"Use --color[=WHEN] to colorize the output.", 0, "--color[=WHEN]を使"},
        {"Use the --verbose option.", 0, "--verbose"},
        {"Remove the FILEs.", 0, "FILEを"},
    };
    expect_parts(parts);
}

// A path from the root or ending in a file with its extension is one name
// written as it is, its parts no words (/etc/apt/sources.list, not
// /etc/適切な/...); words joined by slashes still read as words.
TEST_F(RunUnit, PathsStayWhole) {
    const Case parts[] = {
        {"Edit /etc/apt/sources.list to add it.", 0, "/etc/apt/sources.listを編集"},
        {"Files in /etc/ override files in /run/.", 0, "/run/で"},
        {"These files give substrings of /proc/version.", 0, "/proc/versionの"},
        {"Install debian/foo.install first.", 0, "debian/foo.installを"},
        {"Declare variables and/or give them attributes.", 0, "変数を宣言するか"},
    };
    expect_parts(parts);
}

// A word before an option is a program's name only where a name can stand: a
// conjunction, relative or comparative word before an option keeps its
// reading (if -b is given: -bが指定された場合), while a program keeps its name.
TEST_F(RunUnit, FunctionWordsBeforeAnOptionAreNoProgramNames) {
    const Case whole[] = {
        {"Use -a if -b is given.", 0, "-bが指定された場合、-aを使いなさい。"},
        {"Use tar -x to extract the files.", 0, "ファイルを抽出するには、tar -xを使いなさい。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"The file is kept when -k is given.", 0, "-kが与えられるとき"},
        {"Options other than -f are ignored.", 0, "-f以外"},
        {"Use -n where -c is not supported.", 0, "-cがサポートされていない"},
    };
    expect_parts(parts);
}

// A word between a determiner and an option is a noun before the option
// and its noun, translated, not a program name kept in Latin letters.
TEST_F(RunUnit, WordsAfterADeterminerBeforeAnOptionAreNoProgramNames) {
    const struct {
        const char* english;
        const char* word;
    } cases[] = {
        {"Change the default -n value.", "default"},
        {"This force -f flag removes the files.", "force"},
        {"Each output -o option names one file.", "output"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        ASSERT_EQ(translate(c.english, 0), 0);
        EXPECT_EQ(std::string_view(output_).find(c.word), std::string_view::npos) << output_;
    }
}

// A command's description in its manual page says what the command does: a
// bare imperative with a placeholder in capitals is a plain statement, its
// verb in the sense software writes (削除する). An order with an acronym in
// capitals (CDs) keeps its form and its everyday sense.
TEST_F(RunUnit, ManualDescriptionsSayWhatTheCommandDoes) {
    const Case whole[] = {
        {"Remove each FILE.", 0, "各FILEを削除する。"},
        {"Remove the FILEs.", 0, "FILEを削除する。"},
        {"Remove the CDs.", 0, "CDを取り除きなさい。"},
    };
    expect_translations(whole);
}

// Prepositions of several words read whole, not word by word; a phrase of a
// preposition that describes a thing (about, such as) modifies the noun it
// hangs on, wherever that noun stands, but stays the verb's after a person.
TEST_F(RunUnit, PrepositionsOfSeveralWordsAndDescribingPhrases) {
    const Case whole[] = {
        // after be a cause says why, with the copula, not where
        {"The delay was due to the snow.", 0, "遅れは雪のためだった。"},
        {"The letter was from my aunt.", 0, "その手紙は私のおばからだった。"},
        {"It depends upon the size.", 0, "大きさによる。"},
        {"I read a book about history.", 0, "私は歴史についての本を読む。"},
        {"Tools such as grep are useful.", 0, "grepのような道具は役に立つ。"},
        {"We talked about the plan.", 0, "私たちは計画について話した。"},
        {"I know nothing about it.", 0, "私はそれについて何も知らない。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"The files are distributed in accordance with the licence.", 0, "に従って"},
        {"Compared with other organizations, the amounts are very low.", 0,
         "ほかの組織と比べると、"},
        {"The amounts are low compared to other organizations.", 0, "ほかの組織と比べると"},
        {"He walked with the help of a stick.", 0, "の助けを借りて歩いた"},
        {"In the event of a fire, leave the building.", 0, "の場合は、建物を出"},
        {"Except for the first page, the file is empty.", 0, "ページを除いて、"},
        // except before a phrase of place or time leaves that case out; the
        // licence's except in compliance with is the one case allowed.
        {"You may not use this file except in compliance with the License.", 0,
         "ライセンスに従う場合を除き"},
        {"Backups are made every day except on Sundays.", 0, "日曜日を除き"},
        {"Files are not removed except in the temporary directory.", 0, "を除き"},
        {"The signal rose in response to the change.", 0, "変化に応えて"},
        {"Ask for information about sponsorship.", 0, "についての情報を"},
        {"There is a book about cats.", 0, "猫についての本がある。"},
        // on an abstract thing after a book, a talk or an opinion is its
        // topic; on a thing, where it is
        {"He wrote a book on history.", 0, "歴史についての本を書いた。"},
        {"He gave a lecture on economics.", 0, "経済学についての講義"},
        {"The book on the table is mine.", 0, "テーブルの上の本"},
        // after a person or a group the phrase is the verb's
        {"He told the police about the plan.", 0, "計画について警察"},
        // about before a number is an amount
        {"He wrote about 50 letters.", 0, "約50通の手紙"},
        // with a tool, a card, a part of the body or a material is the
        // means (で); with a person, company (と)
        {"You can pay with a credit card.", 0, "クレジットカードで払"},
        {"She wiped the table with a towel.", 0, "タオルでテーブルを"},
        {"He wrote it with his left hand.", 0, "左手でそれを"},
        {"He went to the park with his friend.", 0, "友達と公園に"},
        {"He lives with his parents.", 0, "両親と住んでいる"},
        // with no is without, never a denied noun or verb; opening the
        // sentence, it is the case the statement holds in (なしでは)
        {"With no money, we cannot travel.", 0, "お金なしでは、"},
        {"Without money, we cannot travel.", 0, "お金なしでは、"},
        {"He left with no money.", 0, "お金なしで去った。"},
        {"A house with no windows is dark.", 0, "窓なしの家は暗い。"},
        {"He left without his umbrella.", 0, "傘なしで去った。"},
        {"He left without saying goodbye.", 0, "別れを告げずに去った。"},
        // for after help or a feeling goes to its object; elsewhere it is a
        // purpose or a beneficiary, or with a length of time nothing
        {"There is support for children.", 0, "子供への支持"},
        {"He has respect for his parents.", 0, "両親への尊敬"},
        {"I bought it for my mother.", 0, "母のためにそれを買った。"},
        {"I waited for two hours.", 0, "私は2時間待った。"},
        // out of a count is the whole a part is taken from; of a place, から
        {"Out of 100 people, 60 came.", 0, "100人のうち、"},
        {"The town has 60,000 children out of a population of 350,000.", 0,
         "人口35万のうち6万人の子供"},
        {"He took a book out of the bag.", 0, "かばんから本を"},
        // below and above an amount or a level are its bounds; a place stays
        {"They are sold below cost price.", 0, "原価以下で売られ"},
        {"The snowfall is below average.", 0, "平均以下である。"},
        {"The plane flew above the clouds.", 0, "雲の上で"},
    };
    expect_parts(parts);
}

// Partitives, comparisons and bounds of real text. Most of a whole that is
// not counted is its greater part (の大部分), of a plural it counts the
// things; some of a kind is a part of it (一部の); much more is ずっと; a
// bare adjective compared with another is the side preferred (ほうが), the
// other its quality before より.
TEST_F(RunUnit, PartitivesComparedQualitiesAndBounds) {
    const Case whole[] = {
        {"Most of the money was lost.", 0, "お金の大部分は失われた。"},
        {"Most of the manuals are old.", 0, "ほとんどのマニュアルは古い。"},
        // Some before a subject picks out part of its kind; an object
        // keeps the count (いくつかのペンを買った, above).
        {"Some students were absent.", 0, "一部の学生が欠席した。"},
        {"Beautiful is better than ugly.", 0, "美しいほうが醜いより良い。"},
        // A gerund after than stays one.
        {"Standing is better than walking.", 0, "立つことは歩くことより良い。"},
        // much, far and many before a comparative say by how much, right
        // before it; the comparative then writes no より of its own.
        {"This car is much faster than the bus.", 0, "この車はバスよりずっと速い。"},
        {"We need much more money.", 0, "私たちはずっと多くのお金が必要である。"},
        {"This is far more useful.", 0, "これはずっと役に立つ。"},
        // N times and Nx before a comparative are a multiple: 3倍速い.
        {"This method is 5x faster.", 0, "この方法は5倍速い。"},
        // A bound after a number follows it as one before it does.
        {"He paid 100 euro or more.", 0, "彼は100ユーロ以上を払った。"},
        {"It took 3 hours or less.", 0, "3時間以下かかった。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Most of Vim was created by Bram Moolenaar.", 0, "Vimの大部分は"},
        {"He spent most of his time at home.", 0, "彼の時間の大部分を"},
        {"Groups of 10 or fewer people are allowed.", 0, "10人以下のグループ"},
        // ... and after the number of a release or a level (以降, 以上).
        {"It requires version 2 or later.", 0, "2以降を"},
        {"Use Python 3.8 or newer.", 0, "3.8以降を"},
        {"Set the level to 3 or higher.", 0, "3以上に"},
        // A release after or before another: 以降の, 以前の.
        {"The option was removed in a later release.", 0, "以降のリリース"},
        {"Earlier versions did not support this.", 0, "以前のバージョン"},
        {"The room is used by some students.", 0, "一部の学生に使われている"},
        {"It has many more features.", 0, "ずっと多くの特徴を"},
        {"There will be many fewer invocations.", 0, "ずっと少ない"},
        {"The new tool is three times faster than grep.", 0, "grepより3倍速い。"},
        {"Run the test three times.", 0, "3回"},  // a count, nothing compared
        // any denied by without is 一切の; any other as a subject is
        // whichever of the rest, asked about it is some other.
        {"The program is provided without any warranty.", 0, "一切の保証なしで"},
        {"Any other method should work.", 0, "ほかのどの方法でも"},
        {"Do you have any other questions?", 0, "何かほかの質問"},
    };
    expect_parts(parts);
}

// Options and placeholders mark a sentence as documentation, whose words take
// their technical sense (a file's lines 行, a flag フラグ); prose without them
// keeps the everyday one. A lowercase word after GNU is a program's name
// unless it is a plural noun or an of-phrase follows it.
TEST_F(RunUnit, DocumentationTakesTechnicalSensesAndNames) {
    const Case parts[] = {
        {"Print the lines of each FILE with the -n option.", 0, "各FILEの行"},
        {"Specify the -f flag for each FILE.", 0, "-fフラグ"},
        {"The FILEs are read in the same order as the -f options.", 0, "同じ順序"},
        {"The lines of the poem are short.", 0, "詩の行"},
        {"He looked through the bars of the window.", 0, "窓"},
        {"The performance of the play was good.", 0, "上演"},
        {"He waved the flag.", 0, "旗"},
        {"GNU tar is an archiving program.", 0, "GNU tar"},
        {"The GNU programs are free software.", 0, "GNUプログラム"},
        {"This manual page documents the GNU version of rm.", 0, "GNU版"},
    };
    expect_parts(parts);
}

// Inside a noun phrase: adjectives set off by commas before a past
// participle that also modifies the head describe it together, each joined to
// the next in its て form, the commas writing nothing; a noun before a head
// that Japanese writes as a native word, with kana or marked in the lexicon,
// takes の.
TEST_F(RunUnit, ModifiersInsideANounPhrase) {
    const Case parts[] = {
        {"I received a short, printed letter.", 0, "短くて印刷された手紙"},
        {"They live in an old, abandoned house.", 0, "古くて"},
        {"We measured the river length.", 0, "川の長さ"},
        {"I lost the door handle.", 0, "ドアの取っ手"},
        {"The hotel room is quiet.", 0, "ホテルの部屋"},
        // A participle the lexicon gives as a state says its result before
        // a noun; one of -ing says what goes on.
        {"The child found a broken toy.", 0, "壊れたおもちゃ"},
        {"She has a sleeping baby.", 0, "眠っている赤ちゃん"},
        // A participle before a noun takes no particle of its own for that
        // noun: the noun keeps the one of its place.
        {"This is a stolen bicycle.", 0, "これは盗まれた自転車である。"},
        {"The history of written English is long.", 0, "書かれた英語の歴史"},
        // with and a thing on a subject says what the subject has.
        {"A house with a garden is expensive.", 0, "庭のある家"},
    };
    expect_parts(parts);
}

// An adjective with its infinitive or its prepositional complement does not
// stand before a noun in English: the noun after it belongs to the
// complement, and the adjective is the predicate. A bare adjective before a
// noun keeps modifying it.
TEST_F(RunUnit, AnAdjectiveWithItsComplementIsNoModifier) {
    const Case parts[] = {
        {"It is possible to specify multiple device arguments on the command line.", 0,
         "指定することが可能である。"},
        {"It is not possible to set the domain name with this command.", 0, "ことが可能でない。"},
        {"Do not use the algorithm for security related purposes.", 0, "安全関係のある目的に"},
        {"Display the information in a machine readable format.", 0, "マシン可読なフォーマットで"},
        {"He gave a possible answer.", 0, "可能な答え"},
        {"This book is easy to read.", 0, "読みやすい"},
    };
    expect_parts(parts);
}

// A relative pronoun needs an object to stand for: after a passive or a
// copula there is none, so a that-clause after a word that is both a verb
// and a noun is the verb's clause, not a relative clause on the noun. A
// progressive or a modal keeps its object relative.
TEST_F(RunUnit, ThatAfterAVerbThatIsAlsoANoun) {
    const Case parts[] = {
        {"Note that the option is ignored.", 0, "無視されていること"},
        {"Note that this command is not idempotent.", 0, "ことに注意"},
        {"Note the following points.", 0, "次の点に注意"},
        {"This is the work that she is doing.", 0, "彼女がしている仕事"},
        {"The book that he was reading is on the table.", 0, "彼が読んでいた本"},
        {"Anything that I can do will help.", 0, "私ができること"},
    };
    expect_parts(parts);
}

// to and a word that is both a noun and a verb, ending a phrase with no verb
// above it, says what is to be done with the noun before it; under a verb, or
// before a word that is no verb, to keeps its prepositional reading.
TEST_F(RunUnit, AnInfinitiveEndingANounPhrase) {
    const Case parts[] = {
        {"list of files to process", 0, "処理するファイルのリスト"},
        {"the format to use", 0, "使うフォーマット"},
        {"Put it to use.", 0, "使用に"},
        {"The key to success is practice.", 0, "成功への鍵"},
    };
    expect_parts(parts);
}

// A value joined after a sentence with otherwise holds where the sentence
// does not: it follows the sentence with さもなければ, in English order; a
// technical unit writes そうでない場合は, as documentation does.
TEST_F(RunUnit, AValueAndItsAlternative) {
    const Case parts[] = {
        {"TRUE if the string is empty, FALSE otherwise.", 0,
         "空ならばTRUE、そうでない場合はFALSE。"},
        {"Returns 0 on success, 1 otherwise.", 0, "を返す、さもなければ1。"},
        {"True if the file exists, false otherwise.", 0, "である、さもなければ偽である。"},
    };
    expect_parts(parts);
}

// A personal pronoun in the object case does not follow a noun that is an
// indirect object: it is the object of the gerund before it. A pronoun
// indirect object and a noun direct object keep their frame.
TEST_F(RunUnit, APronounAfterAnIndirectObject) {
    const Case parts[] = {
        {"The program will wait for each process instead of listing them on the screen.", 0,
         "列挙する代わりに各過程を待つ"},
        {"The program sends a signal to each process instead of listing them.", 0,
         "彼らを列挙する代わりに各プロセスに信号を送る"},
        {"Give me it.", 0, "私にそれを"},
        {"She gave the boy a book.", 0, "少年に本を"},
    };
    expect_parts(parts);
}

// Infinitives and wh-clauses of real text. A to-infinitive that opens a
// clause is what the clause is for (ために), whatever the main verb; one
// before a command is what the command is for (には). how to V is a way.
// After a verb of urging or letting it is what the person is to do.
TEST_F(RunUnit, InfinitivesAndWhClausesOfRealText) {
    const Case parts[] = {
        {"To save the file, the program uses a temporary file.", 0, "ファイルを保存するために、"},
        {"In order to win, the team must practice every day.", 0, "勝つために、"},
        {"To learn English, she reads many books.", 0, "英語を学ぶために、彼女は"},
        {"To help the children, a new school was built.", 0, "子供たちを助けるために、"},
        {"To save the file, press Ctrl-S.", 0, "ファイルを保存するには、"},
        // how alone with an infinitive asks for a way: 方法 with the
        // phrase's own particle, not どのように…ばよいか with none.
        {"The manual explains how to install the program.", 0,
         "プログラムをインストールする方法を説明する。"},
        {"He doesn't know how to use a computer.", 0, "コンピュータを使う方法がわからない。"},
        {"The page has information on how to contact us.", 0, "私たちに連絡する方法についての情報"},
        {"They argued about how to cook the fish.", 0, "魚を料理する方法について"},
        // A subject stays a question (すればよいかは).
        {"How to do this depends on the system.", 0, "すればよいかはシステムによる。"},
        // An indirect question keeps a postposition of its verb after か.
        {"The result depends on what the user chooses.", 0, "何を選ぶかによる。"},
        {"She explained how the machine works.", 0, "どのように動くか説明した。"},
        // As a preposition's object it keeps the preposition's text after か.
        {"The file is read regardless of which option is given.", 0, "かにかかわらず"},
        // A verb of urging or letting directs the infinitive at its object
        // (に) or, in the passive, at its subject: ように, ことを; any other
        // passive keeps the aim.
        {"She was asked to wait.", 0, "待つように"},
        {"The teacher encouraged the students to read books.", 0, "学生たちに本を読むように"},
        {"They allowed him to use the car.", 0, "彼に車を使うことを許した。"},
        {"Everyone is permitted to read the book.", 0, "本を読むことを許"},
        {"The centre is visited every year to check the progress.", 0, "確認するために"},
        // What is given to a person to do a thing is given for an aim; "it"
        // before a passive of urging stands for the infinitive (ことが).
        {"She gave him money to buy food.", 0, "食べ物を買うために"},
        {"It is recommended to read the manual.", 0, "マニュアルを読むことが"},
        // An aim goes before the objects of its verb.
        {"We sold the house to pay the debt.", 0, "払うために家を売った。"},
        {"You need a key to open the door.", 0, "ドアを開けるために鍵が必要である。"},
        // After an object that names an intention or a wish, the
        // infinitive is what is intended or wished.
        {"He felt an urge to run.", 0, "走る衝動を感じた。"},
        // An adjective that rates an action whose object is the subject:
        // the action with のが; after "it" the infinitive is the subject.
        {"The new system is simple to learn.", 0, "学ぶのが簡単である。"},
        {"These stories are interesting to read.", 0, "読むのが面白い。"},
        {"It is dangerous to eat raw meat.", 0, "食べるのは危険である。"},
        // to with a gerund on a noun of a means is what it serves, on
        // another noun a goal.
        {"The key to learning a language is practice.", 0, "言語を学ぶ鍵は"},
        {"Her addiction to smoking worried him.", 0, "吸うことへの"},
        // how much before a noun measures its amount, not its price.
        {"I don't know how much water we need.", 0, "どれだけの水"},
        // A noun fronted with which is the verb's object.
        {"I know which car she bought.", 0, "彼女がどの車を買ったか知っている。"},
        // A whether-clause after a verb without an object is that object:
        // かどうか, after the subject and without a comma.
        {"I don't know whether she is at home.", 0, "私は、彼女が家にいるかどうか知らない。"},
        {"He checked whether the door was locked.", 0, "かどうか確認した。"},
        // One before a verb without a subject is that subject, its topic.
        {"Whether the file exists is not checked.", 0, "ファイルが存在するかどうかは"},
        // One after depends on or depending on is what it depends on: に.
        {"The result depends on whether the file exists.", 0, "ファイルが存在するかどうかによる。"},
        {"The output differs depending on whether the file exists.", 0,
         "ファイルが存在するかどうかによって異なる。"},
        // A clause of what as be's complement names a thing or an event.
        {"This is what I like.", 0, "私が好きなものである。"},
        {"The fire was what happened next.", 0, "起こったこと"},
    };
    expect_parts(parts);
}

// A coordination takes a singular verb (or agrees with its nearest
// conjunct; a list read as one whole); the and an adjective of people's
// condition are those people; some and more before a subject.
TEST_F(RunUnit, DeterminersQuantifiersAndAgreement) {
    const Case whole[] = {
        {"The teacher or the student is wrong.", 0, "先生または学生は間違っている。"},
        {"He helps the poor.", 0, "彼は貧しい人々を助ける。"},
        {"There was a knife and a fork.", 0, "ナイフとフォークがあった。"},
        // both on a subject floats after it, as both of does.
        {"Both boys are tall.", 0, "少年はどちらも背が高い。"},
        // Compared with any one of a kind: ほかのどの…よりも.
        {"This book is more useful than any other book.", 0,
         "この本はほかのどの本よりも役に立つ。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Bread, milk and cheese is on the table.", 0, "パン、牛乳、チーズは"},
        {"She gave food to the hungry.", 0, "飢えた人々に"},
        // Some in a statement in the present is said of those who do it;
        // more before a bare subject counts it.
        {"Some think that the plan will fail.", 0, "人もいる。"},
        {"Some tools read the file twice.", 0, "もある。"},
        {"More people use the program now.", 0, "より多くの人々が"},
        // every and no on the subject of a main clause: どの…も.
        {"Every room has a window.", 0, "どの部屋も"},
        {"No child was hurt.", 0, "どの子供も"},
        // most before a bare subject counts it; all goes after a relative
        // clause or a possessive, right before its noun.
        {"Most students like music.", 0, "ほとんどの学生は"},
        {"We thanked all the people who helped us.", 0, "を助けたすべての人々"},
        {"She sold all her books.", 0, "彼女のすべての本"},
        // any of a kind of people after a preposition: どの…にも.
        {"The prize is given to students of any age.", 0, "どの年齢の学生にも"},
    };
    expect_parts(parts);
}

TEST_F(RunUnit, CopulaClausesRetainedObjectsAndJoinedPhrases) {
    const Case parts[] = {
        // A that-clause after be is what the subject is.
        {"The rule is that everyone pays.", 0, "ということである"},
        // ... and keeps its tense to itself.
        {"The truth is that he was tired.", 0, "ということである"},
        // ... and its adverbials before the subject.
        {"The trouble is that at night the street is dark.", 0, "暗いということである"},
        // The passive of a verb of two objects keeps its direct object.
        {"She was given a new bicycle.", 0, "新しい自転車を"},
        {"He was made leader of the group.", 0, "にされた"},
        {"The cat was named Tama.", 0, "Tamaと名付けられた"},
        // do as the verb of a relative clause.
        {"We thank the volunteers who do the work.", 0, "仕事をするボランティア"},
        // Phrases joined by a comma and and stand side by side.
        {"Copy the file to the disk, and also to the server.", 0, "ディスクに、"},
        // ... and without a comma; one preposition is said once.
        {"The bus stops at the station and at the school.", 0, "駅と学校"},
        {"You can reach us either by phone or by letter.", 0, "のどちらか"},
        // A condition after a command and a comma goes first.
        {"Open the file, if it exists.", 0, "存在すれば、ファイルを"},
        // as with a phrase likens the clause to what it names.
        {"Each line ends with a period, as in English.", 0, "英語でのように、"},
        // The gerund of be with its complement, and the copula before こと.
        {"She is proud of being a nurse.", 0, "看護師であること"},
        {"He was praised for being honest.", 0, "正直であること"},
        {"The house was sold without being cleaned.", 0, "掃除されずに"},
        {"Her aim is to be a singer.", 0, "であることである"},
        // How often in a span of time; once alone stays an adverb.
        {"We clean the kitchen once a week.", 0, "週に1回"},
        {"Check the filter about twice a month.", 0, "月に2回ほど"},
        {"I met him once.", 0, "一度"},
        // A reflexive after a noun is the noun's own; after a verb it stays
        // the object.
        {"The program itself is small.", 0, "プログラム自体は"},
        {"She cut herself.", 0, "彼女自身を"},
    };
    expect_parts(parts);
}

// How verbs take their complements. A verb of a phase of an act (start,
// continue, keep, finish) with a gerund or a to-infinitive is the act's stem
// and 始める, 続ける, 終える, one of trying an attempt (ようとする) or a trial
// (てみる); provide and supply X with Y give Y to X (XにYを), prompt and
// ask X for Y ask X for Y (XにYを求める);
// allow for makes possible or, said of a person, takes into account; help
// takes the act helped with のを; a particle after the object is the particle
// verb's.
TEST_F(RunUnit, VerbsTakeTheirComplements) {
    const Case whole[] = {
        {"She finished writing the letter.", 0, "彼女は手紙を書き終えた。"},
        {"We kept working.", 0, "私たちは働き続けた。"},
        {"He started reading a book.", 0, "彼は本を読み始めた。"},
        {"They continued to work.", 0, "彼らは働き続けた。"},
        {"Keep reading.", 0, "読み続けなさい。"},
        // try and attempt: an attempt with a to-infinitive, a trial with a gerund.
        {"She tried to open the window.", 0, "彼女は窓を開けようとした。"},
        {"Try restarting the program.", 0, "プログラムを再起動してみなさい。"},
        // A particle verb's particle after the object: the particle verb.
        {"Turn it off.", 0, "それを消しなさい。"},
        {"Write it down.", 0, "それを書き留めなさい。"},
        // too + adjective + to-infinitive: what it would take, with には.
        {"This bag is too heavy to carry.", 0, "このかばんは運ぶには重すぎる。"},
        // wish to is a wish, as want to is.
        {"We wish to thank our readers.", 0, "私たちは読者に感謝したい。"},
        // The phase keeps the progressive.
        {"It is starting to snow.", 0, "雪が降り始めている。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        // The gerund's own phrases stay with it.
        {"Keep working on the project.", 0, "働き続け"},
        // A gerund with its object stays one where its -ing word is also an
        // adjective that could modify the object.
        {"They continued boiling the water.", 0, "水を沸かし続けた"},
        {"She avoided answering the question.", 0, "質問に答えることを避けた"},
        // A desire takes the phase's verb.
        {"I want to finish writing my letter.", 0, "書き終えたい"},
        {"They provide children with food.", 0, "子供に"},
        {"They provide children with food.", 0, "食べ物を"},
        {"The company supplies the hospital with water.", 0, "病院に"},
        // prompt X for Y asks X for Y (XにYを求める), not Y's purpose.
        {"The program prompts the user for a password.", 0, "パスワードを"},
        {"The program prompts the user for a password.", 0, "に求める"},
        {"The program prompts the user.", 0, "を促す"},
        {"The program asks the user for a password.", 0, "パスワードを"},
        {"The program asks the user for a password.", 0, "に求める"},
        // is called and a name is the name it goes by; with by, the passive.
        {"The file is called foo.", 0, "fooと呼ばれる"},
        {"It is called by the main loop.", 0, "によって呼ばれ"},
        {"This allows for faster searches.", 0, "を可能にする"},
        {"You must allow for delays.", 0, "遅れを考慮し"},
        {"Do not attempt to repair the cable.", 0, "ケーブルを修理しようとして"},
        // What one allows is an act, not an aim.
        {"They allowed the children to enter the building.", 0, "子供たちに建物に入ることを"},
        {"The situation is under control.", 0, "抑えられている"},
        {"He gave it back.", 0, "それを返した"},
        // intend to is an intention; what a thing is intended to do, its purpose.
        {"We intend to finish the work.", 0, "終えるつもりである"},
        {"This tool is intended to compress files.", 0, "圧縮することを目的としている"},
        {"She turned the radio off.", 0, "ラジオを消した"},
        {"They took the children out.", 0, "子供たちを連れ出した"},
        // What one helps with is the act, with のを; the person helped does it.
        {"He helped her to read the letter.", 0, "彼女が手紙を読むのを"},
        {"We helped to carry the boxes.", 0, "箱を運ぶのを"},
        {"Help me open the door.", 0, "私がドアを開けるのを"},
        // An adverb between there and be stays with the there-be clause.
        {"There usually is enough water.", 0, "十分にある。"},
        {"There sometimes are small mistakes.", 0, "小さい間違いがある。"},
    };
    expect_parts(parts);
}

// Everyday prose: how often something happens is one adverb (once a week 週に
// 1回, many times 何度も, how many times 何回), and words take the sense their
// object or phrase asks for (send a check 小切手, adopt a baby 養子にする,
// make a difference 違いが生じる), and a season before a year is that year's
// (summer 2001: 2001年の夏).
TEST_F(RunUnit, FrequenciesAndEverydaySenses) {
    const Case whole[] = {
        {"We meet once a week.", 0, "私たちは週に1回会う。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"I have seen this film many times.", 0, "何度も"},
        {"The bell rang several times.", 0, "何度か"},
        {"How many times did you call him?", 0, "何回"},
        {"The rooms are cleaned twice a week.", 0, "週に2回"},
        {"Prices have risen in recent years.", 0, "近年"},
        {"That does not make a difference.", 0, "違いが生じ"},
        {"Send them a check.", 0, "小切手を"},
        {"She forwards the letters to her office.", 0, "手紙を転送"},
        {"They want to adopt a baby.", 0, "赤ちゃんを養子に"},
        {"He dealt with the complaints quickly.", 0, "扱った"},
        {"She thinks differently.", 0, "違うように"},
        {"She checks her mail four times a day.", 0, "1日に4回"},
        {"The phone rang 3 times.", 0, "3回"},
        {"They call us about twice a year.", 0, "年に2回ほど"},
        {"The data is saved every 10 minutes.", 0, "10分ごとに"},
        {"She waters the plants every other day.", 0, "1日おきに"},
        {"They talked for hours.", 0, "何時間も"},
        {"We moved here six years ago.", 0, "6年前"},
        {"He taught there for many years.", 0, "長年"},
        {"They sell American cars.", 0, "アメリカの車"},
        {"The bus stops about four times an hour.", 0, "1時間に4回ほど"},
        {"At one time he lived in Rome.", 0, "かつて"},
        {"Proper names are written with a capital.", 0, "大文字で"},
        {"We meet from time to time.", 0, "時々"},
        {"He was very busy at the time.", 0, "当時"},
        {"She ate two cookies at a time.", 0, "一度に"},
        {"This time he succeeded.", 0, "今回"},
        {"In those days nobody had a car.", 0, "当時"},
        {"She will visit us the day after tomorrow.", 0, "あさって"},
        {"Friends help in times of trouble.", 0, "困難の時に"},
        {"We met him on the way to the station.", 0, "駅への途中で"},
        {"By the way, where is your brother?", 0, "ところで"},
        {"He was robbed on his way home.", 0, "帰る途中で"},
        {"Eat as much as you like.", 0, "好きなだけ"},
        {"Their new plan worked.", 0, "計画はうまくいった"},
        {"Does this medicine work?", 0, "薬は効く"},
        // A season before a year is that year's season.
        {"From summer 2001 to summer 2002 he lived in Paris.", 0, "2001年の夏から2002年の夏まで"},
        {"In winter 1990 it snowed a lot.", 0, "1990年の冬に"},
        {"Summer 2003 to summer 2004 we lived in Rome.", 0, "2003年の夏から2004年の夏まで"},
    };
    expect_parts(parts);
}

TEST_F(RunUnit, InfinitivesAfterAdjectivesAndVerbsOfEffort) {
    const Case parts[] = {
        // After an adjective of ease or danger, "to" and a word that is also
        // a noun is an infinitive whose object is the subject, or which has
        // none.
        {"This tool is simple to use.", 0, "使うのが簡単"},
        {"The manual is hard to read.", 0, "読みにくい"},
        {"The command is easy to use.", 0, "使いやすい"},
        {"It is dangerous to swim here.", 0, "泳ぐのは危険"},
        // be required to: what one must do.
        {"You are required to sign the form.", 0, "署名する必要がある"},
        {"Users are not required to restart.", 0, "再起動する必要はない"},
        // Adjectives that take "to" and a noun keep it.
        {"The plant is sensitive to light.", 0, "光に敏感"},
        {"The old fort was open to attack.", 0, "攻撃に開いて"},
        {"This is similar to the first method.", 0, "最初の方法に似ている"},
        // hard after a verb of effort is its manner, and the infinitive after
        // it one of purpose.
        {"They work hard to help poor children.", 0, "助けるために一生懸命働く"},
        {"He is studying hard.", 0, "一生懸命勉強している"},
        // too + adjective + infinitive: what the quality is too much for.
        {"The bag is too heavy to carry.", 0, "運ぶには重すぎる"},
        {"The water is too cold to drink.", 0, "飲むには冷たすぎる"},
    };
    expect_parts(parts);
}

// Nouns that English also uses as verbs open a command with their object; a
// word that is only a verb stands for a program where no verb can stand
// (after use or run, or before an auxiliary), as does a lowercase adjective
// opening a statement before an auxiliary, and a comparative after similar to
// names one too. Water stays water after use.
TEST_F(RunUnit, NounLikeVerbsAndProgramNamesInClauses) {
    const Case whole[] = {
        {"Bookmark this page.", 0, "このページをブックマークしなさい。"},
        {"Cache the result.", 0, "結果をキャッシュしなさい。"},
        {"Ditch the car.", 0, "車を捨てなさい。"},
        {"Text her.", 0, "彼女にメッセージを送りなさい。"},
        {"Thicken the sauce.", 0, "ソースを濃くしなさい。"},
        {"Mop the floor.", 0, "床をモップで拭きなさい。"},
        {"Knot the shoelaces.", 0, "靴紐を結びなさい。"},
        {"Grease the wheels.", 0, "車輪に油を塗りなさい。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Boot your computer.", 0, "コンピュータを起動しなさい"},
        {"The computer boots quickly.", 0, "起動する"},
        {"Log the error.", 0, "を記録しなさい"},
        {"Track your changes.", 0, "を追跡しなさい"},
        // forward sends money on (送る) and a message on (転送する).
        {"Kuwasha forwards the money to the project.", 0, "お金を送る"},
        {"Please forward the email to me.", 0, "メールを転送して"},
        {"Model the data.", 0, "データをモデル化しなさい"},
        {"You can use make with any language.", 0, "makeを使"},
        {"Run make to build the program.", 0, "makeを"},
        {"In fact, make is not limited to programs.", 0, "makeは"},
        {"Make is a program.", 0, "Makeは"},
        {"apt is a package manager.", 0, "aptは"},
        {"Less is a program similar to more.", 0, "moreに"},
        {"Use water to cool it.", 0, "水を使"},
        {"I want more.", 0, "もっと"},
    };
    expect_parts(parts);
}

// Counted nouns: a unit of text or data is counted by its own name, right
// before it and after its adjectives; in documentation a number counts its
// noun in the technical sense (a host is a machine); a file is counted in
// つ, not in copies; a sum sent is the verb's object, not its recipient.
TEST_F(RunUnit, CountsUnitsAndTechnicalNouns) {
    const Case parts[] = {
        {"Print the first 5 lines of each FILE.", 0, "最初の5行"},
        {"The name may have 8 characters.", 0, "8文字"},
        {"Read 16 bytes from the FILE.", 0, "16バイト"},
        {"Each value uses 32 bits.", 0, "32ビット"},
        {"She wrote three short lines.", 0, "短い3行"},
        {"Copy each FILE to two hosts with the -r option.", 0, "2台のホスト"},
        {"Three files were lost.", 0, "3つのファイル"},
        {"They sent 50 dollars.", 0, "50ドルを送った"},
        {"He sent 20 books to the school.", 0, "本を20冊"},
        // a few and several count a unit with 数, which multiplies a number.
        {"We stayed there for a few days.", 0, "数日"},
        {"The work took several hours.", 0, "数時間"},
        {"He lost a few dollars.", 0, "数ドル"},
        {"The team played in several European countries.", 0, "ヨーロッパの数か国"},
        {"The file has a few hundred lines.", 0, "数百行"},
        {"He raised several thousand dollars.", 0, "数千ドル"},
        // A counted span of time is an adverbial of the verb.
        {"She waited three hours.", 0, "3時間待った"},
        {"The storm lasted four hours.", 0, "嵐は4時間続いた"},
        // more than one thing is two or more; an amount of a unit keeps its
        // number.
        {"Select more than one file.", 0, "2つ以上のファイル"},
        {"More than one student was absent.", 0, "2人以上の学生"},
        {"The book costs more than 5 dollars.", 0, "5ドル以上"},
        {"The FILE has more than 10 lines.", 0, "10行以上"},
    };
    expect_parts(parts);
}

// Senses of everyday words. A verb's sense follows its object; a coordinated
// object chooses by its first conjunct, as a single object would: time taken
// かかる, people examined 診察する.
TEST_F(RunUnit, SensesOfEverydayWords) {
    const Case parts[] = {
        {"It takes time and money.", 0, "時間とお金がかかる"},
        {"Take the dog and the cat to the park.", 0, "を連れて行"},
        {"The doctor examined the children and their mothers.", 0, "診察した"},
        {"Leave your name and address here.", 0, "名前と住所を残し"},
        // What a task asks of its doer is needed (要る), not taken; money
        // raised is 資金.
        {"Learning a language takes effort.", 0, "努力が要る"},
        {"It takes courage.", 0, "勇気が要る"},
        {"He took the money.", 0, "お金を取った"},
        {"I am raising funds for the school.", 0, "資金を集めて"},
        // A feeling expressed is 表す; a value, 表現する.
        {"The manager expressed his anger at the delay.", 0, "怒りを表した"},
        {"Express the answer in meters.", 0, "表現し"},
        // Adverbs of manner in everyday prose.
        {"He left the room silently.", 0, "黙って"},
        {"Students take part actively in the program.", 0, "積極的に"},
        {"Each case was judged individually.", 0, "個別に判断された"},
        {"Additionally, your name appears on the list.", 0, "さらに、"},
        // Set phrases.
        {"The government took steps to stop the disease.", 0, "措置を取った"},
    };
    expect_parts(parts);
}

// A participle with an object after the main clause and a comma tells what
// followed: the main verb joins it in the て form and it ends the sentence
// in the main verb's tense; a participle of using is the means and stays
// before the main verb.
TEST_F(RunUnit, ParticiplesOfResultFollowTheMainVerb) {
    const Case whole[] = {
        {"He opened the window, making the room cold.", 0, "彼は窓を開けて、部屋を寒くした。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"The flood destroyed the village, killing ten people.", 0, "村を破壊して、"},
        {"This command deletes the file, freeing the space.", 0, "ファイルを削除して、"},
        {"He opened the box, using a knife.", 0, "ナイフを使って、箱を開けた"},
    };
    expect_parts(parts);
}

// An aim that only points back at what was said is その with ために, or
// ためには before a command; an aim with an object of its own keeps it.
TEST_F(RunUnit, AnAimThatPointsBackIsSono) {
    const Case parts[] = {
        {"To do that, press the red button.", 0, "そのためには、"},
        {"To do so, close all other programs.", 0, "そのためには、"},
        {"We need more money to do this.", 0, "そのために"},
        {"To do this job, you need a licence.", 0, "この仕事をする"},
    };
    expect_parts(parts);
}

// since before a main clause in the perfect and a clause in the past is a
// time (from then on); otherwise a reason.
TEST_F(RunUnit, SinceWithThePerfectIsATime) {
    const Case parts[] = {
        {"She has worked here since she came to Japan.", 0, "日本に来て以来"},
        {"I have known him since I was a student.", 0, "学生だったときから"},
        {"Since it is raining, we will stay at home.", 0, "雨が降っているので"},
        {"We have put it at the end, since it involves calculations.", 0, "含むので"},
    };
    expect_parts(parts);
}

// out of control is a state that be holds.
TEST_F(RunUnit, OutOfControlIsAState) {
    const Case parts[] = {
        {"The situation is out of control.", 0, "制御不能である"},
    };
    expect_parts(parts);
}

// Two clauses joined by and under one conjunction share it: the first joins
// the second in its て form. A pronoun subject of a later adverbial clause
// that stands for the main clause's subject is left out, and the clause
// follows that subject; one that may mean another person stays.
TEST_F(RunUnit, ClausesShareTheirConjunctionAndTheirSubject) {
    const Case parts[] = {
        {"Because the room is small and the rent is high, we will move.", 0, "家賃が高いので"},
        {"The dog barks when it sees a cat.", 0, "犬は、猫を見る"},
        {"The teacher praised the student because he worked hard.", 0, "彼が"},
    };
    expect_parts(parts);
}

// A clause after a comma and where says what a name in the sentence before
// stands for: a sentence of its own after ここで, after a statement and after
// a command, in the style asked for.
TEST_F(RunUnit, AClauseOfWhereDefinesANameAfterTheSentence) {
    const Case parts[] = {
        {"The size is given in blocks, where a block is 512 bytes.", 0, "。ここで、"},
        {"The size is given in blocks, where a block is 512 bytes.", 0, "は512バイトである。"},
        {"Write the output to FILE, where FILE is a path name.", 0, "FILEに出力を書"},
        {"Write the output to FILE, where FILE is a path name.", 0, "。ここで、FILEは"},
        {"Write the output to FILE, where FILE is a path name.", kPolite, "。ここで、FILEは"},
        {"Write the output to FILE, where FILE is a path name.", kPolite, "です。"},
    };
    expect_parts(parts);
}

// it or they for a thing the main clause names before it is left unsaid.
TEST_F(RunUnit, AThingNamedBeforeIsLeftUnsaid) {
    const Case whole[] = {
        {"Restart the server if it stops.", 0, "止まれば、サーバーを再起動しなさい。"},
    };
    expect_translations(whole);
}

// unless in documentation is 限り on the clause it denies; clauses it joins by
// or each read as a choice (か) and the last takes the denial and 限り, as the
// last takes any subordinating conjunction.
// Documentation's standing exceptions are set phrases.
TEST_F(RunUnit, UnlessDeniesTheConditionOfDocumentation) {
    const Case parts[] = {
        {"This is the default unless the -r option is specified.", 0,
         "-rオプションが指定されない限り、"},
        {"The exit status is 0 unless the -v option is given or an error occurs.", 0,
         "オプションが指定されるか、エラーが起こらない限り、"},
        // The same choice under another conjunction.
        {"The status is 1 when the -x option is given or an error occurs.", 0,
         "-xオプションが指定されるか、エラーが起こるとき、"},
        {"Unless otherwise specified, the -n option is zero.", 0, "特に指定がない限り"},
        {"The -n option is zero unless otherwise noted.", 0, "特に断りがない限り"},
    };
    expect_parts(parts);
}

// Verbs and nouns of documentation take their technical sense in a sentence
// with options and placeholders, or with an object of the class that asks
// for it (data is transferred 転送, changes saved 保存); everyday prose
// keeps the everyday sense beside it.
TEST_F(RunUnit, TechnicalSensesBesideEverydayOnes) {
    const Case parts[] = {
        {"The -w option saves your changes to FILE.", 0, "変更を"},
        {"He saved the changes to the document.", 0, "を保存"},
        {"The doctor saved his life.", 0, "救った"},
        {"The change in the weather was sudden.", 0, "変化"},
        {"Type the -n option before each FILE.", 0, "を入力"},
        {"She types letters for her boss.", 0, "タイプ"},
        {"With the -i option, each FILE waits for a response.", 0, "応答"},
        {"Her response to the news was a smile.", 0, "反応"},
        {"The program transfers data to the server.", 0, "データを転送"},
        {"He transferred the boxes to the car.", 0, "移した"},
        {"The -r option removes each DIRECTORY.", 0, "削除"},
        {"Sort the lines of each FILE with the -n option.", 0, "並べ替え"},
        {"She sorted the letters into two piles.", 0, "分類"},
        // multiple is more than one (not 多重), and as a noun 倍数.
        {"Multiple FILEs can be given with the -f option.", 0, "複数のFILE"},
        {"She has multiple jobs.", 0, "複数の仕事"},
        {"Twelve is a multiple of three.", 0, "倍数"},
        // in parallel: side by side in time, of jobs and of people alike.
        {"Run the jobs in parallel with the -j option.", 0, "並行して"},
        {"The two teams worked in parallel.", 0, "並行して"},
        {"She talked to each child in turn.", 0, "順に"},
        // Files and data are restored 復元, data held 保持, a message issued
        // 出す; health is restored and a passport issued as before.
        {"Compressed files can be restored with the -d option.", 0, "復元"},
        {"The medicine restored his health.", 0, "回復"},
        {"The table holds the data of each user.", 0, "データを保持"},
        {"He held the cup.", 0, "カップを持った"},
        {"With the -v option, the program issues a message for each FILE.", 0, "メッセージを出す"},
        {"The office issued a new passport.", 0, "発行"},
    };
    expect_parts(parts);
}

// A number that a noun before it names identifies a thing (番号), past the
// article; a count or measure before it still counts (数), and so does a
// number with no noun before it. A name after a noun of a document or an
// organisation is 名.
TEST_F(RunUnit, NumbersAndNamesThatANounBeforeThemNames) {
    const Case parts[] = {
        {"Print the revision number of each FILE.", 0, "リビジョン番号"},
        {"The port number is given with the -p option.", 0, "ポート番号"},
        {"He wrote down her phone number.", 0, "電話番号"},
        {"The maximum number of files is 10.", 0, "最大数"},
        {"The number of users is growing.", 0, "の数は"},
        {"Print the company name.", 0, "会社名"},
    };
    expect_parts(parts);
}

// Words of software text whose first everyday sense is another: the caller
// of a program, a trace and a run of a program, what is kept for the
// future, media players and silence on a track, care taken; the everyday
// senses stay in everyday sentences.
TEST_F(RunUnit, SensesOfSoftwareTextBesideEverydayOnes) {
    const Case parts[] = {
        {"With the -e option, the program returns the exit status to the caller.", 0, "呼び出し元"},
        {"Write a trace of each FILE to the log.", 0, "トレース"},
        {"The police found a trace of blood.", 0, "血の跡"},
        {"The cache avoids useless runs of the compiler with the -c option.", 0, "実行を避ける"},
        {"This option may be removed in future.", 0, "将来"},
        {"The CD player cannot play this disk.", 0, "CDプレーヤはこのディスクを再生"},
        {"The player scored a goal.", 0, "選手"},
        {"The children play in the park.", 0, "公園で遊ぶ"},
        {"He plays an important role in the team.", 0, "重要な役割を果たす"},
        // A program is called up, information shown, a problem dealt with; a
        // person is still called and a gift presented.
        {"Call the function with the -f option.", 0, "関数を呼び出す"},
        {"Call me tomorrow.", 0, "電話"},
        {"The script presents the information in a table.", 0, "情報を示す"},
        {"He presented her with a gift.", 0, "贈った"},
        {"We must address this problem.", 0, "問題に対処し"},
        {"Use the -f option with care.", 0, "注意して"},
        {"With the -f option, the file is deleted without asking.", 0, "確認せずに"},
        // force opening a help line is the verb; a force with its article or
        // in a compound stays a noun.
        {"force update of the -l option", 0, "更新を強制する"},
        {"The force of the wind broke the window.", 0, "風の力"},
        {"He joined the air force.", 0, "空軍"},
        {"She asked me a question.", 0, "質問をした"},
        {"Two seconds of silence are added before each track.", 0, "無音"},
        {"There was a long silence.", 0, "長い沈黙"},
        {"Set the strictness of the checks with the -s option.", 0, "厳密性"},
        {"The frozen file is loaded first with the -F option.", 0, "凍結された"},
        {"The tray of the drive is opened.", 0, "トレー"},
        // A disk a program writes is no discus, an image of a disk or a
        // kernel no picture.
        {"If the image has been stored on a raw disk, use the -r option.", 0, "生のディスク"},
        {"Save the partition image with the -o option.", 0, "パーティションイメージ"},
        {"Convert the image to PNG with the -f option.", 0, "画像を変換"},
        {"With the -i option, the image of the disk is stored in a file.", 0, "ディスクのイメージ"},
        {"Her gaze was straightforward.", 0, "まっすぐ"},
        {"The conversion is straightforward.", 0, "簡単"},
        // A command's name that spells a word of another language.
        {"ci prints an error message if FILE is locked.", 0, "ciはエラーメッセージ"},
    };
    expect_parts(parts);
}

// An account that is created or registered is a user's account (アカウント)
// in everyday prose too; an account given of something stays 説明.
TEST_F(RunUnit, AccountsThatAreCreatedAreUserAccounts) {
    const Case parts[] = {
        {"You can easily create an account if you don't have one yet.", 0, "アカウントを作"},
        {"Create a new account.", 0, "新しいアカウントを作"},
        {"He registered an account.", 0, "アカウントを登録"},
        {"She gave an account of the accident.", 0, "事故の説明"},
    };
    expect_parts(parts);
}

// over after an advantage or a victory names the other side (に対する);
// elsewhere it stays a place above (の上).
TEST_F(RunUnit, AnAdvantageOverAnotherSide) {
    const Case parts[] = {
        {"The new engine has an advantage over the old engine.", 0, "古いエンジンに対する利点"},
        {"Their victory over the enemy was famous.", 0, "敵に対する"},
        {"The bird flew over the house.", 0, "家の上を"},
    };
    expect_parts(parts);
}

// Shapes of real text that fell back to pieces: two prepositions sharing an
// object, only if, but before a subordinate sentence, an adverb before an
// indirect question, a preposition left at the end of one, in effect, the
// passive of e-mail with its second object, and a hyphenated compound as a
// noun.
TEST_F(RunUnit, RealTextShapesThatFellBack) {
    const Case parts[] = {
        {"curl is a tool for transferring data from or to a server.", 0, "サーバーとの間で"},
        {"Files can be copied to and from the server.", 0, "サーバーとの間で"},
        {"Insert the text before or after the line.", 0, "の前または後に"},
        // but after all or everything is except, not a conjunction.
        {"Print all but the last line.", 0, "を除いて"},
        {"Everything but the file is removed.", 0, "を除いて"},
        {"It may be run with or without arguments.", 0, "の有無にかかわらず"},
        {"It works only if you enable this option.", 0, "場合に限り"},
        {"But only if you enable this on your account page.", 0, "場合に限り"},
        {"But only if you enable this on your account page.", 0, "しかし"},
        {"The program determines automatically which file is new.", 0, "どのファイルが新しいか"},
        {"The program determines automatically which file is new.", 0, "自動的に"},
        {"It depends on which mode you are in.", 0, "にいるかによる"},
        {"I don't know what you are looking for.", 0, "何を探しているか"},
        {"In effect, they had no choice.", 0, "実質的に"},
        {"You will be e-mailed a registration key.", 0, "をメールで送られる"},
        {"I will email you the file.", 0, "あなたにファイルをメールで送る"},
        {"If no starting-point is specified, the current directory is assumed.", 0,
         "が指定されなければ"},
    };
    expect_parts(parts);
}

// After a verb of saying or knowing, a clause without "that" is the verb's
// object, not an object and a bare verb (are, were and had are no base
// forms); "that" before a clause is the conjunction, not the pronoun with a
// relative clause (no personal or demonstrative pronoun takes one).
TEST_F(RunUnit, ClausesAfterVerbsOfSayingAndKnowing) {
    const Case parts[] = {
        {"This indicates you are in Insert mode.", 0, "にいることを示す"},
        {"I think you are right.", 0, "あなたが正しいと思う"},
        {"She knew they were wrong.", 0, "彼らが間違っていることを知っていた"},
        {"He said he had a car.", 0, "車を持っていると言った"},
        {"We know that the plan he made works.", 0, "ことを知っている"},
        {"They learned that the method helps.", 0, "ことを知った"},
        {"She heard that when the bell rang the children left.", 0, "ことを聞いた"},
        {"The report indicated that the test failed.", 0, "ことを示した"},
        {"I did that yesterday.", 0, "昨日それをした"},
        {"They believe that capitalists are clever.", 0, "資本家が利口であることを信じ"},
        {"She observed that his talk took too much time.", 0, "ことを観察した"},
        // An adverb between the verb and its clause object goes with the verb.
        {"Experiments show clearly that the method works.", 0, "ことをはっきりと"},
        // notice takes its object with に, a clause too (ことに気づいた).
        {"She noticed that the door was open.", 0, "ことに気づいた"},
        // After a preposition the word before a noun is the determiner.
        {"History has shown the folly of that policy.", 0, "その政策"},
        {"The results of this study are clear.", 0, "この研究の"},
        // So is a demonstrative right before a noun after a verb of two
        // objects; with no noun after it, it is the indirect object.
        {"Show this page.", 0, "このページを"},
        {"Show these files.", 0, "これらのファイルを"},
        {"She gave that boy a present.", 0, "その少年に贈り物を"},
        {"Give this a try.", 0, "これに"},
        // A that-clause in the subjunctive: the base verb after its subject.
        {"I requested that she type the letter.", 0, "彼女が手紙をタイプすることを"},
    };
    expect_parts(parts);
}

// A possessor Japanese leaves unsaid: the one who does the action (also
// the object who is to do an infinitive), the hearer of a command in the
// place of the action, the owner of a body part.
TEST_F(RunUnit, PossessorsLeftUnsaid) {
    const Case cases[] = {
        {"Wash your hands.", 0, "手を洗いなさい。"},
        {"Open your eyes.", 0, "目を開けなさい。"},
        {"This soap is gentle on your skin.", 0, "この石鹸は肌に優しい。"},
        {"Practice the song in your room.", 0, "部屋で歌を練習しなさい。"},
    };
    expect_translations(cases);
    const Case parts[] = {
        {"She asked the students to open their books.", 0, "学生たちに本を開く"},
        {"He asked his friends to bring their cameras.", 0, "友達にカメラを"},
        // The doer of a gerund object, and the hearer once doing something.
        {"He enjoyed remembering his father.", 0, "彼は父親を"},
        {"I must see your passport before you can enter the country.", 0, "私はパスポートを見"},
        {"We protect your rights.", 0, "あなたの権利を守る"},
    };
    expect_parts(parts);
}

// so + adjective + that-clause measures the quality by its result, as enough
// + to-infinitive does (運べないほど重かった).
TEST_F(RunUnit, SoThatMeasuresByTheResult) {
    const Case parts[] = {
        {"The box was so heavy that nobody could carry it.", 0, "誰もそれを運べないほど重かった"},
        {"It is so small that you cannot see it.", 0, "見られないほど小さい"},
    };
    expect_parts(parts);
}

// A to-infinitive on a noun that it completes (a way, an ability, time, a
// reason, permission, an attempt) modifies the noun (フランス語を話す能力),
// after there-be, an object, and an object inside an infinitive alike; after
// other nouns it stays a purpose, and time taken or a thing used keeps のに.
TEST_F(RunUnit, NounsCompletedByAnInfinitive) {
    const Case parts[] = {
        {"There is no time to lose.", 0, "失う時間がない"},
        {"There are many ways to learn English.", 0, "英語を学ぶ"},
        {"He has the ability to speak French.", 0, "フランス語を話す能力"},
        {"We have no reason to doubt him.", 0, "彼を疑う理由がない"},
        {"You need permission to enter the building.", 0, "建物に入る許可が必要"},
        {"The law is designed to protect your freedom to change the software.", 0,
         "変えるあなたの自由を守る"},
        {"It takes time to learn the rules.", 0, "規則を学ぶのに時間がかかる"},
        {"He used a knife to cut the bread.", 0, "パンを切るのにナイフを使った"},
        {"He sold the car to pay his debts.", 0, "払うために"},
    };
    expect_parts(parts);
}

// they, them and their of things named before are no 彼ら: as a subject or
// an object they go, elsewhere they are それら and その; people stay 彼ら.
TEST_F(RunUnit, PronounsOfThingsAreNoPeople) {
    const Case cases[] = {
        {"I bought apples and ate them.", 0, "私はりんごを買って食べた。"},
    };
    expect_translations(cases);
    const Case parts[] = {
        {"He washed the shirts before he ironed them.", 0, "、アイロンをかける前に"},
        {"A pattern includes objects and the spaces between them.", 0, "それらの間"},
        {"The computers are cheap, and their quality is good.", 0, "その質"},
        {"I know the teachers and I trust them.", 0, "彼らを信頼"},
        // Software's placeholders and terms name things.
        {"Remove files from disk after adding them to the archive.", 0, "アーカイブに加えた後で"},
        {"remove directories and their contents recursively", 0, "とその内容"},
        {"read checksums from the FILEs and check them", 0, "読んで確認する"},
    };
    expect_parts(parts);
}

// only and even before a verb stress the phrase after them: the particle goes
// onto that phrase (通常のファイルだけを), never stands before it. A "too" at
// the end of its clause or after a comma is also (も on the object, else the
// subject); before an adjective it stays a degree (すぎる).
TEST_F(RunUnit, FocusAdverbsOnThePhraseTheyStress) {
    const Case parts[] = {
        {"The gzip command will only attempt to compress regular files.", 0,
         "ファイルだけを圧縮しようとする"},
        {"This boat can only carry a small sail.", 0, "小さい帆だけを"},
        {"He even cleaned the kitchen.", 0, "台所さえ掃除した"},
        {"There is even a garden behind the house.", 0, "庭さえある"},
        {"She speaks French too.", 0, "フランス語も話す"},
        {"He has a car, too.", 0, "彼は車も持っている"},
        {"He went to the park too.", 0, "公園にも行った"},
        // also on joined phrases: も after the last.
        {"He also likes cats and dogs.", 0, "猫と犬も"},
        {"Debian also includes the programs egrep, fgrep and rgrep.", 0, "fgrep、rgrepも含む"},
        {"The box is too heavy.", 0, "重すぎる"},
        // Before the clause its subject, last in the clause the object before it.
        {"Only he knows the answer.", 0, "彼だけが答えを知っている"},
        {"Even a child can do it.", 0, "子供さえ"},
        {"He reads books only.", 0, "本だけを読む"},
        // Before a clause that holds no infinitive: translated, not a fault.
        {"report only when files differ", 0, "報告する"},
        {"Even before noon there was a crowd.", 0, "正午の前にさえ"},
        // only before a predicate noun: no more than that.
        {"He is only a child.", 0, "ただの子供"},
        // only before a clause of its verb, with no complement of the verb to
        // stress.
        {"report only when files differ", 0, "異なる"},
        {"like verbose but report only when a change is made", 0, "変化"},
        // A word of degree stays next to the adjective it grades.
        {"This book is very useful for students.", 0, "とても役に立つ"},
        {"He is very good at tennis.", 0, "テニスがとても得意"},
        {"It is very easy to read this book.", 0, "読むのはとても簡単"},
        // A manner adverb after the object goes right before the verb.
        {"She opened the door slowly.", 0, "ドアをゆっくり開けた"},
        {"He drove the car very carefully.", 0, "車をとても注意深く運転した"},
        // typically says what is usual.
        {"Typically the program reads the whole file.", 0, "通常"},
    };
    expect_parts(parts);
}

// Everyday senses chosen by the noun: low said of what is paid is 安い, of how
// much there is 少ない, else 低い; offer a thing is 提供する, help or an act
// 申し出る; translate to a result is つながる. Set compounds of everyday prose.
TEST_F(RunUnit, EverydaySensesChosenByTheNoun) {
    const Case parts[] = {
        {"The price is low.", 0, "価格は安い"},
        {"Their income is low.", 0, "収入は少ない"},
        {"The amount is very low.", 0, "とても少ない"},
        {"The wall is low.", 0, "壁は低い"},
        {"The number of students is low.", 0, "数は少ない"},
        {"The rate is low.", 0, "割合は低い"},
        {"They have a low level of education.", 0, "低い水準"},
        {"That store offers a variety of products.", 0, "製品を提供する"},
        {"He offered his help.", 0, "助けを申し出た"},
        {"I offered to leave the committee.", 0, "去ることを申し出た"},
        {"These restrictions translate to certain responsibilities.", 0, "責任につながる"},
        {"He translated the book into English.", 0, "翻訳した"},
        {"When we speak of free software, we mean freedom.", 0, "フリーソフトウェアについて話す"},
        {"Keep the receipt.", 0, "領収書"},
        {"I cannot judge some works of modern art.", 0, "作品"},
        {"He filed his tax return.", 0, "確定申告を提出した"},
        {"There is a demonstration school at the centre.", 0, "模範校"},
        {"Teacher training is important.", 0, "教員研修"},
        {"Most of the orphans are living in an extended family.", 0, "大家族"},
        {"The clinic provides medical help.", 0, "医療を提供する"},
        {"You can send them a one-time donation.", 0, "1回限りの寄付"},
        {"Open a Command Prompt.", 0, "コマンドプロンプトを開"},
        {"Reasonable prices attract buyers.", 0, "手ごろな価格"},
        {"His demand is reasonable.", 0, "合理的"},
        {"Members of the public may attend.", 0, "一般の人"},
        {"A maternity ward was added.", 0, "産科病棟"},
        {"Did you solve the problem?", 0, "問題を解決した"},
        {"He solved crossword puzzles.", 0, "解いた"},
        {"The children need healthy food.", 0, "健康的な食べ物"},
        {"A healthy baby was born.", 0, "健康な赤ちゃん"},
        {"Teachers improve their teaching methods.", 0, "教え方を改善"},
        {"A large number of people came.", 0, "多数の人々"},
        {"He spent a small amount of money.", 0, "少量のお金"},
        {"Ask for information about the program.", 0, "情報を求め"},
        {"I asked for a hot drink.", 0, "飲み物を頼んだ"},
        // Adjectives of drink, of people and of what is done or how things stand.
        {"He drinks strong coffee.", 0, "濃いコーヒー"},
        {"She likes weak tea.", 0, "薄い紅茶"},
        {"The wind is strong.", 0, "強い"},
        {"She married a rich husband.", 0, "金持ちの夫"},
        {"It is a rich country.", 0, "豊かな国"},
        {"Their poor behavior was a problem.", 0, "悪い行動"},
        {"The poor people need help.", 0, "貧しい人々"},
        {"He is short.", 0, "背が低い"},
        {"It is a short story.", 0, "短"},
        {"He is a thin man.", 0, "やせた男"},
        {"The paper is thin.", 0, "薄い"},
        {"The smoke is thick.", 0, "煙は濃い"},
        {"The book is thick.", 0, "厚い"},
        {"Computers are now widely used in business.", 0, "広く使われている"},
        {"We bought a used car.", 0, "中古"},
        {"I learned that she has two children.", 0, "いることを知った"},
        {"He learned English.", 0, "英語を学んだ"},
    };
    expect_parts(parts);
}

// Leftovers of the real-text shapes: mean with a that-clause after a
// demonstrative subject (not the noun means), e-mail with only its person
// (に), a manner adverb of a following participle kept with it, and the
// adjective complement of such a participle (making X free) kept with it too;
// there-be with two things after an opening phrase with a relative; a
// contact clause with a modal.
TEST_F(RunUnit, RealTextLeftovers) {
    const Case parts[] = {
        {"This means that he is here.", 0, "彼がここにいるということを意味する"},
        {"That means that the editor behaves differently.", 0, "ということを意味する"},
        {"She emailed me yesterday.", 0, "私にメールを送った"},
        {"I e-mailed the company.", 0, "会社にメールを送った"},
        {"He emailed me the file.", 0, "私にファイルをメールで送った"},
        {"He left the room, quietly closing the door.", 0, "部屋を出て、静かにドアを閉めた"},
        {"They avoid the danger that others will individually obtain licenses, making the "
         "program free.",
         0, "プログラムを自由にする"},
        {"For those who want it, there is a GUI version and a manual.", 0,
         "GUI版とマニュアルがある"},
        {"This is a problem we must solve.", 0, "私たちが"},
        {"This is a problem we must solve.", 0, "なければならない問題である"},
    };
    expect_parts(parts);
    // A contact clause with a modal hangs on its noun, its preposition at
    // the end left out; the pronoun that before a clause with a modal stays
    // a conjunction.
    const Case whole[] = {
        {"It was a suggestion we couldn't refuse.", 0, "それは私たちが断れなかった提案だった。"},
        {"I think that he will win.", 0, "私は彼が勝つと思う。"},
        {"This is the house we will live in.", 0, "これは私たちが住む家である。"},
        {"He is a man you can rely on.", 0, "彼はあなたが頼れる男である。"},
    };
    expect_translations(whole);
}

// Verbs joined by or offer a choice with か in their English order; gerunds
// joined by and or or, and infinitives or verbs under one can that share an
// object, list examples with たり…たりする; infinitives joined by and without
// a shared object stay steps in turn (て).
TEST_F(RunUnit, VerbsJoinedByAndOrOr) {
    const Case parts[] = {
        {"Washing the dishes and cleaning the room takes an hour.", 0,
         "皿を洗ったり部屋を掃除したりする"},
        {"She enjoys singing songs and playing the piano.", 0, "歌を歌ったりピアノを弾いたりする"},
        {"She likes to buy and sell old books.", 0, "古い本を買ったり売ったり"},
        {"He decided to go home and sleep.", 0, "帰って"},
        // Under one can, verbs that share their object list what one can do.
        {"Anyone can buy or sell the house.", 0, "家を買ったり売ったりできる"},
        // Verbs in progress under one be say it on the last only.
        {"They are eating and drinking.", 0, "して飲んでいる"},
        {"He walks or runs every morning.", 0, "彼は歩くか"},
        {"Print, copy or delete the files.", 0, "ファイルを印刷するか"},
    };
    expect_parts(parts);
}

// Passive participles joined under one be are both passive; under can, both
// active with the potential on the last. A clause after a comma and and that
// leaves out the verb group of the one before takes that group, and a second
// object that leaves out the verb takes the first one's.
TEST_F(RunUnit, JoinedAndGappedPassives) {
    const Case parts[] = {
        {"The letter was written and sent.", 0, "手紙は書かれて送られた。"},
        {"The letter can be written and sent.", 0, "手紙は書いて送れる"},
        // An adverb before the joined participles goes before them all.
        {"The files are usually compressed and stored.", 0, "たいてい圧縮されて"},
        {"The letters were written, and the books sold.", 0, "売られた"},
        // A second object and its phrase after a comma and or share the verb.
        {"Move FILE to DEST, or multiple FILEs to DIRECTORY.", 0,
         "、または複数のFILEをDIRECTORYに"},
    };
    expect_parts(parts);
}

// A clause joined to the next by a comma and and, or the first of a list of
// clauses, ends in its verb's continuative stem, as written prose does.
TEST_F(RunUnit, ClausesJoinedByACommaAndAnd) {
    const Case cases[] = {
        {"She cooked dinner, and he washed the dishes.", 0, "彼女は夕食を作り、彼は皿を洗った。"},
        {"I cleaned the room, she cooked dinner and he washed the dishes.", 0,
         "私は部屋を掃除し、彼女は夕食を作って、彼は皿を洗った。"},
    };
    expect_translations(cases);
    const Case parts[] = {
        {"The car was repaired, and he went home.", 0, "車は修理され、"},
    };
    expect_parts(parts);
}

// A prepositional phrase right after a subordinate clause, with no comma
// between, belongs to that clause, not to the main clause after it.
TEST_F(RunUnit, PhrasesCloseTheClauseTheyFollow) {
    const Case parts[] = {
        {"If you send a letter to Tom he will answer.", 0, "トムに手紙を送れば"},
        {"Because the file is written in English you can read it.", 0, "ファイルが英語で書かれ"},
        {"If you want to leave early you must ask him.", 0, "早く去りたければ"},
        {"Wash your hands before you go to the party.", 0, "パーティに行く前に"},
    };
    expect_parts(parts);
}

// for with a gerund is what a thing serves (ための on a noun, のに on an
// adjective of use); for after a verb of searching is what is looked for;
// with a thing is a means or a manner (で), with a person company (と), and
// after a word of joining or a relation the other side (と, との); opening
// the sentence it is the case the statement holds in (では). for a person
// after an adjective is whom it holds for (にとって), a thing after too and
// an adjective what it is measured against (には); on a predicate noun
// what the noun is for (のための); for each one by
// one (について); after a verb of using it is what the thing goes to (に,
// のに); after a verb that sends the reader to a text, the topic the text
// covers (については), the verb then 参照する, and more information there its
// 詳細.
TEST_F(RunUnit, ForAndWithPhrases) {
    const Case parts[] = {
        {"It is very useful for editing programs.", 0, "プログラムを編集するのに"},
        {"curl is a tool for transferring data.", 0, "データを転送するための"},
        {"They developed a new method for measuring the speed.", 0, "測るための"},
        {"He was arrested for stealing a car.", 0, "盗んだことで逮捕"},
        {"Check the web site for the latest information.", 0, "最新の情報を求めて"},
        {"They searched the house for the missing keys.", 0, "鍵を求めて"},
        {"The streets were covered with snow.", 0, "雪で覆われ"},
        {"The pages were covered with marks and lines.", 0, "線で覆われ"},
        {"It is a GUI version with scrollbars and menus.", 0, "とメニューのある"},
        {"You can use make with any programming language.", 0, "プログラミング言語で"},
        {"She went to the park with her friends.", 0, "友達と"},
        {"Compare this file with the old file.", 0, "古いファイルと"},
        {"The connection with the server was slow.", 0, "サーバーとの"},
        {"With gvim you have extra features.", 0, "gvimでは"},
        {"With the -v option, print the name.", 0, "では、名前を"},
        {"The pronunciation of Chinese is difficult for foreigners.", 0, "外国人にとって難しい"},
        {"For him, life is a game.", 0, "彼にとって、"},
        {"This box is too small for the books.", 0, "本には小さすぎる"},
        {"He works for them.", 0, "彼らのために働"},
        {"This book is a present for my mother.", 0, "母のための贈り物"},
        {"apt is a package manager for Debian.", 0, "Debianのための"},
        {"For each file, it prints the name.", 0, "各ファイルについて"},
        {"This knife is used for cutting bread.", 0, "パンを切るのに使われ"},
        {"We use this room for meetings.", 0, "会議に"},
        {"See ls(1) for details.", 0, "詳細についてはls(1)を参照する。"},
        {"See the manual for a description of the format.", kPolite,
         "フォーマットの説明についてはマニュアルを参照してください。"},
        {"For details, see tar(1).", 0, "詳細については、tar(1)を参照"},
        {"Consult the manual for a list of the options.", 0, "のリストについてはマニュアルを参照"},
        {"He saw a doctor for his cough.", 0, "咳のために"},
        // More information or details are 詳細, what they are about its の.
        {"For more information about the format, see the manual.", 0,
         "フォーマットの詳細については、マニュアルを参照"},
        {"See the manual for further details.", 0, "詳細についてはマニュアルを参照"},
        // Elsewhere more details are fuller ones.
        {"Use -v to print more details.", 0, "より詳しい情報を"},
        {"I need more information.", 0, "より詳しい情報が必要"},
        {"Refer to the manual for details about the -f option.", 0,
         "-fオプションの詳細についてはマニュアルを参照"},
        {"See the book for more information.", 0, "詳しくは本を"},
        // see and a text to read is 参照する with or without a for-phrase.
        {"See mount(8), fstab(5) or swapon(8).", 0, "swapon(8)を参照"},
        {"See the --user option.", 0, "--userオプションを参照"},
        {"See \"Examples\" in git(1).", 0, "例を参照"},
        {"I saw a film.", 0, "映画を見た。"},
        {"See the user's guide for more information.", 0, "のガイドを参照"},
    };
    expect_parts(parts);
}

// In documentation what a person must be for an act is what the act
// requires: the act first with には and must as でなければならない; in other
// prose must be and a noun with an infinitive stays a judgement.
TEST_F(RunUnit, WhatAPersonMustBeForAnAct) {
    const Case parts[] = {
        {"You must be root to use the -f option.", 0, "-fオプションを使うには"},
        {"You must be root to use the -f option.", 0, "でなければならない。"},
        {"The user must be a member of the group to read FILE.", 0, "FILEを読むには"},
        {"He must be a fool to believe that.", 0, "ばかにちがいない。"},
    };
    expect_parts(parts);
}

// What a text says, in an as-clause without a subject, stands as written:
// 指定されているように.
TEST_F(RunUnit, AsATextSaysIsAState) {
    const Case parts[] = {
        {"The key is encoded as specified in RFC 3279.", 0, "RFC 3279で指定されているように"},
        {"The file is read as described below.", 0, "説明されているように"},
    };
    expect_parts(parts);
}

// In documentation a passive under if is the case covered, 〜された場合; a
// denied one and what the reader does keep the conditional.
TEST_F(RunUnit, IfOfDocumentationSaysTheCase) {
    const Case parts[] = {
        {"If the -q option is specified, the file is skipped.", 0,
         "-qオプションが指定された場合、"},
        {"If the -q option is not specified, the file is skipped.", 0, "指定されなければ、"},
        {"If you press the -q key, the file is skipped.", 0, "押せば、"},
    };
    expect_parts(parts);
}

// In documentation for and a thing on a noun names what the noun belongs to
// (の); an act, a purpose, a person and any for in other prose keep のために.
TEST_F(RunUnit, ForOnANounOfDocumentation) {
    const Case parts[] = {
        {"Specify the password for the -u option.", 0, "-uオプションのパスワードを指定"},
        {"The default for the -n option is 10.", 0, "-nオプションのデフォルトは10"},
        {"Open FILE for read access with -r.", 0, "アクセスのために"},
        {"Create a new window for editing with -w.", 0, "編集のために"},
        {"I bought a book for the trip.", 0, "旅行のために本を買った。"},
    };
    expect_parts(parts);
}

// part of a whole with no word that picks the part out is 一部; a part
// described or counted stays 部分. capable of and a gerund is what one can
// do (ことができる), its copula gone.
TEST_F(RunUnit, PartOfAWholeAndCapableOfDoing) {
    const Case parts[] = {
        {"This chapter is part of the manual.", 0, "この章はマニュアルの一部である。"},
        {"Only part of the file is read.", 0, "ファイルの一部だけ"},
        {"The first part of the name is ignored.", 0, "名前の最初の部分"},
        {"If a name matches any part of a page name, a match is made.", 0, "部分に一致"},
        {"The tool is capable of performing several checks.", 0, "を行うことができる。"},
        {"The driver was capable of detecting errors.", 0, "を検出することができた。"},
        {"The man is very capable.", 0, "とても有能である。"},
    };
    expect_parts(parts);
}

// What the object of a verb of hindering is kept from doing is a clause whose
// subject is that object; from after another verb is where a thing comes from.
TEST_F(RunUnit, VerbsOfHinderingTakeWhatIsPrevented) {
    static constexpr Case parts[] = {
        {"The rain prevented us from going out.", 0, "私たちが出かけるのを防いだ"},
        {"She stopped him from leaving.", 0, "彼が去るのを止めた"},
        {"This prohibits users from changing the software.", 0,
         "がソフトウェアを変えるのを禁止する"},
        {"Keep the children from eating the marbles.", 0, "子供たちが大理石を食べるのを防ぎ"},
        {"Nothing can hinder him from succeeding.", 0, "彼が成功するのを妨げ"},
        {"They achieved fame from holding public office.", 0, "持つことから"},
        {"He took the money from the drawer.", 0, "引き出しからお金を取った"},
    };
    expect_parts(parts);
}

// should of expectation and of duty: how a thing turns out is expected
// (はずだ), anything else a thing does or is, and what people do, ought to
// be (べきだ); a relative clause of duty ends in べき before its noun.
TEST_F(RunUnit, ShouldExpectedOrOwed) {
    const Case parts[] = {
        {"Any other method should work.", 0, "うまくいくはずである"},
        {"This change should help.", 0, "はずである"},
        {"The plan should fail.", 0, "失敗するはずである"},
        {"The name should be unique.", 0, "べきである"},
        {"Errors should never pass silently.", 0, "べきでない"},
        {"He should work harder.", 0, "べきである"},
        {"The company should pay.", 0, "払うべきである"},
        {"Those are the rules we should not break.", 0, "べきでない規則"},
        // What is expected not to happen: the verb is denied, not はず.
        {"It should not rain tomorrow.", 0, "降らないはずである"},
        {"It should not arrive tomorrow.", kPolite, "着かないはずです"},
        // should be able to: the potential and はず.
        {"She should be able to read it.", 0, "読めるはずである"},
    };
    expect_parts(parts);
    const Case whole[] = {
        {"This is the book he should read.", 0, "これは彼が読むべき本である。"},
    };
    expect_translations(whole);
}

// can tell with no one told: telling apart, わかる; told to someone, 話す or
// 教える.
TEST_F(RunUnit, CanTellApart) {
    const Case whole[] = {
        {"She could not tell the difference.", 0, "彼女は違いがわからなかった。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"You should be able to tell the difference.", 0, "違いがわかるはずである"},
        {"I can tell that the water is cold.", 0, "水が冷たいことがわかる"},
        {"She can tell us the answer.", 0, "私たちに答えを"},
    };
    expect_parts(parts);
}

// may said to the hearer of an impression is what may happen, not leave;
// may not over a passive of a thing named forbids.
TEST_F(RunUnit, MayOfImpression) {
    const Case parts[] = {
        {"You may find the book interesting.", 0, "かもしれない"},
        {"You may leave now.", 0, "てもよい"},
        // may not + a passive of a thing named: what no one may do to it.
        {"The name may not be used without permission.", 0, "名前を使ってはならない"},
        {"It may not be found.", 0, "かもしれない"},
    };
    expect_parts(parts);
    const Case whole[] = {
        {"This software may not be sold.", 0, "このソフトウェアを売ってはならない。"},
    };
    expect_translations(whole);
}

// can be found + a place, of a thing: it is there (ある, に).
TEST_F(RunUnit, CanBeFoundThere) {
    const Case parts[] = {
        {"The manual can be found on the website.", 0, "ウェブサイトにある"},
        {"The details can be found in the file.", 0, "ファイルにある"},
    };
    expect_parts(parts);
}

// it + be + a bare noun of what an infinitive is (time): the infinitive
// modifies the noun; after an adjective it stays the subject.
TEST_F(RunUnit, TimeToInfinitive) {
    const Case whole[] = {
        {"It is time to go to bed.", 0, "寝る時間である。"},
        {"It is difficult to learn Japanese.", 0, "日本語を学ぶのは難しい。"},
    };
    expect_translations(whole);
    // sleep: 眠る or 寝る, either before 時間.
    const Case parts[] = {
        {"It was time to sleep.", 0, "る時間だった"},
    };
    expect_parts(parts);
}

// there is too much, there are too many: 多すぎる is the predicate.
TEST_F(RunUnit, TooMuchThere) {
    const Case whole[] = {
        {"There is too much work.", 0, "仕事が多すぎる。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"There were too many people in the room.", 0, "が多すぎた"},
        {"There is too much water in the glass.", 0, "水が多すぎる"},
    };
    expect_parts(parts);
}

// A focus adverb between a verb and its object puts its particle on the
// object (だけ, さえ), after one object or the second of two; an adverb of
// time after have keeps the perfect.
TEST_F(RunUnit, FocusAdverbBeforeTheObject) {
    const Case parts[] = {
        {"She reads only the first page.", 0, "最初のページだけを読む"},
        {"He gave me only a pen.", 0, "私にペンだけを"},
        {"The noise woke even the baby.", 0, "さえ"},
    };
    expect_parts(parts);
    const Case whole[] = {
        {"She has already left.", 0, "彼女はすでに去った。"},
        {"We have not eaten lunch yet.", 0, "私たちはまだ昼食を食べていない。"},
    };
    expect_translations(whole);
}

// An apposition ending the sentence goes on the noun before its comma: a
// modifier before a bare noun, a parenthesis after a noun with modifiers of
// its own; a question's choices after its comma stay where they are.
TEST_F(RunUnit, ClosingApposition) {
    const Case whole[] = {
        {"She lives in Kyoto, an old city in Japan.", 0, "彼女は日本の古い都市京都に住んでいる。"},
        {"Which do you like better, dogs or cats?", 0, "あなたは犬と猫のどちらが好きか。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"He visited his aunt, a nurse in Osaka.", 0, "おば（大阪の看護師）を"},
    };
    expect_parts(parts);
}

// A note in brackets on a noun is written after the noun, before its
// particle: a participle with its phrase, an adverb and a noun phrase, and
// an alternative between a modifier and its noun, after the modifier.
TEST_F(RunUnit, NotesInBracketsOnNouns) {
    const Case parts[] = {
        {"Print the index (stored in the archive by ar) on the screen.", 0, "）を印刷"},
        {"Use the charset (defaulting to UTF-8) for the output.", 0, "（UTF-8"},
        {"Use the charset (defaulting to UTF-8) for the output.", 0, "）を使"},
        {"Use a file system (usually NFS).", 0, "ファイルシステム（"},
        {"The --edit (or -e) option opens the editor.", 0, "--edit（"},
        {"The --edit (or -e) option opens the editor.", 0, "-e）オプションは"},
        {"Read the output (or log) file.", 0, "出力（"},
        {"Read the output (or log) file.", 0, "ログ）ファイルを"},
    };
    expect_parts(parts);
}

// A clause of what after be with an adverb between, and after the past
// participle of become: the thing named, もの or こと, with に after become.
TEST_F(RunUnit, WhatClauseAfterBeAndBecome) {
    const Case whole[] = {
        {"That was not what he said.", 0, "それは彼が言ったことでなかった。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"It has become what we wanted.", 0, "私たちが欲しかったものになった"},
    };
    expect_parts(parts);
}

// An adverb or an adjective of manner joined with a prepositional phrase by
// and: both say how, the phrase keeping its postposition.
TEST_F(RunUnit, MannerJoinedWithAPhrase) {
    const Case parts[] = {
        {"She did it quickly and without help.", 0, "速く、助けなしで"},
        {"The file is provided as is and without any warranty.", 0, "一切の保証なしで"},
    };
    expect_parts(parts);
}

// Two commands joined by a comma are both commands, a negated one in the
// plain style of instructions, also after a subordinate clause.
TEST_F(RunUnit, CommandsJoinedByAComma) {
    const Case whole[] = {
        {"Close the door, open the window.", 0, "ドアを閉めなさい、窓を開けなさい。"},
        {"Do not run, walk.", 0, "走ってはいけない、歩きなさい。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"If it rains, do not go out, stay at home.", 0, "てはいけない、"},
    };
    expect_parts(parts);
}

// The doer of a command, a prohibition or a proposal leaves its possessive
// unsaid before the object too (パスワードを入力しなさい, 部屋を掃除しよう),
// unless set against another owner; own after a possessive left unsaid makes
// the owner 自分 when a person.
TEST_F(RunUnit, CommandsLeaveTheDoersPossessiveUnsaid) {
    const Case cases[] = {
        {"Tidy up your room.", 0, "部屋を片付けなさい。"},
        {"Bring your passport.", 0, "パスポートを持ってきなさい。"},
        {"Do not forget your umbrella.", 0, "傘を忘れてはいけない。"},
        {"Let's clean our room.", 0, "部屋を掃除しよう。"},
        {"Please check your answers.", kPolite, "答えを確認してください。"},
        {"I have my own room.", 0, "私は自分の部屋を持っている。"},
    };
    expect_translations(cases);
    const Case parts[] = {
        {"Bring your own towel.", 0, "自分のタオルを持って"},
        {"Show me your ticket.", 0, "切符を見せ"},
        // An owner set against another stays.
        {"Use your pen, not mine.", 0, "ではなくあなたのペンを使"},
    };
    expect_parts(parts);
}

// Verbs an infinitive joins under want, would like, need, have to or be going
// to: the last takes the wish, the need, the obligation or the plan and the
// others stay joined to it; a liked action takes のが.
TEST_F(RunUnit, JoinedInfinitivesUnderAWishOrANeed) {
    const Case parts[] = {
        {"I want to read or write.", 0, "読むか書きたい"},
        {"She wants to sing and dance.", 0, "歌って踊りたがっている"},
        {"I would like to stay and rest.", 0, "残って休みたい"},
        {"We need to wash the car and clean the house.", 0, "車を洗って家を掃除する必要がある"},
        {"I have to wash the dishes and clean the kitchen.", 0,
         "皿を洗って台所を掃除しなければならない"},
        {"We are going to cook and clean.", 0, "料理して掃除するつもりである"},
        {"Would you like to sit down?", 0, "座りたいか"},
        {"He would like to travel and rest.", 0, "旅行して休みたがっている"},
        {"They like to swim.", 0, "泳ぐのが好き"},
        {"My sister hates to wait.", 0, "待つのが嫌い"},
    };
    expect_parts(parts);
}

// A clause that opens the sentence keeps its place before the main clause's
// topic and before verbs joined by and, and a subject both share is said
// once; one after its main clause, with a repeated subject or a participle,
// follows the shared topic.
TEST_F(RunUnit, OpeningClausesStayBeforeTheTopic) {
    const Case parts[] = {
        {"When I came home, I watched television.", 0, "たとき、私はテレビを見た。"},
        {"If we leave now, we will catch the train.", 0, "ば、私たちは"},
        {"Because she was ill, she stayed at home.", 0, "病気だったので、彼女は"},
        {"When the train stopped, he got off.", 0, "列車が止まったとき、彼は"},
        {"If I were him, I would refuse.", 0, "私が彼なら、"},
        {"She stayed at home because she was ill.", 0, "彼女は、病気だったので"},
        {"She read the manual before installing the program.", 0,
         "彼女は、プログラムをインストールする前に"},
        // before commands joined by and
        {"If you are ready, save the file and close the editor.", 0, "ば、ファイルを保存して"},
    };
    expect_parts(parts);
}

// To before a word that is a noun and a verb's base form reads the
// infinitive where an article or a joined base form follows: the verb takes
// its object or shares it with the verb joined to it.
TEST_F(RunUnit, ToBeforeANounThatIsAlsoAVerb) {
    const Case parts[] = {
        {"Do you need to print or save the file?", 0, "ファイルを印刷するか保存する必要があるか"},
        {"We need to paint and repair the fence.", 0, "塗って修理する必要がある"},
        {"I want to help and support you.", 0, "あなたを助けて支えたい"},
        {"They decided to rent a car.", 0, "車を借りる"},
        {"I tried to answer the question.", 0, "質問に答えようとした"},
    };
    expect_parts(parts);
}

// An of-phrase right after each, some or all names the whole the quantifier
// takes its part of, also where the quantifier is a preposition's object.
TEST_F(RunUnit, OfPhraseAfterAQuantifier) {
    const Case parts[] = {
        {"For each of those files, it issues the commands.", 0,
         "それらのファイルのそれぞれについて、"},
        {"Each of the students has a book.", 0, "学生のそれぞれ"},
    };
    expect_parts(parts);
}

// What a colon introduces after a noun (a value, a sentence) follows the
// noun with the colon alone, in a whole sentence and in a note in brackets
// standing alone; it is no modifier of the noun.
TEST_F(RunUnit, WhatAColonIntroducesFollowsIt) {
    const Case whole[] = {
        {"Warning: file not found.", 0, "警告：ファイルが見つからない。"},
        {"(default: stdin)", 0, "（デフォルト：stdin）"},
        {"Print the lines (default: 10).", 0, "行を表示する（デフォルト：10）。"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"Default: the first line.", 0, "デフォルト："},
        {"Note: the file is read.", 0, "メモ：ファイルは"},
        {"Example: run the command twice.", 0, "例："},
    };
    expect_parts(parts);
}

// A line of help that opens with a word that is a noun and a verb says what
// a command does when a bare plural noun follows, which is its object (also
// with a participle after the noun that says which); a
// head whose sense takes the first word as its modifier (a file's name) and
// a singular head stay noun compounds.
TEST_F(RunUnit, HelpLinesOfAVerbAndItsPluralObject) {
    const Case whole[] = {
        {"display system routines", 0, "システムルーチンを表示する"},
        {"file names", 0, "ファイル名"},
        {"sort order", 0, "ソート順序"},
    };
    expect_translations(whole);
    const Case parts[] = {
        {"sort lines", 0, "を分類する"},
        {"sort lines of text files", 0, "テキストファイルの"},
        {"list files matching the pattern", 0, "一致するファイルを"},
        {"print lines not matching the pattern", 0, "一致しない行を表示する"},
    };
    expect_parts(parts);
}

// A line that is a noun with its modifiers has no predicate: an adjective
// on the noun stays attributive (16進の, 任意な); an adjective alone is the
// sentence's predicate.
TEST_F(RunUnit, NounPhraseLinesKeepTheirAdjectivesAttributive) {
    const Case whole[] = {
        {"hex encoding", 0, "16進のエンコーディング"},
        {"first page to print", 0, "印刷する最初のページ"},
        {"Optional time of expiration.", 0, "満了の任意な時間。"},
        {"Very good.", 0, "とても良い。"},
    };
    expect_translations(whole);
}

}  // namespace
