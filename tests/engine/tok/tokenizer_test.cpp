// The tokenizer over the look-up and a small key dictionary: where words
// begin and end, what punctuation is looked up or taken silently, the
// possessive and sentence-final period readings, user-chosen spans, and what
// it reports for a word nothing reads and for a full buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "dict/equiv/choices.h"
#include "dict/records/engine_tables.h"
#include "dict/records/record.h"
#include "source_doubles.h"
#include "tok_fixture.h"

namespace {

const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);

const Lexicon LEXICON = {
    {"\"", {"+sym"}},
    {"hello", {"+nous"}},
    {",", {"+cma"}},
    {"he", {"+pn1s"}},
    {"said", {"+vt1c"}},
    {".", {"+prd"}},
    {"and", {"+cco"}},
    {"--", {"+hyp"}},
    {"well", {"+av1"}},
    {"known", {"+pt1"}},
    {"well-known", {"+adj"}},
    {"John", {"+nous"}},
    {"is", {"+bevs"}},
    {"has", {"+havs"}},
    {"cat", {"+nous"}},
    {"cats", {"+noup"}},
    {"the", {"+ar2"}},
    {"boys", {"+noup"}},
    {"toys", {"+noup"}},
    {"I", {"+pn1s"}},
    {"saw", {"+vt1c"}},
    {"Dr.", {"+nous"}},
    {"(", {"+prl"}},
    {")", {"+prr"}},
    {"etc.", {"+nads"}},
    {"a", {"+ar4"}},
    {"May", {"+nams"}},
    {"b", {"+nous"}},
    {"U.S. Army", {"+nous"}},
    {"let", {"+it1"}},
    {"us", {"+pn1p"}},
    {"outlet", {"+nous"}},
    // Words that name programs in documentation.
    {"make", {"+it1", "@nous"}},
    {"new", {"+adj"}},
    {"command", {"+nous"}},
    {"utility", {"+nous"}},
    {"shell", {"+nous"}},
    {"shell command", {"+nous"}},
    {"run", {"+it1"}},
    {"printed", {"+pt1"}},
    {"option", {"+nous"}},
    {"CAT", {"+nous"}},
    {"less", {"+av1", "@adj"}},
    {"command line", {"+nous"}},
    {"command-line", {"+adj"}},
};

class TokenizerTest : public TokFixture {
protected:
    void SetUp() override {
        TokFixture::SetUp();
        keys(LEXICON);
    }
};

