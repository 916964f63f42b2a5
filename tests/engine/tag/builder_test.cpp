// The phrase builder over small fixture grammars: the shapes and costs it
// builds, agreement, the fallback, pruning, possessives, the stop probe and
// the fixed limits.
#include <gtest/gtest.h>

#include "dict/pos/cname.h"
#include "dict/records/recstore.h"
#include "engine/tag/tag_internal.h"
#include "forest_fixture.h"

namespace {

const char kPos[] = R"(
group N -
group V -
group A -
group C -
group Z -
group D -
prefix '+' 0
prefix ' ' 2
prefix '@' 6
prefix '=' 56
prefix '?' 60
prefix '*' 300
cost 0
cost 1
cost 5
cost 30
phrase TP 0
phrase SC 0x80
phrase NP 0x80
phrase VP 0x80
phrase DB 0
category 0 'z' 7
category 1 '1' 7
category 16 'V' 3
category 21 'S' 4
category 22 'O' 4
category 24 'C' 4
category 30 'A' 0
category 50 '*' 0
name nou N 0x04
name nam N 0x00
name pn1 N 0x00
name ar4 A 0x00
name bev V 0x00
name vt1 V 0x00
name cco C 0x00
name prd Z 0x00
name avq D 0x08
name AV2 D 0x00
name POS - 0x00
family 4.1 nous:0 noup:2 nouc:3
family 4.2 nams:0
family 4.3 pn1s:0 pn1p:2 pn1y:4
family 2.1 ar4:0
family 0.1 bevp:1 bevs:2 bevc:5
family 0.2 vt1p:1 vt1s:2 vt1c:5
family 5.1 cco:0
family 7.1 prd:0
family 3.1 avq:0
family 3.2 AV2:0
family 7.2 POS:0
)";

// Clauses and noun phrases with subject-verb agreement (role 6) and the
// number of coordinated noun phrases (role 5).
const char kGrammar[] = R"(
stamp 26/12/14 14:00:00
rule TP agree=3
  - w=4 tpl=-:1
rule SC agree=6
  NP role=6 w=4 tpl=1:21
  VP role=6 w=4 tpl=-:16
  [prd] opt tpl=1:-
rule VP agree=6 root=0 wflags=0x200
  [bev] role=6 w=4
  NP w=4 tpl=0:24
rule VP agree=6 root=0
  [vt1] role=6 w=4
  NP w=4 tpl=0:22
rule NP agree=6 root=1
  [ar4] w=4 tpl=1:30
  [nou] role=6 w=4
rule NP agree=6 root=1
  [POS] w=4 tpl=1:30
  [nou] role=6 w=4
rule NP agree=6 root=0
  [nou] role=6 w=4
rule NP agree=6 root=0
  [nam] role=6 w=4
rule NP agree=6 root=0
  [pn1] role=6 w=4
rule NP agree=5
  NP role=5 w=4 tpl=-:50
  [cco]
  NP role=5 w=4 tpl=-:50
)";

// A noun compound of any length: a chain of noun phrases.
const char kCompound[] = R"(
rule NP agree=6 root=0
  [nou] role=6 w=4
  NP w=4 tpl=0:30
)";

class BuilderTest : public TagFixture {
protected:
    void SetUp() override { load(kPos, kGrammar); }
};

TEST_F(BuilderTest, BestTreesAndCosts) {
    struct Case {
        const char* unit;
        int kind;
        const char* tree;
        int cost;
    };
    // Costs: a blank prefix costs 2, every rule 0, weights 4 pass costs on.
    const Case cases[] = {
        {"this/pn1s is/bevs a/ar4 pen/nous ./prd", 0, "TP(SC(NP(this) VP(is NP(a pen)) .))", 8},
        {"she/pn1s reads/vt1s a/ar4 book/nous", 0, "TP(SC(NP(she) VP(reads NP(a book)) -))", 8},
        // Two singular conjuncts make a plural subject.
        {"a/ar4 cat/nous and/cco a/ar4 dog/nous are/bevp pens/noup", 0,
         "TP(SC(NP(NP(a cat) and NP(a dog)) VP(are NP(pens)) -))", 12},
        // A noun unit takes a noun phrase; a possessive of a noun reads as POS.
        {"a/ar4 pen/nous", 6, "TP(NP(a pen))", 4},
        {"cat's/nous' pen/nous", 6, "TP(NP(cat's pen))", 4},
        // The first person goes with the plural verb form.
        {"I/pn1y read/vt1p pens/noup", 0, "TP(SC(NP(I) VP(read NP(pens)) -))", 6},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(tagUnit(c.unit), c.kind), 0) << c.unit;
        EXPECT_EQ(best(), c.tree) << c.unit;
        EXPECT_EQ(prs_forest().topCost, c.cost) << c.unit;
        EXPECT_FALSE(prs_forest().fallback) << c.unit;
    }
}

