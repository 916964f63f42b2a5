// The search over small fixture grammars: the n-best list with its
// threshold and ties, marked parses, the stop probe, and the statuses of the
// limits and of malformed templates.
#include <gtest/gtest.h>

#include "engine/stages/services.h"
#include "parse_fixture.h"

namespace {

const char kPos[] = R"(
group N -
group Z -
prefix '+' 0
prefix ' ' 2
cost 0
cost 1
cost 5
phrase TP 0
phrase SC 0x80
phrase XX 0
phrase YY 0
phrase ZZ 0
phrase WW 0
phrase GG 0
category 0 'z' 0
category 1 '1' 0
category 16 'V' 3
category 21 'S' 4
category 30 'A' 0
category 60 '<' 0
name aaa N 0x00
name bbb N 0x00
name ccc N 0x00
name ddd N 0x00
name eee N 0x00
name fff N 0x00
name ggg N 0x00
name hhh N 0x00
name iii N 0x00
name jjj N 0x00
family 4.1 aaa:0
family 4.2 bbb:0
family 4.3 ccc:0
family 4.4 ddd:0
family 4.5 eee:0
family 4.6 fff:0
family 4.7 ggg:0
family 4.8 hhh:0
family 4.9 iii:0
family 4.10 jjj:0
)";

// XX: one word read three ways, dearer by rule cost (search scores 0, 1, 5).
// YY hangs a word under an optional element that is left empty; ZZ leaves a
// gap that nothing above accepts; SC over ggg and WW leaves a gap next to a
// verb group that is not its parent's first child; SC over iii and GG
// expands GG in place (a group) instead of making it a verb group node. SC
// over jjj and six XX has 3^6 trees.
const char kGrammar[] = R"(
stamp 26/12/14 19:00:00
rule TP agree=3
  - w=4 tpl=-:1
rule SC agree=3 root=0
  XX w=4
rule SC agree=3 root=0
  YY w=4
rule SC agree=3 root=0
  ZZ w=4
rule SC agree=3 root=-
  [ggg] w=4 tpl=-:21
  WW w=4 tpl=-:16
rule SC agree=3 root=-
  [iii] w=4 tpl=-:21
  GG attr=128 w=4 tpl=-:16
rule SC agree=3 root=0
  [jjj] w=4
  XX w=4
  XX w=4
  XX w=4
  XX w=4
  XX w=4
  XX w=4
rule GG agree=3 root=-
  [aaa] w=4 tpl=-:30
  [hhh] w=4 tpl=-:16
rule XX agree=3 root=0
  [aaa] w=4
rule XX agree=3 cost=1 root=0
  [bbb] w=4
rule XX agree=3 cost=2 root=0
  [ccc] w=4
rule YY agree=3 root=-
  [eee] w=4 tpl=1:21
  [ddd] opt w=0 tpl=-:30
rule ZZ agree=3 root=0
  [fff] w=4
  [ddd] opt w=0 tpl=-:60
rule WW agree=3 root=0
  [hhh] w=4
  [ddd] opt w=0 tpl=-:60
)";

const char kThreeWays[] = "w/aaa|bbb|ccc";

class SearchTest : public ParseFixture {
protected:
    // The search's own behaviour: its trees are recorded as they stand
    // (the fixture's words have no dictionary records to complete them with).
    void SetUp() override {
        loadParser(kPos, kGrammar);
        prs_set_completion(prs_record_working_tree);
    }
};

// A completion that records a bare record with scripted scores and marks,
// one per finished tree.
struct Script {
    std::vector<int> scores;
    std::vector<uint32_t> marks;
    int calls = 0;
    uint16_t nodes = 0;  // node entries of each record (left unwritten)
};
Script g_script;

int scripted(int base) {
    Script& s = g_script;
    int i = s.calls++;
    ParseHeader header{s.nodes, 0, 0, uint16_t(s.scores[i]), 0, 0, 0};
    uint32_t size = parse_record_size(header);
    auto* h = reinterpret_cast<ParseHeader*>(prs_reserve_record(size));
    if (!h)
        return -12;
    *h = header;
    uint32_t mark = i < int(s.marks.size()) ? s.marks[i] : 0;
    prs_keep_result(s.scores[i], base, mark, reinterpret_cast<uint8_t*>(h), size);
    return 0;
}

TEST_F(SearchTest, KeepsTheBestWithTiesUnderTheThreshold) {
    struct Case {
        const char* what;
        int n;
        std::vector<int> scores;  // by finished tree; empty: the search's own scores
        std::vector<uint32_t> marks;
        std::vector<int> returned;  // header scores, best first
        int trees;                  // trees completed
    };
    const Case cases[] = {
        // The first parse sets the threshold: dearer alternatives are not tried.
        {"n = 1, search scores", 1, {}, {}, {2}, 0},
        {"n = 2, search scores", 2, {}, {}, {2, 3}, 0},
        {"n = 1, a dearer parse is refused", 1, {5, 7, 9}, {}, {5}, 3},
        {"n = 1, ties stay", 1, {5, 5, 9}, {}, {5, 5}, 3},
        {"n = 1, a better parse replaces the kept one", 1, {7, 5, 5}, {}, {5, 5}, 3},
        {"n = 2, the worse of three goes", 2, {6, 4, 5}, {}, {4, 5}, 3},
        {"a marked parse yields to an unmarked one", 3, {4, 6, 9}, {1, 0, 1}, {6}, 3},
        {"a marked parse alone is returned", 1, {4}, {1}, {4}, 2},
    };
    for (const Case& c : cases) {
        if (!c.scores.empty()) {
            // Trees past the script score 9999, which the list refuses.
            g_script = Script{c.scores, c.marks};
            g_script.scores.resize(3, 9999);
            prs_set_completion(scripted);
        } else {
            prs_set_completion(prs_record_working_tree);
        }
        int got = parse(kThreeWays, c.n);
        ASSERT_EQ(got, int(c.returned.size())) << c.what;
        for (int i = 0; i < got; ++i)
            EXPECT_EQ(record(i)->score, c.returned[i]) << c.what << " #" << i;
        if (c.trees) {
            EXPECT_EQ(g_script.calls, c.trees) << c.what;
        }
    }
}

