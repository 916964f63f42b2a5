/*
 * Packs the tag texts of a sentence into one byte item, checks and unpacks such items, and keeps
 * them back to back in a growing pool. Building or validating comes before adding, because the
 * pool copies bytes unchecked and the unpacking trusts the counts and lengths it reads. An item is
 * found again by its number alone, its size being the distance to the start of the next one.
 */
#include "editor/phrase/tag_pool.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes.h"
#include "platform/status.h"

namespace {
constexpr int kOffsetStep = 50;
constexpr int kByteStep = 10240;
constexpr int kMaxPool = 32767;  // the pool's counts are signed 16-bit
}  // namespace

bool tag_item_valid(const unsigned char* item, int size) {
    if (!item || size < 2)
        return false;
    const int n = le_get16(item);
    if (n < 1 || n > kMaxTagTexts || size < 2 + 2 * n)
        return false;
    int at = 2 + 2 * n;
    for (int i = 0; i < n; ++i) {
        // Checked against the bytes left before memchr reads them. The first NUL must be the
        // text's last byte, which rules out both a missing and an early one.
        const int length = le_get16(item + 2 + 2 * i);
        if (length < 1 || length > size - at)
            return false;
        const void* nul = std::memchr(item + at, 0, length);
        if (nul != item + at + length - 1)
            return false;
        at += length;
    }
    return at == size;
}

std::vector<unsigned char> tag_item_build(const std::vector<std::string>& texts) {
    const int n = static_cast<int>(texts.size());
    std::vector<unsigned char> item(2 + 2 * n);
    le_put16(item.data(), static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i) {
        // The pointer is taken anew on each pass, since appending a text may move the vector's
        // storage. A text "*<IMG>" is recorded with length 7, its NUL included.
        le_put16(item.data() + 2 + 2 * i, static_cast<uint16_t>(texts[i].size() + 1));
        item.insert(item.end(), texts[i].begin(), texts[i].end());
        item.push_back(0);
    }
    return item;
}

std::vector<std::string_view> tag_item_texts(const unsigned char* item) {
    const int n = le_get16(item);
    std::vector<std::string_view> texts;
    const char* at = reinterpret_cast<const char*>(item + 2 + 2 * n);
    for (int i = 0; i < n; ++i) {
        const int length = le_get16(item + 2 + 2 * i);
        texts.emplace_back(at, length - 1);
        at += length;
    }
    return texts;
}

TagTextPool::TagTextPool()
    : offsetCapacity(kOffsetStep),
      offsets(kOffsetStep),
      byteCapacity(kByteStep),
      bytes(kByteStep) {}

int TagTextPool::Add(const unsigned char* data, int size) {
    // Comparing with the room left keeps usedBytes + size within 32767, so the 16-bit fields below
    // cannot overflow.
    if (size < 0 || itemCount == kMaxPool || size > kMaxPool - usedBytes)
        return ST_NO_MEMORY;
    if (itemCount == offsetCapacity) {
        offsetCapacity = static_cast<int16_t>(std::min(offsetCapacity + kOffsetStep, kMaxPool));
        offsets.resize(offsetCapacity);
    }
    while (usedBytes + size > byteCapacity) {
        // Capacities run 10240, 20480, 30720 and then 32767; the sum is formed as int before it is
        // capped.
        byteCapacity = static_cast<int16_t>(std::min(byteCapacity + kByteStep, kMaxPool));
        bytes.resize(byteCapacity);
    }
    offsets[itemCount] = usedBytes;
    if (size)
        std::memcpy(bytes.data() + usedBytes, data, size);
    usedBytes = static_cast<int16_t>(usedBytes + size);
    return ++itemCount;
}

const unsigned char* TagTextPool::Get(int number, int* size) const {
    if (number < 1 || number > itemCount)
        return nullptr;
    const int32_t start = offsets[number - 1];
    *size = (number < itemCount ? offsets[number] : usedBytes) - start;
    // Points into the pool's own storage, so it holds only until an Add has to enlarge `bytes`.
    return bytes.data() + start;
}
