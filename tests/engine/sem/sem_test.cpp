// The semantic tables: the tree and links read from sys.ftm and sys.fta (as
// tablec writes them and as damaged files may hold them), and the category
// comparisons over them.
#include "engine/sem/sem.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/pos/cname.h"
#include "tools/tablec/fixture.h"

namespace {

// Root children 1-6 in bits 12-14; LOCATION (0x3000) has two children in bits
// 10-11, so AREA, the second, is 0x3800; ACTION's one child takes bit 9.
const char kSource[] =
    "word it\n"
    "plain DIGIT COUNT\n"
    "root ANIMATE MATTER LOCATION ABSTRACT ORGANIZATION TIME\n"
    "node ANIMATE HUMAN ANIMAL\n"
    "node LOCATION NATION AREA\n"
    "node ABSTRACT ACTION EVENT\n"
    "node ACTION PLAY\n"
    "node TIME MOMENT\n"
    "link EVENT ACTION\n"
    "link MOMENT EVENT\n"
    "link ORGANIZATION NATION\n";

class SemTest : public ::testing::Test {
protected:
    void SetUp() override {
        cname_free();
        sem_free();
        TcFeatures f;
        TcDiag d;
        ASSERT_TRUE(tc_parse_features(dir_.write("features.def", kSource), f, d)) << diagText(d);
        ASSERT_TRUE(tc_write_features(ft(), f, d)) << diagText(d);
        ASSERT_EQ(cname_load(ft().c_str()), ST_OK);
    }
    void TearDown() override {
        sem_free();
        cname_free();
    }
    std::string ft() const { return dir_.path("sys.ft"); }
    static uint16_t code(const char* name) { return uint16_t(cname_code(name)); }
    TablesDir dir_;
};

TEST_F(SemTest, TreeFieldsFollowTheChildCounts) {
    ASSERT_EQ(sem_load(ft().c_str()), ST_OK);
    const CategoryNode* root = sem_tree_root();
    ASSERT_EQ(root->count, 6);
    EXPECT_EQ(root->mask, 0x7000);
    EXPECT_EQ(root->shift, 12);
    const CategoryNode& location = root->children[2];
    EXPECT_EQ(location.count, 2);
    EXPECT_EQ(location.mask, 0x0C00);
    EXPECT_EQ(location.shift, 10);
    const CategoryNode& action = root->children[3].children[0];
    EXPECT_EQ(action.count, 1);
    EXPECT_EQ(action.mask, 0x0200);
    EXPECT_EQ(action.shift, 9);
    EXPECT_EQ(location.children[1].count, 0) << "AREA has no children";
    EXPECT_EQ(code("AREA"), 0x3800);
    const SemCodes& c = sem_codes();
    EXPECT_EQ(c.matter, 0x2000);
    EXPECT_EQ(c.human, 0x1400);
    EXPECT_EQ(c.animate, 0x1000);
}

TEST_F(SemTest, IsBelow) {
    ASSERT_EQ(sem_load(ft().c_str()), ST_OK);
    struct Case {
        uint16_t a, b;
        int result, score;
    } cases[] = {
        {0x3000, 0x3800, 1, -3},                           // AREA below LOCATION
        {0x3800, 0x3000, 0, 0},  {0x4000, 0x4600, 1, -3},  // PLAY two levels below ABSTRACT
        {0x4400, 0x4800, 0, 0},                            // siblings
        {0x1400, 0x1400, 1, -3},                           // equal categories
        {257, 257, 1, -5},                                 // equal plain features
        {1, 1, 1, -6},                                     // equal word codes
        {256, 257, 0, 0},                                  // different plain features
        {0x3C00, 0x3C00, 1, -3},  // equal, though LOCATION has no third child
        {0x3D00, 0x3D80, 0, 0},   // a path through a missing child
        {0x3900, 0x3980, 0, 0},   // bits below a node without children
    };
    for (const Case& c : cases) {
        int score = 0;
        EXPECT_EQ(sem_is_below(c.a, c.b, &score), c.result) << std::hex << c.a << " " << c.b;
        if (c.result) {
            EXPECT_EQ(score, c.score) << std::hex << c.a << " " << c.b;
        }
    }
}

TEST_F(SemTest, MatchesThroughTheTreeCodeZeroAndLinks) {
    ASSERT_EQ(sem_load(ft().c_str()), ST_OK);
    struct Case {
        const char *a, *b;  // "" is code 0
        int result, score;
    } cases[] = {
        {"", "HUMAN", 0, 0},  // code 0 never stands for a person or a living thing
        {"", "ANIMATE", 0, 0},
        {"", "MATTER", 1, -1},
        {"MATTER", "", 1, -1},
        {"HUMAN", "", 0, 0},
        {"ANIMATE", "HUMAN", 1, -3},
        {"HUMAN", "ANIMATE", 0, 0},
        {"EVENT", "ACTION", 1, -2},         // the link's item
        {"EVENT", "PLAY", 1, -2},           // below the item
        {"MOMENT", "ACTION", 1, -2},        // a link whose item has links of its own
        {"TIME", "PLAY", 1, -2},            // the links at or below the restriction
        {"ORGANIZATION", "NATION", 1, -2},  // an item outside the linked half
        {"NATION", "ORGANIZATION", 0, 0},   // links lead one way
        {"ACTION", "EVENT", 0, 0},
        {"EVENT", "EVENT", 1, -3},  // the tree before the links
        {"EVENT", "HUMAN", 0, 0},
    };
    for (const Case& c : cases) {
        int score = 0;
        EXPECT_EQ(sem_matches(code(c.a), code(c.b), &score), c.result) << c.a << " " << c.b;
        if (c.result) {
            EXPECT_EQ(score, c.score) << c.a << " " << c.b;
        }
    }
}

TEST_F(SemTest, SlotMatch) {
    ASSERT_EQ(sem_load(ft().c_str()), ST_OK);
    // Texts of a record's text area, at offsets 1 and 5 from its base.
    const char texts[] = "\0pen\0dog";
    const int16_t pen = -1, matter = code("MATTER"), human = code("HUMAN"), it = code("it");
    const int16_t event = code("EVENT"), digit = code("DIGIT"), animal = code("ANIMAL");
    const int16_t action = code("ACTION");
    struct Case {
        const char* what;
        std::vector<int16_t> restrictions, features;
        const char* filler;
        int loose, score;
    } cases[] = {
        {"an equal text first", {pen, matter}, {matter}, "pen", 0, -6},
        {"another text, then a category", {pen, matter}, {matter}, "cup", 0, -1},
        {"a category loosely", {pen, matter}, {matter}, "cup", 1, -3},
        {"the first accepting feature", {human}, {animal, human}, "boy", 1, -3},
        {"a word code", {it}, {it}, "it", 0, -6},
        {"a plain feature", {digit}, {digit}, "7", 0, -5},
        {"a link loosely", {event}, {action}, "talk", 1, -2},
        {"a link strictly", {event}, {action}, "talk", 0, -1},
        {"nothing accepts", {human, digit}, {matter}, "pen", 1, 0},
        {"no filler text", {pen}, {matter}, nullptr, 1, 0},
        // A text among the features is no code: as 0xFFFD it would pass for a
        // category that code 0 accepts.
        {"a text feature", {0}, {-5}, "dog", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sem_slot_match(int(c.restrictions.size()), c.restrictions.data(), texts,
                                 int(c.features.size()), c.features.data(), c.filler, c.loose),
                  c.score)
            << c.what;
    }
}

// Files the compiler would not write: the load gives a status and keeps
// nothing, or reads what it can as the engine always did.
TEST_F(SemTest, DamagedFiles) {
    const std::string links = "EVENT:ACTION\n";
    std::string chain;  // one child a level: the sixteenth level has no bit left
    for (int depth = 0; depth < 16; ++depth)
        chain += "0" + std::string(depth, '1') + " 1\n";
    std::string manyLinks, manyItems = "EVENT:";
    for (int i = 0; i < 65; ++i)
        manyLinks += "EVENT:ACTION\n";
    for (int i = 0; i < 129; ++i)
        manyItems += i == 65 ? "\nMOMENT:A/" : "A/";
    struct Case {
        const char* what;
        std::string ftm, fta;
        int status;
    } cases[] = {
        {"ignored lines", "0 6\n\nx\n05 0\n0zz -3\n03 2\n", links, ST_OK},
        {"811 nodes", "0 6\n01 804\n", links, ST_OK},
        {"812 nodes", "0 6\n01 805\n", links, ST_BAD_ARG},
        {"15 levels", chain.substr(0, chain.rfind("0111")), links, ST_OK},
        {"a field below bit 0", chain, links, ST_BAD_ARG},
        {"a child the node lacks", "0 6\n07 2\n", links, ST_FILE_FORMAT},
        {"child number 0", "0 6\n00 2\n", links, ST_FILE_FORMAT},
        {"a capital digit", "0 6\n0A 2\n", links, ST_FILE_FORMAT},
        {"through a node without children", "0 6\n031 2\n", links, ST_FILE_FORMAT},
        {"a node given twice", "0 6\n0 6\n", links, ST_FILE_FORMAT},
        {"64 links", "0 6\n", manyLinks.substr(13), ST_OK},
        {"65 links", "0 6\n", manyLinks, ST_BAD_ARG},
        {"129 link items", "0 6\n", manyItems + "\n", ST_BAD_ARG},
        {"a line of 255 bytes", "0 6\n", "EVENT:" + std::string(248, 'X') + "\n", ST_OK},
        {"a line of 256 bytes", "0 6\n", "EVENT:" + std::string(249, 'X') + "\n", ST_FILE_FORMAT},
    };
    for (const Case& c : cases) {
        dir_.write("sys.ftm", c.ftm);
        dir_.write("sys.fta", c.fta);
        EXPECT_EQ(sem_load(ft().c_str()), c.status) << c.what;
        if (c.status != ST_OK) {
            int score;
            EXPECT_EQ(sem_tree_root()->count, 0) << c.what;
            EXPECT_EQ(sem_matches(0x4800, 0x4400, &score), 0) << c.what << ": no links kept";
            EXPECT_EQ(sem_codes().human, 0) << c.what;
        }
    }
    std::remove(dir_.path("sys.fta").c_str());
    EXPECT_EQ(sem_load(ft().c_str()), ST_FILE_OPEN);
    dir_.write("sys.fta", links);
    std::remove(dir_.path("sys.ftm").c_str());
    EXPECT_EQ(sem_load(ft().c_str()), ST_FILE_OPEN);
}

// Line ends: LF or CR LF, and a last line without one is read whole; a line
// without a separator after its name is no link; empty items are no items
// (as code 0 they would accept any category but a living thing).
TEST_F(SemTest, LinkLines) {
    struct Case {
        std::string fta;
        const char* filler;
        int result;
    } cases[] = {
        {"EVENT:ACTION\r\n", "ACTION", 1},  {"EVENT:ACTION", "ACTION", 1},
        {"EVENT ACTION/PLAY\n", "PLAY", 1}, {"EVENT\nACTION\n", "ACTION", 0},
        {"EVENT://PLAY/\n", "PLAY", 1},     {"EVENT://PLAY/\n", "MATTER", 0},
    };
    for (const Case& c : cases) {
        dir_.write("sys.fta", c.fta);
        ASSERT_EQ(sem_load(ft().c_str()), ST_OK) << c.fta;
        int score = 0;
        EXPECT_EQ(sem_matches(code("EVENT"), code(c.filler), &score), c.result)
            << c.fta << " " << c.filler;
    }
}

// Links that lead back to themselves (the compiler refuses them) end the
// search; links are consulted only for restrictions with bit 0x4000.
TEST_F(SemTest, LinksInACycleAndOutsideTheLinkedHalf) {
    dir_.write("sys.fta", "EVENT:MOMENT\nMOMENT:EVENT\nHUMAN:ACTION\n");
    ASSERT_EQ(sem_load(ft().c_str()), ST_OK);
    int score = 0;
    EXPECT_EQ(sem_matches(code("EVENT"), code("HUMAN"), &score), 0);
    EXPECT_EQ(sem_matches(code("EVENT"), code("MOMENT"), &score), 1);
    EXPECT_EQ(score, -2);
    EXPECT_EQ(sem_matches(code("HUMAN"), code("ACTION"), &score), 0);
}

// A path of the programs: backslashes, and names in other letter case.
TEST_F(SemTest, ProgramPath) {
    std::string path = ft();
    path.replace(path.rfind('/'), std::string::npos, "\\SYS.FT");
    ASSERT_EQ(sem_load(path.c_str()), ST_OK);
    EXPECT_EQ(sem_tree_root()->count, 6);
    int score;
    EXPECT_EQ(sem_matches(code("EVENT"), code("ACTION"), &score), 1);
}

// The staged tables: the categories the dictionary and the grammar use.
TEST(SemStaged, Tables) {
    cname_free();
    const std::string ft = std::string(SUITE_STAGE_DIR) + "/sys/sys.ft";
    ASSERT_EQ(cname_load(ft.c_str()), ST_OK);
    ASSERT_EQ(sem_load(ft.c_str()), ST_OK);
    auto c = [](const char* name) {
        uint16_t v = uint16_t(cname_code(name));
        EXPECT_NE(v, 0) << name;
        return v;
    };
    EXPECT_EQ(sem_codes().human, c("HUMAN"));
    EXPECT_EQ(sem_codes().animate, c("ANIMATE"));
    EXPECT_EQ(sem_codes().matter, c("MATTER"));
    struct Case {
        const char *a, *b;
        int score;  // 0: rejected
    } cases[] = {
        {"ANIMATE", "BIRD", -3}, {"HUMAN", "ANIMAL", 0},          {"MATTER", "DRINK", -3},
        {"EVENT", "PLAY", -2},   {"MOMENT", "ACTION", -2},        {"ORGANIZATION", "NATION", -2},
        {"TIME", "DAY", -3},     {"LOCATION", "ORGANIZATION", 0},
    };
    for (const Case& k : cases) {
        int score = 0;
        EXPECT_EQ(sem_matches(c(k.a), c(k.b), &score), k.score != 0) << k.a << " " << k.b;
        if (k.score) {
            EXPECT_EQ(score, k.score) << k.a << " " << k.b;
        }
    }
    sem_free();
    cname_free();
}

}  // namespace
