// Readings made on the fly: the unknown-word entry lists (suffix tables,
// letter classes, a following period), the fallback chain's steps and their
// option bits, the number entries with their counters, and the entries of
// special-expression categories.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "dict/entry/layout.h"
#include "dict/lookup/lexical.h"
#include "dict/pos/cname.h"
#include "dict/records/engine_tables.h"
#include "dict/records/keycmp.h"
#include "dict/records/record.h"
#include "tok_fixture.h"

namespace onthefly_test {

const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);

const Lexicon LEXICON = {
    {"km", {"+untc"}},        {"kg", {"+nous"}}, {"color", {"+nous"}},
    {"do", {"+dov", "+aux"}}, {"not", {"+av1"}}, {"cats", {"+noup"}},
};

// The senses of a token's record: "equivalent" and, after a blank, the
// features of its case slots.
Tokens senses(const TokenRecord& t) {
    uint8_t* record = nullptr;
    Tokens out;
    if (dic_get_record(t.kind, t.id, &record) != 0)
        return out;
    RecordView v;
    rec_view(record, &v);
    RecordHeader h = rec_header(record);
    for (int i = 0; i < h.senseCount; ++i) {
        SenseRecord s;
        ent_get_sense(v.senses + i * REC_SENSE_SIZE, &s);
        std::string line = v.pool + s.equivalent;
        for (int k = 0; k < s.caseCount; ++k) {
            CaseSlot c;
            ent_get_case(v.cases + (s.firstCase + k) * REC_CASE_SIZE, &c);
            int first = c.firstList + (c.word & 15);
            for (int f = 0; f < (c.feature & 15); ++f) {
                const char* name = cname_name(rec_get_list(v.list, first + f));
                line += std::string(" ") + (name ? name : "?");
            }
        }
        out.push_back(line);
    }
    return out;
}

class OnTheFlyTest : public TokFixture {
protected:
    void SetUp() override {
        TokFixture::SetUp();
        keys(LEXICON);
    }
};

