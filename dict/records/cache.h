// Tables keyed by several fields, over the engine's fixed-node hash table.
//
// KeyedTable: the hash table of dict/util takes one 32-bit key; a key made
// of several fields (a dictionary kind and a record id, a text and lengths)
// is handed to the table's callbacks as the address of a key image instead.
//
// Counted cache (cache_): a keyed table whose nodes begin with a 32-bit use
// count (CACHE_FREE marks a free node) and a 32-bit stamp, followed by the
// node's body; the body begins with the key image. When the cache is full the
// node used least goes first (ties: see cache_evict).
#pragma once

#include <cstdint>

#include "dict/util/hash.h"

// Bucket of a key image (0 .. bucket count - 1), and whether a node's body
// holds the key (true when equal).
using KeyHashFn = int (*)(const void* key);
using KeyEqualFn = bool (*)(const void* key, const void* body);

struct KeyedTable {
    HashTable* table;
    KeyHashFn hash;
    KeyEqualFn equal;
    uint32_t bodyOffset;  // where a node's body begins (8 in a counted cache)
};

// nullptr when memory runs out (nothing left allocated).
KeyedTable* keyed_create(int nodeCount, int nodeSize, int bucketCount, KeyHashFn hash,
                         KeyEqualFn equal, uint32_t bodyOffset = 0);
void keyed_destroy(KeyedTable* table);
void* keyed_find(KeyedTable* table, const void* key);
// Copies node (nodeSize bytes) into a free node; nullptr when full.
void* keyed_insert(KeyedTable* table, const void* key, const void* node);
void* keyed_remove(KeyedTable* table, const void* key);
void keyed_clear(KeyedTable* table);

constexpr uint32_t CACHE_FREE = 0xFFFFFFFFu;
constexpr uint32_t CACHE_HEAD = 8;  // use count and stamp

struct Cache;
// Called with a node that leaves the cache; its result is cache_remove's.
using CacheEvictFn = int (*)(Cache* cache, void* node);
// Whether an equally used node with an older stamp may be evicted first.
using CachePreferFn = bool (*)(Cache* cache, const void* node);

struct Cache {
    KeyedTable* keyed;
    int capacity;  // nodes
    int used;
    uint8_t* nodes;  // node i at nodes + i * nodeSize
    uint32_t nodeSize;
    uint32_t nextStamp;
    CacheEvictFn onEvict;
    CachePreferFn prefer;  // may be null
};

inline uint32_t cache_use_count(const void* node) {
    return static_cast<const uint32_t*>(node)[0];
}
inline uint32_t cache_stamp(const void* node) {
    return static_cast<const uint32_t*>(node)[1];
}
inline void* cache_body(void* node) {
    return static_cast<uint8_t*>(node) + CACHE_HEAD;
}

// nodeSize includes the 8-byte head. nullptr when memory runs out.
Cache* cache_create(int nodeCount, int nodeSize, int bucketCount, KeyHashFn hash, KeyEqualFn equal,
                    CacheEvictFn onEvict, CachePreferFn prefer);
void cache_destroy(Cache* cache);
// Inserts a copy of node (nodeSize bytes; its body holds the key) with use
// count 1 and the next stamp, evicting one node first when the cache is full.
// The node in the cache, or nullptr when the table refuses it.
void* cache_insert(Cache* cache, const void* node);
// The node holding the key, its use counted; nullptr when none.
void* cache_find(Cache* cache, const void* key);
// As cache_find, without counting.
void* cache_peek(Cache* cache, const void* key);
// Removes the node, calls the eviction callback and frees the node; returns
// the callback's result.
int cache_remove(Cache* cache, void* node);
// Removes the node used least: scanning the nodes in order from the first, a
// node with a smaller use count (unsigned) takes the place of the candidate,
// and one with an equal use count and an older stamp does so only when the
// preference callback exists and accepts it.
void cache_evict(Cache* cache);
// Empties the cache: every node free, used count and stamp 0.
void cache_clear(Cache* cache);
