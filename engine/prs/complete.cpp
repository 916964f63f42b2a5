// Parse completion: the working tree as a parse record with its readings
// loaded, reshaped, with roles, rule word flags and flags, the equivalents
// chosen per word, and the scored record offered to the results.
#include <strings.h>
#include <algorithm>
#include <bit>
#include <functional>

#include <cstring>

#include "dict/entry/layout.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "engine/prs/complete_internal.h"
#include "engine/prs/equiv.h"
#include "engine/prs/search_internal.h"
#include "engine/stages/forest.h"
#include "engine/stages/services.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

constexpr int kArgCapacity = 1024;             // argument entries reserved behind a record
constexpr int kMisreadingCost = 40;            // a tree no English sentence means: a last resort
constexpr int kComplementizerObjectCost = 10;  // "that" as a pronoun object
constexpr int kPhraseAfterClauseCost = 5;      // a phrase taken from the clause before
constexpr int kVerbAfterInfinitiveCost = 3;    // a verb joined beside an infinitive's governor
constexpr int kOfApartCost = 5;                // an of-phrase not on the quantifier before it
constexpr int kPronounAfterIndirectCost = 10;  // them as the object after a noun's indirect object
constexpr int kNounAfterToCost = 15;           // to + a noun that is a verb before its object
constexpr int kNounEndingAfterToCost = 25;     // a noun's to + a verb-noun ending its phrase
constexpr int kPresentAfterPastCost = 3;       // a present joined after a past
constexpr int kParticipleComplementCost = 5;   // be with a participle, joined to a past
constexpr int kCommandAsCompoundCost = 8;      // sort lines as a noun compound
constexpr int kParticipleAfterNounCost = 10;   // a file | named foo: the participle before foo
constexpr int kClauseOfAParticipleCost = 10;   // print [the arguments passed] to it: a clause
constexpr int kTermSplitCost = 8;              // cross | compilation issues: a term read apart
constexpr int kTermPrefix = 2;                 // the prefix of the term dictionary's readings (!)
constexpr int kAdjectiveBeforeAgentCost = 10;  // are separated by spaces: the adjective reading
constexpr int kPhraseOpeningClauseCost = 10;   // generated [by X Y cannot be]: no that
constexpr int kLastConjunctRelativeCost = 2;   // files and [directories it creates]

}  // namespace

int ParseCompletion::run() {
    if (int st = build(0, PARSE_NONE); st < 0)
        return st;
    h_->nodeCount = uint16_t(nodeCount_);
    h_->wordCount = uint16_t(wordLimit_);
    words_ = parse_words(h_);
    std::memmove(words_, wordArea(), sizeof(ParseWord) * wordCount_);
    for (int i = wordCount_; i < wordLimit_; ++i)
        words_[i] = ParseWord{PARSE_NO_INDEX, PARSE_NONE, 0, PARSE_NONE, 0, ~0u, {}};
    for (int i = 0; i < wordCount_; ++i)
        if (words_[i].reading != PARSE_NO_INDEX)
            words_[i].flags |= codeFlags(words_[i]);
    score_ += (misreadings() + subjectlessAre()) * kMisreadingCost +
              complementizerObjects() * kComplementizerObjectCost +
              pronounsAfterIndirectObjects() * kPronounAfterIndirectCost +
              phrasesAfterClauses() * kPhraseAfterClauseCost +
              verbsAfterInfinitives() * kVerbAfterInfinitiveCost + nounsAfterTo() +
              ofPhrasesApart() * kOfApartCost + presentsAfterPasts() * kPresentAfterPastCost +
              participlesBesidePassives() * kParticipleComplementCost +
              participlesAfterNouns() * kParticipleAfterNounCost +
              participleClauseObjects() * kClauseOfAParticipleCost +
              termsReadAsVerbs() * kTermSplitCost +
              adjectivesBeforeAgents() * kAdjectiveBeforeAgentCost +
              phrasesOpeningBareClauses() * kPhraseOpeningClauseCost +
              relativesOnLastConjuncts() * kLastConjunctRelativeCost;
    reshape(0);
    pairSeparators(0);
    for (int n = 0; n < nodeCount_; ++n)
        assignRole(n);
    ruleWordFlags();
    flagPass(0);
    if (int st = chooseEquivalents(); st < 0)
        return st;
    score_ += commandsAsCompounds() * kCommandAsCompoundCost;
    if (int st = balance(0); st < 0)
        return st;
    commaCoordination(0);
    return record();
}

// Words are made before the node count is known: they are kept behind
// the largest node area and moved into place once the tree is built.
ParseWord* ParseCompletion::wordArea() {
    return reinterpret_cast<ParseWord*>(nodes_ + PRS_PARSE_NODE_MAX);
}

