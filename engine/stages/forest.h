// The phrase forest that stage 2 writes and stage 3 reads: three heap arrays
// allocated once, at engine load by the parser's set-up, and rewritten for
// every unit. Phrase node k's first alternative is start[k]; the alternatives
// of a node follow each other (`more`), and their children lie from
// `firstChild` on.
#pragma once

#include <cstdint>

#include "engine/stages/records.h"

struct PhraseForest {
    uint16_t* start;                  // PHRASE_NODE_MAX entries
    PhraseAlternative* alternatives;  // PHRASE_ALTERNATIVE_MAX entries
    PhraseChild* children;            // PHRASE_CHILD_MAX entries
    int nodeCount;                    // phrase nodes of the unit; the last is the sentence node
    int alternativeCount;
    int childCount;
    uint16_t topCost;  // the top node's cheapest cost
    bool fallback;     // no phrase spanned the unit: the top node strings pieces
};

// Allocates the three arrays zero-filled: 0, or ST_NO_MEMORY with none kept.
// Arrays allocated before are freed first.
int prs_forest_alloc();
// Frees the arrays; all three are then null.
void prs_forest_free();
PhraseForest& prs_forest();
