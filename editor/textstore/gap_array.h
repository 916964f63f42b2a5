// GapArray: a growable array of 16-bit words divided into numbered items
// (from 1), with one gap that moves to where the next insertion or deletion
// happens. The text stores keep one item per sentence in it.
#pragma once

#include <cstdint>
#include <string>

class GapArray {
public:
    GapArray(const char* name, uint32_t boundsStep, uint32_t wordStep);
    ~GapArray();
    GapArray(const GapArray&) = delete;
    GapArray& operator=(const GapArray&) = delete;

    bool IsUsable() const { return bounds_ && words_; }
    const std::string& GetName() const { return name_; }
    uint32_t GetCount() const { return count_; }

    void Clear();
    int MoveGap(uint32_t k);
    int EnsureRoom(uint32_t n);
    int InsertItem(uint32_t k, const uint16_t* data, uint32_t n);
    int InsertFilled(uint32_t k, uint16_t first, uint16_t fill, uint32_t n);
    int DeleteItem(uint32_t k);
    int ReplaceItem(uint32_t k, const uint16_t* data, uint32_t n);
    int ReplaceFilled(uint32_t k, uint16_t first, uint16_t fill, uint32_t n);

    // The item's length in words and its first word, valid until the next
    // change of the array; 0xFFFF when k is 0 or beyond the count.
    uint16_t GetItem(uint32_t k, uint16_t** words) const;
    uint16_t* GetItemPointer(uint32_t k) const;
    uint16_t GetItemLength(uint32_t k) const;
    uint16_t GetFirstWord(uint32_t k) const;
    int SetFirstWord(uint32_t k, uint16_t word);

    uint32_t GetAllocatedBytes() const;
    uint32_t GetFreeBytes() const;

    static constexpr uint32_t kMaxItemWords = 0xFFFE;  // lengths are read back as 16 bits

private:
    // Opens an item of n words after item k and returns its first word.
    uint16_t* OpenItem(uint32_t k, uint32_t n, int* status);
    // Makes item k n words long in place (its first words kept up to the
    // shorter length) and returns its first word.
    uint16_t* ResizeItem(uint32_t k, uint32_t n, int* status);
    uint32_t Interval(uint32_t k) const { return k <= gapAfter_ ? k - 1 : k; }
    uint32_t GapSize() const { return bounds_[gapAfter_ + 1] - bounds_[gapAfter_]; }

    std::string name_;
    uint32_t count_ = 0;
    uint32_t gapAfter_ = 0;
    uint32_t* bounds_ = nullptr;  // boundsCapacity_ + 2 word positions
    uint32_t boundsStep_;
    uint32_t boundsCapacity_ = 0;
    uint16_t* words_ = nullptr;
    uint32_t wordStep_;
};
