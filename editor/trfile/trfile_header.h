// The 192-byte header of a translation file, written and read field by
// field, and the little-endian fields of its records.
#pragma once

#include <cstdint>

#include "editor/trfile/trfile.h"

inline constexpr char kTrfMaker[16] = "ZENK Inc. Tokyo";  // with its NUL: 16 bytes

inline void trf_put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
inline void trf_put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline uint16_t trf_get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t trf_get32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void trf_encode_header(const TranslationFileHeader& h, unsigned char* out);
// False when the bytes do not carry the maker string.
bool trf_decode_header(const unsigned char* in, TranslationFileHeader& h);
// Sets the last error and returns 0.
int trf_fail(TranslationFile* ctx, int status);
