// The table of open user dictionaries: opening, classifying, queries and the
// search over all slots.
#include "udset_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "dict/records/record.h"

namespace {

using UserDictSet = DictFolder;

TEST_F(UserDictSet, TenDictionariesOpenTheEleventhIsRefused) {
    for (int i = 0; i < UDS_MAX_SLOTS; ++i)
        ASSERT_EQ(uds_open_writable(path("d" + std::to_string(i)).c_str(), i, true, 0), ST_OK) << i;
    EXPECT_EQ(uds_slot_kind(16 + 9), UDS_TYPE_USER);
    EXPECT_EQ(uds_list_number(16 + 7), 7);
    EXPECT_EQ(uds_open_writable(path("d10").c_str(), 10, true, 0), ST_DICT_RESOURCES);
    EXPECT_FALSE(std::filesystem::exists(path("d10.udc")));
    // The writable dictionary is the last one opened writable.
    EXPECT_EQ(uds_writable_kind(), 16 + 9);
    uds_close_all();
    EXPECT_EQ(uds_slot_kind(16), 0);
    EXPECT_EQ(uds_writable_handle(), -1);
}

TEST_F(UserDictSet, OpeningCases) {
    make("user", "cat(n):猫\n");
    // The same name twice keeps one slot.
    EXPECT_EQ(uds_open_optional(path("user").c_str(), 0, 1), ST_OK);
    EXPECT_EQ(uds_open_optional(path("user.udc").c_str(), 1, 1), ST_OK);
    EXPECT_EQ(uds_slot_kind(17), 0);
    EXPECT_EQ(uds_open_optional("", 0, 0), ST_FILE_OPEN);
    EXPECT_EQ(uds_open_optional(path("missing").c_str(), 0, 0), ST_FILE_OPEN);
    // A writable dictionary is created only when asked.
    EXPECT_EQ(uds_open_writable(path("new").c_str(), 0, false, 0), -1);
    EXPECT_FALSE(std::filesystem::exists(path("new.udc")));
    EXPECT_EQ(uds_open_writable(path("new").c_str(), 3, true, 0), ST_OK);
    EXPECT_EQ(uds_list_number(17), 3);
    char version[UDF_VERSION_SIZE];
    ASSERT_EQ(udf_read_version(uds_writable_handle(), version), ST_OK);
    EXPECT_STREQ(version, "4.0");
}

TEST_F(UserDictSet, OlderFormatOpensWithItsStatus) {
    const int h = udf_open(UDF_CREATE, path("old").c_str());
    ASSERT_GE(h, 0);
    ASSERT_EQ(udf_close(h), ST_OK);
    make("current", "");
    struct Case {
        const char* name;
        int type;
    } cases[] = {{"old", UDS_TYPE_OLDER}, {"current", UDS_TYPE_USER}, {"missing", 0}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(uds_classify(c.name[0] ? path(c.name).c_str() : ""), c.type) << c.name;
    EXPECT_EQ(uds_open_optional(path("old").c_str(), 0, 0), ST_OLD_USER_DICT);
    EXPECT_EQ(uds_slot_kind(16), UDS_TYPE_USER) << "the slot stays open";
    EXPECT_EQ(uds_classify(path("old").c_str()), UDS_TYPE_USER) << "an open slot's type";
}

// A writable dictionary whose files exist but cannot be read is reported,
// never emptied and made anew.
TEST_F(UserDictSet, DamagedDictionaryIsNotRecreated) {
    const std::string damaged(100, 'x');
    std::ofstream(path("bad.udc")) << damaged;
    std::ofstream(path("bad.key")) << damaged;
    EXPECT_LT(uds_open_writable(path("bad").c_str(), 0, true, 0), 0);
    EXPECT_EQ(std::filesystem::file_size(path("bad.udc")), damaged.size());
    EXPECT_EQ(std::filesystem::file_size(path("bad.key")), damaged.size());
}

TEST_F(UserDictSet, Descriptions) {
    make("plain", "");
    const std::string described = make("described", "");
    const int h = udf_open(UDF_OPEN_OR_CREATE, described.c_str());
    ASSERT_EQ(udf_write_value(h, UDF_DESCRIPTION, "化学用語"), ST_OK);
    ASSERT_EQ(udf_close(h), ST_OK);
    ASSERT_EQ(uds_open_optional(path("plain.udc").c_str(), 0, 0), ST_OK);
    ASSERT_EQ(uds_open_optional(described.c_str(), 0, 0), ST_OK);
    char out[UDS_NAME_MAX];
    EXPECT_EQ(uds_description(16, out), 0);
    EXPECT_STREQ(out, "plain");
    EXPECT_EQ(uds_description(17, out), 9);
    EXPECT_STREQ(out, "化学用語");
    EXPECT_EQ(uds_description(18, out), 0);
    EXPECT_STREQ(out, "");
}

TEST_F(UserDictSet, SearchOverSlotsShortestFirst) {
    make("a", "take(v):取る\ntake off(v):離陸する\n");
    make("b", "take off(v):脱ぐ\ntake off the hat(v):脱帽する\n");
    ASSERT_EQ(uds_open_optional(path("a").c_str(), 0, 1), ST_OK);
    ASSERT_EQ(uds_open_optional(path("b").c_str(), 0, 1), ST_OK);
    const char* text = "take off the hat now";
    const int rest = 20;
    std::vector<TokenRecord> records(64);
    TokenBuffer tokens{records.data(), static_cast<uint32_t>(records.size() * TOKEN_SIZE), 0};
    std::vector<std::pair<int, int>> seen;  // length, slot kind of each token
    for (int n = uds_first_match(text, 4, rest, 0); n > 0; n = uds_next_match(text, 4, rest, 0)) {
        const int before = tok_count(&tokens);
        uds_emit_tokens(&tokens, 0, 0, 0);
        for (int i = before; i < tok_count(&tokens); ++i) {
            const TokenRecord& t = records[static_cast<size_t>(i)];
            EXPECT_EQ(t.length, n);
            seen.emplace_back(n, t.kind);
        }
    }
    // take (a: two parts of speech of one verb sense), take off (a, b), the whole phrase (b).
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), std::make_pair(4, 16));
    EXPECT_EQ(seen.back(), std::make_pair(16, 17));
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(8, 16)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(8, 17)), seen.end());

    // Records of a slot reach the record store's reader by kind and id.
    uint8_t record[REC_MAX_SIZE];
    const TokenRecord last = records[static_cast<size_t>(tok_count(&tokens) - 1)];
    ASSERT_EQ(uds_read_record(last.kind, last.id, record), ST_OK);
    EXPECT_EQ(rec_validate(record), 0);
    EXPECT_EQ(uds_read_record(16 + 5, last.id, record), ST_BAD_HANDLE);
}

