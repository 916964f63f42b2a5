// Parse completion through the whole analysis over the staged data: the
// tokenizer, phrase building and the parser with completion, on sentences
// whose trees, roles, equivalents and scores depend on the shipped grammar
// and lexicon together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dict/entry/codes.h"
#include "dict/entry/layout.h"
#include "dict/lookup/lookup.h"
#include "engine/prs/prs.h"
#include "engine/prs/search_internal.h"
#include "engine/run/run.h"
#include "engine/stages/forest.h"
#include "engine/tag/tag.h"
#include "engine/tok/tok.h"

namespace {

// What one completed parse looked like when completion recorded it.
struct Completed {
    std::vector<uint8_t> record;
    std::string tree;   // output letters, [words=equivalents], (children in text order)
    std::string roles;  // "letter(word)=role class:governing word", sorted
    int base = 0;       // the search's score handed to completion
    int final = -1;     // the score the result list ranks it by
};

class StagedComplete : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(eng_load(SUITE_STAGE_DIR "/sys/"), 0); }
    static void TearDownTestSuite() {
        prs_set_completion(nullptr);
        eng_unload();
    }
    void TearDown() override { prs_set_completion(nullptr); }

    // Analyses the sentence: the best parse as completion recorded it
    // (empty when the sentence gave none).
    Completed best(const char* english, int kind = 0) {
        s_text = english;
        s_done.clear();
        prs_set_completion(hook);
        int from = 0, to = int(std::strlen(english));
        int count = tok_analyse(english, tokens_.data(), int(tokens_.size() * sizeof(TokenRecord)),
                                &from, &to, LOOKUP_FALLBACK, 1);
        EXPECT_GT(count, 0) << english;
        if (count <= 0 || tag_disambiguate(kind, tokens_.data(), count, english, false) < 0)
            return {};
        int parses = prs_parse(1, tokens_.data(), count, area_.data(), uint32_t(area_.size()));
        EXPECT_GE(parses, 1) << english;
        if (parses < 1)
            return {};
        uint32_t size = parse_record_size(*reinterpret_cast<const ParseHeader*>(area_.data()));
        for (const Completed& c : s_done)
            if (c.record.size() == size &&
                std::equal(c.record.begin(), c.record.end(), area_.data()))
                return c;
        return {};
    }

    static int hook(int score) {
        int st = prs_complete(score);
        if (st < 0)
            return st;
        auto* h = const_cast<ParseHeader*>(prs_completed_record());
        const auto* bytes = reinterpret_cast<const uint8_t*>(h);
        const PrsSearch& search = prs_search();
        int final = -1;
        for (int i = 0; i < search.keptCount; ++i)
            if (search.kept[i].record == bytes)
                final = search.kept[i].score;
        s_done.push_back(Completed{std::vector<uint8_t>(bytes, bytes + parse_record_size(*h)),
                                   tree(h, 0), roles(h), score, final});
        return st;
    }

    static std::string wordText(const ParseWord& w) {
        if (w.reading == PARSE_NO_INDEX)
            return "?";
        const TokenRecord* t = prs_work().readings[w.reading].token;
        return std::string(s_text + t->start, t->length);
    }
    // The word's chosen equivalent, stem and ending.
    static std::string equivalent(const ParseWord& w) {
        if (w.reading == PARSE_NO_INDEX || w.equivalent == PARSE_NO_INDEX)
            return "-";
        const ReadingEntry& r = prs_work().readings[w.reading];
        if (!r.record)
            return "-";
        SenseRecord s;
        ent_get_sense(r.record + ENT_SENSE_SIZE * w.equivalent, &s);
        return std::string(reinterpret_cast<const char*>(r.record + r.headOffset) + s.equivalent) +
               REC_CONJ_TYPES[s.conj].ending;
    }
    static std::string tree(ParseHeader* h, int n) {
        const ParseNode* nodes = parse_nodes(h);
        std::string out(1, char(nodes[n].category));
        if (nodes[n].hasWord)
            out += "[" + wordText(parse_words(h)[nodes[n].word]) + "]";
        std::vector<std::pair<int, std::string>> kids;
        for (int c = nodes[n].firstChild; c != PARSE_NONE; c = nodes[c].nextSibling)
            kids.emplace_back(firstStart(h, c), tree(h, c));
        std::stable_sort(kids.begin(), kids.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < kids.size(); ++i)
            out += (i == 0 ? "(" : " ") + kids[i].second;
        return kids.empty() ? out : out + ")";
    }
    // The first source position under the node.
    static int firstStart(ParseHeader* h, int n) {
        const ParseNode& node = parse_nodes(h)[n];
        int first = 0xFFFF;
        if (node.hasWord && parse_words(h)[node.word].reading != PARSE_NO_INDEX)
            first = prs_work().readings[parse_words(h)[node.word].reading].token->start;
        for (int c = node.firstChild; c != PARSE_NONE; c = parse_nodes(h)[c].nextSibling)
            first = std::min(first, firstStart(h, c));
        return first;
    }
    static std::string roles(ParseHeader* h) {
        std::vector<std::string> entries;
        for (int n = 0; n < h->nodeCount; ++n) {
            const PrsRoleEntry& r = prs_work().roles[n];
            if (!r.set)
                continue;
            const ParseNode& node = parse_nodes(h)[n];
            std::string e(1, char(node.category));
            if (node.hasWord)
                e += "(" + wordText(parse_words(h)[node.word]) + ")";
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

    // The record's word with the text, null when none.
    static const ParseWord* word(const Completed& c, const std::string& text) {
        auto* h = reinterpret_cast<const ParseHeader*>(c.record.data());
        auto* words = parse_words(const_cast<ParseHeader*>(h));
        for (int i = 0; i < h->wordCount; ++i)
            if (wordText(words[i]) == text)
                return &words[i];
        return nullptr;
    }

    // The word's arguments: "role:filler word" ("-" none, "!" left out), blank-separated.
    static std::string arguments(const Completed& c, const std::string& text) {
        const ParseWord* w = word(c, text);
        if (!w || w->firstArg == PARSE_NONE)
            return "";
        auto* h = const_cast<ParseHeader*>(reinterpret_cast<const ParseHeader*>(c.record.data()));
        std::string out;
        for (int a = w->firstArg; a < h->argCount; ++a) {
            const ParseArgument& arg = parse_arguments(h)[a];
            const ParseNode* filler =
                arg.filler == PARSE_NONE ? nullptr : &parse_nodes(h)[arg.filler];
            out += (out.empty() ? "" : " ") + std::string(1, char(arg.role)) + ":" +
                   (filler ? std::string(1, char(filler->category)) +
                                 (filler->hasWord ? wordText(parse_words(h)[filler->word]) : "")
                           : "-") +
                   (arg.bits & PARSE_ARG_UNUSED ? "!" : "");
            if (!(arg.bits & PARSE_ARG_MORE))
                break;
        }
        return out;
    }

    static inline const char* s_text = nullptr;
    static inline std::vector<Completed> s_done;
    std::vector<TokenRecord> tokens_ = std::vector<TokenRecord>(TOKEN_MAX);
    std::vector<uint8_t> area_ = std::vector<uint8_t>(PARSE_AREA_SIZE);
};

TEST_F(StagedComplete, TreesAndRolesOfTheSentences) {
    // A coordination's node has no word: its class-N role is governed by its
    // last conjunct. In a list the comma between two conjuncts is their
    // separator and stays a comma; one before the conjunction goes with it.
    struct Case {
        const char* english;
        const char* tree;
        const char* roles;
    };
    const Case cases[] = {
        {"This is a pen.", "z(1(V[is](S[This] C[pen](A[a])) Y[.]))",
         "1=1C A(a)=AA:a C(pen)=CN:pen S(This)=SN:This z=zC"},
        {"I have two cats.", "z(1(V[have](S[I] O[cats](A[two])) Y[.]))",
         "1=1C A(two)=AA:two O(cats)=ON:cats S(I)=SN:I z=zC"},
        {"The meeting was held on Monday.",
         "z(1(V[held](S[meeting](A[The]) X[was] P[on](O[Monday])) Y[.]))",
         "1=1C A(The)=AA:The O(Monday)=ON:Monday P(on)=PN:on S(meeting)=SN:meeting z=zC"},
        {"I have cats and dogs.", "z(1(V[have](S[I] O(*[cats] &[and] *[dogs])) Y[.]))",
         "*(cats)=ON:cats *(dogs)=ON:dogs 1=1C O=ON:dogs S(I)=SN:I z=zC"},
        {"Tom, Mary and John came.", "z(1(V[came](S(*[Tom] ,[,] *[Mary] &[and] *[John])) Y[.]))",
         "*(John)=SN:John *(Mary)=SN:Mary *(Tom)=SN:Tom 1=1C S=SN:John z=zC"},
        {"Tom, Mary, and John came.",
         "z(1(V[came](S(*[Tom] ,[,] *[Mary] ,[,] &[and] *[John])) Y[.]))",
         "*(John)=SN:John *(Mary)=SN:Mary *(Tom)=SN:Tom 1=1C S=SN:John z=zC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        Completed done = best(c.english);
        EXPECT_EQ(done.tree, c.tree);
        EXPECT_EQ(done.roles, c.roles);
    }
}

TEST_F(StagedComplete, SentenceCodeAndHeaderScore) {
    // The code of the unit's rule (a clause 0, a noun phrase as a unit 124);
    // the header keeps the score the results are ranked by plus the cost of
    // the top node from phrase building.
    struct Case {
        const char* english;
        int kind;
        int code;
    };
    const Case cases[] = {
        {"I have cats and dogs.", 0, 0},
        {"Tom, Mary and John came.", 0, 0},
        {"two cats", 6, 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        Completed done = best(c.english, c.kind);
        ASSERT_FALSE(done.record.empty());
        auto* h = reinterpret_cast<const ParseHeader*>(done.record.data());
        EXPECT_EQ(h->sentenceCode, c.code);
        ASSERT_GE(done.final, 0);
        EXPECT_EQ(h->score, done.final + prs_forest().topCost);
    }
}

TEST_F(StagedComplete, EquivalentsFollowTheFillersOfTheirSlots) {
    // Counters by the feature of the counted noun (pens are long tools; an
    // idea has no counter of its own), "have" as 持つ with an animal and いる
    // with a family member, and the
    // passive "held" filling its object slot from the subject.
    struct Case {
        const char* english;
        const char* word;
        const char* equivalent;
        const char* arguments;
    };
    const Case cases[] = {
        {"I have two cats.", "two", "2匹", "=:Atwo -:Ocats"},
        {"I have two cats.", "have", "持つ", "O:Ocats"},
        {"I have two sisters.", "have", "いる", "O:Osisters"},
        {"I have two pens.", "two", "2本", "=:Atwo -:Opens"},
        {"I have two pens.", "have", "持つ", "O:Opens"},
        {"I have two ideas.", "two", "2つ", "=:Atwo -:Oideas"},
        {"The meeting was held on Monday.", "held", "開催する", "O:Smeeting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " " + c.word);
        Completed done = best(c.english);
        const ParseWord* w = word(done, c.word);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(equivalent(*w), c.equivalent);
        EXPECT_EQ(arguments(done, c.word), c.arguments);
    }
}

TEST_F(StagedComplete, EachParseMarksTheUnitAsItFoundIt) {
    // A help line's command (a bare verb beside a noun of software, no final
    // stop) marks its record technical and a command, and its first word as
    // read as a verb; an everyday command only the last. A reading of the
    // same words as a noun phrase marks no verb, so that transfer never writes
    // another parse's help line into its translation.
    const auto marksOf = [](const Completed& c) {
        auto record = c.record;
        return parse_nodes(reinterpret_cast<ParseHeader*>(record.data()))[0].spare[0];
    };
    const uint8_t helpLine = PARSE_UNIT_TECHNICAL | PARSE_UNIT_COMMAND | PARSE_OPENS_WITH_VERB;
    const struct {
        const char* english;
        uint8_t marks;
    } cases[] = {
        {"display this help and exit", helpLine},
        {"remove each FILE", helpLine},
        {"Open the window.", PARSE_OPENS_WITH_VERB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        Completed done = best(c.english);
        ASSERT_FALSE(done.record.empty());
        EXPECT_EQ(marksOf(done), c.marks);
    }
    best("print warning messages");
    int commands = 0, others = 0;
    for (const Completed& c : s_done) {
        SCOPED_TRACE(c.tree);
        bool command = c.tree.rfind("z(1(V[print]", 0) == 0;
        (command ? commands : others)++;
        EXPECT_EQ(bool(marksOf(c) & PARSE_OPENS_WITH_VERB), command);
    }
    EXPECT_GT(commands, 0);
    EXPECT_GT(others, 0);
}

}  // namespace
