// Record utilities: prefix raising along the prefix table, placing runs of
// records, inserting copies, and the token filter.
#include <gtest/gtest.h>

#include "dict/lookup/lexical.h"
#include "engine/tok/records.h"
#include "tok_fixture.h"

namespace {

// Steps count along the order of prefixes, not along character codes: X lies three past +, so five
// more from X reach -, eight past +. The star is eleven past + and ends the table, so a step of
// 50, or one more from the star itself, stays there.
TEST(TokRecords, VariantCodeMovesAlongThePrefixTable) {
    const struct {
        const char* from;
        int n;
        const char* to;
    } cases[] = {
        {"+nous", 0, "+nous"},  {"+nous", 3, "Xnous"},  {"Xnous", 5, "-nous"},
        {"+nous", 11, "*nous"}, {"+nous", 50, "*nous"}, {"*nous", 1, "*nous"},
    };
    for (const auto& c : cases) {
        char name[POS_PREFIXED_NAME_SIZE];
        EXPECT_STREQ(pos_name_prefixed(tok_variant_code(code_of(c.from), c.n), name), c.to)
            << c.from << " + " << c.n;
    }
}

TEST(TokRecords, PlaceShiftAndRaiseRuns) {
    TokenRecord r[2] = {{0, 3, code_of("+nous"), 0, 128, 1, 0x8, 0},
                        {0, 5, code_of("+it1"), 0, 128, 2, 0, 0}};
    tok_shift(r, 2, 7, -1);
    EXPECT_EQ(describe(r[0]), "7:2 +nous 8");
    EXPECT_EQ(describe(r[1]), "7:4 +it1");
    // Start, length and flags are overwritten, not added to: start 7 becomes 2, and the earlier
    // flag 8 gives way to 400. The last argument moves the prefix four steps, from + to @.
    tok_place_raise(r, 1, 2, 6, 0x400, 4);
    EXPECT_EQ(describe(r[0]), "2:6 @nous 400");
    EXPECT_EQ(describe(r[1]), "7:4 +it1") << "only the run";
}

TEST(TokRecords, InsertCopiesBehindTheRunOrRefuse) {
    TokenRecord storage[4] = {
        {0, 1, 16, 0, 4, 1, 0, 0}, {0, 2, 16, 0, 4, 2, 0, 0}, {3, 1, 16, 0, 4, 3, 0, 0}};
    TokenBuffer tokens{storage, sizeof storage, 3 * TOKEN_SIZE};
    // Three of the four slots are taken and two copies would need five, so the call must refuse
    // with the count still at three.
    EXPECT_EQ(tok_insert_copies(&tokens, 2, 0, 2), -1002);
    EXPECT_EQ(tok_count(&tokens), 3) << "nothing changes";
    EXPECT_EQ(tok_insert_copies(&tokens, 2, 1, 1), 0);
    // The copy of id 2 lands at index 2 and pushes id 3 into the last slot, filling the storage
    // exactly.
    const uint32_t ids[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(storage[i].id, ids[i]);
}

TEST(TokRecords, FilterRaisesRemovesOrKeeps) {
    TokenRecord storage[4];
    for (int i = 0; i < 4; ++i)
        storage[i] = {0, 1, code_of("+nous"), 0, 4, uint32_t(i), 0, 0};
    TokenBuffer tokens{storage, sizeof storage, sizeof storage};
    // id 1 raised by 2, id 2 removed, ids 0 and 3 kept; the first record is
    // outside the range given.
    auto rule = [](const TokenRecord* t, const void*, int) {
        // The rule would raise id 0 as well, so its unchanged + below proves that the filter
        // starts at index 1.
        return t->id == 1 ? 1 : t->id == 2 ? 2 : t->id == 0 ? 1 : 0;
    };
    EXPECT_EQ(tok_filter_tokens(&tokens, 1, 3, 2, rule, nullptr, 0), 2);
    ASSERT_EQ(tok_count(&tokens), 3);
    EXPECT_EQ(describe(storage[0]), "0:1 +nous");
    EXPECT_EQ(describe(storage[1]), "0:1 !nous");
    EXPECT_EQ(storage[2].id, 3u);
}

}  // namespace
