// Encoding and decoding of the rule-table files, field by field.
#include "dict/pos/pos_format.h"

#include <cstring>

#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// Converts the two rule-table files between their byte layout and the structs in pos.h. Reading
// takes three steps: counts from the header, the body size they imply, and a decode that walks one
// pointer through the arrays in file order. The decoders reset their output first and may leave it
// partly filled when they fail. The encoders write the same arrays in the same order after
// checking that the sizes fit the header. A layout change has to reach the counts, size, decode
// and encode functions together.
int16_t gets16(const uint8_t* p) {
    return static_cast<int16_t>(le_get16(p));
}

void put8(std::string& s, unsigned v) {
    s.push_back(static_cast<char>(v & 0xFF));
}
void putBytes(std::string& s, const char* p, std::size_t n) {
    s.append(p, n);
}

// The limit is 32767 because gets16 reads the counts back as signed: 40000 would return as -25536.
bool fits16(std::size_t n) {
    return n <= 0x7FFF;
}
bool fits8(std::size_t n) {
    return n <= 0xFF;
}
// Testing first against size and then count against the remainder avoids adding the two. With size
// 10, first 8 and count 2 pass, count 3 fails, and an empty range at 10 is accepted.
bool validRange(int first, int count, int size) {
    return first >= 0 && count >= 0 && first <= size && count <= size - first;
}

}  // namespace

// pos.cpp stores the loaded group numbers by row of this table. The row count must stay equal to
// POS_FREQUENT_GROUPS: a row left out would be zero-filled, and its null code would reach strlen
// and strncmp.
const PosFrequentGroup POS_FREQUENT[POS_FREQUENT_GROUPS] = {
    {"V", 0},  {"VI", 0}, {"VT", 0}, {"BE", 0}, {"HV", 0}, {"BV", 0},  {"GV", 0}, {"RV", 0},
    {"PV", 0}, {"X", 1},  {"A", 2},  {"AR", 2}, {"DE", 2}, {"PR", 2},  {"D", 3},  {"RD", 3},
    {"N", 4},  {"PN", 4}, {"PO", 4}, {"NM", 4}, {"UT", 4}, {"C", 5},   {"R", 6},  {"Z", 7},
    {"WH", 7}, {"IT", 7}, {"PP", 7}, {"RP", 7}, {"RC", 7}, {"SY", -1},
};

int pos_group_code_class(const char* code) {
    for (const auto& f : POS_FREQUENT)
        if (strncmp(code, f.code, 4) == 0)
            return f.wordClass;
    return -1;
}

int pos_gtb_counts(const uint8_t* h, PosGtbCounts& c) {
    // The header order is not the body order: codes and index are counted before prefixes but
    // stored last.
    c.names = gets16(h + 16);
    c.categories = gets16(h + 18);
    c.codes = gets16(h + 20);
    c.index = gets16(h + 22);
    c.prefixes = h[24];
    c.costs = h[25];
    c.groups = h[26];
    c.categoryMap = h[27];
    // Negative counts must be refused before they reach size_t arithmetic and resize, where they
    // would become huge.
    if (c.names < 0 || c.categories < 0 || c.codes < 0 || c.index < 0)
        return ST_FILE_READ;
    if (c.codes > POS_MAX_CODES || c.prefixes > POS_MAX_PREFIXES)
        return ST_FILE_READ;
    return ST_OK;
}

std::size_t pos_gtb_body_size(const PosGtbCounts& c) {
    // For example, 100 names and 10 prefixes take 800 + 40 = 840 bytes. Counts accepted by
    // pos_gtb_counts give at most 743948 bytes, which bounds what a damaged header can make the
    // loader allocate.
    return c.names * POS_GTB_NAME + c.categories * POS_GTB_CATEGORY + c.prefixes * POS_GTB_PREFIX +
           c.costs * POS_GTB_COST + c.groups * POS_GTB_GROUP +
           c.categoryMap * POS_GTB_CATEGORY_MAP + c.codes * POS_GTB_CODE + c.index * POS_GTB_INDEX;
}

