// Record store: the two record files, the sentence pool with its table of
// the records copied this sentence, and the record cache. Cached copies live
// in a block heap and are named by their offset from the heap's base.
#include "dict/records/recstore.h"

#include <cstdlib>
#include <cstring>

#include "dict/records/cache.h"
#include "dict/records/dbsfile.h"
#include "dict/util/handle.h"
#include "dict/util/heap.h"
#include "platform/status.h"

namespace {

constexpr int TABLE_NODES = 256;
// Shared by the sentence table and the record cache, since key_hash reduces ids by this one number
// for both.
constexpr int TABLE_BUCKETS = 511;
constexpr uint32_t MEMORY_HANDLES = 4096;

// A record of this sentence: (kind, id) and its offset in the pool.
struct PoolNode {
    int32_t kind;
    uint32_t id;
    uint32_t offset;
};
// A node of the record cache behind the use count and stamp.
struct CacheBody {
    int32_t kind;
    uint32_t id;
    uint32_t heapOffset;
    uint32_t sentence;  // sentence counter when first cached
};
struct RecordKey {
    int32_t kind;
    uint32_t id;
};

// The one state behind all functions here. A table means that the pool is ready, and cache and
// heap are either both present or both null. The pool is freed here only when ownPool is set.
struct Store {
    DbsFile* main = nullptr;
    DbsFile* second = nullptr;
    uint8_t header[DBS_HEADER_SIZE] = {};
    uint8_t* poolBase = nullptr;
    uint32_t poolCapacity = 0;
    // Grows by rounded record sizes only, so each record starts at a multiple of 4 from the base.
    uint32_t poolUsed = 0;
    bool ownPool = false;
    KeyedTable* table = nullptr;  // exists with the pool
    HandleTable* memory = nullptr;
    Cache* cache = nullptr;
    Heap* heap = nullptr;
    uint32_t sentence = 0;
    DicRecordReader reader = nullptr;
    const DicCompanionCache* companion = nullptr;
    // Records are read here first because their size is known only after reading; the pool then
    // gets just the rounded size.
    uint8_t fetch[REC_MAX_SIZE];
};
Store g;

// The kind is left out, so equal ids of different kinds share a bucket and key_equal tells them
// apart. Id 1000 goes to bucket 489.
int key_hash(const void* key) {
    return int(static_cast<const RecordKey*>(key)->id % TABLE_BUCKETS);
}

// Pool nodes and cache bodies both begin with kind and id.
bool key_equal(const void* key, const void* body) {
    const auto* k = static_cast<const RecordKey*>(key);
    RecordKey b;
    std::memcpy(&b, body, sizeof b);
    return k->kind == b.kind && k->id == b.id;
}

CacheBody body_of(const void* node) {
    CacheBody b;
    std::memcpy(&b, static_cast<const uint8_t*>(node) + CACHE_HEAD, sizeof b);
    return b;
}

// Gives the evicted record's heap block back; without it the retry loop in cache_record would gain
// no room.
int evict_copy(Cache*, void* node) {
    heap_free(g.heap, g.heap->base + body_of(node).heapOffset);
    return 0;
}

// Among equally used records, one first cached in an earlier sentence goes first.
bool prefer_older_sentence(Cache*, const void* node) {
    return body_of(node).sentence != g.sentence;
}

// Bit 0x4 must be set and 0x10 clear, so 0x14 is not a text kind.
bool is_text_kind(int kind) {
    return (kind & 0x4) && !(kind & 0x10) && kind != DIC_KIND_CHOSEN;
}

// Reads (kind, id) from its dictionary into buffer: true when read.
bool read_record(int kind, uint32_t id, uint8_t* buffer) {
    if (kind == DIC_KIND_MAIN || kind == DIC_KIND_SECOND) {
        DbsFile* f = kind == DIC_KIND_MAIN ? g.main : g.second;
        // The id is passed on as a long, which is 32 bits wide on some platforms; larger ids would
        // turn negative there. A dictionary that is not open counts as not having the record.
        return f && id <= 0x7FFFFFFF && rec_file_read(f, long(id), buffer) > 0;
    }
    if (kind == DIC_KIND_LEARNING || (kind & DIC_KIND_USER))
        return g.reader && g.reader(kind, id, buffer) == 0 && rec_header(buffer).dataSize >= 1;
    return false;
}

// Copies a fetched record into the cache heap, evicting records until it fits.
void cache_record(int kind, uint32_t id, const uint8_t* record, int size) {
    // Caching is optional and failure is silent. Records are evicted one at a time until the block
    // fits; if the cache runs empty first, the record is simply not cached.
    void* copy = heap_alloc(g.heap, uint32_t(size));
    while (!copy && g.cache->used > 0) {
        cache_evict(g.cache);
        copy = heap_alloc(g.heap, uint32_t(size));
    }
    if (!copy)
        return;
    std::memcpy(copy, record, size_t(size));
    uint8_t node[CACHE_HEAD + sizeof(CacheBody)] = {};
    CacheBody body{kind, id, uint32_t(static_cast<uint8_t*>(copy) - g.heap->base), g.sentence};
    std::memcpy(node + CACHE_HEAD, &body, sizeof body);
    // Without a node nothing would ever name this block, so it goes back to the heap at once.
    if (!cache_insert(g.cache, node))
        heap_free(g.heap, copy);
}

}  // namespace

