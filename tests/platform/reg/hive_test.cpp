/*
 * Checks the text form of a registry tree: a header line, K lines for keys and V lines for values.
 * One test formats a tree and parses it back, one feeds the parser damaged texts, and one covers
 * the path splitting and the case folding that gives the tree its map keys.
 */
#include "platform/reg/hive.h"

#include <gtest/gtest.h>

#include "platform/reg/registry.h"
#include "platform/status.h"

namespace {

TEST(HiveTest, FormatThenParseGivesTheSameTree) {
    RegNode root;
    // The explicit length 4 makes the NUL part of the data; the parser refuses a string without
    // one.
    root.values.push_back({"", REG_SZ, std::string("top\0", 4)});
    RegNode& software = root.children["software"];
    software.name = "Software";
    software.values.push_back({"Name with space%", REG_BINARY, std::string("\0\n\xFF", 3)});
    // The map is keyed by the folded name, while the name field keeps the spelling as given.
    RegNode& deep = software.children[reg_fold("Compa/表")];
    deep.name = "Compa/表";
    deep.values.push_back({"n", REG_DWORD, std::string("\x01\x02\x03\x04", 4)});

    const std::string text = reg_format(root);
    RegNode back;
    ASSERT_EQ(reg_parse(text, &back), ST_OK) << text;
    // Formatting again compares the whole tree at once; the checks below look at single fields.
    EXPECT_EQ(reg_format(back), text);
    ASSERT_EQ(back.children.count("software"), 1u);
    const RegNode& s = back.children["software"];
    EXPECT_EQ(s.name, "Software");
    EXPECT_EQ(s.values.at(0).data, std::string("\0\n\xFF", 3));
    EXPECT_EQ(s.children.at(reg_fold("Compa/表")).name, "Compa/表");
}

TEST(HiveTest, DamagedFilesAreRefused) {
    const char* damaged[] = {
        "",                                            // no header
        "suite-registry 2\n",                          // unknown version
        "suite-registry 1\nK A",                       // last line cut
        "suite-registry 1\nK A\\B\n",                  // parent not listed
        "suite-registry 1\nK A\nK a\n",                // key listed twice
        "suite-registry 1\nK A\\\n",                   // trailing separator
        "suite-registry 1\nK A B\n",                   // unescaped space
        "suite-registry 1\nK %4\n",                    // cut escape
        "suite-registry 1\nK %zz\n",                   // bad escape
        "suite-registry 1\nV x 4 010203\n",            // DWORD of three bytes
        "suite-registry 1\nV x 1 6100\nV X 1 6200\n",  // value set twice
        "suite-registry 1\nV x 1 61\n",                // string without NUL
        "suite-registry 1\nV x 1 610062 00\n",         // extra field
        "suite-registry 1\nV x 2 00\n",                // unknown type
        "suite-registry 1\nV x 3 0g\n",                // bad hex
        "suite-registry 1\nX\n",                       // unknown line
    };
    for (const char* text : damaged) {
        RegNode root;
        EXPECT_EQ(reg_parse(text, &root), ST_FILE_FORMAT) << text;
    }
}

TEST(HiveTest, SplitWalksCharacters) {
    std::vector<std::string> names;
    ASSERT_TRUE(reg_split("表\\ソ/x\\", &names));
    // The trailing backslash adds no empty name, and the 0x5C that ends 表 in Shift-JIS does not
    // split it.
    EXPECT_EQ(names, (std::vector<std::string>{"表", "ソ/x"}));
    EXPECT_EQ(reg_fold("ABC表Z"), "abc表z");
    // An empty name in the middle is refused, and so is a name of 256 bytes.
    EXPECT_FALSE(reg_split("a\\\\b", &names));
    EXPECT_FALSE(reg_split(std::string(256, 'a'), &names));
}

}  // namespace
