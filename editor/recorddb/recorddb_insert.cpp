// RecordDb: insertion, block splits and the growth of the index.
//
// Every change that writes to the file is prepared in full first and
// committed to the object only once the write succeeded, so a failed
// insertion leaves the object consistent with the blocks on disk and a
// later Close still writes a readable file.
#include "editor/recorddb/recorddb.h"

#include "editor/recorddb/recorddb_bytes.h"
#include "platform/status.h"

#include <cstring>
#include <new>
#include <utility>

int RecordDb::Insert(const char* key, int keyLength, std::int32_t valueA, std::int32_t valueB) {
    if (!open_)
        return ST_BAD_ARG;
    if (stream_.IsReadOnly())
        return ST_FILE_WRITE;
    if (key == nullptr || keyLength < 1 || valueB < 0)
        return ST_BAD_ARG;
    std::uint32_t length = std::uint32_t(keyLength);
    for (;;) {
        // The key's own place, whatever the caller's cursor: an entry out of
        // order would break every later search.
        int status = Seek(key);
        if (status < 0)
            return status;
        status = ST_OK;
        if (index_.empty()) {
            status = InsertFirstBlock(key, length, valueA, valueB);
        } else if (block_.HasRoom(length)) {
            if (indexCursor_ == 0 && blockPos_ == 0) {
                status = SetFirstIndexKey(key, length);
                if (status != ST_OK)
                    return status;
            }
            block_.InsertEntry(blockPos_, key, length, valueA, valueB);
            blockDirty_ = true;
            onEntry_ = true;
        } else if (!RecordDbBlock::FitsEmpty(block_.Size(), length)) {
            return ST_CAPACITY;
        } else if (block_.Count() <= 1) {
            status = InsertInNewBlock(key, length, valueA, valueB);
        } else {
            status = SplitCurrent();
            if (status != ST_OK)
                return status;
            continue;
        }
        if (status != ST_OK)
            return status;
        break;
    }
    ++hdr_.keyCount;
    if (valueA > hdr_.maxValueA)
        hdr_.maxValueA = valueA;
    return ST_OK;
}

// The file's first block, holding the key alone.
int RecordDb::InsertFirstBlock(const char* key, std::uint32_t keyLength, std::int32_t valueA,
                               std::int32_t valueB) {
    if (!RecordDbBlock::FitsEmpty(hdr_.blockSize, keyLength))
        return ST_CAPACITY;
    RecordDbBlock block;
    int status = block.Reserve(block_.Room(), swapped_);
    if (status != ST_OK)
        return status;
    block.MakeEmpty(hdr_.blockSize);
    block.InsertEntry(0, key, keyLength, valueA, valueB);
    std::uint32_t offset;
    status = AppendBlock(block, 0, offset);
    if (status != ST_OK)
        return status;
    block_ = std::move(block);
    blockOffset_ = offset;
    indexCursor_ = 0;
    blockPos_ = 0;
    onEntry_ = true;
    blockDirty_ = false;
    return ST_OK;
}

// A key that does not fit beside the single entry of the current block gets
// a new block of its own, placed before or after the current one.
int RecordDb::InsertInNewBlock(const char* key, std::uint32_t keyLength, std::int32_t valueA,
                               std::int32_t valueB) {
    RecordDbBlock block;
    int status = block.Reserve(block_.Room(), swapped_);
    if (status == ST_OK && blockDirty_)
        status = WriteCurrentBlock();
    if (status != ST_OK)
        return status;
    block.MakeEmpty(block_.Size());
    block.InsertEntry(0, key, keyLength, valueA, valueB);
    std::size_t at = std::size_t(indexCursor_) + (blockPos_ == 0 ? 0 : 1);
    std::uint32_t offset;
    status = AppendBlock(block, at, offset);
    if (status != ST_OK)
        return status;
    block_ = std::move(block);
    blockOffset_ = offset;
    indexCursor_ = std::ptrdiff_t(at);
    blockPos_ = 0;
    onEntry_ = true;
    return ST_OK;
}

