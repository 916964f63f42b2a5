// Parse completion's reshaping of coordinations: single conjuncts
// dissolved, nested ones flattened, separators paired with their conjuncts;
// the balance of a coordination's conjuncts and comma coordination.
#include <algorithm>
#include <cstring>

#include "engine/prs/complete_internal.h"
#include "engine/stages/forest.h"

// Bottom-up: a node without a word that has exactly one conjunct takes
// the conjunct's children (and word) in its place; a conjunct without a
// word over conjuncts hands its children to its parent in its own place.
void ParseCompletion::reshape(int n) {
    int list[PRS_PARSE_NODE_MAX];
    int count = kids(n, list);
    for (int i = 0; i < count; ++i)
        reshape(list[i]);
    count = kids(n, list);
    if (!nodes_[n].hasWord) {
        int single = -1, conjuncts = 0;
        for (int i = 0; i < count; ++i)
            if (nodes_[list[i]].category == PRS_CONJUNCT) {
                single = i;
                ++conjuncts;
            }
        if (conjuncts == 1) {
            int c = list[single];
            count = spliceChildren(list, count, single);
            if (nodes_[c].hasWord) {
                nodes_[n].hasWord = 1;
                nodes_[n].word = nodes_[c].word;
                for (int i = 0; i < wordCount_; ++i)
                    if (words_[i].node == c)
                        words_[i].node = uint16_t(n);
            }
            detach(c);
        }
    }
    setKids(n, list, count);
    int p = nodes_[n].parent;
    if (nodes_[n].category != PRS_CONJUNCT || nodes_[n].hasWord || p == PARSE_NONE ||
        child(n, PRS_CONJUNCT) == PARSE_NONE)
        return;
    int siblings[PRS_PARSE_NODE_MAX];
    int total = kids(p, siblings);
    int at = int(std::find(siblings, siblings + total, n) - siblings);
    total = spliceChildren(siblings, total, at);
    setKids(p, siblings, total);
    detach(n);
}

bool ParseCompletion::isConjunct(int n) const {
    int c = nodes_[n].category;
    return c == PRS_CONJUNCT || (c >= 1 && c <= 3);
}

// Appends the node to list, or its children in its place when it is of
// category 60 or above.
int ParseCompletion::addMoved(int n, int* list, int count) const {
    if (nodes_[n].category < 60) {
        list[count++] = n;
        return count;
    }
    return count + kids(n, list + count);
}

// Siblings between a conjunct and the next separator join the conjunct
// as its last children; those between a separator and the next conjunct
// as its first. Every node's list, from the root down.
void ParseCompletion::pairSeparators(int n) {
    int list[PRS_PARSE_NODE_MAX], kept[PRS_PARSE_NODE_MAX];
    int count = kids(n, list), keptCount = 0;
    for (int i = 0; i < count;) {
        int run = i + 1;
        while (run < count && !isConjunct(list[run]) && nodes_[list[run]].category != PRS_SEPARATOR)
            ++run;
        bool conjunct = isConjunct(list[i]);
        bool toSeparator = run < count && nodes_[list[run]].category == PRS_SEPARATOR;
        bool toConjunct = run < count && isConjunct(list[run]);
        kept[keptCount++] = list[i];
        if (run > i + 1 && conjunct && toSeparator) {
            int inner[PRS_PARSE_NODE_MAX];
            int k = kids(list[i], inner);
            for (int j = i + 1; j < run; ++j)
                k = addMoved(list[j], inner, k);
            setKids(list[i], inner, k);
        } else if (run > i + 1 && nodes_[list[i]].category == PRS_SEPARATOR && toConjunct) {
            int inner[PRS_PARSE_NODE_MAX], k = 0;
            for (int j = i + 1; j < run; ++j)
                k = addMoved(list[j], inner, k);
            k += kids(list[run], inner + k);
            setKids(list[run], inner, k);
        } else {
            std::copy(list + i + 1, list + run, kept + keptCount);
            keptCount += run - i - 1;
        }
        i = run;
    }
    setKids(n, kept, keptCount);
    for (int i = 0; i < keptCount; ++i)
        pairSeparators(kept[i]);
}

// The first three letters of the part-of-speech name of the word's entry
// (its equivalent, else its field's first), compared with label.
bool ParseCompletion::labelled(int n, std::initializer_list<const char*> labels) const {
    if (!nodes_[n].hasWord)
        return false;
    const ParseWord& w = words_[nodes_[n].word];
    if (w.reading == PARSE_NO_INDEX)
        return false;
    const ReadingEntry& r = prs_work().readings[w.reading];
    if (!r.record || r.equivCount == 0 || r.equivCount == READING_NOT_LOADED)
        return false;
    SenseRecord e = prs_sense(r, w.equivalent != PARSE_NO_INDEX ? w.equivalent : r.token->field);
    for (const char* label : labels)
        if (std::strncmp(e.pos, label, 3) == 0)
            return true;
    return false;
}

