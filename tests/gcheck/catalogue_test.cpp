/*
 * Checks the loaders for the tab-separated rule catalogue and for the profile of rule statuses.
 * Each test writes its input to a temporary file, loads it and compares the status and the filled
 * containers. The catalogue tests share one sound text, which the refusal test extends by a single
 * bad line. Since the file name is the same throughout a process, an input must be loaded before
 * the next one is written.
 */
#include "gcheck/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/status.h"

namespace {

using gcheck::Catalogue;

// The process number keeps parallel test runs apart.
std::string write_file(const std::string& content) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("gcheck-cat-" + std::to_string(getpid()) + ".dat"))
                           .string();
    // The unnamed stream closes at the end of this statement, so the content is on disk before a
    // loader opens the path.
    std::ofstream(path) << content;
    return path;
}

// The doubled backslash puts a backslash and an r into the file, which the loader turns into a
// carriage return. The last line ends in \r\n, and that \r must not become part of "the".
const char kGood[] =
    "# comment\n"
    "speller\t/x/en_US\n"
    "type\t1\tSpelling\n"
    "rule\t1\t1\tSP\t123\tMisspelt word\t{%1} is wrong.\tline one\\rline two\n"
    "tag\tthe\t2\n"
    "misspelling\tteh\tthe\r\n";

TEST(Catalogue, ReadsRulesAndWordLists) {
    Catalogue c;
    ASSERT_EQ(gcheck::catalogue_load(write_file(kGood), c), ST_OK);
    ASSERT_EQ(c.rules.size(), 1u);
    const gcheck::Rule* r = c.Find("SP");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, c.Find(1, 1));
    // Levels "123" become one bit each: 1 + 2 + 4 = 7.
    EXPECT_EQ(r->levels, 7);
    EXPECT_EQ(r->longMessage, "line one\rline two");
    EXPECT_EQ(r->explanation, "");
    EXPECT_EQ(c.tags["the"], std::vector<uint8_t>{2});
    EXPECT_EQ(c.misspellings["teh"], "the");
}

TEST(Catalogue, RefusesMalformedLinesWithTheirNumber) {
    const char* cases[] = {
        "rule\t1\t2\tSP\t1\tAgain\tx\n",    // the code twice
        "rule\t2\t1\tXX\t1\tNo type\tx\n",  // a type not declared
        "rule\t1\t2\tXY\t4\tLevel\tx\n",    // level 4
        "tag\tword\t2,3,5,8\n",             // four tags
        "tag\tword\t69\n",                  // no such tag
        "unknown\tline\n",
    };
    for (const char* extra : cases) {
        SCOPED_TRACE(extra);
        // A new catalogue for each case, so entries from the previous load can't cause the
        // refusal.
        Catalogue c;
        int bad = 0;
        EXPECT_EQ(gcheck::catalogue_load(write_file(std::string(kGood) + extra), c, &bad),
                  ST_GC_BAD_DATABASE);
        EXPECT_EQ(bad, 7);  // the line after the six good ones
    }
    Catalogue c;
    EXPECT_EQ(gcheck::catalogue_load("/nonexistent/gen3mjpa.dat", c), ST_GC_OPEN);
    // The same type line is accepted in the good text, but alone it doesn't make a catalogue.
    EXPECT_EQ(gcheck::catalogue_load(write_file("type\t1\tSpelling\n"), c), ST_GC_BAD_DATABASE);
}

TEST(Catalogue, ProfileHoldsOnlyKnownStatuses) {
    std::map<uint16_t, uint8_t> statuses;
    ASSERT_EQ(gcheck::profile_load(write_file("1\t1\t0\n2\t3\t16\n3\t1\t1\n"), statuses), ST_OK);
    // The key holds the first field in the high byte and the second in the low byte, so "2, 3"
    // becomes 0x0203.
    EXPECT_EQ(statuses[0x0203], 16);
    EXPECT_EQ(statuses[0x0301], 1);
    EXPECT_EQ(gcheck::profile_load(write_file("1\t1\t2\n"), statuses), ST_GC_BAD_DATABASE);
}

}  // namespace
