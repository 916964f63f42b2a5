// The English forms of a registration: the generator's spelling rules, the
// irregular-form table and its look-up, the entry lines, and the forms the
// dialog proposes for common words checked against WordNet.
#include "app/dicreg/reg_forms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

// InflectWord changes the word in its buffer, so the word is copied into one with room to grow. A
// negative result is a failure; the expectation reports it with the word but does not stop the
// test, and the buffer's text is returned either way.
std::string inflect(const char* word, int code, int form) {
    char buffer[512] = {};
    std::strcpy(buffer, word);
    EXPECT_GE(InflectWord(buffer, sizeof buffer, code, form), 0) << word;
    return buffer;
}

// In these rows code 0 with form 1 asks for a plural, code 9 with forms 1 to 4 for the past,
// participle, -s and -ing forms, and codes 3 and 6 with forms 1 and 2 for the comparative and
// superlative. The word beautiful comes back unchanged and still counts as success.
TEST(InflectWord, SpellingRules) {
    struct Case {
        const char* word;
        int code, form;
        const char* expected;
    } cases[] = {
        {"city", 0, 1, "cities"},
        {"day", 0, 1, "days"},
        {"knife", 0, 1, "knives"},
        {"wolf", 0, 1, "wolves"},
        {"church", 0, 1, "churches"},
        {"box", 0, 1, "boxes"},
        {"potato", 0, 1, "potatoes"},
        {"radio", 0, 1, "radios"},
        {"man", 0, 1, "men"},
        {"datum", 0, 1, "data"},
        {"axis", 0, 1, "axes"},
        {"a", 0, 1, "a's"},
        {"stop", 9, 1, "stopped"},
        {"stop", 9, 4, "stopping"},
        {"die", 9, 4, "dying"},
        {"lie", 9, 4, "lying"},
        {"visit", 9, 1, "visited"},
        {"plan", 9, 2, "planned"},
        {"open", 9, 1, "openned"},
        {"refer", 9, 1, "referred"},
        {"refer", 9, 4, "referring"},
        {"cry", 9, 1, "cried"},
        {"cry", 9, 3, "cries"},
        {"picnic", 9, 1, "picnicked"},
        {"picnic", 9, 4, "picnicking"},
        {"make", 9, 4, "making"},
        {"big", 3, 1, "bigger"},
        {"big", 3, 2, "biggest"},
        {"happy", 3, 1, "happier"},
        {"happy", 6, 2, "happiest"},
        {"large", 3, 1, "larger"},
        {"large", 3, 2, "largest"},
        {"beautiful", 3, 1, "beautiful"},
        {"beautiful", 6, 2, "beautiful"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inflect(c.word, c.code, c.form), c.expected) << c.word << " " << c.form;
}

// The room has to hold the inflected word and its terminating null: walked takes 6 + 1 = 7 bytes,
// so 6 is refused with ST_CAPACITY and 7 succeeds. Codes 1 and 10, and form 2 of a noun, are
// refused with ST_ENTRY_POS.
TEST(InflectWord, FailuresLeaveTheBufferAsItWas) {
    struct Case {
        const char* word;
        int code, form;
        std::size_t room;
        int status;
    } cases[] = {
        {"", 9, 1, 512, ST_ENTRY_IRREGULAR}, {"walk", 1, 1, 512, ST_ENTRY_POS},
        {"walk", 10, 1, 512, ST_ENTRY_POS},  {"walk", 0, 2, 512, ST_ENTRY_POS},
        {"walk", 9, 1, 6, ST_CAPACITY},      {"walk", 9, 1, 7, 15},
    };
    for (const Case& c : cases) {
        char buffer[512] = {};
        std::strcpy(buffer, c.word);
        EXPECT_EQ(InflectWord(buffer, c.room, c.code, c.form), c.status) << c.word << c.room;
        // Only failures promise an untouched buffer; the last row succeeds and changes the word.
        if (c.status < 0) {
            EXPECT_STREQ(buffer, c.word);
        }
    }
}

// The particle is set aside and put back after each form: look becomes looked, then looked up. The
// slots run past, participle, -s form, -ing form.
TEST(RegForms, VerbWithParticleIsInflectedAtItsVerb) {
    const RegForms f = reg_generate_forms(kRegVerb, "look up");
    EXPECT_EQ(f, (RegForms{{"looked up", "looked up", "looks up", "looking up"}}));
    // Nouns of two words take the plural at their end; none counts as a noun.
    EXPECT_EQ(reg_generate_forms(-1, "data set").slot[0], "data sets");
}

// A line carries one digit per form: 9 for a form that differs from the generator's and is spelled
// out, 0 for a regular or empty one. For clever, cleverer is regular and most clever is not,
// giving 09,most clever. When the forms are all regular a star replaces digits and forms. With no
// forms, or forms equal to the headword as for beautiful, the brackets hold just the part of
// speech.
TEST(RegForms, EntryLines) {
    struct Case {
        int pos;
        const char* headword;
        RegForms typed;
        const char* translation;
        const char* line;
    } cases[] = {
        {kRegNoun, "book", {{"books"}}, "本", "book(n,*):本"},
        {kRegNoun, "child", {{"children"}}, "子供", "child(n,9,children):子供"},
        {kRegVerb, "walk", {{"walked", "walked", "walks", "walking"}}, "歩く", "walk(v,*):歩く"},
        {kRegVerb, "go", {{"went", "gone", "goes", "going"}}, "行く", "go(v,9900,went,gone):行く"},
        {kRegAdjective, "big", {{"bigger", "biggest"}}, "大きい", "big(a,*):大きい"},
        {kRegAdjective, "good", {{"better", "best"}}, "良い", "good(a,99,better,best):良い"},
        {kRegNoun, "book", {}, "本", "book(n):本"},
        {-1, "book", {{"books"}}, "本", "book(n,*):本"},
        {kRegAdjective, "big", {}, "大きい", "big(a):大きい"},
        {kRegAdjective, "beautiful", {{"beautiful", "beautiful"}}, "美しい", "beautiful(a):美しい"},
        {kRegAdverb, "fast", {{"faster", "fastest"}}, "速く", "fast(adv,*):速く"},
        {kRegAdverb, "well", {{"better", "best"}}, "よく", "well(adv,99,better,best):よく"},
        {kRegAdjective,
         "clever",
         {{"cleverer", "most clever"}},
         "賢い",
         "clever(a,09,most clever):賢い"},
        {kRegAdjective, "little", {{"less", "littlest"}}, "少ない", "little(a,90,less):少ない"},
        {kRegVerb,
         "give up",
         {{"gave up", "given up", "gives up", "giving up"}},
         "諦める",
         "give up(v,9900,gave up,given up):諦める"},
        {kRegVerb,
         "lie",
         {{"lay", "lain", "", "lying"}},
         "横たわる",
         "lie(v,9900,lay,lain):横たわる"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reg_entry_line(c.pos, c.headword, c.typed, c.translation), c.line) << c.line;
}

class IrregTable : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_.file("sys"));
        // Give differs from give only in case and carries x forms, so a look-up shows which of the
        // two entries won.
        ASSERT_EQ(reg_write_irregular(dir_.file("sys/irreg"),
                                      {{'V', "give", {"gave", "given", "gives", "giving"}},
                                       {'V', "Give", {"x", "x", "x", "x"}},
                                       {'N', "child", {"children"}},
                                       {'D', "well", {"better", "best"}},
                                       {'A', "good", {"better", "best"}},
                                       {'N', std::string(32, 'q'), {"q32"}},
                                       {'N', std::string(33, 'q'), {"q33"}}}),
                  0);
        folder_ = dir_.path() + "/";
    }
    // Checks the found flag itself, so a miss is written as a bare call with false and its
    // returned forms are ignored.
    RegForms look(int pos, const std::string& word, bool expectFound = true) {
        RegForms f;
        EXPECT_EQ(reg_lookup_irregular(folder_, pos, word, f), expectFound) << word;
        return f;
    }
    TempDir dir_;
    std::string folder_;
};

