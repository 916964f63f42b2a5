// Part-of-speech codes over tables made by the table compiler.
#include "dict/pos/pos.h"
#include "dict/pos/cname.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "tools/tablec/fixture.h"

namespace {

// The order of the lines carries meaning. Groups are numbered from 0 as they appear (V 0, N 1, X
// 2, SY 3, QQ 4), and prefixes likewise, whatever number follows them. A "-" in a name line leaves
// that name without a group. Inserting a line in the middle shifts the numbers the tests expect.
const char8_t kSourceText[] =
    u8R"(
group V  動詞
group N  名詞
group X  助動詞
group SY 記号
group QQ 何か
prefix '+' 0
prefix ' ' 2
prefix '-' 16
prefix '*' 300
cost 0
phrase SC 0x80
phrase NP 0x00
category 0 'z' 0x07
name nou N  0x04
name adj -  0x01
name it1 V  0x00
name aux X  0x00
name sym SY 0x00
name odd QQ 0x00
name ad1 N  0x00
name POS N  0x00
family 4.1 nous:0 noup:2 nouc:3
family 4.2 adj:0
family 0.1 it1:0
family 1.1 aux:0
family 7.1 sym:0
family 7.2 odd:0
family 4.3 ad1s:0
family 4.4 POS:0
)";
// A u8 literal stays UTF-8 whatever charset ordinary literals are compiled to. Its elements are
// char8_t in C++20, so it needs utf8() to become a plain char pointer.
const char* const kSource = utf8(kSourceText);

// A code packs the family's first number from bit 9, its second in bits 4 to 8 and the form in the
// low four bits. "family 4.1 nous:0" gives 2048 + 16 + 0 = 2064, and "noup:2" in the same family
// gives 2066. These constants must follow the family lines above.
constexpr int kNous = 4 << 9 | 1 << 4;
constexpr int kAdj = 4 << 9 | 2 << 4;
constexpr int kIt1 = 1 << 4;
constexpr int kAux = 1 << 9 | 1 << 4;
constexpr int kSym = 7 << 9 | 1 << 4;
constexpr int kOdd = 7 << 9 | 2 << 4;
constexpr int kAd1s = 4 << 9 | 3 << 4;

class PosTest : public ::testing::Test {
protected:
    // The tables are global to the module, so they are loaded before and freed after each test
    // body. ASSERT makes a failed load skip the body, which would otherwise report misleading
    // mismatches.
    void SetUp() override { ASSERT_EQ(pos_load_groups(writeGtb(dir_, kSource).c_str()), ST_OK); }
    void TearDown() override { pos_free_groups(); }
    TablesDir dir_;
};

// The result goes into a std::string before the local buffer goes out of scope.
std::string name(int code) {
    char out[POS_NAME_SIZE];
    return pos_name(code, out);
}

// The fourth letter selects the form within a family. A bare three-letter name matches only where
// the family defines one: "adj" has no suffixed form, so "adjs" gives 0, while "ad1" exists only
// as "ad1s". Zero is the answer for whatever is not found, null and empty text included.
TEST_F(PosTest, CodeOfName) {
    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"nous", kNous},     {"noul", kNous},
        {"noun", kNous},  // l and n are read as s
        {"noup", kNous + 2}, {"nouc", kNous + 3},
        {"adj", kAdj},       {"adj ", kAdj},  // three letters: blank or NUL
        {"adjs", 0},         {"adj:", 0},
        {"ad1", 0},          {"ad1s", kAd1s},
        {"ad1l", kAd1s},  // only the suffixed code exists
        {"xyz", 0},          {"", 0},
        {"no", 0},           {"NOUS", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pos_code(c.name), c.code) << '"' << c.name << '"';
    EXPECT_EQ(pos_code(nullptr), 0);
}

TEST_F(PosTest, ThreeLetterNameMatchesABlankFourthLetterInTheIndex) {
    PosGroupTables t = compilePos(dir_, kSource);
    // Comparing four bytes takes in the terminating NUL, so this picks the entry stored as "adj"
    // plus NUL and turns that last byte into a blank. Both spellings of the key must still reach
    // it.
    for (auto& e : t.index)
        if (std::memcmp(e.letters, "adj", 4) == 0)
            e.letters[3] = ' ';
    ASSERT_EQ(pos_load_groups(dir_.write("blank.gtb", gtbBytes(t)).c_str()), ST_OK);
    EXPECT_EQ(pos_code("adj"), kAdj);
    EXPECT_EQ(pos_code("adj "), kAdj);
    EXPECT_EQ(pos_code("nous"), kNous);
}