int pos_gtb_decode(const PosGtbCounts& c, const uint8_t* p, PosGroupTables& t) {
    t = PosGroupTables{};
    t.names.resize(c.names);
    for (auto& n : t.names) {
        std::memcpy(n.letters, p, 3);
        n.attr = p[3];
        n.group = le_get32(p + 4);
        p += POS_GTB_NAME;
    }
    t.categories.resize(c.categories);
    for (auto& k : t.categories) {
        std::memcpy(k.letters, p, 2);
        k.attr = p[3];
        p += POS_GTB_CATEGORY;
    }
    t.prefixes.resize(c.prefixes);
    for (auto& x : t.prefixes) {
        x.costClass = le_get16(p);
        x.ch = p[2];
        p += POS_GTB_PREFIX;
    }
    t.costs.resize(c.costs);
    for (auto& x : t.costs) {
        x.cost = gets16(p);
        x.parser[0] = p[2];
        x.parser[1] = p[3];
        p += POS_GTB_COST;
    }
    t.groups.resize(c.groups);
    for (auto& g : t.groups) {
        std::memcpy(g.code, p, 4);
        std::memcpy(g.display, p + 4, 16);
        // pos_group_name copies display as a string, so the NUL has to lie within these 16 bytes.
        if (std::memchr(g.display, 0, sizeof g.display) == nullptr)
            return ST_FILE_READ;
        p += POS_GTB_GROUP;
    }
    t.categoryMap.resize(c.categoryMap);
    for (auto& m : t.categoryMap) {
        m.output = p[0];
        m.attr = p[1];
        p += POS_GTB_CATEGORY_MAP;
    }
    t.codes.resize(c.codes);
    for (auto& e : t.codes) {
        e.nameIndex = le_get16(p);
        e.suffix = p[2];
        p += POS_GTB_CODE;
        // nameOf indexes names with the same mask: 0x1005 selects name 5 and needs at least 6
        // names. POS_NO_NAME is exempt, since its low bits would select 4095.
        if (e.nameIndex != POS_NO_NAME && (e.nameIndex & 0xFFF) >= c.names)
            return ST_FILE_READ;
        if (e.suffix >= POS_SUFFIX_COUNT)
            return ST_FILE_READ;
    }
    t.index.resize(c.index);
    for (auto& e : t.index) {
        e.code = le_get16(p);
        std::memcpy(e.letters, p + 2, 4);
        p += POS_GTB_INDEX;
        if (e.code >= c.codes)
            return ST_FILE_READ;
    }
    return ST_OK;
}

int pos_gtb_encode(const PosGroupTables& t, std::string& s) {
    // Sizes are tested before s is touched, so on ST_CAPACITY the caller's string is unchanged.
    if (!fits16(t.names.size()) || !fits16(t.categories.size()) ||
        t.codes.size() > static_cast<std::size_t>(POS_MAX_CODES) || !fits16(t.index.size()) ||
        t.prefixes.size() > static_cast<std::size_t>(POS_MAX_PREFIXES) || !fits8(t.costs.size()) ||
        !fits8(t.groups.size()) || !fits8(t.categoryMap.size()))
        return ST_CAPACITY;
    s.clear();
    char tag[16] = {};
    std::memcpy(tag, POS_GTB_TAG, sizeof POS_GTB_TAG);
    putBytes(s, tag, sizeof tag);
    le_append16(s, t.names.size());
    le_append16(s, t.categories.size());
    le_append16(s, t.codes.size());
    le_append16(s, t.index.size());
    put8(s, t.prefixes.size());
    put8(s, t.costs.size());
    put8(s, t.groups.size());
    put8(s, t.categoryMap.size());
    for (const auto& n : t.names) {
        putBytes(s, n.letters, 3);
        put8(s, n.attr);
        le_append32(s, n.group);
    }
    for (const auto& k : t.categories) {
        putBytes(s, k.letters, 2);
        put8(s, 0);
        put8(s, k.attr);
        le_append32(s, 0);
    }
    for (const auto& x : t.prefixes) {
        le_append16(s, x.costClass);
        put8(s, x.ch);
        put8(s, 0);
    }
    for (const auto& x : t.costs) {
        le_append16(s, static_cast<uint16_t>(x.cost));
        put8(s, x.parser[0]);
        put8(s, x.parser[1]);
    }
    for (const auto& g : t.groups) {
        putBytes(s, g.code, 4);
        putBytes(s, g.display, 16);
    }
    for (const auto& m : t.categoryMap) {
        put8(s, m.output);
        put8(s, m.attr);
    }
    for (const auto& e : t.codes) {
        le_append16(s, e.nameIndex);
        put8(s, e.suffix);
        put8(s, 0);
    }
    for (const auto& e : t.index) {
        le_append16(s, e.code);
        putBytes(s, e.letters, 4);
    }
    return ST_OK;
}

int pos_rtb_counts(const uint8_t* h, PosRtbCounts& c) {
    c.firstWord = gets16(h + 16);
    c.firstPhrase = gets16(h + 18);
    c.rules = gets16(h + 20);
    c.elements = gets16(h + 22);
    c.pairs = gets16(h + 24);
    if (c.firstWord < 0 || c.firstPhrase < 0 || c.rules < 0 || c.elements < 0 || c.pairs < 0)
        return ST_FILE_READ;
    return ST_OK;
}

std::size_t pos_rtb_body_size(const PosRtbCounts& c) {
    return (c.firstWord + c.firstPhrase) * POS_RTB_RANGE + c.rules * POS_RTB_RULE +
           c.elements * POS_RTB_ELEMENT + c.pairs * POS_RTB_PAIR;
}

