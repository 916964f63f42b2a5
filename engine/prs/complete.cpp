// Parse completion: the working tree as a parse record with its readings
// loaded, the role table, the rule word flags and sentence code, the
// equivalents chosen per word, and the scored record offered to the results.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engine/pos/pos.h"
#include "engine/prs/equiv.h"
#include "engine/prs/search_internal.h"
#include "engine/stages/forest.h"
#include "engine/stages/services.h"
#include "platform/status.h"
#include "server/dict/record.h"
#include "server/entry/layout.h"

namespace {

constexpr uint8_t kLeaf = 255;
constexpr uint8_t kConjunct = 50, kWrapper = 36, kQuotation = '"', kSeparator = '(', kLeftOut = ')';
constexpr uint32_t kNegated = 0x40000;  // node flag: inside a negation's scope
constexpr int kArgCapacity = 1024;      // argument entries reserved behind a record

bool isAnyOf(int c, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

SenseRecord senseOf(const ReadingEntry& r, int index) {
    SenseRecord s;
    ent_get_sense(r.record + ENT_SENSE_SIZE * index, &s);
    return s;
}

class Completion {
public:
    Completion(ParseHeader* h, int wordLimit, int score)
        : h_(h), nodes_(parse_nodes(h)), wordLimit_(wordLimit), score_(score) {}

    int score() const { return score_; }

    int run() {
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
        reshape(0);
        pairSeparators(0);
        for (int n = 0; n < nodeCount_; ++n)
            assignRole(n);
        ruleWordFlags();
        flagPass(0);
        if (int st = chooseEquivalents(); st < 0)
            return st;
        if (int st = balance(0); st < 0)
            return st;
        commaCoordination(0);
        return record();
    }

private:
    // Words are made before the node count is known: they are kept behind
    // the largest node area and moved into place once the tree is built.
    ParseWord* wordArea() { return reinterpret_cast<ParseWord*>(nodes_ + PRS_PARSE_NODE_MAX); }

    int build(int w, uint16_t parent) {
        const PrsWorkNode* work = prs_work().nodes;
        if (nodeCount_ >= PRS_PARSE_NODE_MAX)
            return -2;
        int k = nodeCount_++;
        map_[w] = uint16_t(k);
        nodes_[k] =
            ParseNode{parent, PARSE_NONE, PARSE_NONE, PARSE_NONE, 0, work[w].category, 0, {}};
        uint16_t kids[PRS_NODE_MAX];
        int count = 0;
        for (uint16_t c = work[w].firstChild; c != PRS_REF_NONE; c = work[c].nextSibling)
            kids[count++] = c;
        std::reverse(kids, kids + count);
        uint16_t* link = &nodes_[k].firstChild;
        for (int i = 0; i < count; ++i) {
            const PrsWorkNode& c = work[kids[i]];
            if (c.category == kLeaf) {
                if (int st = addWord(k, c.reading); st < 0)
                    return st;
                continue;
            }
            int child = build(kids[i], uint16_t(k));
            if (child < 0)
                return child;
            if (c.category == kLeftOut)
                continue;
            *link = uint16_t(child);
            link = &nodes_[child].nextSibling;
        }
        return k;
    }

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

    // Bottom-up: a node without a word that has exactly one conjunct takes
    // the conjunct's children (and word) in its place; a conjunct without a
    // word over conjuncts hands its children to its parent in its own place.
    void reshape(int n) {
        int list[PRS_PARSE_NODE_MAX];
        int count = kids(n, list);
        for (int i = 0; i < count; ++i)
            reshape(list[i]);
        count = kids(n, list);
        if (!nodes_[n].hasWord) {
            int single = -1, conjuncts = 0;
            for (int i = 0; i < count; ++i)
                if (nodes_[list[i]].category == kConjunct) {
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
        if (nodes_[n].category != kConjunct || nodes_[n].hasWord || p == PARSE_NONE ||
            child(n, kConjunct) == PARSE_NONE)
            return;
        int siblings[PRS_PARSE_NODE_MAX];
        int total = kids(p, siblings);
        int at = int(std::find(siblings, siblings + total, n) - siblings);
        total = spliceChildren(siblings, total, at);
        setKids(p, siblings, total);
        detach(n);
    }

    bool isConjunct(int n) const {
        int c = nodes_[n].category;
        return c == kConjunct || (c >= 1 && c <= 3);
    }
    // Appends the node to list, or its children in its place when it is of
    // category 60 or above.
    int addMoved(int n, int* list, int count) const {
        if (nodes_[n].category < 60) {
            list[count++] = n;
            return count;
        }
        return count + kids(n, list + count);
    }

    // Siblings between a conjunct and the next separator join the conjunct
    // as its last children; those between a separator and the next conjunct
    // as its first. Every node's list, from the root down.
    void pairSeparators(int n) {
        int list[PRS_PARSE_NODE_MAX], kept[PRS_PARSE_NODE_MAX];
        int count = kids(n, list), keptCount = 0;
        for (int i = 0; i < count;) {
            int run = i + 1;
            while (run < count && !isConjunct(list[run]) &&
                   nodes_[list[run]].category != kSeparator)
                ++run;
            bool conjunct = isConjunct(list[i]);
            bool toSeparator = run < count && nodes_[list[run]].category == kSeparator;
            bool toConjunct = run < count && isConjunct(list[run]);
            kept[keptCount++] = list[i];
            if (run > i + 1 && conjunct && toSeparator) {
                int inner[PRS_PARSE_NODE_MAX];
                int k = kids(list[i], inner);
                for (int j = i + 1; j < run; ++j)
                    k = addMoved(list[j], inner, k);
                setKids(list[i], inner, k);
            } else if (run > i + 1 && nodes_[list[i]].category == kSeparator && toConjunct) {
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

    // Folds a word leaf into its node and loads its reading.
    int addWord(int node, uint16_t readingIndex) {
        if (wordCount_ >= wordLimit_)
            return -9;
        ReadingEntry& r = prs_work().readings[readingIndex];
        if (!r.record) {
            uint8_t* rec = nullptr;
            if (int st = dic_get_record(r.token->kind, r.token->id, &rec); st != 0)
                return record_engine_status(r.token->kind, st);
            if (prs_attach_record(&r, rec) != 0)
                r.equivCount = 0;
        }
        if (!nodes_[node].hasWord)
            nodes_[node].word = uint16_t(wordCount_);
        nodes_[node].hasWord = 1;
        int count = r.equivCount == READING_NOT_LOADED ? 0 : r.equivCount;
        uint32_t mask = count >= 32 ? ~0u : (1u << count) - 1;
        uint32_t flags = count ? prs_entry_word_flags(senseOf(r, r.token->field)) : 0;
        wordArea()[wordCount_++] =
            ParseWord{readingIndex, uint16_t(node), PARSE_NO_INDEX, PARSE_NONE, flags, mask, {}};
        return 0;
    }

    // Flags that the reading's code gives its word.
    uint32_t codeFlags(const ParseWord& w) const {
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

    // The node's category, or that of the first ancestor that is neither a
    // conjunct nor a wrapper.
    int effective(int n) const {
        while (n != PARSE_NONE && isAnyOf(nodes_[n].category, {kConjunct, kWrapper}))
            n = nodes_[n].parent;
        return n == PARSE_NONE ? 0 : nodes_[n].category;
    }
    int outerClass(int n) const {
        int p = nodes_[n].parent;
        if (p != PARSE_NONE && isAnyOf(nodes_[p].category, {kConjunct, kWrapper}))
            p = nodes_[p].parent;
        return p == PARSE_NONE ? -1 : nodes_[p].category;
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

    void setRole(int n, char role, char cls, int governor) {
        if (cls == 'N' && !nodes_[governor].hasWord) {
            for (int c = nodes_[governor].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling)
                if (nodes_[c].category == kConjunct)
                    governor = c;
        }
        const ParseNode& g = nodes_[governor];
        prs_work().roles[n] = PrsRoleEntry{g.hasWord ? &words_[g.word] : nullptr,
                                           uint16_t(governor),
                                           uint8_t(role),
                                           uint8_t(cls),
                                           1,
                                           uint8_t(role == 'S' && effective(n) == 21)};
    }

    void assignRole(int n) {
        prs_work().roles[n] = PrsRoleEntry{nullptr, PARSE_NONE, 0, 0, 0, 0};
        if (n != 0 && nodes_[n].parent == PARSE_NONE)
            return;  // left out by the reshaping
        int c = effective(n);
        int outer = outerClass(n);
        bool clauseOuter = outer == 8 || outer == 5;
        auto verbOr = [&](char role, std::initializer_list<int> governors, char cls) {
            if (int g = childOf(n, governors); g != PARSE_NONE)
                setRole(n, role, 'V', g);
            else
                setRole(n, role, cls, n);
        };
        switch (c) {
            case 0:
                setRole(n, 'z', 'C', n);
                break;
            case 1:
            case 2:
            case 3:
                setRole(n, char('0' + c), 'C', n);
                break;
            case 4:
            case 5:
            case 6:
                if (int g = child(n, 16); g != PARSE_NONE)
                    setRole(n, "SOC"[c - 4], 'C', g);
                break;
            case 8:
                if (int g = childOf(n, {16, 26, 17}); g != PARSE_NONE)
                    setRole(n, 'D', 'C', g);
                else if (int g2 = child(n, 24); g2 != PARSE_NONE)
                    setRole(n, 'D', 'N', g2);
                else if (int g3 = childOf(n, {32, 37, 11, 10}); g3 != PARSE_NONE)
                    setRole(n, 'V', 'D', g3);
                break;
            case 9:
                if (int g = child(n, 16); g != PARSE_NONE)
                    setRole(n, 'P', 'C', g);
                break;
            case 21:
            case 22:
            case 23:
                verbOr(
                    "SOQ" [c - 21], { 16, 18 }, 'N');
                break;
            case 26:
                verbOr('C', {16, 17}, 'A');
                break;
            case 24:
                setRole(n, 'C', 'N', n);
                break;
            case 16:
                if (clauseOuter)
                    setRole(n, 'V', 'V', n);
                break;
            case 30:
                setRole(n, 'A', 'A', n);
                break;
            case 29:
                setRole(n, 'T', 'A', n);
                break;
            case 28:
                setRole(n, 'U', 'N', n);
                break;
            case 32:
                if (int g = child(n, 16); g != PARSE_NONE)
                    setRole(n, 'D', 'V', g);
                else if (clauseOuter)
                    setRole(n, 'D', 'D', n);
                break;
            case 11:
                if (clauseOuter)
                    setRole(n, 'D', 'D', n);
                break;
            case 33:
            case 37:
                setRole(n, 'D', 'D', n);
                break;
            case 10:
                prepositionRole(n, clauseOuter);
                break;
            default:
                break;
        }
    }

    void prepositionRole(int n, bool clauseOuter) {
        if (int g = childOf(n, {16, 18}); g != PARSE_NONE) {
            setRole(n, 'P', 'V', g);
            return;
        }
        if (clauseOuter) {
            setRole(n, 'V', 'D', n);
            return;
        }
        int first = nodes_[n].firstChild;
        int inner = first != PARSE_NONE && !nodes_[first].hasWord ? child(first, 18) : PARSE_NONE;
        if (inner != PARSE_NONE)
            setRole(n, 'P', 'V', inner);
        else
            setRole(n, 'P', 'N', n);
    }

    // Ors the flags into the node's own word, or through verb groups and
    // conjuncts into the words below.
    void orWordFlags(int n, uint32_t flags) {
        if (nodes_[n].hasWord) {
            words_[nodes_[n].word].flags |= flags;
            return;
        }
        for (int c = nodes_[n].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling)
            if (isAnyOf(nodes_[c].category, {16, 17, 18, kConjunct}))
                orWordFlags(c, flags);
    }

    // The word flags of the rules that made the tree, and the sentence code
    // and class of the rule at the root.
    void ruleWordFlags() {
        const PrsTree t = prs_tree();
        const PosRuleTables& rules = pos_rule_tables();
        const PosGroupTables& groups = pos_group_tables();
        const PhraseForest& f = prs_forest();
        bool sentenceSet = false;
        for (int i = 0; i < t.agendaCount; ++i) {
            const PrsAgendaItem& item = t.agenda[i];
            if (item.alternative >= PHRASE_CHILD_READING)
                continue;
            const PhraseAlternative& a = f.alternatives[item.alternative];
            const PosRule& rule = rules.rules[a.rule];
            int own = item.slot.parent;
            if (own >= PRS_REF_NONE)
                continue;
            if (rule.wordFlags)
                orWordFlags(map_[own], rule.wordFlags);
            // The unit's phrase expands under its top-level node.
            bool top = own == 0 || t.nodes[own].parent == 0;
            bool unit = rule.category < groups.categories.size() &&
                        (groups.categories[rule.category].attr & 0x80);
            if (top && unit && !sentenceSet) {
                sentenceSet = true;
                h_->sentenceCode = rule.sentenceCode;
                h_->sentenceClass = a.childCount ? f.children[a.firstChild].roleBits >> 5 : 0;
            }
        }
    }

    uint32_t wordFlags(int n) const { return nodes_[n].hasWord ? words_[nodes_[n].word].flags : 0; }
    int firstChild(int n) const { return nodes_[n].firstChild; }
    int category(int n) const { return n == PARSE_NONE ? -1 : nodes_[n].category; }
    // The node's first child whose word has any of the bits 0x10-0x80.
    int markedChild(int n) const {
        for (int c = firstChild(n); c != PARSE_NONE; c = nodes_[c].nextSibling)
            if (wordFlags(c) & 0xF0)
                return c;
        return PARSE_NONE;
    }
    // A child of a verb group or modifier that bounds the scope: its lone
    // conjunct when the child's marked child has bit 0x10.
    int scopeOfChild(int c) const {
        if (category(c) >= 60)
            c = firstChild(c);
        if (c == PARSE_NONE)
            return PARSE_NONE;
        int m = markedChild(c);
        return m != PARSE_NONE && (wordFlags(m) & 0x10) ? child(c, kConjunct) : PARSE_NONE;
    }
    // The node whose scope a scope word of node n reaches, PARSE_NONE when
    // the walk leaves the tree.
    int scope(int n) const {
        int from = n;
        for (int p = nodes_[n].parent; p != PARSE_NONE; from = p, p = nodes_[p].parent) {
            int cat = category(p);
            if (cat == kConjunct) {
                int q = nodes_[p].parent;
                if (q == PARSE_NONE || category(q) == kWrapper)
                    return p;
                int m = markedChild(q);
                if (m == PARSE_NONE || !(wordFlags(m) & 0x60) || child(q, kConjunct) != p)
                    return p;
                continue;
            }
            if (isAnyOf(cat, {0, 42, 43, 45, 47, 49, 51, 58}))
                return from;
            if (isAnyOf(cat, {16, 17, 18, 30})) {
                for (int c = firstChild(p); c != PARSE_NONE; c = nodes_[c].nextSibling)
                    if (int s = scopeOfChild(c); s != PARSE_NONE)
                        return s;
                return p;
            }
            if (cat == 8 && !isAnyOf(category(from), {11, 21, 22, 23, 24}))
                return from;
        }
        return PARSE_NONE;
    }
    // Inverts the negation flag where the scope word of node n reaches.
    void markScope(int n) {
        int target = scope(n);
        if (target == PARSE_NONE) {
            target = nodes_[n].parent;
        } else {
            while (!nodes_[target].hasWord && firstChild(target) != PARSE_NONE) {
                int next = childOf(target, {16, 17, 18, 24, 26, kConjunct});
                if (next == PARSE_NONE || category(next) == kConjunct)
                    break;
                target = next;
            }
        }
        if (target == PARSE_NONE)
            return;
        int cat = category(target), first = firstChild(target);
        bool bare = !nodes_[target].hasWord && first != PARSE_NONE;
        if ((cat >= 1 && cat <= 9) || (isAnyOf(cat, {10, 32}) && bare && category(first) == 16) ||
            (isAnyOf(cat, {11, 21, 22, 23, 24}) && bare && category(first) == 18)) {
            int verb = child(target, 16);
            target = verb != PARSE_NONE ? verb : first != PARSE_NONE ? first : target;
        }
        nodes_[target].formFlags ^= kNegated;
        for (int c = firstChild(target); c != PARSE_NONE; c = nodes_[c].nextSibling)
            if (category(c) == kConjunct)
                nodes_[c].formFlags ^= kNegated;
    }

    // Bottom-up: a node takes its word's flags, scope words mark their scope,
    // and flags pass up from quotations and verb groups.
    void flagPass(int n) {
        for (int c = firstChild(n); c != PARSE_NONE; c = nodes_[c].nextSibling)
            flagPass(c);
        ParseNode& node = nodes_[n];
        uint32_t own = wordFlags(n);
        node.formFlags |= own & 0xFFFFFF;
        if (own & 2)
            markScope(n);
        int p = node.parent;
        if ((own & 8) && category(p) == 8) {
            if (int v = child(p, 16); v != PARSE_NONE)
                nodes_[v].formFlags |= 0x100000;
            int g = prs_work().roles[p].set ? prs_work().roles[p].governingNode : PARSE_NONE;
            if (int v = g != PARSE_NONE ? child(g, 16) : PARSE_NONE; v != PARSE_NONE)
                nodes_[v].formFlags |= 0x80000;
        }
        if (node.category == kWrapper)
            return;
        for (int c = firstChild(n); c != PARSE_NONE; c = nodes_[c].nextSibling)
            if (category(c) == kQuotation)
                node.formFlags |= nodes_[c].formFlags;
        if (node.category == 2 && category(p) == 10)
            node.formFlags |= 0x800000;
        if (int v = child(n, 16); v != PARSE_NONE) {
            node.formFlags |= nodes_[v].formFlags;
            int complement = child(v, 26);
            if ((nodes_[v].formFlags & 0x200) && complement != PARSE_NONE)
                nodes_[complement].formFlags |= node.formFlags;
        }
    }

    int chooseEquivalents() {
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
        return 0;
    }

    // The word's flags lose those of its field's first entry and gain those
    // of its equivalent.
    void swapEntryFlags(ParseWord& w) const {
        const ReadingEntry& r = prs_work().readings[w.reading];
        w.flags = (w.flags & ~prs_entry_word_flags(senseOf(r, r.token->field))) |
                  prs_entry_word_flags(senseOf(r, w.equivalent));
    }

    // The first three letters of the part-of-speech name of the word's entry
    // (its equivalent, else its field's first), compared with label.
    bool labelled(int n, std::initializer_list<const char*> labels) const {
        if (!nodes_[n].hasWord)
            return false;
        const ParseWord& w = words_[nodes_[n].word];
        if (w.reading == PARSE_NO_INDEX)
            return false;
        const ReadingEntry& r = prs_work().readings[w.reading];
        if (!r.record || r.equivCount == 0 || r.equivCount == READING_NOT_LOADED)
            return false;
        SenseRecord e = senseOf(r, w.equivalent != PARSE_NO_INDEX ? w.equivalent : r.token->field);
        for (const char* label : labels)
            if (std::strncmp(e.pos, label, 3) == 0)
                return true;
        return false;
    }

    // How much a conjunct weighs in a coordination.
    int weight(int n) const {
        int c = nodes_[n].category;
        int first = nodes_[n].firstChild;
        if (c == 7)
            return 2;
        if (c == 5 || ((c == 26 || c == 32) && first != PARSE_NONE && nodes_[first].category == 16))
            return 1;
        if (isAnyOf(c, {42, 43, 45, 49, 51, 58}))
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
    int balance(int n) {
        int conjuncts[PRS_PARSE_NODE_MAX];
        int k = 0;
        bool separator = false, slash = false;
        for (int c = nodes_[n].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling) {
            if (int st = balance(c); st < 0)
                return st;
            if (nodes_[c].category == kConjunct)
                conjuncts[k++] = weight(c);
            else if (nodes_[c].category == kSeparator) {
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
    int commaStart(int conjunct) const {
        for (int c = nodes_[conjunct].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling) {
            int cat = nodes_[c].category;
            int first = nodes_[c].firstChild;
            bool verbFirst = first != PARSE_NONE && nodes_[first].category == 16;
            if (cat == 58)
                return PARSE_NONE;
            if (cat == 5 || cat == 7 || (cat == 10 && nodes_[c].hasWord) ||
                (isAnyOf(cat, {10, 26, 32}) && verbFirst))
                return c;
        }
        return PARSE_NONE;
    }
    bool isFiller(int n) const {
        const ParseArgument* args = parse_arguments(h_);
        return std::any_of(args, args + argCount_,
                           [&](const ParseArgument& a) { return a.filler == n; });
    }

    // A noun-phrase or adverb node holding one separator and one conjunct
    // (one of them last) whose conjunct goes on with a clause: under a
    // preposition it costs 20; the clause part leaves the conjunct and hangs
    // after it.
    void commaCoordination(int n) {
        int list[PRS_PARSE_NODE_MAX];
        int count = kids(n, list);
        for (int i = count - 1; i >= 0; --i)
            commaCoordination(list[i]);
        count = kids(n, list);
        if (!isAnyOf(nodes_[n].category, {11, 21, 22, 23, 24}) || count == 0)
            return;
        int separators = 0, conjuncts = 0, conjunct = PARSE_NONE;
        for (int i = 0; i < count; ++i) {
            separators += nodes_[list[i]].category == kSeparator;
            if (nodes_[list[i]].category == kConjunct) {
                ++conjuncts;
                conjunct = list[i];
            }
        }
        int last = nodes_[list[count - 1]].category;
        if (separators != 1 || conjuncts != 1 || (last != kSeparator && last != kConjunct))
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

    int record() {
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
        return 0;
    }

    ParseHeader* h_;
    ParseNode* nodes_;
    ParseWord* words_ = nullptr;
    int wordLimit_;
    int nodeCount_ = 0, wordCount_ = 0, argCount_ = 0;
    int score_;
    uint16_t map_[PRS_NODE_MAX];
};

const ParseHeader* g_last = nullptr;

}  // namespace

const ParseHeader* prs_completed_record() {
    return g_last;
}

int prs_complete(int score) {
    const PrsSearch& s = prs_search();
    const PrsWorkNode* work = prs_work().nodes;
    int leaves = int(std::count_if(work, work + s.nodeCount,
                                   [](const PrsWorkNode& w) { return w.category == kLeaf; }));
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
    Completion c(h, leaves, score);
    if (int st = c.run(); st < 0)
        return st;
    uint32_t size = parse_record_size(*h);
    g_last = h;
    prs_keep_result(c.score(), score, 0, reinterpret_cast<uint8_t*>(h), size);
    return 0;
}
