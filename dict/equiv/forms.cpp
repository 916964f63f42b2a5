/*
 * Builds English word forms from compact codes and turns feature codes into text for display. A
 * request for a form goes to the inflection generator or to the script tables, depending on the
 * entry's dictionary kind. On the table route, a form number is split into field and form, a 4-bit
 * code is read for that pair, and the code picks either an ending script or a stored irregular
 * form. Scripts run on a copy, so a failed one leaves the caller's word intact. The feature text
 * function is independent of this and shares one static buffer between calls.
 */
#include "dict/equiv/forms.h"

#include <cstring>

#include "dict/infl/infl.h"
#include "dict/pos/cname.h"
#include "platform/text/convert.h"

namespace {

// Scripts by code 1-13 (index code - 1); null: no script (the word stays).
using Scripts = const char* [13];
// Examples: "+ed" doubles the last letter, so "stop" becomes "stopped"; "-ied" turns "carry" into
// "carried"; "--ying" turns "lie" into "lying".
const Scripts kVerbPast = {"ed", "d", "-ied", "+ed", "ked"};
const Scripts kVerbThird = {"es", "s", "-ies"};
const Scripts kVerbIng = {"ing", "-ing", "--ying", "+ing", "king"};
const Scripts kNounPlural = {"es",    "s",     "-ies", "+es",  nullptr, "-ves", "--ves",
                             nullptr, nullptr, "--en", "--es", "--a",   "'s"};
const Scripts kComparative = {"er", "r", "-ier", "+er", "ker"};
const Scripts kSuperlative = {"est", "st", "-iest", "+est", "kest"};

// The scripts of a class letter and form; null when the class has no such form.
const Scripts* scripts_of(char letter, int form) {
    switch (letter) {
        case 'V':
            return form == 0 || form == 1 ? &kVerbPast
                   : form == 2            ? &kVerbThird
                   : form == 3            ? &kVerbIng
                                          : nullptr;
        case 'N':
            return form == 0 ? &kNounPlural : nullptr;
        case 'A':
        case 'D':
            return form == 0 ? &kComparative : form == 1 ? &kSuperlative : nullptr;
        default:
            return nullptr;
    }
}

// Form 0 sits in the top four bits: 0x2130 gives 2, 1, 3 and 0 for forms 0 to 3. A form above 3
// would make the shift negative, so callers must have checked the form first.
int nibble(uint16_t word, int form) {
    return (word >> (12 - 4 * form)) & 0xF;
}

// Applies a script to the end of word: false when it would empty the word
// or overflow the buffer.
bool apply_script(char* word, int size, const char* script) {
    int n = int(std::strlen(word));
    for (const char* s = script; *s; ++s) {
        if (*s == '-') {
            // At least one character has to remain, so a one-letter word can't be shortened even
            // if the script would append more later.
            if (n <= 1)
                return false;
            word[--n] = 0;
        } else {
            // Room is needed for the new character and the terminator, so the buffer holds a
            // proper string after every step.
            if (n + 2 > size)
                return false;
            word[n] = *s == '+' ? word[n - 1] : *s;
            word[++n] = 0;
        }
    }
    return true;
}

// The k-th NUL-separated string of the irregular forms, or null.
const char* irregular(const char* forms, int size, int k) {
    int at = 0;
    for (int i = 0; at < size; ++i) {
        // The search for the terminator is bounded by the bytes left, so a last string without a
        // NUL counts as missing.
        const void* end = std::memchr(forms + at, 0, size_t(size - at));
        if (!end)
            return nullptr;
        if (i == k)
            return forms + at;
        at = int(static_cast<const char*>(end) - forms) + 1;
    }
    return nullptr;
}

int forms_per_field(char letter) {
    switch (letter) {
        case 'A':
        case 'D':
            return 2;
        case 'N':
            return 1;
        case 'V':
        case 'X':
            return 4;
        default:
            return 0;
    }
}

// On overflow the output becomes an empty string, not a cut-off word.
bool copy_word(const char* word, char* out, int size) {
    if (size <= 0)
        return false;
    size_t n = std::strlen(word);
    if (n + 1 > size_t(size)) {
        out[0] = 0;
        return false;
    }
    std::memcpy(out, word, n + 1);
    return true;
}

}  // namespace

