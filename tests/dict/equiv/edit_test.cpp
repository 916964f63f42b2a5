// Editing a finished result: spans and words, links, span texts and marks,
// flag merging, regeneration, SetWord, GetHinShi and SetHinShi.
#include <gtest/gtest.h>

#include <vector>

#include "dict/equiv/edit.h"
#include "dict/equiv/services.h"
#include "dict/records/flags.h"
#include "platform/text/convert.h"
#include "result_fixture.h"

namespace edit_test {

// Services of the learning dictionary and the dictionary listing, recorded.
struct Calls {
    // Kind 0 and index -1 mean that the service has not been called. The result is an answer given
    // to the code under test, and a test sets it to 0 to refuse learning.
    int learnedEquivalentKind = 0, learnedEquivalentIndex = -1, learnEquivalentResult = 1;
    // The -1 again stands for no call, which lets a test prove that nothing was learned.
    int learnedPosCode = -1, learnsPos = 1;
    int learnedCode = 0;          // what learned_pos answers (0: none)
    std::vector<int> senseCodes;  // what each_sense_code visits
};
// Global because the services are plain function pointers: a lambda turned into one cannot
// capture, so it has no other place to record its call.
Calls g_calls;

// The functions are matched to the members of the struct by position, so their order must follow
// its declaration. The last one maps a dictionary kind to a number, 9 for kind 32, 3 for kind 4
// and 1 for the rest; the SetWord test relies on 9 and 3 being different.
const EquivServices kServices{
    nullptr,
    [](const char*, int length, int* code) {
        *code = g_calls.learnedCode;
        // Returns the matched length, or 0 if no code is set, in which case the code written above
        // is 0 too.
        return g_calls.learnedCode ? length : 0;
    },
    [] { return g_calls.learnsPos; },
    [](int kind, const RecordView*, int index) {
        g_calls.learnedEquivalentKind = kind;
        g_calls.learnedEquivalentIndex = index;
        return g_calls.learnEquivalentResult;
    },
    [](const char*, int, int code) {
        g_calls.learnedPosCode = code;
        return 1;
    },
    [](const char*, int, void (*visit)(int, void*), void* context) {
        for (int c : g_calls.senseCodes)
            visit(c, context);
    },
    [](int kind) { return kind == 32  ? 9
                          : kind == 4 ? 3
                                      : 1; },
};

class EditTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        // Clears what the test before recorded, so that the starting values show again whether a
        // service was called.
        g_calls = Calls{};
        eqv_set_services(&kServices);
    }
    void TearDown() override {
        // Uninstalled before the base class tears down, so no later test reaches these recording
        // functions by accident.
        eqv_set_services(nullptr);
        ResultTest::TearDown();
    }
    // The strings of a list.
    static std::vector<std::string> strings(const char* out, int length) {
        std::vector<std::string> v;
        // The list is a run of null-terminated strings and the length counts the terminators. With
        // "ab", null, "c", null the length is 5 and the strings start at 0 and 3; the next step
        // reaches 5 and ends the loop.
        for (int at = 0; at < length; at += int(std::strlen(out + at)) + 1)
            v.push_back(out + at);
        return v;
    }
};

TEST_F(EditTest, SpanAtBySide) {
    // Side 1 counts bytes of the Japanese output and side 0 bytes of the English source. The
    // output has 20 bytes, two for each character, so 19 still lies in the last word and 20 is
    // already outside. Source position 1 is covered by no span and is refused in the same way.
    struct Case {
        int side, position, span;
    } cases[] = {{1, 0, 0}, {1, 5, 2}, {1, 12, 4}, {1, 19, 5},   {1, 20, -1012},
                 {0, 0, 0}, {0, 3, 5}, {0, 12, 3}, {0, 1, -1012}};
    for (const Case& c : cases)
        EXPECT_EQ(eqv_span_at(&r, c.side, c.position), c.span) << c.side << " " << c.position;
}

