// English inflection of dictionary headwords, and the word classes under
// which English words are registered in user dictionaries.
//
// A word is registered with a word class and, per inflected form, a short
// inflection code: a suffix rule, a request for the automatic rules, a mark
// that the headword itself is an inflected form, or an irregular form given
// in full. The code string is read through a cursor; the code 9 is followed
// by its irregular form, which runs to the next ',' (consumed) or to the end
// of the string, '\' taking the next character literally:
//
//   "9went,9gone,00"   go: past went, participle gone, automatic 3rd and -ing
//
// infl_join_codes builds such a string from the separate codes and irregular
// forms of a registration line or a stored form item.
#pragma once

#include <cstddef>

// Word classes (also the first registration row of the class).
constexpr int INFL_NOUN = 0;
constexpr int INFL_ADJECTIVE = 3;
constexpr int INFL_ADVERB = 6;
constexpr int INFL_VERB = 9;
constexpr int INFL_VERB_INTRANSITIVE = 10;
constexpr int INFL_VERB_TRANSITIVE = 11;
constexpr int INFL_CONJUNCTION = 27;
constexpr int INFL_PREPOSITION = 28;
constexpr int INFL_RELATIVE = 29;
constexpr int INFL_AUXILIARY = 30;
constexpr int INFL_UNIT = 31;

// The number of inflected forms of a word class: 1 for nouns and units
// (plural), 2 for adjectives and adverbs, 4 for the verb classes, 0 for
// conjunctions, prepositions, relatives and auxiliaries (infl_form answers
// their row for form 1 and makes no form); ST_ENTRY_POS for a code that is no
// class.
int infl_form_count(int wordClass);

// Results of infl_form at or above this value mean "no form was made; the
// word belongs to registration row result - INFL_NO_FORM".
constexpr int INFL_NO_FORM = 100;

// Writes form `form` of the English word in `word` (a NUL-terminated buffer
// of `size` bytes) in place, reading the code at *codes and moving the cursor
// past it. Forms: nouns and units 1 plural; adjectives and adverbs 1
// comparative, 2 superlative; verbs 1 past, 2 past participle, 3 third person
// singular, 4 -ing; the classes 27-30 take form 1.
//
// Returns the registration row of the form made: nouns 1; adjectives 4 and 5,
// adverbs 7 and 8; verbs 15, 18, 12, 24 for forms 1-4; units 32. A result of
// INFL_NO_FORM or more leaves the word as it is: nouns 100 (code s), 101 (p),
// 102 (c or no code); adjectives 103 (no code), 104 (c), 105 (s), adverbs
// three higher; verbs 109 (i), 112 (s), 115 (c), 118 (p), 121 (d), 124 (g);
// conjunctions, prepositions, relatives and auxiliaries 127-130; units 131-133.
// Failures leave the word unchanged: ST_ENTRY_POS (-10000) for an unknown
// class or form, ST_ENTRY_IRREGULAR (-10007) for an empty word or an unknown
// code, ST_CAPACITY when the form does not fit the buffer.
int infl_form(char* word, size_t size, int wordClass, int form, const char** codes);

// Builds the code string of infl_form from inflection codes (one character
// per form) and a comma-separated list of irregular forms (escapes kept, as
// a registration line writes them): each code 9 is followed by the next
// irregular form and a ','. Returns 0, ST_ENTRY_IRREGULAR when there are
// fewer irregular forms than codes 9, ST_CAPACITY when out is too small.
int infl_join_codes(const char* codes, const char* irregulars, char* out, size_t size);

// Whether a case frame with this label and category may carry a form letter
// (okurigana of a conjugation form): 0 for the labels '-', '=' and 'T',
// otherwise 1 when the category is one of V, A, C, G and M, else 0.
int infl_class_letter_test(int label, int category);

// --- Word classes of registration lines --------------------------------------
// Short names: n, v, vi, vt, a, adv, rel, conj, prep, aux, unit.

// The class code of a short name, ST_ENTRY_POS when unknown.
int infl_class_code(const char* name);
// The short name of a class code, nullptr when the code is not a class.
const char* infl_class_name(int code);
// Checks the inflection codes and irregular forms of a class: 0;
// ST_ENTRY_IRREGULAR when irregular forms come without a code 9 or the
// number of codes does not suit the class (2 for a and adv, 4 for the verb
// classes, at most 1 otherwise; none at all is always allowed);
// ST_ENTRY_IRREGULAR_COUNT when the number of codes 9 differs from the number of
// irregular forms;
// ST_ENTRY_POS for an unknown class.
int infl_check_class_block(const char* name, const char* codes, const char* irregulars);
// 0 when the class allows a case frame of this label and category,
// ST_ENTRY_CASE otherwise, ST_ENTRY_POS for an unknown class.
int infl_frame_allowed(const char* name, int label, int category);
// 0 when the class allows every dictionary-flag letter of `letters` (aux
// allows any; prep and unit none), ST_ENTRY_FLAG for the first letter it does
// not allow, ST_ENTRY_POS for an unknown class.
int infl_flags_allowed(const char* name, const char* letters);
