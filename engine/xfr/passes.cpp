// The pass sequence and the structural passes over the transfer tree.
#include <cstring>

#include "engine/xfr/passes.h"
#include "engine/xfr/xfr_internal.h"

namespace {

constexpr uint32_t NODE_COPULA = 0x200;  // a copular verb with a complement

TransferNode& at(int n) {
    return xfr_state().nodes[n];
}

bool is_one_of(int category, const char* letters) {
    return category != 0 && std::strchr(letters, category) != nullptr;
}

// Post-order walk: children (the next sibling taken before the visit), the
// group node, then the node itself.
template <class F>
void post_order(int n, F act, int depth = 0) {
    if (!xfr_valid(n) || depth > XFR_NODE_MAX)
        return;
    for (int c = at(n).firstChild; xfr_valid(c);) {
        int next = at(c).nextSibling;
        post_order(c, act, depth + 1);
        c = next;
    }
    if (node_ref(n) != XFR_NONE)
        post_order(node_ref(n), act, depth + 1);
    act(n);
}

// Category repair: the category of an undecided node from its children.
int decide_from_children(int n, int guess, int depth) {
    if (depth > XFR_NODE_MAX)
        return 'z';
    for (int c = at(n).firstChild; xfr_valid(c); c = at(c).nextSibling) {
        int category = at(c).category;
        if (is_one_of(category, "!4568CDHLMX"))
            return guess;
        if (category == '*')
            return decide_from_children(c, guess, depth + 1);
        if (is_one_of(category, "79A"))
            return 'S';
        if (category == 'N' || category == 'S') {
            int prev = node_prev_sibling(n);
            int next = at(n).nextSibling;
            bool enclosed = xfr_valid(prev) && at(prev).category == '(' && xfr_valid(next) &&
                            at(next).category == ')';
            return enclosed ? 'z' : guess;
        }
        if (category == 'P') {
            int first = at(c).firstChild;
            return xfr_valid(first) && at(first).category == 'M' ? guess : 'O';
        }
        if (category == 'R') {
            int next = at(c).nextSibling;
            if (xfr_valid(next) && at(next).category == guess)
                return '8';
            if (!xfr_valid(next))
                break;
            c = next;
            continue;
        }
        if (category == 'V' && node_child(c, 'S') != XFR_NONE)
            return '1';
    }
    return 'z';
}

int category_of_word(const TransferWord& w) {
    switch (w.wordClass) {
        case 0:
            return 'V';
        case 1:
            return std::strncmp(w.posName, "aux", 3) == 0 ? 'X' : 'V';
        case 2:
            return 'A';
        case 3:
            return 'D';
        case 4:
            return 'S';
        case 5:
            return ',';
        case 7:
            return '.';
        default:
            return 0;
    }
}

void repair(int n) {
    TransferNode& node = at(n);
    if (n == 0 || (node.category != 'z' && node.category != '?'))
        return;
    const TransferWord* w = node.word >= 0 ? xfr_word(node.word) : nullptr;
    int category = w ? category_of_word(*w) : 0;
    if (category == 0)
        category = decide_from_children(n, 'V', 0);
    node.category = uint8_t(category);
    int first = node.firstChild;
    if (is_one_of(category, "VMG") && xfr_valid(first) && at(first).category == 'C')
        node.formFlags |= NODE_COPULA;
}

void set_texts(TransferNode& node, const char* pre, const char* close) {
    node.preText = int16_t(xbuf_add(pre));
    node.closeText = int16_t(xbuf_add(close));
}

}  // namespace

void xfr_category_repair(int n) {
    post_order(n, repair);
}

void xfr_punctuation_texts(int n) {
    if (!xfr_valid(n))
        return;
    int first = at(n).firstChild;
    int end = at(n).nextSibling;  // where the children stop after a dissolve
    int category = at(n).category;
    bool dissolved = false;
    if (n != 0 && (category == '@' || category == '`') && xfr_valid(first) &&
        at(first).category == '7') {
        node_dissolve(n);
        dissolved = true;
    } else if (category == '`') {
        set_texts(at(n), "（", "）");
    } else if (category == ':') {
        set_texts(at(n), "、", "、");
    } else if (category == ';') {
        set_texts(at(n), " ― ", " ― ");
    }
    for (int c = first; xfr_valid(c) && !(dissolved && c == end);) {
        int next = at(c).nextSibling;
        xfr_punctuation_texts(c);
        c = next;
    }
}

void xfr_run_passes(int unitFlags) {
    (void)unitFlags;
    xfr_category_repair(0);
    xfr_punctuation_texts(0);
}
