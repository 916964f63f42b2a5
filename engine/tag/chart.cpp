// The backward pass: rule trial, matching with backtracking, and the reduce
// that makes or extends a shared phrase node.
#include <algorithm>
#include <cstring>

#include "engine/stages/services.h"
#include "engine/tag/tag_internal.h"
#include "platform/status.h"

namespace {

// Agreement tables: [child value][state so far].
constexpr uint8_t ROLE5[5][5] = {
    {0, 1, 2, 3, 0}, {1, 2, 2, 2, 0}, {2, 2, 2, 2, 0}, {3, 2, 2, 3, 0}, {0, 0, 0, 0, 0}};
// 0 is a conflict. Starting from state 0 the first child sets the state; after that 1 and 2
// exclude each other, while 3 goes with both: state 3 and child 1 give 1, then child 2 gives 0.
constexpr uint8_t ROLE6[5][5] = {
    {0, 1, 2, 3, 4}, {1, 1, 0, 1, 0}, {2, 0, 2, 2, 4}, {3, 1, 2, 3, 4}, {4, 0, 4, 4, 4}};
// [role-5 state][role-6 state].
constexpr uint8_t COMBINED[5][5] = {
    {0, 1, 2, 3, 4}, {1, 1, 4, 1, 4}, {2, 0, 2, 2, 4}, {3, 1, 2, 3, 4}, {0, 0, 0, 0, 0}};

// Unit kind -> the category that may span the unit.
const char* const KIND_CATEGORY[] = {"SC", "TE", nullptr, "SM", nullptr, "CA", "NP",
                                     "FA", "BA", "AV",    "HP", "VP",    "SL"};

// Bits of a rule's condition. The low four bits, tested in ruleAllowed, limit the rule to unit
// kinds.
constexpr uint8_t COND_S_SWITCH = 0x20, COND_NOT_FIRST_MODE = 0x40, COND_NOT_SECOND_MODE = 0x80;
// Tested only once all elements have matched, as the end of the match is not known before.
constexpr uint8_t COND_ENDS_AT_BREAK = 0x10;

// A rule's elements lie together in one shared table. i is not checked, so it must stay below the
// rule's elementCount.
const PosRuleElement& element(int rule, int i) {
    const PosRuleTables& t = pos_rule_tables();
    return t.elements[t.rules[rule].firstElement + i];
}

// A cost index beyond the cost table counts as cost 0.
int ruleCost(int rule) {
    const auto& costs = pos_group_tables().costs;
    int i = pos_rule_tables().rules[rule].costIndex;
    return i < int(costs.size()) ? costs[i].cost : 0;
}

// Rows of the agreement tables: values above 4 read as "either".
int tableRow(int value) {
    // Row 3 is the one that goes with both 1 and 2 in ROLE6, so a mask such as 5 or 7 never
    // indexes outside the 5 x 5 tables.
    return value > 4 ? 3 : value;
}

// Modes 4 to 7 accept a child with one or more of the three low bits; modes 1 to 3 are themselves
// the mask of accepted values.
int modeMask(int mode) {
    return (mode & 4) ? 7 : mode;
}

// Positions outside the unit read as 0, so callers may ask for p - 1 at the start or for the
// position after the last one.
int flagsAt(const TagState& s, int q) {
    return q >= 0 && q < s.positionCount ? s.pos[q].flags : 0;
}

// Context bits of an element against the position q it starts at and, for a
// phrase, the node's flags (node < 0 for a reading).
bool contextFits(const TagState& s, int ctx, int q, int node) {
    // The two low bits of ctx are one choice: 1 demands position flag 4, 2 forbids it, 0 and 3
    // test nothing.
    int f = flagsAt(s, q);
    if (((ctx & 3) == 1 && !(f & 4)) || ((ctx & 3) == 2 && (f & 4)))
        return false;
    // The next two bits do the same for position flag 8: 4 demands it, 8 forbids it.
    if (((ctx & 0xC) == 4 && !(f & 8)) || ((ctx & 0xC) == 8 && (f & 8)))
        return false;
    // Node flags are set in tag_reduce: 1 for a finite be passed up from a child, 2 for a phrase
    // that starts right after a position with flag 2. Context bit 0x10 forbids the first, 0x20
    // demands the second.
    if (node >= 0) {
        int nf = s.nodes[node].flags;
        if (((ctx & 0x20) && !(nf & 2)) || ((ctx & 0x10) && (nf & 1)))
            return false;
    }
    return true;
}

// Whether a phrase at this element passes a finite be on to the rule's
// phrase: only from the verb group itself (the root position, a position
// without a node, a verb-group node). A be inside an object, a clause or an
// infinitive (Returns the file to be removed) is not the group's verb.
bool carriesFiniteBe(int rule, int element) {
    // The pair table runs parallel to the elements, so the element index finds the category here
    // as well.
    const PosRuleTables& t = pos_rule_tables();
    const int c = t.pairs[t.rules[rule].firstPair + element].category;
    return c == 255 || (c >= 16 && c <= 19);
}

// Tests what can be decided from the rule, the unit and the start position p alone, before
// matching spends time on the rule.
bool ruleAllowed(const TagState& s, int rule, int p) {
    const PosRule& r = pos_rule_tables().rules[rule];
    int cond = r.condition;
    if ((cond & COND_S_SWITCH) && !eng_state().sSwitch)
        return false;
    if ((cond & COND_NOT_FIRST_MODE) && !s.secondMode)
        return false;
    if ((cond & COND_NOT_SECOND_MODE) && s.secondMode)
        return false;
    // No low bit set means no limit by kind. A condition of 0x03, for example, admits kinds 0 and
    // 1 and refuses kind 5, whose bit is 0x08.
    if (cond & 0x0F) {
        int bit = s.kind == 0 ? 0x01 : s.kind == 1 ? 0x02 : s.kind == 5 ? 0x08 : 0x04;
        if (!(cond & bit))
            return false;
    }
    // Long units lose their costly rules to keep the chart small: with the start-up limits, a unit
    // of 31 positions skips a rule of cost 21 and keeps one of cost 20.
    if (s.positionCount > eng_state().longUnitPositions &&
        ruleCost(rule) > eng_state().ruleCostLimit)
        return false;
    const auto& cats = pos_group_tables().categories;
    if (r.category >= cats.size())
        return false;
    const PosCategory& cat = cats[r.category];
    int attr = cat.attr;
    if ((attr & 0x10) && p != 0)
        return false;
    // The tests below look at the position before p, which the first position does not have.
    if (p == 0)
        return true;
    int f = flagsAt(s, p - 1);
    if ((attr & 0x40) && !(f & 0x62))
        return false;
    if ((attr & 0x20) && !(f & 0x63))
        return false;
    // After a position with flag 0x80 or 0x10, a category with neither attribute bit 0x08 nor 0x02
    // may start only where p itself has one of the flags 0x23.
    if (!(attr & 0x0A) && (f & 0x90) && !(flagsAt(s, p) & 0x23))
        return false;
    if ((attr & 0x04) && !(f & 0x80))
        return false;
    if (!(attr & 0x04) && (f & 0x80) && cat.letters[1] == 'X' &&
        (cat.letters[0] == '2' || cat.letters[0] == '4'))
        return false;
    return true;
}

// The agreement mask of a filled frame. A frame left empty (kind -1) has no item, so it must not
// be passed in.
int childValue(const TagState& s, const TagFrame& f) {
    return f.kind == 1 ? s.cand[f.item].suffix : s.nodes[f.item].agreement;
}

// Whether node n, a DB phrase, holds an AV2 reading whose features match.
bool dbHoldsAv2(const TagState& s, int n, uint32_t features, int depth) {
    // The depth limit ends the recursion through nested DB phrases; an AV2 nested deeper counts as
    // not found.
    if (depth > TAG_MATCH_DEPTH)
        return false;
    // All alternatives of the node are searched, so one that holds a matching AV2 is enough.
    for (int l = s.nodes[n].firstLink; l != TAG_NONE; l = s.links[l].next)
        for (int i = 0; i < tag_link_child_count(s, l); ++i) {
            uint16_t v = s.children[s.links[l].firstChild + i].value;
            if (v == PHRASE_CHILD_EMPTY)
                continue;
            if (v & PHRASE_CHILD_READING) {
                const TagCandidate& c = s.cand[v & 0x7FFF];
                if (c.name == s.av2Name && tag_features_match(s, features, c.features))
                    return true;
            } else if (s.nodes[v].category == s.dbCategory &&
                       dbHoldsAv2(s, v, features, depth + 1)) {
                return true;
            }
        }
    return false;
}

// A reading that needs an AV2 must find one with matching features later in
// the match, as a reading or inside a DB phrase.
bool av2Satisfied(const TagState& s, int depth) {
    const auto& names = pos_group_tables().names;
    for (int i = 0; i < depth; ++i) {
        const TagFrame& f = s.frames[i];
        if (f.kind != 1 || !(names[s.cand[f.item].name].attr & 0x08))
            continue;
        uint32_t features = s.cand[f.item].features;
        bool found = false;
        // Only frames after the reading are searched: an AV2 before it does not satisfy it.
        for (int j = i + 1; j < depth && !found; ++j) {
            const TagFrame& g = s.frames[j];
            if (g.kind == 1)
                found = s.cand[g.item].name == s.av2Name &&
                        tag_features_match(s, features, s.cand[g.item].features);
            else if (g.kind == 0 && s.nodes[g.item].category == s.dbCategory)
                found = dbHoldsAv2(s, g.item, features, 0);
        }
        if (!found)
            return false;
    }
    return true;
}

// Re-sorts node n's list after link l got cheaper.
void resort(TagState& s, int n) {
    std::vector<uint16_t> many;
    for (int l = s.nodes[n].firstLink; l != TAG_NONE; l = s.links[l].next)
        many.push_back(uint16_t(l));
    // A stable sort leaves alternatives of equal cost in the order they had.
    std::stable_sort(many.begin(), many.end(),
                     [&](uint16_t a, uint16_t b) { return s.links[a].cost < s.links[b].cost; });
    for (std::size_t i = 0; i < many.size(); ++i)
        s.links[many[i]].next = i + 1 < many.size() ? many[i + 1] : uint16_t(TAG_NONE);
    s.nodes[n].firstLink = many.empty() ? TAG_NONE : many[0];
}

// Node n's best cost fell by d: lower the links of later nodes whose first
// child it is, and pass their own falls on.
void lowerParents(TagState& s, int n, int d) {
    // Only nodes numbered above n are visited, so the recursion moves forward through the array
    // and ends.
    for (int j = n + 1; j < s.nodeCount; ++j) {
        int before = tag_best_cost(s, j);
        bool changed = false;
        for (int l = s.nodes[j].firstLink; l != TAG_NONE; l = s.links[l].next) {
            if (tag_link_child_count(s, l) == 0)
                continue;
            // The first child starts at the parent's own position, where costs can still fall. The
            // children after it lie at later positions, which the backward pass has already
            // finished.
            const TagChild& c = s.children[s.links[l].firstChild];
            if (c.value != n)
                continue;
            // The child record holds an agreement value in place of the weight, so the weight is
            // read from the rule again. It counts in quarters, rounded up: weight 2 and a fall of
            // 5 give (10 + 3) / 4 = 3, so a cost of 20 becomes 17.
            int w = element(s.links[l].rule, c.element).weight & 31;
            s.links[l].cost = uint16_t(std::max(0, s.links[l].cost - (w * d + 3) / 4));
            changed = true;
        }
        if (!changed)
            continue;
        resort(s, j);
        // Parents see only the node's best cost, so a cheaper link that does not lower it stops
        // here.
        if (int fall = before - tag_best_cost(s, j); fall > 0)
            lowerParents(s, j, fall);
    }
}

// Compares link l with the new children, which lie just past childCount and are not yet counted.
bool sameChildren(const TagState& s, int l, int depth) {
    if (tag_link_child_count(s, l) != depth)
        return false;
    const TagChild* a = s.children + s.links[l].firstChild;
    const TagChild* b = s.children + s.childCount;
    for (int i = 0; i < depth; ++i)
        if (a[i].value != b[i].value || a[i].element != b[i].element)
            return false;
    return true;
}

// Adds the alternative (children already at the end of the child array) to
// node n: merges it with an identical one, keeps the list sorted.
int addLink(TagState& s, int n, int rule, int cost, int depth) {
    // -1 marks a node without alternatives, whose first cost is not a fall to pass on.
    int before = s.nodes[n].firstLink == TAG_NONE ? -1 : tag_best_cost(s, n);
    for (int l = s.nodes[n].firstLink, prev = TAG_NONE; l != TAG_NONE;
         prev = l, l = s.links[l].next) {
        if (s.links[l].rule != rule || !sameChildren(s, l, depth))
            continue;
        // childCount has not moved yet, so the next reduction simply writes over the dropped
        // children.
        if (cost >= s.links[l].cost)
            return 0;  // the stored one is as cheap: the new children are dropped
        // The cheaper copy replaces the stored one, which compaction reclaims.
        if (prev == TAG_NONE)
            s.nodes[n].firstLink = s.links[l].next;
        else
            s.links[prev].next = s.links[l].next;
        break;
    }
    // Links and their children must be appended in step, because a link's child count is worked
    // out from where the next link's children begin. tag_reduce has made the room for both.
    int l = s.linkCount++;
    s.links[l] = TagLink{TAG_NONE, uint16_t(s.childCount), uint16_t(rule), uint16_t(cost)};
    s.childCount += depth;
    // at points to the field that will hold the new link, be it the node's firstLink or another
    // link's next, so the front needs no case of its own. Passing over equal costs puts the new
    // link after them.
    uint16_t* at = &s.nodes[n].firstLink;
    while (*at != TAG_NONE && s.links[*at].cost <= cost)
        at = &s.links[*at].next;
    s.links[l].next = *at;
    *at = uint16_t(l);
    // Phrases built earlier on this node carry its old best cost and are corrected now.
    if (before >= 0 && tag_best_cost(s, n) < before)
        lowerParents(s, n, before - tag_best_cost(s, n));
    return 0;
}

// Matches element i of the rule from position q on, with depth frames set.
int matchFrom(TagState& s, int rule, int p, int i, int q, int depth) {
    // Works by recursion: each level fills frames[depth] and goes on from where that item ends; on
    // return the next choice overwrites the frame. 0 means carry on with other choices, and any
    // other value ends the whole search.
    const PosRule& r = pos_rule_tables().rules[rule];
    if (i >= r.elementCount) {
        const PosCategory& cat = pos_group_tables().categories[r.category];
        bool atEnd = q == s.positionCount;
        // A category with attribute bit 0x40 or 0x10 is kept only if it reaches the end of the
        // unit.
        if ((cat.attr & 0x50) && !atEnd)
            return 0;
        if (!(cat.attr & 0x50) && (r.condition & COND_ENDS_AT_BREAK) && !atEnd &&
            !(flagsAt(s, q) & 0x23))
            return 0;
        // A dropped match (TAG_NONE) is not an error: only negative codes end the search.
        int st = tag_reduce(s, rule, p, depth, q);
        if (st < 0)
            return st;
        // Asking after each complete match lets a time-out or stop interrupt a rule with very many
        // matches.
        return tag_check_stop();
    }
    // One of the stage's own codes, which tag_engine_status turns into ST_NO_MEMORY.
    if (depth >= TAG_MATCH_DEPTH)
        return -6;
    const PosRuleElement& e = element(rule, i);
    int mask = modeMask(r.agreement);
    // The element is first left empty, the match going on at its continuation with q unchanged;
    // after that it is also tried filled, below.
    if (e.flags & POS_ELEMENT_OPTIONAL) {
        s.frames[depth] = TagFrame{-1, 0, int16_t(q), uint16_t(i)};
        if (int st = matchFrom(s, rule, p, e.continuation, q, depth + 1); st != 0)
            return st;
    }
    // This comes after the optional case so that optional elements at the end of a rule can still
    // stay empty when the unit is used up.
    if (q >= s.positionCount || e.targetKind == POS_TARGET_NONE)
        return 0;
    const TagPosition& at = s.pos[q];
    if (e.targetKind == POS_TARGET_READING) {
        for (int c = at.firstCandidate; c < at.firstCandidate + at.candidateCount; ++c) {
            const TagCandidate& cand = s.cand[c];
            if (cand.next == TAG_NONE || cand.name != e.target || !(cand.suffix & mask) ||
                !contextFits(s, e.context, q, -1))
                continue;
            s.frames[depth] = TagFrame{1, uint16_t(c), int16_t(cand.next), uint16_t(i)};
            if (int st = matchFrom(s, rule, p, i + 1, cand.next, depth + 1); st != 0)
                return st;
        }
        return 0;
    }
    // These nodes are complete, since q lies after the start of the phrase and the pass runs
    // backward.
    for (int n = at.firstNode; n < at.firstNode + at.nodeCount; ++n) {
        const TagNode& node = s.nodes[n];
        if (node.category != e.target || !(node.agreement & mask) ||
            !contextFits(s, e.context, q, n))
            continue;
        s.frames[depth] = TagFrame{0, uint16_t(n), node.end, uint16_t(i)};
        if (int st = matchFrom(s, rule, p, i + 1, node.end, depth + 1); st != 0)
            return st;
    }
    return 0;
}

// The caller found the rule through its first element, so that element's target is not compared
// again. Its agreement and context still are, and matching goes on from element 1.
int tryRule(TagState& s, int rule, int p, const TagFrame& first) {
    if (!ruleAllowed(s, rule, p))
        return 0;
    const PosRule& r = pos_rule_tables().rules[rule];
    if (!(modeMask(r.agreement) & childValue(s, first)))
        return 0;
    if (!contextFits(s, element(rule, 0).context, p, first.kind == 0 ? first.item : -1))
        return 0;
    s.frames[0] = first;
    return matchFrom(s, rule, p, 1, first.end, 1);
}

int rulesOf(TagState& s, PosRuleRange range, int p, const TagFrame& first) {
    // Rules run from last to first. Links of equal cost stay in the order they were made, so this
    // order decides ties.
    for (int rule = range.first + range.count - 1; rule >= range.first; --rule)
        if (int st = tryRule(s, rule, p, first); st != 0)
            return st;
    return 0;
}

// Rule 0 over every node that spans the unit with the kind's category.
int wholeUnit(TagState& s) {
    // Must follow the loop over the positions, as it reads the finished nodes of position 0.
    // Returns 0 when a top node was made, 1 when nothing of the wanted category spans the unit, or
    // a negative code.
    const auto& cats = pos_group_tables().categories;
    const char* want = s.kind >= 0 && s.kind <= 12 ? KIND_CATEGORY[s.kind] : nullptr;
    if (!want || pos_rule_tables().rules.empty())
        return 1;
    int made = 0;
    // Fixed before the loop, because each reduction can add a top node to position 0 that must not
    // be scanned in turn.
    int last = s.pos[0].firstNode + s.pos[0].nodeCount;
    for (int n = s.pos[0].firstNode; n < last; ++n) {
        const PosCategory& cat = cats[s.nodes[n].category];
        if (s.nodes[n].end != s.positionCount || !(cat.attr & 0x80) ||
            std::memcmp(cat.letters, want, 2) != 0)
            continue;
        s.frames[0] = TagFrame{0, uint16_t(n), s.nodes[n].end, 0};
        int top = tag_reduce(s, 0, 0, 1, s.positionCount);
        if (top < 0)
            return top;
        // Spanning nodes with the same resulting agreement share one top node; if they differ, the
        // last one made becomes the top.
        if (top < TAG_NONE) {
            s.top = top;
            made = 1;
        }
    }
    return made ? 0 : 1;
}

}  // namespace

