// Parse completion over working trees built by hand: the limits that end
// the search (parse nodes, word leaves, scratch room, argument entries) and
// the form flags the flag passes give the nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dict/records/record.h"
#include "engine/prs/equiv.h"
#include "engine/prs/search_internal.h"
#include "parse_fixture.h"

namespace complete_tree_test {

// Template categories of the trees below.
constexpr int kRoot = 0, kClause = 1, kClause2 = 2, kAdverbial = 8, kPrep = 10, kAdverb = 11,
              kVerb = 16, kSubject = 21, kObject = 22, kNounComplement = 24, kModifier = 30,
              kQuotation = 34, kWrapper = 36, kComma = 42, kConjunct = 50, kLeaf = 255;

class CompleteTreeTest : public ParseFixture {
protected:
    void SetUp() override {
        loadParser(repoFile("data/pos/pos.def"), repoFile("data/pos/grammar.rul"));
    }

    // A working node under parent (-1: none), after its earlier siblings;
    // with entry lines it carries a word leaf of that part-of-speech name
    // whose record is built from the lines.
    int node(int parent, int category, const char* name = nullptr,
             const std::vector<const char*>& lines = {}) {
        int k = add(parent, uint8_t(category), 0xFFFF);
        if (name)
            add(k, kLeaf, reading(name, lines));
        return k;
    }
    // Nodes are linked at the head of their parent's chain: the chains run
    // right to left, as the search leaves them.
    int add(int parent, uint8_t category, uint16_t readingIndex) {
        PrsWorkNode* work = prs_work().nodes;
        int k = count_++;
        work[k] = PrsWorkNode{uint16_t(parent < 0 ? PRS_REF_NONE : parent),
                              PRS_REF_NONE,
                              PRS_REF_NONE,
                              readingIndex,
                              0,
                              category,
                              0,
                              {}};
        if (parent >= 0) {
            work[k].nextSibling = work[parent].firstChild;
            work[parent].firstChild = uint16_t(k);
        }
        return k;
    }
    uint16_t reading(const char* name, const std::vector<const char*>& lines) {
        auto record = std::make_unique<uint8_t[]>(REC_MAX_SIZE);
        EXPECT_GT(
            dic_build_record("w", 'N', lines.data(), int(lines.size()), record.get(), REC_MAX_SIZE),
            0)
            << name;
        auto token = std::make_unique<TokenRecord>();
        std::string prefixed = std::string(" ") + name;
        *token = TokenRecord{0, 1, uint16_t(pos_code_prefixed(prefixed.c_str())), 0, 0, 0, 0, 0};
        ReadingEntry& r = prs_work().readings[readings_];
        r = ReadingEntry{token.get(), nullptr, 0, 0, 0, READING_NOT_LOADED};
        EXPECT_EQ(prs_attach_record(&r, record.get()), 0);
        records_.push_back(std::move(record));
        tokens_.push_back(std::move(token));
        return uint16_t(readings_++);
    }

    // Completes the tree, of which the search counted the first counted
    // nodes (all when negative), behind kept records of 14000 bytes each:
    // prs_complete's status.
    int complete(int counted = -1, int keptRecords = 0) {
        PrsSearch& s = prs_search();
        s.n = PRS_RESULT_MAX;
        prs_results_reset(s);
        for (int i = 0; i < keptRecords; ++i) {
            uint8_t* at = prs_reserve_record(14000);
            EXPECT_NE(at, nullptr);
            if (!at || prs_keep_result(0, 0, 0, at, 14000) != 1)
                return -99999;
        }
        s.nodeCount = counted < 0 ? count_ : counted;
        s.agendaCount = 0;
        return prs_complete(0);
    }
    // The node flags of working node k in the completed record.
    uint32_t flags(int k) {
        auto* h = const_cast<ParseHeader*>(prs_completed_record());
        return parse_nodes(h)[recordIndex(0, k, 0)].formFlags;
    }
    // Template nodes are recorded in the order a depth-first walk from the
    // root meets them, leaves left out: the record index of working node k.
    int recordIndex(int w, int k, int at) {
        if (w == k)
            return at;
        const PrsWorkNode* work = prs_work().nodes;
        std::vector<int> kids;
        for (uint16_t c = work[w].firstChild; c != PRS_REF_NONE; c = work[c].nextSibling)
            kids.insert(kids.begin(), c);
        int next = at + 1;
        for (int c : kids) {
            if (work[c].category == kLeaf)
                continue;
            if (int found = recordIndex(c, k, next); found >= 0)
                return found;
            next += size(c);
        }
        return -1;
    }
    int size(int w) {
        const PrsWorkNode* work = prs_work().nodes;
        int total = 1;
        for (uint16_t c = work[w].firstChild; c != PRS_REF_NONE; c = work[c].nextSibling)
            if (work[c].category != kLeaf)
                total += size(c);
        return total;
    }

