// One root of the registry in memory, and its file format.
//
// The file is ASCII text, one line per key in depth-first order, each key
// followed by its values:
//   suite-registry 1
//   K <path>
//   V <name> <type> <data in hex>
// Paths and names are escaped: bytes outside 0x21..0x7E and '%' are written
// as %XX, so a Shift-JIS name survives byte for byte. Every key's parent is
// listed before it; the root key is the empty path and is not listed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct RegValue {
    std::string name;  // as spelled when first set
    uint32_t type = 0;
    std::string data;
};

struct RegNode {
    std::string name;  // as spelled when created
    std::vector<RegValue> values;
    std::map<std::string, RegNode> children;  // by folded name
};

// Limits of names and data; the reader refuses what a writer could not make.
constexpr size_t kRegMaxKeyName = 255;
constexpr size_t kRegMaxValueName = 16383;
constexpr size_t kRegMaxData = 1 << 20;
constexpr size_t kRegMaxFile = 64 << 20;

// The name with ASCII letters lowered, trail bytes untouched.
std::string reg_fold(std::string_view name);

// Splits a '\' path into its names walking Shift-JIS characters; one
// trailing '\' is allowed. False for an empty name inside the path or a
// name over kRegMaxKeyName. An empty path gives no names.
bool reg_split(std::string_view path, std::vector<std::string>* names);

// The value of `node` named `name` (folded comparison), or null.
RegValue* reg_find_value(RegNode& node, std::string_view name);

// Whether a value of this type and data may be stored (SZ ends in its only
// NUL, DWORD is four bytes, size within kRegMaxData).
bool reg_value_valid(uint32_t type, std::string_view data);

// Reads a root's file into `root`. ST_OK or ST_FILE_FORMAT.
int reg_parse(std::string_view text, RegNode* root);
std::string reg_format(const RegNode& root);
