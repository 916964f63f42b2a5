// The learning dictionary: the equivalent the user chose for a word, and the
// part of speech chosen for a word or phrase, kept in one indexed file pair
// (".ldc" records, ".key" index) and consulted by the dictionary lookup as
// the dictionary of kind 32.
//
// Two switches of the mode govern it: W (LRN_WORDS) lets chosen equivalents
// be learned, P (LRN_POS) chosen parts of speech; while neither is set the
// dictionary is not consulted.
//
// Entry list items (dict/udset/prefix.h) of a learned word: a learned
// equivalent {code, field index, 0, record id}; a learned part of speech
// {code * 16, 0xFFFF, -2}. A word has at most one learned equivalent.
#pragma once

#include <cstdint>

#include "dict/records/record.h"
#include "dict/udset/prefix.h"

constexpr uint8_t LRN_WORDS = 1;
constexpr uint8_t LRN_POS = 2;
constexpr int LRN_PATH_MAX = 252;  // path with its NUL
constexpr int LRN_RECORD_BUFFER = 16400;
constexpr int LRN_FORGET_MAX = 256;

// --- Start-up, opening and closing ----------------------------------------
// Installs the reader through which the record store fetches the records of
// the learning dictionary and of the user dictionaries. 0.
int lrn_init();
// Opens the learning dictionary named by path (extension cut off), closing
// the current one; a missing pair is created. ST_FILE_OPEN for an empty
// path; ST_NAME_TOO_LONG for a path of 252 bytes or more; ST_LEARN_DICT when
// a user dictionary of that name exists; the statuses of udf_open_files.
int lrn_open(const char* path);
// Clears the lookup caches and closes the dictionary: the close status, 0
// when none was open.
int lrn_close();
int lrn_term();
// When a switch is set: closes and reopens the dictionary, so that what was
// written reaches the files, and clears the caches.
int lrn_reopen();
void lrn_set_switches(uint8_t switches);
bool lrn_is_open();
bool lrn_learns_words();
bool lrn_learns_pos();
// 4 when path names the open learning dictionary or a pair that opens
// read-only as one; else 0.
int lrn_kind_of(const char* path);
// Whether an equivalent of this part of speech is never learned (npr, pre,
// prd, cma).
bool lrn_excluded_pos(const SenseRecord& sense);

// --- Lookup (arguments as uds_first_match) ------------------------------------
int lrn_first_match(const char* text, int first, int rest, bool note);
int lrn_first_match_cached(const char* text, int first, int rest, int flag);
int lrn_next_match(const char* text, int first, int rest);
// Tokens of the current match. A learned part of speech sets *learnedGroup to
// its group (the caller passes -1); while it is set, items of other groups
// give no token. Learned equivalents give tokens of kind 32.
int lrn_emit_tokens(TokenBuffer* tokens, int length, int start, int flags, uint32_t filter,
                    int* learnedGroup);
// ST_BAD_HANDLE when closed, else dic_read_user_record.
int lrn_read_record(int kind, int32_t id, uint8_t* buffer);

// --- Queries ---------------------------------------------------------------------
// The learned Japanese stem for the headword in the group of the part of
// speech named, or null. Senses flagged P (0x40000) or N (0x80000000) are
// offered only to callers whose flags carry the flag. On success the flags
// become the sense's flag word 1 and field and conj receive its field
// number and conjugation type.
const char* lrn_learned_equivalent(int kind, const char* headword, const char* posName,
                                   uint32_t* flags, int* field, int* conj);
// The learned part of speech of the whole word: its length with the code,
// or 0.
int lrn_learned_pos(const char* word, int* code);

// --- Learning and forgetting ---------------------------------------------------
// Learns equivalent `index` of the record (kind, view): 1 learned, 0 not
// learned (switch off, a record of this sentence, an excluded part of
// speech), ST_LEARN_DICT (closed, or no group holds the index), or a file
// status. Replaces the word's earlier learned equivalent.
int lrn_learn_equivalent(int kind, const RecordView& view, int index);
// Learns the part of speech (code) of a word or phrase: 1, 0 or a status.
int lrn_learn_pos(const char* text, int code);
// Removes every learned entry of the word, whatever its letter case.
void lrn_forget(const char* word);

// Builds in out (LRN_RECORD_BUFFER bytes) the learned record of equivalent
// `index`, group `group` of the record (kind, view): its size, or ST_CAPACITY.
int lrn_build_record(int kind, const RecordView& view, int group, int index, uint8_t* out);
