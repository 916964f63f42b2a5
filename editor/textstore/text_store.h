// TextStore: every sentence of one side of a document, as three gap arrays
// holding item by item each sentence's text array (header and cells), its
// attribute array and its user-word array. A sentence without attribute (or
// user) words keeps a one-word item 0 in that array.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/sentbuf/sentence_buffer.h"
#include "editor/textstore/gap_array.h"

class TextStore {
public:
    TextStore(uint16_t flags, uint16_t storeId);

    uint16_t GetFlags() const { return flags_; }
    uint16_t GetStoreId() const { return storeId_; }

    int Insert(uint32_t k, const SentenceBuffer& buffer);
    int Replace(uint32_t k, const SentenceBuffer& buffer);
    int Delete(uint32_t k);
    int Load(uint32_t k, SentenceBuffer& buffer) const;
    void Clear();

    uint32_t GetCount() const;
    uint32_t GetAllocatedBytes() const;
    uint32_t GetFreeBytes() const;
    uint16_t GetHeader(uint32_t k) const;
    int GetLength(uint32_t k) const;
    int GetByteLength(uint32_t k, int pos) const;
    int IsDoubleByte(uint32_t k, int pos) const;
    int GetItem(uint32_t k, uint16_t kind, const uint16_t** words) const;
    int SetSentenceFlags(uint32_t k, uint16_t flags);

    uint16_t GetAttr(uint32_t k, int pos) const;
    int SetAttr(uint32_t k, int pos, uint16_t word);
    int SetAttrRange(uint32_t k, int pos, int count, uint16_t word);
    uint16_t GetUser(uint32_t k, int pos) const;
    int SetUser(uint32_t k, int pos, uint16_t word);
    int SetUserRange(uint32_t k, int pos, int count, uint16_t word);
    int GetCharInfo(uint32_t k, int pos, CharInfo* info) const;

private:
    // Writes sentence k's words into the items of the arrays (after item
    // k - 1 when replacing, after item k when inserting).
    int Put(uint32_t k, const SentenceBuffer& buffer, bool replace);
    GapArray* ArrayOf(uint16_t kind) const;
    uint16_t GetWord(uint32_t k, int pos, uint16_t kind, uint16_t plain) const;
    int SetWord(uint32_t k, int pos, uint16_t kind, uint16_t word);

    uint16_t flags_;
    uint16_t storeId_;
    std::unique_ptr<GapArray> text_;
    std::unique_ptr<GapArray> attrs_;
    std::unique_ptr<GapArray> users_;
};
