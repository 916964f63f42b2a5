// RecordDb: opening and closing, the header and the block index on disk.
#include "editor/recorddb/recorddb.h"

#include "editor/recorddb/recorddb_bytes.h"
#include "platform/status.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr std::uint32_t kHeaderSize = 36;
// The entry count may be lower than the stored index size has room for; it is the count that says
// how many entries are read.
constexpr std::uint32_t kIndexHead = 8;  // capacity word and entry count
constexpr std::uint32_t kIndexEntry = 16;
// Largest data block accepted, from a file or from the sizes asked for; the
// usual block is 16 KB.
constexpr std::uint64_t kMaxBlockSize = 16u << 20;
}  // namespace

// Brings every field to the state of an empty, closed database, the same state Close and a failed
// Open return to.
RecordDb::RecordDb() {
    Reset();
}

// The status of this Close is lost, so a caller who needs to know about write errors must call
// Close itself.
RecordDb::~RecordDb() {
    Close();
}

void RecordDb::Reset() {
    hdr_ = Header{};
    std::memcpy(hdr_.tag, "DBII", 4);
    hdr_.version = 1;
    // With no data blocks yet, the index would start right behind the header.
    hdr_.indexOffset = kHeaderSize;
    open_ = false;
    swapped_ = false;
    index_.clear();
    indexKeys_.assign(4, 0);
    indexKeysUsed_ = 0;
    indexRoom_ = 0;
    indexKeysRoom_ = 0;
    indexCursor_ = -1;
    indexChanged_ = false;
    block_ = RecordDbBlock();
    blockOffset_ = -1;
    blockPos_ = 0;
    onEntry_ = false;
    blockDirty_ = false;
}

// Runs in a fixed order: the header gives the stored sizes, SizeParts raises them to the sizes
// asked for and reserves the block buffer, and ReadIndex then checks each block against that
// buffer. A new file gets its header at once.
int RecordDb::Open(const char* path, const char* mode, int keyCount, int keysPerBlock,
                   int keySize) {
    Close();
    Reset();
    int status = stream_.Open(path, mode);
    if (status != ST_OK)
        return status;
    bool isNew = false;
    status = ReadHeader(isNew);
    if (status == ST_OK)
        status = SizeParts(keyCount, keysPerBlock, keySize);
    if (status == ST_OK)
        status = isNew ? WriteHeader() : ReadIndex();
    if (status != ST_OK) {
        // The stream is closed directly because Close does nothing while open_ is false.
        stream_.Close();
        Reset();
        return status;
    }
    block_.MakeEmpty(hdr_.blockSize);
    open_ = true;
    return ST_OK;
}

int RecordDb::ReadHeader(bool& isNew) {
    unsigned char raw[kHeaderSize];
    std::uint64_t fileSize = stream_.Size();
    // Only an empty, writable file counts as new. A file shorter than a header, or an empty one
    // opened read-only, is a read error.
    if (fileSize < kHeaderSize) {
        if (fileSize == 0 && !stream_.IsReadOnly()) {
            isNew = true;
            return ST_OK;
        }
        return ST_FILE_READ;
    }
    int status = stream_.ReadAt(0, raw, kHeaderSize);
    if (status != ST_OK)
        return status;
    // The tag decides the byte order for all later reads and writes; it is kept in hdr_, so the
    // file is written back in the order it came in.
    if (std::memcmp(raw, "DBII", 4) == 0)
        swapped_ = false;
    else if (std::memcmp(raw, "DBMM", 4) == 0)
        swapped_ = true;
    else
        return ST_MISSING_RECORD;
    std::memcpy(hdr_.tag, raw, 4);
    hdr_.version = rdb_get16(raw + 4, swapped_);
    hdr_.indexSize = rdb_get32(raw + 8, swapped_);
    hdr_.keyAreaSize = rdb_get32(raw + 12, swapped_);
    hdr_.blockSize = rdb_get32(raw + 16, swapped_);
    hdr_.keyCount = rdb_get32(raw + 20, swapped_);
    hdr_.maxValueA = std::int32_t(rdb_get32(raw + 24, swapped_));
    hdr_.indexOffset = rdb_get32(raw + 32, swapped_);
    if (hdr_.version > 1)
        return ST_MISSING_RECORD;
    // An index is either absent (size 0) or a head plus whole entries: 8 + 3 * 16 = 56 is
    // accepted, 60 is not.
    if (hdr_.indexOffset < kHeaderSize || hdr_.blockSize > kMaxBlockSize ||
        (hdr_.indexSize != 0 &&
         (hdr_.indexSize < kIndexHead || (hdr_.indexSize - kIndexHead) % kIndexEntry != 0)))
        return ST_MISSING_RECORD;
    // Summed in 64 bits, since three 32-bit values could wrap and pass the test.
    if (std::uint64_t(hdr_.indexOffset) + hdr_.indexSize + hdr_.keyAreaSize > fileSize)
        return ST_FILE_READ;
    return ST_OK;
}