TEST_F(TokenizerTest, WordsAndPunctuation) {
    struct Case {
        const char* text;
        uint32_t options;
        int sentenceStart;
        Tokens expected;
    } cases[] = {
        // The opening quote is looked up and makes the next word sentence-initial
        // (so "Hello" finds "hello"); the closing quote is taken without a record.
        {"\"Hello,\" he said.",
         0,
         1,
         {"0:1 +sym 8000", "1:5 +nous 8000", "6:1 +cma", "9:2 +pn1s", "12:4 +vt1c", "16:1 +prd"}},
        {"'hello' he", 0, 0, {"1:5 +nous 8000", "8:2 +pn1s"}},
        {"''hello'' he", 0, 0, {"2:5 +nous 8000", "10:2 +pn1s"}},
        // Typeset text's quotes (two bytes each) as the plain ones; a right
        // single quote closes only an open single quotation.
        {"“Hello,” he said.",
         0,
         1,
         {"2:5 +nous 8000", "7:1 +cma", "11:2 +pn1s", "14:4 +vt1c", "18:1 +prd"}},
        {"‘hello’ he", 0, 0, {"2:5 +nous 8000", "10:2 +pn1s"}},
        {"he said “hello”", 0, 0, {"0:2 +pn1s", "3:4 +vt1c", "10:5 +nous 8000"}},
        // A period or comma followed by a digit stays in the number.
        {"3.14 and 1,000", LOOKUP_FALLBACK, 0, {"0:4 +numc 40", "5:3 +cco", "9:5 +numc 20"}},
        // Five hyphens are one piece; two between words are punctuation; one
        // inside a word stays in it.
        {"the ----- cat",
         LOOKUP_FALLBACK,
         0,
         {"0:3 +ar2", "4:5  namc 100", "4:5 =nouc 100", "10:3 +nous"}},
        {"well--known", 0, 0, {"0:4 +av1", "4:2 +hyp", "6:5 +pt1"}},
        {"a well-known cat", 0, 0, {"0:1 +ar4", "2:10 +adj", "13:3 +nous"}},
        // Possessives: copies over 's with 0x400 and 's read as is and, well
        // behind it, has;
        // a plural possessive apostrophe extends the word (0x200).
        {"John's cat", 0, 0, {"0:4 +nous", "0:6 +nous 400", "4:2 Xbevs", "4:2 &havs", "7:3 +nous"}},
        {"the boys' toys", 0, 0, {"0:3 +ar2", "4:5 +noup 200", "10:4 +noup"}},
        // After the word let, 's is us alone; a word that only ends in let
        // keeps is and has.
        {"Let's", 0, 1, {"0:3 +it1 8000", "0:5 +it1 8400", "3:2 +pn1p"}},
        {"outlet's", 0, 0, {"0:6 +nous", "0:8 +nous 400", "6:2 Xbevs", "6:2 &havs"}},
        // Typeset text writes the apostrophe as a right single quote (two
        // bytes): the same readings, over its bytes.
        {"John’s cat", 0, 0, {"0:4 +nous", "0:7 +nous 400", "4:3 Xbevs", "4:3 &havs", "8:3 +nous"}},
        {"the boys’ toys", 0, 0, {"0:3 +ar2", "4:6 +noup 200", "11:4 +noup"}},
        {"Let’s", 0, 1, {"0:3 +it1 8000", "0:6 +it1 8400", "3:3 +pn1p"}},
        // An abbreviation at the end: read without and with its period, and
        // the period read as punctuation.
        {"I saw Dr.",
         0,
         0,
         {"0:1 +pn1s", "0:1 *nouc", "2:3 +vt1c", "6:2 +nous", "6:3 +nous 40", "8:1 +prd"}},
        {"the cats.", 0, 0, {"0:3 +ar2", "4:4 +noup", "8:1 +prd"}},
        // Brackets: an opener is looked up; a closer before a delimiter is
        // punctuation; a matched pair inside a word stays in it.
        {"(a) b", 0, 0, {"0:1 +prl", "1:1 +ar4", "2:1 +prr", "4:1 +nous"}},
        {"f(x)y", LOOKUP_FALLBACK, 0, {"0:5  namc 100", "0:5 =nouc 100"}},
        {"  ", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int n = analyse(c.text, c.options, c.sentenceStart);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(n, int(c.expected.size()));
        if (n > 0) {
            EXPECT_EQ(start + end, 0);
        }
    }
}

// A lowercase word the text marks as a program's name (the ... command or
// utility, an option after it) reads as one name that stays as written; a
// word that can modify the noun, a compound over it, or the same word in
// other places keeps its readings.
TEST_F(TokenizerTest, LowercaseNamesMarkedByTheText) {
    const std::pair<const char*, Tokens> cases[] = {
        {"the make command", {"0:3 +ar2", "4:4  nouc 100", "9:7 +nous"}},
        {"the make utility", {"0:3 +ar2", "4:4  nouc 100", "9:7 +nous"}},
        {"run make -k", {"0:3 +it1", "4:4  nouc 100", "9:2  nouc 100"}},
        // An option followed by to is the verb's object, not the program's.
        {"make -k run", {"0:4  nouc 100", "5:2  nouc 100", "8:3 +it1"}},
        {"make -k to run",
         {"0:4 +it1", "0:4 @nous", "5:2  nouc 100", "8:2 +untc 100", "8:2 @nouc 100", "11:3 +it1"}},
        {"make a command", {"0:4 +it1", "0:4 @nous", "5:1 +ar4", "7:7 +nous"}},
        {"a make command", {"0:1 +ar4", "2:4 +it1", "2:4 @nous", "7:7 +nous"}},
        {"the new command", {"0:3 +ar2", "4:3 +adj", "8:7 +nous"}},
        {"the printed command", {"0:3 +ar2", "4:7 +pt1", "12:7 +nous"}},
        {"the shell command", {"0:3 +ar2", "4:5 +nous", "4:13 +nous", "10:7 +nous"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK);
        EXPECT_EQ(got, expected);
    }
}

// A sentence may open with a program's name: a lowercase statement whose
// first word, a singular noun or a base verb, comes before a finite verb, and
// a capitalised word that only describes (Less) before a verb of a singular
// subject. Elsewhere the words keep their readings.
TEST_F(TokenizerTest, NamesOpeningASentence) {
    const std::tuple<const char*, int, Tokens> cases[] = {
        {"make is new.", 1, {"0:4  nouc 8100", "5:2 +bevs", "8:3 +adj", "11:1 +prd"}},
        {"make is new", 1, {"0:4 +it1 8000", "0:4 @nous 8000", "5:2 +bevs", "8:3 +adj"}},
        {"make is new.", 0, {"0:4 +it1", "0:4 @nous", "5:2 +bevs", "8:3 +adj", "11:1 +prd"}},
        {"make the cat.",
         1,
         {"0:4 +it1 8000", "0:4 @nous 8000", "5:3 +ar2", "9:3 +nous", "12:1 +prd"}},
        {"Less has a cat.",
         1,
         {"0:4  nouc 8100", "5:3 +havs", "9:1 +ar4", "11:3 +nous", "14:1 +prd"}},
        {"Less is a cat.",
         1,
         {"0:4  nouc 8100", "5:2 +bevs", "8:1 +ar4", "10:3 +nous", "13:1 +prd"}},
        {"Less is new.",
         1,
         {"0:4 +av1 8000", "0:4 @adj 8000", "5:2 +bevs", "8:3 +adj", "11:1 +prd"}},
    };
    for (const auto& [text, start, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK, start);
        EXPECT_EQ(got, expected);
    }
}

// A dash or colon and a blank opening a help line is a list marker: the word
// after it still opens the sentence (not so in the middle of a sentence); so
// does the word after the end of an earlier sentence.
TEST_F(TokenizerTest, ListMarkerKeepsTheSentenceOpen) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"- make the cat", 1, "2:4 +it1 8000"},
        {": make the cat", 1, "2:4 +it1 8000"},
        {"- make the cat", 0, "2:4 +it1"},
        {"the cat - make the cat", 1, "10:4 +it1"},
        // A full stop or question mark and a blank inside the text end a
        // sentence too before a capital; a comma does not, nor a full
        // stop before a word in lower case.
        {"the cat.  Make the cat", 1, "10:4 +it1 8000"},
        {"the cat? Make the cat", 1, "9:4 +it1 8000"},
        {"the cat, make the cat", 1, "9:4 +it1"},
        {"the cat. make the cat", 1, "9:4 +it1"},
    };
    for (const auto& [text, start, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK, start);
        EXPECT_NE(std::find(got.begin(), got.end(), expected), got.end())
            << ::testing::PrintToString(got);
    }
}

