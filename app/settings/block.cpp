/*
 * Appends words and padded string records to a growing block, and reads them back in the same
 * order through a cursor that moves only past data it has checked.
 */
#include "app/settings/block.h"

#include <cstring>

#include "platform/bytes.h"

void block_put_word(std::vector<uint8_t>& block, uint32_t value) {
    le_append32(block, value);
}

void block_put_string(std::vector<uint8_t>& block, const std::string& text) {
    const std::size_t n = text.size() + 1;
    block_put_word(block, uint32_t(n));
    block.insert(block.end(), text.begin(), text.end());
    // "hello" has n = 6, so its NUL and two padding bytes follow.
    block.resize(block.size() + 1 + (4 - n % 4) % 4, 0);
}

bool BlockReader::Word(uint32_t& value) {
    // pos_ never passes size_, so this subtraction can't wrap.
    if (size_ - pos_ < 4)
        return false;
    value = le_get32(data_ + pos_);
    pos_ += 4;
    return true;
}

bool BlockReader::String(std::string& text) {
    uint32_t n = 0;
    if (!Word(n) || n == 0)
        return false;
    const std::size_t padded = (std::size_t(n) + 3) / 4 * 4;
    if (size_ - pos_ < padded)
        return false;
    const char* at = reinterpret_cast<const char*>(data_ + pos_);
    // Refuses a NUL before the last byte as well as a missing one.
    if (strnlen(at, n) + 1 != n)
        return false;
    text.assign(at, n - 1);
    pos_ += padded;
    return true;
}
