// After the backward pass: the fallback top node, compaction of the chart,
// and the output of the forest the top node reaches.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tag/tag_internal.h"
#include "platform/status.h"

// Covers the text from left to right with the farthest-reaching readings and nodes and hangs these
// pieces under one new node of rule 0, calling tag_compact when links or children run short.
// tag_output_forest then walks down from s.top and has emit write each node after its children
// into the arrays of prs_forest(). That overwrites fields of the chart nodes, so it must come
// after all work that reads the chart. tag_forest_tree reads the finished forest, not the chart.
int tag_fallback(TagState& s) {
    // At most one piece per position: 255 fit the frames.
    int total = 0, pieces = 0;
    for (int p = 0; p < s.positionCount;) {
        const TagPosition& at = s.pos[p];
        int reading = -1, node = -1;
        for (int c = at.firstCandidate; c < at.firstCandidate + at.candidateCount; ++c) {
            const TagCandidate& cand = s.cand[c];
            if (cand.next == TAG_NONE)
                continue;
            if (reading < 0 || cand.next > s.cand[reading].next ||
                (cand.next == s.cand[reading].next && cand.prefixCost < s.cand[reading].prefixCost))
                reading = c;
        }
        // A category with attribute 0x01 (the head of a list) says nothing
        // alone and is never a piece.
        const auto& cats = pos_group_tables().categories;
        for (int n = at.firstNode; n < at.firstNode + at.nodeCount; ++n) {
            if (s.nodes[n].category < cats.size() && (cats[s.nodes[n].category].attr & 0x01))
                continue;
            if (node < 0 || s.nodes[n].end > s.nodes[node].end ||
                (s.nodes[n].end == s.nodes[node].end &&
                 tag_best_cost(s, n) < tag_best_cost(s, node)))
                node = n;
        }
        // Reach comes before cost, and a full tie goes to the reading: if both end at 4, a node of
        // cost 9 loses to a reading of cost 9 but wins at 8, while a node ending at 5 wins at any
        // cost.
        bool takeNode = node >= 0 && (reading < 0 || s.nodes[node].end > s.cand[reading].next ||
                                      (s.nodes[node].end == s.cand[reading].next &&
                                       tag_best_cost(s, node) < s.cand[reading].prefixCost));
        // Nothing usable starts here: the position is left out of the tree but still charged as a
        // piece.
        if (!takeNode && reading < 0) {
            total += TAG_PIECE_COST;
            ++p;
            continue;
        }
        if (takeNode) {
            s.frames[pieces++] = TagFrame{0, uint16_t(node), s.nodes[node].end, 0};
            total += tag_best_cost(s, node) + TAG_PIECE_COST;
            p = s.nodes[node].end;
        } else {
            const TagCandidate& cand = s.cand[reading];
            s.frames[pieces++] = TagFrame{1, uint16_t(reading), int16_t(cand.next), 0};
            total += cand.prefixCost + TAG_PIECE_COST;
            p = cand.next;
        }
    }
    if (pieces == 0 || pos_rule_tables().rules.empty())
        return -3;
    // Compaction moves links and children but keeps node and candidate numbers, so the pieces held
    // in s.frames stay valid.
    if (s.childCount + pieces > s.childLimit || s.linkCount >= s.linkLimit) {
        if (int st = tag_compact(s, 1, pieces); st < 0)
            return st;
    }
    if (s.nodeCount >= s.nodeLimit)
        return -3;
    const PosRuleElement& e = pos_rule_tables().elements[pos_rule_tables().rules[0].firstElement];
    int n = s.nodeCount++;
    s.nodes[n] = TagNode{pos_rule_tables().rules[0].category,
                         pos_rule_tables().rules[0].agreement,
                         int16_t(s.positionCount),
                         uint16_t(s.linkCount),
                         0,
                         0};
    int l = s.linkCount++;
    s.links[l] =
        TagLink{TAG_NONE, uint16_t(s.childCount), 0, uint16_t(std::min(total, TAG_MAX_COST))};
    // A role of 0 to 3 masks what the child passes on (role 1 turns 3 into 1); a higher one keeps
    // it whole.
    int role = e.weight >> 5;
    for (int i = 0; i < pieces; ++i) {
        const TagFrame& f = s.frames[i];
        int v = f.kind == 1 ? s.cand[f.item].suffix : s.nodes[f.item].agreement;
        s.children[s.childCount++] =
            TagChild{uint16_t(f.kind == 1 ? PHRASE_CHILD_READING | f.item : f.item), 0,
                     uint8_t(role <= 3 ? v & role : v)};
    }
    s.top = n;
    s.fallback = true;
    return 0;
}