// A caller's word list shorter than the unit (a tracer that read the text
// otherwise than the engine) marks the readings it lacks instead of reading
// past its end.
TEST_F(BuilderTest, TreeMarksReadingsWithoutAWord) {
    ASSERT_EQ(run(tagUnit("this/pn1s is/bevs a/ar4 pen/nous ./prd")), 0);
    const PhraseForest& f = prs_forest();
    ASSERT_GT(f.nodeCount, 0);
    EXPECT_EQ(tag_forest_tree(f.nodeCount - 1, {"this", "is"}),
              "TP(SC(NP(this) VP(is NP(? ?)) ?))");
}

TEST_F(BuilderTest, ForestRecordsChildrenWithTheirRolesAndWeights) {
    ASSERT_EQ(run(tagUnit("this/pn1s is/bevs a/ar4 pen/nous ./prd")), 0);
    const PhraseForest& f = prs_forest();
    // Children come before their parents; the top node is last, with rule 0.
    const PhraseAlternative& top = f.alternatives[f.start[f.nodeCount - 1]];
    EXPECT_EQ(top.rule, 0);
    ASSERT_EQ(top.childCount, 1);
    const PhraseChild& sc = f.children[top.firstChild];
    EXPECT_LT(sc.value, f.nodeCount - 1);
    const PhraseAlternative& clause = f.alternatives[f.start[sc.value]];
    ASSERT_EQ(clause.childCount, 3);
    const PhraseChild* kids = f.children + clause.firstChild;
    EXPECT_LT(kids[0].value, sc.value);
    EXPECT_EQ(kids[0].roleBits, 1 * 32 + 4);             // singular subject, weight 4
    EXPECT_EQ(kids[2].value, PHRASE_CHILD_READING | 4);  // the period, reading 4
    EXPECT_EQ(kids[2].roleBits, 0);
}

TEST_F(BuilderTest, AgreementClashFallsBackToPieces) {
    // No clause: "this" (a reading as cheap as its noun phrase) and the verb
    // phrase "are pens" (2 + 2) are the pieces, 50 added for each.
    ASSERT_EQ(run(tagUnit("this/pn1s are/bevp pens/noup")), 0);
    const PhraseForest& f = prs_forest();
    EXPECT_TRUE(f.fallback);
    EXPECT_EQ(best(), "TP(this VP(are NP(pens)))");
    EXPECT_EQ(f.topCost, 2 + 50 + 4 + 50);
    EXPECT_EQ(f.alternatives[f.start[f.nodeCount - 1]].rule, 0);
}

TEST_F(TagFixture, ACategoryWithAttributeOneIsNoPiece) {
    // LS (attribute 0x01, the head of a list) spans "pens . cats" but says
    // nothing alone: the fallback takes its noun phrases and the stop as
    // pieces. Without the attribute LS itself is the longest piece.
    const std::string listHead =
        "rule LS agree=5\n"
        "  NP role=5 w=4 tpl=-:50\n"
        "  [prd]\n"
        "  NP role=5 w=4 tpl=-:50\n";
    const char unit[] = "pens/noup ./prd cats/noup this/pn1s";
    load(std::string(kPos) + "phrase LS 0x01\n", std::string(kGrammar) + listHead);
    ASSERT_EQ(run(tagUnit(unit)), 0);
    EXPECT_TRUE(prs_forest().fallback);
    EXPECT_EQ(best(), "TP(pens . cats this)");
    load(std::string(kPos) + "phrase LS 0\n", std::string(kGrammar) + listHead);
    ASSERT_EQ(run(tagUnit(unit)), 0);
    EXPECT_EQ(best(), "TP(LS(NP(pens) . NP(cats)) this)");
}

TEST_F(BuilderTest, PositionsWithoutPiecesCostFifty) {
    // "tom's" is a possessive of a name without attribute bit 2: it never
    // reaches the forest, and its position adds 50 with no piece.
    ASSERT_EQ(run(tagUnit("tom's/nams' pen/nous"), 6), 0);
    const PhraseForest& f = prs_forest();
    EXPECT_TRUE(f.fallback);
    EXPECT_EQ(best(), "TP(pen)");
    EXPECT_EQ(f.topCost, 50 + 2 + 50);
    for (int i = 0; i < f.childCount; ++i)
        EXPECT_NE(f.children[i].value, PHRASE_CHILD_READING | 0);
}

TEST_F(BuilderTest, UnitKindsWithoutACategoryFallBack) {
    ASSERT_EQ(run(tagUnit("a/ar4 pen/nous"), 2), 0);
    EXPECT_TRUE(prs_forest().fallback);
    EXPECT_EQ(best(), "TP(NP(a pen))");
    EXPECT_EQ(prs_forest().topCost, 4 + 50);
}

