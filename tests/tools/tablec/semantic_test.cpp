// The semantic tables, the counters, the cardinals written from them and the
// output substitution table of the table compiler: codes derived from the tree, limits of the
// readers refused with file:line messages, and files read back as their sources.
#include <gtest/gtest.h>

#include "dict/pos/cname.h"
#include "tools/tablec/fixture.h"

namespace {

bool compileFeatures(const std::string& path, TcDiag& d) {
    TcFeatures f;
    return tc_parse_features(path, f, d);
}

// n names "P0 P1 ..." of a directive.
std::string names(const char* directive, int n, const char* prefix = "P") {
    std::string s = directive;
    for (int i = 0; i < n; ++i)
        s += std::string(" ") + prefix + std::to_string(i);
    return s + "\n";
}

// A chain of single children from the root: each level takes one more bit.
std::string chain(int depth) {
    std::string s = "root C0\n";
    for (int i = 1; i < depth; ++i)
        s += "node C" + std::to_string(i - 1) + " C" + std::to_string(i) + "\n";
    return s;
}

const char kLinked[] = "root A B C D\nnode D D1 D2\n";

TEST(TablecFeatures, MalformedSourcesAreRefused) {
    std::string manyLinks = "root A B C D\n" + names("node D", 15, "E");
    for (int i = 0; i < 5; ++i)
        manyLinks +=
            "node E" + std::to_string(i) + names("", 15, ("F" + std::to_string(i) + "x").c_str());
    for (int i = 0; i < 65; ++i)
        manyLinks += "link F" + std::to_string(i / 15) + "x" + std::to_string(i % 15) + " A\n";
    std::string manyItems = std::string(kLinked) + names("plain", 129) + "link D1";
    for (int i = 0; i < 64; ++i)
        manyItems += " P" + std::to_string(i);
    manyItems += "\nlink D2";
    for (int i = 64; i < 129; ++i)
        manyItems += " P" + std::to_string(i);
    manyItems += "\n";
    // 1 + 15 + 225 nodes in three levels, then 15 more per line of the fourth.
    std::string manyNodes = "root A\n" + names("node A", 15, "B");
    for (int i = 0; i < 15; ++i)
        manyNodes +=
            "node B" + std::to_string(i) + names("", 15, ("C" + std::to_string(i) + "_").c_str());
    for (int i = 0; i < 38; ++i)
        manyNodes += "node C" + std::to_string(i / 15) + "_" + std::to_string(i % 15) +
                     names("", 15, ("D" + std::to_string(i) + "_").c_str());
    const std::string cases[][3] = {
        {"words of\n", "1", "unknown directive"},
        {"word\n", "1", "at least one name"},
        {"word of a-b\n", "1", "not a name of letters"},
        {"word of\nplain of\n", "2", "declared twice"},
        {names("word", 256), "1", "more than 255 word codes"},
        {names("plain", 1201), "1", "more than 1200 names"},
        {names("root", 8), "1", "at most 7 children"},
        {"root A\n" + names("node A", 16, "B"), "2", "at most 15 children"},
        {"root A\nnode B C\n", "2", "not a category of the tree declared before"},
        {"node A B\nroot A\n", "1", "not a category of the tree declared before"},
        {"root A\nnode A B\nnode A C\n", "3", "declared twice"},
        {"root A\nroot B\n", "2", "declared twice"},
        {"root A\nnode A\n", "2", "at least one name"},
        {chain(16), "16", "no bits are left"},
        {manyNodes, "55", "more than 810 categories"},
        {"root A B C D\nlink A B\n", "2", "outside the linked half"},
        {"root A B C D_E\nlink D_E A\n", "2", "letters and digits only"},
        {std::string(kLinked) + "link D1 Z\n", "3", "not a name declared before"},
        {std::string(kLinked) + "link D1 A\nlink D1 B\n", "4", "linked twice"},
        {manyLinks, "72", "more than 64 links"},
        {manyItems, "5", "more than 128 link items"},
        {std::string(kLinked) + "link D1 D2\nlink D2 D1\n", "3", "lead back to it"},
        {std::string(kLinked) + "link D1 D\n", "3", "lead back to it"},
    };
    TablesDir dir;
    for (const auto& c : cases)
        expectRefused(dir, BadSource{c[0].c_str(), std::stoi(c[1]), c[2].c_str()}, compileFeatures);
}

TcFeatureFiles featureFiles(const TablesDir& dir, const std::string& source) {
    TcFeatures f;
    TcDiag d;
    EXPECT_TRUE(tc_parse_features(dir.write("f.def", source), f, d)) << diagText(d);
    return tc_feature_files(f);
}

TEST(TablecFeatures, CodesFollowTheTree) {
    TablesDir dir;
    TcFeatureFiles files = featureFiles(
        dir,
        "word of it\nplain DIGIT\nroot R1 R2 R3 R4 R5 R6\nnode R3 C1 C2\nnode C2 G1 G2 G3 G4 G5\n"
        "node R4 Q1\nlink R4 R1 DIGIT\n");
    // Six root children take bits 12-14; two children of the third take bits
    // 10-11 (the second is 0x3800); five below it take bits 7-9.
    EXPECT_EQ(
        files.ft,
        "| code names\r\nC1 13312\r\nC2 14336\r\nDIGIT 256\r\nG1 14464\r\nG2 14592\r\nG3 14720\r\n"
        "G4 14848\r\nG5 14976\r\nQ1 18432\r\nR1 4096\r\nR2 8192\r\nR3 12288\r\nR4 16384\r\nR5 "
        "20480\r\n"
        "R6 24576\r\nit 2\r\nof 1\r\n");
    EXPECT_EQ(files.ftm, "0 6\n03 2\n032 5\n04 1\n");
    EXPECT_EQ(files.fta, "R4:R1/DIGIT\n");
}

TEST(TablecFeatures, DeepestTreeUsesBitZero) {
    TablesDir dir;
    TcFeatureFiles files = featureFiles(dir, chain(15));
    EXPECT_NE(files.ft.find("C14 32767\r\n"), std::string::npos) << files.ft;
}

TEST(TablecFeatures, FilesReadBackAsTheirSource) {
    TablesDir dir;
    const std::string source =
        "# semantic features\nword of it\nplain DIGIT $claim$\nroot R1 R2 R3 R4\nnode R4 Q1 Q2\n"
        "node R1 H1 H2 H3\nnode Q2 Z1\nlink Q1 R1 of\nlink Q2 Q1\n";
    TcFeatures f, back;
    TcDiag d;
    ASSERT_TRUE(tc_parse_features(dir.write("f.def", source), f, d)) << diagText(d);
    ASSERT_TRUE(tc_write_features(dir.path("sys.ft"), f, d)) << diagText(d);
    ASSERT_TRUE(tc_read_features(dir.path("sys.ft"), back, d)) << diagText(d);
    EXPECT_EQ(tc_dump_features(back),
              "# semantic features\nword of it\nplain DIGIT $claim$\nroot R1 R2 R3 R4\n"
              "node R4 Q1 Q2\nnode R1 H1 H2 H3\nnode Q2 Z1\nlink Q1 R1 of\nlink Q2 Q1\n");
}

TEST(TablecFeatures, ForeignFilesAreRefused) {
    struct Case {
        const char* ft;
        const char* ftm;
        const char* fta;
        const char* message;
    } cases[] = {
        {"A 16384\r\n", "0 1\n011 1\n", "", "leads through an undeclared node"},
        {"A 16384\r\n", "0 2\n", "", "no name has the code 8192"},
        {"A 16384\r\nB 8192\r\n", "0 1\n", "", "neither word codes"},
        {"of 2\r\n", "", "", "not numbered 1, 2"},
        {"A 4096\r\nB 8192\r\nC 12288\r\nD 16384\r\n", "0 4\n", "D:D\n", "lead back to it"},
        {"A 4096\r\nB 8192\r\nC 12288\r\nD 16384\r\n", "0 4\n", "A:B\n", "outside the linked half"},
    };
    for (const auto& c : cases) {
        TablesDir dir;
        dir.write("sys.ft", c.ft);
        dir.write("sys.ftm", c.ftm);
        dir.write("sys.fta", c.fta);
        TcFeatures f;
        TcDiag d;
        EXPECT_FALSE(tc_read_features(dir.path("sys.ft"), f, d)) << c.message;
        ASSERT_FALSE(d.errors.empty());
        EXPECT_NE(d.errors[0].find(c.message), std::string::npos) << d.errors[0];
    }
}

// Code names of the counter tests.
std::vector<TcCodeName> counterFeatures() {
    return {{"ANIMAL", 0x1800}, {"HUMAN", 0x1400}, {"MACHINE", 0x2400}, {"VEHICLE", 0x2500}};
}

bool compileCounters(const std::string& path, TcDiag& d) {
    std::vector<TcCounter> c;
    return tc_parse_counters(path, counterFeatures(), c, d);
}

TEST(TablecCounters, MalformedSourcesAreRefused) {
    // A record of a number holds 7 + 3k + 2 x (restriction features) list
    // entries: 49 counters of one feature give 252, the 50th would give 257.
    std::string fullKanji;
    const char8_t* kanji[] = {u8"一", u8"二", u8"三", u8"四", u8"五",
                              u8"六", u8"七", u8"八", u8"九", u8"十"};
    std::string many;
    for (int i = 0; i < 15; ++i)
        many += ",ANIMAL";
    for (int i = 0; i < 50; ++i)
        fullKanji += std::string(utf8(kanji[i / 10])) + utf8(kanji[i % 10]) + " ANIMAL\n";
    const std::string cases[][3] = {
        {utf8(u8"匹\n"), "1", "'COUNTER FEATURE"},
        {utf8(u8"匹 ANIMAL x\n"), "1", "'COUNTER FEATURE"},
        {"pc ANIMAL\n", "1", "double-byte"},
        {utf8(u8"匹a ANIMAL\n"), "1", "double-byte"},
        {utf8(u8"匹 CAT\n"), "1", "'CAT' is not a semantic feature"},
        {utf8(u8"匹 ANIMAL,\n"), "1", "'' is not a semantic feature"},
        {utf8(u8"台 MACHINE,MACHINE\n"), "1", "given twice"},
        {utf8(u8"匹 ANIMAL\n人 HUMAN\n匹 HUMAN\n"), "3", "declared twice"},
        {utf8(u8"台 HUMAN") + many + "\n", "1", "more than 15"},
        {fullKanji, "50", "more than 255"},
    };
    TablesDir dir;
    for (const auto& c : cases)
        expectRefused(dir, BadSource{c[0].c_str(), std::stoi(c[1]), c[2].c_str()}, compileCounters);
}

TEST(TablecCounters, FileReadsBackAsItsSource) {
    TablesDir dir;
    std::vector<TcCounter> counters, back;
    TcDiag d;
    std::string source =
        utf8(u8"# counters and the features of what they count\n匹 ANIMAL\n台 MACHINE,VEHICLE\n");
    ASSERT_TRUE(tc_parse_counters(dir.write("c.def", source), counterFeatures(), counters, d))
        << diagText(d);
    std::string text = tc_counters_text(counters);
    EXPECT_EQ(text, "匹:ANIMAL\n台:MACHINE,VEHICLE\n");
    ASSERT_TRUE(tc_read_counters(dir.write("sys.ftn", text + "a line without a colon\n"), back, d));
    EXPECT_EQ(tc_dump_counters(back), source);
}

bool compileCardinals(const std::string& path, TcDiag& d) {
    std::vector<TcCardinal> c;
    return tc_parse_cardinals(path, c, d);
}

TEST(TablecCardinals, MalformedSourcesAreRefused) {
    const BadSource cases[] = {
        {"one\n", 1, "'WORD FIGURE [PLURAL-CODE]'"},
        {"one 1 0 x\n", 1, "'WORD FIGURE [PLURAL-CODE]'"},
        {"One 1\n", 1, "lower-case letters"},
        {"one 01\n", 1, "digit 1-9"},
        {"one 1}\n", 1, "digit 1-9"},
        {utf8(u8"one 1a万\n"), 1, "digit 1-9"},
        {"hundred 100 0)\n", 1, "a plural code is"},
        {"one 1\ntwo 2\none 1\n", 3, "declared twice"},
    };
    TablesDir dir;
    for (const auto& c : cases)
        expectRefused(dir, c, compileCardinals);
}

// Every counter reading of a number, as the engine gives a recognised one;
// つ counts from one to nine only; a number up to 24 is also an hour.
TEST(TablecCardinals, EachCardinalReadsWithEveryCounter) {
    TablesDir dir;
    std::vector<TcCounter> counters;
    std::vector<TcCardinal> cardinals;
    TcDiag d;
    ASSERT_TRUE(tc_parse_counters(dir.write("c.def", utf8(u8"匹 ANIMAL\n台 MACHINE,VEHICLE\n")),
                                  counterFeatures(), counters, d));
    ASSERT_TRUE(
        tc_parse_cardinals(dir.write("n.def", utf8(u8"two 2\nmillion 100万 0\n")), cardinals, d))
        << diagText(d);
    std::string lex;
    ASSERT_TRUE(tc_cardinals_lex(cardinals, counters, lex, d));
    EXPECT_EQ(lex, utf8(u8"# Cardinal numbers, written by the build from the counter table.\n"
                        u8"two\n(n)\n"
                        u8"= numc:::NUMBER: {2}\n"
                        u8"= numc:::NUMBER: {2} [-N<UNIT,NUMBER>]\n"
                        u8"= numc:::NUMBER: {2つ} [=A]{の} [-N]\n"
                        u8"= numc:::NUMBER: {2つ} [P(of)N]{のうちの}\n"
                        u8"= numc:::NUMBER: {2匹} [=A]{の} [-N<-ANIMAL>]\n"
                        u8"= numc:::NUMBER: {2台} [=A]{の} [-N<-MACHINE,VEHICLE>]\n"
                        u8"= numc:::NUMBER: {2匹} [P(of)N<-ANIMAL>]{のうちの}\n"
                        u8"= numc:::NUMBER: {2台} [P(of)N<-MACHINE,VEHICLE>]{のうちの}\n"
                        u8"= nadc:::MOMENT: {2時}\n"
                        u8"million\n(n,0)\n"
                        u8"= numc:::NUMBER: {100万}\n"
                        u8"= numc:::NUMBER: {100万} [-N<UNIT,NUMBER>]\n"
                        u8"= numc:::NUMBER: {100万} [=A]{の} [-N]\n"
                        u8"= numc:::NUMBER: {100万} [P(of)N]{のうちの}\n"
                        u8"= numc:::NUMBER: {100万匹} [=A]{の} [-N<-ANIMAL>]\n"
                        u8"= numc:::NUMBER: {100万台} [=A]{の} [-N<-MACHINE,VEHICLE>]\n"
                        u8"= numc:::NUMBER: {100万匹} [P(of)N<-ANIMAL>]{のうちの}\n"
                        u8"= numc:::NUMBER: {100万台} [P(of)N<-MACHINE,VEHICLE>]{のうちの}\n"));
}

bool compileSubst(const std::string& path, TcDiag& d) {
    std::vector<TcSubst> p;
    return tc_parse_subst(path, p, d);
}

TEST(TablecSubst, MalformedSourcesAreRefused) {
    const BadSource cases[] = {
        {utf8(u8"ter\n"), 1, "'ENGLISH-ENDING KATAKANA-ENDING'"},
        {utf8(u8"Ter ター\n"), 1, "lower-case letters"},
        {utf8(u8"t-r ター\n"), 1, "lower-case letters"},
        {utf8(u8"ter タ\n"), 1, "ends with the long-vowel mark"},
        {utf8(u8"ter aー\n"), 1, "ends with the long-vowel mark"},
        {utf8(u8"ter ター\nry リー\nter ター\n"), 3, "declared twice"},
    };
    TablesDir dir;
    for (const auto& c : cases)
        expectRefused(dir, c, compileSubst);
}

TEST(TablecSubst, FileReadsBackAsItsSource) {
    TablesDir dir;
    std::vector<TcSubst> pairs, back;
    TcDiag d;
    std::string source = utf8(
        u8"# English ending, katakana ending whose final long-vowel mark is dropped\n"
        u8"ter ター\nry リー\n");
    ASSERT_TRUE(tc_parse_subst(dir.write("s.def", source), pairs, d)) << diagText(d);
    std::string text = tc_subst_text(pairs);
    EXPECT_EQ(text, "ter ター\nry リー\n");
    ASSERT_TRUE(tc_read_subst(dir.write("chdb.tbl", text + "lonely\n\n"), back, d));
    EXPECT_EQ(tc_dump_subst(back), source);
}

}  // namespace
