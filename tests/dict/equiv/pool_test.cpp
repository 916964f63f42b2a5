// The candidate pool: its limits, queries, labels and list text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict/equiv/pool.h"
#include "dict/equiv/services.h"
#include "platform/text/convert.h"

namespace {

// Neither SetUp nor TearDown clears this text, so a test whose labels depend on it has to set it
// first.
std::string g_description;

// Stands in for the description service. It answers 0 for no description, else the byte length
// plus one: "tech" gives 5.
int description(int, char* out) {
    text_copy(out, 129, g_description);  // the room the services promise
    return g_description.empty() ? 0 : int(g_description.size()) + 1;
}
// The other services stay null, so these tests can only take paths that call no service but the
// description.
const EquivServices kServices{description, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(eqv_pool_init(), 0);
        eqv_set_services(&kServices);
    }
    void TearDown() override {
        eqv_pool_free();
        // The service table is held outside the fixture, so it is taken back for the tests that
        // follow.
        eqv_set_services(nullptr);
    }
    // Gives 0 when the entry is taken and -1 when the pool refuses it. The kind is cut to one
    // byte.
    static int add(const char* text, int kind = 128, uint32_t id = 0) {
        return eqv_pool_add(EquivEntry{text, id, 0, uint8_t(kind), 0, 0, 0});
    }
    // The strings of the list text.
    static std::vector<std::string> list(int room, bool labels, int* count = nullptr) {
        // The filler is not zero, so a terminator found by the walk below was written by the pool.
        std::vector<char> out(size_t(room) + 1, 'x');
        // Goes in as the room and comes back as the bytes the list takes.
        int length = room;
        int n = eqv_pool_text(out.data(), &length, labels);
        if (count)
            *count = n;
        std::vector<std::string> strings;
        // The strings lie back to back, each with its own terminator, hence the step of length
        // plus one.
        for (int at = 0; at < length; at += int(std::strlen(out.data() + at)) + 1)
            strings.push_back(out.data() + at);
        EXPECT_EQ(int(strings.size()), n);
        return strings;
    }
};

TEST_F(PoolTest, LimitsOfEntriesAndStringSpace) {
    for (int i = 0; i < EQV_POOL_ENTRIES; ++i)
        ASSERT_EQ(add("x"), 0);
    EXPECT_EQ(add("x"), -1);
    EXPECT_EQ(eqv_pool_count(), EQV_POOL_ENTRIES);
    eqv_pool_reset();
    // A text that does not fit uses up the space it asked for: later adds fail too.
    std::string big(2000, 'a'), rest(600, 'b');
    EXPECT_EQ(add(big.c_str()), 0);
    EXPECT_EQ(add(rest.c_str()), -1);
    EXPECT_EQ(add("c"), -1);
    EXPECT_EQ(eqv_pool_count(), 1);
    eqv_pool_reset();
    // The reset gives back the string space too: the same 600 bytes were refused above.
    EXPECT_EQ(add(rest.c_str()), 0);
}

TEST_F(PoolTest, Queries) {
    add("本", 128, 24);
    add("書物", 17, 40);
    EXPECT_EQ(eqv_pool_has_id(40), 1);
    EXPECT_EQ(eqv_pool_has_id(41), 0);
    EXPECT_EQ(eqv_pool_has_kind(17), 1);
    EXPECT_EQ(eqv_pool_has_kind(32), 0);
    EXPECT_EQ(eqv_pool_contains("本", 128), 1);
    // Text and kind must match in the same entry. Kind 17 is in the pool, but with the other text.
    EXPECT_EQ(eqv_pool_contains("本", 17), 0);
    ASSERT_NE(eqv_pool_entry(1), nullptr);
    EXPECT_STREQ(eqv_pool_entry(1)->text, "書物");
    EXPECT_EQ(eqv_pool_entry(2), nullptr);
    eqv_pool_truncate(1);
    EXPECT_EQ(eqv_pool_count(), 1);
    EXPECT_EQ(eqv_pool_entry(1), nullptr);
}

// The capacity includes the terminator. The fixed label of kind 32 is left out whole when it does
// not fit, while a description is cut: capacity 8 leaves 7 bytes, which hold three two-byte
// characters.
TEST_F(PoolTest, Labels) {
    char out[16];
    struct Case {
        std::string description;
        int kind, capacity;
        const char* expected;
    } cases[] = {
        {"", 32, 9, "学習"},
        {"", 32, 4, ""},
        {"", 128, 9, ""},
        {"medical", 17, 9, "medical"},
        {"medicine words", 17, 9, "medicine"},
        {"医学用語", 18, 8, "医学用"},  // never half a character
        {"医学用語", 18, 9, "医学用語"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description + " " + std::to_string(c.kind));
        g_description = c.description;
        EXPECT_EQ(eqv_label(out, c.capacity, c.kind), int(std::strlen(c.expected)));
        EXPECT_STREQ(out, c.expected);
    }
}

TEST_F(PoolTest, ListTextWithLabels) {
    g_description = "tech";
    add("本", 128);
    add("書物", 32);
    add("帳簿", 17);
    // Turning labels off drops only the description of kind 17; the label of kind 32 stays.
    EXPECT_EQ(list(100, false), (std::vector<std::string>{"本", "書物 ←学習", "帳簿"}));
    EXPECT_EQ(list(100, true), (std::vector<std::string>{"本", "書物 ←学習", "帳簿 ←tech"}));
    // The list ends at the first string that does not fit, label included.
    EXPECT_EQ(list(3 + 12, true), (std::vector<std::string>{"本", "書物 ←学習"}));
    EXPECT_EQ(list(3 + 11, true), (std::vector<std::string>{"本"}));
    EXPECT_EQ(list(2, true), (std::vector<std::string>{}));
}

}  // namespace
