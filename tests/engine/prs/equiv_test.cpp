// Equivalent choice over hand-built parses: the entry that the structure
// around a word fits best, the scores of its slots, the arguments it makes
// and the candidates it narrows.
#include <string>
#include <vector>

#include "equiv_fixture.h"

namespace {

// Template categories of the parses below.
constexpr int kClause = 1, kVerb = 16, kSubject = 21, kObject = 22, kPrep = 10, kComplement = 26,
              kModifier = 30, kConjunct = 50;

// The readings of a cardinal: bare, before a unit, with the plain つ forms as
// modifier and partitive, and with two counters.
const std::vector<const char*> kTwo = {
    " numc:::NUMBER: {2}",
    " numc:::NUMBER: {2} [-N<UNIT,NUMBER>]",
    " numc:::NUMBER: {2つ} [=A]{の} [-N]",
    " numc:::NUMBER: {2つ} [P(of)N]{のうちの}",
    " numc:::NUMBER: {2人} [=A]{の} [-N<-HUMAN>]",
    " numc:::NUMBER: {2匹} [=A]{の} [-N<-ANIMAL>]",
};

class EquivTest : public EquivFixture {};

TEST_F(EquivTest, NumeralTakesTheCounterOfTheNounItCounts) {
    struct Case {
        const char* noun;
        std::vector<const char*> senses;
        const char* equivalent;
        int score;
        uint32_t numeralCandidates;  // entries that kept their bit
        uint32_t nounCandidates;     // the noun's senses that the counter accepted
    };
    const Case cases[] = {
        {"cats", {" nous:::ANIMAL: {猫}"}, "2匹", -3, 0x25, 0x1},
        {"birds", {" nous:::BIRD: {鳥}"}, "2匹", -3, 0x25, 0x1},
        {"seals", {" nous:::ANIMAL: {アザラシ}", " nous:::OBJECT: {印}"}, "2匹", -3, 0x25, 0x1},
        {"teachers", {" nous:::HUMAN: {先生}"}, "2人", -3, 0x15, 0x1},
        {"pens", {" nous:::OBJECT: {ペン}", " nous:::OBJECT: {囲い}"}, "2つ", 0, 0x05, 0x3},
        {"ideas", {" nous:::: {考え}"}, "2つ", 0, 0x05, 0x1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noun);
        reset();
        int have = reading("have", "hav", {" hav:R:::T{持つ} [ON]{を}"});
        int noun = reading(c.noun, "noup", c.senses);
        int two = reading("two", "numc", kTwo);
        int root = node(-1, kClause);
        int verb = node(root, kVerb, have);
        int object = node(verb, kObject, noun);
        int numeral = node(object, kModifier, two);
        role(object, 'O', 'N');
        role(numeral, 'A', 'A');
        int score = 99;
        ASSERT_EQ(choose(numeral, &score), 0);
        EXPECT_EQ(equivalent(numeral), c.equivalent);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(arguments(numeral), "=:3 -:2");
        EXPECT_EQ(word(numeral).candidates, c.numeralCandidates);
        EXPECT_EQ(word(object).candidates, c.nounCandidates);
    }
}

TEST_F(EquivTest, RestrictionWordOfAPrepositionSlot) {
    // "two of ...": the partitive needs its P slot filled by "of".
    for (const char* prep : {"of", "in"}) {
        SCOPED_TRACE(prep);
        reset();
        int two = reading("two", "numc", kTwo);
        int of = reading("of", "pre", {" pre:::of: {の}"});
        int in = reading("in", "pre", {" pre:::: {で}"});
        int root = node(-1, kClause);
        int numeral = node(root, kObject, two);
        int pp = node(numeral, kPrep, std::string(prep) == "of" ? of : in);
        role(numeral, 'O', 'N');
        role(pp, 'P', 'N');
        int score = 99;
        ASSERT_EQ(choose(numeral, &score), 0);
        EXPECT_EQ(equivalent(numeral), std::string(prep) == "of" ? "2つ" : "2");
        EXPECT_EQ(arguments(numeral), std::string(prep) == "of" ? "P:2" : "");
        EXPECT_EQ(word(numeral).candidates >> 3 & 1, std::string(prep) == "of" ? 1u : 0u);
    }
}

TEST_F(EquivTest, RestrictedModifierSlotPassesOverWhatDoesNotMatch) {
    // "the revision number", "the number": a modifier slot with categories
    // takes the modifier that matches, past the article before it, and the
    // sense without it wins where none matches (the total number).
    struct Case {
        const char* modifier;  // nullptr: the article alone
        const char* senses;
        const char* equivalent;
    };
    const Case cases[] = {
        {"revision", " nous:::CHANGE: {リビジョン}", "番号"},
        {"total", " nous:::NUMERAL: {合計}", "数"},
        {nullptr, nullptr, "数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifier ? c.modifier : "(article)");
        reset();
        int the = reading("the", "ar2", {" ar2:::: {}"});
        int number =
            reading("number", "nous",
                    {" nous:::NUMERAL: {数}", " nous:::NUMERAL: {番号} [AA<CHANGE,THING>]"});
        int root = node(-1, kClause);
        int subject = node(root, kSubject, number);
        int article = node(subject, kModifier, the);
        role(subject, 'S', 'N');
        role(article, 'A', 'A');
        if (c.modifier) {
            int noun = reading(c.modifier, "nous", {c.senses});
            role(node(subject, kModifier, noun), 'A', 'A');
        }
        int score = 99;
        ASSERT_EQ(choose(subject, &score), 0);
        EXPECT_EQ(equivalent(subject), c.equivalent);
    }
}

TEST_F(EquivTest, PartitiveCounterFollowsTheObjectOfItsPreposition) {
    // "two of the cats": the P slot's restriction word asks for "of", its
    // features ask the preposition's object; the counter that wins narrows
    // that object's senses, not the preposition's.
    const std::vector<const char*> two = {
        " numc:::NUMBER: {2}",
        " numc:::NUMBER: {2つ} [P(of)N]{のうちの}",
        " numc:::NUMBER: {2匹} [P(of)N<-ANIMAL>]{のうちの}",
    };
    struct Case {
        const char* prep;
        std::vector<const char*> noun;
        const char* equivalent;
        uint32_t nounCandidates;
    };
    const Case cases[] = {
        {"of", {" nous:::ANIMAL: {アザラシ}", " nous:::OBJECT: {印}"}, "2匹", 0x1},
        {"of", {" nous:::OBJECT: {ペン}"}, "2つ", 0x1},
        {"in", {" nous:::ANIMAL: {猫}"}, "2", 0x1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prep) + " " + c.equivalent);
        reset();
        int numeral = node(node(-1, kClause), kObject, reading("two", "numc", two));
        int prep = reading(c.prep, "pre",
                           {std::string(c.prep) == "of" ? " pre:::of: {の}" : " pre:::: {で}"});
        int pp = node(numeral, kPrep, prep);
        int object = node(pp, kObject, reading("noun", "noup", c.noun));
        role(numeral, 'O', 'N');
        role(pp, 'P', 'N');
        role(object, 'O', 'N');
        int score = 99;
        ASSERT_EQ(choose(numeral, &score), 0);
        EXPECT_EQ(equivalent(numeral), c.equivalent);
        EXPECT_EQ(word(object).candidates, c.nounCandidates);
        EXPECT_EQ(word(pp).candidates, 0x1u);
    }
}

TEST_F(EquivTest, SubjectAndObjectSlotsInActiveAndPassiveClauses) {
    struct Case {
        const char* sentence;
        uint32_t verbFlags;
        const char* subject;  // senses of the subject noun
        const char* object;   // of the object noun, null when there is none
        const char* equivalent;
        const char* args;
    };
    const Case cases[] = {
        {"the meeting was held", 0x2000, " nous:::EVENT: {会議}", nullptr, "開催する", "S:- O:2"},
        {"the pen was held", 0x2000, " nous:::OBJECT: {ペン}", nullptr, "持つ", "S:- O:2"},
        {"they held a meeting", 0, " nous:::HUMAN: {彼ら}", " nous:::EVENT: {会議}", "開催する",
         "S:2 O:3"},
        {"they held a pen", 0, " nous:::HUMAN: {彼ら}", " nous:::OBJECT: {ペン}", "持つ",
         "S:2 O:3"},
        {"they held", 0, " nous:::HUMAN: {彼ら}", nullptr, "持つ", "S:2 O:-"},
        // A node marked as having no subject of its own leaves the S slot empty.
        {"to hold a meeting", 0x400000, " nous:::HUMAN: {彼ら}", " nous:::EVENT: {会議}",
         "開催する", "S:- O:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        reset();
        int hold =
            reading("hold", "pt1",
                    {" it1::::T{持つ} [SN][ON]{を}", " it1::::X{開催する} [SN][ON<EVENT>]{を}"});
        int root = node(-1, kClause);
        int verb = node(root, kVerb, hold, c.verbFlags);
        int subject = node(verb, kSubject, reading("subject", "nous", {c.subject}));
        role(subject, 'S', 'N');
        if (c.object)
            role(node(verb, kObject, reading("object", "nous", {c.object})), 'O', 'N');
        int score = 99;
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(equivalent(verb), c.equivalent);
        EXPECT_EQ(arguments(verb), c.args);
    }
}

TEST_F(EquivTest, SlotScores) {
    // One entry whose slot is filled by the object "cat" (ANIMAL), or left
    // empty: the entry's score is 2 plus the slot's.
    struct Case {
        const char* line;
        char objectClass;  // 0: no object
        uint32_t objectFlags;
        uint32_t clauseFlags;
        int score;
        const char* args;
    };
    const Case cases[] = {
        {" it1::::W{使う} [ON]{を}", 'N', 0, 0, 1, "O:2"},             // first entry, no features
        {" it1::::W{使う} [ON]{を}", 'V', 0, 0, 4, "O:2"},             // found by the retry
        {" it1::::W{使う} [ON<ANIMAL>]{を}", 'N', 0, 0, -1, "O:2"},    // category matched
        {" it1::::W{使う} [ON<+ANIMAL>]{を}", 'N', 0, 0, -5, "O:2"},   // ... in mark mode
        {" it1::::W{使う} [ON<HUMAN>]{を}", 'N', 0, 0, 18, "O:2"},     // category missed
        {" it1::::W{使う} [ON<DIGIT>]{を}", 'N', 0, 0, 50, "O:2"},     // plain feature missed
        {" it1::::W{使う} [O(it)N]{を}", 'N', 0, 0, -4, "O:2"},        // required code
        {" it1::::W{使う} [O(it)N]{を}", 0, 0, 0, 50, "O:-"},          // ... left unfilled
        {" it1::::W{使う} [ON<ANIMAL>]{を}", 0, 0, 0, 18, "O:-"},      // features, no filler
        {" it1::::W{使う} [ON]{を}", 0, 0, 0, 10, "O:-"},              // nothing, no filler
        {" it1::::W{使う} ([ON<HUMAN>]{を})", 0, 0, 0, 2, "O:-!"},     // optional, left out
        {" it1::::W{使う} ([ON<ANIMAL>]{を})", 'N', 0, 0, -1, "O:2"},  // optional, filled
        {" it1::::W{使う} [ON:x]{を}", 'N', 0x40000, 0, -4, "O:2"},    // form asked and had
        {" it1::::W{使う} [ON:x]{を}", 'N', 0, 0, 50, "O:2"},          // ... and missing
        {" it1::::W{使う} [ON:!]{を}", 'N', 0x400000, 0, -4, "O:2"},
        {" it1::::W{使う} [ON:!]{を}", 'N', 0x440000, 0, 50, "O:2"},
        {" it1::::W{使う} [ON:-]{を}", 'N', 0x10000, 0, -4, "O:2"},
        {" it1::::W{使う} [ON:$]{を}", 'N', 0, 0, 50, "O:2"},
        {" it1::x::W{使う} [ON]{を}", 'N', 0, 0x40000, -4, "O:2"},  // agreement shared
        {" it1::x::W{使う} [ON]{を}", 'N', 0, 0, 49, "O:2"},        // ... and not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.line << " class " << (c.objectClass ? c.objectClass : '-') << " flags "
                     << std::hex << c.objectFlags);
        reset();
        int use = reading("use", "it1", {c.line});
        int root = node(-1, kClause, -1, c.clauseFlags);
        int verb = node(root, kVerb, use);
        if (c.objectClass)
            role(node(verb, kObject, reading("cat", "nous", {" nous:::ANIMAL: {猫}"}),
                      c.objectFlags),
                 'O', c.objectClass);
        int score = 99;
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(arguments(verb), c.args);
        EXPECT_EQ(word(verb).candidates, c.score > 2 ? 0u : 1u);
    }
}

TEST_F(EquivTest, PluralReadingPrefersLettersLAndAvoidsN) {
    const std::vector<const char*> glass = {" nous:::OBJECT: {コップ}", " noul:::OBJECT: {眼鏡}",
                                            " noun:::MATERIAL: {ガラス}"};
    struct Case {
        const char* name;
        const char* equivalent;
        int score;
    };
    for (const Case& c : {Case{"noup", "眼鏡", 0}, Case{"nous", "コップ", 2}}) {
        SCOPED_TRACE(c.name);
        reset();
        int noun = node(node(-1, kClause), kObject, reading("glass", c.name, glass));
        int score = 99;
        ASSERT_EQ(choose(noun, &score), 0);
        EXPECT_EQ(equivalent(noun), c.equivalent);
        EXPECT_EQ(score, c.score);
    }
    // Each letter's own cost: 2 for a sense the candidates allow, -2 for l
    // and 16 for n in the plural, nothing in the singular.
    struct Cost {
        const char* name;
        const char* line;
        int score;
    };
    const Cost costs[] = {{"noup", " noun:::MATERIAL: {ガラス}", 18},
                          {"noup", " noul:::OBJECT: {眼鏡}", 0},
                          {"noup", " nous:::OBJECT: {コップ}", 2},
                          {"nous", " noun:::MATERIAL: {ガラス}", 2}};
    for (const Cost& c : costs) {
        SCOPED_TRACE(std::string(c.name) + c.line);
        reset();
        int noun = node(node(-1, kClause), kObject, reading("glass", c.name, {c.line}));
        int score = 99;
        ASSERT_EQ(choose(noun, &score), 0);
        EXPECT_EQ(score, c.score);
    }
    // Singular-only senses fall behind the others in the plural.
    reset();
    int noun = node(node(-1, kClause), kObject,
                    reading("work", "noup", {" noun:::ACTION: {仕事}", " nous:::OBJECT: {作品}"}));
    int score = 99;
    ASSERT_EQ(choose(noun, &score), 0);
    EXPECT_EQ(equivalent(noun), "作品");
}

TEST_F(EquivTest, FortyEquivalentsKeepAThirtyTwoBitMask) {
    // Entries 0-31 leave an unrestricted U slot empty (8); 32-39 have none.
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i)
        texts.push_back(" nous:::OBJECT: {訳" + std::to_string(i) + "}" + (i < 32 ? " [UN]" : ""));
    std::vector<const char*> lines;
    for (const auto& t : texts)
        lines.push_back(t.c_str());
    struct Case {
        uint32_t candidates;
        int score;  // entry 32's start
    };
    for (const Case& c : {Case{~0u, 2}, Case{0x7FFFFFFF, 6}}) {
        reset();
        int r = reading("thing", "nous", lines);
        ASSERT_EQ(readings_[r].equivCount, 40);
        int noun = node(node(-1, kClause), kObject, r);
        EXPECT_EQ(word(noun).candidates, ~0u);
        word(noun).candidates = c.candidates;
        int score = 99;
        ASSERT_EQ(choose(noun, &score), 0);
        EXPECT_EQ(word(noun).equivalent, 32);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(word(noun).candidates, 0u);  // every entry with the slot scored worse
    }
}

