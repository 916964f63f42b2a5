// Tests of the text model: loading and committing, limits, the marks of an
// edit, phrase marks, whole sentences and their work records.
#include <gtest/gtest.h>

#include <string>

#include "editor/support/support.h"
#include "editor/textmodel/text_model.h"
#include "platform/status.h"
#include "workfile_fixture.h"

namespace {

constexpr uint16_t kPaneStyle = 0x12FE;  // the editor pane's: two sides, paired

SentenceBuffer make(const std::string& s) {
    SentenceBuffer b(2047, SB_FLAGS);
    b.SetString(s.c_str());
    return b;
}

std::string side_text(const TextModel& m, uint32_t k, int side) {
    SentenceBuffer b(16383, SB_FLAGS);
    if (m.GetSentence(k, b, side) < 0)
        return "<none>";
    return b.GetString();
}

// A model in pane style with n sentences "s1".."sn" / "t1".."tn".
void fill(TextModel& m, int n) {
    // Sentence i goes in after position i - 1, so the numbers in the texts match the sentence
    // numbers. The check accepts 0 and 1, because the result depends on whether a work file is
    // set. A failed assertion leaves only this helper; the calling test goes on.
    for (int i = 1; i <= n; ++i)
        ASSERT_GE(m.InsertPair(i - 1, make("s" + std::to_string(i)), make("t" + std::to_string(i)),
                               nullptr, 0, 0),
                  0);
}

TEST(TextModelTest, ModesTable) {
    struct Row {
        uint16_t style;
        bool twoSided;
        uint16_t flags;
        uint16_t maxBytes;
        uint32_t maxSentences;
        uint32_t maxStore;
    };
    // The two styles with bit 0x1000 set, 0x12FE and 0x5008, are the two-sided ones here, and only
    // they have a translation store, an info table and nonzero limits. Of these two only 0x5008
    // also limits the bytes of the store.
    const Row rows[] = {
        {0x0000, false, SB_ATTR, 0, 0, 0},
        {0x4000, false, SB_FLAGS, 0, 0, 0},
        {kPaneStyle, true, SB_FLAGS, 1024, 9999, 0},
        {0x5008, true, SB_FLAGS, 1024, 9999, 0x20000},
        {0x2000, false, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        TextModel m(r.style);
        EXPECT_EQ(m.translationStore != nullptr, r.twoSided) << std::hex << r.style;
        EXPECT_EQ(m.infoTable != nullptr, r.twoSided);
        EXPECT_EQ(m.bufferFlags, r.flags);
        EXPECT_EQ(m.maxSentenceBytes, r.maxBytes);
        EXPECT_EQ(m.maxSentences, r.maxSentences);
        EXPECT_EQ(m.maxStoreBytes, r.maxStore);
        // A new model has no sentence 1, so the length is -1 rather than 0 in every style, with or
        // without a translation side.
        EXPECT_EQ(m.GetLength(1, 1), -1);
    }
}

TEST(TextModelTest, LoadedSideIsReadUncommitted) {
    TextModel m(kPaneStyle);
    fill(m, 3);
    // Position 2 means after the second character, so "s2" becomes "s2x" and the result is the new
    // length, 3. The single-byte code 0x78 stands in the high byte of the cell.
    ASSERT_EQ(m.InsertChar(2, 2, CharInfo{0, 0x7800, 0, 0}, 0), 3);
    EXPECT_EQ(m.loadedSentence, 2u);
    EXPECT_EQ(side_text(m, 2, 0), "s2x");
    EXPECT_EQ(m.GetLength(2, 0), 3);
    SentenceBuffer stored(16383, SB_FLAGS);
    // Asking the store directly goes round the loaded buffer, which is the only place where the
    // edit exists until a commit.
    m.sourceStore->Load(2, stored);
    EXPECT_STREQ(stored.GetString(), "s2");  // not yet written back
    EXPECT_EQ(m.GetEditState(), ES_TYPING);
    ASSERT_EQ(m.Load(3, 1), 0);  // loading another side commits the first
    m.sourceStore->Load(2, stored);
    EXPECT_STREQ(stored.GetString(), "s2x");
    EXPECT_EQ(m.GetEditState(), 0);
    // With three sentences the valid numbers are 1 to 3 and the valid sides 0 and 1; each of these
    // calls breaks just one of the two ranges.
    EXPECT_EQ(m.Load(4, 0), -1);
    EXPECT_EQ(m.Load(0, 0), -1);
    EXPECT_EQ(m.Load(1, 2), -1);
}

TEST(TextModelTest, SentenceLimit) {
    TextModel m(kPaneStyle);
    fill(m, 9999);
    // One insert goes to the end and one to the front, since the limit must hold wherever the
    // sentence is put. The refusal has to come before any of the three tables grows, or their
    // counts would differ afterwards.
    EXPECT_EQ(m.InsertSentence(9999, make("x"), 0, nullptr, 0, 0, 0), ST_ED_TOO_MANY_SENTENCES);
    EXPECT_EQ(m.InsertPair(0, make("x"), make("y"), nullptr, 0, 0), ST_ED_TOO_MANY_SENTENCES);
    EXPECT_EQ(m.GetCount(), 9999u);
    EXPECT_EQ(m.translationStore->GetCount(), 9999u);
    EXPECT_EQ(m.infoTable->GetCount(), 9999);
}

TEST(TextModelTest, SideByteLimit) {
    TextModel m(kPaneStyle);
    ASSERT_GE(m.InsertPair(0, make(std::string(1023, 'a')), make(""), nullptr, 0, 0), 0);
    // The side holds 1023 of its 1024 bytes. A double-byte character would make 1025 and is
    // refused, while the single-byte one after it makes exactly 1024 and still fits; from then on
    // even one byte is too much.
    EXPECT_EQ(m.InsertChar(1, 5, CharInfo{0, 0x8ABF, 0, 0}, 0), ST_ED_SIDE_TOO_LONG);
    EXPECT_EQ(m.InsertChar(1, 5, CharInfo{0, 0x6200, 0, 0}, 0), 1024);
    EXPECT_EQ(m.InsertChar(1, 5, CharInfo{0, 0x6200, 0, 0}, 0), ST_ED_SIDE_TOO_LONG);
    EXPECT_EQ(m.InsertBuffer(1, 1, make("z"), 0, 0), ST_ED_SIDE_TOO_LONG);
    // Here the new text alone is over the limit: 1025 bytes are refused both as a replacement and
    // as a new sentence, and the count stays at 1.
    EXPECT_EQ(m.SetSentenceText(1, make(std::string(1025, 'q')), 1, 1), ST_ED_SIDE_TOO_LONG);
    EXPECT_EQ(m.InsertSentence(1, make(std::string(1025, 'q')), 0, nullptr, 0, 0, 0),
              ST_ED_SIDE_TOO_LONG);
    EXPECT_EQ(m.GetCount(), 1u);
}

TEST(TextModelTest, StoreByteLimitAndNoLockInSmallMode) {
    TextModel m(0x5008);
    const std::string long1000(1000, 'a');
    int inserted = 0;
    // The loop ends at the first result other than 0, and the same call is then repeated to see
    // which status it was. A source of 1000 single-byte characters takes 1001 words, or 2002
    // bytes, so 65 of them use 130130 of the 131072 bytes and a 66th would go over.
    while (m.InsertPair(inserted, make(long1000), make(""), nullptr, 0, 0) == 0)
        ++inserted;
    EXPECT_EQ(m.InsertPair(inserted, make(long1000), make(""), nullptr, 0, 0), ST_ED_STORE_FULL);
    EXPECT_EQ(m.GetCount(), static_cast<uint32_t>(inserted));
    EXPECT_LE(m.sourceStore->GetAllocatedBytes() - m.sourceStore->GetFreeBytes(), 0x20000u);
    // Bits 0x0003 are asked for but only 0x0002 is kept in this style. The translation edit below
    // agrees with that: in pane style it would set SI_LOCK too, here it leaves SI_CHANGED alone.
    ASSERT_EQ(m.SetInfoBits(1, 0x0003), 0);
    EXPECT_EQ(m.infoTable->Get(1)->flags, 0x0002);
    EXPECT_EQ(m.GetInfo(1), 0x0002);
    ASSERT_GE(m.InsertChar(1, 0, CharInfo{0, 0x6100, 0, 0}, 1), 0);  // a translation edit
    EXPECT_EQ(m.GetInfo(1), SI_CHANGED);
}

TEST(TextModelTest, EditMarksBySide) {
    struct Row {
        const char* what;
        int side;
        uint16_t flags;
        bool translationMarksKept;
    };
    const Row rows[] = {
        {"source edit", 0, SI_CHANGED, false},
        {"translation edit", 1, SI_CHANGED | SI_LOCK, true},
    };
    for (const Row& r : rows) {
        TextModel m(kPaneStyle);
        fill(m, 1);
        // The mark is of kind 3 at level 1, on the first character of the translation. It is
        // committed, and the modified state cleared, before the edit, so what is checked
        // afterwards comes from the deletion alone.
        ASSERT_EQ(m.SetPhraseKind(1, 1, 3, 1, 1), 0);
        ASSERT_EQ(m.Commit(), 0);
        ASSERT_EQ(m.GetPhraseKind(1, 1, 1, 1), 3);
        m.ClearModified();
        // The second character is deleted, not the marked first one. If the mark is gone
        // afterwards, the source edit has removed it, not the loss of its character.
        ASSERT_GE(m.DeleteChar(1, 2, r.side), 0);
        EXPECT_EQ(m.GetInfo(1), r.flags) << r.what;
        EXPECT_EQ(m.modified, 1) << r.what;
        EXPECT_EQ(m.GetPhraseKind(1, 1, 1, 1), r.translationMarksKept ? 3 : 0) << r.what;
    }
    // Attribute writes neither mark the sentence nor change the edit state.
    TextModel m(kPaneStyle);
    fill(m, 1);
    ASSERT_EQ(m.SetAttr(1, 1, 0x0400, 0), 0);
    EXPECT_EQ(m.GetInfo(1), 0);
    EXPECT_EQ(m.GetEditState(), 0);
}

TEST(TextModelTest, PhraseMarksTable) {
    struct Row {
        int level;
        uint16_t kind;
        uint16_t attr;
        uint16_t user;
    };
    // A level 1 kind goes into the low byte of the user word and a level 2 kind into the high
    // byte: kind 4 at level 2 gives 4 << 8 = 0x0400. In the attribute, kind 1 has one more bit
    // than the later kinds, 0x1000 at level 1 and 0x2000 at level 2. Level 3 is accepted with
    // status 0 but changes neither word.
    const Row rows[] = {
        {1, 1, ATTR_PLAIN | 0x1400, 0x0001}, {1, 5, ATTR_PLAIN | 0x0400, 0x0005},
        {2, 1, ATTR_PLAIN | 0x2C00, 0x0100}, {2, 4, ATTR_PLAIN | 0x0C00, 0x0400},
        {3, 4, ATTR_PLAIN, 0x0000},
    };
    for (const Row& r : rows) {
        TextModel m(kPaneStyle);
        fill(m, 1);
        ASSERT_EQ(m.SetPhraseKind(1, 2, r.kind, 0, r.level), 0);
        EXPECT_EQ(m.GetAttr(1, 2, 0), r.attr) << r.level << "/" << r.kind;
        EXPECT_EQ(m.GetUser(1, 2, 0), r.user) << r.level << "/" << r.kind;
        EXPECT_EQ(m.GetPhraseKind(1, 2, 0, r.level), r.level <= 2 ? r.kind : 0);
    }
    TextModel m(kPaneStyle);
    fill(m, 1);
    // Each byte of the user word holds the kind in its low three bits and the phrase number above
    // them. Number 7 is therefore shifted by 3 and number 9 by 8 + 3 = 11, and neither disturbs
    // the other. Level 0 has no number and gives 0.
    m.SetUser(1, 1, static_cast<uint16_t>(7 << 3 | 9 << 11), 0);
    EXPECT_EQ(m.GetPhraseNumber(1, 1, 0, 1), 7);
    EXPECT_EQ(m.GetPhraseNumber(1, 1, 0, 2), 9);
    EXPECT_EQ(m.GetPhraseNumber(1, 1, 0, 0), 0);
    EXPECT_EQ(m.GetAttrFlags(1, 1, 0), ATTR_PLAIN & 0xFF00);
}

TEST(TextModelTest, WholeSentences) {
    TextModel m(kPaneStyle);
    const SentenceInfoRecord info{SI_TYPE_KEPT, SI_HEADING};
    EXPECT_EQ(m.InsertSentence(0, make("b"), 0, nullptr, 0, 0, 0), 0);  // no work file
    // Text is given for the translation only, so the source side gets an empty sentence and both
    // stores keep the same count. The earlier "b" moves to number 2.
    EXPECT_EQ(m.InsertSentence(0, make("a-tr"), 1, &info, 0, 7, 0), 0);
    EXPECT_EQ(m.GetCount(), 2u);
    EXPECT_EQ(side_text(m, 1, 0), "");
    EXPECT_EQ(side_text(m, 1, 1), "a-tr");
    EXPECT_EQ(side_text(m, 2, 1), "");
    SentenceInfoRecord back;
    EXPECT_EQ(m.GetInfoEntry(1, &back), SI_HEADING);
    EXPECT_EQ(back.type, SI_TYPE_KEPT);
    EXPECT_EQ(m.infoTable->Get(1)->tagItem, 7);
    // A sentence can go in only after an existing one or at the front; with two sentences,
    // position 5 is refused.
    EXPECT_EQ(m.InsertSentence(5, make("x"), 0, nullptr, 0, 0, 0), -1);
    // Deleting takes away both sides and the info entry together, so "b" moves down to number 1
    // with its own flags, 0, and not the heading flag of the deleted sentence.
    ASSERT_EQ(m.DeleteSentence(1), 0);
    EXPECT_EQ(side_text(m, 1, 0), "b");
    EXPECT_EQ(m.GetInfo(1), 0);
    EXPECT_EQ(m.DeleteSentence(2), -1);
    TextModel single(0x4000);
    // A one-sided model has no side 1 to insert into, and a pair needs both sides.
    EXPECT_EQ(single.InsertSentence(0, make("x"), 1, nullptr, 0, 0, 0), -1);
    EXPECT_EQ(single.InsertPair(0, make("x"), make("y"), nullptr, 0, 0), -1);
    m.Reset();
    EXPECT_EQ(m.GetCount(), 0u);
    EXPECT_EQ(m.modified, 0);
}

TEST(TextModelTest, BuffersAndRanges) {
    TextModel m(kPaneStyle);
    fill(m, 2);
    ASSERT_EQ(m.InsertBuffer(1, 1, make("XY"), 0, 1), 0);
    EXPECT_EQ(side_text(m, 1, 0), "sXY1");
    EXPECT_EQ(m.undoStore.GetCount(), 2u);  // the sentence's two sides were saved first
    ASSERT_EQ(m.AppendBuffer(2, make("!"), 1), 0);
    EXPECT_EQ(side_text(m, 2, 1), "t2!");
    SentenceBuffer part(10, 0);
    // Positions count from 1: two characters from position 2 of "sXY1" are "XY", and the result is
    // the number copied.
    EXPECT_EQ(m.CopyRange(1, 2, 2, part, 0), 2);
    EXPECT_STREQ(part.GetString(), "XY");
    CharInfo info;
    EXPECT_EQ(m.GetCharInfo(2, 3, &info, 1), 0);  // loaded: the buffer answers
    EXPECT_EQ(info.cell, 0x2100);
    EXPECT_EQ(m.GetCharInfo(1, 3, &info, 1), -1);  // from the store: one past the end
    EXPECT_EQ(info.cell, 0x0A00);
    // The flags are cleared first, so that the value read below comes from ClearSentence alone. It
    // clears the translation and yet sets no SI_LOCK, unlike a typed translation edit.
    ASSERT_EQ(m.SetInfoBits(2, 0), 0);
    ASSERT_EQ(m.ClearSentence(2, 1), 0);
    EXPECT_EQ(m.GetLength(2, 1), 0);
    EXPECT_EQ(m.GetInfo(2), SI_CHANGED);  // marked as a source edit
    ASSERT_EQ(m.SetSentenceText(1, make("new"), 1, 0), 0);
    EXPECT_EQ(side_text(m, 1, 1), "new");
    EXPECT_EQ(m.GetInfo(1), SI_CHANGED);  // from the InsertBuffer; mark 0 adds nothing
    EXPECT_EQ(m.GetSideFlags(1, 1), SB_FLAGS);
    EXPECT_EQ(m.IsDoubleByte(1, 1, 1), 0);
}

TEST(TextModelTest, IsDoubleByteAnswersTheSameLoadedOrNot) {
    TextModel m(kPaneStyle);
    ASSERT_GE(m.InsertPair(0, make("a日"), make(""), nullptr, 0, 0), 0);
    // The source has two characters, so positions 1 and 2 answer and 0 and 3 are out of range. The
    // translation is empty, which makes even position 1 out of range.
    const struct {
        int pos;
        int side;
        int answer;
    } rows[] = {{1, 0, 0}, {2, 0, 1}, {0, 0, -1}, {3, 0, -1}, {1, 1, -1}, {0, 1, -1}};
    // The pass without loading has to come first, because a side stays loaded once Load has been
    // called.
    for (const bool loaded : {false, true}) {
        for (const auto& r : rows) {
            if (loaded) {
                ASSERT_EQ(m.Load(1, r.side), 0);
            }
            EXPECT_EQ(m.IsDoubleByte(1, r.pos, r.side), r.answer)
                << r.pos << "/" << r.side << (loaded ? " loaded" : "");
        }
    }
}

using TextModelWorkFile = ProgramFolder;

TEST_F(TextModelWorkFile, DeletedSentenceGetsItsRecordBack) {
    WorkFile* wf = wrk_open(1, 1);
    TextModel m(kPaneStyle);
    m.SetWorkFile(wf);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(m.InsertSentence(i - 1, make("s" + std::to_string(i)), 0, nullptr,
                                   static_cast<int16_t>(i), 0, 0),
                  1);
        const std::string a = "info" + std::to_string(i), b = "phrases" + std::to_string(i);
        ASSERT_EQ(m.UpdateWorkRecord(i, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                     static_cast<int32_t>(b.size())),
                  1);
    }
    // The record leaves the count with its sentence but can still be taken back by an insert whose
    // last argument is 1.
    ASSERT_EQ(m.DeleteSentence(3), 0);
    EXPECT_EQ(wf->recordCount, 4);
    ASSERT_EQ(m.InsertSentence(2, make("s3"), 0, nullptr, 0, 0, 1), 1);
    char a[32], b[32];
    uint16_t la, lb;
    int16_t gap;
    ASSERT_EQ(m.ReadWorkRecord(3, &gap, a, sizeof a, &la, b, sizeof b, &lb), 1);
    EXPECT_EQ(std::string(a, la), "info3");
    EXPECT_EQ(std::string(b, lb), "phrases3");
    // The insert passed gap 0, so the 3 shows that the old record came back with its own gap
    // number. An empty new record keeps the gap passed in, as the 9 below shows.
    EXPECT_EQ(gap, 3);
    // With no deleted record left, a reusing insert gets an empty one.
    ASSERT_EQ(m.InsertSentence(0, make("s0"), 0, nullptr, 9, 0, 1), 1);
    ASSERT_EQ(m.ReadWorkRecord(1, &gap, a, sizeof a, &la, b, sizeof b, &lb), 1);
    EXPECT_EQ(la + lb, 0);
    EXPECT_EQ(gap, 9);
    // Five sentences, one deleted and two inserted make six, so sentence 9 has no record and the
    // result is 0.
    EXPECT_EQ(m.ReadWorkRecord(9, &gap, a, sizeof a, &la, b, sizeof b, &lb), 0);
    wrk_close(wf);
}

TEST_F(TextModelWorkFile, WorkFileFailuresKeepModelAndFileInStep) {
    WorkFile* wf = wrk_open(1, 1);
    TextModel m(kPaneStyle);
    m.SetWorkFile(wf);
    fill(m, 3);
    for (uint32_t k = 1; k <= 3; ++k)
        ASSERT_EQ(m.UpdateWorkRecord(k, "abc", 3, "de", 2), 1);
    FaultyStream* fault = wrap_faulty(&wf->stream);
    fault->failWrites = true;
    EXPECT_EQ(m.UpdateWorkRecord(2, std::string(80, 'x').data(), 80, nullptr, 0), ST_FILE_WRITE);
    EXPECT_EQ(m.InsertWorkRecord(2, 0, "zz", 2, nullptr, 0), ST_FILE_WRITE);
    fault->failWrites = false;
    // An index that cannot grow any more fails the insert: the model takes it back.
    editor_fail_allocations_after(0);
    // These records go straight into the work file and fill its index up to the capacity. They
    // need no memory, so they succeed although allocations already fail; the next insert has to
    // grow the index and cannot.
    for (int i = wf->recordCount; i < wf->recordCapacity; ++i)
        wrk_insert(wf, 999, 0, nullptr, 0, nullptr, 0);
    const int records = wf->recordCount;
    const uint32_t sentences = m.GetCount();
    EXPECT_EQ(m.InsertSentence(1, make("lost"), 0, nullptr, 0, 0, 0), ST_NO_MEMORY);
    EXPECT_EQ(m.InsertPair(1, make("lost"), make("lost"), nullptr, 0, 0), ST_NO_MEMORY);
    editor_fail_allocations_after(-1);
    EXPECT_EQ(m.GetCount(), sentences);
    EXPECT_EQ(m.translationStore->GetCount(), sentences);
    EXPECT_EQ(m.infoTable->GetCount(), sentences);
    EXPECT_EQ(wf->recordCount, records);
    EXPECT_EQ(side_text(m, 2, 0), "s2");
    char a[8], b[8];
    uint16_t la, lb;
    // The old contents show two things: the refused update left record 2 as it was, and none of
    // the failed inserts moved the records away from their sentences.
    for (uint32_t k = 1; k <= 3; ++k) {
        ASSERT_EQ(m.ReadWorkRecord(k, nullptr, a, sizeof a, &la, b, sizeof b, &lb), 1);
        EXPECT_EQ(std::string(a, la) + std::string(b, lb), "abcde") << k;
    }
    wrk_close(wf);
}

}  // namespace
