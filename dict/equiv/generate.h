// Calls of word-level retranslation into the generation stage: conjugating,
// formatting and joining single Japanese words outside a translation.
//
// Text arguments are NUL-terminated Shift-JIS buffers of GEN_TEXT_SIZE bytes
// unless a size is given; the stage never writes past them.
#pragma once

#include <cstdint>

constexpr int GEN_TEXT_SIZE = 256;

// The style word the word-level operations read (the dictionary services pass 16).
void gen_set_style(uint32_t style);

// Conjugates a stem of conjugation type `type` into *form for the flag word
// and modal value: appends the first paradigm piece to main and every later
// ending to second, adjusts join, and returns the join form through *form;
// *keptForm receives the kept-form byte. The paradigm column of the first
// ending written, or a negative status.
int gen_conjugate(int type, int* form, uint8_t* keptForm, uint32_t flags, int modalValue,
                  char* main, char* second, char* join);

// Gives back the stem of a conjugated text (in place): removes the endings
// gen_conjugate writes for the type, form, flag word and modal value from its
// end, and puts back the "あ" the conjugation dropped when bit 1 of keptForm
// is set. 0, or ST_BAD_ARG (text unchanged) when the text does not end with
// those endings.
int gen_entry_text(int type, int form, uint8_t keptForm, uint32_t flags, int modalValue,
                   char* text);

// Formats one equivalent text in place (size bytes) by the word's mark bits.
void gen_format_word(char* text, int size, uint32_t marks);

// Appends piece to output (outputLength bytes used, capacity bytes in all)
// with the junction rules: *dropped receives the bytes of the piece left out
// at the seam, *inserted the separator bytes put in. The new output length,
// or a negative status when it would not fit.
int gen_bracket_spacing(char* output, int outputLength, int capacity, const char* piece,
                        int* dropped, int* inserted, int noBlank);

// Appends the comparison prefix of the degree (2 "より", 3 "一番") for word
// classes 2 and 3 (size bytes of text).
void gen_add_comparison(int wordClass, int degree, char* text, int size);
// Removes a leading "より" (degree 2) or "一番" (degree 3) for word classes 2
// and 3, in place.
void gen_strip_comparison(int wordClass, int degree, char* text);