int ParseCompletion::build(int w, uint16_t parent) {
    const PrsWorkNode* work = prs_work().nodes;
    if (nodeCount_ >= PRS_PARSE_NODE_MAX)
        return -2;
    int k = nodeCount_++;
    map_[w] = uint16_t(k);
    nodes_[k] = ParseNode{parent, PARSE_NONE, PARSE_NONE, PARSE_NONE, 0, work[w].category, 0, {}};
    uint16_t kids[PRS_NODE_MAX];
    int count = 0;
    for (uint16_t c = work[w].firstChild; c != PRS_REF_NONE; c = work[c].nextSibling)
        kids[count++] = c;
    std::reverse(kids, kids + count);
    uint16_t* link = &nodes_[k].firstChild;
    for (int i = 0; i < count; ++i) {
        const PrsWorkNode& c = work[kids[i]];
        if (c.category == PRS_LEAF) {
            // A piece of a unit no phrase spanned that is this word alone.
            bool alone = prs_forest().fallback && parent == 0 && count == 1;
            if (int st = addWord(k, c.reading, alone); st < 0)
                return st;
            continue;
        }
        int child = build(kids[i], uint16_t(k));
        if (child < 0)
            return child;
        if (c.category == PRS_LEFT_OUT)
            continue;
        *link = uint16_t(child);
        link = &nodes_[child].nextSibling;
    }
    return k;
}

// Loads a reading's dictionary record when it is not loaded yet.
int ParseCompletion::load(ReadingEntry& r) {
    if (r.record)
        return 0;
    uint8_t* rec = nullptr;
    if (int st = dic_get_record(r.token->kind, r.token->id, &rec); st != 0)
        return record_engine_status(r.token->kind, st);
    if (prs_attach_record(&r, rec) != 0)
        r.equivCount = 0;
    return 0;
}

// Whether one of a loaded reading's equivalents has text.
bool ParseCompletion::spoken(const ReadingEntry& r) {
    if (!r.record || r.equivCount == READING_NOT_LOADED)
        return false;
    const char* text = reinterpret_cast<const char*>(r.record + r.headOffset);
    for (int i = 0; i < r.equivCount; ++i)
        if (text[prs_sense(r, r.token->field + i).equivalent])
            return true;
    return false;
}

// A word that stands alone as a piece of a unit no phrase spanned is read
// with a reading that says something when its own says nothing (no as a
// determiner has no equivalent; alone it is the answer いいえ): the first of
// the word's other readings over the same text with an equivalent. A word
// none of whose readings has one (an article alone) keeps its own.
int ParseCompletion::spokenReading(uint16_t* readingIndex) {
    ReadingEntry& own = prs_work().readings[*readingIndex];
    if (int st = load(own); st < 0 || spoken(own) || !inSearch(own.token))
        return st;
    const PrsSearch& s = prs_search();
    for (int i = 0; i < s.tokenCount; ++i) {
        ReadingEntry& other = prs_work().readings[i];
        if (i == *readingIndex || s.tokens[i].start != own.token->start ||
            s.tokens[i].length != own.token->length)
            continue;
        if (int st = load(other); st < 0)
            return st;
        if (spoken(other)) {
            *readingIndex = uint16_t(i);
            return 0;
        }
    }
    return 0;
}

// Folds a word leaf into its node and loads its reading; a word that is a
// piece alone takes a reading that says something.
int ParseCompletion::addWord(int node, uint16_t readingIndex, bool alone) {
    if (wordCount_ >= wordLimit_)
        return -9;
    if (alone)
        if (int st = spokenReading(&readingIndex); st < 0)
            return st;
    ReadingEntry& r = prs_work().readings[readingIndex];
    if (int st = load(r); st < 0)
        return st;
    if (!nodes_[node].hasWord)
        nodes_[node].word = uint16_t(wordCount_);
    nodes_[node].hasWord = 1;
    int count = r.equivCount == READING_NOT_LOADED ? 0 : r.equivCount;
    uint32_t mask = count >= 32 ? ~0u : (1u << count) - 1;
    uint32_t flags = count ? prs_entry_word_flags(prs_sense(r, r.token->field)) : 0;
    wordArea()[wordCount_++] =
        ParseWord{readingIndex, uint16_t(node), PARSE_NO_INDEX, PARSE_NONE, flags, mask, {}};
    return 0;
}

// Flags that the reading's code gives its word.
uint32_t ParseCompletion::codeFlags(const ParseWord& w) const {
    int code = prs_work().readings[w.reading].token->code >> 4;
    if (((code >> 9) & 7) >= 2)
        return 0;
    int low = code & 7;
    if (low == 5)
        return 0x10000;
    if ((low == 4 || low == 6) && effective(w.node) == 30)
        return low == 4 ? 0x2000 : 0x4000;
    return 0;
}

// Trees that the grammar's categories cannot rule out but no English sentence
// means, counted: a base verb group whose verb is finite (a clause without
// "that" read as an object and a bare verb: indicates you are in ...: "are"
// is no base form), and a relative clause on a personal or demonstrative
// pronoun (learned that [which] the help helps: the pronoun that, he, it
// take none; those and everything do), and an adjective with its infinitive
// before the noun it modifies (it is possible to specify several device
// arguments: English puts such a phrase after the noun or in the predicate),
// and a value joined after a sentence with an adverb other than otherwise.
int ParseCompletion::misreadings() const {
    const int pronoun = cname_code("NO_GENITIVE");
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        const ParseNode& node = nodes_[n];
        if (node.category == 6 && node.hasWord && words_[node.word].reading != PARSE_NO_INDEX) {
            int code = prs_work().readings[words_[node.word].reading].token->code >> 4;
            count += (code >> 9) == 0 && prs_is_any_of(code & 7, {1, 2, 5});
        }
        count += node.category == 30 && (child(n, 6) != PARSE_NONE || child(n, 10) != PARSE_NONE);
        count += alternativeValue(n) && !alternativeValue(n, "otherwise");
        int p = node.parent;
        if (node.category == 32 && !node.hasWord && p != PARSE_NONE && nodes_[p].hasWord)
            count += hasFeature(nodes_[p].word, pronoun);
        count += butAfterUniversal(n);
    }
    return count;
}

