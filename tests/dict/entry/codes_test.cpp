/*
 * Checks the code tables for conjugation in two ways: single letters are looked up as a type and,
 * separately, as a form, with -1 where a letter has no such meaning, and each row of the type
 * table must have an ending of the expected byte length.
 */
#include "dict/entry/codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(EntryCodes, ConjugationTypeAndFormLetters) {
    struct Case {
        int letter, type, form;
    } cases[] = {
        {'\0', 0, 7},  {' ', 0, -1},  {'0', 0, -1}, {'I', 1, -1}, {'K', 2, 9},
        {'X', 14, -1}, {'4', 29, -1}, {'Z', 16, 0}, {'N', 6, 15}, {'M', 8, 1},
        {'*', -1, -1}, {'x', -1, -1}, {'Y', 15, 4}, {'T', 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(rec_conj_type_of_letter(c.letter), c.type);
        EXPECT_EQ(rec_conj_form_of_letter(c.letter), c.form);
    }
}

TEST(EntryCodes, EndingLengths) {
    // Endings of two kana are those of E X Y Z L 3; 0 and U have none.
    for (const ConjTypeRow& row : REC_CONJ_TYPES) {
        SCOPED_TRACE(row.letter);
        // strlen counts bytes, and a kana takes two, so two kana give 4.
        size_t expected = std::string("EXYZL3").find(row.letter) != std::string::npos ? 4
                          : row.letter == '0' || row.letter == 'U'                    ? 0
                                                                                      : 2;
        EXPECT_EQ(std::strlen(row.ending), expected);
    }
}

}  // namespace
