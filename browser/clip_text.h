// A page's text as the clipboard's standard text: Shift-JIS with CR LF line
// ends, at most `maxBytes` bytes (cut before a character that would not
// fit, the NUL not counted). A character with no Shift-JIS form, or a byte
// that is not UTF-8, becomes "?", so the rest of the text is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::string clip_text_from_utf8(std::string_view utf8, std::size_t maxBytes);