TEST_F(EditTest, WordEntryOfASpan) {
    // A span without a word is a valid answer, word -1 with result 0. Only an index outside the
    // spans is an error.
    struct Case {
        int span, word, standing, result;
    } cases[] = {
        {3, 3, 3, 0},   // its own word
        {4, 1, 4, 0},   // the particle reached by the verb's link
        {1, -1, 1, 0},  // no word and no link
        {6, 1, 5, 0},   // stands for the verb's span
        {7, 0, 0, -1012}, {-1, 0, 0, -1012},
    };
    for (const Case& c : cases) {
        // Both outputs are set again for each case and compared only after success, since a
        // refusal promises nothing about them.
        int word = 0, standing = 0;
        EXPECT_EQ(eqv_word_entry(&r, c.span, &word, &standing), c.result) << c.span;
        if (c.result == 0) {
            EXPECT_EQ(word, c.word) << c.span;
            EXPECT_EQ(standing, c.standing) << c.span;
        }
    }
    // The cast turns -1 into 65535, the largest value of the unsigned field, which marks a word
    // that has no source.
    words[3].sourceLength = uint16_t(-1);  // a word without source is no word
    int word = 0, standing = 0;
    eqv_word_entry(&r, 3, &word, &standing);
    EXPECT_EQ(word, -1);
}

TEST_F(EditTest, LinkRecordOf44Bytes) {
    // The record starts with two 16-bit counts, sources and targets, followed by pairs of start
    // and length. Ten pairs of 4 bytes after the 4 bytes of counts make 44.
    uint8_t out[EQV_LINK_RECORD_SIZE];
    // The verb: its source, its span, the particle its case frame names.
    EXPECT_EQ(eqv_links_at(&r, 0, 3, out), 5);
    // Low bytes come first. One source and two targets are followed by the pairs 2 and 4 for the
    // English verb, 14 and 6 for the Japanese verb, and 12 and 2 for its particle.
    const uint8_t verb[EQV_LINK_RECORD_SIZE] = {1, 0, 2, 0, 2, 0, 4, 0, 14, 0, 6, 0, 12, 0, 2, 0};
    // All 44 bytes are compared. The expected array is zero-filled after its last value, so the
    // unused pairs of the output must be cleared as well.
    EXPECT_EQ(std::vector<uint8_t>(out, out + 44), std::vector<uint8_t>(verb, verb + 44));
    // The particle: the verb's source, the particle's span, the verb's main span.
    EXPECT_EQ(eqv_links_at(&r, 1, 12, out), 5);
    const uint8_t particle[EQV_LINK_RECORD_SIZE] = {1,  0, 2, 0, 2,  0, 4, 0,
                                                    12, 0, 2, 0, 14, 0, 6, 0};
    EXPECT_EQ(std::vector<uint8_t>(out, out + 44), std::vector<uint8_t>(particle, particle + 44));
    // は: no word; its own span only.
    EXPECT_EQ(eqv_links_at(&r, 1, 2, out), 1);
    // No source and one target, the pair 2 and 2.
    const uint8_t wa[EQV_LINK_RECORD_SIZE] = {0, 0, 1, 0, 2, 0, 2, 0};
    EXPECT_EQ(std::vector<uint8_t>(out, out + 44), std::vector<uint8_t>(wa, wa + 44));
    EXPECT_EQ(eqv_links_at(&r, 1, 40, out), -1012);
}

TEST_F(EditTest, LinkRecordHoldsAtMostTenItems) {
    // A verb whose case frame names every other span (twelve links).
    ResultLink many[12];
    ResultSpan more[12];
    for (int i = 0; i < 12; ++i) {
        // Only the first span belongs to a word. The other eleven have -1 and can be reached just
        // through the links below.
        more[i] = {int16_t(i), 1, i == 0 ? int16_t(0) : int16_t(-1), 0x0FFF};
        many[i] = {'S', 0, 0, LINK_ARGUMENT | LINK_HAS_TEXT, 0, 0, 0, uint16_t(i)};
    }
    // The result now points at arrays local to this test, with the counts changed to match them.
    r.spans = more;
    r.spanCount = 12;
    r.links = many;
    r.linkCount = 12;
    words[0].firstLink = 0;
    words[0].linkCount = 12;
    words[0].span = 0;
    uint8_t out[EQV_LINK_RECORD_SIZE];
    EXPECT_EQ(eqv_links_at(&r, 1, 0, out), 0);
    EXPECT_EQ(out[0], 1);
    // Together with the source this makes ten pairs, which fill the record exactly. Writing all
    // twelve links would run past the 44 bytes.
    EXPECT_EQ(out[2], 9);  // the source item and nine targets
}

