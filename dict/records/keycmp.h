// Key comparison of the dictionary searches under the engine's case mode.
//
// The case mode is one value for the engine: 0 exact, 1 capitalised (the first
// letter of the text may be the capital of the key's), 2 case-folded. Every
// comparison here works on unsigned bytes and walks Shift-JIS characters:
// only ASCII letters are folded, and the second byte of a double-byte
// character is never folded nor taken for a separator (its values include
// the capitals, '\', '|', '[' ...), so double-byte characters always compare
// exactly. Texts and keys are NUL-terminated: a comparison never reads past
// the NUL of either.
#pragma once

enum : int { DIC_CASE_EXACT = 0, DIC_CASE_CAPITALISED = 1, DIC_CASE_FOLDED = 2 };

void dic_set_case_mode(int mode);  // values other than 0..2 are taken as 0
int dic_case_mode();

// Separators end a word in a key match: the bytes 0x00-0x20, 0x7F and
// ! " ' ( ) , - . / : ; ? [ \ ] ` { | } outside double-byte characters.
// Bytes 0x80 and above are word bytes.
bool dic_is_separator(unsigned char c);
// Whether a word ends before p: a separator, or one of the typographic
// quotes of typeset text (0x81 0x65 to 0x68: ‘ ’ “ ”), the right single one
// also written for an apostrophe (user’s, don’t).
bool dic_ends_word(const char* p);

// 0 when the key matches the text over n bytes under the case mode (a key
// that ends early matches only where the text ends too); otherwise a signed
// difference that orders texts by their case-folded bytes, ties broken by the
// exact bytes.
int dic_key_compare(const char* text, const char* key, int n);

// dic_key_compare over whole strings; in mode 1 the key's first letter must be
// the text's first letter or its lower case.
int dic_key_strcmp(const char* a, const char* b);

// Compares a headword (key) with the text over n bytes: leading separators
// compare exactly, the rest under the case mode (mode 1: the key's first
// letter may be the lower case of the text's; mode 2: every key letter may).
// 0 when the whole headword matched and the text goes on with a separator,
// 1 when it goes on with a word byte, otherwise a signed difference; a text
// separator facing another key byte gives minus the key byte.
int dic_headword_compare(const char* text, const char* key, int n);

// The same contract, used by the key dictionaries' page search and the
// special-expression keyword table.
int dic_word_compare(const char* text, const char* key, int n);

// The order of the keys in a key dictionary file, independent of the case
// mode: by case-folded bytes, ties broken by the exact bytes (mode 0 of
// dic_key_strcmp). Negative, 0 or positive.
int dic_key_order(const char* a, const char* b);
