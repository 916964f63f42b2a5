// Conjugation and dictionary-flag helpers of the record store.
#include "dict/records/flags.h"

#include <cstring>

namespace {

struct Implication {
    // Rows are matched against the caller's flags only and do not chain: 0x4000 adds 0x2000, but
    // not the 0x1000 that 0x2000 would add.
    uint32_t test;
    uint32_t added;
};
constexpr Implication IMPLICATIONS[] = {
    {0x10000, 0x200000}, {0x8000, 0x100000},     {0x4000, 0x2000}, {0x2000, 0x1000},
    {0x800, 0x400},      {0x400, 0x1000000},     {0x200, 0x800},   {0x100, 0x2},
    {0x40000, 0x200},    {0x800000, 0x40000000}, {0x400000, 0x4},  {0x20000, 0x1},
};

// The order matters: 0x10041000 loses 0x1000 to the first rule, so the second no longer applies
// and 0x10000000 stays. Without 0x40000, 0x10001000 loses both bits.
uint32_t clear_conflicts(uint32_t r) {
    if ((r & 0x40000) && (r & 0x1000))
        r &= ~0x1000u;
    if ((r & 0x10000000) && (r & 0x1000))
        r &= ~0x10001000u;
    return r;
}

}  // namespace

int rec_strip_conj_ending(int type, const char* word, char* out) {
    size_t n = std::strlen(word);
    // The whole word is copied first, so the early returns leave it in out and a match only has to
    // cut it.
    std::memcpy(out, word, n + 1);
    if (type < 0 || type >= REC_CONJ_TYPE_COUNT)
        return 1;
    const char* ending = REC_CONJ_TYPES[type].ending;
    size_t e = std::strlen(ending);
    // The length test comes first because n - e would wrap for an ending longer than the word.
    if (e > n || std::memcmp(word + n - e, ending, e) != 0)
        return 0;
    out[n - e] = '\0';
    return 1;
}

const char* rec_stem_end(int form, const char* text) {
    if (form < 0 || form >= REC_CONJ_FORM_COUNT)
        return text;
    size_t skip = REC_CONJ_FORMS[form].skip;
    size_t n = std::strlen(text);
    return text + (n < skip ? n : skip);
}

uint32_t rec_flag_mask(uint32_t flags) {
    uint32_t mask = 0;
    for (const Implication& row : IMPLICATIONS)
        if (flags & row.test)
            mask |= row.added;
    return mask;
}

uint32_t rec_merge_flags(uint32_t a, uint32_t b) {
    // Bit 0x200 set on both sides cancels out; set on one side it stays.
    uint32_t r = ((a | b) & ~0x200u) | ((a ^ b) & 0x200u);
    return clear_conflicts(r);
}

uint32_t rec_merge_form_flags(uint32_t a, uint32_t b, int form) {
    constexpr uint32_t pair = 0x10000000 | 0x1000;
    // With a = 0x1000 and b = 0x10000000 the plain merge gives 0, while this path gives
    // 0x10001000. A form outside the table leaves the choice to b alone.
    bool keep = (b & 0x10000000) ||
                (form >= 0 && form < REC_CONJ_FORM_COUNT && (REC_CONJ_FORMS[form].setMask & pair));
    if (!keep)
        return rec_merge_flags(a, b);
    // Without bit 0x10000000 the merge's last step cannot apply; put it back after.
    return rec_merge_flags(a & ~0x10000000u, b & ~0x10000000u) | ((a | b) & 0x10000000u);
}

uint32_t rec_merge_flags2(uint32_t a, uint32_t b) {
    // The mask also drops b's top byte, so 0x10000000 can come only from a. Bit 0x2 is left out of
    // the OR and then toggled by b, so 0x2 with 0x2 gives 0.
    uint32_t r = (a | (b & 0x00FFFFFDu)) ^ (b & 0x2u);
    return clear_conflicts(r);
}

int rec_flag_letters(uint32_t flags, int number, char* out) {
    char* p = out;
    for (const DictFlagRow& row : REC_DICT_FLAGS)
        if (row.word1 != 0 && (row.word1 & flags))
            *p++ = row.letter;
    // A number outside 1..15 adds no letter, which keeps the index within the field letters.
    if ((flags & REC_FLAG_FIELD) && number >= 1 && number <= 15)
        *p++ = REC_FIELD_LETTERS[number - 1];
    *p = '\0';
    return 0;
}
