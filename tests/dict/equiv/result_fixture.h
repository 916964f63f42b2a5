// A finished result of "I like big dogs" to edit: four words, their spans,
// a particle span linked from the verb's case frame, and a span that stands
// for the verb's span.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dict/equiv/choices.h"
#include "dict/equiv/pool.h"
#include "dict/equiv/result.h"
#include "dict/pos/pos.h"
#include "dict/records/engine_tables.h"
#include "dict/records/recstore.h"
#include "platform/text/convert.h"

inline int pos_of(const char* name) {
    return pos_code(name);
}

// SetUp builds the result anew for each test. The pointers in r lead to the arrays of the fixture,
// so an edit of words, spans or links is seen through r at once.
class ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(rec_pool_init(nullptr, 0), 0);
        ASSERT_EQ(eqv_pool_init(), 0);
        text_copy(output, sizeof output, "私は大きい犬が好きだ");
        // 私 は 大きい 犬 が 好きだ
        spans[0] = {0, 2, 0, 0x0FFF};
        // Starts and lengths count bytes, two to a character: 大きい takes 6 from 4, so 犬 starts at
        // 10. The third value is the word's index, -1 for a particle, and must agree with the span
        // given to word() below.
        spans[1] = {2, 2, -1, 0x0FFF};
        spans[2] = {4, 6, 2, 0x0FFF};
        spans[3] = {10, 2, 3, 0x0FFF};
        spans[4] = {12, 2, -1, 0x0FFF};
        spans[5] = {14, 6, 1, 0x0FFF};
        // An empty span at the end of the text, 20; the low bits name span 5, the verb's.
        spans[6] = {20, 0, -1, uint16_t(SPAN_STANDS_FOR | 5)};
        words[0] = word(0, 1, "pn1s", 0, 'N');
        words[1] = word(2, 4, "it1", 5, 'V');
        words[1].firstLink = 0;
        words[1].linkCount = 2;
        words[2] = word(7, 3, "adj", 2, 'A');
        words[3] = word(11, 4, "noup", 3, 'N');
        // The last value of this link is 4, the span of the particle が.
        links[0] = {'S', 0, 0, LINK_ARGUMENT | LINK_HAS_TEXT, 0, 0, 0, 4};
        links[1] = {'O', 0, 0, LINK_ARGUMENT, 0, -1, 0, 3};
        r.sourceText = "I like big dogs";
        r.outputText = output;
        r.words = words;
        r.spans = spans;
        r.links = links;
        r.wordCount = 4;
        r.spanCount = 7;
        r.linkCount = 2;
        // Counts only the free slots behind those in use: 12 - 7 = 5.
        r.spanCapacity = uint16_t(sizeof spans / sizeof spans[0] - 7);
    }
    void TearDown() override {
        // The choices and the current unit live outside the fixture and would otherwise carry over
        // into the next test.
        eqv_chosen_reset();
        eqv_set_current_unit(-1);
        eqv_pool_free();
        rec_close();
    }
    static ResultWord word(int start, int length, const char* pos, int span, char letter) {
        // Fields not set below start at zero, among them the links of a word.
        ResultWord w{};
        w.sourceStart = uint16_t(start);
        w.sourceLength = uint16_t(length);
        w.posCode = uint16_t(pos_of(pos));
        w.mark1 = uint8_t(letter);
        w.mark2 = w.mark3 = '?';
        w.formCode = 7;  // 終止
        w.dictKind = 128;
        w.span = int16_t(span);
        return w;
    }
    // The output text of a span.
    std::string text_of(int span) const {
        return std::string(output + spans[span].start, size_t(spans[span].length));
    }

    char output[RESULT_OUTPUT_SIZE] = {};
    ResultWord words[8] = {};
    ResultSpan spans[12] = {};
    ResultLink links[4] = {};
    SentenceResult r{};
};
