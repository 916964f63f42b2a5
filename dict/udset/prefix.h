// Prefix key search over one indexed dictionary file (a user or the learning
// dictionary), and the token records made from the entry lists it finds.
//
// An entry list is the stored key of dict/entrycomp: a 16-bit offset of
// the headword, a signed 16-bit item count, items of 8 bytes {16-bit
// part-of-speech code (code * 16 + prefix index), 8-bit field index, one
// byte, 32-bit record id}, then the headword.
//
// A key of length n is accepted for a text (the sentence from a position on;
// "first" is the length of its first word, "rest" the bytes left) when
// first <= n <= rest, the key equals the text's first n bytes under the
// engine's case mode (dic_key_compare), and the text's byte at n is a
// separator, or n is 1 and the text begins with a separator. Successive
// searches give ever longer accepted keys.
#pragma once

#include <cstdint>

#include "dict/lookup/token.h"

constexpr int DIC_KEY_BUFFER = 32768;  // room for an entry list

// Called with the first key met whose first word is complete: the key text,
// the dictionary kind, the first-word length, the key's length and the text
// looked up. The lookup-result cache installs it; without a hook nothing is
// noted.
using DicNoteFn = void (*)(const char* key, int kind, int first, int length, const char* text);
void dic_set_note_hook(DicNoteFn hook);

// Searches for the first accepted key: its length, 0 when none, or a
// negative status. The key buffer (DIC_KEY_BUFFER bytes) receives the key's
// entry list and id its record id.
int dic_prefix_first(int handle, const char* text, int first, int rest, char* buffer, int32_t* id);
// As dic_prefix_first; with `note` set, the first key met whose first word
// is complete is noted under `kind`.
int dic_prefix_first_noted(int handle, const char* text, int first, int rest, char* buffer,
                           int32_t* id, int kind, bool note);
// 0 when flag is 0, else dic_prefix_first.
int dic_prefix_first_if(int handle, const char* text, int first, int rest, int flag, char* buffer,
                        int32_t* id);
// The next accepted key after the one found last, in key order.
int dic_prefix_next(int handle, const char* text, int first, int rest, char* buffer, int32_t* id);

// Reads the record of a user or learning dictionary into buffer (16 + 16384
// bytes): 0, ST_FILE_SEEK, ST_FILE_READ (short read, data size 16384 or more).
int dic_read_user_record(int handle, int32_t id, uint8_t* buffer);

// Appends a token for each item of the entry list that passes the filter
// (dic_filter_passes); unless the filter has LOOKUP_EVERY_ITEM, one token per
// part of speech. With LOOKUP_FILTER_GROUP the tokens carry
// TOKEN_GROUP_FILTERED. Emission stops without error when the buffer is full.
// The number of tokens appended.
int dic_emit_entry_tokens(TokenBuffer* tokens, int length, int start, int flags, int kind,
                          int precedence, const char* entries, uint32_t filter);
// The part-of-speech filter of the lookup flags for a token code (code x 16 +
// prefix), which every dictionary source applies: true when the filter has
// none of 0x100, 0x200, 0x400, or the code passes one that it has (0x100 word
// class, 0x200 group, equal to filter bits 12-19; 0x400 code family equal to
// that of filter bits 20-31).
bool dic_filter_passes(int code, uint32_t filter);
// The prefix of a dictionary's part of speech by its place in the list:
// before the system dictionary (precedence 1) blank, !, $, +, @ and X become
// '!', % and & become '-'; after it all of them become '-'.
int dic_adjust_pos_prefix(int code, int precedence);

// Items of an entry list.
struct EntryItem {
    uint16_t code;
    uint8_t field;
    int16_t group;  // bytes 2-3: negative for a learned part of speech
    int32_t id;
};
int entry_item_count(const char* entries);
EntryItem entry_item(const char* entries, int i);
