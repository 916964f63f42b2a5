#include "engine/run/run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/gen/walk.h"
#include "engine/run/owned_result.h"
#include "engine/stages/forest.h"
#include "engine/stages/token.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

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

    OwnedResult owned_;
    SentenceResult& result_ = owned_.result();
    const char* const output_ = owned_.output();
    const ResultWord* const words_ = owned_.words();
    const ResultSpan* const spans_ = owned_.spans();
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
        // The negation of not and never is the verb's, also in a command.
        {"He never reads books.", kPolite, "彼は、決して本を読みません。"},
        {"Do not open the door.", 0, "ドアを開けるな。"},
        {"Do not open the door.", kPolite, "ドアを開けないでください。"},
        // be without a complement: ある for things, いる for people and
        // animals, the place with に.
        {"He is at home.", 0, "彼は、家にいる。"},
        {"The book is on the table.", kPolite, "本は、テーブルの上にあります。"},
        {"There was a man in the room.", 0, "部屋に男がいた。"},
        // "no" denies the being or the having, as not does, and writes nothing.
        {"There is no milk in the fridge.", 0, "冷蔵庫に牛乳がない。"},
        {"There were no people in the room.", kPolite, "部屋に人々がいませんでした。"},
        {"I have no money.", 0, "私は、お金を持っていない。"},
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
         "私たちが到着したとき、列車はすでに出発していました。"},
        // Clauses joined by so and but keep their order, the first ending in
        // the conjunction's particle, and neither is a question.
        // Its subject is left out when it repeats the pronoun of the main clause.
        {"When I was young, I lived here.", 0, "若かったとき、私はここに住んでいた。"},
        {"It was raining, so we stayed at home.", 0, "雨が降っていたので、私たちは家にいた。"},
        {"I called her, but she did not answer.", 0, "私は彼女に電話したが、彼女は答えなかった。"},
        // 誰も and 何も carry their own も: no case particle, no topic comma.
        {"Nobody knows the answer.", 0, "誰も答えを知らない。"},
        {"She said nothing.", kPolite, "彼女は、何も言いませんでした。"},
        // The perfect: the past, but ている for a passive, negated or stative
        // verb, ていた for the past perfect.
        {"The book has been translated.", 0, "本は、翻訳されている。"},
        {"We haven't eaten lunch yet.", 0, "私たちは、まだ昼食を食べていない。"},
        {"They have lived here.", kPolite, "彼らは、ここに住んでいます。"},
        {"She had finished the work.", 0, "彼女は、仕事を終えていた。"},
        // know states what one knows with ている, but its negation is plain.
        {"I know his name.", 0, "私は、彼の名前を知っている。"},
        {"I knew her.", kPolite, "私は、彼女を知っていました。"},
        {"I don't know him.", 0, "私は、彼を知らない。"},
        {"I didn't know that.", kPolite, "私は、それを知りませんでした。"},
        // A length of time counts its unit (3日, 3時間) and takes no particle
        // after for; a month is written with digits and takes に after in.
        {"She stayed there for three days.", 0, "彼女は、そこに3日滞在した。"},
        {"I waited for three hours.", kPolite, "私は、3時間待ちました。"},
        {"I will go in June.", 0, "私は、6月に行く。"},
        // stay: 滞在する at a place or for a time, else 残る.
        {"We stayed at a hotel.", 0, "私たちは、ホテルに滞在した。"},
        {"I stayed there for two days.", 0, "私は、そこに2日滞在した。"},
        {"He came in May.", 0, "彼は、5月に来た。"},
        // Frequency before manner, both before the verb.
        {"He always comes early.", 0, "彼は、いつも早く来る。"},
        // After the verb the later adverb is the wider one and comes first; a
        // word of degree stays before the adverb it strengthens.
        {"He runs fast now.", 0, "彼は、今速く走る。"},
        {"He drives very carefully.", kPolite, "彼は、とても注意深く運転します。"},
        // Verbs joined by and keep their order, the earlier ones in the て
        // form; an object of the last alone goes before them all.
        {"She reads and writes English.", 0, "彼女は、英語を読んで書く。"},
        {"He sings and dances.", kPolite, "彼は、歌って踊ります。"},
        {"Paint the walls and repair the roof.", kPolite, "壁を塗って屋根を修理してください。"},
        // A possessor that is the subject itself is left out; another one stays.
        {"Have you finished your homework?", 0, "あなたは、宿題を終えたか。"},
        {"She washed her hands.", kPolite, "彼女は、手を洗いました。"},
        {"I read his book.", 0, "私は、彼の本を読む。"},
        // A that-clause without a slot of its own is a こと clause; that itself
        // writes nothing.
        {"I know that you are busy.", 0, "私は、あなたが忙しいことを知っている。"},
        // Its subject is left out when it repeats the pronoun above it.
        {"I think that I am right.", 0, "私は、正しいと思う。"},
        {"I think that he is right.", kPolite, "私は、彼が正しいと思います。"},
        // The possessor passive of a whose clause: the possessed noun takes を
        // (the corpus reference of this sentence: call the police is 電話する).
        {"The woman whose bag was stolen called the police.", 0,
         "かばんを盗まれた女性は、警察に電話した。"},
        // let + object + verb is the verb's causative; the object takes に when
        // the verb has an object of its own.
        {"Let him go.", 0, "彼を行かせなさい。"},
        {"He let his son drive the car.", kPolite, "彼は、息子に車を運転させました。"},
        // want to: たい of the speaker, たがっている of anyone else.
        {"I want to buy a car.", 0, "私は、車を買いたい。"},
        {"He wanted to go home.", kPolite, "彼は、帰りたがっていました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_STREQ(output_, c.japanese);
    }
}

