// Shared pieces of the indexed-record-file tests: a temporary folder, the
// key formats the tests use, and a reader of the index file's layout.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dict/ixf/ixf.h"
#include "support/temp_dir.h"

namespace ixf_test {

// NUL-terminated text keys; a key without its NUL inside `room` is damaged.
inline int text_key_length(const void* key, int room) {
    const void* nul = std::memchr(key, 0, room);
    return nul == nullptr
               ? -1
               : static_cast<int>(static_cast<const char*>(nul) - static_cast<const char*>(key)) +
                     1;
}
inline int text_compare(const void* a, const void* b) {
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

std::vector<uint8_t> read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes);
int32_t word_at(const std::vector<uint8_t>& bytes, size_t at);
void put_word(std::vector<uint8_t>& bytes, size_t at, int32_t value);

// The index file as stored: directory entries with their lower-bound keys
// and every block with its entries' keys and positions.
struct Layout {
    int32_t dirPos = 0, dirLen = 0, records = 0;
    struct Entry {
        int32_t pos, len;
        std::string key;
    };
    struct BlockImage {
        int32_t at;
        std::string lowerBound;
        int32_t heap, garbage;
        std::vector<Entry> entries;
    };
    std::vector<BlockImage> blocks;  // in directory order
};
Layout read_layout(const std::string& index_path, int block_size);

// A temporary folder for each test; every handle is closed afterwards so a
// failing test leaves the descriptor table free for the next.
class IxfTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    TempDir temp_;
    const std::string dir_ = temp_.path();
};

}  // namespace ixf_test
