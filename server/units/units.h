// Translation units: a sentence is translated as a tree of units. The root
// covers the whole text; every nested segment the segmenter found becomes a
// child unit. Children are translated first and enter their parent's analysis
// as one token whose dictionary entries are made on the fly from their
// translation (the tokenizer reaches them through the engine state's
// nested-segment source, which this module installs).
//
// Each unit keeps up to UNIT_ALT_MAX distinct alternatives, packed into the
// alternatives arena, of which the first becomes current: its header goes
// into the unit record and its words, spans, links and extra bytes into the
// result pools shared by all units. The module also gives the unit's output
// (prefix + output + suffix), the word-number map, the phrase positions of
// the client's tagged phrases, the state image that lets a client restore a
// sentence, and the texts and spans of the word correspondence.
//
// All state is the module's own (one sentence at a time, like the engine).
// Statuses: -1001 not ready / out of range, -1002 capacity, -4000 output too
// long, -4001 a crossing or empty unit, -1012 overlapping word spans.
#pragma once

#include <cstdint>

#include "dict/equiv/result.h"
#include "server/segment/segment.h"

constexpr int UNIT_MAX = 128;
constexpr int UNIT_WORD_POOL = 384;
constexpr int UNIT_SPAN_POOL = 1152;
constexpr int UNIT_LINK_POOL = 1152;
constexpr int UNIT_EXTRA_POOL = 4098;
constexpr int UNIT_ALT_MAX = 10;
constexpr int UNIT_ALT_AREA_SIZE = 26645;   // bytes of the alternatives arena
constexpr int UNIT_AFFIX_SIZE = 1025;       // a unit's prefix or suffix, NUL included
constexpr int UNIT_CHILD_ALTERNATIVES = 2;  // alternatives asked of a child unit
constexpr int UNIT_WORD_SPAN_MAX = 255;     // spans of each side of the correspondence
constexpr int UNIT_REBUILD_MAX = 308494;    // bytes of a rebuilt result

// Unit flags; bits 5 to 7 count the characters of a final punctuation taken
// out of the unit's output (the parent reads them as a token of their own).
constexpr uint8_t UNIT_READY = 0x01;
constexpr uint8_t UNIT_OUTPUT_READY = 0x02;
constexpr uint8_t UNIT_HAS_ALTERNATIVES = 0x04;
constexpr uint8_t UNIT_TAGGED = 0x10;
constexpr int UNIT_PUNCT_SHIFT = 5;
constexpr uint8_t UNIT_PUNCT_BITS = 0xE0;

// Request kinds read by the units.
constexpr int UNIT_KIND_PASS_THROUGH = 4;
constexpr uint16_t UNIT_FALLBACK_CODE = 4;     // sentence code of the untranslated result
constexpr uint16_t UNIT_PIECED_CODE = 0xFFFE;  // a unit too long to parse, translated in pieces

struct TranslationUnit {
    uint8_t header[RESULT_HEADER_SIZE];  // result header of the current alternative
    int16_t start, length;               // span in the working text
    uint8_t flags;
    int8_t parent;  // -1 none
    uint8_t childCount;
    int16_t prefixLength, suffixLength;
    uint16_t firstWord, firstSpan, firstLink, firstExtra;  // positions in the pools
};

// --- The unit table ------------------------------------------------------------
// Empties the unit table, the pools and the alternatives (no root, no current
// unit).
void unit_reset();
int unit_count();
int unit_root();                            // -1 none
const TranslationUnit* unit_at(int index);  // null outside the table
// The unit's child list (childCount entries), output text, prefix and suffix.
const uint8_t* unit_children(int index);
const char* unit_output_text(int index);
const char* unit_prefix(int index);
const char* unit_suffix(int index);
// The working text the units' spans refer to.
const char* unit_text();

// Relation of span 1 to span 2: 0 apart, 1 crossing, 2 equal, 3 span 1
// inside span 2, 4 span 1 encloses span 2.
int unit_span_relation(int start1, int length1, int start2, int length2);
// Creates a unit over the span of the working text with the request kind,
// under the innermost unit that contains it (taking over the children it
// encloses). The unit's index (an existing unit other than the root with the
// same span takes the kind and is returned), -1002 with 128 units, -4001 for
// a span crossing another or an empty one.
int unit_create(int start, int length, int kind);

// Copies text (the working copy) and makes the root over segment 0 and a unit
// for every further segment that holds something to translate; every segment
// records its unit. flags is the unit flags word, options the look-up
// options. The root's index or a negative status (the table is then empty).
int unit_build_from_segments(const char* text, InputSegment* segments, int count, int flags,
                             uint32_t options);

