// Work arenas: carving with rounding, exact fit and taking the rest; the
// carving of engine load over the real work arrays; the mapping of the
// stages' internal codes and of failed record fetches.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dict/records/recstore.h"
#include "engine/stages/arena.h"
#include "engine/stages/records.h"
#include "platform/status.h"

namespace {

// One call and the state expected after it. The steps of a case share one arena, so their offsets
// and remainders build on the steps before and their order cannot be changed freely.
struct Step {
    enum { Alloc, TakeRest } op;
    uint32_t size;      // requested
    int64_t offset;     // expected offset from the base, -1 for null
    uint32_t restSize;  // TakeRest: size handed out
    int32_t remaining;  // after the step
};

struct Case {
    const char* name;
    uint32_t capacity;
    std::vector<Step> steps;
};

// Sizes are rounded up to a multiple of 4 before the fit is checked: 5 takes 8 of 64 and leaves
// 56, and 13 becomes 16 and is refused in an arena of 14. 0xFFFFFFFF rounded up in 32 bits would
// become 0 and seem to fit, so it has to be refused. Taking the rest of 19 bytes hands out 16 and
// still leaves 0, whereas a rest of 3 gives null and keeps its 3.
TEST(WorkArena, CarvingTable) {
    const Case cases[] = {
        {"5 bytes take 8", 64, {{Step::Alloc, 5, 0, 0, 56}, {Step::Alloc, 4, 8, 0, 52}}},
        {"exact fit leaves 0, then 1 byte is refused",
         16,
         {{Step::Alloc, 16, 0, 0, 0}, {Step::Alloc, 1, -1, 0, 0}}},
        {"too large after rounding changes nothing",
         14,
         {{Step::Alloc, 13, -1, 0, 14}, {Step::Alloc, 12, 0, 0, 2}}},
        {"size 0 hands out an empty block", 8, {{Step::Alloc, 0, 0, 0, 8}}},
        {"a size near 4 GB does not wrap", 64, {{Step::Alloc, 0xFFFFFFFFu, -1, 0, 64}}},
        {"take rest of 3 bytes gives null and 0", 3, {{Step::TakeRest, 0, -1, 0, 3}}},
        {"take rest rounds down and empties",
         23,
         {{Step::Alloc, 4, 0, 0, 19}, {Step::TakeRest, 0, 4, 16, 0}, {Step::Alloc, 1, -1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> memory(c.capacity);
        WorkArena a;
        arena_init(&a, memory.data(), c.capacity);
        for (const Step& s : c.steps) {
            // No case expects 99, so the check below fails if arena_take_rest leaves the size
            // unwritten, also when it returns null and owes a 0.
            uint32_t rest = 99;
            void* p = s.op == Step::Alloc ? arena_alloc(&a, s.size) : arena_take_rest(&a, &rest);
            if (s.offset < 0) {
                EXPECT_EQ(p, nullptr);
            } else {
                EXPECT_EQ(static_cast<uint8_t*>(p) - memory.data(), s.offset);
            }
            if (s.op == Step::TakeRest) {
                EXPECT_EQ(rest, s.restSize);
            }
            // Checked after refused steps as well, since a refusal must not use up anything.
            EXPECT_EQ(a.remaining, s.remaining);
        }
    }
}

TEST(WorkArena, ResetGivesEverythingBack) {
    uint8_t memory[32];
    WorkArena a;
    arena_init(&a, memory, sizeof memory);
    // Takes all 32 bytes, so the block after the reset can only come from returned memory; it
    // starts at the base again and leaves 32 - 8 = 24.
    ASSERT_NE(arena_alloc(&a, 32), nullptr);
    arena_reset(&a);
    EXPECT_EQ(arena_alloc(&a, 8), memory);
    EXPECT_EQ(a.remaining, 24);
}

TEST(WorkArena, TypedBlocksAreAlignedForPointerRecords) {
    alignas(16) uint8_t memory[256];
    WorkArena a;
    arena_init(&a, memory, sizeof memory);
    // Moves the arena to offset 4, where a record with 8-byte alignment cannot start. The buffer
    // itself is aligned to 16, so the padding depends on this block alone.
    ASSERT_NE(arena_alloc(&a, 4), nullptr);
    ReadingEntry* r = arena_alloc_array<ReadingEntry>(&a, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(r) % alignof(ReadingEntry), 0u);
    // The 8 is the first block of 4 and 4 bytes of padding, which assumes that ReadingEntry is
    // aligned to 8.
    EXPECT_EQ(a.remaining, int32_t(256 - 8 - 2 * sizeof(ReadingEntry)));
    // A request that cannot fit after the alignment leaves the arena as it was.
    int32_t before = a.remaining;
    EXPECT_EQ(arena_alloc_array<ReadingEntry>(&a, 1000), nullptr);
    // With a record size that is a multiple of 8, this count makes a product that is a multiple of
    // 4 GB, which is 0 in 32 bits. It must be refused and not taken for an empty block.
    EXPECT_EQ(arena_alloc_array<ReadingEntry>(&a, 0x20000000u), nullptr);
    EXPECT_EQ(a.remaining, before);
}

// The carving of engine load, in its order, over the real arrays: the
// alternatives area keeps at least the 26645 bytes load requires.
TEST(WorkArrays, EngineLoadCarving) {
    ASSERT_EQ(tag_work_alloc(), 0);
    tag_arena2_reset();
    EXPECT_NE(tag_arena2_alloc(PARSE_AREA_SIZE), nullptr);
    tag_arena1_reset();
    for (uint32_t size : {3072u, 12288u, 9216u, 12288u})
        EXPECT_NE(tag_arena1_alloc(size), nullptr);
    tag_arena3_reset();
    EXPECT_NE(tag_arena3_alloc(0x25000), nullptr);
    // The same arena is carved a second time, so blocks of the first carving are no longer valid
    // from here on. The second carving is the larger one: 22528 + 12288 + 12288 + 4098, before
    // rounding, is 51202 bytes against 36864.
    tag_arena1_reset();
    for (uint32_t size : {22528u, 12288u, 12288u, 4098u})
        EXPECT_NE(tag_arena1_alloc(size), nullptr);
    tag_arena3_reset();
    uint32_t rest = 0;
    uint8_t* alternatives = static_cast<uint8_t*>(tag_arena3_take_rest(&rest));
    ASSERT_NE(alternatives, nullptr);
    EXPECT_EQ(alternatives, tag_work_arrays().children);
    // Nothing was carved since the reset, so the rest is the entire area and begins at its base,
    // the children array.
    EXPECT_EQ(rest, ARENA3_SIZE);
    EXPECT_GE(rest, 26645u);
    // The reading table fits the candidate array with its 64-bit pointers.
    ReadingEntry* table = tag_reading_table();
    // Writes to the last entry of the table and then looks at the last byte of the positions
    // array, which must still be 0.
    table[READING_MAX - 1].equivCount = READING_NOT_LOADED;
    EXPECT_TRUE(tag_work_arrays().positions[POSITION_MAX * TAG_POSITION_SIZE - 1] == 0);

    tag_work_free();
    EXPECT_EQ(tag_work_arrays().candidates, nullptr);
    EXPECT_EQ(tag_arena1_alloc(4), nullptr) << "freed arrays hand nothing out";
    EXPECT_EQ(tag_arena3_take_rest(&rest), nullptr);
}

// The two stages give the same code different meanings: -7 is ST_NO_MEMORY for stage 2 but
// ST_SYNTAX for stage 3, and -10, -13 and -14 pass through stage 3 unchanged. Zero, positive
// results and the listed engine statuses keep their value in both, so a result that is already a
// status can be mapped again.
TEST(StageStatus, InternalCodesBecomeEngineStatuses) {
    struct Row {
        int code, stage2, stage3;
    };
    const Row rows[] = {
        {-1, ST_NO_MEMORY, ST_NO_MEMORY},
        {-2, ST_SYNTAX, ST_NO_MEMORY},
        {-3, ST_FOREST_FULL, ST_NO_MEMORY},
        {-4, ST_FOREST_FULL, ST_NO_MEMORY},
        {-5, ST_FOREST_FULL, ST_NO_MEMORY},
        {-6, ST_NO_MEMORY, ST_NO_MEMORY},
        {-7, ST_NO_MEMORY, ST_SYNTAX},
        {-8, ST_NO_MEMORY, ST_SYNTAX},
        {-9, ST_SYNTAX, ST_SYNTAX},
        {-10, ST_FOREST_FULL, -10},
        {-11, ST_SENTENCE_TOO_LONG, ST_SYNTAX},
        {-12, ST_NO_MEMORY, ST_NO_MEMORY},
        {-13, ST_NO_MEMORY, -13},
        {-14, ST_NO_MEMORY, -14},
        {-15, ST_NO_MEMORY, ST_SYNTAX},
        {-16, ST_TOO_MANY_POSITIONS, ST_NO_MEMORY},
        {0, 0, 0},
        {7, 7, 7},
        {ST_TIMEOUT, ST_TIMEOUT, ST_TIMEOUT},
        {ST_STOPPED, ST_STOPPED, ST_STOPPED},
        {ST_CAPACITY, ST_CAPACITY, ST_CAPACITY},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(tag_engine_status(r.code), r.stage2) << r.code;
        EXPECT_EQ(prs_engine_status(r.code), r.stage3) << r.code;
    }
}

// Only a missing record is turned into the status of its dictionary. The row with DIC_KIND_USER |
// 1 shows that a user dictionary is recognised with a low bit set too, so comparing the kind for
// equality would not be enough.
TEST(RecordStatus, FailedFetchMapsByDictionaryKind) {
    struct Row {
        int kind, code, status;
    };
    const Row rows[] = {
        {DIC_KIND_MAIN, ST_MISSING_RECORD, ST_SYSTEM_DICT},
        {'@', ST_MISSING_RECORD, ST_SYSTEM_DICT},
        {DIC_KIND_USER | 1, ST_MISSING_RECORD, ST_USER_DICT},
        {DIC_KIND_LEARNING, ST_MISSING_RECORD, ST_LEARN_DICT},
        // A full pool stays a capacity failure whatever the dictionary.
        {DIC_KIND_MAIN, ST_CAPACITY, ST_CAPACITY},
        {DIC_KIND_USER, ST_CAPACITY, ST_CAPACITY},
        // Records of this sentence and of memory keep the store's own code.
        {DIC_KIND_TEXT, ST_MISSING_RECORD, ST_MISSING_RECORD},
        {DIC_KIND_MEMORY, ST_NOT_INITIALISED, ST_NOT_INITIALISED},
    };
    for (const Row& r : rows)
        EXPECT_EQ(record_engine_status(r.kind, r.code), r.status) << r.kind << " " << r.code;
}

}  // namespace
