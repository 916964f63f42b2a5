// Calls into the tokenizer stage's on-the-fly readers, made by the dictionary
// look-up and by the tokenizer's word readers: readings for positions no
// dictionary knows, the special-expression recogniser, the token filter, and
// the number table's life.
//
// These signatures are the one meeting point of the look-up and the stage:
// engine/tok implements them, and a program links the two as one group
// (engine_lexical).
#pragma once

#include <cstdint>
#include <string_view>

#include "dict/lookup/token.h"

// Loads the number and counter table (the code-name file path with "n"
// appended) and the number work buffers: 0 or a negative status.
int tok_init_numbers(const char* codeNamePath);
void tok_free_numbers();

// On-the-fly readings for the request's position (text is the whole text;
// the position is request->start): the number of tokens appended, 0 when no
// step of the fallback chain applies, or a negative status. It may update the
// request's shortest and longest lengths.
int tok_fallback(const char* text, LookupRequest* request, TokenBuffer* tokens);

// On-the-fly entries of the word at the context (its start and first
// length), compiled into temporary records: the unknown-word entries, the
// noun reading of a nested segment, and the entries of a contraction part
// (prefix index raised by 5; its Japanese the word itself unless given).
// The number of tokens appended or a negative status.
int tok_unknown_entries(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_segment_noun(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_contraction_part(const char* text, LookupRequest* context, TokenBuffer* tokens,
                         std::string_view japanese = {});

// The special expression recognised at the position: its length (between
// minLength and maxLength), 0 when none, or a negative status. text is the
// text at the position, position its offset in the unit's text. *span
// receives the length that limits key-dictionary readings at shorter lengths
// (a date or time expression), 0 when there is none; the look-up only ever
// raises its bound with it.
int tok_special_first(const char* text, int minLength, int maxLength, int position, int* span);
// The next, longer reading of the same expression with the same bounds: its
// length, 0 when none, or a negative status.
int tok_special_next(const char* text, int minLength, int maxLength);
// Appends the tokens of the current special-expression reading (compiled
// through dic_entry_tokens) at start over length: their number or a negative
// status.
int tok_special_tokens(TokenBuffer* tokens, int start, int length, int tokenFlags,
                       uint32_t lookupFlags);

// The rule of tok_filter_tokens, asked for each token with the caller's two
// values: 1 moves the token's prefix on, 2 deletes the token, 0 keeps it.
using TokFilterRule = int (*)(const TokenRecord* token, const void* a, int b);
// Applies the rule to count tokens from index first of the buffer: result 1
// moves the token's prefix index n places on in the prefix table (the table's
// last prefix when that runs past its end), 2 deletes the token (later tokens
// move up and the buffer's used size shrinks). The number of the given tokens
// that remain.
int tok_filter_tokens(TokenBuffer* tokens, int first, int count, int n, TokFilterRule rule,
                      const void* a, int b);
