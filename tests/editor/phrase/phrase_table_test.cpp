// Tests of collecting phrases from the marks of a sentence, writing them
// back, and the span blocks of a translation request.
#include <gtest/gtest.h>

#include <vector>

#include "phrase_fixture.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// Checks the span block, a count word followed by code, first and last for each phrase, all
// little-endian 16-bit words. The tests mark character runs in a small document, let the table
// collect them into entries, and compare the block it writes. They then feed blocks back, which
// sets the entries' translation positions or marks the translation itself. Collecting has to come
// first, since a returned block is matched against the collected entries. The decoder here trusts
// the count word for how far to read.
std::vector<uint16_t> words_of(const unsigned char* block) {
    std::vector<uint16_t> w{le_get16(block)};
    for (int i = 0; i < 3 * w[0]; ++i)
        w.push_back(le_get16(block + 2 + 2 * i));
    return w;
}

TEST(PhraseServerCode, Table) {
    const uint16_t plain[8] = {0, 12, 8, 9, 11, 10, 0, 0};
    for (uint16_t kind = 0; kind < 8; ++kind)
        EXPECT_EQ(PhraseServerCode(kind, false), plain[kind]) << kind;
    // The flag changes kind 0 from 0 to 15 but leaves kind 2 at 8.
    EXPECT_EQ(PhraseServerCode(0, true), 15);
    EXPECT_EQ(PhraseServerCode(2, true), 8);
}

TEST(PhraseServerCode, EnglishToJapaneseTableTakesTheLowThreeBits) {
    const uint16_t codes[8] = {5, 4, 6, 11, 9, 7, 8, 10};
    for (uint16_t kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(EjPhraseServerCode(kind, false), codes[kind]) << kind;
        EXPECT_EQ(EjPhraseServerCode(kind, true), codes[kind]) << kind;
        // Setting the upper 13 bits must not matter: kind 2 becomes 0xFFFA and still gives 6.
        EXPECT_EQ(EjPhraseServerCode(uint16_t(kind | 0xFFF8), false), codes[kind]) << kind;
    }
}

TEST(PhraseTable, SpanBlockUsesTheServersCodes) {
    PhraseDoc d;
    d.Add("abcdef", "t");
    d.Mark(1, 0, 1, 2, 1, 1);
    d.Mark(1, 0, 4, 5, 7, 1);
    unsigned char spans[kSpanBlockBytes];
    ASSERT_EQ(d.table.GetSpans(1, spans), 0);
    // Marked characters count from 1 and span offsets from 0, so 1-2 becomes 0, 1 and 4-5 becomes
    // 3, 4. Kind 7 has code 0 here, yet its phrase still gets a triple and is counted.
    EXPECT_EQ(words_of(spans), std::vector<uint16_t>({2, 12, 0, 1, 0, 3, 4}));
    // The code function is a replaceable member of the table; swapping it turns 12 into 4 and 0
    // into 10 while the positions stay as they were.
    d.table.serverCode = EjPhraseServerCode;
    ASSERT_EQ(d.table.GetSpans(1, spans), 0);
    EXPECT_EQ(words_of(spans), std::vector<uint16_t>({2, 4, 0, 1, 10, 3, 4}));
}

TEST(PhraseTable, CollectsNestedPhrasesInStartOrder) {
    PhraseDoc d;
    d.Add("abcdefghij", "t");
    d.Mark(1, 0, 3, 8, 2, 1);
    d.Mark(1, 0, 5, 6, 3, 2);
    d.Mark(1, 0, 10, 10, 1, 1);
    ASSERT_EQ(d.table.Collect(1), 3);
    // Collect leaves number at 0, and 0xFFFF stands for a translation run not yet known.
    const PhraseEntry want[] = {
        {2, 0, 3, 8, 0xFFFF, 0xFFFF}, {3, 0, 5, 6, 0xFFFF, 0xFFFF}, {1, 0, 10, 10, 0xFFFF, 0xFFFF}};
    for (int i = 0; i < 3; ++i) {
        const PhraseEntry& e = d.table.entries[i];
        EXPECT_EQ(std::vector<uint16_t>({e.kind, e.number, e.sourceFirst, e.sourceLast,
                                         e.translationFirst, e.translationLast}),
                  std::vector<uint16_t>({want[i].kind, want[i].number, want[i].sourceFirst,
                                         want[i].sourceLast, want[i].translationFirst,
                                         want[i].translationLast}))
            << i;
    }
    EXPECT_EQ(d.table.Collect(2), -1);
}

TEST(PhraseTable, ThirtySecondPhraseIsReportedAndDropped) {
    PhraseDoc d;
    d.Add(std::string(64, 'a'), "t");
    // Positions 1, 3, ... 63 leave an unmarked character between neighbouring phrases of the same
    // kind.
    for (int pos = 1; pos <= 63; pos += 2)
        d.Mark(1, 0, pos, pos, 2, 1);  // 32 phrases
    unsigned char spans[kSpanBlockBytes];
    EXPECT_EQ(d.table.GetSpans(1, spans), ST_ED_PHRASES_LOST);
    std::vector<unsigned char> block;
    // The status is a warning here, not a failure: the block is still filled with the 31 phrases
    // that fit.
    EXPECT_EQ(d.table.Pack(1, block), ST_ED_PHRASES_LOST);
    ASSERT_EQ(block.size(), 6u + 12 * 31);
    EXPECT_EQ(le_get16(block.data() + 2), 31);
    // Entries are 12 bytes after a 6-byte head, so entry 30 starts at 366 and its source positions
    // at 370. Its phrase is the 31st odd position, 2 * 31 - 1 = 61.
    EXPECT_EQ(le_get16(block.data() + 6 + 12 * 30 + 4), 61);  // the 31st phrase, whole
    EXPECT_EQ(le_get16(block.data() + 6 + 12 * 30 + 6), 61);
}

