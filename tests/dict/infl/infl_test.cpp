/*
 * Checks how a word is turned into its inflected forms. infl_form edits the word in place, guided
 * by a code string read through a cursor, and answers with the number of the form's row, with
 * INFL_NO_FORM plus a row when it makes no form, or with an error status. The tables check one
 * form per case; the tests behind them check what ties calls together: the count of forms, the
 * cursor's movement, the buffer limit and the joining of codes with irregular forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dict/infl/infl.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// One call of infl_form, with what it must answer and leave in the word.
struct Case {
    const char* word;
    int wordClass;
    // Counted from 1 within the class: nouns have the plural; adjectives and adverbs the
    // comparative and superlative; verbs the past, the past participle, the -s form and the -ing
    // form.
    int form;
    // Starts with the code for the form asked for; codes for later forms may follow.
    const char* codes;
    // A row number, INFL_NO_FORM plus a row, or an error status. In the last two cases the word
    // stays as it was.
    int result;
    const char* expected;  // the word afterwards
};

// GoogleTest finds this by its name and the argument type, and prints a failing case with it
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.word << " class " << c.wordClass << " form " << c.form << " codes \"" << c.codes
        << '"';
}

class InflForm : public ::testing::TestWithParam<Case> {};

TEST_P(InflForm, WritesTheFormAndReturnsItsRow) {
    const Case& c = GetParam();
    char word[64];
    // The form is written over the word, so it needs a writable copy with room for the ending.
    text_copy(word, sizeof word, c.word);
    // infl_form moves the pointer it is given, so the call gets a local one and the shared table
    // stays unchanged.
    const char* cursor = c.codes;
    EXPECT_EQ(infl_form(word, sizeof word, c.wordClass, c.form, &cursor), c.result);
    EXPECT_STREQ(word, c.expected);
}

// "0" and "*" pick the ending from the spelling, while digits force one: 1 adds "es", 2 "s", 3
// turns "y" into "ies", 4 doubles the last letter, 6 and 7 turn "f" and "fe" into "ves", 8 keeps
// the word and 9 brings its own form. An empty code or a letter makes no form and reports what the
// word is. Blanks before the code are skipped. Units follow the same codes, but their rows start
// at INFL_UNIT: the plural is 1 for a noun and INFL_UNIT + 1 for a unit.
const Case kNouns[] = {
    {"box", INFL_NOUN, 1, "*", 1, "boxes"},
    {"analysis", INFL_NOUN, 1, "0", 1, "analyses"},
    {"axis", INFL_NOUN, 1, "0", 1, "axes"},
    {"knife", INFL_NOUN, 1, "0", 1, "knives"},
    {"leaf", INFL_NOUN, 1, "0", 1, "leaves"},
    {"wolf", INFL_NOUN, 1, "0", 1, "wolves"},
    {"chief", INFL_NOUN, 1, "0", 1, "chieves"},
    {"church", INFL_NOUN, 1, "0", 1, "churches"},
    {"dish", INFL_NOUN, 1, "0", 1, "dishes"},
    {"stratum", INFL_NOUN, 1, "0", 1, "strata"},
    {"medium", INFL_NOUN, 1, "0", 1, "mediums"},
    {"woman", INFL_NOUN, 1, "0", 1, "women"},
    {"potato", INFL_NOUN, 1, "0", 1, "potatoes"},
    {"radio", INFL_NOUN, 1, "0", 1, "radios"},
    {"buzz", INFL_NOUN, 1, "0", 1, "buzzes"},
    {"city", INFL_NOUN, 1, "0", 1, "cities"},
    {"day", INFL_NOUN, 1, "0", 1, "days"},
    {"BOX", INFL_NOUN, 1, "0", 1, "BOXes"},
    {"x", INFL_NOUN, 1, "0", 1, "x's"},
    {"book", INFL_NOUN, 1, "0", 1, "books"},
    {"bus", INFL_NOUN, 1, "1", 1, "buses"},
    {"cat", INFL_NOUN, 1, "2", 1, "cats"},
    {"lady", INFL_NOUN, 1, "3", 1, "ladies"},
    {"quiz", INFL_NOUN, 1, "4", 1, "quizzes"},
    {"calf", INFL_NOUN, 1, "6", 1, "calves"},
    {"life", INFL_NOUN, 1, "7", 1, "lives"},
    {"sheep", INFL_NOUN, 1, "8", 1, "sheep"},
    {"child", INFL_NOUN, 1, "9children", 1, "children"},
    {"news", INFL_NOUN, 1, "", INFL_NO_FORM + 2, "news"},
    {"rice", INFL_NOUN, 1, "c", INFL_NO_FORM + 2, "rice"},
    {"people", INFL_NOUN, 1, "p", INFL_NO_FORM + 1, "people"},
    {"dogs", INFL_NOUN, 1, "s", INFL_NO_FORM, "dogs"},
    {"cat", INFL_NOUN, 1, "  \t2", 1, "cats"},
    {"cat", INFL_NOUN, 1, "\x81\x40", INFL_NO_FORM + 2, "cat"},
    {"f", INFL_NOUN, 1, "7", ST_ENTRY_IRREGULAR, "f"},
    {"cat", INFL_NOUN, 1, "5", ST_ENTRY_IRREGULAR, "cat"},
    {"", INFL_NOUN, 1, "0", ST_ENTRY_IRREGULAR, ""},
    {"cat", INFL_NOUN, 2, "0", ST_ENTRY_POS, "cat"},
    {"cm", INFL_UNIT, 1, "2", INFL_UNIT + 1, "cms"},
    {"yen", INFL_UNIT, 1, "c", INFL_NO_FORM + 33, "yen"},
    {"feet", INFL_UNIT, 1, "p", INFL_NO_FORM + 32, "feet"},
    {"foot", INFL_UNIT, 1, "s", INFL_NO_FORM + 31, "foot"},
    {"m", INFL_UNIT, 1, "5", ST_ENTRY_IRREGULAR, "m"},
};
// A failing case is reported by its position in the table, so a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Nouns, InflForm, ::testing::ValuesIn(kNouns));

// Rows 3 to 5 belong to adjectives and 6 to 8 to adverbs: base, comparative, superlative.
// "beautiful" under "0" stays as it is yet answers 4, a plain row, so an unchanged word does not
// by itself mean INFL_NO_FORM. Code 3 turns "y" into "i", 4 doubles the last letter and 5 puts a
// "k" before the ending. With 9 the form is read up to its comma.
const Case kAdjectives[] = {
    {"big", INFL_ADJECTIVE, 1, "0", 4, "bigger"},
    {"big", INFL_ADJECTIVE, 2, "0", 5, "biggest"},
    {"happy", INFL_ADJECTIVE, 1, "0", 4, "happier"},
    {"happy", INFL_ADJECTIVE, 2, "0", 5, "happiest"},
    {"beautiful", INFL_ADJECTIVE, 1, "0", 4, "beautiful"},
    {"beautiful", INFL_ADJECTIVE, 2, "a", 5, "beautiful"},
    {"chic", INFL_ADJECTIVE, 1, "0", 4, "chic"},
    {"zinc", INFL_ADJECTIVE, 2, "0", 5, "zinckest"},
    {"large", INFL_ADJECTIVE, 1, "0", 4, "larger"},
    {"large", INFL_ADJECTIVE, 2, "0", 5, "largest"},
    {"thin", INFL_ADJECTIVE, 1, "0", 4, "thinner"},
    {"green", INFL_ADJECTIVE, 1, "0", 4, "greener"},
    {"gray", INFL_ADJECTIVE, 1, "0", 4, "grayer"},
    {"cool", INFL_ADJECTIVE, 1, "x", 4, "cooler"},
    {"tall", INFL_ADJECTIVE, 1, "1", 4, "taller"},
    {"tall", INFL_ADJECTIVE, 2, "1", 5, "tallest"},
    {"wide", INFL_ADJECTIVE, 2, "2", 5, "widest"},
    {"dry", INFL_ADJECTIVE, 1, "3", 4, "drier"},
    {"hot", INFL_ADJECTIVE, 2, "4", 5, "hottest"},
    {"chic", INFL_ADJECTIVE, 1, "5", 4, "chicker"},
    {"same", INFL_ADJECTIVE, 1, "8", 4, "same"},
    {"good", INFL_ADJECTIVE, 1, "9better,", 4, "better"},
    {"red", INFL_ADJECTIVE, 1, "", INFL_NO_FORM + 3, "red"},
    {"better", INFL_ADJECTIVE, 1, "c", INFL_NO_FORM + 4, "better"},
    {"best", INFL_ADJECTIVE, 2, "s", INFL_NO_FORM + 5, "best"},
    {"red", INFL_ADJECTIVE, 1, "6", ST_ENTRY_IRREGULAR, "red"},
    {"red", INFL_ADJECTIVE, 3, "0", ST_ENTRY_POS, "red"},
    {"fast", INFL_ADVERB, 1, "0", 7, "faster"},
    {"fast", INFL_ADVERB, 2, "0", 8, "fastest"},
    {"soon", INFL_ADVERB, 1, "", INFL_NO_FORM + 6, "soon"},
    {"more", INFL_ADVERB, 1, "c", INFL_NO_FORM + 7, "more"},
    {"most", INFL_ADVERB, 1, "s", INFL_NO_FORM + 8, "most"},
};
INSTANTIATE_TEST_SUITE_P(AdjectivesAndAdverbs, InflForm, ::testing::ValuesIn(kAdjectives));

// Form numbers and rows run in different orders: forms 1, 2, 3 and 4 answer 15, 18, 12 and 24.
// Unlike for nouns, an empty code means the regular form here. Code 5 puts in a "k" only before
// "ed" and "ing", so it is refused for the -s form. The letters c, d, g, i, p and s make no form
// and name the row the word already is: "gone" with "p" answers INFL_NO_FORM + 18.
const Case kVerbs[] = {
    {"stop", INFL_VERB, 1, "", 15, "stopped"},
    {"stop", INFL_VERB, 2, "*", 18, "stopped"},
    {"stop", INFL_VERB, 3, "0", 12, "stops"},
    {"stop", INFL_VERB, 4, "0", 24, "stopping"},
    {"panic", INFL_VERB, 1, "0", 15, "panicked"},
    {"panic", INFL_VERB, 4, "0", 24, "panicking"},
    {"refer", INFL_VERB, 1, "0", 15, "referred"},
    {"refer", INFL_VERB, 4, "0", 24, "referring"},
    {"offer", INFL_VERB, 1, "0", 15, "offerred"},
    {"enter", INFL_VERB, 1, "0", 15, "entered"},
    {"stir", INFL_VERB, 1, "0", 15, "stirred"},
    {"visit", INFL_VERB, 1, "0", 15, "visited"},
    {"visit", INFL_VERB, 4, "0", 24, "visiting"},
    {"pat", INFL_VERB, 1, "0", 15, "patted"},
    {"plan", INFL_VERB, 1, "0", 15, "planned"},
    {"plan", INFL_VERB, 4, "0", 24, "planning"},
    {"abandon", INFL_VERB, 1, "0", 15, "abandoned"},
    {"prefer", INFL_VERB, 2, "0", 18, "preferred"},
    {"fix", INFL_VERB, 1, "0", 15, "fixed"},
    {"love", INFL_VERB, 1, "0", 15, "loved"},
    {"love", INFL_VERB, 4, "0", 24, "loving"},
    {"die", INFL_VERB, 4, "0", 24, "dying"},
    {"see", INFL_VERB, 4, "0", 24, "seeing"},
    {"hoe", INFL_VERB, 4, "0", 24, "hoeing"},
    {"dye", INFL_VERB, 4, "0", 24, "dyeing"},
    {"cry", INFL_VERB, 1, "0", 15, "cried"},
    {"cry", INFL_VERB, 3, "0", 12, "cries"},
    {"cry", INFL_VERB, 4, "0", 24, "crying"},
    {"play", INFL_VERB, 1, "0", 15, "played"},
    {"play", INFL_VERB, 3, "0", 12, "plays"},
    {"watch", INFL_VERB, 3, "0", 12, "watches"},
    {"go", INFL_VERB, 3, "0", 12, "goes"},
    {"fax", INFL_VERB, 3, "0", 12, "faxes"},
    {"STOP", INFL_VERB, 1, "0", 15, "STOPed"},
    {"pass", INFL_VERB_INTRANSITIVE, 1, "1", 15, "passed"},
    {"pass", INFL_VERB_TRANSITIVE, 3, "1", 12, "passes"},
    {"pass", INFL_VERB, 4, "1", 24, "passing"},
    {"bake", INFL_VERB, 1, "2", 15, "baked"},
    {"bake", INFL_VERB, 3, "2", 12, "bakes"},
    {"bake", INFL_VERB, 4, "2", 24, "baking"},
    {"try", INFL_VERB, 1, "3", 15, "tried"},
    {"try", INFL_VERB, 3, "3", 12, "tries"},
    {"lie", INFL_VERB, 4, "3", 24, "lying"},
    {"rob", INFL_VERB, 1, "4", 15, "robbed"},
    {"quiz", INFL_VERB, 3, "4", 12, "quizzes"},
    {"rob", INFL_VERB, 4, "4", 24, "robbing"},
    {"mimic", INFL_VERB, 1, "5", 15, "mimicked"},
    {"mimic", INFL_VERB, 4, "5", 24, "mimicking"},
    {"mimic", INFL_VERB, 3, "5", ST_ENTRY_IRREGULAR, "mimic"},
    {"put", INFL_VERB, 1, "8", 15, "put"},
    {"went", INFL_VERB, 1, "c", INFL_NO_FORM + 15, "went"},
    {"put", INFL_VERB, 1, "d", INFL_NO_FORM + 21, "put"},
    {"going", INFL_VERB, 4, "g", INFL_NO_FORM + 24, "going"},
    {"be", INFL_VERB, 1, "i", INFL_NO_FORM + 9, "be"},
    {"gone", INFL_VERB, 2, "p", INFL_NO_FORM + 18, "gone"},
    {"goes", INFL_VERB, 3, "s", INFL_NO_FORM + 12, "goes"},
    {"go", INFL_VERB, 1, "7", ST_ENTRY_IRREGULAR, "go"},
    {"go", INFL_VERB, 5, "0", ST_ENTRY_POS, "go"},
    {"", INFL_VERB, 1, "0", ST_ENTRY_IRREGULAR, ""},
};
INSTANTIATE_TEST_SUITE_P(Verbs, InflForm, ::testing::ValuesIn(kVerbs));

// Classes without forms answer form 1 with INFL_NO_FORM plus their class code, whether a code is
// given or not, and refuse form 2. The number 32 is a row of units but not a class, so it is
// refused as one.
const Case kOtherClasses[] = {
    {"if", INFL_CONJUNCTION, 1, "", INFL_NO_FORM + 27, "if"},
    {"in", INFL_PREPOSITION, 1, "0", INFL_NO_FORM + 28, "in"},
    {"which", INFL_RELATIVE, 1, "", INFL_NO_FORM + 29, "which"},
    {"can", INFL_AUXILIARY, 1, "", INFL_NO_FORM + 30, "can"},
    {"can", INFL_AUXILIARY, 2, "", ST_ENTRY_POS, "can"},
    {"word", 1, 1, "0", ST_ENTRY_POS, "word"},
    {"word", 32, 1, "0", ST_ENTRY_POS, "word"},
};
INSTANTIATE_TEST_SUITE_P(OtherClasses, InflForm, ::testing::ValuesIn(kOtherClasses));

// Each class's count of forms against infl_form: every counted form is made,
// a class without forms answers form 1 with its row, and the form after the
// last is refused.
TEST(InflFormCount, CountsTheFormsInflFormMakes) {
    const struct {
        int wordClass;
        int forms;
    } cases[] = {
        {INFL_NOUN, 1},
        {INFL_UNIT, 1},
        {INFL_ADJECTIVE, 2},
        {INFL_ADVERB, 2},
        {INFL_VERB, 4},
        {INFL_VERB_INTRANSITIVE, 4},
        {INFL_VERB_TRANSITIVE, 4},
        {INFL_CONJUNCTION, 0},
        {INFL_PREPOSITION, 0},
        {INFL_RELATIVE, 0},
        {INFL_AUXILIARY, 0},
        {1, ST_ENTRY_POS},
        {32, ST_ENTRY_POS},
        {-1, ST_ENTRY_POS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wordClass);
        EXPECT_EQ(infl_form_count(c.wordClass), c.forms);
        // The highest form that must be answered. An unknown class gives 0, so the loop asks only
        // form 1 and expects a refusal. A class without forms gives 1, for its one INFL_NO_FORM
        // answer. A noun gives 1 as well, and form 2 must be refused.
        const int last = c.forms < 0 ? 0 : std::max(c.forms, 1);
        for (int form = 1; form <= last + 1; ++form) {
            // Word and codes are set up anew in each round, because the call before may have
            // changed the one and moved past the other.
            char word[16] = "walk";
            const char* codes = "0";
            const int row = infl_form(word, sizeof word, c.wordClass, form, &codes);
            if (form > last)
                EXPECT_EQ(row, ST_ENTRY_POS) << "form " << form;
            else if (c.forms == 0)
                EXPECT_EQ(row, INFL_NO_FORM + c.wordClass);
            else
                EXPECT_TRUE(row > 0 && row < INFL_NO_FORM) << "form " << form << " row " << row;
        }
    }
}

// The cursor moves over the codes the forms use, so the forms of one word
// are asked one after the other with one code string.
TEST(InflCursor, IrregularFormsFollowEachOther) {
    // Form 1 uses up "9went,", form 2 "9gone,", and forms 3 and 4 one "0" each. Asking in another
    // order would give a form the wrong code.
    const char* codes = "9went,9gone,00";
    const struct {
        int form;
        int result;
        const char* word;
    } steps[] = {{1, 15, "went"}, {2, 18, "gone"}, {3, 12, "goes"}, {4, 24, "going"}};
    for (const auto& step : steps) {
        // Each form is made from the base word, so it is restored while the cursor runs on.
        char word[32] = "go";
        EXPECT_EQ(infl_form(word, sizeof word, INFL_VERB, step.form, &codes), step.result);
        EXPECT_STREQ(word, step.word);
    }
    EXPECT_STREQ(codes, "");
}

// One "*" serves all forms of a word, while "0" is used up by the form it stands for: "00" leaves
// "0".
TEST(InflCursor, StarIsNotConsumedAndZeroIs) {
    const char* star = "*";
    char word[32] = "walk";
    infl_form(word, sizeof word, INFL_VERB, 1, &star);
    EXPECT_STREQ(star, "*");
    const char* zero = "00";
    infl_form(word, sizeof word, INFL_VERB, 1, &zero);
    EXPECT_STREQ(zero, "0");
}

TEST(InflCursor, FailureLeavesTheCursor) {
    const char* codes = "x";
    char word[32] = "walk";
    // The letter "x" is no code for a verb, though the adjective table accepts it. The cursor
    // stays on the code that was refused.
    EXPECT_EQ(infl_form(word, sizeof word, INFL_VERB, 1, &codes), ST_ENTRY_IRREGULAR);
    EXPECT_STREQ(codes, "x");
}

TEST(InflIrregular, EscapesAndDoubleByteCharactersAreCopied) {
    // "ソ" ends in the byte 0x5C; it must not escape the comma after it.
    const std::string codes = std::string("9a\\,b") + "ソ" + ",2";
    const char* cursor = codes.c_str();
    char word[32] = "x";
    EXPECT_EQ(infl_form(word, sizeof word, INFL_NOUN, 1, &cursor), 1);
    // The backslash before the comma is dropped, and the escaped comma becomes part of the word.
    EXPECT_EQ(std::string(word), std::string("a,b") + "ソ");
    // The comma that ends the form is used up too, so the cursor stands on the next code.
    EXPECT_STREQ(cursor, "2");
}

// The size counts the terminator: "stopping" needs 9 bytes, so 6 are too few and 9 are just
// enough.
TEST(InflBuffer, AFormThatDoesNotFitLeavesTheWord) {
    char word[6] = "stop";
    const char* codes = "0";
    EXPECT_EQ(infl_form(word, sizeof word, INFL_VERB, 4, &codes), ST_CAPACITY);
    EXPECT_STREQ(word, "stop");
    EXPECT_STREQ(codes, "0");
    char fits[9] = "stop";
    // The same cursor serves again, because the refused call left it on its "0".
    EXPECT_EQ(infl_form(fits, sizeof fits, INFL_VERB, 4, &codes), 24);
    EXPECT_STREQ(fits, "stopping");
}

// Each 9 takes the next irregular form and a comma behind it, and other digits are copied, so the
// result can be read by infl_form from form to form. Escapes are kept, because infl_form resolves
// them.
TEST(InflJoinCodes, PutsEachIrregularFormBehindItsNine) {
    char out[64];
    EXPECT_EQ(infl_join_codes("9900", "went,gone", out, sizeof out), ST_OK);
    EXPECT_STREQ(out, "9went,9gone,00");
    EXPECT_EQ(infl_join_codes("19", "a\\,b", out, sizeof out), ST_OK);
    EXPECT_STREQ(out, "19a\\,b,");
    EXPECT_EQ(infl_join_codes("", "", out, sizeof out), ST_OK);
    EXPECT_STREQ(out, "");
    // Two nines need two forms. The status differs from that of infl_check_class_block, which
    // reports a wrong count as ST_ENTRY_IRREGULAR_COUNT.
    EXPECT_EQ(infl_join_codes("99", "went", out, sizeof out), ST_ENTRY_IRREGULAR);
    // The joined text has 6 + 6 + 2 = 14 characters, so with its terminator it misses the room by
    // one byte.
    EXPECT_EQ(infl_join_codes("9900", "went,gone", out, 14), ST_CAPACITY);
}

// Both letters must pass. A label such as '-', '=' or 'T' gives 0 even with the category 'V' or
// 'A', and the labels 'C' and 'O' give 0 with 'W' or 'N'.
TEST(InflClassLetterTest, LabelThenCategory) {
    const struct {
        char label, category;
        int result;
    } cases[] = {{'-', 'V', 0}, {'=', 'A', 0}, {'T', 'A', 0}, {'C', 'V', 1}, {'O', 'A', 1},
                 {'C', 'C', 1}, {'O', 'G', 1}, {'C', 'M', 1}, {'O', 'N', 0}, {'C', 'W', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(infl_class_letter_test(c.label, c.category), c.result) << c.label << c.category;
}

}  // namespace
