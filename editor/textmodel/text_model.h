// TextModel: the document behind the sentence editor. Sentences are numbered
// from 1; each has a source side (0) and, in the two-sided modes, a
// translation side (1), kept in text stores, with a SentenceInfo entry. One
// sentence side at a time is loaded into the edit buffer and written back
// when the editor moves on. Every insertion and deletion of a sentence is
// mirrored in the document's work file (record index = sentence - 1).
//
// Results: 0 or a count for success; -1 for a sentence or side out of range
// or a failed buffer or store operation; ST_ED_SIDE_TOO_LONG,
// ST_ED_TOO_MANY_SENTENCES, ST_ED_STORE_FULL for the limits.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/sentbuf/sentence_buffer.h"
#include "editor/textmodel/selection.h"
#include "editor/textmodel/sentence_info.h"
#include "editor/textstore/text_store.h"
#include "editor/workfile/workfile.h"

// What a join needs of the editor's phrase table: the tag texts of sentence
// B's item merged into A's item; the merged item's number, or a negative
// status when they cannot merge.
class TagItemMerger {
public:
    virtual int MergeTagItems(int itemA, int itemB, SentenceBuffer& bufferB) = 0;

protected:
    ~TagItemMerger() = default;
};

// Modes: the style word's high nibble.
constexpr uint16_t TM_MODE_MASK = 0xF000;
constexpr uint16_t TM_MODE_PLAIN = 0x0000;        // source only, attribute words
constexpr uint16_t TM_MODE_MARKED = 0x4000;       // source only, attribute and user words
constexpr uint16_t TM_MODE_PAIRS = 0x1000;        // source and translation, limits
constexpr uint16_t TM_MODE_PAIRS_SMALL = 0x5000;  // as PAIRS, a byte limit per store, no lock bit
constexpr uint16_t TM_STYLE_PAIRED =
    0x0008;  // inserting or deleting a sentence does so on both sides

// Edit states (one level of undo).
constexpr uint16_t ES_TYPING = 0x01;
constexpr uint16_t ES_DELETION = 0x02;
constexpr uint16_t ES_PASTE = 0x08;
constexpr uint16_t ES_SPLIT = 0x10;
constexpr uint16_t ES_JOIN = 0x20;

class TextModel {
public:
    explicit TextModel(uint16_t style);
    TextModel(const TextModel&) = delete;
    TextModel& operator=(const TextModel&) = delete;

    void SetPhraseTable(TagItemMerger* table) { phraseTable = table; }
    void SetWorkFile(WorkFile* file) { workFile = file; }
    void Reset();
    void ClearModified() { modified = 0; }

    int Load(uint32_t k, int side);
    int Commit();

    // Reading: from the edit buffer when (k, side) is loaded, else from the store.
    uint32_t GetCount() const { return sourceStore->GetCount(); }
    int GetLength(uint32_t k, int side) const;
    int GetByteLength(uint32_t k, int pos, int side) const;
    uint16_t GetSideFlags(uint32_t k, int side) const;
    int GetArray(uint32_t k, uint16_t kind, const uint16_t** words, int side) const;
    int GetSentence(uint32_t k, SentenceBuffer& buffer, int side) const;
    int CopyRange(uint32_t k, int pos, int count, SentenceBuffer& target, int side) const;
    int GetCharInfo(uint32_t k, int pos, CharInfo* info, int side) const;
    int IsDoubleByte(uint32_t k, int pos, int side) const;
    uint16_t GetAttr(uint32_t k, int pos, int side) const;
    uint16_t GetAttrFlags(uint32_t k, int pos, int side) const {
        return GetAttr(k, pos, side) & 0xFF00;
    }
    uint16_t GetUser(uint32_t k, int pos, int side) const;

    // Sentence information.
    uint16_t GetInfo(uint32_t k) const;
    int SetInfoBits(uint32_t k, uint16_t bits);
    uint16_t GetInfoEntry(uint32_t k, SentenceInfoRecord* record) const;

    // Editing one sentence side.
    int SetCharInfo(uint32_t k, int side, int pos, const CharInfo& info);
    int InsertChar(uint32_t k, int pos, const CharInfo& info, int side);
    int DeleteChar(uint32_t k, int pos, int side);
    int DeleteRange(uint32_t k, int pos, int count, int side);
    int ClearSentence(uint32_t k, int side);
    int SetSentenceText(uint32_t k, const SentenceBuffer& buffer, int side, int mark);
    int InsertBuffer(uint32_t k, int pos, const SentenceBuffer& buffer, int side, int saveUndo);
    int AppendBuffer(uint32_t k, const SentenceBuffer& buffer, int side);
    // Whether `count` characters at `pos` can be replaced by `buffer`: 0, or
    // ST_ED_SIDE_TOO_LONG when the side would pass its limit. Checked before
    // a replacement deletes anything, so that one that cannot finish changes
    // nothing.
    int CheckReplace(uint32_t k, int pos, int count, const SentenceBuffer& buffer, int side) const;
    int SetAttr(uint32_t k, int pos, uint16_t word, int side);
    int SetAttrFlags(uint32_t k, int pos, uint16_t flags, int side);
    int SetUser(uint32_t k, int pos, uint16_t word, int side);
    int ResetMarks(uint32_t k, int side);