TEST_F(EquivTest, FieldStartsTheEntriesAndNamesTheEquivalent) {
    // The verb and noun senses of one record: a reading of the second field
    // counts only its own entries and records the equivalent's record index.
    int r = reading("run", "it1",
                    {" ii1::::R{走る}", " it1::::X{経営する} [ON<ORGANIZATION>]{を}",
                     " it1::::S{動かす} [ON<MACHINE>]{を}"},
                    1);
    ASSERT_EQ(readings_[r].equivCount, 2);
    int verb = node(node(-1, kClause), kVerb, r);
    role(node(verb, kObject, reading("engine", "nous", {" nous:::MACHINE: {エンジン}"})), 'O', 'N');
    int score = 99;
    ASSERT_EQ(choose(verb, &score), 0);
    EXPECT_EQ(word(verb).equivalent, 2);
    EXPECT_EQ(equivalent(verb), "動かす");
}

TEST_F(EquivTest, CopulaGivesItsComplementTheSubject) {
    // "The cat is quiet": the adjective's S slot takes the copula's subject.
    for (uint32_t copula : {0x200u, 0u}) {
        SCOPED_TRACE(copula);
        reset();
        int root = node(-1, kClause);
        int be = node(root, kVerb, reading("is", "bevs", {" bev:::: {である}"}));
        word(be).flags = copula;
        role(node(be, kSubject, reading("cat", "nous", {" nous:::ANIMAL: {猫}"})), 'S', 'N');
        int adjective =
            node(be, kComplement,
                 reading("quiet", "adj",
                         {" adj:::: {静か} [SN<HUMAN>]", " adj:::: {おとなしい} [SN<ANIMAL>]"}));
        int score = 99;
        ASSERT_EQ(choose(adjective, &score), 0);
        EXPECT_EQ(equivalent(adjective), copula ? "おとなしい" : "静か");
        EXPECT_EQ(arguments(adjective), copula ? "S:2" : "S:-");
    }
}

