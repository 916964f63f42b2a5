// Parse completion over the shipped grammar: the role table of the finished
// tree, the sentence code of the unit's rule, the rule word flags, the
// equivalents chosen per word and the header's score.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dict/entry/layout.h"
#include "dict/records/record.h"
#include "engine/stages/services.h"
#include "parse_fixture.h"

namespace {

using Lexicon = std::map<std::string, std::vector<const char*>>;

class CompleteTest : public ParseFixture {
protected:
    void SetUp() override {
        load(repoFile("data/pos/pos.def"), repoFile("data/pos/grammar.rul"));
        std::string ft = std::string(SUITE_STAGE_DIR) + "/sys/sys.ft";
        cname_free();
        ASSERT_EQ(cname_load(ft.c_str()), ST_OK);
        ASSERT_EQ(prs_init(ft.c_str()), ST_OK);
        install();
    }
    void install() {
        ASSERT_EQ(rec_pool_init(nullptr, 0), 0);
        s_self = this;
        prs_set_completion(hook);
    }
    void TearDown() override {
        rec_close();
        ParseFixture::TearDown();
    }

    // Tags the unit, gives every token a record compiled from the lexicon's
    // lines for its word (a word the lexicon lacks gets a record whose field
    // lies past its one sense: a reading without entries, which adds no fit)
    // and parses it with completion: prs_parse's result.
    int complete(const std::string& unit, const Lexicon& lexicon = {}, int kind = 0) {
        dic_new_sentence();
        if (run(tagUnit(unit), kind) != 0)
            return -99999;
        for (std::size_t i = 0; i < unit_.tokens.size(); ++i) {
            TokenRecord& t = unit_.tokens[i];
            auto found = lexicon.find(unit_.words[i]);
            char name[POS_NAME_SIZE];
            std::string plain = " " + std::string(pos_name(t.code >> 4, name)) + ":::: {語}";
            std::vector<const char*> lines{plain.c_str()};
            t.field = 255;
            if (found != lexicon.end()) {
                lines = found->second;
                t.field = 0;
            }
            int id =
                dic_add_text_record(unit_.words[i].c_str(), 'N', lines.data(), int(lines.size()));
            EXPECT_GE(id, 0) << unit_.words[i];
            t.kind = DIC_KIND_TEXT;
            t.id = uint32_t(id);
        }
        s_roles.clear();
        s_bases.clear();
        return parseBuilt(1);
    }

