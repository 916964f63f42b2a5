// Loading of rules.gtb and rules.rtb and the conversions between part-of-speech
// names and codes over the loaded tables.
#include "dict/pos/pos.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "dict/pos/pos_format.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Holds the two loaded table sets as globals and answers name, prefix and group queries from them.
// A load drops the old tables, reads the fixed header, lets its counts give the body size, and
// decodes the body straight into the global. Name queries search the sorted index for a code,
// while code queries go through nameOf, which gives the name entry or null. No lock guards the
// globals, so loading or freeing must not overlap with queries.
PosGroupTables g_groups;
PosRuleTables g_rules;

// Group number of each frequent group in the loaded table, -1 when absent.
int64_t g_frequentGroup[POS_FREQUENT_GROUPS];

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A short read counts as failure. The resize can throw bad_alloc, which the loaders catch.
bool readExactly(std::FILE* f, std::string& buf, std::size_t n) {
    buf.resize(n);
    return n == 0 || std::fread(buf.data(), 1, n, f) == n;
}

const uint8_t* bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

void findFrequentGroups() {
    for (int i = 0; i < POS_FREQUENT_GROUPS; ++i) {
        char padded[4] = {};
        // NUL padding lets memcmp test all four bytes, so V does not match VI. The scan does not
        // stop at a hit: with duplicate group codes the last row wins.
        std::memcpy(padded, POS_FREQUENT[i].code, std::strlen(POS_FREQUENT[i].code));
        g_frequentGroup[i] = -1;
        for (std::size_t g = 0; g < g_groups.groups.size(); ++g)
            if (std::memcmp(g_groups.groups[g].code, padded, 4) == 0)
                g_frequentGroup[i] = g;
    }
}

// The name entry of a code, or null when the code has none.
const PosNameEntry* nameOf(int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= g_groups.codes.size())
        return nullptr;
    uint16_t n = g_groups.codes[code].nameIndex;
    if (n == POS_NO_NAME)
        return nullptr;
    // The decoder has already checked the masked index against the name count.
    return &g_groups.names[n & 0xFFF];
}

// A fourth letter as names are compared: l and n read as s, blank as NUL.
unsigned char fourthLetter(unsigned char c) {
    if (c == 'l' || c == 'n')
        return 's';
    return c == ' ' ? 0 : c;
}

// Compares a name (already normalised, 4 bytes) with an index entry.
int compareIndex(const unsigned char* key, const PosIndexEntry& e) {
    // Bytes compare as unsigned, and the index must be sorted in this same order for the binary
    // search in pos_code to work.
    for (int i = 0; i < 3; ++i) {
        unsigned char c = static_cast<unsigned char>(e.letters[i]);
        if (key[i] != c)
            return key[i] < c ? -1 : 1;
    }
    unsigned char c = static_cast<unsigned char>(e.letters[3]);
    c = c == ' ' ? 0 : c;
    return key[3] == c ? 0 : key[3] < c ? -1 : 1;
}

}  // namespace

int pos_load_groups(const char* path) {
    File f(path_fopen(path, "rb"));
    if (!f)
        return ST_FILE_OPEN;
    // Done only after the open succeeded, so a file that cannot be opened keeps the old tables,
    // while any later failure leaves them empty.
    pos_free_groups();
    try {
        std::string header, body;
        PosGtbCounts counts;
        if (!readExactly(f.get(), header, POS_GTB_HEADER))
            return ST_FILE_READ;
        int st = pos_gtb_counts(bytes(header), counts);
        if (st == ST_OK && !readExactly(f.get(), body, pos_gtb_body_size(counts)))
            st = ST_FILE_READ;
        if (st == ST_OK)
            st = pos_gtb_decode(counts, bytes(body), g_groups);
        // The decoder fills g_groups in place and can stop halfway, so the partial tables are
        // dropped.
        if (st != ST_OK) {
            pos_free_groups();
            return st;
        }
    } catch (const std::bad_alloc&) {
        pos_free_groups();
        return ST_NO_MEMORY;
    }
    findFrequentGroups();
    return ST_OK;
}

void pos_free_groups() {
    // Assigning a fresh struct also releases the vectors' memory. References from pos_group_tables
    // stay valid and see empty tables, but pointers to rows do not survive.
    g_groups = PosGroupTables{};
    for (auto& g : g_frequentGroup)
        g = -1;
}

