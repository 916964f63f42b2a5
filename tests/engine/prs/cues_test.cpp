// The cue-word table of senses: reading the file and the side a unit's words
// speak for.
#include "engine/prs/cues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

class PrsCuesTest : public ::testing::Test {
protected:
    void TearDown() override { prs_free_cues(); }
    void load(const std::string& text) {
        const std::string path = dir_.file("cues.txt");
        std::ofstream(path) << text;
        prs_load_cues(path.c_str());
    }
    static PrsCue cue(const char* word, std::vector<const char*> unit) {
        return prs_cue(word, unit.data(), int(unit.size()));
    }
    TempDir dir_;
};

const char kTable[] =
    "# cue words\n"
    "log technical file message   # a program's log\n"
    "log general oak fire\n"
    "kernel technical operating\n"
    "kernel sideways corn\n"  // no such side: skipped
    "string general\n"        // no cue: skipped
    "String Technical character\n"
    "method only class object\n"
    "method general authentication\n";

TEST_F(PrsCuesTest, TheUnitsWordsChooseTheSide) {
    load(kTable);
    const struct {
        const char* word;
        std::vector<const char*> unit;
        PrsCue expected;
    } rows[] = {
        {"log", {"write", "the", "file"}, PRS_CUE_TECHNICAL},
        {"log", {"burn", "the", "oak"}, PRS_CUE_GENERAL},
        // An everyday cue wins over a technical one in the same unit.
        {"log", {"file", "oak"}, PRS_CUE_GENERAL},
        {"log", {"oak", "file"}, PRS_CUE_GENERAL},
        {"log", {"read", "it"}, PRS_CUE_NONE},
        {"log", {}, PRS_CUE_NONE},
        // Headwords and cues match in any case.
        {"Log", {"FILE"}, PRS_CUE_TECHNICAL},
        // A comment is no cue.
        {"log", {"program's"}, PRS_CUE_NONE},
        {"kernel", {"operating", "system"}, PRS_CUE_TECHNICAL},
        {"kernel", {"corn"}, PRS_CUE_NONE},
        {"string", {"character"}, PRS_CUE_NONE},
        {"stack", {"file"}, PRS_CUE_NONE},
        // A word whose technical senses need a cue keeps its everyday ones
        // without one; an everyday cue still wins.
        {"method", {"the", "class"}, PRS_CUE_TECHNICAL},
        {"method", {"use", "either"}, PRS_CUE_GENERAL},
        {"method", {"class", "authentication"}, PRS_CUE_GENERAL},
    };
    for (const auto& r : rows)
        EXPECT_EQ(cue(r.word, r.unit), r.expected) << r.word;
    EXPECT_TRUE(prs_has_cues("kernel"));
    EXPECT_FALSE(prs_has_cues("string"));
    EXPECT_FALSE(prs_has_cues("stack"));
    EXPECT_EQ(prs_cue("log", nullptr, 3), PRS_CUE_NONE);
}

TEST_F(PrsCuesTest, AMissingFileLeavesNoCuesAndALoadReplacesTheTable) {
    load(kTable);
    prs_load_cues(dir_.file("absent.txt").c_str());
    EXPECT_FALSE(prs_has_cues("log"));
    EXPECT_EQ(cue("log", {"file"}), PRS_CUE_NONE);
    load(kTable);
    load("stack technical trace\n");
    EXPECT_FALSE(prs_has_cues("log"));
    EXPECT_EQ(cue("stack", {"trace"}), PRS_CUE_TECHNICAL);
    prs_load_cues(nullptr);
    EXPECT_FALSE(prs_has_cues("stack"));
}

}  // namespace
