// Parse completion's flag passes and the scope of negation words.
#include "engine/prs/complete_internal.h"

namespace {

constexpr uint32_t kNegated = 0x40000;  // node flag: inside a negation's scope

}  // namespace

// The node's first child whose word has any of the bits 0x10-0x80.
int ParseCompletion::markedChild(int n) const {
    for (int c = firstChild(n); c != PARSE_NONE; c = nodes_[c].nextSibling)
        if (wordFlags(c) & 0xF0)
            return c;
    return PARSE_NONE;
}

// A child of a verb group or modifier that bounds the scope: its lone
// conjunct when the child's marked child has bit 0x10.
int ParseCompletion::scopeOfChild(int c) const {
    if (category(c) >= 60)
        c = firstChild(c);
    if (c == PARSE_NONE)
        return PARSE_NONE;
    int m = markedChild(c);
    return m != PARSE_NONE && (wordFlags(m) & 0x10) ? child(c, PRS_CONJUNCT) : PARSE_NONE;
}

// The node whose scope a scope word of node n reaches, PARSE_NONE when
// the walk leaves the tree.
int ParseCompletion::scope(int n) const {
    int from = n;
    for (int p = nodes_[n].parent; p != PARSE_NONE; from = p, p = nodes_[p].parent) {
        int cat = category(p);
        if (cat == PRS_CONJUNCT) {
            int q = nodes_[p].parent;
            if (q == PARSE_NONE || category(q) == PRS_WRAPPER)
                return p;
            int m = markedChild(q);
            if (m == PARSE_NONE || !(wordFlags(m) & 0x60) || child(q, PRS_CONJUNCT) != p)
                return p;
            continue;
        }
        if (prs_is_any_of(cat, {0, 42, 43, 45, 47, 49, 51, 58}))
            return from;
        if (prs_is_any_of(cat, {16, 17, 18, 30})) {
            for (int c = firstChild(p); c != PARSE_NONE; c = nodes_[c].nextSibling)
                if (int s = scopeOfChild(c); s != PARSE_NONE)
                    return s;
            return p;
        }
        if (cat == 8 && !prs_is_any_of(category(from), {11, 21, 22, 23, 24}))
            return from;
    }
    return PARSE_NONE;
}

// Inverts the negation flag where the scope word of node n reaches.
void ParseCompletion::markScope(int n) {
    int target = scope(n);
    if (target == PARSE_NONE) {
        target = nodes_[n].parent;
    } else {
        while (!nodes_[target].hasWord && firstChild(target) != PARSE_NONE) {
            int next = childOf(target, {16, 17, 18, 24, 26, PRS_CONJUNCT});
            if (next == PARSE_NONE || category(next) == PRS_CONJUNCT)
                break;
            target = next;
        }
    }
    if (target == PARSE_NONE)
        return;
    int cat = category(target), first = firstChild(target);
    bool bare = !nodes_[target].hasWord && first != PARSE_NONE;
    if ((cat >= 1 && cat <= 9) || (prs_is_any_of(cat, {10, 32}) && bare && category(first) == 16) ||
        (prs_is_any_of(cat, {11, 21, 22, 23, 24}) && bare && category(first) == 18)) {
        int verb = child(target, 16);
        target = verb != PARSE_NONE ? verb : first != PARSE_NONE ? first : target;
    }
    nodes_[target].formFlags ^= kNegated;
    for (int c = firstChild(target); c != PARSE_NONE; c = nodes_[c].nextSibling)
        if (category(c) == PRS_CONJUNCT)
            nodes_[c].formFlags ^= kNegated;
}

// Bottom-up: a node takes its word's flags, scope words mark their scope,
// and flags pass up from quotations and verb groups.
void ParseCompletion::flagPass(int n) {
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
    if (node.category == PRS_WRAPPER)
        return;
    for (int c = firstChild(n); c != PARSE_NONE; c = nodes_[c].nextSibling)
        if (category(c) == PRS_QUOTATION)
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
