// What the dictionary dialogs share.
#pragma once

#include <string>
#include <string_view>

// Shows the message of a status by its severity (its number when it has
// none).
void dic_report_status(int status);
// The text without the given characters at either end.
std::string dic_trim(std::string_view s, const char* blanks = " ");
// The text with its half-width katakana widened (and their voiced marks
// merged).
std::string dic_widen_kana(std::string_view s);
