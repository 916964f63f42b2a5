// Entry texts of the on-the-fly readings (engine/tok internal): the values
// put into a template are escaped, the template's %s take them in order and
// %% stands for one %.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The n bytes of word with '\' before every '\', '%' and '}' (double-byte
// characters copied unchanged).
std::string tok_escape(const char* word, int n);
std::string tok_entry_text(const char* tmpl, std::initializer_list<std::string_view> values);
