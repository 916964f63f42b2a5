/*
 * Grows a byte buffer in fixed steps and keeps a terminating NUL behind the bytes held. Both
 * append functions get their room from strbuf_reserve, the one place here that allocates; a StrBuf
 * must pass strbuf_init before any other call.
 */
#include "editor/workfile/strbuf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/support/support.h"

namespace {
constexpr int32_t kStep = 4000;
constexpr int32_t kSlack = 4;
}  // namespace

void strbuf_init(StrBuf* buf) {
    if (!buf)
        return;
    buf->data = nullptr;
    buf->capacity = 0;
    buf->length = 0;
}

void strbuf_free(StrBuf* buf) {
    std::free(buf->data);
    strbuf_init(buf);
}

void strbuf_clear(StrBuf* buf) {
    if (buf->data)
        buf->data[0] = 0;
    buf->length = 0;
}

int strbuf_reserve(StrBuf* buf, int32_t n) {
    const int32_t old = buf->data ? buf->capacity : 0;
    if (buf->data && old >= n)
        return 1;
    if (!buf->data && n <= 0)
        return 1;
    // Keeps the stepping below, and the slack added to it, within int32_t.
    if (n > INT32_MAX - kStep - kSlack)
        return 0;
    // From no storage, n = 4001 steps to 4000 and then 8000; the block is 8004 bytes, so the NUL
    // has room even when length equals capacity.
    int32_t capacity = old + kStep;
    while (capacity < n)
        capacity += kStep;
    char* grown = static_cast<char*>(editor_realloc(buf->data, size_t(capacity) + kSlack));
    if (!grown)
        return 0;
    if (!buf->data)
        grown[0] = 0;
    buf->data = grown;
    buf->capacity = capacity;
    return 1;
}

int strbuf_append_char(StrBuf* buf, char c) {
    if (c == 0)
        return 0;
    if (!strbuf_reserve(buf, buf->length + 1))
        return 0;
    buf->data[buf->length++] = c;
    buf->data[buf->length] = 0;
    return 1;
}

int strbuf_append(StrBuf* buf, const char* bytes, int32_t n) {
    if (n <= 0)
        return 1;
    if (buf->length > INT32_MAX - n || !strbuf_reserve(buf, buf->length + n))
        return 0;
    for (int32_t i = 0; i < n; ++i)
        if (bytes[i] != 0)
            buf->data[buf->length++] = bytes[i];
    buf->data[buf->length] = 0;
    return 1;
}

int strbuf_consume(StrBuf* buf, int32_t n) {
    n = std::clamp(n, 0, buf->length);
    if (n == 0)
        return 1;
    // The + 1 takes the terminating NUL along.
    std::memmove(buf->data, buf->data + n, size_t(buf->length - n) + 1);
    buf->length -= n;
    return 1;
}
