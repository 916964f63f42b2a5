// Little-endian fields of the suite's binary files, read and written one byte
// at a time, so the in-memory layout of a C++ type never reaches the disk.
#pragma once

#include <cstdint>

inline uint16_t le_get16(const void* at) {
    const auto* p = static_cast<const unsigned char*>(at);
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t le_get32(const void* at) {
    const auto* p = static_cast<const unsigned char*>(at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void le_put16(void* at, uint32_t v) {
    auto* p = static_cast<unsigned char*>(at);
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

inline void le_put32(void* at, uint32_t v) {
    auto* p = static_cast<unsigned char*>(at);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Appends a field to a byte container (std::string, std::vector<char> or
// std::vector<uint8_t>).
template <class Bytes>
void le_append16(Bytes& b, uint32_t v) {
    using T = typename Bytes::value_type;
    b.push_back(static_cast<T>(v & 0xFF));
    b.push_back(static_cast<T>((v >> 8) & 0xFF));
}

template <class Bytes>
void le_append32(Bytes& b, uint32_t v) {
    le_append16(b, v & 0xFFFF);
    le_append16(b, v >> 16);
}
