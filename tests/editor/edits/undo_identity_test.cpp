// Every kind of deletion, split, join and recorded paste, followed by an
// undo, gives back the document as it was: both sides with their marks, the
// sentence information and the work records, byte for byte.
#include <functional>

#include "edits_fixture.h"
#include "platform/status.h"

namespace {

using UndoIdentity = EditDoc;

// Takes the kind, then sentence, position and side of the first end and of the last end.
SelectionRecord sel(uint16_t kind, uint32_t k1, uint16_t p1, uint16_t s1, uint32_t k2, uint16_t p2,
                    uint16_t s2) {
    return SelectionRecord{kind, 0, k1, p1, s1, k2, p2, s2};
}

// Runs one edit per row on a fresh document, then a single undo, even where the row chains two
// edits.
TEST_F(UndoIdentity, EveryOperationThenUndo) {
    struct Row {
        const char* name;
        std::function<int(TextModel&)> op;
    };
    // Keeps the selection by value, since the returned function runs long after del has returned.
    // The caret is not checked here.
    auto del = [](SelectionRecord s) {
        return [s](TextModel& m) {
            CaretRecord c;
            return m.DeleteSelection(s, &c);
        };
    };
    // Stops at the first negative result and returns it. Otherwise it gives 0, so counts such as
    // the number of deleted characters do not reach the caller.
    auto chain = [](std::vector<std::function<int(TextModel&)>> ops) {
        return [ops](TextModel& m) {
            for (const auto& op : ops)
                if (int r = op(m); r < 0)
                    return r;
            return 0;
        };
    };
    // Inserts two sentences, the second behind the first, and records them as one paste. With
    // after = 2 they become sentences 3 and 4, and the record runs from 3 to 4.
    auto paste_sentences = [](uint32_t after, uint16_t kind) {
        return [after, kind](TextModel& m) {
            for (uint32_t i = 0; i < 2; ++i)
                if (m.InsertPair(after + i, Buffer("pasted"), Buffer("貼り付け"), nullptr, 0, 0) <
                    0)
                    return -1;
            return m.RecordPaste(sel(kind, after + 1, 1, 0, after + 2, 1, 0));
        };
    };
    // The text goes in behind pos, so paste_into(2, 3) puts XYZ at positions 4 to 6, the range it
    // records.
    auto paste_into = [](uint32_t k, int pos) {
        return [k, pos](TextModel& m) {
            if (int r = m.InsertBuffer(k, pos, Buffer("XYZ"), 0, 1); r < 0)
                return r;
            return m.RecordPaste(sel(1, k, uint16_t(pos + 1), 0, k, uint16_t(pos + 3), 0));
        };
    };
    // Typing needs no call to record it, unlike a paste. The letter sits in the high byte of the
    // cell.
    auto type = [](uint32_t k, int pos, int side) {
        return [=](TextModel& m) {
            return m.InsertChar(k, pos, CharInfo{0, 'Q' << 8, 0, 0}, side);
        };
    };
    // The numbers refer to the document that Fill builds, where a join takes sentence k into k -
    // 1. In a chain the second step counts after the deletion: once 2 and 3 are gone, a split of
    // sentence 2 cuts the former sentence 4.
    const Row rows[] = {
        {"characters of a source", del(sel(1, 2, 2, 0, 2, 4, 0))},
        {"characters of a translation", del(sel(2, 3, 1, 1, 3, 2, 1))},
        {"sources of sentences 2-4", del(sel(0x11, 2, 1, 0, 4, 1, 0))},
        {"translations of sentences 3-5", del(sel(0x12, 3, 1, 1, 5, 1, 1))},
        {"sentences 2-3", del(sel(0x13, 2, 1, 0, 3, 5, 1))},
        {"sentences 4-5 under a highlight", del(sel(0x33, 4, 1, 0, 5, 1, 1))},
        {"all sentences", del(sel(0x13, 1, 1, 0, 8, 1, 1))},
        {"split of a source", [](TextModel& m) { return m.SplitSentence(1, 5, 0); }},
        {"split of a translation", [](TextModel& m) { return m.SplitSentence(3, 3, 1); }},
        {"split of a lifted sentence", [](TextModel& m) { return m.SplitSentence(4, 6, 0); }},
        {"split at the start", [](TextModel& m) { return m.SplitSentence(2, 1, 0); }},
        {"split behind the end", [](TextModel& m) { return m.SplitSentence(2, 99, 0); }},
        {"join with a blank", [](TextModel& m) { return m.JoinSentences(2, 0, 0); }},
        {"join without a blank", [](TextModel& m) { return m.JoinSentences(3, 0, 0); }},
        {"join merging tag items", [](TextModel& m) { return m.JoinSentences(5, 0, 0); }},
        {"join forced", [](TextModel& m) { return m.JoinSentences(5, 1, 1); }},
        {"join of empty sources", [](TextModel& m) { return m.JoinSentences(7, 0, 0); }},
        {"join of an empty sentence", [](TextModel& m) { return m.JoinSentences(8, 0, 0); }},
        {"paste of sentences", paste_sentences(2, 0x10)},
        {"import in place of an empty sentence",
         [&](TextModel& m) {
             // Removing the empty sentence 8 leaves seven, so the two pasted ones become 8 and 9.
             if (m.DeleteSentence(8) < 0)
                 return -1;
             return paste_sentences(7, 0x110)(m);
         }},
        {"paste into a sentence", paste_into(2, 3)},
        {"typing in a source", type(2, 1, 0)},
        {"typing in a translation", type(3, 2, 1)},
        {"deletion, then typing", chain({del(sel(1, 1, 1, 0, 1, 4, 0)), type(1, 2, 0)})},
        {"deletion of sentences, then split",
         chain({del(sel(0x13, 2, 1, 0, 3, 1, 0)),
                [](TextModel& m) { return m.SplitSentence(2, 3, 0); }})},
        {"deletion of sentences, then split at the start",
         chain({del(sel(0x13, 3, 1, 0, 4, 1, 0)),
                [](TextModel& m) { return m.SplitSentence(1, 1, 0); }})},
        {"deletion of sentences, then paste into a sentence",
         chain({del(sel(0x13, 3, 1, 0, 4, 1, 0)), paste_into(1, 2)})},
        {"deletion of sources, then paste of sentences",
         chain({del(sel(0x11, 1, 1, 0, 2, 1, 0)), paste_sentences(3, 0x10)})},
    };
    for (const Row& r : rows) {
        // Every row starts from the same eight sentences, whatever the row before it left behind.
        model.Reset();
        table.Reset();
        wrk_close(wf);
        wf = wrk_open(1, 1);
        model.SetWorkFile(wf);
        Fill();
        const auto before = Snapshot();
        ASSERT_GE(r.op(model), 0) << r.name;
        // An edit that changed nothing would make the comparison after the undo pass without
        // proving anything.
        EXPECT_NE(Snapshot(), before) << r.name;
        SelectionRecord record;
        ASSERT_EQ(model.Undo(&record), 0) << r.name;
        EXPECT_EQ(model.GetEditState(), 0) << r.name;
        // Undo reports first sentence 0 for all these edits, although sentences count from 1.
        EXPECT_EQ(record.firstSentence, 0u) << r.name;
        EXPECT_TRUE(Snapshot() == before) << r.name;
    }
}

}  // namespace
