// Stage 2 of the engine: phrase building and part-of-speech disambiguation.
//
// Over the readings of one unit (stage 1's token records) the builder makes
// every phrase the rules of rules.rtb allow, from the last word position to
// the first, shares nodes with equal category, end and agreement, keeps each
// node's alternatives sorted by cost, and picks the phrases that span the
// unit and fit its kind under one top node (rule 0). Without such a phrase it
// strings the best pieces together under one top node and sets the fallback
// mark. The part of the chart that the top node reaches becomes the phrase
// forest that the parser reads; readings outside it are disambiguated away.
//
// What the rule values mean (agreement, roles, templates) is docs/grammar.md.
// rules.gtb must be loaded (pos_load_groups) before tag_init.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/stages/forest.h"
#include "engine/stages/records.h"

// Loads rules.rtb and allocates the work arrays and the feature store: 0, or
// the loader's status (-2000, -2002) or -1000. The phrase forest it fills is
// allocated by the parser's set-up (prs_init, engine/stages/forest.h).
int tag_init(const char* rulesPath);
void tag_term();

// Builds the forest of one unit: kind is the unit kind (0 sentence, 6 noun
// phrase, ...), tokens its readings in start order, text the unit's text,
// secondMode bit 1 of the unit flags. 0, or an engine status: -4000 more than
// 2048 readings, -1003 256 positions or readings out of order, -1000 a full
// array, -3000/-3001 from the stop probe (the forest then holds what was
// built), -4010..-4012 and -1002 from fetching a reading's record.
int tag_disambiguate(int kind, const TokenRecord* tokens, int count, const char* text,
                     bool secondMode);

// The stop probe of the engine: 0 go on, -3000 time-out, -3001 stopped.
int tag_check_stop();

// The cheapest tree under node k of the phrase forest, in the notation the
// grammar's documentation and tests use: "CAT(child child)", a reading as
// words[its index] (? past the end of words), an empty element "-". For
// tests and tracing.
std::string tag_forest_tree(int k, const std::vector<std::string>& words);
