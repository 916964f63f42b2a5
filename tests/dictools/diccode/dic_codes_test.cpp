/*
 * Loads dictionary code texts into the global tables and checks what can then be found by name, by
 * code and through the word-ending rows. Most tests feed a small handwritten text to LoadDicCodes,
 * while the others compile a readable source to that text first or load the shipped codes. The
 * tables and g_dicCodeBindings are shared by the whole process, and a load is ignored while codes
 * are present, so FreeDicCodes has to come before another load. The ending tests compare against
 * the bindings and therefore need the shipped codes loaded first.
 */
#include "dictools/diccode/dic_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "dictools/diccode/endings.h"
#include "dictools/diccode/real_codes.h"
#include "platform/status.h"

namespace {

class DicCodes : public ::testing::Test {
protected:
    void TearDown() override { FreeDicCodes(); }
    // Frees first, because LoadDicCodes would otherwise keep the old tables. The status is
    // dropped, so a test about refusal calls LoadDicCodes itself.
    static void load(const std::string& text) {
        FreeDicCodes();
        LoadDicCodes(text.data(), text.size());
    }
};

// The N lines size the tables, and their counts include row 0: NK3 covers "-", POS and IT. A V
// line gives first name, printed name and code; its last three numbers are the key's index and the
// flags hiding the first and the printed name. VVERB thus belongs to key 1, POS, and is hidden as
// VERB but found as V. An A line ties an alias to a value's code.
const char kSmall[] =
    "NK3\nNV5\nNA2\nNS200\n"
    "K- - 0 0 0\nKPOS POS 1 0 0\nKIT IT 2 0 0\n"
    "V- - 0 0 0 0 1 1\nVNOUN N 1 0 0 1 0 0\nVVERB V 2 0 0 1 1 0\nVK5 K5 3 0 0 2 0 1\nVOO OO 4 0 0 "
    "2 0 0\n"
    "AMEISHI 1\nADOUSHI 2\n";

TEST_F(DicCodes, SizeLinesClaimingMoreThanTheTextHoldsAreRefused) {
    FreeDicCodes();
    // The size leaves out the literal's terminating NUL.
    EXPECT_EQ(LoadDicCodes(kSmall, sizeof kSmall - 1), ST_OK);
    EXPECT_NE(dcode_lookup_key("POS"), 0);
    const std::string tails = std::string(kSmall).substr(std::string(kSmall).find('K'));
    // The claims run from a number too large for 64 bits down to a pool of 1000 bytes, several
    // times the length of the text. A modest excess is allowed: kSmall asks for 200 with a text of
    // 172 bytes.
    for (const char* sizes : {"NK99999999999999999999\n", "NS100000000000\n", "NV4000000\n",
                              "NA9223372036854775807\n", "NS1000\n"}) {
        FreeDicCodes();
        const std::string text = sizes + tails;
        EXPECT_EQ(LoadDicCodes(text.data(), text.size()), ST_FILE_FORMAT) << sizes;
        // A refused load must leave nothing behind, neither the loaded state nor a key that can be
        // found.
        EXPECT_FALSE(dcode_loaded()) << sizes;
        EXPECT_EQ(dcode_lookup_key("POS"), 0) << sizes;
    }
}

TEST_F(DicCodes, FindsValuesByEitherNameUnlessHidden) {
    load(kSmall);
    struct Case {
        const char* name;
        int code;  // 0: not found
    } cases[] = {
        {"NOUN", 1},   {"N", 1}, {"MEISHI", 1},  // first name, printed name, alias
        {"VERB", 0},   {"V", 2},                 // first name hidden, printed name still found
        {"DOUSHI", 0},                           // an alias of a value whose first name is hidden
        {"K5", 3},                               // printed hidden, first name still found
        {"-", 0},      {"X", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        const DicCodeRef r = dcode_find_value(c.name);
        EXPECT_EQ(r ? r.value->code : 0, c.code) << c.name;
    }
    // The return value is the key's code and the value's code goes to the pointer: OO has code 4
    // under key 2. A miss returns 0 and also overwrites the output with 0.
    int value = -1;
    EXPECT_EQ(dcode_lookup_value("OO", &value), 2);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(dcode_lookup_value("nothing", &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(dcode_lookup_key("IT"), 2);
    EXPECT_EQ(dcode_lookup_key("FEAT"), 0);
}

TEST_F(DicCodes, LooksUpByCodeWithinTheTables) {
    load(kSmall);
    EXPECT_EQ(dcode_value_name(1), "N");
    // Value 3 is K5, whose key index 2 leads to IT.
    EXPECT_EQ(dcode_value_by_code(3).key->printed, "IT");
    // Row 0 is a placeholder and counts as not found. NV5 gives codes 0 to 4, so 5 is the first
    // one past the end.
    for (int code : {0, -1, 5, 70000})
        EXPECT_FALSE(dcode_value_by_code(code)) << code;
    EXPECT_EQ(dcode_value_name(5), "");
    EXPECT_EQ(dcode_key_by_code(1)->printed, "POS");
    EXPECT_EQ(dcode_key_by_code(0), nullptr);
    EXPECT_EQ(dcode_key_by_code(3), nullptr);
}

TEST_F(DicCodes, TableSizesLimitTheLines) {
    // Three values make room for three; a value line before its table is sized
    // is ignored.
    load(
        "NK2\nK- - 0 0 0\nKPOS POS 1 0 0\nVEARLY EARLY 0 0 0 1 0 0\nNV3\nNS100\n"
        "V- - 0 0 0 0 1 1\nVN N 1 0 0 1 0 0\nVV V 2 0 0 1 0 0\nVA A 3 0 0 1 0 0\n");
    EXPECT_TRUE(dcode_find_value("V"));
    // "-", N and V use up the three places of NV3, so A, the fourth, is dropped.
    EXPECT_FALSE(dcode_find_value("A"));
    EXPECT_FALSE(dcode_find_value("EARLY"));
}

TEST_F(DicCodes, ParsingStopsAtAnEmptyLineOrNul) {
    load(std::string(
        "NK2\nNV3\nNS100\nK- - 0 0 0\nKPOS POS 1 0 0\nV- - 0 0 0 0 1 1\nVN N 1 0 0 1 0 0\n\n"
        "VV V 2 0 0 1 0 0\n"));
    EXPECT_TRUE(dcode_find_value("N"));
    EXPECT_FALSE(dcode_find_value("V"));
    // The NUL is appended to a std::string because one inside the literal would end the conversion
    // there. The size passed on still covers the line after it, so the parser itself has to stop.
    load(std::string(
             "NK2\nNV3\nNS100\nK- - 0 0 0\nKPOS POS 1 0 0\nV- - 0 0 0 0 1 1\nVN N 1 0 0 1 0 0\n") +
         '\0' + "VV V 2 0 0 1 0 0\n");
    EXPECT_FALSE(dcode_find_value("V"));
}

TEST_F(DicCodes, LoadsOnceUntilFreed) {
    load(kSmall);
    const std::string other =
        "NK2\nNV2\nNS50\nK- - 0 0 0\nKPOS POS 1 0 0\nV- - 0 0 0 0 1 1\nVX X 1 0 0 1 0 0\n";
    LoadDicCodes(other.data(), other.size());
    EXPECT_TRUE(dcode_find_value("NOUN"));
    EXPECT_FALSE(dcode_find_value("X"));
    FreeDicCodes();
    EXPECT_FALSE(dcode_find_value("NOUN"));
    // Freeing clears the bound variables as well as the tables, so no code of the old text stays
    // in use.
    EXPECT_EQ(g_dicCodeBindings.N, 0);
}

TEST_F(DicCodes, RefusesValuesThatCouldIndexOutsideTheTables) {
    // A value whose code is not its position is dropped (the next one then
    // stands at that position); a key index beyond the keys hides the value.
    load(
        "NK2\nNV4\nNS100\nK- - 0 0 0\nKPOS POS 1 0 0\nV- - 0 0 0 0 1 1\nVBAD BAD 7 0 0 1 0 0\n"
        "VN N 1 0 0 1 0 0\nVLOST LOST 2 0 0 9 0 0\n");
    EXPECT_FALSE(dcode_find_value("BAD"));
    // BAD claims code 7 at position 1 and is dropped, which leaves position 1 free for N. The
    // output pointer may be null when only the key is wanted.
    EXPECT_EQ(dcode_lookup_value("N", nullptr), 1);
    // LOST does stand at its position, 2, but its key index 9 is outside the two keys, so neither
    // its name nor its code reaches it.
    EXPECT_FALSE(dcode_find_value("LOST"));
    EXPECT_FALSE(dcode_value_by_code(2));
}

TEST_F(DicCodes, NamesThatNoLongerFitThePoolAreEmpty) {
    load(
        "NK2\nNV3\nNS12\nK- - 0 0 0\nKPOS POS 1 0 0\nV- - 0 0 0 0 1 1\nVLONGNAME LONGNAME 1 0 0 1 "
        "0 0\n");
    // "-" twice, "POS" twice fill 12 bytes; the value's names do not fit.
    EXPECT_FALSE(dcode_find_value("LONGNAME"));
    EXPECT_EQ(dcode_value_name(1), "");
}

TEST_F(DicCodes, ShippedCodesBindEveryVariable) {
    load_real_codes();
    const DicCodeBindings& b = g_dicCodeBindings;
    const uint16_t all[] = {
        b.ALOC, b.AN,    b.ARTICLE, b.COUNT, b.DE,   b.DEFINITE, b.INDEFINITE, b.DLOC,   b.EPOS,
        b.FEAT, b.FNEG,  b.GINFO,   b.IT,    b.MPOS, b.NI,       b.NOUN_TYPE,  b.NUMBER, b.PERSON,
        b.POS,  b.RINFO, b.SEX,     b.TENSE, b.UNIT, b.USAGE,    b.A,          b.A1,     b.B5,
        b.AD,   b.C,     b.D,       b.D1,    b.D3,   b.DN,       b.E_A,        b.E_D,    b.E_DM,
        b.E_QA, b.E_QD,  b.E_N,     b.E_V,   b.G5,   b.JSKAK,    b.JSTAI,      b.K1,     b.K2,
        b.K3,   b.K5,    b.M5,      b.N,     b.N5,   b.OO,       b.R5,         b.S1,     b.S2,
        b.S5,   b.T5,    b.UL,      b.V,     b.W5,   b.Z1};
    // A failure prints the position in `all`, which has to be counted off in the list above.
    for (std::size_t i = 0; i < std::size(all); ++i)
        EXPECT_NE(all[i], 0) << i;
    EXPECT_EQ(dcode_value_by_code(b.K5).key->code, b.IT);
    EXPECT_EQ(dcode_lookup_value("NOUN", nullptr), b.POS);
    // The codes the entry text and the formatter name exist too.
    for (const char* name : {"HUM", "CON", "XORG", "UC", "PL", "PAS", "ones3", "of-to", "comma",
                             "sentbeg", "DEF", "DNOTNOT", "CPACPA", "PREDM", "JAAT"})
        EXPECT_TRUE(dcode_find_value(name)) << name;
    // Maps a part of speech to its E_ code; AD has none and gives 0, as does "no part of speech".
    struct {
        int pos, cls;
    } classes[] = {{b.N, b.E_N}, {b.V, b.E_V}, {b.A, b.E_A}, {b.D, b.E_D}, {b.AD, 0}, {0, 0}};
    for (const auto& c : classes)
        EXPECT_EQ(dcode_pos_class(c.pos), c.cls);
}

TEST_F(DicCodes, CompilerRefusesMalformedSources) {
    std::string text, error;
    // In order: a value before any key, a value with one name too many, an alias without a target,
    // and an alias for a value that was never defined.
    for (const char* bad :
         {"N\n", "key POS\nN a b\n", "key POS\nN\nalias X\n", "key POS\nalias X Y\n"})
        EXPECT_FALSE(dcode_compile_source(bad, text, error)) << bad;
    // The source is UTF-8 (here 名詞 spelled by its bytes); the text is Shift-JIS.
    EXPECT_TRUE(dcode_compile_source(
        "key POS\n  N noun  # comment\nalias \xe5\x90\x8d\xe8\xa9\x9e N\n", text, error))
        << error;
    load(text);
    // The alias leads to the value's key, the first one defined, which is numbered 1 because 0
    // means not found.
    EXPECT_EQ(dcode_lookup_value("名詞", nullptr), 1);
    EXPECT_EQ(dcode_value_name(1), "noun");
}

TEST_F(DicCodes, EndingsInferAndCheckInRowOrder) {
    load_real_codes();
    const DicCodeBindings& b = g_dicCodeBindings;
    struct Case {
        const char* word;
        int pos;  // given part of speech, 0 none
        int wantPos, wantClass;
    } cases[] = {
        {"食べる", 0, b.V, b.UL}, {"書く", 0, b.V, b.K5},     {"静かな", 0, b.A, b.D1},
        {"本", b.N, b.N, b.OO},   {"ある", 0, b.V, b.R5},  // no UL row fits, ？る comes first
        {"来る", 0, b.V, b.K2},   {"勉強する", 0, b.V, b.S1}, {"高い", 0, b.A, b.A1},
        {"a", 0, b.N, b.OO},    // one single-byte character: only the ？ rows
        {"aる", 0, b.V, b.R5},  // the byte left at the start matches ？
    };
    for (const auto& c : cases) {
        // pos is both input and output: 0 leaves the part of speech open, while a given one limits
        // the rows that may fit.
        int pos = c.pos, cls = 0;
        ASSERT_TRUE(ending_infer(c.word, &pos, &cls)) << c.word;
        EXPECT_EQ(pos, c.wantPos) << c.word;
        EXPECT_EQ(cls, c.wantClass) << c.word;
    }
    int pos = b.D, cls = 0;
    EXPECT_TRUE(ending_infer("a", &pos, &cls));
    pos = b.V;
    EXPECT_FALSE(ending_infer("a", &pos, &cls));
    EXPECT_FALSE(ending_infer("", &pos, &cls));

    EXPECT_TRUE(ending_check("食べる", b.V, b.UL));
    // Checking accepts any fitting row, whereas inferring takes the first one. That is why ある is
    // inferred as R5 above and still passes as UL.
    EXPECT_TRUE(ending_check("ある", b.V, b.UL));  // row ？る UL
    EXPECT_FALSE(ending_check("書く", b.V, b.UL));
    EXPECT_TRUE(ending_check("本", b.N, 0));  // class 0 checks OO
    EXPECT_FALSE(ending_check("本", b.V, 0));
}

TEST_F(DicCodes, MatcherWalksEveryFittingRow) {
    load_real_codes();
    const DicCodeBindings& b = g_dicCodeBindings;
    EndingMatch m;
    m.start();
    std::vector<int> classes;
    // The matcher keeps its place between calls, so the same word is passed until no row is left.
    // N comes first, which is why "a" is inferred as a noun, and V is absent, which is why it
    // fails as a verb.
    while (m.next("a"))
        classes.push_back(m.pos());
    EXPECT_EQ(classes, (std::vector<int>{b.N, b.A, b.D, b.JSKAK, b.JSTAI}));
    EXPECT_FALSE(m.next("a"));
}

}  // namespace
