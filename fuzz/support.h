// What the targets share: a private folder for the files a reader opens by
// name, and inputs that stand for several files at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using FuzzBytes = std::span<const uint8_t>;

// A folder of this process, made on first use and removed at exit.
const std::string& fuzz_dir();

// Writes `bytes` to fuzz_dir()/name and returns the file's path.
std::string fuzz_put(const std::string& name, FuzzBytes bytes);
void fuzz_put_at(const std::string& path, FuzzBytes bytes);

// The bytes of a file (empty when it cannot be read).
std::vector<uint8_t> fuzz_get(const std::string& path);

// An input that holds `count` files: each but the last is preceded by its
// size as two little-endian bytes. fuzz_split cuts sizes that reach past the
// end; missing parts are empty.
std::vector<FuzzBytes> fuzz_split(FuzzBytes input, size_t count);
std::vector<uint8_t> fuzz_join(const std::vector<std::vector<uint8_t>>& parts);

// A NUL-terminated copy of `bytes`, cut at its first NUL.
std::string fuzz_text(FuzzBytes bytes);
