// sys.Dbs record files: a 24-byte header (bytes 0-7 the build date and 8-15
// the build time as text, e.g. "00-02-29" and "19:23:50"; 16-23 not
// interpreted), then DictRecords laid end to end from offset 24, each its
// 16-byte header and its data bytes. A record's id is its byte offset.
#pragma once

#include <cstdint>
#include <vector>

constexpr int DBS_HEADER_SIZE = 24;

struct DbsFile;

// Opens stem + ".Dbs", stem being the programs' path (either separator, any
// letter case), and reads it whole into memory; nullptr when the path would
// exceed 255 characters or the file cannot be opened or read.
DbsFile* rec_file_open(const char* stem);
// Reads the record at offset into buffer (room for REC_MAX_SIZE bytes): the
// offset of the next record; 0 at the end or for a data size outside
// 1..16384; -1 for a negative offset, data cut short by the end of the file,
// or a record the file lost since it was opened (cut short under the mapping).
long rec_file_read(DbsFile* file, long offset, uint8_t* buffer);
// Reads the file's 24-byte header into out: 0, or -1 when it is short or lost.
int rec_file_header(DbsFile* file, uint8_t* out);
void rec_file_close(DbsFile* file);

// Building a record file in memory: the header, then records appended.
struct DbsImage {
    std::vector<uint8_t> bytes;
};
// Starts an image whose header holds date and time (8 characters each).
void dbs_init(DbsImage* image, const char* date, const char* time);
// Appends a record (its 16-byte header and data size bytes) and returns its
// id; 0 when the record's data size is outside 1..16384.
uint32_t dbs_add(DbsImage* image, const uint8_t* record);
// Writes stem + ".Dbs" with safe_save (platform/fs): 0 or its status.
int dbs_write(const DbsImage& image, const char* stem);
