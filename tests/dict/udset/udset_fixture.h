// A temporary folder with the engine's part-of-speech table loaded, for the
// user-dictionary set and the prefix search.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dict/entrycomp/entrycomp.h"
#include "dict/pos/pos.h"
#include "dict/records/keycmp.h"
#include "dict/udic/udf.h"
#include "dict/udset/udset.h"
#include "platform/status.h"
#include "support/temp_dir.h"

class DictFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(pos_load_groups(SUITE_STAGE_DIR "/sys/rules.gtb"), ST_OK);
        ent_key_set_case_mode(0);
        dic_set_case_mode(DIC_CASE_EXACT);
    }
    void TearDown() override {
        uds_close_all();
        dic_set_case_mode(DIC_CASE_EXACT);
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // A closed user dictionary holding the version entry and the lines.
    std::string make(const std::string& name, const std::string& lines) {
        const std::string p = path(name);
        EXPECT_EQ(uds_create(p.c_str()), ST_OK);
        const int h = udf_open(UDF_OPEN_OR_CREATE, p.c_str());
        EXPECT_GE(h, 0);
        EXPECT_EQ(udf_register_lines(h, lines.c_str()), ST_OK) << lines;
        EXPECT_EQ(udf_close(h), ST_OK);
        return p;
    }

    TempDir temp_;
    const std::string dir_ = temp_.path();
};
