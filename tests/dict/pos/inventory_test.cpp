// The shipped inventory: source -> compiler -> loader gives back the source,
// and it holds every name and group the engine uses by its text (the code
// names are tested with the semantic features, tests/data/features).
#include <gtest/gtest.h>

#include <cstring>

#include "dict/pos/pos.h"
#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "tools/tablec/fixture.h"

namespace {

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The parsed source stays in src_ as the expected values, while the engine's global tables
        // are filled only from the compiled file, so the tests compare two separate copies.
        TcDiag d;
        ASSERT_TRUE(tc_parse_pos(std::string(SUITE_SOURCE_DIR) + "/data/pos/pos.def", src_, d))
            << diagText(d);
        ASSERT_EQ(pos_load_groups(dir_.write("rules.gtb", gtbBytes(src_)).c_str()), ST_OK);
    }
    void TearDown() override { pos_free_groups(); }
    TablesDir dir_;
    PosGroupTables src_;
};

// The three letters carry no terminating zero, hence the explicit length. Suffix 0 means that the
// name is the letters alone. The code must have a name, since its nameIndex is used unchecked.
std::string fullName(const PosGroupTables& t, int code) {
    const PosCodeEntry& e = t.codes[code];
    std::string s(t.names[e.nameIndex].letters, 3);
    if (e.suffix)
        s += POS_SUFFIXES[e.suffix];
    return s;
}

TEST_F(InventoryTest, LoadedTablesEqualTheSource) {
    const PosGroupTables& t = pos_group_tables();
    ASSERT_EQ(t.codes.size(), src_.codes.size());
    EXPECT_EQ(src_.codes[0].nameIndex, POS_NO_NAME) << "row 0 stands for unknown";
    int named = 0;
    for (std::size_t code = 0; code < src_.codes.size(); ++code) {
        // Codes without a name are gaps in the numbering and have nothing to look up.
        if (src_.codes[code].nameIndex == POS_NO_NAME)
            continue;
        ++named;
        std::string name = fullName(src_, code);
        char out[POS_NAME_SIZE];
        EXPECT_EQ(pos_code(name.c_str()), static_cast<int>(code)) << name;
        EXPECT_STREQ(pos_name(code, out), name.c_str());
        const PosNameEntry& n = src_.names[src_.codes[code].nameIndex];
        // A group index past the end of the group table means that the name belongs to no group,
        // which the loader reports as -1.
        int group = n.group < src_.groups.size() ? static_cast<int>(n.group) : -1;
        EXPECT_EQ(pos_group(code), group) << name;
        // pos_attr takes a token code, which holds the prefix in its low four bits, so the
        // part-of-speech code is shifted up by 4. The mask 0xFF lets the whole attribute byte
        // through.
        EXPECT_EQ(pos_attr(code << 4, 0xFF), n.attr) << name;
        char display[POS_GROUP_NAME_SIZE];
        EXPECT_STREQ(pos_group_name_of(code, display),
                     group < 0 ? "その他" : src_.groups[group].display);
        // The word class of the group is the class in bits 9-11 of the code.
        int wc = group < 0 ? -1 : pos_group_code_class(src_.groups[group].code);
        EXPECT_EQ(pos_word_class(code), wc) << name;
        if (wc >= 0) {
            // Each class spans 512 codes: codes 1024 to 1535, for example, give class 2. A named
            // code placed outside its group's range fails here.
            EXPECT_EQ(static_cast<int>(code >> 9), wc) << name;
        }
    }
    // The loop checks only names reached from a code; equal counts show that the index has no
    // entries beyond them.
    EXPECT_EQ(named, static_cast<int>(src_.index.size()));
    // Checking both directions also proves that no two prefixes share a character, since the
    // second one would come back with the wrong index.
    for (std::size_t i = 0; i < src_.prefixes.size(); ++i) {
        EXPECT_EQ(pos_prefix_char(i), src_.prefixes[i].ch);
        EXPECT_EQ(pos_prefix_index(src_.prefixes[i].ch), static_cast<int>(i));
    }
    for (std::size_t g = 0; g < src_.groups.size(); ++g) {
        char display[POS_GROUP_NAME_SIZE];
        EXPECT_STREQ(pos_group_name(g, display), src_.groups[g].display);
    }
    EXPECT_EQ(std::string(t.names.back().letters, 3), "POS") << "POS is the last name";
}

