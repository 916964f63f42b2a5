// Loading rules.rtb made by the table compiler, and refusing damaged ones.
#include <gtest/gtest.h>

#include "dict/pos/pos.h"
#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "tools/tablec/fixture.h"

namespace {

// Line order fixes the indexes used below: names pn1 0, nou 1, prd 2; phrases TP 0, SC 1, NP 2.
// Category 21 is there for the template "tpl=1:21" in the grammar.
const char kPos[] = R"(
cost 0
cost 7
phrase TP 0
phrase SC 0x80
phrase NP 0
category 0 'z' 7
category 1 '1' 7
category 21 'S' 4
name pn1 - 0
name nou - 0
name prd - 0
family 4.1 pn1s:0
family 4.2 nous:0
family 7.1 prd:0
)";

// The source order differs from the compiled one on purpose of the range checks: SC is written
// second but ends up as rule 4, and the [pn1] rule comes before both [nou] rules.
const char kGrammar[] = R"(
stamp 26/12/14 14:00:00
rule TP
  - tpl=-:1
rule SC agree=3 cost=1 sent=9 cond=0x41 root=1 wflags=0x2000
  NP role=5 w=4 tpl=1:21
  NP w=31 attr=0x80 ctx=0x21
  [prd] opt cont=3 flags=0x01
rule NP agree=3
  [nou]
rule NP agree=3
  [pn1]
rule NP agree=1
  [nou] role=2
  [nou] opt
)";

class RulesTest : public ::testing::Test {
protected:
    // Only compiles; the tests themselves write the bytes out, whole, cut or patched, and load
    // them.
    void SetUp() override {
        pos_ = compilePos(dir_, kPos);
        bytes_ = rtbBytes(compileGrammar(dir_, pos_, kGrammar));
    }
    void TearDown() override { pos_free_rules(); }
    TablesDir dir_;
    PosGroupTables pos_;
    std::string bytes_;
};

TEST_F(RulesTest, LoadsFieldByField) {
    ASSERT_EQ(pos_load_rules(dir_.write("rules.rtb", bytes_).c_str()), ST_OK);
    const PosRuleTables& t = pos_rule_tables();
    EXPECT_STREQ(t.date, "26/12/14");
    EXPECT_STREQ(t.time, "14:00:00");
    ASSERT_EQ(t.rules.size(), 5u);
    ASSERT_EQ(t.firstWord.size(), 3u);    // one per name
    ASSERT_EQ(t.firstPhrase.size(), 3u);  // one per phrase category
    // Rule 0 stays first and is in no range; the others are grouped by their
    // first element: readings by name index, then phrases by category.
    EXPECT_EQ(t.firstWord[0].first, 1);  // pn1
    EXPECT_EQ(t.firstWord[0].count, 1);
    EXPECT_EQ(t.firstWord[1].first, 2);  // nou: two rules, in source order
    EXPECT_EQ(t.firstWord[1].count, 2);
    EXPECT_EQ(t.firstWord[2].count, 0);    // prd
    EXPECT_EQ(t.firstPhrase[2].first, 4);  // NP
    EXPECT_EQ(t.firstPhrase[2].count, 1);
    // Tells the two [nou] rules apart: rule 2 has agree=3 and rule 3 has agree=1, as in the
    // source.
    EXPECT_EQ(t.rules[3].agreement, 1);

    // SC begins with a phrase, NP, so it is placed after the rules that begin with a reading: one
    // for pn1 and two for nou, behind rule 0.
    const PosRule& sc = t.rules[4];
    EXPECT_EQ(sc.category, 1);
    EXPECT_EQ(sc.agreement, 3);
    EXPECT_EQ(sc.costIndex, 1);
    EXPECT_EQ(sc.elementCount, 3);
    EXPECT_EQ(sc.sentenceCode, 9);
    EXPECT_EQ(sc.condition, 0x41);
    EXPECT_EQ(sc.rootPosition, 1);
    EXPECT_EQ(sc.wordFlags, 0x2000u);
    // Elements of all rules share one array; a rule owns elementCount of them from firstElement
    // on.
    const PosRuleElement* e = &t.elements[sc.firstElement];
    EXPECT_EQ(e[0].targetKind, POS_TARGET_PHRASE);
    EXPECT_EQ(e[0].target, 2);
    // Role and weight share a value, with the weight in the low five bits: 5 * 32 + 4 = 164. The
    // next element has no role and the largest weight that fits, 31.
    EXPECT_EQ(e[0].weight, 5 << 5 | 4);
    EXPECT_EQ(e[1].weight, 31);
    EXPECT_EQ(e[1].attr, 0x80);
    EXPECT_EQ(e[1].context, 0x21);
    EXPECT_EQ(e[2].targetKind, POS_TARGET_READING);
    EXPECT_EQ(e[2].target, 2);
    EXPECT_EQ(e[2].flags, POS_ELEMENT_OPTIONAL | 0x01);
    EXPECT_EQ(e[2].continuation, 3);
    const PosTemplatePair* p = &t.pairs[sc.firstPair];
    EXPECT_EQ(p[0].parent, 1);
    EXPECT_EQ(p[0].category, 21);
    // The source gives SC a single pair; the slot after it reads 255 in both fields.
    EXPECT_EQ(p[1].parent, 255);
    EXPECT_EQ(p[1].category, 255);
    // Continuations count elements from 0, so the second element of rule 3 defaults to 2, which
    // equals the element count and means the end of the rule.
    EXPECT_EQ(t.elements[t.rules[3].firstElement + 1].continuation,
              2);  // default: the next element
}

