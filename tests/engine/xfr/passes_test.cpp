// The structural passes on hand-built transfer trees, compared before and
// after by their dumps.
#include "engine/xfr/passes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dict/entry/codes.h"
#include "pass_fixture.h"

namespace {

// Builds small trees by hand, runs one pass from the root, node 0, and checks the dump or the node
// and word fields it leaves. A tree is a list of parent index, category and optional text, so a
// node's number is its place in the list and the first node a pass adds to a seven-node tree is 7.
// In a dump, children stand in parentheses after their parent, = introduces the text, and @7 says
// that the node stands for the group at node 7, which is dumped separately with dump(7).
TEST_F(PassTest, CategoryRepair) {
    // Node 1 mostly starts with an open category, z or ?, and the pass settles it from its
    // children. The P cases look one level deeper: P over O gives O, while P over M leaves the
    // guess V. A conjunct * is looked through in the same way, so * over A gives S, just as a bare
    // A does.
    const PassCase cases[] = {
        {"adverb child keeps the guess", {{-1, '1'}, {0, 'z'}, {1, 'D'}}, "1(V(D))"},
        {"adjective child makes a noun phrase", {{-1, '1'}, {0, '?'}, {1, 'A'}}, "1(S(A))"},
        {"preposition phrase makes an object",
         {{-1, '1'}, {0, 'z'}, {1, 'P'}, {2, 'O'}},
         "1(O(P(O)))"},
        {"participle phrase keeps the guess",
         {{-1, '1'}, {0, 'z'}, {1, 'P'}, {2, 'M'}},
         "1(V(P(M)))"},
        {"verb with a subject makes a clause",
         {{-1, '1'}, {0, 'z'}, {1, 'V'}, {2, 'S'}},
         "1(1(V(S)))"},
        {"conjunct decides by its children",
         {{-1, '1'}, {0, 'z'}, {1, '*'}, {2, 'A'}},
         "1(S(*(A)))"},
        {"relative before the guess", {{-1, '1'}, {0, 'z'}, {1, 'R'}, {1, 'V'}}, "1(8(R V))"},
        {"noun in parentheses stays open",
         {{-1, '1'}, {0, '('}, {0, 'z'}, {2, 'N'}, {0, ')'}},
         "1(( z(N) ))"},
        {"nothing decisive", {{-1, '1'}, {0, 'z'}, {1, 'T'}}, "1(z(T))"},
        {"the root is never rewritten", {{-1, 'z'}, {0, 'D'}}, "z(D)"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        xfr_category_repair(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// The D child decides nothing, so the category has to come from the word itself. Class 1 shows
// that the class alone is not enough: auxs gives X but vt1p gives V. The class 6 row, with a tag
// like none of the others, falls back to V.
TEST_F(PassTest, CategoryRepairFromTheWordAndCopulaFlag) {
    struct Case {
        uint8_t wordClass;
        const char* posName;
        char category;
    };
    const Case cases[] = {{0, "vt1p", 'V'}, {1, "auxs", 'X'}, {1, "vt1p", 'V'},
                          {2, "adj ", 'A'}, {3, "adv ", 'D'}, {4, "nous", 'S'},
                          {5, "cnj ", ','}, {7, "sym ", '.'}, {6, "xyz ", 'V'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The tree is rebuilt for each row because the pass overwrites the category of node 1.
        make({{-1, '1'}, {0, 'z', "x"}, {1, 'D'}});
        word_of(1).wordClass = c.wordClass;
        // Exactly four bytes are copied, without the terminator, which is why the shorter tags are
        // padded with a blank.
        std::memcpy(word_of(1).posName, c.posName, 4);
        xfr_category_repair(0);
        EXPECT_EQ(xfr_node(1)->category, c.category);
    }
    // A complement child C also marks its parent as a copula, and the D beside it does not prevent
    // that.
    make({{-1, '1'}, {0, 'z'}, {1, 'C'}, {1, 'D'}});
    xfr_category_repair(0);
    EXPECT_EQ(xfr_node(1)->formFlags & XFR_COPULA, XFR_COPULA);
}

TEST_F(PassTest, ElidedVerbGetsSou) {
    struct Case {
        const char* auxiliary;
        int type;
    };
    // The English auxiliary, not the Japanese text x, chooses the conjugation of the inserted そう:
    // the forms of be give type V and can gives type X.
    const Case cases[] = {{"is", 'V'}, {"'re", 'V'}, {"were", 'V'}, {"can", 'X'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auxiliary);
        make({{-1, '1'}, {0, 'V'}, {1, 'X', "x"}});
        word_of(2).textBase = c.auxiliary;
        xfr_elided_verbs(0);
        EXPECT_EQ(dump(), "1(V=そう(X=x))");
        // Node 1 was built without a word, so the word read here is the one the pass gave it.
        EXPECT_EQ(word_of(1).conjType, rec_conj_type_of_letter(c.type));
        EXPECT_EQ(word_of(1).dictKind, XFR_INSERTED_KIND);
    }
    // A verb that has its own word is left alone even with an auxiliary under it.
    make({{-1, '1'}, {0, 'V', "行く"}, {1, 'X', "x"}});
    xfr_elided_verbs(0);
    EXPECT_EQ(dump(), "1(V=行く(X=x))");
}

TEST_F(PassTest, CoordinationGroups) {
    // Two subjects: S stands for a new $ group of two S conjuncts.
    make({{-1, '1'},
          {0, 'V', "持つ"},
          {1, 'S'},
          {2, '*', "私"},
          {2, '&', "と"},
          {2, '*', "あなた"},
          {1, 'O', "猫"}});
    // A flag set on the coordinated node has to reach its first conjunct, node 3, which is checked
    // after the pass.
    xfr_node(2)->formFlags = 0x10;
    xfr_coordination_groups(0);
    EXPECT_EQ(dump(), "1(V=持つ(S@7 O=猫))");
    EXPECT_EQ(dump(7), "$(S=私 &=と S=あなた)");
    // The group's parent link leads back to the node that stands for it, although the dump of that
    // node shows the group only as @7 and not among its children.
    EXPECT_EQ(xfr_node(7)->parent, 2);
    EXPECT_EQ(xfr_node(3)->formFlags & 0x10, 0x10u);

    // In the first case a to e are nodes 2 to 6, so the group is node 7. In the second, an A comes
    // before the conjunct: S already stands for new node 4, yet its children keep their places and
    // categories. In the last, the R disappears, its conjunct becomes an 8, and the N that
    // followed the R moves under that conjunct.
    const PassCase cases[] = {
        {"modifier goes under the last conjunct, the last child stays",
         {{-1, '1'},
          {0, 'W'},
          {1, '*', "a"},
          {1, ',', "b"},
          {1, '*', "c"},
          {1, 'P', "d"},
          {1, 'A', "e"}},
         "1(W@7(A=e))"},
        {"no conjunct yet: the pass stops",
         {{-1, '1'}, {0, 'S'}, {1, 'A', "a"}, {1, '*', "b"}},
         "1(S@4(A=a *=b))"},
        {"auxiliary conjuncts are left to their own pass",
         {{-1, '1'}, {0, 'X'}, {1, '*', "a"}, {1, '*', "b"}},
         "1(X(*=a *=b))"},
        {"relative flattened into its clause",
         {{-1, '1'}, {0, '8'}, {1, 'R'}, {2, '*', "a"}, {2, 'V', "b"}, {1, 'N', "c"}},
         "1(8(8=a(N=c) V=b))"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        xfr_coordination_groups(0);
        EXPECT_EQ(dump(), c.after);
    }
    // The same tree as the first case, built again to look inside the group: the conjuncts of a W
    // become U, and the P that followed them hangs under the last one, c.
    make({{-1, '1'},
          {0, 'W'},
          {1, '*', "a"},
          {1, ',', "b"},
          {1, '*', "c"},
          {1, 'P', "d"},
          {1, 'A', "e"}});
    xfr_coordination_groups(0);
    EXPECT_EQ(dump(7), "$(U=a ,=b U=c(P=d))");
}

TEST_F(PassTest, AuxiliaryBecomesThePartnerOfItsVerb) {
    make({{-1, '1'},
          {0, 'V', "読む"},
          {1, 'S', "私"},
          {1, 'X', "できる"},
          {3, 'D', "よく"},
          {1, 'O', "本"}});
    // This flag is what gives the auxiliary an equivalent of its own; the tree with will further
    // down sets none and gets no partner.
    word_of(3).equivFlags = 0x4000;
    word_of(3).marks = 0x10;
    xfr_auxiliaries(0);
    // The auxiliary leaves the verb's children, and its own D moves up to the end of them, after
    // the O.
    EXPECT_EQ(dump(), "1(V=読む(S=私 O=本 D=よく))");
    EXPECT_EQ(xfr_node(1)->partner, 3);
    // Although it is no longer in the child list, the auxiliary keeps its parent link, and its
    // word names node 1 as owner, so it can still be reached from both sides.
    EXPECT_EQ(xfr_node(3)->parent, 1);
    EXPECT_EQ(word_of(1).equivFlags & 0x4000, 0x4000u);
    EXPECT_EQ(word_of(1).marks & 0x10, 0x10);
    EXPECT_EQ(word_of(3).owner, 1);

    // An auxiliary without an equivalent of its own gives no partner.
    make({{-1, '1'}, {0, 'V', "読む"}, {1, 'X', "will"}});
    xfr_auxiliaries(0);
    EXPECT_EQ(xfr_node(1)->partner, XFR_NONE);
}

TEST_F(PassTest, CoordinatedAuxiliariesMakeOneVerbEach) {
    make({{-1, '1'},
          {0, 'V', "行く"},
          {1, 'X'},
          {2, '*', "できる"},
          {2, '&', "か"},
          {2, '*', "ねばならない"}});
    // The two auxiliaries carry different flags so that the checks below can tell which one each
    // verb took over.
    word_of(3).equivFlags = 0x4000;
    word_of(5).equivFlags = 0x100;
    xfr_auxiliaries(0);
    EXPECT_EQ(dump(), "1(V@6)");
    EXPECT_EQ(dump(6), "$(V=行く &=か V=行く)");
    // The verbs inside the group are reached through its child list, since the nodes written for
    // the auxiliaries, 3 and 5, are now their partners.
    int first = xfr_node(6)->firstChild;
    int last = node_last_child(6);
    EXPECT_EQ(xfr_node(first)->partner, 3);
    EXPECT_EQ(xfr_node(last)->partner, 5);
    // Equality, not a mask: a verb that also picked up the flags of the other auxiliary would fail
    // here.
    EXPECT_EQ(word_of(first).equivFlags, 0x4000u);
    EXPECT_EQ(word_of(last).equivFlags, 0x100u);
}

TEST_F(PassTest, CopulaTakesTheComplement) {
    // "This is a pen.": the copula node carries ペン with the copula's flags.
    make({{-1, '1'}, {0, 'V', "だ"}, {1, 'S', "これ"}, {1, 'C', "ペン"}, {0, '.', "。"}});
    xfr_node(1)->formFlags = XFR_COPULA;
    // The flags of both words are joined in the verb: 0x200000 from the copula and 0x10 from the
    // complement make 0x200010.
    word_of(1).equivFlags = 0x200000;
    word_of(3).equivFlags = 0x10;
    xfr_copulas(0);
    EXPECT_EQ(dump(), "1(V=ペン(S=これ) .=。)");
    EXPECT_EQ(word_of(1).equivFlags, 0x200010u);
    EXPECT_EQ(word_of(1).conjType, rec_conj_type_of_letter('U'));

    // A complement standing for a group: each C conjunct becomes a verb.
    make({{-1, '1'}, {0, 'V'}, {1, 'C'}, {0, '$'}, {3, 'C', "赤"}, {3, '&', "と"}, {3, 'C', "青"}});
    xfr_node(1)->formFlags = XFR_COPULA | 0x200000;
    // A negative word number refers to a group: -3 makes the complement stand for the group at
    // node 3.
    xfr_node(2)->word = -3;
    // The list can only hang the group under the root, so it is unlinked there; it is then reached
    // through the word number alone, as a group is.
    node_unlink(3);
    xfr_copulas(0);
    EXPECT_EQ(dump(), "1(V@3)");
    EXPECT_EQ(dump(3), "$(V=赤 &=と V=青)");
    // The flag was set on the copula node, not on a word, and is expected in the word of a
    // conjunct.
    EXPECT_EQ(word_of(4).equivFlags & 0x200000, 0x200000u);
    EXPECT_EQ(word_of(6).conjType, rec_conj_type_of_letter('U'));

    // A complement under a verb without a word takes the verb's place.
    make({{-1, '1'}, {0, 'V'}, {1, 'C', "静か"}, {1, 'D', "とても"}});
    // Here the complement, not the verb, has the copula flag. The verb has no word to keep, so 静か
    // becomes the V and the D stays after it.
    xfr_node(2)->formFlags = XFR_COPULA;
    xfr_copulas(0);
    EXPECT_EQ(dump(), "1(V=静か D=とても)");
}

TEST_F(PassTest, RelativeAndEllipticNodes) {
    // In the first case the R vanishes once its word has gone to the clause, and its child S takes
    // its place before the V. In the last, the clause has a word already, so the R stays with its
    // own.
    const PassCase cases[] = {
        {"relative word goes to its clause",
         {{-1, '1'}, {0, '8'}, {1, 'R', "which"}, {2, 'S', "a"}, {1, 'V', "b"}},
         "1(8=which(S=a V=b))"},
        {"empty noun under a verb", {{-1, '1'}, {0, 'V', "する"}, {1, 'N'}}, "1(V=する(N=そう))"},
        {"clause with its own word keeps it",
         {{-1, '1'}, {0, '8', "x"}, {1, 'R', "which"}},
         "1(8=x(R=which))"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        xfr_relative_nodes(0);
        EXPECT_EQ(dump(), c.after);
    }
}

TEST_F(PassTest, PunctuationAndBracketTexts) {
    // The dump writes the opening text as <...> and the closing text as </...>. A mark around a
    // sentence 7 gets no texts: its node is removed and its children move up in its place, so @
    // over 7 and N leaves both under the root.
    const PassCase cases[] = {
        {"backquote", {{-1, '1'}, {0, '`'}, {1, 'N'}}, "1(`<（></）>(N))"},
        {"colon", {{-1, '1'}, {0, ':'}, {1, 'N'}}, "1(:<、></、>(N))"},
        {"semicolon", {{-1, '1'}, {0, ';'}, {1, 'N'}}, "1(;< ― ></ ― >(N))"},
        {"quoted sentence dissolved, inner backquote kept",
         {{-1, '1'}, {0, '`'}, {1, '7'}, {2, '`'}, {0, 'V'}},
         "1(7(`<（></）>) V)"},
        {"at sign with a sentence", {{-1, '1'}, {0, '@'}, {1, '7'}, {1, 'N'}}, "1(7 N)"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        xfr_punctuation_texts(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// Added passes that read the English head words and their places: too right
// before an adjective makes it excessive (the stem and すぎ, too writes
// nothing); which and what before a noun are determiners. Elsewhere nothing
// changes.
TEST_F(PassTest, WordsOfDegreeAndDeterminers) {
    // A null pos or a zero conjugation leaves that field of the word as make set it.
    struct Word {
        int node;
        const char* english;
        uint16_t start;
        const char* pos = nullptr;
        char conjugation = 0;
    };
    struct Case {
        const char* name;
        std::vector<TreeNode> tree;
        std::vector<Word> words;
        // The pass is part of the case, so one loop serves both the excess and the determiner
        // cases.
        void (*pass)(int);
        const char* after;
    };
    // Places are counted from the start of the sentence: too fills 0 to 2 and a blank follows, so
    // a word at 4 is right after it, while one at 9 is not. The verb case is adjacent too, and
    // only its conjugation type R instead of A keeps it unchanged.
    const Case cases[] = {
        {"too right before the adjective",
         {{-1, '1'}, {0, 'V', "高"}, {1, 'D', "あまりに"}},
         {{1, "expensive", 4, nullptr, 'A'}, {2, "too", 0}},
         xfr_excess,
         "1(V=高すぎ(D=))"},
        {"too elsewhere in the clause",
         {{-1, '1'}, {0, 'V', "高"}, {1, 'D', "あまりに"}},
         {{1, "expensive", 9, nullptr, 'A'}, {2, "too", 0}},
         xfr_excess,
         "1(V=高(D=あまりに))"},
        {"too before a verb",
         {{-1, '1'}, {0, 'V', "走る"}, {1, 'D', "あまりに"}},
         {{1, "run", 4, nullptr, 'R'}, {2, "too", 0}},
         xfr_excess,
         "1(V=走る(D=あまりに))"},
        {"which before a noun",
         {{-1, '1'}, {0, 'N', "バス"}, {1, 'A', "どちら"}},
         {{2, "which", 0, "whd"}},
         xfr_interrogative_determiners,
         "1(N=バス(A=どの))"},
        {"what before a noun",
         {{-1, '1'}, {0, 'N', "色"}, {1, 'A', "何"}},
         {{2, "what", 0, "whd"}},
         xfr_interrogative_determiners,
         "1(N=色(A=何の))"},
        {"which that is no interrogative",
         {{-1, '1'}, {0, 'N', "バス"}, {1, 'A', "どちら"}},
         {{2, "which", 0, "pn1"}},
         xfr_interrogative_determiners,
         "1(N=バス(A=どちら))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        for (const Word& w : c.words) {
            TransferWord& word = word_of(w.node);
            word.textBase = w.english;
            word.sourceStart = w.start;
            word.sourceLength = uint16_t(std::strlen(w.english));
            if (w.pos)
                std::memcpy(word.posName, w.pos, 4);
            if (w.conjugation)
                word.conjType = uint8_t(rec_conj_type_of_letter(w.conjugation));
        }
        c.pass(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// The values of a setting are written as they stand: a list of one-word
// values after value and be when one of them is no noun, a lone word after
// default and be, the items after one of, and a meaning after a number and
// an equals sign. A list of nouns, another subject's list and a lone word
// after a value stay translated.
TEST_F(PassTest, SettingValuesStayAsWritten) {
    struct Word {
        int node;
        const char* english;
        const char* pos;
    };
    struct Case {
        const char* name;
        std::vector<TreeNode> tree;
        std::vector<Word> words;
        const char* after;
    };
    // The words are nodes 4 to 6 under the C, node 3, which has no text. The expected lists show
    // that the conjunction と stays Japanese even when the values around it are written in English.
    const std::vector<TreeNode> list = {{-1, '1'},         {0, 'V', "だ"},   {1, 'S', "値"},
                                        {1, 'C'},          {3, '*', "はい"}, {3, '&', "と"},
                                        {3, '*', "オート"}};
    const std::vector<TreeNode> lone = {{-1, '1'}, {0, 'V', "だ"}, {1, 'S', "値"}, {1, 'C', "空"}};
    // One word decides for the whole list: with yes tagged av1, the noun auto is written in
    // English as well; with cat tagged nous in its place, both stay translated.
    const Case cases[] = {
        {"values with one that is no noun",
         list,
         {{2, "value", "nous"}, {4, "yes", "av1"}, {5, "and", "cco"}, {6, "auto", "nous"}},
         "1(V=だ(S=値 C(*=yes &=と *=auto)))"},
        {"values that are all nouns",
         list,
         {{2, "value", "nous"}, {4, "cat", "nous"}, {5, "and", "cco"}, {6, "auto", "nous"}},
         "1(V=だ(S=値 C(*=はい &=と *=オート)))"},
        {"another subject's list",
         list,
         {{2, "color", "nous"}, {4, "yes", "av1"}, {5, "and", "cco"}, {6, "auto", "nous"}},
         "1(V=だ(S=値 C(*=はい &=と *=オート)))"},
        {"a lone word after default",
         lone,
         {{2, "default", "nous"}, {3, "empty", "adj"}},
         "1(V=だ(S=値 C=empty))"},
        {"a lone word after value",
         lone,
         {{2, "value", "nous"}, {3, "empty", "adj"}},
         "1(V=だ(S=値 C=空))"},
        {"the items after one of",
         {{-1, '1'},
          {0, 'O', "1つ"},
          {1, 'P', "の"},
          {2, 'O'},
          {3, '*', "どれも"},
          {3, '&', "または"},
          {3, '*', "出口"}},
         {{1, "one", "numc"}, {2, "of", "pre"}, {4, "none", "pn1c"}, {6, "exit", "nous"}},
         "1(O=1つ(P=の(O(*=none &=または *=exit))))"},
        {"a meaning after a number and an equals sign",
         {{-1, '1'}, {0, 'N', "離れて"}, {1, 'A', "0"}, {1, 'A', "="}},
         {{1, "off", "av1"}, {2, "0", "numc"}, {3, "=", "namc"}},
         "1(N=off(A=0 A==))"},
        {"a noun meaning",
         {{-1, '1'}, {0, 'N', "成功"}, {1, 'A', "0"}, {1, 'A', "="}},
         {{1, "success", "nous"}, {2, "0", "numc"}, {3, "=", "namc"}},
         "1(N=成功(A=0 A==))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.tree);
        // Only the trees with a V have a be; the one of and equals sign cases start from an O or N
        // and get no copula flag.
        if (c.tree[1].category == 'V')
            xfr_node(1)->formFlags = XFR_COPULA;
        for (const Word& w : c.words) {
            TransferWord& word = word_of(w.node);
            word.textBase = w.english;
            // Four bytes take in the terminator of a three-letter tag such as av1, but only the
            // letters of a four-letter one such as nous.
            std::memcpy(word.posName, w.pos, 4);
        }
        xfr_setting_values(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// A possessive that names the clause's own subject writes nothing (I washed
// my car: 私は、車を洗った), on an object and on an object's prepositional
// phrase; one naming someone else stays.
TEST_F(PassTest, OwnPossessors) {
    struct Case {
        const char* name;
        const char* subject;
        const char* possessive;
        bool underPhrase;  // the possessive on the object's prepositional phrase
        const char* after;
    };
    // The Japanese possessive is 彼の in every case, so only the English words can make the
    // difference. A dropped possessive keeps its node with an empty text, hence A= in the dump.
    const Case cases[] = {
        {"my with I", "I", "my", false, "1(V=洗う(S=私 O=車(A=)))"},
        {"their with they", "they", "their", false, "1(V=洗う(S=私 O=車(A=)))"},
        {"his with I", "I", "his", false, "1(V=洗う(S=私 O=車(A=彼の)))"},
        {"my on the object's phrase", "I", "my", true, "1(V=洗う(S=私 O=車(O/K?=友達(A=))))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.underPhrase)
            make({{-1, '1'},
                  {0, 'V', "洗う"},
                  {1, 'S', "私"},
                  {1, 'O', "車"},
                  {3, 'O', "友達"},
                  {4, 'A', "彼の"}});
        else
            make({{-1, '1'}, {0, 'V', "洗う"}, {1, 'S', "私"}, {1, 'O', "車"}, {3, 'A', "彼の"}});
        // The extra object 友達 takes number 4 in the longer tree and moves the possessive to 5.
        int a = c.underPhrase ? 5 : 4;
        if (c.underPhrase)
            xfr_node(4)->role = 'K';
        word_of(2).textBase = c.subject;
        word_of(a).textBase = c.possessive;
        std::memcpy(word_of(a).posName, "pad", 4);
        xfr_own_possessors(0);
        EXPECT_EQ(dump(), c.after);
    }
}

// 知る denied drops the state it holds (知らない, not 知っていない); another
// denied verb of the same conjugation keeps it.
TEST_F(PassTest, PlainNegatives) {
    constexpr uint32_t NEGATION = 0x200, PROGRESSIVE = 0x2000;
    // Both verbs get conjugation type R and the same flags, so the text 知 alone decides: it goes
    // from 0x2200 to 0x200, and 走 keeps 0x2200.
    for (const char* verb : {"知", "走"}) {
        SCOPED_TRACE(verb);
        make({{-1, '1'}, {0, 'V', verb}});
        word_of(1).conjType = uint8_t(rec_conj_type_of_letter('R'));
        word_of(1).equivFlags = NEGATION | PROGRESSIVE;
        xfr_plain_negatives(0);
        EXPECT_EQ(word_of(1).equivFlags,
                  std::string(verb) == "知" ? NEGATION : (NEGATION | PROGRESSIVE));
    }
}

// please with a command asks politely: the command's verb takes the polite
// flag, please and the comma that sets it off write nothing; without a
// command please stays as it is.
TEST_F(PassTest, Requests) {
    constexpr uint32_t IMPERATIVE = 0x4, POLITE = 0x10;
    // The second round, without the imperative flag, checks that neither the texts nor the flags
    // change.
    for (uint32_t verbFlags : {IMPERATIVE, 0u}) {
        SCOPED_TRACE(verbFlags);
        make({{-1, '1'}, {0, 'V', "座る"}, {1, ',', "、"}, {1, 'D', "どうぞ"}});
        word_of(1).equivFlags = verbFlags;
        word_of(3).textBase = "please";
        xfr_requests(0);
        if (verbFlags) {
            EXPECT_EQ(dump(), "1(V=座る(,= D=))");
            // The polite flag is added and the imperative one kept: 0x4 and 0x10 make 0x14.
            EXPECT_EQ(word_of(1).equivFlags, IMPERATIVE | POLITE);
        } else {
            EXPECT_EQ(dump(), "1(V=座る(,=、 D=どうぞ))");
            EXPECT_EQ(word_of(1).equivFlags, 0u);
        }
    }
}

// A count of an object floats after it as an adverb of the verb (本を3冊
// 買った); a count of 100 or more, and what one owns, keep it before the noun.
TEST_F(PassTest, FloatedCounts) {
    struct Case {
        const char* verb;
        const char* count;
        const char* after;
    };
    // A floated count leaves its A behind with an empty text and reappears as a new D after the
    // object. The other two cases differ from the first in one thing each: the size of the count,
    // 500, or the verb, 持.
    const Case cases[] = {
        {"買", "3冊", "1(V=買(O=本(A=) D/DD=3冊))"},
        {"買", "500冊", "1(V=買(O=本(A=500冊)))"},
        {"持", "3冊", "1(V=持(O=本(A=3冊)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + c.count);
        make({{-1, '1'}, {0, 'V', c.verb}, {1, 'O', "本"}, {2, 'A', c.count}});
        // Class 4 is the one that the category repair test pairs with the noun tag nous.
        word_of(2).wordClass = 4;
        // Five bytes, so that the terminator is copied along with the four letters.
        std::memcpy(word_of(3).posName, "numc", 5);
        xfr_floated_counts(0);
        EXPECT_EQ(dump(), c.after);
    }
}

}  // namespace
