// Dictionary source dump: writes a dictionary source pair (records in a
// ".edt" file indexed by a ".edx" file) as a text file that the editors
// import. Each record becomes a separator line, its key text and its value
// text:  "--", key, value, each line ended by CR LF.
//
// A record is keyed by its number (a signed 32-bit key); its data starts
// with a 16-bit flags word (0x0002: deleted) and holds, in its sixth and
// seventh 16-bit fields, the offsets of its NUL-terminated key and value
// texts counted from the record's start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Longest key or value text handed out; longer texts are cut at a
// character boundary.
constexpr int EDT_TEXT_MAX = 1023;
constexpr uint16_t EDT_DELETED = 0x0002;

// Writes the pair named by `source` (with the extension ".edt", ".edx" or
// none) to `destination`. Returns ST_OK; ST_FILE_OPEN when the pair or the
// destination cannot be opened; the status of a read or write failure. On
// failure the destination keeps what it held before.
int edt_dump(const char* source, const char* destination);

// `path` without its extension (the last '.' of the last component).
std::string edt_base_name(std::string_view path);

// Opens the pair of `path`'s base name read-only: the indexed-file handle, or
// its negative status.
int edt_open(const char* path);

// The first record from number `*number` on that is not deleted: its key and
// value texts, and `*number` set behind it. Returns the record's length, 0
// when no record follows, or a negative status (a read failure, or
// ST_BAD_DATA_HEADER for a record too short for its texts).
int edt_next(int handle, int64_t* number, std::string& key, std::string& value);
