// What the engine stages use of the translation server: the one meeting
// point of the server's dictionary layers and the stages.
//
// The dictionary services are declared once, by the modules that own them;
// this header gathers them for the stages:
//   record store   dic_new_sentence, dic_get_record, dic_add_text_record
//   key compare    dic_key_compare, dic_word_compare, the case mode
//   look-up        dic_lookup_at (the scan context is the LookupRequest),
//                  dic_reset_match_spans, dic_entry_tokens, dic_special_span
//   user choices   eqv_clip_to_chosen, eqv_chosen_flags, eqv_chosen_token
//   user dicts     uds_span_relation, uds_slot_kind
//   learning       lrn_learned_equivalent
//   flag words     rec_flag_mask, rec_merge_flags, rec_merge_flags2, rec_stem_end
//   utilities      bbuf_*, sjis_byte_kind, utl_tolower, utl_strcmp
//
// Declared here is what the engine keeps for itself, in one state object
// that a reset returns to its start-up values (so one process can load,
// unload and load engines again): the engine-wide values, the stop probe,
// the between-stage hook and the unit's nested segments. Engine control
// installs the probe, the hook and the segment source; without them the
// stages run as if no stop were asked for, the hook did nothing and the unit
// had no nested segments.
#pragma once

#include <cstdint>

#include "dict/equiv/choices.h"
#include "dict/learn/learn.h"
#include "dict/lookup/lookup.h"
#include "dict/lookup/token.h"
#include "dict/records/flags.h"
#include "dict/records/keycmp.h"
#include "dict/records/recstore.h"
#include "dict/udset/udset.h"
#include "dict/util/bytebuf.h"
#include "dict/util/misc.h"
#include "dict/util/sjis.h"

// --- Engine-wide values ------------------------------------------------------
// Bits of the lexical option word (0x7F after start-up).
constexpr uint32_t OPT_SPECIAL_EXPRESSIONS = 0x02;
constexpr uint32_t OPT_CONTRACTIONS = 0x04;
constexpr uint32_t OPT_DIGIT_GROUPS = 0x10;
constexpr uint32_t OPT_DEFAULT_ENTRIES = 0x20;  // also: advance by the word, keep digit hyphens
constexpr uint32_t OPT_SPELLING_VARIANTS = 0x40;
constexpr uint32_t OPT_START = 0x7F;

// A stop probe answers 1 when the request's time-out has passed, 2 when a stop
// was asked for (and clears the request), else 0.
using EngStopProbe = int (*)();
// The engine clock: milliseconds on a monotonic scale.
using EngClock = int64_t (*)();
// The between-stage hook: called between the stages' steps with null, and by
// the special-expression parser with its diagnostic texts.
using EngDiagnosticHook = void (*)(const char* text);

// The nested segments of the unit being translated (child units not yet
// output), as engine control knows them. text is the unit's text and the
// context's start the position.
struct EngUnitSource {
    // Nonzero when a segment begins at the position: the context's first
    // length becomes the segment's and its flags are or-ed into tokenFlags.
    int (*segment_token)(const char* text, LookupRequest* context);
    // Offset of the next segment start after position, or the unit's length;
    // negative when no unit is current.
    int (*next_segment_start)(int position);
    // As dic_lookup_at, the segment at the position looked up as one token.
    int (*lookup_segment_token)(const char* text, LookupRequest* context, TokenBuffer* tokens);
};

struct EngineState {
    uint32_t optionWord = OPT_START;  // g_optionWord
    bool claimText = false;           // request kind 3 (patent claims)
    bool sSwitch = false;             // mode letter S: phrase rules with condition bit 0x20
    uint16_t longUnitPositions = 30;  // engine limits
    uint16_t ruleCostLimit = 20;
    uint16_t prefixCostLimit = 56;
    EngStopProbe stopProbe = nullptr;
    EngClock clock = nullptr;  // null: the system's monotonic clock
    int64_t deadline = 0;      // on the engine clock; 0: none
    EngDiagnosticHook diagnosticHook = nullptr;
    const EngUnitSource* units = nullptr;
    // The unit being transferred is technical (words of a user dictionary in
    // it; the parser's word choice decides and marks its records,
    // PARSE_UNIT_TECHNICAL; transfer sets it from the record it reads).
    bool technicalUnit = false;
    // It is technical and opens with a command of a technical verb, and the
    // parse being transferred reads that command: a help line, whose bare
    // imperative says what a program does. Set by transfer from the record.
    bool helpLine = false;
    // The document is technical (mode letter T, set by its caller, which
    // judges the document or takes the user's choice): a sentence that opens
    // with a bare verb and has its final stop says what is done.
    bool technicalDocument = false;
    // The unit is a note in brackets nested in a technical unit (maximum line
    // width (default of 75 columns)): technical whatever its own words say.
    // Set by the caller that translates the enclosing unit.
    bool technicalEnclosure = false;
    // The unit is nested in another (a note in brackets, a quotation): its
    // output is a piece of the enclosing unit's, not a line of its own. Set
    // by the caller that translates the units.
    bool nestedUnit = false;
    // The nested unit is a note in brackets (not a quotation): a note that
    // sends the reader elsewhere (see ls(1)) ends as a noun, Xを参照.
    bool noteUnit = false;
    // Nouns in their technical senses that the unit's notes in brackets hold,
    // set by the caller before the unit is analysed: the unit's judgement
    // counts them with its own words (the line and its note are one text).
    int noteNouns = 0;
    // The most such nouns of its own words any parse of the last unit
    // analysed counted; the caller reads it for the unit that encloses it.
    int unitNouns = 0;
};

// The engine's state, and its reset to the start-up values (hooks removed).
EngineState& eng_state();
void eng_state_reset();

void eng_set_stop_probe(EngStopProbe probe);
void eng_set_clock(EngClock clock);  // null: the system's monotonic clock
int64_t eng_clock_ms();
// The request's deadline on the engine clock (0: none). Engine control sets
// it from its time-out for each request and clears it afterwards.
void eng_set_deadline(int64_t deadline);
void eng_set_diagnostic_hook(EngDiagnosticHook hook);
void eng_set_unit_source(const EngUnitSource* source);  // must outlive its use

// 0, or the status the stages return for the probe's answer: -3000 time-out,
// -3001 stopped; -3000 too once the clock has reached the deadline.
int eng_check_stop();
// The between-stage hook with text (null between steps).
void eng_between_steps(const char* text = nullptr);

// The unit's nested segments through the installed source (0, a negative
// next start, and 0 tokens without one).
int eng_segment_token(const char* text, LookupRequest* context);
int eng_next_segment_start(int position);
int eng_lookup_segment_token(const char* text, LookupRequest* context, TokenBuffer* tokens);