TEST(PhraseTable, SpanBlocksCountBytes) {
    PhraseDoc d;
    d.Add("日本abc語", "xyzw");
    d.Mark(1, 0, 3, 4, 2, 1);
    d.Mark(1, 0, 6, 6, 1, 1);
    unsigned char spans[kSpanBlockBytes];
    ASSERT_EQ(d.table.GetSpans(1, spans), 0);
    // The Japanese characters take two bytes each: characters 3-4 start after four bytes, giving
    // 4, 5, and character 6 fills bytes 7 and 8.
    EXPECT_EQ(words_of(spans), std::vector<uint16_t>({2, 8, 4, 5, 12, 7, 8}));

    // The translation's spans come back as byte offsets; crossed or negative
    // pairs mean no run.
    struct Row {
        std::vector<uint16_t> in;
        uint16_t f0, l0, f1, l1;
    };
    const Row rows[] = {
        {{2, 8, 0, 1, 12, 3, 3}, 1, 2, 4, 4},
        {{2, 8, 2, 1, 12, 0xFFFF, 0xFFFF}, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    };
    for (const Row& r : rows) {
        unsigned char in[kSpanBlockBytes] = {};
        for (size_t i = 0; i < r.in.size(); ++i)
            le_put16(in + 2 * i, r.in[i]);
        // This relies on the entries left by GetSpans above. Bytes 0-1 of "xyzw" become characters
        // 1-2, and the second row has to overwrite the first row's runs with 0xFFFF.
        ASSERT_EQ(d.table.SetTranslationSpans(1, in), 0);
        EXPECT_EQ(d.table.entries[0].translationFirst, r.f0);
        EXPECT_EQ(d.table.entries[0].translationLast, r.l0);
        EXPECT_EQ(d.table.entries[1].translationFirst, r.f1);
        EXPECT_EQ(d.table.entries[1].translationLast, r.l1);
    }
    unsigned char two[kSpanBlockBytes] = {};
    le_put16(two, 3);
    EXPECT_EQ(d.table.SetTranslationSpans(1, two), -1);  // the table holds 2
    EXPECT_EQ(d.table.SetTranslationSpans(2, spans), -1);
}

TEST(PhraseTable, StoredTranslationSpansMarkTheTranslation) {
    PhraseDoc d;
    d.Add("abcdef", "uvwxyz");
    d.Mark(1, 0, 1, 3, 2, 1);
    d.Mark(1, 0, 2, 2, 1, 2);
    unsigned char spans[kSpanBlockBytes];
    ASSERT_EQ(d.table.GetSpans(1, spans), 0);
    unsigned char back[kSpanBlockBytes] = {};
    // Bytes 3-5 of the translation are characters 4-6, and byte 4 is character 5, inside them.
    const uint16_t words[] = {2, 8, 3, 5, 12, 4, 4};
    for (int i = 0; i < 7; ++i)
        le_put16(back + 2 * i, words[i]);
    std::vector<unsigned char> block;
    ASSERT_EQ(d.table.StoreTranslationSpans(1, back, block), 0);
    // Translation characters 4-6 belong to phrase 1, character 5 to phrase 2 inside it.
    const uint16_t attrs[] = {210, 210, 210, 210 | 0x0400, 210 | 0x0C00 | 0x2000, 210 | 0x0400};
    // Each phrase takes one byte, number * 8 + kind: 10 for phrase 1 and 17 for phrase 2. Where
    // they nest, the inner one goes in the high byte.
    const uint16_t users[] = {0, 0, 0, 1 * 8 + 2, (2 * 8 + 1) << 8 | (1 * 8 + 2), 1 * 8 + 2};
    for (int pos = 1; pos <= 6; ++pos) {
        EXPECT_EQ(d.model.GetAttr(1, pos, 1), attrs[pos - 1]) << pos;
        EXPECT_EQ(d.model.GetUser(1, pos, 1), users[pos - 1]) << pos;
    }
    // Matching the translation afresh finds the same runs.
    ASSERT_EQ(d.table.Collect(1), 2);
    ASSERT_EQ(d.table.MatchTranslation(1), 0);
    EXPECT_EQ(d.table.entries[0].translationFirst, 4);
    EXPECT_EQ(d.table.entries[0].translationLast, 6);
    EXPECT_EQ(d.table.entries[1].translationFirst, 5);
    EXPECT_EQ(d.table.entries[1].translationLast, 5);
    // Characters 1 and 3 are the two ends of the outer source phrase, on either side of the inner
    // one, and both give the same number.
    EXPECT_EQ(d.table.GetPhraseNumberAt(1, 1), 0);
    EXPECT_EQ(d.table.GetPhraseNumberAt(1, 3), 0);
    EXPECT_EQ(d.table.MatchTranslation(2), -1);
    EXPECT_EQ(d.table.ApplyPhrases(2), -1);
}

}  // namespace
