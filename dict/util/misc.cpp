/*
 * Stateless helpers that write an integer in a given radix, compare byte strings and count the low
 * one bits of a word.
 */
#include "dict/util/misc.h"

char* utl_radix_text(int32_t value, char* buffer, int radix) {
    if (radix < 2)
        return nullptr;
    char* out = buffer;
    // The magnitude is taken in 64 bits so that the most negative value keeps its digits.
    int64_t magnitude = value;
    if (magnitude < 0) {
        *out++ = '-';
        magnitude = -magnitude;
    }
    // Remainders come lowest digit first, so they are collected here and copied out backwards: -10
    // in radix 2 collects 0101 and ends as "-1010".
    char digits[UTL_RADIX_TEXT_MAX];
    int n = 0;
    do {
        int d = static_cast<int>(magnitude % radix);
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        magnitude /= radix;
    } while (magnitude != 0);
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    return buffer;
}

int utl_strcmp(const char* a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    while (*p != 0 && *p == *q) {
        ++p;
        ++q;
    }
    if (*p == *q)
        return 0;
    return *p < *q ? -1 : 1;
}

int utl_trailing_ones(uint32_t word) {
    int n = 0;
    // The bound is tested before the shift, which is undefined for 32; 0xFFFFFFFF gives 32.
    while (n < 32 && (word & (1u << n)) != 0)
        ++n;
    return n;
}