TEST_F(BuilderTest, StopDuringThePassSkipsTheFallback) {
    eng_set_stop_probe([] { return 2; });
    EXPECT_EQ(run(tagUnit("this/pn1s are/bevp pens/noup")), ST_STOPPED);
    EXPECT_FALSE(prs_forest().fallback);
    eng_set_stop_probe([] { return 1; });
    EXPECT_EQ(run(tagUnit("a/ar4 pen/nous"), 6), ST_TIMEOUT);
}

TEST_F(BuilderTest, PositionAndReadingLimits) {
    // 255 positions: 127 noun phrases "a pen" and a last "pen" as pieces (a
    // top alternative of 255 pieces would exceed its 254 children).
    std::string words;
    for (int i = 0; i < 127; ++i)
        words += "a/ar4 pen/nous ";
    EXPECT_EQ(run(tagUnit(words + "pen/nous"), 6), 0);
    EXPECT_TRUE(prs_forest().fallback);
    EXPECT_EQ(prs_forest().topCost, 127 * (4 + 50) + 2 + 50);
    EXPECT_EQ(run(tagUnit(words + "a/ar4 pen/nous"), 6), ST_TOO_MANY_POSITIONS);

    std::string readings = "pen/nous";
    for (int i = 1; i < 2049; ++i)
        readings += "|nous";
    EXPECT_EQ(run(tagUnit(readings), 6), ST_SENTENCE_TOO_LONG);
    TagUnit unordered = tagUnit("a/ar4 pen/nous");
    std::swap(unordered.tokens[0], unordered.tokens[1]);
    EXPECT_EQ(run(unordered, 6), ST_SYNTAX);
}

TEST_F(BuilderTest, ChartLimitsGiveTheFullForestStatus) {
    // The unit needs 7 links and 13 children (both clauses, with and without
    // the period, are built).
    const char* unit = "this/pn1s is/bevs a/ar4 pen/nous ./prd";
    struct Case {
        int nodes, links, children, status;
    };
    const Case cases[] = {
        {100, 7, 13, 0},
        {100, 6, 13, ST_FOREST_FULL},
        {100, 7, 12, ST_FOREST_FULL},
        {6, 100, 100, ST_FOREST_FULL},
    };
    for (const Case& c : cases) {
        tag_set_chart_limits(c.nodes, c.links, c.children);
        EXPECT_EQ(run(tagUnit(unit)), c.status) << c.links << " " << c.children;
    }
}

// Compaction drops the alternatives no node reaches and packs the children,
// keeping every node's list as it was.
TEST_F(BuilderTest, CompactionKeepsEveryReachedAlternative) {
    ASSERT_EQ(run(tagUnit("a/ar4 cat/nous and/cco a/ar4 dog/nous are/bevp pens/noup")), 0);
    TagState& s = tag_state();
    auto lists = [&s] {
        std::vector<std::vector<int>> out;
        for (int n = 0; n < s.nodeCount; ++n) {
            std::vector<int> list;
            for (int l = s.nodes[n].firstLink; l != TAG_NONE; l = s.links[l].next) {
                list.push_back(s.links[l].rule * 100000 + s.links[l].cost);
                for (int i = 0; i < tag_link_child_count(s, l); ++i)
                    list.push_back(s.children[s.links[l].firstChild + i].value);
            }
            out.push_back(list);
        }
        return out;
    };
    // Unlink the first stored alternative from its node: nothing reaches it.
    int owner = -1;
    for (int n = 0; n < s.nodeCount; ++n)
        if (s.nodes[n].firstLink == 0)
            owner = n;
    ASSERT_GE(owner, 0);
    s.nodes[owner].firstLink = s.links[0].next;
    int dropped = tag_link_child_count(s, 0);
    int links = s.linkCount, kids = s.childCount;
    auto before = lists();
    ASSERT_EQ(tag_compact(s, 0, 0), 0);
    EXPECT_EQ(s.linkCount, links - 1);
    EXPECT_EQ(s.childCount, kids - dropped);
    EXPECT_EQ(lists(), before);
    // No room is made when every alternative is reached.
    tag_set_chart_limits(TAG_PHRASE_NODE_ENTRIES, s.linkCount, s.childCount);
    EXPECT_EQ(tag_compact(s, 1, 0), -4);
    EXPECT_EQ(tag_compact(s, 0, 1), -5);
}

class LongUnitTest : public TagFixture {
protected:
    void SetUp() override { load(kPos, std::string(kGrammar) + kCompound); }
};

