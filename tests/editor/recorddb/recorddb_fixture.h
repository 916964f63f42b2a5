// Test support for record files: a record file keyed by NUL-terminated
// strings, a private temporary folder, raw file access, a decoder of the
// on-disk layout and a converter between the "DBII" and "DBMM" byte orders.
#pragma once

#include "editor/recorddb/recorddb.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Keys are strings stored with their terminating NUL, compared bytewise.
class StringDb : public RecordDb {
public:
    int Insert(const std::string& key, std::int32_t valueA, std::int32_t valueB) {
        return RecordDb::Insert(key.c_str(), int(key.size() + 1), valueA, valueB);
    }
    using RecordDb::Insert;

    // The current key without its NUL ("" without a current entry).
    std::string Key() const;

protected:
    int Compare(const char* searchKey, const char* entryKey) override;
};

struct Entry {
    std::string key;
    std::int32_t valueA;
    std::int32_t valueB;
    bool operator==(const Entry&) const = default;
};
void PrintTo(const Entry& e, std::ostream* os);

// All entries from MoveFirst on, or the first negative status in *status.
std::vector<Entry> WalkForward(StringDb& db, int* status = nullptr);

using Bytes = std::vector<unsigned char>;

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);

// Little-endian ("DBII") field access for tests that look at the bytes.
std::uint32_t Le32(const Bytes& b, std::size_t offset);
void SetLe32(Bytes& b, std::size_t offset, std::uint32_t value);

// The layout of a "DBII" file as its bytes say.
struct Layout {
    std::uint32_t indexSize, keyAreaSize, blockSize, keyCount, maxValueA, indexOffset;
    std::uint32_t capacity, blockCount;
    struct Block {
        std::uint32_t offset, size, keyOffset, keyLength;
        std::vector<std::string> keys;  // of the block's entries, without NUL
    };
    std::vector<Block> blocks;  // in index order
    std::string IndexKey(std::size_t i, const Bytes& b) const;
};
Layout Decode(const Bytes& b);

// Turns a "DBII" file into its "DBMM" twin and back: every 16- and 32-bit
// field of the header, the index and the blocks is byte-swapped.
Bytes SwapByteOrder(const Bytes& b);

// Each test gets a fresh folder, removed afterwards.
class RecordDbTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
    std::string PathOf(const std::string& name) const { return dir_.file(name); }

    TempDir dir_;
};