// A prefixed code is 16 times the plain code plus the prefix's index. " nous" gives 16 * 2064 + 1
// = 33025. Index 15 means the first character is no known prefix, yet that character is still
// skipped before the name is looked up.
TEST_F(PosTest, CodeOfPrefixedName) {
    struct Case {
        const char* text;
        int code;
    } cases[] = {
        {"+nous", 16 * kNous + 0},
        {" nous", 16 * kNous + 1},
        {"*nous", 16 * kNous + 3},
        {"#nous", 16 * kNous + 15},
        {"Xadj", 16 * kAdj + 15},  // not a prefix: 15
        {"+zzz", 0},
        {"+", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pos_code_prefixed(c.text), c.code) << '"' << c.text << '"';
}

TEST_F(PosTest, NameOfCode) {
    EXPECT_EQ(name(kNous), "nous");
    EXPECT_EQ(name(kNous + 3), "nouc");
    EXPECT_EQ(name(kAdj), "adj");
    EXPECT_EQ(name(kAd1s), "ad1s");
    EXPECT_EQ(name(255), "00ff");             // no name
    EXPECT_EQ(name(0), "0000");               // row 0 is "unknown"
    // 0x1000 | 2064 is 6160; masking with 0xFFF brings back 2064.
    EXPECT_EQ(name(0x1000 | kNous), "nous");  // only the low 12 bits count
    EXPECT_EQ(name(4095), "0fff");            // past the code table
    char out[POS_PREFIXED_NAME_SIZE];
    EXPECT_STREQ(pos_name_prefixed(16 * kNous + 2, out), "-nous");
    // The way back is not symmetric: "#nous" is read with index 15, but index 15 is written as the
    // last prefix, '*'.
    EXPECT_STREQ(pos_name_prefixed(16 * kIt1 + 15, out), "*it1");  // index 15: the last prefix
    // A code without a name still gets its prefix, followed by the four hex digits.
    EXPECT_STREQ(pos_name_prefixed(16 * 255 + 1, out), " 00ff");
}

// Indexes follow the order of the prefix lines, not their values: '*' has value 300 but index 3.
// With four prefixes, 4 is the first index out of range, and it falls back to the last character
// just as -1 and 99 do.
TEST_F(PosTest, PrefixTable) {
    EXPECT_EQ(pos_prefix_index('+'), 0);
    EXPECT_EQ(pos_prefix_index(' '), 1);
    EXPECT_EQ(pos_prefix_index('*'), 3);
    EXPECT_EQ(pos_prefix_index('#'), -1);
    EXPECT_EQ(pos_prefix_char(0), '+');
    EXPECT_EQ(pos_prefix_char(2), '-');
    EXPECT_EQ(pos_prefix_char(-1), '*');
    EXPECT_EQ(pos_prefix_char(99), '*');
    EXPECT_EQ(pos_prefix_char(4), '*');
}

TEST_F(PosTest, AttributesAndGroups) {
    // pos_attr takes a prefixed code, hence the factor 16, whereas pos_group takes a plain one.
    // The second argument masks the name's attribute byte: 0x04 & 0x01 is 0 for "nous".
    EXPECT_EQ(pos_attr(16 * kNous + 1, 0xFF), 0x04);
    EXPECT_EQ(pos_attr(16 * kNous, 0x01), 0);
    EXPECT_EQ(pos_attr(16 * kAdj, 0x01), 0x01);
    EXPECT_EQ(pos_attr(16 * 255, 0xFF), 0);
    EXPECT_EQ(pos_group(kNous), 1);
    EXPECT_EQ(pos_group(kIt1), 0);
    EXPECT_EQ(pos_group(kAdj), -1);  // a name without a group
    EXPECT_EQ(pos_group(255), -1);
    EXPECT_EQ(pos_group(-3), -1);
    char out[POS_GROUP_NAME_SIZE];
    EXPECT_STREQ(pos_group_name(0, out), "動詞");
    EXPECT_STREQ(pos_group_name(4, out), "何か");
    EXPECT_STREQ(pos_group_name(5, out), "その他");
    EXPECT_STREQ(pos_group_name(-1, out), "その他");
    EXPECT_STREQ(pos_group_name_of(kAux, out), "助動詞");
    EXPECT_STREQ(pos_group_name_of(kAdj, out), "その他");
    EXPECT_STREQ(pos_group_name_of(255, out), "その他");
}

// The class comes from the name's group, not from the family number. kAdj lies in family 4 like
// kNous, but has no group and so gives -1 instead of 4.
TEST_F(PosTest, WordClassOfCode) {
    struct Case {
        int code, wordClass;
    } cases[] = {
        {kIt1, 0},  {kAux, 1},  {kNous, 4}, {kNous + 2, 4}, {kSym, -1},
        {kOdd, -1}, {kAdj, -1}, {255, -1},  {0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pos_word_class(c.code), c.wordClass) << c.code;
}

// Writes a source with one group, name and family per row of POS_FREQUENT, so a row added there is
// covered without touching this test.
TEST(PosWordClass, EveryFrequentGroupGivesItsClass) {
    TablesDir dir;
    std::string src = "prefix '+' 0\n";
    for (int i = 0; i < POS_FREQUENT_GROUPS; ++i) {
        char line[128];
        const auto& g = POS_FREQUENT[i];
        // The family's second number is i + 1: being distinct, it keeps codes apart when rows
        // share a class, and it avoids 0.0, whose code 0 means "unknown". That field has five
        // bits, so it can reach 31. Rows without a class go to family 7.
        std::snprintf(line, sizeof line, "group %s x\nname g%02d %s 0\nfamily %d.%d g%02d:0\n",
                      g.code, i, g.code, g.wordClass < 0 ? 7 : g.wordClass, i + 1, i);
        src += line;
    }
    ASSERT_EQ(pos_load_groups(writeGtb(dir, src).c_str()), ST_OK);
    for (int i = 0; i < POS_FREQUENT_GROUPS; ++i) {
        char nm[5];
        std::snprintf(nm, sizeof nm, "g%02d", i);
        EXPECT_EQ(pos_word_class(pos_code(nm)), POS_FREQUENT[i].wordClass) << POS_FREQUENT[i].code;
    }
    pos_free_groups();
}

// A reload must not keep group numbers of the file loaded before.
TEST(PosWordClass, ReloadForgetsGroupsOfThePreviousFile) {
    TablesDir dir;
    ASSERT_EQ(pos_load_groups(
                  writeGtb(dir, "group V v\ngroup N n\nname nou N 0\nfamily 4.1 nous:0\n").c_str()),
              ST_OK);
    EXPECT_EQ(pos_word_class(pos_code("nous")), 4);
    // N was group 1 in the first file and is group 0 here. A leftover mapping would take it for V
    // and answer 0 instead of 4.
    ASSERT_EQ(
        pos_load_groups(writeGtb(dir, "group N n\nname nou N 0\nfamily 4.1 nous:0\n").c_str()),
        ST_OK);
    EXPECT_EQ(pos_word_class(pos_code("nous")), 4);  // group 0 is N now, not the old V
    pos_free_groups();
}

TEST(PosLoad, MissingFile) {
    EXPECT_EQ(pos_load_groups("/nonexistent/rules.gtb"), ST_FILE_OPEN);
    EXPECT_EQ(pos_load_rules("/nonexistent/rules.rtb"), ST_FILE_OPEN);
}

// The engine hands over the programs' paths: backslashes, any letter case.
TEST(PosLoad, TheProgramsPathsAreFound) {
    std::string sys = SUITE_STAGE_DIR "/sys";
    std::replace(sys.begin(), sys.end(), '/', '\\');
    const struct {
        int (*load)(const char*);
        const char* name;
    } loaders[] = {{pos_load_groups, "\\RULES.GTB"},
                   {pos_load_rules, "\\Rules.Rtb"},
                   {cname_load, "\\SYS.FT"}};
    // Drops code names loaded earlier, so that the cname_load below starts from nothing.
    cname_free();
    for (const auto& l : loaders)
        EXPECT_EQ(l.load((sys + l.name).c_str()), ST_OK) << l.name;
    pos_free_groups();
    pos_free_rules();
    cname_free();
}

TEST(PosLoad, ShortFileAtEveryArrayBoundary) {
    TablesDir dir;
    std::string full = gtbBytes(compilePos(dir, kSource));
    PosGtbCounts c;
    ASSERT_EQ(pos_gtb_counts(reinterpret_cast<const uint8_t*>(full.data()), c), ST_OK);
    // Section sizes in file order. Reordering them would move the cuts away from the section ends.
    std::size_t ends[] = {c.names * POS_GTB_NAME,      c.categories * POS_GTB_CATEGORY,
                          c.prefixes * POS_GTB_PREFIX, c.costs * POS_GTB_COST,
                          c.groups * POS_GTB_GROUP,    c.categoryMap * POS_GTB_CATEGORY_MAP,
                          c.codes * POS_GTB_CODE,      c.index * POS_GTB_INDEX};
    std::vector<std::size_t> lengths = {0, POS_GTB_HEADER - 1};
    std::size_t at = POS_GTB_HEADER;
    for (std::size_t n : ends)
        lengths.push_back((at += n) - 1);
    // Shows that the sections account for the whole file; the last cut is then exactly one byte
    // short of it.
    ASSERT_EQ(at, full.size());
    for (std::size_t len : lengths) {
        EXPECT_EQ(pos_load_groups(dir.write("short.gtb", full.substr(0, len)).c_str()),
                  ST_FILE_READ)
            << len;
        EXPECT_EQ(pos_code("nous"), 0) << "tables are freed after a failed load";
    }
    EXPECT_EQ(pos_load_groups(dir.write("full.gtb", full).c_str()), ST_OK);
    pos_free_groups();
    EXPECT_EQ(pos_code("nous"), 0);
}

TEST(PosLoad, InconsistentTableIsRefused) {
    TablesDir dir;
    PosGroupTables good = compilePos(dir, kSource);
    std::string full = gtbBytes(good);
    // Offsets are summed from the section sizes in file order: names, categories, prefixes, costs,
    // groups, category map, codes, index. "named" is the row of code 2064 in the code section.
    std::size_t names = POS_GTB_HEADER;
    std::size_t groups = names + good.names.size() * POS_GTB_NAME +
                         good.categories.size() * POS_GTB_CATEGORY +
                         good.prefixes.size() * POS_GTB_PREFIX + good.costs.size() * POS_GTB_COST;
    std::size_t codes = groups + good.groups.size() * POS_GTB_GROUP +
                        good.categoryMap.size() * POS_GTB_CATEGORY_MAP;
    std::size_t index = codes + good.codes.size() * POS_GTB_CODE;
    std::size_t named = codes + kNous * POS_GTB_CODE;
    // Two-byte values are little-endian: "\x01\x10" is 0x1001 = 4097, one above the limit, and
    // "\xFF\xFF" is -1 when read as signed. The explicit string lengths matter, since a zero byte
    // would otherwise end the literal.
    struct Patch {
        const char* what;
        std::size_t offset;
        std::string bytes;
    } patches[] = {
        {"negative name count", 16, std::string("\xFF\xFF", 2)},
        {"negative index count", 22, std::string("\x00\x80", 2)},
        {"more than 4096 codes", 20, std::string("\x01\x10", 2)},
        {"16 prefixes", 24, std::string("\x10", 1)},
        {"name index past the names", named, std::string("\x09\x00", 2)},
        {"suffix index past the alphabet", named + 2, std::string("\x08", 1)},
        {"index code past the codes", index, std::string("\xFF\x0F", 2)},
        {"group display without NUL", groups + 4, std::string(16, 'A')},
    };
    for (const auto& p : patches) {
        std::string bad = full;
        // Bytes are replaced one for one in a fresh copy, so the file keeps its size and carries a
        // single damage per load.
        bad.replace(p.offset, p.bytes.size(), p.bytes);
        EXPECT_EQ(pos_load_groups(dir.write("bad.gtb", bad).c_str()), ST_FILE_READ) << p.what;
    }
    pos_free_groups();
}

}  // namespace
