// The code-name table (sys.ft).
#include "dict/pos/cname.h"

#include <gtest/gtest.h>

#include "platform/status.h"
#include "tools/tablec/fixture.h"

namespace {

class CnameTest : public ::testing::Test {
protected:
    void SetUp() override { cname_free(); }
    void TearDown() override { cname_free(); }
    std::string write(const std::string& text) { return dir_.write("sys.ft", text); }
    TablesDir dir_;
};

TEST_F(CnameTest, NamesAndCodesOfAWrittenTable) {
    std::vector<TcCodeName> names = {
        {"HUMAN", 0x1400}, {"ANIMAL", 0x1800}, {"of", 1}, {"$claim$", 266}};
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(cname_load(write(tc_code_names_text(names)).c_str()), ST_OK);
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"HUMAN", 0x1400}, {"ANIMAL", 0x1800}, {"of", 1},
                 {"$claim$", 266},  {"human", 0},       {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(cname_code(c.name), c.code) << c.name;
        if (c.code) {
            EXPECT_STREQ(cname_name(c.code), c.name);
        }
    }
    EXPECT_STREQ(cname_name(0), "");
    EXPECT_STREQ(cname_name(0x1401), "");
    EXPECT_STREQ(cname_name(0x1400 + 977), "");  // same bucket, other code
}

TEST_F(CnameTest, CommentsEmptyLinesAndLineEnds) {
    ASSERT_EQ(cname_load(
                  write("| comment\r\n\r\nALPHA 5\r\n  BETA\t6\n|GAMMA 7\nDELTA\nEPSILON 8 extra\n")
                      .c_str()),
              ST_OK);
    EXPECT_EQ(cname_code("ALPHA"), 5);
    EXPECT_EQ(cname_code("BETA"), 6);
    EXPECT_EQ(cname_code("|GAMMA"), 0);
    EXPECT_EQ(cname_code("DELTA"), 0);  // a line without a number is no entry
    EXPECT_EQ(cname_code("EPSILON"), 8);
}

TEST_F(CnameTest, LoadedTableIsKept) {
    ASSERT_EQ(cname_load(write("A 1\n").c_str()), ST_OK);
    EXPECT_EQ(cname_load(dir_.write("other.ft", "B 2\n").c_str()), ST_OK);
    EXPECT_EQ(cname_code("A"), 1);
    EXPECT_EQ(cname_code("B"), 0);
    cname_free();
    EXPECT_EQ(cname_code("A"), 0);
    EXPECT_STREQ(cname_name(1), "");
}

// A name asked again is answered from memory: the answer follows a new table
// with the same names at the same places, and the text at a reused address.
TEST_F(CnameTest, RepeatedLookUpsFollowTheTableAndTheText) {
    const char* const b = "B";
    ASSERT_EQ(cname_load(write("A 1\nB 2\n").c_str()), ST_OK);
    EXPECT_EQ(cname_code(b), 2);
    EXPECT_EQ(cname_code(b), 2);
    char buffer[] = "A";
    struct Case {
        char letter;
        int code;
    } cases[] = {{'A', 1}, {'B', 2}, {'C', 0}, {'A', 1}};
    for (const Case& c : cases) {
        buffer[0] = c.letter;
        EXPECT_EQ(cname_code(buffer), c.code) << c.letter;
    }
    cname_free();
    EXPECT_EQ(cname_code(b), 0);
    ASSERT_EQ(cname_load(dir_.write("other.ft", "A 7\nB 8\n").c_str()), ST_OK);
    EXPECT_EQ(cname_code(b), 8);
    buffer[0] = 'A';
    EXPECT_EQ(cname_code(buffer), 7);
}

TEST_F(CnameTest, EmptyFileLeavesTheTableEmpty) {
    ASSERT_EQ(cname_load(write("| nothing\n\n").c_str()), ST_OK);
    EXPECT_EQ(cname_code("A"), 0);
    EXPECT_STREQ(cname_name(1), "");
    ASSERT_EQ(cname_load(dir_.write("other.ft", "A 1\n").c_str()), ST_OK);  // not counted as loaded
    EXPECT_EQ(cname_code("A"), 1);
}

TEST_F(CnameTest, CapacityIs1200Entries) {
    for (int n : {1200, 1201}) {
        cname_free();
        std::vector<TcCodeName> names;
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "N%04d", i);
            names.push_back({name, i + 1});
        }
        int st = cname_load(write(tc_code_names_text(names)).c_str());
        EXPECT_EQ(st, n == 1200 ? ST_OK : ST_CAPACITY) << n;
        EXPECT_EQ(cname_code("N0000"), n == 1200 ? 1 : 0) << n;
    }
}

TEST_F(CnameTest, UnsortedFileLoadsButOutOfOrderNamesAreNotFound) {
    ASSERT_EQ(cname_load(write("B 2\nD 4\nF 6\nA 1\nH 8\n").c_str()), ST_OK);
    EXPECT_EQ(cname_code("D"), 4);
    EXPECT_EQ(cname_code("H"), 8);
    EXPECT_EQ(cname_code("A"), 0);     // out of order
    EXPECT_STREQ(cname_name(1), "A");  // found by code all the same
}

// Negative codes hash into the table like their residues.
TEST_F(CnameTest, NegativeCodes) {
    ASSERT_EQ(cname_load(write("LOW -977\nMINUS -5\nPLUS 972\n").c_str()), ST_OK);
    EXPECT_EQ(cname_code("MINUS"), -5);
    EXPECT_STREQ(cname_name(-5), "MINUS");
    EXPECT_STREQ(cname_name(-977), "LOW");
    EXPECT_STREQ(cname_name(972), "PLUS");
}

// The last line needs no line end; a code named twice gives the name written
// first, also among other codes of its bucket.
TEST_F(CnameTest, LastLineAndCodesNamedTwice) {
    ASSERT_EQ(cname_load(write("A 5\nB 982\nC 5\nD 7").c_str()), ST_OK);
    EXPECT_EQ(cname_code("D"), 7);
    EXPECT_EQ(cname_code("C"), 5);
    EXPECT_STREQ(cname_name(5), "A");
    EXPECT_STREQ(cname_name(982), "B");
}

TEST_F(CnameTest, MissingFile) {
    EXPECT_EQ(cname_load("/nonexistent/sys.ft"), ST_FILE_OPEN);
}

}  // namespace
