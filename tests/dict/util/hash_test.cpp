/*
 * Checks a hash table whose nodes come from a fixed pool, the handle table that gives objects
 * 32-bit ids, and the pool itself. An insertion copies the caller's record into a pool node and
 * files it under the bucket the hash callback returns; the compare callback then decides which
 * node of that bucket matches. Removal gives the node back to the pool, so pool order decides
 * which address is handed out next. The tests pin down that order, the refusals and the copying.
 */
#include "dict/util/hash.h"
#include "dict/util/handle.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A node of the dictionary layer's shape: 12 bytes, keyed by its first word.
struct Node {
    uint32_t key;
    uint32_t a;
    uint32_t b;
};

// With 7 buckets the keys 1, 8, 15 and 22 all leave remainder 1 and collide.
constexpr int kBuckets = 7;

// Keys from 1000 upward hash to (key - 1000), which lets a test reach
// bucket indexes outside the table.
int16_t hash_mod(uint32_t key) {
    // Key 1000 + 0xFFFF gives 65535, which the cast narrows to -1. Keys below 1000 stay within 0
    // to 6.
    return static_cast<int16_t>(key >= 1000 ? static_cast<int>(key) - 1000 : key % kBuckets);
}

// Zero means equal, as with strcmp.
int compare_key(uint32_t key, const void* node) {
    return static_cast<const Node*>(node)->key == key ? 0 : 1;
}

struct HashTest : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so a test starts with an empty table
    // of four nodes.
    HashTable* table = hash_create(4, sizeof(Node), kBuckets, hash_mod, compare_key);
    ~HashTest() override { hash_destroy(table); }

    // The record is a local that dies on return, so the result has to point to the table's own
    // copy.
    Node* insert(uint32_t key, uint32_t a) {
        Node n{key, a, 0};
        return static_cast<Node*>(hash_insert(table, key, &n));
    }
    Node* find(uint32_t key) { return static_cast<Node*>(hash_find(table, key)); }
};

TEST_F(HashTest, BucketOutOfRangeFailsFindInsertAndRemove) {
    ASSERT_NE(table, nullptr);
    // Buckets 7 (one past the end), 32767 and -1 (0xFFFF as a 16-bit value).
    for (uint32_t key : {1000u + kBuckets, 1000u + 32767u, 1000u + 0xFFFFu}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(insert(key, 1), nullptr);
        EXPECT_EQ(find(key), nullptr);
        EXPECT_EQ(hash_remove(table, key), nullptr);
    }
    // The refused insertions gave their nodes back: all four still fit.
    EXPECT_EQ(table->pool->used, 0);
    for (uint32_t key = 0; key < 4; ++key)
        EXPECT_NE(insert(key, key), nullptr);
}

TEST_F(HashTest, EqualKeysAreFoundAndRemovedNewestFirst) {
    // Both nodes have key 3; the second field, 1 or 2, tells them apart.
    Node* older = insert(3, 1);
    Node* newer = insert(3, 2);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(find(3), newer);
    EXPECT_EQ(hash_remove(table, 3), newer);
    EXPECT_EQ(newer->a, 2u);  // still readable until the next insertion
    EXPECT_EQ(find(3), older);
    EXPECT_EQ(hash_remove(table, 3), older);
    EXPECT_EQ(find(3), nullptr);
    EXPECT_EQ(hash_remove(table, 3), nullptr);
}

TEST_F(HashTest, RemovingInsideAChainKeepsTheOtherNodes) {
    // 1, 8 and 15 share bucket 1; 8 sits in the middle of the chain.
    insert(1, 10);
    insert(8, 80);
    insert(15, 150);
    EXPECT_NE(hash_remove(table, 8), nullptr);
    EXPECT_EQ(find(8), nullptr);
    ASSERT_NE(find(1), nullptr);
    EXPECT_EQ(find(1)->a, 10u);
    ASSERT_NE(find(15), nullptr);
    EXPECT_EQ(find(15)->a, 150u);
    // 22 % 7 is 1, so the search passes the nodes of 1 and 15 and must stop at the end of the
    // chain.
    EXPECT_EQ(find(22), nullptr);  // same bucket, never inserted
}

