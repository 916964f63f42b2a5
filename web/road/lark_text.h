// The text helpers of the browser commands: decoding a dropped URL, turning a
// captured selection into a dictionary look-up word, and removing the image
// marks a browser leaves in copied text. Pure functions on Shift-JIS bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/net/url.h"  // url_percent_decode

// The longest URL the browser commands take (a 1024-byte buffer with its end).
constexpr size_t kLarkUrlMax = 1023;

// The look-up word of a captured selection: leading white space skipped,
// each run of white space made one blank (dropped after a double-byte
// character), double-byte characters kept whole, a trailing blank removed,
// at most `limit` bytes (a character that does not fit ends the word).
std::string clean_lookup_word(std::string_view source, size_t limit);

// The text with every "<画像...>" mark removed, each search from the start;
// a mark without its ">" ends the removal and stays with what follows it.
std::string remove_image_marks(std::string text);
