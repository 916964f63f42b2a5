/*
 * Checks a fixed-size hashed cache: counting of uses, choice of the record to evict, and clearing.
 * The fixture builds a cache over small Body records and passes it callbacks for hashing,
 * comparing, evicting and preferring. Evicted keys are collected in the global g_evicted, which
 * tests compare with the expected victims. A test must call make() before insert() or find().
 */
#include "dict/records/cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Nodes: use count, stamp, key, a flag the preference callback reads.
struct Body {
    uint32_t key;
    uint32_t preferable;
};

// The modulus matches the 7 buckets given to cache_create, keeping results in 0 to 6.
int hash_key(const void* key) {
    return int(static_cast<const Body*>(key)->key % 7);
}
bool equal_key(const void* key, const void* body) {
    return static_cast<const Body*>(key)->key == static_cast<const Body*>(body)->key;
}
std::vector<uint32_t> g_evicted;
int record_eviction(Cache*, void* node) {
    g_evicted.push_back(static_cast<Body*>(cache_body(node))->key);
    return 0;
}
bool prefer_flagged(Cache*, const void* node) {
    return reinterpret_cast<const Body*>(static_cast<const uint8_t*>(node) + CACHE_HEAD)
               ->preferable != 0;
}

class CountedCache : public ::testing::Test {
protected:
    // The ties test leaves cache_ null, so cache_destroy must accept null. The list is cleared
    // last, dropping whatever destruction may have logged.
    void TearDown() override {
        cache_destroy(cache_);
        g_evicted.clear();
    }
    void make(int nodes, CachePreferFn prefer) {
        cache_ = cache_create(nodes, CACHE_HEAD + sizeof(Body), 7, hash_key, equal_key,
                              record_eviction, prefer);
        ASSERT_NE(cache_, nullptr);
    }
    void* insert(uint32_t key, bool preferable = false) {
        // The head stays zero; the cache sets count and stamp in its own node.
        uint8_t node[CACHE_HEAD + sizeof(Body)] = {};
        Body b{key, preferable ? 1u : 0u};
        std::memcpy(node + CACHE_HEAD, &b, sizeof b);
        return cache_insert(cache_, node);
    }
    void* find(uint32_t key) {
        Body b{key, 0};
        return cache_find(cache_, &b);
    }
    Cache* cache_ = nullptr;
};

TEST_F(CountedCache, FindCountsPeekDoesNot) {
    make(4, nullptr);
    void* n = insert(10);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(cache_use_count(n), 1u);
    EXPECT_EQ(find(10), n);
    EXPECT_EQ(cache_use_count(n), 2u);
    Body probe{10, 0};
    EXPECT_EQ(cache_peek(cache_, &probe), n);
    EXPECT_EQ(cache_use_count(n), 2u);
    EXPECT_EQ(find(11), nullptr);
    // Stamps count insertions from 0; the finds and the peek before this took none.
    EXPECT_EQ(cache_stamp(insert(11)), 1u);
}

TEST_F(CountedCache, FullCacheEvictsTheLeastUsed) {
    make(3, nullptr);
    insert(1);
    insert(2);
    insert(3);
    find(1);
    find(3);
    // Use counts are now 2, 1 and 2, so key 2 goes.
    insert(4);
    EXPECT_EQ(g_evicted, std::vector<uint32_t>{2});
    EXPECT_EQ(find(2), nullptr);
    EXPECT_EQ(cache_->used, 3);
}

// Node 0 holds the newest of two equally used records: without a preference
// the first node goes; with one, the older goes when the callback accepts it.
TEST_F(CountedCache, TiesFollowThePreference) {
    struct Case {
        CachePreferFn prefer;
        bool olderPreferable;
        uint32_t evicted;
    } cases[] = {{nullptr, true, 3}, {prefer_flagged, true, 2}, {prefer_flagged, false, 3}};
    for (const Case& c : cases) {
        make(2, c.prefer);
        void* first = insert(1);
        insert(2, c.olderPreferable);
        // Frees node 0. Key 3 then lands there with stamp 2, against stamp 1 for key 2, both used
        // once.
        cache_remove(cache_, first);
        g_evicted.clear();
        ASSERT_EQ(insert(3), first);  // node 0 again, with a newer stamp
        cache_evict(cache_);
        EXPECT_EQ(g_evicted, std::vector<uint32_t>{c.evicted});
        cache_destroy(cache_);
        // Keeps TearDown from destroying the same cache again.
        cache_ = nullptr;
        g_evicted.clear();
    }
}

TEST_F(CountedCache, ClearFreesEveryNode) {
    make(2, nullptr);
    insert(1);
    insert(2);
    cache_clear(cache_);
    EXPECT_EQ(cache_->used, 0);
    EXPECT_EQ(find(1), nullptr);
    cache_evict(cache_);  // nothing to evict
    // Neither clearing nor evicting from an empty cache calls the eviction callback.
    EXPECT_TRUE(g_evicted.empty());
    EXPECT_EQ(cache_stamp(insert(5)), 0u);
}

}  // namespace
