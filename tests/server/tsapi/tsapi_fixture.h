// The call layer over an engine started from the staged program folder, with
// a temporary folder that client paths may name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fs/path.h"
#include "server/tsapi/tsapi.h"
#include "support/temp_dir.h"

inline std::string staged_root() {
    std::string root;
    EXPECT_EQ(path_from_native(SUITE_STAGE_DIR, root), 0);
    return root;
}

class CallLayer : public ::testing::Test {
protected:
    static constexpr int32_t kClient = 1;
    static constexpr int32_t kOther = 2;

    static void SetUpTestSuite() { ASSERT_EQ(TS_init(staged_root().c_str()), 0); }
    static void TearDownTestSuite() { TS_term(); }
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        TS_allow_folder(temp_.path().c_str());
        TS_unlock();
        TS_set_owner(kClient);
    }
    void TearDown() override {
        TS_unlock();
        TS_set_owner(kClient);
        TS_setdicname(kClient, "S");
    }
    std::string file(const std::string& name) const { return temp_.file(name); }

    TempDir temp_;
};
