// Conjugation and dictionary-flag helpers of the record store, over the code
// tables of the entry syntax (dict/entry/codes.h).
#pragma once

#include <cstdint>

#include "dict/entry/codes.h"

// For a type in 0..29 whose ending is not longer than the word: 1 with the
// word without its ending in out when the word ends with it, else 0 with the
// whole word in out. For any other type: 1 with the whole word. out needs
// strlen(word) + 1 bytes.
int rec_strip_conj_ending(int type, const char* word, char* out);
// text + the form's skip length; text itself when it is 0 (or the form is
// not a row); the text's NUL when the text is shorter.
const char* rec_stem_end(int form, const char* text);
// The OR of the added masks of every flag-implication row whose test mask
// shares a bit with flags (flags themselves not included).
uint32_t rec_flag_mask(uint32_t flags);
// (a | b) with bit 0x200 = a's XOR b's; then 0x1000 cleared when 0x40000 is
// set too; then 0x10000000 and 0x1000 both cleared when both are still set.
uint32_t rec_merge_flags(uint32_t a, uint32_t b);
// The merge of rec_merge_flags whose last step is skipped when b has
// 0x10000000 or the set mask of the form (a row of REC_CONJ_FORMS) has
// 0x1000 or 0x10000000: a causative or passive form keeps both bits.
uint32_t rec_merge_form_flags(uint32_t a, uint32_t b, int form);
// a | (b & 0x00FFFFFD), bit 0x2 = a's XOR b's, then the two clearing rules.
uint32_t rec_merge_flags2(uint32_t a, uint32_t b);
// Writes the letters of flag word 1 in table order, then the field letter of
// number (1..15) when flags has 0x20000, then NUL; out needs 32 bytes. 0.
int rec_flag_letters(uint32_t flags, int number, char* out);
