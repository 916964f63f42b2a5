// The stages' work memory: five zero-filled arrays that stage 2 works in, and
// three bump arenas carved over three of them, which the later stages of the
// same unit reuse (parser scratch, parse area, transfer areas, alternatives).
// Nothing is allocated per unit: the arrays are allocated once at engine load.
//
// An arena hands out blocks from its front and has no free; a reset gives
// everything back at once. What an arena holds belongs to the unit being
// translated: the next unit's stage 2 overwrites it.
#pragma once

#include <cstdint>

#include "engine/stages/records.h"

struct WorkArena {
    uint8_t* base;
    uint32_t capacity;
    uint8_t* next;      // next free byte
    int32_t remaining;  // bytes not yet handed out
};

// Sets the arena over capacity bytes at base and resets it.
void arena_init(WorkArena* arena, void* base, uint32_t capacity);
// next = base, remaining = capacity.
void arena_reset(WorkArena* arena);
// A block of size rounded up to a multiple of 4, or null (nothing changes)
// when that exceeds what remains.
void* arena_alloc(WorkArena* arena, uint32_t size);
// As arena_alloc, the block starting at a multiple of align (a power of two,
// at most 4096) from the base; the bytes skipped to get there count as used.
void* arena_alloc_aligned(WorkArena* arena, uint32_t size, uint32_t align);
// All that remains, rounded down to a multiple of 4, into *size; the arena is
// then empty. Null and size 0 when fewer than 4 bytes remain.
void* arena_take_rest(WorkArena* arena, uint32_t* size);

// count records of T, aligned for T: null when they do not fit.
template <class T>
T* arena_alloc_array(WorkArena* arena, uint32_t count) {
    uint64_t bytes = uint64_t(count) * sizeof(T);
    if (bytes > UINT32_MAX)
        return nullptr;
    return static_cast<T*>(arena_alloc_aligned(arena, uint32_t(bytes), alignof(T)));
}

// --- Stage 2's work arrays and the three arenas over them ------------------
constexpr int TAG_PHRASE_NODE_ENTRIES = 32768;  // 8 bytes each, under arena 1
constexpr int TAG_PHRASE_LINK_ENTRIES = 49152;  // 8 bytes each, under arena 2
constexpr int TAG_CHILD_ENTRIES = 65536;        // 4 bytes each, under arena 3
constexpr int TAG_CANDIDATE_SIZE = 16;          // bytes of a lattice candidate
constexpr int TAG_POSITION_SIZE = 14;           // bytes of a lattice position
constexpr uint32_t ARENA1_SIZE = 0x40000;
constexpr uint32_t ARENA2_SIZE = 0x60000;
constexpr uint32_t ARENA3_SIZE = 0x40000;
// Bytes of the candidate array: READING_MAX entries of stage 2's candidates,
// later of the reading table, whichever record is larger.
constexpr uint32_t TAG_CANDIDATE_BYTES =
    READING_MAX *
    uint32_t(sizeof(ReadingEntry) > TAG_CANDIDATE_SIZE ? sizeof(ReadingEntry) : TAG_CANDIDATE_SIZE);

struct TagWorkArrays {
    uint8_t* candidates;  // TAG_CANDIDATE_BYTES; the reading table of stages 3 and 4
    uint8_t* phraseNodes;
    uint8_t* phraseLinks;
    uint8_t* children;
    uint8_t* positions;  // POSITION_MAX x TAG_POSITION_SIZE
};

// Allocates the five arrays zero-filled and sets the arenas over them: 0, or
// -1000 with none kept. Arrays allocated before are freed first.
int tag_work_alloc();
// Frees the arrays; the arenas are then empty and hand out nothing.
void tag_work_free();
// The arrays (all null when not allocated).
const TagWorkArrays& tag_work_arrays();
ReadingEntry* tag_reading_table();  // READING_MAX entries over the candidate array

void tag_arena1_reset();
void tag_arena2_reset();
void tag_arena3_reset();
void* tag_arena1_alloc(uint32_t size);
void* tag_arena2_alloc(uint32_t size);
void* tag_arena3_alloc(uint32_t size);
void* tag_arena3_take_rest(uint32_t* size);
WorkArena* tag_arena(int number);  // 1, 2 or 3; null otherwise
