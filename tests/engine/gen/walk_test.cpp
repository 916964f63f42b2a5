#include "engine/gen/walk.h"
#include "platform/text/convert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/gen/format.h"
#include "engine/gen/walk_internal.h"
#include "tests/engine/xfr/xfr_fixture.h"

namespace {

// A node of a hand-built transfer tree as stage 4 leaves it: its parent,
// category, role and role2, and its word (the equivalent, the
// conjugation-type letter, the join text and the flag word).
struct GenNode {
    int parent;
    char category;
    char role = '?';
    char role2 = '?';
    const char* text = nullptr;
    char type = 0;
    const char* join = nullptr;
    uint32_t flags = 0;
};

struct Piece {
    std::string text;
    int word;  // index of the node whose word the span belongs to, -1 none
    bool operator==(const Piece&) const = default;
};

class Generate : public XfrTest {
protected:
    void SetUp() override {
        XfrTest::SetUp();
        std::memset(output_, '#', sizeof output_);
        result_.endForm = 7;
    }
    void TearDown() override {
        gen_set_style(0);
        XfrTest::TearDown();
    }

    // Builds the tree (with pieces, the top-level nodes are the pieces of a
    // fallback); the caller may then change nodes and words before export.
    void make(const std::vector<GenNode>& tree, bool pieces = false) {
        std::vector<NodeSpec> nodes;
        for (const GenNode& t : tree)
            nodes.push_back({t.parent, t.category});
        parse_ = std::make_unique<ParseRecord>(nodes);
        parse_->header()->pieces = pieces;
        ASSERT_EQ(xfr_build(&result_, parse_->header()), 0);
        tree_ = tree;
        wordOf_.assign(tree.size(), -1);
        for (size_t i = 0; i < tree.size(); ++i) {
            xfr_node(int(i))->role = uint8_t(tree[i].role);
            xfr_node(int(i))->role2 = uint8_t(tree[i].role2);
            if (tree[i].text) {
                wordOf_[i] = node_set_word(int(i), tree[i].text, tree[i].type);
                ASSERT_GE(wordOf_[i], 0);
                xfr_word(wordOf_[i])->equivFlags = tree[i].flags;
            }
        }
    }
    // An unlinked node with a word, as the auxiliary partner of a verb.
    int extra_node(char category, const char* text) {
        int n = node_new(category);
        int w = node_set_word(n, text, 0);
        if (int(wordOf_.size()) <= n)
            wordOf_.resize(size_t(n) + 1, -1);
        wordOf_[size_t(n)] = w;
        return n;
    }
    void close_text(int n, const char* text) { xfr_node(n)->closeText = int16_t(xbuf_add(text)); }
    void pre_text(int n, const char* text) { xfr_node(n)->preText = int16_t(xbuf_add(text)); }

    // Exports, gives each word its join text as the export texts step does,
    // and generates.
    int generate(int unitFlags = 0) {
        xfr_export(&result_);
        for (size_t i = 0; i < tree_.size(); ++i)
            if (wordOf_[i] >= 0 && tree_[i].join)
                const_cast<ExportWord*>(xfr_export_word(wordOf_[i]))->joinText = tree_[i].join;
        return gen_generate(&result_, unitFlags);
    }

    std::string output() const { return output_; }

    std::vector<Piece> pieces() const {
        std::vector<Piece> out;
        for (int i = 0; i < result_.spanCount; ++i) {
            const ResultSpan& s = spans_[i];
            int node = -1;
            for (size_t n = 0; n < wordOf_.size(); ++n)
                if (s.word >= 0 && wordOf_[n] == s.word)
                    node = int(n);
            out.push_back({std::string(output_ + s.start, size_t(s.length)), node});
        }
        return out;
    }

    std::unique_ptr<ParseRecord> parse_;
    std::vector<GenNode> tree_;
    std::vector<int> wordOf_;
};

// "This is a pen." after transfer: the complement's noun is the predicate.
const std::vector<GenNode> kPen = {
    {-1, 'z'},
    {0, '1'},
    {1, 'V', 'V', 'V', "ペン", 'U'},
    {2, 'S', 'S', 'N', "これ", 0, "は"},
};

TEST_F(Generate, WritesTheSentenceWithItsSpans) {
    make(kPen);
    close_text(1, "。");
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "これはペンである。");
    EXPECT_EQ(pieces(),
              (std::vector<Piece>{{"これ", 3}, {"は", -1}, {"ペンである", 2}, {"。", -1}}));
    const ResultWord& verb = words_[wordOf_[2]];
    const ResultWord& subject = words_[wordOf_[3]];
    EXPECT_EQ(verb.span, 2);
    EXPECT_EQ(subject.span, 0);
    EXPECT_EQ(subject.head, wordOf_[2]);
    EXPECT_EQ(verb.head, -1);
    EXPECT_EQ(subject.mark1, 'S');
    EXPECT_EQ(subject.mark2, 'N');
    EXPECT_EQ(verb.mark3, '1');                          // a V node's governing category
    EXPECT_EQ(subject.origin & WORD_CASE_MODE_BITS, 3);  // no case mode in the unit value
    EXPECT_EQ(result_.endWord, wordOf_[2]);
    EXPECT_EQ(result_.endConj, verb.conjType);
    EXPECT_NE(result_.endConj, 0);
    EXPECT_EQ(result_.endForm, 7);
}

