// Opens a user dictionary made for the test with the given registration
// lines, as the writable dictionary of slot 0 (kept apart from the look-up's
// headers: the dictionaries declare token types of their own).
#pragma once

#include <string>

int open_user_dictionary(const std::string& path, const std::string& lines);
void close_user_dictionaries();
