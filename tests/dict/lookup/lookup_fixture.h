// A look-up over a key dictionary written for the test, the counting source
// doubles, the on-the-fly readers and a number table of two counters, with
// tokens rendered as "length name kind".
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict/lookup/lookup.h"
#include "dict/lookup/token.h"
#include "dict/pos/pos.h"
#include "dict/records/keydict_writer.h"
#include "dict/records/recstore.h"
#include "engine/stages/services.h"
#include "number_table.h"
#include "source_doubles.h"
#include "support/temp_dir.h"

// Code x 16 + prefix of a prefixed name such as "+it1".
inline uint16_t code_of(const char* prefixed) {
    return uint16_t(pos_code_prefixed(prefixed));
}

inline std::string describe(const TokenRecord& t) {
    char name[POS_PREFIXED_NAME_SIZE];
    return std::to_string(t.start) + " " + std::to_string(t.length) + " " +
           pos_name_prefixed(t.code, name) + " " + std::to_string(t.kind);
}

// A key-dictionary entry with one record and an item per name.
inline DkyEntry key_entry(const std::string& headword, std::vector<const char*> names,
                          int32_t record = 24) {
    DkyEntry e;
    e.headword = headword;
    e.records = {record};
    for (const char* n : names)
        e.items.push_back({code_of(n), 0, 0});
    return e;
}

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng_state_reset();
        fake_sources_reset();
        fake_sources_install();
        ASSERT_EQ(rec_pool_init(nullptr, 0), 0);
    }
    void TearDown() override {
        dic_dicts_term();
        dic_free_caches();
        rec_close();
        dic_set_default_case(false);
        dic_set_learning_source(nullptr);
        dic_set_user_source(nullptr);
    }
    // Writes the key dictionary and starts the dictionaries and caches.
    void open_keys(std::vector<DkyEntry> entries) {
        ASSERT_EQ(dky_write(dir.file("keys").c_str(), std::move(entries)), 0);
        ASSERT_EQ(dic_dicts_init(dir.file("keys").c_str(), nullptr, two_counter_table(dir).c_str()),
                  0);
        dic_init_caches();
        dic_reset_match_spans();
    }
    // Looks the text up at start; the tokens appended are in got.
    int lookup(const char* text, int start, int first, uint32_t flags = 0,
               uint16_t tokenFlags = 0) {
        request = LookupRequest{int16_t(start),
                                uint16_t(std::strlen(text)),
                                uint16_t(first),
                                tokenFlags,
                                flags,
                                -1,
                                -1};
        buffer.used = 0;
        int n = dic_lookup_at(text, &request, &buffer);
        got.clear();
        for (int i = 0; i < tok_count(&buffer); ++i)
            got.push_back(describe(storage[i]));
        return n;
    }

    TempDir dir;
    TokenRecord storage[64] = {};
    TokenBuffer buffer{storage, sizeof storage, 0};
    LookupRequest request{};
    std::vector<std::string> got;
};