// Whether node n is but joining a noun phrase to a pronoun that names all of
// a kind (all but the last line, everything but the file): English means
// all except it, the preposition, never a coordination.
bool ParseCompletion::butAfterUniversal(int n) const {
    static const int universal = cname_code("UNIVERSAL");
    const ParseNode& node = nodes_[n];
    if (node.category != 51 || !node.hasWord || words_[node.word].reading == PARSE_NO_INDEX)
        return false;
    const ReadingEntry& but = prs_work().readings[words_[node.word].reading];
    if (!but.record ||
        std::strcmp(reinterpret_cast<const char*>(but.record + but.headOffset), "but"))
        return false;
    int before = PARSE_NONE;
    for (int c = firstChild(node.parent); c != PARSE_NONE && c != n; c = nodes_[c].nextSibling)
        if (category(c) == 50)
            before = c;
    char name[POS_NAME_SIZE];
    return before != PARSE_NONE && nodes_[before].firstChild == PARSE_NONE &&
           wordCode(before, name) >= 0 && std::strncmp(name, "pn", 2) == 0 &&
           hasFeature(nodes_[before].word, universal);
}

// Whether node n is a value joined after a sentence with the adverb that
// says when it holds (TRUE if the string is empty, FALSE otherwise): a
// conjunct clause of its own word under a main clause, with an adverb under
// it; with adverb, only where the adverb is that word.
bool ParseCompletion::alternativeValue(int n, const char* adverb) const {
    constexpr int kMain = 1, kConjunctClause = 2, kAdverb = 11;
    int d = child(n, kAdverb);
    if (nodes_[n].category != kConjunctClause || !nodes_[n].hasWord ||
        category(nodes_[n].parent) != kMain || d == PARSE_NONE)
        return false;
    if (!adverb)
        return true;
    const ParseWord& w = words_[nodes_[d].word];
    if (!nodes_[d].hasWord || w.reading == PARSE_NO_INDEX)
        return false;
    const ReadingEntry& r = prs_work().readings[w.reading];
    return r.record &&
           strcasecmp(reinterpret_cast<const char*>(r.record + r.headOffset), adverb) == 0;
}

// Personal pronouns in the object case (it, them, him, her, me, us) as the
// direct object after an indirect object that is a noun phrase: English puts
// such a pronoun before the noun (give it to the man, not give the man it), so
// the pronoun belongs to a word between them (wait for each process instead of
// listing them on stdout: listing them is a gerund and its object).
int ParseCompletion::pronounsAfterIndirectObjects() const {
    constexpr int kObject = 22, kIndirect = 23;
    static const char* const kPronouns[] = {"it", "them", "him", "her", "me", "us"};
    const auto isPronoun = [&](int n) {
        if (!nodes_[n].hasWord || words_[nodes_[n].word].reading == PARSE_NO_INDEX)
            return false;
        const ReadingEntry& r = prs_work().readings[words_[nodes_[n].word].reading];
        if (!r.record || ((r.token->code >> 4) & 0xFF0) != (pos_code("pn1s") & 0xFF0))
            return false;
        const char* head = reinterpret_cast<const char*>(r.record + r.headOffset);
        return std::any_of(std::begin(kPronouns), std::end(kPronouns),
                           [&](const char* p) { return strcasecmp(head, p) == 0; });
    };
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        if (nodes_[n].category != kObject || !isPronoun(n) || nodes_[n].parent == PARSE_NONE)
            continue;
        int q = child(nodes_[n].parent, kIndirect);
        count += q != PARSE_NONE && !isPronoun(q) && wordCode(q) >= 0 && (wordCode(q) >> 9) == 4;
    }
    return count;
}

