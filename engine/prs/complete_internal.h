// Parse completion's working state, shared by its source files: the record
// being built in the parse scratch and the steps that fill it.
//   complete.cpp  building the record, loading readings, equivalents, recording
//   reshape.cpp   conjuncts dissolved and flattened, separators paired,
//                 coordination balance and comma coordination
//   roles.cpp     the role table, rule word flags and the sentence code
//   flags.cpp     the flag passes and negation scope
//   agents.cpp    readings priced: agents, subjectless are, phrases opening bare clauses
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "dict/entry/entry.h"
#include "dict/entry/layout.h"
#include "dict/pos/pos.h"
#include "engine/prs/prs.h"
#include "engine/prs/search_internal.h"
#include "engine/stages/records.h"

// Template categories with a fixed meaning in completion.
constexpr uint8_t PRS_LEAF = 255;
constexpr uint8_t PRS_CONJUNCT = 50, PRS_WRAPPER = 36, PRS_QUOTATION = '"', PRS_SEPARATOR = '(',
                  PRS_LEFT_OUT = ')';

inline bool prs_is_any_of(int c, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// The reading's equivalent entry at index (its field's entries from the
// record's sense array).
inline SenseRecord prs_sense(const ReadingEntry& r, int index) {
    SenseRecord s;
    ent_get_sense(r.record + ENT_SENSE_SIZE * index, &s);
    return s;
}

// Whether one of the search's readings that start at byte `start` passes
// test(its part-of-speech name, its token): the other readings of the word a
// tree chose there.
template <class Test>
bool reading_at(int start, Test test) {
    const PrsSearch& s = prs_search();
    for (int i = 0; i < s.tokenCount; ++i) {
        char name[POS_NAME_SIZE];
        if (s.tokens[i].start == start && test(pos_name(s.tokens[i].code >> 4, name), s.tokens[i]))
            return true;
    }
    return false;
}

class ParseCompletion {
public:
    ParseCompletion(ParseHeader* h, int wordLimit, int score)
        : h_(h), nodes_(parse_nodes(h)), wordLimit_(wordLimit), score_(score) {}

    int score() const { return score_; }
    // Builds, reshapes, scores and records the parse: 0, PRS_REFUSED, or a
    // status that ends the search.
    int run();

private:
    // --- complete.cpp ---
    ParseWord* wordArea();
    int build(int w, uint16_t parent);
    int addWord(int node, uint16_t readingIndex, bool alone);
    static int load(ReadingEntry& r);
    static bool spoken(const ReadingEntry& r);
    int spokenReading(uint16_t* readingIndex);
    uint32_t codeFlags(const ParseWord& w) const;
    int misreadings() const;
    bool butAfterUniversal(int n) const;
    int pronounsAfterIndirectObjects() const;
    bool alternativeValue(int n, const char* adverb = nullptr) const;
    int complementizerObjects() const;
    int phrasesAfterClauses() const;
    int verbsAfterInfinitives() const;
    int nounsAfterTo() const;
    int ofPhrasesApart() const;
    int presentsAfterPasts() const;
    int participlesBesidePassives() const;
    int commandsAsCompounds() const;
    int participlesAfterNouns() const;
    int participleClauseObjects() const;
    int termsReadAsVerbs() const;
    // --- agents.cpp ---
    bool agentAfter(int n, int after) const;
    int adjectivesBeforeAgents() const;
    int subjectlessAre() const;
    int phrasesOpeningBareClauses() const;
    int relativesOnLastConjuncts() const;
    // Whether t is one of the search's tokens, whose list the checks that
    // read a word's other readings walk: completion run outside a search
    // (its tests) finds the list left from an earlier one.
    static bool inSearch(const TokenRecord* t);
    bool frameTakes(int w, int filler) const;
    // The part of speech of node n's word, or -1; its name in out when given.
    int wordCode(int n, char* name = nullptr) const;
    // The two siblings before n in a coordination: a conjunct and the link.
    void joinedBefore(int n, int* before, int* link) const;
    bool hasFeature(int word, int code) const;
    int chooseEquivalents();
    void swapEntryFlags(ParseWord& w) const;
    void followNarrowing(ParseWord& w) const;
    int record();

    // --- reshape.cpp ---
    void reshape(int n);
    void pairSeparators(int n);
    int addMoved(int n, int* list, int count) const;
    bool isConjunct(int n) const;
    bool labelled(int n, std::initializer_list<const char*> labels) const;
    int weight(int n) const;
    int balance(int n);
    int commaStart(int conjunct) const;
    bool isFiller(int n) const;
    void commaCoordination(int n);

    // --- roles.cpp ---
    int outerClass(int n) const;
    void setRole(int n, char role, char cls, int governor);
    void assignRole(int n);
    void prepositionRole(int n, bool clauseOuter);
    void orWordFlags(int n, uint32_t flags);
    void ruleWordFlags();

    // --- flags.cpp ---
    int markedChild(int n) const;
    int scopeOfChild(int c) const;
    int scope(int n) const;
    void markScope(int n);
    void flagPass(int n);

    // --- the tree ---
    int kids(int n, int* out) const {
        int count = 0;
        for (int c = nodes_[n].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling)
            out[count++] = c;
        return count;
    }
    void setKids(int n, const int* list, int count) {
        uint16_t* link = &nodes_[n].firstChild;
        for (int i = 0; i < count; ++i) {
            nodes_[list[i]].parent = uint16_t(n);
            *link = uint16_t(list[i]);
            link = &nodes_[list[i]].nextSibling;
        }
        *link = PARSE_NONE;
    }
    // Leaves the node out of the tree.
    void detach(int n) {
        nodes_[n] = ParseNode{PARSE_NONE, PARSE_NONE, PARSE_NONE, PARSE_NONE, 0, 0, 0, {}};
    }
    // Puts the children of list[at] in its place: the new count.
    int spliceChildren(int* list, int count, int at) {
        int inner[PRS_PARSE_NODE_MAX];
        int k = kids(list[at], inner);
        std::copy_backward(list + at + 1, list + count, list + count + k - 1);
        std::copy(inner, inner + k, list + at);
        return count + k - 1;
    }
    // The node's category, or that of the first ancestor that is neither a
    // conjunct nor a wrapper.
    int effective(int n) const {
        while (n != PARSE_NONE && prs_is_any_of(nodes_[n].category, {PRS_CONJUNCT, PRS_WRAPPER}))
            n = nodes_[n].parent;
        return n == PARSE_NONE ? 0 : nodes_[n].category;
    }
    int child(int n, int category) const {
        for (int c = nodes_[n].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling)
            if (nodes_[c].category == category)
                return c;
        return PARSE_NONE;
    }
    int childOf(int n, std::initializer_list<int> categories) const {
        for (int k : categories)
            if (int c = child(n, k); c != PARSE_NONE)
                return c;
        return PARSE_NONE;
    }
    int category(int n) const { return n == PARSE_NONE ? -1 : nodes_[n].category; }
    int firstChild(int n) const { return nodes_[n].firstChild; }
    uint32_t wordFlags(int n) const { return nodes_[n].hasWord ? words_[nodes_[n].word].flags : 0; }

    ParseHeader* h_;
    ParseNode* nodes_;
    ParseWord* words_ = nullptr;
    int wordLimit_;
    int nodeCount_ = 0, wordCount_ = 0, argCount_ = 0;
    int score_;
    uint16_t map_[PRS_NODE_MAX];
};