// The list is kept sorted by cost, so its first link is the cheapest.
int tag_best_cost(const TagState& s, int node) {
    int l = s.nodes[node].firstLink;
    return l == TAG_NONE ? TAG_MAX_COST : s.links[l].cost;
}

int tag_link_child_count(const TagState& s, int l) {
    int end = l + 1 < s.linkCount ? s.links[l + 1].firstChild : s.childCount;
    return end - s.links[l].firstChild;
}

// Returns the node the match went to, TAG_NONE when the match was dropped,
// or a negative code.
int tag_reduce(TagState& s, int rule, int p, int depth, int end) {
    // Turns the depth matched frames into one alternative of a phrase from p to end. Children are
    // written past childCount and counted only in addLink, so a match can be dropped at each test
    // by just returning.
    int cost = ruleCost(rule);
    const auto& costs = pos_group_tables().costs;
    int s5 = 0, s6 = 0;
    // Compaction must come before the kids pointer is taken, as it can change where the child
    // array ends.
    if (s.childCount + depth > s.childLimit || s.linkCount >= s.linkLimit) {
        if (int st = tag_compact(s, 1, depth); st < 0)
            return st;
    }
    TagChild* kids = s.children + s.childCount;
    int nodeFlags = 0;
    const auto& names = pos_group_tables().names;
    for (int i = 0; i < depth; ++i) {
        const TagFrame& f = s.frames[i];
        const PosRuleElement& e = element(rule, f.element);
        int w = e.weight & 31;
        if (f.kind == -1) {
            // For an omitted element the weight's low five bits are an index into the cost table,
            // and bit 0x80 makes the cost a discount: 0x83 subtracts costs[3].
            int c = w < int(costs.size()) ? costs[w].cost : 0;
            cost += (e.weight & 0x80) ? -c : c;
            kids[i] = TagChild{PHRASE_CHILD_EMPTY, uint8_t(f.element), e.weight};
            continue;
        }
        int v = childValue(s, f);
        if (f.kind == 1) {
            // Weights count in quarters, rounded up: weight 4 passes a cost on whole, weight 2
            // turns 5 into (10 + 3) / 4 = 3.
            cost += (w * s.cand[f.item].prefixCost + 3) / 4;
            if (names[s.cand[f.item].name].attr & 0x02)
                nodeFlags |= 1;
        } else {
            cost += (w * tag_best_cost(s, f.item) + 3) / 4;
            if (carriesFiniteBe(rule, f.element))
                nodeFlags |= s.nodes[f.item].flags & 1;
        }
        // The weight's top three bits. Roles 0 to 3 mask the value recorded for the child: weight
        // 0x44 is role 2 with weight 4, and a child value of 3 is recorded as 2. Roles 5 and 6
        // also feed the agreement tables.
        int role = e.weight >> 5;
        int recorded = role <= 3 ? v & role : v;
        if (role == 5 && !(s5 = ROLE5[tableRow(v)][s5]))
            return TAG_NONE;
        if (role == 6 && !(s6 = ROLE6[tableRow(v)][s6]))
            return TAG_NONE;
        kids[i] = TagChild{uint16_t(f.kind == 1 ? PHRASE_CHILD_READING | f.item : f.item),
                           uint8_t(f.element), uint8_t(recorded)};
    }
    const PosRule& r = pos_rule_tables().rules[rule];
    int combined = 0;
    if (s5 && s6) {
        // Elements of both roles must agree with each other too: s5 = 2 with s6 = 1 gives 0 and
        // drops the match.
        if (!(combined = COMBINED[s5][s6]))
            return TAG_NONE;
        if (s6 == 3)
            --cost;
    }
    // Modes other than 5, 6 and 7 give the phrase a fixed agreement. The others take it from the
    // children, modes 6 and 7 falling back on the first child's value when no element has role 5
    // or 6.
    int agreement = r.agreement;
    if (r.agreement == 5)
        agreement = s5;
    else if (r.agreement == 6 || r.agreement == 7)
        agreement = combined  ? combined
                    : s5 | s6 ? s5 | s6
                              : modeMask(r.agreement) & childValue(s, s.frames[0]);
    // Discounts can take the sum below 0, and links store the cost unsigned.
    cost = std::max(cost, 0);
    if (cost > TAG_MAX_COST || (s.av2Name >= 0 && !av2Satisfied(s, depth)))
        return TAG_NONE;
    if (p > 0 && (flagsAt(s, p - 1) & 2))
        nodeFlags |= 2;

    // The node of this category, end and agreement if the position has one
    // (the last made, searched from the end).
    int n = -1;
    for (int k = s.pos[p].firstNode + s.pos[p].nodeCount - 1; k >= s.pos[p].firstNode && n < 0; --k)
        if (s.nodes[k].category == r.category && s.nodes[k].end == end &&
            s.nodes[k].agreement == agreement)
            n = k;
    if (n < 0) {
        // Compaction is not tried for nodes; tag_engine_status turns -3 into ST_FOREST_FULL.
        if (s.nodeCount >= s.nodeLimit)
            return -3;
        // A position's nodes must be contiguous. That holds because p is the position the pass is
        // working on, so its nodes are the last in the array.
        n = s.nodeCount++;
        ++s.pos[p].nodeCount;
        s.nodes[n] = TagNode{r.category, uint8_t(agreement), int16_t(end), TAG_NONE, 0, 0};
    }
    // Flags add up over the alternatives: one with a finite be marks the whole node.
    s.nodes[n].flags |= uint8_t(nodeFlags);
    int st = addLink(s, n, rule, cost, depth);
    return st < 0 ? st : n;
}