// Zero asks for a default. With all three at 0 there are 512 blocks of 512 keys of 16 bytes: the
// index room is 8 + 16 * 512 = 8200 bytes, the key room 8192 and the block (16 + 16) * 512 + 12 =
// 16396. Sizes already in the header are never reduced.
int RecordDb::SizeParts(int keyCount, int keysPerBlock, int keySize) {
    if (keyCount < 0 || keysPerBlock < 0 || keySize < 0)
        return ST_BAD_ARG;
    std::uint64_t keyBytes = keySize == 0 ? 16 : std::uint64_t(keySize);
    std::uint64_t perBlock = keysPerBlock == 0 ? 512 : std::uint64_t(keysPerBlock);
    std::uint64_t blocks = keysPerBlock != 0 ? std::uint64_t(keyCount)
                           : keyCount > 0    ? keyCount / 512
                                             : 512;
    indexRoom_ = std::max<std::uint64_t>(hdr_.indexSize, kIndexHead + kIndexEntry * blocks);
    indexKeysRoom_ = std::max<std::uint64_t>(hdr_.keyAreaSize, keyBytes * blocks);
    std::uint64_t blockSize =
        std::max<std::uint64_t>(hdr_.blockSize, (keyBytes + 16) * perBlock + 12);
    if (blockSize > kMaxBlockSize || indexRoom_ > UINT32_MAX || indexKeysRoom_ > UINT32_MAX)
        return ST_NO_MEMORY;
    // Raised in memory only; an existing file gets the new size when Close writes the header.
    hdr_.blockSize = std::uint32_t(blockSize);
    return block_.Reserve(hdr_.blockSize, swapped_);
}

