// Part-of-speech code system of the engine.
//
// A part-of-speech name is three letters and a suffix letter from the suffix
// alphabet (none, s, p, c, y, x, z, w). A code is a row of the code table,
// 0 to 4095; row 0 stands for "unknown". A reading carries code * 16 + the
// index of its prefix character. The tables come from rules.gtb (names, codes,
// prefixes, groups, phrase categories) and rules.rtb (phrase rules and the
// parser's template pairs); both stay loaded until they are freed.
//
// The code layout the shipped data follows (docs/engine-data.md):
//   bits 9-11 word class, bits 4-11 family, bit 3 variant, bits 0-2 form slot.
#pragma once

#include <cstdint>
#include <vector>

// Room for a name: three letters, a suffix letter and NUL ("%04x" fits too).
constexpr int POS_NAME_SIZE = 5;
// Room for a prefix character and a name.
constexpr int POS_PREFIXED_NAME_SIZE = 6;
// Room for a group display name (NUL-terminated Shift-JIS).
constexpr int POS_GROUP_NAME_SIZE = 16;
// Prefix index of a character that is not in the prefix table.
constexpr int POS_PREFIX_NONE = 15;
// The suffix alphabet; index 0 is "no suffix letter".
constexpr char POS_SUFFIXES[] = "\0spcyxzw";
constexpr int POS_SUFFIX_COUNT = 8;
// A code entry whose name index is this has no name.
constexpr uint16_t POS_NO_NAME = 0xFFFF;

// --- Loading ---------------------------------------------------------------
// Paths are the programs' (either separator, any letter case).
// rules.gtb: 0, ST_FILE_OPEN, ST_FILE_READ (short or inconsistent file),
// ST_NO_MEMORY. Replaces what was loaded before.
int pos_load_groups(const char* path);
void pos_free_groups();
// rules.rtb: the same statuses.
int pos_load_rules(const char* path);
void pos_free_rules();

// --- Names and codes -------------------------------------------------------
// Code of a name (three letters and a suffix letter, blank or NUL; l and n are
// read as s), 0 when unknown.
int pos_code(const char* name);
// text[0] is a prefix character: its index (15 when not a prefix) + 16 *
// pos_code(text + 1), or 0 when the name is unknown.
int pos_code_prefixed(const char* text);
// The name of the code's low 12 bits into out (POS_NAME_SIZE bytes); a code
// without a name gives four hexadecimal digits. Returns out.
char* pos_name(int code, char* out);
// The prefix character of fullCode & 15 and the name of fullCode >> 4 into
// out (POS_PREFIXED_NAME_SIZE bytes). Returns out.
char* pos_name_prefixed(int fullCode, char* out);
// Row of ch in the prefix table, -1 when absent or the table is empty.
int pos_prefix_index(int ch);
// Prefix character of row i; the last row's when i is out of range (a blank
// when no prefix table is loaded).
int pos_prefix_char(int i);
// Attribute bits of the name of fullCode >> 4 and mask; 0 without a name.
int pos_attr(int fullCode, int mask);
// Group number of the code's name, -1 when the code has no name.
int pos_group(int code);
// Display name of a group into out (POS_GROUP_NAME_SIZE bytes); "その他" for a
// group outside the table. Returns out.
char* pos_group_name(int group, char* out);
char* pos_group_name_of(int code, char* out);
// Word class 0-7 of the code by its group, -1 for other groups or no name.
int pos_word_class(int code);

// --- Loaded tables, for the phrase builder and the parser ------------------
struct PosNameEntry {
    char letters[3];
    uint8_t attr;
    uint32_t group;
};
struct PosCategory {
    char letters[2];
    uint8_t attr;
};
struct PosPrefix {
    uint16_t costClass;
    uint8_t ch;
};
struct PosCost {
    int16_t cost;
    uint8_t parser[2];
};
struct PosGroup {
    char code[4];      // NUL-padded letters
    char display[16];  // NUL-terminated Shift-JIS
};
struct PosCategoryMap {  // indexed by the parser's template category
    uint8_t output;
    uint8_t attr;
};
struct PosCodeEntry {
    uint16_t nameIndex;  // low 12 bits select a name; POS_NO_NAME none
    uint8_t suffix;      // index into POS_SUFFIXES
};
struct PosIndexEntry {
    uint16_t code;
    char letters[4];
};

struct PosGroupTables {
    std::vector<PosNameEntry> names;
    std::vector<PosCategory> categories;
    std::vector<PosPrefix> prefixes;
    std::vector<PosCost> costs;
    std::vector<PosGroup> groups;
    std::vector<PosCategoryMap> categoryMap;
    std::vector<PosCodeEntry> codes;
    std::vector<PosIndexEntry> index;
};

// What a rule element matches (kept in its otherwise unused bytes 5-7).
constexpr uint8_t POS_TARGET_NONE = 0;     // always left empty (optional only)
constexpr uint8_t POS_TARGET_READING = 1;  // a reading of the name index
constexpr uint8_t POS_TARGET_PHRASE = 2;   // a phrase node of the category row
// Element flag: the element may be left empty.
constexpr uint8_t POS_ELEMENT_OPTIONAL = 0x40;
// Element attribute: the phrase it matched is expanded in place by the parser.
constexpr uint8_t POS_ELEMENT_GROUP = 0x80;

struct PosRuleRange {
    int first;
    int count;
};
struct PosRule {
    uint8_t category;
    uint8_t agreement;
    uint8_t costIndex;
    uint8_t elementCount;
    int16_t firstElement;
    uint16_t sentenceCode;
    uint8_t condition;
    uint8_t rootPosition;  // 255: the phrase gets no template position
    int16_t firstPair;     // its elementCount pairs start here
    uint32_t wordFlags;
};
struct PosRuleElement {
    uint8_t continuation;  // element position within the rule
    uint8_t flags;
    uint8_t weight;
    uint8_t attr;
    uint8_t context;
    uint8_t targetKind;  // POS_TARGET_...
    uint16_t target;     // name index or phrase category row
};
struct PosTemplatePair {
    uint8_t parent;
    uint8_t category;  // 255: no node of its own
};

struct PosRuleTables {
    char date[9];  // as stored, NUL-terminated
    char time[9];
    std::vector<PosRuleRange> firstWord;    // by name index
    std::vector<PosRuleRange> firstPhrase;  // by phrase category row
    std::vector<PosRule> rules;
    std::vector<PosRuleElement> elements;
    std::vector<PosTemplatePair> pairs;
};

// The loaded tables (empty vectors when nothing is loaded).
const PosGroupTables& pos_group_tables();
const PosRuleTables& pos_rule_tables();
