// Token records and the look-up request: what the tokenizer and the
// dictionary look-up hand each other for one position of a sentence.
#pragma once

#include <cstddef>
#include <cstdint>

// One reading of a stretch of text (16 bytes). code is the part-of-speech
// code x 16 + prefix index; field is the first sense of the record's group
// for that part of speech; kind is the dictionary kind of the record store.
struct TokenRecord {
    uint16_t start;
    uint16_t length;
    uint16_t code;
    uint8_t field;
    uint8_t kind;
    uint32_t id;
    uint16_t flags;
    uint16_t spare;
};
static_assert(sizeof(TokenRecord) == 16 && offsetof(TokenRecord, code) == 4 &&
              offsetof(TokenRecord, kind) == 7 && offsetof(TokenRecord, id) == 8 &&
              offsetof(TokenRecord, flags) == 12);

constexpr uint32_t TOKEN_SIZE = 16;

// The caller's token buffer; capacity and used count bytes.
struct TokenBuffer {
    TokenRecord* base;
    uint32_t capacity;
    uint32_t used;
};

inline int tok_count(const TokenBuffer* b) {
    return int(b->used / TOKEN_SIZE);
}
inline bool tok_has_room(const TokenBuffer* b) {
    return b->used + TOKEN_SIZE <= b->capacity;
}
// Appends a record: false (nothing written) when the buffer is full.
inline bool tok_append(TokenBuffer* b, const TokenRecord& t) {
    if (!tok_has_room(b))
        return false;
    b->base[b->used / TOKEN_SIZE] = t;
    b->used += TOKEN_SIZE;
    return true;
}

// Token flags the look-up reads or sets.
constexpr uint16_t TOKEN_SENTENCE_START = 0x8000;       // also asks for the capitalised case mode
constexpr uint16_t TOKEN_GROUP_FILTERED = 0x4000;       // emitted under a group filter
constexpr uint16_t TOKEN_ON_THE_FLY = 0x100;            // of a temporary record made on the fly
constexpr uint16_t TOKEN_SINGLE_WORD_BITS = 0x2 | 0x8;  // dropped for multi-word matches

// The look-up request for one position (16 bytes, filled by the tokenizer).
struct LookupRequest {
    int16_t start;         // offset of the position in the text
    uint16_t end;          // a match may reach up to here
    uint16_t firstLength;  // length of the first word: no match is shorter
    uint16_t tokenFlags;   // copied into every token
    uint32_t lookupFlags;  // LOOKUP_...
    int16_t shortest;      // out: the first (shortest) match length
    int16_t longest;       // out: the longest match length
};
static_assert(sizeof(LookupRequest) == 16);

// Lookup flags. Bits 12-19 hold the word class or group of the 0x100 and
// 0x200 filters, bits 20-31 the part-of-speech code of the 0x400 filter.
constexpr uint32_t LOOKUP_CAPITALISED = 0x1;
constexpr uint32_t LOOKUP_FOLDED = 0x2;
constexpr uint32_t LOOKUP_DEFAULT_CASE = 0x4;  // take the default case mode when higher
constexpr uint32_t LOOKUP_FALLBACK = 0x8;      // on-the-fly entries when nothing matched
constexpr uint32_t LOOKUP_EVERY_ITEM = 0x10;  // a token per item even for a repeated part of speech
constexpr uint32_t LOOKUP_FILTER_CLASS = 0x100;
constexpr uint32_t LOOKUP_FILTER_GROUP = 0x200;
constexpr uint32_t LOOKUP_FILTER_CODE = 0x400;
constexpr uint32_t LOOKUP_FILTERS = 0x700;

inline uint32_t lookup_filter_value(uint32_t flags) {
    return (flags >> 12) & 0xFF;
}
inline uint32_t lookup_group_filter(int group, uint32_t flags) {
    return (uint32_t(group) << 12) | (flags & 0xFF) | LOOKUP_FILTER_GROUP;
}
