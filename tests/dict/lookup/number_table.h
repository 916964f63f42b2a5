// A number table of two counters for the look-up's start-up in tests: writes
// the table beside the code-name path it returns.
#pragma once

#include <fstream>
#include <string>

#include "support/temp_dir.h"

inline std::string two_counter_table(const TempDir& dir) {
    std::ofstream(dir.file("sys.ftn")) << "匹:ANIMAL\n# no counter\n人:HUMAN\n";
    return dir.file("sys.ft");
}
