// The shipped semantic features and counters: every name the engine and the
// dictionaries use by its text is there with the right kind of code, and a
// number's record can hold all the counters' readings.
#include <gtest/gtest.h>

#include <map>

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "dict/records/recstore.h"
#include "tools/tablec/fixture.h"

namespace {

// Compiles the shipped part-of-speech table and features into a private
// folder and loads them.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        TcDiag d;
        PosGroupTables pos;
        ASSERT_TRUE(tc_parse_pos(std::string(SUITE_SOURCE_DIR) + "/data/pos/pos.def", pos, d))
            << diagText(d);
        ASSERT_TRUE(tc_parse_features(std::string(SUITE_SOURCE_DIR) + "/data/features/features.def",
                                      features_, d))
            << diagText(d);
        ASSERT_TRUE(tc_write_features(dir_.path("sys.ft"), features_, d)) << diagText(d);
        ASSERT_TRUE(tc_read_code_names(dir_.path("sys.ft"), names_, d)) << diagText(d);
        ASSERT_TRUE(tc_parse_counters(std::string(SUITE_SOURCE_DIR) + "/data/counters/counters.def",
                                      names_, counters_, d))
            << diagText(d);
        ASSERT_EQ(pos_load_groups(dir_.write("rules.gtb", gtbBytes(pos)).c_str()), ST_OK);
        cname_free();
        ASSERT_EQ(cname_load(dir_.path("sys.ft").c_str()), ST_OK);
    }
    void TearDown() override {
        pos_free_groups();
        cname_free();
    }
    TablesDir dir_;
    TcFeatures features_;
    std::vector<TcCodeName> names_;
    std::vector<TcCounter> counters_;
};

TEST_F(ShippedTables, NamesInUseHaveTheirKindOfCode) {
    // Categories: the three the parser keeps, those of special expressions and
    // the keywords offered when case frames are written.
    const char* categories[] = {
        "MATTER",   "HUMAN",     "ANIMATE",  "LOCATION", "TIME",         "DAY",      "MONTH",
        "MOMENT",   "IN_DAY",    "ERA",      "ACTION",   "ANIMAL",       "BUILDING", "COLOR",
        "COMPUTER", "CONDITION", "FOOD",     "GAS",      "IDEA",         "LAW",      "MACHINE",
        "MATERIAL", "MEDICINE",  "METHOD",   "NATION",   "ORGANIZATION", "PERIOD",   "PICTURE",
        "PLANT",    "PLAY",      "POSITION", "RELATION", "RIGHT",        "SOUND",    "THING",
        "VEHICLE",  "WEATHER"};
    const char* plain[] = {"DIGIT", "ORDINAL", "YEAR_NUM", "HOUR",     "MINUTE", "LABEL",
                           "MONEY", "UNIT",    "NUMBER",   "FRACTION", "$claim$"};
    const char* words[] = {"it", "oneself", "be", "exist", "move", "placed", "of"};
    for (const char* n : categories)
        EXPECT_NE(cname_code(n) & 0x7000, 0) << n;
    for (const char* n : plain)
        EXPECT_TRUE(cname_code(n) >= 0x100 && cname_code(n) < 0x1000) << n;
    for (const char* n : words)
        EXPECT_TRUE(cname_code(n) > 0 && cname_code(n) < 0x100) << n;
    for (const auto& n : names_)
        EXPECT_STREQ(cname_name(n.code), n.name.c_str());
}

TEST_F(ShippedTables, CategoryCodesNestAlongTheTree) {
    // A child keeps its parent's bits and adds its own below them.
    for (const auto& node : features_.tree) {
        int parent = node.name.empty() ? 0 : cname_code(node.name.c_str());
        for (const auto& child : node.items) {
            int code = cname_code(child.c_str());
            EXPECT_EQ(code & parent, parent) << child;
            EXPECT_GT(code & ~parent, 0) << child;
            EXPECT_LT(code & ~parent, parent ? (parent & -parent) : 0x8000)
                << child << " below " << node.name;
        }
    }
}

// Categories sit where their meaning is: こと (THING) is abstract, physical
// objects are matter, games are actions (which events also match).
TEST_F(ShippedTables, CategoriesSitUnderTheirMeaning) {
    std::map<std::string, std::string> parentOf;
    for (const auto& node : features_.tree)
        for (const auto& child : node.items)
            parentOf[child] = node.name;
    const std::pair<const char*, const char*> placed[] = {
        {"THING", "ABSTRACT"}, {"OBJECT", "MATTER"}, {"PLAY", "ACTION"},
        {"BIRD", "ANIMAL"},    {"DRINK", "FOOD"},    {"NATION", "LOCATION"}};
    for (const auto& [child, ancestor] : placed) {
        std::string at = child;
        while (!at.empty() && at != ancestor)
            at = parentOf.count(at) ? parentOf[at] : "";
        EXPECT_EQ(at, ancestor) << child;
    }
}

// The entry texts of a one-digit number with every counter, as they are
// written for a recognised number, compile into one record whose counter
// readings keep their restrictions.
TEST_F(ShippedTables, NumberRecordHoldsEveryCounter) {
    std::vector<std::string> texts = {"+numc:::DIGIT: {2}", "+numc:::DIGIT: {2} [-N<UNIT,NUMBER>]",
                                      "+numc:::DIGIT: {2つ} [=A]{の} [-N]",
                                      "+numc:::DIGIT: {2つ} [P(of)N]{のうちの}"};
    for (const auto& c : counters_)
        texts.push_back("+numc:::DIGIT: {2" + c.counter + "} [=A]{の} [-N<-" + c.restriction +
                        ">]");
    for (const auto& c : counters_)
        texts.push_back("+numc:::DIGIT: {2" + c.counter + "} [P(of)N<-" + c.restriction +
                        ">]{のうちの}");
    std::vector<const char*> lines;
    for (const auto& t : texts)
        lines.push_back(t.c_str());
    std::vector<uint8_t> record(REC_MAX_SIZE);
    ASSERT_GT(dic_build_record("2", 'N', lines.data(), static_cast<int>(lines.size()),
                               record.data(), REC_MAX_SIZE),
              0);
    RecordView v;
    rec_view(record.data(), &v);
    RecordHeader h = rec_header(record.data());
    ASSERT_EQ(h.senseCount, lines.size());
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        SenseRecord s;
        ent_get_sense(v.senses + REC_SENSE_SIZE * (4 + i), &s);
        ASSERT_EQ(s.caseCount, 2);
        CaseSlot slot;
        ent_get_case(v.cases + REC_CASE_SIZE * (s.firstCase + 1), &slot);
        std::vector<std::string> restriction = tc_split_list(counters_[i].restriction);
        ASSERT_EQ(slot.feature & 15, restriction.size()) << counters_[i].restriction;
        for (std::size_t k = 0; k < restriction.size(); ++k)
            EXPECT_EQ(rec_get_list(v.list, slot.firstList + k), cname_code(restriction[k].c_str()));
    }
}

}  // namespace
