// The shipped grammar (data/pos) over one sentence per construction: the
// best analysis in the forest, as a compact tree. Readings are written as the
// system dictionary gives them, several where a word has several.
#include <gtest/gtest.h>

#include "forest_fixture.h"
#include "grammar_sentences.h"

namespace {

class GrammarTest : public TagFixture {
protected:
    void SetUp() override { load(repoFile("data/pos/pos.def"), repoFile("data/pos/grammar.rul")); }
};

TEST_F(GrammarTest, OneSentencePerConstruction) {
    for (const Sentence& s : kSentences) {
        ASSERT_EQ(run(tagUnit(s.unit)), 0) << s.construction;
        EXPECT_FALSE(prs_forest().fallback) << s.construction;
        EXPECT_EQ(best(), s.tree) << s.construction;
    }
}

TEST_F(GrammarTest, AgreementRefusesAClause) {
    // "are" with a singular subject and "is" with a plural one build no
    // clause; the unit falls back to pieces. (A coordination takes "is" at a
    // cost: GrammarTest.OneSentencePerConstruction.)
    for (const char* unit :
         {"This/pn1s|ar3 are/bevp pens/noup ./prd", "Cats/noup is/bevs happy/adj ./prd",
          "There/av1|it0 is/bevs cats/noup ./prd"}) {
        ASSERT_EQ(run(tagUnit(unit)), 0) << unit;
        EXPECT_TRUE(prs_forest().fallback) << unit;
    }
}

TEST_F(GrammarTest, WordFlagsMarkCopulaAndPassive) {
    // The flags sit on the rules whose own node carries the marked word.
    struct Case {
        const char* unit;
        uint32_t flag;
    };
    const Case cases[] = {
        {"This/pn1s is/bevs a/ar4 pen/nous ./prd", 0x200},
        {"The/ar2 book/nous was/bevc written/pt1 ./prd", 0x2000},
    };
    const PosRuleTables& t = pos_rule_tables();
    for (const Case& c : cases) {
        ASSERT_EQ(run(tagUnit(c.unit)), 0) << c.unit;
        const PhraseForest& f = prs_forest();
        bool found = false;
        for (int k = 0; k < f.nodeCount; ++k)
            if (t.rules[f.alternatives[f.start[k]].rule].wordFlags & c.flag)
                found = true;
        EXPECT_TRUE(found) << c.unit;
    }
}

TEST_F(GrammarTest, UnitKindsTakeTheirCategoryWithItsSentenceCode) {
    // The sentence code is read off the rule of the phrase under the top node.
    struct Case {
        int kind;
        const char* unit;
        const char* tree;
        int code;
    };
    const Case cases[] = {
        {0, "She/pn1s swims/vi1s ./prd", "TP(SC(CL(NP(She) VP(IF(swims))) .))", 0},
        {6, "the/ar2 old/adj books/noup", "TP(NP(DT(the) NN(AP(old) NN(books))))", 124},
        {11, "reads/vt1s|noup a/ar4 book/nous", "TP(VP(TF(reads) NP(DT(a) NN(book))))", 11},
        {9, "very/av1 quickly/av1", "", 0},  // no rule joins two adverbs
        // A passage in brackets: an adjective or an alternative is an
        // adjective to its parent; a noun has no rule and falls back.
        {5, "lousy/adj", "TP(CA(AP(lousy)))", 7},
        {5, "or/cco lousy/adj", "TP(CA(or AP(lousy)))", 7},
        {5, "or/cco drink/nous", "", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(tagUnit(c.unit), c.kind), 0) << c.unit;
        if (!*c.tree) {
            EXPECT_TRUE(prs_forest().fallback) << c.unit;
            continue;
        }
        EXPECT_EQ(best(), c.tree) << c.unit;
        const PhraseForest& f = prs_forest();
        const PhraseAlternative& top = f.alternatives[f.start[f.nodeCount - 1]];
        const PhraseAlternative& unit = f.alternatives[f.start[f.children[top.firstChild].value]];
        EXPECT_EQ(pos_rule_tables().rules[unit.rule].sentenceCode, c.code) << c.unit;
    }
}

}  // namespace
