// Parse completion's role table, the rule word flags and the sentence code.
#include "dict/pos/pos.h"
#include "engine/prs/complete_internal.h"
#include "engine/stages/forest.h"

// Looks through one conjunct or wrapper only: a node in a conjunct under category 8 gives 8. Gives
// -1 when no parent is left.
int ParseCompletion::outerClass(int n) const {
    int p = nodes_[n].parent;
    if (p != PARSE_NONE && prs_is_any_of(nodes_[p].category, {PRS_CONJUNCT, PRS_WRAPPER}))
        p = nodes_[p].parent;
    return p == PARSE_NONE ? -1 : nodes_[p].category;
}

// A noun governor without a word passes the role to its last conjunct child, since the loop keeps
// overwriting governor. If that has no word either, the entry's word is null but the governor
// index is still stored. The last field marks an 'S' from category 21, not one from category 4.
void ParseCompletion::setRole(int n, char role, char cls, int governor) {
    if (cls == 'N' && !nodes_[governor].hasWord) {
        for (int c = nodes_[governor].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling)
            if (nodes_[c].category == PRS_CONJUNCT)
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

// The entry is blanked first, so a node whose category or surroundings match no case is left with
// no role rather than a stale one. Node 0 is exempt from the parent test because the root has
// none.
void ParseCompletion::assignRole(int n) {
    prs_work().roles[n] = PrsRoleEntry{nullptr, PARSE_NONE, 0, 0, 0, 0};
    if (n != 0 && nodes_[n].parent == PARSE_NONE)
        return;  // left out by the reshaping
    int c = effective(n);
    int outer = outerClass(n);
    bool clauseOuter = outer == 8 || outer == 5;
    // A child of one of the given categories governs with class 'V'; failing that, the node
    // governs itself with the fallback class.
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
            // Category 4 gives 'S', 5 gives 'O' and 6 gives 'C'. Without a child of category 16
            // the entry stays blank.
            if (int g = child(n, 16); g != PARSE_NONE)
                setRole(n, "SOC"[c - 4], 'C', g);
            break;
        case 8:
            // The order of the tests decides: a verb-like child wins over a 24, and only the last
            // group turns the role into 'V' with class 'D'.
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
            // Elsewhere than directly in a clause, or in a conjunct or wrapper of one, the node
            // gets no role of its own.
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

// Tried in order: a verb child governs; then a clause outside makes the node its own governor;
// then an 18 one level further down, under a first child without a word. What remains is 'P' with
// class 'N', where setRole may still move the governor to a conjunct.
void ParseCompletion::prepositionRole(int n, bool clauseOuter) {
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
void ParseCompletion::orWordFlags(int n, uint32_t flags) {
    // The descent stops at the first node with a word, so words below it are untouched. Flags are
    // only added, so several rules can mark the same word in any order.
    if (nodes_[n].hasWord) {
        words_[nodes_[n].word].flags |= flags;
        return;
    }
    for (int c = nodes_[n].firstChild; c != PARSE_NONE; c = nodes_[c].nextSibling)
        if (prs_is_any_of(nodes_[c].category, {16, 17, 18, PRS_CONJUNCT}))
            orWordFlags(c, flags);
}

// The word flags of the rules that made the tree, and the sentence code
// and class of the rule at the root.
void ParseCompletion::ruleWordFlags() {
    const PrsTree t = prs_tree();
    const PosRuleTables& rules = pos_rule_tables();
    const PosGroupTables& groups = pos_group_tables();
    const PhraseForest& f = prs_forest();
    bool sentenceSet = false;
    for (int i = 0; i < t.agendaCount; ++i) {
        const PrsAgendaItem& item = t.agenda[i];
        // Agenda items also record readings and empty children, which have no alternative to look
        // up.
        if (item.alternative >= PHRASE_CHILD_READING)
            continue;
        const PhraseAlternative& a = f.alternatives[item.alternative];
        const PosRule& rule = rules.rules[a.rule];
        int own = item.slot.parent;
        if (own >= PRS_REF_NONE)
            continue;
        // The slot's parent is an index in the search's tree; map_ turns it into the node number
        // that orWordFlags expects.
        if (rule.wordFlags)
            orWordFlags(map_[own], rule.wordFlags);
        // The unit's phrase expands under its top-level node.
        bool top = own == 0 || t.nodes[own].parent == 0;
        // The bound is tested first, so a category beyond the table counts as no unit instead of
        // reading past its end.
        bool unit = rule.category < groups.categories.size() &&
                    (groups.categories[rule.category].attr & 0x80);
        // The agenda is in the order the choices were made, so the earliest matching rule sets the
        // code and later ones leave it alone.
        if (top && unit && !sentenceSet) {
            sentenceSet = true;
            h_->sentenceCode = rule.sentenceCode;
            // The class is what lies above the low five bits of the first child's roleBits: 0x4A
            // gives 2. An alternative without children gives 0.
            h_->sentenceClass = a.childCount ? f.children[a.firstChild].roleBits >> 5 : 0;
        }
    }
}