TEST_F(HashTest, FullPoolRefusesAndClearEmptiesEverything) {
    for (uint32_t key = 0; key < 4; ++key)
        ASSERT_NE(insert(key, key), nullptr);
    // Bucket 4 is still empty here; the refusal comes from the pool, whose four nodes are taken.
    EXPECT_EQ(insert(4, 4), nullptr);
    hash_clear(table);
    EXPECT_EQ(table->pool->used, 0);
    for (uint32_t key = 0; key < 4; ++key)
        EXPECT_EQ(find(key), nullptr);
    // Four new keys fit only if clearing gave back all four nodes, not just emptied the buckets.
    for (uint32_t key = 10; key < 14; ++key)
        EXPECT_NE(insert(key, key), nullptr);
}

TEST_F(HashTest, ARemovedNodeCanBeInsertedAgainFromItsOwnBytes) {
    Node* node = insert(5, 55);
    void* removed = hash_remove(table, 5);
    ASSERT_EQ(removed, node);
    // The pool hands out the same node again, so source and destination of the copy are one
    // address. The bytes must survive that, which the value 55 confirms.
    EXPECT_EQ(hash_insert(table, 5, removed), node);
    EXPECT_EQ(find(5)->a, 55u);
}

int16_t hash_first_byte(uint32_t key) {
    return static_cast<int16_t>(key % 3);
}
// The key is the record's first byte, which is why the test sets record[0] to the key 2.
int compare_first_byte(uint32_t key, const void* node) {
    return *static_cast<const unsigned char*>(node) == key ? 0 : 1;
}

TEST(HashRecordSize, CopiesOnlyTheRecordSizeAskedFor) {
    // Nodes are rounded up to 12 bytes, but a record has 10: reading 12
    // would run past it (the address sanitizer reports that).
    HashTable* table = hash_create(2, 10, 3, hash_first_byte, compare_first_byte);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->nodeSize, 12u);
    // A heap block of exactly 10 bytes puts any longer read outside the allocation, where the
    // sanitizer can see it.
    auto* record = new unsigned char[10];
    std::memset(record, 0x42, 10);
    record[0] = 2;
    auto* node = static_cast<unsigned char*>(hash_insert(table, 2, record));
    ASSERT_NE(node, nullptr);
    // The comparison stops at 10 bytes because the node's last two are padding with no promised
    // value.
    EXPECT_EQ(std::memcmp(node, record, 10), 0);
    delete[] record;
    hash_destroy(table);
}

TEST(HashCreate, RefusesCountsOutsideTheSixteenBitRange) {
    // Each row has one bad argument and two good ones. 32768 is one more than a signed 16-bit
    // integer can hold.
    struct Case {
        int nodes, size, buckets;
    } cases[] = {{0, 8, 7}, {-1, 8, 7}, {4, 8, 0}, {32768, 8, 7}, {4, 8, 32768}, {4, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodes << " " << c.size << " " << c.buckets);
        EXPECT_EQ(hash_create(c.nodes, c.size, c.buckets, hash_mod, compare_key), nullptr);
    }
}

// Objects keyed by their identity: the key is the object's handle id, which
// fits the 32-bit key on a 64-bit system.
struct Word {
    const char* text;
};
// The compare callback receives just a key and a node, so it has to reach the handle table through
// a global.
HandleTable* g_handles = nullptr;
int16_t hash_handle(uint32_t id) {
    return static_cast<int16_t>(id % 5);
}
int compare_handle(uint32_t id, const void* node) {
    Word* stored;
    // The node holds the bytes of a pointer; memcpy reads them without assuming the node is
    // aligned for one.
    std::memcpy(&stored, node, sizeof stored);
    // The id is resolved at lookup time, so an entry is found by its id only while that handle is
    // still live.
    return stored == hnd_get(g_handles, id) ? 0 : 1;
}

