// Byte buffer with insertion and deletion over memory the caller owns; the
// buffer never grows. Positions are addresses inside the buffer.
#pragma once

#include <cstdint>

struct ByteBuffer {
    uint8_t* base;
    uint32_t capacity;  // bytes
    uint32_t length;    // bytes in use
};

// Sets the three words with length 0; returns 0.
int bbuf_init(ByteBuffer* buffer, void* base, uint32_t capacity);
// Inserts count bytes from source at position (base .. base + length) and
// returns 0; -1002 when length + count would exceed the capacity (checked
// first), -1001 when the position lies outside. A failure changes nothing.
int bbuf_insert(ByteBuffer* buffer, void* position, const void* source, uint32_t count);
// Removes count bytes at position and returns 0; -1001 when the position lies
// outside base .. base + length or count runs past the end.
int bbuf_delete(ByteBuffer* buffer, void* position, uint32_t count);
