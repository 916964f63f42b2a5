// A translated sentence word by word over the fixture lexicon: words at
// positions, the link record, a change of equivalent or part of speech
// that retranslates, the saved state and its restoring, and the learning
// file.
#include "jesrv/sentence.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "jesrv/fixture.h"
#include "jesrv/translator.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// The tests drive an open translator: Translate fills a JeSentence, SetWord and SetPartOfSpeech
// change it in place, and SaveState turns its choices into text for Restore. Positions are byte
// offsets into the Shift-JIS source (side 0) or the English (side 1), and WordAt turns them into
// the unit index that the other calls take. Tests of choices alone switch learning off first,
// since SetWord otherwise records the choice for later sentences too. The learning file has one
// path for the whole process, so it is removed before and after each test.
class JeWords : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(tr_.Open(fixture_lexicon()), ST_OK);
        // A prefix for file names; no directory is made. The process id keeps test programs
        // running side by side off each other's files.
        dir_ = ::testing::TempDir() + "jewords" + std::to_string(getpid());
        std::remove(learnPath().c_str());
    }
    void TearDown() override { std::remove(learnPath().c_str()); }
    std::string learnPath() const { return dir_ + ".learn"; }
    int wordOf(const JeSentence& s, const std::string& surface) {
        return s.WordAt(0, static_cast<int>(s.source.find(surface)));
    }
    JeTranslator tr_;
    std::string dir_;
};

TEST_F(JeWords, TranslatesAndFindsWordsOnBothSides) {
    JeSentence s;
    ASSERT_EQ(tr_.Translate("猫が庭で寝ている。", s), ST_OK);
    EXPECT_EQ(s.translation, "The cat is sleeping in the garden.");
    int cat = wordOf(s, "猫");
    ASSERT_GE(cat, 0);
    EXPECT_EQ(s.WordAt(0, 1), cat);  // the second byte of the character
    EXPECT_EQ(s.WordAt(1, static_cast<int>(s.translation.find("cat"))), cat);
    EXPECT_EQ(s.WordAt(0, 2), -1);  // が is no word
    EXPECT_EQ(s.WordAt(1, 0), -1);  // "The" was added by the rules
    EXPECT_EQ(s.WordAt(0, 999), -1);
}

TEST_F(JeWords, LinkRecordHoldsTheSourceAndTargetSpans) {
    JeSentence s;
    ASSERT_EQ(tr_.Translate("猫が庭で寝ている。", s), ST_OK);
    int garden = wordOf(s, "庭");
    std::array<unsigned char, JE_LINK_SIZE> rec;
    ASSERT_EQ(s.Link(garden, rec), ST_OK);
    // Little-endian 16-bit values: 1 and 1 for a source and an English span, then offset and
    // length of each. 庭 is the third two-byte character, so 4 and 2; garden starts at 27 and has 6
    // letters.
    EXPECT_EQ(le_get16(rec.data()), 1u);
    EXPECT_EQ(le_get16(rec.data() + 2), 1u);
    EXPECT_EQ(le_get16(rec.data() + 4), 4u);
    EXPECT_EQ(le_get16(rec.data() + 6), 2u);
    EXPECT_EQ(le_get16(rec.data() + 8), s.translation.find("garden"));
    EXPECT_EQ(le_get16(rec.data() + 10), 6u);
    // rec starts uninitialised, so Link has to write the unused tail as well.
    for (int k = 12; k < JE_LINK_SIZE; ++k)
        EXPECT_EQ(rec[k], 0) << k;
    EXPECT_EQ(s.Link(-1, rec), ST_BAD_ARG);
    EXPECT_EQ(s.Link(1, rec), ST_BAD_ARG);  // が
}

