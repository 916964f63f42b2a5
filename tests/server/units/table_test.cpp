// The unit table, output, packing and the state image without the engine's
// stages: the units are made directly or from the segmenter's table, and
// translated only by the pass-through request kind.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/status.h"
#include "server/units/hooks.h"
#include "server/units/table.h"
#include "server/units/units.h"

namespace {

constexpr int kPassThrough = 4;

class UnitTable : public ::testing::Test {
protected:
    void SetUp() override { unit_reset(); }

    // Builds the units of text for the request kind.
    int build(const std::string& text, int kind = 1) {
        int n = seg_segment(text, kind, nullptr, table_, copy_);
        if (n < 0)
            return n;
        count_ = n;
        return unit_build_from_segments(copy_.c_str(), table_.seg, n, 0, 0);
    }
    int translate(int maxAlternatives = 1) {
        return unit_translate(unit_root(), maxAlternatives, copy_.c_str(), table_.seg, count_);
    }
    std::string output(int unit) {
        char out[4 * RESULT_OUTPUT_SIZE];
        int n = unit_output(unit, out, sizeof out);
        return n < 0 ? "status " + std::to_string(n) : std::string(out);
    }

    SegmentTable table_;
    std::string copy_;
    int count_ = 0;
};

TEST(UnitSpans, RelationCoversEveryCellOfTheTable) {
    struct Case {
        int s1, l1, s2, l2, relation;
    } cases[] = {
        {0, 2, 5, 3, 0},  // before, apart
        {0, 6, 5, 3, 1},  // starts before, ends inside: crossing
        {0, 5, 5, 3, 0},  // touching is apart
        {0, 8, 5, 3, 4},  // starts before, same end: encloses
        {0, 9, 5, 3, 4},  // starts before, ends behind: encloses
        {5, 2, 5, 3, 3},  // same start, ends first: inside
        {5, 3, 5, 3, 2},  // equal
        {5, 4, 5, 3, 4},  // same start, ends behind: encloses
        {6, 1, 5, 3, 3},  // starts inside, ends inside
        {6, 2, 5, 3, 3},  // starts inside, same end
        {6, 4, 5, 3, 1},  // starts inside, ends behind: crossing
        {8, 2, 5, 3, 0},  // behind, touching
        {9, 2, 5, 3, 0},  // behind, apart
    };
    for (const Case& c : cases)
        EXPECT_EQ(unit_span_relation(c.s1, c.l1, c.s2, c.l2), c.relation)
            << c.s1 << "+" << c.l1 << " vs " << c.s2 << "+" << c.l2;
}

TEST_F(UnitTable, CreationNestsAndRefusesCrossingOrEmptySpans) {
    ASSERT_EQ(build("aaaa bbbb cccc dddd"), 0);
    const int inner = unit_create(5, 4, 5);  // bbbb
    ASSERT_EQ(inner, 1);
    // A later, larger unit takes the enclosed one over.
    const int outer = unit_create(5, 9, 5);  // bbbb cccc
    ASSERT_EQ(outer, 2);
    EXPECT_EQ(unit_at(inner)->parent, outer);
    EXPECT_EQ(unit_at(outer)->parent, 0);
    EXPECT_EQ(unit_at(0)->childCount, 1);
    EXPECT_EQ(unit_children(outer)[0], inner);

    EXPECT_EQ(unit_create(7, 5, 5), ST_BAD_PARTIAL_RANGE);  // crosses bbbb cccc
    EXPECT_EQ(unit_create(4, 1, 5), ST_BAD_PARTIAL_RANGE);  // a blank trims to nothing
    EXPECT_EQ(unit_create(3, -1, 5), ST_BAD_PARTIAL_RANGE);
    EXPECT_EQ(unit_create(15, 5, 5), ST_BAD_PARTIAL_RANGE);  // past the text's end
    // The same span again is the existing unit with the new kind.
    EXPECT_EQ(unit_create(5, 4, 9), inner);
    EXPECT_EQ(unit_at(inner)->header[0], 9);
    // Trailing blanks are cut before comparing.
    EXPECT_EQ(unit_create(5, 5, 5), inner);
    EXPECT_EQ(unit_count(), 3);
}

TEST_F(UnitTable, HoldsAtMost128Units) {
    std::string text;
    for (int i = 0; i < 130; ++i)
        text += "ab ";
    ASSERT_EQ(build(text), 0);
    for (int i = 1; i < UNIT_MAX; ++i)
        ASSERT_EQ(unit_create(3 * i, 2, 5), i);
    EXPECT_EQ(unit_count(), 128);
    EXPECT_EQ(unit_create(3 * 128, 2, 5), ST_CAPACITY);
    EXPECT_EQ(unit_count(), 128);
}

TEST_F(UnitTable, SegmentsBecomeUnitsUnlessTheyHoldNothing) {
    struct Case {
        const char* text;
        int units;
        int rootChildren;
    } cases[] = {
        {"a cat () sleeps", 1, 0},      // empty brackets
        {"a cat ( -- ) sleeps", 1, 0},  // marks alone
        {"a \"big\" cat (a pet) sleeps", 3, 2},
        {"a (big (very)) cat", 3, 1},  // nested: one child with its own child
        {"a (big ( )) cat", 2, 1},     // an empty passage inside a child
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(build(c.text), 0);
        EXPECT_EQ(unit_count(), c.units);
        EXPECT_EQ(unit_at(0)->childCount, c.rootChildren);
        // Every segment knows the innermost unit holding it.
        for (int k = 0; k < count_; ++k) {
            const InputSegment& g = table_.seg[k];
            const TranslationUnit* u = unit_at(g.unit);
            ASSERT_NE(u, nullptr);
            EXPECT_LE(u->start, g.start);
            EXPECT_GE(u->start + u->length, g.start + g.length);
        }
    }
}

TEST_F(UnitTable, ItemLabelBecomesTheRootsPrefix) {
    ASSERT_EQ(build("1) keep this", 2), 0);
    EXPECT_STREQ(unit_prefix(0), "1) ");
    EXPECT_EQ(unit_at(0)->prefixLength, 3);
    EXPECT_EQ(unit_at(0)->start, 3);
}

TEST_F(UnitTable, PassThroughGivesTheSourceAsOneWord) {
    ASSERT_EQ(build("Leave this as it is.", kPassThrough), 0);
    EXPECT_EQ(translate(5), 1);
    EXPECT_EQ(output(0), "Leave this as it is.");
    const TranslationUnit* u = unit_at(0);
    EXPECT_EQ(u->flags & (UNIT_OUTPUT_READY | UNIT_HAS_ALTERNATIVES),
              UNIT_OUTPUT_READY | UNIT_HAS_ALTERNATIVES);
    SentenceResult r{};
    ASSERT_EQ(unit_result(0, &r), 0);
    ASSERT_EQ(r.wordCount, 1);
    EXPECT_EQ(r.sentenceCode, UNIT_FALLBACK_CODE);
    EXPECT_EQ(r.words[0].sourceLength, 20);
    EXPECT_EQ(r.words[0].mark1, '?');
    EXPECT_EQ(r.spans[0].length, 20);
    EXPECT_EQ(unit_alternative_count(), 1);
}

TEST_F(UnitTable, OutputNeedsRoomForTheNul) {
    ASSERT_EQ(build("1) twelve chars", kPassThrough), 0);
    char out[64];
    EXPECT_EQ(unit_output(0, out, sizeof out), ST_BAD_ARG);  // not translated yet
    SentenceResult r{};
    EXPECT_EQ(unit_result(0, &r), ST_BAD_ARG);
    ASSERT_EQ(translate(), 1);
    const int length = int(std::strlen("1) twelve chars"));
    EXPECT_EQ(unit_output(0, out, length), ST_SENTENCE_TOO_LONG);
    EXPECT_EQ(unit_output(0, out, length + 1), length);
    EXPECT_STREQ(out, "1) twelve chars");
    EXPECT_EQ(unit_output(5, out, sizeof out), ST_BAD_ARG);
}

TEST_F(UnitTable, TranslateRefusesAUnitThatIsNotThere) {
    EXPECT_EQ(unit_translate(0, 1, "", nullptr, 0), ST_BAD_ARG);
    ASSERT_EQ(build("text", kPassThrough), 0);
    EXPECT_EQ(unit_translate(3, 1, copy_.c_str(), table_.seg, count_), ST_BAD_ARG);
}

TEST_F(UnitTable, PackedResultsRoundTripAndRefuseShortRoom) {
    ResultWord words[2] = {};
    ResultSpan spans[3] = {};
    ResultLink links[1] = {};
    char extra[5] = "abcd";
    char output[RESULT_OUTPUT_SIZE] = "output";
    words[1].sourceStart = 7;
    spans[2].length = 3;
    links[0].value = 42;
    SentenceResult r{};
    r.kind = 1;
    r.sentenceCode = 124;
    r.wordCount = 2;
    r.spanCount = 3;
    r.linkCount = 1;
    r.extraCount = 4;
    r.outputText = output;
    r.words = words;
    r.spans = spans;
    r.links = links;
    r.extra = extra;
    const int size = 8 + RESULT_HEADER_SIZE + 2 * 36 + 3 * 8 + 12 + 4;
    std::vector<uint8_t> packed(size + 8);
    EXPECT_EQ(unit_pack_result(&r, packed.data(), size - 1), 0);
    ASSERT_EQ(unit_pack_result(&r, packed.data(), int(packed.size())), size);

    ResultWord w2[2] = {};
    ResultSpan s2[3] = {};
    ResultLink l2[1] = {};
    char e2[4] = {};
    char o2[RESULT_OUTPUT_SIZE] = {};
    SentenceResult back{};
    back.outputText = o2;
    back.words = w2;
    back.spans = s2;
    back.links = l2;
    back.extra = e2;
    back.wordCapacity = 2;
    back.spanCapacity = 2;  // one short
    back.linkCapacity = 1;
    back.extraCapacity = 4;
    EXPECT_EQ(unit_unpack_result(&back, packed.data()), ST_CAPACITY);
    back.spanCapacity = 3;
    ASSERT_EQ(unit_unpack_result(&back, packed.data()), 0);
    EXPECT_STREQ(o2, "output");
    EXPECT_EQ(back.sentenceCode, 124);
    EXPECT_EQ(w2[1].sourceStart, 7);
    EXPECT_EQ(s2[2].length, 3);
    EXPECT_EQ(l2[0].value, 42);
    EXPECT_EQ(std::string(e2, 4), "abcd");
}

TEST_F(UnitTable, AlternativesAreCopiedWhileTheyFit) {
    ASSERT_EQ(build("source text", kPassThrough), 0);
    ASSERT_EQ(translate(), 1);
    char out[32];
    struct Case {
        int count, room, copied, written;
    } cases[] = {{1, 32, 1, 12}, {5, 32, 1, 12}, {1, 12, 1, 12}, {1, 11, 0, 0}, {0, 32, 0, 0}};
    for (const Case& c : cases) {
        int room = c.room;
        EXPECT_EQ(unit_copy_alternatives(c.count, out, &room), c.copied)
            << c.count << "/" << c.room;
        EXPECT_EQ(room, c.written);
    }
    SentenceResult r = unit_result_view(0);
    EXPECT_EQ(unit_select_alternative(&r, 1), ST_BAD_ARG);
    EXPECT_EQ(unit_select_alternative(&r, -1), ST_BAD_ARG);
    EXPECT_EQ(unit_set_tran(1), ST_BAD_ARG);
    EXPECT_EQ(unit_set_tran(0), 0);
    EXPECT_EQ(output(0), "source text");
}

TEST_F(UnitTable, StateImageRoundTripsAndRefusesDamage) {
    ASSERT_EQ(build("pass it through", kPassThrough), 0);
    ASSERT_EQ(unit_create(5, 2, kPassThrough), 1);
    ASSERT_EQ(translate(), 1);
    const std::string before = output(0);
    std::vector<uint8_t> image(4096);
    const int n = unit_write_state(image.data(), int(image.size()));
    ASSERT_GT(n, 0);
    EXPECT_EQ(unit_write_state(image.data(), n - 1), ST_CAPACITY);

    unit_reset();
    ASSERT_EQ(unit_read_state(image.data(), n), 0);
    EXPECT_EQ(unit_root(), 0);
    EXPECT_EQ(output(0), before);
    EXPECT_STREQ(unit_text(), "pass it through");
    EXPECT_EQ(unit_at(1)->parent, 0);
    EXPECT_STREQ(unit_output_text(1), "it");
    EXPECT_EQ(unit_alternative_count(), 0);
    EXPECT_EQ(unit_set_tran(0), ST_BAD_ARG);  // the alternatives are not in the image

    // A short image, one with a byte too many, or a unit reaching past the
    // text are refused and leave no sentence.
    EXPECT_EQ(unit_read_state(image.data(), n - 1), ST_BAD_ARG);
    EXPECT_EQ(unit_count(), 0);
    image[n] = 0;
    EXPECT_EQ(unit_read_state(image.data(), n + 1), ST_BAD_ARG);
    std::vector<uint8_t> damaged(image.begin(), image.begin() + n);
    damaged[12 + RESULT_HEADER_SIZE + 2] = 0xFF;  // the root's length
    EXPECT_EQ(unit_read_state(damaged.data(), n), ST_BAD_ARG);
    damaged = std::vector<uint8_t>(image.begin(), image.begin() + n);
    damaged[0] = 200;  // unit count
    EXPECT_EQ(unit_read_state(damaged.data(), n), ST_BAD_ARG);
    EXPECT_EQ(unit_root(), -1);

    // Words and spans that point outside their unit's text, output or
    // records: the word-level calls would read there.
    const size_t words = 12 + 2 * (RESULT_HEADER_SIZE + 19);
    const size_t spans = words + sizeof(ResultWord) * (image[2] | image[3] << 8);
    struct Field {
        const char* name;
        size_t at;
    } fields[] = {
        {"word start", words + offsetof(ResultWord, sourceStart)},
        {"word length", words + offsetof(ResultWord, sourceLength)},
        {"word's span", words + offsetof(ResultWord, span)},
        {"span start", spans + offsetof(ResultSpan, start)},
        {"span length", spans + offsetof(ResultSpan, length)},
        {"span's word", spans + offsetof(ResultSpan, word)},
    };
    for (const Field& f : fields) {
        damaged = std::vector<uint8_t>(image.begin(), image.begin() + n);
        damaged[f.at] = 0;
        damaged[f.at + 1] = 0x70;
        EXPECT_EQ(unit_read_state(damaged.data(), n), ST_BAD_ARG) << f.name;
    }
}

// An image comes back from a client's file: no damage to it may lead the
// reader, or what reads the units afterwards, outside the tables.
TEST_F(UnitTable, DamagedImagesNeverReachOutsideTheTables) {
    ASSERT_EQ(build("pass it through", kPassThrough), 0);
    ASSERT_EQ(unit_create(5, 2, kPassThrough), 1);
    ASSERT_EQ(translate(), 1);
    std::vector<uint8_t> image(4096);
    const int n = unit_write_state(image.data(), int(image.size()));
    ASSERT_GT(n, 0);
    for (int cut = 0; cut < n; ++cut)
        ASSERT_EQ(unit_read_state(image.data(), cut), ST_BAD_ARG) << cut;
    for (int at = 0; at < n; ++at)
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0xFF)}) {
            std::vector<uint8_t> damaged(image.begin(), image.begin() + n);
            damaged[size_t(at)] = value;
            const int st = unit_read_state(damaged.data(), n);
            ASSERT_TRUE(st == 0 || st == ST_BAD_ARG) << at;
            if (st != 0)
                continue;
            char out[4 * RESULT_OUTPUT_SIZE];
            unit_output(0, out, sizeof out);
            const char *source = nullptr, *translation = nullptr;
            UnitWordSpan a[UNIT_WORD_SPAN_MAX], b[UNIT_WORD_SPAN_MAX];
            unit_source_text(&source, &translation, a, b);
            int unit = 0, span = 0;
            unit_map_word(1, &unit, &span);
        }
}

