// The phrase grammar source and its dump.
#include <algorithm>
#include <cstring>
#include <map>

#include "tools/tablec/source.h"

namespace {

// Compiles a line-based grammar text into flat tables of rules, elements and template pairs, and
// prints such tables back in the same notation. Each line goes to a GrammarParser, which opens a
// rule or adds an element to the newest one. Rules gather as SourceRule records because positions
// may point at later elements and the final order needs the whole file. finish then checks, sorts
// and flattens them. Both directions need the part-of-speech tables, since a rule stores only
// indexes into them.
struct SourceRule {
    int line;
    PosRule rule;
    std::vector<PosRuleElement> elements;
    // Runs parallel to elements, as elementLines does: element() appends to all three together, so
    // one index serves them all.
    std::vector<PosTemplatePair> pairs;
    std::vector<int> elementLines;
};

// Key that orders rules into the first-word and first-phrase ranges.
int64_t rangeKey(const SourceRule& r) {
    const PosRuleElement& e = r.elements[0];
    // Targets are 16-bit, so adding 0x10000 puts every phrase after every reading: reading 5 gives
    // 5, phrase 3 gives 65539.
    return (e.targetKind == POS_TARGET_READING ? 0 : 0x10000) + e.target;
}

// Holds references to the source and the part-of-speech tables, so both must outlive it.
class GrammarParser {
public:
    GrammarParser(const TcSource& src, const PosGroupTables& pos) : src_(src), pos_(pos) {
        // Letters are taken by fixed length and need no closing zero. Should a name occur twice,
        // the later index wins.
        for (std::size_t i = 0; i < pos.names.size(); ++i)
            names_[std::string(pos.names[i].letters, 3)] = static_cast<int>(i);
        for (std::size_t i = 0; i < pos.categories.size(); ++i)
            categories_[std::string(pos.categories[i].letters, 2)] = static_cast<int>(i);
    }

    // A refused rule line adds no rule, so elements under it land in the one before. That does no
    // harm, because one failed line fails the whole parse.
    bool line(const TcLine& l) {
        const std::string& kw = l.tokens[0];
        if (kw == "stamp")
            return stamp(l);
        if (kw == "rule")
            return rule(l);
        if (rules_.empty())
            return src_.fail(l, "an element outside a rule");
        return element(l);
    }

    bool finish(PosRuleTables& t, int lastLine) {
        if (!stamped_)
            return src_.fail(TcLine{lastLine, {}}, "no stamp line");
        if (rules_.empty())
            return src_.fail(TcLine{lastLine, {}}, "no rules");
        bool ok = true;
        // check stands left of && so that it still runs for the remaining rules after one has
        // failed.
        for (std::size_t i = 0; i < rules_.size(); ++i)
            ok = check(rules_[i], i == 0) && ok;
        if (!ok)
            return false;
        // The source's first rule keeps index 0. The others are grouped by first target, in source
        // order within a group: phrase 2, reading 4, reading 4 come out as the two readings, then
        // the phrase. rangeKey needs a first element, which check has ensured.
        std::stable_sort(
            rules_.begin() + 1, rules_.end(),
            [](const SourceRule& a, const SourceRule& b) { return rangeKey(a) < rangeKey(b); });
        std::memcpy(t.date, date_, sizeof date_);
        std::memcpy(t.time, time_, sizeof time_);
        t.firstWord.assign(pos_.names.size(), PosRuleRange{0, 0});
        t.firstPhrase.assign(pos_.categories.size(), PosRuleRange{0, 0});
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            SourceRule& r = rules_[i];
            // Offsets are taken before this rule's entries go in: rules of 3, 2 and 4 elements
            // start at 0, 3 and 5. The casts fit because the size test below has already passed
            // for the rules before.
            r.rule.firstElement = static_cast<int16_t>(t.elements.size());
            r.rule.firstPair = static_cast<int16_t>(t.pairs.size());
            r.rule.elementCount = static_cast<uint8_t>(r.elements.size());
            t.rules.push_back(r.rule);
            t.elements.insert(t.elements.end(), r.elements.begin(), r.elements.end());
            t.pairs.insert(t.pairs.end(), r.pairs.begin(), r.pairs.end());
            if (t.rules.size() > 0x7FFF || t.elements.size() > 0x7FFF || t.pairs.size() > 0x7FFF)
                return src_.fail(TcLine{r.line, {}},
                                 "more than 32767 rules, elements or template pairs");
            // Rule 0 is in neither range, so a lookup by first word or phrase doesn't lead to it.
            if (i == 0)
                continue;
            const PosRuleElement& e = r.elements[0];
            auto& range = e.targetKind == POS_TARGET_READING ? t.firstWord[e.target]
                                                             : t.firstPhrase[e.target];
            // Sorting made rules with the same first target neighbours, so a start and a count
            // describe them. If rules 4, 5 and 6 begin with reading 7, firstWord[7] ends as {4,
            // 3}.
            if (range.count == 0)
                range.first = static_cast<int>(i);
            ++range.count;
        }
        return true;
    }

private:
    bool number(const TcLine& l, const std::string& v, int64_t lo, int64_t hi, int64_t& out) {
        if (tc_number(v, lo, hi, out))
            return true;
        return src_.fail(l, "'" + v + "' is not a number from " + std::to_string(lo) + " to " +
                                std::to_string(hi));
    }
    // A position: a number 0-254, or '-' for none (255).
    bool position(const TcLine& l, const std::string& v, uint8_t& out) {
        // Starts as 255 so that '-' needs no parsing. A written 255 is refused, which leaves '-'
        // as the one spelling of none.
        int64_t n = 255;
        if (v != "-" && !number(l, v, 0, 254, n))
            return false;
        out = static_cast<uint8_t>(n);
        return true;
    }

