// Building the transfer tree from parse records, its utilities and the
// export of the sentence result.
#include <gtest/gtest.h>

#include "dict/entry/codes.h"
#include "engine/xfr/passes.h"
#include "engine/xfr/xfr.h"
#include "xfr_fixture.h"

namespace {

// Works out as 65531, the largest 16-bit value less 4.
constexpr uint16_t STANDS_FOR_5 = 0x10000 - 5;

TEST_F(XfrTest, MalformedTreesAreRefusedAndNothingIsExported) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*spoil)(ParseNode* n);
    };
    // The sound tree is 1(V(S O)) with nodes 0 to 3. The first case leaves node 2 in the chain of
    // node 1 while it names node 0, the second makes the chain run 2, 3, 2, and the third points
    // beyond the four nodes.
    const Case cases[] = {
        {"child names another parent", [](ParseNode* n) { n[2].parent = 0; }},
        {"sibling chain loops", [](ParseNode* n) { n[3].nextSibling = 2; }},
        {"child out of range", [](ParseNode* n) { n[1].firstChild = 40; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParseRecord parse({{-1, '1'}, {0, 'V'}, {1, 'S'}, {1, 'O'}});
        c.spoil(parse.nodes());
        // A marker value: a refused record must leave the result as it was, so the 9 has to
        // survive.
        result_.wordCount = 9;
        EXPECT_EQ(xfr_transfer(&result_, parse.header(), 0), -1);
        EXPECT_EQ(result_.wordCount, 9);
    }
}

TEST_F(XfrTest, NodesPastTheLimitAreCutOff) {
    // The root and 599 children make 600 nodes, more than the tree can hold.
    std::vector<NodeSpec> nodes{{-1, '1'}};
    for (int i = 1; i < 600; ++i)
        nodes.push_back({0, 'S'});
    ParseRecord parse(nodes);
    // The return value still covers the whole record, including the nodes that were dropped.
    EXPECT_EQ(xfr_transfer(&result_, parse.header(), 0), parse.size());
    EXPECT_EQ(xfr_node_count(), XFR_NODE_MAX);
    // Node 511 is the last one kept. In the record its next sibling is 512, so the link has to be
    // cut or the chain would leave the table.
    EXPECT_EQ(xfr_node(511)->nextSibling, -1);
    EXPECT_EQ(node_well_formed(0), 0);
}

TEST_F(XfrTest, NodeStandingForAGroupExportsItsReference) {
    ParseRecord parse(
        {{-1, '1'}, {0, 'S'}, {1, '*'}, {1, '&'}, {1, '*'}, {0, 'V'}, {0, 'S', STANDS_FOR_5}});
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    // Before the export the reference is still packed in the word field: 65536 - 65531 = 5.
    EXPECT_EQ(node_ref(6), 5);
    xfr_export(&result_);
    // The export splits the field in two, so a node that stands for another ends up with no word
    // and the target in refNode.
    EXPECT_EQ(xfr_node(6)->word, -1);
    EXPECT_EQ(xfr_node(6)->refNode, 5);
    EXPECT_EQ(xfr_node(1)->refNode, -1);
    EXPECT_EQ(xfr_node(1)->parent, 0);
    EXPECT_EQ(xfr_node(0)->parent, -1);
    EXPECT_EQ(xfr_node(1)->joinForm, 7);  // unset: the terminal form
}

TEST_F(XfrTest, WordTableFullSkipsTheInsertion) {
    ParseRecord parse({{-1, '1'}, {0, 'V'}, {1, 'X'}});
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    // Fills the remaining places of the word table; the start value is read once, before the first
    // insertion.
    for (int i = xfr_word_count(); i < XFR_WORD_MAX; ++i)
        ASSERT_NE(word_new("そう", 0), XFR_NONE);
    EXPECT_EQ(word_new("そう", 0), XFR_NONE);
    // A refused word must also leave the node without one, not with an index past the table.
    EXPECT_EQ(node_set_word(1, "そう", 0), XFR_NONE);
    EXPECT_EQ(xfr_node(1)->word, XFR_NONE);
    EXPECT_EQ(word_copy(0), XFR_NONE);
    xfr_elided_verbs(0);  // wants to give the verb そう
    EXPECT_EQ(dump(), "1(V(X))");
}

TEST_F(XfrTest, NodeAreaFullLeavesTheGroupOut) {
    std::vector<NodeSpec> nodes{{-1, '1'}, {0, 'S'}, {1, '*'}, {1, '*'}};
    // Pads the tree to exactly XFR_NODE_MAX nodes, so no free node is left to hold a group for the
    // two conjuncts under S.
    while (nodes.size() < XFR_NODE_MAX)
        nodes.push_back({0, 'N'});
    ParseRecord parse(nodes);
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    xfr_coordination_groups(0);
    EXPECT_EQ(xfr_node(1)->word, XFR_NONE);
    // Twelve characters are enough to show the conjuncts still directly under S, followed by the
    // first padding nodes.
    EXPECT_EQ(dump().substr(0, 12), "1(S(* *) N N");
    EXPECT_EQ(node_well_formed(0), 0);
}

TEST_F(XfrTest, TextStoresRefuseWhatWouldPassTheirCapacity) {
    // With its terminator this takes 2001 bytes, so the next text would start at offset 2001.
    std::string big(2000, 'a');
    EXPECT_EQ(pool_add(big.c_str()), 0);
    EXPECT_EQ(pool_add(std::string(47, 'b').c_str()), -1);  // 2001 + 48 bytes
    // 2001 + 47 = 2048 bytes is accepted, so the terminator counts and the pool may be filled to
    // its last byte.
    EXPECT_EQ(pool_add(std::string(46, 'c').c_str()), 2001);
    EXPECT_STREQ(pool_text(2001), std::string(46, 'c').c_str());
    EXPECT_EQ(pool_text(-1), nullptr);
    EXPECT_EQ(pool_text(2047 + 1), nullptr);
    pool_reset();
    // After a reset even offset 0, valid before, lies outside the used part.
    EXPECT_EQ(pool_text(0), nullptr);

    // "abc" takes bytes 0 to 3 and the null text is stored as a single terminator at 4, giving a
    // count of 5. "ab" needs 3 more bytes and would end at 8; unlike the pool, this area refuses
    // an exact fill.
    result_.extraCapacity = 8;
    EXPECT_EQ(extra_add(&result_, "abc"), 0);
    EXPECT_EQ(extra_add(&result_, nullptr), 4);
    EXPECT_EQ(extra_add(&result_, "ab"), -1);  // would reach the capacity
    EXPECT_EQ(result_.extraCount, 5);
}

TEST_F(XfrTest, TreeEditsKeepTheTreeWellFormed) {
    // Nodes are checked by index below: S is 2, X is 3 with D 4 and C 5 under it, and O is 6.
    ParseRecord parse({{-1, '1'}, {0, 'V'}, {1, 'S'}, {1, 'X'}, {3, 'D'}, {3, 'C'}, {1, 'O'}});
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    EXPECT_EQ(dump(), "1(V(S X(D C) O))");
    // The children of X take its place between S and O in their old order.
    node_dissolve(3);
    EXPECT_EQ(dump(), "1(V(S D C O))");
    node_unlink(6);
    // XFR_NONE as the node to insert after means the front of the child list.
    node_insert(6, 1, XFR_NONE);
    EXPECT_EQ(dump(), "1(V(O S D C))");
    // The new node gets index 7, the next after the seven built ones; the index of the dissolved X
    // isn't used again.
    node_insert(node_new('N'), 1, 2);
    EXPECT_EQ(dump(), "1(V(O S N D C))");
    EXPECT_EQ(node_well_formed(0), 0);
    EXPECT_EQ(node_child(1, 'D'), 4);
    EXPECT_EQ(node_last_child(1), 5);
    EXPECT_EQ(node_prev_sibling(4), 7);
    // The search runs along the siblings after S, passing N and D before it finds C.
    EXPECT_EQ(node_next_of(2, 'C'), 5);
    EXPECT_EQ(node_child(1, 'M'), XFR_NONE);
}

TEST_F(XfrTest, MergeRepointsArgumentsAndFlags) {
    ParseRecord parse({{-1, '1'}, {0, 'V'}, {1, 'P'}, {2, 'O'}}, {}, {{'O', 0, 2}, {'S', 0, 1}});
    // Set in the parse record before the build, so that the build carries the flag into the tree.
    parse.nodes()[2].formFlags = 0x10;
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    // Node 3 takes the place of its parent P. The argument that was filled by node 2 must follow
    // to 3, the one filled by node 1 stays, and the flag of P moves over.
    node_merge_into(2, 3);
    EXPECT_EQ(dump(), "1(V(O))");
    int count = 0;
    ParseArgument* args = xfr_arguments(&count);
    EXPECT_EQ(args[0].filler, 3);
    EXPECT_EQ(args[1].filler, 1);
    EXPECT_EQ(xfr_node(3)->formFlags & 0x10, 0x10u);
}

TEST_F(XfrTest, FlagsReachTheWordsOfAGroup) {
    // V stands for node 2, whose two V conjuncts carry words.
    ParseRecord parse(
        {{-1, '1'}, {0, 'V', uint16_t(0x10000 - 2)}, {0, '$'}, {2, 'V', 0}, {2, 'V', 1}},
        {{PARSE_NO_INDEX}, {PARSE_NO_INDEX}});
    ASSERT_EQ(xfr_build(&result_, parse.header()), 0);
    flags_push_down(1, 0x200010u);
    EXPECT_EQ(xfr_word(0)->equivFlags, 0u);  // 0x200010 is kept for the last conjunct
    EXPECT_EQ(xfr_word(1)->equivFlags, 0x200010u);
    EXPECT_EQ(flags_of(1), 0x200010u);
    // Clearing follows the same path through the group as setting: 0x200010 without 0x10 leaves
    // 0x200000.
    flags_clear_down(1, 0x10);
    EXPECT_EQ(flags_of(1), 0x200000u);
}

TEST_F(XfrTest, ResultWordOriginAndFormFlags) {
    struct Case {
        const char* name;
        uint8_t kind;
        uint16_t marks;
        uint32_t equivFlags, restriction, parseFlags;
        uint8_t origin;
        uint32_t formFlags;
    };
    // The record flag 0x10000 yields form bit 0x200000, whether it comes from the dictionary
    // restriction or from the parse word. In the third case the equivalent already has 0x200000,
    // so the form flags end up 0. The last two cases vary the kind and the token marks and look at
    // the origin.
    const Case cases[] = {
        {"record flag mapped to a form bit", 0x80, 0, 0, 0x10000, 0, 0, 0x200000},
        {"parse flags count as record flags", 0x80, 0, 0, 0, 0x10000, 0, 0x200000},
        {"bits of the equivalent are left out", 0x80, 0, 0x200000, 0x10000, 0, 0, 0},
        {"equivalent chosen by the user", 7, 0, 0, 0, 0, 8, 0},
        {"word fixed by the user", 0x80, 0x4000, 0, 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop ahead of the transfer, because the reading table keeps pointers
        // into it while the transfer reads it.
        DictWord word("go", "vt1p", 0, 2, {{"vt1", "行く", c.equivFlags, c.restriction}}, c.kind);
        word.token().flags = c.marks;
        word.place(0);
        ParseRecord parse({{-1, '1'}, {0, 'V', 0}}, {{0, 0, PARSE_NONE, c.parseFlags}});
        ASSERT_EQ(xfr_transfer(&result_, parse.header(), 0), parse.size());
        EXPECT_EQ(words_[0].dictKind, c.kind);
        EXPECT_EQ(words_[0].origin, c.origin);
        EXPECT_EQ(words_[0].formFlags, c.formFlags);
        EXPECT_EQ(words_[0].equivFlags, c.equivFlags);
    }
}

// "I have two cats.": the pronoun, the verb with subject and object slots,
// the numeral under the noun and the full stop.
class SentenceTest : public XfrTest {
protected:
    // The tests differ in the numeral's sense and arguments; the rest of the sentence is fixed.
    // Nodes are 1 the verb, 2 the subject, 3 the object, 4 the numeral and 5 the full stop.
    void build(const Sense& numeral, const std::vector<ParseArgument>& numeralArgs) {
        i_ = std::make_unique<DictWord>("I", "pn1p", 0, 1, std::vector<Sense>{{"pn1p", "私"}});
        Sense have{"vt1", "持つ", 0x2000, 0x10000, 0, 5, {{'S', 'N'}, {'O', 'N'}}};
        have_ = std::make_unique<DictWord>("have", "vt1p", 2, 4, std::vector<Sense>{have});
        two_ = std::make_unique<DictWord>("two", "nums", 7, 3, std::vector<Sense>{numeral});
        cats_ =
            std::make_unique<DictWord>("cat", "noup", 11, 4, std::vector<Sense>{{"nouc", "猫"}});
        // The place in the reading table must equal the reading number in the word list below,
        // here 0 to 3 in sentence order.
        i_->place(0);
        have_->place(1);
        two_->place(2);
        cats_->place(3);
        // The verb's arguments start at 0 and the numeral's at 2, so the numeral's must be
        // appended behind these two. PARSE_ARG_MORE marks an argument that is followed by another
        // of the same word.
        std::vector<ParseArgument> args{{'S', PARSE_ARG_MORE, 2}, {'O', 0, 3}};
        args.insert(args.end(), numeralArgs.begin(), numeralArgs.end());
        parse_ = std::make_unique<ParseRecord>(
            std::vector<NodeSpec>{
                {-1, '1'}, {0, 'V', 1}, {1, 'S', 0}, {1, 'O', 3}, {3, 'A', 2}, {0, '.', 4}},
            std::vector<WordSpec>{{0}, {1, 0, 0}, {2, 0, 2}, {3}, {PARSE_NO_INDEX}}, args);
        ASSERT_EQ(xfr_transfer(&result_, parse_->header(), 0), parse_->size());
    }
    // Held as members because the reading table points into the words, which must outlive build().
    std::unique_ptr<DictWord> i_, have_, two_, cats_;
    std::unique_ptr<ParseRecord> parse_;
};

TEST_F(SentenceTest, ResultWords) {
    build({"num", "2", 0, 0, 0, 0, {}}, {});
    ASSERT_EQ(result_.wordCount, 5);
    // Score, code and class are the fixed numbers that ParseRecord writes into its header.
    EXPECT_EQ(result_.score, 17);
    EXPECT_EQ(result_.sentenceCode, 3);
    EXPECT_EQ(result_.sentenceClass, 5);
    const ResultWord& have = words_[1];
    EXPECT_EQ(have.sourceStart, 2);
    EXPECT_EQ(have.sourceLength, 4);
    EXPECT_EQ(have.posCode, pos_code("vt1p"));
    EXPECT_NE(have.posCode, 0);
    EXPECT_EQ(have.mark1, '?');
    EXPECT_EQ(have.mark3, '?');
    EXPECT_EQ(have.dictKind, 0x80);
    EXPECT_EQ(have.conjType, 5);
    EXPECT_EQ(have.equivFlags, 0x2000u);
    EXPECT_EQ(have.formFlags, 0x200000u);  // record flag D mapped to the past
    EXPECT_EQ(have.head, XFR_NONE);
    EXPECT_EQ(have.owner, 0xFFFF);
    EXPECT_EQ(have.span, -1);
    EXPECT_EQ(have.origin, 0);
    ASSERT_GE(have.headText, 0);
    EXPECT_STREQ(extra_ + have.headText, "have");
    EXPECT_STREQ(xfr_export_word(1)->equivText, "持つ");
    EXPECT_EQ(xfr_node(1)->formFlags & 0x10000, 0x10000u);  // the record flags on the node

    // The full stop has PARSE_NO_INDEX as its reading, so it has no source position, head text or
    // links.
    const ResultWord& stop = words_[4];
    EXPECT_EQ(stop.sourceStart, 0xFFFF);
    EXPECT_EQ(stop.headText, -1);
    EXPECT_EQ(stop.linkCount, 0);
}

TEST_F(SentenceTest, NumeralWithoutEqualSlotLinksToItsOwnNode) {
    build({"num", "2", 0, 0, 0, 0, {}}, {});
    ASSERT_EQ(result_.linkCount, 3);
    // The numeral under the noun is linked first, then the verb's slots.
    EXPECT_EQ(words_[2].firstLink, 0);
    EXPECT_EQ(words_[2].linkCount, 1);
    EXPECT_EQ(links_[0].role, '=');
    // No argument names a filler, so the link points to node 4, the numeral itself, and has no
    // text.
    EXPECT_EQ(links_[0].node, 4);
    EXPECT_EQ(links_[0].text, -1);
    EXPECT_EQ(words_[1].firstLink, 1);
    EXPECT_EQ(words_[1].linkCount, 2);
    EXPECT_EQ(links_[1].role, 'S');
    EXPECT_EQ(links_[1].node, 2);
    EXPECT_EQ(links_[1].linkFlags, LINK_ARGUMENT);
    EXPECT_EQ(links_[2].role, 'O');
    EXPECT_EQ(links_[2].node, 3);
    EXPECT_EQ(links_[2].linkFlags, LINK_ARGUMENT | 0x02);
    EXPECT_EQ(links_[2].span, 0xFFFF);
    // Each filler node records the index of the link it fills: the subject link 1, the object link
    // 2.
    EXPECT_EQ(xfr_node(2)->slotLink, 1);
    EXPECT_EQ(xfr_node(3)->slotLink, 2);
    EXPECT_EQ(words_[0].linkCount, 0);
}

TEST_F(SentenceTest, NumeralSlotsGiveTextsAndLinks) {
    // The '=' slot is filled by the numeral's own node 4 and the '-' slot by the noun, node 3.
    Sense counter{"num", "2匹", 0, 0, 0, 0, {{'=', 'A', 0x85, "の"}, {'-', 'N', 0x80, "-N"}}};
    build(counter, {{'=', PARSE_ARG_MORE, 4}, {'-', 0, 3}});
    ASSERT_EQ(words_[2].linkCount, 2);
    const ResultLink& equal = links_[0];
    EXPECT_EQ(equal.role, '=');
    EXPECT_EQ(equal.role2, 'A');
    EXPECT_EQ(equal.slotFlags, 0x85);
    // Of the slot's 0x85 the link carries 0x84, while the node below keeps 5, the value without
    // 0x80.
    EXPECT_EQ(equal.linkFlags, 0x84 | LINK_HAS_TEXT | 0x02);
    EXPECT_EQ(equal.node, 4);
    ASSERT_GE(equal.text, 0);
    // The text is held twice, in the result's extra area for the link and in the text pool for the
    // node.
    EXPECT_STREQ(extra_ + equal.text, "の");
    EXPECT_STREQ(pool_text(xfr_node(4)->slotText), "の");
    EXPECT_EQ(xfr_node(4)->slotFlags, 5);
    EXPECT_EQ(xfr_node(4)->slotLink, 0);
    EXPECT_STREQ(xfr_export_word(2)->minusText, "-N");
    EXPECT_EQ(xfr_export_word(2)->minusLink, 1);
    EXPECT_EQ(links_[1].node, 3);
}

TEST_F(SentenceTest, JoinTextsOfTheSentence) {
    // 私は猫を二匹持つ: the subject with は, the object with を, the verb ends it.
    build({"num", "2", 0, 0, 0, 0, {}}, {});
    // Indexes follow the English words: 0 is the pronoun, 3 the noun and 1 the verb.
    EXPECT_STREQ(xfr_export_word(0)->joinText, "は");
    EXPECT_STREQ(xfr_export_word(3)->joinText, "を");
    EXPECT_STREQ(xfr_export_word(1)->joinText, "");
    EXPECT_EQ(xfr_export_word(1)->formCode, rec_conj_form_of_letter('S'));
}

TEST_F(SentenceTest, SlotWithoutFillerAndFullLinkArea) {
    // SetUp has already set 64, so this must come after it and before build(), which runs the
    // transfer. The numeral is linked first and takes the single place, so the verb gets no links.
    result_.linkCapacity = 1;
    build({"num", "2", 0, 0, 0, 0, {}}, {});
    EXPECT_EQ(result_.linkCount, 1);
    EXPECT_EQ(words_[1].linkCount, 0);
}

}  // namespace