TEST_F(UserDictSet, SpanRelations) {
    make("a", "take off(v):離陸する\n");
    make("b", "hat(n):帽子\n");
    ASSERT_EQ(uds_open_optional(path("a").c_str(), 0, 1), ST_OK);
    ASSERT_EQ(uds_open_optional(path("b").c_str(), 0, 0), ST_OK);
    uds_reset_spans();
    ASSERT_EQ(uds_first_match("take off it", 4, 11, 10), 8);  // span (10, 18) in slot 0
    ASSERT_EQ(uds_first_match("hat", 3, 3, 30), 3);           // span (30, 33) in slot 1
    struct Case {
        int kind, start, end, relation;
    } cases[] = {
        {16, 10, 18, 0},
        {16, 11, 18, 5},
        {16, 10, 17, 5},
        {16, 9, 18, 0},
        {4, 10, 18, 3},
        {4, 12, 15, 3},
        {4, 9, 19, 5},
        {4, 10, 19, 5},
        {4, 30, 33, 0},  // slot 1 stands
                         // after the system
                         // dictionary
        {17, 31, 33, 5},
        {8, 10, 18, 0},
        {16 + 5, 10, 18, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uds_span_relation(c.kind, c.start, c.end), c.relation)
            << c.kind << " " << c.start << "-" << c.end;
    uds_reset_spans();
    EXPECT_EQ(uds_span_relation(4, 10, 18), 0);
}

// Entries registered survive closing; a second process cannot open the
// writable dictionary for writing while it is open here.
TEST_F(UserDictSet, WritableDictionaryIsOneProcesss) {
    ASSERT_EQ(uds_open_writable(path("user").c_str(), 0, true, 1), ST_OK);
    ASSERT_EQ(udf_register_lines(uds_writable_handle(), "cat(n):猫\n"), ST_OK);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        uds_forget_all();  // the parent's slots are not this process's to close
        _exit(uds_open_writable(path("user").c_str(), 0, true, 1) == ST_FILE_OPEN ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    uds_close_all();
    ASSERT_EQ(uds_open_optional(path("user").c_str(), 0, 1), ST_OK);
    EXPECT_EQ(uds_first_match("cat", 3, 3, 0), 3);
}

}  // namespace
