// Buffers the dictionary readers share: a growable byte buffer, and a pool
// of text blocks from which a decoded entry takes its strings (freed only
// with the pool).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class ByteBuf {
public:
    ByteBuf() = default;
    explicit ByteBuf(std::size_t size) { Reserve(size); }

    // Grows the buffer to exactly n bytes when n exceeds its capacity, and
    // returns the data; null (the old buffer kept) when memory runs out.
    char* Reserve(std::size_t n);

    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    std::size_t capacity() const { return capacity_; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
};

class TextPool {
public:
    static constexpr std::size_t kBlockSize = 1024;

    // n bytes (at least 1) aligned to 4, or null when memory runs out.
    char* Alloc(std::size_t n);
    // An unaligned copy of `text` with its NUL, or null.
    const char* StrDup(const char* text);

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size;
        std::size_t used;
    };
    char* Take(std::size_t n, std::size_t align);

    std::vector<Block> blocks_;
};