TEST_F(EquivTest, VerbFrameNamesTheComplementsSubject) {
    // "She got angry" (ii2: the subject is angry), "It made her angry" (it3:
    // the object is), "She found it" (it1: neither).
    struct Case {
        const char* name;
        const char* args;
    };
    for (const Case& c : {Case{"ii2", "S:2"}, Case{"it3", "S:3"}, Case{"it1", "S:-"}}) {
        SCOPED_TRACE(c.name);
        reset();
        int verb = node(node(-1, kClause), kVerb, reading("get", c.name, {" it1::::I{得る}"}));
        role(node(verb, kSubject, reading("she", "pn1s", {" pn1s:::HUMAN: {彼女}"})), 'S', 'N');
        role(node(verb, kObject, reading("her", "pn1s", {" pn1s:::HUMAN: {彼女}"})), 'O', 'N');
        int angry =
            node(verb, kComplement, reading("angry", "adj", {" adj:::: {怒った} [SN<HUMAN>]"}));
        int score = 99;
        ASSERT_EQ(choose(angry, &score), 0);
        EXPECT_EQ(arguments(angry), c.args);
    }
}

TEST_F(EquivTest, ParticipleTakesTheNounItModifiesAsObject) {
    // "a broken window", "a broken law".
    struct Case {
        const char* noun;
        const char* sense;
        const char* equivalent;
    };
    for (const Case& c : {Case{"window", " nous:::OBJECT: {窓}", "割る"},
                          Case{"law", " nous:::LAW: {法律}", "破る"}}) {
        SCOPED_TRACE(c.noun);
        reset();
        int noun = node(node(-1, kClause), kObject, reading(c.noun, "nous", {c.sense}));
        int broken =
            node(noun, kModifier,
                 reading("break", "pt1",
                         {" it1::::R{割る} [ON<OBJECT>]{を}", " it1::::R{破る} [ON<LAW>]{を}"}));
        role(noun, 'O', 'N');
        int score = 99;
        ASSERT_EQ(choose(broken, &score), 0);
        EXPECT_EQ(equivalent(broken), c.equivalent);
        EXPECT_EQ(arguments(broken), "O:1");
    }
}

