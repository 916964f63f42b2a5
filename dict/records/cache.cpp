// Keyed tables and the counted cache. The hash table's callbacks receive a
// 32-bit key; the key image of the call in progress is kept in g_probe and
// the table is given a dummy key. The engine uses these tables from one
// thread, and no callback calls back into a table.
#include "dict/records/cache.h"

#include <cstdlib>
#include <cstring>

namespace {

// The table calls back with only a 32-bit key, so each keyed call first stores its table and key
// image here, and probe_hash and probe_compare read them back. The pointers are borrowed and
// matter only until that call returns; the next keyed call on any table overwrites them.
struct Probe {
    const KeyedTable* table;
    const void* key;
};
Probe g_probe;

int16_t probe_hash(uint32_t) {
    int h = g_probe.table->hash(g_probe.key);
    // A hash outside 0..0x7FFF becomes -1 before the narrowing to 16 bits; otherwise 0x10005 would
    // wrap to 5 and pass for a real bucket.
    return int16_t(h >= 0 && h <= 0x7FFF ? h : -1);
}

// The sense is turned round here: equal gives true for a match, while the table gets 0.
int probe_compare(uint32_t, const void* node) {
    const auto* body = static_cast<const uint8_t*>(node) + g_probe.table->bodyOffset;
    return g_probe.table->equal(g_probe.key, body) ? 0 : 1;
}

void set_probe(const KeyedTable* table, const void* key) {
    g_probe = {table, key};
}

uint8_t* node_at(const Cache* c, int i) {
    return c->nodes + size_t(i) * c->nodeSize;
}
uint32_t& use_of(void* node) {
    return static_cast<uint32_t*>(node)[0];
}

}  // namespace

KeyedTable* keyed_create(int nodeCount, int nodeSize, int bucketCount, KeyHashFn hash,
                         KeyEqualFn equal, uint32_t bodyOffset) {
    auto* t = static_cast<KeyedTable*>(std::calloc(1, sizeof(KeyedTable)));
    if (!t)
        return nullptr;
    t->table = hash_create(nodeCount, nodeSize, bucketCount, probe_hash, probe_compare);
    if (!t->table) {
        std::free(t);
        return nullptr;
    }
    t->hash = hash;
    t->equal = equal;
    t->bodyOffset = bodyOffset;
    return t;
}

void keyed_destroy(KeyedTable* t) {
    if (!t)
        return;
    hash_destroy(t->table);
    std::free(t);
}

void* keyed_find(KeyedTable* t, const void* key) {
    set_probe(t, key);
    return hash_find(t->table, 0);
}

void* keyed_insert(KeyedTable* t, const void* key, const void* node) {
    set_probe(t, key);
    return hash_insert(t->table, 0, node);
}

void* keyed_remove(KeyedTable* t, const void* key) {
    set_probe(t, key);
    return hash_remove(t->table, 0);
}

void keyed_clear(KeyedTable* t) {
    hash_clear(t->table);
}

Cache* cache_create(int nodeCount, int nodeSize, int bucketCount, KeyHashFn hash, KeyEqualFn equal,
                    CacheEvictFn onEvict, CachePreferFn prefer) {
    // The head is read as two 32-bit words and a body must follow it, so 8 and 10 are refused and
    // 12 is the smallest size accepted.
    if (nodeSize <= int(CACHE_HEAD) || nodeSize % 4 != 0)
        return nullptr;
    auto* c = static_cast<Cache*>(std::calloc(1, sizeof(Cache)));
    if (!c)
        return nullptr;
    c->keyed = keyed_create(nodeCount, nodeSize, bucketCount, hash, equal, CACHE_HEAD);
    if (!c->keyed) {
        std::free(c);
        return nullptr;
    }
    c->capacity = nodeCount;
    c->nodes = c->keyed->table->poolBase;
    // The stride is the table's own node size, so that node_at steps through the pool as the table
    // lays it out.
    c->nodeSize = c->keyed->table->nodeSize;
    c->onEvict = onEvict;
    c->prefer = prefer;
    for (int i = 0; i < nodeCount; ++i)
        use_of(node_at(c, i)) = CACHE_FREE;
    return c;
}

void cache_destroy(Cache* c) {
    if (!c)
        return;
    keyed_destroy(c->keyed);
    std::free(c);
}

void* cache_insert(Cache* c, const void* node) {
    if (c->used >= c->capacity)
        cache_evict(c);
    // The key comes from the node's own body, the same bytes cache_remove later hashes, so both
    // reach the same bucket.
    const auto* key = static_cast<const uint8_t*>(node) + CACHE_HEAD;
    void* n = keyed_insert(c->keyed, key, node);
    if (!n)
        return nullptr;
    // These writes replace whatever head the caller's node carried into the copy.
    use_of(n) = 1;
    static_cast<uint32_t*>(n)[1] = c->nextStamp++;
    ++c->used;
    return n;
}

void* cache_peek(Cache* c, const void* key) {
    return keyed_find(c->keyed, key);
}

void* cache_find(Cache* c, const void* key) {
    void* n = keyed_find(c->keyed, key);
    if (n)
        ++use_of(n);
    return n;
}

int cache_remove(Cache* c, void* node) {
    keyed_remove(c->keyed, cache_body(node));
    // The callback runs before the node is marked free and while used still counts it.
    int r = c->onEvict ? c->onEvict(c, node) : 0;
    use_of(node) = CACHE_FREE;
    --c->used;
    return r;
}

void cache_evict(Cache* c) {
    if (c->used == 0)
        return;
    uint8_t* candidate = node_at(c, 0);
    for (int i = 1; i < c->capacity; ++i) {
        uint8_t* n = node_at(c, i);
        uint32_t u = cache_use_count(n), cu = cache_use_count(candidate);
        // With use counts 3, 1, 1 and stamps 0, 5, 2, the second node displaces the first; the
        // third ties and is older, so it wins only if prefer accepts it. Free nodes hold the
        // largest unsigned count, so they lose to a node in use and prefer is not asked about
        // them.
        if (u < cu || (u == cu && u != CACHE_FREE && cache_stamp(n) < cache_stamp(candidate) &&
                       c->prefer && c->prefer(c, n)))
            candidate = n;
    }
    if (cache_use_count(candidate) != CACHE_FREE)
        cache_remove(c, candidate);
}

// The eviction callback is not called for the nodes dropped here. Stamps can restart at 0 because
// no node in use keeps an older one.
void cache_clear(Cache* c) {
    keyed_clear(c->keyed);
    for (int i = 0; i < c->capacity; ++i)
        use_of(node_at(c, i)) = CACHE_FREE;
    c->used = 0;
    c->nextStamp = 0;
}
