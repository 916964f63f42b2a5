// Little-endian 16-bit fields of the phrase, tag and span blocks, read and
// written one at a time.
#pragma once

#include <cstdint>

inline uint16_t le16_get(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

inline void le16_put(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