// A command's option is one token in Latin letters, whatever follows its
// hyphens; a hyphen before a number or standing between words is not one.
TEST_F(TokenizerTest, OptionsAreWholeWords) {
    const std::pair<const char*, Tokens> cases[] = {
        {"the -k", {"0:3 +ar2", "4:2  nouc 100"}},
        {"the -xvf, --all.",
         {"0:3 +ar2", "4:4  nouc 100", "8:1 +cma", "10:5  nouc 100", "15:1 +prd"}},
        {"the --color=WHEN.", {"0:3 +ar2", "4:12  nouc 100", "16:1 +prd"}},
        // a path is one noun in Latin letters too
        {"the /etc/fstab.", {"0:3 +ar2", "4:10  nouc 110", "14:1 +prd"}},
        // an argument left to give, or optional, stays with its option
        {"the --image= option", {"0:3 +ar2", "4:8  nouc 100", "13:6 +nous"}},
        {"the --color[=WHEN].", {"0:3 +ar2", "4:14  nouc 100", "18:1 +prd"}},
        {"the --color=[WHEN].", {"0:3 +ar2", "4:14  nouc 100", "18:1 +prd"}},
        {"the -x, --long=N", {"0:3 +ar2", "4:2  nouc 100", "6:1 +cma", "8:8  nouc 100"}},
        {"the -0 option", {"0:3 +ar2", "4:2  nouc 100", "7:6 +nous"}},
        {"the -0 cat", {"0:3 +ar2", "4:2 +numc", "7:3 +nous"}},
        {"well-known", {"0:10 +adj"}},
        {"he -- and", {"0:2 +pn1s", "3:2 +hyp", "6:3 +cco"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK);
        EXPECT_EQ(got, expected);
    }
}

// An option's length takes its argument in each way help lines write one;
// an argument that is not closed, or a word joined after the option, makes
// no option.
TEST(OptionLength, TakesTheArgumentWhole) {
    const std::pair<const char*, int> cases[] = {
        {"--image=FILE", 12},
        {"--image=", 8},
        {"--image= x", 8},
        {"--color[=WHEN]", 14},
        {"--color=[WHEN]", 14},
        {"--color[=WHEN", 0},
        {"--color[=]", 0},
        {"--color=[]", 0},
        {"-o", 2},
        {"--max-depth=3.", 13},
        {"--image=FILE)", 12},
        {"--x=a|b", 0},
        // Options joined by a slash are one; a slash before anything else
        // makes none.
        {"-o/--output", 11},
        {"-o/--output=FILE.", 16},
        {"-o/", 0},
        {"-o/x", 0},
        {"-o/--", 0},
    };
    for (const auto& [text, length] : cases)
        EXPECT_EQ(tok_option_length(text, 0), length) << text;
}

// A file path that begins a word is one token up to the punctuation of its
// sentence, and so is a relative one whose last part is a file with its
// extension; a slash inside a word, a slash alone, words joined by slashes
// and a fraction are no path.
TEST(PathLength, TakesThePathWhole) {
    const std::tuple<const char*, int, int> cases[] = {
        {"/etc/fstab", 0, 10},
        {"/tmp.", 0, 4},
        {"~/.config/app,", 0, 13},
        {"./configure", 0, 11},
        {"../lib)", 0, 6},
        {"see /usr/bin:/bin;", 4, 13},
        {"/etc/*.conf", 0, 11},
        {"and/or", 3, 0},
        {"/ b", 0, 0},
        {"1/2", 1, 0},
        {"~user", 0, 0},
        {"(/dev/sda1)", 1, 9},
        {"/etc/fstab|x", 0, 0},
        {"'/etc/fstab'", 1, 10},
        {"X'01'/ALL", 5, 0},
        {"/etc/", 0, 5},
        {"/x.txt", 0, 6},
        {"doc/foo.txt.", 0, 11},
        {"debian/foo.install)", 0, 18},
        {"a/b.c/d", 0, 0},
        {"1.5/2.0", 0, 0},
        {"x doc/foo.txt", 2, 11},
        {"create/list/extract", 0, 0},
        {"a.txt/", 0, 0},
        // Below a variable's directory; a hidden file or an extension.
        {"$prefix/lib", 0, 11},
        {"$HOME/.config/app.", 0, 17},
        {"${HOME}/bin", 0, 11},
        {"$HOME", 0, 0},
        {"${HOME/bin", 0, 0},
        {"$1/bin", 0, 0},
        {".bashrc", 0, 7},
        {"the .user-privileged files", 4, 16},
        {"...", 0, 0},
        {"a .5", 2, 0},
    };
    for (const auto& [text, at, length] : cases)
        EXPECT_EQ(tok_path_length(text, at), length) << text;
}

// A footnote marker written solid after a word ends the word, which keeps its
// readings, and is one noun in Latin letters itself; brackets after a digit,
// around a word or not followed by a blank or punctuation are no marker. A
// name in brackets or braces that begins a word is one such noun too.
TEST_F(TokenizerTest, FootnoteMarkersAndBracketedNames) {
    const std::pair<const char*, Tokens> cases[] = {
        {"the cat[1].", {"0:3 +ar2", "4:3 +nous", "7:3  nouc 100", "10:1 +prd"}},
        {"the cat[12] and", {"0:3 +ar2", "4:3 +nous", "7:4  nouc 100", "12:3 +cco"}},
        {"the cats[3], and", {"0:3 +ar2", "4:4 +noup", "8:3  nouc 100", "11:1 +cma", "13:3 +cco"}},
        {"the {cat} and", {"0:3 +ar2", "4:5  nouc 100", "10:3 +cco"}},
        {"the [cat_2.x].", {"0:3 +ar2", "4:9  nouc 140", "13:1 +prd"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK);
        EXPECT_EQ(got, expected);
    }
    const std::tuple<const char*, int, int> lengths[] = {
        {"cat[1]", 3, 3},  {"cat[123])", 3, 5}, {"cat[1]x", 3, 0}, {"cat[1234]", 3, 0},
        {"cat[]", 3, 0},   {"a[x]", 1, 0},      {"a1[2]", 2, 0},   {"[1] cat", 0, 0},
        {"cat [1]", 4, 0}, {"cat[1", 3, 0},
    };
    for (const auto& [text, at, length] : lengths)
        EXPECT_EQ(tok_marker_length(text, at), length) << text;
    const std::tuple<const char*, int, int> names[] = {
        {"[options]", 0, 9},
        {"see {name}.", 4, 6},
        {"({a-b})", 1, 5},
        {"x[a]", 1, 0},
        {"[1]", 0, 0},
        {"[-v]", 0, 0},
        {"[a b]", 0, 0},
        {"[a}", 0, 0},
        {"{a}b", 0, 0},
        // Angle brackets hold an address too; brackets and braces do not.
        {"<file>", 0, 6},
        {"<https://example.org/a?b=c>.", 0, 27},
        {"<bug-x@gnu.org>,", 0, 15},
        {"[https://example.org/]", 0, 0},
        {"<a b>", 0, 0},
        {"a<b>", 1, 0},
    };
    for (const auto& [text, at, length] : names)
        EXPECT_EQ(tok_bracketed_name_length(text, at), length) << text;
}

// A hyphenated word the dictionary knows only as a modifier is also the noun
// its spaced form names (on the command-line); one whose spaced form is no
// noun keeps its readings alone.
TEST_F(TokenizerTest, HyphenatedModifiersAreAlsoTheirSpacedNoun) {
    const std::pair<const char*, Tokens> cases[] = {
        {"the command-line", {"0:3 +ar2", "4:12 +adj", "4:12 +nous"}},
        {"the command-line and", {"0:3 +ar2", "4:12 +adj", "4:12 +nous", "17:3 +cco"}},
        {"a well-known cat", {"0:1 +ar4", "2:10 +adj", "13:3 +nous"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK);
        EXPECT_EQ(got, expected);
    }
}

// A colon between a letter or digit and a letter joins one word (user:group);
// before a blank or a digit it is punctuation.
TEST_F(TokenizerTest, AColonBetweenLettersJoinsOneWord) {
    const std::pair<const char*, Tokens> cases[] = {
        {"the cat:b", {"0:3 +ar2", "4:5  namc 100", "4:5 =nouc 100"}},
        // (this lexicon has no colon: it is read as an unknown piece)
        {"the cat: b", {"0:3 +ar2", "4:3 +nous", "7:1  namc 100", "7:1 =nouc 100", "9:1 +nous"}},
        {"the cat:1",
         {"0:3 +ar2", "4:3 +nous", "7:1  namc 100", "7:1 =nouc 100", "8:1 +numc", "8:1  nadc"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK);
        EXPECT_EQ(got, expected);
    }
}

// A word in capitals that is an English word is a placeholder, a noun, unless
// it opens the sentence; with a plural marker it is a plural noun written
// without the marker, and an acronym with one is a name without it. A word
// the dictionaries know as written keeps their readings.
TEST_F(TokenizerTest, PlaceholdersInCapitals) {
    { std::ofstream(dir.file("loans.txt")) << "directory\nfile\nsource\n"; }
    tok_init_loans(dir.file("loans.txt").c_str());
    const std::tuple<const char*, int, Tokens> cases[] = {
        {"the FILE", 0, {"0:3 +ar2", "4:4  nouc 100"}},
        {"FILE and", 1, {"0:4  nouc 8100", "0:4 =adj 8100", "0:4 =av1 8100", "5:3 +cco"}},
        {"the IBM", 0, {"0:3 +ar2", "4:3  namc 100", "4:3 =nouc 100"}},
        {"the FILEs", 0, {"0:3 +ar2", "4:5  noup 100"}},
        {"the SOURCE(s) and DIRECTORY(ies)",
         0,
         {"0:3 +ar2", "4:9  noup 100", "14:3 +cco", "18:14  noup 100"}},
        {"the CDs", 0, {"0:3 +ar2", "4:3  namc 100"}},
        {"the CAT", 0, {"0:3 +ar2", "4:3 +nous"}},
    };
    for (const auto& [text, start, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK, start);
        EXPECT_EQ(got, expected);
    }
    tok_free_loans();
}

// A lower-case word with a plural marker is the word and its plural, their
// readings spanning the marker (a plural the dictionary lacks adds none).
TEST_F(TokenizerTest, LowerCaseWordsWithAPluralMarker) {
    const std::pair<const char*, Tokens> cases[] = {
        {"the cat(s)", {"0:3 +ar2", "4:6 +nous", "4:6 +noup"}},
        {"the cat(es) and", {"0:3 +ar2", "4:7 +nous", "12:3 +cco"}},
        {"the boy(s).", {"0:3 +ar2", "4:6 +untc 100", "4:6 @nouc 100", "4:6 +noup", "10:1 +prd"}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        analyse(text, LOOKUP_FALLBACK);
        EXPECT_EQ(got, expected);
    }
}

// "May 5, 1998" recognised as one date: the system dictionary's readings
// strictly inside it ("May") move five places down the prefix ladder; the
// learning dictionary's (kind 32) and the expression's own do not. (The
// number 1998 moves five for the learning dictionary's reading of the same
// span, which the look-up does; 1998 as a year moves further. The day 5 is
// also read as an hour.)
TEST_F(TokenizerTest, ReadingsInsideASpecialExpressionMoveDown) {
    fake_sources_install();
    fake_learning().keys = {{"1998", {code_of("+nous")}}};
    ASSERT_EQ(analyse("May 5, 1998"), 9);
    EXPECT_EQ(got, (Tokens{"0:3 $nams", "0:11 +nadc 20", "0:11 @nodc 20", "4:1 +numc", "4:1  nadc",
                           "5:1 +cma", "7:4 +nous", "7:4 $numc", "7:4 *nadc"}));
}

TEST_F(TokenizerTest, UserChosenSpanIsNotSplit) {
    eqv_set_current_unit(0);
    eqv_chosen_add(4, 9, 0, nullptr);
    ASSERT_EQ(analyse("the U.S. Army", 0, 0), 2);
    EXPECT_EQ(got, (Tokens{"0:3 +ar2", "4:9 +nous 40"}));
}

// An equivalent the user chose for a word gives that word its one reading
// (kind 7); the dictionary's readings of the same span are not looked up.
TEST_F(TokenizerTest, UserChosenEquivalentIsTheWordsReading) {
    uint8_t record[REC_MAX_SIZE] = {};
    const char* lines[] = {" nous:::: {猫}"};
    ASSERT_GT(dic_build_record("cat", 'Z', lines, 1, record, sizeof record), 0);
    eqv_set_current_unit(0);
    eqv_chosen_add(4, 3, 0x400 | uint32_t(code_of("+nous") >> 4) << 20, record);
    ASSERT_EQ(analyse("the cat"), 2);
    EXPECT_EQ(got, (Tokens{"0:3 +ar2", "4:3 !nous"}));
    EXPECT_EQ(storage[1].kind, 7);
}

// A nested segment "New York" at 4 is read as one piece, as a noun (0x1000)
// or looked up whole (0x2000).
uint16_t g_segmentFlags = 0;
const EngUnitSource SEGMENTS = {
    [](const char*, LookupRequest* c) {
        if (c->start != 4)
            return 0;
        c->firstLength = 8;
        c->tokenFlags |= g_segmentFlags;
        return 1;
    },
    [](int position) { return position < 4 ? 4 : 16; },
    [](const char*, LookupRequest* c, TokenBuffer* tokens) {
        TokenRecord t{uint16_t(c->start), c->firstLength, code_of("+nams"), 0, 2, 1, 0, 0};
        return tok_append(tokens, t) ? 1 : -1002;
    },
};

TEST_F(TokenizerTest, NestedSegmentIsOnePiece) {
    eng_set_unit_source(&SEGMENTS);
    g_segmentFlags = TOKEN_SEGMENT_NOUN;
    ASSERT_EQ(analyse("the New York cat"), 3);
    EXPECT_EQ(got, (Tokens{"0:3 +ar2", "4:8 !nouc 1100", "13:3 +nous"}));
    g_segmentFlags = TOKEN_SEGMENT_WHOLE;
    ASSERT_EQ(analyse("the New York cat"), 3);
    EXPECT_EQ(got, (Tokens{"0:3 +ar2", "4:8 +nams", "13:3 +nous"}));
}

// With a part-of-speech table in which abbreviations (nad) keep their period,
// "etc." at the end is read with its period only, and the period is not
// read again as punctuation.
TEST_F(TokenizerTest, PeriodKeepingNameKeepsItsPeriod) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/pos/pos.def");
    std::stringstream source;
    source << in.rdbuf();
    std::string def = source.str();
    const std::string line = "name nad N  0x04";
    ASSERT_NE(def.find(line), std::string::npos);
    def.replace(def.find(line), line.size(), "name nad N  0x05");
    std::ofstream(dir.file("pos.def")) << def;
    std::string command = std::string(SUITE_TOOLS_DIR) + "/tablec pos " + dir.file("pos.def") +
                          " " + dir.file("rules.gtb") + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(pos_load_groups(dir.file("rules.gtb").c_str()), 0);
    int n = analyse("the cat etc.");
    ASSERT_EQ(pos_load_groups((std::string(SUITE_STAGE_DIR) + "/sys/rules.gtb").c_str()), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(got, (Tokens{"0:3 +ar2", "4:3 +nous", "8:4 +nads 40"}));
    // With the staged table the reading is also cut before the period.
    EXPECT_EQ(analyse("the cat etc."), 5);
    EXPECT_EQ(got, (Tokens{"0:3 +ar2", "4:3 +nous", "8:3 +nads", "8:4 +nads 40", "11:1 +prd"}));
}

TEST_F(TokenizerTest, UnreadableWordEndsTheCallWithItsPlace) {
    struct Case {
        const char* text;
        int start, length;
    } cases[] = {{"the blorf cat", 4, 5}, {"blorf", 0, 5}, {"the cat blorf.", 8, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(analyse(c.text), 0);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.length);
    }
}

TEST_F(TokenizerTest, NothingToReadReportsThePosition) {
    start = 5;
    end = 3;
    EXPECT_EQ(tok_analyse("the cat", storage, capacity, &start, &end, 0, 0), 0);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 0);
}

TEST_F(TokenizerTest, FullBufferIsAStatus) {
    // Room for two records: the third word's look-up, and a possessive copy
    // that does not fit, fail with -1002 instead of losing readings.
    capacity = 2 * sizeof(TokenRecord);
    EXPECT_EQ(analyse("the cat is"), -1002);
    capacity = 1 * sizeof(TokenRecord);
    EXPECT_EQ(analyse("John's"), -1002);
}

// Random texts of the characters the tables treat specially, double-byte
// characters and a lead byte cut off at the end: every call ends with records
// in start order inside the text, a word it could not read, or a status of
// the look-up.
TEST_F(TokenizerTest, AnyTextEndsCleanly) {
    static const char* const pieces[] = {
        "a",  "the", "cat", "John",     " ",        "  ",       "'",   "''",   "`",
        "\"", "-",   "--",  "-----",    "/",        ".",        "...", ",",    "?!",
        ":",  ";",   "(",   ")",        "[",        "]",        "{",   "}",    "s",
        "'s", "3",   "1,0", "\x81\x40", "\x83\x5C", "\x95\x5C", "\t",  "etc.", "|",
    };
    uint32_t seed = 7;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        seed = seed * 1103515245u + 12345u;
        int words = int(seed >> 16) % 12 + 1;
        for (int w = 0; w < words; ++w) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % (sizeof pieces / sizeof pieces[0])];
        }
        if (round % 7 == 0)
            text += '\x81';  // a lead byte without its trail byte
        SCOPED_TRACE(text);
        for (uint32_t options : {0u, uint32_t(LOOKUP_FALLBACK)}) {
            int n = analyse(text.c_str(), options, round & 1);
            if (n < 0) {
                EXPECT_EQ(n, -1003);
                continue;
            }
            for (int i = 0; i < n; ++i) {
                EXPECT_LE(storage[i].start + storage[i].length, int(text.size()));
                if (i > 0) {
                    EXPECT_GE(storage[i].start, storage[i - 1].start);
                }
            }
            if (n == 0) {
                EXPECT_LE(start + end, int(text.size()));
            }
        }
    }
}

TEST_F(TokenizerTest, BadArgumentsAreRefused) {
    start = -1;
    end = 3;
    EXPECT_EQ(tok_analyse("the", storage, capacity, &start, &end, 0, 0), -1001);
    EXPECT_EQ(tok_analyse(nullptr, storage, capacity, &start, &end, 0, 0), -1001);
}

// Headings and signatures in title case are told from sentences and from
// lines that merely hold names.
TEST(TitleCase, TellsHeadingsFromSentences) {
    const struct {
        const char* text;
        bool title;
    } cases[] = {
        {"A Notice to Our Readers", true},
        {"The Staff of the City Library", true},
        {"Thank You", true},
        {"Vim", false},                         // one word: a name as likely
        {"Mary lives in Kobe", false},          // a lower-case word of content
        {"Please Read This Notice.", false},    // a sentence's final point
        {"Is This the Right Version?", false},  // a question
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tok_title_case(c.text, int(std::strlen(c.text))), c.title) << c.text;
}

}  // namespace