// Records in every segment the innermost unit that holds it (the root when
// none does), as the build does; for segments made again after the units
// were read from a state image.
void unit_assign_segments(InputSegment* segments, int count);

// --- Translation ---------------------------------------------------------------
// Translates the unit, its children first (each with at most
// UNIT_CHILD_ALTERNATIVES alternatives): the number of alternatives, or a
// negative status (a stage's failure leaves the source as alternative 0).
// -1001 for a unit that is not ready. segments (those the units were built
// from, or null) give the quote marks put back around children; the units
// read their own copy of the working text.
int unit_translate(int unit, int maxAlternatives, const char* text, InputSegment* segments,
                   int count);
// The alternatives of result's text into the arena (at most UNIT_ALT_MAX):
// their number, or a stage's status with the fallback as alternative 0.
int unit_translate_nbest(SentenceResult* result, int maxAlternatives);
// Stages 1 to 3 over text: the number of parses (at most maxParses) or the
// first failure.
int unit_analyse_text(const char* text, int maxParses, int kind, uint32_t options, int flags);
// Stages 4 and 5 over the first n parses, keeping distinct outputs in the
// arena: the number kept or a status.
int unit_generate_parses(SentenceResult* result, int n, int flags);
// The untranslated result (the text as one word) as alternative 0.
int unit_fallback_result(SentenceResult* result, const char* text);
// Packs result into destination: the packed size, 0 when it does not fit.
int unit_pack_result(const SentenceResult* result, uint8_t* destination, int room);
// Copies a packed alternative into result's buffers: 0, or -1002 when a piece
// exceeds the result's capacities.
int unit_unpack_result(SentenceResult* result, const uint8_t* packed);
// Makes alternative index current in result: 0 or -1001.
int unit_select_alternative(SentenceResult* result, int index);
int unit_alternative_count();
// Copies the first min(count, available) alternative texts with their NULs
// while they fit in *room; *room gets the bytes written. The number copied
// (0 without out or room).
int unit_copy_alternatives(int count, char* out, int* room);
// Makes alternative index of the root current again: 0, -1001 without
// alternatives (also when a unit was translated after the root) or for an
// index out of range.
int unit_set_tran(int index);

// The current result of a translated unit over its entries in the pools,
// for the word-level operations: edits in place (no capacity beyond the
// unit's counts). Its sourceText points at the unit's start in the working
// text (the unit's text is not NUL-terminated there). 0, or -1001 when the
// unit has no output.
int unit_result(int unit, SentenceResult* result);

// Prefix + output + suffix of the unit into out: the length, -1001 when the
// unit has no output, -4000 when it does not fit room (NUL included).
int unit_output(int unit, char* out, int room);

// --- Maps ------------------------------------------------------------------------
// A word number (spans of all units in unit order) as a unit and a span
// index within it: 0, or -1001 out of range.
int unit_map_word(int word, int* unit, int* span);
// Phrase positions of the tagged segments into the two InfoBlocks
// (SEG_INFO_BYTES each; either may be null): the number of tagged segments.
// info is the client's block the segments were made from: a phrase over the
// whole text keeps the code it has there.
int unit_phrase_positions(const InputSegment* segments, int count, unsigned char* info,
                          unsigned char* info2);

// --- State image -------------------------------------------------------------------
// Writes the sentence state into state: its length, -1002 when room is too
// small (or no sentence is there).
int unit_write_state(uint8_t* state, int room);
// Rebuilds the unit table and pools from an image: 0, or -1001 for an image
// that is not one this module wrote (the table is then empty).
int unit_read_state(const uint8_t* state, int length);

// --- Word correspondence -------------------------------------------------------------
struct UnitWordSpan {
    int16_t start, length;
};
// The working text, the root's output and the word spans of both sides
// (recursing into child units; word i's source span and translation span,
// in source order; at most UNIT_WORD_SPAN_MAX, the arrays hold as many): the
// number of words, -4004 without a translation, -1002 too many spans, -1012
// spans of one side that overlap, -1001 for a null argument.
int unit_source_text(const char** source, const char** translation, UnitWordSpan* sourceWords,
                     UnitWordSpan* translationWords);
// Rebuilds the root's result from the client's source and translation and
// count word pairs of spans: 0, -1001 without a text, -1002 when it does not
// fit.
int unit_target_text(int count, const char* source, const char* translation,
                     const UnitWordSpan* sourceWords, const UnitWordSpan* translationWords);