TEST_F(LongUnitTest, SecondReadingsArePrunedByPrefixCost) {
    // A verb phrase spans the unit only through the verb reading of the first
    // word, which ends where its noun reading does.
    struct Case {
        int positions;
        const char* verb;
        bool verbPhrase;
    };
    const Case cases[] = {
        {30, "?vt1s", true},  {31, "?vt1s", false}, {31, "=vt1s", true},
        {30, "*vt1s", false}, {31, "@vt1s", true},
    };
    for (const Case& c : cases) {
        std::string words = std::string("pens/nous|") + c.verb;
        for (int i = 1; i < c.positions; ++i)
            words += " pen/nous";
        ASSERT_EQ(run(tagUnit(words), 11), 0) << c.positions << c.verb;
        EXPECT_EQ(!prs_forest().fallback, c.verbPhrase) << c.positions << c.verb;
    }
}

// A node that gets cheaper after a parent used it lowers that parent.
TEST_F(TagFixture, CheaperAlternativeLowersItsParents) {
    const char grammar[] = R"(
stamp 26/12/14 14:00:00
rule TP agree=3
  - w=4 tpl=-:1
rule SC agree=6
  NP role=6 w=4 tpl=-:21
rule NP agree=6 cost=3
  [pn1] role=6 w=4
rule DB agree=6
  [nou] role=6 w=4
rule NP agree=6
  DB role=6 w=4
)";
    load(kPos, grammar);
    // The pronoun reading comes first and makes the noun phrase at 30 + 2;
    // the clause is built on it; then the noun reading's DB gives the same
    // noun phrase at 2.
    ASSERT_EQ(run(tagUnit("w/pn1s|nous")), 0);
    EXPECT_EQ(prs_forest().topCost, 2);
    EXPECT_EQ(best(), "TP(SC(NP(DB(w))))");
}

// A reading whose name has attribute bit 3 needs a later AV2 reading whose
// sense features meet the features of its own D slot, directly or inside a
// DB phrase. The readings come from records compiled into the sentence pool.
class Av2Test : public TagFixture {
protected:
    void TearDown() override {
        rec_close();
        cname_free();
        TagFixture::TearDown();
    }
};

TEST_F(Av2Test, NeedsAMatchingAv2ReadingLater) {
    const char direct[] = R"(
rule NP agree=6 root=1
  [avq] w=4 tpl=1:30
  [nou] role=6 w=4
  [AV2] w=4 tpl=1:30
)";
    const char throughDb[] = R"(
rule DB agree=3 root=0
  [AV2] w=4
rule NP agree=6 root=1
  [avq] w=4 tpl=1:30
  [nou] role=6 w=4
  DB w=4 tpl=1:30
)";
    struct Case {
        const char* rules;
        const char* av2Features;
        bool spans;
    };
    const Case cases[] = {
        {direct, "HUMAN", true},
        {direct, "ANIMAL", false},
        {throughDb, "HUMAN", true},
        {throughDb, "ANIMAL", false},
    };
    ASSERT_EQ(cname_load(dir_.write("sys.ft", "|codes\nANIMAL 4608\nHUMAN 5120\n").c_str()), 0);
    ASSERT_EQ(rec_pool_init(nullptr, 0), 0);
    for (const Case& c : cases) {
        load(kPos, std::string(kGrammar) + c.rules);
        dic_new_sentence();
        const char* needs = " avq:::: {} [DN<HUMAN>]";
        std::string gives = " AV2:::" + std::string(c.av2Features) + ": {}";
        const char* givesLine = gives.c_str();
        int needsId = dic_add_text_record("quite", 'D', &needs, 1);
        int givesId = dic_add_text_record("too", 'D', &givesLine, 1);
        ASSERT_GE(needsId, 0);
        ASSERT_GE(givesId, 0);
        TagUnit u = tagUnit("quite/avq pen/nous too/AV2");
        for (int i : {0, 2}) {
            u.tokens[i].kind = DIC_KIND_TEXT;
            u.tokens[i].id = uint32_t(i == 0 ? needsId : givesId);
        }
        ASSERT_EQ(run(u, 6), 0) << c.av2Features;
        EXPECT_EQ(!prs_forest().fallback, c.spans) << c.rules << c.av2Features;
    }
}

TEST_F(Av2Test, MissingRecordsGiveTheirDictionaryStatus) {
    load(kPos, kGrammar);
    ASSERT_EQ(rec_pool_init(nullptr, 0), 0);
    dic_new_sentence();
    struct Case {
        uint8_t kind;
        int status;
    };
    const Case cases[] = {{0x80, ST_SYSTEM_DICT}, {0x10, ST_USER_DICT}, {' ', ST_LEARN_DICT}};
    for (const Case& c : cases) {
        TagUnit u = tagUnit("too/AV2");
        u.tokens[0].kind = c.kind;
        u.tokens[0].id = 12345;
        EXPECT_EQ(run(u, 9), c.status) << int(c.kind);
    }
}

}  // namespace
