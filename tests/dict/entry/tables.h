// The part-of-speech and code-name tables the entry tests compile against,
// written by the engine's own table writer into a temporary folder and
// loaded once for the test program.
#pragma once

#include "dict/entry/entry.h"

#include <string>
#include <vector>

// Codes of the code names in the fixture's sys.ft.
constexpr int kHuman = 3;
constexpr int kAnimate = 5;
constexpr int kMatter = 7;
constexpr int kUnit = 9;
constexpr int kOf = 20;
constexpr int kTo = 21;

// Captures what the report hooks receive as "level:message" while alive.
class Reports {
public:
    Reports();
    ~Reports();
    const std::vector<std::string>& all() const;
};

// Work areas of one entry, with the headword "word" at the start of the pool.
struct Areas {
    SenseRecord senses[8]{};
    CaseSlot cases[40]{};
    int16_t list[80]{};
    char pool[512]{};
    EntryAreas a{};
    explicit Areas(int caseCapacity = 40, int listCapacity = 80, int poolCapacity = 512);
    std::string text(uint16_t offset) const { return pool + offset; }
};
