// What the checks read besides the catalogue: the speller (Hunspell with
// its English dictionary), the open-class word lists (WordNet's indexes)
// and the link parser (Link Grammar with its English dictionary). They are
// large and never change once loaded, so one copy per set of paths serves
// every checker of the process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "gcheck/catalogue.h"

class Hunspell;
struct Dictionary_s;
struct Parse_Options_s;

namespace gcheck {

class Speller {
public:
    explicit Speller(const std::string& path);  // without ".aff" / ".dic"
    ~Speller();
    bool Known(const std::string& word) const;
    std::vector<std::string> Suggest(const std::string& word) const;

private:
    std::unique_ptr<Hunspell> hunspell_;
};

// Lemmas of the four open word classes.
struct WordClasses {
    std::unordered_set<std::string> noun, verb, adj, adv;
};

// Whether the parser finds a complete linkage of a sentence.
class LinkParser {
public:
    enum Result { kLinked, kUnlinked, kUnknown };
    explicit LinkParser(const std::string& language);
    ~LinkParser();
    bool ready() const { return dict_ != nullptr; }
    Result Parse(const std::string& sentence) const;

private:
    Dictionary_s* dict_ = nullptr;
    Parse_Options_s* options_ = nullptr;
};

struct Resources {
    std::shared_ptr<const Speller> speller;
    std::shared_ptr<const WordClasses> words;
    std::shared_ptr<const LinkParser> parser;  // null when the catalogue names none
};

// The resources a catalogue names, loaded once per process: ST_OK, or
// ST_GC_OPEN when the speller's or a word list's file is missing or the
// parser's dictionary cannot be loaded.
int resources_get(const Catalogue& catalogue, Resources& out);

// Whether the speller's and the word lists' files that a catalogue names are
// there, without loading anything: ST_OK or ST_GC_OPEN. A checker starts with
// this and loads its resources at its first check, as most sessions check
// nothing.
int resources_present(const Catalogue& catalogue);

// The time each kind of resource spent in checks, in seconds, for the
// benchmark: the speller and the parser.
struct ResourceTimes {
    double speller = 0;
    double parser = 0;
};
ResourceTimes& resource_times();

}  // namespace gcheck
