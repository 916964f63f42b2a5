// Tests of the server's sentence separator: its full-stop test, the
// directive, the buffers and English splitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "editor/sepa/sepa_core.h"
#include "editor/sepa/sepaword.h"
#include "platform/status.h"
#include "server/sepa/sep_separate.h"

namespace {

class SepSeparate : public ::testing::Test {
protected:
    void SetUp() override { sep_reset(); }
    void TearDown() override { sep_reset(); }

    static std::string Separate(const std::string& text, int* status = nullptr) {
        std::vector<char> buf(text.begin(), text.end());
        buf.resize(3 * text.size() + 64);
        int length = -1;
        const int r = sep_separate(buf.data(), int(buf.size()), &length);
        if (status)
            *status = r;
        EXPECT_EQ(length, buf[0] ? int(std::string(buf.data()).size()) + 1 : 0);
        return buf.data();
    }
};

TEST(SepEndsSentence, AbbreviationTable) {
    struct Row {
        const char* word;
        int next;
        bool ends;
    } rows[] = {
        {"a.", SC_LOWER, true},
        {"pen.", SC_BLANK, true},
        {"pen.", SC_KANJI, true},
        {"pen.", SC_LINK_OPEN, true},
        {"pen.", SC_LOWER, false},
        {"Mrs.", SC_UPPER, false},
        {"Prof.", SC_UPPER, false},
        {"Corp.", SC_UPPER, true},
        {"Corp.", SC_DIGIT, false},
        {"i.e.", SC_UPPER, false},
        {"e.g.", SC_DIGIT, false},
        {"etc.", SC_UPPER, true},
        {"abcd.", SC_DIGIT, true},
        {"No.", SC_UPPER, false},
        {"Dr.", SC_UPPER, false},
        {"Mr.", SC_UPPER, false},
        {"Mt.", SC_UPPER, false},
        {"Hi.", SC_UPPER, true},
        {"Dr.", SC_DIGIT, false},
        {"cm.", SC_UPPER, true},
        {"Inside.", SC_UPPER, true},
        // An opening bracket or quote before the word changes nothing.
        {"(e.g.", SC_UPPER, false},
        {"(i.e.", SC_UPPER, false},
        {"\"Mr.", SC_UPPER, false},
        {"(etc.", SC_UPPER, true},
        {"(pen.", SC_LOWER, false},
        {"(", SC_UPPER, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(sep_ends_sentence(r.word, int(std::string(r.word).size()), r.next), r.ends)
            << r.word << " before class " << r.next;
}

TEST_F(SepSeparate, EnglishIsCutIntoSentences) {
    // Wrapped English lines join; Japanese and symbol lines stay verbatim.
    EXPECT_EQ(Separate("0Mrs. Jones met a young doctor at the\n0station. They talked. No. 5 was "
                       "next, i.e. the last one.\n0日本語の行\n0----\n"),
              " PMrs. Jones met a young doctor at the station.\n  They talked.\n  No. 5 was next, "
              "i.e. the last one.\niP日本語の行\niP----\n");
    // An abbreviation after an opening bracket ends no sentence before a capital.
    EXPECT_EQ(Separate("0Some file systems (e.g. NFS) do not support locks.\n"),
              " PSome file systems (e.g. NFS) do not support locks.\n");
    // A title before a name stays with it.
    EXPECT_EQ(Separate("0Mr. Smith climbed Mt. Fuji. He was tired.\n"),
              " PMr. Smith climbed Mt. Fuji.\n  He was tired.\n");
    // A title-case line is a heading; the unit after it is marked too.
    EXPECT_EQ(Separate("0Results and Discussion:\n0We found it.\n"),
              "TPResults and Discussion:\nTPWe found it.\n");
    // The claim rule applies to every text.
    EXPECT_EQ(Separate("0We claim:\n01. A device.\n"), " PWe claim:\nCP1.\nCSA device.\n");
}

TEST_F(SepSeparate, NullAndDirective) {
    int length = 7;
    EXPECT_EQ(sep_separate(nullptr, 100, &length), 0);
    EXPECT_EQ(length, 0);

    std::string directive = "0%define sepaword%\n";
    for (int i = 0; i < 25; ++i)
        directive += "0w" + std::to_string(i) + "x|\n";
    EXPECT_EQ(Separate(directive), "");
    const std::string units = Separate("0a w0x b w19x c w20x d\n");
    EXPECT_EQ(units, " Pa w0x\n  b w19x\n  c w20x d\n");
}

TEST_F(SepSeparate, DirectivesOfTheServerAndTheEditorAreApart) {
    sepaword_reset();
    std::string directive = "0%define sepaword%\n0b\n";
    EXPECT_EQ(Separate(directive), "");
    EXPECT_EQ(Separate("0a b c\n"), " Pa\n  b c\n");
    char out[64];
    ASSERT_EQ(sepaword_split("0日本 b c\n", sizeof out, out), 0);
    EXPECT_STREQ(out, " P日本 b c\n");
}

TEST_F(SepSeparate, BufferPathsAndCut) {
    for (size_t size : {2048u, 2049u, 9000u}) {
        std::string text = "0";
        while (text.size() + 12 < size)
            text += "Some words. ";
        text.resize(size - 1, 'x');
        text += "\n";
        const std::string units = Separate(text);
        EXPECT_EQ(units.substr(0, 13), " PSome words.") << size;
        EXPECT_EQ(units.back(), '\n') << size;
    }
    // A result longer than the room is cut behind its last whole unit.
    char small[64] = "0Rain fell today. Snow falls tomorrow. Wind blows later.\n";
    small[50] = '#';  // the byte behind the room: never written
    small[51] = 0;
    int length = 0;
    EXPECT_EQ(sep_separate(small, 50, &length), 1);
    EXPECT_STREQ(small, " PRain fell today.\n  Snow falls tomorrow.\n");
    EXPECT_EQ(length, 43);
    EXPECT_EQ(small[50], '#');

    // A text that is not terminated within the room is read only up to it.
    char unterminated[8] = {'0', 'a', '.', ' ', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(sep_separate(unterminated, 8, &length), 1);
    EXPECT_STREQ(unterminated, "LPa.\n");  // "a. " opens a list
    // So is a directive: its words end with the room.
    const std::string words = "0%define sepaword%\n0and\n0etc.";
    std::vector<char> directive(words.begin(), words.end());  // no NUL
    EXPECT_EQ(sep_separate(directive.data(), int(directive.size()), &length), 0);
    EXPECT_EQ(directive[0], 0);
    EXPECT_EQ(length, 0);
}

}  // namespace

namespace {

// Random bytes straight into the server's separator, with any room.
TEST_F(SepSeparate, RandomBytes) {
    std::mt19937 random(309);
    const std::string alphabet = " \t\n.!?:;,-\\[]()|0aZM\x81\x40\x82\xA0";
    for (int round = 0; round < 1000; ++round) {
        const size_t n = random() % 2000;
        const int room = 1 + int(random() % (2 * n + 8));
        std::vector<char> text(size_t(room) + 1, '#');
        for (size_t i = 0; i < n && i < size_t(room); ++i)
            text[i] = round % 2 ? char(1 + random() % 255) : alphabet[random() % alphabet.size()];
        text[std::min(n, size_t(room) - 1)] = 0;
        int length = 0;
        const int r = sep_separate(text.data(), room, &length);
        ASSERT_TRUE(r == 0 || r == 1);
        ASSERT_LE(length, room);
        ASSERT_EQ(text[size_t(room)], '#');
    }
}

}  // namespace