TEST_F(Generate, PoliteStyle) {
    std::vector<GenNode> tree = kPen;
    tree[2].flags = 0x10;  // transfer gives the predicate the polite bit in polite style
    make(tree);
    close_text(1, "。");
    ASSERT_EQ(generate(GEN_STYLE_POLITE), 0);
    EXPECT_EQ(output(), "これはペンです。");
    EXPECT_EQ(pieces()[2], (Piece{"ペンです", 2}));
}

// The join text's span goes to the subject's link; its tag names the first
// word under the linked node.
TEST_F(Generate, LinksGetTheirJoinSpans) {
    make(kPen);
    close_text(1, "。");
    xfr_node(3)->slotLink = 0;
    xfr_export(&result_);
    links_[0] = ResultLink{'S', 'N', 0, LINK_ARGUMENT | 0x02, 0, -1, 3, 0xFFFF};
    result_.linkCount = 1;
    words_[wordOf_[2]].firstLink = 0;
    words_[wordOf_[2]].linkCount = 1;
    const_cast<ExportWord*>(xfr_export_word(wordOf_[3]))->joinText = "は";
    ASSERT_EQ(gen_generate(&result_, 0), 0);
    EXPECT_EQ(links_[0].span, 1);
    EXPECT_EQ(links_[0].node, wordOf_[3]);
    EXPECT_EQ(spans_[1].tag, wordOf_[3]);
}

TEST_F(Generate, TwoMainClausesAreJoinedWithSoshite) {
    make({{-1, 'z'},
          {0, '1'},
          {1, 'V', 'V', 'V', "走", 'R'},
          {0, '1'},
          {3, 'V', 'V', 'V', "歩", 'K'}});
    close_text(3, "。");
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "走る。そして、歩く。");
}

// The pieces of a fallback, each a top-level node, read as one sentence:
// joined by "、" (two clauses too), none before punctuation alone (also when
// it is written as a word), after a piece that ended in a period, before a
// piece that writes nothing (a preposition or a form of be alone) or after an
// adjective alone that modifies the next piece (in the attributive form), and
// the last predicate takes no connective.
struct PiecesCase {
    const char* name;
    std::vector<GenNode> tree;
    std::vector<const char*> posNames;  // of the nodes' words, by node; "" keeps
    const char* output;
    std::vector<uint8_t> wordClasses = {};  // by node, as posNames (default 0, a verb)
};

void PrintTo(const PiecesCase& c, std::ostream* os) {
    *os << c.name;
}

class FallbackPieces : public Generate, public ::testing::WithParamInterface<PiecesCase> {};

TEST_P(FallbackPieces, ReadAsOneSentence) {
    const PiecesCase& c = GetParam();
    make(c.tree, true);
    for (size_t i = 0; i < c.posNames.size(); ++i)
        if (*c.posNames[i])
            text_copy(xfr_word(wordOf_[i])->posName, sizeof xfr_word(0)->posName, c.posNames[i]);
    for (size_t i = 0; i < c.wordClasses.size(); ++i)
        if (wordOf_[i] >= 0)
            xfr_word(wordOf_[i])->wordClass = c.wordClasses[i];
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), c.output);
}

const GenNode kRoot{-1, 'z'};
const GenNode kRun{1, 'V', 'V', 'V', "走", 'R'};  // under the first piece
const GenNode kPeriod{0, '1', '-', '1', "。"};

