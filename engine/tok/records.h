// Record utilities of the tokenizer and its readers: placing, marking and
// moving runs of TokenRecords (n consecutive records from `records`), and
// inserting copies of a run into the token buffer. The token filter the
// dictionary look-up uses is declared in dict/lookup/lexical.h.
#pragma once

#include <cstdint>

#include "dict/lookup/token.h"

// The code with its prefix index moved n places on in the prefix table (the
// table's last prefix when that runs past its end). n may be 0.
uint16_t tok_variant_code(uint16_t code, int n);
void tok_raise_prefix(TokenRecord* records, int n, int k);
void tok_set_length(TokenRecord* records, int n, int length);
void tok_set_start(TokenRecord* records, int n, int start);
void tok_or_flags(TokenRecord* records, int n, uint16_t bits);
void tok_place(TokenRecord* records, int n, int start, int length, uint16_t flags);
void tok_place_raise(TokenRecord* records, int n, int start, int length, uint16_t flags, int k);
// Sets the start and adds delta to each length.
void tok_shift(TokenRecord* records, int n, int start, int delta);

// Inserts copies of the n records at index from in front of index at
// (from + n <= at <= the record count): 0, or -1002 when the buffer cannot
// take them (nothing changes).
int tok_insert_copies(TokenBuffer* tokens, int at, int from, int n);
