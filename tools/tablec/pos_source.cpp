// The part-of-speech inventory source and its dump.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/tablec/source.h"

namespace {

// Turns the text source of the part-of-speech inventory into PosGroupTables and prints such tables
// back as source. tc_parse_pos hands the token lines one by one to a PosParser, which appends to
// the output tables and keeps maps from declared names to their positions. A line may refer only
// to what earlier lines declared, so groups come before the names that use them and names before
// families. Codes are gathered in a map, and finish() turns them into the dense code table and the
// sorted index once every line was accepted. tc_dump_pos writes its directives in an order that
// meets the same rule.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool allNameChars(const std::string& s) {
    return std::all_of(s.begin(), s.end(), isNameChar);
}

// The search starts at 1 because index 0 stands for "no suffix", which family() stores for a
// three-letter name; -1 means the letter is no suffix.
int suffixIndex(char c) {
    for (int i = 1; i < POS_SUFFIX_COUNT; ++i)
        if (POS_SUFFIXES[i] == c)
            return i;
    return -1;
}

// Letters of an index entry as names are compared (blank read as NUL).
std::string indexKey(const PosIndexEntry& e) {
    // The explicit length keeps a NUL fourth letter in the string, so it takes part in the
    // comparison and "ABC" sorts before "ABCs".
    std::string k(e.letters, 4);
    if (k[3] == ' ')
        k[3] = 0;
    return k;
}

// Holds the state of one parse. Each directive method returns false after reporting through
// src_.fail, and may by then have changed the tables or maps, so the output is usable only if
// every call succeeded.
class PosParser {
public:
    PosParser(const TcSource& src, PosGroupTables& t) : src_(src), t_(t) {}

    bool line(const TcLine& l) {
        // tokens[0] exists because tc_read_source drops lines without tokens.
        const std::string& kw = l.tokens[0];
        if (kw == "group")
            return group(l);
        if (kw == "prefix")
            return prefix(l);
        if (kw == "cost")
            return cost(l);
        if (kw == "phrase")
            return phrase(l);
        if (kw == "category")
            return category(l);
        if (kw == "name")
            return name(l);
        if (kw == "family")
            return family(l);
        return src_.fail(l, "unknown directive '" + kw + "'");
    }

    // Must run once, after all lines were accepted: it relies on every entry in codes_ pointing at
    // a valid name.
    bool finish(int lastLine) {
        if (posName_ >= 0 && posName_ != static_cast<int>(t_.names.size()) - 1)
            return src_.fail(TcLine{lastLine, {}}, "the name POS must be the last name");
        for (const auto& [code, entry] : codes_) {
            // codes_ iterates in ascending order, so the table grows to each new code in turn and
            // skipped codes are left as POS_NO_NAME. With codes 16 and 18 alone, the table has 19
            // entries and 0-15 and 17 have no name.
            if (t_.codes.size() <= static_cast<std::size_t>(code))
                t_.codes.resize(code + 1, PosCodeEntry{POS_NO_NAME, 0});
            t_.codes[code] = entry;
            PosIndexEntry e{static_cast<uint16_t>(code), {}};
            const PosNameEntry& n = t_.names[entry.nameIndex];
            std::memcpy(e.letters, n.letters, 3);
            e.letters[3] = POS_SUFFIXES[entry.suffix];
            t_.index.push_back(e);
        }
        // The entries were added in code order, but the index is ordered by name. No two share a
        // full name, since family() refuses a second code for one, so the unstable sort still
        // gives a single result.
        std::sort(t_.index.begin(), t_.index.end(),
                  [](const PosIndexEntry& a, const PosIndexEntry& b) {
                      return indexKey(a) < indexKey(b);
                  });
        return true;
    }

private:
    // lo and hi count the directive word itself, while the message counts only the values after
    // it: count(l, 2, 4) reports "takes 1 to 3 values".
    bool count(const TcLine& l, std::size_t lo, std::size_t hi) {
        if (l.tokens.size() < lo || l.tokens.size() > hi)
            return src_.fail(l, "'" + l.tokens[0] + "' takes " + std::to_string(lo - 1) +
                                    (lo == hi ? "" : " to " + std::to_string(hi - 1)) + " values");
        return true;
    }
    bool number(const TcLine& l, std::size_t i, int64_t lo, int64_t hi, int64_t& v) {
        if (tc_number(l.tokens[i], lo, hi, v))
            return true;
        return src_.fail(l, "'" + l.tokens[i] + "' is not a number from " + std::to_string(lo) +
                                " to " + std::to_string(hi));
    }

