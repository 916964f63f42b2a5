// Shift-JIS character tests of output formatting, on whole characters.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/convert.h"

// Bytes of the character at i: 2 for a lead byte with its trail, else 1.
inline size_t gen_char_len(std::string_view s, size_t i) {
    return text_is_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// Where the last character of a non-empty text starts (a walk from the
// start: a trail byte can look like a lead byte or ASCII).
inline size_t gen_last_char(std::string_view s) {
    size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        i += gen_char_len(s, i);
    }
    return last;
}

// True when a character starts at byte `at` (or `at` is the end).
inline bool gen_is_boundary(std::string_view s, size_t at) {
    size_t i = 0;
    while (i < at)
        i += gen_char_len(s, i);
    return i == at;
}

// True when the text ends with tail on a character boundary.
inline bool gen_ends_with(std::string_view s, std::string_view tail) {
    return s.ends_with(tail) && gen_is_boundary(s, s.size() - tail.size());
}

inline unsigned gen_code(std::string_view s, size_t at) {
    if (at + 1 >= s.size() || !text_is_lead(static_cast<unsigned char>(s[at])))
        return static_cast<unsigned char>(s[at]);
    return static_cast<unsigned char>(s[at]) << 8 | static_cast<unsigned char>(s[at + 1]);
}

// "ァ" to "ヶ" and the long vowel mark "ー".
inline bool gen_is_katakana(std::string_view s, size_t at) {
    unsigned c = gen_code(s, at);
    return (c >= 0x8340 && c <= 0x8396) || c == 0x815B;
}

// "０" to "ｚ".
inline bool gen_is_fullwidth_alnum(std::string_view s, size_t at) {
    unsigned c = gen_code(s, at);
    return c >= 0x824F && c <= 0x829A;
}
