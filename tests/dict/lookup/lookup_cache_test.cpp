// The look-up result cache: notes, queries, the hash and eviction.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dict/lookup/lookup_cache.h"
#include "dict/records/keycmp.h"

namespace {

class LookupCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dic_set_case_mode(DIC_CASE_EXACT);
        ASSERT_EQ(dic_cache_init(), 0);
    }
    void TearDown() override { dic_cache_free(); }
    // A note made by a look-up of the key's own text, or of origin.
    static void note(const char* key, int kind, int first, long value = 0,
                     const char* origin = nullptr) {
        LookupCacheKey k{key, kind, first, int(std::strlen(key)), origin ? origin : key};
        EXPECT_EQ(dic_cache_note(&k, value), 0);
    }
    static int query(const char* text, int first, const LookupNote** out = nullptr) {
        const LookupNote* n = nullptr;
        int kinds = dic_cache_query(text, first, &n);
        if (out)
            *out = n;
        return kinds;
    }
};

TEST(LookupCacheHash, FoldsTheFirstWordOverTheBuckets) {
    struct Case {
        const char* text;
        int first, hash;
    } cases[] = {
        {"a", 1, 'a'},
        {"A", 1, 'a'},
        {"ab", 2, ('b' + 32 * 'a') % 511},
        {"AB cd", 2, ('b' + 32 * 'a') % 511},
        {"abc", 3, ('c' + 32 * (('b' + 32 * 'a') % 511)) % 511},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dic_cache_hash(c.text, c.first), c.hash) << c.text;
}

TEST_F(LookupCacheTest, QueryNeedsTheNotedKeyFollowedByASeparator) {
    note("take off", 0x10 + 3, 4);
    note("take", 0x20, 4);
    struct Case {
        const char* text;
        int first, kinds;
    } cases[] = {
        {"take off the hat", 4, CACHED_USER | CACHED_LEARNING},
        {"take off", 4, CACHED_USER | CACHED_LEARNING},
        {"take offer", 4, 0},  // the key is not followed by a separator
        {"take it", 4, 0},     // the text does not begin with the key
        {"Take off", 4, 0},    // no node for the first word in the exact mode
        {"taken off", 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(query(c.text, c.first), c.kinds) << c.text;
    const LookupNote* n = nullptr;
    query("take off", 4, &n);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->slots[3], 1);
    EXPECT_EQ(n->learning, 1);
    EXPECT_EQ(n->mainPos, -1);
}

TEST_F(LookupCacheTest, FirstWordsOfDifferentLengthsAreDifferentNodes) {
    note("then", CACHED_MAIN_KEYS, 4, 10);
    note("the", CACHED_USER, 3);
    EXPECT_EQ(query("then it", 4), CACHED_MAIN_KEYS);
    EXPECT_EQ(query("the cat", 3), CACHED_USER);
}

// What a look-up of one spelling met says nothing of another's: a user
// dictionary that folds case meets "command" when "COMMAND" is looked up,
// where the main key dictionary meets nothing. A query for "command" must
// not take that note for all that holds "command" (it would skip the main
// dictionary's keys), in either case mode.
TEST_F(LookupCacheTest, NodesAreTheLookedUpWordByteForByte) {
    for (int mode : {DIC_CASE_EXACT, DIC_CASE_FOLDED}) {
        dic_set_case_mode(mode);
        dic_cache_clear();
        note("command", CACHED_USER, 7, 0, "COMMAND line");
        EXPECT_EQ(query("command can", 7), 0) << mode;
        EXPECT_EQ(query("COMMAND can", 7), 0) << mode;  // found, but not the key byte for byte
        note("command", CACHED_MAIN_KEYS, 7, 100);
        note("command", CACHED_USER, 7);
        EXPECT_EQ(query("command can", 7), CACHED_MAIN_KEYS | CACHED_USER) << mode;
        note("THE", CACHED_USER, 3);
        note("the", CACHED_MAIN_KEYS, 3, 100);
        EXPECT_EQ(query("THE cat", 3), CACHED_USER) << mode;
        EXPECT_EQ(query("the cat", 3), CACHED_MAIN_KEYS) << mode;
    }
}

TEST_F(LookupCacheTest, NotesWithoutAnOriginOrOfLongWordsAreDropped) {
    LookupCacheKey k{"dog", CACHED_MAIN_KEYS, 3, 3, nullptr};
    EXPECT_EQ(dic_cache_note(&k, 1), 0);
    EXPECT_EQ(query("dog", 3), 0);
    std::string word(LOOKUP_CACHE_WORD + 1, 'a');
    note(word.c_str(), CACHED_MAIN_KEYS, int(word.size()), 1);
    EXPECT_EQ(query(word.c_str(), int(word.size())), 0);
    word.pop_back();
    note(word.c_str(), CACHED_MAIN_KEYS, int(word.size()), 1);
    EXPECT_EQ(query(word.c_str(), int(word.size())), CACHED_MAIN_KEYS);
}

TEST_F(LookupCacheTest, KeyDictionaryPositionsKeepTheLowestKey) {
    note("New York", CACHED_MAIN_KEYS, 3, 800);
    note("New Delhi", CACHED_MAIN_KEYS, 3, 500);    // sorts below: taken
    note("New Zealand", CACHED_MAIN_KEYS, 3, 900);  // sorts above: ignored
    const LookupNote* n = nullptr;
    EXPECT_EQ(query("New Delhi is", 3, &n), CACHED_MAIN_KEYS);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->mainPos, 500);
    EXPECT_EQ(query("New York is", 3), 0);
    // The first position of the second dictionary: the node takes its key,
    // copied whole (longer than the key it had).
    note("New Hampshire", CACHED_SECOND_KEYS, 3, 70);
    EXPECT_EQ(query("New Hampshire is", 3, &n), CACHED_MAIN_KEYS | CACHED_SECOND_KEYS);
    EXPECT_EQ(n->keyLength, 13);
    EXPECT_EQ(n->mainPos, 500);
    EXPECT_EQ(n->secondPos, 70);
}

