// The DDE items of the browsers' WWW_ verbs, as the bridge reads and
// writes them: comma-separated fields, a field optionally in double quotes
// within which a backslash escapes a quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits an item into its fields, quotes removed and escapes resolved.
// False for an unterminated quote, text after a closing quote, or a byte
// below 0x20.
bool item_fields(std::string_view item, std::vector<std::string>* fields);

// A field as a window id: decimal, 4294967295 and -1 meaning the last
// active window; empty gives `empty`. False for anything else.
bool item_window(const std::string& field, long long empty, long long* id);

// The answer of WWW_GetWindowInfo: "url","title" with quotes escaped and a
// NUL, no longer than `max` bytes with the NUL: the title is cut at a whole
// Shift-JIS character to fit; false when the URL alone does not fit.
bool window_info_answer(std::string_view url, std::string_view title, size_t max, std::string* out);

// A service name a client named for progress reports ("tarnu"): 1 to 32
// letters, digits or underscores.
bool item_service_name(std::string_view name);
