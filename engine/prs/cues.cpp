// The cue-word table: a map from a word to its two sets of cues.
#include "engine/prs/cues.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>

namespace {

// Cue sets gathered from the table's lines for one word; "only" lines fill the technical set too.
struct Cues {
    std::set<std::string> technical;
    std::set<std::string> general;
    bool needsCue = false;  // the technical senses only beside a technical cue
};

std::unordered_map<std::string, Cues> g_cues;

std::string lower(const char* s) {
    std::string out(s ? s : "");
    // The unsigned char cast keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void prs_load_cues(const char* path) {
    prs_free_cues();
    std::ifstream in(path ? path : "");
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string word, side, cue;
        if (!(fields >> word >> side) ||
            (side != "technical" && side != "general" && side != "only"))
            continue;
        std::set<std::string> read;
        while (fields >> cue)
            read.insert(lower(cue.c_str()));
        // Tested before g_cues[] creates an entry, so a word without cues stays unknown to
        // prs_has_cues.
        if (read.empty())
            continue;
        Cues& c = g_cues[lower(word.c_str())];
        // Once set, needsCue survives later "technical" lines for the same word.
        c.needsCue = c.needsCue || side == "only";
        (side == "general" ? c.general : c.technical).merge(read);
    }
}

void prs_free_cues() {
    g_cues.clear();
}

bool prs_has_cues(const char* word) {
    return !g_cues.empty() && g_cues.count(lower(word)) > 0;
}

PrsCue prs_cue(const char* word, const char* const* unitWords, int count) {
    const auto it = g_cues.find(lower(word));
    // Null unitWords gives PRS_CUE_NONE even for an "only" word; a count of 0 gives it
    // PRS_CUE_GENERAL.
    if (it == g_cues.end() || unitWords == nullptr)
        return PRS_CUE_NONE;
    bool technical = false;
    for (int i = 0; i < count; ++i) {
        const std::string w = lower(unitWords[i]);
        if (it->second.general.count(w))
            return PRS_CUE_GENERAL;
        // Only remembered, since a later word may still be a general cue.
        technical = technical || it->second.technical.count(w) > 0;
    }
    if (technical)
        return PRS_CUE_TECHNICAL;
    return it->second.needsCue ? PRS_CUE_GENERAL : PRS_CUE_NONE;
}