    // Phrase marks of level 1 or 2 at a character.
    uint16_t GetPhraseKind(uint32_t k, int pos, int side, int level) const;
    int SetPhraseKind(uint32_t k, int pos, uint16_t kind, int side, int level);
    uint16_t GetPhraseNumber(uint32_t k, int pos, int side, int level) const;

    // Whole sentences. A work-file failure undoes the change in memory, so
    // the model and its work file always hold the same sentences.
    int InsertSentence(uint32_t k, const SentenceBuffer& buffer, int side,
                       const SentenceInfoRecord* info, int16_t gapNumber, uint16_t tagItem,
                       int reuseWorkRecord);
    int InsertPair(uint32_t k, const SentenceBuffer& source, const SentenceBuffer& translation,
                   const SentenceInfoRecord* info, int16_t gapNumber, uint16_t tagItem);
    // The work record of the sentence is kept for an undo to put back,
    // unless `keepWorkRecord` is 0 (a sentence no undo brings back).
    int DeleteSentence(uint32_t k, int keepWorkRecord = 1);

    // The sentence's work record: 1, 0 without a work file, else the work
    // file's status.
    int InsertWorkRecord(uint32_t k, int16_t gapNumber, const void* dataA, int32_t lengthA,
                         const void* dataB, int32_t lengthB);
    int InsertWorkSlot(uint32_t k);
    int DeleteWorkRecord(uint32_t k);
    int UpdateWorkRecord(uint32_t k, const void* dataA, int32_t lengthA, const void* dataB,
                         int32_t lengthB);
    int ReadWorkRecord(uint32_t k, int16_t* gapNumberOut, void* bufferA, int32_t capacityA,
                       uint16_t* lengthAOut, void* bufferB, int32_t capacityB,
                       uint16_t* lengthBOut);

    void MarkEdited(uint32_t k, int side);
    int CheckLimits(uint32_t newSentences, int sourceChars, int translationChars) const;

    // Undo support: the edit state and the copies of sentences saved before
    // a change.
    uint16_t GetEditState() const { return editState; }
    void SetEditState(uint16_t s);
    void ClearEditState(uint16_t s);
    int SaveForUndo(uint32_t k);
    void ClearUndo();

    // Multi-sentence edits and their undo (edits.cpp, undo.cpp).
    int DeleteSelection(const SelectionRecord& selection, CaretRecord* caret);
    int RecordPaste(const SelectionRecord& record);
    int SplitSentence(uint32_t k, int pos, int side);
    int JoinSentences(uint32_t k, int side, int force);
    // A failed undo clears the edit state and the undo copies.
    int Undo(SelectionRecord* record);

    TagItemMerger* phraseTable = nullptr;
    uint16_t style;
    uint16_t bufferFlags;
    uint16_t modified = 0;
    uint32_t loadedSentence = 0;
    uint16_t loadedSide = 0;
    uint16_t loadedFlags = 0, loadedType = 0, loadedTagItem = 0;
    SentenceBuffer editBuffer;
    SentenceBuffer otherBuffer;
    std::unique_ptr<TextStore> sourceStore;
    std::unique_ptr<TextStore> translationStore;
    std::unique_ptr<SentenceInfoTable> infoTable;
    uint16_t editState = 0;
    TextStore undoStore;
    SentenceInfoTable undoInfoTable;
    SelectionRecord undoRecord{};    // typing, paste, split and join
    SelectionRecord deleteRecord{};  // the last deletion
    uint16_t maxSentenceBytes = 0;
    uint32_t maxSentences = 0;
    uint32_t maxStoreBytes = 0;
    WorkFile* workFile = nullptr;

private:
    int UndoRecorded(SelectionRecord* out);
    TextStore* Store(int side) const;
    bool IsLoaded(uint32_t k, int side) const {
        return loadedSentence && loadedSentence == k && loadedSide == side;
    }
    bool IsTwoSided() const { return translationStore != nullptr; }
    int Edited(uint32_t k, int side, int result);  // marks a successful edit
    int CheckSideBytes(int bytes) const;
    // Removes sentence k from the stores and the info table.
    void RemoveFromMemory(uint32_t k);
    int WorkStatus(int ok) const { return ok ? 1 : workFile->lastError; }
};
