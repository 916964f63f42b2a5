// The one converter between the system's Shift-JIS text (code page 932) and
// UTF-8. Text inside the programs stays Shift-JIS; these functions are used
// only where text leaves or enters the programs: resource files, file names
// handed to the operating system, diagnostics printed for a person.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True for a byte that starts a two-byte Shift-JIS character. The one test
// of a lead byte in the tree.
constexpr bool text_is_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
constexpr bool text_is_lead(char c) {
    return text_is_lead(static_cast<unsigned char>(c));
}

// Bytes of the character at s[i]: 2 for a lead byte with a byte behind it,
// else 1 (a lead byte at the end stands alone).
constexpr std::size_t text_char_bytes(std::string_view s, std::size_t i) {
    return text_is_lead(s[i]) && i + 1 < s.size() ? 2 : 1;
}
// The same in a NUL-terminated string: the NUL never counts as a trail byte.
constexpr int text_char_bytes(const char* p) {
    return text_is_lead(*p) && p[1] != '\0' ? 2 : 1;
}

// Converts UTF-8 to Shift-JIS. Returns ST_OK, or ST_BAD_ARG when the input is
// not valid UTF-8 or holds a character that code page 932 cannot represent;
// `out` is then empty.
int text_to_sjis(std::string_view utf8, std::string& out);

// Bytes of the UTF-8 character at s[i] when a lead byte and its
// continuation bytes form one there, else 1 (a stray or cut byte alone).
std::size_t utf8_char_bytes(std::string_view s, std::size_t i);

// Converts UTF-8 to Shift-JIS keeping what converts: a character with no
// Shift-JIS form, or a byte that is not part of a UTF-8 character, becomes
// `mark`. Returns how many were replaced; `out` holds the text either way.
std::size_t text_to_sjis_marked(std::string_view utf8, std::string_view mark, std::string& out);

// Converts Shift-JIS to UTF-8. Returns ST_OK, or ST_BAD_ARG when the input
// holds a byte sequence that is not a code page 932 character (a lone lead
// byte at the end included); `out` is then empty.
int text_to_utf8(std::string_view sjis, std::string& out);

// The length of the longest prefix of `sjis` that is at most `max_bytes` long
// and does not split a two-byte character.
std::size_t text_fit(std::string_view sjis, std::size_t max_bytes);

// Copies `sjis` into `out`, a buffer of `size` bytes (at least 1), cut by
// text_fit to what fits before the NUL it always writes; returns the bytes
// copied. The bounded copy of the tree: callers name the buffer's size.
std::size_t text_copy(char* out, std::size_t size, std::string_view sjis);