// The pool is set up only after the files have opened. If that fails, rec_close closes the files
// again.
int rec_open(const char* stem, const char* secondStem, uint8_t* poolBase, uint32_t poolCapacity) {
    int st = rec_open_files(stem, secondStem);
    return st != 0 ? st : rec_pool_init(poolBase, poolCapacity);
}

// Leaves the record cache, the reader and the companion alone; the caches have their own calls,
// dic_clear_cache and dic_free_caches.
void rec_close() {
    rec_file_close(g.main);
    rec_file_close(g.second);
    g.main = g.second = nullptr;
    std::memset(g.header, 0, sizeof g.header);
    keyed_destroy(g.table);
    g.table = nullptr;
    hnd_destroy(g.memory);
    g.memory = nullptr;
    // A pool supplied by the caller stays the caller's. Clearing the address and the flag makes a
    // repeated close harmless.
    if (g.ownPool)
        std::free(g.poolBase);
    g.poolBase = nullptr;
    g.ownPool = false;
    g.poolCapacity = g.poolUsed = 0;
}

int rec_open_files(const char* stem, const char* secondStem) {
    rec_file_close(g.main);
    rec_file_close(g.second);
    // Cleared before the main file is tried, so that the early return leaves no pointer to a
    // closed file.
    g.second = nullptr;
    g.main = rec_file_open(stem);
    if (!g.main || rec_file_header(g.main, g.header) != 0) {
        rec_file_close(g.main);
        g.main = nullptr;
        std::memset(g.header, 0, sizeof g.header);
        return ST_FILE_OPEN;
    }
    // The second dictionary is optional: if it cannot be opened the result is still 0, and
    // requests for its records find nothing.
    if (secondStem && *secondStem)
        g.second = rec_file_open(secondStem);
    return 0;
}

int rec_pool_init(uint8_t* base, uint32_t capacity) {
    // A second call keeps the existing pool and ignores its arguments.
    if (g.table)
        return 0;
    g.table = keyed_create(TABLE_NODES, sizeof(PoolNode), TABLE_BUCKETS, key_hash, key_equal);
    g.memory = hnd_create(MEMORY_HANDLES);
    // Without a base the given capacity is ignored in favour of the default.
    if (!base) {
        capacity = REC_POOL_DEFAULT;
        base = static_cast<uint8_t*>(std::malloc(capacity));
        g.ownPool = base != nullptr;
    }
    if (!g.table || !g.memory || !base) {
        rec_close();
        return ST_NO_MEMORY;
    }
    g.poolBase = base;
    g.poolCapacity = capacity;
    g.poolUsed = 0;
    return 0;
}

const uint8_t* rec_data_header() {
    return g.header;
}

void rec_set_companion_cache(const DicCompanionCache* cache) {
    g.companion = cache;
}

void dic_init_caches() {
    // Runs on each call, even when the record cache already exists.
    if (g.companion)
        g.companion->init();
    if (g.cache)
        return;
    g.heap = heap_create(REC_CACHE_HEAP);
    g.cache = cache_create(REC_CACHE_NODES, CACHE_HEAD + sizeof(CacheBody), TABLE_BUCKETS, key_hash,
                           key_equal, evict_copy, prefer_older_sentence);
    // Half a cache is of no use, so both parts are dropped; rec_fetch then reads from the
    // dictionaries each time.
    if (!g.heap || !g.cache) {
        cache_destroy(g.cache);
        heap_destroy(g.heap);
        g.cache = nullptr;
        g.heap = nullptr;
    }
    g.sentence = 0;
}

void dic_free_caches() {
    if (g.companion)
        g.companion->free();
    cache_destroy(g.cache);
    heap_destroy(g.heap);
    g.cache = nullptr;
    g.heap = nullptr;
}

int dic_clear_cache() {
    if (g.companion)
        g.companion->clear();
    if (g.cache) {
        heap_reset(g.heap);
        cache_clear(g.cache);
    }
    g.sentence = 0;
    return 0;
}

// Ends the life of all pool addresses and text record ids, as the next records overwrite the pool
// from its start. The table has to be emptied in the same step, or its nodes would lead to
// overwritten places. Cached copies survive but now count as older; memory handles are untouched.
void dic_new_sentence() {
    if (g.table) {
        keyed_clear(g.table);
        g.poolUsed = 0;
    }
    if (g.cache)
        ++g.sentence;
}