int pos_rtb_decode(const uint8_t* h, const PosRtbCounts& c, const uint8_t* p, PosRuleTables& t) {
    t = PosRuleTables{};
    // Each field has nine bytes and was zeroed by the reset above, so eight stored characters stay
    // NUL-terminated.
    std::memcpy(t.date, h, 8);
    std::memcpy(t.time, h + 8, 8);
    t.firstWord.resize(c.firstWord);
    for (auto& r : t.firstWord) {
        // Read unsigned here and signed for firstPhrase, with the same outcome: a stored 0x8000
        // becomes 32768 or -32768, and validRange refuses both, as there are at most 32767 rules.
        r.first = le_get16(p);
        r.count = le_get16(p + 2);
        p += POS_RTB_RANGE;
        if (!validRange(r.first, r.count, c.rules))
            return ST_FILE_READ;
    }
    t.firstPhrase.resize(c.firstPhrase);
    for (auto& r : t.firstPhrase) {
        r.first = gets16(p);
        r.count = gets16(p + 2);
        p += POS_RTB_RANGE;
        if (!validRange(r.first, r.count, c.rules))
            return ST_FILE_READ;
    }
    t.rules.resize(c.rules);
    for (auto& r : t.rules) {
        r.category = p[0];
        r.agreement = p[1];
        r.costIndex = p[2];
        r.elementCount = p[3];
        r.firstElement = gets16(p + 4);
        r.sentenceCode = le_get16(p + 6);
        r.condition = p[8];
        r.rootPosition = p[9];
        r.firstPair = gets16(p + 10);
        r.wordFlags = le_get32(p + 12);
        p += POS_RTB_RULE;
        if (r.category >= c.firstPhrase)
            return ST_FILE_READ;
        if (!validRange(r.firstElement, r.elementCount, c.elements))
            return ST_FILE_READ;
        // elementCount sizes both ranges, so each element of a rule has a pair at the same offset.
        if (!validRange(r.firstPair, r.elementCount, c.pairs))
            return ST_FILE_READ;
    }
    t.elements.resize(c.elements);
    for (auto& e : t.elements) {
        e.continuation = p[0];
        e.flags = p[1];
        e.weight = p[2];
        e.attr = p[3];
        e.context = p[4];
        e.targetKind = p[5];
        e.target = le_get16(p + 6);
        p += POS_RTB_ELEMENT;
        // A reading target indexes firstWord and a phrase target indexes firstPhrase.
        // POS_TARGET_NONE accepts any target value, and an unknown kind is refused.
        if (e.targetKind == POS_TARGET_READING  ? e.target >= c.firstWord
            : e.targetKind == POS_TARGET_PHRASE ? e.target >= c.firstPhrase
                                                : e.targetKind != POS_TARGET_NONE)
            return ST_FILE_READ;
    }
    // This needs a second pass, because elements follow the rules in the file. Rule ranges were
    // checked above, so the indexing stays inside elements. A continuation equal to elementCount
    // is allowed: a rule of 3 elements takes 0 to 3 and refuses 4.
    for (const auto& r : t.rules)
        for (int i = 0; i < r.elementCount; ++i)
            if (t.elements[r.firstElement + i].continuation > r.elementCount)
                return ST_FILE_READ;
    t.pairs.resize(c.pairs);
    for (auto& x : t.pairs) {
        x.parent = p[0];
        x.category = p[1];
        p += POS_RTB_PAIR;
    }
    return ST_OK;
}

int pos_rtb_encode(const PosRuleTables& t, std::string& s) {
    if (!fits16(t.firstWord.size()) || !fits16(t.firstPhrase.size()) || !fits16(t.rules.size()) ||
        !fits16(t.elements.size()) || !fits16(t.pairs.size()))
        return ST_CAPACITY;
    s.clear();
    char stamp[16] = {};
    // strnlen stops at 8, so a full stamp is written without a NUL and a shorter one is padded
    // with zeros.
    std::memcpy(stamp, t.date, strnlen(t.date, 8));
    std::memcpy(stamp + 8, t.time, strnlen(t.time, 8));
    putBytes(s, stamp, sizeof stamp);
    le_append16(s, t.firstWord.size());
    le_append16(s, t.firstPhrase.size());
    le_append16(s, t.rules.size());
    le_append16(s, t.elements.size());
    le_append16(s, t.pairs.size());
    for (const auto& r : t.firstWord) {
        le_append16(s, r.first);
        le_append16(s, r.count);
    }
    for (const auto& r : t.firstPhrase) {
        le_append16(s, r.first);
        le_append16(s, r.count);
    }
    // The fields must add up to POS_RTB_RULE, the step pos_rtb_decode takes: 4 + 2 + 2 + 1 + 1 + 2
    // + 4 = 16 bytes.
    for (const auto& r : t.rules) {
        put8(s, r.category);
        put8(s, r.agreement);
        put8(s, r.costIndex);
        put8(s, r.elementCount);
        le_append16(s, static_cast<uint16_t>(r.firstElement));
        le_append16(s, r.sentenceCode);
        put8(s, r.condition);
        put8(s, r.rootPosition);
        le_append16(s, static_cast<uint16_t>(r.firstPair));
        le_append32(s, r.wordFlags);
    }
    for (const auto& e : t.elements) {
        put8(s, e.continuation);
        put8(s, e.flags);
        put8(s, e.weight);
        put8(s, e.attr);
        put8(s, e.context);
        put8(s, e.targetKind);
        le_append16(s, e.target);
    }
    for (const auto& x : t.pairs) {
        put8(s, x.parent);
        put8(s, x.category);
    }
    return ST_OK;
}
