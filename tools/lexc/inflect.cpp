// Regular English inflection by suffix rules: enough for a starter lexicon
// whose irregular forms are spelled out in the source.
#include "tools/lexc/inflect.h"

#include "platform/status.h"

namespace {

// Builds a word's inflected forms from its last letters alone, without looking anything up.
// lex_inflect picks a rule table by word class, checks the code string against it, then steps
// through codes and rules together, taking each form either from the caller's irregulars or from
// the suffix rule at the same position. Forms are appended to out, and nothing is kept between
// calls.
bool ends_with(const std::string& w, const char* tail) {
    std::string t(tail);
    return w.size() >= t.size() && w.compare(w.size() - t.size(), t.size(), t) == 0;
}

bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// A y after a vowel does not count: play gives plays and played, while carry gives carries and
// carried.
bool consonant_y(const std::string& w) {
    return w.size() >= 2 && w.back() == 'y' && !is_vowel(w[w.size() - 2]);
}

// Plural of nouns and the third person of verbs.
std::string add_s(const std::string& w) {
    if (consonant_y(w)) return w.substr(0, w.size() - 1) + "ies";
    for (const char* t : {"s", "x", "z", "ch", "sh"})
        if (ends_with(w, t)) return w + "es";
    return w + "s";
}

std::string add_ed(const std::string& w) {
    if (consonant_y(w)) return w.substr(0, w.size() - 1) + "ied";
    return ends_with(w, "e") ? w + "d" : w + "ed";
}

std::string add_ing(const std::string& w) {
    // Must come before the dropping of e, or die would give diing instead of dying.
    if (ends_with(w, "ie")) return w.substr(0, w.size() - 2) + "ying";
    // make loses its e (making); see, dye and shoe keep theirs.
    if (ends_with(w, "e") && !ends_with(w, "ee") && !ends_with(w, "ye") && !ends_with(w, "oe"))
        return w.substr(0, w.size() - 1) + "ing";
    return w + "ing";
}

std::string add_er(const std::string& w, const char* suffix) {
    std::string s(suffix);  // "er" or "est"
    if (consonant_y(w)) return w.substr(0, w.size() - 1) + "i" + s;
    // Both suffixes begin with e, so a word ending in e takes only the rest: large gives larger,
    // largest.
    return ends_with(w, "e") ? w + s.substr(1) : w + s;
}

struct FormRule {
    int row;
    std::string (*make)(const std::string&);
};

}  // namespace

int lex_inflect(const std::string& word, int wordClass, const std::string& codes,
                const std::vector<std::string>& irregulars, std::vector<LexForm>* out) {
    static const FormRule noun[] = {{1, add_s}};
    static const FormRule unit[] = {{32, add_s}};
    static const FormRule adjective[] = {
        {4, [](const std::string& w) { return add_er(w, "er"); }},
        {5, [](const std::string& w) { return add_er(w, "est"); }}};
    static const FormRule adverb[] = {
        {7, [](const std::string& w) { return add_er(w, "er"); }},
        {8, [](const std::string& w) { return add_er(w, "est"); }}};
    // Follows the order of the codes, not of the row numbers.
    static const FormRule verb[] = {{15, add_ed}, {18, add_ed}, {12, add_s}, {24, add_ing}};

    const FormRule* rules = nullptr;
    size_t count = 0;
    switch (wordClass) {
    case 0: rules = noun; count = 1; break;
    case 31: rules = unit; count = 1; break;
    case 3: rules = adjective; count = 2; break;
    case 6: rules = adverb; count = 2; break;
    case 9: case 10: case 11: rules = verb; count = 4; break;
    default: break;
    }
    size_t nines = 0;
    for (char c : codes) nines += c == '9';
    // Keeps both lookups below in range: one irregular per 9, one rule per code. A class without
    // rules has count 0, so it accepts only empty codes.
    if (nines != irregulars.size() || (!codes.empty() && codes.size() != count))
        return ST_ENTRY_IRREGULAR;
    // Advances only on a 9, apart from i: in "r9" the second code takes irregulars[0].
    size_t next = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        char c = codes[i];
        if (c == 'c' || c == 's' || c == 'p') continue;
        std::string text = c == '9' ? irregulars[next++] : rules[i].make(word);
        out->push_back({text, rules[i].row});
    }
    return 0;
}