int stopAfterTwoParses() {
    return g_script.calls >= 2 ? 2 : 0;
}

TEST_F(SearchTest, AStopKeepsTheParsesRecordedSoFar) {
    g_script = Script{{5, 6, 7}, {}};
    prs_set_completion(scripted);
    eng_set_stop_probe(stopAfterTwoParses);
    EXPECT_EQ(parse(kThreeWays), 2);
    EXPECT_EQ(prs_last_code(), -3001);
    EXPECT_EQ(record(0)->score, 5);
    EXPECT_EQ(record(1)->score, 6);
    // Stopped before any parse: the stop's status.
    eng_set_stop_probe(nullptr);
    ASSERT_EQ(run(tagUnit(kThreeWays)), 0);
    g_script = Script{{5, 6, 7}, {}};
    g_script.calls = 2;
    eng_set_stop_probe(stopAfterTwoParses);
    EXPECT_EQ(parseBuilt(10), -3001);
}

int refuseEvery(int) {
    ++g_script.calls;
    return PRS_REFUSED;
}

TEST_F(SearchTest, CompletesAtMostTheTreeBudget) {
    // 729 trees under the threshold, none kept: the search ends after the
    // budget with no parse.
    g_script = Script{};
    prs_set_completion(refuseEvery);
    const char* const kSix =
        "j/jjj w/aaa|bbb|ccc w/aaa|bbb|ccc w/aaa|bbb|ccc w/aaa|bbb|ccc "
        "w/aaa|bbb|ccc w/aaa|bbb|ccc";
    EXPECT_EQ(parse(kSix, 1), ST_SYNTAX);
    EXPECT_EQ(g_script.calls, PRS_TREE_MAX);
    EXPECT_EQ(prs_last_code(), 0);
    // Trees that are kept tighten the threshold long before the budget.
    g_script = Script{std::vector<int>(PRS_TREE_MAX, 9), {}};
    prs_set_completion(scripted);
    EXPECT_EQ(parse(kSix, 1), 10);
    EXPECT_LT(g_script.calls, PRS_TREE_MAX);
}

TEST_F(SearchTest, KeptRecordsMoveUpWhenTheScratchRunsOut) {
    // Records of almost 70000 bytes: the third does not fit behind the second
    // until the dropped first one's room is reclaimed.
    g_script = Script{{7, 5, 5}, {}, 0, 4374};
    prs_set_completion(scripted);
    area_.resize(0x30000);
    ASSERT_EQ(parse(kThreeWays, 1), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(record(i)->score, 5);
        EXPECT_EQ(record(i)->nodeCount, 4374);
    }
    // A record larger than the scratch ends the search; nothing was kept.
    g_script = Script{{5}, {}, 0, 0xFFFF};
    g_script.scores.resize(3, 9999);
    EXPECT_EQ(parse(kThreeWays, 1), ST_NO_MEMORY);
    EXPECT_EQ(prs_last_code(), -12);
}

TEST_F(SearchTest, Statuses) {
    TagUnit u = tagUnit("w/aaa");
    uint8_t* area = area_.data();
    EXPECT_EQ(prs_parse(1, u.tokens.data(), 0, area, PARSE_AREA_SIZE), -13);
    std::vector<TokenRecord> many(READING_MAX + 1, u.tokens[0]);
    EXPECT_EQ(prs_parse(1, many.data(), int(many.size()), area, PARSE_AREA_SIZE), -10);

    struct Case {
        const char* unit;
        int code;
    };
    const Case cases[] = {
        {"w/eee", -11},  // its parent position was left empty
        {"w/fff", -7},   // neither the clause nor the root takes the gap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.unit), ST_SYNTAX) << c.unit;
        EXPECT_EQ(prs_last_code(), c.code) << c.unit;
    }
    // A record larger than the area is not copied.
    ASSERT_EQ(run(tagUnit("w/aaa")), 0);
    EXPECT_EQ(prs_parse(1, unit_.tokens.data(), 1, area, 8), ST_SYNTAX);
}

TEST_F(SearchTest, TreesFollowTheTemplates) {
    struct Case {
        const char* unit;
        const char* tree;
    };
    const Case cases[] = {
        {kThreeWays, "z(1(w))"},
        // The gap goes before the verb group, inside the clause.
        {"g/ggg h/hhh", "z(1(S(g) < V(h)))"},
        // The group's positions hang under the clause's own node.
        {"i/iii a/aaa h/hhh", "z(1(S(i) A(a) V(h)))"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(tagUnit(c.unit)), 0) << c.unit;
        captureTrees();
        ASSERT_EQ(parseBuilt(1), 1) << c.unit;
        ASSERT_EQ(s_trees.size(), 1u) << c.unit;
        EXPECT_EQ(s_trees[0], c.tree) << c.unit;
    }
}

}  // namespace
