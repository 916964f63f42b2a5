// The search engine on the data the build stages.
#include <gtest/gtest.h>

#include <algorithm>

#include "dictools/eseg/keyword_index.h"
#include "dictools/search/exam_engine.h"
#include "support/temp_dir.h"

namespace {

// Runs the engine on the staged dictionaries, with user examples in a temporary folder. user_ is
// declared before engine_, so the engine is destroyed first and the folder after it.
class BundledTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string stage = SUITE_STAGE_DIR;
        // The result is not tested here; the tests assert dicFlags or GetExamState before they
        // search.
        engine_.Init((stage + "/sys/corpus").c_str(), user_.file("user").c_str(),
                     (stage + "/sys/eseg").c_str(), (stage + "/common/sys/").c_str());
    }
    bool Shows(const std::string& text) const {
        const auto& lines = engine_.dictionary.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const ResultList::Line& l) {
            return l.text.find(text) != std::string::npos;
        });
    }

    TempDir user_;
    ExamSearchEngine engine_;
};

TEST_F(BundledTest, WordsAreFoundInBothDictionaries) {
    ASSERT_EQ(engine_.dicFlags, 0);
    EXPECT_GT(engine_.Search(ES_LOOKUP_EJ, "apple"), 0);
    EXPECT_TRUE(Shows("◆ apple"));
    EXPECT_TRUE(Shows("りんご"));
    EXPECT_GT(engine_.Search(ES_LOOKUP_JE, "りんご"), 0);
    EXPECT_TRUE(Shows("apple"));
    EXPECT_GT(engine_.Search(ES_LOOKUP_JE, "犬"), 0);
    EXPECT_TRUE(Shows("● 犬《いぬ》"));
    EXPECT_TRUE(Shows("dog"));
    EXPECT_EQ(engine_.Search(ES_LOOKUP_EJ, ":?"), 1);
    EXPECT_TRUE(Shows("英和辞典"));
    EXPECT_TRUE(Shows("和英辞典"));
    EXPECT_TRUE(Shows("Ver = 1.00"));
}

TEST_F(BundledTest, ExamplesAndKeysOfInflectedForms) {
    ASSERT_EQ(engine_.GetExamState() & 0x70, 0);
    ASSERT_EQ(engine_.Search(ES_EXAMPLES, "/犬/"), 0);
    const auto& lines = engine_.examples.lines();
    // Two lines, the page title among them, come before the first example at index 2.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[2].kind, RK_EXAMPLE_JA);
    EXPECT_NE(lines[2].text.find("犬"), std::string::npos);

    std::string keys;
    // Inflected forms are reduced to the base word, as children to child and went to go, while The
    // gives no key. The separator also opens and closes the list.
    ASSERT_GE(engine_.ExtractKeys(3, keys, "The children went home and runs.", '/'), 0);
    EXPECT_EQ(keys, "/child/go/home/and/run/");
}

}  // namespace
