// The checker's data files: the rule catalogue (rule types and rules with
// their names, messages and levels, the word lists the checks use and where
// the speller, the parser and the open-class word lists are) and the rule
// profile (the lasting on/off status of each rule). Both are text files of
// tab-separated fields; '#' starts a comment line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace gcheck {

struct Rule {
    uint8_t type = 0;
    uint8_t number = 0;
    std::string code;    // two letters; the checks find their rule by it
    uint8_t levels = 0;  // bit n-1: reported at level n (1 formal, 2 standard, 3 casual)
    std::string name;
    std::string shortMessage;  // %1 the word, %2 the proposal; {..} marks words
    std::string longMessage;   // may be empty
    std::string explanation;   // may be empty
};

struct Catalogue {
    std::string speller;                           // affix and dictionary path without extension
    std::string parser;                            // the parser's language
    std::map<std::string, std::string> wordLists;  // noun, verb, adj, adv -> index file
    std::map<uint8_t, std::string> types;
    std::vector<Rule> rules;
    std::unordered_map<std::string, std::vector<uint8_t>> tags;  // closed-class words
    std::unordered_map<std::string, std::string> misspellings;
    std::unordered_map<std::string, std::string> contractions;
    std::unordered_map<std::string, std::string> informal;

    const Rule* Find(const std::string& code) const;
    const Rule* Find(uint8_t type, uint8_t number) const;
};

// Reads the catalogue at a Linux path: ST_OK, ST_GC_OPEN when it cannot be
// read, ST_GC_BAD_DATABASE for a malformed line (its number in `line`).
int catalogue_load(const std::string& native, Catalogue& out, int* line = nullptr);

// Reads the profile: lasting statuses by (type << 8 | number). ST_OK,
// ST_GC_OPEN or ST_GC_BAD_DATABASE.
int profile_load(const std::string& native, std::map<uint16_t, uint8_t>& out);

}  // namespace gcheck