TEST_F(LookupCacheTest, FullCacheEvictsAndKeepsAnswering) {
    std::string words[300];
    for (int i = 0; i < 300; ++i) {
        words[i] = "w" + std::to_string(i);
        note(words[i].c_str(), CACHED_MAIN_KEYS, int(words[i].size()), i);
    }
    int found = 0;
    for (const std::string& w : words)
        found += query(w.c_str(), int(w.size())) != 0;
    EXPECT_EQ(found, LOOKUP_CACHE_NODES);
    EXPECT_NE(query("w299", 4), 0);
}

TEST_F(LookupCacheTest, LongKeysFillTheHeapAndEvictOlderNodes) {
    std::string keys[20];
    for (int i = 0; i < 20; ++i) {
        keys[i] = "k" + std::to_string(i) + " " + std::string(500, 'x');
        note(keys[i].c_str(), CACHED_USER, int(keys[i].find(' ')));
    }
    EXPECT_NE(query(keys[19].c_str(), 3), 0);
    EXPECT_EQ(query(keys[0].c_str(), 2), 0);
    // A key the heap can never hold is not noted and evicts nothing.
    std::string huge = "k19 " + std::string(7000, 'y');
    note(huge.c_str(), CACHED_USER, 3);
    EXPECT_NE(query(keys[19].c_str(), 3), 0);
}

TEST_F(LookupCacheTest, ClearAndAbsentCacheAnswerNothing) {
    note("dog", CACHED_MAIN_KEYS, 3, 1);
    dic_cache_clear();
    EXPECT_EQ(query("dog", 3), 0);
    note("dog", CACHED_MAIN_KEYS, 3, 1);
    EXPECT_EQ(query("dog", 3), CACHED_MAIN_KEYS);
    dic_cache_free();
    EXPECT_FALSE(dic_cache_exists());
    note("dog", CACHED_MAIN_KEYS, 3, 1);
    EXPECT_EQ(query("dog", 3), 0);
}

}  // namespace