// The suffix list: fields split by blanks, the Japanese converted to
// Shift-JIS, comments and malformed lines skipped, the Japanese after a number
// optional; a missing file leaves the list empty.
TEST_F(TokenizerTest, SuffixListReadsItsLines) {
    {
        // The file is UTF-8 whatever the execution character set.
        const char8_t lines[] =
            u8"# comment line\n"
            u8"aware  O  対応の   # trailing comment\n"
            u8"based\tO\tベースの\t始まりの\n"
            u8"short  O\n"
            u8"wrong  OO 対応の\n"
            u8"\n";
        std::ofstream(dir.file("suffixes.txt")) << reinterpret_cast<const char*>(lines);
    }
    tok_init_suffixes(dir.file("suffixes.txt").c_str());
    const TokSuffix* aware = tok_find_suffix("aware");
    ASSERT_NE(aware, nullptr);
    EXPECT_EQ(aware->letter, 'O');
    EXPECT_EQ(aware->japanese, "対応の");
    EXPECT_EQ(aware->afterNumber, "");
    const TokSuffix* based = tok_find_suffix("based");
    ASSERT_NE(based, nullptr);
    EXPECT_EQ(based->afterNumber, "始まりの");
    EXPECT_EQ(tok_find_suffix("short"), nullptr);
    EXPECT_EQ(tok_find_suffix("wrong"), nullptr);
    EXPECT_EQ(tok_find_suffix("comment"), nullptr);
    tok_init_suffixes(dir.file("missing.txt").c_str());
    EXPECT_EQ(tok_find_suffix("aware"), nullptr);
    tok_free_suffixes();
}

