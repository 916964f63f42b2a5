/*
 * Reads two kinds of tab-separated text file, the catalogue of rules and word tables and the
 * profile of rule statuses, and looks rules up. Both loaders go through read_lines, which splits
 * each line and hands its fields to a parser that may refuse it. They fill a local object and move
 * it to the caller only when the whole file was accepted, so a failed load leaves the old data in
 * place. In a catalogue, the line of a type must come before the rules that use it.
 */
#include "gcheck/catalogue.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/status.h"

namespace gcheck {

namespace {

// Empty fields between tabs are kept, but a tab at the end of the line adds none. A line that is
// not empty gives at least one field, which parse_line relies on when it reads f[0].
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// Accepts a decimal number from 1 to 255 that fills the whole string; "0", "12x" and an empty
// string are refused, and `out` is then left unchanged.
bool to_byte(const std::string& s, uint8_t& out) {
    unsigned v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v == 0 || v > 255)
        return false;
    out = uint8_t(v);
    return true;
}

// "-" is an empty text; "\r" ends a line of a long message.
std::string message_text(const std::vector<std::string>& f, size_t i) {
    // A field past the end counts as empty, which lets a rule line leave out its last messages.
    if (i >= f.size() || f[i] == "-")
        return {};
    std::string out;
    for (size_t k = 0; k < f[i].size(); ++k) {
        if (f[i][k] == '\\' && k + 1 < f[i].size() && f[i][k + 1] == 'r') {
            out += '\r';
            ++k;
        } else {
            out += f[i][k];
        }
    }
    return out;
}

bool parse_rule(const std::vector<std::string>& f, Rule& r) {
    if (f.size() < 7 || !to_byte(f[1], r.type) || !to_byte(f[2], r.number) || f[3].size() != 2)
        return false;
    r.code = f[3];
    for (char c : f[4]) {
        if (c < '1' || c > '3')
            return false;
        // The digits become bits counted from 1: "23" sets 2 and 4. Analyser::Pass::Use tests the
        // same bits, so the two must change together.
        r.levels |= uint8_t(1u << (c - '1'));
    }
    r.name = f[5].substr(0, 30);
    r.shortMessage = message_text(f, 6);
    r.longMessage = message_text(f, 7);
    r.explanation = message_text(f, 8);
    // A rule must have a short message; "-" in that field gets the line refused.
    return !r.shortMessage.empty();
}

// Appends to the list it is given, so two lines for one word add up, and the limit of three tags
// holds for both together.
bool parse_tags(const std::string& list, std::vector<uint8_t>& tags) {
    std::istringstream in(list);
    std::string code;
    while (std::getline(in, code, ',')) {
        uint8_t t = 0;
        if (!to_byte(code, t) || t > 68 || tags.size() == 3)
            return false;
        tags.push_back(t);
    }
    return !tags.empty();
}

bool parse_line(const std::vector<std::string>& f, Catalogue& c) {
    const std::string& kind = f[0];
    if (kind == "speller" && f.size() == 2) {
        c.speller = f[1];
    } else if (kind == "parser" && f.size() == 2) {
        c.parser = f[1];
    } else if (kind == "words" && f.size() == 3) {
        c.wordLists[f[1]] = f[2];
    } else if (kind == "type" && f.size() == 3) {
        uint8_t code = 0;
        if (!to_byte(f[1], code))
            return false;
        c.types[code] = f[2];
    } else if (kind == "rule") {
        Rule r;
        // Refuses a rule whose pair of type and number, or whose code, is already taken, as Find
        // would only ever return the first.
        if (!parse_rule(f, r) || c.Find(r.type, r.number) || c.Find(r.code) ||
            !c.types.count(r.type))
            return false;
        c.rules.push_back(r);
    } else if (kind == "tag" && f.size() == 3) {
        return parse_tags(f[2], c.tags[f[1]]);
    } else if (kind == "misspelling" && f.size() == 3) {
        c.misspellings[f[1]] = f[2];
    } else if (kind == "contraction" && f.size() == 3) {
        c.contractions[f[1]] = f[2];
    } else if (kind == "informal" && f.size() == 3) {
        c.informal[f[1]] = f[2];
    } else {
        return false;
    }
    return true;
}

// Calls `take` with the fields of each line that is not a comment or empty;
// stops at the first line it refuses.
template <typename Take>
int read_lines(const std::string& native, int* bad, Take take) {
    std::ifstream in(native);
    if (!in)
        return ST_GC_OPEN;
    std::string line;
    // Counts comments and empty lines too, so the number reported matches the line in the file.
    for (int n = 1; std::getline(in, line); ++n) {
        // Without this, the last field of a file with "\r\n" line ends would keep the "\r" and
        // fail to match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (!take(split_tabs(line))) {
            if (bad)
                *bad = n;
            return ST_GC_BAD_DATABASE;
        }
    }
    // Reaching the end of the file also stops getline; only bad() shows a real read error.
    return in.bad() ? ST_GC_READ : ST_OK;
}

}  // namespace

// The pointer leads into `rules`, so it holds only until that vector changes or the catalogue
// goes.
const Rule* Catalogue::Find(const std::string& code) const {
    for (const Rule& r : rules)
        if (r.code == code)
            return &r;
    return nullptr;
}

const Rule* Catalogue::Find(uint8_t type, uint8_t number) const {
    for (const Rule& r : rules)
        if (r.type == type && r.number == number)
            return &r;
    return nullptr;
}

int catalogue_load(const std::string& native, Catalogue& out, int* line) {
    Catalogue c;
    int st = read_lines(native, line,
                        [&](const std::vector<std::string>& f) { return parse_line(f, c); });
    // Lines that are each valid are not enough: a speller and at least one rule are required.
    // `line` is not set in this case.
    if (st == ST_OK && (c.speller.empty() || c.rules.empty()))
        st = ST_GC_BAD_DATABASE;
    if (st == ST_OK)
        out = std::move(c);
    return st;
}

int profile_load(const std::string& native, std::map<uint16_t, uint8_t>& out) {
    std::map<uint16_t, uint8_t> statuses;
    int st = read_lines(native, nullptr, [&](const std::vector<std::string>& f) {
        uint8_t type = 0, number = 0;
        if (f.size() != 3 || !to_byte(f[0], type) || !to_byte(f[1], number) ||
            (f[2] != "0" && f[2] != "1" && f[2] != "16"))
            return false;
        // The key holds the type in the high byte and the number in the low one, so type 2, number
        // 5 is 517. A later line for the same rule replaces the earlier one.
        statuses[uint16_t(type << 8 | number)] = uint8_t(std::stoi(f[2]));
        return true;
    });
    if (st == ST_OK)
        out = std::move(statuses);
    return st;
}

}  // namespace gcheck
