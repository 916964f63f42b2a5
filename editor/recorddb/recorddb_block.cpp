// Data blocks: field access, the checks of a block read from a file,
// insertion of an entry and repacking for a split.
#include "editor/recorddb/recorddb_block.h"

#include "editor/recorddb/recorddb_bytes.h"
#include "platform/status.h"

#include <cstring>
#include <new>

namespace {
// Zero bytes kept after the end of the block.
constexpr std::uint32_t kTail = 4;
}  // namespace

// The sum is taken in 64 bits so a huge key length cannot wrap into a small one. A 5-byte key
// takes 8 bytes, so it needs a block of at least 12 + 16 + 8 = 36.
bool RecordDbBlock::FitsEmpty(std::uint32_t size, std::uint64_t keyLength) {
    return std::uint64_t(kHeaderSize) + kEntrySize + rdb_round4(keyLength) <= size;
}

int RecordDbBlock::Reserve(std::uint32_t room, bool swapped) {
    try {
        buf_.assign(std::size_t(room) + kTail, 0);
    } catch (const std::bad_alloc&) {
        return ST_NO_MEMORY;
    }
    room_ = room;
    // Size 0 stands for no block yet: Count then answers 0 without reading a header.
    size_ = 0;
    swapped_ = swapped;
    return ST_OK;
}

std::uint32_t RecordDbBlock::Field(std::uint32_t offset) const {
    return rdb_get32(buf_.data() + offset, swapped_);
}

void RecordDbBlock::SetField(std::uint32_t offset, std::uint32_t value) {
    rdb_put32(buf_.data() + offset, value, swapped_);
}

unsigned char* RecordDbBlock::Prepare(std::uint32_t size) {
    size_ = size;
    // The tail sits right after this block's size, not at the end of the room, since a smaller
    // block may follow a larger one whose bytes are still there. The size must not exceed the
    // room.
    std::memset(buf_.data() + size, 0, kTail);
    return buf_.data();
}

void RecordDbBlock::MakeEmpty(std::uint32_t size) {
    std::memset(buf_.data(), 0, std::size_t(size) + kTail);
    size_ = size;
    // With no keys, the key area starts at the block's end and grows down from there.
    SetField(0, size);
    SetField(4, size);
    SetField(8, 0);
}

int RecordDbBlock::Check() const {
    if (size_ < kHeaderSize || Field(4) != size_)
        return ST_MISSING_RECORD;
    std::uint32_t keyStart = Field(0);
    // Held in 64 bits because a count of 0x10000000 times 16 would wrap to 0 in 32 bits and pass
    // the next test.
    std::uint64_t count = Field(8);
    if (keyStart > size_ || kHeaderSize + count * kEntrySize > keyStart)
        return ST_MISSING_RECORD;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t offset = Field(kHeaderSize + i * kEntrySize + 8);
        std::uint32_t length = KeyLength(i);
        // Testing the offset against the size first keeps the subtraction from wrapping.
        if (offset < keyStart || offset > size_ || length > size_ - offset)
            return ST_MISSING_RECORD;
    }
    return ST_OK;
}

std::uint32_t RecordDbBlock::Count() const {
    return size_ == 0 ? 0 : Field(8);
}

const char* RecordDbBlock::Key(std::uint32_t i) const {
    return reinterpret_cast<const char*>(buf_.data() + Field(kHeaderSize + i * kEntrySize + 8));
}

std::uint32_t RecordDbBlock::KeyLength(std::uint32_t i) const {
    return Field(kHeaderSize + i * kEntrySize + 12);
}

std::int32_t RecordDbBlock::ValueA(std::uint32_t i) const {
    return std::int32_t(Field(kHeaderSize + i * kEntrySize + 4));
}

std::int32_t RecordDbBlock::ValueB(std::uint32_t i) const {
    return std::int32_t(Field(kHeaderSize + i * kEntrySize));
}

void RecordDbBlock::SetValueB(std::uint32_t i, std::int32_t valueB) {
    SetField(kHeaderSize + i * kEntrySize, std::uint32_t(valueB));
}

// The 28 is the header (12) plus the new entry (16). In a 64-byte block holding one 5-byte key,
// keys start at 56 and a second such key needs 16 + 8 + 28 = 52, so it fits.
bool RecordDbBlock::HasRoom(std::uint32_t keyLength) const {
    // Room for one more entry and the key between the entries and the keys.
    return std::uint64_t(Field(0)) >=
           std::uint64_t(Count()) * kEntrySize + rdb_round4(keyLength) + 28;
}

void RecordDbBlock::InsertEntry(std::uint32_t pos, const char* key, std::uint32_t keyLength,
                                std::int32_t valueA, std::int32_t valueB) {
    std::uint32_t count = Count();
    unsigned char* at = buf_.data() + kHeaderSize + pos * kEntrySize;
    std::memmove(at + kEntrySize, at, std::size_t(count - pos) * kEntrySize);
    // HasRoom guarantees that this neither wraps nor reaches down into the entries just shifted
    // up.
    std::uint32_t keyOffset = Field(0) - std::uint32_t(rdb_round4(keyLength));
    std::memset(buf_.data() + keyOffset, 0, rdb_round4(keyLength));
    std::memcpy(buf_.data() + keyOffset, key, keyLength);
    SetField(0, keyOffset);
    SetField(8, count + 1);
    SetValueB(pos, valueB);
    SetField(kHeaderSize + pos * kEntrySize + 4, std::uint32_t(valueA));
    SetField(kHeaderSize + pos * kEntrySize + 8, keyOffset);
    SetField(kHeaderSize + pos * kEntrySize + 12, keyLength);
}

// `from` must be another block, since this one is cleared first. On failure it is left partly
// filled, so SplitCurrent copies into temporaries.
int RecordDbBlock::CopyEntries(const RecordDbBlock& from, std::uint32_t first, std::uint32_t last) {
    MakeEmpty(from.Size());
    for (std::uint32_t i = first; i < last; ++i) {
        // A damaged block whose keys overlap may not repack into its size.
        if (!HasRoom(from.KeyLength(i)))
            return ST_MISSING_RECORD;
        InsertEntry(i - first, from.Key(i), from.KeyLength(i), from.ValueA(i), from.ValueB(i));
    }
    return ST_OK;
}