// Objects and indirect objects that are the pronoun reading of a word that
// also opens a that-clause, before a word that can open a clause: a
// conjunction, a personal pronoun, a name, a plural noun, an article,
// determiner or adjective (notice that when ..., learned that the help ...,
// believe that capitalists ...); a singular noun after it may be the
// demonstrative's (did that yesterday). After a verb the conjunction is far
// the more usual, so that the clause is read as the verb's object even where
// the case frames fit the pronoun better; where no clause follows, every tree
// has the pronoun or the determiner, and the cost changes nothing. An
// indirect object that is the pronoun reading of a demonstrative right before
// a noun costs the same: the word is the noun's determiner (show this help
// message: このヘルプメッセージを, not これに), as after a preposition.
int ParseCompletion::complementizerObjects() const {
    const int conjunction = pos_code("co9"), determiner = pos_code("ar3");
    const int pronoun = pos_code("pn1s") & 0xFF0, name = pos_code("nams") & 0xFF0;
    const PrsSearch& s = prs_search();
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        const ParseNode& node = nodes_[n];
        if (!prs_is_any_of(node.category, {22, 23}) || !node.hasWord ||
            words_[node.word].reading == PARSE_NO_INDEX)
            continue;
        const TokenRecord* t = prs_work().readings[words_[node.word].reading].token;
        if ((t->code >> 4) >> 9 != 4)
            continue;
        // A preposition takes no clause: there the word before a noun is
        // the demonstrative determiner (on that reading, of that policy).
        bool afterPreposition = category(node.parent) == 10;
        bool indirect = node.category == 23;
        bool complementizer = false, clauseAfter = false, determinerToo = false, nounAfter = false;
        int next = -1;
        for (int i = 0; i < s.tokenCount; ++i) {
            const TokenRecord& k = s.tokens[i];
            int code = k.code >> 4;
            if (k.start == t->start && k.length == t->length) {
                complementizer =
                    complementizer || code == (afterPreposition ? determiner : conjunction);
                determinerToo = determinerToo || code == determiner;
            }
            if (k.start < t->start + t->length || (next >= 0 && k.start != next))
                continue;
            next = k.start;
            int family = code & 0xFF0;
            nounAfter = nounAfter || code >> 9 == 4;
            clauseAfter = clauseAfter || prs_is_any_of(code >> 9, {2, 5}) || family == pronoun ||
                          family == name ||
                          (code >> 9 == 4 && ((code & 7) == 2 || afterPreposition));
        }
        count += (complementizer && clauseAfter) || (indirect && determinerToo && nounAfter);
    }
    return count;
}

// Prepositional phrases, adverbs and time nouns that come right after a
// subordinate clause, no comma between, and hang beside it on the clause it
// belongs to (if you make a donation to Kuwasha you will ..., clean up before
// you go to the party): English closes a subordinate clause that comes first
// with a comma, and a phrase after one that comes last is its own, so the
// phrase belongs to the subordinate clause, whose trees otherwise cost the
// same.
int ParseCompletion::phrasesAfterClauses() const {
    // The text span of each node: the first and the last byte of its words.
    int first[PRS_PARSE_NODE_MAX], last[PRS_PARSE_NODE_MAX];
    std::fill_n(first, nodeCount_, 0xFFFF);
    std::fill_n(last, nodeCount_, -1);
    for (int i = 0; i < wordCount_; ++i) {
        if (words_[i].reading == PARSE_NO_INDEX)
            continue;
        const TokenRecord* t = prs_work().readings[words_[i].reading].token;
        for (int n = words_[i].node; n != PARSE_NONE; n = nodes_[n].parent) {
            first[n] = std::min<int>(first[n], t->start);
            last[n] = std::max<int>(last[n], t->start + t->length);
        }
    }
    const PrsSearch& s = prs_search();
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        if (nodes_[n].category != 3 || nodes_[n].parent == PARSE_NONE || last[n] < 0)
            continue;
        // The token right after the clause, and whether a phrase that starts
        // there hangs beside the clause.
        int next = 0xFFFF;
        for (int i = 0; i < s.tokenCount; ++i)
            if (s.tokens[i].start >= last[n])
                next = std::min<int>(next, s.tokens[i].start);
        for (int c = firstChild(nodes_[n].parent); c != PARSE_NONE; c = nodes_[c].nextSibling)
            count += first[c] == next && prs_is_any_of(nodes_[c].category, {10, 11, 29});
    }
    return count;
}

// Verbs in the present form joined after a verb group that ends in an
// infinitive (I need to go and see the doctor): the present form is the bare
// infinitive too, and the verb joins the infinitive rather than its governor,
// whose trees otherwise cost the same.
int ParseCompletion::verbsAfterInfinitives() const {
    constexpr int kVerbGroup = 16, kInfinitiveGroup = 17, kConjunction = 51;
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        int p = nodes_[n].parent;
        char name[POS_NAME_SIZE];
        if (nodes_[n].category != kVerbGroup || p == PARSE_NONE || wordCode(n, name) < 0 ||
            name[0] != 'v' || name[3] != 'p')
            continue;
        int before, link;
        joinedBefore(n, &before, &link);
        if (category(link) != kConjunction || category(before) != kVerbGroup)
            continue;
        int last = PARSE_NONE;
        for (int c = firstChild(before); c != PARSE_NONE; c = nodes_[c].nextSibling)
            last = c;
        count +=
            prs_is_any_of(category(last), {5, 6}) && child(last, kInfinitiveGroup) != PARSE_NONE;
    }
    return count;
}

