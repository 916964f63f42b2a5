// English word forms that the dictionary listing's patterns show, and the
// display text of a case frame's feature codes.
#pragma once

#include <cstdint>

// Applies the form script of (class letter, form) selected by the word's
// 4-bit code of that field and form to word (a NUL-terminated buffer of size
// bytes). codes holds one 16-bit word per field (fieldCount of them), four
// codes each, form 0 in the highest nibble; code 0 leaves the word as it is,
// code 9 takes the k-th irregular form (the k-th code 9 over the fields and
// forms in order) from irregulars, NUL-separated strings in irregularSize
// bytes. Scripts: '-' removes the last character, '+' repeats it, any other
// character is appended. 0; -1 for a class letter other than A, D, N and V,
// a form or field outside the class, a script that would empty the word, a
// missing irregular form or a result that does not fit.
int eqv_inflect_by_code(char* word, int size, char classLetter, int form, int field,
                        const uint16_t* codes, int fieldCount, const char* irregulars,
                        int irregularSize);

// What eqv_english_form needs of a headword's entry.
struct EnglishFormSource {
    int kind;               // dictionary kind of the entry
    int wordClass;          // inflection class (0, 3, 6, 9-11, 27-31) for user and learning entries
    const char* inflCodes;  // their inflection code string (infl_form); may be null
    const uint16_t* codes;  // system entries: the 4-bit codes per field
    int fieldCount;
    const char* irregulars;  // system entries: NUL-separated irregular forms
    int irregularSize;
};

// The English form `formNumber` of the headword into out (size bytes): for a
// user or learning entry (kind with bit 0x10, or 32) the inflection generator
// with the entry's class, forms counted per class by infl_form_count (a
// class without forms gives -1); otherwise the code scripts of the class
// letter (forms per field: A and D 2, N 1, V and X 4; field 3 or higher
// refused). 0, or -1 (out then holds the word unchanged).
int eqv_english_form(const EnglishFormSource* entry, const char* word, char classLetter,
                     int formNumber, char* out, int size);

// The display text of a feature code: null for 0 and for 256-4095; a
// negative code is a quoted word at offset -code of the pool (poolSize
// bytes); below 128 the code's name, 128-255 the part of a "$name$" name
// between its dollar signs, 4096 and above the name; '_' shown as a blank.
// The text stays valid until the next call.
const char* eqv_feature_text(int code, const char* pool, int poolSize);