    bool stamp(const TcLine& l) {
        if (l.tokens.size() != 3 || l.tokens[1].size() > 8 || l.tokens[2].size() > 8)
            return src_.fail(l, "a stamp is 'stamp DATE TIME', each at most 8 characters");
        if (stamped_)
            return src_.fail(l, "a second stamp line");
        stamped_ = true;
        std::memset(date_, 0, sizeof date_);
        std::memset(time_, 0, sizeof time_);
        // '-' stands for an empty field and leaves the buffer all zero; stampField turns that back
        // into '-'.
        if (l.tokens[1] != "-")
            std::memcpy(date_, l.tokens[1].data(), l.tokens[1].size());
        if (l.tokens[2] != "-")
            std::memcpy(time_, l.tokens[2].data(), l.tokens[2].size());
        return true;
    }

    bool rule(const TcLine& l) {
        if (l.tokens.size() < 2)
            return src_.fail(l, "a rule names the category it builds");
        auto k = categories_.find(l.tokens[1]);
        if (k == categories_.end())
            return src_.fail(l, "unknown phrase category " + l.tokens[1]);
        SourceRule r{l.number, PosRule{}, {}, {}, {}};
        r.rule.category = static_cast<uint8_t>(k->second);
        r.rule.rootPosition = 255;
        for (std::size_t i = 2; i < l.tokens.size(); ++i) {
            std::string key, v;
            int64_t n;
            if (!tc_key_value(l.tokens[i], key, v))
                return src_.fail(l, "'" + l.tokens[i] + "' is not key=value");
            // root also takes '-', so it goes through position(). Its upper limit has to wait for
            // check, as the elements come later.
            if (key == "root") {
                if (!position(l, v, r.rule.rootPosition))
                    return false;
                continue;
            }
            // The bounds match field widths of 16, 32 and 8 bits, so the casts below lose nothing.
            // Unknown keys are refused before the bound is used.
            int64_t hi = key == "sent" ? 0xFFFF : key == "wflags" ? 0xFFFFFFFF : 255;
            if (key != "agree" && key != "cost" && key != "sent" && key != "cond" &&
                key != "wflags")
                return src_.fail(l, "unknown rule field '" + key + "'");
            if (!number(l, v, 0, hi, n))
                return false;
            if (key == "agree")
                r.rule.agreement = static_cast<uint8_t>(n);
            else if (key == "cost")
                r.rule.costIndex = static_cast<uint8_t>(n);
            else if (key == "sent")
                r.rule.sentenceCode = static_cast<uint16_t>(n);
            else if (key == "cond")
                r.rule.condition = static_cast<uint8_t>(n);
            else
                r.rule.wordFlags = static_cast<uint32_t>(n);
        }
        // Runs even without cost=, so the default index must have a row in the cost table too.
        if (r.rule.costIndex >= pos_.costs.size())
            return src_.fail(l, "cost index outside the cost table");
        rules_.push_back(std::move(r));
        return true;
    }