    bool group(const TcLine& l) {
        if (!count(l, 3, 3))
            return false;
        const std::string& code = l.tokens[1];
        if (code.empty() || code.size() > 4 || !allNameChars(code))
            return src_.fail(l, "a group code is 1 to 4 letters or digits");
        if (groups_.count(code))
            return src_.fail(l, "group " + code + " is declared twice");
        std::string display;
        // "-" stands for an empty display name and is not converted. The length limit below
        // applies to the converted code page 932 bytes, not to the UTF-8 text.
        if (l.tokens[2] != "-" && text_to_sjis(l.tokens[2], display) != ST_OK)
            return src_.fail(l, "the display name is not valid UTF-8 or not in code page 932");
        if (display.size() > 15)
            return src_.fail(l, "the display name is longer than 15 bytes");
        // Zero-filling first pads short codes and names with NUL. A four-letter code uses all the
        // bytes copied for it, which is why the dump reads it through letters() with a bound.
        PosGroup g{};
        std::memcpy(g.code, code.data(), code.size());
        std::memcpy(g.display, display.data(), display.size());
        // The position is taken before the push, so it is the index the new group is about to get;
        // names store this number rather than the code.
        groups_[code] = static_cast<int>(t_.groups.size());
        t_.groups.push_back(g);
        if (t_.groups.size() > 255)
            return src_.fail(l, "more than 255 groups");
        return true;
    }

    bool prefix(const TcLine& l) {
        char c;
        int64_t cost;
        if (!count(l, 3, 3))
            return false;
        if (!tc_quoted_char(l.tokens[1], c))
            return src_.fail(l, "a prefix is a quoted character");
        if (!number(l, 2, 0, 0xFFFF, cost))
            return false;
        for (const auto& p : t_.prefixes)
            if (p.ch == static_cast<uint8_t>(c))
                return src_.fail(l, "prefix declared twice");
        if (t_.prefixes.size() == static_cast<std::size_t>(POS_MAX_PREFIXES))
            return src_.fail(l, "more than 15 prefixes");
        t_.prefixes.push_back(PosPrefix{static_cast<uint16_t>(cost), static_cast<uint8_t>(c)});
        return true;
    }

    bool cost(const TcLine& l) {
        int64_t v, p0 = 0, p1 = 0;
        if (!count(l, 2, 4) || !number(l, 1, -32768, 32767, v))
            return false;
        // Two values would leave one parser byte unstated. With one value both stay 0, the case in
        // which the dump omits them.
        if (l.tokens.size() == 3)
            return src_.fail(l, "a cost takes both parser bytes or none");
        if (l.tokens.size() == 4 && (!number(l, 2, 0, 255, p0) || !number(l, 3, 0, 255, p1)))
            return false;
        if (t_.costs.size() == 255)
            return src_.fail(l, "more than 255 costs");
        t_.costs.push_back(
            PosCost{static_cast<int16_t>(v), {static_cast<uint8_t>(p0), static_cast<uint8_t>(p1)}});
        return true;
    }

    bool phrase(const TcLine& l) {
        int64_t attr;
        if (!count(l, 3, 3))
            return false;
        const std::string& letters = l.tokens[1];
        if (letters.size() != 2 || !allNameChars(letters))
            return src_.fail(l, "a phrase category is two letters or digits");
        if (!number(l, 2, 0, 255, attr))
            return false;
        if (categories_.count(letters))
            return src_.fail(l, "phrase " + letters + " declared twice");
        categories_.insert(letters);
        PosCategory k{};
        std::memcpy(k.letters, letters.data(), 2);
        k.attr = static_cast<uint8_t>(attr);
        t_.categories.push_back(k);
        if (t_.categories.size() > 0x7FFF)
            return src_.fail(l, "too many phrase categories");
        return true;
    }

    bool category(const TcLine& l) {
        int64_t row, out, attr;
        char c;
        if (!count(l, 4, 4) || !number(l, 1, 0, 254, row))
            return false;
        // The quoted form is tried first and gives the character's code, so '5' means 53 while a
        // bare 5 means 5.
        if (tc_quoted_char(l.tokens[2], c))
            out = static_cast<uint8_t>(c);
        else if (!number(l, 2, 0, 255, out))
            return false;
        if (!number(l, 3, 0, 255, attr))
            return false;
        // Duplicates are tracked in mapped_ because the table cannot show them: a row filled in by
        // resize looks the same as one declared with two zeros.
        if (mapped_.count(row))
            return src_.fail(l, "template category " + l.tokens[1] + " declared twice");
        // Rows may come in any order. The table only grows, and rows skipped on the way are zero
        // until their own line sets them.
        if (t_.categoryMap.size() <= static_cast<std::size_t>(row))
            t_.categoryMap.resize(row + 1);
        t_.categoryMap[row] = PosCategoryMap{static_cast<uint8_t>(out), static_cast<uint8_t>(attr)};
        mapped_.insert(row);
        return true;
    }

