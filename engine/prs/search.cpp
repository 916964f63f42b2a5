// The search over the phrase forest: word slots on a stack, an agenda of the
// choices made, the working tree built from the rules' templates, and
// backtracking to the next alternative of the latest choice that has one.
#include <cstring>

#include "dict/pos/pos.h"
#include "engine/prs/search_internal.h"
#include "engine/stages/forest.h"
#include "engine/stages/services.h"
#include "platform/status.h"

namespace {

constexpr uint8_t LEAF = 255;
constexpr uint8_t NO_POSITION = 255;
constexpr uint8_t GAP_FIRST = 60;
constexpr int FINISHED = 1;
constexpr int MAX_POSITIONS = 256;

PrsSearch g_search;
PrsCompletion g_completion = nullptr;

PrsWorkNode* nodes() {
    return prs_work().nodes;
}

bool isGap(int category) {
    return category >= GAP_FIRST && category != LEAF;
}

uint8_t categoryAttr(int category) {
    const auto& map = pos_group_tables().categoryMap;
    return category < int(map.size()) ? map[category].attr : 0;
}

// The attribute bits of the nodes that take a gap of this category.
uint8_t gapBits(int category) {
    switch (category) {
        case 62:
            return 1;
        case 63:
            return 2;
        case 61:
            return 3;
        case 60:
            return 4;
        default:
            return 7;
    }
}

int newNode(uint8_t category, uint8_t element, uint16_t reading) {
    PrsSearch& s = g_search;
    if (s.nodeCount >= PRS_NODE_MAX)
        return -2;
    nodes()[s.nodeCount] =
        PrsWorkNode{PRS_REF_NONE, PRS_REF_NONE, PRS_REF_NONE, reading, 0, category, element, {}};
    return s.nodeCount++;
}

// Chains run from the latest linked child, so linking in text order leaves
// them right to left.
void link(int parent, int child) {
    PrsWorkNode* n = nodes();
    n[child].parent = uint16_t(parent);
    n[child].nextSibling = n[parent].firstChild;
    n[parent].firstChild = uint16_t(child);
}

void unlink(int child) {
    PrsWorkNode* n = nodes();
    uint16_t* at = &n[n[child].parent].firstChild;
    while (*at != child)
        at = &n[*at].nextSibling;
    *at = n[child].nextSibling;
}

int pushSlot(uint16_t parent, uint16_t value, uint16_t weight, uint8_t element, int fullCode) {
    PrsSearch& s = g_search;
    if (s.slotCount >= PRS_SLOT_MAX)
        return fullCode;
    prs_work().slots[s.slotCount++] =
        PrsWordSlot{parent, PRS_REF_NONE, PRS_REF_NONE, value, weight, element};
    return 0;
}

// What a slot holds for a child of an alternative.
uint16_t slotValue(uint16_t child) {
    bool phrase = child != PHRASE_CHILD_EMPTY && !(child & PHRASE_CHILD_READING);
    return phrase ? prs_forest().start[child] : child;
}

// The gap goes next to the first node up from the phrase's own node whose
// parent takes it or that is not its parent's first child.
int attachGap(const PrsWordSlot& slot) {
    int gap = newNode(uint8_t(slot.weight), NO_POSITION, 0xFFFF);
    if (gap < 0)
        return gap;
    PrsWorkNode* n = nodes();
    uint8_t bits = gapBits(slot.weight);
    for (int at = slot.parent;;) {
        int p = n[at].parent;
        if (p == PRS_REF_NONE)
            return -7;
        bool first = n[at].nextSibling == PRS_REF_NONE;
        if ((categoryAttr(n[p].category) & bits) || !first) {
            n[gap].parent = uint16_t(p);
            n[gap].nextSibling = n[at].nextSibling;
            n[at].nextSibling = uint16_t(gap);
            return 0;
        }
        at = p;
    }
}

int expand(int alternative, int own, int weight);

// Hangs the constituents of an alternative under the nodes its template
// gives and pushes their slots, the first constituent on top.
int placeChildren(const PhraseAlternative& a, const PosRule& rule, int own, int weight,
                  const int16_t* node) {
    const PosRuleTables& t = pos_rule_tables();
    const PhraseChild* kids = prs_forest().children + a.firstChild;
    for (int i = 0; i < a.childCount; ++i) {
        int e = i < rule.elementCount ? i : rule.elementCount - 1;
        const PosTemplatePair& pair = t.pairs[rule.firstPair + e];
        if (e == rule.rootPosition ||
            (kids[i].value == PHRASE_CHILD_EMPTY && !isGap(pair.category)))
            continue;
        int parent = pair.parent == NO_POSITION ? own : node[pair.parent];
        if (parent < 0)
            return -11;
        if (node[e] >= 0)
            link(parent, node[e]);
        bool group = (kids[i].elementAttr & POS_ELEMENT_GROUP) &&
                     kids[i].value != PHRASE_CHILD_EMPTY && !(kids[i].value & PHRASE_CHILD_READING);
        if (group) {
            int weightIn = ((kids[i].roleBits & 31) + 3) / 4 * weight;
            if (int st = expand(slotValue(kids[i].value), parent, weightIn); st < 0)
                return st;
        }
    }
    for (int i = a.childCount - 1; i >= 0; --i) {
        int e = i < rule.elementCount ? i : rule.elementCount - 1;
        const PosTemplatePair& pair = t.pairs[rule.firstPair + e];
        uint16_t v = kids[i].value;
        bool phrase = v != PHRASE_CHILD_EMPTY && !(v & PHRASE_CHILD_READING);
        if (phrase && (kids[i].elementAttr & POS_ELEMENT_GROUP))
            continue;
        int parent = e == rule.rootPosition       ? own
                     : node[e] >= 0               ? node[e]
                     : pair.parent == NO_POSITION ? own
                                                  : node[pair.parent];
        uint16_t w = v == PHRASE_CHILD_EMPTY ? pair.category
                     : phrase                ? uint16_t(((kids[i].roleBits & 31) + 3) / 4 * weight)
                                             : 0;
        if (v == PHRASE_CHILD_EMPTY && (e == rule.rootPosition || !isGap(pair.category)))
            continue;
        if (int st = pushSlot(uint16_t(parent), slotValue(v), w, uint8_t(e), -4); st < 0)
            return st;
    }
    return 0;
}

// Makes the template nodes of an alternative under its own node.
int expand(int alternative, int own, int weight) {
    const PosRuleTables& t = pos_rule_tables();
    const PhraseAlternative& a = prs_forest().alternatives[alternative];
    const PosRule& rule = t.rules[a.rule];
    const PhraseChild* kids = prs_forest().children + a.firstChild;
    int16_t node[MAX_POSITIONS];
    std::memset(node, 0xFF, sizeof node);
    if (rule.rootPosition != NO_POSITION)
        node[rule.rootPosition] = int16_t(own);
    for (int i = 0; i < a.childCount; ++i) {
        int e = i < rule.elementCount ? i : rule.elementCount - 1;
        uint8_t category = t.pairs[rule.firstPair + e].category;
        bool empty = kids[i].value == PHRASE_CHILD_EMPTY;
        if (e == rule.rootPosition || category == LEAF || empty ||
            (kids[i].elementAttr & POS_ELEMENT_GROUP))
            continue;
        int k = newNode(category, uint8_t(e), 0xFFFF);
        if (k < 0)
            return k;
        node[e] = int16_t(k);
    }
    return placeChildren(a, rule, own, weight, node);
}

// Pops slots until one holds a phrase alternative (0) or none is left
// (FINISHED); readings become word leaves, gaps gap nodes.
int step() {
    PrsSearch& s = g_search;
    const PrsWork& w = prs_work();
    while (s.slotCount > 0) {
        if (s.agendaCount >= PRS_AGENDA_MAX)
            return -3;
        PrsWordSlot slot = w.slots[--s.slotCount];
        w.agenda[s.agendaCount++] =
            PrsAgendaItem{slot,       uint16_t(s.slotCount), uint16_t(s.nodeCount),
                          slot.value, uint16_t(s.score),     nullptr};
        if (slot.value < PHRASE_CHILD_READING)
            return 0;
        if (slot.value != PHRASE_CHILD_EMPTY) {
            int leaf = newNode(LEAF, uint8_t(slot.spare), slot.value & 0x7FFF);
            if (leaf < 0)
                return leaf;
            link(slot.parent, leaf);
        } else if (isGap(slot.weight)) {
            if (int st = attachGap(slot); st < 0)
                return st;
        }
    }
    return FINISHED;
}

// Undoes everything made since the item was.
void restore(const PrsAgendaItem& item) {
    PrsSearch& s = g_search;
    while (s.nodeCount > item.nodeCount)
        if (nodes()[--s.nodeCount].parent != PRS_REF_NONE)
            unlink(s.nodeCount);
    s.slotCount = item.slotIndex + 1;
    prs_work().slots[item.slotIndex] = item.slot;
}

// Takes the next alternative of the latest choice that has one within the
// threshold and expands it: 0, FINISHED when nothing is left, or a code.
int backtrack() {
    PrsSearch& s = g_search;
    const PhraseForest& f = prs_forest();
    while (s.agendaCount > 0) {
        PrsAgendaItem& item = prs_work().agenda[s.agendaCount - 1];
        restore(item);
        if (item.alternative < PHRASE_CHILD_READING && f.alternatives[item.alternative].more) {
            int next = item.alternative + 1;
            // The step's cost in sixteenths of the slot's weight on top of the
            // score the choice was made at.
            int score = item.score + (f.alternatives[next].costStep * item.slot.weight + 8) / 16;
            if (score <= s.threshold) {
                item.alternative = uint16_t(next);
                item.score = uint16_t(score);
                s.score = score;
                s.slotCount = item.slotIndex;
                return expand(next, item.slot.parent, item.slot.weight);
            }
        }
        --s.agendaCount;
    }
    return FINISHED;
}

int complete() {
    PrsSearch& s = g_search;
    if (s.trees++ >= PRS_TREE_MAX)
        return FINISHED;
    int r = g_completion ? g_completion(s.score) : prs_complete(s.score);
    if (r >= 0) {
        ++s.recorded;
        int k = (s.recorded + 1) / 8;
        s.threshold = (s.tuneA * k + s.tuneB * s.n) / (k + s.n);
        if (s.threshold < 0)
            s.threshold = 0;
    } else if (r != PRS_REFUSED) {
        return r;
    }
    return backtrack();
}

// The root and one top-level node per constituent of the sentence node's
// first alternative.
int start() {
    PrsSearch& s = g_search;
    const PhraseForest& f = prs_forest();
    const PosRuleTables& t = pos_rule_tables();
    if (f.nodeCount == 0 || t.rules.empty())
        return FINISHED;
    int root = newNode(0, NO_POSITION, 0xFFFF);
    const PhraseAlternative& top = f.alternatives[f.start[f.nodeCount - 1]];
    uint8_t category = t.pairs[t.rules[0].firstPair].category;
    int first = s.nodeCount;
    for (int i = 0; i < top.childCount; ++i) {
        int k = newNode(category, 0, 0xFFFF);
        if (k < 0)
            return k;
        link(root, k);
    }
    for (int i = top.childCount - 1; i >= 0; --i) {
        uint16_t v = f.children[top.firstChild + i].value;
        if (int st = pushSlot(uint16_t(first + i), slotValue(v),
                              v == PHRASE_CHILD_EMPTY ? LEAF : 16, 0, -8);
            st < 0)
            return st;
    }
    return 0;
}

int search() {
    PrsSearch& s = g_search;
    s.score = 0;
    s.recorded = s.trees = s.slotCount = s.nodeCount = s.agendaCount = 0;
    prs_results_reset(s);
    int st = start();
    while (st == 0) {
        st = step();
        if (st == FINISHED)
            st = complete();
        else if (st == 0) {
            const PrsAgendaItem& item = prs_work().agenda[s.agendaCount - 1];
            st = expand(item.alternative, item.slot.parent, item.slot.weight);
        }
        if (st == 0)
            st = eng_check_stop();
    }
    return st == FINISHED ? 0 : st;
}

// The text type is the unit's: every record given takes the unit marks that
// any completed parse's words found, beside its own reading of the first word.
void mark_unit(uint8_t* area, int count, uint8_t marks) {
    for (int i = 0; i < count; ++i) {
        auto* h = reinterpret_cast<ParseHeader*>(area);
        if (h->nodeCount > 0)
            parse_nodes(h)[0].spare[0] |= marks;
        area += parse_record_size(*h);
    }
}

}  // namespace

