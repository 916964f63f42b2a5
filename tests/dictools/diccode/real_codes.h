// Loads the shipped dictionary codes (compiled from their readable source)
// in place of whatever a test loaded before.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "dictools/diccode/dic_codes.h"

inline void load_real_codes() {
    std::ifstream in(SUITE_SOURCE_DIR "/data/dictcode/dictcode.def");
    std::stringstream source;
    source << in.rdbuf();
    std::string text, error;
    ASSERT_TRUE(dcode_compile_source(source.str(), text, error)) << error;
    FreeDicCodes();
    LoadDicCodes(text.data(), text.size());
}
