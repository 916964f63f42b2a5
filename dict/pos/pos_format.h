// Byte layouts of rules.gtb and rules.rtb, shared by the engine's loaders and
// the table compiler so that the two cannot drift. Little-endian, field by
// field; the decoders check every count, range and index, so a damaged file
// gives a status and never an out-of-range table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "dict/pos/pos.h"

// rules.gtb
constexpr std::size_t POS_GTB_HEADER = 28;
constexpr std::size_t POS_GTB_NAME = 8;
constexpr std::size_t POS_GTB_CATEGORY = 8;
constexpr std::size_t POS_GTB_PREFIX = 4;
constexpr std::size_t POS_GTB_COST = 4;
constexpr std::size_t POS_GTB_GROUP = 20;
constexpr std::size_t POS_GTB_CATEGORY_MAP = 2;
constexpr std::size_t POS_GTB_CODE = 4;
constexpr std::size_t POS_GTB_INDEX = 6;
// What the compiler writes into the 16 bytes the engine does not read.
constexpr char POS_GTB_TAG[] = "POS TABLE 1";

// rules.rtb
constexpr std::size_t POS_RTB_HEADER = 26;
constexpr std::size_t POS_RTB_RANGE = 4;
constexpr std::size_t POS_RTB_RULE = 16;
constexpr std::size_t POS_RTB_ELEMENT = 8;
constexpr std::size_t POS_RTB_PAIR = 2;

// Fixed limits of the code system.
constexpr int POS_MAX_CODES = 4096;   // codes are 12-bit
constexpr int POS_MAX_PREFIXES = 15;  // prefix index 15 means "none"

// The groups whose codes the engine looks up after loading, with the word
// class each one gives (SY gives none, like every other group).
struct PosFrequentGroup {
    const char* code;
    int wordClass;
};
constexpr int POS_FREQUENT_GROUPS = 30;
extern const PosFrequentGroup POS_FREQUENT[POS_FREQUENT_GROUPS];
// Word class of a group code (NUL-padded, 4 bytes), -1 when it gives none.
int pos_group_code_class(const char* code);

// Header counts of rules.gtb, as stored.
struct PosGtbCounts {
    int names, categories, codes, index;       // signed 16-bit
    int prefixes, costs, groups, categoryMap;  // 8-bit
};
// Reads the 28-byte header. ST_FILE_READ when a count is negative or out of
// the code system's limits.
int pos_gtb_counts(const uint8_t* header, PosGtbCounts& counts);
// Bytes of the arrays that follow the header.
std::size_t pos_gtb_body_size(const PosGtbCounts& counts);
// Decodes the arrays (body holds pos_gtb_body_size bytes). ST_FILE_READ on an
// inconsistent table (name index, suffix or index code out of range, a group
// display name without NUL).
int pos_gtb_decode(const PosGtbCounts& counts, const uint8_t* body, PosGroupTables& out);
// The whole file. ST_CAPACITY when a table does not fit its header field.
int pos_gtb_encode(const PosGroupTables& tables, std::string& out);

struct PosRtbCounts {
    int firstWord, firstPhrase, rules, elements, pairs;  // signed 16-bit
};
int pos_rtb_counts(const uint8_t* header, PosRtbCounts& counts);
std::size_t pos_rtb_body_size(const PosRtbCounts& counts);
// Decodes the header's date and time and the arrays. ST_FILE_READ when a
// range leaves its array (index ranges, a rule's elements or template pairs,
// a continuation past its rule, an element target outside the index tables).
int pos_rtb_decode(const uint8_t* header, const PosRtbCounts& counts, const uint8_t* body,
                   PosRuleTables& out);
int pos_rtb_encode(const PosRuleTables& tables, std::string& out);