TEST_F(OnTheFlyTest, UnknownWordEntriesBySuffixAndLetters) {
    struct Case {
        const char* text;
        int length;
        int caseMode;
        uint32_t options;
        Tokens expected;
        int kind;
    } cases[] = {
        {"readable", 8, DIC_CASE_EXACT, 0, {"0:8  adj 100", "0:8 -nous 100"}, 6},
        // Capitalised under the exact case mode: the first table only.
        {"Readable", 8, DIC_CASE_EXACT, 0, {"0:8  adj 100", "0:8 -nous 100"}, 6},
        // A name in title case names one thing unless it ends in s; at the
        // start of a sentence (capitalised mode) too, but not in capitals.
        {"Separate", 8, DIC_CASE_EXACT, 0, {"0:8  nams 100", "0:8 =nouc 100"}, 6},
        {"Kibaale", 7, DIC_CASE_CAPITALISED, 0, {"0:7  nams 100", "0:7 =nouc 100"}, 6},
        {"Zorbs", 5, DIC_CASE_CAPITALISED, 0, {"0:5  namc 100", "0:5 =nouc 100"}, 6},
        {"ZORP", 4, DIC_CASE_CAPITALISED, 0, {"0:4  nouc 100", "0:4 =adj 100", "0:4 =av1 100"}, 6},
        {"Separate",
         8,
         DIC_CASE_FOLDED,
         0,
         {"0:8  vt1p 100", "0:8  it1 100", "0:8 &vi1p 100", "0:8 &ii1 100", "0:8 %adj 100",
          "0:8 =nous 100"},
         6},
        // No suffix: the default entries.
        {"zorp", 4, DIC_CASE_EXACT, 0, {"0:4  nouc 100", "0:4 =adj 100", "0:4 =av1 100"}, 6},
        {"zot", 3, DIC_CASE_EXACT, 0, {"0:3 +untc 100", "0:3 @nouc 100"}, 6},
        {"pneumonoultramicroscopicsilicovolcanoconiosis",
         45,
         DIC_CASE_EXACT,
         0,
         {"0:45  nouc 100"},
         6},
        {"A123", 4, DIC_CASE_EXACT, 0, {"0:4  namc 100", "0:4 -nouc 100"}, 6},
        {"123", 3, DIC_CASE_EXACT, 0, {"0:3 +numc 100", "0:3 -nouc 100"}, 4},
        {"12ab", 4, DIC_CASE_EXACT, 0, {"0:4  numc 100", "0:4 @uex 100", "0:4 -nouc 100"}, 6},
        // A size with the letter of its multiple is also an amount of what
        // its of-phrase names; other letters after digits make none.
        {"512M",
         4,
         DIC_CASE_EXACT,
         0,
         {"0:4  numc 100", "0:4 @uex 100", "0:4 -nouc 100", "0:4  nouc 100"},
         6},
        {"1.5GiB",
         6,
         DIC_CASE_EXACT,
         0,
         {"0:6  numc 100", "0:6 @uex 100", "0:6 -nouc 100", "0:6  nouc 100"},
         6},
        {"4k",
         2,
         DIC_CASE_EXACT,
         0,
         {"0:2  numc 100", "0:2 @uex 100", "0:2 -nouc 100", "0:2  nouc 100"},
         6},
        {"512MX", 5, DIC_CASE_EXACT, 0, {"0:5  numc 100", "0:5 @uex 100", "0:5 -nouc 100"}, 6},
        {"4m", 2, DIC_CASE_EXACT, 0, {"0:2  numc 100", "0:2 @uex 100", "0:2 -nouc 100"}, 6},
        {"x-y", 3, DIC_CASE_EXACT, 0, {"0:3  namc 100", "0:3 =nouc 100"}, 6},
        // A file's name is a noun; a capital, a period at either end or a
        // character outside a name's makes it a name.
        {"out.txt", 7, DIC_CASE_EXACT, 0, {"0:7  nouc 100"}, 6},
        {"my_file-2.tar.gz", 16, DIC_CASE_EXACT, 0, {"0:16  nouc 100"}, 6},
        {"Out.txt", 7, DIC_CASE_EXACT, 0, {"0:7  namc 100", "0:7 =nouc 100"}, 6},
        {"out.TXT", 7, DIC_CASE_EXACT, 0, {"0:7  namc 100", "0:7 =nouc 100"}, 6},
        {"out.", 4, DIC_CASE_EXACT, 0, {"0:4  namc 100", "0:4 =nouc 100"}, 6},
        {"a+b.txt", 7, DIC_CASE_EXACT, 0, {"0:7  namc 100", "0:7 =nouc 100"}, 6},
        // A requested word class takes its own list (class 4, nouns).
        {"readable", 8, DIC_CASE_EXACT, LOOKUP_FILTER_CLASS | (4u << 12), {"0:8  no3c 100"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(c.caseMode));
        dic_set_case_mode(c.caseMode);
        int n = read(tok_unknown_entries, c.text, 0, c.length, LOOKUP_FALLBACK | c.options);
        EXPECT_EQ(got, c.expected);
        ASSERT_EQ(n, int(c.expected.size()));
        EXPECT_EQ(storage[0].kind, c.kind);
    }
}

TEST_F(OnTheFlyTest, WordBeforeAPeriodIsAlsoReadWithIt) {
    dic_set_case_mode(DIC_CASE_EXACT);
    EXPECT_EQ(read(tok_unknown_entries, "zot. Then", 0, 3), 4);
    EXPECT_EQ(got, (Tokens{"0:3 +untc 100", "0:3 @nouc 100", "0:4 !untc 100", "0:4 &nouc 100"}));
}

TEST_F(OnTheFlyTest, EscapedWordCompilesToItsOwnText) {
    const char* word = "a\\b%c}d";
    ASSERT_EQ(read(tok_unknown_entries, word, 0, 7), 2);
    EXPECT_EQ(senses(storage[0]), (Tokens{word, word}));
}

// An unknown word that the list of English words holds (itself or its base
// form) is written in katakana; commands, names and words with other
// characters keep their letters, and so does every word without the list.
TEST_F(OnTheFlyTest, UnknownEnglishWordBecomesALoanword) {
    {
        std::FILE* f = std::fopen(dir.file("loans.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("line\nperceptible\nround\ntelescope\n", f);
        std::fclose(f);
    }
    tok_init_loans(dir.file("loans.txt").c_str());
    const struct {
        const char* word;
        const char* equivalent;  // of the first sense
    } cases[] = {
        {"perceptible", "パーセプティブル"},
        {"rounds", "ラウンド"},
        {"lined", "ライン"},
        {"telescoped", "テレスコープ"},
        {"grepped", "grepped"},
        {"Perceptible", "Perceptible"},
        {"perceptible-ish", "perceptible-ish"},
    };
    dic_set_case_mode(DIC_CASE_EXACT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        ASSERT_GT(read(tok_unknown_entries, c.word, 0, int(std::strlen(c.word))), 0);
        EXPECT_EQ(senses(storage[0]).at(0), c.equivalent);
    }
    tok_free_loans();
    ASSERT_GT(read(tok_unknown_entries, "perceptible", 0, 11), 0);
    EXPECT_EQ(senses(storage[0]).at(0), "perceptible");
}

// The list of English words, as the build writes it (marked as in byte order
// and searched where it is mapped) and as a person may (any order, sorted
// at start): every word is found, and no other text.
TEST_F(OnTheFlyTest, LoanwordListsFindEachWordAndNothingElse) {
    std::string many;
    std::vector<std::string> manyWords;
    for (int i = 0; i < 300; ++i) {
        manyWords.push_back("w" + std::to_string(1000 + 3 * i));
        many += manyWords.back() + "\n";
    }
    const std::string mark(TOK_LOANS_SORTED_MARK);
    const struct {
        const char* what;
        std::string list;
        std::vector<std::string> in, out;
    } cases[] = {
        {"marked, many words",
         mark + many,
         manyWords,
         {"w0999", "w1001", "w100", "w10000", "w1898", "w2000", "#sorted", ""}},
        {"marked, no final line end",
         mark + "line\nround\ntelescope",
         {"line", "round", "telescope"},
         {"telescop", "telescopes", "lin", "lines"}},
        {"marked, blank lines first",
         mark + "\n\napple\nbanana\n",
         {"apple", "banana"},
         {"", "appl"}},
        {"marked, no words", mark, {}, {"", "sorted"}},
        {"any order", "zebra\nant\n\nmango\nkiwi", {"zebra", "ant", "mango", "kiwi"}, {"", "zebr"}},
        {"mark not first", "apple\n" + mark + "banana\n", {"apple", "banana"}, {"", "appl"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::FILE* f = std::fopen(dir.file("loans.txt").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.list.data(), 1, c.list.size(), f);
            std::fclose(f);
        }
        tok_init_loans(dir.file("loans.txt").c_str());
        for (const std::string& w : c.in)
            EXPECT_TRUE(tok_is_loan(w)) << w;
        for (const std::string& w : c.out)
            EXPECT_FALSE(tok_is_loan(w)) << w;
        tok_free_loans();
    }
}

// A marked list is searched where it is mapped: cut short under the engine
// by another program, it finds no word, and the engine goes on.
TEST_F(OnTheFlyTest, ALoanwordListCutShortUnderTheEngineFindsNothing) {
    std::string list(TOK_LOANS_SORTED_MARK);
    for (int i = 0; i < 2000; ++i)
        list += "w" + std::to_string(10000 + i) + "\n";
    {
        std::FILE* f = std::fopen(dir.file("loans.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(list.data(), 1, list.size(), f);
        std::fclose(f);
    }
    tok_init_loans(dir.file("loans.txt").c_str());
    EXPECT_TRUE(tok_is_loan("w11999"));
    ASSERT_EQ(truncate(dir.file("loans.txt").c_str(), 0), 0);
    EXPECT_FALSE(tok_is_loan("w11999"));
    EXPECT_FALSE(tok_is_loan("w10000"));
    tok_free_loans();
}

TEST_F(OnTheFlyTest, FallbackChainStepsByOptionBits) {
    struct Case {
        const char* text;
        int length;
        uint32_t optionWord;
        Tokens expected;
    } cases[] = {
        // A number glued to a unit: the number and the unit readings.
        {"10km", 4, OPT_START, {"0:2 +numc", "2:2 +untc"}},
        {"1,000km", 7, OPT_START, {"0:5 +numc 20", "5:2 +untc"}},
        // The rest is no unit: the step yields nothing and the word is unknown.
        {"10kg", 4, OPT_START, {"0:4  numc 100", "0:4 @uex 100", "0:4 -nouc 100"}},
        {"10km",
         4,
         OPT_START & ~OPT_DIGIT_GROUPS,
         {"0:4  numc 100", "0:4 @uex 100", "0:4 -nouc 100"}},
        {"don't", 5, OPT_START, {"0:2 +aux", "2:3 +av1"}},
        {"colour", 6, OPT_START, {"0:6 +nous"}},
        {"colour",
         6,
         OPT_START & ~OPT_SPELLING_VARIANTS,
         {"0:6  nouc 100", "0:6 =adj 100", "0:6 =av1 100"}},
        {"zorp", 4, OPT_START & ~OPT_DEFAULT_ENTRIES, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " options " + std::to_string(c.optionWord));
        eng_state().optionWord = c.optionWord;
        dic_set_case_mode(DIC_CASE_EXACT);
        int n = read(tok_fallback, c.text, 0, c.length);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(n, int(c.expected.size()));
    }
}

TEST_F(OnTheFlyTest, DigitGroupEntryIsTheNumberRendered) {
    ASSERT_EQ(read(tok_fallback, "10km", 0, 4), 2);
    EXPECT_EQ(senses(storage[0]), (Tokens{"10"}));
}

// Numbers recognised at a position: the plain and つ forms, then two readings
// per counter of the table (匹 for animals, 人 for people).
TEST_F(OnTheFlyTest, NumberEntriesWithCounters) {
    struct Case {
        const char* text;
        int length;
        Tokens senses;
        const char* hour;  // the reading of a number up to 24 as an hour
    } cases[] = {
        {"3 cats",
         1,
         {"3", "3 UNIT NUMBER", "3つ", "3つ", "3匹 ANIMAL", "3人 HUMAN", "3匹 ANIMAL", "3人 HUMAN"},
         "3時"},
        {"30 cats",
         2,
         {"30", "30 UNIT NUMBER", "30", "30", "30匹 ANIMAL", "30人 HUMAN", "30匹 ANIMAL",
          "30人 HUMAN"},
         nullptr},
        {"0 cats",
         1,
         {"0", "0 UNIT NUMBER", "0", "0", "0匹 ANIMAL", "0人 HUMAN", "0匹 ANIMAL", "0人 HUMAN"},
         "0時"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(read(dic_lookup_at, c.text, 0, c.length, 0), c.hour ? 2 : 1);
        EXPECT_EQ(got[0], "0:" + std::to_string(c.length) + " +numc");
        EXPECT_EQ(storage[0].kind, 4);
        EXPECT_EQ(senses(storage[0]), c.senses);
        if (c.hour) {
            EXPECT_EQ(got[1], "0:" + std::to_string(c.length) + "  nadc");
            EXPECT_EQ(senses(storage[1]), (Tokens{c.hour}));
        }
    }
}

TEST_F(OnTheFlyTest, NumberEntriesFollowTheRequestedClass) {
    // A filter for verbs refuses the number; one for its own group keeps it, marked.
    EXPECT_EQ(read(dic_lookup_at, "3 cats", 0, 1, LOOKUP_FILTER_CLASS | (0u << 12)), 0);
    uint32_t group = uint32_t(pos_group(code_of("+numc") >> 4));
    ASSERT_EQ(read(dic_lookup_at, "3 cats", 0, 1, LOOKUP_FILTER_GROUP | (group << 12)), 1);
    EXPECT_EQ(storage[0].flags & 0x4000, 0x4000);
}

// Each category's entries: the tokens at the position (shortest reading
// first) and the senses of the last one.
TEST_F(OnTheFlyTest, SpecialExpressionEntriesByCategory) {
    struct Case {
        const char* text;
        int first;
        uint32_t options;
        bool claims;
        Tokens tokens;
        Tokens senses;
    } cases[] = {
        // An ordinal street: the ordinal first, then the place.
        {"5th Avenue is",
         3,
         0,
         false,
         {"0:3  ad1", "0:3 &av1", "0:3 %nodc", "0:10  no2c"},
         {"5番街"}},
        {"1990s were", 5, 0, false, {"0:5 +nouc"}, {"1990年代"}},
        {"May 1998 was",
         3,
         0,
         false,
         {"0:8 +nadc", "0:8 @nodc"},
         {"1998年5月", "1998年5月", "1998年5月"}},
        {"page 5 of", 4, 0, false, {"0:6  nouc"}, {"5ページ"}},
        {"claim 1 is", 5, 0, false, {"0:7 +nous"}, {"請求項1"}},
        // Brackets and the bar: the half-width and the full-width character.
        {"[x] y", 1, 0, false, {"0:1 +prl"}, {"[", "［"}},
        {"| y", 1, 0, false, {"0:1 +scl"}, {"|", "｜"}},
        {"May 5, 1998 was",
         3,
         0,
         false,
         {"0:11 +nadc", "0:11 @nodc"},
         {"1998年5月5日", "1998年5月5日", "1998年5月5日"}},
        {"Tuesday morning",
         7,
         0,
         false,
         {"0:15 +nadc", "0:15 @nodc"},
         {"火曜日の朝", "火曜日の朝", "火曜日の朝"}},
        // The number alone first, then the time.
        {"3 p.m. today",
         1,
         0,
         false,
         {"0:1 +numc", "0:1  nadc", "0:6 +nadc", "0:6 @nodc"},
         {"午後3時", "午後3時", "午後3時"}},
        // A period that ends the time and the unit is left to the sentence.
        {"3 p.m.",
         1,
         0,
         false,
         {"0:1 +numc", "0:1  nadc", "0:5 +nadc", "0:5 @nodc"},
         {"午後3時", "午後3時", "午後3時"}},
        // A clock time is written in hours and minutes.
        {"10:30 was",
         2,
         0,
         false,
         {"0:5 +nadc", "0:5 @nodc"},
         {"10時30分", "10時30分", "10時30分"}},
        // The first token is shorter than the word: the whole time is read.
        {"10:30 was",
         5,
         0,
         false,
         {"0:5 +nadc", "0:5 @nodc"},
         {"10時30分", "10時30分", "10時30分"}},
        {"9:30, May 5 is",
         1,
         0,
         false,
         {"0:1 +numc", "0:1  nadc", "0:11 +nadc", "0:11 @nodc"},
         {"5月5日9時30分", "5月5日9時30分", "5月5日9時30分"}},
        {"17:45:05 GMT",
         2,
         0,
         false,
         {"0:12 +nadc", "0:12 @nodc"},
         {"17時45分05秒 GMT", "17時45分05秒 GMT", "17時45分05秒 GMT"}},
        // So is a date written with slashes; its figures are no fraction.
        {"1998/5/12 was",
         9,
         0,
         false,
         {"0:9 +nadc", "0:9 @nodc"},
         {"1998/5/12", "1998/5/12", "1998/5/12"}},
        {"$5 each", 2, 0, false, {"0:2  uex"}, {"5ドル", "5ドル"}},
        // A four-digit year: a number, and the year as a time.
        {"1998 was", 4, 0, false, {"0:4 +numc", "0:4  nadc"}, {"1998年"}},
        {"3rd place",
         3,
         0,
         false,
         {"0:3  ad1", "0:3 &av1", "0:3 %nodc"},
         {"第3", "3番目", "第3に", "3番目に", "第3", "3番目"}},
        {"1/2 cup", 3, 0, false, {"0:3 +numc"}, {"1/2", "1/2 UNIT NUMBER", "1/2"}},
        {"I saw", 1, 0, false, {"0:1 -nouc"}, {"I"}},
        // A URL is its own equivalent, escaped where the entry syntax needs it.
        {"http://a.b/{c} d", 14, 0, false, {"0:14  nouc"}, {"http://a.b/{c}"}},
        {"\"\" x", 1, 0, false, {"0:1  nouc"}, {"\""}},
        // Capitalised names: one word, then two.
        {"New Jersey", 3, 0, false, {"0:3 -namc", "0:10 =namc"}, {"New Jersey"}},
        {"New Jersey", 3, LOOKUP_FOLDED, false, {"0:3 =namc", "0:10 ?namc"}, {"New Jersey"}},
        // An item number at the unit's start, and as a claim.
        {"1. The", 1, 0, false, {"0:2  nouc"}, {"1."}},
        {"1. The", 1, 0, true, {"0:2  nouc"}, {"【請求項1】"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng_state().claimText = c.claims;
        dic_set_case_mode(DIC_CASE_EXACT);
        int n = read(dic_lookup_at, c.text, 0, c.first, c.options);
        EXPECT_EQ(got, c.tokens);
        ASSERT_EQ(n, int(c.tokens.size()));
        EXPECT_EQ(senses(storage[n - 1]), c.senses);
    }
}

// "two" is in no dictionary here: the recogniser reads it, and its number
// entries carry every counter of the staged table, animals counted with 匹.
TEST_F(OnTheFlyTest, NumberReadOnTheFlyTakesTheStagedCounters) {
    std::string table = std::string(SUITE_STAGE_DIR) + "/sys/sys.ft";
    dic_dicts_term();
    ASSERT_EQ(dic_dicts_init(dir.file("keys").c_str(), nullptr, table.c_str()), 0);
    dic_init_caches();
    int counters = 0;
    std::ifstream in(table + "n");
    for (std::string line; std::getline(in, line);)
        counters += line.find(':') != std::string::npos;
    ASSERT_GT(counters, 0);

    int n = analyse("I have two cats.", LOOKUP_FALLBACK, 1);
    const TokenRecord* two = nullptr;
    for (int i = 0; i < n; ++i)
        if (storage[i].start == 7 && storage[i].kind == 4 && !two)
            two = &storage[i];
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(describe(*two), "7:3 +numc");
    Tokens s = senses(*two);
    EXPECT_EQ(int(s.size()), 4 + 2 * counters);
    EXPECT_NE(std::find(s.begin(), s.end(), "2匹 ANIMAL"), s.end());
}

// The number table: lines without ':' are no counters, and a table with more
// counters than a number's record can count, or more text than the table's
// store holds, is refused.
TEST_F(OnTheFlyTest, NumberTableLimits) {
    struct Case {
        int counters;
        int status;
    } cases[] = {{0, 0}, {83, 0}, {84, -1002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counters);
        {
            std::ofstream out(dir.file("big.ftn"));
            out << "# a comment\n";
            for (int i = 0; i < c.counters; ++i)
                out << "個:OBJECT\n";
        }
        EXPECT_EQ(tok_init_numbers(dir.file("big.ft").c_str()), c.status);
    }
    {
        std::ofstream out(dir.file("big.ftn"));
        out << std::string(40000, '#') << "\n個:OBJECT\n";
    }
    EXPECT_EQ(tok_init_numbers(dir.file("big.ft").c_str()), -1002) << "over the text store";
    EXPECT_EQ(tok_init_numbers(dir.file("none.ft").c_str()), -2000);
}

// A URL of 10,000 characters: its first 1027 bytes are one reading whose
// equivalent is that text; the rest is read as a long unknown word.
TEST_F(OnTheFlyTest, VeryLongUrlIsReadInBoundedPieces) {
    std::string text = "see http://example.org/" + std::string(10000, 'a') + " now";
    ASSERT_EQ(analyse(text.c_str(), LOOKUP_FALLBACK), 6);
    EXPECT_EQ(got[2], "4:1027  nouc 50");
    EXPECT_EQ(senses(storage[2]), (Tokens{text.substr(4, 1027)}));
    EXPECT_EQ(got[3], "1031:8992  nouc 100");
}

}  // namespace onthefly_test
