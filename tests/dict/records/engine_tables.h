// Loads the staged part-of-speech table and code names for tests that
// compile entry lines, and frees them afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"

class EngineTables : public ::testing::Environment {
public:
    void SetUp() override {
        std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
        ASSERT_EQ(pos_load_groups((sys + "rules.gtb").c_str()), 0);
        ASSERT_EQ(cname_load((sys + "sys.ft").c_str()), 0);
    }
    void TearDown() override {
        pos_free_groups();
        cname_free();
    }
};
