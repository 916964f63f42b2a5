// A program folder with its "work" folder in a fresh temporary directory, and
// a stream that fails its writes or reads on demand, put in place of a work
// file's own stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/variant/program_variant.h"
#include "support/temp_dir.h"

struct FaultyStream {
    FILE* inner = nullptr;
    bool failWrites = false;
    bool failReads = false;
};

// Replaces `*stream` by a stream that passes everything to the old one
// unless told to fail; the new stream closes the old one when it is closed.
FaultyStream* wrap_faulty(FILE** stream);

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TempDir temp_;
    const std::filesystem::path folder_ = temp_.path();
};
