// The settings blocks of translation files: 32-bit little-endian words and
// string records (a 32-bit length n counting the text and its NUL, the n
// bytes, zero padding to a multiple of four). The reader refuses anything
// that reaches past the block or a record whose length disagrees with its
// text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

void block_put_word(std::vector<uint8_t>& block, uint32_t value);
void block_put_string(std::vector<uint8_t>& block, const std::string& text);

class BlockReader {
public:
    BlockReader(const uint8_t* data, int size)
        : data_(data), size_(data != nullptr && size > 0 ? std::size_t(size) : 0) {}
    bool Word(uint32_t& value);
    bool String(std::string& text);

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
