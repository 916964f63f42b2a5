// StrBuf: a growable byte buffer that always ends with a NUL once it holds
// storage. The storage block is 4 bytes larger than the capacity.
#pragma once

#include <cstdint>

struct StrBuf {
    char* data;
    int32_t capacity;  // usable bytes
    int32_t length;    // bytes held, without the terminating NUL
};

void strbuf_init(StrBuf* buf);
void strbuf_free(StrBuf* buf);
void strbuf_clear(StrBuf* buf);
// Each returns 1, or 0 when memory runs out (the buffer unchanged).
int strbuf_reserve(StrBuf* buf, int32_t n);   // capacity of at least n, in steps of 4000
int strbuf_append_char(StrBuf* buf, char c);  // a NUL byte is refused with 0
int strbuf_append(StrBuf* buf, const char* bytes, int32_t n);  // leaves out NUL bytes
int strbuf_consume(StrBuf* buf, int32_t n);  // drops the first n bytes (at most all)
