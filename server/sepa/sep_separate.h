// The server's sentence separator (behind SeparateSentence): the editors'
// separator (editor/sepa) with the server's own full-stop test. English lines
// are translated and cut into sentences; Japanese and symbol-only lines stay
// verbatim. The claim rule always applies. The separator words and the claim
// state are the server's, shared by its clients.
#pragma once

// Separates `text` in place; `max` is the room of its buffer in bytes.
// A "%define sepaword%" directive replaces the separator words and empties
// the text. `length` receives the bytes written including the NUL; a result
// that does not fit is cut behind its last whole unit. Returns 0 (also for a
// null text, left untouched), 1 when units were cut off, or -1000 when a
// work buffer cannot be had (the text unchanged).
int sep_separate(char* text, int max, int* length);

// The server's full-stop test (see editor/sepa/sepa_core.h).
bool sep_ends_sentence(const char* word, int n, int next);

// Forgets the separator words and the claim state.
void sep_reset();
