// One level of undo for typing and the multi-sentence edits. A deletion
// followed by typing, a paste or a split is undone in one step: the later
// operation first, then the deletion.
#include "editor/textmodel/text_model.h"
#include "editor/textmodel/undo_copies.h"

namespace {

// The record an undo hands back: the first end zeroed, the last end where
// the undone operation began.
SelectionRecord began_at(SelectionRecord record, uint32_t k, uint16_t pos, uint16_t side) {
    record.firstSentence = 0;
    record.firstPos = record.firstSide = 0;
    record.lastSentence = k;
    record.lastPos = pos;
    record.lastSide = side;
    return record;
}

SentenceInfoRecord record_of(const SentenceInfo& info) {
    return SentenceInfoRecord{info.type, info.flags};
}

}  // namespace

int TextModel::Undo(SelectionRecord* out) {
    const int r = UndoRecorded(out);
    if (r < 0 && editState) {
        // What failed may have been put back in part: a second undo would
        // apply the copies again, so nothing is left to undo.
        ClearUndo();
        editState = 0;
    }
    return r;
}

int TextModel::UndoRecorded(SelectionRecord* out) {
    using namespace undo_copies;
    const uint16_t state = editState;
    // An example: 0x0A, a paste after a deletion, gives operation 0x08 with the deletion still to
    // follow; 0x02 alone gives 0 and goes straight to the deletion.
    const uint16_t operation = state & ~ES_DELETION;
    SelectionRecord result = undoRecord;
    const SentenceBuffer empty(0, bufferFlags);
    // A model without a translation store is refused here, because the steps below put back both
    // sides of a sentence.
    if (state == 0 || !translationStore)
        return -1;

    if (operation == ES_TYPING) {
        // The loaded sentence is dropped unwritten; a source edit had reset
        // the translation's marks in the store.
        if (!loadedSentence)
            return -1;
        // The store still has the side as it was before the typing, so forgetting the loaded
        // sentence takes the text back. The number and side are copied first, since the steps
        // below need them.
        const uint32_t k = loadedSentence;
        const uint16_t side = loadedSide;
        loadedSentence = 0;
        if (side == 0 && translationStore->Replace(k, otherBuffer) < 0)
            return -1;
        SentenceInfo* info = infoTable->Get(k);
        if (info)
            *info = SentenceInfo{loadedFlags, loadedType, loadedTagItem};
        // The kind is side + 1, so 1 for the source and 2 for the translation; the position is the
        // start of the sentence.
        result = began_at(SelectionRecord{uint16_t(side + 1), 0, 0, 0, 0, 0, 0, 0}, k, 1, side);
    } else if (operation == ES_PASTE) {
        const SelectionRecord& r = undoRecord;
        // The copies go straight into the stores, so a sentence still in the edit buffer has to be
        // written back before them, not after.
        if (Commit() < 0)
            return -1;
        if (r.kind & SEL_NO_UNDO) {
        } else if (r.kind & SEL_WHOLE) {
            // Deleting from the last sentence down keeps the numbers of those still to go
            // unchanged. The test for k >= 1 ends the loop should firstSentence be 0, where an
            // unsigned k would otherwise wrap around.
            for (uint32_t k = r.lastSentence; k >= r.firstSentence && k >= 1; --k)
                if (int s = DeleteSentence(k, 0); s < 0)
                    return s;
            // Insertion is after the given number, so firstSentence - 1 makes the empty sentence
            // number firstSentence.
            if ((r.kind & SEL_PLACEHOLDER) &&
                InsertSentence(r.firstSentence - 1, empty, 0, nullptr, -1, 0, 0) < 0)
                return -1;
        } else if (undoStore.GetCount() >= 2 && restore_last_saved(*this, r.firstSentence) < 0) {
            return -1;
        }
        result = began_at(r, r.firstSentence, r.firstPos, r.firstSide);
    } else if (operation == ES_SPLIT) {
        const SelectionRecord& r = undoRecord;
        if (loadedSentence)
            return -1;
        const uint32_t k = r.firstSentence;
        // A split at position 1 is undone by removing sentence k alone; no text has to be put
        // back.
        if (r.firstPos == 1) {
            if (int s = DeleteSentence(k, 0); s < 0)
                return s;
        } else {
            // For a split of sentence 5 at position 8, sentence 5 gets its saved text back and
            // then sentence 6 goes. Restoring first means that a failed restore has deleted
            // nothing.
            if (r.lastSentence && restore_last_saved(*this, k) < 0)
                return -1;
            if (int s = DeleteSentence(k + 1, 0); s < 0)
                return s;
        }
        result = began_at(r, k, r.firstPos, r.firstSide);
    } else if (operation == ES_JOIN) {
        const SelectionRecord& r = undoRecord;
        if (loadedSentence || undoStore.GetCount() != 4 || undoInfoTable.GetCount() != 2)
            return -1;
        // A join saves its copies as both sources, then both translations: items 1 and 2 are the
        // sources of the first and second sentence, items 3 and 4 their translations. A deletion
        // instead stores source and translation alternately.
        const uint32_t k = r.firstSentence;
        SentenceBuffer source(SB_MAX_CHARS, bufferFlags);
        const SentenceInfo second = *undoInfoTable.Get(2);
        const SentenceInfoRecord info = record_of(second);
        // The second sentence must be inserted before its translation is restored, because
        // restore_side only replaces an item that exists. Inserting after k makes it k + 1; the
        // last argument, 1, reuses its kept work record.
        if (load_item(*this, 2, source) < 0 ||
            InsertSentence(k, source, 0, &info, -1, second.tagItem, 1) < 0 ||
            restore_side(*this, k + 1, 1, 4) < 0 || restore_side(*this, k, 0, 1) < 0 ||
            restore_side(*this, k, 1, 3) < 0 || restore_info(*this, k, 1) < 0)
            return -1;
        result = began_at(r, r.lastSentence, 1, r.firstSide);
    } else if (operation != 0) {
        return -1;
    }
    // Only the deletion bit survives. If the deletion then fails to undo, Undo still sees a
    // nonzero state and discards the copies.
    editState = state & ES_DELETION;

    if (state & ES_DELETION) {
        const SelectionRecord& r = deleteRecord;
        const uint32_t saved = undoInfoTable.GetCount();
        // Each saved sentence has two items and one info entry. A later paste or split has removed
        // its own copy by now, so any other ratio means that the copies do not belong to the
        // deletion alone.
        if (saved == 0 || undoStore.GetCount() != 2 * saved || loadedSentence)
            return -1;
        const uint16_t kind = r.kind & ~SEL_PLACEHOLDER;
        if (kind == SEL_WHOLE_BOTH) {
            const bool placeholder = r.kind & SEL_PLACEHOLDER;
            // The placeholder counts as a sentence until it is deleted below. With a limit of 100
            // and 100 sentences to bring back, the model briefly holds 101.
            if (placeholder && maxSentences)
                ++maxSentences;
            int s = 0;
            // Every insertion goes to the same place, so the last saved sentence goes in first: 3,
            // then 2, then 1 ends up as 1, 2, 3. The sentence just inserted is therefore number
            // firstSentence when its translation is restored.
            for (uint32_t i = saved; i >= 1 && s >= 0; --i) {
                SentenceBuffer source(SB_MAX_CHARS, bufferFlags);
                const SentenceInfo entry = *undoInfoTable.Get(i);
                const SentenceInfoRecord info = record_of(entry);
                s = load_item(*this, 2 * i - 1, source);
                if (s >= 0)
                    s = InsertSentence(r.firstSentence - 1, source, 0, &info, -1, entry.tagItem, 1);
                if (s >= 0)
                    s = restore_side(*this, r.firstSentence, 1, 2 * i);
            }
            // The limit is lowered before s is tested, so a failed insertion does not leave it
            // raised.
            if (placeholder && maxSentences)
                --maxSentences;
            if (s < 0)
                return s;
            if (placeholder && DeleteSentence(1, 0) < 0)
                return -1;
            // Removing the placeholder moved the restored sentences down by one, and the reported
            // number follows them.
            result = began_at(r, r.firstSentence - (placeholder ? 1 : 0), r.firstPos, r.firstSide);
        } else {
            // One side of several sentences, or characters of one: each
            // saved sentence gets both sides and its info back.
            for (uint32_t i = saved; i >= 1; --i) {
                const uint32_t k = r.firstSentence + i - 1;
                if (restore_side(*this, k, 1, 2 * i) < 0 ||
                    restore_side(*this, k, 0, 2 * i - 1) < 0 || restore_info(*this, k, i) < 0)
                    return -1;
            }
            result = began_at(r, r.firstSentence, r.firstPos, r.firstSide);
        }
        // The copies have been used up and must not be applied to the document again.
        ClearUndo();
    }
    editState = 0;
    modified = 1;
    if (out)
        *out = result;
    return 0;
}
