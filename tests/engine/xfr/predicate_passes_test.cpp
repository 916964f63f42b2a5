// The passes that give English predicates of tense, mood and being their
// Japanese words, on hand-built transfer trees, compared before and after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/xfr/passes.h"
#include "pass_fixture.h"

namespace predicate_passes_test {

// Node flags.
constexpr uint32_t NODE_PASSIVE = 0x2000, NODE_PROGRESSIVE = 0x4000, NODE_PAST = 0x10000;
// Equivalent flags.
constexpr uint32_t PASSIVE_SENSE = 0x40000;  // a sense of the passive (見つかる)
constexpr uint32_t NEGATION = 0x200, PROGRESSIVE = 0x2000, INTENTION = 0x80, NEED = 0x100,
                   OBLIGATION = 0x1000000;
constexpr int FORM_PAST = 5;  // the past's form slot of a verb's part of speech

// A present passive says the state the act left (話されている: the verb takes
// ている); a past, a modal, an adverbial clause or a repeated act keeps the
// plain passive.
TEST_F(PassTest, PresentPassives) {
    struct Case {
        const char* name;
        bool adverbialClause;
        uint32_t nodeFlags;
        const char* auxiliary;  // head word of the X child, null: none
        const char* auxiliaryPos;
        const char* adverb;  // head word of a D child, null: none
        bool frequency;      // the adverb is one of frequency
        bool state;
    };
    const Case cases[] = {
        {"is spoken", false, 0, "be", "bevs", nullptr, false, true},
        {"are spoken", false, 0, "be", "bevp", nullptr, false, true},
        {"was spoken", false, NODE_PAST, "be", "bevs", nullptr, false, false},
        {"is being spoken", false, NODE_PROGRESSIVE, "be", "bevs", nullptr, false, false},
        {"will be spoken", false, 0, "will", "auxs", nullptr, false, false},
        {"when it is pressed", true, 0, "be", "bevs", nullptr, false, false},
        {"is baked every morning", false, 0, "be", "bevs", "every morning", false, false},
        {"is always baked", false, 0, "be", "bevs", "always", true, false},
        // A message leaves the be out (No input file specified): the state
        // too, unless the verb has a sense of its own for the passive
        // (見つかる).
        {"a passive without be", false, 0, nullptr, nullptr, nullptr, false, true},
        {"a passive sense without be", false, 0, nullptr, nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {{-1, '1'}};
        if (c.adverbialClause)
            tree.push_back({0, '3'});
        int v = int(tree.size());
        tree.push_back({v - 1, 'V', "話"});
        if (c.auxiliary)
            tree.push_back({v, 'X', "x"});
        if (c.adverb)
            tree.push_back({v, 'D', "d"});
        make(tree);
        word_of(v).conjType = type('S');
        if (std::strcmp(c.name, "a passive sense without be") == 0)
            word_of(v).equivFlags |= PASSIVE_SENSE;
        xfr_node(v)->formFlags = NODE_PASSIVE | c.nodeFlags;
        int next = v + 1;
        if (c.auxiliary)
            std::memcpy(english(next++, c.auxiliary).posName, c.auxiliaryPos, 5);
        if (c.adverb && c.frequency)
            english(next, c.adverb, {{"いつも", {"FREQUENCY"}}});
        else if (c.adverb)
            english(next, c.adverb);
        xfr_present_passives(0);
        EXPECT_EQ((word_of(v).equivFlags & PROGRESSIVE) != 0, c.state);
    }
}

// The main clause of a condition or an occasion (if it does not exist, the
// file is created: 作成される) says what happens each time, not a state; a
// clause of reason beside it (because it is old) leaves the state.
TEST_F(PassTest, PresentPassiveUnderACondition) {
    struct Case {
        const char* conjunction;
        const char* feature;
        bool state;
    };
    const Case cases[] = {{"if", "OCCASION", false}, {"because", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conjunction);
        make({{-1, '1'},
              {0, '3'},
              {1, '&', "c"},
              {1, 'V', "存在"},
              {0, 'V', "作成"},
              {4, 'X', "x"}});
        if (c.feature)
            english(2, c.conjunction, {{"c", {c.feature}}});
        else
            english(2, c.conjunction);
        word_of(4).conjType = type('S');
        xfr_node(4)->formFlags = NODE_PASSIVE;
        std::memcpy(english(5, "be").posName, "bevs", 5);
        xfr_present_passives(0);
        EXPECT_EQ((word_of(4).equivFlags & PROGRESSIVE) != 0, c.state);
    }
}

// A thing being repaired or built is in the middle of it: the noun of the
// する verb and 中 (修理中), a noun predicate; a person, or an act whose agent
// is named, keeps the passive.
TEST_F(PassTest, ThingsUnderWay) {
    struct Case {
        const char* name;
        bool person;
        bool agent;
        const char* after;
    };
    const Case cases[] = {
        {"the road is being repaired", false, false, "1(V=修理中(S=道路))"},
        {"he is being examined", true, false, "1(V=修理(S=道路))"},
        {"repaired by the city", false, true, "1(V=修理(S=道路 P=によって))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {{-1, '1'}, {0, 'V', "修理"}, {1, 'S', "道路"}};
        if (c.agent)
            tree.push_back({1, 'P', "によって"});
        make(tree);
        word_of(1).conjType = type('X');
        xfr_node(1)->formFlags = NODE_PASSIVE | NODE_PROGRESSIVE;
        if (c.person)
            english(2, "he", {{"彼", {"HUMAN"}}});
        if (c.agent)
            english(3, "by");
        xfr_present_passives(0);
        EXPECT_EQ(dump(), c.after);
        bool underWay = std::string(c.after).find("中") != std::string::npos;
        EXPECT_EQ(word_of(1).conjType, underWay ? type('U') : type('X'));
        EXPECT_EQ(xfr_node(1)->formFlags & NODE_PASSIVE, underWay ? 0u : NODE_PASSIVE);
    }
}

// say in the present with a that-clause reports a view (と言っている); a past,
// an auxiliary or say without a clause keeps its own form.
TEST_F(PassTest, PresentSayings) {
    struct Case {
        const char* name;
        bool clause;
        const char* auxiliary;
        int formSlot;
        bool view;
    };
    const Case cases[] = {
        {"says that", true, nullptr, 0, true},
        {"said that", true, nullptr, FORM_PAST, false},
        {"will say that", true, "will", 0, false},
        {"says so", false, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {{-1, '1'}, {0, 'V', "言"}, {1, 'S', "彼"}};
        if (c.clause)
            tree.push_back({1, '5'});
        if (c.auxiliary)
            tree.push_back({1, 'X', "だろう"});
        make(tree);
        english(1, "say").conjType = type('W');
        word_of(1).posClass = uint8_t(c.formSlot);
        if (c.auxiliary)
            english(int(tree.size()) - 1, c.auxiliary);
        xfr_present_sayings(0);
        EXPECT_EQ((word_of(1).equivFlags & PROGRESSIVE) != 0, c.view);
    }
}

// be going to + verb: the verb, which takes over the clause; of a person an
// intention (つもり), of "it" a plain prediction. plan to + verb: the verb's
// terminal form and 予定, a noun predicate.
TEST_F(PassTest, Intentions) {
    struct Case {
        const char* name;
        const char* head;
        uint32_t nodeFlags;
        char clause;
        const char* subject;
        const char* after;
        uint32_t flags;
    };
    const Case cases[] = {
        {"I am going to build", "go", NODE_PROGRESSIVE, '6', "I", "1(V=建て(S=私 O=家))",
         INTENTION},
        {"it is going to rain", "go", NODE_PROGRESSIVE, '6', "it", "1(V=建て(S=私 O=家))", 0},
        {"I go to build", "go", 0, '6', "I", "1(V=行(S=私 6(M=建て(O=家))))", 0},
        {"they plan to build", "plan", 0, '5', "they", "1(V=建てる予定(S=私 O=家))", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'},
              {0, 'V', "行"},
              {1, 'S', "私"},
              {1, c.clause},
              {3, 'M', "建て"},
              {4, 'O', "家"}});
        english(1, c.head).conjType = type('C');
        xfr_node(1)->formFlags = c.nodeFlags;
        english(2, c.subject);
        word_of(4).conjType = type('I');
        xfr_intentions(0);
        EXPECT_EQ(dump(), c.after);
        EXPECT_EQ(xfr_node(1)->formFlags & NODE_PROGRESSIVE, 0u);
        EXPECT_EQ(word_of(1).equivFlags & INTENTION, c.flags);
    }
}

// An activity in progress without an object is named by its noun and する
// (読書をしていた); with an object, or not in progress, the verb stays.
TEST_F(PassTest, Activities) {
    struct Case {
        const char* name;
        uint32_t nodeFlags;
        bool object;
        const char* after;
    };
    const Case cases[] = {
        {"I was reading", NODE_PROGRESSIVE, false, "1(V=読書(S=私))"},
        {"I was reading a book", NODE_PROGRESSIVE, true, "1(V=読(S=私 O=本))"},
        {"I read", 0, false, "1(V=読(S=私))"},
        {"it was being read", NODE_PROGRESSIVE | NODE_PASSIVE, false, "1(V=読(S=私))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {{-1, '1'}, {0, 'V', "読"}, {1, 'S', "私"}};
        if (c.object)
            tree.push_back({1, 'O', "本"});
        make(tree);
        TransferWord& read = english(1, "read", {{"読", {}, 'M'}, {"読書", {"ACTIVITY"}, 'X'}});
        read.conjType = type('M');
        read.activity = read.equivRecord + ENT_SENSE_SIZE;
        xfr_node(1)->formFlags = c.nodeFlags;
        xfr_activities(0);
        EXPECT_EQ(dump(), c.after);
        EXPECT_EQ(read.conjType, type(std::strstr(c.after, "読書") ? 'X' : 'M'));
    }
}

// A state reported after a past verb stays present (疲れていると言った); an
// event keeps its past, and so does a state reported in the present.
TEST_F(PassTest, ReportedStates) {
    struct Case {
        const char* name;
        int sayingForm;
        const char* pos;
        uint32_t reportedFlags;
        bool past;
    };
    const Case cases[] = {
        {"said that she was tired", FORM_PAST, "bevd", NODE_PAST, false},
        {"said that she was working", FORM_PAST, "vi1d", NODE_PAST | NODE_PROGRESSIVE, false},
        {"said that he went", FORM_PAST, "vi1d", NODE_PAST, true},
        {"says that she was tired", 0, "bevd", NODE_PAST, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "言"}, {1, '5'}, {2, 'V', "行"}});
        word_of(1).posClass = uint8_t(c.sayingForm);
        word_of(1).conjType = type('W');
        xfr_node(3)->formFlags = c.reportedFlags;
        word_of(3).conjType = type('C');
        std::memcpy(word_of(3).posName, c.pos, 5);
        xfr_reported_states(0);
        EXPECT_EQ((xfr_node(3)->formFlags & NODE_PAST) != 0, c.past);
    }
}

// have to, need to, be able to and used to: the verb they govern becomes
// the predicate, with the modal as its ending; have's own tense and negation
// go with it.
TEST_F(PassTest, PeriphrasticModals) {
    struct Case {
        const char* name;
        const char* head;
        char clause;
        uint32_t headFlags;
        int formSlot;
        uint32_t verbFlags;
        const char* after;
        uint32_t flags;  // of the verb after
        uint8_t field;
    };
    const Case cases[] = {
        {"have to go", "have", '5', 0, 0, 0, "1(V=行(S=私 P=駅に))", OBLIGATION, 0},
        {"don't have to go", "have", '5', NEGATION, 0, 0, "1(V=行(S=私 P=駅に))", NEED | NEGATION,
         0},
        {"need to go", "need", '5', 0, 0, 0, "1(V=行(S=私 P=駅に))", NEED, 0},
        {"be able to go", "able", '6', 0, 0, 0, "1(V=行(S=私 P=駅に))", REC_FLAG_FIELD, 1},
        {"used to go", "use", '5', 0, FORM_PAST, 0, "1(V=行(S=私 P=駅に))", REC_FLAG_FIELD, 9},
        {"used to live", "use", '5', 0, FORM_PAST, PROGRESSIVE, "1(V=行(S=私 D=以前 P=駅に))",
         PROGRESSIVE, 0},
        {"use to go", "use", '5', 0, 0, 0, "1(V=持(S=私 5(M=行(P=駅に))))", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'},
              {0, 'V', "持"},
              {1, 'S', "私"},
              {1, c.clause},
              {3, 'M', "行"},
              {4, 'P', "駅に"}});
        TransferWord& head = english(1, c.head);
        head.equivFlags = c.headFlags;
        head.posClass = uint8_t(c.formSlot);
        word_of(4).conjType = type('C');
        word_of(4).equivFlags = c.verbFlags;
        xfr_periphrastic_modals(0);
        EXPECT_EQ(dump(), c.after);
        const TransferWord* verb = xfr_word(xfr_node(1)->word);
        EXPECT_EQ(verb->equivFlags & (OBLIGATION | NEED | NEGATION | REC_FLAG_FIELD | PROGRESSIVE),
                  c.flags);
        if (c.field) {
            EXPECT_EQ(verb->equivValue, c.field);
        }
    }
}

}  // namespace predicate_passes_test
