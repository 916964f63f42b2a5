/*
 * Turns a stored index file into a Layout that tests can compare, and lets them alter such a file
 * byte by byte. read_layout loads the whole file with read_bytes and picks out each integer with
 * word_at. put_word and write_bytes go the other way, so an image can be read, changed and stored
 * again.
 */
#include "ixf_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ixf_test {

std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int32_t word_at(const std::vector<uint8_t>& b, size_t at) {
    // Bytes are joined lowest first whatever the host's order: 34 12 00 00 gives 0x1234. Each is
    // widened to unsigned before shifting, so a top byte of 0x80 or more does not overflow an int.
    return static_cast<int32_t>(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 |
                                uint32_t(b.at(at + 2)) << 16 | uint32_t(b.at(at + 3)) << 24);
}

void put_word(std::vector<uint8_t>& b, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = uint8_t(uint32_t(value) >> (8 * i));
}

Layout read_layout(const std::string& index_path, int block_size) {
    std::vector<uint8_t> b = read_bytes(index_path);
    Layout l;
    l.dirPos = word_at(b, 0);
    l.dirLen = word_at(b, 4);
    l.records = word_at(b, 8);
    int n = word_at(b, l.dirPos + 8);
    size_t keys = l.dirPos + l.dirLen;
    for (int d = 0; d < n; ++d) {
        // The directory's header takes 12 bytes, as does each entry, so entry 0 starts at dirPos +
        // 12 and entry 2 at dirPos + 36.
        size_t e = l.dirPos + 12 * (d + 1);
        Layout::BlockImage img;
        img.at = word_at(b, e);
        img.lowerBound = reinterpret_cast<const char*>(&b.at(keys + word_at(b, e + 8)));
        img.heap = word_at(b, img.at + 4);
        img.garbage = word_at(b, img.at + 12);
        int count = word_at(b, img.at + 8);
        for (int i = 0; i < count; ++i) {
            size_t x = img.at + 16 + 12 * i;
            // Entry key offsets count from the block's start, while lower-bound offsets count from
            // the end of the directory.
            std::string key = reinterpret_cast<const char*>(&b.at(img.at + word_at(b, x + 8)));
            img.entries.push_back({word_at(b, x), word_at(b, x + 4), key});
        }
        EXPECT_LE(img.at + block_size, l.dirPos);
        l.blocks.push_back(img);
    }
    return l;
}

void IxfTest::SetUp() {
    ASSERT_FALSE(dir_.empty());
}

void IxfTest::TearDown() {
    for (int h = 0; h < IXF_MAX_FILES; ++h)
        ixf_close(h);
}

}  // namespace ixf_test
