// Shared between the numeral reader and the renderer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value of the leading digits, saturated at INT64_MAX.
int64_t num_value(std::string_view digits);
// Copies s into out (NUL-terminated), cut at a character boundary.
void num_copy_out(const std::string& s, char* out, int outSize);
std::string num_render_text(std::string_view integer, std::string_view fraction, int flags,
                            int style);
std::string num_fraction_text(std::string_view numInteger, std::string_view numFraction,
                              std::string_view denInteger, std::string_view denFraction, int flags,
                              int style);
