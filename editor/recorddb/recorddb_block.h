// One data block of a record file, held in memory in the file's byte order.
//
// Layout (all numbers 32-bit): key-area start, block size, entry count, then
// 16-byte entries sorted by key {value B, value A, key offset, key length};
// the keys are packed from the end of the block downwards, each taking its
// length rounded up to a multiple of 4. The buffer keeps zero bytes after the
// block's end, so a comparison that runs to a key's terminator stops inside
// the buffer even when a damaged key has none.
#pragma once

#include <cstdint>
#include <vector>

class RecordDbBlock {
public:
    static constexpr std::uint32_t kHeaderSize = 12;
    static constexpr std::uint32_t kEntrySize = 16;

    // True when a key of `keyLength` bytes fits an empty block of `size` bytes.
    static bool FitsEmpty(std::uint32_t size, std::uint64_t keyLength);

    // Reserves room for blocks of up to `room` bytes: ST_OK or ST_NO_MEMORY.
    int Reserve(std::uint32_t room, bool swapped);
    std::uint32_t Room() const { return room_; }

    // Makes the block an empty one of `size` bytes (at most the room).
    void MakeEmpty(std::uint32_t size);

    // The raw bytes, for reading a block of `size` bytes from the file and
    // writing it back. After filling them call Check.
    unsigned char* Prepare(std::uint32_t size);
    const unsigned char* Bytes() const { return buf_.data(); }
    std::uint32_t Size() const { return size_; }

    // Checks a block read from a file: its size field, its count against the
    // entry area and every key inside the key area. ST_OK or
    // ST_MISSING_RECORD for a damaged block.
    int Check() const;

    std::uint32_t Count() const;
    const char* Key(std::uint32_t i) const;
    std::uint32_t KeyLength(std::uint32_t i) const;
    std::int32_t ValueA(std::uint32_t i) const;
    std::int32_t ValueB(std::uint32_t i) const;
    void SetValueB(std::uint32_t i, std::int32_t valueB);

    // True when one more entry with a key of `keyLength` bytes fits.
    bool HasRoom(std::uint32_t keyLength) const;

    // Puts an entry at position `pos` (0..Count()); needs HasRoom.
    void InsertEntry(std::uint32_t pos, const char* key, std::uint32_t keyLength,
                     std::int32_t valueA, std::int32_t valueB);

    // Copies entries [first, last) of `from` (same size) into this block,
    // emptied first, repacking their keys.
    int CopyEntries(const RecordDbBlock& from, std::uint32_t first, std::uint32_t last);

private:
    std::uint32_t Field(std::uint32_t offset) const;
    void SetField(std::uint32_t offset, std::uint32_t value);

    std::vector<unsigned char> buf_;
    std::uint32_t room_ = 0;
    std::uint32_t size_ = 0;
    bool swapped_ = false;
};
