/*
 * Holds a document as numbered sentences in one or two text stores and routes edits through a
 * single loaded sentence. Load copies one side of a sentence into editBuffer, the edit methods
 * change it there, and Commit writes it back. The text getters read the loaded side from
 * editBuffer and other text from the stores, because the stores lag behind until Commit.
 * Inserting, deleting or saving a sentence commits first, then works on the stores, the info table
 * and, for insertions and deletions, the optional work file, which must agree on sentence numbers.
 */
#include "editor/textmodel/text_model.h"

#include <algorithm>

#include "editor/sjis/sjis.h"

#include "platform/status.h"

namespace {

constexpr uint16_t kModelCapacity = SB_MAX_CHARS;
// These limits are given only to two-sided models, and the store limit only to
// TM_MODE_PAIRS_SMALL. The checks read a limit of 0 as no limit.
constexpr uint16_t kPairLimitBytes = 1024;
constexpr uint32_t kPairLimitSentences = 9999;
constexpr uint32_t kSmallStoreBytes = 0x20000;

uint16_t mode_of(uint16_t style) {
    return style & TM_MODE_MASK;
}
bool two_sided(uint16_t style) {
    return mode_of(style) == TM_MODE_PAIRS || mode_of(style) == TM_MODE_PAIRS_SMALL;
}

// Chooses which per-character mark words the text carries. The constructor and the temporary
// buffers below all use this one value, so a sentence keeps the same kinds of marks wherever it is
// copied.
uint16_t buffer_flags_of(uint16_t style) {
    switch (mode_of(style)) {
        case TM_MODE_PLAIN:
            return SB_ATTR;
        case TM_MODE_MARKED:
        case TM_MODE_PAIRS:
        case TM_MODE_PAIRS_SMALL:
            return SB_FLAGS;
        default:
            return 0;
    }
}

}  // namespace

TextModel::TextModel(uint16_t style)
    : style(style),
      bufferFlags(buffer_flags_of(style)),
      editBuffer(kModelCapacity, bufferFlags),
      otherBuffer(kModelCapacity, bufferFlags),
      sourceStore(std::make_unique<TextStore>(bufferFlags, 0)),
      undoStore(bufferFlags, 3),
      undoInfoTable(style) {
    if (two_sided(style)) {
        translationStore = std::make_unique<TextStore>(bufferFlags, 1);
        infoTable = std::make_unique<SentenceInfoTable>(style);
        maxSentenceBytes = kPairLimitBytes;
        maxSentences = kPairLimitSentences;
        if (mode_of(style) == TM_MODE_PAIRS_SMALL)
            maxStoreBytes = kSmallStoreBytes;
    }
}

// Side 0 is the source and side 1 the translation, so 1 - side names the other one. The result is
// null for any other side and, in a one-sided model, for side 1 too.
TextStore* TextModel::Store(int side) const {
    if (side == 0)
        return sourceStore.get();
    if (side == 1)
        return translationStore.get();
    return nullptr;
}

// Drops the loaded sentence instead of committing it, since the stores are emptied anyway. The
// style, the limits and the attached work file stay as they are.
void TextModel::Reset() {
    loadedSentence = 0;
    editBuffer.Clear();
    otherBuffer.Clear();
    sourceStore->Clear();
    if (translationStore)
        translationStore->Clear();
    if (infoTable)
        infoTable->Clear();
    ClearUndo();
    editState = 0;
    modified = 0;
}

// A side that is already loaded returns at once, so uncommitted edits in editBuffer survive.
// Otherwise the previous sentence is committed before its buffer is overwritten. If the store then
// fails to load, loadedSentence is still 0 from Commit, so the buffer's content is not written
// back later. The loaded flags, type and tag item are a snapshot of the info entry, not a link to
// it.
int TextModel::Load(uint32_t k, int side) {
    if (IsLoaded(k, side))
        return 0;
    TextStore* store = Store(side);
    if (!store || k == 0 || k > GetCount())
        return -1;
    if (editState & ES_SPLIT)
        editState = 0;
    if (int r = Commit(); r < 0)
        return r;
    if (int r = store->Load(k, editBuffer); r < 0)
        return r;
    if (TextStore* other = Store(1 - side))
        other->Load(k, otherBuffer);
    const SentenceInfo* info = infoTable ? infoTable->Get(k) : nullptr;
    loadedFlags = info ? info->flags : 0;
    loadedType = info ? info->type : 0;
    loadedTagItem = info ? info->tagItem : 0;
    loadedSentence = k;
    loadedSide = static_cast<uint16_t>(side);
    return 0;
}

