// Small helpers of the engine: number-to-text in any radix, ASCII case
// mapping and comparison, and the bit count used by the node pool.
#pragma once

#include <cstdint>

// Room that utl_radix_text needs at most: a sign, 32 binary digits and NUL.
constexpr int UTL_RADIX_TEXT_MAX = 34;

// Writes value in the given radix (digits 0-9, then 'a' upward), most
// significant digit first, with a leading '-' for a negative value, and
// returns buffer; returns nullptr and writes nothing when radix is below 2.
// The buffer must hold UTL_RADIX_TEXT_MAX bytes.
char* utl_radix_text(int32_t value, char* buffer, int radix);

// Maps A-Z to a-z (utl_tolower) or a-z to A-Z (utl_toupper); every other
// value comes back unchanged. Inline: the key comparisons fold every byte.
inline int utl_tolower(int c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}
inline int utl_toupper(int c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

// Compares two NUL-terminated byte strings as unsigned bytes: -1, 0 or 1.
int utl_strcmp(const char* a, const char* b);

// The number of consecutive 1 bits from bit 0 upward.
int utl_trailing_ones(uint32_t word);
