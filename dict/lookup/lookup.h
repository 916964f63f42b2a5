// Multi-dictionary look-up: for a position of a sentence, every entry of the
// learning dictionary, the user dictionaries, the system dictionary's key
// dictionaries and the special-expression recogniser whose headword matches
// the text there, visited from the shortest match length to the longest, as
// one TokenRecord per part of speech found. Also the lexical stage's start-up
// and shut-down and the on-the-fly tokens of entry texts.
#pragma once

#include <cstdint>

#include "dict/lookup/token.h"

// --- Start-up and shut-down --------------------------------------------------
// cname_load (codeNames), pos_load_groups (groups), then dic_dicts_init: the
// first non-zero status.
int dic_lexical_init(const char* systemStem, const char* secondStem, const char* codeNames,
                     const char* groups);
// Registers the look-up cache with the record store's caches, clears the
// caches, starts the learning dictionary, forgets the user slots, opens the
// key dictionaries (-2000 when the main one fails) and the number table, and
// keeps the code family of the number part of speech.
int dic_dicts_init(const char* systemStem, const char* secondStem, const char* codeNames);
// cname_free, pos_free_groups, then dic_dicts_term.
void dic_lexical_term();
// Forgets the user's chosen equivalents, closes the learning dictionary, every
// user dictionary and the key dictionaries, and frees the number table.
void dic_dicts_term();
// 1 when a key dictionary can be opened at the stem (it is closed again), else 0.
int dic_key_dict_exists(const char* stem);

// --- Case modes --------------------------------------------------------------
// The default case mode: 2 when the mode letter C is set, else 0.
void dic_set_default_case(bool allCapitals);
int dic_default_case();

// --- Per sentence and position -----------------------------------------------
// The learning, key-dictionary and special-expression spans become (0, 0) and
// every user slot's span (-1, -1).
void dic_reset_match_spans();
// Appends the tokens of every match at request->start (text is the whole
// text): their number, or a negative status. Sets the request's shortest and
// longest lengths. With LOOKUP_FALLBACK and nothing found, tok_fallback's
// result, both lengths being the first-word length.
int dic_lookup_at(const char* text, LookupRequest* request, TokenBuffer* tokens);

// Spans of the furthest-reaching matches of this sentence (start, end).
struct MatchSpan {
    int16_t start;
    int16_t end;
};
MatchSpan dic_learning_span();
MatchSpan dic_key_span();
MatchSpan dic_special_span();

// --- On-the-fly tokens ---------------------------------------------------------
// Compiles the lines (entry texts) into a record of the sentence pool under
// the headword's first length bytes (dic_add_text_record with recordKind) and
// appends one token per run of lines with the same part-of-speech name that
// passes the filter (dic_filter_passes, dict/udset/prefix.h): {start,
// length, code, field = the line's index, kindByte, the record's offset,
// tokenFlags}. The number of tokens, -1002 when the buffer cannot take one
// token per line, or the record's status.
int dic_entry_tokens(TokenBuffer* tokens, int kindByte, const char* headword, int length, int start,
                     int tokenFlags, int recordKind, const char* const* lines, int count,
                     uint32_t filter);

// --- The key-dictionary source ----------------------------------------------
// The length of the first key-dictionary headword that matches the text (not
// shorter than first, followed by a separator), 0 when none or longer than
// rest, or a negative status. The first headword met whose
// first word is the text's is noted in the look-up cache with its position.
int dic_key_first(const char* text, int first, int rest);
// As dic_key_first, the key dictionaries read at noted positions (-1 none).
int dic_key_first_cached(const char* text, int first, int rest, long mainPos, long secondPos);
// The next, longer matching headword: its length, 0 when none or longer than rest.
int dic_key_next(const char* text, int rest);
// Appends a token per item of the current headword that passes the filter.
int dic_key_emit_tokens(TokenBuffer* tokens, int length, int start, int tokenFlags,
                        uint32_t filter);
