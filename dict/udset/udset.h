// The user-dictionary set of the engine: up to ten user dictionaries open at
// once, in the order of the dictionary list, searched together at every
// position of a sentence.
//
// Slot n holds the dictionary of kind 16 + n: its records are fetched and its
// tokens marked under that kind. Slots are filled in order and emptied all at
// once. One slot opened writable is the writable user dictionary.
#pragma once

#include <cstdint>

#include "dict/udset/prefix.h"

constexpr int UDS_MAX_SLOTS = 10;
constexpr int UDS_NAME_MAX = 258;
constexpr int UDS_TYPE_USER = 2;   // uds_classify: a user dictionary
constexpr int UDS_TYPE_OLDER = 5;  // uds_classify: one without the version entry
constexpr int UDS_NO_LENGTH = 32767;
constexpr int UDS_DESCRIPTION_MAX = 128;

// --- Opening and closing (the dictionary-list handler) ----------------------
// Opens the writable user dictionary, creating it (with the version entry)
// when its data file does not exist and creation is allowed (-1 when it is
// not). The status of uds_open.
int uds_open_writable(const char* path, int number, bool create, int precedence);
// Opens a user dictionary read-only.
int uds_open_optional(const char* path, int number, int precedence);
// Opens a dictionary into the next slot (mode of udf_open: 1 writable, 2
// read-only). ST_DICT_RESOURCES when ten are open; ST_FILE_OPEN for an empty
// path; 0 with nothing done when a slot holds this name already; the status
// of udf_open. 0 when the version entry was found, ST_OLD_USER_DICT when not
// (the slot stays open).
int uds_open(const char* path, int number, int mode, int precedence);
// Creates a dictionary holding the top sentinel and the version "4.0".
int uds_create(const char* path);
// 0 for no path or a file that cannot be opened, UDS_TYPE_USER for an open
// slot's name or a file with the version entry, UDS_TYPE_OLDER without it.
int uds_classify(const char* path);
void uds_close_all();
// Forgets the slots without closing them (engine start-up).
void uds_forget_all();

// --- Queries ---------------------------------------------------------------
// For kind 16 + n of an open slot n (bit 0x10 ignored): its type, its number.
int uds_slot_kind(int kind);
int uds_list_number(int kind);
// The slot's description (at most 128 bytes) into out, its length + 1; without
// a description the file name of the slot (result 0); other kinds give an
// empty text. out holds UDS_NAME_MAX bytes.
int uds_description(int kind, char* out);
// Reads a record of slot kind into buffer (16 + 16384 bytes): 0,
// ST_BAD_HANDLE when the kind names no open slot, or a read status.
int uds_read_record(int kind, int32_t id, uint8_t* buffer);
// 0, 3 (the span lies within a longest match) or 5 (it lies inside, or
// covers, one): kind 16 + n asks slot n, kind 4 the slots placed before the
// system dictionary.
int uds_span_relation(int kind, int start, int end);
// The handle of the writable dictionary (-1 none) and its kind (0 none).
int uds_writable_handle();
int uds_writable_kind();

// --- Search at a position ----------------------------------------------------
// Every slot searches its first accepted key (noting first words); the
// smallest match length over the slots, 0 when none, or a negative status.
int uds_first_match(const char* text, int first, int rest, int position);
// As uds_first_match without noting; slot n is searched only when flags[n]
// is not 0.
int uds_first_match_cached(const char* text, int first, int rest, int position,
                           const uint8_t* flags);
// The slots at the smallest length move to their next key: the new smallest
// length, 0 when none is left.
int uds_next_match(const char* text, int first, int rest, int position);
// Tokens of the slots whose current match has the smallest length.
int uds_emit_tokens(TokenBuffer* tokens, int position, int flags, uint32_t filter);
// Every slot's span of the furthest-reaching match becomes (-1, -1).
void uds_reset_spans();
