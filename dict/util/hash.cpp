/*
 * Stores fixed-size records by 32-bit key in chains of node indexes over a preallocated pool.
 * Inserting takes a node from the pool's bitmap, copies the record and links the node at the head
 * of its bucket; removing unlinks it and clears its bit. The node's address and its index are
 * converted into each other through poolBase and nodeSize, so the pool must not move while the
 * table lives. Equal keys may coexist, the newest hiding the older ones.
 */
#include "dict/util/hash.h"

#include "dict/util/misc.h"

#include <cstdlib>
#include <cstring>

NodePool* pool_create(int count, int size) {
    // The size limit keeps the rounded size within 16 bits: 0xFFFC stays as it is, but 0xFFFD
    // would round up to 0x10000 and be stored as 0.
    if (count <= 0 || count > 0xFFFF || size <= 0 || size > 0xFFFC)
        return nullptr;
    auto* pool = static_cast<NodePool*>(std::calloc(1, sizeof(NodePool)));
    if (pool == nullptr)
        return nullptr;
    // Rounds up to a multiple of 4, so 10 becomes 12. Likewise 33 nodes need 2 bitmap words below.
    pool->size = static_cast<uint16_t>((size + 3) & ~3);
    pool->count = static_cast<uint16_t>(count);
    pool->wordCount = static_cast<uint16_t>((count + 31) / 32);
    pool->base = static_cast<uint8_t*>(std::calloc(count, pool->size));
    pool->bitmap = static_cast<uint32_t*>(std::calloc(pool->wordCount, sizeof(uint32_t)));
    if (pool->base == nullptr || pool->bitmap == nullptr) {
        // The pool was zero-filled, so whichever array is missing is null and freeing it does
        // nothing.
        pool_destroy(pool);
        return nullptr;
    }
    return pool;
}

void pool_destroy(NodePool* pool) {
    if (pool == nullptr)
        return;
    std::free(pool->base);
    std::free(pool->bitmap);
    std::free(pool);
}

void* pool_alloc(NodePool* pool) {
    if (pool->used >= pool->count || pool->wordCount == 0)
        return nullptr;
    for (int w = 0; w < pool->wordCount; ++w) {
        if (pool->bitmap[w] == 0xFFFFFFFFu)
            continue;
        // The last word may have bits beyond count. They are never handed out: used < count means
        // a lower bit is still free, and the lowest is taken first. If word 1 has its three low
        // bits set, bit 3 is taken, which is node 35.
        int bit = utl_trailing_ones(pool->bitmap[w]);
        pool->bitmap[w] |= 1u << bit;
        ++pool->used;
        return pool->base + static_cast<size_t>(w * 32 + bit) * pool->size;
    }
    return nullptr;
}

void pool_free(NodePool* pool, void* node) {
    // An address below base wraps to a huge offset, so the test below compares the addresses as
    // well as the index. The division also maps an address within a node to that node.
    auto offset = reinterpret_cast<uintptr_t>(node) - reinterpret_cast<uintptr_t>(pool->base);
    size_t index = offset / pool->size;
    // An address outside the pool, or a node already free, would corrupt the
    // bitmap or the count: it is ignored.
    if (reinterpret_cast<uintptr_t>(node) < reinterpret_cast<uintptr_t>(pool->base) ||
        index >= pool->count)
        return;
    uint32_t mask = 1u << (index % 32);
    if ((pool->bitmap[index / 32] & mask) == 0)
        return;
    pool->bitmap[index / 32] &= ~mask;
    --pool->used;
}

void pool_reset(NodePool* pool) {
    std::memset(pool->bitmap, 0, pool->wordCount * sizeof(uint32_t));
    pool->used = 0;
}