// Bare nouns after the preposition to that are also a verb's base form and
// come before an article or before a conjunction and another base form (need
// to print or save the file, want to help and support you, to copy the
// files): there the word is an infinitive with its object or its joined verb,
// whose trees cost more than to + noun with the rest read as a clause of its
// own. Where nothing of the kind follows (go to work, put it to use), the
// noun is not priced. In a phrase with no verb group above it, where it ends
// the phrase (before a preposition, the final stop or the end), such a word
// is what is to be done with the noun, an infinitive (list of files to
// process, the name of the object to show: 処理するファイル), costed more: the
// case frames fit a noun better. Under a verb it may be the verb's purpose
// (make a copy of the file to practice) and is not priced, nor in the
// pieces of a unit no phrase spanned, whose verb is in another piece.
// Returns the cost.
int ParseCompletion::nounsAfterTo() const {
    const auto underVerb = [&](int n) {
        for (; n != PARSE_NONE; n = nodes_[n].parent)
            if (prs_is_any_of(nodes_[n].category, {16, 17, 18}))
                return true;
        return false;
    };
    const PrsSearch& s = prs_search();
    // The names of the readings that start at a byte offset.
    const auto startsWith = [](int start, auto test) {
        return reading_at(start, [&](const char* name, const TokenRecord&) { return test(name); });
    };
    const auto next = [&](int end) {
        int at = 0xFFFF;
        for (int i = 0; i < s.tokenCount; ++i)
            if (s.tokens[i].start >= end)
                at = std::min<int>(at, s.tokens[i].start);
        return at;
    };
    const auto endOf = [&](int start) {
        int end = start;
        for (int i = 0; i < s.tokenCount; ++i)
            if (s.tokens[i].start == start)
                end = std::max<int>(end, s.tokens[i].start + s.tokens[i].length);
        return end;
    };
    const auto base = [](const char* name) { return name[0] == 'i' && std::strchr("ti", name[1]); };
    const auto article = [](const char* name) {
        return name[0] == 'a' && name[1] == 'r' && name[2] != '3';
    };
    const auto conjunction = [](const char* name) { return std::strcmp(name, "cco") == 0; };
    const auto punctuation = [](const char* name) { return std::strcmp(name, "prd") == 0; };
    const auto preposition = [](const char* name) { return std::strcmp(name, "pre") == 0; };
    int cost = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        const ParseNode& node = nodes_[n];
        int p = node.parent;
        if (node.category != 22 || !node.hasWord || node.firstChild != PARSE_NONE ||
            category(p) != 10 || !nodes_[p].hasWord ||
            words_[node.word].reading == PARSE_NO_INDEX ||
            words_[nodes_[p].word].reading == PARSE_NO_INDEX)
            continue;
        const ReadingEntry& to = prs_work().readings[words_[nodes_[p].word].reading];
        if (!to.record ||
            std::strcmp(reinterpret_cast<const char*>(to.record + to.headOffset), "to"))
            continue;
        const TokenRecord* t = prs_work().readings[words_[node.word].reading].token;
        if (!inSearch(t) || !startsWith(t->start, base))
            continue;
        int after = next(t->start + t->length);
        bool ends =
            after == 0xFFFF || startsWith(after, punctuation) || startsWith(after, preposition);
        if (startsWith(after, article) ||
            (startsWith(after, conjunction) && startsWith(next(endOf(after)), base)))
            cost += kNounAfterToCost;
        else if (ends && !prs_forest().fallback && !underVerb(p))
            cost += kNounEndingAfterToCost;
    }
    return cost;
}

bool ParseCompletion::inSearch(const TokenRecord* t) {
    const PrsSearch& s = prs_search();
    const std::less<const TokenRecord*> before;
    return s.tokens && !before(t, s.tokens) && before(t, s.tokens + s.tokenCount);
}

// A noun compound that opens a unit with no verb group, whose first word is
// also a transitive verb's base form and whose head is a bare plural noun
// before a preposition, a bracket, a stop, the end or a participle that
// says which (sort lines, display system routines, list files matching the
// pattern): a line of help says what a command does, the verb with
// its object (行をソートする), whose tree otherwise costs more for the verb's
// rarer reading. A head whose chosen sense takes the first word as the
// modifier its frame asks for (file names: a document's name) stays a
// compound, and so do a singular head (sort order) and a compound after a
// determiner. 1 for such a tree, else 0; read after the equivalents are
// chosen.
int ParseCompletion::commandsAsCompounds() const {
    if (prs_forest().fallback)
        return 0;
    for (int n = 0; n < nodeCount_; ++n)
        if (prs_is_any_of(nodes_[n].category, {16, 17, 18}))
            return 0;
    int order[PRS_PARSE_NODE_MAX];
    int count = 0;
    for (int i = 0; i < wordCount_ && count < PRS_PARSE_NODE_MAX; ++i)
        if (words_[i].reading != PARSE_NO_INDEX)
            order[count++] = i;
    const auto token = [&](int w) { return prs_work().readings[words_[w].reading].token; };
    std::sort(order, order + count,
              [&](int a, int b) { return token(a)->start < token(b)->start; });
    char name[POS_NAME_SIZE];
    const auto nameOf = [&](int w) { return pos_name(token(w)->code >> 4, name); };
    if (count < 2 || std::strncmp(nameOf(order[0]), "nou", 3) != 0)
        return 0;
    // The first word's other readings are the search's tokens at its start.
    const TokenRecord* first = token(order[0]);
    if (!inSearch(first))
        return 0;
    const bool verb = reading_at(first->start, [](const char* reading, const TokenRecord&) {
        return std::strncmp(reading, "it", 2) == 0;
    });
    int last = 0;
    while (last + 1 < count && std::strncmp(nameOf(order[last + 1]), "nou", 3) == 0)
        ++last;
    if (!verb || last == 0 || nameOf(order[last])[3] != 'p' || frameTakes(order[last], order[0]))
        return 0;
    if (last + 1 == count)
        return 1;
    const char* after = nameOf(order[last + 1]);
    return std::strcmp(after, "pre") == 0 || std::strcmp(after, "prd") == 0 ||
           std::strcmp(after, "prl") == 0 || std::strcmp(after, "avn") == 0 ||
           std::strncmp(after, "rt", 2) == 0 || std::strncmp(after, "pt", 2) == 0;
}

