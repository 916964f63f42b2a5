/*
 * Inserts and deletes bytes in place by shifting the tail of a caller's memory block. Both
 * operations turn the address into an offset first and check everything before moving a byte.
 */
#include "dict/util/bytebuf.h"

#include "platform/status.h"

#include <cstring>

namespace {

// The offset of a position from the base, or -1 when it lies outside
// base .. base + length.
int64_t offset_of(const ByteBuffer* buffer, const void* position) {
    auto p = reinterpret_cast<uintptr_t>(position);
    auto b = reinterpret_cast<uintptr_t>(buffer->base);
    if (p < b || p - b > buffer->length)
        return -1;
    return static_cast<int64_t>(p - b);
}

}  // namespace

int bbuf_init(ByteBuffer* buffer, void* base, uint32_t capacity) {
    buffer->base = static_cast<uint8_t*>(base);
    buffer->capacity = capacity;
    buffer->length = 0;
    return ST_OK;
}

int bbuf_insert(ByteBuffer* buffer, void* position, const void* source, uint32_t count) {
    // Subtracting count from the capacity avoids a 32-bit wrap in length + count. With capacity
    // 10, length 8 and count 3, 8 > 7 refuses the insertion.
    if (count > buffer->capacity || buffer->length > buffer->capacity - count)
        return ST_CAPACITY;
    int64_t at = offset_of(buffer, position);
    if (at < 0)
        return ST_BAD_ARG;
    if (count == 0)
        return ST_OK;
    uint8_t* p = buffer->base + at;
    // The tail moves up before the new bytes go in, or they would overwrite it. The regions can
    // overlap, hence memmove.
    std::memmove(p + count, p, buffer->length - at);
    std::memmove(p, source, count);
    buffer->length += count;
    return ST_OK;
}

int bbuf_delete(ByteBuffer* buffer, void* position, uint32_t count) {
    int64_t at = offset_of(buffer, position);
    if (at < 0 || count > buffer->length - at)
        return ST_BAD_ARG;
    uint8_t* p = buffer->base + at;
    std::memmove(p, p + count, buffer->length - at - count);
    buffer->length -= count;
    return ST_OK;
}
