/*
 * Converts a buffer in place, in either direction, always from its first byte on.
 */
#include "dictools/refdic/scramble.h"

namespace {
constexpr unsigned char kSeed = 0xA7;
}

void refdic_scramble(char* data, std::size_t n) {
    unsigned char previous = kSeed;
    for (std::size_t i = 0; i < n; ++i) {
        previous = static_cast<unsigned char>(data[i]) ^ previous;
        data[i] = static_cast<char>(previous);
    }
}

void refdic_unscramble(char* data, std::size_t n) {
    unsigned char previous = kSeed;
    for (std::size_t i = 0; i < n; ++i) {
        // Kept before the overwrite, because the next byte is XORed with this stored value and not
        // with the plain one.
        const unsigned char stored = static_cast<unsigned char>(data[i]);
        data[i] = static_cast<char>(stored ^ previous);
        previous = stored;
    }
}