    // Records each completed parse's role entries, sorted:
    // "letter(word)=role class:governing word" for every node given a role.
    static int hook(int score) {
        s_bases.push_back(score);
        int st = prs_complete(score);
        if (st >= 0)
            s_roles = s_self->roles();
        return st;
    }
    std::string roles() {
        std::vector<std::string> entries;
        const ParseHeader* h = prs_completed_record();
        const ParseNode* nodes = parse_nodes(const_cast<ParseHeader*>(h));
        const ParseWord* words = parse_words(const_cast<ParseHeader*>(h));
        for (int n = 0; n < h->nodeCount; ++n) {
            const PrsRoleEntry& r = prs_work().roles[n];
            if (!r.set)
                continue;
            std::string e(1, char(nodes[n].category));
            if (nodes[n].hasWord)
                e += "(" + wordText(words[nodes[n].word]) + ")";
            e += "=" + std::string(1, char(r.role)) + char(r.cls);
            if (r.governingWord)
                e += ":" + wordText(*r.governingWord);
            entries.push_back(e);
        }
        std::sort(entries.begin(), entries.end());
        std::string out;
        for (const std::string& e : entries)
            out += (out.empty() ? "" : " ") + e;
        return out;
    }
    // The record's tree in text order: output letter, [words], (children).
    std::string tree(const ParseHeader* h, int n = 0) const {
        auto* header = const_cast<ParseHeader*>(h);
        const ParseNode* nodes = parse_nodes(header);
        std::string out(1, char(nodes[n].category));
        std::string words;
        for (int i = 0; i < h->wordCount; ++i)
            if (parse_words(header)[i].node == n)
                words += (words.empty() ? "" : " ") + wordText(parse_words(header)[i]);
        if (!words.empty())
            out += "[" + words + "]";
        if (nodes[n].firstChild == PARSE_NONE)
            return out;
        std::vector<std::pair<int, std::string>> kids;
        for (int c = nodes[n].firstChild; c != PARSE_NONE; c = nodes[c].nextSibling)
            kids.emplace_back(firstReading(h, c), tree(h, c));
        std::stable_sort(kids.begin(), kids.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out += "(";
        for (const auto& k : kids)
            out += (&k == &kids[0] ? "" : " ") + k.second;
        return out + ")";
    }
    // The first reading under the node (the chains keep the search's order).
    static int firstReading(const ParseHeader* h, int n) {
        auto* header = const_cast<ParseHeader*>(h);
        int first = 0xFFFF;
        for (int i = 0; i < h->wordCount; ++i)
            if (parse_words(header)[i].node == n)
                first = std::min<int>(first, parse_words(header)[i].reading);
        for (int c = parse_nodes(header)[n].firstChild; c != PARSE_NONE;
             c = parse_nodes(header)[c].nextSibling)
            first = std::min(first, firstReading(h, c));
        return first;
    }
    std::string wordText(const ParseWord& w) const {
        return w.reading == PARSE_NO_INDEX ? "?" : unit_.words[w.reading];
    }
    static inline CompleteTest* s_self = nullptr;
    static inline std::string s_roles;
    static inline std::vector<int> s_bases;  // the search's scores handed to completion
};

TEST_F(CompleteTest, RoleEntriesOfTheConstructionSentences) {
    // Subjects and objects govern themselves (class N), a noun complement is
    // C/N and an adjective complement C/A; a verb group, an adverb and a
    // prepositional phrase under a verb group take no role outside a clause
    // of category 8 or 5; a coordination's class-N node is governed by its
    // last conjunct.
    struct Case {
        const char* unit;
        const char* roles;
    };
    const Case cases[] = {
        {"She/pn1s reads/vt1s a/ar4 book/nous ./prd",
         "1=1C A(a)=AA:a O(book)=ON:book S(She)=SN:She z=zC"},
        {"This/pn1s is/bevs a/ar4 pen/nous ./prd",
         "1=1C A(a)=AA:a C(pen)=CN:pen S(This)=SN:This z=zC"},
        {"He/pn1s runs/vi1s quickly/av1 ./prd", "1=1C S(He)=SN:He z=zC"},
        {"He/pn1s walked/vi1c to/pre the/ar2 station/nous ./prd",
         "1=1C A(the)=AA:the O(station)=ON:station P(to)=PN:to S(He)=SN:He z=zC"},
        {"Tom/nams and/cco Mary/nams are/bevp happy/adj and/cco healthy/adj ./prd",
         "*(Mary)=SN:Mary *(Tom)=SN:Tom *(happy)=CA:happy *(healthy)=CA:healthy 1=1C C=CA "
         "S=SN:Mary z=zC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ASSERT_EQ(complete(c.unit), 1);
        EXPECT_EQ(s_roles, c.roles);
    }
}

TEST_F(CompleteTest, NestedConjunctsAreFlattened) {
    // "Tom and Mary and John": the coordination rule nests a coordination as
    // a conjunct; its conjuncts join the outer ones in its place.
    ASSERT_GE(complete("Tom/nams and/cco Mary/nams and/cco John/nams are/bevp happy/adj ./prd"), 1);
    EXPECT_EQ(tree(record(0)),
              "z(1(V[are](S(*[Tom] &[and] *[Mary] &[and] *[John]) C[happy]) Y[.]))");
    EXPECT_EQ(s_roles,
              "*(John)=SN:John *(Mary)=SN:Mary *(Tom)=SN:Tom 1=1C C(happy)=CA:happy "
              "S=SN:John z=zC");
}

TEST_F(CompleteTest, SentenceCodeComesFromTheUnitsRule) {
    struct Case {
        int kind;
        const char* unit;
        int code;
    };
    const Case cases[] = {
        {0, "She/pn1s swims/vi1s ./prd", 0},
        {6, "the/ar2 old/adj books/noup", 124},
        {11, "reads/vt1s|noup a/ar4 book/nous", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ASSERT_EQ(complete(c.unit, {}, c.kind), 1);
        EXPECT_EQ(record(0)->sentenceCode, c.code);
    }
}

// Coordinations of three conjuncts between separators, or of two: a
// conjunct is a plain word (weight 0), a word under a node of category 5
// (weight 1) or 7 (weight 2); a modifier may stand between a conjunct and a
// separator. A subject word followed by a separator and a lone conjunct
// (CM) that goes on with a node of category 5, under the clause or under a
// preposition.
const char kCoordinationPos[] = R"(
group N -
group V -
group Z -
prefix '+' 0
prefix ' ' 2
cost 0
phrase TP 0
phrase SC 0x80
phrase CO 0
phrase XX 0
phrase SP 0
phrase CM 0
phrase YY 0
phrase PX 0
category 0 'z' 0
category 1 '1' 0
category 5 '5' 0
category 7 '7' 0
category 10 'P' 0
category 16 'V' 3
category 21 'S' 4
category 30 'A' 0
category 40 '(' 0
category 50 '*' 0
name nnn N 0x00
name ddd N 0x00
name www V 0x00
name ooo N 0x00
name ppp N 0x00
name vvv V 0x00
name sep Z 0x00
name slh Z 0x00
family 4.1 nnn:0
family 4.2 ooo:0
family 4.3 ppp:0
family 0.1 vvv:0
family 4.4 ddd:0
family 0.2 www:0
family 7.1 sep:0
family 7.2 slh:0
)";

const char kCoordinationGrammar[] = R"(
stamp 26/12/14 19:00:00
rule TP agree=3
  - w=4 tpl=-:1
rule SC agree=3 root=-
  CO w=4 tpl=-:21
  [vvv] w=4 tpl=-:16
rule CO agree=3 root=-
  XX w=4 tpl=-:50
  SP w=4 tpl=-:40
  XX w=4 tpl=-:50
  SP w=4 tpl=-:40
  XX w=4 tpl=-:50
rule CO agree=3 root=-
  XX w=4 tpl=-:50
  SP w=4 tpl=-:40
  XX w=4 tpl=-:50
rule CO agree=3 root=-
  XX w=4 tpl=-:50
  [ddd] w=4 tpl=-:30
  SP w=4 tpl=-:40
  XX w=4 tpl=-:50
rule CO agree=3 root=-
  XX w=4 tpl=-:50
  SP w=4 tpl=-:40
  [ddd] w=4 tpl=-:30
  XX w=4 tpl=-:50
rule SC agree=3 root=-
  CM w=4 tpl=-:21
  [vvv] w=4 tpl=-:16
rule SC agree=3 root=-
  [www] w=4 tpl=-:16
  PX w=4 tpl=-:10
rule PX agree=3 root=-
  CM w=4 tpl=-:21
rule CM agree=3 root=0
  [nnn] w=4
  SP w=4 tpl=-:40
  YY w=4 tpl=-:50
rule YY agree=3 root=0
  [nnn] w=4
  [ooo] w=4 tpl=0:5
rule XX agree=3 root=0
  [nnn] w=4
rule XX agree=3 root=-
  [ooo] w=4 tpl=-:5
rule XX agree=3 root=-
  [ppp] w=4 tpl=-:7
rule SP agree=3 root=0
  [sep] w=4
rule SP agree=3 root=0
  [slh] w=4
)";

class CoordinationTest : public CompleteTest {
protected:
    void SetUp() override {
        loadParser(kCoordinationPos, kCoordinationGrammar);
        install();
    }
    // What completion added to the search's score of the one parse.
    int added(const std::string& unit, const Lexicon& lexicon = {}) {
        EXPECT_EQ(complete(unit, lexicon), 1) << unit;
        EXPECT_EQ(s_bases.size(), 1u) << unit;
        if (s_bases.size() != 1)
            return -1;
        return record(0)->score - prs_forest().topCost - s_bases[0];
    }
};

TEST_F(CoordinationTest, UnevenConjunctsCostByTheirWeights) {
    // 5 x (2 x hi - lo) x k: three conjuncts of equal weight w add 15 x w.
    struct Case {
        const char* unit;
        int added;
    };
    const Case cases[] = {
        {"a/nnn ,/sep b/nnn ,/sep c/nnn v/vvv", 0},
        {"a/ooo ,/sep b/ooo ,/sep c/ooo v/vvv", 15},
        {"a/ppp ,/sep b/ppp ,/sep c/ppp v/vvv", 30},
        {"a/nnn ,/sep b/ppp ,/sep c/ooo v/vvv", 60},
        {"a/ooo ,/sep b/nnn v/vvv", 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(added(c.unit), c.added) << c.unit;
}

TEST_F(CoordinationTest, SlashBetweenHeavyConjunctsRefusesTheParse) {
    const Lexicon slash = {{"/", {" slh:::: {／}"}}};
    // A light conjunct before the slash: counted as any coordination (40),
    // beside the 2 that the slash's entry without slots scores.
    EXPECT_EQ(added("a/nnn //slh b/ppp v/vvv", slash), 40 + 2);
    // A heavy one: the only parse is refused.
    EXPECT_EQ(complete("a/ppp //slh b/nnn v/vvv", slash), ST_SYNTAX);
    EXPECT_EQ(s_bases.size(), 1u);
}

TEST_F(CoordinationTest, SeparatorsTakeTheirSiblingsIntoTheConjuncts) {
    struct Case {
        const char* unit;
        const char* tree;
    };
    const Case cases[] = {
        {"a/nnn d/ddd ,/sep b/nnn v/vvv", "z(1(S(*[a](A[d]) ([,] *[b]) V[v]))"},
        {"a/nnn ,/sep d/ddd b/nnn v/vvv", "z(1(S(*[a] ([,] *[b](A[d])) V[v]))"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(added(c.unit), 0) << c.unit;
        EXPECT_EQ(tree(record(0)), c.tree) << c.unit;
    }
}

TEST_F(CoordinationTest, LoneConjunctGivesUpItsClausePart) {
    struct Case {
        const char* unit;
        const char* tree;
        int added;
    };
    const Case cases[] = {
        {"n/nnn x/sep a/nnn b/ooo v/vvv", "z(1(S[n](([x] *[a] 5[b]) V[v]))", 0},
        {"w/www n/nnn x/sep a/nnn b/ooo", "z(1(V[w] P(S[n](([x] *[a] 5[b]))))", 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(added(c.unit), c.added) << c.unit;
        EXPECT_EQ(tree(record(0)), c.tree) << c.unit;
    }
}

// The word of the node with the given text, from the parse in the area.
const ParseWord* wordOf(const ParseHeader* h, const std::vector<std::string>& words,
                        const std::string& text) {
    auto* header = const_cast<ParseHeader*>(h);
    for (int i = 0; i < h->wordCount; ++i) {
        const ParseWord& w = parse_words(header)[i];
        if (w.reading != PARSE_NO_INDEX && words[w.reading] == text)
            return &w;
    }
    return nullptr;
}

TEST_F(CompleteTest, WordAndNodeFlags) {
    // Rule word flags mark the copula and the passive participle, and the
    // flag pass carries them to the word's node and the copula's complement;
    // a scope word ("not" with the dictionary flag N) marks the verb group
    // of its clause negated.
    const Lexicon negation = {{"not", {" av1:N::: {ない}"}}};
    struct Case {
        const char* unit;
        Lexicon lexicon;
        const char* word;   // of the word and of its node
        uint32_t wordFlag;  // 0: none asked
        uint32_t nodeFlag;
        bool nodeHasIt;
    };
    const Case cases[] = {
        {"This/pn1s is/bevs a/ar4 pen/nous ./prd", {}, "is", 0x200, 0x200, true},
        // The clause's flags reach the adjective complement of its copula.
        {"This/pn1s is/bevs red/adj ./prd", {}, "red", 0, 0x200, true},
        {"The/ar2 meeting/nous was/bevc held/pt1 on/pre Monday/nams ./prd",
         {},
         "held",
         0x2000,
         0x2000,
         true},
        {"He/pn1s does/dovs not/av1 know/it1 her/pn1s ./prd", negation, "know", 0, 0x40000, true},
        {"He/pn1s does/dovs not/av1 know/it1 her/pn1s ./prd", {}, "know", 0, 0x40000, false},
        {"She/pn1s reads/vt1s a/ar4 book/nous ./prd", negation, "reads", 0, 0x40000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        ASSERT_GE(complete(c.unit, c.lexicon), 1);
        const ParseWord* w = wordOf(record(0), unit_.words, c.word);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->flags & c.wordFlag, c.wordFlag);
        uint32_t node = parse_nodes(const_cast<ParseHeader*>(record(0)))[w->node].formFlags;
        EXPECT_EQ((node & c.nodeFlag) != 0, c.nodeHasIt);
    }
}

TEST_F(CompleteTest, NumeralChoosesTheCounterOfTheNounItCounts) {
    const std::vector<const char*> two = {
        " numc:::NUMBER: {2}",
        " numc:::NUMBER: {2つ} [=A]{の} [-N]",
        " numc:::NUMBER: {2匹} [=A]{の} [-N<-ANIMAL>]",
    };
    struct Case {
        const char* noun;
        const char* sense;
        uint16_t equivalent;  // entry of the numeral's record
    };
    const Case cases[] = {{"cats", " nous:::ANIMAL: {猫}", 2},
                          {"pens", " nous:::OBJECT: {ペン}", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noun);
        std::string unit = std::string("She/pn1s has/havs two/numc ") + c.noun + "/noup ./prd";
        ASSERT_EQ(
            complete(unit,
                     {{"has", {" hav:R:::T{持つ} [ON]{を}"}}, {"two", two}, {c.noun, {c.sense}}}),
            1);
        const ParseWord* w = wordOf(record(0), unit_.words, "two");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->equivalent, c.equivalent);
        EXPECT_GT(record(0)->argCount, 0);
    }
}

TEST_F(CompleteTest, VerbSenseFollowsTheCategoryOfItsObject) {
    // "sees": the first sense takes any object, the second wants a person.
    // A person (or a family member, under HUMAN in the category tree) picks
    // the second, a thing keeps the first: the fit decides either way, not
    // the order of the senses.
    const std::vector<const char*> sees = {" vt1::::W{見る} [ON]{を}",
                                           " vt1::::W{会う} [ON<HUMAN>]{に}"};
    struct Case {
        const char* noun;
        const char* sense;
        uint16_t equivalent;  // entry of the verb's record
    };
    const Case cases[] = {
        {"doctor", " nous:::HUMAN: {医者}", 1},
        {"mother", " nous:::FAMILY: {母}", 1},
        {"pen", " nous:::OBJECT: {ペン}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noun);
        std::string unit = std::string("She/pn1s sees/vt1s a/ar4 ") + c.noun + "/nous ./prd";
        ASSERT_EQ(complete(unit, {{"sees", sees}, {c.noun, {c.sense}}}), 1);
        const ParseWord* w = wordOf(record(0), unit_.words, "sees");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->equivalent, c.equivalent);
        EXPECT_EQ(s_roles, "1=1C A(a)=AA:a O(" + std::string(c.noun) + ")=ON:" + c.noun +
                               " S(She)=SN:She z=zC");
    }
}

TEST_F(CompleteTest, HeaderScoreIsTheFinalScorePlusTheTopNodesCost) {
    // The same tree with a verb whose object slot the cat fits (1) or misses
    // its category (18): the fit is added to the score the header keeps
    // beside the top node's cost.
    const char* unit = "She/pn1s reads/vt1s a/ar4 cat/nous ./prd";
    int fit[2];
    const char* verbs[] = {" vt1::::W{読む} [ON]{を}", " vt1::::W{読む} [ON<HUMAN>]{を}"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(complete(unit, {{"reads", {verbs[i]}}, {"cat", {" nous:::ANIMAL: {猫}"}}}), 1);
        ASSERT_EQ(s_bases.size(), 1u);
        fit[i] = record(0)->score - prs_forest().topCost - s_bases[0];
    }
    EXPECT_EQ(fit[1] - fit[0], 17);
}

TEST_F(CompleteTest, UnavailableRecordEndsTheSearchWithItsDictionarysStatus) {
    ASSERT_EQ(run(tagUnit("She/pn1s swims/vi1s ./prd")), 0);
    for (TokenRecord& t : unit_.tokens)
        t.kind = DIC_KIND_MAIN;  // no main dictionary is open
    EXPECT_EQ(parseBuilt(1), ST_SYSTEM_DICT);
}

}  // namespace
