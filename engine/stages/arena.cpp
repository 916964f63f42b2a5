/*
 * Hands out working memory from fixed blocks by moving a pointer forward; single allocations are
 * never freed, only a whole arena is reset. tag_work_alloc must succeed first: it obtains five
 * zeroed arrays and lays three arenas over three of them. The numbered wrappers then allocate from
 * those arenas until tag_work_free releases the arrays and empties the arenas. All of it shares
 * one global state without locking of its own.
 */
#include "engine/stages/arena.h"

#include <cstdlib>
#include <initializer_list>

#include "platform/status.h"

namespace {

struct Work {
    TagWorkArrays arrays{};
    WorkArena arenas[3]{};
};
Work g_work;

}  // namespace

void arena_init(WorkArena* arena, void* base, uint32_t capacity) {
    arena->base = static_cast<uint8_t*>(base);
    // A null base gets capacity 0, so requests for memory fail instead of handing out addresses
    // near null.
    arena->capacity = base ? capacity : 0;
    arena_reset(arena);
}

void arena_reset(WorkArena* arena) {
    arena->next = arena->base;
    arena->remaining = int32_t(arena->capacity);
}

void* arena_alloc(WorkArena* arena, uint32_t size) {
    // Sizes round up to a multiple of 4, so 5 takes 8. The sum is done in 64 bits because a size
    // near the 32-bit maximum would wrap to a small one.
    uint64_t rounded = (uint64_t(size) + 3) & ~uint64_t(3);
    if (arena->remaining < 0 || rounded > uint64_t(arena->remaining))
        return nullptr;
    uint8_t* block = arena->next;
    arena->next += rounded;
    arena->remaining -= int32_t(rounded);
    return block;
}

void* arena_alloc_aligned(WorkArena* arena, uint32_t size, uint32_t align) {
    if (align == 0 || align > 4096 || (align & (align - 1)))
        return nullptr;
    uint32_t used = uint32_t(arena->next - arena->base);
    // Alignment counts from the arena's base, not from address 0: with 12 bytes used and align 16,
    // skip is 4.
    uint32_t skip = (align - used % align) % align;
    if (arena->remaining < 0 || skip > uint32_t(arena->remaining))
        return nullptr;
    // Working on a copy means a failed request leaves the arena as it was, without losing the
    // skipped bytes.
    WorkArena trial = *arena;
    trial.next += skip;
    trial.remaining -= int32_t(skip);
    void* block = arena_alloc(&trial, size);
    if (block)
        *arena = trial;
    return block;
}

// Empties the arena: with 10 bytes left, the caller is told 8 and the odd 2 are given up until the
// next reset.
void* arena_take_rest(WorkArena* arena, uint32_t* size) {
    if (arena->remaining < 4) {
        *size = 0;
        return nullptr;
    }
    *size = uint32_t(arena->remaining) & ~3u;
    uint8_t* block = arena->next;
    arena->next += arena->remaining;
    arena->remaining = 0;
    return block;
}

int tag_work_alloc() {
    tag_work_free();
    TagWorkArrays& a = g_work.arrays;
    a.candidates = static_cast<uint8_t*>(std::calloc(TAG_CANDIDATE_BYTES, 1));
    a.phraseNodes = static_cast<uint8_t*>(std::calloc(TAG_PHRASE_NODE_ENTRIES, 8));
    a.phraseLinks = static_cast<uint8_t*>(std::calloc(TAG_PHRASE_LINK_ENTRIES, 8));
    a.children = static_cast<uint8_t*>(std::calloc(TAG_CHILD_ENTRIES, 4));
    a.positions = static_cast<uint8_t*>(std::calloc(POSITION_MAX, TAG_POSITION_SIZE));
    if (!a.candidates || !a.phraseNodes || !a.phraseLinks || !a.children || !a.positions) {
        // All or nothing: one failed array releases the others, so no arena is left over a partial
        // set.
        tag_work_free();
        return ST_NO_MEMORY;
    }
    static_assert(ARENA1_SIZE <= TAG_PHRASE_NODE_ENTRIES * 8u);
    static_assert(ARENA2_SIZE <= TAG_PHRASE_LINK_ENTRIES * 8u);
    static_assert(ARENA3_SIZE <= TAG_CHILD_ENTRIES * 4u);
    arena_init(&g_work.arenas[0], a.phraseNodes, ARENA1_SIZE);
    arena_init(&g_work.arenas[1], a.phraseLinks, ARENA2_SIZE);
    arena_init(&g_work.arenas[2], a.children, ARENA3_SIZE);
    return 0;
}

void tag_work_free() {
    TagWorkArrays& a = g_work.arrays;
    for (uint8_t** p : {&a.candidates, &a.phraseNodes, &a.phraseLinks, &a.children, &a.positions}) {
        std::free(*p);
        *p = nullptr;
    }
    // The arenas only borrow the arrays, so they are cleared along with them; otherwise they would
    // hand out freed memory.
    for (WorkArena& arena : g_work.arenas)
        arena_init(&arena, nullptr, 0);
}

const TagWorkArrays& tag_work_arrays() {
    return g_work.arrays;
}

ReadingEntry* tag_reading_table() {
    return reinterpret_cast<ReadingEntry*>(g_work.arrays.candidates);
}

// Arenas are numbered from 1; any other number gives null.
WorkArena* tag_arena(int number) {
    return number >= 1 && number <= 3 ? &g_work.arenas[number - 1] : nullptr;
}

void tag_arena1_reset() {
    arena_reset(&g_work.arenas[0]);
}
void tag_arena2_reset() {
    arena_reset(&g_work.arenas[1]);
}
void tag_arena3_reset() {
    arena_reset(&g_work.arenas[2]);
}
void* tag_arena1_alloc(uint32_t size) {
    return arena_alloc(&g_work.arenas[0], size);
}
void* tag_arena2_alloc(uint32_t size) {
    return arena_alloc(&g_work.arenas[1], size);
}
void* tag_arena3_alloc(uint32_t size) {
    return arena_alloc(&g_work.arenas[2], size);
}
void* tag_arena3_take_rest(uint32_t* size) {
    return arena_take_rest(&g_work.arenas[2], size);
}
