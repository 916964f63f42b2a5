/*
 * Checks the rules that tie a word class to what a dictionary entry may carry: its name and code,
 * the digits and irregular forms of its inflection, its case frame pairs and its flag letters.
 * Each test runs a table through one function and prints the failing row's input. The functions
 * take the class by name and answer ST_OK or a status that tells which part is wrong; an unknown
 * class gives ST_ENTRY_POS.
 */
#include <gtest/gtest.h>

#include "dict/infl/infl.h"
#include "platform/status.h"

namespace {

TEST(InflClassCode, TheElevenClasses) {
    const struct {
        const char* name;
        int code;
    } classes[] = {{"n", 0},    {"v", 9},     {"vi", 10},   {"vt", 11},  {"a", 3},    {"adv", 6},
                   {"rel", 29}, {"conj", 27}, {"prep", 28}, {"aux", 30}, {"unit", 31}};
    for (const auto& c : classes) {
        // Code and name are checked both ways, so the two mappings cannot drift apart for these
        // classes.
        EXPECT_EQ(infl_class_code(c.name), c.code) << c.name;
        EXPECT_STREQ(infl_class_name(c.code), c.name);
    }
    // Names are matched whole and by case, so neither "N" nor "verb" is a class.
    EXPECT_EQ(infl_class_code("N"), ST_ENTRY_POS);
    EXPECT_EQ(infl_class_code("verb"), ST_ENTRY_POS);
    EXPECT_EQ(infl_class_code(""), ST_ENTRY_POS);
    EXPECT_EQ(infl_class_name(1), nullptr);
}

TEST(InflCheckClassBlock, CodesAndIrregularForms) {
    // There is one code digit for each form: four for a verb, two for an adjective, one for a
    // noun; a verb may also have none. Every 9 needs one irregular form, so "9900" goes with
    // "went,gone", while "went" alone gives the count status. An escaped comma does not separate:
    // "a\,b" is one form.
    const struct {
        const char* name;
        const char* codes;
        const char* irregulars;
        int result;
    } cases[] = {
        {"v", "", "", ST_OK},
        {"v", "0000", "", ST_OK},
        {"v", "9900", "went,gone", ST_OK},
        {"vt", "000", "", ST_ENTRY_IRREGULAR},
        {"vi", "00000", "", ST_ENTRY_IRREGULAR},
        {"a", "11", "", ST_OK},
        {"adv", "1", "", ST_ENTRY_IRREGULAR},
        {"a", "99", "better,best", ST_OK},
        {"n", "0", "", ST_OK},
        {"n", "00", "", ST_ENTRY_IRREGULAR},
        {"conj", "0", "", ST_OK},
        {"n", "0", "mice", ST_ENTRY_IRREGULAR},
        {"n", "9", "", ST_ENTRY_IRREGULAR_COUNT},
        {"v", "9900", "went", ST_ENTRY_IRREGULAR_COUNT},
        {"v", "9000", "went,gone", ST_ENTRY_IRREGULAR_COUNT},
        {"n", "9", "a\\,b", ST_OK},
        {"x", "", "", ST_ENTRY_POS},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(infl_check_class_block(c.name, c.codes, c.irregulars), c.result)
            << c.name << " " << c.codes << " " << c.irregulars;
    }
}

TEST(InflFrameAllowed, PairsOfEachClass) {
    // The same pair can be right for one class and wrong for another: 'C' with 'M' passes for "v"
    // but not for "vt", and '=' with 'N' passes for "unit" where '-' with 'N' does not.
    const struct {
        const char* name;
        char label, category;
        int result;
    } cases[] = {
        {"n", 'P', 'V', ST_OK},
        {"n", 'U', 'N', ST_OK},
        {"n", 'O', 'N', ST_ENTRY_CASE},
        {"v", 'O', 'W', ST_OK},
        {"v", 'C', 'M', ST_OK},
        {"vi", 'O', 'N', ST_ENTRY_CASE},
        {"vt", 'C', 'M', ST_ENTRY_CASE},
        {"vt", 'Q', 'N', ST_OK},
        {"a", 'C', 'V', ST_OK},
        {"adv", '-', 'V', ST_OK},
        {"adv", '-', 'N', ST_ENTRY_CASE},
        {"rel", 'D', 'C', ST_OK},
        {"conj", 'V', 'V', ST_OK},
        {"prep", 'O', 'V', ST_OK},
        {"aux", 'S', 'N', ST_OK},
        {"unit", '=', 'N', ST_OK},
        {"unit", '-', 'N', ST_ENTRY_CASE},
        {"n", 'N', ' ', ST_ENTRY_CASE},
        {"q", 'S', 'N', ST_ENTRY_POS},
    };
    for (const auto& c : cases)
        EXPECT_EQ(infl_frame_allowed(c.name, c.label, c.category), c.result)
            << c.name << c.label << c.category;
}

TEST(InflFlagsAllowed, ListsNoListAndEmptyLists) {
    // One letter outside the class's list refuses the whole string: "N" passes for a noun, "NP"
    // does not. A class that takes no letters, such as "prep", still accepts the empty string.
    const struct {
        const char* name;
        const char* letters;
        int result;
    } cases[] = {
        {"n", "N", ST_OK},
        {"n", "NP", ST_ENTRY_FLAG},
        {"v", "NPGBRX", ST_OK},
        {"vi", "P", ST_ENTRY_FLAG},
        {"vt", "C", ST_OK},
        {"adv", "SFAEV", ST_OK},
        {"rel", "JQS", ST_OK},
        {"conj", "G%/#$", ST_OK},
        {"conj", "N", ST_ENTRY_FLAG},
        {"aux", "NPQc&", ST_OK},
        {"prep", "", ST_OK},
        {"prep", "N", ST_ENTRY_FLAG},
        {"unit", "X", ST_ENTRY_FLAG},
        {"n", "c", ST_ENTRY_FLAG},
        {"zz", "N", ST_ENTRY_POS},
    };
    for (const auto& c : cases)
        EXPECT_EQ(infl_flags_allowed(c.name, c.letters), c.result) << c.name << " " << c.letters;
}

}  // namespace
