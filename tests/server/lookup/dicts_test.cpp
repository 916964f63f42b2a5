// The look-up over a real user dictionary, bound through dic_use_dictionaries.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "server/dict/engine_tables.h"
#include "server/lookup/dicts/dicts.h"
#include "server/lookup/lookup_cache.h"
#include "user_dict_setup.h"

namespace {

const ::testing::Environment* const g_tables = ::testing::AddGlobalTestEnvironment(new EngineTables);

class DictsLookupTest : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        dic_use_dictionaries();
    }
    void TearDown() override {
        close_user_dictionaries();
        LookupTest::TearDown();
    }
    // Lengths and kinds of the tokens got, each run of equal ones once (a
    // registered verb gives a token per form code).
    std::vector<std::string> kinds() const {
        std::vector<std::string> v;
        for (int i = 0; i < tok_count(&buffer); ++i) {
            std::string k = std::to_string(storage[i].length) + "/" + std::to_string(storage[i].kind);
            if (v.empty() || v.back() != k) v.push_back(k);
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
