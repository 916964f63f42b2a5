// Code tables of dictionary entries: dictionary-flag letters, conjugation
// types and conjugation forms. One copy for the entry syntax, the record
// store and the stages.
#pragma once

#include <cstdint>

// A dictionary-flag letter and the bits it sets in the two flag words.
struct DictFlagRow {
    char letter;
    uint32_t word1;
    uint32_t word2;
};
constexpr int REC_DICT_FLAG_COUNT = 29;
extern const DictFlagRow REC_DICT_FLAGS[REC_DICT_FLAG_COUNT];

// Letters of the field numbers 1-15 that accompany flag bit 0x20000.
constexpr char REC_FIELD_LETTERS[] = "ctpueabrhqlnkyo";
constexpr uint32_t REC_FLAG_FIELD = 0x20000;

// A conjugation type: its letter, name and dictionary-form ending
// (Shift-JIS, 0, 2 or 4 bytes). The type index is the row.
struct ConjTypeRow {
    char letter;
    const char* name;
    const char* ending;
};
constexpr int REC_CONJ_TYPE_COUNT = 30;
extern const ConjTypeRow REC_CONJ_TYPES[REC_CONJ_TYPE_COUNT];

// A conjugation form: its letter, name and ending; how many bytes of the
// ending an okurigana written with the form's letter must begin with; and
// what generation reads: the skip length of rec_stem_end, the base-form
// index, and the flag masks set on and cleared from a generated word.
struct ConjFormRow {
    char letter;
    const char* name;
    const char* ending;
    uint8_t checkLength;
    uint8_t skip;
    uint8_t base;
    uint32_t setMask;
    uint32_t clearMask;
};
constexpr int REC_CONJ_FORM_COUNT = 16;
extern const ConjFormRow REC_CONJ_FORMS[REC_CONJ_FORM_COUNT];

// Type index of a letter: 0 for NUL and blank, -1 when not in the table.
int rec_conj_type_of_letter(int letter);
// Form index of a letter: 7 for NUL, -1 for '*' and letters not in the table.
int rec_conj_form_of_letter(int letter);
