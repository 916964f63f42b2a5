// The one converter between the system's Shift-JIS text (code page 932) and
// UTF-8. Text inside the programs stays Shift-JIS; these functions are used
// only where text leaves or enters the programs: resource files, file names
// handed to the operating system, diagnostics printed for a person.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True for a byte that starts a two-byte Shift-JIS character.
constexpr bool text_is_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Converts UTF-8 to Shift-JIS. Returns ST_OK, or ST_BAD_ARG when the input is
// not valid UTF-8 or holds a character that code page 932 cannot represent;
// `out` is then empty.
int text_to_sjis(std::string_view utf8, std::string& out);

// Converts Shift-JIS to UTF-8. Returns ST_OK, or ST_BAD_ARG when the input
// holds a byte sequence that is not a code page 932 character (a lone lead
// byte at the end included); `out` is then empty.
int text_to_utf8(std::string_view sjis, std::string& out);

// The length of the longest prefix of `sjis` that is at most `max_bytes` long
// and does not split a two-byte character.
std::size_t text_fit(std::string_view sjis, std::size_t max_bytes);
