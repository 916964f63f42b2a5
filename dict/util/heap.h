// First-fit block heap inside one buffer. Blocks are cut from the front of
// the buffer with a bump mark; freed blocks are merged with their free
// neighbours and reused, and the slack behind an allocation can be split
// off. heap_reset forgets every block at once.
//
// Every block starts with an 8-byte header: block length (32-bit, header
// included), in-use flag (16-bit), used length (16-bit: header plus the
// rounded request). The caller receives the address behind the header.
#pragma once

#include <cstdint>

struct Heap {
    uint8_t* base;
    uint32_t capacity;  // bytes
    uint32_t used;      // bytes handed out from the front so far
};

// The largest request: its rounded size plus the header must fit 16 bits.
constexpr uint32_t HEAP_MAX_REQUEST = 65524;

Heap* heap_create(uint32_t capacity);  // nullptr when out of memory (nothing left allocated)
void heap_destroy(Heap* heap);
// At least size bytes, 4-aligned relative to the base; nullptr when nothing
// fits or size exceeds HEAP_MAX_REQUEST.
void* heap_alloc(Heap* heap, uint32_t size);
// Marks the block of an address from heap_alloc free; an address outside the
// heap's used area is ignored.
void heap_free(Heap* heap, void* address);
void heap_reset(Heap* heap);
