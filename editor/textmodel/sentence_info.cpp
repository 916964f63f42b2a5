/*
 * Keeps a growable array of per-sentence entries numbered from 1. Entry 0 and the one after the
 * last stay zero, so the allocation is two entries larger than capacity_. If the constructor
 * cannot allocate, entries_ stays null and Get, Insert and Delete report failure.
 */
#include "editor/textmodel/sentence_info.h"

#include <cstdlib>
#include <cstring>

#include "editor/support/support.h"

namespace {
constexpr uint32_t kStep = 1000;
constexpr uint32_t kLowWater = 10;
}  // namespace

SentenceInfoTable::SentenceInfoTable(uint16_t mode) : mode_(mode) {
    entries_ =
        static_cast<SentenceInfo*>(editor_realloc(nullptr, (kStep + 2) * sizeof(SentenceInfo)));
    if (!entries_) {
        editor_warning(40070);
        return;
    }
    capacity_ = kStep;
    std::memset(entries_, 0, (capacity_ + 2) * sizeof(SentenceInfo));
}

SentenceInfoTable::~SentenceInfoTable() {
    std::free(entries_);
}

SentenceInfo* SentenceInfoTable::Get(uint32_t k) const {
    return entries_ && k >= 1 && k <= count_ ? &entries_[k] : nullptr;
}

int SentenceInfoTable::Insert(uint32_t after, const SentenceInfo& entry) {
    if (!entries_ || after > count_ || count_ == UINT16_MAX)
        return -1;
    // The table grows when fewer than 10 entries are free: at capacity 1000, an insert that finds
    // 991 entries raises it to 2000. Growth may move the array, so a pointer from Get must not be
    // kept across an Insert.
    if (capacity_ - count_ < kLowWater) {
        const uint32_t capacity = capacity_ + kStep;
        auto* grown = static_cast<SentenceInfo*>(
            editor_realloc(entries_, (capacity + 2) * sizeof(SentenceInfo)));
        if (!grown)
            return -1;
        std::memset(grown + capacity_ + 2, 0, kStep * sizeof(SentenceInfo));
        entries_ = grown;
        capacity_ = capacity;
    }
    std::memmove(entries_ + after + 2, entries_ + after + 1,
                 (count_ - after) * sizeof(SentenceInfo));
    entries_[after + 1] = entry;
    ++count_;
    return 0;
}

int SentenceInfoTable::Delete(uint32_t k) {
    if (!Get(k))
        return -1;
    std::memmove(entries_ + k, entries_ + k + 1, (count_ - k) * sizeof(SentenceInfo));
    entries_[count_] = SentenceInfo{};
    --count_;
    return 0;
}

void SentenceInfoTable::Clear() {
    if (entries_)
        std::memset(entries_, 0, (count_ + 2) * sizeof(SentenceInfo));
    count_ = 0;
}
