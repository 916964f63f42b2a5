// Tests of jedesk's sentence separator: character classes, line
// classification, list openers, the full-stop test and whole blocks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/sepa/sepa_core.h"
#include "editor/sepa/sepaword.h"
#include "editor/variant/program_variant.h"
#include "platform/status.h"

namespace {

// Feeds text blocks to the sentence separator and compares the units it returns, flags included,
// as one string. The separator keeps context between calls, such as a heading just seen, running
// patent claims and user-defined words, so the fixture clears patent mode and resets that context
// around each test. Tests that call the classifiers directly need no fixture. The derived fixture
// runs the same checks under the other program variant, which changes which language is kept
// verbatim. Calls within one test build on each other unless a reset stands between them.
class Sepa : public ::testing::Test {
protected:
    void SetUp() override {
        sepaword_set_patent_mode(false);
        sepaword_reset();
    }
    // Runs even after a failed assertion, so a test that leaves patent mode on or claims running
    // does not change the result of the next one.
    void TearDown() override {
        sepaword_set_patent_mode(false);
        sepaword_reset();
    }
    // The units of `text` (lines each starting with their indent character).
    static std::string Split(const std::string& text) {
        // Each unit gains two flag characters and a newline, so the output can be longer than the
        // input. The extra 64 bytes cover very short texts.
        std::vector<char> out(3 * text.size() + 64);
        // A result of 0 means that all units fitted. There is no reset here, which lets a test
        // call Split several times to see what carries over from block to block.
        EXPECT_EQ(sepaword_split(text.c_str(), int(out.size()), out.data()), 0);
        return out.data();
    }
};

// Byte counts are those of the Shift-JIS encoding, two for a wide character. Both "" and a newline
// are SC_END, but only the newline has a byte to step over. Brackets add an index to a base class.
// For a link marker only its two bytes are counted, although the tag behind it decides between
// SC_LINK_OPEN and SC_LINK_END. A lead byte with nothing behind it counts as one byte, so a caller
// stepping by this count does not pass the terminator.
TEST(SepaClass, CharacterClasses) {
    struct Row {
        const char* text;
        int cls;
        int bytes;
    } rows[] = {
        {"", SC_END, 0},
        {"\n", SC_END, 1},
        {" ", SC_BLANK, 1},
        {"\t", SC_TAB, 1},
        {"7", SC_DIGIT, 1},
        {"Q", SC_UPPER, 1},
        {"q", SC_LOWER, 1},
        {".", SC_PERIOD, 1},
        {"=", SC_DASH, 1},
        {"*", SC_MARK, 1},
        {"%", SC_SYMBOL, 1},
        {"?", SC_STOP, 1},
        {"@", SC_OTHER, 1},
        {"{", SC_OPEN + 2, 1},
        {">", SC_CLOSE + 3, 1},
        {"　", SC_WIDE_SPACE, 2},
        {"５", SC_WIDE_DIGIT, 2},
        {"Ａ", SC_WIDE_UPPER, 2},
        {"ｚ", SC_WIDE_LOWER, 2},
        {"あ", SC_HIRAGANA, 2},
        {"ー", SC_KATAKANA, 2},
        {"ソ", SC_KATAKANA, 2},
        {"漢", SC_KANJI, 2},
        {"Ω", SC_KANJI, 2},
        {"、", SC_WIDE_COMMA, 2},
        {"．", SC_WIDE_PERIOD, 2},
        {"”", SC_WIDE_QUOTE + 3, 2},
        {"～", SC_WIDE_DASH, 2},
        {"・", SC_MIDDLE_DOT, 2},
        {"※", SC_LIST_SYMBOL, 2},
        {"。", SC_WIDE_STOP, 2},
        {"〒", SC_WIDE_OTHER, 2},
        {"「", SC_WIDE_OPEN + 6, 2},
        {"】", SC_WIDE_CLOSE + 8, 2},
        {"\\[<a>", SC_LINK_OPEN, 2},
        {"\\[</A>\\]", SC_LINK_END, 2},
        {"\\]", SC_LINK_CLOSE, 2},
        {"\\|", SC_LINK_BAR, 2},
        {"\\x", SC_LINK_OTHER, 2},
        {"\\", SC_OTHER, 1},
        {"\x81", SC_WIDE_OTHER, 1},
    };
    for (const Row& r : rows) {
        // Starts at a value that no row expects, so a call that leaves the count unset fails even
        // in the row for "".
        int bytes = -1;
        EXPECT_EQ(sepa_char_class(r.text, &bytes), r.cls) << r.text;
        EXPECT_EQ(bytes, r.bytes) << r.text;
    }
}

// The whole mask is compared, so an extra bit fails as well as an absent one. Zero is a real
// result: "Windowsの設定" has both Latin letters and Japanese and is neither kind of line. Wide
// letters act the same way, but wide digits alone leave a line Japanese.
TEST(SepaClass, LineClassification) {
    struct Row {
        const char* line;
        int bits;
    } rows[] = {
        {"12 345 -- 678", SEPA_NO_LETTERS},
        {"the cat sat on the mat", SEPA_ENGLISH},
        {"the cat sat, on the mat.", SEPA_ENGLISH_MIXED},
        {"Results and Discussion", SEPA_ENGLISH | SEPA_HEADING},
        {"INTRODUCTION", SEPA_ENGLISH | SEPA_HEADING},
        {"This is a plain sentence of text.", SEPA_ENGLISH_MIXED},
        {"日本語の文です。", SEPA_JAPANESE},
        {"「１２３」", SEPA_JAPANESE},
        {"Windowsの設定", 0},
        {"ＡＢＣの設定", 0},
        // Link markers and what they enclose do not count.
        {"\\[<a href=\"x\">\\]日本\\[</a>\\]", SEPA_JAPANESE},
        {"\\[&amp;\\] 123", SEPA_NO_LETTERS},
    };
    for (const Row& r : rows)
        EXPECT_EQ(sepa_classify_line(r.line), r.bits) << r.line;
}

// The length is in bytes and leaves out the gap that follows: "12." before a TAB gives 3, "（２）"
// gives 6, and "●―――" gives 2 + 6 = 8. Zero means that no opener was found. A number directly
// followed by text, as in "1.はじめに", counts only while claims are running.
TEST(SepaClass, ListOpeners) {
    SepaState plain{};
    SepaState claims{};
    claims.patent = claims.inClaims = true;
    const SepaRules rules{ends_sentence, false, true};
    struct Row {
        const char* line;
        const SepaState& state;
        int length;
    } rows[] = {
        {"1. はじめに", plain, 2},    {"12.\tはじめに", plain, 3}, {"1.　はじめに", plain, 2},
        {"1.    はじめに", plain, 0},  // four blanks: a gap, not an opener
        {"1.はじめに", plain, 0},     {"1.はじめに", claims, 2},   {"(1) はじめに", plain, 3},
        {"（２）はじめに", plain, 6}, {"3a) 項目", plain, 3},      {"ab) 項目", plain, 0},
        {"１．概要", plain, 0},       {"(株)山田商事", plain, 0},  {"（株）山田商事", plain, 0},
        {"$5 の本", plain, 0},        {"---- 区切り", plain, 4},   {"-- 区切り", plain, 0},
        {"・・・ 項目", plain, 6},    {"● 項目", plain, 0},        {"●――― 項目", plain, 8},
        {"本文", plain, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(sepa_opener_length(rules, r.state, r.line), r.length) << r.line;
}

// The decision needs both the word and the class of what follows it. "Fig." ends a sentence before
// a capital but not before a digit, "pen." does so before a capital but not before a small letter,
// and "Dr." does not even before a capital.
TEST(SepaClass, FullStopTest) {
    struct Row {
        const char* word;
        int next;
        bool ends;
    } rows[] = {
        {"pen.", SC_UPPER, true},      {"pen.", SC_LOWER, false},
        {"pen.", SC_END, true},        {"pen.", SC_BLANK, true},
        {"Dr.", SC_UPPER, false},      {"No.", SC_UPPER, true},
        {"Hi.", SC_LOWER, false},      {"Hi.", SC_UPPER, true},
        {"Mr.", SC_DIGIT, false},      {"etc.", SC_UPPER, true},
        {"Jan.", SC_DIGIT, false},     {"Jan.", SC_UPPER, false},
        {"Fig.", SC_DIGIT, false},     {"Fig.", SC_UPPER, true},
        {"Smith.", SC_KANJI, true},    {"U.S.", SC_UPPER, false},
        {"J.S.", SC_UPPER, false},     {"e.g.", SC_UPPER, false},
        {"approx.", SC_UPPER, false},  {"cf.", SC_UPPER, false},
        {"A.", SC_UPPER, false},       {"a.", SC_UPPER, true},
        {"1990.", SC_UPPER, true},     {"(see p.3).", SC_UPPER, true},
        {"3.5cm.", SC_UPPER, true},    {".NET.", SC_UPPER, false},
        {"\"Stop\".", SC_UPPER, true}, {"\"Stop\".", SC_DIGIT, false},
        {"東京Inc.", SC_UPPER, true},  {"Ph.D.", SC_UPPER, false},
    };
    // The length passed is in bytes and includes the full stop, so "東京Inc." counts as 8.
    for (const Row& r : rows)
        EXPECT_EQ(ends_sentence(r.word, int(std::string(r.word).size()), r.next), r.ends)
            << r.word << " before class " << r.next;
}

// The first character of each input line is its indent, so "01. はじめに" is item 1 and not 01. Each
// expected unit starts with two flags. In the first, i marks untranslated text, t an untranslated
// heading, T the unit after a heading and L a list opener. In the second, P starts a paragraph, S
// a tabular unit, and a blank continues the paragraph.
TEST_F(Sepa, Blocks) {
    struct Row {
        const char* name;
        std::string text;
        std::string units;
    } rows[] = {
        {"English sentences in a Japanese line are cut at the full stop",
         "0これは This is a pen. That is a book. です。\n",
         " Pこれは This is a pen.\n  That is a book.\n  です。\n"},
        {"an abbreviation, a month and a figure number do not cut",
         "0会議で Dr. Smith が Jan. 5 の Fig. 3 を示した。\n",
         " P会議で Dr. Smith が Jan. 5 の Fig. 3 を示した。\n"},
        {"a Japanese paragraph wrapped over three lines is one unit until 。",
         "0今日は天気が\n0よいので散歩に\n0行きます。明日も行く。\n",
         " P今日は天気がよいので散歩に行きます。\n  明日も行く。\n"},
        {"an English line is verbatim and untranslated; a TAB starts a tabular unit",
         "0日本語です。\n0Total price: 100 yen.  Tax\tincluded. Yes.\n",
         " P日本語です。\niPTotal price: 100 yen.  Tax\niSincluded.\ni Yes.\n"},
        {"a numbered line gives an opener unit and a tabular rest", "01. はじめに\n",
         "LP1.\n Sはじめに\n"},
        {"the company mark opens no list", "0(株)山田商事の製品です。\n",
         " P(株)山田商事の製品です。\n"},
        {"end marks before a closing quote or bracket continue the unit",
         "0彼は「はい。」と言った。（注意！）次へ。\n",
         " P彼は「はい。」と言った。\n  （注意！）次へ。\n"},
        {"a wide full stop between wide digits does not cut", "0値は１．５です．次．\n",
         " P値は１．５です．\n  次．\n"},
        {"a period before kana cuts; a closing link marker stays with its sentence",
         "0Ver.です。\\[<a href=\"x\">\\]リンク。\\[</a>\\]次です。\n",
         " PVer.\n  です。\n  \\[<a href=\"x\">\\]リンク。\\[</a>\\]\n  次です。\n"},
        {"five blanks and two wide spaces are tabular gaps", "0名前     山田　　住所\n",
         " P名前\n S山田\n S住所\n"},
        {"a bracketed run at a unit start is a unit of its own", "0(注)これは例です。\n",
         " P(注)\n  これは例です。\n"},
        {"a hyphenated word over a line end is joined", "0この inter-\n0national 規格\n",
         " Pこの international 規格\n"},
        {"a dash run after blanks inside a line starts a unit", "0項目 ---- 説明\n",
         " P項目\n  ---- 説明\n"},
        {"a heading is untranslated and marks the first unit after it",
         "0Results and Discussion\n0結果を示す。次に進む。\n",
         "tPResults and Discussion\nTP結果を示す。\n  次に進む。\n"},
        {"untranslated units lose their link markers", "0\\[<a href=\"x\">\\]home page\\[</a>\\]\n",
         "iP<a href=\"x\">home page</a>\n"},
        {"a symbol-only line stays verbatim", "0*****\n0本文。\n", "iP*****\n P本文。\n"},
        {"a blank line ends the paragraph", "0前の文\n\n0次の文\n", " P前の文\n P次の文\n"},
    };
    for (const Row& r : rows) {
        // Makes the rows independent of their order, since a heading or an open list in one row
        // could otherwise mark the first unit of the next.
        sepaword_reset();
        EXPECT_EQ(Split(r.text), r.units) << r.name;
    }
}

// An unfinished Japanese line is normally joined with the next, as the wrapped paragraph in Blocks
// shows. Here the first item has no 。, yet "2." still gets its own L unit.
TEST_F(Sepa, ListContextCarriesToTheNextLine) {
    // A line after a list item is looked at for an opener even when the
    // unit before it is still open.
    EXPECT_EQ(Split("01. 最初の項目\n02. 次の項目\n"), "LP1.\n S最初の項目\nLP2.\n S次の項目\n");
}

// The three calls must stay in this order with no reset between them. The first leaves the heading
// pending, the second uses it up on its first unit, and the third shows that it marks one unit
// only.
TEST_F(Sepa, HeadingCarriesIntoTheNextBlock) {
    EXPECT_EQ(Split("0INTRODUCTION\n"), "tPINTRODUCTION\n");
    EXPECT_EQ(Split("0本文です。\n"), "TP本文です。\n");
    EXPECT_EQ(Split("0本文です。\n"), " P本文です。\n");
}

TEST_F(Sepa, PatentClaims) {
    const std::string claims = "0明細書。\n0What is claimed is:\n01.装置。\n0方法。\n";
    // Without patent mode nothing changes.
    EXPECT_EQ(Split(claims), " P明細書。\niPWhat is claimed is:\n P1.\n  装置。\n P方法。\n");
    // The call above has already run the text through once, so its context is cleared before the
    // same text is split in patent mode.
    sepaword_reset();
    sepaword_set_patent_mode(true);
    // The C flag starts on the line after the claims phrase, not on the phrase itself. "1."
    // directly before kana is now a list opener with a tabular rest, where the plain run cut it as
    // a sentence end.
    EXPECT_EQ(Split(claims), " P明細書。\niPWhat is claimed is:\nCP1.\nCS装置。\nCP方法。\n");
    // Claims last for the import; a reset ends them.
    EXPECT_EQ(Split("0次。\n"), "CP次。\n");
    sepaword_reset();
    EXPECT_EQ(Split("0次。\n"), " P次。\n");
}

// ejdesk's import: English lines are translated units, Japanese lines kept.
class EnglishSepa : public Sepa {
protected:
    // The variant is a process-wide setting. It is chosen before the base setup so that the reset
    // already runs under it, and TearDown undoes both in reverse order so that later tests find
    // jedesk's rules again.
    void SetUp() override {
        set_program_variant(kEjdeskVariant);
        Sepa::SetUp();
    }
    void TearDown() override {
        Sepa::TearDown();
        set_program_variant(kJedeskVariant);
    }
};

// The roles are swapped against jedesk: Japanese lines get the i flag and a heading gets a capital
// T because it is translated. The gap rule differs too. Two blanks after "on." cut here, while
// jedesk's table keeps "yen.  Tax" in one unit.
TEST_F(EnglishSepa, Blocks) {
    struct Row {
        const char* name;
        std::string text;
        std::string units;
    } rows[] = {
        {"English sentences are cut at the full stop", "0Open the file. Then save it.\n",
         " POpen the file.\n  Then save it.\n"},
        {"a sentence wrapped over two lines is one unit",
         "0The editor keeps each sentence\n0beside its translation.\n",
         " PThe editor keeps each sentence beside its translation.\n"},
        {"abbreviations and a figure number do not cut",
         "0See Fig. 3 for the settings window, e.g. its options.\n",
         " PSee Fig. 3 for the settings window, e.g. its options.\n"},
        {"a Japanese line and a symbol line stay verbatim",
         "0Read this.\n0日本語の行です。\n0*****\n", " PRead this.\niP日本語の行です。\niP*****\n"},
        {"a question and an exclamation end a sentence",
         "0Is the printer connected? Restart it! Then continue printing.\n",
         " PIs the printer connected?\n  Restart it!\n  Then continue printing.\n"},
        {"two blanks after a full stop end the sentence whatever follows them",
         "0Turn tracing on.  --quiet turns it off.\n",
         " PTurn tracing on.\n  --quiet turns it off.\n"},
        {"one blank after a short word, before no capital, ends nothing",
         "0Turn tracing on. --quiet turns it off.\n", " PTurn tracing on. --quiet turns it off.\n"},
        {"a title-case heading is a translated heading unit; the next unit follows it",
         "0Getting Started\n0Install the program first.\n",
         "TPGetting Started\nTPInstall the program first.\n"},
    };
    for (const Row& r : rows) {
        sepaword_reset();
        EXPECT_EQ(Split(r.text), r.units) << r.name;
    }
}

// jedesk's company-mark rule keeps "(株)" at a line start with its sentence;
// ejdesk has no such rule and treats the mark as any bracketed run.
TEST_F(Sepa, CompanyMarkRuleIsJedesksOnly) {
    struct Row {
        const ProgramVariant* variant;
        const char* text;
        const char* units;
    } rows[] = {
        {&kJedeskVariant, "0(株)Yamada makes pens.\n", " P(株)Yamada makes pens.\n"},
        {&kEjdeskVariant, "0(株)Yamada makes pens.\n", " P(株)\n  Yamada makes pens.\n"},
    };
    for (const Row& r : rows) {
        // The variant is switched before the reset, in the same order as in the EnglishSepa setup.
        set_program_variant(*r.variant);
        sepaword_reset();
        EXPECT_EQ(Split(r.text), r.units) << r.variant->programName << ": " << r.text;
    }
    // The base TearDown does not restore the variant, so it is done here. The loop uses EXPECT and
    // not ASSERT because a fatal failure would return before this line.
    set_program_variant(kJedeskVariant);
}

TEST_F(Sepa, UserSeparatorWords) {
    int length = -1;
    // A writable array, because sepaword_format puts its result back into the same buffer. The
    // size passed is the room for that result.
    char directive[] = "0%define sepaword%\n0|ので|\n0しかし\n0||\n";
    EXPECT_EQ(sepaword_format(directive, sizeof directive, &length), 0);
    // A directive block gives no units and reports 0, whereas the length for ordinary text
    // includes the terminator.
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(directive, "");
    // "ので|" cuts after the word, "しかし" before it; a word at the unit's
    // start or right before its end does not cut.
    EXPECT_EQ(Split("0雨なので中止です。しかし明日は晴れるので\n"),
              " P雨なので\n  中止です。\n  しかし明日は晴れるので\n");
    EXPECT_EQ(sepaword_define("0plain text\n"), 0);
}

TEST_F(Sepa, DirectiveKeepsTwentyWordsAndBoundsThePool) {
    std::string text = "0%define sepaword%\n";
    for (int i = 0; i < 25; ++i)
        text += "0w" + std::to_string(i) + ",\n";
    ASSERT_EQ(sepaword_define(text.c_str()), 1);
    // The leading x keeps w0 away from the start of the unit, where a separator word does not cut.
    std::string line = "0x";
    for (int i = 0; i < 25; ++i)
        line += " w" + std::to_string(i) + ",";
    // English lines are kept, but the words still cut them: after w0..w19.
    const std::string units = Split(line + "\n");
    // Word 19 is the twentieth and last one kept, so it still ends a unit. Word 20 is not kept and
    // runs on into w21, which is why the search text includes the newline.
    EXPECT_NE(units.find("i w19,\n"), std::string::npos) << units;
    EXPECT_EQ(units.find("i w20,\n"), std::string::npos) << units;

    // A local word list, so the pool limit can be checked without touching the words the separator
    // itself uses.
    SepaWords words{};
    std::string longWords = "0%define sepaword%\n";
    for (int i = 0; i < 20; ++i)
        longWords += "0" + std::string(100, char('a' + i)) + "\n";
    ASSERT_TRUE(sepa_define_words(words, longWords.c_str()));
    // Ten words take 1010 bytes and an eleventh would need 1111, so the pool fills up before the
    // limit of twenty words is reached.
    EXPECT_EQ(words.count, 10);  // 10 words of 101 bytes fill the 1023-byte pool
}

TEST_F(Sepa, LongUnitsAreCutAfterTheLastComma) {
    std::string body;
    // Stops at 92 repeats, 1104 bytes, which is more than one unit can hold. The last comma within
    // 1023 bytes ends at 85 * 12 = 1020.
    while (body.size() < 1100)
        body += "あいうえお、";  // 12 bytes
    const std::string units = Split("0" + body + "\n");
    ASSERT_EQ(units.substr(0, 2), " P");
    const size_t first = units.find('\n');
    // The position of the newline includes the two flag characters, so they are subtracted to get
    // the length of the text.
    EXPECT_LE(first - 2, 1023u);
    EXPECT_EQ(units.substr(first - 2, 2), "、");
    EXPECT_EQ(units.substr(first + 1, 2), "  ");
    // Nothing is lost.
    std::string joined;
    // Takes the two flags and the newline off each unit and joins the rest. It relies on the last
    // unit ending in a newline, since the next start is computed from its position.
    for (size_t at = 0; at < units.size();) {
        const size_t end = units.find('\n', at);
        joined += units.substr(at + 2, end - at - 2);
        at = end + 1;
    }
    EXPECT_EQ(joined, body);

    // Without comma or blank the unit is cut where it stands, between characters.
    const std::string kana(1100, 'x');
    const std::string cut = Split("0漢" + kana + "\n");
    // The kanji takes 2 bytes and 1021 single-byte letters follow it, so the limit of 1023 is
    // reached exactly. The other 2 are the flags.
    EXPECT_EQ(cut.find('\n'), 2u + 1023u);
}

TEST_F(Sepa, FormatReportsUnitsThatDoNotFit) {
    char text[64] = "0一つ目。二つ目。三つ目。四つ目。\n";
    int length = 0;
    // Each unit takes 2 + 8 + 1 = 11 bytes. Three units and the terminator need 34 of the 40
    // bytes, and a fourth would need 45. The result 1 reports the cut, and the buffer keeps whole
    // units only.
    EXPECT_EQ(sepaword_format(text, 40, &length), 1);
    EXPECT_STREQ(text, " P一つ目。\n  二つ目。\n  三つ目。\n");
    EXPECT_EQ(length, int(std::string(text).size()) + 1);

    char fits[128] = "0一つ目。二つ目。\n";
    EXPECT_EQ(sepaword_format(fits, sizeof fits, &length), 0);
    EXPECT_STREQ(fits, " P一つ目。\n  二つ目。\n");
}

TEST_F(Sepa, OutputAreaFull) {
    char out[16];
    // One unit and its terminator take 12 of the 16 bytes. The second would need 23, so it is left
    // out whole and not cut short.
    EXPECT_EQ(sepaword_split("0一つ目。二つ目。\n", sizeof out, out), 1);
    EXPECT_STREQ(out, " P一つ目。\n");
    EXPECT_EQ(sepaword_split("0一つ目。\n", 0, out), 1);
}

}  // namespace

namespace {

// Random bytes, not shaped as lines, straight into the separator with any
// room: no sanitizer report, output always terminated inside its room.
TEST_F(Sepa, RandomBytes) {
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(109);
    const std::string alphabet = " \t\n.!?:;,-*\\[]()<>|0aZ%\x81\x40\x81\x42\x82\xA0";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const size_t n = random() % 2500;
        for (size_t i = 0; i < n; ++i) {
            // Odd rounds draw from all byte values. Even rounds draw from characters the separator
            // reacts to, one byte at a time, so lead bytes often land without a fitting trail
            // byte.
            const char c = round % 2 ? char(random() % 256) : alphabet[random() % alphabet.size()];
            // A zero byte would end the C string early and hide the rest of the text.
            if (c)
                text += c;
        }
        // Sends some rounds down the directive path. Nothing is reset between rounds, so the
        // context of earlier rounds carries into later ones.
        if (round % 7 == 0)
            text = "0%define sepaword%\n0" + text;
        sepaword_set_patent_mode(round % 3 == 0);
        const int room = int(random() % (3 * n + 8));
        // One byte more than the room that is passed on. It holds a marker value that must still
        // be there after the call.
        std::vector<char> out(size_t(room) + 1, '\x7F');
        const int r = sepaword_split(text.c_str(), room, out.data());
        ASSERT_TRUE(r == 0 || r == 1);
        // With a room of zero there is no place for a terminator, so the output cannot be read as
        // a string.
        if (room > 0) {
            ASSERT_LT(std::string(out.data()).size(), size_t(room));
        }
        ASSERT_EQ(out[size_t(room)], '\x7F');  // nothing written past the room
        // Gives the same bytes to the directive parser directly. Its result does not matter here,
        // only that it copes with the input.
        sepaword_define(text.c_str());
    }
}

}  // namespace
