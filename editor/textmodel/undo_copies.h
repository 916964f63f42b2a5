// The copies a multi-sentence edit keeps in the text model's undo store and
// undo info table, and putting them back. Sentence sides are written
// straight into the side stores: what comes back held before, and no
// sentence may be loaded while an edit or its undo runs.
#pragma once

#include <cstdint>

#include "editor/textmodel/text_model.h"

namespace undo_copies {

// Appends sentence k's `side` as one item to the undo store, and its info
// entry to the undo info table.
int save_side(TextModel& m, uint32_t k, int side);
int save_info(TextModel& m, uint32_t k);
// Loads undo item `item` (from 1) into `buffer`.
int load_item(const TextModel& m, uint32_t item, SentenceBuffer& buffer);
// Puts undo item `item` back as sentence k's `side`.
int restore_side(TextModel& m, uint32_t k, int side, uint32_t item);
// Gives sentence k the flags, type and tag item of undo info entry `entry`.
int restore_info(TextModel& m, uint32_t k, uint32_t entry);
// Restores sentence k from the last saved sentence (two items and an info
// entry) and removes that copy, so that an earlier deletion's copies are
// the last ones again.
int restore_last_saved(TextModel& m, uint32_t k);
void drop_last_saved(TextModel& m);

}  // namespace undo_copies
