// The lattice: word positions and one candidate per reading, with the
// semantic features that the AV2 test compares.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "dict/entry/layout.h"
#include "dict/pos/cname.h"
#include "dict/records/record.h"
#include "dict/records/recstore.h"
#include "engine/tag/tag_internal.h"
#include "platform/status.h"

namespace {

constexpr uint16_t TOKEN_POSSESSIVE = 0x0600;
constexpr int MAX_FEATURES = 256;
constexpr int ATTR_POSSESSIVE = 0x04;
constexpr int ATTR_NEEDS_AV2 = 0x08;

bool quoteChar(char c) {
    return c == '"' || c == '\'' || c == '`';
}

// Whether every reading of the word at byte at is an adverb (verbosely,
// only, always) and the next word starts at byte start.
bool afterOpeningAdverb(const TagState& s, int at, int start) {
    bool any = false;
    for (int i = 0; i < s.candidateCount; ++i) {
        const TokenRecord& r = s.tokens[i];
        if (r.start != at)
            continue;
        if (((r.code >> 4 >> 9) & 7) != 3)
            return false;
        int next = r.start + r.length;
        while (s.text[next] == ' ')
            ++next;
        if (next != start)
            return false;
        any = true;
    }
    return any;
}

// Whether token t opens a unit that starts with a lower-case letter, or
// follows an adverb that does, and has more than one word after it, the word
// not before of: a help line or an option's description (list files
// processed, verbosely list files, works like -r), which says what a command
// or an option does. A word before of heads a label (name of
// the object, list of files to process), and two words alone are a label as
// often as a command (sort order, file names).
bool opensHelpLine(const TagState& s, const TokenRecord& t) {
    if (!s.text)
        return false;
    int at = 0;
    while (at < t.start && (s.text[at] == ' ' || s.text[at] == '\t'))
        ++at;
    if (s.text[at] < 'a' || s.text[at] > 'z')
        return false;
    if (at != t.start && !afterOpeningAdverb(s, at, t.start))
        return false;
    int next = t.start + t.length;
    while (s.text[next] == ' ')
        ++next;
    if (std::strncmp(s.text + next, "of", 2) == 0 && !std::isalpha(uint8_t(s.text[next + 2])))
        return false;
    int end = next;
    while (s.text[end] && s.text[end] != ' ')
        ++end;
    while (s.text[end] && std::strchr(" .;:", s.text[end]))
        ++end;
    return s.text[end] != 0;
}

// Whether a reading is a verb's base form or third person singular (it1,
// vt1s), or only its third person singular.
bool verbReading(const TokenRecord& t, bool thirdOnly) {
    const int code = t.code >> 4;
    if (((code >> 9) & 7) != 0)  // not the verbs' word class (it0 is a pronoun's)
        return false;
    char name[POS_NAME_SIZE];
    pos_name(code, name);
    const int slot = code & 15;
    return (name[0] == 'i' || name[0] == 'v') && std::strchr("ti", name[1]) &&
           (slot == 2 || (slot == 0 && !thirdOnly));
}

// The cost class of a reading of a help line's first word: a verb's reading
// of the second class (@) costs no more than the word's first, and a plural
// noun's reading of the verb's third person singular (works, limits, tests)
// costs 10 (&), enough for the description's rule to outweigh a clause with
// that noun as its subject, since the line describes what something does.
int helpLineCost(const TagState& s, const TokenRecord& t, int prefixCost) {
    if (!opensHelpLine(s, t))
        return prefixCost;
    if (prefixCost == 6 && verbReading(t, false))
        return 2;
    char name[POS_NAME_SIZE];
    pos_name(t.code >> 4, name);
    if (prefixCost >= 6 || std::strncmp(name, "nou", 3) != 0)
        return prefixCost;
    for (int i = 0; i < s.candidateCount; ++i)
        if (s.tokens[i].start == t.start && s.tokens[i].length == t.length &&
            verbReading(s.tokens[i], true))
            return 10;
    return prefixCost;
}

// The position after the reading of token t at position q, TAG_NONE if none.
uint16_t nextPosition(const TagState& s, const TokenRecord& t, int q) {
    int end = t.start + t.length;
    for (int j = q; j < s.positionCount && s.pos[j].start < end; ++j) {
        int e = s.pos[j].start + s.pos[j].length;
        bool quotesOnly = e < end;
        for (int k = e; quotesOnly && k < end; ++k)
            quotesOnly = quoteChar(s.text[k]);
        if (e == end || quotesOnly)
            return uint16_t(j + 1);
    }
    return TAG_NONE;
}

// Stores the values as a set (an equal set is reused): its identifier.
uint32_t storeSet(TagState& s, std::vector<int16_t>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (values.empty())
        return 0;
    for (std::size_t k = 0; k < s.setFirst.size(); ++k)
        if (s.setCount[k] == values.size() &&
            std::equal(values.begin(), values.end(), s.featureValues.begin() + s.setFirst[k]))
            return uint32_t(k + 1);
    s.setFirst.push_back(uint32_t(s.featureValues.size()));
    s.setCount.push_back(uint32_t(values.size()));
    s.featureValues.insert(s.featureValues.end(), values.begin(), values.end());
    return uint32_t(s.setFirst.size());
}

// A list entry of the record: a feature code, or (negative) a text of its
// pool, which is copied into the feature text store.
void addValue(TagState& s, const RecordView& v, int16_t value, std::vector<int16_t>& out) {
    if (out.size() >= MAX_FEATURES)
        return;
    if (value >= 0) {
        out.push_back(value);
        return;
    }
    const char* text = v.pool + (-int(value));
    for (std::size_t at = 1; at < s.featureText.size(); at += std::strlen(&s.featureText[at]) + 1)
        if (std::strcmp(&s.featureText[at], text) == 0) {
            out.push_back(int16_t(-int(at)));
            return;
        }
    if (s.featureText.size() + std::strlen(text) + 1 > 0x7FFF)
        return;
    out.push_back(int16_t(-int(s.featureText.size())));
    s.featureText.append(text).push_back('\0');
}

// Features of a reading: mode 1 the sense features of its part-of-speech
// field, mode 2 the values of those senses' D slots. 0 or a status.
int collectFeatures(TagState& s, const TokenRecord& t, int mode, uint32_t& set) {
    set = 0;
    uint8_t* record = nullptr;
    int st = dic_get_record(t.kind, t.id, &record);
    if (st != 0)
        return record_engine_status(t.kind, st);
    RecordHeader h = rec_header(record);
    RecordView v;
    rec_view(record, &v);
    std::vector<int16_t> values;
    SenseRecord first;
    if (t.field >= h.senseCount)
        return 0;
    ent_get_sense(v.senses + REC_SENSE_SIZE * t.field, &first);
    for (int k = t.field; k < h.senseCount; ++k) {
        SenseRecord sense;
        ent_get_sense(v.senses + REC_SENSE_SIZE * k, &sense);
        if (std::strcmp(sense.pos, first.pos) != 0)
            break;
        if (mode == 1) {
            for (int i = 0; i < sense.featureCount; ++i)
                addValue(s, v, rec_get_list(v.list, sense.firstFeature + i), values);
            continue;
        }
        for (int c = 0; c < sense.caseCount; ++c) {
            CaseSlot slot;
            ent_get_case(v.cases + REC_CASE_SIZE * (sense.firstCase + c), &slot);
            if (slot.label != 'D')
                continue;
            int n = (slot.word & 15) + (slot.feature & 15);
            for (int i = 0; i < n; ++i)
                addValue(s, v, rec_get_list(v.list, slot.firstList + i), values);
        }
    }
    set = storeSet(s, values);
    return 0;
}

// Whether the reading's senses mark a word whose 's is always is or has
// (he's, it's, that's: NO_GENITIVE), so that it has no possessive reading.
bool noGenitive(TagState& s, const TokenRecord& t) {
    const int code = cname_code("NO_GENITIVE");
    uint32_t set = 0;
    if (code <= 0 || collectFeatures(s, t, 1, set) != 0 || set == 0)
        return false;
    auto first = s.featureValues.begin() + s.setFirst[set - 1];
    auto last = first + s.setCount[set - 1];
    return std::find(first, last, int16_t(code)) != last;
}

int fillCandidate(TagState& s, int index, int q, uint8_t* lastFirstStart) {
    const PosGroupTables& g = pos_group_tables();
    const PosRuleTables& r = pos_rule_tables();
    const TokenRecord& t = s.tokens[index];
    TagCandidate& c = s.cand[index];
    c = TagCandidate{};
    c.next = nextPosition(s, t, q);
    int code = t.code >> 4;
    std::size_t prefix = std::min<std::size_t>(t.code & 15, g.prefixes.size() - 1);
    c.prefixCost = g.prefixes.empty() ? 0 : g.prefixes[prefix].costClass;
    c.prefixCost = uint16_t(helpLineCost(s, t, c.prefixCost));
    uint16_t name = code < int(g.codes.size()) ? g.codes[code].nameIndex : POS_NO_NAME;
    c.suffix = code < int(g.codes.size()) && g.codes[code].suffix ? g.codes[code].suffix : 3;
    int attr =
        name != POS_NO_NAME && (name & 0xFFF) < g.names.size() ? g.names[name & 0xFFF].attr : 0;
    bool possessive = t.flags & TOKEN_POSSESSIVE;
    // An unusable reading keeps no position after it, so that no rule can
    // match it as a later element either (name 0 is a real name).
    if (name == POS_NO_NAME || (name & 0xFFF) >= r.firstWord.size() ||
        (possessive && (!(attr & ATTR_POSSESSIVE) || s.posName < 0 || noGenitive(s, t)))) {
        c.next = TAG_NONE;
        return 0;
    }
    c.name = possessive ? uint16_t(s.posName) : uint16_t(name & 0xFFF);
    if (c.name < r.firstWord.size()) {
        c.firstRule = uint16_t(r.firstWord[c.name].first);
        c.ruleCount = uint16_t(r.firstWord[c.name].count);
    }
    if (c.next != TAG_NONE) {
        int last = c.next - 1;
        s.pos[last].flags |= uint8_t(attr);
        if (lastFirstStart[last] == 0xFF)
            lastFirstStart[last] = uint8_t(q);
        else if ((attr & 0x90) && lastFirstStart[last] < q)
            s.pos[last].flags &= uint8_t(~0x90);
    }
    int mode = int(c.name) == s.av2Name ? 1 : (attr & ATTR_NEEDS_AV2) ? 2 : 0;
    return mode ? collectFeatures(s, t, mode, c.features) : 0;
}

}  // namespace

