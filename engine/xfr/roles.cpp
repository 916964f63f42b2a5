// The role table: every node's role and second role, and the merges of
// prepositions, particles and phrase nodes into the constituent they hold.
#include "engine/xfr/passes.h"

#include "engine/stages/services.h"

namespace {

// Node category, child category (blank: any), rule kind, role, role2.
constexpr const char* ROLE_ROWS[] = {
    "SV44V", "SG44V", "SJ44A", "S 0SN", "OG5GV", "OJ5JA", "OV45V", "OG45V", "OJ45A",
    "O 0ON", "Q 0QN", "NV46V", "NG46V", "NJ46A", "N 0NN", "E 0DN", "DV1AD", "D 0DD",
    "C 0CA", "A 0AA", "J 0JN", "T 0T-", "U 0U-", "V 0VV", "G 0VV", "M 0MV", "PV3VV",
    "PM3MV", "PO2KN", "PG2GV", "PJ2JA", "P52-5", "P 0PP", "1 0-1", "2 0-2", "3 0-3",
    "4 0-4", "5 0-5", "6 0-6", "7V6VV", "8 0DN", "9V7-9", "$ 0$$",
};

// A bit of formFlags, read by rule kind 7 alone: a node that has it takes its own category as
// role, so a 9 over a V becomes role 9, role2 2 instead of - and 9.
constexpr uint32_t NODE_OWN_CATEGORY_ROLE = 0x4;

void set_roles(int n, const char* row) {
    xfr_at(n).role = uint8_t(row[3]);
    xfr_at(n).role2 = uint8_t(row[4]);
}

bool first_is(int n, int category) {
    int first = xfr_at(n).firstChild;
    return xfr_valid(first) && xfr_at(first).category == category;
}

bool has_argument_entry(int n) {
    int count = 0;
    const ParseArgument* args = xfr_arguments(&count);
    for (int i = 0; i < count; ++i)
        if (args[i].filler == n)
            return true;
    return false;
}

// Applies the row to node n: false when it does not apply.
bool apply(int n, const char* row) {
    TransferNode& node = xfr_at(n);
    int c = node_child(n, row[1]);
    switch (row[2]) {
        case '0':
            set_roles(n, row);
            return true;
        case '1':
            // A D that opens with a V is A, D under one of these parents; under others it falls
            // through to D 0DD.
            if (!first_is(n, row[1]) || !xfr_is(node.parent, "SNOKQE"))
                return false;
            set_roles(n, row);
            return true;
        case '2':
            if (c == XFR_NONE || n == 0)
                return false;
            // The preposition leaves the tree but stays reachable as the marker of c, and its
            // parent now points back to c.
            xfr_at(c).marker = int16_t(n);
            node_merge_into(n, c);
            node.parent = int16_t(c);
            set_roles(c, row);
            node.role = 'P';
            node.role2 = xfr_at(c).role2;
            return true;
        case '3':
            if (c == XFR_NONE || n == 0)
                return false;
            node_merge_into(n, c);
            if (row[1] == 'M')
                flags_clear_down(c, EQUIV_PROGRESSIVE);
            set_roles(c, row);
            return true;
        case '4':
            if (c == XFR_NONE || n == 0 || node.word != XFR_NONE)
                return false;
            // The child takes the category too, so the parent's rows still match: in P over O over
            // V, the V becomes an O with role 5, then PO2KN makes it K, N.
            xfr_at(c).category = node.category;
            node_merge_into(n, c);
            set_roles(c, row);
            return true;
        case '5': {
            int p = node.parent;
            if (c == XFR_NONE || n == 0 || node.word != XFR_NONE || !xfr_is(p, "P"))
                return false;
            for (int k = node.firstChild; xfr_valid(k);) {
                // Read before the move, which relinks k under c.
                int next = xfr_at(k).nextSibling;
                if (k != c)
                    xfr_move(k, c, XFR_LAST);
                k = next;
            }
            // A P that fills no argument is an adverbial. It is visited after this node, and so
            // gets a D row instead of PG2GV or PJ2JA.
            if (!has_argument_entry(p))
                xfr_at(p).category = 'D';
            node_merge_into(n, c);
            set_roles(c, row);
            return true;
        }
        case '6':
            if (c == XFR_NONE)
                return false;
            node.role = 'V';
            node.role2 = 'N';
            set_roles(c, row);
            return true;
        case '7':
            if (!first_is(n, row[1]))
                return false;
            if (node.formFlags & NODE_OWN_CATEGORY_ROLE) {
                node.role = node.category;
                node.role2 = '2';
            } else {
                set_roles(n, row);
            }
            return true;
        default:
            return false;
    }
}

void assign(int n) {
    TransferNode& node = xfr_at(n);
    int category = node.category;
    // The first row that applies wins, so the order of rows counts: OG5GV is tried before OG45V,
    // and a category's kind 0 row, which never refuses, comes last.
    for (const char* row : ROLE_ROWS)
        if (row[0] == category && apply(n, row))
            return;
    if (node.role2 == '?')
        node.role = node.role2 = uint8_t(category);
}

}  // namespace

void xfr_roles(int n) {
    // Children go first, because a parent's row looks for the constituent that the merges below
    // have lifted to it.
    xfr_post_order(n, assign);
}
