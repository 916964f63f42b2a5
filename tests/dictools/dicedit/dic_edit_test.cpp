/*
 * Drives the global entry editor and the global look-up with the shipped codes and a fake server
 * held in memory. For a look-up, text lines are turned into an entry image and stored under a
 * headword, LookUp fetches it, and the result is read line by line with GetLine or as one text
 * with ComposeText. The editor is called directly, and its refusals are read from the recorded
 * message boxes. Since editor, look-up and codes are shared between tests, the fixture sets them
 * up anew and detaches its server at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/dictools_host.h"
#include "app/settings/settings.h"
#include "dictools/diccode/dic_codes.h"
#include "dictools/diccode/real_codes.h"
#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/dicedit/dic_labels.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicedit/fake_dic_server.h"
#include "dictools/dicedit/sem_features.h"
#include "platform/win/test_responder.h"
#include "support/entry_lines.h"

namespace {

class DicEdit : public ::testing::Test {
protected:
    // The codes are loaded before the editor is reset and used, since heads are inferred and lines
    // written in terms of them.
    void SetUp() override {
        InstallDictoolsHost(g_settings);
        load_real_codes();
        g_dicEntryEditor.Reset();
        g_dicLookup.SetServer(&server_);
    }
    void TearDown() override {
        // server_ dies with the fixture while g_dicLookup lives on, so the pointer must not be
        // left in place.
        g_dicLookup.SetServer(nullptr);
        FreeDicCodes();
    }

    // Filing a headword again replaces its entry, which the listing test relies on.
    void file(const std::string& headword, const std::vector<std::string>& lines) {
        server_.entries[headword] = entry_image(lines);
    }

    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. After a
    // failed look-up the text is still composed, and the comparison in the caller shows what it
    // was.
    std::string display(const std::string& headword) {
        EXPECT_GT(g_dicLookup.LookUp(headword, DLOOK_REFER | DLOOK_DISPLAY), 0);
        return g_dicLookup.ComposeText(32000);
    }

    FakeDicServer server_;
    TestBoxResponder boxes_;
};

TEST_F(DicEdit, EditorGivesCanonicalLinesAndRefusesDuplicates) {
    std::string line = "+ 1/が";
    EXPECT_FALSE(g_dicEntryEditor.AddPattern(line));  // no head selected
    // Without a selected head the refusal is silent; the refusals further down each add one box,
    // which the counts follow.
    EXPECT_TRUE(boxes_.boxes().empty());
    g_dicEntryEditor.Clear();
    ASSERT_TRUE(g_dicEntryEditor.SetHeadword("食べる"));
    // Passing 0 leaves the part of speech to be inferred from the headword's ending.
    ASSERT_TRUE(g_dicEntryEditor.AddHead(0));
    line = "＋";
    ASSERT_TRUE(g_dicEntryEditor.AddPattern(line));
    // The argument is rewritten in place: a lone full-width plus sign becomes a pattern with the
    // default case 1が, and the new pattern is selected as number 0.
    EXPECT_EQ(line, "+ 1が ");
    EXPECT_EQ(g_dicEntryEditor.pattern, 0);
    line = "=  eat";
    ASSERT_TRUE(g_dicEntryEditor.AddTranslation(line));
    // The missing parts are filled in, here the case number 1 and the part of speech V, taken from
    // a verb head.
    EXPECT_EQ(line, "= 1 eat/V/");
    line = "= 1 eat/V/";
    EXPECT_FALSE(g_dicEntryEditor.AddTranslation(line));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text, "すでに同じ訳語が存在します。");
    std::string second;
    // Head 0 and pattern 0 hold the translation at index 0, so asking for index 1 gives 0 and
    // shows that the duplicate was not added.
    EXPECT_EQ(dentry_format_translation(g_dicEntryEditor.GetEntry(), 0, 0, 1, second),
              0);  // one copy
    // Starts at case 2 without a case 1, which breaks the required order.
    line = "+ 2/を";
    EXPECT_FALSE(g_dicEntryEditor.AddPattern(line));
    ASSERT_EQ(boxes_.boxes().size(), 2u);
    EXPECT_EQ(boxes_.boxes()[1].text, "格番号が順番に並んでいません");
    EXPECT_TRUE(g_dicEntryEditor.HasPatterns());
    EXPECT_TRUE(g_dicEntryEditor.DeletePattern());
    EXPECT_EQ(g_dicEntryEditor.pattern, -1);
    EXPECT_FALSE(g_dicEntryEditor.HasPatterns());
    EXPECT_EQ(g_dicEntryEditor.SaveImage(nullptr), 32824);
}

TEST_F(DicEdit, EditorReportsHeadsThatCannotBeInferred) {
    g_dicEntryEditor.Clear();
    ASSERT_TRUE(g_dicEntryEditor.SetHeadword("書く"));
    ASSERT_TRUE(g_dicEntryEditor.AddHead(g_dicCodeBindings.V));
    EXPECT_TRUE(g_dicEntryEditor.SelectHeadByPos(g_dicCodeBindings.V));
    EXPECT_FALSE(g_dicEntryEditor.SelectHeadByPos(g_dicCodeBindings.N));
    // A failed selection does not keep the head selected before it; it leaves none.
    EXPECT_EQ(g_dicEntryEditor.head, -1);
    g_dicEntryEditor.Reset();
    EXPECT_EQ(g_dicEntryEditor.GetHeadword(), "見出し語");
    EXPECT_EQ(g_dicEntryEditor.head, -1);
    g_dicEntryEditor.Clear();
    ASSERT_TRUE(g_dicEntryEditor.SetHeadword("x"));
    // No verb row fits a single-byte "x", so even with the part of speech given there is no class
    // to infer, and the user is asked to type the word again.
    EXPECT_FALSE(g_dicEntryEditor.AddHead(g_dicCodeBindings.V));
    ASSERT_FALSE(boxes_.boxes().empty());
    EXPECT_EQ(boxes_.boxes().back().text,
              "品詞、活用型の推定ができませんでした。\nもう一度連体形で入力して下さい");
}

TEST_F(DicEdit, LookUpOfWordsNotRegistered) {
    EXPECT_EQ(g_dicLookup.LookUp("", DLOOK_REFER | DLOOK_DISPLAY), 0);
    EXPECT_STREQ(g_dicLookup.GetLine(1), "見出し語を入力して下さい");
    EXPECT_EQ(g_dicLookup.ComposeText(32000), "見出し語を入力して下さい\r\n");
    EXPECT_EQ(g_dicLookup.LookUp("猫", DLOOK_GET | DLOOK_LISTING), 0);
    EXPECT_STREQ(g_dicLookup.GetLine(1), "この見出し語は登録されていません");
    EXPECT_EQ(g_dicLookup.GetLine(5), nullptr);
    // A server error comes back unchanged as the negative result, distinct from the 0 of an
    // unknown word.
    server_.failWith = -1011;
    EXPECT_EQ(g_dicLookup.LookUp("猫", DLOOK_GET | DLOOK_LISTING), -1011);
    server_.failWith = 0;
    // The image has the right length, so it is its content that must be refused.
    server_.entries["壊"] = std::string(dentry::kImageSize, '\x7f');
    EXPECT_EQ(g_dicLookup.LookUp("壊", DLOOK_GET | DLOOK_LISTING), ST_FILE_FORMAT);
}

TEST_F(DicEdit, DisplayTexts) {
    // In the first case, case 2 becomes ～ in the English and 物 in the Japanese because of its CON
    // feature, while case 1 is left out of both. Without a feature, as in 見る, the Japanese shows ～
    // too. Forms after IT= are put in brackets for the translation that carries them, so "go away"
    // has none.
    struct Case {
        const char* headword;
        std::vector<std::string> lines;
        const char* text;
    } cases[] = {
        {"食べる",
         {"*食べる/V/UL/", "+ 1/HUM/が 2/CON/を", "= 1 eat 2"},
         "【動:一段】\r\n　1. eat ～　　 物を食べる\r\n"},
        {"大きい", {"*大きい/A/A1/", "+", "= big"}, "【形容詞】\r\n　1. big　　\r\n"},
        {"見る",
         {"*見る/V/UL/", "+ 1/が 2/を", "= 1 look (at 2)"},
         "【動:一段】\r\n　1. look (at ～)　　 ～を見る\r\n"},
        {"本",
         {"*本/N/", "+", "= book/N/IT=books/"},
         "【名】\r\n　1. book [複数形=books] 数えられる　　\r\n"},
        {"行く",
         {"*行く/V/K1/", "+", "= go/V/IT=goes,went,gone,going/", "= go away"},
         "【動:行く型】\r\n　1. go [goes,went,gone,going]　　行く\r\n　2. go away　　行く\r\n"},
    };
    for (const auto& c : cases) {
        file(c.headword, c.lines);
        EXPECT_EQ(display(c.headword), c.text) << c.headword;
    }
}

TEST_F(DicEdit, PassiveFormsComeFromTheServer) {
    file("食べる", {"*食べる/V/UL/", "+ 1/が", "= eaten/V/PAS/"});
    // The texts are separated by NULs, so the length is given explicitly; 20 includes the
    // literal's own terminator. The passive uses the third text without its brackets: [eaten]
    // gives "be eaten".
    server_.conjList = std::string("eat\0[eats]\0[eaten]\0", 20);
    server_.conjStatus = 3;
    EXPECT_EQ(display("食べる"), "【動:一段】\r\n　1. be eaten 　　食べる\r\n");
    // The third text is now "x", which has no pair of brackets to remove, so the form comes out
    // empty and "be" stands alone.
    server_.conjList = std::string("eat\0\0x\0", 7);  // a third text too short to unwrap
    EXPECT_EQ(display("食べる"), "【動:一段】\r\n　1. be  　　食べる\r\n");
    server_.conjStatus = -1011;
    EXPECT_EQ(g_dicLookup.LookUp("食べる", DLOOK_REFER | DLOOK_DISPLAY), -1011);
}

TEST_F(DicEdit, ListingReparsesToTheSameEntry) {
    file("本",
         {"*本/N/HUM/P3/UNIT=冊,巻/", "+ 1/人/の $/CON/", "= 1 his book/N/IT=books/DE=x/ (of 1)",
          "*本/D/MANNER/", "+ $/PAST/", "= bookishly/comma/"});
    // The result is the number of the last line, so the lines run from 1 to `last`.
    const int last = g_dicLookup.LookUp("本", DLOOK_GET | DLOOK_LISTING);
    ASSERT_GT(last, 0);
    std::vector<std::string> lines;
    for (int r = 1; r <= last; ++r)
        lines.push_back(g_dicLookup.GetLine(r));
    EXPECT_EQ(lines[0], "*本/N/HUM/P3/UNIT=冊,巻/");
    // Parsing the lines into a new entry and listing it again gives the same lines.
    file("本", lines);
    // An equal count is asserted first, because the loop below indexes `lines` by row number.
    ASSERT_EQ(g_dicLookup.LookUp("本", DLOOK_GET | DLOOK_LISTING), last);
    for (int r = 1; r <= last; ++r)
        EXPECT_EQ(g_dicLookup.GetLine(r), lines[static_cast<std::size_t>(r - 1)]);
}

TEST_F(DicEdit, DisplayTextIsBounded) {
    std::vector<std::string> owned = {"*本/N/", "+"};
    // The 90 translations have at least 41 characters each, about 3,700 in all, well beyond the
    // limit of 1001 tried below.
    for (int i = 0; i < 90; ++i)
        owned.push_back("= " + std::string(40, static_cast<char>('a' + i % 26)) +
                        std::to_string(i));
    file("本", owned);
    ASSERT_GT(g_dicLookup.LookUp("本", DLOOK_REFER | DLOOK_DISPLAY), 0);
    EXPECT_GT(g_dicLookup.ComposeText(100000).size(), 3000u);
    const std::string cut = g_dicLookup.ComposeText(1001);
    // The limit counts a terminating byte, so 1001 leaves 1000 characters. A limit one higher must
    // begin with the same text.
    EXPECT_EQ(cut.size(), 1000u);
    EXPECT_EQ(g_dicLookup.ComposeText(1002).substr(0, 1000), cut);
}

TEST_F(DicEdit, EveryNodeOfTheFeatureListInsertsItsCode) {
    // The codes of g_semFeatureTree's nodes, in tree order.
    const char* const kCodes[] = {
        "DIV",  "CON",  "NAT",  "LIF",  "ANI",  "HUM",  "QAD",  "BIR",  "ISC",  "FIS",  "XANI",
        "PLA",  "TRE",  "FLO",  "XPLA", "XLIF", "IAN",  "GEO",  "SUB",  "SOL",  "LIQ",  "GAS",
        "XSUB", "XIAN", "XNAT", "ART",  "AUT",  "VEH",  "GON",  "GIN",  "RID",  "BOA",  "TAK",
        "XVEH", "XAUT", "INS",  "USB",  "XART", "ORG",  "NTN",  "CMP",  "XORG", "XCON", "ABS",
        "ACT",  "PHY",  "COM",  "LIN",  "XCOM", "MEN",  "RTN",  "EMO",  "SEN",  "XMEN", "PHE",
        "GPH",  "NPH",  "PPH",  "XNPH", "SPH",  "XPHE", "XACT", "REL",  "EXI",  "XREL", "APR",
        "INT",  "MET",  "CUS",  "XAPR", "ATT",  "MAN",  "COL",  "FOR",  "MOA",  "XMAN", "CHA",
        "DEG",  "FRE",  "XDEG", "QUA",  "NUM",  "UNI",  "DIS",  "WEI",  "CAP",  "ARE",  "MON",
        "AGE",  "ANG",  "RAT",  "XUNI", "XQUA", "XATT", "XABS", "XDIV", "TIM",  "PUN",  "TAT",
        "TON",  "TIN",  "XPUN", "DUR",  "XTIM", "LOC",  "POI",  "SPA",  "DIR",  "ORG",  "NTN",
        "CMP",  "XORG", "GEO",  "XLOC",
    };
    ASSERT_EQ(std::size(kCodes), std::size(g_semFeatureTree));
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        EXPECT_EQ(sem_feature_code(g_semFeatureTree[i].label), kCodes[i])
            << g_semFeatureTree[i].label;
        // A node may lie at most one level deeper than the one before it, but may return by
        // several levels at once.
        EXPECT_TRUE(i == 0 || g_semFeatureTree[i].depth <= g_semFeatureTree[i - 1].depth + 1) << i;
    }
    // This label ends with 動物, so the two calls show that a label is compared as a whole.
    EXPECT_EQ(sem_feature_code("その他の動物"), "XANI");
    EXPECT_EQ(sem_feature_code("動物"), "ANI");
    EXPECT_EQ(sem_feature_code("無い"), "");
}

TEST_F(DicEdit, SemanticTree) {
    EXPECT_EQ(sem_label_by_code("HUM"), 0);
    // ORG stands in two places of the tree, and the search by code settles on the earlier one.
    EXPECT_EQ(sem_label_by_code("ORG"), 39);  // the first of two nodes
    EXPECT_EQ(sem_label_by_code("LOC"), 110);
    EXPECT_EQ(sem_label_by_code("NOPE"), -1);
    EXPECT_EQ(sem_code_by_label("動物"), 5);
    EXPECT_STREQ(g_semCategoryTable[g_semCategoryTable[0].parent].code, "ANI");
    // A parent's first child comes no later than any of its children.
    for (int i = 0; i < 111; ++i) {
        const int p = g_semCategoryTable[i].parent;
        // A negative parent marks a node at the top, which has nothing to check; testing it first
        // also keeps it from being used as an index.
        EXPECT_TRUE(p < 0 || g_semCategoryTable[p].firstChild <= i) << i;
    }
}

}  // namespace