int eqv_inflect_by_code(char* word, int size, char classLetter, int form, int field,
                        const uint16_t* codes, int fieldCount, const char* irregulars,
                        int irregularSize) {
    // The table lookup also limits the form to what the class has, which keeps the shift in nibble
    // within range.
    const Scripts* scripts = scripts_of(classLetter, form);
    if (!scripts || field < 0 || field >= fieldCount)
        return -1;
    int code = nibble(codes[field], form);
    if (code == 0)
        return 0;
    if (code == 9) {
        // The position of an irregular form isn't stored but counted: k is the number of codes 9
        // before this one. With codes 0x9910 and 0x0900, field 1 form 1 has two before it, so the
        // third string is taken.
        int k = 0;
        for (int f = 0; f <= field; ++f)
            for (int i = 0; i < 4 && (f < field || i < form); ++i)
                k += nibble(codes[f], i) == 9;
        const char* form9 = irregular(irregulars, irregularSize, k);
        if (!form9 || int(std::strlen(form9)) + 1 > size)
            return -1;
        text_copy(word, size, form9);
        return 0;
    }
    const char* script = (*scripts)[code - 1];
    if (!script)
        return 0;
    char work[256];
    // The script's limit is the smaller of the two buffers, so a result that fits in work also
    // fits in the caller's word.
    if (!copy_word(word, work, sizeof work) || !apply_script(work, size < 256 ? size : 256, script))
        return -1;
    text_copy(word, size, work);
    return 0;
}

int eqv_english_form(const EnglishFormSource* entry, const char* word, char classLetter,
                     int formNumber, char* out, int size) {
    if (!copy_word(word, out, size) || formNumber < 0)
        return -1;
    if ((entry->kind & 0x10) || entry->kind == 32) {
        int per = infl_form_count(entry->wordClass);
        if (per <= 0)
            return -1;
        // The code cursor moves over the earlier forms' codes.
        const char* cursor = entry->inflCodes ? entry->inflCodes : "";
        int r = 0;
        // Earlier forms are generated just to move the cursor past their codes, and each round
        // starts again from the plain word because infl_form changes it in place. With 3 forms per
        // class, form number 4 runs forms 1, 2, 3, 1, 2 and keeps the last.
        for (int f = 0; f <= formNumber; ++f) {
            copy_word(word, out, size);
            r = infl_form(out, size_t(size), entry->wordClass, f % per + 1, &cursor);
            if (r < 0)
                break;
        }
        // A form that doesn't exist yields the plain word with status 0; only a negative result is
        // reported as -1.
        if (r < 0 || r >= INFL_NO_FORM)
            copy_word(word, out, size);
        return r < 0 ? -1 : 0;
    }
    int per = forms_per_field(classLetter);
    // Testing per for zero first also guards the division. For a verb, form number 6 is field 1,
    // form 2.
    if (per == 0 || formNumber / per >= 3)
        return -1;
    int st = eqv_inflect_by_code(out, size, classLetter, formNumber % per, formNumber / per,
                                 entry->codes, entry->fieldCount, entry->irregulars,
                                 entry->irregularSize);
    if (st < 0)
        copy_word(word, out, size);
    return st;
}

const char* eqv_feature_text(int code, const char* pool, int poolSize) {
    static char text[256];
    if (code == 0 || (code >= 256 && code < 4096))
        return nullptr;
    // The quoted word is returned as a pointer into the pool itself, so it needs a terminator
    // within the pool's bytes. The static buffer isn't used for it.
    if (code < 0) {
        int at = -code;
        if (!pool || at >= poolSize || !std::memchr(pool + at, 0, size_t(poolSize - at)))
            return nullptr;
        return pool + at;
    }
    const char* name = cname_name(code);
    if (!name || !*name)
        return nullptr;
    if (code >= 128 && code < 256) {
        if (name[0] != '$')
            return nullptr;
        ++name;
    }
    size_t n = 0;
    // Names longer than 255 bytes are cut. For codes 128-255 the leading dollar sign has been
    // skipped, so the next one ends the text: "$two_words$" is shown as "two words".
    for (; name[n] && n + 1 < sizeof text; ++n) {
        if (code >= 128 && code < 256 && name[n] == '$')
            break;
        text[n] = name[n] == '_' ? ' ' : name[n];
    }
    text[n] = 0;
    return text;
}
