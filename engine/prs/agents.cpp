// Readings around be that completion prices: an adjective before the agent
// of a passive, and be's plural present as a clause without a subject.
#include <cstring>

#include "dict/pos/pos.h"
#include "engine/prs/complete_internal.h"
#include "engine/prs/search_internal.h"

namespace {

constexpr int kByPhrase = 10, kByComparison = 33, kAreGroup = 16, kAreClause = 1;
constexpr int kAreSubject = 21, kByNounComplement = 24, kByAdjectiveComplement = 26;

}  // namespace

// Whether node n is a prepositional phrase of by after byte `after`.
bool ParseCompletion::agentAfter(int n, int after) const {
    if (!prs_is_any_of(category(n), {kByPhrase, kByComparison}) || !nodes_[n].hasWord ||
        words_[nodes_[n].word].reading == PARSE_NO_INDEX)
        return false;
    const ReadingEntry& by = prs_work().readings[words_[nodes_[n].word].reading];
    return by.record && by.token->start > after &&
           std::strcmp(reinterpret_cast<const char*>(by.record + by.headOffset), "by") == 0;
}

// Adjectives after be that are also a past participle, with a by-phrase on
// them or after them on be (the values are separated by spaces, will be
// compressed by gzip): by names the agent of a passive, which no adjective
// takes, so the participle is the reading (空白で区切られる).
int ParseCompletion::adjectivesBeforeAgents() const {
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        char name[POS_NAME_SIZE];
        int p = nodes_[n].parent;
        if (!prs_is_any_of(nodes_[n].category, {kByNounComplement, kByAdjectiveComplement}) ||
            p == PARSE_NONE || wordCode(n, name) < 0 || std::strncmp(name, "adj", 3) != 0)
            continue;
        const TokenRecord* t = prs_work().readings[words_[nodes_[n].word].reading].token;
        if (!inSearch(t) || !reading_at(t->start, [](const char* reading, const TokenRecord&) {
                return reading[0] == 'p' && std::strchr("ti", reading[1]);
            }))
            continue;
        bool agent = false;
        for (int c = firstChild(n); c != PARSE_NONE; c = nodes_[c].nextSibling)
            agent = agent || agentAfter(c, t->start);
        for (int c = firstChild(p); c != PARSE_NONE; c = nodes_[c].nextSibling)
            agent = agent || agentAfter(c, t->start);
        count += agent;
    }
    return count;
}

// be's plural present heading a clause of its own without a subject (There
// are no files left. read as an adverb there, are and a noun compound): a
// command and a description take be or is, never are, so no English
// sentence means it.
int ParseCompletion::subjectlessAre() const {
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        char name[POS_NAME_SIZE];
        count += nodes_[n].category == kAreGroup && category(nodes_[n].parent) == kAreClause &&
                 child(n, kAreSubject) == PARSE_NONE && wordCode(n, name) >= 0 &&
                 std::strcmp(name, "bevp") == 0;
    }
    return count;
}
