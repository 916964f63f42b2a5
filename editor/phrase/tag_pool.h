// The texts of lifted HTML tags, kept document-wide in numbered items.
//
// A tag item is the tag texts of one sentence: a little-endian 16-bit count
// n (1 to 31), n 16-bit lengths (each text's bytes with its NUL), then the n
// texts, each NUL-terminated. A tag text is a marker byte ('*' when a
// placeholder stands in the sentence for the tag, a blank when the tag
// encloses real text), the start tag as it stood in the HTML and, for an
// anchor, a TAB and the end tag.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kMaxTagTexts = 31;
constexpr char kTagMarkPlaceholder = '*';
constexpr char kTagMarkText = ' ';

// True when `size` bytes at `item` are one well-formed tag item: a count of
// 1 to 31, lengths that add up to the item's size, every text ending in its
// only NUL.
bool tag_item_valid(const unsigned char* item, int size);

// Builds an item from texts given without their NULs.
std::vector<unsigned char> tag_item_build(const std::vector<std::string>& texts);

// The texts of a well-formed item, without their NULs.
std::vector<std::string_view> tag_item_texts(const unsigned char* item);

// The pool: items numbered from 1, appended and never removed. Its sizes are
// signed 16-bit, so it holds at most 32767 items and 32767 bytes.
class TagTextPool {
public:
    TagTextPool();

    // Copies an item and returns its number; ST_NO_MEMORY (-1000) when the
    // pool cannot grow. The item is not checked here.
    int Add(const unsigned char* data, int size);
    // The item's bytes and size, or null for a number that is not an item.
    const unsigned char* Get(int number, int* size) const;

    int16_t itemCount = 0;
    int16_t offsetCapacity = 0;    // grown by 50
    std::vector<int32_t> offsets;  // byte offset of each item
    int16_t usedBytes = 0;
    int16_t byteCapacity = 0;  // grown by 10240
    std::vector<unsigned char> bytes;
};