// A failed Replace leaves loadedSentence set, so the edited text stays current in editBuffer and a
// later Commit can try again. On success the stores are up to date and may be changed directly
// until the next Load. Typing ends here, while a pending ES_DELETION is kept.
int TextModel::Commit() {
    if (loadedSentence) {
        if (int r = Store(loadedSide)->Replace(loadedSentence, editBuffer); r < 0)
            return r;
        loadedSentence = 0;
    }
    if (editState & ES_TYPING)
        ClearEditState(ES_TYPING);
    return 0;
}

int TextModel::GetLength(uint32_t k, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return -1;
    return IsLoaded(k, side) ? editBuffer.GetLength() : store->GetLength(k);
}

int TextModel::GetByteLength(uint32_t k, int pos, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return 0;
    return IsLoaded(k, side) ? editBuffer.GetByteLength(pos) : store->GetByteLength(k, pos);
}

uint16_t TextModel::GetSideFlags(uint32_t k, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return 0;
    return IsLoaded(k, side) ? editBuffer.GetFlags() : store->GetHeader(k) & SB_FLAGS;
}

int TextModel::GetArray(uint32_t k, uint16_t kind, const uint16_t** words, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return -1;
    return IsLoaded(k, side) ? editBuffer.GetArray(kind, words) : store->GetItem(k, kind, words);
}

int TextModel::GetSentence(uint32_t k, SentenceBuffer& buffer, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return -1;
    return IsLoaded(k, side) ? buffer.Assign(editBuffer) : store->Load(k, buffer);
}

int TextModel::CopyRange(uint32_t k, int pos, int count, SentenceBuffer& target, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return -1;
    if (IsLoaded(k, side))
        return editBuffer.CopyRange(pos, count, target);
    // This method is const and editBuffer may hold another sentence, so the stored one is loaded
    // into a temporary buffer and the range is taken from there.
    SentenceBuffer copy(kModelCapacity, bufferFlags);
    if (store->Load(k, copy) < 0)
        return -1;
    return copy.CopyRange(pos, count, target);
}

int TextModel::GetCharInfo(uint32_t k, int pos, CharInfo* info, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return -1;
    return IsLoaded(k, side) ? editBuffer.GetCharInfo(pos, info) : store->GetCharInfo(k, pos, info);
}

// Returns -1 for a missing side or a position outside the sentence, so a caller must not take
// every nonzero result as true.
int TextModel::IsDoubleByte(uint32_t k, int pos, int side) const {
    TextStore* store = Store(side);
    if (!store || pos < 1 || pos > GetLength(k, side))
        return -1;
    return IsLoaded(k, side) ? editBuffer.IsDoubleByte(pos) : store->IsDoubleByte(k, pos);
}

uint16_t TextModel::GetAttr(uint32_t k, int pos, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return ATTR_PLAIN;
    return IsLoaded(k, side) ? editBuffer.GetAttr(pos) : store->GetAttr(k, pos);
}

uint16_t TextModel::GetUser(uint32_t k, int pos, int side) const {
    TextStore* store = Store(side);
    if (!store)
        return USER_PLAIN;
    return IsLoaded(k, side) ? editBuffer.GetUser(pos) : store->GetUser(k, pos);
}

// TM_MODE_PAIRS_SMALL does not use the lock. The bit is masked here on reading and removed by
// SetInfoBits and MarkEdited on writing, so even an entry inserted with it set reads as unlocked.
uint16_t TextModel::GetInfo(uint32_t k) const {
    const SentenceInfo* info = infoTable ? infoTable->Get(k) : nullptr;
    if (!info)
        return 0;
    return mode_of(style) == TM_MODE_PAIRS_SMALL ? info->flags & ~SI_LOCK : info->flags;
}

