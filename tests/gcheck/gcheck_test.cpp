/*
 * Runs the checker's calls on short sentences and compares the statuses, error records, spans and
 * messages they give. The fixture has already started a session when a test begins; Check refills
 * errors_ and length_, and the assertions read those or user_ itself. Tests that need other data
 * files end the session with Gterm and call Start again, while a new level is applied to the
 * running session by Ginit in mode 2.
 */
#include "gcheck/gcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "tests/gcheck/checker_fixture.h"

namespace {

using Checker = CheckerFixture;

// The offsets lead into one shared block of texts. An index past the count gives "", which the
// rule table uses for a rule without a correction.
std::string alternative(const GcErrorRecord* e, int k = 0) {
    return e->alternativeCount > k ? e->alternatives + e->alternativeOffsets[k] : "";
}

TEST_F(Checker, MisspeltWordAsksForAlternativesAndListsTheRightOne) {
    ASSERT_EQ(Check("I recieve it."), ST_OK);
    ASSERT_EQ(errors_.size(), 1u);
    GcErrorRecord* e = errors_[0];
    // The record only says that alternatives can be asked for and carries none itself, hence the
    // count of 0 below; the caller fetches them with Galternatives.
    EXPECT_EQ(e->flags, GC_ERR_ASK_ALTERNATIVES | GC_ERR_SPELLING);
    EXPECT_EQ(e->spanStart, 2);
    EXPECT_EQ(e->spanLength, 7);
    EXPECT_EQ(e->alternativeCount, 0);
    EXPECT_EQ(ShortMessage(e), "{recieve} is not in the dictionary.");
    std::vector<std::string> alts = Alternatives("recieve");
    EXPECT_EQ(alts.front(), "receive");
    // Two sources were asked, and a word that both offer must still be listed once.
    EXPECT_EQ(std::count(alts.begin(), alts.end(), "receive"), 1);
    // The table of common misspellings alone, for a word the speller cannot mend.
    const char* texts;
    const uint16_t* offsets;
    uint16_t count;
    EXPECT_EQ(Galternatives("teh", &texts, &offsets, &count, GC_ALT_COMMON, 0, &user_),
              ST_GC_MORE_ALTERNATIVES);
    EXPECT_STREQ(texts + offsets[0], "the");
    EXPECT_EQ(Galternatives("teh", &texts, &offsets, &count, GC_ALT_MAIN, 0, &user_),
              ST_GC_MORE_ALTERNATIVES);
    // The main source took two calls to finish; the list still opens with "the" afterwards.
    EXPECT_EQ(Galternatives("teh", &texts, &offsets, &count, GC_ALT_MAIN, 0, &user_),
              ST_GC_ALTERNATIVES_DONE);
    EXPECT_STREQ(texts + offsets[0], "the");
    EXPECT_GT(count, 1);
}

TEST_F(Checker, RepeatedWordProposesToDeleteTheSecond) {
    ASSERT_EQ(Check("I saw the the cat."), ST_OK);
    ASSERT_EQ(errors_.size(), 1u);
    const GcErrorRecord* e = errors_[0];
    EXPECT_TRUE(e->deleteSpan);
    EXPECT_EQ(e->deleteStart, 9);  // " the"
    EXPECT_EQ(e->deleteLength, 4);
    EXPECT_EQ(e->spanStart, 10);
    EXPECT_EQ(ShortMessage(errors_[0]), "The word {the} is repeated.");
}

TEST_F(Checker, SubjectAndVerbDisagreeingGiveTwoAlternativeCorrections) {
    ASSERT_EQ(Check("He are happy."), ST_OK);
    ASSERT_EQ(errors_.size(), 2u);
    // Either "He is happy." or "They are happy." mends the sentence, so record 0 points to record
    // 1 through orLink, and record 1 ends the chain with -1.
    EXPECT_EQ(errors_[0]->orLink, 1);
    EXPECT_EQ(errors_[0]->andLink, -1);
    EXPECT_EQ(errors_[1]->orLink, -1);
    EXPECT_EQ(alternative(errors_[0]), "is");
    EXPECT_EQ(errors_[0]->spanStart, 3);
    EXPECT_EQ(alternative(errors_[1]), "They");
    EXPECT_EQ(errors_[1]->spanStart, 0);
    // The word table with its tags.
    EXPECT_STREQ(user_.words[0].text, "He");
    EXPECT_EQ(user_.words[0].tags[0], 23);
    EXPECT_EQ(user_.words[1].tags[0], 27);
    EXPECT_STREQ(user_.words[3].text, ".");
    EXPECT_EQ(user_.words[3].tags[0], 1);
    // An entry with empty text ends the table after four words, the full stop counting as one.
    EXPECT_EQ(user_.words[4].text[0], 0);
}

struct RuleCase {
    const char* sentence;
    // Type 0 stands for a sentence that should give no error; the number is then unused.
    uint8_t type, number;
    const char* alternative;  // "" for none
    bool whole = false;
};

// Faulty sentences stand beside sound ones that resemble them, such as "An university" and "an
// hour", so a rule must find its fault without firing on the neighbour. A faulty row has to give
// exactly one error, so two rules reporting the same fault would fail it.
TEST_F(Checker, EachRuleFindsItsFault) {
    const RuleCase cases[] = {
        {"He ate a apple.", 2, 2, "an"},
        {"She waited for an hour.", 0, 0, ""},
        {"An university is near.", 2, 2, "A"},
        {"She could of come.", 2, 3, "have"},
        {"Its a nice day.", 2, 4, "It's"},
        {"He go to school every day.", 3, 2, "goes"},
        {"She cut the bread.", 0, 0, ""},
        {"He have a car.", 3, 1, "has"},
        {"She don't know.", 3, 1, "doesn't"},
        {"What I told you is true.", 0, 0, ""},
        {"I like it , really.", 4, 1, ""},
        {"I came,I saw.", 4, 2, ", "},
        {"It costs 3,000 yen at 10:30.", 0, 0, ""},
        {"the cat sleeps.", 5, 1, "The"},
        {"Yesterday i went home.", 5, 2, "I"},
        {"I am gonna leave.", 6, 2, "going to"},
        {"It is a cat", 4, 3, "It is a cat.", true},
        {"Mr. Smith came home.", 0, 0, ""},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(Check(c.sentence), ST_OK);
        if (c.type == 0) {
            EXPECT_TRUE(errors_.empty());
            continue;
        }
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(errors_[0]->ruleType, c.type);
        EXPECT_EQ(errors_[0]->ruleNumber, c.number);
        EXPECT_EQ(alternative(errors_[0]), c.alternative);
        EXPECT_EQ(errors_[0]->wholeSentence, c.whole);
        // length_ is the length Check got for this sentence; a span past it would mark text
        // outside.
        EXPECT_LE(errors_[0]->spanStart + errors_[0]->spanLength, length_);
    }
}

TEST_F(Checker, SentenceTheParserCannotLinkIsOneWholeSentenceError) {
    ASSERT_EQ(Check("The cat the dog."), ST_OK);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0]->ruleType, 7);
    EXPECT_TRUE(errors_[0]->wholeSentence);
    EXPECT_EQ(errors_[0]->explanation, 1);
    GcMessageRecord m;
    // The bits combine, so one fetch brings all three texts; the release then sets the short one
    // to null.
    m.request = GC_MSG_SHORT | GC_MSG_LONG | GC_MSG_EXPLAIN;
    ASSERT_EQ(Gmessage(GC_OP_FETCH, errors_[0], &m, &user_), ST_OK);
    EXPECT_NE(m.longMessage, nullptr);
    EXPECT_NE(m.explanation, nullptr);
    EXPECT_EQ(Gmessage(GC_OP_RELEASE, errors_[0], &m, &user_), ST_OK);
    EXPECT_EQ(m.shortMessage, nullptr);
}

