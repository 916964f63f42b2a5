// The units' state shared by the module's sources (server/units internal).
#pragma once

#include <cstdint>
#include <string>

#include "dict/equiv/result.h"
#include "server/units/units.h"

struct UnitSide {  // what is kept beside each unit record
    uint8_t children[UNIT_MAX];
    char output[RESULT_OUTPUT_SIZE];
    char prefix[UNIT_AFFIX_SIZE];
    char suffix[UNIT_AFFIX_SIZE];
    uint32_t options;
    uint16_t flagsWord;
    int16_t segment;  // the segment the unit was made for, -1 none
    bool technical;   // its last translation was of a technical unit
    int8_t nouns;     // nouns in technical senses its own words hold
};

struct UnitState {
    TranslationUnit units[UNIT_MAX];
    UnitSide side[UNIT_MAX];
    int count = 0;
    int root = -1;
    int current = -1;  // unit whose stages are running
    uint32_t options = 0;
    uint16_t flagsWord = 0;
    std::string text;      // the working text
    std::string unitText;  // the text of the unit being translated
    ResultWord words[UNIT_WORD_POOL];
    ResultSpan spans[UNIT_SPAN_POOL];
    ResultLink links[UNIT_LINK_POOL];
    char extra[UNIT_EXTRA_POOL];
    int usedWords = 0, usedSpans = 0, usedLinks = 0, usedExtra = 0;
    alignas(4) uint8_t altArea[UNIT_ALT_AREA_SIZE];
    int altOffset[UNIT_ALT_MAX];
    int altPunct[UNIT_ALT_MAX];  // final punctuation each alternative gave back
    int altCount = 0;
    int altUnit = -1;                        // the unit the alternatives belong to
    const InputSegment* segments = nullptr;  // of the sentence being translated
    int segmentCount = 0;
};

UnitState& unit_state();

// The header counts of a unit record.
int unit_header_count(const TranslationUnit& u, int field);  // 1 words, 2 spans, 3 links, 4 extra
// A result over the unit's entries in the pools (capacities 0 beyond them),
// its output buffer and the header of its record.
SentenceResult unit_result_view(int unit);
// The unit's output with its prefix and suffix: their total length.
int unit_full_length(int unit);
