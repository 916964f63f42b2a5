// The working tree as a plain parse record (a completion for tests of the
// search) and as compact text.
#include <algorithm>
#include <string>

#include "dict/pos/pos.h"
#include "engine/prs/search_internal.h"
#include "engine/stages/forest.h"

namespace {

// Turns the search's current working tree into a parse record or into bracketed text. Both routes
// start at working node 0 and recurse through children put back in text order, reading the tree in
// place from the search's shared work areas. The record route sizes the record first, fills it
// through the builder and then offers it to the kept results.
constexpr uint8_t RECORD_LEAF = 255;

// The children of a node in text order (chains run right to left).
int childrenInOrder(const PrsWorkNode* n, int node, uint16_t* out) {
    int count = 0;
    for (uint16_t c = n[node].firstChild; c != PRS_REF_NONE; c = n[c].nextSibling)
        out[count++] = c;
    std::reverse(out, out + count);
    return count;
}

struct Builder {
    const PrsWorkNode* work;
    ParseNode* nodes;
    ParseWord* words;
    int nodeCount = 0, wordCount = 0;

    // Numbers a node before its children, so parents precede their descendants: a root with two
    // phrases of one word each gives nodes 0, 1, 2 and words 0, 1. Word leaves get no node of
    // their own.
    int add(int w, uint16_t parent) {
        int k = nodeCount++;
        const auto& map = pos_group_tables().categoryMap;
        uint8_t category = work[w].category;
        nodes[k] = ParseNode{parent,     PARSE_NONE,
                             PARSE_NONE, PARSE_NONE,
                             0,          category < map.size() ? map[category].output : category,
                             0,          {}};
        uint16_t kids[PRS_NODE_MAX];
        int count = childrenInOrder(work, w, kids);
        // Holds the field that receives the next child's index: first firstChild, then the
        // nextSibling of the child just added. Leaves leave it untouched, so phrases on both sides
        // of a word still link up.
        uint16_t* link = &nodes[k].firstChild;
        for (int i = 0; i < count; ++i) {
            const PrsWorkNode& c = work[kids[i]];
            if (c.category == RECORD_LEAF) {
                // With several words under one node, the node keeps the first; the others point
                // back to it through their own node index.
                if (!nodes[k].hasWord)
                    nodes[k].word = uint16_t(wordCount);
                nodes[k].hasWord = 1;
                words[wordCount++] = ParseWord{
                    c.reading, uint16_t(k), PARSE_NO_INDEX, PARSE_NONE, 0, 0xFFFFFFFFu, {}};
                continue;
            }
            *link = uint16_t(add(kids[i], uint16_t(k)));
            link = &nodes[*link].nextSibling;
        }
        return k;
    }
};

void dump(const PrsWorkNode* n, int node, const char* text, std::string& out) {
    const PrsSearch& s = prs_search();
    const PrsWorkNode& w = n[node];
    if (w.category == RECORD_LEAF) {
        const TokenRecord& t = s.tokens[w.reading];
        out.append(text + t.start, t.length);
        return;
    }
    const auto& map = pos_group_tables().categoryMap;
    out += char(w.category < map.size() ? map[w.category].output : '?');
    uint16_t kids[PRS_NODE_MAX];
    int count = childrenInOrder(n, node, kids);
    if (count == 0)
        return;
    // Word leaves are linked when their slot is reached: sort by text.
    auto first = [&](auto&& self, int k) -> int {
        if (n[k].category == RECORD_LEAF)
            return s.tokens[n[k].reading].start;
        // 0xFFFF remains when no word lies below, which marks a gap.
        int best = 0xFFFF;
        for (uint16_t c = n[k].firstChild; c != PRS_REF_NONE; c = n[c].nextSibling)
            best = std::min(best, self(self, c));
        return best;
    };
    // A node without words (a gap) keeps its place before its right neighbour.
    int key[PRS_NODE_MAX];
    // Runs right to left so that adjacent gaps inherit in turn: gap, gap, 12 becomes 12, 12, 12. A
    // gap at the end keeps 0xFFFF and sorts last.
    for (int i = count - 1; i >= 0; --i) {
        key[kids[i]] = first(first, kids[i]);
        if (key[kids[i]] == 0xFFFF && i + 1 < count)
            key[kids[i]] = key[kids[i + 1]];
    }
    // Must be stable, since a gap shares its neighbour's key. Keys are indexed by node, so they
    // stay valid while kids moves.
    std::stable_sort(kids, kids + count, [&](uint16_t a, uint16_t b) { return key[a] < key[b]; });
    out += '(';
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ' ';
        dump(n, kids[i], text, out);
    }
    out += ')';
}

}  // namespace

int prs_record_working_tree(int score) {
    const PrsSearch& s = prs_search();
    const PrsWorkNode* work = prs_work().nodes;
    int leaves = int(std::count_if(work, work + s.nodeCount,
                                   [](const PrsWorkNode& w) { return w.category == RECORD_LEAF; }));
    ParseHeader h{uint16_t(s.nodeCount - leaves), uint16_t(leaves), 0, 0, 0, 0,
                  uint8_t(prs_forest().fallback)};
    uint32_t size = parse_record_size(h);
    auto* record = reinterpret_cast<ParseHeader*>(prs_reserve_record(size));
    if (!record)
        return -12;
    *record = h;
    Builder b{work, parse_nodes(record), parse_words(record)};
    b.add(0, PARSE_NONE);
    // The top cost enters only the header's score; the offer below ranks by the plain search
    // score.
    int total = score + prs_forest().topCost;
    record->score = uint16_t(std::clamp(total, 0, 0xFFFF));
    // A refused offer still returns 0, so the search continues.
    prs_keep_result(score, score, 0, reinterpret_cast<uint8_t*>(record), size);
    return 0;
}

int prs_dump_tree(const char* text, char* out, int size) {
    std::string s;
    if (prs_search().nodeCount > 0)
        dump(prs_work().nodes, 0, text, s);
    if (size > 0) {
        int n = std::min<int>(int(s.size()), size - 1);
        std::copy_n(s.data(), n, out);
        out[n] = '\0';
    }
    return int(s.size());
}