// Past participles of verbs of two objects before a head that come right
// after a noun (a file named foo read as a file and a named foo, or with
// file a compound's modifier): such a participle says what a thing is named
// or given after its noun, with the object the passive keeps
// (fooと名付けられたファイル). Other participles between nouns stay (file
// modified time). An -ing participle or an adjective before a head right
// after a plural noun is priced the same: a plural noun modifies no head, so
// the participle goes with it and takes the head as its object (files
// matching PATTERN: PATTERNに一致するファイル).
int ParseCompletion::participlesAfterNouns() const {
    const auto token = [&](int w) { return prs_work().readings[words_[w].reading].token; };
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        char name[POS_NAME_SIZE];
        if (nodes_[n].category != 30 || wordCode(n, name) < 0 ||
            (!((name[0] == 'p' || name[0] == 'r') && std::strchr("ti", name[1])) &&
             std::strcmp(name, "adj") != 0))
            continue;
        char own[POS_NAME_SIZE];
        std::memcpy(own, name, sizeof own);
        const TokenRecord* t = token(nodes_[n].word);
        int before = PARSE_NONE;
        for (int w = 0; w < wordCount_; ++w)
            if (words_[w].reading != PARSE_NO_INDEX && token(w)->start < t->start &&
                (before == PARSE_NONE || token(w)->start > token(before)->start))
                before = w;
        if (before == PARSE_NONE)
            continue;
        pos_name(token(before)->code >> 4, name);
        // A plural noun before it: a noun that modifies a head is singular
        // (files matching PATTERN is files and a participle with its object).
        if (std::strncmp(name, "noup", 4) == 0 && own[0] != 'p') {
            ++count;
            continue;
        }
        if (own[0] != 'p' || std::strncmp(name, "nou", 3) != 0 || !inSearch(t))
            continue;
        count += reading_at(t->start, [](const char* reading, const TokenRecord&) {
            return std::strcmp(reading, "pt2") == 0;
        });
    }
    return count;
}

// Object clauses without that whose subject is a noun and whose verb, with
// no auxiliary, is a past that is also a past participle (print the arguments passed to the
// program, edits a file called foo): the participle says which of the
// verb's objects, after the noun; a clause without that after a verb of
// saying or knowing has a pronoun for its subject (I think he left).
int ParseCompletion::participleClauseObjects() const {
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        int v = firstChild(n);
        if (nodes_[n].category != 5 || v == PARSE_NONE || nodes_[v].nextSibling != PARSE_NONE ||
            category(v) != 16 || !nodes_[v].hasWord ||
            words_[nodes_[v].word].reading == PARSE_NO_INDEX)
            continue;
        char name[POS_NAME_SIZE];
        int subject = child(v, 21);
        bool auxiliary = false;
        for (int c = firstChild(v); c != PARSE_NONE; c = nodes_[c].nextSibling)
            auxiliary = auxiliary || (category(c) == 19 && wordCode(c) >= 0);
        if (auxiliary || wordCode(v, name) < 0 || name[0] != 'v' || subject == PARSE_NONE ||
            wordCode(subject, name) < 0 || std::strncmp(name, "nou", 3) != 0)
            continue;
        const TokenRecord* t = prs_work().readings[words_[nodes_[v].word].reading].token;
        count += inSearch(t) && reading_at(t->start, [](const char* reading, const TokenRecord&) {
                     return reading[0] == 'p' && std::strchr("ti", reading[1]);
                 });
    }
    return count;
}

// Words read as a verb where a noun of the technical-term dictionary starts
// with them and spans the next word too (cross compilation issues, add
// directory to search list): the compound is the term, its first word no
// verb of its own.
int ParseCompletion::termsReadAsVerbs() const {
    int count = 0;
    for (int w = 0; w < wordCount_; ++w) {
        if (words_[w].reading == PARSE_NO_INDEX)
            continue;
        const TokenRecord* t = prs_work().readings[words_[w].reading].token;
        char name[POS_NAME_SIZE];
        pos_name(t->code >> 4, name);
        if (!inSearch(t) || !std::strchr("iv", name[0]) || !std::strchr("ti", name[1]))
            continue;
        count += reading_at(t->start, [&](const char* reading, const TokenRecord& other) {
            return other.length > t->length && (other.code & 15) == kTermPrefix &&
                   std::strncmp(reading, "nou", 3) == 0;
        });
    }
    return count;
}

// Whether a modifier slot of word w's chosen frame is filled by the node of
// word filler.
bool ParseCompletion::frameTakes(int w, int filler) const {
    if (words_[w].firstArg == PARSE_NONE)
        return false;
    const ParseArgument* args = parse_arguments(h_);
    for (int a = words_[w].firstArg; a < argCount_; ++a) {
        const ParseArgument& arg = args[a];
        if (arg.role == 'A' && !(arg.bits & PARSE_ARG_UNUSED) && arg.filler != PARSE_NONE &&
            nodes_[arg.filler].hasWord && nodes_[arg.filler].word == filler)
            return true;
        if (!(arg.bits & PARSE_ARG_MORE))
            break;
    }
    return false;
}

