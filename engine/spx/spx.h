// Special expressions at a text position: URLs, dates, times of day, years,
// eras and decades, fiscal-year phrases, amounts of money, numbers, ordinals,
// labelled numbers (page, chapter, figure), patent and application numbers
// with their filing dates, claim references, names with a title, degree or
// age, streets, named places (Rakai District) and the characters '[', ']'
// and '|'.
//
// The recogniser reads keywords, numbers (engine/num), capitalised names and
// punctuation, parses them with its grammar and gives the expression's
// length, a category (below), a Japanese rendering, flags, a span and the
// number of tokens. When the first token alone is a reading too (a number, a
// name), that shorter reading comes first and the whole on spx_next.
//
// Categories: 1001 street or named place, 1002 person with title, degree or
// age, 1003 capitalised name; 1102 fiscal-year phrase, 1103 year with era or
// calendar word, century, decade, season of a year, 1104 date, 1105 month of
// a year, 1106 span from one season of a year to another or time counted
// back (5 years ago), 1107 time with a date or by minutes past an hour, 1108
// noon or part of a day with a weekday, 1110 clock time with am/pm or zone,
// 1111 hours and minutes, 1112 with seconds; 1200 decimal or range of number words, 1201 ordinal,
// 1202 four-digit year, 1203 number, 1204 number up to 24, 1205 number 25 to 59, 1206 item number
// at the start of a unit, 1207 money, 1209 labelled or patent number, 1210 number kept as written,
// 1211 fraction, 1212 year as '97, 1213 count of times (three times a day); 1301-1303 '[', ']',
// '|'; 1304 URL; 1305 claim reference.
//
// One recognition at a time: the state is the engine's, under its lock.
#pragma once

#include <cstdint>

// A rendering buffer of this size holds any rendering.
constexpr int SPX_RENDERING_SIZE = 1028;

// Flag bits of a reading.
enum : uint16_t {
    SPX_FLAG_SLASH = 0x10,    // a fraction written with "/"
    SPX_FLAG_GROUPED = 0x20,  // a number with grouping commas
    SPX_FLAG_WORDS = 0x80,    // a number in words
    SPX_FLAG_URL = 0x1000,
};

// Recognises the expression at the start of text (atUnitStart: text begins
// the unit). Returns the length of the reading given, 0 when none; fills the
// rendering (cut to renderingSize), category, flags, span (the whole length
// for dates, times and URLs, else 0) and token count.
int spx_recognise(const char* text, int atUnitStart, char* rendering, int renderingSize,
                  int* category, uint16_t* flags, int16_t* span, int* tokenCount);

// The whole expression after spx_recognise gave its first token alone: its
// length, or 0 (also on every later call).
int spx_next(char* rendering, int renderingSize, int* category, uint16_t* flags, int* tokenCount);

// The engine's option word (bit value 1 numbers, 2 special expressions) and
// claim-text switch, read from the engine state (engine/stages/services.h).
// The parser's diagnostics ("syntax error", "yacc stack overflow") go to the
// engine's between-stage hook.
unsigned spx_option_word();
bool spx_claim_text();
