// The staged program folder as engine control's root, and an engine started
// from it for a whole suite of cases.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fs/path.h"
#include "server/engctl/engctl.h"

inline std::string stage_root() {
    std::string root;
    EXPECT_EQ(path_from_native(SUITE_STAGE_DIR, root), 0);
    return root;
}

class StartedEngine : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(eng_init(stage_root().c_str()), 0); }
    static void TearDownTestSuite() { eng_term(); }
};