// Replaces only the four state bits and ignores the rest of the argument. With flags 0x0023 and
// bits 0x0011 the result is 0x0021: the paragraph bit in the argument is dropped and the heading
// bit in the entry stays.
int TextModel::SetInfoBits(uint32_t k, uint16_t bits) {
    SentenceInfo* info = infoTable ? infoTable->Get(k) : nullptr;
    if (!info)
        return -1;
    info->flags = static_cast<uint16_t>((info->flags & ~SI_STATE_BITS) | (bits & SI_STATE_BITS));
    if (mode_of(style) == TM_MODE_PAIRS_SMALL)
        info->flags &= ~SI_LOCK;
    return 0;
}

// A missing entry gives a record of zeros. The flags come from GetInfo so that the lock is hidden
// here in the same mode.
uint16_t TextModel::GetInfoEntry(uint32_t k, SentenceInfoRecord* record) const {
    const SentenceInfo* info = infoTable ? infoTable->Get(k) : nullptr;
    record->type = info ? info->type : 0;
    record->flags = GetInfo(k);
    return record->flags;
}

// Passes the buffer operation's result through and records an edit only if it is not negative. The
// caller must have loaded the sentence first: loading the source commits a translation held in
// editBuffer, and MarkEdited resets the translation's marks in the store.
int TextModel::Edited(uint32_t k, int side, int result) {
    if (result >= 0) {
        MarkEdited(k, side);
        SetEditState(ES_TYPING);
    }
    return result;
}

// The limit itself is allowed. With 1024, a side of 1023 bytes can take a one-byte character, but
// a two-byte one would make 1025 and is refused.
int TextModel::CheckSideBytes(int bytes) const {
    return maxSentenceBytes && bytes > maxSentenceBytes ? ST_ED_SIDE_TOO_LONG : 0;
}

int TextModel::SetCharInfo(uint32_t k, int side, int pos, const CharInfo& info) {
    if (int r = Load(k, side); r < 0)
        return r;
    return Edited(k, side, editBuffer.SetCharInfo(pos, info));
}

// The comparisons count one character for the edited side and none for the other. Both checks come
// before Load, so a refused character leaves the loaded sentence and the edit state alone.
int TextModel::InsertChar(uint32_t k, int pos, const CharInfo& info, int side) {
    if (int r = CheckLimits(0, side == 0, side == 1); r < 0)
        return r;
    const int bytes = sjis_cell_width(info.cell);
    if (int r = CheckSideBytes(GetByteLength(k, 0, side) + bytes); r < 0)
        return r;
    if (int r = Load(k, side); r < 0)
        return r;
    return Edited(k, side, editBuffer.InsertChar(pos, info));
}

int TextModel::DeleteChar(uint32_t k, int pos, int side) {
    return DeleteRange(k, pos, 1, side);
}

int TextModel::DeleteRange(uint32_t k, int pos, int count, int side) {
    if (int r = Load(k, side); r < 0)
        return r;
    return Edited(k, side, editBuffer.Delete(pos, count));
}

int TextModel::ClearSentence(uint32_t k, int side) {
    if (int r = Load(k, side); r < 0)
        return r;
    return Edited(k, 0, editBuffer.Clear());
}

int TextModel::SetSentenceText(uint32_t k, const SentenceBuffer& buffer, int side, int mark) {
    const int length = buffer.GetLength();
    if (int r = CheckLimits(0, side == 0 ? length : 0, side == 1 ? length : 0); r < 0)
        return r;
    if (int r = CheckSideBytes(buffer.GetByteLength(0)); r < 0)
        return r;
    if (int r = Load(k, side); r < 0)
        return r;
    const int r = editBuffer.CopyContent(buffer);
    // Only a mark of 1 records the new text as an edit. With other values SI_CHANGED and modified
    // are not set here.
    return mark == 1 ? Edited(k, 0, r) : r;
}