TEST_F(EditTest, SpanTextReplacedAndLaterSpansMoved) {
    // The text grows from 6 to 12 bytes, so every span behind it moves by 6: the noun from 10 to
    // 16 and the verb from 14 to 20. Spans in front keep their start.
    ASSERT_EQ(eqv_set_span_text(&r, 2, "とても大きい"), 0);
    EXPECT_STREQ(output, "私はとても大きい犬が好きだ");
    EXPECT_EQ(text_of(2), "とても大きい");
    EXPECT_EQ(spans[3].start, 16);
    EXPECT_EQ(spans[5].start, 20);
    EXPECT_EQ(spans[6].start, 26);
    EXPECT_EQ(spans[0].start, 0);
    // Junctions: a blank between two letters moves the spans behind.
    text_copy(output, sizeof output, "xy");
    // Replaces the sentence by two one-byte spans, so that the effect of the added blank can be
    // read off directly.
    spans[0] = {0, 1, 0, 0x0FFF};
    spans[1] = {1, 1, 1, 0x0FFF};
    r.spanCount = 2;
    ASSERT_EQ(eqv_set_span_text(&r, 0, "1"), 0);
    EXPECT_STREQ(output, "1 y");
    // Without the blank this span would start at 1.
    EXPECT_EQ(spans[1].start, 2);
    // An output that would not fit stays as it was.
    std::string huge(RESULT_OUTPUT_SIZE, 'z');
    EXPECT_EQ(eqv_set_span_text(&r, 0, huge.c_str()), -4000);
    EXPECT_STREQ(output, "1 y");
    EXPECT_EQ(eqv_set_span_text(&r, 5, "a"), -1012);
}

TEST_F(EditTest, MarksAroundASpan) {
    ASSERT_EQ(eqv_attach_marks(&r, 3, "「", "」"), 0);
    EXPECT_STREQ(output, "私は大きい「犬」が好きだ");
    // The marks are appended as spans 7 and 8 instead of being inserted around span 3. The indexes
    // of the existing spans stay valid, and so array order is no longer text order.
    ASSERT_EQ(r.spanCount, 9);
    EXPECT_EQ(text_of(7), "「");
    EXPECT_EQ(text_of(3), "犬");
    EXPECT_EQ(text_of(8), "」");
    // A mark stands for no word of the result.
    EXPECT_EQ(spans[7].word, -1);
    EXPECT_EQ(text_of(4), "が");
    // With the capacity below the present count there is no room for two more spans, and the call
    // is refused.
    r.spanCapacity = 1;
    EXPECT_EQ(eqv_attach_marks(&r, 3, "「", "」"), -1002);
}

TEST_F(EditTest, MergeOfFormFlags) {
    int plain = -1, keeping = -1;
    // Looks in the table itself for one form whose mask sets either of the two bits and one whose
    // mask sets neither, so no form number is fixed here. The last match of each sort is used.
    for (int f = 0; f < REC_CONJ_FORM_COUNT; ++f) {
        uint32_t mask = REC_CONJ_FORMS[f].setMask;
        if (mask & (0x1000 | 0x10000000))
            keeping = f;
        else
            plain = f;
    }
    ASSERT_GE(plain, 0);
    struct Case {
        uint32_t word, choice;
        int form;
        uint32_t merged;
    } cases[] = {
        {0x1000, 0x10000000, plain, 0x10000000 | 0x1000},  // the choice keeps the pair
        {0x10000000, 0x1000, plain, 0},                    // cleared as rec_merge_flags does
        {0x200, 0x200, plain, 0},                          // negation toggles
        {0x1000, 0x40000, plain, 0x40000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eqv_merge_form_flags(c.word, c.choice, c.form), c.merged) << std::hex << c.word;
        // The case left out is the one in which the choice keeps the pair. In the others the
        // result must equal that of the general merge.
        if (c.choice != 0x10000000) {
            EXPECT_EQ(eqv_merge_form_flags(c.word, c.choice, c.form),
                      rec_merge_flags(c.word, c.choice));
        }
    }
    if (keeping >= 0) {
        // The same word and choice give 0 with a plain form, as in the second case above. A form
        // whose mask holds one of the bits keeps both.
        EXPECT_EQ(eqv_merge_form_flags(0x10000000, 0x1000, keeping), 0x10001000u);
    }
}