    bool element(const TcLine& l) {
        SourceRule& r = rules_.back();
        PosRuleElement e{};
        PosTemplatePair pair{255, 255};
        const std::string& target = l.tokens[0];
        if (target == "-") {
            e.targetKind = POS_TARGET_NONE;
        } else if (target.size() == 5 && target[0] == '[' && target[4] == ']') {
            auto n = names_.find(target.substr(1, 3));
            if (n == names_.end())
                return src_.fail(l, "unknown part-of-speech name " + target);
            e.targetKind = POS_TARGET_READING;
            e.target = static_cast<uint16_t>(n->second);
        } else {
            auto k = categories_.find(target);
            if (k == categories_.end())
                return src_.fail(l, "unknown element target " + target);
            e.targetKind = POS_TARGET_PHRASE;
            e.target = static_cast<uint16_t>(k->second);
        }
        int64_t w = 0, role = 0, n = 0;
        bool contGiven = false;
        for (std::size_t i = 1; i < l.tokens.size(); ++i) {
            std::string key, v;
            if (l.tokens[i] == "opt") {
                e.flags |= POS_ELEMENT_OPTIONAL;
                continue;
            }
            if (!tc_key_value(l.tokens[i], key, v))
                return src_.fail(l, "'" + l.tokens[i] + "' is not key=value");
            if (key == "tpl") {
                // Both halves are required, and either may be '-': tpl=2:- gives parent 2 and
                // category 255.
                std::size_t colon = v.find(':');
                if (colon == std::string::npos)
                    return src_.fail(l, "tpl is PARENT:CATEGORY");
                if (!position(l, v.substr(0, colon), pair.parent) ||
                    !position(l, v.substr(colon + 1), pair.category))
                    return false;
                continue;
            }
            if (key != "w" && key != "role" && key != "cont" && key != "flags" && key != "attr" &&
                key != "ctx")
                return src_.fail(l, "unknown element field '" + key + "'");
            int64_t hi = key == "w" ? 31 : key == "role" ? 7 : 255;
            if (!number(l, v, 0, hi, n))
                return false;
            if (key == "w")
                w = n;
            else if (key == "role")
                role = n;
            else if (key == "cont")
                contGiven = true, e.continuation = static_cast<uint8_t>(n);
            else if (key == "flags")
                e.flags |= static_cast<uint8_t>(n);
            else if (key == "attr")
                e.attr = static_cast<uint8_t>(n);
            else
                e.context = static_cast<uint8_t>(n);
        }
        // Role fills the top three bits and w the low five, hence the bounds 7 and 31: role 3 with
        // w 5 gives 96 + 5 = 101.
        e.weight = static_cast<uint8_t>(role << 5 | w);
        // An optional element continues by default at the next one: the third, with two stored
        // before it, gets 3. contGiven protects an explicit cont=0. Testing the bit covers both
        // opt and flags=.
        if (!contGiven && (e.flags & POS_ELEMENT_OPTIONAL))
            e.continuation = static_cast<uint8_t>(r.elements.size() + 1);
        // A phrase has at most 254 children, and position 255 means "none".
        if (r.elements.size() == 254)
            return src_.fail(l, "more than 254 elements in a rule");
        r.elements.push_back(e);
        r.pairs.push_back(pair);
        r.elementLines.push_back(l.number);
        return true;
    }

    // Tests what depends on the finished rule, stopping at its first fault. top marks the source's
    // first rule, which isn't filed under a first target and so may begin with any element.
    bool check(const SourceRule& r, bool top) {
        TcLine at{r.line, {}};
        std::size_t n = r.elements.size();
        if (n == 0)
            return src_.fail(at, "a rule without elements");
        const PosRuleElement& first = r.elements[0];
        if (!top && (first.targetKind == POS_TARGET_NONE || (first.flags & POS_ELEMENT_OPTIONAL)))
            return src_.fail(
                at, "the first element of a rule must be a reading or a phrase, not optional");
        if (r.rule.rootPosition != 255 && r.rule.rootPosition >= n)
            return src_.fail(at, "root position past the rule's elements");
        for (std::size_t i = 0; i < n; ++i) {
            at.number = r.elementLines[i];
            const PosRuleElement& e = r.elements[i];
            // A value equal to n is allowed and means past the last element, the default for an
            // optional last one. With three elements 3 passes and 4 fails.
            if (e.continuation > n)
                return src_.fail(at, "continuation past the rule's elements");
            if (e.targetKind == POS_TARGET_NONE && !(e.flags & POS_ELEMENT_OPTIONAL) && !top)
                return src_.fail(at, "an element that matches nothing must be optional");
            const PosTemplatePair& p = r.pairs[i];
            // Must come before the next test, which uses the parent as an index into pairs.
            if (p.parent != 255 && p.parent >= n)
                return src_.fail(at, "template parent past the rule's elements");
            // A parent must be the root or have a template category of its own. With root=0, a
            // parent of 1 is refused if element 1 has no category.
            if (p.parent != 255 && p.parent != r.rule.rootPosition &&
                r.pairs[p.parent].category == 255)
                return src_.fail(at, "template parent " + std::to_string(p.parent) +
                                         " has no node (no category, not the root)");
            if ((e.attr & POS_ELEMENT_GROUP) && e.targetKind != POS_TARGET_PHRASE)
                return src_.fail(at, "only a phrase element can be a group");
            if (p.category != 255 && p.category >= pos_.categoryMap.size())
                return src_.fail(at, "template category " + std::to_string(p.category) +
                                         " has no category-map row");
        }
        return true;
    }