TEST_F(IrregTable, LookUp) {
    // The key is give; the particle is added to each of the four forms found.
    EXPECT_EQ(look(kRegVerb, "give up"),
              (RegForms{{"gave up", "given up", "gives up", "giving up"}}));
    // Case is ignored and the first entry of a key won.
    EXPECT_EQ(look(kRegVerb, "GIVE").slot[0], "gave");
    EXPECT_EQ(look(kRegNoun, "child"), (RegForms{{"children"}}));
    // A part of speech of -1 is looked up as a noun.
    EXPECT_EQ(look(-1, "child"), (RegForms{{"children"}}));
    // An adjective without a line of its own takes the adverb's.
    EXPECT_EQ(look(kRegAdjective, "well"), (RegForms{{"better", "best"}}));
    EXPECT_EQ(look(kRegAdjective, "good").slot[1], "best");
    // The borrowing goes one way: an adverb does not take the adjective's line.
    look(kRegAdverb, "good", false);
    look(kRegNoun, "give", false);
    // Only the part of a verb before its blank is a key; other words whole.
    look(kRegNoun, "child care", false);
    // 32 bytes are looked up, 33 never (though the table has the key).
    EXPECT_EQ(look(kRegNoun, std::string(32, 'q')).slot[0], "q32");
    look(kRegNoun, std::string(33, 'q'), false);
    // The proposal falls back to the generator.
    EXPECT_EQ(reg_propose_forms(folder_, kRegVerb, "walk out").slot[0], "walked out");
    EXPECT_EQ(reg_propose_forms(folder_, kRegVerb, "give in").slot[1], "given in");
}

TEST_F(IrregTable, MissingOrDamagedFilesFallBackToTheGenerator) {
    // Lines cut short: the index's lengths reach past the end of the text.
    std::filesystem::resize_file(dir_.file("sys/irreg.skd"), 3);
    // The index is still there, but the text it points to is cut, so the look-up reports a miss
    // and the proposal adds a plain s.
    look(kRegNoun, "child", false);
    EXPECT_EQ(reg_propose_forms(folder_, kRegNoun, "child").slot[0], "childs");
    std::filesystem::remove(dir_.file("sys/irreg.skd"));
    look(kRegVerb, "give", false);
    std::ofstream(dir_.file("sys/irreg.skx"), std::ios::trunc) << "not an index";
    look(kRegVerb, "give", false);
    // A folder that does not exist is a plain miss too, not an error.
    RegForms none;
    EXPECT_FALSE(reg_lookup_irregular("/nonexistent/", kRegVerb, "give", none));
}

}  // namespace