TEST_F(EditTest, RegenerateByWordClass) {
    struct Case {
        int span;
        char letter;
        int conj;
        uint32_t flags;
        int comparison;
        const char* stem;
        const char* text;
    } cases[] = {
        {2, 'A', 17, 0, 0, "大き", "大きい"},             // conjugated
        {2, 'A', 17, 0, 2, "大き", "より大きい"},         // with the comparison prefix
        {2, 'A', 17, 0x200000, 0, "大き", "大きかった"},  // in the past
        {3, 'N', 0, 0, 0, "Ａ，Ｂ", "Ａ、Ｂ"},            // formatted
        {3, 'X', 0, 0, 0, "Ａ，Ｂ", "Ａ，Ｂ"},            // kept
    };
    // The cases run on one result, each replacing the text that the case before left in the span.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        int word = spans[c.span].word;
        // The letter decides how the stem is treated: A conjugates it, N only formats it, and X
        // leaves it as given.
        words[word].mark1 = uint8_t(c.letter);
        ASSERT_EQ(eqv_regenerate_word(&r, c.span, c.conj, c.flags, 0, c.comparison, c.stem), 0);
        EXPECT_EQ(text_of(c.span), c.text);
    }
    // Form bits follow the changes of the flags P and negation.
    words[3].equivFlags = 0;
    words[3].formFlags = 0;
    // The two flags reach the form bits differently: 0x40000 appears there as 0x1000, while 0x200
    // keeps its value. The second call passes neither flag, and both form bits go away again.
    ASSERT_EQ(eqv_regenerate_word(&r, 3, 0, 0x40000 | 0x200, 0, 0, "犬"), 0);
    EXPECT_EQ(words[3].formFlags, 0x1000u | 0x200u);
    ASSERT_EQ(eqv_regenerate_word(&r, 3, 0, 0, 0, 0, "犬"), 0);
    EXPECT_EQ(words[3].formFlags, 0u);
    EXPECT_EQ(eqv_regenerate_word(&r, 1, 0, 0, 0, 0, "x"), -1012);  // no word
}

TEST_F(EditTest, SetWordChoiceZeroChangesNothing) {
    EXPECT_EQ(eqv_set_word(&r, 3, 0, 1, 0), 0);
    EXPECT_STREQ(output, "私は大きい犬が好きだ");
    EXPECT_EQ(eqv_chosen_count(), 0);
    // The pool holds no third candidate, so the index is refused instead of being read from the
    // pool.
    EXPECT_EQ(eqv_set_word(&r, 3, 2, 1, 0), -1001);  // no such candidate
}

TEST_F(EditTest, SetWordRecordsRegeneratesAndLearns) {
    const char* lines[] = {" nous:::: {犬}", " nous:::: {猟犬}"};
    // One record holds both senses, and the two pool entries below share its id and differ in the
    // sense index, 0 and 1.
    int id = dic_add_text_record("dogs", 'Z', lines, 2);
    ASSERT_GE(id, 0);
    eqv_pool_add(EquivEntry{"犬", uint32_t(id), 0, 4, 0, uint16_t(pos_of("nous")), 3});
    eqv_pool_add(EquivEntry{"猟犬", uint32_t(id), 1, 4, 0, uint16_t(pos_of("nous")), 3});
    // Candidate 1 is the second entry. The last argument is the start of the unit, which turns the
    // source start 11 into the stored 111.
    ASSERT_EQ(eqv_set_word(&r, 3, 1, 1, 100), 0);
    EXPECT_STREQ(output, "私は大きい猟犬が好きだ");
    EXPECT_EQ(words[3].origin & WORD_EQUIV_CHOSEN, WORD_EQUIV_CHOSEN);
    EXPECT_EQ(words[3].dictKind, 4);
    EXPECT_EQ(words[3].dictNumber, 9);  // learned: the learning dictionary's number
    EXPECT_EQ(g_calls.learnedEquivalentKind, 4);
    EXPECT_EQ(g_calls.learnedEquivalentIndex, 1);
    ASSERT_EQ(eqv_chosen_count(), 1);
    const ChosenEquiv* e = eqv_chosen_entry(0);
    EXPECT_EQ(e->start, 111);
    EXPECT_EQ(e->length, 4);
    // The chosen code is joined with the low three bits of the word's own code, as when choices
    // are collected from a result.
    uint32_t code = uint32_t(pos_of("nous") | (pos_of("noup") & 7));
    EXPECT_EQ(e->lookupFlags, 0x400 | (code << 20));
    // The next look-up of the same span in the same unit reads the chosen sense.
    eqv_set_current_unit(100);
    TokenRecord storage[1];
    TokenBuffer tokens{storage, sizeof storage, 0};
    LookupRequest req{11, 15, 4, 0, 0, -1, -1};
    ASSERT_EQ(eqv_chosen_token(&req, &tokens), 1);
    EXPECT_EQ(storage[0].kind, DIC_KIND_CHOSEN);
    // Not learned: the number of the chosen entry's dictionary.
    g_calls.learnEquivalentResult = 0;
    ASSERT_EQ(eqv_set_word(&r, 3, 0 + 1, 0, 100), 0);
    // Now the number comes from the pool entry, 3, instead of the 9 of the learning dictionary.
    EXPECT_EQ(words[3].dictNumber, 3);
}

