// Field codec of record files. Numbers are little-endian in a "DBII" file and
// big-endian in a "DBMM" file; tags and key bytes are never swapped. Every
// field is read and written one at a time, so the in-memory layout of a C++
// type never reaches the disk.
#pragma once

#include <cstdint>

inline std::uint32_t rdb_get32(const unsigned char* p, bool swapped) {
    if (swapped)
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
               p[3];
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

inline void rdb_put32(unsigned char* p, std::uint32_t v, bool swapped) {
    for (int i = 0; i < 4; ++i)
        p[swapped ? 3 - i : i] = static_cast<unsigned char>(v >> (8 * i));
}

inline std::uint16_t rdb_get16(const unsigned char* p, bool swapped) {
    return swapped ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
}

inline void rdb_put16(unsigned char* p, std::uint16_t v, bool swapped) {
    p[swapped ? 1 : 0] = static_cast<unsigned char>(v);
    p[swapped ? 0 : 1] = static_cast<unsigned char>(v >> 8);
}

// A key occupies its length rounded up to a multiple of 4.
inline std::uint64_t rdb_round4(std::uint64_t n) {
    return (n + 3) & ~std::uint64_t(3);
}
