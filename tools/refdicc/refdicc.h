// Builders of the bundled published dictionaries (English-Japanese from
// FreeDict with WordNet's glosses, Japanese-English from EDICT) and of the
// key segmentation of example searches (WordNet's irregular forms and the
// regular forms of its lemmas that Hunspell attests). Each returns 0 or a
// status and fills the report.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct RdcReport {
    int entries = 0;
    int outside932 = 0;  // entries left out: a text code page 932 cannot hold
    std::string error;
};

int rdc_build_eiwa(const std::string& out, const std::string& freedict, const std::string& wordnet,
                   RdcReport& report);
int rdc_build_waei(const std::string& out, const std::string& edict, RdcReport& report);
int rdc_build_eseg(const std::string& out, const std::string& wordnet, const std::string& aff,
                   const std::string& dic, RdcReport& report);

// One EDICT line (Shift-JIS) as a dictionary entry: the headword, its
// reading (empty when none), the part-of-speech marks of the first sense and
// the glosses; false for a line that is no entry.
struct RdcEdictEntry {
    std::string headword, reading, marks;
    std::vector<std::string> glosses;
    bool common = false;
};
bool rdc_parse_edict(const std::string& line, RdcEdictEntry& e);

// The system example dictionary at `out` (.cbx, .cdt) from reference
// corpora (UTF-8 lines "English<TAB>Japanese[<TAB>...]", '#' comments): each
// pair is filed under its Japanese keys (japanese_keys.h) and the English
// keys of the key segmentation `eseg` (keyword_index.h).
int rdc_build_corpus(const std::string& out, const std::string& eseg,
                     const std::vector<std::string>& sources, RdcReport& report);
// An example collection: the UTF-8 source in Shift-JIS.
int rdc_build_collection(const std::string& out, const std::string& source, RdcReport& report);
