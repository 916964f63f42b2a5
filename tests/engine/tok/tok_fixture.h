// The tokenizer over the real look-up: a key dictionary written for the test
// (headword and prefixed part-of-speech names), the staged part-of-speech
// tables, no learning or user dictionary, and a number table of two
// counters. Tokens are rendered "start:length name", with the flags in hex
// when any is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dict/lookup/lookup.h"
#include "dict/lookup/sources.h"
#include "dict/pos/pos.h"
#include "dict/records/keydict_writer.h"
#include "dict/records/recstore.h"
#include "engine/stages/services.h"
#include "engine/tok/tok.h"
#include "number_table.h"
#include "support/temp_dir.h"

using Tokens = std::vector<std::string>;
using Lexicon = std::vector<std::pair<std::string, std::vector<const char*>>>;

inline uint16_t code_of(const char* prefixed) {
    return uint16_t(pos_code_prefixed(prefixed));
}

inline std::string describe(const TokenRecord& t) {
    char name[POS_PREFIXED_NAME_SIZE];
    std::string s = std::to_string(t.start) + ":" + std::to_string(t.length) + " " +
                    pos_name_prefixed(t.code, name);
    if (t.flags) {
        char hex[8];
        std::snprintf(hex, sizeof hex, " %x", t.flags);
        s += hex;
    }
    return s;
}

class TokFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng_state_reset();
        dic_set_learning_source(nullptr);
        dic_set_user_source(nullptr);
        ASSERT_EQ(rec_pool_init(nullptr, 0), 0);
    }
    void TearDown() override {
        dic_set_learning_source(nullptr);
        dic_set_user_source(nullptr);
        dic_dicts_term();
        dic_free_caches();
        rec_close();
        eqv_chosen_reset();
        eqv_set_current_unit(-1);
        eng_state_reset();
    }
    void keys(const Lexicon& lexicon) {
        std::vector<DkyEntry> entries;
        for (const auto& [headword, names] : lexicon) {
            DkyEntry e;
            e.headword = headword;
            e.records = {24};
            for (const char* n : names) {
                ASSERT_GE(code_of(n), 16) << n;
                e.items.push_back({code_of(n), 0, 0});
            }
            entries.push_back(e);
        }
        ASSERT_EQ(dky_write(dir.file("keys").c_str(), std::move(entries)), 0);
        ASSERT_EQ(dic_dicts_init(dir.file("keys").c_str(), nullptr, two_counter_table(dir).c_str()),
                  0);
        dic_init_caches();
    }
    // Runs tok_analyse over the whole text; the records are in got.
    int analyse(const char* text, uint32_t options = 0, int sentenceStart = 0) {
        start = 0;
        end = int(std::strlen(text));
        int n = tok_analyse(text, storage, capacity, &start, &end, options, sentenceStart);
        got.clear();
        for (int i = 0; i < n; ++i)
            got.push_back(describe(storage[i]));
        return n;
    }
    // A reader run on the word at start over length, with the options.
    int read(int (*reader)(const char*, LookupRequest*, TokenBuffer*), const char* text, int at,
             int length, uint32_t options = LOOKUP_FALLBACK, uint16_t flags = 0) {
        context = LookupRequest{
            int16_t(at), uint16_t(std::strlen(text)), uint16_t(length), flags, options, 0, 0};
        TokenBuffer buffer{storage, sizeof storage, 0};
        dic_new_sentence();
        dic_reset_match_spans();
        int n = reader(text, &context, &buffer);
        got.clear();
        for (int i = 0; i < tok_count(&buffer); ++i)
            got.push_back(describe(storage[i]));
        return n;
    }

    TempDir dir;
    TokenRecord storage[256] = {};
    int capacity = sizeof storage;
    int start = 0, end = 0;
    LookupRequest context{};
    Tokens got;
};
