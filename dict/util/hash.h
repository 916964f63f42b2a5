// A hash table over a fixed pool of equal-sized nodes. Chains are 16-bit
// node indexes, so nothing is allocated after creation and a table holds at
// most 32767 nodes and buckets. Keys are 32-bit values; a caller whose key is
// an object's address registers the object in a HandleTable (handle.h) and
// uses the id as the key.
#pragma once

#include <cstdint>

// Node pool: count nodes of one size (rounded up to a multiple of 4), with a
// bitmap of the nodes taken. Bit b of word w is set while node w * 32 + b is
// taken; the lowest free node is always handed out first.
struct NodePool {
    uint8_t* base;     // count * size bytes, zero-filled at creation
    uint32_t* bitmap;  // wordCount words
    uint16_t size;     // node size, a multiple of 4
    uint16_t count;
    uint16_t used;
    uint16_t wordCount;
};

NodePool* pool_create(int count, int size);  // nullptr when out of memory or a bad size
void pool_destroy(NodePool* pool);
void* pool_alloc(NodePool* pool);            // nullptr when every node is taken
void pool_free(NodePool* pool, void* node);  // a node not taken from this pool is ignored
void pool_reset(NodePool* pool);

// The hash callback maps a key to a bucket index; an index outside
// 0 .. bucketCount - 1 makes find and insert fail. The compare callback
// returns 0 when the node holds the key.
using HashFn = int16_t (*)(uint32_t key);
using HashCompareFn = int (*)(uint32_t key, const void* node);

struct HashTable {
    int16_t* buckets;  // bucketCount node indexes, -1 for an empty bucket
    int16_t* links;    // nodeCount: the next node of the same bucket, -1 at the end
    NodePool* pool;
    uint8_t* poolBase;  // node i lies at poolBase + i * nodeSize
    HashFn hash;
    HashCompareFn compare;
    int16_t bucketCount;
    int16_t nodeCount;
    uint32_t nodeSize;    // the pool's rounded size
    uint32_t recordSize;  // the size asked for: the bytes copied from a record
};

// Creates a table of nodeCount nodes of nodeSize bytes over bucketCount
// buckets; nullptr (nothing left allocated) when memory runs out or a count
// is not positive.
HashTable* hash_create(int nodeCount, int nodeSize, int bucketCount, HashFn hash,
                       HashCompareFn compare);
void hash_destroy(HashTable* table);
// The newest node of the key's chain that holds the key, or nullptr.
void* hash_find(HashTable* table, uint32_t key);
// Copies the record into a free node put at the head of the key's chain and
// returns the node; nullptr when the pool is full or the key hashes out of range.
void* hash_insert(HashTable* table, uint32_t key, const void* record);
// Unlinks the newest node that holds the key and returns it to the pool; its
// bytes stay readable until the next insertion. nullptr when none matches.
void* hash_remove(HashTable* table, uint32_t key);
// Empties every chain and the pool; the nodes' bytes are not touched.
void hash_clear(HashTable* table);
