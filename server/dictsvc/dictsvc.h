// Dictionary services for the editors: the entries of the writable user
// dictionary (register, delete, read, list in key order), the listing text of
// every dictionary entry of a word, the display text of one sense, and the
// candidate equivalents of a word of a finished translation.
//
// Entries are read and written with exact key comparison; every change
// empties the look-up caches. Without a writable user dictionary the entry
// services answer ST_BAD_HANDLE rather than a success that stored nothing.
#pragma once

#include <cstdint>

#include "dict/equiv/result.h"
#include "dict/records/record.h"

constexpr int DSV_ENTRY_TEXT_MAX = 4096;  // an entry text must be shorter
constexpr int DSV_WORK_SIZE = 16384;
constexpr int DSV_EQUIVALENT_MAX = 1024;  // display text of one sense

// --- Entries of the writable user dictionary --------------------------------------
// Registers the entry text's lines (headwords of their own). *value: the mode
// in (0: the new lines join the headword's entry, else they replace it), the
// number of lines registered out, or the 1-based number of the failing line
// (the old entry then stands again). 0 or a status: ST_BAD_ARG for a text of
// 4096 bytes or more, the registration's status.
int dsv_register_entry(const char* headword, const char* text, int32_t* value);
// 0, ST_RESERVED_MISSING when the dictionary has no entry for the headword,
// or the file's status. The caches are emptied in every case.
int dsv_delete_entry(const char* headword);
// The entry's registration text into out (*length bytes in; its length + 1
// out): 0, ST_RESERVED_MISSING when there is none, ST_CAPACITY when it does
// not fit.
int dsv_get_entry(const char* headword, int32_t* length, char* out);
// The first, and the next, entry in key order with its headword (headword:
// ENT_HEADWORD_MAX bytes). The walk keeps its own place, so look-ups in
// between (which move the dictionary's cursor) change nothing. The system's
// reserved entries and the keys of inflected forms are passed over.
// ST_RESERVED_MISSING at the end.
int dsv_get_first(char* headword, int32_t* length, char* out);
int dsv_get_next(char* headword, int32_t* length, char* out);

// --- Listing ---------------------------------------------------------------------------
// ReferDict: the listing of every dictionary's entries of the word into out
// (*length bytes in; the listing's length + 1 out). 1 when something was
// written, else 0.
int dsv_refer(const char* word, int32_t* length, char* out);
// The listing text (capacity bytes, NUL included; all false: only the user
// dictionaries): its length. "この単語は登録されていません。" when no entry is found.
int dsv_render_listing(const char* word, char* out, int capacity, bool all);
// The display text of sense `sense` of the record (its dictionary kind,
// style flags of gen_format_word, comparison degree) into out (capacity
// bytes): the capacity left behind the text, below 1 when it did not fit.
int dsv_render_equivalent(char* out, int capacity, const RecordView& view, int sense, int kind,
                          int style, int degree);
// The label line text of a dictionary kind.
void dsv_dictionary_label(int kind, char* out, int capacity);
// The heading of a part-of-speech code under a dictionary kind.
void dsv_pos_heading(int kind, int code, char* out, int capacity);

// Calls visit for every sense of every dictionary entry of the word (the
// whole word as headword): kind, record, sense index, record id. A visit
// result other than 0 ends the walk with it. 0 when nothing was found.
using DsvVisit = int (*)(int kind, const RecordView& view, int sense, uint32_t id, void* arg);
int dsv_each_entry(const char* word, DsvVisit visit, uint32_t lookupFlags, void* arg);

// Calls visit with the part-of-speech code of every sense of every
// dictionary entry of the word's first length bytes (the services of
// word-level retranslation list a word's parts of speech with it).
void dsv_each_sense_code(const char* word, int length, void (*visit)(int code, void* context),
                         void* context);

// --- Candidates ----------------------------------------------------------------------
// Fills the candidate pool with the equivalents of the word at span `span` of
// a finished result (source: its text) and writes the candidate list into
// out (*length bytes in, the bytes written out). *flags: 2 when the
// second pass added candidates, +1 when the word can be learned. The number
// of candidates or a status.
int dsv_build_candidates(const SentenceResult* result, const char* source, int span, char* out,
                         int32_t* length, int32_t* flags);
