// Semantic categories: the category tree (sys.ftm) and the category links
// (sys.fta) that come with the code-name table, and the comparison of a case
// slot's restrictions with a filler's semantic features. Loaded once at engine
// load, read-only after.
//
// Codes are 16-bit. A code whose bits 12-14 are zero is a plain feature (below
// 256 a word code); any other is a category of the tree. The tree's levels are
// bit fields of the code: the root's children in bits 12-14, each node's
// children in the bits just below the node's own field, as wide as their
// number needs. A category's code holds its child number (from 1) in each
// field of its path and zero below. A link says that a category with bit
// 0x4000 also accepts what its items accept.
//
// Scores are negative, lower is better: -6 an equal word code or text, -5 an
// equal plain feature, -3 an equal or lower category, -2 through a link, -1 a
// loose acceptance.
#pragma once

#include <cstdint>

constexpr int SEM_NODE_ENTRIES = 812;  // entries of the tree area, the root's included
constexpr int SEM_NODE_MAX = 811;      // entries that may be used (6495 bytes of 8-byte nodes)
constexpr int SEM_LINK_MAX = 64;
constexpr int SEM_LINK_ITEM_MAX = 128;
constexpr int SEM_LINE_MAX = 255;  // bytes of a line of either file, its line end included
constexpr uint16_t SEM_CATEGORY_BITS = 0x7000;
constexpr uint16_t SEM_LINK_BIT = 0x4000;  // restrictions with this bit consult the links

constexpr bool sem_is_category(uint16_t code) {
    return (code & SEM_CATEGORY_BITS) != 0;
}

struct CategoryNode {
    uint16_t mask;           // the bits of this node's children's field
    int16_t shift;           // the lowest bit of that field
    CategoryNode* children;  // child k at index k - 1; null when none
    uint16_t count;          // number of children
};

// The codes of three category names, kept at load (0 when a name is unknown).
struct SemCodes {
    uint16_t matter, human, animate;
};

// Loads the links (ftPath + "a") and then the tree (ftPath + "m"); ftPath is a
// path of the programs (either separator, letter case of names free) and the
// code-name table must be loaded. 0; ST_FILE_OPEN when either file cannot be
// opened; ST_BAD_ARG when the tree overflows its area or its 16 bits, or the
// links exceed 64 entries or 128 items; ST_FILE_FORMAT for a line longer than
// SEM_LINE_MAX, a path digit that is not 1-9 or a-f, a path through a node
// without that child, or a node given children twice. On failure the tables
// are left empty. Names that the code-name table lacks become code 0.
int sem_load(const char* ftPath);
// Empties the tables: no categories, no links, codes 0.
void sem_free();
const CategoryNode* sem_tree_root();
const SemCodes& sem_codes();

// 1 when b equals a or lies below a in the tree, else 0; *score as above.
int sem_is_below(uint16_t a, uint16_t b, int* score);
// 1 when the restriction a accepts the feature b, else 0: code 0 against a
// category other than HUMAN and ANIMATE (either way round) loosely, the tree,
// and for an a with bit 0x4000 the items of the links at or below a, followed
// to the links of their own (each link is followed once).
int sem_matches(uint16_t a, uint16_t b, int* score);
// Matches a slot's restrictions, in order, with a filler: a negative
// restriction r is the text at textBase - r and scores -6 when it equals
// fillerText; any other is tried against each feature of the filler (negative
// features are texts and are passed over), and the first acceptance gives its
// score, or -1 for a category feature unless loose is set. 0 when nothing
// matches. fillerText and textBase may be null (no text matches).
int sem_slot_match(int count, const int16_t* restrictions, const char* textBase, int featureCount,
                   const int16_t* features, const char* fillerText, int loose);
