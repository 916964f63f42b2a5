// Writing a translation file: the header's place, the blocks and the
// sentence records are written in turn to a temporary file beside the target;
// finishing writes the header and puts the file in place.
#include <cstring>
#include <new>

#include "editor/trfile/trfile.h"
#include "editor/trfile/trfile_header.h"
#include "editor/variant/program_variant.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

// Builds the file front to back while the header is kept in memory and completed as the parts
// arrive. trf_create reserves the header's 192 bytes, the block and sentence writers append
// through put, and trf_finish writes the real header over the reserved place. writeOffset is the
// shared position from which block and record offsets are taken. Sentence records must follow one
// another without a block between them, since the reader steps from one record to the next by size
// alone.
constexpr uint32_t kMaxField16 = 0xFFFF;
constexpr size_t kWriteBuffer = 256 * 1024;  // the file goes out in few large writes

// Writes bytes to the temporary file. A failed write ends the save (the
// temporary file is removed) with ST_FILE_WRITE, so no half record is ever
// put in place.
int write_out(TranslationFile* ctx, const void* data, size_t n) {
    if (n == 0 || std::fwrite(data, 1, n, ctx->save.stream) == n)
        return 1;
    // Gathered bytes are dropped too, since they belong to a save that no longer exists.
    ctx->pending.clear();
    safe_save_abort(&ctx->save);
    return trf_fail(ctx, ST_FILE_WRITE);
}

// Clearing keeps the vector's capacity, so the room reserved by trf_create serves for the whole
// save.
int flush(TranslationFile* ctx) {
    int ok = write_out(ctx, ctx->pending.data(), ctx->pending.size());
    ctx->pending.clear();
    return ok;
}

// Adds bytes to the file: small pieces are gathered into large writes (the
// buffer's room was reserved by trf_create), large ones go out as they are.
int put(TranslationFile* ctx, const void* data, size_t n) {
    // Gathered bytes go out before a large piece is written directly, which keeps the file in
    // order. With 200000 bytes pending and 100000 more, the sum passes 262144, so the 200000 are
    // written and the new piece starts the next batch.
    if (ctx->pending.size() + n > kWriteBuffer && !flush(ctx))
        return 0;
    if (n >= kWriteBuffer) {
        if (!write_out(ctx, data, n))
            return 0;
    } else {
        const auto* p = static_cast<const unsigned char*>(data);
        ctx->pending.insert(ctx->pending.end(), p, p + n);
    }
    // Counts bytes accepted, including those still pending, so it is the file offset of the next
    // piece. The callers check beforehand that the sum fits 32 bits.
    ctx->writeOffset += static_cast<uint32_t>(n);
    return 1;
}

int write_block(TranslationFile* ctx, TrfBlockEntry& entry, const void* data, int32_t size) {
    ctx->lastError = 0;
    if (!ctx->save.stream)
        return trf_fail(ctx, ST_FILE_WRITE);
    if (size > 0 && uint32_t(size) > UINT32_MAX - ctx->writeOffset)
        return trf_fail(ctx, ST_BAD_ARG);
    // The offset is taken before put advances it. An empty block is marked present with size 0,
    // and the size is filled in after the bytes are accepted.
    entry = TrfBlockEntry{0, ctx->writeOffset, 1};
    if (size < 1)
        return 1;
    if (!put(ctx, data, size_t(size)))
        return 0;
    entry.size = static_cast<uint32_t>(size);
    return 1;
}

}  // namespace

int trf_create(TranslationFile* ctx, const std::string& path) {
    ctx->lastError = 0;
    safe_save_abort(&ctx->save);  // a save under way on this context is dropped
    std::string native;
    const int st = path_resolve(path, native);
    // ST_FILE_OPEN from path_resolve is let through as long as it gave a path; safe_save_begin
    // then decides whether the file can be written.
    if ((st != ST_OK && st != ST_FILE_OPEN) || native.empty() ||
        safe_save_begin(native, &ctx->save) != ST_OK)
        return trf_fail(ctx, ST_FILE_OPEN);
    ctx->pending.clear();
    try {
        // put keeps pending within this size, so its inserts need no further allocation and
        // running out of memory is dealt with here alone.
        ctx->pending.reserve(kWriteBuffer);
    } catch (const std::bad_alloc&) {
        safe_save_abort(&ctx->save);
        return trf_fail(ctx, ST_NO_MEMORY);
    }
    // Starts the counts and block entries from zero. Values given to trf_set_header_fields before
    // this call are lost.
    ctx->header = TranslationFileHeader{};
    ctx->header.major = kTrfMajor;
    ctx->header.minor = program_variant().translationFileMinor;
    // The two 16-bit words, type and flags, that trf_write_sentence puts at bytes 16 to 19 of each
    // record.
    ctx->header.infoSize = 4;
    ctx->writeOffset = 0;
    unsigned char header[kTrfHeaderBytes];
    trf_encode_header(ctx->header, header);  // written again by trf_finish
    // Takes up the first 192 bytes, so the first block or record starts at offset 192.
    return put(ctx, header, sizeof header);
}

int trf_write_settings_block(TranslationFile* ctx, const void* data, int32_t size) {
    return write_block(ctx, ctx->header.settings, data, size);
}
int trf_write_dict_block(TranslationFile* ctx, const void* data, int32_t size) {
    return write_block(ctx, ctx->header.dict, data, size);
}
int trf_write_gap_table_block(TranslationFile* ctx, const void* data, int32_t size) {
    return write_block(ctx, ctx->header.gapTable, data, size);
}
int trf_write_gap_text_block(TranslationFile* ctx, const void* data, int32_t size) {
    return write_block(ctx, ctx->header.gapText, data, size);
}