int RecordDb::ReadIndex() {
    std::vector<unsigned char> raw;
    try {
        raw.resize(hdr_.indexSize);
        // Four zero bytes are kept behind the keys, as in Reset; indexKeysUsed_ does not count
        // them.
        indexKeys_.assign(std::size_t(hdr_.keyAreaSize) + 4, 0);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    int status = stream_.ReadAt(hdr_.indexOffset, raw.data(), raw.size());
    if (status == ST_OK)
        status = stream_.ReadAt(std::uint64_t(hdr_.indexOffset) + hdr_.indexSize, indexKeys_.data(),
                                hdr_.keyAreaSize);
    if (status != ST_OK)
        return status;
    indexKeysUsed_ = hdr_.keyAreaSize;
    // An index size of 0 is valid and leaves index_ empty.
    if (raw.empty())
        return ST_OK;
    // Held in 64 bits so that a huge count cannot wrap in the multiplication and get past the size
    // check.
    std::uint64_t count = rdb_get32(raw.data() + 4, swapped_);
    if (kIndexHead + count * kIndexEntry > raw.size())
        return ST_MISSING_RECORD;
    try {
        index_.resize(count);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = raw.data() + kIndexHead + i * kIndexEntry;
        IndexEntry& e = index_[i];
        e.blockOffset = rdb_get32(p, swapped_);
        // An offset stored with its top bit set is the complement of the real one: 0xFFFFFFDB
        // becomes 36.
        if (std::int32_t(e.blockOffset) < 0)
            e.blockOffset = ~e.blockOffset;
        e.blockSize = rdb_get32(p + 4, swapped_);
        e.keyOffset = rdb_get32(p + 8, swapped_);
        e.keyLength = rdb_get32(p + 12, swapped_);
        // Every block lies in the data area and fits the block buffer; every
        // first key lies in the key area.
        if (e.blockOffset < kHeaderSize || e.blockSize < RecordDbBlock::kHeaderSize ||
            e.blockSize > block_.Room() ||
            std::uint64_t(e.blockOffset) + e.blockSize > hdr_.indexOffset ||
            e.keyOffset > indexKeysUsed_ || e.keyLength > indexKeysUsed_ - e.keyOffset)
            return ST_MISSING_RECORD;
    }
    return ST_OK;
}

// Bytes without a field go out as zeros, as the buffer is cleared first. Any stream error is
// reported as ST_FILE_WRITE.
int RecordDb::WriteHeader() {
    unsigned char raw[kHeaderSize] = {};
    std::memcpy(raw, hdr_.tag, 4);
    rdb_put16(raw + 4, hdr_.version, swapped_);
    rdb_put32(raw + 8, hdr_.indexSize, swapped_);
    rdb_put32(raw + 12, hdr_.keyAreaSize, swapped_);
    rdb_put32(raw + 16, hdr_.blockSize, swapped_);
    rdb_put32(raw + 20, hdr_.keyCount, swapped_);
    rdb_put32(raw + 24, std::uint32_t(hdr_.maxValueA), swapped_);
    rdb_put32(raw + 32, hdr_.indexOffset, swapped_);
    return stream_.WriteAt(0, raw, kHeaderSize) == ST_OK ? ST_OK : ST_FILE_WRITE;
}

// Writes the index at indexOffset and the key area straight behind it. The new sizes go into hdr_
// only, so WriteHeader must follow or the file keeps describing the old index.
int RecordDb::WriteIndex() {
    std::uint32_t indexSize = kIndexHead + kIndexEntry * std::uint32_t(index_.size());
    std::vector<unsigned char> raw;
    try {
        raw.resize(indexSize);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    rdb_put32(raw.data(), std::uint32_t(indexRoom_), swapped_);
    rdb_put32(raw.data() + 4, std::uint32_t(index_.size()), swapped_);
    for (std::size_t i = 0; i < index_.size(); ++i) {
        unsigned char* p = raw.data() + kIndexHead + i * kIndexEntry;
        rdb_put32(p, index_[i].blockOffset, swapped_);
        rdb_put32(p + 4, index_[i].blockSize, swapped_);
        rdb_put32(p + 8, index_[i].keyOffset, swapped_);
        rdb_put32(p + 12, index_[i].keyLength, swapped_);
    }
    int status = stream_.WriteAt(hdr_.indexOffset, raw.data(), raw.size());
    if (status != ST_OK)
        return status;
    hdr_.indexSize = indexSize;
    if (stream_.WriteAt(std::uint64_t(hdr_.indexOffset) + indexSize, indexKeys_.data(),
                        indexKeysUsed_) != ST_OK)
        return ST_FILE_WRITE;
    hdr_.keyAreaSize = indexKeysUsed_;
    indexChanged_ = false;
    return ST_OK;
}

int RecordDb::Close() {
    if (!open_)
        return ST_OK;
    // Cleared first, so a second call, such as the destructor's, returns at once.
    open_ = false;
    int status = ST_OK;
    if (!stream_.IsReadOnly()) {
        // The current block goes first, then the index, and the header last because WriteIndex
        // sets its sizes. After a failure the remaining steps are skipped, and the header on disk
        // is left as it was.
        if (blockDirty_)
            status = WriteCurrentBlock();
        if (status == ST_OK && indexChanged_)
            status = WriteIndex();
        if (status == ST_OK)
            status = WriteHeader();
    }
    // The stream is closed and the object reset even after a failed write; the earlier error takes
    // precedence over the one from closing.
    int closed = stream_.Close();
    Reset();
    return status != ST_OK ? status : closed;
}
