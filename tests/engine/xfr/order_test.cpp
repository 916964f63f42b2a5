// The role table and the passes that order constituents, on hand-built trees.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "engine/xfr/passes.h"
#include "pass_fixture.h"

namespace {

// Packs one node's letters as category, slash, role, role2, so "P/PN" is a node of category P with
// roles P and N. It reads a node by number, whether or not the dump shows that node.
std::string roles_of(int n) {
    const TransferNode* node = xfr_node(n);
    return {char(node->category), '/', char(node->role), char(node->role2)};
}

// Each row runs xfr_roles alone and compares the whole tree, because the pass can change its shape
// as well as set letters. In the kind 2 row the P node drops out of the dump, and its object moves
// up with role K.
TEST_F(PassTest, RoleTable) {
    struct Case {
        const char* name;
        // A node's number is its place in this list, counted from 0, and the first field of each
        // entry is the parent's number. The root has parent -1.
        std::vector<TreeNode> tree;
        const char* after;
    };
    // In the kind 5 row the wordless O disappears: G takes its place under the former P, and the D
    // that was G's sibling ends up below G. The kind 4 clause likewise absorbs its verb's word,
    // but only when it has no word of its own.
    const Case cases[] = {
        {"kind 0", {{-1, '1'}, {0, 'O', "本"}}, "1/-1(O/ON=本)"},
        {"kind 1: adverb of a verb inside a noun phrase",
         {{-1, '1'}, {0, 'N', "x"}, {1, 'D'}, {2, 'V', "y"}},
         "1/-1(N/NN=x(D/AD(V/VV=y)))"},
        {"kind 1 not applying falls to kind 0",
         {{-1, '1'}, {0, 'D'}, {1, 'V', "y"}},
         "1/-1(D/DD(V/VV=y))"},
        {"kind 2: a preposition marks its object",
         {{-1, '1'}, {0, 'P', "in"}, {1, 'O', "図書館"}},
         "1/-1(O/KN=図書館)"},
        {"kind 3: a phrase merges into its verb",
         {{-1, '1'}, {0, 'P'}, {1, 'V', "走る"}},
         "1/-1(V/VV=走る)"},
        {"kind 4: a subject clause", {{-1, '1'}, {0, 'S'}, {1, 'V', "読む"}}, "1/-1(S/4V=読む)"},
        {"kind 4 needs a node without a word",
         {{-1, '1'}, {0, 'S', "x"}, {1, 'V', "読む"}},
         "1/-1(S/SN=x(V/VV=読む))"},
        {"kind 5: a gerund object under a preposition; the P without an argument becomes D",
         {{-1, '1'}, {0, 'P', "by"}, {1, 'O'}, {2, 'G', "読む"}, {2, 'D', "速く"}},
         "1/-1(D/DD=by(G/GV=読む(D/DD=速く)))"},
        {"kind 4 needs a noun without a word",
         {{-1, '1'}, {0, 'N', "x"}, {1, 'V', "y"}},
         "1/-1(N/NN=x(V/VV=y))"},
        {"kind 6: a sentence with its verb",
         {{-1, '1'}, {0, '7'}, {1, 'V', "y"}},
         "1/-1(7/VN(V/VV=y))"},
        {"kind 7", {{-1, '1'}, {0, '9'}, {1, 'V', "y"}}, "1/-1(9/-9(V/VV=y))"},
        {"no row: the category twice", {{-1, '1'}, {0, 'B', "x"}}, "1/-1(B/BB=x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        xfr_roles(0);
        EXPECT_EQ(dump(), c.after);
    }
}

TEST_F(PassTest, RoleTableMarkersAndFlags) {
    // The P is node 2 and its object node 3. The pass turns the link round: the object moves up
    // and keeps 2 as its marker, while the P's parent becomes 3. The argument that named node 2
    // must follow to node 3, or it would point at the marker instead of the object.
    make({{-1, '1'}, {0, 'V', "読む"}, {1, 'P', "in"}, {2, 'O', "図書館"}}, {{'O', 0, 2}});
    xfr_roles(0);
    EXPECT_EQ(xfr_node(3)->marker, 2);
    EXPECT_EQ(xfr_node(2)->parent, 3);
    EXPECT_EQ(roles_of(2), "P/PN");
    int count = 0;
    EXPECT_EQ(xfr_arguments(&count)[0].filler, 3);

    // Kind 3 with a participle clears the progressive in its words.
    make({{-1, '1'}, {0, 'P'}, {1, 'M', "読む"}});
    // Two bits are set so that the check shows 0x2000 being cleared while 0x10 survives.
    word_of(2).equivFlags = 0x2010;
    xfr_roles(0);
    EXPECT_EQ(word_of(2).equivFlags, 0x10u);

    // Kind 7 with node flag 0x4: the category and '2'.
    make({{-1, '1'}, {0, '9'}, {1, 'V', "y"}});
    // The flag has to be set after make, which builds the tree, and before xfr_roles, which reads
    // it. The same tree without the flag gives 9/-9 in the role table test.
    xfr_node(1)->formFlags = 0x4;
    xfr_roles(0);
    EXPECT_EQ(roles_of(1), "9/92");

    // Kind 5: the P keeps its category when its parent has an argument for it.
    make({{-1, '1'}, {0, 'V', "x"}, {1, 'P', "by"}, {2, 'O'}, {3, 'G', "読む"}}, {{'P', 0, 2}});
    // The verb's argument names node 2 with category P, and this alone keeps the P from becoming D
    // as it does in the kind 5 row of the role table.
    xfr_roles(0);
    EXPECT_EQ(xfr_node(2)->category, 'P');
}

TEST_F(PassTest, HeadFinalOrder) {
    // The fourth field is the source position. The dump writes a node before its children, so the
    // order under test is the one inside the brackets, not the verb's own place. In the first row
    // the object at 8 and the adverbial at 15 change places, while the subject at 0 stays in
    // front.
    const PassCase cases[] = {
        {"verb, object, adverbial become adverbial, object, verb",
         {{-1, '1'},
          {0, 'V', "読む", 2},
          {1, 'S', "彼女", 0},
          {1, 'O', "本", 8},
          {1, 'D', "図書館で", 15}},
         "1/-1(V/VV=読む(S/SN=彼女 D/DD=図書館で O/ON=本))"},
        {"dependent clause first, a phrase behind it",
         {{-1, '1'},
          {0, 'V', "買う", 2},
          {1, 'S', "私", 0},
          {1, 'O', "本", 6},
          {1, '4'},
          {4, 'V', "好き", 20}},
         "1/-1(V/VV=買う(4/-4(V/VV=好き) S/SN=私 O/ON=本))"},
        {"6, H and then L children last",
         {{-1, '1'}, {0, 'V', "x", 0}, {1, 'L', "l", 2}, {1, 'H', "h", 4}, {1, 'O', "o", 6}},
         "1/-1(V/VV=x(O/ON=o H/HH=h L/LL=l))"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        // The expected strings contain role letters, so the roles are set before the children are
        // reordered.
        xfr_roles(0);
        xfr_head_final(0);
        EXPECT_EQ(dump(), c.after);
    }
}

TEST_F(PassTest, HeadFinalOrdersComplementsByTheArgumentList) {
    // give: Q before O in the argument list, O before Q in English.
    make({{-1, '1'}, {0, 'V', "与える", 2}, {1, 'O', "本", 8}, {1, 'Q', "彼", 14}},
         {{'Q', PARSE_ARG_MORE, 3}, {'O', 0, 2}});
    // The verb's word was inserted by the fixture, so the test itself points it at entry 0, where
    // the list starts with Q and goes on to O. Q stands at source position 14, behind O at 8, and
    // still comes out first.
    word_of(1).argList = 0;
    xfr_roles(0);
    xfr_head_final(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=与える(Q/QN=彼 O/ON=本))");
}

TEST_F(PassTest, DirectOrderSetsClausesOffInsteadOfHeadFinal) {
    // The wordless clause, node 4, comes last in the list, and its verb has the highest source
    // position, so either run has to move it to get the expected result.
    const std::vector<TreeNode> tree{{-1, '1'},         {0, 'V', "買う", 2},
                                     {1, 'S', "私", 0}, {1, 'O', "本", 6},
                                     {1, '4'},          {4, 'V', "好き", 20}};
    make(tree);
    xfr_run_passes(0);
    EXPECT_EQ(dump(), "1/-1(V/VV=買う+(4/-4(V/VV=好き+ことは) S/SN=私+は O/ON=本+を))");
    // The passes change the tree in place, so the second run needs a fresh one. With the flag the
    // clause leaves the verb's brackets and follows the verb under the root, behind an inserted
    // comma node that holds the dash.
    make(tree);
    xfr_run_passes(XFR_DIRECT_ORDER);
    EXPECT_EQ(dump(), "1/-1(V/VV=買う+(S/SN=私+は O/ON=本+を) ,/,,= ―  4/-4(V/VV=好き+ことは))");
}

TEST_F(PassTest, DashClausesClimbToTheNearestClause) {
    // The relative clause is set off in the sentence, then the participle
    // phrase inside it after the relative clause.
    make({{-1, '1'},
          {0, 'V', "a", 0},
          {1, 'O', "b", 4},
          {2, '8'},
          {3, 'V', "c", 10},
          {3, 'P'},
          {5, 'M', "d", 15}});
    // No roles were assigned here, so the dump shows bare categories. Both phrases end as children
    // of the root, each behind its own dash node, and the object b is left without children.
    xfr_dash_clauses(0);
    EXPECT_EQ(dump(), "1(V=a(O=b) ,= ―  8(V=c) ,= ―  P(M=d))");
    // The pass inserts nodes and relinks others, so the structure of the tree is checked as well
    // as its text.
    EXPECT_EQ(node_well_formed(0), 0);

    // A coordination on the way up stops the climb.
    make({{-1, '1'}, {0, '$'}, {1, 'O', "b", 4}, {2, '4'}, {3, 'V', "c", 10}});
    // The clause would have to pass the $ node to reach the root, so it stays under its object and
    // no dash is inserted.
    xfr_dash_clauses(0);
    EXPECT_EQ(dump(), "1($(O=b(4(V=c))))");
}

TEST_F(PassTest, BracesInDirectOrder) {
    make({{-1, '1'}, {0, '7'}, {1, '7'}, {0, 'P'}, {3, 'V', "x"}, {0, 'P'}, {5, 'O', "y"}});
    // The outer 7 gets braces but the 7 nested in it does not. Of the two P phrases, only the one
    // holding a verb gets them.
    xfr_braces(0);
    EXPECT_EQ(dump(), "1(7< {></} >(7) P< {></} >(V=x) P(O=y))");
}

TEST_F(PassTest, NounPhraseOrders) {
    struct Case {
        const char* name;
        std::vector<TreeNode> tree;
        // Each row names the one pass it runs, so the two noun phrase orders are tested apart from
        // each other.
        void (*pass)(int);
        const char* after;
    };
    // Nodes of the same category keep their order: in the first row a stays before b although P
    // and 8 move ahead of both. In the last row the clause hangs on node 3, so b moves to the
    // front and takes the clause with it.
    const Case cases[] = {
        {"modifiers to the front, U to the end",
         {{-1, '1'},
          {0, 'N', "猫"},
          {1, 'A', "a"},
          {1, 'U', "u"},
          {1, 'P', "p"},
          {1, '8', "r"},
          {1, 'A', "b"}},
         xfr_modifier_order,
         "1(N=猫(P=p 8=r A=a A=b U=u))"},
        {"a noun phrase without a word is left",
         {{-1, '1'}, {0, 'N'}, {1, 'A', "a"}, {1, 'P', "p"}},
         xfr_modifier_order,
         "1(N(A=a P=p))"},
        {"complement holding a clause to the front",
         {{-1, '1'}, {0, 'N', "猫"}, {1, 'A', "a"}, {1, 'A', "b"}, {3, '8', "r"}},
         xfr_complement_order,
         "1(N=猫(A=b(8=r) A=a))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        c.pass(0);
        EXPECT_EQ(dump(), c.after);
    }
}

TEST_F(PassTest, ClauseAdverbialsToTheFront) {
    make({{-1, '1'}, {0, 'S', "a"}, {0, 'D', "b"}, {0, ',', "c"}, {0, 'V', "d"}, {0, 'I', "e"}});
    xfr_clause_adverbials(0);
    // The D moves ahead of the subject, but the I, which began behind the verb, stops just after
    // the comma instead of going to the front of the whole list.
    EXPECT_EQ(dump(), "1(D=b S=a ,=c I=e V=d)");
}

TEST_F(PassTest, FromToRanges) {
    struct Case {
        const char* name;
        char parent;
        // Puts Y, the end of the range, before X in the tree. The expected string has X first in
        // every row, so this row also tests the swap.
        bool toFirst;
        const char* toParticle;
    };
    const Case cases[] = {
        {"under a noun", 'N', false, "!への"},
        {"under a verb", 'V', false, "!まで"},
        {"to Y from X is put in order first", 'N', true, "!への"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'},
              {0, c.parent, "旅"},
              {1, 'O', c.toFirst ? "Y" : "X"},
              {1, 'O', c.toFirst ? "X" : "Y"}});
        // The children are nodes 2 and 3. With toFirst set, Y is node 2 and X is node 3, so the
        // two numbers trade places.
        int from = c.toFirst ? 3 : 2, to = c.toFirst ? 2 : 3;
        // The marker field holds the number of an unlinked P node whose head word is the
        // preposition. These nodes are added to the current tree, so they must be created after
        // make.
        xfr_node(from)->marker = int16_t(marker("from"));
        xfr_node(to)->marker = int16_t(marker("until"));
        // Set by hand to the role xfr_roles gives an object under a preposition. The second role
        // stays unset, which the dump shows as a question mark.
        xfr_node(2)->role = xfr_node(3)->role = 'K';
        xfr_ranges(0);
        EXPECT_EQ(dump(),
                  std::string("1(") + c.parent + "=旅(O/K?=X+!から O/K?=Y+" + c.toParticle + "))");
    }
    // from X to Y parsed with the to-phrase inside the from-phrase.
    make({{-1, '1'}, {0, 'V', "走る"}, {1, 'O', "X"}, {2, 'O', "Y"}});
    xfr_node(2)->marker = int16_t(marker("from"));
    xfr_node(3)->marker = int16_t(marker("to"));
    xfr_node(2)->role = xfr_node(3)->role = 'K';
    // Y starts as a child of X and must come out as its sibling under the verb.
    xfr_ranges(0);
    EXPECT_EQ(dump(), "1(V=走る(O/K?=X+!から O/K?=Y+!まで))");
}

// Prepositional phrases the parse hung on an end of a range of times go to
// the range's parent behind the range; an of-phrase, a phrase on an end that
// is no time, and one on a to-phrase without its from-phrase stay.
TEST_F(PassTest, RangeAdjuncts) {
    struct Phrase {
        const char* marker;
        const char* text;  // digits: a number that may be an hour
        int parent;        // node index in the tree below
    };
    struct Case {
        const char* name;
        std::vector<Phrase> phrases;  // nodes 2, 3, ... under the verb (node 1) or each other
        const char* after;
    };
    const Case cases[] = {
        {"from 9 to 5 from 1 to 3: the second range follows the first",
         {{"from", "9", 1}, {"to", "5", 2}, {"from", "1", 3}, {"to", "3", 4}},
         "1(V=働く(O/K?=9(O/K?=5) O/K?=1(O/K?=3)))"},
        {"from 9, to 5 as siblings, on 1 under the to-phrase",
         {{"from", "9", 1}, {"to", "5", 1}, {"on", "1", 3}},
         "1(V=働く(O/K?=9 O/K?=5 O/K?=1))"},
        {"an of-phrase stays on its end",
         {{"from", "9", 1}, {"to", "5", 2}, {"of", "1", 3}},
         "1(V=働く(O/K?=9(O/K?=5(O/K?=1))))"},
        {"an end that is no time keeps its phrase",
         {{"from", "駅", 1}, {"to", "端", 2}, {"at", "5", 3}},
         "1(V=働く(O/K?=駅(O/K?=端(O/K?=5))))"},
        {"a to-phrase without a from-phrase is no range",
         {{"to", "5", 1}, {"on", "1", 2}},
         "1(V=働く(O/K?=5(O/K?=1)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeNode> tree = {{-1, '1'}, {0, 'V', "働く"}};
        for (const Phrase& p : c.phrases)
            tree.push_back({p.parent, 'O', p.text});
        make(tree);
        for (size_t i = 0; i < c.phrases.size(); ++i) {
            // Nodes 0 and 1 are the root and the verb, so phrase i is node i + 2. In the first row
            // "from 1" is node 4 under node 3; it moves to the verb behind node 2 and brings its
            // own to-phrase, node 5, along.
            int n = int(i) + 2;
            xfr_node(n)->marker = int16_t(marker(c.phrases[i].marker));
            xfr_node(n)->role = 'K';
            std::memcpy(word_of(n).posName, "numc", 5);
            // The cast is needed because the bytes of a Japanese character can be negative as
            // plain char, which isdigit does not accept. The copies of 5 bytes include the
            // terminating zero.
            if (!std::isdigit(static_cast<unsigned char>(c.phrases[i].text[0])))
                std::memcpy(word_of(n).posName, "nous", 5);
        }
        xfr_range_adjuncts(0);
        EXPECT_EQ(dump(), c.after);
    }
}

TEST_F(PassTest, SentenceAdverbLast) {
    struct Case {
        const char* name;
        // The category of the third child is the only difference between the rows; the flags and
        // the other nodes are the same.
        char blocker;
        const char* after;
    };
    const Case cases[] = {
        {"moved", 'A', "1(V=x(D=d A=a D=s))"},
        {"a complement keeps it", 'C', "1(V=x(D=s D=d C=a))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make({{-1, '1'}, {0, 'V', "x"}, {1, 'D', "s"}, {1, 'D', "d"}, {1, c.blocker, "a"}});
        // One flag goes on the verb and another on its first D child, s. In the first row s then
        // moves from first place to last, while the unflagged d keeps its place before a.
        xfr_node(1)->formFlags = 0x40000;
        xfr_node(2)->formFlags = 0x2;
        xfr_sentence_adverbs(0);
        EXPECT_EQ(dump(), c.after);
    }
}

}  // namespace
