// The passes of questions, commands, joined verbs, noun phrases and the
// polite forms, on hand-built transfer trees, compared before and after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/xfr/passes.h"
#include "engine/xfr/xfr_internal.h"
#include "pass_fixture.h"

namespace clause_passes_test {

constexpr int UNIT_POLITE = 0x8;
constexpr uint32_t NODE_IMPERATIVE = 0x400000;
// Equivalent flags.
constexpr uint32_t IMPERATIVE = 0x4, POLITE = 0x10, NEGATION = 0x200, PAST = 0x200000;

class ClausePassTest : public PassTest {
protected:
    void TearDown() override {
        xfr_state().unitFlags = 0;
        PassTest::TearDown();
    }
    // The question mark of the sentence, the child of the root that asks.
    void question_mark(int n) { english(n, "?", {{"か。", {"QUESTION"}}}); }
};

// A plain question that asks with an interrogative about what someone does
// ends in のか; a yes-no question, one of the copula and the polite style keep
// か.
TEST_F(ClausePassTest, QuestionEndings) {
    struct Case {
        const char* name;
        bool interrogative;
        uint32_t verbNodeFlags;
        int unitFlags;
        const char* ending;
    };
    const Case cases[] = {
        {"where do you live", true, 0, 0, "のか。"},
        {"do you live here", false, 0, 0, "か。"},
        {"what is this", true, XFR_COPULA, 0, "か。"},
        {"where do you live (polite)", true, 0, UNIT_POLITE, "か。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "住"}, {1, 'D', "どこに"}, {0, 'Y', "か。"}});
        word_of(1).conjType = type('M');
        xfr_node(1)->formFlags = c.verbNodeFlags;
        set_pos(english(2, c.interrogative ? "where" : "here"), c.interrogative ? "whav" : "av");
        question_mark(3);
        xfr_state().unitFlags = c.unitFlags;
        xfr_questions(0);
        EXPECT_STREQ(word_of(3).equivText, c.ending);
    }
}

// What one thinks is asked with how (どう思うのか), and how a person does
// something with どうやって; how something is liked stays どのように.
TEST_F(ClausePassTest, OpinionsAndMeans) {
    make({{-1, '1'}, {0, 'V', "考え"}, {1, 'S', "あなた"}, {1, 'O', "何"}, {0, 'Y', "か。"}});
    english(1, "think");
    set_pos(english(3, "what"), "whpn");
    question_mark(4);
    xfr_questions(0);
    EXPECT_EQ(dump(), "1(V=思(S=あなた D/D?=どう+) Y=のか。)");

    // The subject is a person by its features, as the lexicon marks you; a
    // subject of no person keeps どのように.
    struct Case {
        const char* verb;
        const char* verbClass;  // of the verb's sense
        const char* subjectFeature;
        const char* after;
    };
    for (const Case& c :
         {Case{"use", nullptr, "HUMAN", "1(V=x(S=あなた O=それ D=どうやって) Y=か。)"},
          Case{"use", nullptr, "MACHINE", "1(V=x(S=あなた O=それ D=どのように) Y=か。)"},
          Case{"like", "IMPRESSION", "HUMAN", "1(V=x(S=あなた O=それ D=どのように) Y=か。)"}}) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.subjectFeature);
        make({{-1, '1'},
              {0, 'V', "x"},
              {1, 'S', "あなた"},
              {1, 'O', "それ"},
              {1, 'D', "どのように"},
              {0, 'Y', "か。"}});
        if (c.verbClass)
            english(1, c.verb, {{"x", {c.verbClass}}});
        else
            english(1, c.verb);
        english(2, "you", {{"あなた", {c.subjectFeature}}});
        set_pos(english(4, "how"), "whav");
        question_mark(5);
        xfr_questions(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// How many of an object floats after it as an adverb of the verb (本を何冊
// 持っているか); a count of the subject stays with it.
TEST_F(ClausePassTest, FloatingCounts) {
    struct Case {
        char role;
        const char* after;
    };
    for (const Case& c :
         {Case{'O', "1(V=持(O=本 D/D?=何冊+))"}, Case{'S', "1(V=持(S=本(A=何冊の)))"}}) {
        SCOPED_TRACE(c.role);
        make({{-1, '1'}, {0, 'V', "持"}, {1, c.role, "本"}, {2, 'A', "何冊の"}});
        set_pos(english(3, "how many"), "whd");
        xfr_floating_words(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// Verbs joined by and keep their order, and writes nothing, the earlier verb
// loses its tense (its て form) and an object of the last alone goes before
// them all (英語を読んで書く); but keeps the earlier verb's tense and the
// object where it is.
TEST_F(ClausePassTest, CoordinatedVerbs) {
    struct Case {
        const char* conjunction;
        bool firstObject;
        const char* after;
        uint32_t firstFlags;
    };
    const Case cases[] = {
        {"and", false, "1(O=英語 V=読 &= V=書)", 0},
        {"and", true, "1(V=読(O=本) &= V=書(O=英語))", 0},
        {"but", false, "1(V=読 &= V=書(O=英語))", PAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.conjunction) + (c.firstObject ? " with two objects" : ""));
        std::vector<TreeNode> tree = {{-1, '1'},
                                      {0, 'V', "読", 0},
                                      {0, '&', "と", 10},
                                      {0, 'V', "書", 14},
                                      {3, 'O', "英語", 20}};
        if (c.firstObject)
            tree.push_back({1, 'O', "本", 5});
        make(tree);
        english(2, c.conjunction);
        word_of(1).equivFlags = word_of(3).equivFlags = PAST;
        xfr_coordinated_verbs(0);
        EXPECT_EQ(dump(), c.after);
        EXPECT_EQ(word_of(1).equivFlags, c.firstFlags);
        EXPECT_EQ(word_of(3).equivFlags, PAST);
    }
}

// Three verbs the parse nests as a and (b and c), the inner pair put first
// by the head-final order, make one list in the English order: only the last
// keeps its tense. A nested pair joined by but stays a unit of its own.
TEST_F(ClausePassTest, NestedCoordinatedVerbsMakeOneList) {
    struct Case {
        const char* inner;
        const char* after;
        uint32_t middleFlags;
    };
    const Case cases[] = {
        {"and", "1(V(S=彼 V=開け &= V=入 &= V=座))", 0},
        {"but", "1(V(S=彼 V=開け &= V(V=入 &= V=座)))", PAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        make({{-1, '1'},
              {0, 'V'},
              {1, 'S', "彼", 0},
              {1, 'V'},
              {3, 'V', "座", 40},
              {3, '&', "と", 36},
              {3, 'V', "入", 20},
              {1, '&', "と", 16},
              {1, 'V', "開け", 3}});
        english(5, c.inner);
        english(7, "and");
        for (int verb : {4, 6, 8})
            word_of(verb).equivFlags = PAST;
        xfr_coordinated_verbs(0);
        EXPECT_EQ(dump(), c.after);
        EXPECT_EQ(word_of(8).equivFlags, 0u);
        EXPECT_EQ(word_of(6).equivFlags, c.middleFlags);
        EXPECT_EQ(word_of(4).equivFlags, PAST);
    }
}

// A command joined by or to its consequence comes first, in its imperative,
// and the clause follows with さもないと; a purpose of a command goes before
// it with a comma.
TEST_F(ClausePassTest, CommandsAndConsequences) {
    make({{-1, '1'},
          {0, 'V', "急", 0},
          {1, ',', "、", 9},
          {1, '&', "または", 11},
          {1, '2'},
          {4, 'V', "乗り遅れ", 18},
          {1, 'Y', "。", 40}});
    english(3, "or");
    xfr_commands_and_consequences(0);
    EXPECT_EQ(dump(), "1(V=急 ,=、 2(&=さもないと V=乗り遅れ) Y=。)");
    EXPECT_EQ(word_of(1).equivFlags & IMPERATIVE, IMPERATIVE);

    for (uint32_t command : {NODE_IMPERATIVE, 0u}) {
        SCOPED_TRACE(command);
        make({{-1, '1'},
              {0, 'V', "クリック", 6},
              {1, 'O', "OK", 12},
              {1, '6'},
              {3, 'M', "続行", 18}});
        xfr_node(1)->formFlags = command;
        xfr_commands_and_consequences(0);
        EXPECT_EQ(dump(),
                  command ? "1(V=クリック(6(M=続行) ,=、 O=OK))" : "1(V=クリック(O=OK 6(M=続行)))");
    }
}

// A sentence without a verb and a value joined after it with its adverb
// (TRUE if the string is empty, FALSE otherwise) keep the English order: the
// value, its comma and the stop go after the first sentence. A conjunct
// without an adverb, or in the pieces of a unit no phrase spanned, stays.
TEST_F(ClausePassTest, AVerblessSentenceAndItsAlternative) {
    struct Case {
        const char* name;
        bool adverb;
        const char* after;
    } const cases[] = {
        {"value with its adverb", true, "z(1=TRUE(3(V=空)) ,=、 2=FALSE(D=さもなければ) Y=。)"},
        {"conjunct alone", false, "z(1=TRUE(3(V=空) ,=、 2=FALSE Y=。))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {
            {-1, 'z'},          {0, '1', "TRUE", 0},   {1, '3'},          {2, 'V', "空", 12},
            {1, ',', "、", 26}, {1, '2', "FALSE", 28}, {1, 'Y', "。", 44}};
        if (c.adverb)
            tree.push_back({5, 'D', "さもなければ", 34});
        make(tree);
        xfr_commands_and_consequences(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// A recurring day in a clause of habit or denial is a topic of contrast
// right after the subject (店は、月曜日はたいてい閉まっている); in a plain
// statement it stays.
TEST_F(ClausePassTest, RecurringDays) {
    struct Case {
        const char* name;
        bool habit;
        uint32_t verbFlags;
        const char* after;
        const char* on;
    };
    const Case cases[] = {
        {"usually closed on Mondays", true, 0, "1(V=閉ま(S=店 N/K?=月曜日 D=たいてい))", "は"},
        {"not open on Sundays", false, NEGATION, "1(V=閉ま(S=店 N/K?=月曜日 D=たいてい))", "は"},
        {"closed on Monday", false, 0, "1(V=閉ま(S=店 D=たいてい N/K?=月曜日))", "に"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'},
              {0, 'V', "閉ま"},
              {1, 'S', "店"},
              {1, 'D', "たいてい"},
              {1, 'N', "月曜日"}});
        word_of(1).equivFlags = c.verbFlags;
        if (c.habit)
            english(3, "usually", {{"たいてい", {"FREQUENCY"}}});
        english(4, "Mondays", {{"月曜日", {"DAY"}}}).posClass = 2;
        xfr_node(4)->role = 'K';
        int on = marker("on");
        word_of(on).equivText = "に";
        xfr_node(4)->marker = int16_t(on);
        xfr_recurring_days(0);
        EXPECT_EQ(dump(), c.after);
        EXPECT_STREQ(word_of(on).equivText, c.on);
    }
}

// A plain command not to do something says that it must not be done
// (触れてはいけない); a polite command and a word that is no verb keep theirs,
// and so does a help line, a command without a final stop (上書きしない).
TEST_F(ClausePassTest, Prohibitions) {
    struct Case {
        const char* name;
        uint32_t flags;
        char conjugation;
        bool stop;
        const char* after;
    };
    const Case cases[] = {
        {"Don't touch.", IMPERATIVE | NEGATION, 'I', true, "1(V=触れてはいけ Y=。)"},
        {"Please don't touch.", IMPERATIVE | NEGATION | POLITE, 'I', true, "1(V=触れ Y=。)"},
        {"Touch.", IMPERATIVE, 'I', true, "1(V=触れ Y=。)"},
        {"Don't be.", IMPERATIVE | NEGATION, 'A', true, "1(V=触れ Y=。)"},
        {"don't overwrite (a help line)", IMPERATIVE | NEGATION, 'I', false, "1(V=触れ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stop) {
            make({{-1, '1'}, {0, 'V', "触れ"}, {0, 'Y', "。"}});
            english(2, ".");
        } else {
            make({{-1, '1'}, {0, 'V', "触れ"}});
        }
        word_of(1).equivFlags = c.flags;
        word_of(1).conjType = type(c.conjugation);
        xfr_prohibitions(0);
        EXPECT_EQ(dump(), c.after);
        EXPECT_EQ((word_of(1).equivFlags & IMPERATIVE) == 0,
                  std::strstr(c.after, "いけ") != nullptr);
    }
}

// In the polite style a command whose verb has an honorific stem asks with
// it (お知らせください), the hearer's thing takes its honorific form (お手紙)
// and a humble predicate leaves its speaker out; the plain style changes
// nothing.
TEST_F(ClausePassTest, Honorifics) {
    for (int unit : {UNIT_POLITE, 0}) {
        SCOPED_TRACE(unit);
        make({{-1, '1'}, {0, 'V', "知らせ"}, {1, 'O', "住所"}});
        TransferWord& inform =
            english(1, "inform", {{"知らせ", {}, 'I'}, {"お知らせ", {"POLITE"}}});
        inform.equivText = "知らせ";
        inform.conjType = type('I');
        inform.equivFlags = IMPERATIVE | POLITE;
        xfr_state().unitFlags = unit;
        xfr_honorifics(0);
        EXPECT_EQ(dump(), unit ? "1(V=お知らせください(O=住所))" : "1(V=知らせ(O=住所))");

        make({{-1, '1'}, {0, 'V', "読"}, {1, 'O', "手紙"}, {2, 'A', "あなたの"}});
        english(2, "letter", {{"手紙", {"DOCUMENT"}}, {"お手紙", {"DOCUMENT", "POLITE"}}})
            .equivText = "手紙";
        word_of(2).wordClass = 4;
        set_pos(english(3, "your"), "pad");
        xfr_honorifics(0);
        EXPECT_EQ(dump(), unit ? "1(V=読(O=お手紙(A=あなたの)))" : "1(V=読(O=手紙(A=あなたの)))");

        make({{-1, '1'}, {0, 'V', "お知らせ"}, {1, 'S', "私"}});
        word_of(1).conjType = type('X');
        english(2, "I", {{"私", {"SPEAKER"}}});
        xfr_honorifics(0);
        EXPECT_EQ(dump(), "1(V=お知らせ(S=+))");
    }
}

// Noun phrases: my before the speaker's close family writes nothing; much in
// a denial is あまり; a bound of a number follows it; a number after at or by
// is an hour, one after since a year.
TEST_F(ClausePassTest, NounPhrases) {
    struct Family {
        const char* possessive;
        const char* feature;
        const char* after;
    };
    for (const Family& c :
         {Family{"my", "PARENT", "1(S=父(A=))"}, Family{"his", "PARENT", "1(S=父(A=私の))"},
          Family{"my", "HUMAN", "1(S=父(A=私の))"}}) {
        SCOPED_TRACE(std::string(c.possessive) + " " + c.feature);
        make({{-1, '1'}, {0, 'S', "父"}, {1, 'A', "私の"}});
        english(1, "father", {{"父", {c.feature}}});
        set_pos(english(2, c.possessive), "pad");
        xfr_noun_phrases(0);
        EXPECT_EQ(dump(), c.after);
    }
    for (uint32_t denied : {NEGATION, 0u}) {
        SCOPED_TRACE(denied);
        make({{-1, '1'}, {0, 'V', "あ"}, {1, 'O', "時間"}, {2, 'A', "多くの"}});
        word_of(1).equivFlags = denied;
        set_pos(english(3, "much"), "det");
        xfr_noun_phrases(0);
        EXPECT_EQ(dump(), denied ? "1(V=あ(O=時間(A=あまり)))" : "1(V=あ(O=時間(A=多くの)))");
    }
    {
        SCOPED_TRACE("more than 1,000 employees");
        make({{-1, '1'}, {0, 'O', "従業員"}, {1, 'A', "1,000"}, {2, 'A', "以上"}});
        set_pos(word_of(2), "nums");
        xfr_noun_phrases(0);
        EXPECT_EQ(dump(), "1(O=従業員(A=1,000</以上>(A=)))");
    }
    struct Time {
        const char* preposition;
        const char* number;
        const char* after;
        const char* marker;
    };
    const Time times[] = {
        {"by", "6", "6時", "までに"},
        {"at", "6", "6時", "で"},
        {"since", "2010", "2010年", "で"},
        {"with", "6", "6", "で"},
    };
    for (const Time& c : times) {
        SCOPED_TRACE(std::string(c.preposition) + " " + c.number);
        make({{-1, '1'}, {0, 'V', "着"}, {1, 'N', c.number}});
        set_pos(word_of(2), "nums");
        int m = marker(c.preposition);
        word_of(m).equivText = "で";
        xfr_node(2)->marker = int16_t(m);
        xfr_noun_phrases(0);
        EXPECT_STREQ(word_of(2).equivText, c.after);
        EXPECT_STREQ(word_of(m).equivText, c.marker);
    }
}

}  // namespace clause_passes_test
