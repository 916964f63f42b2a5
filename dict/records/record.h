// DictRecord: the one record format in which every dictionary of the engine
// hands its entries to the analysis stages; the same bytes in sys.Dbs, in the
// sentence pool and in the record cache. Little-endian:
//
//   header (16 bytes): i16 data size (bytes after the header, 1..16384);
//     i16 offsets, from the data start, of the sense records, the case slots,
//     the list array and the text pool; u8 counts of senses, case slots, list
//     entries and groups; u8 0; u8 not interpreted.
//   data: groups (12 bytes each) at offset 0, then sense records (24 bytes),
//     case slots (8 bytes), list entries (i16) and the text pool, whose first
//     string is the headword.
//
// A group: byte 0 its kind byte, bytes 1-9 part-of-speech information (zero
// in records built from text), byte 10 the number of its senses, byte 11 the
// index of its first sense (the senses of a group are consecutive).
#pragma once

#include <cstdint>

#include "dict/entry/entry.h"
#include "dict/entry/layout.h"

constexpr int REC_HEADER_SIZE = 16;
constexpr int REC_MAX_DATA = 16384;
constexpr int REC_MAX_SIZE = REC_HEADER_SIZE + REC_MAX_DATA;
constexpr int REC_GROUP_SIZE = 12;
constexpr int REC_SENSE_SIZE = ENT_SENSE_SIZE;
constexpr int REC_CASE_SIZE = ENT_CASE_SIZE;

// Header fields.
struct RecordHeader {
    int16_t dataSize;
    int16_t senseOffset;
    int16_t caseOffset;
    int16_t listOffset;
    int16_t poolOffset;
    uint8_t senseCount;
    uint8_t caseCount;
    uint8_t listCount;
    uint8_t groupCount;
};

// Addresses of a record's parts (data start + each offset).
struct RecordView {
    uint8_t* record;
    uint8_t* data;
    uint8_t* senses;
    uint8_t* cases;
    uint8_t* list;
    char* pool;
};

RecordHeader rec_header(const uint8_t* record);
void rec_put_header(uint8_t* record, const RecordHeader& h);  // bytes 14 and 15 become 0

// 16 + data size, rounded up to a multiple of 4: the room a record takes in
// the sentence pool and the caches.
inline int rec_rounded_size(int dataSize) {
    return (REC_HEADER_SIZE + dataSize + 3) & ~3;
}

inline int16_t rec_get_list(const uint8_t* list, int i) {
    return int16_t(list[2 * i] | list[2 * i + 1] << 8);
}
inline void rec_put_list(uint8_t* list, int i, int16_t v) {
    list[2 * i] = uint8_t(v);
    list[2 * i + 1] = uint8_t(uint16_t(v) >> 8);
}

// 0 when the record is valid, -1 otherwise. Besides the section layout (data
// size 0..16384, groups and senses present, the sections back to back in
// their order from the groups to the text pool, each inside the data, empty
// ones included, since readers take a section's size from the offsets around
// it), every index and pool offset inside the record must stay inside its
// section and the data must end with a NUL, so that readers of a valid record
// never leave it.
int rec_validate(const uint8_t* record);

// Fills view with the addresses of the record's parts. 0.
int rec_view(uint8_t* record, RecordView* view);
