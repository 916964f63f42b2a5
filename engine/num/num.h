// English numerals read into digit strings, and numbers rendered as Japanese
// numerals.
//
// num_parse reads digits ("1,234th", "3.5", "1990s", "007"), number words
// ("two hundred and five", "twenty-one", "a thousand", "1.5 million"),
// simple fractions ("a half", "three quarters", "two thirds", "1/2") and the
// Roman numerals I to LXXXIX. Number words are matched at word boundaries
// under the dictionaries' case mode (dict/records/keycmp.h), a plural "s"
// accepted. The number read is rendered in style 1.
//
// num_render writes an integer part and a fraction part (ASCII digit
// strings) in one of seven styles:
//   0, 1  ASCII digits ("1,234" in style 1 for grouped or worded numbers;
//         style 0 writes worded numbers and whole 万 in large units: 20万)
//   2     full-width digits
//   3     kanji digits one by one (一二〇)
//   4     kanji numerals with units (百二万三百, 二割五分, ゼロ)
//   5     ASCII digits with large units (1万2000)
//   6     full-width digits with large units
// Output texts are Shift-JIS, NUL-terminated and cut at a character boundary
// to the size given.
#pragma once

#include <cstdint>

// Flags of a parsed number.
enum : int {
    NUM_DIGITS = 0x1,        // written in digits
    NUM_GROUPED = 0x2,       // digits with grouping commas
    NUM_DECIMAL = 0x4,       // with a decimal part
    NUM_SLASH = 0x8,         // a fraction written with "/"
    NUM_WORDS = 0x10,        // number words (cardinal)
    NUM_ORDINAL = 0x20,      // ordinal
    NUM_ROMAN = 0x40,        // Roman numeral, kept as written
    NUM_FRACTION = 0x100,    // a fraction
    NUM_DECADE = 0x200,      // a decade: 1990s, 1960's
    NUM_AS_WRITTEN = 0x400,  // keep as written (leading zero, more than 19 digits)
};

// The longest integer part a parsed number keeps; multipliers that would go
// beyond it end the number.
constexpr int NUM_MAX_DIGITS = 1023;

// Reads a number at the start of text. Returns the number of bytes read (0
// when the text does not begin with a number); out receives the rendering,
// *flags the flag word and *value the integer part's value (saturated at
// INT64_MAX). Blanks (and "-") between the parts of a number are read, never
// blanks after its end.
int num_parse(const char* text, char* out, int outSize, int* flags, int64_t* value);

// Renders the integer digits and fraction digits (either may be empty) in
// the style; returns the integer part's value (saturated at INT64_MAX).
int64_t num_render(const char* integer, const char* fraction, char* out, int outSize, int flags,
                   int style);

// Renders numerator / denominator: "N/D" ("N／D" in full-width and kanji
// styles) with NUM_AS_WRITTEN or NUM_SLASH or in styles 1 and 2, otherwise
// "D分のN"; each part rendered in the style.
void num_render_fraction(const char* numInteger, const char* numFraction, const char* denInteger,
                         const char* denFraction, char* out, int outSize, int flags, int style);
