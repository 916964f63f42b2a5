// The counter table: the source, the file sys.ftn made from it, and the way
// back. Each counter gives a number two more readings, "{2匹} [=A]{の}
// [-N<-ANIMAL>]" and "{2匹} [P(of)N<-ANIMAL>]{のうちの}", all compiled into
// the one record of the number, so the table must leave that record within
// the one-byte counts of its senses, case slots and list entries.
#include <set>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/tablec/source.h"

namespace {

constexpr std::size_t kStore = 32768;  // the reader keeps the whole file in a store of this size
constexpr int kMaxCounters = 256;
constexpr int kMaxRestriction = 15;  // features of one case-frame restriction
constexpr int kRecordCount = 255;    // senses, slots and list entries of one record

// Senses, slots and list entries of a number's record: four readings of
// their own (with one feature each, three slots and three list entries
// between them), then per counter two readings with one feature each,
// three slots, the word "of" and the restriction twice.
std::string recordProblem(const std::vector<TcCounter>& counters) {
    std::size_t k = counters.size(), features = 0;
    for (const auto& c : counters)
        features += tc_split_list(c.restriction).size();
    if (4 + 2 * k > kRecordCount || 4 + 3 * k > kRecordCount ||
        7 + 3 * k + 2 * features > kRecordCount)
        return "the counters would give a number's record more than 255 senses, case slots or list "
               "entries";
    return "";
}

// A counter is Japanese: double-byte characters only, so that nothing in it
// can end the equivalent it is written into.
bool doubleByteOnly(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); i += 2)
        if (!text_is_lead(static_cast<unsigned char>(s[i])) || i + 1 == s.size())
            return false;
    return !s.empty();
}

// Finds ':' outside double-byte characters and backslash escapes.
std::size_t findColon(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (text_is_lead(c) || c == '\\')
            ++i;
        else if (c == ':')
            return i;
    }
    return std::string::npos;
}

}  // namespace

std::vector<std::string> tc_split_list(const std::string& list) {
    std::vector<std::string> items;
    for (std::size_t start = 0;;) {
        std::size_t comma = list.find(',', start);
        items.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

bool tc_parse_counters(const std::string& path, const std::vector<TcCodeName>& names,
                       std::vector<TcCounter>& out, TcDiag& diag) {
    std::vector<TcLine> lines;
    if (!tc_read_source(path, lines, diag))
        return false;
    TcSource src{path, diag};
    std::set<std::string> known, seen;
    for (const auto& n : names)
        known.insert(n.name);
    out.clear();
    bool ok = true;
    for (const auto& l : lines) {
        TcCounter c;
        if (l.tokens.size() != 2) {
            ok = src.fail(l, "a counter is 'COUNTER FEATURE[,FEATURE...]'");
            continue;
        }
        if (text_to_sjis(l.tokens[0], c.counter) != ST_OK || !doubleByteOnly(c.counter)) {
            ok = src.fail(l, "a counter is Japanese text of double-byte characters");
            continue;
        }
        c.restriction = l.tokens[1];
        std::vector<std::string> items = tc_split_list(c.restriction);
        std::string problem;
        if (seen.count(c.counter))
            problem = "'" + l.tokens[0] + "' is declared twice";
        else if (items.size() > kMaxRestriction)
            problem = "more than 15 features in one restriction";
        std::set<std::string> once;
        for (std::size_t i = 0; problem.empty() && i < items.size(); ++i) {
            if (!known.count(items[i]))
                problem = "'" + items[i] + "' is not a semantic feature";
            else if (!once.insert(items[i]).second)
                problem = "'" + items[i] + "' is given twice";
        }
        if (problem.empty() && out.size() == kMaxCounters)
            problem = "more than 256 counters";
        if (!problem.empty()) {
            ok = src.fail(l, problem);
            continue;
        }
        seen.insert(c.counter);
        out.push_back(c);
        if (std::string e = recordProblem(out); !e.empty())
            return src.fail(l, e);
    }
    if (ok && tc_counters_text(out).size() >= kStore)
        return src.fail(lines.back(), "the table is larger than 32767 bytes");
    return ok;
}

std::string tc_counters_text(const std::vector<TcCounter>& counters) {
    std::string s;
    for (const auto& c : counters)
        s += c.counter + ":" + c.restriction + "\n";
    return s;
}

// Reads sys.ftn as the engine does: a line with a ':' is a counter and the
// restriction after it; other lines are passed over.
bool tc_read_counters(const std::string& path, std::vector<TcCounter>& out, TcDiag& diag) {
    std::vector<std::string> lines;
    if (!tc_read_lines(path, lines, diag))
        return false;
    out.clear();
    for (const std::string& line : lines) {
        std::size_t colon = findColon(line);
        if (colon == std::string::npos)
            continue;
        if (out.size() == kMaxCounters) {
            diag.error(path, 0, "more than 256 counters");
            return false;
        }
        out.push_back(TcCounter{line.substr(0, colon), line.substr(colon + 1)});
    }
    return true;
}

std::string tc_dump_counters(const std::vector<TcCounter>& counters) {
    std::string s = "# counters and the features of what they count\n";
    for (const auto& c : counters) {
        std::string counter;
        if (text_to_utf8(c.counter, counter) != ST_OK)
            counter = "?";
        s += counter + " " + c.restriction + "\n";
    }
    return s;
}