TEST_F(JeWords, ChangingAnEquivalentRetranslates) {
    tr_.Learning().enabled = false;
    JeSentence s;
    ASSERT_EQ(tr_.Translate("猫が庭で寝ている。", s), ST_OK);
    int cat = wordOf(s, "猫");
    // Equivalents count from 0: cat is 0 and shamisen 1, so 2 is the first index out of range
    // below.
    ASSERT_EQ(tr_.SetWord(s, cat, 1), ST_OK);
    EXPECT_EQ(s.translation, "The shamisen is sleeping in the garden.");
    EXPECT_EQ(s.WordAt(1, static_cast<int>(s.translation.find("shamisen"))), cat);
    EXPECT_EQ(tr_.SetWord(s, cat, 2), ST_BAD_ARG);
    EXPECT_EQ(tr_.SetWord(s, cat, -1), ST_BAD_ARG);
    // Unit 1 is the particle が, which has an index of its own but no equivalents, so even choice 0
    // is refused.
    EXPECT_EQ(tr_.SetWord(s, 1, 0), ST_BAD_ARG);
}

TEST_F(JeWords, StateRestoresTheChoices) {
    tr_.Learning().enabled = false;
    JeSentence s, restored;
    ASSERT_EQ(tr_.Translate("猫が庭で寝ている。", s), ST_OK);
    EXPECT_EQ(s.SaveState(), "JE1;");
    ASSERT_EQ(tr_.SetWord(s, wordOf(s, "猫"), 1), ST_OK);
    // The second change has to keep the first: the result below has both shamisen and yard.
    ASSERT_EQ(tr_.SetWord(s, wordOf(s, "庭"), 1), ST_OK);
    std::string state = s.SaveState();
    ASSERT_EQ(tr_.Restore(s.source, state, restored), ST_OK);
    EXPECT_EQ(restored.translation, s.translation);
    EXPECT_EQ(restored.translation, "The shamisen is sleeping in the yard.");
    EXPECT_EQ(restored.SaveState(), state);
}

// A sentence read after others keeps what they told it (here the topic
// it continues) through a change of word and a restore from its state.
TEST_F(JeWords, StateKeepsWhatTheSentencesBeforeTold) {
    tr_.Learning().enabled = false;
    JeDiscourse discourse;
    JeSentence s, restored;
    ASSERT_EQ(tr_.Translate("私は寝る。", s, {}, {}, &discourse), ST_OK);
    ASSERT_EQ(tr_.Translate("庭で寝る。", s, {}, {}, &discourse), ST_OK);
    EXPECT_EQ(s.translation, "I sleep in the garden.");
    // Neither SetWord nor Restore is given the discourse. The sentence and its state text must
    // carry the topic themselves, or the subject "I" would be lost.
    ASSERT_EQ(tr_.SetWord(s, wordOf(s, "庭"), 1), ST_OK);
    EXPECT_EQ(s.translation, "I sleep in the yard.");
    ASSERT_EQ(tr_.Restore(s.source, s.SaveState(), restored), ST_OK);
    EXPECT_EQ(restored.translation, s.translation);
    EXPECT_EQ(restored.SaveState(), s.SaveState());
}

TEST_F(JeWords, StateThatDoesNotFitTheSourceIsRefused) {
    JeSentence s;
    // Among these are an empty text, another prefix, an entry without its closing semicolon,
    // numbers that fit no choice of a word, letters for numbers, and malformed D parts.
    for (const char* bad : {"", "XX1;", "JE1;0,2", "JE1;0,2,9;", "JE1;1,2,1;", "JE1;a,b,c;",
                            "JE1;D1", "JE1;D2", "JE1;D10it", "JE1;D10i;t;", "JE1;D10i+t;"})
        EXPECT_EQ(tr_.Restore("猫が寝る。", bad, s), ST_BAD_DATA_HEADER) << bad;
}

