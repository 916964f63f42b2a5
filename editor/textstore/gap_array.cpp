// The gap buffer: bounds[0..count+1] cut the words into count + 1 intervals,
// items 1..gapAfter, the gap, then items gapAfter+1..count.
#include "editor/textstore/gap_array.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/support/support.h"

GapArray::GapArray(const char* name, uint32_t boundsStep, uint32_t wordStep)
    : name_(name ? name : ""), boundsStep_(boundsStep), wordStep_(wordStep) {
    // An array of count items needs count + 2 bounds, hence the two extra entries. If either
    // allocation fails, IsUsable stays false and the other methods refuse to work.
    bounds_ = static_cast<uint32_t*>(editor_realloc(nullptr, (boundsStep_ + 2) * sizeof(uint32_t)));
    if (!bounds_) {
        editor_warning(40071);
        return;
    }
    boundsCapacity_ = boundsStep_;
    words_ = static_cast<uint16_t*>(editor_realloc(nullptr, wordStep_ * sizeof(uint16_t)));
    if (!words_) {
        editor_warning(40072);
        return;
    }
    bounds_[0] = 0;
    // With no items there is a single interval, the gap, which covers all the words.
    bounds_[1] = wordStep_;
}

GapArray::~GapArray() {
    std::free(bounds_);
    std::free(words_);
}

void GapArray::Clear() {
    if (!IsUsable())
        return;
    // The gap spans every word already held.
    const uint32_t allocated = bounds_[count_ + 1];
    count_ = gapAfter_ = 0;
    bounds_[0] = 0;
    bounds_[1] = allocated;
}

int GapArray::MoveGap(uint32_t k) {
    if (!IsUsable() || k > count_)
        return -1;
    const uint32_t g = gapAfter_;
    if (k == g || count_ == 0) {
        gapAfter_ = k;
        return 0;
    }
    // An example with items of 3, 4 and 2 words and a gap of 10 after item 1: the bounds are 0, 3,
    // 13, 17, 19. Moving the gap after item 3 gives 0, 3, 7, 9, 19; the first and last bounds
    // never change.
    const uint32_t s = GapSize();
    if (k > g) {
        // Items g+1..k move down into the gap.
        std::memmove(words_ + bounds_[g], words_ + bounds_[g + 1],
                     (bounds_[k + 1] - bounds_[g + 1]) * sizeof(uint16_t));
        // Each bound is computed from the next one, so the loop runs upwards to read it before it
        // is overwritten.
        for (uint32_t j = g + 1; j <= k; ++j)
            bounds_[j] = bounds_[j + 1] - s;
    } else {
        // Items k+1..g move up to the end of the gap.
        std::memmove(words_ + bounds_[k] + s, words_ + bounds_[k],
                     (bounds_[g] - bounds_[k]) * sizeof(uint16_t));
        // Here each bound comes from the one below it, so the loop must run downwards.
        for (uint32_t j = g; j >= k + 1; --j)
            bounds_[j] = bounds_[j - 1] + s;
    }
    gapAfter_ = k;
    return 0;
}

// Makes room for one more item of n words. It returns -1 for an unusable array, -2 when the bounds
// cannot grow and -3 when the words cannot. It may move the gap to the end, so callers position
// the gap afterwards.
int GapArray::EnsureRoom(uint32_t n) {
    if (!IsUsable())
        return -1;
    if (boundsCapacity_ - count_ < 2) {
        const uint32_t capacity = boundsCapacity_ + boundsStep_;
        auto* grown = static_cast<uint32_t*>(
            editor_realloc(bounds_, (size_t(capacity) + 2) * sizeof(uint32_t)));
        if (!grown) {
            editor_warning(40073);
            return -2;
        }
        bounds_ = grown;
        boundsCapacity_ = capacity;
    }
    uint32_t gap = GapSize();
    if (gap <= n + 1) {
        // New memory is added at the end of the block. With the gap last, raising the final bound
        // is all it takes to add that memory to the gap.
        MoveGap(count_);
        gap = GapSize();
        // One step is enough for a sentence item; a larger item takes as
        // many steps as it needs.
        const uint64_t missing = n > gap ? n - gap : 0;
        // Rounded up: with a gap of 100, n of 40000 and a step of 16384, 39900 words are missing
        // and three steps are added.
        const uint64_t steps = std::max<uint64_t>(1, (missing + wordStep_ - 1) / wordStep_);
        // Computed in 64 bits because the bounds are 32-bit; a total that would not fit counts as
        // a failed allocation.
        const uint64_t total = bounds_[count_ + 1] + steps * wordStep_;
        auto* grown =
            total > UINT32_MAX
                ? nullptr
                : static_cast<uint16_t*>(editor_realloc(words_, total * sizeof(uint16_t)));
        if (!grown) {
            editor_warning(40074);
            return -3;
        }
        words_ = grown;
        bounds_[count_ + 1] = static_cast<uint32_t>(total);
    }
    return 0;
}