    bool name(const TcLine& l) {
        int64_t attr;
        if (!count(l, 4, 4))
            return false;
        const std::string& letters = l.tokens[1];
        if (letters.size() != 3 || !allNameChars(letters))
            return src_.fail(l, "a part-of-speech name is three letters or digits");
        if (names_.count(letters))
            return src_.fail(l, "name " + letters + " declared twice");
        // Once POS is declared, every further name is refused, which keeps it at the end of the
        // table.
        if (posName_ >= 0)
            return src_.fail(l, "the name POS must be the last name");
        // This value is above any group index, so the "group < groups.size()" tests in family()
        // and tc_dump_pos read it as "no group".
        uint32_t group = 0xFFFFFFFF;
        if (l.tokens[2] != "-") {
            auto g = groups_.find(l.tokens[2]);
            if (g == groups_.end())
                return src_.fail(l, "unknown group " + l.tokens[2]);
            group = g->second;
        }
        if (!number(l, 3, 0, 255, attr))
            return false;
        PosNameEntry n{};
        std::memcpy(n.letters, letters.data(), 3);
        n.attr = static_cast<uint8_t>(attr);
        n.group = group;
        names_[letters] = static_cast<int>(t_.names.size());
        if (letters == "POS")
            posName_ = static_cast<int>(t_.names.size());
        t_.names.push_back(n);
        // With at most 4095 names the largest index is 4094, which fits the 12 bits that
        // tc_dump_pos keeps of a name index.
        if (t_.names.size() > 0xFFF)
            return src_.fail(l, "more than 4095 names");
        return true;
    }

    // family C.F name:slot ... ; code = C << 9 | F << 4 | slot.
    bool family(const TcLine& l) {
        int64_t wc, fam;
        const std::string& id = l.tokens.size() > 1 ? l.tokens[1] : "";
        std::size_t dot = id.find('.');
        if (l.tokens.size() < 3 || dot == std::string::npos)
            return src_.fail(l, "a family is 'family CLASS.NUMBER name:slot ...'");
        if (!tc_number(id.substr(0, dot), 0, 7, wc) || !tc_number(id.substr(dot + 1), 0, 31, fam))
            return src_.fail(l, "a family is a word class 0-7 and a number 0-31, as in 4.1");
        for (std::size_t i = 2; i < l.tokens.size(); ++i) {
            const std::string& item = l.tokens[i];
            std::size_t colon = item.find(':');
            int64_t slot;
            if (colon == std::string::npos || !tc_number(item.substr(colon + 1), 0, 15, slot))
                return src_.fail(l, "'" + item + "' is not name:slot with a slot 0-15");
            std::string full = item.substr(0, colon);
            // Only the first three letters are looked up; a fourth is the suffix and is not part
            // of the declared name.
            auto n = names_.find(full.substr(0, 3));
            if (full.size() < 3 || full.size() > 4 || n == names_.end())
                return src_.fail(
                    l, "'" + full + "' is not a declared name with an optional suffix letter");
            int suffix = full.size() == 4 ? suffixIndex(full[3]) : 0;
            if (suffix < 0)
                return src_.fail(l, "'" + full + "' has a suffix letter outside spcyxzw");
            // A full name has one code and a code has one full name; this test and the one on
            // codes_ below guard the two directions. "ABC" and "ABCs" count as different names
            // here.
            if (fourLetter_.count(full))
                return src_.fail(l, "'" + full + "' has a code already");
            int code = static_cast<int>(wc << 9 | fam << 4 | slot);
            if (code == 0)
                return src_.fail(l, "code 0 is reserved for unknown names");
            if (codes_.count(code))
                return src_.fail(l, "code of '" + full + "' is taken already");
            const PosNameEntry& entry = t_.names[n->second];
            if (entry.group < t_.groups.size()) {
                // A negative class means the group's code does not tie its names to a word class,
                // so any class is accepted.
                int groupClass = pos_group_code_class(t_.groups[entry.group].code);
                if (groupClass >= 0 && groupClass != wc)
                    return src_.fail(l, "'" + full + "' is in a group of word class " +
                                            std::to_string(groupClass) + ", not " +
                                            std::to_string(wc));
            }
            fourLetter_.insert(full);
            codes_[code] =
                PosCodeEntry{static_cast<uint16_t>(n->second), static_cast<uint8_t>(suffix)};
        }
        return true;
    }