TEST_F(JeWords, KeptRangesStandInTheEnglishAsWritten) {
    const std::string text = "猫が庭で寝ている。";  // 猫 0-1, が 2-3, 庭 4-5
    JeSentence plain;
    ASSERT_EQ(tr_.Translate(text, plain), ST_OK);
    // Ranges are inclusive byte offsets and may come out of order. {200, 210} lies past the 18
    // bytes of the text and changes nothing.
    const struct {
        JeKeep keep;
        const char* kept;  // null: translated as without a range
    } cases[] = {
        {{{4, 5}}, "庭"},     {{{5, 5}}, "庭"},  // a range that cuts a character keeps the word
        {{{0, 5}}, "猫が庭"}, {{{4, 5}, {0, 1}}, "猫"}, {{{200, 210}}, nullptr},
    };
    for (const auto& c : cases) {
        JeSentence s;
        ASSERT_EQ(tr_.Translate(text, s, {}, c.keep), ST_OK);
        if (c.kept == nullptr) {
            EXPECT_EQ(s.translation, plain.translation);
            continue;
        }
        EXPECT_NE(s.translation.find(c.kept), std::string::npos) << s.translation;
        // Each range that keeps something here covers 庭, so garden must be gone in all those
        // cases.
        EXPECT_EQ(s.translation.find("garden"), std::string::npos) << s.translation;
        EXPECT_EQ(s.WordAt(0, 4), -1);  // no equivalent to change
        JeSentence restored;
        ASSERT_EQ(tr_.Restore(text, s.SaveState(), restored, c.keep), ST_OK);
        EXPECT_EQ(restored.translation, s.translation);
    }
}

TEST_F(JeWords, StateOfTheLongestSentenceFits) {
    // 1024 bytes of words, every one changed
    tr_.Learning().enabled = false;
    std::string text;
    // Each round adds three two-byte characters. The loop stops after 170 rounds at 1020 bytes,
    // since 6 more would pass 1024.
    while (text.size() + 6 <= 1024)
        text += "猫と庭";
    JeSentence s;
    ASSERT_EQ(tr_.Translate(text, s), ST_OK);
    // Setting the units directly skips the retranslation SetWord would run for each word. The
    // translation in s is then out of date, so only the states are compared.
    for (auto& u : s.units)
        if (u.IsContent())
            u.chosen = static_cast<int>(u.equivs.size()) - 1;
    std::string state = s.SaveState();
    // The added 1 leaves room for a terminating NUL.
    EXPECT_LT(state.size() + 1, static_cast<std::size_t>(JE_STATE_MAX));
    JeSentence restored;
    ASSERT_EQ(tr_.Restore(text, state, restored), ST_OK);
    EXPECT_EQ(restored.SaveState(), state);
    EXPECT_EQ(tr_.Translate(text + "猫猫猫", s), ST_CAPACITY);
}

TEST_F(JeWords, LearningFileKeepsChoicesAcrossSessions) {
    // The file does not exist yet, and Open accepts that.
    ASSERT_EQ(tr_.Learning().Open(learnPath()), ST_OK);
    JeSentence s;
    ASSERT_EQ(tr_.Translate("猫が寝る。", s), ST_OK);
    // The choice is in the file when SetWord returns: the second translator reads it while tr_ is
    // still open.
    ASSERT_EQ(tr_.SetWord(s, wordOf(s, "猫"), 1), ST_OK);

    JeTranslator other;
    ASSERT_EQ(other.Open(fixture_lexicon()), ST_OK);
    ASSERT_EQ(other.Learning().Open(learnPath()), ST_OK);
    JeSentence t;
    // A different sentence, because the choice is learned for the headword and not for the place
    // where it was made.
    ASSERT_EQ(other.Translate("庭の猫。", t), ST_OK);
    int cat = wordOf(t, "猫");
    EXPECT_TRUE(t.units[cat].learned);
    EXPECT_EQ(t.units[cat].English(), "shamisen");

    ASSERT_EQ(other.Learning().Forget("猫"), ST_OK);
    EXPECT_EQ(other.Learning().Forget("猫"), ST_MISSING_RECORD);
    // Opening again replaces what tr_ learned earlier with the file's content, which shows that
    // Forget reached the file.
    ASSERT_EQ(tr_.Learning().Open(learnPath()), ST_OK);
    EXPECT_EQ(tr_.Learning().Find("猫"), nullptr);
}

TEST_F(JeWords, LearningOffLeavesTheFileAlone) {
    ASSERT_EQ(tr_.Learning().Open(learnPath()), ST_OK);
    tr_.Learning().enabled = false;
    JeSentence s;
    ASSERT_EQ(tr_.Translate("猫が寝る。", s), ST_OK);
    ASSERT_EQ(tr_.SetWord(s, wordOf(s, "猫"), 1), ST_OK);
    // Open alone makes no file either, so there is nothing to read.
    EXPECT_FALSE(std::ifstream(learnPath()).good());
}

