// The parser's set-up at engine load: the semantic tables, the phrase forest
// and the work areas carved from the stage-2 arenas, and what a failure keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dict/pos/cname.h"
#include "engine/prs/prs.h"
#include "engine/sem/sem.h"
#include "engine/stages/arena.h"
#include "engine/stages/forest.h"
#include "platform/status.h"
#include "tools/tablec/fixture.h"

namespace {

// Runs the parser's set-up against a small feature table built in a temporary directory and checks
// where its work areas land and what remains after a failure. SetUp writes and loads that table,
// but each test calls tag_work_alloc itself, because prs_init carves its areas from those arrays
// and fails without them. TearDown releases in the reverse order, parser first, since its areas
// point into the tagger's arrays.
class PrsSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        cname_free();
        TcFeatures f;
        TcDiag d;
        ASSERT_TRUE(tc_parse_features(
            dir_.write("features.def", "root ANIMATE ABSTRACT\nnode ANIMATE HUMAN\n"), f, d))
            << diagText(d);
        ASSERT_TRUE(tc_write_features(ft(), f, d)) << diagText(d);
        ASSERT_EQ(cname_load(ft().c_str()), ST_OK);
    }
    void TearDown() override {
        // Also runs after a test that has already called prs_free, so a second call must be
        // harmless.
        prs_free();
        tag_work_free();
        cname_free();
    }
    std::string ft() const { return dir_.path("sys.ft"); }

    // Nothing of a failed set-up is kept.
    static void expectNothingKept() {
        const PhraseForest& f = prs_forest();
        EXPECT_EQ(f.start, nullptr);
        EXPECT_EQ(f.alternatives, nullptr);
        EXPECT_EQ(f.children, nullptr);
        EXPECT_EQ(prs_work().slots, nullptr);
        EXPECT_EQ(prs_work().scratch, nullptr);
        EXPECT_EQ(sem_tree_root()->count, 0);
    }
    TablesDir dir_;
};

TEST_F(PrsSetupTest, AreasLieInTheirArenasInOrder) {
    ASSERT_EQ(tag_work_alloc(), ST_OK);
    ASSERT_EQ(prs_init(ft().c_str()), ST_OK);
    // ANIMATE and ABSTRACT; HUMAN hangs under ANIMATE and is not counted at the root.
    EXPECT_EQ(sem_tree_root()->count, 2);
    EXPECT_EQ(sem_codes().human, 0x3000);  // two root children take bits 13-14

    const PrsWork& w = prs_work();
    const TagWorkArrays& arrays = tag_work_arrays();
    auto* arena1 = reinterpret_cast<const uint8_t*>(arrays.phraseNodes);
    // Byte offset from the start of the first arena, so areas of different element types can be
    // compared.
    auto at = [&](const void* p) { return static_cast<const uint8_t*>(p) - arena1; };
    EXPECT_EQ(at(w.slots), 0);
    // At most, not equal: a gap between areas is allowed, an overlap is not.
    EXPECT_LE(at(w.slots + PRS_SLOT_MAX), at(w.agenda));
    EXPECT_LE(at(w.agenda + PRS_AGENDA_MAX), at(w.roles));
    EXPECT_LE(at(w.roles + PRS_ROLE_MAX), at(w.nodes));
    EXPECT_LE(at(w.nodes + PRS_NODE_MAX), ptrdiff_t(ARENA1_SIZE));
    // The scratch area and the readings are the tagger's own arrays, not slices of the first
    // arena.
    EXPECT_EQ(w.scratch, arrays.children);
    EXPECT_EQ(w.readings, tag_reading_table());
    // The last entry of every area can be written (the sanitizers watch).
    w.slots[PRS_SLOT_MAX - 1].value = PHRASE_CHILD_EMPTY;
    w.agenda[PRS_AGENDA_MAX - 1].linkedAt = nullptr;
    w.roles[PRS_ROLE_MAX - 1].governingWord = nullptr;
    w.nodes[PRS_NODE_MAX - 1].category = 255;
    w.scratch[PRS_SCRATCH_SIZE - 1] = 0;
    w.readings[READING_MAX - 1].equivCount = READING_NOT_LOADED;

    const PhraseForest& f = prs_forest();
    ASSERT_NE(f.start, nullptr);
    ASSERT_NE(f.alternatives, nullptr);
    ASSERT_NE(f.children, nullptr);
    EXPECT_EQ(f.start[PHRASE_NODE_MAX - 1], 0) << "zero-filled";
    EXPECT_EQ(f.alternatives[PHRASE_ALTERNATIVE_MAX - 1].more, 0);
    EXPECT_EQ(f.children[PHRASE_CHILD_MAX - 1].value, 0);

    // A second load starts afresh.
    ASSERT_EQ(prs_init(ft().c_str()), ST_OK);
    EXPECT_EQ(prs_work().slots, w.slots);

    prs_free();
    expectNothingKept();
}

TEST_F(PrsSetupTest, FailuresKeepNothing) {
    // Without the stage-2 arrays there is nothing to carve.
    EXPECT_EQ(prs_init(ft().c_str()), ST_NO_MEMORY);
    expectNothingKept();

    ASSERT_EQ(tag_work_alloc(), ST_OK);
    // The arrays now exist, so set-up gets as far as this missing file.
    std::remove(dir_.path("sys.ftm").c_str());
    EXPECT_EQ(prs_init(ft().c_str()), ST_FILE_OPEN);
    expectNothingKept();
    // The file opens this time but its content is refused, hence a different status.
    dir_.write("sys.ftm", "0 2\n01 900\n");
    EXPECT_EQ(prs_init(ft().c_str()), ST_BAD_ARG);
    expectNothingKept();
}

}  // namespace
