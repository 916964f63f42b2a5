// The staged part-of-speech groups and code names, which compiling and
// checking dictionary entries needs, loaded once per process.
#pragma once

#include <cstdlib>
#include <string>

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"

inline void fuzz_load_engine_tables() {
    static const bool loaded = [] {
        const std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
        return pos_load_groups((sys + "rules.gtb").c_str()) == 0 &&
               cname_load((sys + "sys.ft").c_str()) == 0;
    }();
    if (!loaded)
        std::abort();  // the build's own tables must load
}
