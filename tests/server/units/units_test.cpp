// Translation units over the staged engine data: children translated first
// and read by their parent, the alternatives, the maps and the state image.
#include "server/units/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dict/lookup/token.h"
#include "engine/run/run.h"
#include "engine/stages/services.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "server/units/table.h"

namespace {

class Units : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(eng_load(SUITE_STAGE_DIR "/sys/"), 0); }
    static void TearDownTestSuite() { eng_unload(); }
    void SetUp() override { unit_reset(); }

    int translate(const std::string& text, int kind = 1, int maxAlternatives = 1,
                  const unsigned char* info = nullptr) {
        count_ = seg_segment(text, kind, info, table_, copy_);
        if (count_ < 0)
            return count_;
        int root = unit_build_from_segments(copy_.c_str(), table_.seg, count_, 0, LOOKUP_FALLBACK);
        if (root < 0)
            return root;
        return unit_translate(root, maxAlternatives, copy_.c_str(), table_.seg, count_);
    }
    static std::string output(int unit = 0) {
        char out[4 * RESULT_OUTPUT_SIZE];
        int n = unit_output(unit, out, sizeof out);
        return n < 0 ? "status " + std::to_string(n) : std::string(out);
    }
    static std::vector<std::string> alternatives(int count) {
        char out[8 * RESULT_OUTPUT_SIZE];
        int room = sizeof out;
        std::vector<std::string> texts;
        int n = unit_copy_alternatives(count, out, &room);
        for (int i = 0, at = 0; i < n; ++i, at += int(texts.back().size()) + 1)
            texts.emplace_back(out + at);
        return texts;
    }

    SegmentTable table_;
    std::string copy_;
    int count_ = 0;
};

// The child was read by its parent as one word over its whole text.
bool read_as_one_word(int parent, int child) {
    const SentenceResult r = unit_result_view(parent);
    const TranslationUnit* p = unit_at(parent);
    const TranslationUnit* c = unit_at(child);
    const int length = c->length - ((c->flags & UNIT_PUNCT_BITS) >> UNIT_PUNCT_SHIFT);
    for (int i = 0; i < r.wordCount; ++i)
        if (r.words[i].sourceStart == c->start - p->start && r.words[i].sourceLength == length)
            return true;
    return false;
}