TEST(HashWithHandles, ObjectIdentityKeysWorkThroughHandleIds) {
    g_handles = hnd_create(8);
    HashTable* table = hash_create(4, sizeof(Word*), 5, hash_handle, compare_handle);
    ASSERT_NE(table, nullptr);
    Word one{"one"}, two{"two"};
    uint32_t id1 = hnd_add(g_handles, &one);
    uint32_t id2 = hnd_add(g_handles, &two);
    Word* p1 = &one;
    Word* p2 = &two;
    // The record is the pointer itself, hence the address of p1 and a record size of
    // sizeof(Word*).
    hash_insert(table, id1, &p1);
    hash_insert(table, id2, &p2);
    Word* found;
    std::memcpy(&found, hash_find(table, id2), sizeof found);
    EXPECT_EQ(found, &two);
    std::memcpy(&found, hash_find(table, id1), sizeof found);
    EXPECT_EQ(found, &one);
    hash_destroy(table);
    hnd_destroy(g_handles);
}

TEST(HandleTable, IdsStartAtOneAndReleasedIdsAreReusedLowestFirst) {
    HandleTable* t = hnd_create(3);
    ASSERT_NE(t, nullptr);
    int a, b, c, d;
    EXPECT_EQ(hnd_add(t, &a), 1u);
    EXPECT_EQ(hnd_add(t, &b), 2u);
    EXPECT_EQ(hnd_add(t, &c), 3u);
    EXPECT_EQ(hnd_add(t, &d), 0u);  // full
    EXPECT_EQ(hnd_get(t, 2), &b);
    hnd_release(t, 2);
    hnd_release(t, 2);  // a second release changes nothing
    EXPECT_EQ(t->used, 2u);
    EXPECT_EQ(hnd_get(t, 2), nullptr);
    EXPECT_EQ(hnd_add(t, &d), 2u);
    EXPECT_EQ(hnd_add(t, nullptr), 0u);
    // Ids run from 1 to the capacity 3, so 0 and 4 are the nearest values outside the range.
    for (uint32_t bad : {0u, 4u, 0xFFFFFFFFu})
        EXPECT_EQ(hnd_get(t, bad), nullptr);
    hnd_clear(t);
    EXPECT_EQ(hnd_get(t, 1), nullptr);
    EXPECT_EQ(hnd_add(t, &a), 1u);
    hnd_destroy(t);
}

TEST(NodePool, ThirtyThreeNodesUseTwoWordsAndTheThirtyFourthAllocationFails) {
    // A 6-byte node is rounded up to 8. One bit per node in 32-bit words makes 33 nodes spill a
    // single bit into a second word.
    NodePool* pool = pool_create(33, 6);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->size, 8);
    EXPECT_EQ(pool->wordCount, 2);
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(pool_alloc(pool), pool->base + i * 8) << i;
    EXPECT_EQ(pool_alloc(pool), nullptr);  // bits 33-63 of word 1 are still clear
    pool_destroy(pool);
}

TEST(NodePool, TheLowestFreeNodeIsTakenFirst) {
    NodePool* pool = pool_create(40, 4);
    ASSERT_NE(pool, nullptr);
    for (int i = 0; i < 40; ++i)
        pool_alloc(pool);
    // Node 35 is bit 3 of the second word and node 3 is bit 3 of the first. Freeing the higher one
    // first shows that reuse follows position, not the order of freeing.
    pool_free(pool, pool->base + 35 * 4);
    pool_free(pool, pool->base + 3 * 4);
    pool_free(pool, pool->base + 3 * 4);  // already free: the count stays right
    // 40 allocated less two distinct nodes freed leaves 38; counting the repeated free would give
    // 37.
    EXPECT_EQ(pool->used, 38);
    EXPECT_EQ(pool_alloc(pool), pool->base + 3 * 4);
    EXPECT_EQ(pool_alloc(pool), pool->base + 35 * 4);
    EXPECT_EQ(pool_alloc(pool), nullptr);
    pool_reset(pool);
    EXPECT_EQ(pool->used, 0);
    EXPECT_EQ(pool_alloc(pool), pool->base);
    pool_destroy(pool);
}

}  // namespace
