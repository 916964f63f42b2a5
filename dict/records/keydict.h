// Key dictionaries: the read-only headword index of the system dictionary.
//
// A key dictionary is a pair of files. name.dky holds an 8-byte head and then
// key records back to back in key order (dic_key_order), each:
//   u16 record size; u8 marker (bit 7) and count A of record numbers (bits 0-6);
//   u8 count B of items; A x i32 record numbers; B x items {u16 code,
//   u8 index of the item's record number (bits 0-6), u8 last byte};
//   the headword, NUL-terminated.
// name.dkp is the page table: u32 count n, then n entries of 16 bytes, one per
// 512-byte page of name.dky: i16 offset in the page of the first record that
// starts there (-1 when none), then the first 14 bytes of that record's
// headword, NUL-padded.
//
// The engine opens a main key dictionary and optionally a second one; the
// dky_ functions present them as one dictionary in key order, in which a
// second-dictionary entry overrides the main one's entry for its headword and
// a second-dictionary entry without items hides the headword.
//
// Keys handed to the search functions are NUL-terminated texts: the search
// compares a key with headwords beyond the key length given (the text goes on),
// but never past the text's NUL.
#pragma once

#include <cstdint>

constexpr int DKY_PAGE_SIZE = 512;
constexpr int DKY_WINDOW_SIZE = 2048;  // the largest key record
constexpr int DKY_HEAD_SIZE = 8;
constexpr int DKY_PREFIX_SIZE = 14;
constexpr int DKY_MAX_RECORDS = 127;  // record numbers per key record
constexpr int DKY_MAX_ITEMS = 255;    // items per key record

// One item of the current merged entry. kind is 0x80 when the record number
// was stored non-negative (a record of the main system dictionary) and 0x40
// when it was stored negative (the second system dictionary); record is then
// the stored number's bitwise complement.
struct KeyItem {
    int32_t record;
    uint16_t code;
    uint8_t last;
    uint8_t kind;
};

struct KeyDict;

// Opens path.dkp and path.dky, path being the programs' (either separator, any
// letter case), and maps both whole (or reads them where they cannot be
// mapped); nullptr when either cannot be opened or read, the key file is
// shorter than its head or the page table is damaged.
KeyDict* dky_open_file(const char* path);
void dky_close_file(KeyDict* dict);

// Opens the engine's main key dictionary and, when second is neither null nor
// empty and can be opened, the second one. 0, or -2000 when the main one
// cannot be opened (the engine then has no key dictionary).
int dky_open(const char* mainPath, const char* secondPath);
void dky_close();

// The headword of the merged entry equal to the key (compared over the longer
// of the headword and keyLength under the case mode), or nullptr. Sets both
// dictionaries' current records to where their searches stopped.
const char* dky_find(const char* key, int keyLength);
// As dky_find, but each dictionary is read at the given file position (from
// dky_positions); a negative position skips that dictionary.
const char* dky_find_at(const char* key, int keyLength, long mainPos, long secondPos);
// The headword of the next merged entry in key order, nullptr at the end.
// After a find that matched nothing it gives the first entry after the key.
const char* dky_next();
// File positions of the current records, -1 for a dictionary without one.
void dky_positions(long* mainPos, long* secondPos);
// Fills items (room for DKY_MAX_ITEMS) with the current merged entry's items
// and returns their number; -2002 when the chosen dictionary has no record.
int dky_items(KeyItem* items);
// 1 when the current merged entry's record carries the marker bit, 0 when not
// or when there is no current entry, -2002 when the window holds no record.
int dky_marked();