int TextModel::InsertBuffer(uint32_t k, int pos, const SentenceBuffer& buffer, int side,
                            int saveUndo) {
    // This check comes before the undo copies are touched, so a paste that is too long does not
    // cost the user the earlier undo.
    if (int r = CheckSideBytes(GetByteLength(k, 0, side) + buffer.GetByteLength(0)); r < 0)
        return r;
    if (saveUndo == 1) {
        // A paste into a sentence keeps an earlier deletion's copies.
        if (!(editState & ES_DELETION))
            ClearUndo();
        if (int r = SaveForUndo(k); r < 0)
            return r;
    }
    // SaveForUndo has committed the sentence, so the copies hold the text before the insertion and
    // it has to be loaded again here.
    if (int r = Load(k, side); r < 0)
        return r;
    return Edited(k, side, editBuffer.Insert(pos, buffer));
}

// Tells whether a replacement would fit, without changing anything. GetByteLength is used as the
// bytes from a position to the end, with 0 for the whole sentence, so the difference of two calls
// is the size of the removed part. A count past the end is cut: with length 10, pos 8 and count 5,
// three characters are removed. A position outside the sentence removes nothing, and the new text
// is then simply added.
int TextModel::CheckReplace(uint32_t k, int pos, int count, const SentenceBuffer& buffer,
                            int side) const {
    const int length = GetLength(k, side);
    int removedChars = 0, removedBytes = 0;
    if (pos >= 1 && pos <= length && count > 0) {
        removedChars = std::min(count, length - pos + 1);
        removedBytes = GetByteLength(k, pos, side) - GetByteLength(k, pos + removedChars, side);
    }
    if (length - removedChars + buffer.GetLength() > SB_MAX_CHARS)
        return ST_ED_SIDE_TOO_LONG;
    return CheckSideBytes(GetByteLength(k, 0, side) - removedBytes + buffer.GetByteLength(0));
}

int TextModel::AppendBuffer(uint32_t k, const SentenceBuffer& buffer, int side) {
    return InsertBuffer(k, GetLength(k, side), buffer, side, 0);
}

// The mark setters do not go through Edited. A changed mark is not a changed text, and treating it
// as one would reset the translation's marks or lock the sentence.
int TextModel::SetAttr(uint32_t k, int pos, uint16_t word, int side) {
    if (int r = Load(k, side); r < 0)
        return r;
    return editBuffer.SetAttr(pos, word);
}

int TextModel::SetAttrFlags(uint32_t k, int pos, uint16_t flags, int side) {
    if (int r = Load(k, side); r < 0)
        return r;
    return editBuffer.SetAttrFlags(pos, flags);
}

int TextModel::SetUser(uint32_t k, int pos, uint16_t word, int side) {
    if (int r = Load(k, side); r < 0)
        return r;
    return editBuffer.SetUser(pos, word);
}

// Works on the store and not on editBuffer, so it suits a side that is not loaded. The header
// tells which kinds of mark words the sentence has, and only those are reset.
int TextModel::ResetMarks(uint32_t k, int side) {
    TextStore* store = Store(side);
    const int length = store ? store->GetLength(k) : -1;
    if (length < 0)
        return -1;
    const uint16_t header = store->GetHeader(k);
    if (header & SB_ATTR)
        store->SetAttrRange(k, 1, length, ATTR_PLAIN);
    if (header & SB_USER)
        store->SetUserRange(k, 1, length, USER_PLAIN);
    return 0;
}

// The user word holds level 1 in its low byte and level 2 in its high byte, each with a three-bit
// kind below a five-bit number. A kind counts only if the attribute word has the bit of its level,
// 0x0400 or 0x0800.
uint16_t TextModel::GetPhraseKind(uint32_t k, int pos, int side, int level) const {
    const uint16_t attr = GetAttr(k, pos, side);
    const uint16_t user = GetUser(k, pos, side);
    if (level == 1 && (attr & 0x0400))
        return user & 0x0007;
    if (level == 2 && (attr & 0x0800))
        return (user >> 8) & 0x0007;
    return 0;
}

