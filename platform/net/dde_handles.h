// The DDE layer's own access to its string and data handles.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/dde_wire.h"
#include "platform/net/ddeml.h"

constexpr size_t kDdeMaxDataHandle = kDdeMaxData;

// Lower-cases the ASCII letters of a name (Shift-JIS bytes stay).
std::string dde_fold(std::string_view text);
// A counted handle for a name of 1 to 255 bytes; null otherwise.
HSZ dde_make_string(std::string_view text);
bool dde_string_of(HSZ hsz, std::string* out);
HDDEDATA dde_make_data(std::string bytes, UINT format);
bool dde_data_of(HDDEDATA data, std::string* bytes, UINT* format);
