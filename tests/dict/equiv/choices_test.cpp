// The table of the user's choices and the look-up hooks that read it.
#include <gtest/gtest.h>

#include "dict/records/record.h"
#include "result_fixture.h"

namespace {

// Exercises the table of choices that a user makes for spans of source text, and the hooks that
// apply them at the next look-up. A choice is stored under an absolute position, while a request
// counts from the start of the current unit, so the unit has to be set before a hook can match
// anything. Tests add choices, build a request and check the flags, the token or the clipped end
// that comes back. The last test goes the other way and gathers choices from the marked words of a
// finished result.
class ChoicesTest : public ResultTest {
protected:
    // A one-sense record in memory for a choice.
    const uint8_t* record(const char* line) {
        // Every call builds into the same member buffer, so a pointer returned earlier shows the
        // newest record after the next call.
        const char* lines[] = {line};
        int size = dic_build_record("dogs", 'Z', lines, 1, buffer, sizeof buffer);
        EXPECT_GT(size, 0);
        return buffer;
    }
    static LookupRequest request(int start, int end, int first) {
        // The 0x20 is expected back in the flags of the token. The narrowing casts keep the calls
        // short, and positions must fit 16 bits.
        return LookupRequest{int16_t(start), uint16_t(end), uint16_t(first), 0x20, 0, -1, -1};
    }
    uint8_t buffer[REC_MAX_SIZE] = {};
};

TEST_F(ChoicesTest, AddReplacesTheSameSpanAndStopsAt256) {
    eqv_chosen_add(10, 4, 0x200, nullptr);
    eqv_chosen_add(10, 4, 0x400, record(" nous:::: {猟犬}"));
    EXPECT_EQ(eqv_chosen_count(), 1);
    ASSERT_NE(eqv_chosen_entry(0), nullptr);
    EXPECT_EQ(eqv_chosen_entry(0)->lookupFlags, 0x400u);
    EXPECT_NE(eqv_chosen_entry(0)->recordId, 0u);
    // The same start with another length is another span, so it adds an entry where the call
    // before replaced one.
    eqv_chosen_add(10, 5, 0x200, nullptr);
    EXPECT_EQ(eqv_chosen_count(), 2);
    // With two entries present, 300 more would give 302. The additions beyond the maximum are
    // dropped and the count stays at the limit.
    for (int i = 0; i < 300; ++i)
        eqv_chosen_add(100 + i, 1, 0x200, nullptr);
    EXPECT_EQ(eqv_chosen_count(), EQV_CHOSEN_MAX);
    eqv_chosen_reset();
    EXPECT_EQ(eqv_chosen_count(), 0);
}

TEST_F(ChoicesTest, ChosenRecordGivesAKind7TokenOnTheNextLookUpOfTheSpan) {
    uint32_t code = uint32_t(pos_of("nous"));
    // 111 is the absolute position: unit 100 plus the request's start 11. The part-of-speech code
    // sits from bit 20 upwards, above the 0x400 of an equivalent choice.
    eqv_chosen_add(111, 4, 0x400 | (code << 20), record(" nous:::: {猟犬}"));
    eqv_set_current_unit(100);
    TokenRecord storage[2] = {};
    TokenBuffer tokens{storage, sizeof storage, 0};
    LookupRequest req = request(11, 15, 4);
    eqv_chosen_flags(&req);
    EXPECT_EQ(req.lookupFlags, 0x400 | (code << 20));
    ASSERT_EQ(eqv_chosen_token(&req, &tokens), 1);
    EXPECT_EQ(storage[0].start, 11);
    EXPECT_EQ(storage[0].length, 4);
    EXPECT_EQ(storage[0].kind, DIC_KIND_CHOSEN);
    // The code moves up four bits and the low bits hold 2.
    EXPECT_EQ(storage[0].code, code * 16 + 2);
    EXPECT_EQ(storage[0].flags, 0x20);
    EXPECT_EQ(req.shortest, 4);
    EXPECT_EQ(req.longest, 4);
    // The record outlives the sentence: it is the choice's own copy.
    dic_new_sentence();
    uint8_t* rec = nullptr;
    ASSERT_EQ(dic_get_record(DIC_KIND_CHOSEN, storage[0].id, &rec), 0);
    RecordView view;
    rec_view(rec, &view);
    SenseRecord sense;
    ent_get_sense(view.senses, &sense);
    EXPECT_STREQ(view.pool + sense.equivalent, "猟犬");
    // Another span, another unit, or no unit: nothing.
    LookupRequest other = request(7, 15, 3);
    EXPECT_EQ(eqv_chosen_token(&other, &tokens), 0);
    // With unit 0 the request stands at position 11, where nothing was chosen; the choice is at
    // 111.
    eqv_set_current_unit(0);
    EXPECT_EQ(eqv_chosen_token(&req, &tokens), 0);
    eqv_set_current_unit(-1);
    EXPECT_EQ(eqv_chosen_token(&req, &tokens), 0);
    // A part-of-speech choice has no record and gives no token.
    eqv_chosen_add(20, 3, 0x200, nullptr);
    eqv_set_current_unit(0);
    LookupRequest pos = request(20, 30, 3);
    EXPECT_EQ(eqv_chosen_token(&pos, &tokens), 0);
    eqv_chosen_flags(&pos);
    EXPECT_EQ(pos.lookupFlags, 0x200u);
}

TEST_F(ChoicesTest, FullTokenBufferRefusesTheToken) {
    eqv_chosen_add(11, 4, 0x400, record(" nous:::: {猟犬}"));
    eqv_set_current_unit(0);
    // A buffer of size 0 has no room for even one token, so the null storage must not be written
    // to.
    TokenBuffer full{nullptr, 0, 0};
    LookupRequest req = request(11, 15, 4);
    EXPECT_EQ(eqv_chosen_token(&req, &full), -1002);
}

TEST_F(ChoicesTest, ClipToChosen) {
    eqv_chosen_add(111, 4, 0x200, nullptr);
    struct Case {
        // The choice at 111 is position 11 within unit 100. A request from 11 takes its end, 11 +
        // 4 = 15, and its length 4. A request from 7 to 20 is cut at 11, but only if clip is set,
        // and one that ends at 10 does not reach the choice.
        int unit, start, end, first, clip;
        int result, end2, first2;
    } cases[] = {
        {100, 11, 20, 6, 1, 1, 15, 4},  // a choice starts here: its length and end
        {100, 7, 20, 3, 1, -1, 11, 3},  // one starts inside: the request ends there
        {100, 7, 20, 3, 0, 0, 20, 3},  {100, 7, 10, 3, 1, 0, 10, 3},  // none inside
        {-1, 11, 20, 6, 1, 0, 20, 6},                                 // no unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        eqv_set_current_unit(c.unit);
        LookupRequest req = request(c.start, c.end, c.first);
        EXPECT_EQ(eqv_clip_to_chosen(&req, c.clip), c.result);
        EXPECT_EQ(req.end, c.end2);
        EXPECT_EQ(req.firstLength, c.first2);
    }
}

TEST_F(ChoicesTest, CollectRecordsTheMarkedWordsAgain) {
    uint32_t code = uint32_t(pos_of("nous"));
    eqv_chosen_add(111, 4, 0x400 | (code << 20), record(" nous:::: {猟犬}"));
    words[3].origin = WORD_EQUIV_CHOSEN;
    words[1].origin = WORD_POS_CHOSEN;
    EXPECT_EQ(eqv_chosen_collect(&r, 100), 0);
    // Two entries and not three: collecting the noun again adds no second entry for its span.
    ASSERT_EQ(eqv_chosen_count(), 2);
    const ChosenEquiv* e = eqv_chosen_entry(0);
    EXPECT_EQ(e->start, 111);
    // The low three bits of the word's own code are merged into the chosen code before it is
    // shifted into place.
    EXPECT_EQ(e->lookupFlags, 0x400 | ((code | (words[3].posCode & 7)) << 20));
    EXPECT_NE(e->record, nullptr);
    const ChosenEquiv* p = eqv_chosen_entry(1);
    // The word's source starts at 2 and the unit at 100, so the stored position is 102.
    EXPECT_EQ(p->start, 102);
    EXPECT_EQ(p->length, 4);
    // A part-of-speech choice stores the group from bit 12 with 0x200, where an equivalent choice
    // stores a full code from bit 20 with 0x400.
    EXPECT_EQ(p->lookupFlags, 0x200u | (uint32_t(pos_group(pos_of("it1"))) << 12));
    EXPECT_EQ(p->record, nullptr);
}

}  // namespace

// Initialized before main runs, so the environment is registered when the tests start. GoogleTest
// takes ownership of the object, and it must not be deleted here.
const ::testing::Environment* const g_tables =
    ::testing::AddGlobalTestEnvironment(new EngineTables);
