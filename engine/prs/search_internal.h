// The search's state, shared by its source files.
#pragma once

#include <cstdint>

#include "engine/prs/prs.h"

struct PrsResult {  // a kept parse
    int score;      // final score, lower is better
    int base;       // the search's score before completion adjusted it
    uint32_t mark;  // completion's penalty mark
    uint32_t size;  // bytes of its record
    uint8_t* record;
};

struct PrsSearch {
    int n = 1;  // results wanted
    int score = 0;
    int threshold = PRS_NO_SCORE;
    int worst = PRS_NO_SCORE;  // the worst kept score
    int tuneA = 0, tuneB = 0;
    int recorded = 0;  // trees the completion recorded
    int trees = 0;     // finished trees handed to the completion
    PrsResult kept[PRS_RESULT_MAX + 1];
    int keptCount = 0;
    int slotCount = 0, nodeCount = 0, agendaCount = 0;
    const TokenRecord* tokens = nullptr;
    int tokenCount = 0;
    int lastCode = 0;
    // The unit marks any completed parse found (PARSE_UNIT_TECHNICAL,
    // PARSE_UNIT_COMMAND), given to every record kept.
    uint8_t unitMarks = 0;
};

PrsSearch& prs_search();

// results.cpp
void prs_results_reset(PrsSearch& s);
// Copies the kept results into area, best first, and empties the list: the
// number copied.
int prs_copy_results(PrsSearch& s, uint8_t* area, uint32_t size);