// Builds the chart from the last position to the first, so that a phrase starting at p finds all
// nodes at later positions complete. Returns wholeUnit's result, or the first nonzero code met on
// the way.
int tag_backward_pass(TagState& s) {
    const PosRuleTables& t = pos_rule_tables();
    int longUnit = s.positionCount > eng_state().longUnitPositions;
    for (int p = s.positionCount - 1; p >= 0; --p) {
        if (int st = tag_check_stop(); st != 0)
            return st;
        TagPosition& at = s.pos[p];
        at.firstNode = uint16_t(s.nodeCount);
        at.nodeCount = 0;
        // No reading ends at -1, so the first one always counts as ending elsewhere.
        int previousNext = -1;
        for (int c = at.firstCandidate; c < at.firstCandidate + at.candidateCount; ++c) {
            const TagCandidate& cand = s.cand[c];
            if (cand.next == TAG_NONE)
                continue;
            bool endsElsewhere = cand.next != previousNext;
            previousNext = cand.next;
            // A position's only reading is never skipped. Otherwise a cost of 300 or more rules a
            // reading out, and in a long unit so does a cost above the prefix limit when the
            // reading before ends at the same place: with the limit at 56, costs 10, 60 and 56
            // keep the first and third.
            if (at.candidateCount > 1 &&
                (cand.prefixCost >= 300 ||
                 !(endsElsewhere || !longUnit || cand.prefixCost <= eng_state().prefixCostLimit)))
                continue;
            TagFrame first{1, uint16_t(c), int16_t(cand.next), 0};
            if (int st = rulesOf(s, PosRuleRange{cand.firstRule, cand.ruleCount}, p, first);
                st != 0)
                return st;
        }
        // nodeCount is read afresh each time round, so phrases made by these rules are visited in
        // turn and can start larger ones. A node that only gains an alternative is not visited
        // again: its parents refer to it by number and get lower costs through lowerParents.
        for (int n = at.firstNode; n < at.firstNode + at.nodeCount; ++n) {
            int category = s.nodes[n].category;
            if (category >= int(t.firstPhrase.size()))
                continue;
            TagFrame first{0, uint16_t(n), s.nodes[n].end, 0};
            if (int st = rulesOf(s, t.firstPhrase[category], p, first); st != 0)
                return st;
        }
    }
    return wholeUnit(s);
}
