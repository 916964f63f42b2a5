/*
 * Checks the table that decides when a katakana loan word drops its final long mark. The fixture
 * writes a small table, loads it with gen_init_subst and frees it after each test; in between,
 * apply runs gen_apply_subst on a copy of the text with the English key. The loaded table is
 * shared state, so each test has to load its own and release it.
 */
#include "engine/gen/subst.h"
#include "platform/text/convert.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <fstream>
#include <string>

namespace {

class Subst : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from overwriting each other's
        // table.
        path_ = ::testing::TempDir() + "chdb_" + std::to_string(getpid()) + ".tbl";
        // The long line comes in two pieces ("er" and "ラー"), neither a pair.
        std::ofstream(path_, std::ios::binary)
            << "ter ター\nonly\n\nry リー extra\n" + std::string(2048, ' ') + "er ラー\n";
        // The temporary stream above is closed at the end of its statement, so the file is
        // complete when it is read here.
        gen_init_subst(path_.c_str());
    }
    void TearDown() override {
        gen_free_subst();
        std::remove(path_.c_str());
    }
    static std::string apply(const char* text, const char* key) {
        char buffer[64];
        text_copy(buffer, sizeof buffer, text);
        gen_apply_subst(buffer, key);
        return buffer;
    }
    std::string path_;
};

TEST_F(Subst, ReadsPairsLineByLine) {
    EXPECT_EQ(gen_subst_count(), 2);
}

TEST_F(Subst, DropsTheMarkOnlyWhenBothEndingsMatch) {
    struct Case {
        const char* text;
        const char* key;
        const char* result;
    } cases[] = {
        {"コンピューター", "computer", "コンピュータ"},
        {"コンピューター", "the computer", "コンピュータ"},
        {"ディレクトリー", "directory", "ディレクトリ"},
        {"センター", "center", "センター"},                    // four characters: kept
        {"コンピューター", "Computer Inc", "コンピューター"},  // a name
        {"コンピューター", "memory", "コンピューター"},        // English ending differs
        {"ディレクトリー", "computer", "ディレクトリー"},      // katakana ending differs
        {"コンピュータ", "computer", "コンピュータ"},          // no mark to drop
        {"ローラー", "roller", "ローラー"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(apply(c.text, c.key), c.result) << c.key;
}

TEST_F(Subst, AMissingTableChangesNothing) {
    // Loads over the fixture's table without freeing it first; the count of 0 shows that the old
    // pairs do not survive a failed load.
    gen_init_subst((path_ + ".missing").c_str());
    EXPECT_EQ(gen_subst_count(), 0);
    EXPECT_EQ(apply("コンピューター", "computer"), "コンピューター");
    gen_init_subst("");
    EXPECT_EQ(apply("コンピューター", "computer"), "コンピューター");
}

// Needs the staged table on disk: without it the word would keep its mark and the check would
// fail.
TEST(SubstStaged, TheShippedTableShortensTechnicalLoanWords) {
    gen_init_subst(SUITE_STAGE_DIR "/sys/chdb.tbl");
    char text[64] = "コンピューター";
    gen_apply_subst(text, "computer");
    EXPECT_STREQ(text, "コンピュータ");
    gen_free_subst();
}

}  // namespace
