// Copies of large byte blocks at full speed in any alignment.
//
// glibc copies blocks above a few kilobytes with the processor's
// string-move instruction, which on some processors runs twenty times
// slower when the destination lies a few bytes past the source's alignment
// (a BSTR's characters follow its 4-byte length, a frame's fields follow
// one another). Pieces below glibc's threshold for it are copied with
// vector moves, as fast in every alignment.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// As memcpy (the blocks must not overlap).
inline void copy_bytes(void* to, const void* from, size_t n) {
    constexpr size_t kPiece = 2016;
    auto* d = static_cast<char*>(to);
    const auto* s = static_cast<const char*>(from);
    for (; n > kPiece; n -= kPiece, d += kPiece, s += kPiece)
        std::memcpy(d, s, kPiece);
    if (n > 0)
        std::memcpy(d, s, n);
}

// Makes `to` hold the bytes of `from` (which is not inside `to`).
inline void assign_bytes(std::string& to, std::string_view from) {
    to.resize(from.size());
    copy_bytes(to.data(), from.data(), from.size());
}

// Adds the bytes of `from` (which is not inside `to`) at the end of `to`.
inline void append_bytes(std::string& to, std::string_view from) {
    const size_t at = to.size();
    to.resize(at + from.size());
    copy_bytes(to.data() + at, from.data(), from.size());
}