// Names that the engine, the dictionary services and the registration code
// write as text.
TEST_F(InventoryTest, NamesUsedByTextExist) {
    // These must be full names, suffix included, because each is passed to pos_code as it stands.
    const char* names[] = {
        // on-the-fly entries
        "adj",
        "nous",
        "noup",
        "nouc",
        "it1",
        "vt1p",
        "ii1",
        "vi1p",
        "vt1s",
        "vi1s",
        "rt1",
        "gt1s",
        "ri1",
        "gi1s",
        "no3s",
        "no3c",
        "adk",
        "av6",
        "av1",
        "vt1c",
        "pt1",
        "vi1c",
        "pi1",
        "ad1",
        "no6c",
        "no6s",
        "namc",
        "numc",
        "uex",
        "untc",
        "no2c",
        "nadc",
        "nodc",
        "prl",
        "prr",
        "scl",
        "hyp",
        "nto",
        // phrase building, parse completion, transfer, generation
        "POS",
        "AV2",
        "pre",
        "npr",
        "btw",
        "slh",
        "aux",
        "pts",
        "ar1",
        "ar6",
        "br1",
        "avm",
        "avt",
        "pls",
        "cma",
        "prd",
        // registration rows, conjunction tags and case-frame names
        "adz",
        "r11",
        "r12",
        "ipn",
        "ipo",
        "unts",
        "untp",
        "cco",
        "cif",
        "co3",
        "co4",
        "co5",
        "co6",
        "co7",
        "co8",
        "co9",
        "yco",
        "no7s",
        "adr",
        "ads",
        "adq",
        "adu",
        "adt",
        "ii2",
        "ii4",
        "ii5",
        "it2",
        "it3",
        "it5",
        "it6",
        "it7",
        "it8",
        "it9",
        "ita",
        "itb",
        "itc",
        "itd",
        "ito",
        "itp",
        "itq",
        // sentence kinds of nested units
        "prv",
        "prw",
        "ad3",
        "ppv",
        "pvb",
        "avs",
        "gi2",
        "ri2",
        "gt1",
        "gi1",
        "vi2p",
        "vi2c",
        "pi2",
        // verb frames the case-frame matching reads by letter
        "ii7",
        "it4",
        "itm",
        "itn",
        "ite",
    };
    // Code 0 is the unknown row, so any other value proves that the name was found.
    for (const char* n : names)
        EXPECT_NE(pos_code(n), 0) << n;
    // Names that generation compares by their three letters only.
    for (const char* n : {"no5", "no6", "no7", "noq", "nam"}) {
        // The name table is searched directly because pos_code expects the suffix as well: "nam"
        // is listed above only as "namc". One entry with these letters is enough, whatever its
        // suffix.
        bool found = false;
        for (const auto& e : src_.names)
            found = found || std::memcmp(e.letters, n, 3) == 0;
        EXPECT_TRUE(found) << n;
    }
}

// A form's code is its base code with the low three bits replaced.
TEST_F(InventoryTest, FormSlotsOfInflectedKeys) {
    // Slot 2 of "it1" is "vt1s" and slot 5 is "vt1c". The forms of one key must therefore lie in
    // the same block of eight codes, and moving a single row in the source breaks that.
    struct Case {
        const char* base;
        int slot;
        const char* form;
    } cases[] = {
        {"nous", 2, "noup"}, {"nous", 3, "nouc"}, {"adj", 2, "adk"},  {"adj", 3, "adz"},
        {"av1", 2, "av6"},   {"it1", 2, "vt1s"},  {"it1", 5, "vt1c"}, {"it1", 4, "pt1"},
        {"it1", 6, "rt1"},   {"it1", 7, "gt1s"},  {"ii1", 2, "vi1s"}, {"ii1", 5, "vi1c"},
        {"ii1", 4, "pi1"},   {"ii1", 6, "ri1"},   {"ii1", 7, "gi1s"}, {"unts", 2, "untp"},
        {"unts", 3, "untc"}, {"it3", 2, "vt3s"},  {"ii4", 5, "vi4c"},
    };
    // The low bits are cleared before the slot is put in, because the base may have bits set
    // there: a base ending in binary 001 combined with slot 2 would otherwise end in 011, which is
    // slot 3.
    for (const auto& c : cases)
        EXPECT_EQ((pos_code(c.base) & ~7) | c.slot, pos_code(c.form)) << c.form;
    // The mask drops the low four bits, so this compares blocks of 16 codes: "numc" and "nums"
    // share a block, and "nouc" lies in a different one.
    EXPECT_EQ(pos_code("numc") & 0xFF0, pos_code("nums") & 0xFF0);
    EXPECT_NE(pos_code("numc") & 0xFF0, pos_code("nouc") & 0xFF0);
}

TEST_F(InventoryTest, FrequentGroupsArePresent) {
    for (const auto& g : POS_FREQUENT) {
        bool found = false;
        // At most four characters are compared, so a group code needs no terminating zero after
        // its fourth character.
        for (const auto& row : src_.groups)
            found = found || std::strncmp(row.code, g.code, 4) == 0;
        EXPECT_TRUE(found) << g.code;
    }
}

TEST_F(InventoryTest, GrammarRoundTrip) {
    // The grammar is compiled against src_, the same inventory whose groups SetUp has loaded, so
    // the rules and the loaded names agree.
    PosRuleTables rules = compileGrammar(dir_, src_, repoFile("data/pos/grammar.rul"));
    ASSERT_EQ(pos_load_rules(dir_.write("rules.rtb", rtbBytes(rules)).c_str()), ST_OK);
    const PosRuleTables& t = pos_rule_tables();
    // Writing the loaded tables out again and comparing the bytes covers everything the rule file
    // stores, without a check for each field.
    EXPECT_EQ(rtbBytes(t), rtbBytes(rules));
    // The two first-rule tables are indexed by name and by category, so their sizes must follow
    // the inventory; a name added to the source without recompiling the grammar would leave them
    // too short.
    EXPECT_EQ(t.firstWord.size(), src_.names.size());
    EXPECT_EQ(t.firstPhrase.size(), src_.categories.size());
    // TearDown frees only the groups, so the rules have to be released here or they would stay
    // loaded for later tests.
    pos_free_rules();
}

}  // namespace