// Drops the links in no node's chain, sliding the rest and their children down in place, then
// checks the room for the links and kids asked for. Every node counts as a root, even one the top
// does not reach. On -4 or -5 the chart is compacted and still consistent.
int tag_compact(TagState& s, int links, int kids) {
    std::vector<uint8_t> reached(s.linkCount, 0);
    for (int n = 0; n < s.nodeCount; ++n)
        for (int l = s.nodes[n].firstLink; l != TAG_NONE; l = s.links[l].next)
            reached[l] = 1;
    // Old to new link numbers: if 0, 2 and 3 of four links are reached, they become 0, 1 and 2.
    std::vector<uint16_t> moved(s.linkCount, TAG_NONE);
    int linkTo = 0, childTo = 0;
    for (int l = 0; l < s.linkCount; ++l) {
        if (!reached[l])
            continue;
        int count = tag_link_child_count(s, l);
        std::copy_n(s.children + s.links[l].firstChild, count, s.children + childTo);
        moved[l] = uint16_t(linkTo);
        s.links[linkTo] = s.links[l];
        s.links[linkTo].firstChild = uint16_t(childTo);
        // The next link's children must still be found where they were.
        childTo += count;
        ++linkTo;
    }
    // A next can point to a link further on, so it is translated only once moved is complete. The
    // successor of a reached link is reached too and so has a new number.
    for (int l = 0; l < linkTo; ++l)
        if (s.links[l].next != TAG_NONE)
            s.links[l].next = moved[s.links[l].next];
    for (int n = 0; n < s.nodeCount; ++n)
        if (s.nodes[n].firstLink != TAG_NONE)
            s.nodes[n].firstLink = moved[s.nodes[n].firstLink];
    s.linkCount = linkTo;
    s.childCount = childTo;
    if (s.linkCount + links > s.linkLimit)
        return -4;
    if (s.childCount + kids > s.childLimit)
        return -5;
    return 0;
}