    const TcSource& src_;
    PosGroupTables& t_;
    // The values are indices into t_.groups and t_.names, so those vectors may only be appended to
    // during a parse.
    std::map<std::string, int> groups_, names_;
    std::set<std::string> categories_, fourLetter_;
    std::set<int64_t> mapped_;
    // Ordered by code, which finish() needs to grow the table step by step.
    std::map<int, PosCodeEntry> codes_;
    int posName_ = -1;
};

// Stops at the first NUL or after n bytes, so a field that is completely filled needs no
// terminator.
std::string letters(const char* p, std::size_t n) {
    return std::string(p, strnlen(p, n));
}

}  // namespace

bool tc_parse_pos(const std::string& path, PosGroupTables& out, TcDiag& diag) {
    std::vector<TcLine> lines;
    if (!tc_read_source(path, lines, diag))
        return false;
    // Cleared only once the source was read, so an unreadable file leaves out as it was. A refused
    // source leaves partial tables in it, without codes or index.
    out = PosGroupTables{};
    TcSource src{path, diag};
    PosParser parser(src, out);
    bool ok = true;
    // The parser call stands first so that it runs even after a failure; with the operands
    // swapped, only the first bad line would be reported.
    for (const auto& l : lines)
        ok = parser.line(l) && ok;
    return ok && parser.finish(lines.empty() ? 0 : lines.back().number);
}

std::string tc_dump_pos(const PosGroupTables& t) {
    std::string s = "# part-of-speech table\n";
    for (const auto& g : t.groups) {
        std::string display;
        if (text_to_utf8(g.display, display) != ST_OK)
            display = "?";
        s += "group " + letters(g.code, 4) + " " + (display.empty() ? "-" : display) + "\n";
    }
    for (const auto& p : t.prefixes)
        s += std::string("prefix '") + static_cast<char>(p.ch) + "' " +
             std::to_string(p.costClass) + "\n";
    for (const auto& c : t.costs) {
        s += "cost " + std::to_string(c.cost);
        // Both bytes are written if either is set, because cost() refuses a line with just one of
        // them.
        if (c.parser[0] || c.parser[1])
            s += " " + std::to_string(c.parser[0]) + " " + std::to_string(c.parser[1]);
        s += "\n";
    }
    for (const auto& k : t.categories)
        s += "phrase " + letters(k.letters, 2) + " " + tc_hex(k.attr) + "\n";
    for (std::size_t i = 0; i < t.categoryMap.size(); ++i) {
        const auto& m = t.categoryMap[i];
        // Zero rows are left out, since parsing recreates them as gaps. The last row is written
        // even if zero, as it alone fixes the table's length.
        if (m.output == 0 && m.attr == 0 && i + 1 < t.categoryMap.size())
            continue;
        // A blank, a quote or a byte outside printable ASCII is written as a number, which
        // category() accepts as well.
        std::string out = m.output > ' ' && m.output <= '~' && m.output != '\''
                              ? std::string("'") + static_cast<char>(m.output) + "'"
                              : std::to_string(m.output);
        s += "category " + std::to_string(i) + " " + out + " " + tc_hex(m.attr) + "\n";
    }
    for (const auto& n : t.names) {
        std::string group = n.group < t.groups.size() ? letters(t.groups[n.group].code, 4) : "-";
        s += "name " + std::string(n.letters, 3) + " " + group + " " + tc_hex(n.attr) + "\n";
    }
    // The inner loop advances code through the 16 slots of one family, so the outer loop has no
    // step of its own. Code 2066 belongs to family 129, printed as 129 >> 5 = 4 and 129 & 31 = 1,
    // with slot 2066 & 15 = 2. Families without a named code give no line.
    for (std::size_t code = 0; code < t.codes.size();) {
        std::size_t family = code >> 4;
        std::string line;
        for (; code < t.codes.size() && code >> 4 == family; ++code) {
            const auto& e = t.codes[code];
            if (e.nameIndex == POS_NO_NAME)
                continue;
            const auto& n = t.names[e.nameIndex & 0xFFF];
            line += " " + std::string(n.letters, 3);
            if (e.suffix)
                line += POS_SUFFIXES[e.suffix];
            line += ":" + std::to_string(code & 15);
        }
        if (!line.empty())
            s += "family " + std::to_string(family >> 5) + "." + std::to_string(family & 31) +
                 line + "\n";
    }
    return s;
}