// Marking level 2 marks level 1 as well, since 0x0C00 contains both level bits, and kind 1 adds
// 0x1000 or 0x2000. Only the kind bits of the given level are replaced, so the phrase numbers and
// the other level survive: user word 0x2B05 with kind 2 at level 2 becomes 0x2A05. For other
// levels the user word is written back unchanged.
int TextModel::SetPhraseKind(uint32_t k, int pos, uint16_t kind, int side, int level) {
    uint16_t user = GetUser(k, pos, side);
    if (level == 1 || level == 2) {
        uint16_t attr = GetAttr(k, pos, side);
        if (level == 1) {
            attr |= kind == 1 ? 0x1400 : 0x0400;
            user = static_cast<uint16_t>((user & ~0x0007) | (kind & 0x0007));
        } else {
            attr |= kind == 1 ? 0x2C00 : 0x0C00;
            user = static_cast<uint16_t>((user & ~0x0700) | ((kind & 0x0007) << 8));
        }
        if (int r = SetAttr(k, pos, attr, side); r < 0)
            return r;
    }
    return SetUser(k, pos, user, side);
}

// Unlike the kind, the number is read without looking at the attribute bits. It ranges from 0 to
// 31: user word 0x2B05 gives 0 at level 1 and 5 at level 2.
uint16_t TextModel::GetPhraseNumber(uint32_t k, int pos, int side, int level) const {
    const uint16_t user = GetUser(k, pos, side);
    if (level == 1)
        return (user >> 3) & 0x001F;
    if (level == 2)
        return (user >> 11) & 0x001F;
    return 0;
}

// Leaves the work file and modified to the caller, so InsertSentence can also use it to roll back.
// Nothing may be loaded at this point, since the sentences behind k change their numbers.
void TextModel::RemoveFromMemory(uint32_t k) {
    sourceStore->Delete(k);
    if (translationStore && (style & TM_STYLE_PAIRED))
        translationStore->Delete(k);
    if (infoTable)
        infoTable->Delete(k);
}

// The new sentence goes behind k and becomes k + 1, so k = 0 puts it at the front. A step that
// fails takes out what the earlier steps put in at k + 1, which keeps the numbering of the tables
// equal. Success is 1 when a work record was put in and 0 when there is no work file.
int TextModel::InsertSentence(uint32_t k, const SentenceBuffer& buffer, int side,
                              const SentenceInfoRecord* info, int16_t gapNumber, uint16_t tagItem,
                              int reuseWorkRecord) {
    if (int r = Commit(); r < 0)
        return r;
    if (k > GetCount() || !Store(side) || (side == 1 && !(style & TM_STYLE_PAIRED)))
        return -1;
    if (int r = CheckLimits(1, buffer.GetLength(), 0); r < 0)
        return r;
    if (int r = CheckSideBytes(buffer.GetByteLength(0)); r < 0)
        return r;

    // In a paired model the side without text still gets an empty sentence, or the numbers behind
    // it would differ between the two stores.
    const SentenceBuffer empty(0, bufferFlags);
    const bool paired = translationStore && (style & TM_STYLE_PAIRED);
    const SentenceBuffer& source = side == 0 ? buffer : empty;
    if (sourceStore->Insert(k, source) < 0)
        return -1;
    if (paired && translationStore->Insert(k, side == 1 ? buffer : empty) < 0) {
        sourceStore->Delete(k + 1);
        return -1;
    }
    if (infoTable &&
        infoTable->Insert(k, SentenceInfo{info ? info->flags : uint16_t(0),
                                          info ? info->type : uint16_t(0), tagItem}) < 0) {
        sourceStore->Delete(k + 1);
        if (paired)
            translationStore->Delete(k + 1);
        return -1;
    }
    int result = 0;
    // The work file counts from 0, so sentence k has index k - 1. The cast comes before the
    // subtraction, which makes it -1 for an insertion at the front.
    if (workFile) {
        // The record of the sentence deleted last comes back; when there is
        // none the sentence gets an empty record.
        int ok = reuseWorkRecord == 1 && wrk_insert_slot(workFile, static_cast<int>(k) - 1) >= 0;
        if (!ok)
            ok = wrk_insert(workFile, static_cast<int>(k) - 1, gapNumber, nullptr, 0, nullptr, 0);
        if (!ok) {
            RemoveFromMemory(k + 1);
            return workFile->lastError;
        }
        result = 1;
    }
    modified = 1;
    return result;
}

