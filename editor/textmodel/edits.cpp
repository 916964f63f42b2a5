// The text model's edits over more than one character run: deleting a
// selection, splitting a sentence, joining two sentences, and recording a
// paste. Each keeps what it changes in the undo store first (undo.cpp puts
// it back).
#include <algorithm>

#include "editor/textmodel/text_model.h"
#include "editor/textmodel/undo_copies.h"
#include "platform/status.h"

namespace {

constexpr uint16_t kBlankCell = 0x2000;

bool in_range(const TextModel& m, uint32_t first, uint32_t last) {
    return first >= 1 && first <= last && last <= m.GetCount();
}

// A blank goes between two joined source texts when the boundary characters
// are both lifted tags, or both single-byte and not blank (two English words).
bool needs_blank(const SentenceBuffer& a, const SentenceBuffer& b) {
    if (a.GetLength() == 0 || b.GetLength() == 0)
        return false;
    CharInfo last, first;
    a.GetCharInfo(a.GetLength(), &last);
    b.GetCharInfo(1, &first);
    if ((a.GetAttr(a.GetLength()) & 0xC000) && (b.GetAttr(1) & 0xC000))
        return true;
    return !(last.cell & 0xFF) && !(first.cell & 0xFF) && last.cell != kBlankCell &&
           first.cell != kBlankCell;
}

}  // namespace

int TextModel::DeleteSelection(const SelectionRecord& selection, CaretRecord* caret) {
    if (int r = Commit(); r < 0)
        return r;
    if (selection.kind == 0 || selection.kind == SEL_NUMBERS || selection.kind == SEL_HIGHLIGHT)
        return 0;
    if (!translationStore)
        return -1;
    SelectionRecord record = selection;
    record.kind &= ~(SEL_NUMBERS | SEL_HIGHLIGHT);
    // A selection that cannot be deleted leaves the undo copies of an
    // earlier deletion as they are.
    const bool characters = !(record.kind & SEL_WHOLE);
    if (characters &&
        (record.firstSentence != record.lastSentence || record.firstSide != record.lastSide))
        return -1;
    if (!in_range(*this, record.firstSentence, record.lastSentence))
        return -1;
    const int first = std::max<int>(record.firstPos, 1);
    if (characters && record.lastPos - first + 1 < 1)
        return -1;
    ClearUndo();
    CaretRecord place{};
    int affected = 0;
    if (record.kind == SEL_WHOLE_BOTH) {
        if (record.firstSentence == 1 && record.lastSentence == GetCount()) {
            // The document keeps one empty sentence.
            const SentenceBuffer empty(0, bufferFlags);
            if (maxSentences)
                ++maxSentences;
            const int r = InsertSentence(0, empty, 0, nullptr, -1, 0, 0);
            if (maxSentences)
                --maxSentences;
            if (r < 0)
                return r;
            record.kind |= SEL_PLACEHOLDER;
            ++record.firstSentence;
            ++record.lastSentence;
        }
        affected = static_cast<int>(record.lastSentence - record.firstSentence + 1);
        for (uint32_t k = record.firstSentence; k <= record.lastSentence; ++k)
            if (SaveForUndo(k) < 0)
                return -1;
        for (int i = 0; i < affected; ++i)
            if (int r = DeleteSentence(record.firstSentence); r < 0)
                return r;
        place = CaretRecord{record.firstSentence, 1, 0};
    } else if (!characters) {
        const int side = (record.kind & 0x03) == SEL_TRANSLATION ? 1 : 0;
        for (uint32_t k = record.firstSentence; k <= record.lastSentence; ++k)
            if (SaveForUndo(k) < 0)
                return -1;
        for (uint32_t k = record.firstSentence; k <= record.lastSentence; ++k)
            if (int r = ClearSentence(k, side); r < 0)
                return r;
        affected = static_cast<int>(record.lastSentence - record.firstSentence + 1);
        place = CaretRecord{record.firstSentence, 1, uint16_t(side)};
    } else {
        affected = record.lastPos - first + 1;
        if (SaveForUndo(record.firstSentence) < 0)
            return -1;
        if (int r = DeleteRange(record.firstSentence, first, affected, record.firstSide); r < 0)
            return r;
        place = CaretRecord{record.firstSentence, uint16_t(2 * first), record.firstSide};
    }
    record.lastPos = place.halfPos / 2;
    deleteRecord = record;
    if (int r = Commit(); r < 0)
        return r;
    modified = 1;
    SetEditState(ES_DELETION);
    if (caret)
        *caret = place;
    return affected;
}

int TextModel::RecordPaste(const SelectionRecord& record) {
    if (Commit() < 0 || loadedSentence)
        return -1;
    // A paste into one sentence saved that sentence itself; inserted
    // sentences need no copies, but an earlier deletion's are kept.
    if ((record.kind & SEL_WHOLE) && !(editState & ES_DELETION))
        ClearUndo();
    undoRecord = record;
    modified = 1;
    SetEditState(ES_PASTE);
    return 0;
}

