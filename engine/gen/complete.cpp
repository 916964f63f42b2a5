// Completion of the words and links after the generation walk: what each word
// depends on, which word owns it, its category marks and case class, and the
// link fillers named by word instead of node.
#include <algorithm>

#include "engine/gen/walk_internal.h"
#include "engine/xfr/xfr.h"

namespace {

// Stored in a link whose filler has no word; word_of and governing_word report the same case as
// -1.
constexpr int16_t FILLER_NONE = -2;
constexpr uint8_t LINK_FILLED = 0x02;
constexpr uint16_t MARK_UPPER_CASE = 0x8000;

int word_of(int n) {
    const TransferNode* node = xfr_node(n);
    return node ? node->word : -1;
}

// The word of the nearest governing node with one: a node standing for a
// group gives the word of the group's last child with its role2. -1 none.
int governing_word(int n) {
    // The climb starts above n, so the node's own word is not considered; the depth limit ends it
    // should the governors form a cycle.
    for (int g = node_governor(n), depth = 0; xfr_node(g) && depth < XFR_NODE_MAX;
         g = node_governor(g), ++depth) {
        const TransferNode& node = *xfr_node(g);
        // When the group's last matching child has no word, the climb goes on to the next governor
        // without trying this node's own word.
        if (const TransferNode* group = xfr_node(node.refNode)) {
            int last = -1;
            for (int c = group->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
                if (xfr_node(c)->role2 == node.role2)
                    last = c;
            if (word_of(last) >= 0)
                return word_of(last);
        } else if (node.word >= 0) {
            return node.word;
        }
    }
    return -1;
}

// The lowest word index in the subtree of n, 0x0FFF when it has none.
int first_word_under(int n, int depth = 0) {
    const TransferNode* node = xfr_node(n);
    if (!node || depth > XFR_NODE_MAX)
        return SPAN_INDEX_BITS;
    int first = node->word >= 0 ? node->word : SPAN_INDEX_BITS;
    for (int c = node->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
        first = std::min(first, first_word_under(c, depth + 1));
    return first;
}

struct Completion {
    SentenceResult* result;
    int endWord;
    // Nodes can be reached by child, refNode, partner and marker links alike. Visiting one twice
    // would convert its word twice, reading word indexes as node numbers, and a cycle would never
    // end.
    bool seen[XFR_NODE_MAX] = {};

    void visit(int n) {
        const TransferNode* node = xfr_node(n);
        if (!node || seen[n])
            return;
        seen[n] = true;
        for (int c = node->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
            visit(c);
        visit(node->refNode);
        visit(node->partner);
        visit(node->marker);
        if (node->word >= 0 && result->words && node->word < result->wordCount)
            word(n, result->words[node->word]);
    }

    void word(int n, ResultWord& w) {
        const TransferNode& node = *xfr_node(n);
        int head = governing_word(n);
        // A word with nothing above it depends on the end word; the end word itself then gets -1
        // below, since no word is its own head.
        if (head < 0)
            head = endWord;
        w.head = int16_t(head == node.word ? -1 : head);
        // The owner arrives as a node number and leaves as a word index, 0xFFFF for none.
        int owner = word_of(w.owner);
        w.owner = uint16_t(owner >= 0 ? owner : 0xFFFF);
        w.mark1 = node.category;
        w.mark2 = node.role2;
        const TransferNode* governor = xfr_node(node_governor(n));
        // A marker takes precedence, even on a 'V' node.
        w.mark3 = xfr_node(node.marker)              ? 'P'
                  : node.category == 'V' && governor ? governor->category
                                                     : '?';
        const ExportWord* e = xfr_export_word(node.word);
        // Bit 1 of unitValue wins over bit 0, and both win over the word's own upper-case mark.
        int caseClass = (result->unitValue & 2)                                   ? 2
                        : (result->unitValue & 1) || (e->marks & MARK_UPPER_CASE) ? 1
                                                                                  : 3;
        // Bits 0-1 take the case class and bits 4-6 the low three bits of posClass; the others
        // stay. With origin 0xFF, case class 1 and posClass 5, 0x8C is kept and the result is
        // 0xDD.
        w.origin = uint8_t((w.origin & ~0x73u) | caseClass | (e->posClass & 7) << 4);
        for (int i = 0; i < w.linkCount; ++i)
            if (result->links && w.firstLink + i < result->linkCount)
                link(result->links[w.firstLink + i]);
    }

    void link(ResultLink& l) {
        // Kept because l.node is overwritten with a word index below, while the span still needs
        // the node number.
        int named = l.node;
        const TransferNode* filler = xfr_node(named);
        int word = !filler         ? FILLER_NONE
                   : l.role == '-' ? governing_word(named)
                   : l.role == '/' ? word_of(filler->firstChild)
                                   : filler->word;
        if (word < 0)
            word = FILLER_NONE;
        l.node = int16_t(word);
        if (word == FILLER_NONE)
            l.linkFlags &= uint8_t(~LINK_FILLED);
        if (l.span == 0xFFFF || !result->spans || l.span >= result->spanCount)
            return;
        ResultSpan& s = result->spans[l.span];
        // A tag with one of its top three bits already set is left as it is.
        if (!(s.tag & 0xE000))
            s.tag = uint16_t(first_word_under(named) | SPAN_WORKING);
    }
};

}  // namespace

// Starts at node n and converts result in place, so it must run once per result, while the
// transfer nodes still exist.
void gen_complete_links(SentenceResult* result, int n, int endWord) {
    Completion c{result, endWord};
    c.visit(n);
}
