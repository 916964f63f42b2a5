/*
 * Hands out blocks from one malloc'ed buffer. heap_alloc cuts from the untouched tail at `used`
 * first; only when the tail is too short does it walk the headers from offset 0 and take the first
 * place that fits. heap_free just clears the in-use flag, so merging waits for that walk. All of
 * this relies on block lengths that chain without gaps from 0 to `used`.
 */
#include "dict/util/heap.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kHeader = 8;

// The header fields are read and written through memcpy: a block header is
// bytes inside the caller's buffer.
struct Header {
    uint32_t length;
    uint16_t inUse;
    uint16_t usedLength;
};

Header read_header(const Heap* heap, uint32_t at) {
    Header h;
    std::memcpy(&h.length, heap->base + at, 4);
    std::memcpy(&h.inUse, heap->base + at + 4, 2);
    std::memcpy(&h.usedLength, heap->base + at + 6, 2);
    return h;
}

void write_header(Heap* heap, uint32_t at, const Header& h) {
    std::memcpy(heap->base + at, &h.length, 4);
    std::memcpy(heap->base + at + 4, &h.inUse, 2);
    std::memcpy(heap->base + at + 6, &h.usedLength, 2);
}

// Sums the run of free blocks starting at `at` up to the first block in use
// or the end of the used area; a non-zero sum becomes the first block's length.
uint32_t merge_free_run(Heap* heap, uint32_t at) {
    // A sum of 0 means the block at `at` is in use. Free blocks of 16 and 24 bytes become one of
    // 40, and the second header is then plain bytes inside it.
    uint32_t sum = 0;
    uint32_t p = at;
    while (p < heap->used) {
        Header h = read_header(heap, p);
        if (h.inUse != 0)
            break;
        sum += h.length;
        p += h.length;
    }
    if (sum != 0) {
        Header first = read_header(heap, at);
        first.length = sum;
        write_header(heap, at, first);
    }
    return sum;
}

}  // namespace

Heap* heap_create(uint32_t capacity) {
    auto* heap = static_cast<Heap*>(std::calloc(1, sizeof(Heap)));
    if (heap == nullptr)
        return nullptr;
    // malloc(0) may return null, which would look like lack of memory, so an empty heap still gets
    // one byte.
    heap->base = static_cast<uint8_t*>(std::malloc(capacity == 0 ? 1 : capacity));
    if (heap->base == nullptr) {
        std::free(heap);
        return nullptr;
    }
    heap->capacity = capacity;
    return heap;
}

void heap_destroy(Heap* heap) {
    if (heap == nullptr)
        return;
    std::free(heap->base);
    std::free(heap);
}

void* heap_alloc(Heap* heap, uint32_t size) {
    // A larger request would wrap the 16-bit used length into a short block.
    if (size > HEAP_MAX_REQUEST)
        return nullptr;
    const uint32_t total = ((size + 3) & ~3u) + kHeader;
    // Subtracting from the capacity avoids the overflow that used + total could have.
    if (heap->used <= heap->capacity && total <= heap->capacity - heap->used) {
        uint32_t at = heap->used;
        write_header(heap, at, {total, 1, static_cast<uint16_t>(total)});
        heap->used += total;
        return heap->base + at + kHeader;
    }
    uint32_t at = 0;
    while (at < heap->used) {
        Header h = read_header(heap, at);
        if (h.inUse != 0) {
            uint32_t behind = h.length > h.usedLength ? h.length - h.usedLength : 0;
            uint32_t next = at + h.length;
            uint32_t offer = behind + (next < heap->used ? merge_free_run(heap, next) : 0);
            if (offer >= total) {
                h.length = h.usedLength;
                write_header(heap, at, h);
                uint32_t split = at + h.usedLength;
                // The new block takes the whole offer: with length 64, used length 24 and a block
                // in use behind it, a 20-byte request (total 28) shrinks the old block to 24 and
                // gets a 40-byte block whose last 12 bytes can be split off later.
                write_header(heap, split, {offer, 1, static_cast<uint16_t>(total)});
                return heap->base + split + kHeader;
            }
        } else {
            h.length = merge_free_run(heap, at);
            if (h.length >= total) {
                h.inUse = 1;
                h.usedLength = static_cast<uint16_t>(total);
                write_header(heap, at, h);
                return heap->base + at + kHeader;
            }
        }
        at += h.length;
    }
    return nullptr;
}

void heap_free(Heap* heap, void* address) {
    auto a = reinterpret_cast<uintptr_t>(address);
    auto b = reinterpret_cast<uintptr_t>(heap->base);
    // A zero-size block at the end has its address exactly at `used`, so that address has to pass.
    if (a < b + kHeader || a > b + heap->used)
        return;
    uint32_t at = static_cast<uint32_t>(a - b) - kHeader;
    Header h = read_header(heap, at);
    h.inUse = 0;
    write_header(heap, at, h);
}

void heap_reset(Heap* heap) {
    heap->used = 0;
}