int tag_build_lattice(TagState& s) {
    s.positionCount = 0;
    int count = s.candidateCount;
    if (count <= 0)
        return 0;
    if (count > READING_MAX)
        return -11;
    for (int i = 0; i < count; ++i) {
        const TokenRecord& t = s.tokens[i];
        if (s.positionCount > 0 && t.start == s.pos[s.positionCount - 1].start) {
            ++s.pos[s.positionCount - 1].candidateCount;
            continue;
        }
        if (s.positionCount > 0 && t.start < s.pos[s.positionCount - 1].start)
            return -2;
        if (s.positionCount == POSITION_MAX - 1)
            return -16;
        TagPosition& p = s.pos[s.positionCount++];
        p = TagPosition{uint16_t(i), 1, 0, 0, 0, uint8_t(t.flags & 0x0F), t.start, t.length};
    }
    // The first position (by start) whose readings end at each last position.
    uint8_t lastFirstStart[POSITION_MAX];
    std::memset(lastFirstStart, 0xFF, sizeof lastFirstStart);
    for (int q = 0; q < s.positionCount; ++q)
        for (int i = s.pos[q].firstCandidate; i < s.pos[q].firstCandidate + s.pos[q].candidateCount;
             ++i)
            if (int st = fillCandidate(s, i, q, lastFirstStart); st < 0)
                return st;
    return 0;
}

bool tag_features_match(const TagState& s, uint32_t a, uint32_t b) {
    if (a == 0 || b == 0)
        return false;
    auto first = [&](uint32_t id) { return s.featureValues.begin() + s.setFirst[id - 1]; };
    auto last = [&](uint32_t id) { return first(id) + s.setCount[id - 1]; };
    for (auto it = first(a); it != last(a); ++it)
        if (std::find(first(b), last(b), *it) != last(b))
            return true;
    return false;
}
