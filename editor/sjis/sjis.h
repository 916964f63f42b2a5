// Shift-JIS (code page 932) byte classes, character cells and the
// half-width / full-width converters of the editor.
//
// A character cell is 16 bits: the single byte or lead byte in the high 8
// bits, the trail byte (or 0) in the low 8 bits. The single-character
// converters use the "code" form instead: a single byte stands in the low
// 8 bits with 0 above it, a double-byte character is lead << 8 | trail.
#pragma once

#include <cstdint>

bool sjis_is_trail_byte(unsigned char c);       // 0x40-0x7E, 0x80-0xFC
bool sjis_is_half_width_kana(unsigned char c);  // 0xA0-0xDF

// Bytes (and screen cells) of a character cell: 2 for a double-byte cell,
// else 1. The one width of a cell in the editor.
constexpr int sjis_cell_width(uint16_t cell) {
    return (cell & 0xFF) ? 2 : 1;
}

// True for every double-byte cell and for the single-byte tab, LF, CR, space
// and ! & ( ) * + , - . / : ; < = > ? [ \ ] { } ; false otherwise.
bool IsBreakChar(uint16_t cell);

// The line-breaking rules of Japanese text: a cell that never starts a line
// (closing brackets and quotes, 。、，．・：；？！, the iteration and
// prolonged-sound marks, small kana; their half-width forms) and one that
// never ends a line (opening brackets and quotes).
bool IsNoLineStart(uint16_t cell);
bool IsNoLineEnd(uint16_t cell);
// The cell of the character at `text` (`length` bytes, at least 1).
uint16_t sjis_cell_at(const char* text, int length);

// Copies the first `length` bytes of `src` into `dst`, widening half-width
// katakana and merging a following voiced or semi-voiced mark where the kana
// has such a form. Writes a NUL; returns the bytes written without it.
// `dst` must hold 2 * length + 1 bytes; a null `dst` returns 0. Nothing at or
// beyond `length` is read.
uint16_t sjis_kana_to_full_width(char* dst, const char* src, uint16_t length);

// Copies `src` (up to `length` bytes or its NUL) without its half-width
// katakana bytes; returns how many were dropped. A null `dst` only counts.
uint16_t sjis_strip_half_width_kana(char* dst, const char* src, uint16_t length);

// Full-width code of a single-byte character, or the byte itself.
uint16_t sjis_to_full_width_char(unsigned char c);

// Half-width code (low 8 bits) of a full-width symbol, digit, letter,
// hiragana or katakana; the code unchanged when it has none.
uint16_t sjis_to_half_width_char(uint16_t code);
