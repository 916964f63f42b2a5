// Translation files (.jtw of jedesk, .etw of ejdesk; jedesk also reads .jto,
// the same format): a 192-byte header, four blocks (translation settings,
// dictionary settings, the work file's gap table and gap texts), then one
// record per sentence with both texts, the sentence information, the packed
// phrase block and the translation information. And the older line form
// (.jtv, read only).
//
// Functions return 1 (or a size) for success and 0 for failure, leaving a
// status in `lastError`: ST_FILE_OPEN (-2000), ST_FILE_CLOSE (-2001),
// ST_FILE_READ (-2002, also a header not of this program or any damaged
// length, count or offset), ST_FILE_SEEK (-2003), ST_FILE_WRITE (-2004),
// ST_NO_MEMORY (-1000), ST_BAD_ARG (a text or block too long for its field).
//
// A file is saved whole or not at all: the writer writes a temporary file
// beside the target and `trf_finish` puts it in place with a rename, so a save
// that stops part-way leaves the previous file as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/textmodel/sentence_info.h"
#include "platform/fs/file_image.h"
#include "platform/fs/safe_save.h"

constexpr int kTrfHeaderBytes = 192;
constexpr int kTrfRecordHeaderBytes = 16;
constexpr int kTrfMajor = 3;
constexpr int kTrfTextPartLimit = 8096;  // the largest text part of a record read
constexpr int kTrfOldLineLimit = 1024;

struct TrfBlockEntry {
    uint32_t size;
    uint32_t offset;
    uint16_t present;
};

struct TranslationFileHeader {
    uint8_t major, minor;
    uint16_t infoSize;  // bytes of sentence information in each record
    uint16_t firstGap, tailGap;
    uint8_t htmlOrigin;
    uint32_t recordBytes;  // all sentence records together
    uint32_t firstRecord;  // file offset of the first record
    uint16_t recordCount;
    uint16_t recordsRead;  // the reader's count; 0 in the file
    TrfBlockEntry dict, settings, gapTable, gapText;
};

struct TranslationFile {
    std::FILE* stream;  // the reader's
    TranslationFileHeader header;
    uint32_t writeOffset;  // the file's size so far
    int32_t lastError;
    SafeSaveFile save;                   // the writer's temporary file
    std::vector<unsigned char> pending;  // the writer's bytes not yet written to it
    FileImage file;                      // the reader's file, read whole into memory
    uint64_t fileSize;                   // the reader's
    uint64_t readPos;                    // where the reader's next record starts
    bool oldForm, oldEnded;
};

TranslationFile* trf_alloc();
void trf_free(TranslationFile* ctx);

// Writing. `path` is the program's (Shift-JIS, either separator).
int trf_create(TranslationFile* ctx, const std::string& path);
int trf_write_settings_block(TranslationFile* ctx, const void* data, int32_t size);
int trf_write_dict_block(TranslationFile* ctx, const void* data, int32_t size);
int trf_write_gap_table_block(TranslationFile* ctx, const void* data, int32_t size);
int trf_write_gap_text_block(TranslationFile* ctx, const void* data, int32_t size);
// `source` and `translation` are NUL-terminated or null.
int trf_write_sentence(TranslationFile* ctx, int16_t gapNumber, const char* source,
                       const char* translation, const SentenceInfoRecord& info,
                       const void* translationInfo, int32_t translationInfoLength,
                       const void* phraseBlock, int32_t phraseBlockLength);
void trf_set_header_fields(TranslationFile* ctx, uint8_t htmlOrigin, uint16_t firstGap,
                           uint16_t tailGap);
int trf_finish(TranslationFile* ctx);
// Closes a reader; a writer that was not finished is dropped unsaved.
int trf_close(TranslationFile* ctx);

// Reading. Only files of this program's minor format number are accepted.
// The file is read whole in one piece at the open, and what the readers give
// points into it: blocks, texts and record parts stay valid until the next
// trf_open or trf_close.
using TrfBytes = std::span<const unsigned char>;

int trf_open(TranslationFile* ctx, const std::string& path);
uint8_t trf_get_header_fields(const TranslationFile* ctx, uint16_t* firstGapOut,
                              uint16_t* tailGapOut);
// Each gives the block's bytes and returns its size; 0 when the block is
// absent; -1 on an error.
int32_t trf_read_settings_block(TranslationFile* ctx, TrfBytes& out);
int32_t trf_read_dict_block(TranslationFile* ctx, TrfBytes& out);
int32_t trf_read_gap_table_block(TranslationFile* ctx, TrfBytes& out);
int32_t trf_read_gap_text_block(TranslationFile* ctx, TrfBytes& out);
uint32_t trf_gap_table_block_size(const TranslationFile* ctx);
uint32_t trf_gap_text_block_size(const TranslationFile* ctx);
// 1 for a record read, 0 after the last one or on an error. Files of a major
// number below 3 give no phrase block and no translation information. A text
// ends at its first NUL.
int trf_read_sentence(TranslationFile* ctx, int16_t* gapOut, std::string_view& source,
                      std::string_view& translation, SentenceInfoRecord* infoOut,
                      TrfBytes& translationInfo, TrfBytes& phraseBlock);

// The older line form: a first line beginning "VerbantJE", then per sentence
// a line "kind flags", the source line and the translation line (a kind of 3
// is followed by one line that is skipped instead). Lines end in CR LF or
// LF; a line longer than 1024 bytes is cut there at a character boundary and
// the rest of it skipped.
int trf_open_old(TranslationFile* ctx, const std::string& path);
int trf_read_old_sentence(TranslationFile* ctx, std::string& source, std::string& translation,
                          SentenceInfoRecord* infoOut);