// Moves the upper half of the current block's entries to a new block.
int RecordDb::SplitCurrent() {
    std::uint32_t count = block_.Count();
    std::uint32_t keep = (count + 1) / 2;
    RecordDbBlock lower, upper;
    int status = lower.Reserve(block_.Room(), swapped_);
    if (status == ST_OK)
        status = upper.Reserve(block_.Room(), swapped_);
    if (status == ST_OK)
        status = lower.CopyEntries(block_, 0, keep);
    if (status == ST_OK)
        status = upper.CopyEntries(block_, keep, count);
    std::uint32_t offset;
    if (status == ST_OK)
        status = AppendBlock(upper, std::size_t(indexCursor_) + 1, offset);
    if (status != ST_OK)
        return status;
    block_ = std::move(lower);
    blockDirty_ = true;
    onEntry_ = false;
    return ST_OK;
}

// Writes `block` after the last data block and gives it index entry `at`,
// keyed by its first key. Nothing changes when the write fails.
int RecordDb::AppendBlock(const RecordDbBlock& block, std::size_t at, std::uint32_t& offset) {
    std::uint32_t keyLength = block.KeyLength(0);
    try {
        index_.reserve(index_.size() + 1);
        indexKeys_.reserve(indexKeysUsed_ + rdb_round4(keyLength) + 4);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    offset = hdr_.indexOffset;
    if (std::uint64_t(offset) + block.Size() > UINT32_MAX ||
        indexKeysUsed_ + rdb_round4(keyLength) > UINT32_MAX - 4)
        return ST_CAPACITY;
    int status = stream_.WriteAt(offset, block.Bytes(), block.Size());
    if (status != ST_OK) {
        // The write may have reached the index of the last close, which
        // lies just after the data blocks: Close must write it again.
        indexChanged_ = true;
        return status;
    }
    std::uint32_t keyOffset;
    AppendIndexKey(block.Key(0), keyLength, keyOffset);
    index_.insert(index_.begin() + std::ptrdiff_t(at),
                  IndexEntry{offset, block.Size(), keyOffset, keyLength});
    if (indexCursor_ >= std::ptrdiff_t(at))
        ++indexCursor_;
    std::uint64_t needed = 8 + 16 * std::uint64_t(index_.size());
    if (needed > indexRoom_)
        indexRoom_ = needed * 3 / 2;
    indexChanged_ = true;
    hdr_.indexOffset += block.Size();
    return ST_OK;
}

// Adds a key, padded with zeros to a multiple of 4, to the index key area.
int RecordDb::AppendIndexKey(const char* key, std::uint32_t keyLength, std::uint32_t& offset) {
    std::uint64_t needed = indexKeysUsed_ + rdb_round4(keyLength);
    if (needed > UINT32_MAX - 4)
        return ST_CAPACITY;
    try {
        if (indexKeys_.size() < needed + 4)
            indexKeys_.resize(needed + 4, 0);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    offset = indexKeysUsed_;
    std::memset(indexKeys_.data() + offset, 0, needed - offset);
    std::memcpy(indexKeys_.data() + offset, key, keyLength);
    indexKeysUsed_ = std::uint32_t(needed);
    if (needed > indexKeysRoom_)
        indexKeysRoom_ = needed * 3 / 2;
    indexChanged_ = true;
    return ST_OK;
}

// The key that becomes the first of the first block also keys the index:
// in its old slot when it fits there, else appended to the key area.
int RecordDb::SetFirstIndexKey(const char* key, std::uint32_t keyLength) {
    IndexEntry& first = index_[0];
    std::uint32_t offset = first.keyOffset;
    if (rdb_round4(keyLength) <= rdb_round4(first.keyLength) &&
        std::uint64_t(offset) + rdb_round4(keyLength) <= indexKeysUsed_) {
        std::memset(indexKeys_.data() + offset, 0, rdb_round4(keyLength));
        std::memcpy(indexKeys_.data() + offset, key, keyLength);
    } else {
        int status = AppendIndexKey(key, keyLength, offset);
        if (status != ST_OK)
            return status;
    }
    index_[0].keyOffset = offset;
    index_[0].keyLength = keyLength;
    indexChanged_ = true;
    return ST_OK;
}
