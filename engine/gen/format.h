// Formatting of Japanese output: the per-word formatting of an equivalent
// (katakana separators, full-width punctuation, numbers rendered again) and
// the junction that appends a piece to the output, settling the punctuation
// at the seam and putting in a blank, a full-width space or "・" where the two
// sides need one. gen_format_word and gen_bracket_spacing are declared with
// the stage calls in dict/equiv/generate.h; both read the style word set
// by gen_set_style.
#pragma once

#include <cstdint>

#include "dict/equiv/generate.h"

// Bits of the style word.
enum : uint32_t {
    GEN_STYLE_KATAKANA_DOT = 0x1,  // keep "・" between katakana words
    GEN_STYLE_POLITE = 0x8,        // polite predicates (です/ます)
    GEN_STYLE_RAW = 0x10,          // no formatting at all
    // A technical document: round brackets single-byte, as manual pages
    // and program help write them (表示する(デフォルト)), and in the polite
    // style a line that ends in a predicate ends with a stop.
    GEN_STYLE_TECHNICAL = 0x10000,
};

// Bits of a word's marks that formatting reads.
enum : uint32_t {
    GEN_MARK_GROUPED = 0x20,      // numbers with grouping commas
    GEN_MARK_SLASH = 0x10,        // fractions as N/D
    GEN_MARK_LARGE_UNITS = 0x80,  // numbers with large units (1万2000)
    GEN_MARK_NO_PUNCT = 0x100,    // punctuation and numbers left alone
    GEN_MARK_KEEP = 0x1000,       // the text is left unchanged
};

uint32_t gen_style();

// The longest text gen_format_word writes, without its NUL.
constexpr int GEN_FORMAT_MAX = 1024;

// The output generation appends to: text[0..length) used, capacity bytes.
struct GenText {
    char* text;
    int length;
    int capacity;
};

// Appends piece with the junction rules; a leading "より" is dropped when the
// output already ends with one. The bytes of the piece written, or
// ST_SENTENCE_TOO_LONG (nothing written) when the output cannot hold it.
// The seam may take punctuation off the output's end (a comma before a
// closing bracket): *kept, when given, becomes the bytes of the output before
// the call that are still there.
int gen_write(GenText& out, const char* piece, int noBlank, int* kept = nullptr);
