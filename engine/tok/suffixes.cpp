// The lists of hyphen suffixes (sys/suffixes.txt), of units written solid
// after a number (sys/units.txt) and of the short forms of program names
// (sys/abbreviations.txt), read at engine load.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/tok/tok.h"
#include "platform/text/convert.h"

namespace {

// Searched in file order. tok_find_suffix hands out pointers into this vector, so refilling or
// clearing it invalidates them.
std::vector<TokSuffix> g_suffixes;
std::vector<std::pair<std::string, std::string>> g_units;  // abbreviation, Japanese
std::vector<std::string> g_abbreviations;                  // sorted

// The field in Shift-JIS, or "" when it does not convert.
std::string sjis(const std::string& utf8) {
    std::string out;
    return text_to_sjis(utf8, out) == 0 ? out : std::string();
}

// Calls take(fields) for each line of the file without its # comment.
template <class Take>
void each_line(const char* path, Take take) {
    // When the file cannot be opened, the first getline fails, so take is never called and the
    // list stays empty.
    std::ifstream in(path ? path : "");
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream fields(line.substr(0, line.find('#')));
        take(fields);
    }
}

}  // namespace

void tok_init_suffixes(const char* path) {
    // Clearing first makes a second call replace the list instead of adding to it.
    tok_free_suffixes();
    each_line(path, [](std::istringstream& fields) {
        std::string english, letter, japanese, afterNumber;
        if (!(fields >> english >> letter >> japanese) || letter.size() != 1)
            return;
        // The fourth field is optional: when it is missing or does not convert, the entry is kept
        // with afterNumber empty, while a failed japanese drops it.
        fields >> afterNumber;
        TokSuffix s{english, letter[0], sjis(japanese), sjis(afterNumber)};
        if (!s.japanese.empty())
            g_suffixes.push_back(std::move(s));
    });
}

void tok_free_suffixes() {
    g_suffixes.clear();
}

const TokSuffix* tok_find_suffix(std::string_view english) {
    for (const TokSuffix& s : g_suffixes)
        if (s.english == english)
            return &s;
    return nullptr;
}

void tok_init_units(const char* path) {
    tok_free_units();
    each_line(path, [](std::istringstream& fields) {
        std::string abbreviation, japanese;
        if (!(fields >> abbreviation >> japanese))
            return;
        // Skipping a failed conversion keeps an empty result of tok_find_unit meaning "not found"
        // only.
        if (std::string converted = sjis(japanese); !converted.empty())
            g_units.emplace_back(abbreviation, converted);
    });
}

void tok_free_units() {
    g_units.clear();
}

// The view points into g_units and holds only until the list is refilled or cleared.
std::string_view tok_find_unit(std::string_view abbreviation) {
    // The binding must stay a reference: with a copy, the returned view would dangle.
    for (const auto& [written, japanese] : g_units)
        if (written == abbreviation)
            return japanese;
    return {};
}

void tok_init_abbreviations(const char* path) {
    tok_free_abbreviations();
    each_line(path, [](std::istringstream& fields) {
        std::string form;
        if (fields >> form && std::all_of(form.begin(), form.end(), [](char c) {
                return std::islower(static_cast<unsigned char>(c)) != 0;
            }))
            g_abbreviations.push_back(form);
    });
    // The binary search in tok_abbreviation_compound needs this order; duplicates do no harm.
    std::sort(g_abbreviations.begin(), g_abbreviations.end());
}

void tok_free_abbreviations() {
    g_abbreviations.clear();
}

bool tok_abbreviation_compound(std::string_view word) {
    constexpr std::size_t LONGEST = 24;
    // The length limit also keeps every index within made.
    if (word.empty() || word.size() > LONGEST || g_abbreviations.empty())
        return false;
    for (char c : word)
        if (!std::islower(static_cast<unsigned char>(c)))
            return false;
    // made[i]: the first i letters are forms of the list, one after another.
    bool made[LONGEST + 1] = {true};
    // Going upwards, made[i] is final when i is reached, since only smaller positions set it. All
    // cuts are kept, not just the longest: with tmp, tmpf and file, tmpfile sets made[3] and
    // made[4], and file from 3 sets made[7].
    for (std::size_t i = 0; i < word.size(); ++i)
        for (std::size_t j = i + 1; made[i] && j <= word.size(); ++j)
            made[j] = made[j] || std::binary_search(g_abbreviations.begin(), g_abbreviations.end(),
                                                    word.substr(i, j - i));
    return made[word.size()];
}