TEST_F(RulesTest, ShortFileAtEveryArrayBoundary) {
    PosRtbCounts c;
    ASSERT_EQ(pos_rtb_counts(reinterpret_cast<const uint8_t*>(bytes_.data()), c), ST_OK);
    std::size_t ends[] = {c.firstWord * POS_RTB_RANGE, c.firstPhrase * POS_RTB_RANGE,
                          c.rules * POS_RTB_RULE, c.elements * POS_RTB_ELEMENT,
                          c.pairs * POS_RTB_PAIR};
    // Starts with an empty file and a header lacking its last byte; the loop below adds a cut one
    // byte before the end of each array.
    std::vector<std::size_t> lengths = {0, POS_RTB_HEADER - 1};
    std::size_t at = POS_RTB_HEADER;
    for (std::size_t n : ends)
        lengths.push_back((at += n) - 1);
    ASSERT_EQ(at, bytes_.size());
    for (std::size_t len : lengths) {
        EXPECT_EQ(pos_load_rules(dir_.write("short.rtb", bytes_.substr(0, len)).c_str()),
                  ST_FILE_READ)
            << len;
        EXPECT_TRUE(pos_rule_tables().rules.empty());
    }
}

TEST_F(RulesTest, InconsistentTableIsRefused) {
    // The fixed counts come from the sources above: three names, three phrases and five rules, SC
    // being the last.
    const std::size_t word = POS_RTB_HEADER, phrase = word + 3 * POS_RTB_RANGE,
                      rules = phrase + 3 * POS_RTB_RANGE;
    const std::size_t elements = rules + 5 * POS_RTB_RULE, sc = rules + 4 * POS_RTB_RULE;
    // Rules 0 to 3 hold 1, 1, 1 and 2 elements, so SC's three start at element 5 and the array has
    // eight. Changing a rule in kGrammar means changing this sum.
    const std::size_t scElements = elements + (1 + 1 + 1 + 2) * POS_RTB_ELEMENT;
    // Values lie just outside what the sources allow. First element 7 plus SC's three reaches 10
    // of 8; category and target 3 exceed the last index, 2. Continuation 4 is refused where 3, the
    // end of the rule, is valid. At offset 5 of an element stands the target kind, followed by its
    // two-byte target.
    struct Patch {
        const char* what;
        std::size_t offset;
        std::string bytes;
    } patches[] = {
        {"negative rule count", 20, std::string("\xFF\xFF", 2)},
        {"first-word range past the rules", word + 2, std::string("\x06\x00", 2)},
        {"negative first-phrase start", phrase, std::string("\xFF\xFF", 2)},
        {"built category past the phrase index", sc, std::string("\x03", 1)},
        {"elements past the element array", sc + 4, std::string("\x07\x00", 2)},
        {"negative first element", sc + 4, std::string("\xFF\xFF", 2)},
        {"template pairs past the parser table", sc + 10, std::string("\x07\x00", 2)},
        {"continuation past the rule", scElements, std::string("\x04", 1)},
        {"reading target past the names", scElements + 5, std::string("\x01\x03\x00", 3)},
        {"phrase target past the categories", scElements + 5, std::string("\x02\x03\x00", 3)},
        {"unknown target kind", scElements + 5, std::string("\x03", 1)},
    };
    for (const auto& p : patches) {
        std::string bad = bytes_;
        bad.replace(p.offset, p.bytes.size(), p.bytes);
        EXPECT_EQ(pos_load_rules(dir_.write("bad.rtb", bad).c_str()), ST_FILE_READ) << p.what;
    }
    // The unpatched bytes load, so the refusals come from the patches, and a refused file does not
    // block the next load.
    EXPECT_EQ(pos_load_rules(dir_.write("good.rtb", bytes_).c_str()), ST_OK);
}

}  // namespace