// How much a conjunct weighs in a coordination.
int ParseCompletion::weight(int n) const {
    int c = nodes_[n].category;
    int first = nodes_[n].firstChild;
    if (c == 7)
        return 2;
    if (c == 5 || ((c == 26 || c == 32) && first != PARSE_NONE && nodes_[first].category == 16))
        return 1;
    if (prs_is_any_of(c, {42, 43, 45, 49, 51, 58}))
        return 0;
    int most = 0;
    for (int k = first; k != PARSE_NONE; k = nodes_[k].nextSibling)
        most = std::max(most, weight(k));
    if (c == 10)
        return labelled(n, {"pre", "npr", "btw"}) ? most + 1 : 1;
    return most;
}

// Bottom-up: a coordination with a separator costs by how unevenly its
// conjuncts weigh; a slash between heavy conjuncts refuses the parse.
int ParseCompletion::balance(int n) {
    int conjuncts[PRS_PARSE_NODE_MAX];
    int k = 0;
    bool separator = false, slash = false;
    for (int c = nodes_[n].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling) {
        if (int st = balance(c); st < 0)
            return st;
        if (nodes_[c].category == PRS_CONJUNCT)
            conjuncts[k++] = weight(c);
        else if (nodes_[c].category == PRS_SEPARATOR) {
            separator = true;
            slash = slash || labelled(c, {"slh"});
        }
    }
    if (k < 2 || !separator)
        return 0;
    if (slash && !prs_forest().fallback && *std::max_element(conjuncts, conjuncts + k - 1) >= 1)
        return PRS_REFUSED;
    int hi = *std::max_element(conjuncts, conjuncts + k);
    int lo = *std::min_element(conjuncts, conjuncts + k);
    score_ += nodes_[n].category == 16 ? 2 * (hi - lo) * k : 5 * (2 * hi - lo) * k;
    return 0;
}

// The child of a lone conjunct after a separator that starts a clause or
// predicate of its own; PARSE_NONE when there is none.
int ParseCompletion::commaStart(int conjunct) const {
    for (int c = nodes_[conjunct].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling) {
        int cat = nodes_[c].category;
        int first = nodes_[c].firstChild;
        bool verbFirst = first != PARSE_NONE && nodes_[first].category == 16;
        if (cat == 58)
            return PARSE_NONE;
        if (cat == 5 || cat == 7 || (cat == 10 && nodes_[c].hasWord) ||
            (prs_is_any_of(cat, {10, 26, 32}) && verbFirst))
            return c;
    }
    return PARSE_NONE;
}

bool ParseCompletion::isFiller(int n) const {
    const ParseArgument* args = parse_arguments(h_);
    return std::any_of(args, args + argCount_,
                       [&](const ParseArgument& a) { return a.filler == n; });
}

// A noun-phrase or adverb node holding one separator and one conjunct
// (one of them last) whose conjunct goes on with a clause: under a
// preposition it costs 20; the clause part leaves the conjunct and hangs
// after it.
void ParseCompletion::commaCoordination(int n) {
    int list[PRS_PARSE_NODE_MAX];
    int count = kids(n, list);
    for (int i = count - 1; i >= 0; --i)
        commaCoordination(list[i]);
    count = kids(n, list);
    if (!prs_is_any_of(nodes_[n].category, {11, 21, 22, 23, 24}) || count == 0)
        return;
    int separators = 0, conjuncts = 0, conjunct = PARSE_NONE;
    for (int i = 0; i < count; ++i) {
        separators += nodes_[list[i]].category == PRS_SEPARATOR;
        if (nodes_[list[i]].category == PRS_CONJUNCT) {
            ++conjuncts;
            conjunct = list[i];
        }
    }
    int last = nodes_[list[count - 1]].category;
    if (separators != 1 || conjuncts != 1 || (last != PRS_SEPARATOR && last != PRS_CONJUNCT))
        return;
    int c = commaStart(conjunct);
    if (c == PARSE_NONE)
        return;
    int p = nodes_[n].parent;
    if (p != PARSE_NONE && nodes_[p].category == 10)
        score_ += (1 * 5 + 5) * 2;
    if (nodes_[c].category == 10 && isFiller(c))
        return;
    int inner[PRS_PARSE_NODE_MAX];
    int k = kids(conjunct, inner);
    int at = int(std::find(inner, inner + k, c) - inner);
    int out[PRS_PARSE_NODE_MAX], total = 0;
    for (int i = 0; i < count; ++i) {
        out[total++] = list[i];
        if (list[i] == conjunct)
            for (int j = at; j < k; ++j)
                out[total++] = inner[j];
    }
    setKids(conjunct, inner, at);
    setKids(n, out, total);
}
