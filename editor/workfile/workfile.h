// WorkFile: the per-document scratch file of an editor. It keeps, per
// sentence and in sentence order, the translation information (part A) and
// the packed phrase block (part B) in 32-byte slots of a file that only
// grows, with the index in memory; and the gap table: the texts that stood
// between the sentences of an imported document. The file is deleted when
// the work file is closed.
//
// Functions that return 1 or 0 leave a status in `lastError`: 0, ST_NO_MEMORY,
// ST_FILE_READ, ST_FILE_SEEK, ST_FILE_WRITE, ST_BAD_ARG (a length beyond 16
// bits), ST_CAPACITY (a 16-bit table full, or a caller's buffer too small) or
// ST_FILE_FORMAT (a damaged gap table or gap entry).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/workfile/strbuf.h"

struct WorkRecord {
    uint32_t offset;  // of the record's data in the file
    uint16_t lengthB;
    int16_t gapNumber;  // the gap that precedes the sentence
    uint16_t lengthA;
};

// One gap; the table is stored in translation files as 8 little-endian bytes
// per entry: signed 32-bit offset into the gap texts (-1: no text), unsigned
// 32-bit length.
struct GapEntry {
    int32_t offset;
    uint32_t length;
};
constexpr int32_t kGapEntryBytes = 8;
constexpr uint16_t kNoGap = 0xFFFF;

struct WorkFile {
    FILE* stream;
    StrBuf gapTexts;
    uint32_t endOffset;  // first free byte at the end of the file
    int32_t documentNumber;
    int32_t lastError;
    uint16_t firstGap;  // the gap before the first sentence, kNoGap when none
    uint16_t tailGap;   // the gap after the last sentence of an HTML document
    uint16_t recordCount, recordCapacity;
    uint16_t gapCount, gapCapacity;  // a gap capacity of 0: no gaps are kept
    WorkRecord* records;
    GapEntry* gaps;
    std::vector<WorkRecord> deleted;  // removed records, the most recent last
    std::string path;
};

// The file's Linux path: <folder>/work/<prefix><number in five digits>, the
// program folder (Shift-JIS, either separator) mapped by the path module; only
// the last part when no folder is known; empty when the folder is not valid
// Shift-JIS.
std::string wrk_file_name(const std::string& folder, const char* prefix, int32_t number);

// Creates the file named by the program folder, the program variant's prefix
// and `documentNumber`. A file of that name is never touched (another
// instance sharing the program folder may be using it, or a crash left it):
// the new file's name then adds the process id and a count. Null on failure.
WorkFile* wrk_open(int32_t documentNumber, int withGaps);
void wrk_close(WorkFile* wf);

// Records. Indexes count from 0 (sentence 1); `after` = -1 inserts first, an
// `after` at or beyond the count appends. A failure leaves the index as it was.
int wrk_insert(WorkFile* wf, int after, int16_t gapNumber, const void* dataA, int32_t lengthA,
               const void* dataB, int32_t lengthB);
int wrk_update(WorkFile* wf, int index, const void* dataA, int32_t lengthA, const void* dataB,
               int32_t lengthB);
// Gives the gap number, and each part whose buffer is given; a part longer
// than its buffer's capacity is refused (ST_CAPACITY) with its length given.
int wrk_read(WorkFile* wf, int index, int16_t* gapNumberOut, void* bufferA, int32_t capacityA,
             uint16_t* lengthAOut, void* bufferB, int32_t capacityB, uint16_t* lengthBOut);
int wrk_delete(WorkFile* wf, int index);  // the new count, or -1
int wrk_insert_slot(WorkFile* wf,
                    int after);  // puts the last deleted record back: the new count, or -1
int wrk_discard(WorkFile* wf, int index);  // removes a record for good: the new count, or -1

// Gaps.
int32_t wrk_append_gap_text(WorkFile* wf, const char* bytes, int32_t n);
int wrk_add_gap(WorkFile* wf, const StrBuf* text);
int wrk_add_tail_gap(WorkFile* wf, const StrBuf* text);
int wrk_get_gap(WorkFile* wf, int number, StrBuf* out);  // 2 text given, 1 no text, 0 no such gap
int wrk_get_first_gap(WorkFile* wf, StrBuf* out);
int wrk_get_tail_gap(WorkFile* wf, StrBuf* out);
void wrk_set_remembered_gaps(WorkFile* wf, uint16_t firstGap, uint16_t tailGap);
void wrk_get_remembered_gaps(const WorkFile* wf, uint16_t* firstGapOut, uint16_t* tailGapOut);

// The gap table and gap texts as translation files keep them.
int32_t wrk_gap_table_size(const WorkFile* wf);
int wrk_set_gap_count(WorkFile* wf, int32_t byteSize);
int wrk_reserve_gap_text(WorkFile* wf, int32_t n);
int wrk_store_gap_table(WorkFile* wf, unsigned char* out, int32_t size);
int wrk_load_gap_table(WorkFile* wf, const unsigned char* bytes, int32_t size);
const char* wrk_gap_text(const WorkFile* wf, int32_t* length);
int wrk_load_gap_text(WorkFile* wf, const char* bytes, int32_t n);