namespace {

// One level of the explicit stack; link is TAG_NONE once the node's alternatives are all walked
// and it can be written.
struct Walk {
    uint16_t node;
    uint16_t link;   // the link being walked
    uint16_t child;  // its next child
};

// Writes node n (all nodes below it are out): 0 or a code.
int emit(TagState& s, int n, int& out) {
    if (out >= PHRASE_NODE_MAX)
        return -10;
    PhraseForest& f = prs_forest();
    const PosRuleTables& t = pos_rule_tables();
    f.start[out] = uint16_t(f.alternativeCount);
    int previous = -1;
    for (int l = s.nodes[n].firstLink; l != TAG_NONE; l = s.links[l].next) {
        const TagLink& link = s.links[l];
        int count = tag_link_child_count(s, l);
        if (count >= 255)
            return -7;
        if (f.alternativeCount >= PHRASE_ALTERNATIVE_MAX || f.childCount + count > PHRASE_CHILD_MAX)
            return -10;
        // Costs are stored as steps from the previous alternative: 12, 15, 20 become 0, 3, 5. The
        // step is unsigned, so this relies on the chain being in rising order of cost.
        f.alternatives[f.alternativeCount++] = PhraseAlternative{
            uint16_t(previous < 0 ? 0 : link.cost - previous), link.rule, uint16_t(f.childCount),
            uint8_t(count), uint8_t(link.next != TAG_NONE)};
        previous = link.cost;
        const PosRule& rule = t.rules[link.rule];
        for (int i = 0; i < count; ++i) {
            const TagChild& c = s.children[link.firstChild + i];
            int e = std::min<int>(c.element, rule.elementCount - 1);
            const PosRuleElement& el = t.elements[rule.firstElement + e];
            bool node = c.value != PHRASE_CHILD_EMPTY && !(c.value & PHRASE_CHILD_READING);
            // For a node child, end already holds its output number. The last byte packs agreement
            // above the low five bits of the weight: agreement 2 and weight 37 give 2 * 32 + 5 =
            // 69.
            f.children[f.childCount++] = PhraseChild{
                node ? uint16_t(s.nodes[c.value].end) : c.value, el.attr,
                c.value == PHRASE_CHILD_EMPTY ? c.agreement
                                              : uint8_t(c.agreement * 32 + (el.weight & 31))};
        }
    }
    if (s.top == n)
        f.topCost = uint16_t(tag_best_cost(s, n));
    // The chart node is spent from here on: 0xFF marks it as written, and end becomes its output
    // number for parents to read.
    s.nodes[n].agreement = 0xFF;
    s.nodes[n].end = int16_t(out++);
    f.nodeCount = out;
    return 0;
}

bool isNode(uint16_t v) {
    return v != PHRASE_CHILD_EMPTY && !(v & PHRASE_CHILD_READING);
}

}  // namespace

// Children get lower numbers than their parents, and the top node gets the last. An empty chart
// gives an empty forest and 0; after a negative code the forest can be partly filled.
int tag_output_forest(TagState& s) {
    PhraseForest& f = prs_forest();
    f.nodeCount = f.alternativeCount = f.childCount = 0;
    f.topCost = 0;
    if (s.top < 0)
        s.top = s.nodeCount - 1;
    if (s.top < 0)
        return 0;
    Walk stack[TAG_MATCH_DEPTH];
    int depth = 0, out = 0;
    stack[depth++] = Walk{uint16_t(s.top), s.nodes[s.top].firstLink, 0};
    while (depth > 0) {
        Walk& w = stack[depth - 1];
        if (w.link == TAG_NONE) {
            if (int st = emit(s, w.node, out); st < 0)
                return st;
            --depth;
            continue;
        }
        if (w.child >= tag_link_child_count(s, w.link)) {
            w.link = s.links[w.link].next;
            w.child = 0;
            continue;
        }
        uint16_t v = s.children[s.links[w.link].firstChild + w.child++].value;
        // A node shared by several parents is written once; later parents find it marked.
        if (!isNode(v) || s.nodes[v].agreement == 0xFF)
            continue;
        // A node still on the stack is not yet marked, so a cycle would end here too.
        if (depth == TAG_MATCH_DEPTH)
            return -8;
        stack[depth++] = Walk{v, s.nodes[v].firstLink, 0};
    }
    return 0;
}

// Follows just the first alternative of each node. With category letters ab, a reading of files
// and an empty child, it gives ab(files -).
std::string tag_forest_tree(int k, const std::vector<std::string>& words) {
    const PhraseForest& f = prs_forest();
    const PhraseAlternative& a = f.alternatives[f.start[k]];
    const PosRule& r = pos_rule_tables().rules[a.rule];
    std::string s(pos_group_tables().categories[r.category].letters, 2);
    s += '(';
    for (int i = 0; i < a.childCount; ++i) {
        uint16_t v = f.children[a.firstChild + i].value;
        s += i ? " " : "";
        const size_t reading = v & 0x7FFFu;
        s += v == PHRASE_CHILD_EMPTY           ? std::string("-")
             : (v & PHRASE_CHILD_READING) == 0 ? tag_forest_tree(v, words)
             : reading < words.size()          ? words[reading]
                                               : std::string("?");
    }
    return s + ')';
}
