// Shift-JIS helpers of the engine: byte classification and conversion
// between full-width characters and ASCII or half-width katakana. A 16-bit
// code holds the lead byte in its high byte.
#pragma once

#include <cstdint>

// The kind of the byte at index of a NUL-terminated string, found by walking
// from the start: 0 a single-byte character, 1 a lead byte, 2 a trail byte.
// An index behind the end gives the kind of the last byte; an empty string or
// a negative index gives 0.
int sjis_byte_kind(const char* text, int index);

// The ASCII code of a full-width character, 0 when it has none.
int sjis_to_halfwidth(unsigned char lead, unsigned char trail);

// The full-width code of a printable ASCII character, 0 when it has none.
uint16_t sjis_to_fullwidth(int c);

// The full-width code of a single-byte character (ASCII 0x20-0x7E and
// half-width katakana 0xA0-0xDF); any other byte comes back unchanged.
uint16_t sjis_char_to_fullwidth(unsigned char c);

// True for a half-width katakana byte 0xA0-0xDF.
bool sjis_is_kana_byte(unsigned char c);
