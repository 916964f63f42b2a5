// Writing a translation file: the header, the blocks and the sentence
// records are appended to an image in memory; finishing puts the header in
// front and saves the image in one piece.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "editor/trfile/trfile.h"
#include "editor/trfile/trfile_header.h"
#include "editor/variant/program_variant.h"
#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/status.h"

namespace {

constexpr uint32_t kMaxField16 = 0xFFFF;

// Appends bytes to the image; ST_NO_MEMORY when it cannot grow.
int append(TranslationFile* ctx, const void* data, size_t n) {
    if (n == 0)
        return 1;
    if (n > UINT32_MAX - ctx->writeOffset)
        return trf_fail(ctx, ST_BAD_ARG);
    try {
        const auto* p = static_cast<const unsigned char*>(data);
        ctx->image.insert(ctx->image.end(), p, p + n);
    } catch (const std::bad_alloc&) {
        return trf_fail(ctx, ST_NO_MEMORY);
    }
    ctx->writeOffset += static_cast<uint32_t>(n);
    return 1;
}

int write_block(TranslationFile* ctx, TrfBlockEntry& entry, const void* data, int32_t size) {
    ctx->lastError = 0;
    if (ctx->target.empty())
        return trf_fail(ctx, ST_FILE_WRITE);
    entry = TrfBlockEntry{0, ctx->writeOffset, 1};
    if (size < 1)
        return 1;
    if (!append(ctx, data, size))
        return 0;
    entry.size = static_cast<uint32_t>(size);
    return 1;
}

// The folder the file goes into must exist and be writable.
bool folder_writable(const std::string& native) {
    const size_t slash = native.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : native.substr(0, slash);
    struct stat st;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           access(folder.c_str(), W_OK) == 0;
}

}  // namespace

int trf_create(TranslationFile* ctx, const std::string& path) {
    ctx->lastError = 0;
    std::string native;
    const int st = path_resolve(path, native);
    if ((st != ST_OK && st != ST_FILE_OPEN) || native.empty() || !folder_writable(native))
        return trf_fail(ctx, ST_FILE_OPEN);
    ctx->header = TranslationFileHeader{};
    ctx->header.major = kTrfMajor;
    ctx->header.minor = program_variant().translationFileMinor;
    ctx->header.infoSize = 4;
    ctx->image.clear();
    ctx->writeOffset = 0;
    ctx->target = native;
    unsigned char header[kTrfHeaderBytes];
    trf_encode_header(ctx->header, header);
    if (!append(ctx, header, sizeof header)) {
        ctx->target.clear();
        return 0;
    }
    return 1;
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
    if (ctx->target.empty())
        return trf_fail(ctx, ST_FILE_WRITE);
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
    const uint32_t textPart = (20 + sourceLength + translationLength + 1) & ~1u;
    const uint64_t recordSize = uint64_t(textPart) + blockLength + infoLength;
    if (recordSize > UINT32_MAX - ctx->writeOffset ||
        recordSize > UINT32_MAX - ctx->header.recordBytes || ctx->header.recordCount == kMaxField16)
        return trf_fail(ctx, ST_BAD_ARG);

    std::vector<unsigned char> part(textPart, 0);
    le_put32(part.data(), static_cast<uint32_t>(recordSize));
    le_put32(part.data() + 4, infoLength);
    le_put16(part.data() + 8, static_cast<uint16_t>(gapNumber));
    le_put16(part.data() + 10, static_cast<uint16_t>(sourceLength));
    le_put16(part.data() + 12, static_cast<uint16_t>(translationLength));
    le_put16(part.data() + 14, static_cast<uint16_t>(blockLength));
    le_put16(part.data() + 16, info.type);
    le_put16(part.data() + 18, info.flags);
    if (sourceLength)
        std::memcpy(part.data() + 20, source, sourceLength);
    if (translationLength)
        std::memcpy(part.data() + 20 + sourceLength, translation, translationLength);

    const uint32_t at = ctx->writeOffset;
    if (!append(ctx, part.data(), part.size()) || !append(ctx, phraseBlock, blockLength) ||
        !append(ctx, translationInfo, infoLength)) {
        ctx->image.resize(at);  // no half record stays in the image
        ctx->writeOffset = at;
        return 0;
    }
    if (ctx->header.recordCount == 0)
        ctx->header.firstRecord = at;
    ctx->header.recordBytes += static_cast<uint32_t>(recordSize);
    ++ctx->header.recordCount;
    return 1;
}

void trf_set_header_fields(TranslationFile* ctx, uint8_t htmlOrigin, uint16_t firstGap,
                           uint16_t tailGap) {
    ctx->header.htmlOrigin = htmlOrigin;
    ctx->header.firstGap = firstGap;
    ctx->header.tailGap = tailGap;
}

int trf_finish(TranslationFile* ctx) {
    ctx->lastError = 0;
    if (ctx->target.empty() || ctx->image.size() < size_t(kTrfHeaderBytes))
        return trf_fail(ctx, ST_FILE_WRITE);
    trf_encode_header(ctx->header, ctx->image.data());
    const int st = safe_save(ctx->target, [ctx](std::FILE* f) {
        return std::fwrite(ctx->image.data(), 1, ctx->image.size(), f) == ctx->image.size()
                   ? ST_OK
                   : ST_FILE_WRITE;
    });
    trf_close(ctx);
    if (st == ST_TEMP_OPEN || st == ST_FILE_RENAME)
        return trf_fail(ctx, ST_FILE_OPEN);
    if (st != ST_OK)
        return trf_fail(ctx, ST_FILE_WRITE);
    return 1;
}