// Of-phrases that come right after a word that is also a determiner (each,
// some, all, most) and hang elsewhere than on that word: the phrase names
// the whole the quantifier takes its part of (for each of those files, for
// all of these reasons), and the trees otherwise tie.
int ParseCompletion::ofPhrasesApart() const {
    const PrsSearch& s = prs_search();
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        const ParseNode& node = nodes_[n];
        if (node.category != 10 || !node.hasWord || words_[node.word].reading == PARSE_NO_INDEX)
            continue;
        const ReadingEntry& of = prs_work().readings[words_[node.word].reading];
        if (!of.record ||
            std::strcmp(reinterpret_cast<const char*>(of.record + of.headOffset), "of"))
            continue;
        int before = -1;
        for (int i = 0; i < s.tokenCount; ++i)
            if (s.tokens[i].start < of.token->start)
                before = std::max<int>(before, s.tokens[i].start);
        bool determiner = false;
        for (int i = 0; i < s.tokenCount; ++i) {
            char name[POS_NAME_SIZE];
            determiner =
                determiner || (s.tokens[i].start == before &&
                               std::strcmp(pos_name(s.tokens[i].code >> 4, name), "det") == 0);
        }
        for (int i = 0; determiner && i < wordCount_; ++i)
            if (words_[i].reading != PARSE_NO_INDEX &&
                prs_work().readings[words_[i].reading].token->start == before)
                count += words_[i].node != node.parent;
    }
    return count;
}

// Verbs in the present form joined right after a verb group in the past (I
// opened the door and read the letter, went home and put it away): a verb
// whose past is spelled as its present (read, put, cut, set) then tells the
// same story in the past, which the trees otherwise tie with.
int ParseCompletion::presentsAfterPasts() const {
    constexpr int kVerbGroup = 16, kConjunction = 51, kPastSlot = 5;
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        char name[POS_NAME_SIZE];
        if (nodes_[n].category != kVerbGroup || nodes_[n].parent == PARSE_NONE ||
            wordCode(n, name) < 0 || name[0] != 'v' || name[3] != 'p')
            continue;
        int before, link;
        joinedBefore(n, &before, &link);
        count += category(link) == kConjunction && category(before) == kVerbGroup &&
                 wordCode(before) >= 0 && (wordCode(before) & 7) == kPastSlot;
    }
    return count;
}

// A transitive verb in the past without its object joined by and or or after
// be with a participle as its complement (the data is read and checked, was
// opened and read by the program): both are participles of one passive, not
// a state and a past without its subject, whose trees otherwise cost less.
int ParseCompletion::participlesBesidePassives() const {
    constexpr int kVerbGroup = 16, kObject = 22, kConjunction = 51;
    auto name = [this](int n, char* out) { return n != PARSE_NONE && wordCode(n, out) >= 0; };
    int count = 0;
    for (int n = 0; n < nodeCount_; ++n) {
        char verb[POS_NAME_SIZE], be[POS_NAME_SIZE], complement[POS_NAME_SIZE];
        int p = nodes_[n].parent;
        if (nodes_[n].category != kVerbGroup || p == PARSE_NONE || !name(n, verb) ||
            !(std::strncmp(verb, "pt", 2) == 0 ||
              (std::strncmp(verb, "vt", 2) == 0 && verb[3] == 'c')) ||
            child(n, kObject) != PARSE_NONE)
            continue;
        int before, link;
        joinedBefore(n, &before, &link);
        if (category(link) != kConjunction || category(before) != kVerbGroup || !name(before, be) ||
            std::strncmp(be, "bev", 3) != 0)
            continue;
        for (int c = firstChild(before); c != PARSE_NONE; c = nodes_[c].nextSibling)
            count +=
                prs_is_any_of(category(c), {24, 26}) && name(c, complement) && complement[0] == 'p';
    }
    return count;
}

int ParseCompletion::wordCode(int n, char* name) const {
    int w = nodes_[n].hasWord ? nodes_[n].word : PARSE_NONE;
    if (w == PARSE_NONE || words_[w].reading == PARSE_NO_INDEX)
        return -1;
    int code = prs_work().readings[words_[w].reading].token->code >> 4;
    if (name)
        pos_name(code, name);
    return code;
}

void ParseCompletion::joinedBefore(int n, int* before, int* link) const {
    *before = *link = PARSE_NONE;
    for (int c = firstChild(nodes_[n].parent); c != PARSE_NONE && c != n;
         c = nodes_[c].nextSibling) {
        *before = *link;
        *link = c;
    }
}

// Whether the first entry of the word's field carries the feature.
bool ParseCompletion::hasFeature(int word, int code) const {
    const ParseWord& w = words_[word];
    if (w.reading == PARSE_NO_INDEX || code <= 0)
        return false;
    const ReadingEntry& r = prs_work().readings[w.reading];
    if (!r.record || r.equivCount == 0 || r.equivCount == READING_NOT_LOADED)
        return false;
    SenseRecord e = prs_sense(r, r.token->field);
    for (int k = 0; k < e.featureCount; ++k)
        if (int16_t(le_get16(r.record + r.valueOffset + 2 * (e.firstFeature + k))) == code)
            return true;
    return false;
}

