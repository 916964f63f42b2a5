// System dictionary record store: reads DictRecords of every dictionary kind
// into the per-sentence record pool, keeps a record cache across sentences,
// and compiles entry lines into records.
//
// A record is named by (kind, id):
//   128   main system dictionary sys.Dbs      id = byte offset in the file
//   64    second system dictionary           id = byte offset in that file
//   32    learning dictionary                id = its record id
//   16+n  user dictionary in slot n (0..9)   id = its record id
//   4     compiled from entry text in this sentence (any kind with bit 0x4
//         set and 0x10 clear, other than 7)  id = offset in the sentence pool
//   2, 7  a record in memory (7: a user-chosen equivalent)
//                                            id = the record's handle, from
//                                            dic_memory_record_id
// A record address from dic_get_record stays valid until the next sentence.
#pragma once

#include <cstdint>

#include "dict/records/record.h"

constexpr int DIC_KIND_MAIN = 128;
constexpr int DIC_KIND_SECOND = 64;
constexpr int DIC_KIND_LEARNING = 32;
constexpr int DIC_KIND_USER = 16;
constexpr int DIC_KIND_TEXT = 4;
constexpr int DIC_KIND_MEMORY = 2;
constexpr int DIC_KIND_CHOSEN = 7;

constexpr uint32_t REC_POOL_DEFAULT = 0x20000;  // pool allocated when none is given
constexpr int REC_CACHE_NODES = 256;
constexpr uint32_t REC_CACHE_HEAP = 0x40000;

// --- Lifetime (engine load and unload) ------------------------------------
// rec_open_files, then rec_pool_init; the first failure.
int rec_open(const char* stem, const char* secondStem, uint8_t* poolBase, uint32_t poolCapacity);
// Closes both files and frees the sentence pool, its table and the handles
// of in-memory records.
void rec_close();
// 0, or -2000 when the main file cannot be opened or its header is short. A
// second file that cannot be opened is silently absent.
int rec_open_files(const char* stem, const char* secondStem);
// Creates the sentence pool's table and takes base (or allocates
// REC_POOL_DEFAULT bytes when base is null). 0 (also when the pool exists),
// or -1000.
int rec_pool_init(uint8_t* base, uint32_t capacity);
// The main file's 24-byte header (build date and time), zeros when none.
const uint8_t* rec_data_header();

// A cache of another layer that lives with the record cache (the look-up
// result cache of the multi-dictionary look-up, which registers itself here):
// created first by dic_init_caches, freed by dic_free_caches and emptied by
// dic_clear_cache. nullptr removes it.
struct DicCompanionCache {
    int (*init)();
    void (*free)();
    void (*clear)();
};
void rec_set_companion_cache(const DicCompanionCache* cache);

// Creates the companion cache and the record cache (256 records in 256 KB);
// without memory the engine runs without them. dic_free_caches frees both.
void dic_init_caches();
void dic_free_caches();
// Empties the companion cache and the record cache and sets the sentence
// counter to 0. 0.
int dic_clear_cache();

// --- Per sentence ------------------------------------------------------------
// Forgets every record of the previous sentence and counts a new sentence.
void dic_new_sentence();
// The record (kind, id) in the sentence pool: 0 with its address; -9998 not
// found (also a record that fails validation); -1002 no room in the pool;
// -1004 before the pool exists.
int dic_get_record(int kind, uint32_t id, uint8_t** out);
// Compiles entry lines into a record at the pool's free end: its offset (the
// id under kind 4) or a negative status (-1002 when the pool is full, -1001
// when every line was refused).
int dic_add_text_record(const char* headword, int kindByte, const char* const* lines, int count);
// Builds a one-group record from entry lines into out (capacity bytes): its
// size (16 + data size, rounded up to 4), or -1002 when it does not fit
// capacity or the record's 16384 data bytes. Lines that the entry syntax
// rejects are skipped; ST_BAD_ARG when no line is left.
int dic_build_record(const char* headword, int kindByte, const char* const* lines, int count,
                     uint8_t* out, int capacity);

// In-memory records (kinds 2 and 7) are named by a 32-bit handle: 0 when the
// table is full or the pool does not exist. The record must outlive its
// handle; release the handle before freeing the record.
uint32_t dic_memory_record_id(uint8_t* record);
void dic_memory_record_release(uint32_t id);

// --- Record access -------------------------------------------------------------
// Copies the record (kind, id) into buffer (REC_MAX_SIZE bytes): its rounded
// size, or 0 when not found (negative or unknown kind, read error, invalid).
int rec_fetch(int kind, uint32_t id, uint8_t* buffer);
// Builds in out (REC_MAX_SIZE bytes) a record holding only the equivalent of
// the given index, and fills view. 0; -3002 when no group holds the index;
// -1002 when it would not fit; a dic_get_record failure passes through.
int rec_extract_equivalent(int kind, uint32_t id, int index, uint8_t* out, RecordView* view);
// "pre" with a case slot '-' N becomes "npr"; "npr" with '-' V becomes "pre".
void rec_adjust_extracted_pos(SenseRecord* sense, const uint8_t* cases);

// Reader of the writable dictionaries' records (kind 32 and 16 + n), set by
// the learning and user dictionaries: 0 with the record in buffer, or a
// negative status. Without a reader those kinds are not found.
using DicRecordReader = int (*)(int kind, uint32_t id, uint8_t* buffer);
void rec_set_dictionary_reader(DicRecordReader reader);