int trf_write_sentence(TranslationFile* ctx, int16_t gapNumber, const char* source,
                       const char* translation, const SentenceInfoRecord& info,
                       const void* translationInfo, int32_t translationInfoLength,
                       const void* phraseBlock, int32_t phraseBlockLength) {
    ctx->lastError = 0;
    if (!ctx->save.stream)
        return trf_fail(ctx, ST_FILE_WRITE);
    // Lengths include the NUL: a null text gives 0 and stores nothing, an empty one gives 1.
    const uint32_t sourceLength = source ? static_cast<uint32_t>(std::strlen(source)) + 1 : 0;
    const uint32_t translationLength =
        translation ? static_cast<uint32_t>(std::strlen(translation)) + 1 : 0;
    const uint32_t blockLength =
        phraseBlockLength > 0 ? static_cast<uint32_t>(phraseBlockLength) : 0;
    const uint32_t infoLength =
        translationInfoLength > 0 ? static_cast<uint32_t>(translationInfoLength) : 0;
    // Every length must fit its field; the record, the file's 32 bits.
    if (sourceLength > kMaxField16 || translationLength > kMaxField16 ||
        blockLength > kMaxField16 || infoLength > UINT32_MAX / 2)
        return trf_fail(ctx, ST_BAD_ARG);
    // The 20 fixed bytes and both texts, rounded up to an even size. Lengths 4 and 3 give 28 with
    // one pad byte; 4 and 4 also give 28, with none. The reader accepts at most this one extra
    // byte.
    const uint32_t textPart = (20 + sourceLength + translationLength + 1) & ~1u;
    const uint64_t recordSize = uint64_t(textPart) + blockLength + infoLength;
    // Checked before anything is written, so a refused record leaves the file and the counts
    // unchanged. The count field has 16 bits, which limits a file to 65535 sentences.
    if (recordSize > UINT32_MAX - ctx->writeOffset ||
        recordSize > UINT32_MAX - ctx->header.recordBytes || ctx->header.recordCount == kMaxField16)
        return trf_fail(ctx, ST_BAD_ARG);

    unsigned char head[20];
    le_put32(head, static_cast<uint32_t>(recordSize));
    le_put32(head + 4, infoLength);
    le_put16(head + 8, static_cast<uint16_t>(gapNumber));
    le_put16(head + 10, static_cast<uint16_t>(sourceLength));
    le_put16(head + 12, static_cast<uint16_t>(translationLength));
    le_put16(head + 14, static_cast<uint16_t>(blockLength));
    le_put16(head + 16, info.type);
    le_put16(head + 18, info.flags);
    const unsigned char pad[1] = {0};
    // Kept now because the puts below move writeOffset on.
    const uint32_t at = ctx->writeOffset;
    // The reader finds the parts by this order: the pad closes the text part, then come the phrase
    // block and the translation information. Null pointers go with a length of 0 here and add
    // nothing.
    if (!put(ctx, head, sizeof head) || !put(ctx, source, sourceLength) ||
        !put(ctx, translation, translationLength) ||
        !put(ctx, pad, textPart - sizeof head - sourceLength - translationLength) ||
        !put(ctx, phraseBlock, blockLength) || !put(ctx, translationInfo, infoLength))
        return 0;
    // The header counts a record after all its parts are accepted. With no sentences firstRecord
    // stays 0, which the reader does not use when the count is 0.
    if (ctx->header.recordCount == 0)
        ctx->header.firstRecord = at;
    ctx->header.recordBytes += static_cast<uint32_t>(recordSize);
    ++ctx->header.recordCount;
    return 1;
}

// Changes the header in memory alone, so it must be called after trf_create and before trf_finish
// to reach the file.
void trf_set_header_fields(TranslationFile* ctx, uint8_t htmlOrigin, uint16_t firstGap,
                           uint16_t tailGap) {
    ctx->header.htmlOrigin = htmlOrigin;
    ctx->header.firstGap = firstGap;
    ctx->header.tailGap = tailGap;
}

int trf_finish(TranslationFile* ctx) {
    ctx->lastError = 0;
    if (!ctx->save.stream)
        return trf_fail(ctx, ST_FILE_WRITE);
    unsigned char header[kTrfHeaderBytes];
    trf_encode_header(ctx->header, header);
    // Must come before the seek: pending bytes belong at the end of the file and would otherwise
    // land at its start.
    if (!flush(ctx))
        return 0;
    // Stays in force when the seek or the header write fails, and then nothing is committed.
    int st = ST_FILE_WRITE;
    if (std::fseek(ctx->save.stream, 0, SEEK_SET) == 0 &&
        std::fwrite(header, 1, sizeof header, ctx->save.stream) == sizeof header)
        st = safe_save_commit(&ctx->save);
    // Drops the temporary file if it was not committed. The status is set afterwards, so it is the
    // one the caller sees; another save needs a new trf_create.
    trf_close(ctx);
    // A failed rename is reported as ST_FILE_OPEN, which lets the caller tell a target that could
    // not be replaced from a failed write.
    if (st == ST_FILE_RENAME)
        return trf_fail(ctx, ST_FILE_OPEN);
    if (st != ST_OK)
        return trf_fail(ctx, ST_FILE_WRITE);
    return 1;
}