INSTANTIATE_TEST_SUITE_P(
    Joins, FallbackPieces,
    ::testing::Values(
        PiecesCase{"TwoClauses",
                   {kRoot, {0, '1'}, kRun, {0, '1'}, {3, 'V', 'V', 'V', "歩", 'K'}, kPeriod},
                   {},
                   "走る、歩く。"},
        PiecesCase{"ClauseAndNoun",
                   {kRoot, {0, '1'}, kRun, {0, '1', '-', '1', "犬"}, kPeriod},
                   {},
                   "走る、犬。"},
        PiecesCase{"QuestionPieceWrittenAsAWord",
                   {kRoot, {0, '1'}, kRun, {0, '1', '-', '1', "か。"}},
                   {"", "", "", "prd"},
                   "走るか。"},
        PiecesCase{"CommaPieceInBetween",
                   {kRoot, {0, '1'}, kRun, {0, '1', '-', '1', "、"}, {0, '1', '-', '1', "犬"}},
                   {},
                   "走る、犬"},
        PiecesCase{"AfterAPeriod",
                   {kRoot, {0, '1', '-', '1', "Mr"}, kPeriod, {0, '1', '-', '1', "犬"}},
                   {},
                   "Mr。犬"},
        PiecesCase{"BarePrepositionAndCopula",
                   {kRoot,
                    {0, '1'},
                    kRun,
                    {0, '1', '-', '1', "で"},
                    {0, '1', '-', '1', "で", '3'},
                    {0, '1', '-', '1', "犬"},
                    kPeriod},
                   {"", "", "", "pre", "bevs"},
                   "走る、犬。"},
        PiecesCase{"BarePieceLast",
                   {kRoot, {0, '1'}, kRun, {0, '1', '-', '1', "を通して"}},
                   {"", "", "", "pre"},
                   "走る"},
        PiecesCase{"ArticleLast", {kRoot, {0, '1'}, kRun, {0, '1', '-', '1', ""}}, {}, "走る"},
        PiecesCase{"ModifierBeforeNoun",
                   {kRoot, {0, '1', '-', '1', "静か", 'V'}, {0, '1', '-', '1', "犬"}, kPeriod},
                   {},
                   "静かな犬。",
                   {0, 2, 4}},
        PiecesCase{"ModifierBeforeVerb",
                   {kRoot, {0, '1', '-', '1', "静か", 'V'}, {0, '1', '-', '1', "走", 'R'}},
                   {},
                   "静かである、走る",
                   {0, 2, 0}},
        PiecesCase{"LastPredicate",
                   {kRoot, {0, '1'}, kRun, {0, '1'}, {3, 'M', 'M', 'V', "練", 'R', "て"}},
                   {},
                   "走る、練る"}),
    [](const auto& info) { return std::string(info.param.name); });

// A piece standing for a group: its conjuncts took the piece's category but
// are no pieces, so no "、" goes before them.
TEST_F(Generate, ConjunctsOfAFallbackPieceTakeNoComma) {
    make({{-1, 'z'}, {0, '1', '-', '1', "犬"}, {0, '1'}}, true);
    int group = node_new('$');
    xfr_node(group)->parent = 2;
    xfr_node(2)->word = int16_t(-group);
    for (const char* text : {"猫", "鳥"}) {
        int c = node_new('1');
        ASSERT_GE(node_set_word(c, text, 0), 0);
        node_insert(c, group, XFR_LAST);
    }
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "犬、猫鳥");
}

// "The Thames flows.": "the" before a capitalised noun writes nothing.
TEST_F(Generate, TheBeforeACapitalisedNounWritesNothing) {
    result_.sourceText = "The Thames flows.";
    make({{-1, 'z'},
          {0, '1'},
          {1, 'V', 'V', 'V', "流れ", 'I'},
          {2, 'S', 'S', 'N', "テムズ川", 0, "は"},
          {3, 'T', 'T', 'A', "その"}});
    TransferWord& the = *xfr_word(wordOf_[4]);
    the.textBase = "the";
    the.dictKind = 0;
    text_copy(the.posName, sizeof the.posName, "ar1");
    TransferWord& noun = *xfr_word(wordOf_[3]);
    text_copy(noun.posName, sizeof noun.posName, "no1");
    noun.sourceStart = 4;
    close_text(1, "。");
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "テムズ川は流れる。");
    EXPECT_EQ(pieces().front(), (Piece{"", 4}));
}

// A word under marks 0x600 takes の as a T node, but the walk marks an
// article (part of speech "ar4") with 0x800 before its particle is built, and
// under that mark it takes its own frame text (none here): a week, not
// "a's week".
TEST_F(Generate, ArticleMarkComesBeforeThePossessiveMarks) {
    for (const char* pos : {"ar4", "nou"}) {
        SCOPED_TRACE(pos);
        make({{-1, 'z'},
              {0, '1'},
              {1, 'V', 'V', 'V', "走", 'R'},
              {2, 'D', 'D', 'D', "週"},
              {3, 'T', 'T', 'A', "一"}});
        TransferWord& article = *xfr_word(wordOf_[4]);
        text_copy(article.posName, sizeof article.posName, pos);
        article.marks = 0x200;
        close_text(1, "。");
        ASSERT_EQ(generate(), 0);
        EXPECT_EQ(output(), std::string(pos) == "ar4" ? "一週走る。" : "一の週走る。");
    }
}

