// Reading a translation file. The file is read whole in one piece and the
// readers hand out views into it, so no byte is copied twice. It is outside
// input: every length, count and offset is checked against the file and the
// record before a view is made.
#include <cstring>

#include "editor/trfile/trfile.h"
#include "editor/trfile/trfile_header.h"
#include "editor/variant/program_variant.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

int32_t read_block(TranslationFile* ctx, const TrfBlockEntry& entry, TrfBytes& out) {
    out = {};
    ctx->lastError = 0;
    if (!ctx->stream || ctx->oldForm) {
        ctx->lastError = ST_FILE_READ;
        return -1;
    }
    if (entry.size == 0)
        return 0;
    if (uint64_t(entry.offset) + entry.size > ctx->fileSize || entry.size > uint32_t(INT32_MAX)) {
        ctx->lastError = ST_FILE_READ;
        return -1;
    }
    out = TrfBytes(ctx->file.data() + entry.offset, entry.size);
    return static_cast<int32_t>(entry.size);
}

// A text of `length` bytes with its NUL at `p`; false when the NUL is missing.
bool take_text(const unsigned char* p, uint32_t length, std::string_view& out) {
    out = {};
    if (length == 0)
        return true;
    if (p[length - 1] != 0)
        return false;
    out = std::string_view(reinterpret_cast<const char*>(p));
    return true;
}

}  // namespace

int trf_open(TranslationFile* ctx, const std::string& path) {
    ctx->lastError = 0;
    std::string native;
    if (path_resolve(path, native) != ST_OK)
        return trf_fail(ctx, ST_FILE_OPEN);
    ctx->stream = std::fopen(native.c_str(), "rb");
    if (!ctx->stream)
        return trf_fail(ctx, ST_FILE_OPEN);
    ctx->oldForm = false;
    // A read, not a mapping: the views stay sound when the file is cut short
    // by another program while the document is open.
    int status = ctx->file.load(ctx->stream, FileImageMode::Read);
    if (status == ST_OK &&
        (ctx->file.size() < kTrfHeaderBytes || !trf_decode_header(ctx->file.data(), ctx->header) ||
         ctx->header.minor != program_variant().translationFileMinor))
        status = ST_FILE_READ;
    if (status != ST_OK) {
        std::fclose(ctx->stream);
        ctx->stream = nullptr;
        ctx->file.reset();
        return trf_fail(ctx, status == ST_NO_MEMORY ? ST_NO_MEMORY : ST_FILE_READ);
    }
    ctx->fileSize = ctx->file.size();
    ctx->readPos = ctx->header.firstRecord;
    return 1;
}

uint8_t trf_get_header_fields(const TranslationFile* ctx, uint16_t* firstGapOut,
                              uint16_t* tailGapOut) {
    if (firstGapOut)
        *firstGapOut = ctx->header.firstGap;
    if (tailGapOut)
        *tailGapOut = ctx->header.tailGap;
    return ctx->header.htmlOrigin;
}

int32_t trf_read_settings_block(TranslationFile* ctx, TrfBytes& out) {
    return read_block(ctx, ctx->header.settings, out);
}
int32_t trf_read_dict_block(TranslationFile* ctx, TrfBytes& out) {
    return read_block(ctx, ctx->header.dict, out);
}
int32_t trf_read_gap_table_block(TranslationFile* ctx, TrfBytes& out) {
    return read_block(ctx, ctx->header.gapTable, out);
}
int32_t trf_read_gap_text_block(TranslationFile* ctx, TrfBytes& out) {
    return read_block(ctx, ctx->header.gapText, out);
}
uint32_t trf_gap_table_block_size(const TranslationFile* ctx) {
    return ctx->header.gapTable.size;
}
uint32_t trf_gap_text_block_size(const TranslationFile* ctx) {
    return ctx->header.gapText.size;
}

int trf_read_sentence(TranslationFile* ctx, int16_t* gapOut, std::string_view& source,
                      std::string_view& translation, SentenceInfoRecord* infoOut,
                      TrfBytes& translationInfo, TrfBytes& phraseBlock) {
    ctx->lastError = 0;
    source = {};
    translation = {};
    translationInfo = {};
    phraseBlock = {};
    TranslationFileHeader& h = ctx->header;
    if (!ctx->stream || ctx->oldForm || h.recordsRead >= h.recordCount)
        return 0;
    // After a damaged record nothing more is read.
    auto fail = [&](int status) {
        h.recordsRead = h.recordCount;
        ctx->lastError = status;
        source = translation = {};
        return 0;
    };
    ++h.recordsRead;
    const uint64_t start = ctx->readPos;
    if (h.firstRecord < uint32_t(kTrfHeaderBytes) || start + kTrfRecordHeaderBytes > ctx->fileSize)
        return fail(ST_FILE_READ);
    const unsigned char* head = ctx->file.data() + start;

    const uint32_t size = le_get32(head);
    const uint32_t infoLength = le_get32(head + 4);
    const uint16_t gap = le_get16(head + 8);
    const uint32_t sourceLength = le_get16(head + 10);
    const uint32_t translationLength = le_get16(head + 12);
    const uint32_t blockLength = h.major < kTrfMajor ? 0 : le_get16(head + 14);
    // The record lies inside the file, its parts add up to its size, and its
    // text part fits the reader's buffer.
    const int64_t textPart = int64_t(size) - kTrfRecordHeaderBytes - infoLength - blockLength;
    const int64_t texts = int64_t(h.infoSize) + sourceLength + translationLength;
    if (start + size > ctx->fileSize || textPart < texts || textPart > texts + 1 ||
        textPart > kTrfTextPartLimit)
        return fail(ST_FILE_READ);
    const unsigned char* part = head + kTrfRecordHeaderBytes;
    // The information is 4 bytes in every file the editors write; a shorter
    // one gives zeros for what it lacks.
    unsigned char shortInfo[4] = {};
    const unsigned char* info = part;
    if (h.infoSize < sizeof shortInfo)
        info = static_cast<unsigned char*>(std::memcpy(shortInfo, part, h.infoSize));
    if (!take_text(part + h.infoSize, sourceLength, source) ||
        !take_text(part + h.infoSize + sourceLength, translationLength, translation))
        return fail(ST_FILE_READ);
    if (h.major >= kTrfMajor) {
        const unsigned char* block = part + textPart;
        phraseBlock = TrfBytes(block, blockLength);
        translationInfo = TrfBytes(block + blockLength, infoLength);
    }
    ctx->readPos = start + size;
    if (infoOut)
        *infoOut = SentenceInfoRecord{le_get16(info), le_get16(info + 2)};
    if (gapOut)
        *gapOut = static_cast<int16_t>(gap);
    return 1;
}
