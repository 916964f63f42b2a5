// The edge cases of deleting, splitting and joining, the faults the edits
// must not have, and what an undo hands back.
#include "edits_fixture.h"
#include "platform/status.h"

namespace edits_test {

using Edits = EditDoc;

SelectionRecord sel(uint16_t kind, uint32_t k1, uint16_t p1, uint16_t s1, uint32_t k2, uint16_t p2,
                    uint16_t s2) {
    return SelectionRecord{kind, 0, k1, p1, s1, k2, p2, s2};
}

TEST_F(Edits, DeletingEverySentenceLeavesOneEmptySentence) {
    Fill();
    CaretRecord caret;
    ASSERT_EQ(model.DeleteSelection(sel(0x13, 1, 1, 0, 8, 1, 1), &caret), 8);
    EXPECT_EQ(model.GetCount(), 1u);
    EXPECT_EQ(Text(1, 0), "");
    EXPECT_EQ(model.deleteRecord.kind, 0x113);
    EXPECT_EQ(caret.sentence, 2u);  // the placeholder stands before the deleted range
    EXPECT_EQ(wf->recordCount, 1);
    SelectionRecord record;
    ASSERT_EQ(model.Undo(&record), 0);
    EXPECT_EQ(model.GetCount(), 8u);
    EXPECT_EQ(Text(1, 1), "これはペンです。");  // the translations come back too
    EXPECT_EQ(record.lastSentence, 1u);
}

TEST_F(Edits, DeletingTranslationsKeepsTheSentences) {
    Fill();
    CaretRecord caret;
    ASSERT_EQ(model.DeleteSelection(sel(0x12, 3, 1, 1, 5, 2, 1), &caret), 3);
    EXPECT_EQ(model.GetCount(), 8u);
    for (uint32_t k = 3; k <= 5; ++k)
        EXPECT_EQ(Text(k, 1), "") << k;
    EXPECT_EQ(Text(3, 0), "日本語の文です");
    EXPECT_EQ(Text(2, 1), "こんにちは世界");
    EXPECT_EQ((std::vector<uint32_t>{caret.sentence, caret.halfPos, caret.side}),
              (std::vector<uint32_t>{3, 1, 1}));
}

TEST_F(Edits, SelectionsThatDeleteNothingOrAreBad) {
    struct Row {
        SelectionRecord s;
        int result;
    };
    const Row rows[] = {
        {sel(0, 1, 1, 0, 1, 2, 0), 0},     {sel(0x04, 1, 1, 0, 2, 1, 0), 0},
        {sel(0x20, 1, 1, 0, 1, 2, 0), 0},  {sel(0x13, 3, 1, 0, 2, 1, 0), -1},  // first after last
        {sel(0x11, 7, 1, 0, 9, 1, 0), -1},  // past the last sentence
        {sel(1, 1, 1, 0, 2, 1, 0), -1},     // characters of two sentences
        {sel(1, 1, 1, 0, 1, 2, 1), -1},     // characters of two sides
        {sel(1, 1, 4, 0, 1, 3, 0), -1},     // no character
        {sel(1, 9, 1, 0, 9, 2, 0), -1},     // characters past the last sentence
    };
    // Without and after an earlier deletion: neither changes, and the
    // deletion stays undoable.
    for (const bool deletedFirst : {false, true}) {
        Refill();
        const auto before = Snapshot();
        CaretRecord caret{};
        if (deletedFirst) {
            ASSERT_EQ(model.DeleteSelection(sel(1, 2, 1, 0, 2, 5, 0), &caret), 5);
        }
        const auto ready = Snapshot();
        for (const Row& r : rows)
            EXPECT_EQ(model.DeleteSelection(r.s, &caret), r.result) << r.s.kind;
        EXPECT_TRUE(Snapshot() == ready);
        EXPECT_EQ(model.GetEditState(), deletedFirst ? ES_DELETION : 0);
        EXPECT_EQ(model.Undo(nullptr), deletedFirst ? 0 : -1);
        EXPECT_TRUE(Snapshot() == before);
    }
}

TEST_F(Edits, FailedUndoLeavesNothingToUndo) {
    Fill();
    CaretRecord caret;
    ASSERT_EQ(model.DeleteSelection(sel(1, 2, 1, 0, 2, 5, 0), &caret), 5);
    ASSERT_EQ(model.Load(3, 0), 0);  // a deletion is not undone over a loaded sentence
    EXPECT_EQ(model.Undo(nullptr), -1);
    EXPECT_EQ(model.GetEditState(), 0);
    EXPECT_EQ(model.undoStore.GetCount(), 0u);
    EXPECT_EQ(model.Undo(nullptr), -1);
}

TEST_F(Edits, SplitEdges) {
    struct Row {
        uint32_t k;
        int pos;
        int side;
        int result;
        uint32_t count;
        const char* at[4];
        int marked[4];
    };
    // at, marked: source of k, of k + 1, translation of k, of k + 1. Sentence
    // 2 has phrase marks on its first five characters of each side; a split
    // that moves characters is a source edit of k (its translation loses its
    // marks), and characters moved on the translation side lose theirs.
    const Row rows[] = {
        {2, 1, 0, 0, 9, {"", "Hello world", "", "こんにちは世界"}, {0, 5, 0, 5}},
        {2, 0, 0, 0, 9, {"", "Hello world", "", "こんにちは世界"}, {0, 5, 0, 5}},
        {2, 99, 0, 0, 9, {"Hello world", "", "こんにちは世界", ""}, {5, 0, 5, 0}},
        {2, 6, 0, 1, 9, {"Hello", " world", "こんにちは世界", ""}, {5, 0, 0, 0}},
        {2, 3, 0, 1, 9, {"He", "llo world", "こんにちは世界", ""}, {2, 3, 0, 0}},
        {2, 6, 1, 1, 9, {"Hello world", "", "こんにちは", "世界"}, {5, 0, 0, 0}},
        {2, 3, 1, 1, 9, {"Hello world", "", "こん", "にちは世界"}, {5, 0, 0, 0}},
        {99, 3, 0, 0, 9, {"", "", "", ""}, {0, 0, 0, 0}},  // cut to the last sentence, which is
                                                           // empty: behind its end
    };
    for (const Row& r : rows) {
        Refill();
        ASSERT_EQ(model.SplitSentence(r.k, r.pos, r.side), r.result) << r.k << "/" << r.pos;
        EXPECT_EQ(model.GetCount(), r.count);
        const uint32_t k = std::min<uint32_t>(r.k, 8);
        const std::pair<uint32_t, int> at[4] = {{k, 0}, {k + 1, 0}, {k, 1}, {k + 1, 1}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Text(at[i].first, at[i].second), r.at[i])
                << r.pos << "/" << r.side << "/" << i;
            EXPECT_EQ(Marked(at[i].first, at[i].second), r.marked[i])
                << r.pos << "/" << r.side << "/" << i;
        }
        EXPECT_EQ(wf->recordCount, int(r.count));
    }
    EXPECT_EQ(model.SplitSentence(0, 1, 0), -1);
    model.maxSentences = model.GetCount();
    EXPECT_EQ(model.SplitSentence(1, 3, 0), -1);
}