// "「This is a pen.」": a sentence that ends in a closing bracket leaves no
// predicate form in the header.
TEST_F(Generate, ClosingBracketAtTheEndLeavesNoEndForm) {
    make(kPen);
    pre_text(1, "「");
    close_text(1, "。」");
    result_.endConj = 9;
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "「これはペンである。」");
    EXPECT_EQ(result_.endConj, 0);
    EXPECT_EQ(result_.endForm, 7);
    EXPECT_EQ(result_.endFlags, 0u);
}

// "I can swim.": the auxiliary's ending is a span of the auxiliary's word.
TEST_F(Generate, AuxiliaryPartnerGetsTheSecondSpan) {
    make({{-1, 'z'},
          {0, '1'},
          {1, 'V', 'V', 'V', "泳", 'G', nullptr, 0x20000},
          {2, 'S', 'S', 'N', "私", 0, "は"}});
    xfr_word(wordOf_[2])->equivValue = 1;  // modal value: ことができる
    int can = extra_node('X', "できる");
    xfr_node(2)->partner = int16_t(can);
    close_text(1, "。");
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "私は泳ぐことができる。");
    std::vector<Piece> p = pieces();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[2], (Piece{"泳ぐ", 2}));
    EXPECT_EQ(p[3], (Piece{"ことができる", can}));
    EXPECT_EQ(words_[wordOf_[2]].owner, wordOf_[size_t(can)]);
}

// "I study for the exam.": the join text is split around the marker's
// equivalent, which becomes the marker word's span.
TEST_F(Generate, JoinTextSplitsAroundTheMarkersEquivalent) {
    make({{-1, 'z'},
          {0, '1'},
          {1, 'V', 'V', 'V', "勉強", 'X'},
          {2, 'S', 'S', 'N', "私", 0, "は"},
          {2, 'O', 'O', 'N', "試験", 0, "のために"}});
    int marker = extra_node('P', "ため");
    xfr_node(4)->marker = int16_t(marker);
    close_text(1, "。");
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "私は試験のために勉強する。");
    EXPECT_EQ(pieces(), (std::vector<Piece>{{"私", 3},
                                            {"は", -1},
                                            {"試験", 4},
                                            {"の", -1},
                                            {"ため", marker},
                                            {"に", -1},
                                            {"勉強する", 2},
                                            {"。", -1}}));
    EXPECT_EQ(words_[wordOf_[4]].mark3, 'P');
}

// A trail text and the join text of the same node name each other.
TEST_F(Generate, TrailTextIsPairedWithTheJoinText) {
    make(kPen);
    xfr_node(3)->trailText = int16_t(xbuf_add("まさに"));
    close_text(1, "。");
    ASSERT_EQ(generate(), 0);
    EXPECT_EQ(output(), "まさにこれはペンである。");
    ASSERT_GE(result_.spanCount, 3);
    EXPECT_EQ(spans_[0].tag, 2 | SPAN_STANDS_FOR);
    EXPECT_EQ(spans_[2].tag, 0 | SPAN_TRAILING);
}

// The comma rule, node by node: the tree is
//   z( 1( D V( S O ) ) 1( M ) ? 8( V ) ) with the S under V at depth 1.
struct CommaCase {
    const char* name;
    int node;
    int depth;
    int began;
    const char* output;
    const char* comma;  // nullptr: none
};

class Comma : public Generate, public ::testing::WithParamInterface<CommaCase> {};

