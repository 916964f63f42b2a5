/*
 * Provides a buffer that reallocates when it grows, which invalidates pointers taken earlier, and
 * a pool whose blocks stay put, so its strings remain valid as long as it lives.
 */
#include "dictools/refdic/pool.h"

#include <algorithm>
#include <cstring>
#include <new>

char* ByteBuf::Reserve(std::size_t n) {
    if (n > capacity_) {
        std::unique_ptr<char[]> grown(new (std::nothrow) char[n]);
        if (!grown)
            return nullptr;
        // The whole old capacity is copied because the buffer does not know how much of it is in
        // use.
        if (capacity_)
            std::memcpy(grown.get(), data_.get(), capacity_);
        data_ = std::move(grown);
        capacity_ = n;
    }
    return data_.get();
}

char* TextPool::Take(std::size_t n, std::size_t align) {
    n = std::max<std::size_t>(n, 1);
    for (Block& b : blocks_) {
        // Rounds up to the alignment: 5 used bytes with alignment 4 start the piece at 8.
        const std::size_t at = (b.used + align - 1) / align * align;
        if (at <= b.size && b.size - at >= n) {
            b.used = at + n;
            return b.data.get() + at;
        }
    }
    // A request above kBlockSize gets a block of exactly its size.
    const std::size_t size = std::max(kBlockSize, n);
    std::unique_ptr<char[]> data(new (std::nothrow) char[size]);
    if (!data)
        return nullptr;
    blocks_.push_back({std::move(data), size, n});
    return blocks_.back().data.get();
}

char* TextPool::Alloc(std::size_t n) {
    return Take(n, 4);
}

const char* TextPool::StrDup(const char* text) {
    const std::size_t n = std::strlen(text) + 1;
    char* copy = Take(n, 1);
    if (copy)
        std::memcpy(copy, text, n);
    return copy;
}
