// The editors' sentence separator: the shared separator (sepa_core.h) with
// the editor's full-stop test and lists. In jedesk Japanese lines are
// translated and English and symbol lines stay verbatim as untranslated
// units; in ejdesk (the program variant's englishSource) English lines are
// translated and Japanese and symbol lines stay verbatim.
//
// The state that carries between calls (claims, list context, a pending
// heading, the user's separator words) lasts for one import: the import
// calls sepaword_reset before its first block.
#pragma once

// Separates `text` in place; its buffer holds `size` bytes. A separator-word
// directive is consumed: the text becomes empty, `length` 0, result 0.
// Otherwise the units replace the text, cut behind the last whole unit that
// fits; `length` is their length including the NUL. Result 0, 1 when units
// were cut off, or -1000 when no work area could be had (text unchanged).
int sepaword_format(char* text, int size, int* length);

// Reads the user's separator words when `text` is a directive ("%define
// sepaword%" after the indent character, one word a line); returns 1, else 0.
int sepaword_define(const char* text);

// The separator proper: writes the units of `text` into `out` (`room`
// bytes). Returns 0, or 1 when the output area filled up.
int sepaword_split(const char* text, int room, char* out);

// The editor's full-stop test (see sepa_core.h).
bool ends_sentence(const char* word, int length, int next);

// Starts a new import: no claims, no list context, no pending heading, no
// separator words.
void sepaword_reset();

// Patent mode: claim openers ("What is claimed is:" ...) switch the units
// that follow to kind 'C'. Set from the command line.
void sepaword_set_patent_mode(bool on);