// Fills both sides at once and needs a translation store, but does not look at TM_STYLE_PAIRED.
// The constructor makes infoTable together with translationStore, so the first test covers both.
// Success is 0 even with a work file, unlike in InsertSentence.
int TextModel::InsertPair(uint32_t k, const SentenceBuffer& source,
                          const SentenceBuffer& translation, const SentenceInfoRecord* info,
                          int16_t gapNumber, uint16_t tagItem) {
    if (!translationStore)
        return -1;
    if (int r = Commit(); r < 0)
        return r;
    if (k > GetCount())
        return -1;
    if (int r = CheckLimits(1, source.GetLength(), translation.GetLength()); r < 0)
        return r;
    if (int r = CheckSideBytes(source.GetByteLength(0)); r < 0)
        return r;
    if (int r = CheckSideBytes(translation.GetByteLength(0)); r < 0)
        return r;
    if (sourceStore->Insert(k, source) < 0)
        return -1;
    if (translationStore->Insert(k, translation) < 0) {
        sourceStore->Delete(k + 1);
        return -1;
    }
    if (infoTable->Insert(k, SentenceInfo{info ? info->flags : uint16_t(0),
                                          info ? info->type : uint16_t(0), tagItem}) < 0) {
        sourceStore->Delete(k + 1);
        translationStore->Delete(k + 1);
        return -1;
    }
    if (workFile &&
        !wrk_insert(workFile, static_cast<int>(k) - 1, gapNumber, nullptr, 0, nullptr, 0)) {
        sourceStore->Delete(k + 1);
        translationStore->Delete(k + 1);
        infoTable->Delete(k + 1);
        return workFile->lastError;
    }
    modified = 1;
    return 0;
}

int TextModel::DeleteSentence(uint32_t k, int keepWorkRecord) {
    // A sentence left loaded would be written back under its old number: once sentence 3 is gone,
    // the former 4 is 3, and the text would land in the wrong place.
    if (int r = Commit(); r < 0)
        return r;
    if (k == 0 || k > GetCount())
        return -1;
    RemoveFromMemory(k);
    // The record is kept behind the live ones, so that an undo can put it
    // back; a record kept for nothing would be put back in place of the
    // one an undo wants.
    if (workFile) {
        if (keepWorkRecord)
            wrk_delete(workFile, static_cast<int>(k) - 1);
        else
            wrk_discard(workFile, static_cast<int>(k) - 1);
    }
    modified = 1;
    return 0;
}

// The work record methods return 0 when there is no work file, so callers need not test for one.
// They touch neither the text stores nor modified.
int TextModel::InsertWorkRecord(uint32_t k, int16_t gapNumber, const void* dataA, int32_t lengthA,
                                const void* dataB, int32_t lengthB) {
    if (!workFile)
        return 0;
    return WorkStatus(
        wrk_insert(workFile, static_cast<int>(k) - 1, gapNumber, dataA, lengthA, dataB, lengthB));
}

int TextModel::InsertWorkSlot(uint32_t k) {
    if (!workFile)
        return 0;
    // Inserting a slot and deleting a record succeed with a value of 0 or more, so index 0 must be
    // compared and not taken as false.
    return WorkStatus(wrk_insert_slot(workFile, static_cast<int>(k) - 1) >= 0);
}

int TextModel::DeleteWorkRecord(uint32_t k) {
    if (!workFile)
        return 0;
    return WorkStatus(wrk_delete(workFile, static_cast<int>(k) - 1) >= 0);
}

int TextModel::UpdateWorkRecord(uint32_t k, const void* dataA, int32_t lengthA, const void* dataB,
                                int32_t lengthB) {
    if (!workFile)
        return 0;
    return WorkStatus(
        wrk_update(workFile, static_cast<int>(k) - 1, dataA, lengthA, dataB, lengthB));
}

