// The engine's own on-the-fly entry texts compile against the staged
// part-of-speech table and code names without a warning: every name they
// use exists in the data the build makes.
#include "dict/entry/entry.h"

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "platform/status.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Both hooks append here; the loop empties it before each text, so a report is charged to the text
// that caused it.
std::vector<std::string> g_reports;

// The hook with three arguments drops the middle one, so both hooks leave the same "level:message"
// form, such as "1:text".
void capture(int level, const char*, const char* message) {
    g_reports.push_back(std::to_string(level) + ":" + message);
}

void capture_plain(int level, const char* message) {
    g_reports.push_back(std::to_string(level) + ":" + message);
}

class StagedTables : public ::testing::Environment {
public:
    void SetUp() override {
        std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
        ASSERT_EQ(pos_load_groups((sys + "rules.gtb").c_str()), ST_OK);
        ASSERT_EQ(cname_load((sys + "sys.ft").c_str()), ST_OK);
    }
    void TearDown() override {
        cname_free();
        pos_free_groups();
    }
};

// GoogleTest takes ownership of the environment and deletes it itself. Registering from a static
// initializer puts it in place before the tests start.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new StagedTables);

TEST(StagedTables, BuiltInEntryTextsCompileWithoutReports) {
    const char* texts[] = {
        " nous:::: {本}",
        "-vt1s::::X{勉強する} [ON]{を}",
        " adj::::V{静かな}",
        " ad1::::P{閉ざされた}",
        "+numc:::UNIT: {3} [-N<UNIT,NUMBER>]",
        "+numc:::NUMBER: {3つ} [P(of)N<-UNIT>]{のうちの}",
    };
    ent_report = capture;
    ent_report_plain = capture_plain;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        SenseRecord senses[1]{};
        CaseSlot cases[4]{};
        int16_t list[8]{};
        char pool[64] = "word";
        // The final 5 is the pool space already taken: the four letters of "word" and their NUL.
        EntryAreas a{senses, 1, cases, 4, 0, list, 8, 0, pool, 64, 5};
        g_reports.clear();
        EXPECT_EQ(ent_compile_sense(text, &a, 0), ST_OK);
        EXPECT_EQ(g_reports, std::vector<std::string>{});
        // The first character of a text is its prefix, so the name starts at text + 1. For "-vt1s"
        // the three letters compared are "vt1"; the fourth is left out.
        EXPECT_EQ(std::string(senses[0].pos, 3), std::string(text + 1, 3));
        for (int i = 0; i < a.listCount; ++i)
            EXPECT_GT(list[i], 0) << i;  // every feature and word is a known code
    }
    // The EXPECT checks do not leave the test, so the hooks are put back even after a mismatch.
    ent_report = ent_term;
    ent_report_plain = ent_term;
}

}  // namespace
