// The candidate pool from which the equivalent and part-of-speech lists of a
// word are rendered: at most 128 entries, their texts copied into a string
// pool of 2560 bytes.
#pragma once

#include <cstdint>

constexpr int EQV_POOL_ENTRIES = 128;
constexpr int EQV_POOL_TEXT = 2560;

constexpr uint8_t EQV_POS_CANDIDATE = 1;  // flag of a part-of-speech candidate
constexpr uint8_t EQV_FAILED_NAME =
    0xFF;  // flag of a second-pass candidate that failed the name test

struct EquivEntry {
    const char* text;
    uint32_t id;    // record id of the sense, or a group number
    int16_t sense;  // sense index, -1 for a part-of-speech candidate
    uint8_t kind;   // dictionary kind
    uint8_t flag;
    uint16_t code;  // part-of-speech code
    uint16_t dictNumber;
};

// 0 or -1000.
int eqv_pool_init();
void eqv_pool_free();
// Empties the pool and gives back the whole string space.
void eqv_pool_reset();
int eqv_pool_count();
// Keeps the first n entries (the string space is not given back).
void eqv_pool_truncate(int n);
// Copies the text into the string pool and appends the entry: 0; -1 when 128
// entries exist or the text does not fit. The space left shrinks by the
// text's size even then, so later adds fail too.
int eqv_pool_add(const EquivEntry& entry);
const EquivEntry* eqv_pool_entry(int i);
int eqv_pool_has_id(uint32_t id);
int eqv_pool_has_kind(int kind);
int eqv_pool_contains(const char* text, int kind);

// The label of a candidate of the kind into out (capacity bytes, NUL
// included): a user dictionary's description cut at a character boundary,
// "学習" for the learning dictionary (capacity at least 5), else empty.
// Its length.
int eqv_label(char* out, int capacity, int kind);
// Writes the entries as consecutive NUL-terminated strings into out (*length
// bytes); with labels, or for a learning-dictionary entry, " ←" and the label
// (at most 8 bytes) follow the text. The list ends at the first string that
// does not fit. *length becomes the bytes written; the number of strings.
int eqv_pool_text(char* out, int* length, bool withLabels);
