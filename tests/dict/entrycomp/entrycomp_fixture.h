// A user-dictionary file for the entry compile tests: opened in a temporary
// folder with the key format of entry keys, the part-of-speech table of the
// engine data and a small code-name table loaded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "support/temp_dir.h"

namespace entrycomp_test {

class EntryFile : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One registration call: the lines of `text` (separated by '\n') are
    // registered one after the other and the pending record is stored at
    // the end. The status of the first failing line, else 0.
    int register_text(const std::string& text, int mode = ENT_MODE_LINES);
    // The rendered entry of a headword ("" when it has none).
    std::string render(const std::string& headword);
    // The stored key of a headword: found, its record reference and items.
    bool key_of(const std::string& headword, int32_t* ref, std::vector<EntKeyItem>* items);
    // The stored record of a headword.
    EntEntry record_of(const std::string& headword);
    // Sense code of a part-of-speech name with weight X.
    static uint16_t code_of(const char* pos);

    TempDir temp_;
    const std::string dir_ = temp_.path();
    int file_ = -1;
    EntState state_;
};

// Features of the code-name fixture.
constexpr int kHuman = 100;
constexpr int kPlace = 101;
constexpr int kUnit = 300;

}  // namespace entrycomp_test