TEST_P(Comma, FollowsTheConstituent) {
    make({{-1, 'z'},
          {0, '1'},
          {1, 'D', 'D', '?'},
          {1, 'V', 'V', 'V'},
          {3, 'S', 'S', 'N'},
          {3, 'O', 'O', 'N'},
          {0, '1'},
          {6, 'M', 'M', '?'},
          {0, '?', '?', 'I'},
          {0, '8', '8', '?'},
          {9, 'V', 'V', 'V'},
          // the verb's other words, so that the subject's clause is long
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"},
          {3, 'O', 'O', 'N', "本"}});
    xfr_export(&result_);
    const CommaCase& c = GetParam();
    const char* comma = gen_comma(c.node, c.depth, c.began, "", c.output);
    EXPECT_STREQ(comma ? comma : "(none)", c.comma ? c.comma : "(none)");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Comma,
    ::testing::Values(CommaCase{"ClauseBeforeClause", 1, 0, 0, "", "。そして、"},
                      CommaCase{"LastClause", 6, 0, 0, "", nullptr},
                      CommaCase{"AdverbBeforeVerb", 2, 0, 0, "", "、"},
                      CommaCase{"FirstSubject", 4, 1, 6, "静かに", "、"},
                      CommaCase{"SubjectAfterComma", 4, 1, 6, "もし、", nullptr},
                      CommaCase{"SubjectAtDepth2", 4, 2, 0, "", nullptr},
                      CommaCase{"ObjectWithoutMarker", 5, 1, 0, "", nullptr},
                      CommaCase{"ModifierUnderClause", 7, 0, 0, "", nullptr},
                      CommaCase{"InterjectionQuestion", 8, 0, 0, "", "、"},
                      CommaCase{"RelativeWithVerb", 9, 0, 0, "", "、"},
                      CommaCase{"VerbAtTheEnd", 3, 0, 0, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The topic's comma by length: the topic 彼 with `topic - 1` modifiers, its
// verb with `rest - 1` other words, one of them a subordinate clause's verb
// when `clause` is set.
struct TopicCase {
    const char* name;
    int topic, rest;
    bool clause, comma;
};

class TopicComma : public Generate, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(TopicComma, FollowsALongTopicOrALongRest) {
    const TopicCase& c = GetParam();
    std::vector<GenNode> tree = {
        {-1, 'z'}, {0, '1'}, {1, 'V', 'V', 'V', "読"}, {2, 'S', 'S', 'N', "彼"}};
    for (int i = 1; i < c.topic; ++i)
        tree.push_back({3, 'A', 'A', 'A', "赤"});
    for (int i = c.clause ? 2 : 1; i < c.rest; ++i)
        tree.push_back({2, 'O', 'O', 'N', "本"});
    if (c.clause) {
        tree.push_back({2, '3', '3', '?'});
        tree.push_back({int(tree.size()) - 1, 'V', 'V', 'V', "来"});
    }
    make(tree);
    xfr_export(&result_);
    const char* comma = gen_comma(3, 1, 0, "は", "");
    EXPECT_STREQ(comma ? comma : "(none)", c.comma ? "、" : "(none)");
}

INSTANTIATE_TEST_SUITE_P(Lengths, TopicComma,
                         ::testing::Values(TopicCase{"Short", 1, 2, false, false},
                                           TopicCase{"TopicOfFive", 5, 2, false, false},
                                           TopicCase{"TopicOfSix", 6, 2, false, true},
                                           TopicCase{"RestOfEight", 1, 8, false, false},
                                           TopicCase{"RestOfNine", 1, 9, false, true},
                                           TopicCase{"ClauseInARestOfFour", 1, 4, true, false},
                                           TopicCase{"ClauseInARestOfFive", 1, 5, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Output bound: 2047 bytes are a sentence; one byte more is too long, and the
// caller's output text is left as it was.
struct LongCase {
    const char* tail;
    bool third;  // a third word of 1024 bytes: the buffer itself would overflow
    int status;
};

class LongSentence : public Generate, public ::testing::WithParamInterface<LongCase> {};

TEST_P(LongSentence, IsRefusedPast2047Bytes) {
    std::string first;
    for (int i = 0; i < 512; ++i)
        first += "\x82\xa0";  // あ
    std::string second = first.substr(2) + GetParam().tail;
    std::vector<GenNode> tree = {{-1, 'z'},
                                 {0, '1'},
                                 {1, 'V', 'V', 'V'},
                                 {2, 'O', 'O', 'N', first.c_str()},
                                 {2, 'O', 'O', 'N', second.c_str()}};
    if (GetParam().third)
        tree.push_back({2, 'O', 'O', 'N', first.c_str()});
    make(tree);
    ASSERT_EQ(generate(), GetParam().status);
    if (GetParam().status == 0)
        EXPECT_EQ(std::strlen(output_), 2047u);
    else
        EXPECT_EQ(output_[0], '#');
}

INSTANTIATE_TEST_SUITE_P(Bound, LongSentence,
                         ::testing::Values(LongCase{"x", false, 0},
                                           LongCase{"xy", false, ST_SENTENCE_TOO_LONG},
                                           LongCase{"x", true, ST_SENTENCE_TOO_LONG}));

}  // namespace