TEST_F(Edits, SplitKeepsTheTagItemForTheNewSentence) {
    Fill();
    ASSERT_EQ(model.SplitSentence(4, 6, 0), 1);
    EXPECT_EQ(model.infoTable->Get(5)->tagItem, model.infoTable->Get(4)->tagItem);
    EXPECT_NE(model.infoTable->Get(5)->tagItem, 0);
    EXPECT_EQ(model.GetInfo(4) & SI_CHANGED, SI_CHANGED);
    EXPECT_EQ(model.GetInfo(4) & SI_LOCK, 0);  // marked as a source edit
}

TEST_F(Edits, JoinBlankRule) {
    struct Row {
        const char* a;
        const char* b;
        int force;
        const char* joined;
        int sourceMarked;  // every character of both sentences had a mark
    };
    // A join is a source edit of k - 1: the translations lose their marks, and
    // a forced join the source marks of sentence k too.
    const Row rows[] = {
        {"abc", "def", 0, "abc def", 6},  {"abc ", "def", 0, "abc def", 7},
        {"abc", " def", 0, "abc def", 7}, {"日本", "語", 0, "日本語", 3},
        {"abc", "語", 0, "abc語", 4},     {"", "def", 0, "def", 3},
        {"abc", "def", 1, "abc def", 3},  {"日本", "語", 1, "日本語", 2},
    };
    for (const Row& r : rows) {
        model.Reset();
        Add(r.a, "x");
        Add(r.b, "y");
        MarkAll();
        ASSERT_EQ(model.SetInfoBits(1, 0), 0);
        ASSERT_EQ(model.JoinSentences(2, 0, r.force), 0) << r.a;
        EXPECT_EQ(Text(1, 0), r.joined);
        EXPECT_EQ(Text(1, 1), "xy");
        EXPECT_EQ(model.GetCount(), 1u);
        EXPECT_EQ(Marked(1, 0), r.sourceMarked) << r.a << "/" << r.force;
        EXPECT_EQ(Marked(1, 1), 0) << r.a;
        EXPECT_EQ(model.GetInfo(1) & SI_CHANGED, SI_CHANGED) << r.a;
    }
    // Two lifted tags meet: a blank even between double-byte characters.
    model.Reset();
    AddHtml("<a href=1>日本</a>");
    AddHtml("<a href=2>語</a>");
    ASSERT_EQ(model.JoinSentences(2, 0, 0), 0);
    EXPECT_EQ(Text(1, 0), "日本 語");
}