TEST_F(EquivTest, ConjoinedVerbsShareTheirObject) {
    // "feeds and keeps a dog": the walk goes up from the conjunct.
    int keep =
        reading("keep", "it1", {" it1::::T{保つ} [ON]{を}", " it1::::W{飼う} [ON<ANIMAL>]{を}"});
    int feed = reading("feed", "it1", {" it1::::I{育てる} [ON]{を}"});
    int verbs = node(node(-1, kClause), kVerb);
    node(verbs, kConjunct, feed);
    int keeps = node(verbs, kConjunct, keep);
    int dog = node(verbs, kObject, reading("dog", "nous", {" nous:::ANIMAL: {犬}"}));
    role(dog, 'O', 'N');
    int score = 99;
    ASSERT_EQ(choose(keeps, &score), 0);
    EXPECT_EQ(equivalent(keeps), "飼う");
    EXPECT_EQ(arguments(keeps), "O:4");
}

TEST_F(EquivTest, FullArgumentArrayAndFillerPool) {
    int hold = reading("hold", "it1", {" it1::::X{開催する} [SN][ON]{を}"});
    int verb = node(node(-1, kClause), kVerb, hold);
    role(node(verb, kSubject), 'S', 'N');
    int score = 0;
    EXPECT_EQ(choose(verb, &score, 1), PRS_ARGUMENTS_FULL);
    EXPECT_EQ(choose(verb, &score, 2), 0);

    // The first filler of each list is free; 512 more come from the pool.
    for (int children : {513, 514}) {
        reset();
        verb = node(node(-1, kClause), kVerb, hold);
        for (int i = 0; i < children; ++i)
            role(node(verb, kSubject), 'S', 'N');
        EXPECT_EQ(choose(verb, &score), children == 513 ? 0 : PRS_FILLERS_FULL) << children;
    }
}

}  // namespace