// The kind decides what id means: a handle, an offset in the pool, or a dictionary's record
// number. Addresses from the last two routes hold until dic_new_sentence.
int dic_get_record(int kind, uint32_t id, uint8_t** out) {
    if (!g.table)
        return ST_NOT_INITIALISED;
    if (kind == DIC_KIND_MEMORY || kind == DIC_KIND_CHOSEN) {
        *out = static_cast<uint8_t*>(hnd_get(g.memory, id));
        return *out ? 0 : ST_MISSING_RECORD;
    }
    if (is_text_kind(kind)) {
        // Only a record compiled into this sentence's pool.
        if (uint64_t(id) + REC_HEADER_SIZE > g.poolUsed)
            return ST_MISSING_RECORD;
        // The id is an offset returned by dic_add_text_record. The header must lie in the used
        // part before its size can be read, and then the whole rounded record must too. The sums
        // are 64-bit so that a huge id cannot wrap round to a small one.
        int size = rec_header(g.poolBase + id).dataSize;
        if (size < 0 || uint64_t(id) + uint32_t(rec_rounded_size(size)) > g.poolUsed)
            return ST_MISSING_RECORD;
        *out = g.poolBase + id;
        return 0;
    }
    RecordKey key{kind, id};
    // Later requests in a sentence get the same copy, so a change made through one address is seen
    // through the others.
    if (auto* node = static_cast<PoolNode*>(keyed_find(g.table, &key))) {
        *out = g.poolBase + node->offset;
        return 0;
    }
    int size = rec_fetch(kind, id, g.fetch);
    if (size == 0)
        return ST_MISSING_RECORD;
    // The used size never exceeds the capacity, so the subtraction cannot wrap. With 100 bytes, 60
    // of them used, a record of 44 is refused and the pool stays unchanged.
    if (uint32_t(size) > g.poolCapacity - g.poolUsed)
        return ST_CAPACITY;
    uint8_t* at = g.poolBase + g.poolUsed;
    std::memcpy(at, g.fetch, size_t(size));
    PoolNode node{kind, id, g.poolUsed};
    g.poolUsed += uint32_t(size);
    keyed_insert(g.table, &key, &node);  // a full table only costs a later copy
    *out = at;
    return 0;
}

// Builds directly in the free end of the pool and claims the space only on success, so a failed
// build is overwritten by the next record. With 200 bytes used, a record of 100 gets id 200 and
// the next one starts at 300.
int dic_add_text_record(const char* headword, int kindByte, const char* const* lines, int count) {
    if (!g.table)
        return ST_NOT_INITIALISED;
    uint32_t room = g.poolCapacity - g.poolUsed;
    int size = dic_build_record(headword, kindByte, lines, count, g.poolBase + g.poolUsed,
                                room > 0x7FFFFFFF ? 0x7FFFFFFF : int(room));
    if (size < 0)
        return size;
    int offset = int(g.poolUsed);
    g.poolUsed += uint32_t(size);
    return offset;
}

// Gives 0 when there is no handle table, that is, before rec_pool_init or after rec_close.
uint32_t dic_memory_record_id(uint8_t* record) {
    return g.memory ? hnd_add(g.memory, record) : 0;
}

void dic_memory_record_release(uint32_t id) {
    if (g.memory)
        hnd_release(g.memory, id);
}

// Returns the rounded size, or 0 for a missing, unreadable or invalid record alike. buffer needs
// REC_MAX_SIZE bytes.
int rec_fetch(int kind, uint32_t id, uint8_t* buffer) {
    if (kind < 0)
        return 0;
    RecordKey key{kind, id};
    if (g.cache) {
        if (void* node = cache_find(g.cache, &key)) {
            // Copies were validated before they entered the cache, so they are not checked again.
            const uint8_t* copy = g.heap->base + body_of(node).heapOffset;
            int size = rec_rounded_size(rec_header(copy).dataSize);
            std::memcpy(buffer, copy, size_t(size));
            return size;
        }
    }
    if (!read_record(kind, id, buffer) || rec_validate(buffer) != 0)
        return 0;
    int dataSize = rec_header(buffer).dataSize;
    int size = rec_rounded_size(dataSize);
    // Clears what an earlier record may have left behind the data, so that the pool and the cache
    // receive defined bytes up to the rounded size.
    std::memset(buffer + REC_HEADER_SIZE + dataSize, 0, size_t(size - REC_HEADER_SIZE - dataSize));
    if (g.cache)
        cache_record(kind, id, buffer, size);
    return size;
}

// With a null reader, learning and user records count as missing unless the cache still holds
// them.
void rec_set_dictionary_reader(DicRecordReader reader) {
    g.reader = reader;
}
