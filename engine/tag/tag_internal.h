// The builder's records and state, shared by its source files. The records
// lie over stage 2's work arrays (engine/stages/arena.h); indexes are 16-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/pos/pos.h"
#include "engine/stages/arena.h"
#include "engine/tag/tag.h"

struct TagPosition {  // 14 bytes
    uint16_t firstCandidate;
    uint16_t candidateCount;
    uint16_t firstNode;
    uint16_t nodeCount;
    uint8_t flags;  // name attributes of the readings whose last position this is
    uint8_t quoteMarks;
    uint16_t start;
    uint16_t length;  // of the position's first reading
};

constexpr uint16_t TAG_NONE = 0xFFFF;

struct TagCandidate {  // 16 bytes
    uint16_t name;     // name index; POS for a possessive
    uint8_t suffix;    // suffix index, 3 when the code has none: the agreement value
    uint8_t spare;
    uint32_t features;  // feature set, 0 none
    uint16_t next;      // position after the reading; TAG_NONE: not usable
    uint16_t ruleCount;
    uint16_t firstRule;
    uint16_t prefixCost;
};

struct TagNode {  // 8 bytes
    uint8_t category;
    uint8_t agreement;  // 0xFF once output
    int16_t end;        // output number once output
    uint16_t firstLink;
    uint8_t flags;
    uint8_t spare;
};

struct TagLink {  // 8 bytes; children run up to the next stored link's first
    uint16_t next;
    uint16_t firstChild;
    uint16_t rule;
    uint16_t cost;
};

struct TagChild {    // 4 bytes
    uint16_t value;  // node, PHRASE_CHILD_READING | candidate, PHRASE_CHILD_EMPTY
    uint8_t element;
    uint8_t agreement;  // recorded bits; an empty element's weight byte
};

static_assert(sizeof(TagPosition) == TAG_POSITION_SIZE && sizeof(TagCandidate) == 16 &&
              sizeof(TagNode) == 8 && sizeof(TagLink) == 8 && sizeof(TagChild) == 4);

constexpr int TAG_MAX_COST = 9999;
constexpr int TAG_PIECE_COST = 50;  // each fallback piece or uncovered position
constexpr int TAG_MATCH_DEPTH = 256;

// One matched element of the rule being tried.
struct TagFrame {
    int16_t kind;  // 1 reading, 0 phrase, -1 optional element left empty
    uint16_t item;
    int16_t end;
    uint16_t element;
};

struct TagState {
    // The unit.
    int kind = 0;
    bool secondMode = false;
    const TokenRecord* tokens = nullptr;
    const char* text = nullptr;
    int positionCount = 0;
    int candidateCount = 0;
    // The chart over the work arrays.
    TagPosition* pos = nullptr;
    TagCandidate* cand = nullptr;
    TagNode* nodes = nullptr;
    TagLink* links = nullptr;
    TagChild* children = nullptr;
    int nodeCount = 0, linkCount = 0, childCount = 0;
    int nodeLimit = TAG_PHRASE_NODE_ENTRIES;
    int linkLimit = TAG_PHRASE_LINK_ENTRIES;
    int childLimit = TAG_CHILD_ENTRIES;
    // Names and categories the builder needs by name (-1 absent).
    int posName = -1, av2Name = -1, dbCategory = -1;
    bool fallback = false;
    int top = -1;  // the top node
    // Semantic-feature sets: set k (identifier k + 1) holds values
    // featureValues[setFirst[k] ..+ setCount[k]]; -k is featureText at k.
    std::vector<int16_t> featureValues;
    std::string featureText;
    std::vector<uint32_t> setFirst, setCount;
    // Rule matching.
    TagFrame frames[TAG_MATCH_DEPTH];
};

TagState& tag_state();

// lattice.cpp: positions and candidates of the unit (0 or a status).
int tag_build_lattice(TagState& s);
// Whether two feature sets share a value.
bool tag_features_match(const TagState& s, uint32_t a, uint32_t b);

// chart.cpp: the backward pass with the whole-unit choice: 0 a top node was
// made, 1 none spans the unit, or a negative code.
int tag_backward_pass(TagState& s);
// Applies rule 0 to `count` frames starting at position 0 and ending at the
// unit's end: the node index, or a negative code.
int tag_reduce(TagState& s, int rule, int p, int depth, int end);
int tag_best_cost(const TagState& s, int node);
// The children of link l.
int tag_link_child_count(const TagState& s, int l);

// forest.cpp
int tag_fallback(TagState& s);
int tag_output_forest(TagState& s);
// Drops unreachable links and packs the children: 0, or -4 / -5 when the
// link or child arrays still lack room for `links` links and `kids` children.
int tag_compact(TagState& s, int links, int kids);

// For tests: smaller chart arrays (clamped to the work arrays' sizes).
void tag_set_chart_limits(int nodes, int links, int children);
