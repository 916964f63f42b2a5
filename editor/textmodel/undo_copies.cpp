/*
 * Copies sentences from the side stores of a text model into its undo store and writes them back.
 * A saved sentence takes two undo items and one entry in the undo info table, and the caller
 * chooses the order of the items. The two tables work as a stack: saving appends at the end, and
 * the last sentence can be restored and dropped without disturbing earlier ones.
 */
#include "editor/textmodel/undo_copies.h"

namespace undo_copies {

namespace {
TextStore* side_store(TextModel& m, int side) {
    return side == 0 ? m.sourceStore.get() : m.translationStore.get();
}
}  // namespace

// Reads the store, not the edit buffer, so changes not yet committed would be missing from the
// copy.
int save_side(TextModel& m, uint32_t k, int side) {
    SentenceBuffer copy(SB_MAX_CHARS, m.bufferFlags);
    TextStore* store = side_store(m, side);
    if (!store || store->Load(k, copy) < 0)
        return -1;
    return m.undoStore.Insert(m.undoStore.GetCount(), copy);
}

int save_info(TextModel& m, uint32_t k) {
    const SentenceInfo* info = m.infoTable ? m.infoTable->Get(k) : nullptr;
    if (!info)
        return -1;
    return m.undoInfoTable.Insert(m.undoInfoTable.GetCount(), *info);
}

int load_item(const TextModel& m, uint32_t item, SentenceBuffer& buffer) {
    if (item < 1 || item > m.undoStore.GetCount())
        return -1;
    return m.undoStore.Load(item, buffer);
}

int restore_side(TextModel& m, uint32_t k, int side, uint32_t item) {
    SentenceBuffer copy(SB_MAX_CHARS, m.bufferFlags);
    TextStore* store = side_store(m, side);
    if (!store || load_item(m, item, copy) < 0)
        return -1;
    // Replace returns a word count on success, which is reduced to 0 here.
    return store->Replace(k, copy) < 0 ? -1 : 0;
}

int restore_info(TextModel& m, uint32_t k, uint32_t entry) {
    SentenceInfo* info = m.infoTable ? m.infoTable->Get(k) : nullptr;
    const SentenceInfo* saved = m.undoInfoTable.Get(entry);
    if (!info || !saved)
        return -1;
    *info = *saved;
    return 0;
}

int restore_last_saved(TextModel& m, uint32_t k) {
    const uint32_t items = m.undoStore.GetCount();
    if (items < 2 || m.undoInfoTable.GetCount() < 1)
        return -1;
    // The top two items are taken as source, then translation.
    if (restore_side(m, k, 0, items - 1) < 0 || restore_side(m, k, 1, items) < 0 ||
        restore_info(m, k, m.undoInfoTable.GetCount()) < 0)
        return -1;
    // The copy is dropped only after all three parts are back.
    drop_last_saved(m);
    return 0;
}

void drop_last_saved(TextModel& m) {
    // The count is read again for each deletion because it has just shrunk.
    for (int i = 0; i < 2 && m.undoStore.GetCount() > 0; ++i)
        m.undoStore.Delete(m.undoStore.GetCount());
    if (m.undoInfoTable.GetCount() > 0)
        m.undoInfoTable.Delete(m.undoInfoTable.GetCount());
}

}  // namespace undo_copies