// Level 1 flags both phrases, level 2 only "gonna", level 3 leaves "gonna" alone.
TEST_F(Checker, LevelsChooseTheStyleRules) {
    struct {
        uint8_t level;
        const char* sentence;
        size_t errors;
    } cases[] = {
        {1, "I don't know.", 1},  {2, "I don't know.", 0},  {2, "I am gonna go.", 1},
        {3, "I am gonna go.", 0}, {1, "I am gonna go.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        init_.level = c.level;
        // Mode 2 applies the new level to the running session; mode 1 would be refused with
        // ST_GC_ALREADY.
        ASSERT_EQ(Ginit(2, &init_, &user_), ST_OK);
        ASSERT_EQ(Check(c.sentence), ST_OK);
        EXPECT_EQ(errors_.size(), c.errors);
    }
}

// The first sentence gives two errors in grammar mode and none here, while a misspelling is still
// reported, also with the recheck bit set.
TEST_F(Checker, SpellingOnlyLeavesTheGrammarAlone) {
    ASSERT_EQ(Check("He are happy.", GC_MODE_SPELLING | GC_MODE_FIRST), ST_OK);
    EXPECT_TRUE(errors_.empty());
    ASSERT_EQ(Check("I recieve it.", GC_MODE_SPELLING | GC_MODE_RECHECK), ST_OK);
    EXPECT_EQ(errors_.size(), 1u);
}

// The length covers the sentence and the blanks or line end behind it, so offset + length is where
// the next one starts: 11 characters and 2 blanks give 13, then "Next one." gives 9. A leading
// line end counts with its sentence (2 + 7 = 9), the stop of "Dr." does not cut, and a closing
// quote stays with its sentence.
TEST_F(Checker, SentencesAreCutWithTheirBlanksAndLineEnd) {
    struct {
        const char* text;
        int offset;
        int length;
    } cases[] = {
        {"It is good.  Next one.", 0, 13},
        {"It is good.  Next one.", 13, 9},
        {"Hello there.\r\nNext.", 0, 14},
        {"No stop here\nNext.", 0, 13},
        {"\r\nA line.", 0, 9},
        {"Dr. Who came. Then.", 0, 14},
        {"Really?! Yes.", 0, 9},
        {"He said \"go.\" Then.", 0, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Check(c.text, GC_MODE_GRAMMAR, c.offset);
        EXPECT_EQ(length_, c.length);
    }
    // Blanks alone are no sentence, but the length of 3 still lets a caller step over them.
    EXPECT_EQ(Check("Fine.   ", GC_MODE_GRAMMAR, 5), ST_GC_PASS);
    EXPECT_EQ(length_, 3);
}

TEST_F(Checker, RuleStatusesSwitchRulesOff) {
    auto articleErrors = [&] {
        EXPECT_EQ(Check("He ate a apple."), ST_OK);
        return std::count_if(errors_.begin(), errors_.end(),
                             [](const GcErrorRecord* e) { return e->ruleType == 2; });
    };
    // Starts at a value the query has to overwrite, so the 0 is known to come from the call.
    uint8_t status = 9;
    ASSERT_EQ(Gprofile(2, 2, GC_PROFILE_QUERY, &status, 0, &user_), ST_OK);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(articleErrors(), 1);
    status = 1;
    ASSERT_EQ(Gprofile(2, 2, GC_PROFILE_TEMPORARY, &status, 0, &user_), ST_OK);
    EXPECT_EQ(articleErrors(), 0);
    // Clears the temporary status, so that the lasting one alone accounts for the next count of 0.
    status = 0;
    ASSERT_EQ(Gprofile(2, 2, GC_PROFILE_TEMPORARY, &status, 0, &user_), ST_OK);
    status = 1;
    ASSERT_EQ(Gprofile(2, 2, GC_PROFILE_LASTING, &status, 0, &user_), ST_OK);
    EXPECT_EQ(articleErrors(), 0);
    ASSERT_EQ(Gprofile(2, 2, GC_PROFILE_QUERY, &status, 0, &user_), ST_OK);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Gprofile(99, 1, GC_PROFILE_QUERY, &status, 0, &user_), ST_GC_BAD_PARAMS);
    // Of the lasting statuses, 0 and 16 leave a rule on; any other puts it off.
    const struct {
        uint8_t lasting;
        long errors;
    } cases[] = {{0, 1}, {16, 1}, {1, 0}, {2, 0}, {17, 0}};
    // Each write replaces the lasting status before it. 17 switches the rule off although it
    // contains the bit of 16, so the value counts as a whole.
    for (const auto& c : cases) {
        status = c.lasting;
        ASSERT_EQ(Gprofile(2, 2, GC_PROFILE_LASTING, &status, 0, &user_), ST_OK);
        EXPECT_EQ(articleErrors(), c.errors) << int(c.lasting);
    }
}

TEST_F(Checker, DescriptionsNameTheTypesAndRules) {
    GcRuleDesc* table = nullptr;
    int32_t count = 0;
    ASSERT_EQ(Gdesc(GC_OP_FETCH, 0, 1, 0, &table, &count, 0, &user_), ST_OK);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(table[0].code, 1);
    EXPECT_STREQ(table[0].name, "Spelling");
    // The entry behind the last has code 0, so the table can be walked without the count.
    EXPECT_EQ(table[count].code, 0);
    ASSERT_EQ(Gdesc(GC_OP_FETCH, 1, 1, 1, &table, &count, 0, &user_), ST_OK);
    EXPECT_STREQ(table->name, "Misspelt word");
    EXPECT_EQ(std::string(table->codeBytes, 2), "SP");
    EXPECT_EQ(Gdesc(GC_OP_RELEASE, 0, 0, 0, nullptr, nullptr, 0, &user_), ST_OK);
}

TEST_F(Checker, WordAddedToThePersonalListIsAcceptedAndKept) {
    ASSERT_EQ(Check("Tanaka lives here."), ST_OK);
    ASSERT_EQ(errors_.size(), 1u);
    const char* texts;
    const uint16_t* offsets;
    uint16_t count;
    EXPECT_EQ(Galternatives("Tanaka", &texts, &offsets, &count, GC_ALT_PERSONAL, 0, &user_),
              ST_GC_ALTERNATIVES_DONE);
    char buffer[GC_PDICT_BUFFER] = {}, word[GC_PDICT_WORD] = "Tanaka";
    GcPersonalDict dict;
    // The block only points to the two arrays, so they must live as long as it is used, and
    // overwriting word further down changes what is added.
    dict.buffer = buffer;
    dict.word = word;
    EXPECT_EQ(Gpdict(GC_PDICT_ADD, &dict, &user_), ST_GC_BAD_PARAMS);  // not open yet
    ASSERT_EQ(Gpdict(GC_PDICT_OPEN, &dict, &user_), ST_OK);
    ASSERT_EQ(Gpdict(GC_PDICT_ADD, &dict, &user_), ST_OK);
    ASSERT_EQ(Check("Tanaka lives here."), ST_OK);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(Galternatives("Tanaka", &texts, &offsets, &count, GC_ALT_PERSONAL, 0, &user_),
              ST_GC_MORE_ALTERNATIVES);
    // A checker started later reads the list again.
    Gterm(1, 0, nullptr, &user_);
    ASSERT_EQ(Start(2), ST_OK);
    ASSERT_EQ(Check("Tanaka lives here."), ST_OK);
    EXPECT_TRUE(errors_.empty());
    std::strcpy(word, "two words");
    // Opened again, so that the refusal after it comes from the blank in the word and not from an
    // unopened list.
    EXPECT_EQ(Gpdict(GC_PDICT_OPEN, &dict, &user_), ST_OK);
    EXPECT_EQ(Gpdict(GC_PDICT_ADD, &dict, &user_), ST_GC_BAD_PARAMS);
}

// An overfull list is not cut short: the call answers ST_GC_TOO_MANY and leaves no record, so a
// caller cannot take a part for the whole.
TEST_F(Checker, MoreErrorsThanTheListHoldsPassTheSentence) {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "xqzt ";
    EXPECT_EQ(Check(text), ST_GC_TOO_MANY);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Checker, CallsRefuseBlocksThatAreNotStarted) {
    EXPECT_EQ(Ginit(1, &init_, &user_), ST_GC_ALREADY);
    EXPECT_EQ(Ginit(2, &init_, &user_), ST_OK);
    EXPECT_EQ(Ginit(3, &init_, &user_), ST_GC_BAD_PARAMS);
    EXPECT_EQ(Check("Fine.", 7), ST_GC_BAD_PARAMS);
    int32_t length = 0;
    EXPECT_EQ(GCS("Fine.", 5, GC_MODE_GRAMMAR, 9, &length, &user_), ST_GC_BAD_PARAMS);
    // Has the right version but was never passed to Ginit, so the missing session is what gets it
    // refused.
    GcUser other{};
    other.version = GC_USER_VERSION;
    EXPECT_EQ(GCS("Fine.", 6, 1, 0, &length, &other), ST_GC_BAD_PARAMS);
    EXPECT_EQ(Gstats(1, &other), ST_GC_BAD_PARAMS);
    EXPECT_EQ(Gstats(1, &user_), ST_OK);
    GcErrorRecord stray;
    GcMessageRecord m;
    EXPECT_EQ(Gmessage(GC_OP_FETCH, &stray, &m, &user_), ST_GC_BAD_PARAMS);
    // With no session in the block ST_GC_ALREADY is ruled out, and the version alone causes the
    // refusal.
    other.version = 1;
    EXPECT_EQ(Ginit(1, &init_, &other), ST_GC_BAD_PARAMS);
}

TEST_F(Checker, MissingDataFilesAreNamed) {
    // Start clears user_, so the session from SetUp is ended while its pointer is still there.
    Gterm(1, 0, nullptr, &user_);
    dataPath_ = "/nonexistent/gen3mjpa.dat";
    EXPECT_EQ(Start(2), ST_GC_OPEN);
    EXPECT_EQ(init_.failedRuleFile, 0);
    EXPECT_EQ(user_.session, nullptr);
    dataPath_ = std::string(SUITE_STAGE_DIR) + "/common/sys/gen3mjpa.dat";
    profilePath_ = "/nonexistent/genpfjpa.dat";
    EXPECT_EQ(Start(2), ST_GC_OPEN);
    // The profile is not one of ruleFiles, so no index can name it.
    EXPECT_EQ(init_.failedRuleFile, GC_NO_FAILED_FILE);
}

// The speller, word lists and parser load at the first use, not at start:
// a parser that cannot load fails the first check, a missing word list
// still fails the start, and alternatives asked before any check work.
TEST_F(Checker, ResourcesLoadAtTheirFirstUse) {
    EXPECT_FALSE(Alternatives("speling").empty());
    const std::filesystem::path copy = profile_ / "catalogue.dat";
    // Writes a copy of the staged catalogue with one line swapped. The match is on the whole line;
    // if none is equal, the copy comes out unchanged and the failure the test expects would not
    // occur.
    const auto write_catalogue = [&](const std::string& from, const std::string& to) {
        std::ifstream in(std::string(SUITE_STAGE_DIR) + "/common/sys/gen3mjpa.dat");
        std::ofstream out(copy);
        for (std::string line; std::getline(in, line);)
            out << (line == from ? to : line) << '\n';
    };
    // An ofstream makes no folders and would fail silently without this one.
    std::filesystem::create_directories(profile_);
    Gterm(1, 0, nullptr, &user_);
    dataPath_ = copy.string();
    write_catalogue("parser\ten", "parser\tnone-such-language");
    ASSERT_EQ(Start(2), ST_OK);
    EXPECT_EQ(Check("This sentence is fine."), ST_GC_OPEN);
    Gterm(1, 0, nullptr, &user_);
    // The copy is made anew from the staged file, so the parser line is back and only the word
    // list is missing.
    write_catalogue("words\tadv\t/usr/share/wordnet/index.adv",
                    "words\tadv\t/nonexistent/index.adv");
    EXPECT_EQ(Start(2), ST_GC_OPEN);
}

}  // namespace
