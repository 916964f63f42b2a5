// A temporary folder for translation files, and the two-sentence document
// whose bytes the tests know.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/trfile/trfile.h"
#include "support/temp_dir.h"

class TrfFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    std::vector<unsigned char> Bytes(const std::string& name) const;
    void Put(const std::string& name, const std::vector<unsigned char>& bytes) const;
    // Writes the two-sentence document; returns trf_finish's result.
    int WriteTwoSentences(const std::string& name) const;
    // The bytes WriteTwoSentences gives, spelled out.
    static std::vector<unsigned char> TwoSentenceBytes();

    TempDir temp_;
    const std::filesystem::path folder_ = temp_.path();
};
