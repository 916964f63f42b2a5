// Line and token reading shared by the source parsers of the table compiler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/tablec/tablec.h"

// One source line split into tokens: blank-separated words; a quoted
// character 'c' is one token (it may hold a blank or '#'); '#' elsewhere
// begins a comment.
struct TcLine {
    int number;
    std::vector<std::string> tokens;
};

// Reads the non-empty lines of a UTF-8 source (LF or CR LF).
bool tc_read_source(const std::string& path, std::vector<TcLine>& lines, TcDiag& diag);

// Reads a compiled text table's lines as the engine does (a CR before the LF
// dropped); false with a diagnostic when the file cannot be opened.
bool tc_read_lines(const std::string& path, std::vector<std::string>& lines, TcDiag& diag);

// Where messages about one source go.
struct TcSource {
    const std::string& path;
    TcDiag& diag;
    bool fail(const TcLine& line, const std::string& message) const {
        diag.error(path, line.number, message);
        return false;
    }
};

// A number in decimal or 0x hexadecimal (with an optional '-') within lo..hi.
bool tc_number(const std::string& token, int64_t lo, int64_t hi, int64_t& value);
// A quoted character 'c' (any byte from blank to '~').
bool tc_quoted_char(const std::string& token, char& c);
// Splits "key=value"; false when the token has no '='.
bool tc_key_value(const std::string& token, std::string& key, std::string& value);
// Number formatting for the dumps.
std::string tc_hex(unsigned value);
