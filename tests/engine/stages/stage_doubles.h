// Test doubles of the engine-stage calls that the dictionary look-up makes
// (engine/stages/lexical.h) and word-level retranslation makes (engine/stages/generate.h,
// gen_doubles.cpp): a scripted special-expression recogniser, a
// fallback that appends one token and counts its calls, and on-the-fly entries
// (unknown word, segment noun, contraction part) of one scripted token each.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/stages/token.h"

// One special expression at a position: its readings shortest first, the span
// reported with the first reading, and the codes of each reading's tokens.
struct SpecialScript {
    std::vector<int> lengths;
    int span = 0;
    std::vector<uint16_t> codes;  // code x 16 + prefix, one token each
};

struct StageDouble {
    std::map<int, SpecialScript> specials;  // by position
    uint16_t fallbackCode = 0;              // the fallback's one token
    int fallbackCalls = 0;
    std::vector<uint32_t> optionWords;  // the engine's option word at each recogniser call
    uint16_t unknownCode = 0, segmentNounCode = 0, partCode = 0;  // 0: no entries
    int unknownCalls = 0, segmentNounCalls = 0, partCalls = 0;
    int numbersLoaded = 0;
    int numbersFreed = 0;
    std::string numbersPath;
    // Working state of the recogniser.
    const SpecialScript* current = nullptr;
    size_t reading = 0;
};

// The one double; reset between tests.
StageDouble& stage_double();
void stage_double_reset();
