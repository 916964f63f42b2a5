// RecordDb: binary search of the index and of a block, loading blocks, the
// cursor moves and the current entry.
#include "editor/recorddb/recorddb.h"

#include "platform/status.h"

#include <cstring>

const char* RecordDb::IndexKey(std::size_t i) const {
    return indexKeys_.data() + index_[i].keyOffset;
}

bool RecordDb::OnEntry() const {
    return open_ && onEntry_ && blockOffset_ >= 0;
}

namespace {

// Bisects `count` sorted keys, `cmp(i)` comparing the sought key with key i:
// true with `place` on the first equal key, false with `place` where the key
// would go.
template <class Cmp>
bool bisect(std::size_t count, Cmp cmp, std::size_t& place) {
    std::size_t lo = 0, hi = count;
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        int c = cmp(mid);
        if (c == 0) {
            while (mid > 0 && cmp(mid - 1) == 0)
                --mid;
            place = mid;
            return true;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    place = lo;
    return false;
}

}  // namespace

// Finds the first index entry whose key equals `key`: 1 with it in `place`,
// or 0 with `place` the number of entries that sort before the key.
int RecordDb::SearchIndex(const char* key, std::size_t& place) {
    return bisect(
               index_.size(), [&](std::size_t i) { return Compare(key, IndexKey(i)); }, place)
               ? 1
               : 0;
}

// Searches the current block: 1 with the cursor on the first equal entry,
// or 0 with the cursor off the entries at the place where the key would go.
int RecordDb::SearchBlock(const char* key) {
    std::size_t place = 0;
    onEntry_ = bisect(
        block_.Count(), [&](std::size_t i) { return Compare(key, block_.Key(std::uint32_t(i))); },
        place);
    blockPos_ = std::uint32_t(place);
    return onEntry_ ? 1 : 0;
}

int RecordDb::WriteCurrentBlock() {
    if (blockOffset_ < 0)
        return ST_OK;
    int status = stream_.WriteAt(std::uint64_t(blockOffset_), block_.Bytes(), block_.Size());
    if (status == ST_OK)
        blockDirty_ = false;
    return status;
}

// Makes block i of the index current (reading it unless it is loaded
// already) with the cursor off its entries.
int RecordDb::LoadBlock(std::size_t i) {
    const IndexEntry& e = index_[i];
    if (blockOffset_ != std::int64_t(e.blockOffset)) {
        if (blockDirty_) {
            int status = WriteCurrentBlock();
            if (status != ST_OK)
                return status;
        }
        int status = stream_.ReadAt(e.blockOffset, block_.Prepare(e.blockSize), e.blockSize);
        if (status == ST_OK)
            status = block_.Check();
        if (status != ST_OK) {
            // Nothing of a block that failed to load stays current.
            block_.MakeEmpty(hdr_.blockSize);
            blockOffset_ = -1;
            indexCursor_ = -1;
            onEntry_ = false;
            return status;
        }
        blockOffset_ = e.blockOffset;
    }
    indexCursor_ = std::ptrdiff_t(i);
    blockPos_ = 0;
    onEntry_ = false;
    return ST_OK;
}

int RecordDb::Seek(const char* key) {
    if (!open_ || key == nullptr)
        return ST_BAD_ARG;
    onEntry_ = false;
    if (index_.empty())
        return 0;
    std::size_t i;
    if (SearchIndex(key, i) == 0) {
        // The block whose first key sorts before the key, else the first.
        int status = LoadBlock(i > 0 ? i - 1 : 0);
        return status != ST_OK ? status : SearchBlock(key);
    }
    int status = LoadBlock(i);
    if (status != ST_OK)
        return status;
    int found = SearchBlock(key);
    if (found != 1 || blockPos_ != 0 || i == 0)
        return found;
    // Equal keys may end the previous block.
    status = LoadBlock(i - 1);
    if (status != ST_OK)
        return status;
    if (SearchBlock(key) == 1)
        return 1;
    status = LoadBlock(i);
    if (status != ST_OK)
        return status;
    onEntry_ = block_.Count() > 0;
    return 1;
}

int RecordDb::FirstEntryFrom(std::size_t first) {
    for (std::size_t i = first; i < index_.size(); ++i) {
        int status = LoadBlock(i);
        if (status != ST_OK)
            return status;
        if (block_.Count() > 0) {
            onEntry_ = true;
            return 1;
        }
    }
    return 0;
}

int RecordDb::MoveFirst() {
    return open_ ? FirstEntryFrom(0) : 0;
}

int RecordDb::MoveNext() {
    if (!open_ || indexCursor_ < 0 || blockOffset_ < 0)
        return 0;
    std::uint32_t next = onEntry_ ? blockPos_ + 1 : blockPos_;
    if (next < block_.Count()) {
        blockPos_ = next;
        onEntry_ = true;
        return 1;
    }
    return FirstEntryFrom(std::size_t(indexCursor_) + 1);
}

int RecordDb::MovePrev() {
    if (!open_ || indexCursor_ < 0 || blockOffset_ < 0)
        return 0;
    if (blockPos_ > 0) {
        --blockPos_;
        onEntry_ = true;
        return 1;
    }
    for (std::size_t i = std::size_t(indexCursor_); i-- > 0;) {
        int status = LoadBlock(i);
        if (status != ST_OK)
            return status;
        if (block_.Count() > 0) {
            blockPos_ = block_.Count() - 1;
            onEntry_ = true;
            return 1;
        }
    }
    return 0;
}

bool RecordDb::IsAtFirst() const {
    return OnEntry() && indexCursor_ == 0 && blockPos_ == 0;
}

int RecordDb::GetKey(int* length, char* buffer) const {
    if (!OnEntry() || length == nullptr)
        return 0;
    std::uint32_t needed = block_.KeyLength(blockPos_);
    if (*length < 0 || std::uint32_t(*length) < needed || (needed > 0 && buffer == nullptr)) {
        *length = int(needed);
        return ST_CAPACITY;
    }
    std::memcpy(buffer, block_.Key(blockPos_), needed);
    *length = int(needed);
    return 1;
}

int RecordDb::GetValues(std::int32_t* valueA, std::int32_t* valueB) const {
    if (!OnEntry())
        return 0;
    if (valueA != nullptr)
        *valueA = block_.ValueA(blockPos_);
    if (valueB != nullptr)
        *valueB = block_.ValueB(blockPos_);
    return 1;
}

int RecordDb::Delete() {
    if (!OnEntry())
        return 0;
    if (stream_.IsReadOnly())
        return ST_FILE_WRITE;
    std::int32_t valueB = block_.ValueB(blockPos_);
    if (valueB < 0)
        return ST_BAD_ARG;
    block_.SetValueB(blockPos_, ~valueB);
    blockDirty_ = true;
    return 1;
}