// Without a work file this returns 0 and leaves the output arguments unset, so a caller should
// give them values beforehand.
int TextModel::ReadWorkRecord(uint32_t k, int16_t* gapNumberOut, void* bufferA, int32_t capacityA,
                              uint16_t* lengthAOut, void* bufferB, int32_t capacityB,
                              uint16_t* lengthBOut) {
    if (!workFile)
        return 0;
    return WorkStatus(wrk_read(workFile, static_cast<int>(k) - 1, gapNumberOut, bufferA, capacityA,
                               lengthAOut, bufferB, capacityB, lengthBOut));
}

void TextModel::MarkEdited(uint32_t k, int side) {
    SentenceInfo* info = k > 0 && infoTable ? infoTable->Get(k) : nullptr;
    if (info) {
        // A new source makes the translation's phrase marks meaningless; a
        // translation edited by hand is locked against the next run.
        if (side == 0)
            ResetMarks(k, 1);
        else
            info->flags |= SI_LOCK;
        info->flags |= SI_CHANGED;
        // Takes back the lock set just above, as this mode does not use it.
        if (mode_of(style) == TM_MODE_PAIRS_SMALL)
            info->flags &= ~SI_LOCK;
    }
    // Set even when the sentence has no info entry, so edits in one-sided models count too.
    modified = 1;
}

// The sentence count may reach maxSentences but not pass it. The store check estimates two bytes
// for each character plus two more: with 131000 bytes used of 131072, 35 characters need 72 and
// fit, while 36 need 74 and are refused. A side that gains no characters is skipped, so a full
// source store does not block typing in the translation.
int TextModel::CheckLimits(uint32_t newSentences, int sourceChars, int translationChars) const {
    if (newSentences > 0 && maxSentences && GetCount() + newSentences > maxSentences)
        return ST_ED_TOO_MANY_SENTENCES;
    if (maxStoreBytes == 0)
        return 0;
    const struct {
        int chars;
        TextStore* store;
    } sides[] = {{sourceChars, sourceStore.get()}, {translationChars, translationStore.get()}};
    for (const auto& s : sides) {
        if (s.chars == 0 || !s.store)
            continue;
        const uint64_t used = s.store->GetAllocatedBytes() - s.store->GetFreeBytes();
        if (2ull * s.chars + 2 + used > maxStoreBytes)
            return ST_ED_STORE_FULL;
    }
    return 0;
}

// Typing, paste and split replace one another but keep ES_DELETION, which InsertBuffer needs to
// see to spare the deletion's undo copies. Any other state replaces everything.
void TextModel::SetEditState(uint16_t s) {
    if (s == ES_TYPING || s == ES_PASTE || s == ES_SPLIT)
        editState = static_cast<uint16_t>(s | (editState & ES_DELETION));
    else
        editState = s;
}

// The counterpart of SetEditState: typing, paste and split are removed singly, while clearing any
// other state ends them all.
void TextModel::ClearEditState(uint16_t s) {
    if (s == ES_TYPING || s == ES_PASTE || s == ES_SPLIT)
        editState &= ~s;
    else
        editState = 0;
}

// Commits first so that the copies include edits still in editBuffer. Each saved sentence adds one
// info entry and one undo record for each store, source before translation. In a two-sided model
// the third saved sentence therefore has info entry 3 and undo records 5 and 6.
int TextModel::SaveForUndo(uint32_t k) {
    if (int r = Commit(); r < 0)
        return r;
    if (k == 0 || k > GetCount())
        return -1;
    const SentenceInfo* info = infoTable ? infoTable->Get(k) : nullptr;
    if (undoInfoTable.Insert(undoInfoTable.GetCount(), info ? *info : SentenceInfo{}) < 0)
        return -1;
    SentenceBuffer copy(kModelCapacity, bufferFlags);
    for (TextStore* store : {sourceStore.get(), translationStore.get()}) {
        if (!store)
            continue;
        if (store->Load(k, copy) < 0 || undoStore.Insert(undoStore.GetCount(), copy) < 0)
            return -1;
    }
    return 0;
}

// Both tables are emptied together because their entries belong to each other by position alone.
void TextModel::ClearUndo() {
    undoStore.Clear();
    undoInfoTable.Clear();
}