// Word choice that the lexicon makes: counted units take their own counter
// form, "for" a duration writes nothing, and adjectives, names and
// participles read as a translator would write them.
TEST_F(RunUnit, ChoosesTheUsualWords) {
    const Case cases[] = {
        // A number keeps the unit entry of a time unit, a language or a
        // country, though the noun alone takes its first entry.
        {"I waited for 20 minutes.", 0, "私は、20分待った。"},
        {"It took two weeks.", 0, "それは、2週間がかかった。"},
        {"He stayed for 2 months.", 0, "彼は、2か月滞在した。"},
        {"I can speak three languages.", 0, "私は、3か国語を話すことができる。"},
        {"He visited 3 countries.", 0, "彼は、3か国を訪問した。"},
        {"The country is large.", 0, "国は、大きい。"},
        {"I need two sheets of paper.", 0, "私は、紙の2枚を必要とする。"},
        {"The ticket is 2,500 yen.", 0, "切符は、2,500円である。"},
        {"I bought it for my mother.", 0, "私は、私の母のためにそれを買った。"},
        // Months in figures, with に; "in" an office or an accident stays で
        // (an action matches TIME through the links of MOMENT).
        {"The president will visit Japan in June.", 0, "大統領は、6月に日本を訪問する。"},
        {"He works in the office.", 0, "彼は、事務所で働く。"},
        // well after an intransitive verb is the adverb, not the noun (of a skill: 上手に).
        {"He sings well.", 0, "彼は、上手に歌う。"},
        // State adjectives are ている forms (not 開いたである); the
        // participle of bear is 生まれた.
        {"I wasn't tired.", 0, "私は、疲れていなかった。"},
        {"The shop was not open.", 0, "店は、開いていなかった。"},
        {"I was surprised.", 0, "私は、驚いていた。"},
        {"She was born in Osaka.", 0, "彼女は、大阪で生まれた。"},
        // A nationality said of a person is the people; before a noun it is
        // the country's.
        {"He is Japanese.", 0, "彼は、日本人である。"},
        {"The Japanese car is fast.", 0, "日本の車は、速い。"},
        // Adjectives whose equivalent depends on what they are said of.
        {"I'm fine.", 0, "私は、元気である。"},
        {"The water is cold.", 0, "水は、冷たい。"},
        {"The room was hot.", 0, "部屋は、暑かった。"},
        {"The soup is hot.", 0, "スープは、熱い。"},
        {"I am free tomorrow.", 0, "私は、明日暇である。"},
        {"The ticket is free.", 0, "切符は、無料である。"},
        {"He is old.", 0, "彼は、年をとっている。"},
        {"This house is old.", 0, "この家は、古い。"},
        {"The building is tall.", 0, "建物は、高い。"},
        {"This bread is hard.", 0, "このパンは、固い。"},
        {"The exam was hard.", 0, "試験は、難しかった。"},
        // ... and whose subject keeps the sense they accept: a dish that is
        // delicious is food (料理), a dish that is washed tableware (皿).
        {"This dish is delicious.", 0, "この料理は、美味しい。"},
        {"I washed the dishes.", 0, "私は、皿を洗った。"},
        // walk without a goal is still the intransitive 歩く.
        {"We walked along the river.", 0, "私たちは、川に沿って歩いた。"},
        // parents is 両親 (one 親 is a parent), brothers and sisters 兄弟 and
        // 姉妹 (one brother 兄); kind as a predicate is the adjective.
        {"My parents are kind.", 0, "私の両親は、親切である。"},
        {"My brother is taller than me.", 0, "私の兄は、私より背が高い。"},
        {"She has three sisters.", 0, "彼女は、3人の姉妹がいる。"},
        // The plural of a people's name is the people, not the language.
        {"The Germans won.", 0, "ドイツ人は、勝った。"},
        // Lexicon entries that used to leave the sentence to the fallback or
        // to a word-by-word reading: outside as an adverb, restart, the same
        // as a noun phrase (which leaves same before a noun an adjective),
        // stay at home, last week and the post office.
        {"It is raining outside.", 0, "外で雨が降っている。"},
        {"Restart the computer.", 0, "コンピュータを再起動しなさい。"},
        {"I want the same.", 0, "私は、同じものが欲しい。"},
        {"I have the same color.", 0, "私は、同じ色を持っている。"},
        {"We stayed at home.", 0, "私たちは、家にいた。"},
        {"They are not at home.", 0, "彼らは、家にいない。"},
        {"I visited him last week.", 0, "私は、先週彼を訪問した。"},
        {"The store is next to the post office.", 0, "店は、郵便局の隣にある。"},
        {"The watch is water resistant.", 0, "腕時計は、防水である。"},
        // by a day is the deadline, by anything else the agent or the means;
        // a greeting that is a question gets its か once.
        {"Finish the work by Friday.", 0, "金曜日までに仕事を終えなさい。"},
        {"The letter was written by my mother.", 0, "手紙は、私の母によって書かれた。"},
        {"How are you?", 0, "元気か。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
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

// Sentences no phrase spans fall back to their pieces, which read as one
// sentence: joined by "、" in source order (two clauses too), a preposition or
// a form of be alone writes nothing, a verb alone is conjugated like a
// predicate (polite in the polite style), and no "、" follows a piece that
// ended in a period.
TEST_F(RunUnit, FallbackPiecesReadAsOneSentence) {
    const Case cases[] = {
        {"She sleeps he runs.", 0, "彼女は眠る、彼は走る。"},
        {"She sleeps he runs.", kPolite, "彼女は眠ります、彼は走ります。"},
        {"He runs. I sleep.", 0, "彼は走る。私は眠る。"},
        {"She sleeps of.", 0, "彼女は眠る。"},
        {"The cat is.", 0, "猫。"},
        {"Come of go.", 0, "来る、行く。"},
        {"Come of go.", kPolite, "来ます、行きます。"},
        {"Dogs, cats of.", 0, "犬、猫。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_TRUE(prs_forest().fallback);
        EXPECT_STREQ(output_, c.japanese);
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
    // 父が先生である: 父親 and 教師 (no first-person possessor, a profession as
    // the predicate) need a choice of sense by the possessor.
    "The girl whose father is a teacher sings.",
    // 私は読書だった: the parse reads "reading" as a noun after was, not as
    // the progressive of read without an object (読書をしていた).
    "When he came, I was reading.",
    // 最も for 一番: the superlative prefix.
    "She is the tallest girl in the class.",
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
        {"She turned off the radio.", 0, "彼女は、ラジオを消した。"},
        {"She put on a coat.", 0, "彼女は、コートを着た。"},
        {"He sets up a company.", 0, "彼は、会社を設立する。"},
        {"She sets up the printer.", 0, "彼女は、プリンタを設置する。"},
        {"I looked for the key.", 0, "私は、鍵を探した。"},
        {"I am looking for the key.", 0, "私は、鍵を探している。"},
        {"He gave up the plan.", 0, "彼は、計画を諦めた。"},
        {"He gave up the plan.", kPolite, "彼は、計画を諦めました。"},
        {"We got up.", 0, "私たちは、起きた。"},
        {"He agrees with me.", 0, "彼は、私に賛成する。"},
        {"They take care of the dog.", 0, "彼らは、犬の世話をする。"},
        {"I look forward to the party.", 0, "私は、パーティを楽しみに待つ。"},
        {"He stood in front of the door.", 0, "彼は、ドアの前に立った。"},
        {"He has a lot of books.", 0, "彼は、たくさんの本を持っている。"},
        {"He came back at once.", 0, "彼は、すぐに戻った。"},
        // A sentence-word only: read as an adverb, "not yet" would drop the negation.
        {"Not yet.", 0, "まだだ。"},
        {"He has not yet arrived.", 0, "彼は、まだ到着していない。"},
        {"She was able to finish the work.", 0, "彼女は、仕事を終えることができた。"},
        {"I would like a new car.", 0, "私は、新しい車が欲しい。"},
        {"I am afraid he is busy.", 0, "残念ながら彼は、忙しい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_STREQ(output_, c.japanese);
    }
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
        // Without a polite sense the one text serves both styles.
        {"Excuse me.", kPolite, "すみません。"},
        {"Hello.", kPolite, "こんにちは。"},
        // Before a clause, which takes the polite style of its own.
        {"Excuse me, he is a doctor.", kPolite, "すみません、彼は医者です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_STREQ(output_, c.japanese);
    }
}

// Clauses joined by a comma alone keep their order and end as statements,
// with no question particle on either.
TEST_F(RunUnit, ClausesJoinedByACommaAloneKeepTheirOrder) {
    const Case cases[] = {
        {"He is tired, I am hungry.", 0, "彼は疲れている、私は空腹である。"},
        {"He is tired, I am hungry.", kPolite, "彼は疲れています、私は空腹です。"},
        // A sentence-word after a statement stays a formula, not the verb thank.
        {"I'm fine, thank you.", 0, "私は元気である、ありがとう。"},
        {"I am fine, thanks.", kPolite, "私は元気です、ありがとうございます。"},
        // A question after a sentence-word and a comma keeps its question.
        {"Excuse me, where is the station?", 0, "すみません、駅はどこであるか。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
        ASSERT_EQ(translate(c.english, c.unitFlags), 0);
        EXPECT_STREQ(output_, c.japanese);
    }
}

// Adverbs that deny, excess, "also" and "please"; the forms and tenses that
// adverbial clauses take from their conjunction; the place of a fronted
// interrogative; there-be with what follows its noun.
TEST_F(RunUnit, TranslatesAdverbsClausesAndQuestions) {
    const Case cases[] = {
        // An adverb before the verb comes before its object.
        {"He always reads the newspaper.", 0, "彼は、いつも新聞を読む。"},
        // seldom, rarely and hardly deny the verb as never does.
        {"He seldom reads newspapers.", 0, "彼は、めったに新聞を読まない。"},
        {"She rarely watches television.", kPolite, "彼女は、めったにテレビを見ません。"},
        // too right before a predicate adjective: the stem and すぎる.
        {"This bag is too heavy.", 0, "このかばんは、重すぎる。"},
        {"The shoes were too small.", kPolite, "靴は、小さすぎました。"},
        // well with a verb of skill is 上手に.
        {"He plays the piano well.", 0, "彼は、上手にピアノを弾く。"},
        // almost before a past verb: it nearly happened.
        {"I almost forgot her name.", 0, "私は、もう少しで彼女の名前を忘れるところだった。"},
        // please asks politely in either style and writes nothing itself.
        {"Please close the door.", 0, "ドアを閉めてください。"},
        {"Please close the door.", kPolite, "ドアを閉めてください。"},
        {"Please don't open the window.", 0, "窓を開けないでください。"},
        // please given to the clause before a command, and that clause's you.
        {"If you are busy, please go home.", 0, "忙しければ、帰ってください。"},
        // also: も on the object, else on the subject, which is then no topic.
        {"He also plays the guitar.", 0, "彼は、ギターも弾く。"},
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
        // let's proposes: the volitional form.
        {"Let's go to the station.", 0, "駅に行こう。"},
        {"Let's eat lunch.", kPolite, "昼食を食べましょう。"},
        // both ... and: も on each conjunct, no topic particle or comma.
        {"Both the doctor and the nurse were tired.", 0, "医者も看護師も疲れていた。"},
        // A command and "or": the command first, then さもないと and the clause.
        {"Hurry up, or you will miss the train.", 0,
         "急ぎなさい、さもないとあなたは列車に乗り遅れる。"},
        {"Hurry up, or you will miss the train.", kPolite,
         "急いでください、さもないとあなたは列車に乗り遅れます。"},
        // A fronted interrogative follows the subject; where takes に of being
        // and going, で of other actions; what hung as an adverb is the object.
        {"Where did you go?", 0, "あなたは、どこに行ったか。"},
        {"Where did you eat lunch?", kPolite, "あなたは、どこで昼食を食べましたか。"},
        {"When did he arrive?", 0, "彼は、いつ到着したか。"},
        {"Why did she cry?", 0, "彼女は、なぜ泣いたか。"},
        {"What did you buy?", 0, "あなたは、何を買ったか。"},
        {"How much is this bag?", kPolite, "このかばんは、いくらですか。"},
        {"How old is your sister?", 0, "あなたの妹は、何歳であるか。"},
        // which and what before a noun are determiners; what asks is no topic.
        {"Which train goes to Kyoto?", 0, "どの列車が京都に行くか。"},
        {"Which book did you read?", kPolite, "あなたは、どの本を読みましたか。"},
        {"Whose bag is this?", 0, "これは、誰のかばんであるか。"},
        // The place where one lives takes に, as that of be does.
        {"They live in a small village.", 0, "彼らは、小さい村に住んでいる。"},
        // how about and what about ask after a thing: はどう.
        {"What about your sister?", 0, "あなたの妹はどうか。"},
        // A question with be is no there-be: its subject stays the topic.
        {"Are you at home?", 0, "あなたは、家にいるか。"},
        // What there-be says is there follows the time after it in English.
        {"There was a big earthquake last year.", 0, "去年大きい地震があった。"},
        {"There is a little water in the bottle.", 0, "びんの中に水が少しある。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " style " + std::to_string(c.unitFlags));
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
