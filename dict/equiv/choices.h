// The user's chosen equivalents and parts of speech: a table of spans of the
// input text with the lookup flags (and, for an equivalent, a one-sense
// record) that steer the next look-up of the same span while the same text
// is translated again.
#pragma once

#include <cstdint>

#include "dict/equiv/result.h"
#include "dict/lookup/token.h"

constexpr int EQV_CHOSEN_MAX = 256;

struct ChosenEquiv {
    uint16_t start;  // in the whole input text
    uint16_t length;
    uint32_t lookupFlags;  // 0x400 with a sense code, or 0x200 with a group
    uint8_t* record;       // private one-sense record copy, nullptr none
    uint32_t recordId;     // its in-memory record handle (kind 7), 0 none
};

// Frees the record copies and empties the table.
void eqv_chosen_reset();
// Replaces the entry of (start, length) or appends one while fewer than 256
// exist. With a record, the copy's sense has its part-of-speech name adjusted
// for its case frame; without memory or a record handle the choice is kept
// without record.
void eqv_chosen_add(int start, int length, uint32_t lookupFlags, const uint8_t* record);
int eqv_chosen_count();
const ChosenEquiv* eqv_chosen_entry(int i);

// Offset of the unit being translated in the whole input text; negative when
// no unit is current (the look-up hooks then do nothing).
void eqv_set_current_unit(int start);

// Before a unit is translated again: the words of its previous result marked
// with a choice are recorded again (at start + unitOffset). 0.
int eqv_chosen_collect(const SentenceResult* result, int unitOffset);
// ORs the flags of a choice of exactly the request's span (its start and
// first-word length) into the request's lookup flags.
void eqv_chosen_flags(LookupRequest* request);
// Appends the kind-7 token of a choice with a record for the request's span:
// 1 (both out lengths become its length), 0 when none, -1002 when full.
int eqv_chosen_token(LookupRequest* request, TokenBuffer* tokens);
// A choice that starts at the request's position gives the request its
// length and end (1); otherwise, with clip set, a choice that starts inside
// the request ends it there (-1); else 0.
int eqv_clip_to_chosen(LookupRequest* request, int clip);