uint16_t* GapArray::OpenItem(uint32_t k, uint32_t n, int* status) {
    *status = -1;
    // The limit on n keeps 0xFFFF free as the length that signals a missing item.
    if (!IsUsable() || k > count_ || n > kMaxItemWords)
        return nullptr;
    if ((*status = EnsureRoom(n)) < 0)
        return nullptr;
    MoveGap(k);
    // The new item takes the first n words of the gap. With bounds 0, 3, 13, 17, 19 and the gap
    // after item 1, opening 2 words there gives 0, 3, 5, 13, 17, 19. The words hold old contents
    // until the caller fills them.
    std::memmove(bounds_ + k + 2, bounds_ + k + 1, (count_ + 1 - k) * sizeof(uint32_t));
    bounds_[k + 1] = bounds_[k] + n;
    ++count_;
    ++gapAfter_;
    return words_ + bounds_[k];
}

int GapArray::InsertItem(uint32_t k, const uint16_t* data, uint32_t n) {
    int status;
    uint16_t* item = OpenItem(k, n, &status);
    if (!item)
        return status;
    if (n)
        std::memcpy(item, data, n * sizeof(uint16_t));
    return 0;
}

int GapArray::InsertFilled(uint32_t k, uint16_t first, uint16_t fill, uint32_t n) {
    int status;
    uint16_t* item = OpenItem(k, n, &status);
    if (!item)
        return status;
    if (n) {
        item[0] = first;
        std::fill(item + 1, item + n, fill);
    }
    return 0;
}

int GapArray::DeleteItem(uint32_t k) {
    if (!IsUsable() || k == 0 || k > count_)
        return -1;
    MoveGap(k);
    // With the gap directly behind the item, dropping the bound between them merges the item's
    // words into the gap. No text has to move for this.
    std::memmove(bounds_ + k, bounds_ + k + 1, (count_ + 1 - k) * sizeof(uint32_t));
    --count_;
    --gapAfter_;
    return 0;
}

uint16_t* GapArray::ResizeItem(uint32_t k, uint32_t n, int* status) {
    *status = -1;
    if (!IsUsable() || k == 0 || k > count_ || n > kMaxItemWords)
        return nullptr;
    // Room is made before the old item goes, so a failure keeps it.
    if ((*status = EnsureRoom(n)) < 0)
        return nullptr;
    // With the gap right after the item, the item ends where the gap
    // begins: moving that one bound resizes it, and the bounds of the other
    // items stay where they are.
    MoveGap(k);
    // EnsureRoom was asked for all n words, without counting those the old item gives up, so the
    // new end cannot pass the end of the gap.
    bounds_[k] = bounds_[k - 1] + n;
    return words_ + bounds_[k - 1];
}

int GapArray::ReplaceItem(uint32_t k, const uint16_t* data, uint32_t n) {
    int status;
    uint16_t* item = ResizeItem(k, n, &status);
    if (!item)
        return status;
    if (n)
        std::memmove(item, data, n * sizeof(uint16_t));
    return 0;
}

int GapArray::ReplaceFilled(uint32_t k, uint16_t first, uint16_t fill, uint32_t n) {
    int status;
    uint16_t* item = ResizeItem(k, n, &status);
    if (!item)
        return status;
    if (n) {
        item[0] = first;
        std::fill(item + 1, item + n, fill);
    }
    return 0;
}

uint16_t GapArray::GetItem(uint32_t k, uint16_t** words) const {
    if (!IsUsable() || k == 0 || k > count_) {
        if (words)
            *words = nullptr;
        return 0xFFFF;
    }
    const uint32_t j = Interval(k);
    if (words)
        *words = words_ + bounds_[j];
    return static_cast<uint16_t>(bounds_[j + 1] - bounds_[j]);
}

uint16_t* GapArray::GetItemPointer(uint32_t k) const {
    uint16_t* words;
    GetItem(k, &words);
    return words;
}

uint16_t GapArray::GetItemLength(uint32_t k) const {
    return GetItem(k, nullptr);
}

uint16_t GapArray::GetFirstWord(uint32_t k) const {
    uint16_t* words;
    const uint16_t n = GetItem(k, &words);
    // An empty item also gives 0xFFFF, and so does a first word with that value; a caller who must
    // tell them apart has to check the length.
    return n == 0xFFFF || n == 0 ? 0xFFFF : words[0];
}

int GapArray::SetFirstWord(uint32_t k, uint16_t word) {
    uint16_t* words;
    const uint16_t n = GetItem(k, &words);
    if (n == 0xFFFF || n == 0)
        return -1;
    words[0] = word;
    return 0;
}

uint32_t GapArray::GetAllocatedBytes() const {
    return IsUsable() ? bounds_[count_ + 1] * 2 : 0;
}
uint32_t GapArray::GetFreeBytes() const {
    return IsUsable() ? GapSize() * 2 : 0;
}
