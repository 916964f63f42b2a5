// A fresh entry over the shipped dictionary codes, with helpers that build
// it from lines of entry text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dictools/diccode/real_codes.h"
#include "dictools/dicentry/dic_entry.h"

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        load_real_codes();
        e_ = dentry_new();
        ASSERT_NE(e_, nullptr);
    }
    void TearDown() override {
        dentry_free(e_);
        FreeDicCodes();
    }

    int headPos(int head) const { return e_->word(dentry_head_at(e_, head) + dentry::kHPos); }

    // Each returns the new item's position, or -1 with the entry's error.
    int head(const std::string& line) {
        const int r = dentry_parse_line(e_, line, 0);
        return r == 1 ? dentry_commit_head(e_) : -1;
    }
    int pattern(int h, const std::string& line, int after = 1000) {
        return dentry_parse_line(e_, line, headPos(h)) == 2 ? dentry_add_pattern(e_, h, after) : -1;
    }
    int translation(int h, int p, const std::string& line, int after = 1000) {
        return dentry_parse_line(e_, line, headPos(h)) == 3
                   ? dentry_add_translation(e_, h, p, after)
                   : -1;
    }
    std::string patternText(int h, int p) {
        std::string out;
        return dentry_format_pattern(e_, h, p, out) ? out : "(none)";
    }
    std::string translationText(int h, int p, int t) {
        std::string out;
        return dentry_format_translation(e_, h, p, t, out) ? out : "(none)";
    }

    DicEntry* e_ = nullptr;
};