int TextModel::SplitSentence(uint32_t k, int pos, int side) {
    if (k == 0 || !translationStore)
        return -1;
    k = std::min(k, GetCount());
    if (k == 0 || (maxSentences && GetCount() >= maxSentences))
        return -1;
    pos = std::max(pos, 1);
    if (Load(k, side) < 0)
        return -1;
    if (!(editState & ES_DELETION))
        ClearUndo();  // else the deletion stays undoable
    const uint16_t tagItem = infoTable->Get(k)->tagItem;
    const int length = editBuffer.GetLength();
    const SentenceBuffer empty(0, bufferFlags);
    int moved = 0;
    int r = 0;
    if (pos == 1) {
        r = InsertSentence(k - 1, empty, side, nullptr, -1, 0, 0);
    } else if (pos <= length) {
        if (SaveForUndo(k) < 0 || Load(k, side) < 0)
            return -1;
        SentenceBuffer tail(SB_MAX_CHARS, bufferFlags);
        editBuffer.CopyRange(pos, length - pos + 1, tail);
        editBuffer.Delete(pos, length - pos + 1);
        if (int c = Commit(); c < 0)
            return c;
        MarkEdited(k, 0);
        if (side == 1)
            tail.ResetMarks();
        r = InsertSentence(k, tail, side, nullptr, -1, tagItem, 0);
        if (r < 0) {
            // The characters must not be lost: the sentence gets them back.
            undo_copies::restore_last_saved(*this, k);
            return r;
        }
        moved = 1;
    } else {
        r = InsertSentence(k, empty, side, nullptr, -1, tagItem, 0);
    }
    if (r < 0)
        return r;
    if (int c = Commit(); c < 0)
        return c;
    SetEditState(ES_SPLIT);
    undoRecord = SelectionRecord{
        SEL_SPLIT, 0, k, uint16_t(pos), uint16_t(side), moved ? k + 1 : 0, 0, uint16_t(side)};
    return moved;
}

int TextModel::JoinSentences(uint32_t k, int side, int force) {
    if (k <= 1 || !translationStore)
        return 0;
    k = std::min(k, GetCount());
    if (k <= 1)
        return 0;
    if (Commit() < 0 || loadedSentence)
        return -1;
    SentenceBuffer sourceA(SB_MAX_CHARS, bufferFlags), sourceB(SB_MAX_CHARS, bufferFlags);
    SentenceBuffer translationA(SB_MAX_CHARS, bufferFlags), translationB(SB_MAX_CHARS, bufferFlags);
    if (sourceStore->Load(k - 1, sourceA) < 0 || sourceStore->Load(k, sourceB) < 0 ||
        translationStore->Load(k - 1, translationA) < 0 ||
        translationStore->Load(k, translationB) < 0)
        return -1;
    const SentenceInfo infoA = *infoTable->Get(k - 1);
    const SentenceInfo infoB = *infoTable->Get(k);
    // Sentence k with nothing in it simply goes. One with a translation of
    // its own is joined like any other, so that translation is kept.
    const bool onlyDelete =
        sourceA.GetLength() == 0 && sourceB.GetLength() == 0 && translationB.GetLength() == 0;

    // Everything that can refuse the join is decided before anything
    // changes, the undo copies of an earlier deletion included.
    uint16_t tagItem = infoA.tagItem;
    if (!onlyDelete) {
        if (force == 1)
            sourceB.ResetMarks();
        if (needs_blank(sourceA, sourceB))
            sourceB.InsertChar(0, CharInfo{SB_FLAGS, kBlankCell, ATTR_PLAIN, USER_PLAIN});
        if (int r = CheckSideBytes(sourceA.GetByteLength(0) + sourceB.GetByteLength(0)); r < 0)
            return r;
        if (int r = CheckSideBytes(translationA.GetByteLength(0) + translationB.GetByteLength(0));
            r < 0)
            return r;
        if (force != 1 && infoA.tagItem == 0) {
            tagItem = infoB.tagItem;
        } else if (force != 1 && infoB.tagItem != 0 && infoA.tagItem != infoB.tagItem) {
            const int merged =
                phraseTable ? phraseTable->MergeTagItems(infoA.tagItem, infoB.tagItem, sourceB)
                            : -1;
            if (merged < 0)
                return ST_ED_PHRASES_LOST;
            tagItem = uint16_t(merged);
        }
    }

    ClearUndo();
    using namespace undo_copies;
    if (save_side(*this, k - 1, 0) < 0 || save_side(*this, k, 0) < 0 ||
        save_side(*this, k - 1, 1) < 0 || save_side(*this, k, 1) < 0 ||
        save_info(*this, k - 1) < 0 || save_info(*this, k) < 0)
        return -1;
    if (!onlyDelete) {
        sourceA.Append(sourceB);
        translationA.Append(translationB);
        if (sourceStore->Replace(k - 1, sourceA) < 0 ||
            translationStore->Replace(k - 1, translationA) < 0)
            return -1;
        infoTable->Get(k - 1)->tagItem = tagItem;
    }
    if (int r = DeleteSentence(k); r < 0)
        return r;
    if (!onlyDelete)
        MarkEdited(k - 1, 0);  // a source edit: the joined translation loses its marks
    SetEditState(ES_JOIN);
    undoRecord = SelectionRecord{SEL_JOIN, 0, k - 1, 0, uint16_t(side), k, 0, uint16_t(side)};
    return 0;
}