// The unit list: the Japanese converted to Shift-JIS, comments and lines
// short of a field skipped; a missing file leaves the list empty.
TEST_F(TokenizerTest, UnitListReadsItsLines) {
    {
        const char8_t lines[] =
            u8"# comment line\n"
            u8"s     秒   # trailing comment\n"
            u8"min\t分\n"
            u8"h\n"
            u8"\n";
        std::ofstream(dir.file("units.txt")) << reinterpret_cast<const char*>(lines);
    }
    tok_init_units(dir.file("units.txt").c_str());
    EXPECT_EQ(tok_find_unit("s"), "秒");
    EXPECT_EQ(tok_find_unit("min"), "分");
    EXPECT_EQ(tok_find_unit("h"), "");
    EXPECT_EQ(tok_find_unit("comment"), "");
    EXPECT_EQ(tok_find_unit(""), "");
    tok_init_units(dir.file("missing.txt").c_str());
    EXPECT_EQ(tok_find_unit("s"), "");
    tok_free_units();
}

// The list of short forms: lines of lower-case letters, comments and other
// forms skipped. A word is a name made of them when it is wholly a run of
// them, cut anywhere (tempdir, srcdirs); a letter left over, a capital, a
// word past 24 letters or a missing list makes none, and a long run is
// answered at once.
TEST_F(TokenizerTest, AbbreviationListNamesWordsMadeOfItsForms) {
    std::ofstream(dir.file("abbreviations.txt")) << "# comment line\n"
                                                    "tmp\ntemp  # trailing comment\n"
                                                    "dir\ndirs\nsrc\nargv\nfile\n"
                                                    "Dir\nsrc2\n";
    tok_init_abbreviations(dir.file("abbreviations.txt").c_str());
    struct Case {
        const char* word;
        bool name;
    };
    const Case cases[] = {
        {"tempdir", true},
        {"tmpfile", true},
        {"srcdirs", true},
        {"argv", true},
        {"tempdirx", false},
        {"tempDir", false},
        {"src2", false},
        {"comment", false},
        {"", false},
        {"dirdirdirdirdirdirdirdir", true},
        {"dirdirdirdirdirdirdirdirs", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tok_abbreviation_compound(c.word), c.name) << c.word;
    EXPECT_FALSE(tok_abbreviation_compound(std::string(10000, 'd')));
    tok_init_abbreviations(dir.file("missing.txt").c_str());
    EXPECT_FALSE(tok_abbreviation_compound("tempdir"));
    tok_free_abbreviations();
}
