// Per-sentence information of a document: state flags, import type and HTML
// tag item, one entry per sentence, numbered from 1.
#pragma once

#include <cstdint>

// Bits of SentenceInfo::flags.
constexpr uint16_t SI_LOCK = 0x0001;             // the translation run skips the sentence
constexpr uint16_t SI_CHANGED = 0x0002;          // edited since its translation
constexpr uint16_t SI_PHRASES_CHANGED = 0x0004;  // its phrase marks were changed by the user
constexpr uint16_t SI_STATE_BITS = 0x000F;
constexpr uint16_t SI_PARAGRAPH = 0x0010;
constexpr uint16_t SI_HEADING = 0x0020;
constexpr uint16_t SI_LIST_ITEM = 0x0040;
constexpr uint16_t SI_TABULAR = 0x0080;
constexpr uint16_t SI_TYPE_KEPT = 15;  // type of a unit the import keeps untranslated

struct SentenceInfo {
    uint16_t flags;
    uint16_t type;
    uint16_t tagItem;  // the sentence's item in the phrase table's tag pool, 0 for none
};

// The form stored in translation-file records.
struct SentenceInfoRecord {
    uint16_t type;
    uint16_t flags;
};

class SentenceInfoTable {
public:
    explicit SentenceInfoTable(uint16_t mode);
    ~SentenceInfoTable();
    SentenceInfoTable(const SentenceInfoTable&) = delete;
    SentenceInfoTable& operator=(const SentenceInfoTable&) = delete;

    uint16_t GetMode() const { return mode_; }
    uint16_t GetCount() const { return count_; }
    // Entry k (1-based), or null when out of range.
    SentenceInfo* Get(uint32_t k) const;
    int Insert(uint32_t after, const SentenceInfo& entry);  // 0 or -1
    int Delete(uint32_t k);                                 // 0 or -1; later entries move down
    void Clear();

private:
    uint16_t mode_;
    uint16_t count_ = 0;
    uint32_t capacity_ = 0;
    SentenceInfo* entries_ =
        nullptr;  // capacity + 2 entries; entry 0 and the one after the last stay zero
};