// The file's UTF-8 form of a Shift-JIS text.
std::string utf8_of(const std::string& sjis) {
    std::string out;
    text_to_utf8(sjis, out);
    return out;
}

TEST_F(JeWords, MalformedLearningFileIsRefused) {
    // The unnamed stream closes at the end of the statement, so the line is on disk before Open
    // reads it.
    std::ofstream(learnPath()) << "no tab here\n";
    EXPECT_EQ(tr_.Learning().Open(learnPath()), ST_FILE_READ);
    EXPECT_EQ(tr_.Learning().Find("no tab here"), nullptr);
    // An equivalent with a control character would go into translations.
    for (const std::string& english :
         {std::string("cat\rdog"), std::string("cat\0dog", 7), std::string("cat\x1b")}) {
        // The stream writes a std::string by its length, so the case with a NUL puts all seven
        // bytes into the file.
        std::ofstream(learnPath(), std::ios::binary) << utf8_of("猫") << "\t" << english << "\n";
        EXPECT_EQ(tr_.Learning().Open(learnPath()), ST_FILE_READ);
        EXPECT_EQ(tr_.Learning().Find("猫"), nullptr);
        // Learn refuses the same texts, so it cannot store one of them for the next Open to
        // reject.
        EXPECT_EQ(tr_.Learning().Learn("猫", english), ST_BAD_ARG);
    }
}

TEST_F(JeWords, LearningFileWithCrLfLineEndsIsReadAsItsEntries) {
    std::ofstream(learnPath(), std::ios::binary) << utf8_of("猫") << "\tshamisen\r\n"
                                                 << utf8_of("犬") << "\thound\r\n";
    // The CR before the LF belongs to the line end. Left in the equivalent, it would be a control
    // character and the file would be refused.
    ASSERT_EQ(tr_.Learning().Open(learnPath()), ST_OK);
    ASSERT_NE(tr_.Learning().Find("猫"), nullptr);
    EXPECT_EQ(*tr_.Learning().Find("猫"), "shamisen");
    JeSentence s;
    ASSERT_EQ(tr_.Translate("庭の猫。", s), ST_OK);
    EXPECT_EQ(s.units[wordOf(s, "猫")].English(), "shamisen");
}

TEST_F(JeWords, PartsOfSpeechOfAWord) {
    tr_.Learning().enabled = false;
    JeSentence s;
    ASSERT_EQ(tr_.Translate("ケーブルを接続する。", s), ST_OK);
    int v = wordOf(s, "接続");
    std::vector<std::string> names;
    ASSERT_EQ(tr_.PartsOfSpeech(s, v, names), ST_OK);
    // The order gives the index for SetPartOfSpeech: 0 is the verb, 1 the noun.
    EXPECT_EQ(names, (std::vector<std::string>{"動詞", "名詞"}));
    ASSERT_EQ(tr_.SetPartOfSpeech(s, v, 1), ST_OK);
    EXPECT_EQ(s.units[v].posName, "名詞");
    EXPECT_EQ(s.units[v].English(), "connection");
    EXPECT_EQ(tr_.SetPartOfSpeech(s, v, 5), ST_BAD_ARG);
    EXPECT_EQ(tr_.PartsOfSpeech(s, 99, names), ST_BAD_ARG);
}

TEST_F(JeWords, RefusesTextThatIsNotShiftJisAndWorksOnlyWhenOpen) {
    JeSentence s;
    // 0x82 opens a two-byte Shift-JIS character whose second byte is absent here.
    EXPECT_EQ(tr_.Translate("\x82", s), ST_BAD_ARG);
    JeTranslator closed;
    EXPECT_EQ(closed.Translate("猫", s), ST_NOT_INITIALISED);
    EXPECT_EQ(closed.Open("/nonexistent"), ST_FILE_OPEN);
}

}  // namespace
