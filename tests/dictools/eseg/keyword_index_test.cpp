/*
 * Checks how English text is turned into search keys, using a small segmentation dictionary that
 * the fixture writes to a temporary folder. The dictionary's paths must be set before any text is
 * extracted, and they stay in force until they are set again. Extract calls the function under
 * test and turns its packed buffer into a list, so that each test compares plain lists of keys.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictools/eseg/keyword_index.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

using Keys = std::vector<std::string>;

class KeywordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(WriteSegmentationDictionary(base_, {{"dogs", "dog"},
                                                      {"went", "go"},
                                                      {"children", "child"},
                                                      {"Mr.", "mr"},
                                                      {"long", std::string(40, 'x')}}),
                  0);
        ASSERT_EQ(SetSegmentationPaths((base_ + ".skx").c_str(), (base_ + ".skd").c_str()), 1);
    }

    // The keys of `text`, or the status as the only element.
    Keys Extract(const std::string& text, int capacity = 8194) {
        // One byte more than the capacity is allotted and filled with a marker. If the marker has
        // changed after the call, the extraction wrote past its limit.
        std::vector<char> buffer(static_cast<std::size_t>(capacity) + 1, '\x7F');
        int count = -1, length = capacity;
        const int r = ExtractEnglishKeys(text.c_str(), &count, &length, buffer.data(), 0);
        if (r < 0)
            return {std::to_string(r)};
        result_ = r;
        Keys keys;
        // The keys lie one after another, each with its own end byte, so the next starts one past
        // the length of this one.
        for (const char* p = buffer.data(); count-- > 0; p += std::strlen(p) + 1)
            keys.emplace_back(p);
        EXPECT_EQ(buffer[static_cast<std::size_t>(capacity)], '\x7F');
        return keys;
    }

    TempDir dir_;
    // Must stay below dir_, since members are initialised in order and this one calls it.
    std::string base_ = dir_.file("eseg");
    int result_ = 0;
};

// Words missing from the dictionary become their own keys in lower case. Articles give none, and a
// repeated word counts once, at its first place.
TEST_F(KeywordTest, ExtractsKeysOfWords) {
    const struct {
        const char* text;
        Keys keys;
    } cases[] = {
        {"The cat (and) the dogs!", {"cat", "and", "dog"}},
        {"The children went", {"child", "go"}},
        {"Mr. Smith.", {"mr", "smith"}},
        {"cat Cat CAT", {"cat"}},
        {"bobcat cat", {"bobcat", "cat"}},
        {"do dogs", {"do", "dog"}},  // a word that begins another is its own key
        {"a an the", {}},
        {"", {}},
        {"...", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extract(c.text), c.keys) << c.text;
}

TEST_F(KeywordTest, LongWordsAndFullBuffers) {
    const std::string word(300, 'w');
    const Keys keys = Extract(word);
    ASSERT_EQ(keys.size(), 1u);
    // A word of 300 letters is cut to 256 and still yields a key.
    EXPECT_EQ(keys[0].size(), 256u);
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(Extract("long"), Keys{std::to_string(ST_CAPACITY)});
    // The two keys need 5 + 1 + 4 + 1 = 11 bytes with their ends, so 10 is one too few and 11 fits
    // exactly.
    EXPECT_EQ(Extract("alpha beta", 10), Keys{std::to_string(ST_CAPACITY)});
    EXPECT_EQ(Extract("alpha beta", 11), (Keys{"alpha", "beta"}));
}

TEST_F(KeywordTest, MissingFilesAndLongPaths) {
    // Setting the paths succeeds without the files being there; the failure comes with the first
    // extraction. A path of 300 characters is refused at once.
    ASSERT_EQ(SetSegmentationPaths(dir_.file("none.skx").c_str(), dir_.file("none.skd").c_str()),
              1);
    EXPECT_EQ(Extract("cat"), Keys{std::to_string(ST_FILE_OPEN)});
    EXPECT_EQ(SetSegmentationPaths(std::string(300, 'p').c_str(), "x"), -1);
}

}  // namespace