int pos_load_rules(const char* path) {
    File f(path_fopen(path, "rb"));
    if (!f)
        return ST_FILE_OPEN;
    pos_free_rules();
    try {
        std::string header, body;
        PosRtbCounts counts;
        if (!readExactly(f.get(), header, POS_RTB_HEADER))
            return ST_FILE_READ;
        int st = pos_rtb_counts(bytes(header), counts);
        if (st == ST_OK && !readExactly(f.get(), body, pos_rtb_body_size(counts)))
            st = ST_FILE_READ;
        // The header goes to the decoder too, because its first 16 bytes hold the date and time.
        if (st == ST_OK)
            st = pos_rtb_decode(bytes(header), counts, bytes(body), g_rules);
        if (st != ST_OK) {
            pos_free_rules();
            return st;
        }
    } catch (const std::bad_alloc&) {
        pos_free_rules();
        return ST_NO_MEMORY;
    }
    return ST_OK;
}

void pos_free_rules() {
    g_rules = PosRuleTables{};
}

int pos_code(const char* name) {
    if (name == nullptr)
        return 0;
    unsigned char key[4] = {};
    for (int i = 0; i < 4 && name[i] != 0; ++i)
        key[i] = static_cast<unsigned char>(name[i]);
    // At most four bytes are read and shorter names are NUL-padded, so abcn, abcs and abcsx all
    // give the key abcs, and abc with a trailing blank equals abc.
    key[3] = fourthLetter(key[3]);
    std::size_t lo = 0, hi = g_groups.index.size();
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        int c = compareIndex(key, g_groups.index[mid]);
        if (c == 0)
            return g_groups.index[mid].code;
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return 0;
}

int pos_code_prefixed(const char* text) {
    if (text == nullptr || text[0] == 0)
        return 0;
    int code = pos_code(text + 1);
    if (code == 0)
        return 0;
    int prefix = pos_prefix_index(static_cast<unsigned char>(text[0]));
    // Prefix row 2 and code 0x123 give 2 + 16 * 291 = 4658, or 0x1232. The table holds at most 15
    // rows, so 15 is free to mean no prefix.
    return (prefix < 0 ? POS_PREFIX_NONE : prefix) + 16 * code;
}

char* pos_name(int code, char* out) {
    // Keeps the hexadecimal fallback at four digits, so it fits POS_NAME_SIZE: 0x1234 becomes
    // 0x234 and, without a name, prints as 0234.
    code &= 0xFFF;
    const PosNameEntry* n = nameOf(code);
    if (n == nullptr) {
        std::snprintf(out, POS_NAME_SIZE, "%04x", code);
        return out;
    }
    std::memcpy(out, n->letters, 3);
    int k = 3;
    uint8_t suffix = g_groups.codes[code].suffix;
    if (suffix != 0)
        out[k++] = POS_SUFFIXES[suffix];
    out[k] = 0;
    return out;
}

char* pos_name_prefixed(int fullCode, char* out) {
    // Index 15 lies past the table, so a code built with an unknown prefix shows the last row's
    // character, not the one it was built from.
    out[0] = static_cast<char>(pos_prefix_char(fullCode & 15));
    pos_name(fullCode >> 4, out + 1);
    return out;
}

int pos_prefix_index(int ch) {
    for (std::size_t i = 0; i < g_groups.prefixes.size(); ++i)
        if (g_groups.prefixes[i].ch == static_cast<uint8_t>(ch))
            return static_cast<int>(i);
    return -1;
}

int pos_prefix_char(int i) {
    const auto& p = g_groups.prefixes;
    if (p.empty())
        return ' ';
    if (i < 0 || static_cast<std::size_t>(i) >= p.size())
        return p.back().ch;
    return p[i].ch;
}

int pos_attr(int fullCode, int mask) {
    const PosNameEntry* n = nameOf(fullCode >> 4);
    return n == nullptr ? 0 : n->attr & mask;
}

int pos_group(int code) {
    const PosNameEntry* n = nameOf(code);
    return n == nullptr ? -1 : static_cast<int>(n->group);
}

char* pos_group_name(int group, char* out) {
    if (group < 0 || static_cast<std::size_t>(group) >= g_groups.groups.size())
        text_copy(out, POS_GROUP_NAME_SIZE, "その他");
    else
        text_copy(out, POS_GROUP_NAME_SIZE, g_groups.groups[group].display);  // NUL checked at load
    return out;
}

char* pos_group_name_of(int code, char* out) {
    return pos_group_name(pos_group(code), out);
}

int pos_word_class(int code) {
    const PosNameEntry* n = nameOf(code);
    if (n == nullptr)
        return -1;
    // Absent groups are -1 in 64 bits, so they cannot equal an unsigned 32-bit group number, not
    // even 0xFFFFFFFF. SY is found but also yields -1.
    for (int i = 0; i < POS_FREQUENT_GROUPS; ++i)
        if (g_frequentGroup[i] == n->group)
            return POS_FREQUENT[i].wordClass;
    return -1;
}

const PosGroupTables& pos_group_tables() {
    return g_groups;
}
const PosRuleTables& pos_rule_tables() {
    return g_rules;
}
