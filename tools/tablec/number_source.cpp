// Cardinal number words for the core lexicon, written from the counter table
// so that a spelled-out number ("two cats") reads with the same counters as
// the figures the engine recognises itself ("2 cats").
#include <set>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/tablec/source.h"

namespace {

bool lowerLetters(const std::string& s) {
    for (char c : s)
        if (c < 'a' || c > 'z')
            return false;
    return !s.empty();
}

// Figures begin with a digit; the rest is digits or double-byte characters
// (万, 億), nothing that could end the equivalent they are written into.
bool figureOk(const std::string& s) {
    if (s.empty() || s[0] < '1' || s[0] > '9')
        return false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (text_is_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size())
            ++i;
        else if (s[i] < '0' || s[i] > '9')
            return false;
    }
    return true;
}

}  // namespace

bool tc_parse_cardinals(const std::string& path, std::vector<TcCardinal>& out, TcDiag& diag) {
    std::vector<TcLine> lines;
    if (!tc_read_source(path, lines, diag))
        return false;
    TcSource src{path, diag};
    std::set<std::string> seen;
    out.clear();
    bool ok = true;
    for (const auto& l : lines) {
        if (l.tokens.size() < 2 || l.tokens.size() > 3)
            ok = src.fail(l, "a cardinal is 'WORD FIGURE [PLURAL-CODE]'");
        else if (!lowerLetters(l.tokens[0]))
            ok = src.fail(l, "a cardinal is lower-case letters a-z");
        else if (TcCardinal c{l.tokens[0], "", l.tokens.size() == 3 ? l.tokens[2] : ""};
                 text_to_sjis(l.tokens[1], c.figure) != ST_OK || !figureOk(c.figure))
            ok = src.fail(l, "a figure begins with a digit 1-9");
        else if (c.codes.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") != c.codes.npos)
            ok = src.fail(l, "a plural code is digits and lower-case letters");
        else if (!seen.insert(c.word).second)
            ok = src.fail(l, "'" + c.word + "' is declared twice");
        else
            out.push_back(c);
    }
    return ok;
}

// Per cardinal: the figures alone and before a unit or number; counted with
// the plain つ forms, which run from one to nine (larger numbers stand bare);
// then, per counter, as a modifier ("2匹の猫") and partitive ("猫のうちの2匹");
// up to 24, an hour.
bool tc_cardinals_lex(const std::vector<TcCardinal>& cardinals,
                      const std::vector<TcCounter>& counters, std::string& out, TcDiag& diag) {
    const std::string head = "= numc:::NUMBER: {";
    const std::string modifier = "} [=A]{の} [-N";
    const std::string partitive = "} [P(of)N";
    std::string sjis = "# Cardinal numbers, written by the build from the counter table.\n";
    for (const auto& n : cardinals) {
        const std::string& f = n.figure;
        const std::string plain = f.size() == 1 ? f + "つ" : f;
        sjis += n.word + "\n(n" + (n.codes.empty() ? "" : "," + n.codes) + ")\n";
        sjis += head + f + "}\n" + head + f + "} [-N<UNIT,NUMBER>]\n";
        sjis += head + plain + modifier + "]\n" + head + plain + partitive + "]{のうちの}\n";
        for (const auto& c : counters)
            sjis += head + f + c.counter + modifier + "<-" + c.restriction + ">]\n";
        for (const auto& c : counters)
            sjis += head + f + c.counter + partitive + "<-" + c.restriction + ">]{のうちの}\n";
        // Up to 24 also an hour, the time "at ten" names (10時に).
        if (f.size() <= 2 && f.find_first_not_of("0123456789") == f.npos && std::stoi(f) <= 24)
            sjis += "= nadc:::MOMENT: {" + f + "時}\n";
    }
    if (text_to_utf8(sjis, out) == ST_OK)
        return true;
    diag.error("cardinals", 0, "the number words are not Shift-JIS text");
    return false;
}