    int count_ = 0;
    int readings_ = 0;
    std::vector<std::unique_ptr<uint8_t[]>> records_;
    std::vector<std::unique_ptr<TokenRecord>> tokens_;
};

TEST_F(CompleteTreeTest, LimitsEndTheSearchWithTheirStatus) {
    // Eight optional slots that find no filler: every word's one entry
    // wins with eight arguments, left out.
    const std::vector<const char*> eightSlots = {
        " nous:::: {語} ([ON])([ON])([ON])([ON])([ON])([ON])([ON])([ON])"};
    struct Case {
        const char* what;
        int templateNodes;  // the root and modifiers under it
        int words;          // of the modifiers, those with a word of eightSlots
        bool uncountedLeaf;
        int keptRecords;
        int status;
    };
    const Case cases[] = {
        {"512 parse nodes", 512, 0, false, 0, 0},
        {"513 parse nodes", 513, 0, false, 0, -2},
        {"a word leaf the search did not count", 2, 0, true, 0, -9},
        {"nine kept records leave room", 2, 0, false, 9, 0},
        {"ten kept records fill the scratch", 2, 0, false, 10, -12},
        {"1024 arguments", 129, 128, false, 0, 0},
        {"1032 arguments", 130, 129, false, 0, PRS_ARGUMENTS_FULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        count_ = 0;
        readings_ = 0;
        int root = node(-1, kRoot);
        for (int i = 1; i < c.templateNodes; ++i)
            node(root, kModifier, i <= c.words ? "nous" : nullptr, eightSlots);
        int counted = count_;
        if (c.uncountedLeaf)  // under the first modifier, past the counted nodes
            add(root + 1, kLeaf, reading("nous", {" nous:::: {語}"}));
        EXPECT_EQ(complete(counted, c.keptRecords), c.status);
    }
}

TEST_F(CompleteTreeTest, FlagPassesMarkTheNodes) {
    // Word bit 3 comes from the dictionary flag $, code flags from the
    // inflection slot of a verb's code (4 past participle, 5 past, 6 -ing).
    const std::vector<const char*> plain = {" nous:::: {語}"};
    const std::vector<const char*> dollar = {" av1:$::: {語}"};
    struct Case {
        const char* what;
        uint32_t flag;
        bool expected;
    };
    count_ = 0;
    int root = node(-1, kRoot);
    int clause = node(root, kClause);
    // A past verb: its clause takes its flags.
    int verb = node(clause, kVerb, "vt1c", {" vt1c:::: {見た}"});
    node(verb, kSubject, "nous", plain);
    // Participles as modifiers: past participle 0x2000, -ing 0x4000; a past
    // participle elsewhere gets neither.
    int participle = node(verb, kModifier, "pt1", {" pt1:::: {見られた}"});
    int ing = node(verb, kModifier, "rt1", {" rt1:::: {見ている}"});
    int bare = node(verb, kSubject, "pt1", {" pt1:::: {見られた}"});
    // A quotation passes its flags up; a wrapper keeps its children's.
    int quoted = node(clause, kNounComplement);
    node(quoted, kQuotation, "vt1c", {" vt1c:::: {言った}"});
    int wrapper = node(clause, kWrapper);
    node(wrapper, kQuotation, "vt1c", {" vt1c:::: {言った}"});
    // A clause of category 2 under a preposition.
    int pp = node(clause, kPrep, "pre", {" pre:::: {で}"});
    int inner = node(pp, kClause2);
    node(inner, kVerb, "vi1s", {" vi1s:::: {走る}"});
    // A word with bit 3 under an adverbial: the adverbial's verb is marked.
    int adverbial = node(clause, kAdverbial);
    int adverbialVerb = node(adverbial, kVerb, "vi1s", {" vi1s:::: {走る}"});
    node(adverbial, kModifier, "av1", dollar);
    ASSERT_EQ(complete(), 0);

    const Case cases[] = {
        {"past verb", 0x10000, true},
        {"clause over a past verb", 0x10000, true},
        {"past participle modifier", 0x2000, true},
        {"-ing modifier", 0x4000, true},
        {"past participle as subject", 0x2000, false},
        {"node over a quotation", 0x10000, true},
        {"wrapper over a quotation", 0x10000, false},
        {"clause under a preposition", 0x800000, true},
        {"verb of an adverbial with a $ word", 0x100000, true},
    };
    const int nodes[] = {verb,   clause,  participle, ing,          bare,
                         quoted, wrapper, inner,      adverbialVerb};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ((flags(nodes[i]) & cases[i].flag) != 0, cases[i].expected);
    }
}

TEST_F(CompleteTreeTest, ScopeWordInvertsTheNegationMarkOfItsScope) {
    // "not" (dictionary flag N) somewhere under a clause; the nodes marked
    // negated afterwards are its scope and what took the scope's flags (a
    // clause takes its verb group's).
    const std::vector<const char*> scopeWord = {" av1:N::: {ない}"};
    const std::vector<const char*> plain = {" nous:::: {語}"};
    const std::vector<const char*> focus = {" adj:#::: {だけ}"};  // a focus word (word flag 0x10)
    struct Case {
        const char* what;
        // Builds the tree under the clause: the working nodes expected marked.
        std::function<std::vector<int>(int clause)> build;
    };
    const Case cases[] = {
        {"an adverb in a verb group: the verb group",
         [&](int clause) {
             int verb = node(clause, kVerb, "vi1s", plain);
             node(verb, kAdverb, "av1", scopeWord);
             return std::vector<int>{clause, verb};
         }},
        {"after a comma: its own node",
         [&](int clause) {
             int comma = node(clause, kComma);
             return std::vector<int>{node(comma, kModifier, "av1", scopeWord)};
         }},
        {"a modifier of an adverbial: its own node",
         [&](int clause) {
             int adverbial = node(clause, kAdverbial);
             return std::vector<int>{node(adverbial, kModifier, "av1", scopeWord)};
         }},
        {"an adverb of an adverbial: the clause's verb group",
         [&](int clause) {
             int verb = node(clause, kVerb, "vi1s", plain);
             int adverbial = node(clause, kAdverbial);
             node(adverbial, kAdverb, "av1", scopeWord);
             return std::vector<int>{clause, verb};
         }},
        {"in a conjunct of a wrapper: the conjunct",
         [&](int clause) {
             int wrapper = node(clause, kWrapper);
             int conjunct = node(wrapper, kConjunct);
             node(conjunct, kModifier, "av1", scopeWord);
             node(wrapper, kConjunct, "nous", plain);
             return std::vector<int>{conjunct};
         }},
        {"beside an object with a focus word: the object's first conjunct",
         [&](int clause) {
             int verb = node(clause, kVerb, "vt1s", plain);
             node(verb, kAdverb, "av1", scopeWord);
             int object = node(verb, kObject);
             int first = node(object, kConjunct, "nous", plain);
             node(object, kConjunct, "nous", plain);
             node(object, kModifier, "adj", focus);
             return std::vector<int>{first};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        count_ = 0;
        readings_ = 0;
        int clause = node(node(-1, kRoot), kClause);
        std::vector<int> expected = c.build(clause);
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(complete(), 0);
        std::vector<int> marked;
        for (int k = 0; k < count_; ++k)
            if (prs_work().nodes[k].category != kLeaf && (flags(k) & 0x40000))
                marked.push_back(k);
        EXPECT_EQ(marked, expected);
    }
}

}  // namespace complete_tree_test
