// The look-up over a real user dictionary, bound through dic_use_dictionaries.
#include <gtest/gtest.h>

#include "dict/entrycomp/entrycomp.h"
#include "dict/lookup/dicts/dicts.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/records/engine_tables.h"
#include "dict/udic/udf.h"
#include "dict/udset/udset.h"
#include "lookup_fixture.h"

namespace {

// Opens a user dictionary made for the test with the given registration
// lines, as the writable dictionary of slot 0.
int open_user_dictionary(const std::string& path, const std::string& lines) {
    ent_key_set_case_mode(0);
    int st = uds_create(path.c_str());
    if (st == 0)
        st = uds_open_writable(path.c_str(), 0, false, 1);
    if (st == 0)
        st = udf_register_lines(uds_writable_handle(), lines.c_str());
    return st;
}

const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);

class DictsLookupTest : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        dic_use_dictionaries();
    }
    void TearDown() override {
        uds_close_all();
        LookupTest::TearDown();
    }
    // Lengths and kinds of the tokens got, each run of equal ones once (a
    // registered verb gives a token per form code).
    std::vector<std::string> kinds() const {
        std::vector<std::string> v;
        for (int i = 0; i < tok_count(&buffer); ++i) {
            std::string k =
                std::to_string(storage[i].length) + "/" + std::to_string(storage[i].kind);
            if (v.empty() || v.back() != k)
                v.push_back(k);
        }
        return v;
    }
};

TEST_F(DictsLookupTest, UserDictionaryBeforeKeyDictionaryAndNotedInTheCache) {
    open_keys({key_entry("take", {"+it1"})});
    ASSERT_EQ(open_user_dictionary(dir.file("user"), "take(v):取る\ntake off(v):離陸する\n"), 0);
    ASSERT_GT(lookup("take off the hat", 0, 4), 0);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"4/16", "4/128", "8/16"}));
    EXPECT_EQ(request.shortest, 4);
    EXPECT_EQ(request.longest, 8);
    EXPECT_EQ(dic_cache_query("take off", 4, nullptr) & (CACHED_USER | CACHED_MAIN_KEYS),
              CACHED_USER | CACHED_MAIN_KEYS);
    // The same from the cache.
    ASSERT_GT(lookup("take off the hat", 0, 4), 0);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"4/16", "4/128", "8/16"}));
}

TEST_F(DictsLookupTest, ClosedLearningDictionaryAddsNothing) {
    open_keys({key_entry("dog", {"+nous"})});
    EXPECT_EQ(lookup("dog", 0, 3), 1);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"3/128"}));
}

}  // namespace
