// The checker on well-formed English: the sentences of the reference
// translation corpus, which a careful writer wrote, should pass clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/gcheck/checker_fixture.h"

namespace {

using FalseAlarms = CheckerFixture;

// Takes the text before the first tab of each line in the .tsv files, without empty lines and #
// comments, checks it at the fixture's level 2 and counts the sentences with at least one error.
// Up to 5 percent may be flagged, so the test holds a rate down and does not demand a clean pass.
TEST_F(FalseAlarms, WellFormedSentencesPassClean) {
    std::vector<std::string> sentences;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SUITE_SOURCE_DIR) +
                                                                 "/tests/data/translation")) {
        if (entry.path().extension() != ".tsv")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#')
                sentences.push_back(line.substr(0, line.find('\t')));
    }
    // With no sentences at all the comparison at the end would be 0 <= 0 and pass.
    ASSERT_GE(sentences.size(), 200u);
    size_t flagged = 0;
    for (const std::string& s : sentences) {
        ASSERT_EQ(Check(s), ST_OK) << s;
        if (!errors_.empty()) {
            ++flagged;
            std::printf("flagged (rule %d.%d): %s\n", errors_[0]->ruleType, errors_[0]->ruleNumber,
                        s.c_str());
        }
    }
    // Whole numbers avoid a division: of 200 sentences, 10 flagged give 1000 <= 1000 and pass, 11
    // fail.
    EXPECT_LE(flagged * 100, sentences.size() * 5) << flagged << " of " << sentences.size();
}

}  // namespace
