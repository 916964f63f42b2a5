// The state of one started checker, kept behind its USER block.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "gcheck/analysis.h"
#include "gcheck/catalogue.h"
#include "gcheck/gcheck.h"
#include "gcheck/resources.h"

namespace gcheck {

// One error of the last sentence: the record the client reads and what its
// messages are made from.
struct ErrorSlot {
    GcErrorRecord record;
    Finding finding;
    std::string alternatives;  // the alternatives' texts, each ended by a NUL
    std::string shortText, longText, explanation;
};

struct Session {
    Catalogue catalogue;
    Resources resources;
    std::map<uint16_t, uint8_t> lasting;  // rule statuses by (type << 8 | number)
    std::map<uint16_t, uint8_t> temporary;
    std::unordered_set<std::string> personal;
    std::string personalPath;  // Linux path of the personal word list
    bool personalOpen = false;
    int level = 2;
    GcRuleFileDesc fileDesc{1};
    std::vector<GcRuleDesc> typeTable;
    GcRuleDesc ruleDesc;
    std::unique_ptr<Analyser> analyser;
    std::vector<Token> tokens;
    std::vector<std::unique_ptr<ErrorSlot>> errors;
    // Alternatives gathered for one word over the calls of its sources.
    std::string altWord;
    std::string altTexts;
    std::vector<uint16_t> altOffsets;
    bool altMainDone = false;

    // Whether the rule's lasting and temporary statuses let it report.
    bool Enabled(const Rule& rule) const;
};

// The personal word list's file: "gcheck.dic" in the user's profile folder
// (platform/ipc/desktop.h), made when missing. ST_OK or ST_FILE_OPEN.
int personal_list_path(std::string* out);

}  // namespace gcheck
