// English form scripts by word class and code, forms of user entries through
// the inflection generator, and the display texts of feature codes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "dict/equiv/forms.h"
#include "dict/infl/infl.h"
#include "dict/pos/cname.h"
#include "platform/text/convert.h"
#include "support/temp_dir.h"

namespace {

// Codes of one field: the four 4-bit codes of forms 0 to 3.
constexpr uint16_t field(int f0, int f1 = 0, int f2 = 0, int f3 = 0) {
    // Form 0 takes the highest four bits and form 3 the lowest, so field(1, 1, 2, 4) is 0x1124.
    // Each code must be at most 15, or it would spill into its neighbour.
    return uint16_t(f0 << 12 | f1 << 8 | f2 << 4 | f3);
}

TEST(InflectByCode, ScriptsOfTheTable) {
    struct Case {
        const char* word;
        char letter;
        int form, code;
        const char* expected;  // null: refused
    } cases[] = {
        {"die", 'V', 3, 3, "dying"},    {"run", 'V', 3, 4, "running"},
        {"make", 'V', 3, 2, "making"},  {"picnic", 'V', 3, 5, "picnicking"},
        {"walk", 'V', 0, 1, "walked"},  {"love", 'V', 1, 2, "loved"},
        {"cry", 'V', 0, 3, "cried"},    {"stop", 'V', 0, 4, "stopped"},
        {"go", 'V', 2, 1, "goes"},      {"fly", 'V', 2, 3, "flies"},
        {"knife", 'N', 0, 7, "knives"}, {"leaf", 'N', 0, 6, "leaves"},
        {"city", 'N', 0, 3, "cities"},  {"box", 'N', 0, 1, "boxes"},
        {"quiz", 'N', 0, 4, "quizzes"}, {"man", 'N', 0, 10, "men"},
        {"datum", 'N', 0, 12, "data"},  {"Smith", 'N', 0, 13, "Smith's"},
        {"sheep", 'N', 0, 8, "sheep"},  // no script
        {"big", 'A', 0, 4, "bigger"},   {"happy", 'A', 1, 3, "happiest"},
        {"fast", 'D', 1, 1, "fastest"}, {"nice", 'A', 0, 2, "nicer"},
        {"walk", 'V', 0, 0, "walk"},  // code 0: unchanged
        {"a", 'N', 0, 7, nullptr},    // nothing would be left
        {"go", 'X', 0, 1, nullptr},   // no scripts for the letter
        {"dog", 'N', 1, 1, nullptr},  // nouns have one form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.letter + std::to_string(c.form));
        char word[32];
        text_copy(word, sizeof word, c.word);
        // Puts the code at the place of the form under test and leaves the other three at 0. Form
        // 0 is shifted by 12 bits and form 3 by none, so die with form 3 and code 3 gives 0x0003.
        uint16_t codes[1] = {uint16_t(c.code << (12 - 4 * (c.form & 3)))};
        int st = eqv_inflect_by_code(word, sizeof word, c.letter, c.form, 0, codes, 1, nullptr, 0);
        if (!c.expected) {
            EXPECT_EQ(st, -1);
            continue;
        }
        EXPECT_EQ(st, 0);
        EXPECT_STREQ(word, c.expected);
    }
}

TEST(InflectByCode, IrregularFormsCountOverFieldsAndForms) {
    // Four null-terminated words in one array, in the order in which the nines appear in the
    // codes.
    const char irregulars[] = "went\0gone\0ate\0eaten";
    // Each 9 takes the next irregular word, counted through all fields. The nines stand at forms 0
    // and 1 of field 0 and forms 0 and 3 of field 1, so the last one takes the fourth word, eaten.
    uint16_t codes[2] = {field(9, 9, 2, 1), field(9, 1, 2, 9)};
    struct Case {
        int field, form;
        const char* expected;
    } cases[] = {{0, 0, "went"}, {0, 1, "gone"}, {1, 0, "ate"}, {1, 3, "eaten"}};
    for (const Case& c : cases) {
        char word[32] = "go";
        EXPECT_EQ(eqv_inflect_by_code(word, sizeof word, 'V', c.form, c.field, codes, 2, irregulars,
                                      sizeof irregulars),
                  0);
        EXPECT_STREQ(word, c.expected);
    }
    // A code 9 without its irregular form, a field the word lacks, a result too long.
    char word[8] = "go";
    // With 9 bytes the list ends before the terminator of gone, so the fourth word cannot be
    // found.
    EXPECT_EQ(eqv_inflect_by_code(word, sizeof word, 'V', 3, 1, codes, 2, irregulars, 9), -1);
    EXPECT_EQ(eqv_inflect_by_code(word, sizeof word, 'V', 0, 2, codes, 2, irregulars, 9), -1);
    // Five letters and the null fill the array, so any longer form is refused. The word must then
    // stay whole and not be cut.
    char small[6] = "dance";
    uint16_t ing[1] = {field(0, 0, 0, 1)};
    EXPECT_EQ(eqv_inflect_by_code(small, sizeof small, 'V', 3, 0, ing, 1, nullptr, 0), -1);
    EXPECT_STREQ(small, "dance");
}

TEST(EnglishForm, SystemEntriesByFieldAndUserEntriesByInflection) {
    // Verbs have four forms to a field and adjectives two. Number 3 is therefore form 3 of field 0
    // for a verb, code 4, but form 1 of field 1 for an adjective, code 3.
    uint16_t codes[2] = {field(1, 1, 2, 4), field(2, 3)};
    EnglishFormSource system{128, 0, nullptr, codes, 2, nullptr, 0};
    char out[32];
    struct Case {
        char letter;
        int number;
        const char* word;
        const char* expected;
        int result;
    } cases[] = {
        {'V', 3, "run", "running", 0},    {'V', 1, "walk", "walked", 0},
        {'A', 2, "nice", "nicer", 0},                                   // field 1, form 0
        {'A', 3, "happy", "happiest", 0}, {'V', 12, "run", "run", -1},  // field 3
        {'X', 0, "can", "can", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(eqv_english_form(&system, c.word, c.letter, c.number, out, sizeof out), c.result);
        // A refused form still leaves the base word in the output, so the text is compared in
        // either case.
        EXPECT_STREQ(out, c.expected);
    }
    // A 9 is followed by the irregular word itself. The two zeros at the end leave runs and
    // running to the regular rules.
    EnglishFormSource user{17, INFL_VERB, "9ran,9run,00", nullptr, 0, nullptr, 0};
    const char* verb[] = {"ran", "run", "runs", "running"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(eqv_english_form(&user, "run", 'V', i, out, sizeof out), 0);
        EXPECT_STREQ(out, verb[i]);
    }
    EnglishFormSource noun{32, INFL_NOUN, "0", nullptr, 0, nullptr, 0};
    EXPECT_EQ(eqv_english_form(&noun, "box", 'N', 0, out, sizeof out), 0);
    EXPECT_STREQ(out, "boxes");
    // A unit has its plural as a noun has; an auxiliary has no form at all.
    EnglishFormSource unit{17, INFL_UNIT, "0", nullptr, 0, nullptr, 0};
    EXPECT_EQ(eqv_english_form(&unit, "inch", 'N', 0, out, sizeof out), 0);
    EXPECT_STREQ(out, "inches");
    EnglishFormSource aux{17, INFL_AUXILIARY, "", nullptr, 0, nullptr, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(eqv_english_form(&aux, "can", 'X', i, out, sizeof out), -1);
        EXPECT_STREQ(out, "can");
    }
}

class FeatureText : public ::testing::Test {
protected:
    void SetUp() override {
        // The table of names is shared by the whole process, so the one loaded before has to go
        // before the small file is read.
        cname_free();
        // Binary mode keeps the written line ends, carriage return included, the same on every
        // platform.
        std::ofstream f(dir.file("sys.ft"), std::ios::binary);
        f << "| code names\r\n$big_deal$x 130\r\nDIGIT 256\r\nIN_DAY 26624\r\nice_cream 5\r\nof "
             "1\r\n"
             "plain 129\r\n";
        // Closing flushes the text to disk. Loading earlier could read an incomplete file.
        f.close();
        ASSERT_EQ(cname_load(dir.file("sys.ft").c_str()), 0);
    }
    // The staged table again, for the tests that run later.
    void TearDown() override {
        cname_free();
        cname_load((std::string(SUITE_STAGE_DIR) + "/sys/sys.ft").c_str());
    }
    TempDir dir;
};

TEST_F(FeatureText, ByCodeRange) {
    // A negative code is an offset into this pool with its sign turned. The quoted word starts
    // after dog and its null, at 4, so -4 finds it.
    const char pool[] = "dog\0\"big\"";
    // Underscores become blanks, and 130 shows only the part between the dollar signs. Codes 129
    // and 256 are in the file and still give no text, 99 is not in it, and -40 lies beyond the end
    // of the pool.
    struct Case {
        int code;
        const char* expected;  // null: none
    } cases[] = {
        {0, nullptr},   {1, "of"},         {5, "ice cream"}, {130, "big deal"}, {129, nullptr},
        {256, nullptr}, {26624, "IN DAY"}, {-4, "\"big\""},  {-40, nullptr},    {99, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const char* text = eqv_feature_text(c.code, pool, sizeof pool);
        if (!c.expected) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text, c.expected);
        }
    }
}

}  // namespace