TEST_F(UnitTable, ChildEntriesFollowTheChildsResultKind) {
    ASSERT_EQ(build("one two", kPassThrough), 0);
    ASSERT_EQ(unit_create(4, 3, kPassThrough), 1);
    ASSERT_EQ(translate(), 1);
    struct Case {
        int code;
        const char* output;
        const char* entries;  // one a line
    } cases[] = {
        {0, "文", "!prv:::: {文}\n!no3c:::: {文}"},
        {7, "赤い", "!adj::::V{赤い}\n!no3c:::: {赤い}"},
        {10, "机の上に", "!ppv:::: {机の上に} [-V]"},
        {124, "本", "!no3c:::: {本}"},
        {124, "表", "!no3c:::: {表}"},  // its second byte is a backslash
        {UNIT_FALLBACK_CODE, "two", "!no3c:::: {two}"},
        {124, "a}b\\c%d", "!no3c:::: {a\\}b\\\\c\\%d}"},
    };
    UnitState& s = unit_state();
    for (const Case& c : cases) {
        le_put16(s.units[1].header + offsetof(SentenceResult, sentenceCode), uint32_t(c.code));
        std::snprintf(s.side[1].output, sizeof s.side[1].output, "%s", c.output);
        std::string lines;
        for (const std::string& e : unit_child_entries(1))
            lines += (lines.empty() ? "" : "\n") + e;
        EXPECT_EQ(lines, c.entries) << c.code;
    }
    // A quoted adjective is a word said or named, read as a clause is.
    InputSegment segments[2] = {};
    segments[1].flags = SEG_SINGLE_QUOTED;
    s.segments = segments;
    s.segmentCount = 2;
    s.side[1].segment = 1;
    le_put16(s.units[1].header + offsetof(SentenceResult, sentenceCode), 7);
    std::snprintf(s.side[1].output, sizeof s.side[1].output, "%s", "赤い");
    const std::vector<std::string> quoted = unit_child_entries(1);
    s.segments = nullptr;
    s.segmentCount = 0;
    EXPECT_EQ(quoted, (std::vector<std::string>{"!prv:::: {赤い}", "!no3c:::: {赤い}"}));
}

TEST_F(UnitTable, WordNumbersCountTheSpansOfAllUnits) {
    ASSERT_EQ(build("one two three", kPassThrough), 0);
    ASSERT_EQ(unit_create(4, 3, kPassThrough), 1);
    ASSERT_EQ(translate(), 1);  // the child is passed through too: one span each
    struct Case {
        int word, status, unit, span;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, ST_BAD_ARG, -1, -1}, {-1, ST_BAD_ARG, -1, -1}};
    for (const Case& c : cases) {
        int unit = -1, span = -1;
        EXPECT_EQ(unit_map_word(c.word, &unit, &span), c.status) << c.word;
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(span, c.span);
    }
}

}  // namespace
