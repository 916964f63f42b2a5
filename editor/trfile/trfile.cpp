// The translation-file context and its header.
#include "editor/trfile/trfile.h"

#include <cstring>
#include <new>

#include "editor/trfile/trfile_header.h"
#include "platform/status.h"

namespace {

// Offsets of the header fields.
constexpr int kMajor = 4, kMinor = 5, kMaker = 8, kInfoSize = 24, kFirstGap = 26, kTailGap = 28,
              kHtml = 62, kRecordBytes = 64, kFirstRecord = 68, kRecordCount = 72, kDict = 80,
              kSettings = 96, kGapTable = 112, kGapText = 128;

// Each entry takes ten bytes: size at 0, offset at 4 and present at 8. Entries sit 16 bytes apart
// in the header, so the six bytes after each stay zero from the memset in trf_encode_header.
void encode_block(const TrfBlockEntry& b, unsigned char* p) {
    le_put32(p, b.size);
    le_put32(p + 4, b.offset);
    le_put16(p + 8, b.present);
}

TrfBlockEntry decode_block(const unsigned char* p) {
    return TrfBlockEntry{le_get32(p), le_get32(p + 4), le_get16(p + 8)};
}

}  // namespace

// Clearing the buffer first gives the bytes between fields a fixed value. recordsRead is not
// written, which is why its place in the file holds 0.
void trf_encode_header(const TranslationFileHeader& h, unsigned char* out) {
    std::memset(out, 0, kTrfHeaderBytes);
    out[kMajor] = h.major;
    out[kMinor] = h.minor;
    std::memcpy(out + kMaker, kTrfMaker, sizeof kTrfMaker);
    le_put16(out + kInfoSize, h.infoSize);
    le_put16(out + kFirstGap, h.firstGap);
    le_put16(out + kTailGap, h.tailGap);
    out[kHtml] = h.htmlOrigin;
    le_put32(out + kRecordBytes, h.recordBytes);
    le_put32(out + kFirstRecord, h.firstRecord);
    le_put16(out + kRecordCount, h.recordCount);
    encode_block(h.dict, out + kDict);
    encode_block(h.settings, out + kSettings);
    encode_block(h.gapTable, out + kGapTable);
    encode_block(h.gapText, out + kGapText);
}

// The fields of h are filled even when the result is false, so a caller must test the result
// before using them. Sizes and offsets are taken as they stand; the block and record readers check
// them against the file size.
bool trf_decode_header(const unsigned char* in, TranslationFileHeader& h) {
    h.major = in[kMajor];
    h.minor = in[kMinor];
    h.infoSize = le_get16(in + kInfoSize);
    h.firstGap = le_get16(in + kFirstGap);
    h.tailGap = le_get16(in + kTailGap);
    h.htmlOrigin = in[kHtml];
    h.recordBytes = le_get32(in + kRecordBytes);
    h.firstRecord = le_get32(in + kFirstRecord);
    h.recordCount = le_get16(in + kRecordCount);
    h.recordsRead = 0;  // the file's field is 0; the reader counts here
    h.dict = decode_block(in + kDict);
    h.settings = decode_block(in + kSettings);
    h.gapTable = decode_block(in + kGapTable);
    h.gapText = decode_block(in + kGapText);
    return std::memcmp(in + kMaker, kTrfMaker, sizeof kTrfMaker) == 0;
}

// The fixed 0 lets a caller set the status and leave in one statement, as in return trf_fail(ctx,
// ST_FILE_READ).
int trf_fail(TranslationFile* ctx, int status) {
    ctx->lastError = status;
    return 0;
}

// The empty braces start stream as null and the counts at 0, which trf_close and the readers test.
// Gives null when the context cannot be allocated.
TranslationFile* trf_alloc() {
    auto* ctx = new (std::nothrow) TranslationFile{};
    return ctx;
}

void trf_free(TranslationFile* ctx) {
    if (!ctx)
        return;
    // The stream is a plain FILE pointer that delete would not close, so closing must come first.
    trf_close(ctx);
    delete ctx;
}

int trf_close(TranslationFile* ctx) {
    safe_save_abort(&ctx->save);
    ctx->pending = {};
    ctx->file.reset();
    if (!ctx->stream)
        return 1;
    // The error flag has to be read before fclose, after which the stream may not be touched. A
    // context used just for writing has no stream and has already returned 1 above.
    const bool failed = std::ferror(ctx->stream) != 0;
    const bool closed = std::fclose(ctx->stream) == 0;
    ctx->stream = nullptr;
    return failed || !closed ? trf_fail(ctx, ST_FILE_CLOSE) : 1;
}