PrsSearch& prs_search() {
    return g_search;
}

int prs_parse(int n, const TokenRecord* tokens, int count, uint8_t* area, uint32_t size) {
    if (count <= 0)
        return -13;
    if (count > READING_MAX)
        return -10;
    const PrsWork& w = prs_work();
    if (!w.nodes || !prs_forest().start)
        return ST_NOT_INITIALISED;
    for (int i = 0; i < count; ++i)
        w.readings[i] = ReadingEntry{tokens + i, nullptr, 0, 0, 0, READING_NOT_LOADED};
    std::memset(w.scratch, 0, PRS_SCRATCH_SIZE);
    PrsSearch& s = g_search;
    s.unitMarks = 0;
    s.n = n < 1 ? 1 : n > PRS_RESULT_MAX ? PRS_RESULT_MAX : n;
    s.tokens = tokens;
    s.tokenCount = count;
    s.lastCode = search();
    int copied = prs_copy_results(s, area, size);
    mark_unit(area, copied, s.unitMarks);
    if (copied > 0)
        return copied;
    return s.lastCode < 0 ? prs_engine_status(s.lastCode) : ST_SYNTAX;
}

int prs_last_code() {
    return g_search.lastCode;
}

void prs_set_completion(PrsCompletion completion) {
    g_completion = completion;
}

PrsTree prs_tree() {
    const PrsSearch& s = g_search;
    return PrsTree{prs_work().nodes, s.nodeCount, prs_work().agenda, s.agendaCount};
}
