// Key orders of the published dictionaries.
//
// English: letters and digits only, without regard to case; a homograph mark
// (byte 0x01) ends the comparable part, so "Bank", "bank" and "bank" with a
// homograph mark compare equal, and "a-b" equals "ab".
//
// Japanese: collation units read from Shift-JIS text. Letters and digits
// sort before kana, kana before kanji; symbols and blanks are ignored;
// hiragana and katakana sort together by their place in the fifty-sound
// table, with small, voiced and semi-voiced kana as variants of their plain
// kana that only break ties; a long-vowel mark reads as the small vowel it
// lengthens; ヴァ reads as ば, ヵ and ヶ as か.
#pragma once

#include <cstdint>

int refdic_compare_english(const char* a, const char* b);
int refdic_compare_japanese(const char* a, const char* b);

// The class byte of a text's first collation unit: 0xFF for a kanji, else
// 0xFE; returns the unit (a character code, or a kana number 1-83).
std::uint16_t ClassifyFirstChar(unsigned char* out, const char* text);