TEST_F(Edits, JoinOfDifferentTagItemsThatCannotMergeChangesNothing) {
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "<img src=" + std::to_string(i) + "> ";
    AddHtml(many);
    AddHtml("<img src=a> <img src=b>");
    const auto before = Snapshot();
    EXPECT_EQ(model.JoinSentences(2, 0, 0), ST_ED_PHRASES_LOST);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(model.GetEditState(), 0);
    const uint16_t first = model.infoTable->Get(1)->tagItem;
    ASSERT_EQ(model.JoinSentences(2, 0, 1), 0);  // forced: the first sentence's item
    EXPECT_EQ(model.infoTable->Get(1)->tagItem, first);
    EXPECT_EQ(model.GetCount(), 1u);
    ASSERT_EQ(model.Undo(nullptr), 0);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Edits, JoinOfEmptySourcesKeepsTheSecondTranslation) {
    Add("", "訳一");
    Add("", "訳二");
    ASSERT_EQ(model.JoinSentences(2, 0, 0), 0);
    EXPECT_EQ(model.GetCount(), 1u);
    EXPECT_EQ(Text(1, 1), "訳一訳二");
    ASSERT_EQ(model.Undo(nullptr), 0);
    EXPECT_EQ(Text(1, 1), "訳一");
    EXPECT_EQ(Text(2, 1), "訳二");
}

TEST_F(Edits, JoinThatWouldPass1024BytesWithItsBlankChangesNothing) {
    Add(std::string(600, 'a'), "x");
    Add(std::string(424, 'b'), "y");  // 1024 bytes, 1025 with the blank
    Add(std::string(423, 'c'), "z");
    Add("d", "w");
    CaretRecord caret;
    ASSERT_EQ(model.DeleteSelection(sel(0x13, 4, 1, 0, 4, 1, 0), &caret), 1);
    const auto before = Snapshot();
    EXPECT_EQ(model.JoinSentences(2, 0, 0), ST_ED_SIDE_TOO_LONG);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(model.GetEditState(), ES_DELETION);  // the deletion can still be undone
    ASSERT_EQ(model.Undo(nullptr), 0);
    EXPECT_EQ(model.GetCount(), 4u);
    EXPECT_EQ(Text(4, 0), "d");

    model.Reset();
    Add(std::string(600, 'a'), "x");
    Add(std::string(423, 'c'), "z");
    ASSERT_EQ(model.JoinSentences(2, 0, 0), 0);
    EXPECT_EQ(model.GetByteLength(1, 1, 0), 1024);
    // Translations count too.
    model.Reset();
    Add("a", std::string(1000, 'x'));
    Add("b", std::string(25, 'y'));
    EXPECT_EQ(model.JoinSentences(2, 0, 0), ST_ED_SIDE_TOO_LONG);
    EXPECT_EQ(model.GetCount(), 2u);
}

TEST_F(Edits, DeletionThenSplitThenUndoPutsBackTheDeletedRecords) {
    Fill();
    const auto before = Snapshot();
    CaretRecord caret;
    ASSERT_EQ(model.DeleteSelection(sel(0x13, 2, 1, 0, 3, 1, 0), &caret), 2);
    ASSERT_EQ(model.SplitSentence(1, 5, 0), 1);
    ASSERT_EQ(model.GetEditState(), ES_SPLIT | ES_DELETION);
    SelectionRecord record;
    ASSERT_EQ(model.Undo(&record), 0);
    const auto after = Snapshot();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].partA, before[i].partA) << i;
        EXPECT_EQ(after[i].partB, before[i].partB) << i;
        EXPECT_EQ(after[i].gap, before[i].gap) << i;
    }
    EXPECT_EQ(record.kind, 0x13);  // the deletion's record
    EXPECT_EQ(record.lastSentence, 2u);
}

TEST_F(Edits, TypingAfterADeletionIsUndoneWithIt) {
    Fill();
    const auto before = Snapshot();
    CaretRecord caret;
    ASSERT_EQ(model.DeleteSelection(sel(1, 1, 1, 0, 1, 5, 0), &caret), 5);
    EXPECT_EQ(Text(1, 0), "is a pen.");
    EXPECT_EQ(caret.halfPos, 2);
    ASSERT_GE(model.InsertChar(3, 0, CharInfo{0, 'Z' << 8, 0, 0}, 1), 0);
    EXPECT_EQ(model.GetEditState(), ES_TYPING | ES_DELETION);
    ASSERT_EQ(model.Undo(nullptr), 0);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(model.Undo(nullptr), -1);
}

TEST_F(Edits, RecordPasteNeedsNothingLoadedAndImportsMarkedUndoableOnlyWhenAsked) {
    Fill();
    ASSERT_GE(model.InsertPair(8, Buffer("new"), Buffer(""), nullptr, 0, 0), 0);
    ASSERT_EQ(model.RecordPaste(sel(0x210, 9, 1, 0, 9, 1, 0)), 0);
    ASSERT_EQ(model.Undo(nullptr), 0);
    EXPECT_EQ(model.GetCount(), 9u);  // the import stays
}

}  // namespace edits_test
