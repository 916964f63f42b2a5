// Japanese predicate forms: a stem of a conjugation type (the rows of
// REC_CONJ_TYPES) is conjugated into a form (the rows of REC_CONJ_FORMS) for
// a word-form flag word and a modal value by the literal paradigm, ending
// rules and modal lists of conj_tables.h. gen_conjugate, gen_entry_text and
// the comparison prefixes are declared with the stage calls in
// dict/equiv/generate.h.
#pragma once

#include <cstdint>

#include "dict/equiv/generate.h"

constexpr int GEN_FORM_TERMINAL = 7;  // 終止, the form of an empty or unknown letter
constexpr uint8_t GEN_KEPT_A = 0x1;   // the conjugation dropped a final "あ" (ある)

// Form number of a form letter.
int gen_form_of_letter(int letter);

// A verb's equivalent conjugated as an adjective (形容詞) whose stem ends in
// a verb's negative before ない (区別しな): the stem becomes the verb's own
// (区別) and type its type, so that the negation can be conjugated as the
// predicate's (区別しません, denied 区別する). False, nothing changed, for
// any other stem.
bool gen_denied_verb(char* stem, int* type);
