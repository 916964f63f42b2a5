// Word-level editing of a finished SentenceResult: the word and links of a
// span, the user's choice of an equivalent or a part of speech, replacing a
// span's text, and marks put back around a span.
#pragma once

#include <cstdint>

#include "dict/equiv/result.h"

constexpr int EQV_LINK_ITEMS = 10;
constexpr int EQV_LINK_RECORD_SIZE = 44;
constexpr int EQV_WORD_MAX = 1024;  // longest word whose parts of speech are listed

// The span that stands for span (bit 0x8000 of its tag) into *span, and its
// word into *word: the span's own word, or the word with a link (flags 0x4 and
// 0x40) to it; -1 when none or the word has no source. 0, or -1012 for a span
// index outside the spans.
int eqv_word_entry(const SentenceResult* r, int span, int* word, int* standing);
// The first span whose output range (side 1) or whose word's source range
// (side 0) holds the position; -1012 when none.
int eqv_span_at(const SentenceResult* r, int side, int position);
// Fills the 44-byte word-link record of the position: u16 source items (0 or
// 1), u16 target items, then up to ten items of u16 start and u16 length
// (little-endian), the source item first. The word's main span (the span
// index when there is no word), or a status.
int eqv_links_at(const SentenceResult* r, int side, int position,
                 uint8_t out[EQV_LINK_RECORD_SIZE]);

// Replaces the output text of the span, joined to its neighbours by the
// junction rules of generation; the spans behind it move by the change in
// length. 0, -1012 for a bad span, or the junction's status when the output
// would not fit.
int eqv_set_span_text(SentenceResult* r, int span, const char* text);
// Puts two new empty spans (no word) at the span's start and end and gives
// them the opening and closing texts. 0, -1002 without room for two spans,
// -1012 for a bad span, or the junction's status.
int eqv_attach_marks(SentenceResult* r, int span, const char* opening, const char* closing);

// The merge of rec_merge_flags, whose last step (0x10000000 and 0x1000 both
// cleared) is skipped when the form's set mask has either bit or the choice
// flags have 0x10000000.
uint32_t eqv_merge_form_flags(uint32_t wordFlags, uint32_t choiceFlags, int form);
// Regenerates the span's word from a new equivalent: flags, conjugation type
// and (with flag 0x20000) field number; form bits follow the changes of the
// flags P and negation; the comparison prefix and the stem make the base,
// conjugated for the classes V, M, G, A, C, J, kept for X, else formatted.
int eqv_regenerate_word(SentenceResult* r, int span, int conjType, uint32_t flags, int field,
                        int comparison, const char* stem);

// SetWord: choice n is entry n of the candidate pool of the last list (0: no
// change). Records the choice for the next translation of the same text
// (unitOffset: the unit's start in the whole text), learns it when learn is
// set, and regenerates the word. 0 or a status (-1001 no such candidate).
int eqv_set_word(SentenceResult* r, int span, int choice, int learn, int unitOffset);
// GetHinShi: lists the word's current part-of-speech group first, a learned
// one, then each other group of the word's dictionary senses once, into out
// (*length bytes, set to the bytes written). *canLearn becomes 1. The number
// of candidates (0 without a word).
int eqv_get_hinshi(const SentenceResult* r, int span, char* out, int* length, int* canLearn);
// SetHinShi: records the group of candidate `choice` for the word's span, and
// learns it when learn is set and the learning dictionary learns parts of
// speech. The caller translates the unit again. 0 or a status.
int eqv_set_hinshi(SentenceResult* r, int span, int choice, int learn, int unitOffset);
