// On-the-fly tokens of entry texts, and the start-up of the lexical stage.
#include <gtest/gtest.h>

#include <cstring>

#include "dict/equiv/choices.h"
#include "dict/lookup/internal.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/records/keydict.h"
#include "lookup_fixture.h"

namespace {

using Tokens = std::vector<std::string>;

class EntryTokensTest : public LookupTest {};

TEST_F(EntryTokensTest, OneTokenPerRunOfLinesWithOnePartOfSpeech) {
    const char* lines[] = {"+nouc:::: {本}", "+nouc:::: {書物}", "+it1:::: {予約する}",
                           "+nouc:::: {帳簿}"};
    int n = dic_entry_tokens(&buffer, 4, "books and", 5, 7, 0x20, 'Z', lines, 4, 0);
    ASSERT_EQ(n, 3);
    Tokens got;
    for (int i = 0; i < n; ++i)
        got.push_back(describe(storage[i]) + " " + std::to_string(storage[i].field));
    EXPECT_EQ(got, (Tokens{"7 5 +nouc 4 0", "7 5 +it1 4 2", "7 5 +nouc 4 3"}));
    EXPECT_EQ(storage[0].flags, 0x20);
    uint8_t* record = nullptr;
    ASSERT_EQ(dic_get_record(4, storage[0].id, &record), 0);
    RecordView view;
    rec_view(record, &view);
    EXPECT_STREQ(view.pool, "books");
}

TEST_F(EntryTokensTest, FilterKeepsTheGroupAndMarksTheTokens) {
    const char* lines[] = {"+nouc:::: {本}", "+it1:::: {予約する}"};
    // Shifting by 4 drops the prefix from the code. The filter carries a group from bit 12 with
    // 0x200, or a single part of speech from bit 20 with 0x400.
    uint32_t group = uint32_t(pos_group(code_of("+nouc") >> 4));
    int n = dic_entry_tokens(&buffer, 6, "book", 4, 0, 0, 'Z', lines, 2, (group << 12) | 0x200);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(describe(storage[0]), "0 4 +nouc 6");
    EXPECT_EQ(storage[0].flags, TOKEN_GROUP_FILTERED);
    uint32_t code = uint32_t(code_of("+it1") >> 4);
    n = dic_entry_tokens(&buffer, 6, "book", 4, 0, 0, 'Z', lines, 2, (code << 20) | 0x400);
    ASSERT_EQ(n, 1);
    // The buffer was not emptied between the calls, so the second call's only token lands behind
    // the first.
    EXPECT_EQ(describe(storage[1]), "0 4 +it1 6");
}

TEST_F(EntryTokensTest, RefusedWhenTheBufferCannotTakeEveryLine) {
    const char* lines[] = {"+nouc:::: {本}", "+it1:::: {予約する}"};
    buffer.capacity = TOKEN_SIZE;
    EXPECT_EQ(dic_entry_tokens(&buffer, 4, "book", 4, 0, 0, 'Z', lines, 2, 0), -1002);
    // All or nothing: one token would have fitted, but none is written when the lines could need
    // two.
    EXPECT_EQ(buffer.used, 0u);
    buffer.capacity = sizeof storage;
}

TEST_F(LookupTest, LexicalStartUpAndShutDown) {
    // Without a main key dictionary the start fails.
    EXPECT_EQ(dic_dicts_init(dir.file("none").c_str(), nullptr, "names"), -2000);
    EXPECT_EQ(dic_key_dict_exists(dir.file("none").c_str()), 0);
    open_keys({key_entry("a", {"+ar2"})});
    // The number table is the code-name path with "n" appended.
    EXPECT_EQ(dic_dicts_init(dir.file("keys").c_str(), nullptr, dir.file("none").c_str()), -2000);
    open_keys({key_entry("a", {"+ar2"})});
    EXPECT_EQ(dic_key_dict_exists(dir.file("keys").c_str()), 1);
    // Two direct starts that failed and two through open_keys make four, so the sources are called
    // even when a start fails. Shutting down is counted once.
    EXPECT_EQ(fake_learning().inits, 4);
    EXPECT_EQ(fake_user().forgets, 4);
    EXPECT_EQ(dic_number_family(), pos_code("numc") & 0xFF0);
    eqv_set_current_unit(0);
    // Adds a choice so that the zero count after dic_dicts_term shows it was cleared.
    eqv_chosen_add(0, 1, 0x200, nullptr);
    dic_dicts_term();
    EXPECT_EQ(eqv_chosen_count(), 0);
    EXPECT_EQ(fake_learning().terms, 1);
    EXPECT_EQ(fake_user().closes, 1);
    EXPECT_EQ(dky_find("a", 1), nullptr);
    eqv_set_current_unit(-1);
}

TEST_F(LookupTest, ClearingTheRecordStoreCachesClearsTheLookupCache) {
    fake_user().keys = {{"dog", {code_of("+nous")}}};
    open_keys({key_entry("dog", {"+nous"})});
    lookup("dog", 0, 3);
    // Shows that the look-up left a note; without this the 0 after clearing would prove nothing.
    EXPECT_NE(dic_cache_query("dog", 3, nullptr), 0);
    dic_clear_cache();
    EXPECT_EQ(dic_cache_query("dog", 3, nullptr), 0);
}

}  // namespace
