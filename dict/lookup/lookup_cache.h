// Look-up result cache: per first word of a position, which dictionaries
// hold keys for it, so that a later look-up of the same first word searches
// only those, and reads the key dictionaries at known file positions.
//
// A counted cache of 256 nodes over 511 buckets, with the noted key texts in
// a 6144-byte block heap. A node stands for the first word of the text whose
// look-up made its notes, byte for byte (words up to 32 bytes): the
// dictionaries fold letter case each in its own way, so what a look-up of
// "COMMAND" met says nothing of what one of "command" would meet, and a
// cached look-up must find what an uncached one finds.
#pragma once

#include <cstdint>

constexpr int LOOKUP_CACHE_NODES = 256;
constexpr int LOOKUP_CACHE_BUCKETS = 511;
constexpr uint32_t LOOKUP_CACHE_HEAP = 6144;
constexpr int LOOKUP_USER_SLOTS = 10;
constexpr int LOOKUP_CACHE_WORD = 32;

// Dictionary-kind bits of a node.
constexpr uint8_t CACHED_MAIN_KEYS = 0x80;
constexpr uint8_t CACHED_SECOND_KEYS = 0x40;
constexpr uint8_t CACHED_LEARNING = 0x20;
constexpr uint8_t CACHED_USER = 0x10;

// What the cache knows of one first word.
struct LookupNote {
    uint8_t kinds;                     // CACHED_... bits
    uint8_t learning;                  // 1 when the learning dictionary holds a key
    uint8_t slots[LOOKUP_USER_SLOTS];  // 1 when user slot n holds a key
    int16_t first;                     // first-word length
    int16_t keyLength;                 // length of the noted key
    int32_t mainPos;                   // file positions in the key dictionaries, -1 none
    int32_t secondPos;
};

// A key to note: the key text (keyLength bytes, need not end there), the
// dictionary kind (0x80 main or 0x40 second key dictionary, 0x20 learning,
// 0x10 + n user slot n), the first-word length and the text whose look-up
// met the key (its first word names the node).
struct LookupCacheKey {
    const char* text;
    int kind;
    int first;
    int keyLength;
    const char* origin;
};

// Creates the cache and its heap (nothing when it exists): 0 or -1000.
int dic_cache_init();
void dic_cache_free();
// Empties the cache and its heap.
void dic_cache_clear();
bool dic_cache_exists();

// Notes that a dictionary of key->kind holds the key; value is the key
// dictionary's file position for kinds 0x80 and 0x40. 0; no effect without
// the cache, without an origin or for a first word longer than
// LOOKUP_CACHE_WORD.
int dic_cache_note(const LookupCacheKey* key, long value);

// The kind bits noted for the text's first word (first bytes, compared byte
// for byte), with the node in *out; 0 when the cache is absent, holds no node
// for the first word, or
// the text does not begin with the node's key byte for byte followed by a
// separator. Counts a use of the node.
int dic_cache_query(const char* text, int first, const LookupNote** out);

// The ASCII-folded hash of a first word over the buckets.
int dic_cache_hash(const char* text, int first);