    const TcSource& src_;
    const PosGroupTables& pos_;
    std::map<std::string, int> names_, categories_;
    std::vector<SourceRule> rules_;
    bool stamped_ = false;
    char date_[9] = {}, time_[9] = {};
};

}  // namespace

bool tc_parse_grammar(const std::string& path, const PosGroupTables& pos, PosRuleTables& out,
                      TcDiag& diag) {
    std::vector<TcLine> lines;
    if (!tc_read_source(path, lines, diag))
        return false;
    // Cleared once the source is read. A failure in finish may leave part of the rules here, so
    // the tables count only when true is returned.
    out = PosRuleTables{};
    TcSource src{path, diag};
    GrammarParser parser(src, pos);
    bool ok = true;
    for (const auto& l : lines)
        ok = parser.line(l) && ok;
    return ok && parser.finish(out, lines.empty() ? 0 : lines.back().number);
}

namespace {

// Reads at most eight bytes, so a field filled to the end without a zero is still bounded.
std::string stampField(const char* p) {
    std::string s(p, strnlen(p, 8));
    return s.empty() ? "-" : s;
}
std::string positionText(uint8_t p) {
    return p == 255 ? "-" : std::to_string(p);
}

}  // namespace

// Leaves out fields that are 0, or 255 for positions. On failure s holds the text written so far.
bool tc_dump_grammar(const PosRuleTables& t, const PosGroupTables& pos, std::string& s,
                     TcDiag& diag) {
    s = "# rule table\nstamp " + stampField(t.date) + " " + stampField(t.time) + "\n";
    for (const PosRule& r : t.rules) {
        if (r.category >= pos.categories.size()) {
            diag.error("rules", 0, "a rule builds a category outside the part-of-speech table");
            return false;
        }
        s += "rule " + std::string(pos.categories[r.category].letters, 2);
        if (r.agreement)
            s += " agree=" + std::to_string(r.agreement);
        if (r.costIndex)
            s += " cost=" + std::to_string(r.costIndex);
        if (r.sentenceCode)
            s += " sent=" + std::to_string(r.sentenceCode);
        if (r.condition)
            s += " cond=" + tc_hex(r.condition);
        if (r.rootPosition != 255)
            s += " root=" + std::to_string(r.rootPosition);
        if (r.wordFlags)
            s += " wflags=" + tc_hex(r.wordFlags);
        s += "\n";
        for (int i = 0; i < r.elementCount; ++i) {
            const PosRuleElement& e = t.elements[r.firstElement + i];
            const PosTemplatePair& p = t.pairs[r.firstPair + i];
            s += "  ";
            if (e.targetKind == POS_TARGET_READING && e.target < pos.names.size())
                s += "[" + std::string(pos.names[e.target].letters, 3) + "]";
            else if (e.targetKind == POS_TARGET_PHRASE && e.target < pos.categories.size())
                s += std::string(pos.categories[e.target].letters, 2);
            else if (e.targetKind == POS_TARGET_NONE)
                s += "-";
            else {
                diag.error("rules", 0,
                           "an element names a target outside the part-of-speech table");
                return false;
            }
            bool optional = e.flags & POS_ELEMENT_OPTIONAL;
            if (optional)
                s += " opt";
            // Prints cont only where it differs from the parser's default. An optional element 2
            // with continuation 3 prints nothing; with continuation 0 it prints cont=0, which the
            // parser keeps.
            if (e.continuation != (optional ? i + 1 : 0))
                s += " cont=" + std::to_string(e.continuation);
            if (e.flags & ~POS_ELEMENT_OPTIONAL)
                s += " flags=" + tc_hex(e.flags & ~POS_ELEMENT_OPTIONAL);
            // Undoes the packing in element(): 101 prints as w=5 role=3.
            if (e.weight & 31)
                s += " w=" + std::to_string(e.weight & 31);
            if (e.weight >> 5)
                s += " role=" + std::to_string(e.weight >> 5);
            if (e.attr)
                s += " attr=" + tc_hex(e.attr);
            if (e.context)
                s += " ctx=" + tc_hex(e.context);
            if (p.parent != 255 || p.category != 255)
                s += " tpl=" + positionText(p.parent) + ":" + positionText(p.category);
            s += "\n";
        }
    }
    return true;
}
