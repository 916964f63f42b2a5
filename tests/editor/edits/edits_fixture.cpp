/*
 * Builds the document that the edit tests change and reads it back in a form they can compare. A
 * test starts with an empty model tied to a phrase table and a work file, fills it sentence by
 * sentence, and takes snapshots around an edit. Model, table and work file must stay in step, so
 * they are emptied and refilled together.
 */
#include "edits_fixture.h"

void EditDoc::SetUp() {
    ProgramFolder::SetUp();
    model.SetPhraseTable(&table);
    wf = wrk_open(1, 1);
    ASSERT_NE(wf, nullptr);
    model.SetWorkFile(wf);
}

void EditDoc::TearDown() {
    wrk_close(wf);
    ProgramFolder::TearDown();
}

SentenceBuffer EditDoc::Buffer(const std::string& s) {
    SentenceBuffer b(2047, SB_FLAGS);
    b.SetString(s.c_str());
    return b;
}

void EditDoc::Add(const std::string& source, const std::string& translation, uint16_t flags,
                  uint16_t type, uint16_t tagItem, int16_t gap, const std::string& partA,
                  const std::string& partB) {
    const SentenceInfoRecord info{type, flags};
    // InsertPair takes the sentence to insert behind, so in an empty document k is 1 and k - 1 is
    // 0.
    const uint32_t k = model.GetCount() + 1;
    ASSERT_GE(model.InsertPair(k - 1, Buffer(source), Buffer(translation), &info, gap, tagItem), 0);
    // With both parts empty the record stays as InsertPair made it.
    if (!partA.empty() || !partB.empty()) {
        ASSERT_EQ(model.UpdateWorkRecord(k, partA.data(), int32_t(partA.size()), partB.data(),
                                         int32_t(partB.size())),
                  1);
    }
}

void EditDoc::AddHtml(const std::string& html) {
    SentenceBuffer lifted(2047, SB_FLAGS);
    const int item = table.LiftTags(html.c_str(), lifted);
    ASSERT_GT(item, 0);
    const uint32_t k = model.GetCount() + 1;
    ASSERT_GE(model.InsertPair(k - 1, lifted, lifted, nullptr, 0, uint16_t(item)), 0);
    std::vector<unsigned char> block;
    // The tags are packed under the sentence's number, so the sentence has to be inserted first.
    ASSERT_EQ(table.PackTags(k, block), 0);
    ASSERT_EQ(model.UpdateWorkRecord(k, "tag", 3, block.data(), int32_t(block.size())), 1);
}

void EditDoc::Fill() {
    Add("This is a pen.", "これはペンです。", SI_PARAGRAPH, 0, 0, 0, "info one");
    Add("Hello world", "こんにちは世界", SI_CHANGED, 0, 0, 1, "info two", "block two");
    // Marks "Hello" and "こんにちは", the first five characters of each side; the split tests count on
    // these.
    for (int pos = 1; pos <= 5; ++pos) {
        model.SetPhraseKind(2, pos, 2, 0, 1);
        model.SetPhraseKind(2, pos, 2, 1, 1);
    }
    Add("日本語の文です", "A Japanese sentence", SI_LOCK, 3, 0, 2, "info three");
    AddHtml("see <a href=x>here</a>");
    AddHtml("<img src=y> now");
    Add("", "訳六", 0, 0, 0, 3, "info six");
    Add("", "訳七", SI_CHANGED, 0, 0, 4, "", "block seven");
    Add("", "", 0, 0, 0, -1);
    model.Commit();
    // Filling must not count as an edit: without a later edit, Undo has to return -1.
    model.ClearEditState(0);
}

void EditDoc::Refill() {
    model.Reset();
    table.Reset();
    wrk_close(wf);
    wf = wrk_open(1, 1);
    ASSERT_NE(wf, nullptr);
    // The old work file is closed by now, so the model gets the new one before Fill writes
    // records.
    model.SetWorkFile(wf);
    Fill();
}

void EditDoc::MarkAll() {
    for (uint32_t k = 1; k <= model.GetCount(); ++k)
        for (int side = 0; side <= 1; ++side)
            for (int pos = 1; pos <= model.GetLength(k, side); ++pos)
                ASSERT_GE(model.SetPhraseKind(k, pos, 2, side, 1), 0);
    model.Commit();
}

int EditDoc::Marked(uint32_t k, int side) const {
    int n = 0;
    for (int pos = 1; pos <= model.GetLength(k, side); ++pos)
        n += model.GetPhraseKind(k, pos, side, 1) != 0;
    return n;
}

std::string EditDoc::Text(uint32_t k, int side) const {
    SentenceBuffer b(16383, SB_FLAGS);
    // A sentence that cannot be read thus differs from one with empty text.
    if (model.GetSentence(k, b, side) < 0)
        return "<none>";
    // Leaves two bytes for each unit of length and one for the terminator, then cuts the string to
    // the size returned.
    std::string s(2 * b.GetLength() + 1, '\0');
    s.resize(b.GetStringInto(s.data(), int(s.size())));
    return s;
}

std::vector<SentenceSnapshot> EditDoc::Snapshot() {
    std::vector<SentenceSnapshot> all;
    for (uint32_t k = 1; k <= model.GetCount(); ++k) {
        SentenceSnapshot s{};
        for (int side = 0; side <= 1; ++side) {
            SideSnapshot& out = side == 0 ? s.source : s.translation;
            for (int pos = 1; pos <= model.GetLength(k, side); ++pos) {
                CharInfo c;
                model.GetCharInfo(k, pos, &c, side);
                out.cells.push_back(c.cell);
                out.attrs.push_back(model.GetAttr(k, pos, side));
                out.users.push_back(model.GetUser(k, pos, side));
            }
        }
        const SentenceInfo* info = model.infoTable->Get(k);
        s.flags = info->flags;
        s.type = info->type;
        s.tagItem = info->tagItem;
        unsigned char a[4096], b[4096];
        uint16_t lengthA = 0, lengthB = 0;
        // EXPECT is used because ASSERT cannot return from a function with a result. Only the
        // bytes up to the two lengths are kept, so unused buffer space never enters a comparison.
        EXPECT_EQ(model.ReadWorkRecord(k, &s.gap, a, sizeof a, &lengthA, b, sizeof b, &lengthB), 1);
        s.partA.assign(a, a + lengthA);
        s.partB.assign(b, b + lengthB);
        all.push_back(s);
    }
    return all;
}
