#include "dict/util/heap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct HeapTest : ::testing::Test {
    Heap* heap = nullptr;
    void make(uint32_t capacity) {
        heap = heap_create(capacity);
        ASSERT_NE(heap, nullptr);
    }
    ~HeapTest() override { heap_destroy(heap); }
    uint8_t* at(uint32_t offset) { return heap->base + offset; }
    uint32_t word_at(uint32_t offset) {
        uint32_t w;
        std::memcpy(&w, at(offset), 4);
        return w;
    }
};

TEST_F(HeapTest, RequestsAreRoundedToFourPlusAnEightByteHeader) {
    make(100);
    struct Case {
        uint32_t size, used, address;
    } cases[] = {{1, 12, 8}, {0, 20, 20}, {4, 32, 28}, {5, 48, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(heap_alloc(heap, c.size), at(c.address));
        EXPECT_EQ(heap->used, c.used);
    }
    // The header of the first block: length 12, in use, used length 12.
    EXPECT_EQ(word_at(0), 12u);
    EXPECT_EQ(word_at(4), 1u | 12u << 16);
}

TEST_F(HeapTest, TwoFreedNeighboursServeTheirCombinedSize) {
    make(24);
    void* a = heap_alloc(heap, 4);
    void* b = heap_alloc(heap, 4);
    EXPECT_EQ(heap_alloc(heap, 4), nullptr);
    heap_free(heap, a);
    heap_free(heap, b);
    EXPECT_EQ(heap_alloc(heap, 16), a);  // 24 bytes: both blocks as one
    EXPECT_EQ(word_at(0), 24u);
    EXPECT_EQ(heap_alloc(heap, 1), nullptr);
}

TEST_F(HeapTest, SlackBehindABlockIsSplitOff) {
    make(32);
    void* big = heap_alloc(heap, 24);  // the whole buffer
    heap_free(heap, big);
    void* small = heap_alloc(heap, 4);  // reuses it: 12 used, 20 slack
    EXPECT_EQ(small, big);
    void* second = heap_alloc(heap, 8);  // 16 bytes cut from the slack
    EXPECT_EQ(second, at(12 + 8));
    EXPECT_EQ(word_at(0), 12u);               // the first block cut back to its used length
    EXPECT_EQ(word_at(12), 20u);              // the new block keeps the rest
    EXPECT_EQ(heap_alloc(heap, 8), nullptr);  // 4 bytes of slack are left
    EXPECT_EQ(heap_alloc(heap, 0), nullptr);  // ... too few even for a header
}

TEST_F(HeapTest, SlackJoinsTheFreeBlocksBehindIt) {
    make(48);
    void* a = heap_alloc(heap, 8);  // 0..16
    void* b = heap_alloc(heap, 8);  // 16..32
    void* c = heap_alloc(heap, 8);  // 32..48
    heap_free(heap, a);
    EXPECT_EQ(heap_alloc(heap, 0), a);  // block 0 now has 8 bytes of slack
    heap_free(heap, b);
    // 8 bytes of slack + 16 free = 24 bytes for a 24-byte request.
    EXPECT_EQ(heap_alloc(heap, 16), at(8 + 8));
    EXPECT_EQ(word_at(0), 8u);
    EXPECT_EQ(word_at(8), 24u);
    EXPECT_EQ(word_at(32), 16u);  // c untouched
    (void)c;
}

TEST_F(HeapTest, RequestsBeyondSixteenBitsAreRefusedNotWrapped) {
    make(70000);
    // 65525 would round to 65528 + 8 = 65536, which a 16-bit used length
    // would store as 0: refused instead of handing out a short block.
    EXPECT_EQ(heap_alloc(heap, 65525), nullptr);
    EXPECT_EQ(heap_alloc(heap, 100000), nullptr);
    EXPECT_EQ(heap->used, 0u);
    EXPECT_NE(heap_alloc(heap, HEAP_MAX_REQUEST), nullptr);
    EXPECT_EQ(heap->used, 65532u);
}

TEST_F(HeapTest, ResetForgetsEveryBlockAndForeignAddressesAreIgnored) {
    make(40);
    heap_alloc(heap, 8);
    void* b = heap_alloc(heap, 8);
    uint8_t outside[16] = {};
    heap_free(heap, outside);
    heap_free(heap, at(40 + 8));
    EXPECT_EQ(word_at(16 + 4), 1u | 16u << 16);  // b still in use
    heap_free(heap, b);
    heap_reset(heap);
    EXPECT_EQ(heap->used, 0u);
    EXPECT_EQ(heap_alloc(heap, 32), at(8));
}

}  // namespace
