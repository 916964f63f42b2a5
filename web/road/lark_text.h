// The text helpers of the browser commands: decoding a dropped URL, turning a
// captured selection into a dictionary look-up word, and removing the image
// marks a browser leaves in copied text. Pure functions on Shift-JIS bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest URL the browser commands take (a 1024-byte buffer with its end).
constexpr size_t kLarkUrlMax = 1023;

// Decodes each "%XX" of `source` once (hex digits of either case) into
// *target. Refused (false, *target empty): a "%" not followed by two hex
// digits, a control byte in the result (below 0x20 or 0x7F, decoded or
// raw: CR, LF and NUL among them), or a result longer than `limit` bytes.
bool url_percent_decode(std::string_view source, std::string* target, size_t limit = kLarkUrlMax);

// The look-up word of a captured selection: leading white space skipped,
// each run of white space made one blank (dropped after a double-byte
// character), double-byte characters kept whole, a trailing blank removed,
// at most `limit` bytes (a character that does not fit ends the word).
std::string clean_lookup_word(std::string_view source, size_t limit);

// The text with every "<画像...>" mark removed, each search from the start;
// a mark without its ">" ends the removal and stays with what follows it.
std::string remove_image_marks(std::string text);