TEST_F(EditTest, SetWordOnASpanWithoutWordReplacesItsText) {
    // The first entry repeats the present text, so choice 1 is the other one.
    eqv_pool_add(EquivEntry{"は", 0, 0, 0, 0, 0, 0});
    eqv_pool_add(EquivEntry{"も", 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(eqv_set_word(&r, 1, 1, 0, 0), 0);
    EXPECT_STREQ(output, "私も大きい犬が好きだ");
    // Without a word there is no source span to store a choice under, so only the output changes.
    EXPECT_EQ(eqv_chosen_count(), 0);
}

TEST_F(EditTest, GetHinShiCurrentGroupFirstEachGroupOnce) {
    char name[POS_GROUP_NAME_SIZE];
    // The name buffer is reused, so each name is copied into a string before the next call
    // overwrites it.
    std::string noun = pos_group_name_of(pos_of("noup"), name);
    std::string verb = pos_group_name_of(pos_of("it1"), name);
    std::string adjective = pos_group_name_of(pos_of("adj"), name);
    // Five codes fall into three groups: nous and noup share one, it1 and it2 another. The word's
    // own group leads the list and the others follow in the order of their first visit.
    g_calls.senseCodes = {pos_of("nous"), pos_of("it1"), pos_of("noup"), pos_of("adj"),
                          pos_of("it2")};
    struct Case {
        // A learned code adds its mark to the name of its group but does not move the group within
        // the list.
        int learnedCode;
        std::vector<std::string> list;
    } cases[] = {
        {0, {noun, verb, adjective}},
        {pos_of("nous"), {noun + " ←学習", verb, adjective}},
        {pos_of("it1"), {noun, verb + " ←学習", adjective}},
    };
    for (const Case& c : cases) {
        g_calls.learnedCode = c.learnedCode;
        char out[200];
        // The length goes in as the size of the buffer and comes back as the bytes used, so it has
        // to be set again before every call.
        int length = sizeof out, canLearn = 0;
        EXPECT_EQ(eqv_get_hinshi(&r, 3, out, &length, &canLearn), int(c.list.size()));
        EXPECT_EQ(strings(out, length), c.list);
        EXPECT_EQ(canLearn, 1);
    }
    char out[200];
    int length = sizeof out, canLearn = 0;
    EXPECT_EQ(eqv_get_hinshi(&r, 1, out, &length, &canLearn), 0);  // no word
}

TEST_F(EditTest, SetHinShiRecordsTheGroupAndLearns) {
    g_calls.senseCodes = {pos_of("it1")};
    char out[200];
    int length = sizeof out, canLearn = 0;
    // The list has the word's own noun group at 0 and the visited verb group at 1, which is the
    // index passed to the next call.
    ASSERT_EQ(eqv_get_hinshi(&r, 3, out, &length, &canLearn), 2);
    ASSERT_EQ(eqv_set_hinshi(&r, 3, 1, 1, 100), 0);
    EXPECT_EQ(words[3].origin & WORD_POS_CHOSEN, WORD_POS_CHOSEN);
    EXPECT_EQ(g_calls.learnedPosCode, pos_of("it1"));
    ASSERT_EQ(eqv_chosen_count(), 1);
    EXPECT_EQ(eqv_chosen_entry(0)->lookupFlags, 0x200u | uint32_t(pos_group(pos_of("it1")) << 12));
    EXPECT_EQ(eqv_chosen_entry(0)->start, 111);
    // Not learned while the learning dictionary does not learn parts of speech.
    g_calls.learnedPosCode = -1;
    g_calls.learnsPos = 0;
    ASSERT_EQ(eqv_set_hinshi(&r, 3, 1, 1, 100), 0);
    EXPECT_EQ(g_calls.learnedPosCode, -1);
    // The list has two groups, so index 5 is out of range.
    EXPECT_EQ(eqv_set_hinshi(&r, 3, 5, 0, 100), -1001);
}

}  // namespace edit_test
