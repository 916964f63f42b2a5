// The engine as one piece: its load from a staged data folder in the order
// the stages need, its unload, and the run of the five stages on one unit of
// text (tokenizer, phrase building, parsing with completion, transfer and
// generation) into a sentence result. Engine control calls these; so do the
// end-to-end tests and the engine bench.
#pragma once

#include <cstdint>

#include "dict/equiv/result.h"

// Loads the engine from dataDir (the engine data folder, ending in '/'): the
// lexical start-up (code names, part-of-speech groups, dictionaries), phrase
// rules, record store, parser, transfer, the output substitution table, the
// look-up caches and the token and parse buffers. 0, or the first negative
// status (nothing stays loaded then).
int eng_load(const char* dataDir);
// Unloads what eng_load loaded; harmless when nothing is loaded.
void eng_unload();

// Runs the five stages on text (NUL-terminated Shift-JIS) with the look-up
// options (LOOKUP_* bits) and the unit flags (style word: polite 0x8 ...),
// translating the best parse into result, whose buffers and capacities the
// caller sets. The result's header fields are the unit's stored ones: its
// endForm is the form the sentence-final predicate is given, so a unit never
// translated before comes with GEN_FORM_TERMINAL (engine/gen/conjugate.h). 0, or a negative status:
// -1000 engine not loaded, a stage's status, ST_SYNTAX when the text gave no reading or no parse,
// -1 when the transfer found the parse malformed.
int eng_translate_unit(const char* text, uint32_t options, int unitFlags, SentenceResult* result);

// The same run in two steps, for units that keep several alternatives.
// Stages 1 to 3 on text (NUL-terminated, kept by the caller until the
// parses are transferred) with the request kind and the option bits
// (disambiguation reads bit value 2): the number of parses in the parse
// area, best first (1 to maxParses), or a status (ST_SYNTAX for no reading or
// no parse, -1000 engine not loaded).
int eng_analyse_unit(const char* text, uint32_t options, int kind, int flags, int maxParses);
// Stage 4 on parse index of the last analysis into result (sourceText is set
// to the analysed text): 0, -1 when the parse is malformed, -1001 for an
// index outside the parses. Each parse is transferred at most once.
int eng_transfer_parse(int index, SentenceResult* result, int unitFlags);
