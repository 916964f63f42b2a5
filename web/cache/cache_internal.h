// Helpers shared by the cache's sources; not part of its interface.
#pragma once

#include <string>

// The offset of the file name in `path` (after its last separator).
size_t cache_name_start(const std::string& path);
// The file name of `path` without its extension.
std::string cache_name_stem(const std::string& path);
// The Linux path of a path of the programs; empty when it has none.
std::string cache_native(const std::string& path);
// The present time of the cache's system.
time_t cache_now();
