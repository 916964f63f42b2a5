// Particles, connectives and the passes that move word-form flags, on
// hand-built transfer trees.
#include <gtest/gtest.h>

#include "dict/entry/codes.h"
#include "engine/xfr/passes.h"
#include "pass_fixture.h"

namespace {

// These are bits of equivFlags, the flags of a word. The flags of a node, formFlags, number their
// bits differently: the past is 0x10000 on a node and becomes 0x200000 on its word.
constexpr uint32_t NEGATION = 0x200;
constexpr uint32_t POLITE = 0x10;
constexpr uint32_t PAST = 0x200000;
constexpr uint32_t ALSO = 0x4000000;
constexpr uint32_t QUESTION = 0x40000000;

// A node with its role and role2 ("VV"; null leaves '?').
struct RoleNode {
    int parent;
    char category;
    // Needs two characters when given, since make_roles reads both positions: "SN" gives role 'S'
    // and role2 'N'.
    const char* roles;
    const char* text = nullptr;
};

// The tests build a tree, set flags or roles on its nodes, run one or more passes from node 0, and
// compare either the dump or the flags of single words. Nodes are addressed by their position in
// the list that built the tree, so inserting a node shifts the numbers used after it.
class FormTest : public PassTest {
protected:
    // Lets make build the tree from parents, categories and texts, then writes the roles over it.
    // The order matters, as the roles are stored in nodes that make creates, and entry i of the
    // list must be node i.
    void make_roles(const std::vector<RoleNode>& tree) {
        std::vector<TreeNode> plain;
        for (const RoleNode& r : tree)
            plain.push_back({r.parent, r.category, r.text});
        make(plain);
        for (size_t i = 0; i < tree.size(); ++i)
            if (tree[i].roles) {
                xfr_node(int(i))->role = uint8_t(tree[i].roles[0]);
                xfr_node(int(i))->role2 = uint8_t(tree[i].roles[1]);
            }
    }
    // Reads the word's flags, not the node's formFlags; many passes here turn the one into the
    // other.
    uint32_t flags(int n) { return word_of(n).equivFlags; }
    // Unit flags belong to the shared transfer state, not to a node, so the tests that compare
    // styles set them again for each tree.
    void set_unit_flags(int flags) { xfr_state().unitFlags = flags; }
};

// One role can give different particles by its place: a subject takes は in the main clause but が
// in a clause of category 8 under the verb. The dump covers the whole tree, so a particle on the
// wrong node fails too.
TEST_F(FormTest, ParticlesByRole) {
    struct Case {
        const char* name;
        std::vector<RoleNode> tree;
        // A node is shown as category, slash, role and role2, then = and its text, then + and its
        // particle: S/SN=私+は. The adverb that takes nothing has no + at all.
        const char* after;
    };
    // Sibling order decides the conjunct cases: 歌う before the comma node takes て, whether the role
    // of that node is '&' or ',', while 歌う after it ends the group and takes none.
    const Case cases[] = {
        {"main subject takes は, object を, indirect object に",
         {{-1, '1', "-1"},
          {0, 'V', "VV", "与える"},
          {1, 'S', "SN", "私"},
          {1, 'Q', "QN", "彼"},
          {1, 'O', "ON", "本"}},
         "1/-1(V/VV=与える+(S/SN=私+は Q/QN=彼+に O/ON=本+を))"},
        {"subject of a subordinate clause takes が",
         {{-1, '1', "-1"},
          {0, 'V', "VV", "知る"},
          {1, '8', "-8"},
          {2, 'V', "VV", "来る"},
          {3, 'S', "SN", "彼"}},
         "1/-1(V/VV=知る+(8/-8(V/VV=来る+(S/SN=彼+が))))"},
        {"role N takes に",
         {{-1, '1', "-1"}, {0, 'V', "VV", "なる"}, {1, 'N', "NN", "医者"}},
         "1/-1(V/VV=なる+(N/NN=医者+に))"},
        {"verb under a verb joins with て",
         {{-1, '1', "-1"}, {0, 'V', "VV", "帰る"}, {1, 'V', "VV", "走る"}},
         "1/-1(V/VV=帰る+(V/VV=走る+て))"},
        {"adverb takes nothing",
         {{-1, '1', "-1"}, {0, 'V', "VV", "走る"}, {1, 'D', "DD", "速く"}},
         "1/-1(V/VV=走る+(D/DD=速く))"},
        {"clause under a clause of category 4 is nominalised with ことは",
         {{-1, '1', "-1"}, {0, '4', "-4"}, {1, 'V', "VV", "泳ぐ"}},
         "1/-1(4/-4(V/VV=泳ぐ+ことは))"},
        {"verb before a conjunction joins with て",
         {{-1, '1', "-1"}, {0, 'V', "VV"}, {1, '$', "-$"}, {2, 'V', "VV", "歌う"}, {2, ',', "&,"}},
         "1/-1(V/VV+($/-$(V/VV=歌う+て ,/&,)))"},
        {"verb before the comma of a list joins with て too",
         {{-1, '1', "-1"}, {0, 'V', "VV"}, {1, '$', "-$"}, {2, 'V', "VV", "歌う"}, {2, ',', ",,"}},
         "1/-1(V/VV+($/-$(V/VV=歌う+て ,/,,)))"},
        {"subject of a joined clause whose first clause has no verb",
         {{-1, '1', "-1"}, {0, '2', "-2"}, {1, 'V', "VV", "来る"}, {2, 'S', "SN", "私"}},
         "1/-1(2/-2(V/VV=来る+(S/SN=私+は)))"},
        {"last conjunct ends the group",
         {{-1, '1', "-1"}, {0, 'V', "VV"}, {1, '$', "-$"}, {2, ',', "&,"}, {2, 'V', "VV", "歌う"}},
         "1/-1(V/VV+($/-$(,/&, V/VV=歌う+)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_roles(c.tree);
        xfr_particles(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// The pass also leaves a join form on the nodes: 'S' on the governing verb, 'O' on the verb joined
// under it, a blank on the adverb and the subject. The export reads it later, where 'O' on a verb
// without a particle gives form 6.
TEST_F(FormTest, JoinFormsOfTheRows) {
    make_roles({{-1, '1', "-1"},
                {0, 'V', "VV", "帰る"},
                {1, 'V', "VV", "走る"},
                {1, 'D', "DD", "速く"},
                {1, 'S', "SN", "私"}});
    xfr_particles(0);
    EXPECT_EQ(xfr_node(1)->joinForm, 'S');
    EXPECT_EQ(xfr_node(2)->joinForm, 'O');
    EXPECT_EQ(xfr_node(3)->joinForm, ' ');
    EXPECT_EQ(xfr_node(4)->joinForm, ' ');
}

TEST_F(FormTest, MainSubjectTakesGaWhenFocusedOrAskedByTheVerb) {
    const std::vector<RoleNode> tree{
        {-1, '1', "-1"}, {0, 'V', "VV", "好き"}, {1, 'S', "SN", "私"}, {2, 'A', "AA", "若い"}};
    // The tree is built anew for the second condition, so the focus flag and the particles of the
    // first run cannot decide its result.
    make_roles(tree);
    xfr_node(3)->formFlags = 0x4;  // in focus, below the subject
    xfr_particles(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=好き+(S/SN=私+が(A/AA=若い+)))");
    make_roles(tree);
    // 0x8200 is 0x8000 with the NEGATION bit 0x200. It sits on the word of the verb, whereas the
    // focus above is a flag of a node inside the subject; either way は becomes が.
    word_of(1).equivFlags = 0x8200;
    xfr_particles(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=好き+(S/SN=私+が(A/AA=若い+)))");
}

TEST_F(FormTest, ParticlesAlreadyGivenStay) {
    make_roles({{-1, '1', "-1"}, {0, 'V', "VV", "走る"}, {1, 'O', "ON", "駅"}});
    // A particle is stored as an index into the text pool. An object without one would get を; this
    // one keeps its text, with the leading ! that the export drops later.
    xfr_node(2)->particle = int16_t(pool_add("!まで"));
    xfr_particles(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=走る+(O/ON=駅+!まで))");
}

TEST_F(FormTest, WhatTheClauseIsAbout) {
    // ことは: the clause node with a word takes は in place of its verb.
    make_roles(
        {{-1, '1', "-1"}, {0, 'V', "VV", "言う"}, {1, '4', "-4", "こと"}, {2, 'V', "VV", "泳ぐ"}});
    // The same flag on the inner verb serves all three trees; what stands above that verb decides
    // where the particle goes and which one it is.
    xfr_node(3)->formFlags = 0x800000;
    xfr_particles(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=言う+(4/-4=こと+は(V/VV=泳ぐ)))");
    // ことを under a verb: について on the verb of the clause.
    const std::vector<RoleNode> object{
        {-1, '1', "-1"}, {0, 'V', "VV", "話す"}, {1, '5', "-5"}, {2, 'V', "VV", "泳ぐ"}};
    make_roles(object);
    xfr_node(3)->formFlags = 0x800000;
    xfr_particles(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=話す+(5/-5(V/VV=泳ぐ+について)))");
    // Not under a verb: neither ことを nor について.
    make_roles(object);
    // Only the role changes; the category stays V and the word stays 話す. The pass therefore judges
    // "under a verb" by the role of the governing node.
    xfr_node(1)->role = 'S';
    xfr_node(3)->formFlags = 0x800000;
    xfr_particles(0);
    // -1 is the index for no particle, which differs from a particle with an empty text.
    EXPECT_EQ(xfr_node(3)->particle, -1);
}

TEST_F(FormTest, FocusWordScope) {
    struct Case {
        const char* name;
        std::vector<TreeNode> tree;
        int also;   // the node of the word "also"
        int scope;  // the node whose word shows も
    };
    // An "also" inside a noun phrase marks that phrase and not the verb above it. Under the name
    // 太郎 it climbs one phrase further: from node 4 past node 3 to 町, node 2.
    const Case cases[] = {
        {"noun phrase", {{-1, '1'}, {0, 'V', "寝る"}, {1, 'S', "猫"}, {2, 'D', "x"}}, 3, 2},
        {"verb", {{-1, '1'}, {0, 'V', "寝る"}, {1, 'D', "x"}}, 2, 1},
        {"a name under a preposition gives the phrase above",
         {{-1, '1'}, {0, 'V', "行く"}, {1, 'O', "町"}, {2, 'P', "太郎"}, {3, 'N', "x"}},
         4,
         2},
        {"a comma stops at the node before it",
         {{-1, '1'}, {0, 'V', "寝る"}, {1, ',', "、"}, {2, 'D', "x"}},
         3,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        // The size is tested first because the tree of the verb case has only three nodes. The tag
        // is four characters with a blank at the end, and memcpy writes no terminating zero.
        if (c.tree.size() > 3 && c.tree[3].category == 'P')
            std::memcpy(word_of(3).posName, "npr ", 4);
        word_of(c.also).equivFlags = ALSO;
        xfr_focus_scope(0);
        EXPECT_EQ(flags(c.scope) & ALSO, ALSO);
        // When the comma stops the search the word is its own scope and rightly still carries the
        // bit; in the other cases the bit must have moved, not been copied.
        if (c.scope != c.also) {
            EXPECT_EQ(flags(c.also) & ALSO, 0u);
        }
        // The owner records the node where the meaning is now shown, which is the word's own node
        // when nothing moved.
        EXPECT_EQ(word_of(c.also).owner, c.scope);
    }
}

TEST_F(FormTest, ModalScopeStopsAtTheVerb) {
    // "maybe" inside the object: かもしれない on the verb; an auxiliary keeps its own.
    constexpr uint32_t POSSIBLY = 0x800000;
    // Node 3 lies inside the object, yet its flag passes over 町 to the verb, unlike "also", which
    // would stop at the noun phrase.
    make({{-1, '1'}, {0, 'V', "行く"}, {1, 'O', "町"}, {2, 'D', "x"}, {1, 'X', "y"}});
    word_of(3).equivFlags = POSSIBLY;
    word_of(4).equivFlags = POSSIBLY;
    xfr_negation_scope(0);
    EXPECT_EQ(flags(1), POSSIBLY);
    EXPECT_EQ(flags(3), 0u);
    EXPECT_EQ(flags(4), POSSIBLY);
    EXPECT_EQ(word_of(3).owner, 1);
}

TEST_F(FormTest, NegationOfAnAdverbGoesToTheVerb) {
    // "never reads books": 決して読まない; a negated auxiliary keeps its own.
    make({{-1, '1'}, {0, 'V', "読む"}, {1, 'D', "決して"}, {1, 'O', "本"}, {1, 'X', "y"}});
    word_of(2).equivFlags = NEGATION;
    word_of(4).equivFlags = NEGATION;
    // The pass that moves the modal flag moves the negation too. Verb and auxiliary each end with
    // a single NEGATION, as the auxiliary is left out of the climb.
    xfr_negation_scope(0);
    EXPECT_EQ(flags(1), NEGATION);
    EXPECT_EQ(flags(2), 0u);
    EXPECT_EQ(flags(4), NEGATION);
    EXPECT_EQ(word_of(2).owner, 1);
}

TEST_F(FormTest, NodeFlagsIntoWordForms) {
    struct Case {
        const char* name;
        uint32_t nodeFlags;
        uint32_t wordFlags;
        int unitFlags;
        uint32_t expected;
    };
    // Some rows differ by one bit that blocks a rule. 0x4000 adds 0x2000 to the word; 0x4200, a
    // copula, adds nothing but does not clear a 0x2000 already there. Likewise 0x1004 adds 0x20,
    // and 0x1804, the same with 0x800, does not.
    const Case cases[] = {
        {"record flag mapped to the past", 0x10000, 0, 0, PAST},
        {"imperative kept", 0x400000, 0x4, 0, 0x4},
        {"imperative read as a declarative", 0x400000, 0x4, 0x4, 0},
        {"obligation becomes necessity", 0x40400, 0x1000000, 0, 0x100},
        {"progressive", 0x4000, 0, 0, 0x2000},
        {"no progressive added to a copula", 0x4200, 0, 0, 0},
        {"a copula's own progressive kept", 0x4200, 0x2000, 0, 0x2000},
        {"bit 0x20 added", 0x1004, 0, 0, 0x20},
        {"no bit 0x20 with 0x800", 0x1804, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "行く"}});
        set_unit_flags(c.unitFlags);
        xfr_node(1)->formFlags = c.nodeFlags;
        word_of(1).equivFlags = c.wordFlags;
        xfr_node_flags_to_words(0);
        // The mask keeps the comparison to the six bits these rules concern, so other flags that
        // the pass may set do not break a case.
        EXPECT_EQ(flags(1) & (PAST | 0x4 | 0x100 | 0x1000000 | 0x2000 | 0x20), c.expected);
    }
}

TEST_F(FormTest, QuestionOnlyOnTheLastConjunct) {
    // Is it red or blue?: the question bit of each conjunct stays on the last.
    make({{-1, '1'}, {0, '2'}, {1, 'V'}, {2, '*', "赤い"}, {2, ',', "か"}, {2, '*', "青い"}});
    // The groups are formed before the flag passes run, so that the conjuncts are already linked
    // when xfr_coordination_flags decides which of them shows the question.
    xfr_coordination_groups(0);
    for (int n : {3, 5}) {
        xfr_node(n)->formFlags = 0x20;
        word_of(n).equivFlags = QUESTION;
    }
    xfr_category_flags(0);
    xfr_coordination_flags(0);
    EXPECT_EQ(flags(3) & QUESTION, 0u);
    EXPECT_EQ(flags(5) & QUESTION, QUESTION);
}

TEST_F(FormTest, FocusOfCoordinatedVerbsShownOnce) {
    // Each conjunct only: the focus stays on the last when the kind is 0x80 alone.
    struct Case {
        const char* name;
        uint32_t kind;
        uint32_t firstKeeps;
    };
    // 0xA0 is 0x80 with 0x20 added. The extra bit lets the first conjunct keep its focus flag, but
    // its past is dropped in both cases, as the exact comparison shows; the last conjunct keeps
    // both.
    const Case cases[] = {{"0x80 alone", 0x80, 0}, {"with 0x20", 0xA0, 0x2000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V'}, {1, '*', "読む"}, {1, ',', "x"}, {1, '*', "書く"}});
        xfr_coordination_groups(0);
        for (int n : {2, 4}) {
            xfr_node(n)->formFlags = c.kind;
            word_of(n).equivFlags = 0x2000000 | PAST;
        }
        xfr_coordination_flags(0);
        EXPECT_EQ(flags(2), c.firstKeeps);
        EXPECT_EQ(flags(4), 0x2000000 | PAST);
    }
}

TEST_F(FormTest, NotOnlyButAlso) {
    // not only dogs but also cats: も on the conjunct after the flagged node,
    // the first conjunct marked for だけでなく.
    make({{-1, '1'}, {0, 'S'}, {1, '*', "犬"}, {1, '+', "x"}, {1, '*', "猫"}});
    // The flag 0x40000 is on the first conjunct and 0x10 on the node between the two. The first
    // word's 0x2000000 is replaced by 0x10000, not joined to it, and ALSO appears on the second.
    xfr_node(2)->formFlags = 0x40000;
    word_of(2).equivFlags = 0x2000000;
    xfr_node(3)->formFlags = 0x10;
    xfr_coordinated_complements(0);
    EXPECT_EQ(flags(2), 0x10000u);
    EXPECT_EQ(flags(4), ALSO);
}

TEST_F(FormTest, QuestionClauseAsksOnItsVerb) {
    // No flag is set beforehand: the question comes from category 2 of the clause alone, and
    // reaches its verb but not its subject.
    make({{-1, '1'}, {0, '2'}, {1, 'V', "来る"}, {1, 'S', "彼"}});
    xfr_category_flags(0);
    EXPECT_EQ(flags(2), QUESTION);
    EXPECT_EQ(flags(3), 0u);
}

TEST_F(FormTest, PoliteOnlyOnTheClauseFinalPredicate) {
    const std::vector<TreeNode> tree{
        {-1, '1'}, {0, 'V', "読む"}, {1, 'O', "本"}, {2, '8'}, {3, 'V', "書く"}};
    // The verb at node 4 closes a clause inside the object, so it stays plain although the unit is
    // polite; only 読む, which ends the sentence, takes the bit.
    make(tree);
    set_unit_flags(0x8);
    xfr_category_flags(0);
    EXPECT_EQ(flags(1), POLITE);
    EXPECT_EQ(flags(2), 0u);
    EXPECT_EQ(flags(4), 0u);
    make(tree);
    set_unit_flags(0);
    xfr_category_flags(0);
    EXPECT_EQ(flags(1), 0u);
}

TEST_F(FormTest, JoinedSentencesTakeTheFirstTenseAndPoliteness) {
    // Three sentences stand under one root, but only the second opens with a ':' node. That node
    // is what makes it take over the first one's forms; the third stays at 0.
    const std::vector<TreeNode> tree{{-1, 'z'}, {0, '1'},           {1, 'V', "来る"},
                                     {0, '1'},  {3, ':', "そして"}, {3, 'V', "帰る"},
                                     {0, '1'},  {6, 'V', "寝る"}};
    struct Case {
        const char* name;
        uint32_t first;
        int unitFlags;
        uint32_t joined;
    };
    const Case cases[] = {
        {"past", PAST, 0, PAST},
        {"polite style", 0, 0x8, POLITE},
        {"neither", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(tree);
        set_unit_flags(c.unitFlags);
        // In the polite case this is 0, so POLITE on the joined verb comes from the unit flag and
        // not from the first word.
        word_of(2).equivFlags = c.first;
        xfr_joined_sentences(0);
        EXPECT_EQ(flags(5), c.joined);
        EXPECT_EQ(flags(7), 0u);  // not joined by a colon node
    }
}

TEST_F(FormTest, ComparativeWithThanPhrase) {
    make({{-1, '1'}, {0, 'A', "高い"}, {1, 'P', "x"}, {0, 'A', "安い"}});
    // The phrase is recognised by its English base; the Japanese text x plays no part. Both
    // adjectives start with the same classes, so the phrase under node 1 alone explains why only
    // that one drops to class 0.
    word_of(2).textBase = "than";
    for (int n : {1, 3}) {
        word_of(n).wordClass = 2;
        word_of(n).posClass = 2;
    }
    xfr_comparatives(0);
    EXPECT_EQ(word_of(1).posClass, 0);
    EXPECT_EQ(word_of(3).posClass, 2);  // no than-phrase: generation adds より
}

TEST_F(FormTest, CategoryFlagRules) {
    // A passive adjective phrase is in the past.
    make({{-1, '1'}, {0, 'A', "閉じる"}});
    // The passive bit of the word leads to 0x100000, a past separate from PAST, which is 0x200000.
    word_of(1).equivFlags = 0x1000;
    xfr_category_flags(0);
    EXPECT_EQ(flags(1) & 0x100000, 0x100000u);
    // A participle phrase whose word forbids tense: its verb loses it.
    make({{-1, '1'}, {0, 'P', "x"}, {1, 'V', "書く"}});
    word_of(1).equivFlags = 0x80000;
    // Both the past and the progressive bit 0x2000 must go, and they are cleared by a flag on the
    // governing word, not on the verb itself.
    word_of(2).equivFlags = PAST | 0x2000;
    xfr_category_flags(0);
    EXPECT_EQ(flags(2), 0u);
}

TEST_F(FormTest, TenseOfAClauseOfCategory5) {
    struct Case {
        const char* name;
        uint32_t childFlags;
        uint32_t expected;
    };
    // The word starts with both pasts, 0x300000. The node flag 0x10000 removes 0x200000 and leaves
    // 0x100000; 0x8000 removes 0x100000 and leaves 0x200000; with neither, both stay.
    const Case cases[] = {
        {"past of the clause dropped", 0x10000, 0x100000},
        {"the other past", 0x8000, 0x200000},
        {"left alone", 0, 0x300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "思う"}, {1, '5'}, {2, 'V', "来る"}});
        xfr_node(1)->formFlags = 0x10000;
        xfr_node(3)->formFlags = c.childFlags;
        word_of(3).equivFlags = 0x300000;
        xfr_category_flags(0);
        EXPECT_EQ(flags(3), c.expected);
    }
}

TEST_F(FormTest, EmphasisNegatesTheNextConjunct) {
    // not only X but Y: the emphasised node gives も to its governor.
    const std::vector<TreeNode> tree{
        {-1, '1'}, {0, 'S'}, {1, '*', "犬"}, {1, '+', "x"}, {1, 'S', "猫"}};
    make(tree);
    // The flag is on the '+' node between the conjuncts: ALSO lands on the conjunct before it,
    // node 2, and the negation on the one after it, node 4.
    xfr_node(3)->formFlags = 0x20;
    xfr_emphasis(0);
    EXPECT_EQ(flags(2) & ALSO, ALSO);
    EXPECT_EQ(flags(4) & NEGATION, NEGATION);
    // A governor marked as whole takes no negation.
    make(tree);
    xfr_node(3)->formFlags = 0x20;
    xfr_node(1)->formFlags = 0x40000;
    xfr_emphasis(0);
    EXPECT_EQ(flags(4) & NEGATION, 0u);
}

TEST_F(FormTest, NounFlagsTakenOverByTheVerb) {
    // The noun's flags are added to the verb's own, giving 0x4000800, and cleared on the noun so
    // that も is not shown twice.
    make({{-1, '1'}, {0, 'V', "する"}, {1, 'N', "勉強"}});
    word_of(1).equivFlags = 0x800;
    word_of(2).equivFlags = ALSO;
    xfr_noun_flags_to_verbs(0);
    EXPECT_EQ(flags(1), 0x800 | ALSO);
    EXPECT_EQ(flags(2), 0u);
}

TEST_F(FormTest, NegatedAdverbialClause) {
    make({{-1, '1'}, {0, 'D', "まで"}, {1, '8'}, {2, 'V', "来る"}});
    std::memcpy(word_of(1).posName, "avt ", 4);
    // The adverb carries its denial in a bit of its own, not in NEGATION. The pass turns it into
    // NEGATION on the verb of the clause below, passing through the clause node between them.
    word_of(1).equivFlags = 0x80000000u;
    xfr_node(3)->role = 'V';
    xfr_negated_adverbials(0);
    EXPECT_EQ(flags(3), NEGATION);
}

// --- Export texts -----------------------------------------------------------
struct Joined {
    const char* text;  // null: no join text
    int form;
};

// These tests fill in what the particle pass and the slots would leave on a node, run xfr_export,
// and read the join text and form code from the export word.
class ExportTextTest : public FormTest {
protected:
    // Looks the export word up through the word of node n, so it must run after xfr_export and on
    // a node that has a word.
    Joined joined(int n) {
        const ExportWord* e = xfr_export_word(xfr_node(n)->word);
        return {e->joinText, e->formCode};
    }
    void expect(int n, const char* text, int form) {
        Joined j = joined(n);
        if (text)
            EXPECT_STREQ(j.text, text);
        else
            EXPECT_EQ(j.text, nullptr);
        EXPECT_EQ(j.form, form);
    }
};

TEST_F(ExportTextTest, JoinTextAndForm) {
    struct Case {
        const char* name;
        char category, role2;
        int type;  // conjugation-type letter of the word, 0 none
        const char* particle;
        char joinForm;
        const char* slotText;
        int slotFlags;
        const char* text;
        int form;
    };
    // Slot text wins over the particle: を with について gives について. A conjugating word before a slot
    // particle is first made a noun, so を on a verb becomes こと and を; without a conjugation type
    // it stays を. An ending such as ずに attaches to the verb directly and gets no こと.
    const Case cases[] = {
        {"particle", 'O', 'N', 0, "を", ' ', nullptr, 0, "を", 7},
        {"range particle", 'O', 'N', 0, "!まで", ' ', nullptr, 0, "まで", 7},
        {"te-form without a particle", 'V', 'V', 'K', nullptr, 'O', nullptr, 0, nullptr, 6},
        {"slot text", 'O', 'N', 0, "を", ' ', "について", 4, "について", 4},
        {"verb as object gets こと", 'V', 'V', 'K', nullptr, ' ', "を", 0, "ことを", 7},
        {"adjective phrase gets もの", 'J', 'A', 'A', nullptr, ' ', "が", 0, "ものが", 8},
        {"negative ending is not nominalised", 'V', 'V', 'K', nullptr, ' ', "ずに", 0, "ずに", 0},
        {"no conjugation, no こと", 'O', 'V', 0, nullptr, ' ', "を", 0, "を", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "読む"}, {1, c.category, "書"}});
        TransferNode& n = *xfr_node(2);
        n.role2 = uint8_t(c.role2);
        n.joinForm = uint8_t(c.joinForm);
        // The letter is turned into the type code the word stores; 0 stands for a word that does
        // not conjugate.
        word_of(2).conjType = uint8_t(rec_conj_type_of_letter(c.type));
        if (c.particle)
            n.particle = int16_t(pool_add(c.particle));
        if (c.slotText)
            n.slotText = int16_t(pool_add(c.slotText));
        n.slotFlags = uint8_t(c.slotFlags);
        xfr_export(&result_);
        expect(2, c.text, c.form);
    }
}

TEST_F(ExportTextTest, MarkerEquivalentConjugatedInTheSlotForm) {
    // by: よる in the continuative form, より.
    make({{-1, '1'}, {0, 'V', "決める"}, {1, 'O', "投票"}});
    // The marker is a node outside the tree, tied to the object only by its number. Its stem よ,
    // type R and the slot's form 4 together give より.
    int m = marker("by");
    word_of(m).equivText = "よ";
    word_of(m).conjType = uint8_t(rec_conj_type_of_letter('R'));
    xfr_node(2)->marker = int16_t(m);
    xfr_node(2)->slotFlags = 4;
    xfr_export(&result_);
    expect(2, "より", 4);
}

TEST_F(ExportTextTest, SlotTextConjugatedThroughTheMarker) {
    // by: a way not by force, 力によらない方法.
    make({{-1, '1'}, {0, 'S', "方法"}, {1, 'O', "力"}});
    int m = marker("by");
    word_of(m).conjType = uint8_t(rec_conj_type_of_letter('R'));
    // The stem comes from the slot text, while type and negation come from the marker's word: によ,
    // conjugated as R, negated and in form 8, gives によらない.
    word_of(m).equivFlags = NEGATION;
    xfr_node(2)->marker = int16_t(m);
    xfr_node(2)->slotText = int16_t(pool_add("によ"));
    xfr_node(2)->slotFlags = 8;
    xfr_export(&result_);
    expect(2, "によらない", 8);
}

TEST_F(ExportTextTest, MarkerStandingForAGroup) {
    // by means of: に and よる in the continuative form, により.
    make({{-1, '1'}, {0, 'V', "決める"}, {1, 'O', "投票"}});
    int m = node_new('P'), group = node_new('$');
    int particle = node_new('T'), verb = node_new('P');
    node_set_word(particle, "に", 0);
    node_set_word(verb, "よ", 'R');
    // The order of insertion is the order of the joined text: に goes first and stays as it is,
    // having no conjugation type, and よ follows and takes form 4, giving より.
    node_insert(particle, group, XFR_LAST);
    node_insert(verb, group, XFR_LAST);
    // A negative word number means that the group node with that number stands in for a word.
    xfr_node(m)->word = int16_t(-group);
    xfr_node(2)->marker = int16_t(m);
    xfr_node(2)->slotFlags = 4;
    xfr_export(&result_);
    expect(2, "により", 4);
}

TEST_F(ExportTextTest, LastConjunctTakesTheGroupsParticle) {
    make({{-1, '1'}, {0, 'V', "寝る"}, {1, 'S'}, {2, '*', "犬"}, {2, ',', "と"}, {2, '*', "猫"}});
    xfr_coordination_groups(0);
    // The particle is put on the group node, which has no word of its own. The export hands it to
    // the last conjunct, node 5, together with the slot link, so は is written once, after 猫.
    xfr_node(2)->particle = int16_t(pool_add("は"));
    xfr_node(2)->slotLink = 0;
    xfr_export(&result_);
    expect(5, "は", 7);
    expect(3, nullptr, 7);
    EXPECT_EQ(xfr_node(5)->spanTag, 3);
    EXPECT_EQ(xfr_node(2)->slotLink, -1);
    EXPECT_EQ(xfr_node(5)->slotLink, 0);
}

TEST_F(ExportTextTest, WhatTheParticleBuilderReads) {
    struct Case {
        const char* name;
        char before, after;  // the parent's children around the node
        bool listed;
    };
    const Case cases[] = {
        {"comma of a list before the node", ',', '&', true},
        {"conjunction first", '&', ',', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'},
              {0, 'V', "読む"},
              {1, c.before, "x"},
              {1, 'O', "本"},
              {3, 'A', "二"},
              {1, c.after, "y"}});
        // The flag goes on the comma wherever it stands, node 2 or node 5. The negation counts as
        // listed only when that comma comes before the node.
        xfr_node(c.before == ',' ? 2 : 5)->formFlags = 0x10;
        xfr_node(1)->particle = int16_t(pool_add("て"));
        xfr_node(3)->marker = int16_t(marker("of"));
        word_of(3).conjType = 5;
        xfr_export(&result_);
        // These texts are set directly in the state's copy of the words, after the export. The
        // builder returns them without their first character: "=の" as の and "-N" as N.
        xfr_state().copy[xfr_node(3)->word].equalText = "=の";
        xfr_state().copy[xfr_node(4)->word].minusText = "-N";
        // Room for the children's minus texts, passed with its size. It is declared beside the
        // node, so both live until the checks end.
        const char* minus[4];
        GenParticleNode node{};
        // Asserted, not just expected, because the checks below read a node that is filled only on
        // success; the child count is asserted for the same reason before its first text is read.
        ASSERT_TRUE(xfr_particle_node(3, minus, 4, &node));
        EXPECT_EQ(node.conjType, 5);
        EXPECT_STREQ(node.equalText, "の");
        ASSERT_EQ(node.childCount, 1);
        EXPECT_STREQ(node.childMinusTexts[0], "N");
        EXPECT_EQ(node.category, 'O');
        EXPECT_EQ(node.parentCategory, 'V');
        EXPECT_STREQ(node.parentJoin, "て");
        EXPECT_TRUE(node.markerIsOf);
        EXPECT_EQ(node.listedNegation, c.listed);
    }
    // Node 0 is refused with false, and here that happens with neither a buffer nor a result to
    // write to.
    EXPECT_FALSE(xfr_particle_node(0, nullptr, 0, nullptr));
}

}  // namespace
