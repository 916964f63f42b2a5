// Look-up at every word of real sentences over the staged system dictionary:
// every match at the position, each length once and shortest first, every
// token's record readable, and the word classes the words must have. The
// core lexicon holds these everyday words and phrases ("take off", "New
// York"), so every expectation is required of the staged dictionary.
#include <gtest/gtest.h>

#include <cstring>

#include "lookup_fixture.h"

namespace {

// Word classes of the part-of-speech code layout (docs/engine-data.md).
constexpr int VERB = 0, AUXILIARY = 1, ADJECTIVE = 2, NOUN = 4, PREPOSITION = 6;

struct Expect {
    int length, wordClass;
};
struct Position {
    int start, first;
    std::vector<Expect> expected;  // at least one token of each
};

class StagedLookupTest : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        std::string stem = std::string(SUITE_STAGE_DIR) + "/sys/sys";
        ASSERT_EQ(rec_open(stem.c_str(), nullptr, nullptr, 0), 0);
        ASSERT_EQ(dic_dicts_init(stem.c_str(), nullptr, (stem + ".ft").c_str()), 0);
        dic_init_caches();
    }
    void check(const char* text, const Position& p) {
        int end = int(std::strlen(text));
        uint16_t flags = p.start == 0 ? TOKEN_SENTENCE_START : 0;
        int n = lookup(text, p.start, p.first, 0, flags);
        ASSERT_EQ(n, tok_count(&buffer));
        std::vector<int> lengths;
        for (int i = 0; i < n; ++i) {
            const TokenRecord& t = storage[i];
            EXPECT_EQ(t.start, p.start);
            EXPECT_GE(t.length, p.first);
            EXPECT_LE(p.start + t.length, end);
            // A dictionary reading, or one made on the fly (a number, a name).
            EXPECT_TRUE(t.kind == 128 || t.kind == 4 || t.kind == 6) << int(t.kind);
            uint8_t* record = nullptr;
            EXPECT_EQ(dic_get_record(t.kind, t.id, &record), 0);
            if (lengths.empty() || lengths.back() != t.length)
                lengths.push_back(t.length);
        }
        for (size_t i = 1; i < lengths.size(); ++i)
            EXPECT_LT(lengths[i - 1], lengths[i]) << "each length once, shortest first";
        if (n > 0) {
            EXPECT_EQ(request.shortest, lengths.front());
            EXPECT_EQ(request.longest, lengths.back());
        }
        for (const Expect& e : p.expected) {
            bool found = false;
            for (int i = 0; i < n; ++i)
                found = found || (storage[i].length == e.length &&
                                  pos_word_class(storage[i].code >> 4) == e.wordClass);
            EXPECT_TRUE(found) << "length " << e.length << " class " << e.wordClass;
        }
    }
};

TEST_F(StagedLookupTest, EveryPositionOfSentences) {
    struct Sentence {
        const char* text;
        std::vector<Position> positions;
    } sentences[] = {
        {"The child will take off in New York.",
         {{0, 3, {{3, ADJECTIVE}}},
          {4, 5, {{5, NOUN}}},
          {10, 4, {{4, AUXILIARY}}},
          {15, 4, {{4, VERB}, {8, VERB}}},
          {20, 3, {}},
          {24, 2, {{2, PREPOSITION}}},
          {27, 3, {{8, NOUN}}},
          {31, 4, {}}}},
        {"The children ran with a book.",
         {{0, 3, {{3, ADJECTIVE}}},
          {4, 8, {{8, NOUN}}},
          {13, 3, {{3, VERB}}},
          {17, 4, {{4, PREPOSITION}}},
          {22, 1, {{1, ADJECTIVE}}},
          {24, 4, {{4, NOUN}, {4, VERB}}}}},
    };
    for (int round = 0; round < 2; ++round) {  // the second round runs on the look-up cache
        for (const Sentence& s : sentences) {
            dic_new_sentence();
            dic_reset_match_spans();
            for (const Position& p : s.positions) {
                SCOPED_TRACE(std::string(s.text).substr(size_t(p.start)) + " round " +
                             std::to_string(round));
                check(s.text, p);
            }
        }
    }
}

TEST_F(StagedLookupTest, CapitalisedWordOnlyAtTheSentenceStart) {
    Position the{0, 3, {{3, ADJECTIVE}}};
    check("The cat", the);
    EXPECT_EQ(lookup("The cat", 0, 3), 0);  // exact mode: "The" is not "the"
    EXPECT_EQ(lookup("THE CAT", 0, 3, 0, TOKEN_SENTENCE_START), 0);
    EXPECT_GT(lookup("THE CAT", 0, 3, LOOKUP_FOLDED), 0);
}

}  // namespace