TEST_F(Units, ChildrenAreTranslatedFirstAndReadByTheirParent) {
    struct Case {
        const char* english;
        const char* child;
        const char* childJapanese;
        const char* japanese;  // null: only the child's Japanese is checked
    } cases[] = {
        {"He read \"the red book\" yesterday.", "the red book", "赤い本",
         "彼は昨日「赤い本」を読んだ。"},
        {"He reads 'the old book' at home.", "the old book", "古い本",
         "彼は家で「古い本」を読む。"},
        {"I bought a book (a novel) yesterday.", "a novel", "小説", nullptr},
        {"She read the book -- a novel -- yesterday.", " a novel", "小説",
         nullptr},  // only trailing blanks go
        // Escaped spans: the marks are blanked; a protected span stays as written.
        {"He read \\{the red book\\} yesterday.", "the red book", "赤い本",
         "彼は昨日赤い本を読んだ。"},
        {"He read \\[Foo Bar\\] yesterday.", "Foo Bar", "Foo Bar", "彼は昨日Foo Barを読んだ。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        ASSERT_GT(translate(c.english), 0);
        ASSERT_EQ(unit_count(), 2);
        const TranslationUnit* child = unit_at(1);
        EXPECT_EQ(std::string(unit_text() + child->start, size_t(child->length)), c.child);
        EXPECT_EQ(output(1), c.childJapanese);
        EXPECT_TRUE(read_as_one_word(0, 1));
        EXPECT_NE(output(0).find(c.childJapanese), std::string::npos) << output(0);
        if (c.japanese) {
            EXPECT_EQ(output(0), c.japanese);
        }
    }
}

// A passage in brackets that is an adjective, or an alternative to one, is
// read by its parent as an adjective and written after the adjective's own
// form, itself a phrase without the copula; a quoted adjective stays a word
// said. None of them falls back.
TEST_F(Units, AdjectivesInBracketsAreReadAsAdjectives) {
    struct Case {
        const char* english;
        const char* japanese;
    } cases[] = {
        {"It was a dirty (or lousy) trick.", "それは汚い（またはシラミだらけ）トリックだった。"},
        {"Business is dull (or slow).", "商売は退屈である（または遅い）。"},
        {"\"Sorry,\" she said.", "「すまないと思う」、彼女は言った。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        ASSERT_GT(translate(c.english), 0);
        EXPECT_EQ(output(0), c.japanese);
        EXPECT_NE(unit_result_view(0).sentenceCode, UNIT_FALLBACK_CODE);
    }
}

TEST_F(Units, FinalPunctuationOfAChildIsLeftToTheParent) {
    ASSERT_GT(translate("He said \"It is a pen.\" to me."), 0);
    ASSERT_EQ(unit_count(), 2);
    EXPECT_EQ((unit_at(1)->flags & UNIT_PUNCT_BITS) >> UNIT_PUNCT_SHIFT, 1);
    EXPECT_EQ(output(1), "それはペンである");
    EXPECT_TRUE(read_as_one_word(0, 1));
    EXPECT_NE(output(0).find("「それはペンである」"), std::string::npos) << output(0);
}

TEST_F(Units, ParsesWithTheSameJapaneseGiveOneAlternative) {
    for (const char* english :
         {"It is a pen.",
          "They watched the girl with the flowers from the window of the house by the lake."}) {
        SCOPED_TRACE(english);
        const int parses = eng_analyse_unit(english, LOOKUP_FALLBACK, 1, 0, UNIT_ALT_MAX);
        const int n = translate(english, 1, UNIT_ALT_MAX);
        ASSERT_GT(n, 0);
        EXPECT_LT(n, parses);
        const std::vector<std::string> texts = alternatives(UNIT_ALT_MAX);
        ASSERT_EQ(int(texts.size()), n);
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
        EXPECT_EQ(texts[0], output());
    }
}

TEST_F(Units, TwentyAskedGiveAtMostTen) {
    const int n =
        translate("We met the teacher of the school in the city after the meeting.", 1, 20);
    EXPECT_GT(n, 1);
    EXPECT_LE(n, UNIT_ALT_MAX);
    EXPECT_EQ(int(alternatives(20).size()), n);
}

TEST_F(Units, SelectingAnAlternativeMakesItTheOutput) {
    ASSERT_EQ(translate("I saw the man with the telescope.", 1, 5), 2);
    const std::vector<std::string> texts = alternatives(2);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(unit_set_tran(1), 0);
    EXPECT_EQ(output(), texts[1]);
    EXPECT_EQ(unit_set_tran(2), ST_BAD_ARG);
    EXPECT_EQ(output(), texts[1]);
    ASSERT_EQ(unit_set_tran(0), 0);
    EXPECT_EQ(output(), texts[0]);
}

// The arena holds the alternatives of the unit translated last: once a child
// is translated again, the root has none to select.
TEST_F(Units, SelectingNeedsTheRootsOwnAlternatives) {
    ASSERT_EQ(translate("He read \"the red book\" yesterday.", 1, 5), 2);
    ASSERT_EQ(unit_set_tran(1), 0);
    const std::string selected = output();
    ASSERT_GT(unit_translate(1, 2, copy_.c_str(), table_.seg, count_), 0);
    EXPECT_EQ(unit_set_tran(0), ST_BAD_ARG);
    EXPECT_EQ(output(), selected);
}

TEST_F(Units, RequestKindsPassThroughOrKeepTheLabel) {
    struct Case {
        int kind;
        const char* english;
        const char* japanese;
    } cases[] = {
        {4, "He read \"the red book\" yesterday.", "He read \"the red book\" yesterday."},
        {2, "1) It is a pen.", "1) それはペンである。"},
        {1, "It is a pen.", "それはペンである。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        ASSERT_EQ(translate(c.english, c.kind), 1);
        EXPECT_EQ(output(), c.japanese);
    }
}

TEST_F(Units, StateImageRestoresTheSentence) {
    ASSERT_GT(translate("He read \"the red book\" yesterday."), 0);
    const std::string japanese = output();
    const char *source = nullptr, *translation = nullptr;
    UnitWordSpan before[UNIT_WORD_SPAN_MAX], target[UNIT_WORD_SPAN_MAX];
    const int words = unit_source_text(&source, &translation, before, target);
    ASSERT_GT(words, 0);
    std::vector<uint8_t> image(0x10000);
    const int n = unit_write_state(image.data(), int(image.size()));
    ASSERT_GT(n, 0);

    unit_reset();
    ASSERT_EQ(unit_read_state(image.data(), n), 0);
    EXPECT_EQ(unit_count(), 2);
    EXPECT_EQ(output(), japanese);
    EXPECT_EQ(output(1), "赤い本");
    UnitWordSpan after[UNIT_WORD_SPAN_MAX];
    ASSERT_EQ(unit_source_text(&source, &translation, after, target), words);
    for (int i = 0; i < words; ++i)
        EXPECT_EQ(std::make_pair(after[i].start, after[i].length),
                  std::make_pair(before[i].start, before[i].length));
    // The image carries what a unit needs to be translated again.
    EXPECT_EQ(unit_translate(0, 1, unit_text(), nullptr, 0), 1);
    EXPECT_EQ(output(), "彼は昨日赤い本を読んだ。");  // no segments: no quote marks
}

TEST_F(Units, WordSpansCoverTheChildrensWords) {
    const std::string sentence = "He read \"the red book\" yesterday.";
    ASSERT_GT(translate(sentence), 0);
    const char *source = nullptr, *translation = nullptr;
    UnitWordSpan src[UNIT_WORD_SPAN_MAX], tgt[UNIT_WORD_SPAN_MAX];
    const int n = unit_source_text(&source, &translation, src, tgt);
    ASSERT_GT(n, 2);
    EXPECT_STREQ(source, unit_text());
    std::vector<std::string> english;
    for (int i = 0; i < n; ++i) {
        english.emplace_back(source + src[i].start, size_t(src[i].length));
        if (i > 0) {
            EXPECT_GE(src[i].start, src[i - 1].start + src[i - 1].length);
        }
        EXPECT_LE(tgt[i].start + tgt[i].length, int(std::strlen(translation)));
    }
    // Word i's translation span is its own: the translation's spans follow
    // the Japanese order, and do not overlap in it.
    std::vector<UnitWordSpan> order(tgt, tgt + n);
    std::sort(order.begin(), order.end(),
              [](const UnitWordSpan& a, const UnitWordSpan& b) { return a.start < b.start; });
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_GE(order[i].start, order[i - 1].start + order[i - 1].length);
    EXPECT_EQ(std::string(translation + tgt[0].start, size_t(tgt[0].length)), "彼");
    // The child's words stand in place of the child.
    EXPECT_NE(std::find(english.begin(), english.end(), "book"), english.end());
    EXPECT_EQ(std::find(english.begin(), english.end(), "the red book"), english.end());

    // The client's own translation with the spans found.
    const std::string own = "ＸＹ";
    std::vector<UnitWordSpan> pairs(size_t(n), UnitWordSpan{0, 2});
    SentenceResult before{};
    ASSERT_EQ(unit_result(0, &before), 0);
    int linksBefore = 0;
    for (int i = 0; i < before.wordCount; ++i)
        linksBefore += before.words[i].linkCount;
    ASSERT_GT(linksBefore, 0);
    ASSERT_EQ(unit_target_text(n, source, own.c_str(), src, pairs.data()), 0);
    EXPECT_EQ(output(), own);
    EXPECT_EQ(std::string(unit_text()), sentence);  // the source may be the units' own
    // The root's links come along and point at the rebuilt words' spans.
    SentenceResult after{};
    ASSERT_EQ(unit_result(0, &after), 0);
    EXPECT_EQ(after.wordCount, n);
    EXPECT_EQ(after.spanCount, n);
    EXPECT_EQ(after.linkCount, linksBefore);
    const int book = int(sentence.find("the red book"));
    bool object = false;
    for (int i = 0; i < after.linkCount; ++i) {
        const ResultLink& link = after.links[i];
        ASSERT_TRUE(link.span == 0xFFFF || link.span < n);
        // The object of "read" is the child: it points at the child's first word.
        if (link.role == 'O') {
            object = true;
            ASSERT_LT(link.span, n);
            EXPECT_EQ(src[link.span].start, book);
        }
    }
    EXPECT_TRUE(object);
    EXPECT_EQ(unit_target_text(n, nullptr, own.c_str(), src, pairs.data()), ST_BAD_ARG);
    std::vector<UnitWordSpan> many(UNIT_WORD_SPAN_MAX + 1, UnitWordSpan{0, 1});
    EXPECT_EQ(unit_target_text(int(many.size()), "a", "b", many.data(), many.data()), ST_CAPACITY);
}

TEST_F(Units, PhrasePositionsPointIntoBothTexts) {
    const std::string english = "He read the red book yesterday.";
    unsigned char info[SEG_INFO_BYTES] = {};
    le_put16(info, 2);
    const int first = int(english.find("the red book")), last = first + 11;
    // Entry 0 covers the whole text (the root's own tag), entry 1 a phrase.
    const int entries[2][3] = {{9, 0, int(english.size()) - 1}, {6, first, last}};
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 3; ++f)
            le_put16(info + 2 + 6 * e + 2 * f, uint32_t(entries[e][f]));
    ASSERT_GT(translate(english, 1, 1, info), 0);
    unsigned char source[SEG_INFO_BYTES] = {}, target[SEG_INFO_BYTES] = {};
    std::memcpy(source, info, sizeof info);
    ASSERT_EQ(unit_phrase_positions(table_.seg, count_, source, target), 2);
    EXPECT_EQ(le_get16(source), 2);
    EXPECT_EQ(le_get16(target), 2);
    auto field = [](const unsigned char* block, int entry, int f) {
        return int(le_get16(block + 2 + 6 * entry + 2 * f));
    };
    const std::string japanese = output();
    // The whole-text phrase covers both texts.
    EXPECT_EQ(field(source, 0, 0), 9);
    EXPECT_EQ(field(source, 0, 1), 0);
    EXPECT_EQ(field(source, 0, 2), int(english.size()) - 1);
    EXPECT_EQ(field(target, 0, 1), 0);
    EXPECT_EQ(field(target, 0, 2), int(japanese.size()) - 1);
    // The phrase: its bytes in the source, its unit's translation in the output.
    EXPECT_EQ(field(source, 1, 0), 6);
    EXPECT_EQ(field(target, 1, 0), 6);
    EXPECT_EQ(field(source, 1, 1), first);
    EXPECT_EQ(field(source, 1, 2), last);
    const int tFirst = field(target, 1, 1), tLast = field(target, 1, 2);
    ASSERT_LT(tLast, int(japanese.size()));
    ASSERT_LE(tFirst, tLast);
    EXPECT_EQ(japanese.substr(size_t(tFirst), size_t(tLast - tFirst + 1)), output(1));

    // After the units come back from a state image, the segments made again
    // find their units and give the same positions.
    std::vector<uint8_t> image(0x10000);
    const int n = unit_write_state(image.data(), int(image.size()));
    ASSERT_GT(n, 0);
    unit_reset();
    ASSERT_EQ(unit_read_state(image.data(), n), 0);
    SegmentTable again;
    std::string copy;
    const int count = seg_segment(english, 1, info, again, copy);
    ASSERT_EQ(count, count_);
    unit_assign_segments(again.seg, count);
    unsigned char source2[SEG_INFO_BYTES] = {}, target2[SEG_INFO_BYTES] = {};
    std::memcpy(source2, info, sizeof info);
    ASSERT_EQ(unit_phrase_positions(again.seg, count, source2, target2), 2);
    EXPECT_EQ(std::memcmp(source, source2, sizeof source), 0);
    EXPECT_EQ(std::memcmp(target, target2, sizeof target), 0);
}

// A stopped analysis leaves the source as the unit's output and its status.
TEST_F(Units, AStoppedTranslationPassesTheSourceThrough) {
    struct Case {
        int answer, status;
    } cases[] = {{1, ST_TIMEOUT}, {2, ST_STOPPED}};
    static int answer = 0;
    eng_set_stop_probe([] { return answer; });
    for (const Case& c : cases) {
        answer = c.answer;
        EXPECT_EQ(translate("It is a pen."), c.status);
        EXPECT_EQ(output(), "It is a pen.");
        EXPECT_EQ(unit_alternative_count(), 1);
        // A child's failure ends the sentence before its parent is translated.
        EXPECT_EQ(translate("He read \"the red book\" yesterday."), c.status);
        EXPECT_EQ(output(1), "the red book");
        EXPECT_EQ(output(), "status " + std::to_string(ST_BAD_ARG));
    }
    eng_set_stop_probe(nullptr);
    EXPECT_EQ(translate("It is a pen."), 1);
}

TEST_F(Units, ChildrenFillingTheWordPoolAreACapacityFailure) {
    std::string text = "They read";
    for (int i = 0; i < 120; ++i)
        text += " (the big red book)";
    EXPECT_EQ(translate(text + "."), ST_CAPACITY);
    EXPECT_EQ(output(), "status " + std::to_string(ST_BAD_ARG));
    EXPECT_LE(unit_state().usedWords, UNIT_WORD_POOL);
}

}  // namespace