int ParseCompletion::chooseEquivalents() {
    PrsParse p{nodes_,       nodeCount_,          words_,
               wordLimit_,   parse_arguments(h_), 0,
               kArgCapacity, prs_work().readings, prs_work().roles};
    for (int n = 0; n < nodeCount_; ++n) {
        if (!nodes_[n].hasWord)
            continue;
        ParseWord& w = words_[nodes_[n].word];
        uint32_t before = w.flags;
        int fit = 0;
        if (int st = prs_choose_equivalent(&p, nodes_[n].word, &fit); st < 0)
            return st;
        if (w.equivalent != PARSE_NO_INDEX) {
            w.flags = before;
            swapEntryFlags(w);
        }
        score_ += fit;
    }
    argCount_ = p.argCount;
    for (int i = 0; i < wordCount_; ++i)
        followNarrowing(words_[i]);
    const uint8_t marks = uint8_t((p.technical == 1 ? PARSE_UNIT_TECHNICAL : 0) |
                                  (p.command ? PARSE_UNIT_COMMAND : 0));
    prs_search().unitMarks |= marks;
    if (nodeCount_ > 0)
        nodes_[0].spare[0] = uint8_t(marks | (p.opensWithVerb ? PARSE_OPENS_WITH_VERB : 0));
    return 0;
}

// A word without case frames settles on its first entry when its node comes
// before the node that governs it; a slot of the governor may narrow its
// candidates afterwards (a number keeps the unit entry of "weeks", 2週間).
// The word then takes the first entry left, if that has no case frames
// either, so that no arguments were made for the entry it leaves.
void ParseCompletion::followNarrowing(ParseWord& w) const {
    if (w.reading == PARSE_NO_INDEX || w.equivalent == PARSE_NO_INDEX || w.candidates == 0)
        return;
    const ReadingEntry& r = prs_work().readings[w.reading];
    int count = r.equivCount == READING_NOT_LOADED ? 0 : std::min<int>(r.equivCount, 32);
    int chosen = w.equivalent - r.token->field;
    int first = std::countr_zero(w.candidates);
    if (chosen < 0 || chosen >= count || (w.candidates >> chosen & 1) || first >= count)
        return;
    SenseRecord from = prs_sense(r, w.equivalent), to = prs_sense(r, r.token->field + first);
    if (from.caseCount || to.caseCount)
        return;
    w.equivalent = uint16_t(r.token->field + first);
    w.flags = (w.flags & ~prs_entry_word_flags(from)) | prs_entry_word_flags(to);
}

// The word's flags lose those of its field's first entry and gain those
// of its equivalent.
void ParseCompletion::swapEntryFlags(ParseWord& w) const {
    const ReadingEntry& r = prs_work().readings[w.reading];
    w.flags = (w.flags & ~prs_entry_word_flags(prs_sense(r, r.token->field))) |
              prs_entry_word_flags(prs_sense(r, w.equivalent));
}

int ParseCompletion::record() {
    const auto& map = pos_group_tables().categoryMap;
    for (int n = 0; n < nodeCount_; ++n) {
        uint8_t c = nodes_[n].category;
        nodes_[n].category = c < map.size() ? map[c].output : c;
    }
    for (int i = 0; i < wordCount_; ++i) {
        ParseWord& w = words_[i];
        if (w.reading == PARSE_NO_INDEX || w.equivalent != PARSE_NO_INDEX)
            continue;
        const ReadingEntry& r = prs_work().readings[w.reading];
        int count = r.equivCount == READING_NOT_LOADED ? 0 : r.equivCount;
        int first = 0;
        while (first < std::min(count, 32) && !(w.candidates & (1u << first)))
            ++first;
        if (count == 0 || first == std::min(count, 32)) {
            w.equivalent = 0;
            w.candidates = 0;
            continue;
        }
        w.equivalent = uint16_t(r.token->field + first);
        swapEntryFlags(w);
    }
    h_->argCount = uint16_t(argCount_);
    h_->score = uint16_t(std::clamp(score_ + int(prs_forest().topCost), 0, 0xFFFF));
    h_->pieces = uint8_t(prs_forest().fallback);
    return 0;
}

namespace {

const ParseHeader* g_last = nullptr;

}  // namespace

const ParseHeader* prs_completed_record() {
    return g_last;
}

int prs_complete(int score) {
    const PrsSearch& s = prs_search();
    const PrsWorkNode* work = prs_work().nodes;
    int leaves = int(std::count_if(work, work + s.nodeCount,
                                   [](const PrsWorkNode& w) { return w.category == PRS_LEAF; }));
    if (s.nodeCount - leaves > PRS_PARSE_NODE_MAX)
        return -2;
    // Room for the largest node area, the words and the arguments: the
    // record is moved together once the tree's size is known.
    uint32_t room = uint32_t(sizeof(ParseHeader)) + sizeof(ParseNode) * PRS_PARSE_NODE_MAX +
                    sizeof(ParseWord) * leaves + sizeof(ParseArgument) * kArgCapacity;
    auto* h = reinterpret_cast<ParseHeader*>(prs_reserve_record(room));
    if (!h)
        return -12;
    *h = ParseHeader{};
    g_last = nullptr;
    ParseCompletion c(h, leaves, score);
    if (int st = c.run(); st < 0)
        return st;
    uint32_t size = parse_record_size(*h);
    g_last = h;
    prs_keep_result(c.score(), score, 0, reinterpret_cast<uint8_t*>(h), size);
    return 0;
}