HashTable* hash_create(int nodeCount, int nodeSize, int bucketCount, HashFn hash,
                       HashCompareFn compare) {
    // Node indexes are kept as int16_t with -1 as the end mark, which limits the count to 32767.
    if (nodeCount <= 0 || nodeCount > INT16_MAX || bucketCount <= 0 || bucketCount > INT16_MAX)
        return nullptr;
    auto* table = static_cast<HashTable*>(std::calloc(1, sizeof(HashTable)));
    if (table == nullptr)
        return nullptr;
    table->buckets = static_cast<int16_t*>(std::malloc(bucketCount * sizeof(int16_t)));
    table->links = static_cast<int16_t*>(std::malloc(nodeCount * sizeof(int16_t)));
    table->pool = pool_create(nodeCount, nodeSize);
    if (table->buckets == nullptr || table->links == nullptr || table->pool == nullptr) {
        hash_destroy(table);
        return nullptr;
    }
    for (int i = 0; i < bucketCount; ++i)
        table->buckets[i] = -1;
    for (int i = 0; i < nodeCount; ++i)
        table->links[i] = -1;
    table->poolBase = table->pool->base;
    table->hash = hash;
    table->compare = compare;
    table->bucketCount = static_cast<int16_t>(bucketCount);
    table->nodeCount = static_cast<int16_t>(nodeCount);
    table->nodeSize = table->pool->size;
    // Records are copied at the size asked for, while nodes are spaced at the rounded one: with
    // nodeSize 10, nodes lie 12 bytes apart and 10 bytes are copied.
    table->recordSize = static_cast<uint32_t>(nodeSize);
    return table;
}

void hash_destroy(HashTable* table) {
    if (table == nullptr)
        return;
    pool_destroy(table->pool);
    std::free(table->links);
    std::free(table->buckets);
    std::free(table);
}

namespace {

uint8_t* node_at(const HashTable* table, int index) {
    return table->poolBase + static_cast<size_t>(index) * table->nodeSize;
}

// The bucket of a key, or -1 when the callback answers out of range.
int bucket_of(const HashTable* table, uint32_t key) {
    // The callback's answer is checked here because it is used directly as an index into buckets.
    int h = table->hash(key);
    return h >= 0 && h < table->bucketCount ? h : -1;
}

}  // namespace

void* hash_find(HashTable* table, uint32_t key) {
    int h = bucket_of(table, key);
    if (h < 0)
        return nullptr;
    int i = table->buckets[h];
    if (i < 0 || i >= table->nodeCount)
        return nullptr;
    while (table->compare(key, node_at(table, i)) != 0) {
        i = table->links[i];
        if (i < 0)
            return nullptr;
    }
    return node_at(table, i);
}

void* hash_insert(HashTable* table, uint32_t key, const void* record) {
    auto* node = static_cast<uint8_t*>(pool_alloc(table->pool));
    if (node == nullptr)
        return nullptr;
    int h = bucket_of(table, key);
    if (h < 0) {
        // The node was taken before the key was hashed, so it has to go back, or the pool would
        // lose it.
        pool_free(table->pool, node);
        return nullptr;
    }
    // The record may be a node just removed, which the pool hands out again.
    std::memmove(node, record, table->recordSize);
    auto index = static_cast<int16_t>((node - table->poolBase) / table->nodeSize);
    // The new node points to the old head before it becomes the head; the other order would lose
    // the chain. An older node with the same key stays behind it and is found again once this one
    // is removed.
    table->links[index] = table->buckets[h];
    table->buckets[h] = index;
    return node;
}

void* hash_remove(HashTable* table, uint32_t key) {
    int h = bucket_of(table, key);
    if (h < 0)
        return nullptr;
    int prev = -1;
    int i = table->buckets[h];
    while (i >= 0 && i < table->nodeCount) {
        uint8_t* node = node_at(table, i);
        if (table->compare(key, node) == 0) {
            // Without a predecessor the node is the head, so the bucket itself has to point to the
            // next one.
            if (prev < 0)
                table->buckets[h] = table->links[i];
            else
                table->links[prev] = table->links[i];
            pool_free(table->pool, node);
            return node;
        }
        prev = i;
        i = table->links[i];
    }
    return nullptr;
}

void hash_clear(HashTable* table) {
    // The links keep old values, but no chain reaches them: hash_insert sets a node's link before
    // the bucket points to it.
    for (int i = 0; i < table->bucketCount; ++i)
        table->buckets[i] = -1;
    pool_reset(table->pool);
}
