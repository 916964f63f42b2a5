/*
 * Checks the parts of a registration line against a table with one row per word class: inflection
 * codes, case frames and dictionary flags. Functions given a short name find its row through
 * find_class and answer ST_ENTRY_POS when there is none. The checks share no state and can be
 * called in any order.
 */
#include <algorithm>
#include <cstring>

#include "dict/infl/infl.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// A word class of registration lines: its short name and code, the case
// frames it allows (label and category pairs), and the dictionary-flag
// letters it allows (nullptr: any letter).
struct WordClass {
    const char* name;
    int code;
    // Pairs of two characters with exactly one space between them; infl_frame_allowed steps
    // through the string by that layout.
    const char* frames;
    // An empty string is the opposite of nullptr: it allows no letter.
    const char* flags;
};

const WordClass kClasses[] = {
    {"n", INFL_NOUN, "PN PV =N -A -N TA UN", "N"},
    {"v", INFL_VERB, "SN SV SC PN PV ON QN CA CN CV CM DD OC OV OG OW", "NPGBRX"},
    {"vi", INFL_VERB_INTRANSITIVE, "SN SV SC PN PV CA CN CV DD", "NGBRX"},
    {"vt", INFL_VERB_TRANSITIVE, "SN SV SC PN PV ON QN CA CN CV OC DD OG OW", "NPGCBRX"},
    {"a", INFL_ADJECTIVE, "-N =A PN PV SN OC OW ON OV OG CV", "NGBRX"},
    {"adv", INFL_ADVERB, "-V", "NSFAEV"},
    {"rel", INFL_RELATIVE, "-N DC DN", "JQS"},
    {"conj", INFL_CONJUNCTION, "VV -V CA DD CN", "G%/%#$"},
    {"prep", INFL_PREPOSITION, "-N -V ON OV", ""},
    {"aux", INFL_AUXILIARY, "SN -V", nullptr},
    {"unit", INFL_UNIT, "=A =N", ""},
};

const WordClass* find_class(const char* name) {
    if (name == nullptr)
        return nullptr;
    for (const WordClass& c : kClasses) {
        if (std::strcmp(c.name, name) == 0)
            return &c;
    }
    return nullptr;
}

// Number of items of a comma-separated list (escapes and double-byte
// characters respected); 0 for an empty text.
int count_items(const char* text) {
    if (text == nullptr || *text == '\0')
        return 0;
    int n = 1;
    // "went,gone" counts as 2, but "a\,b" as 1, since the byte behind a backslash is skipped. A
    // trailing comma adds an empty item.
    for (const char* p = text; *p != '\0'; ++p) {
        if ((*p == '\\' || text_is_lead(*p)) && p[1] != '\0')
            ++p;
        else if (*p == ',')
            ++n;
    }
    return n;
}

}  // namespace

int infl_class_code(const char* name) {
    const WordClass* c = find_class(name);
    return c != nullptr ? c->code : ST_ENTRY_POS;
}

const char* infl_class_name(int code) {
    for (const WordClass& c : kClasses) {
        if (c.code == code)
            return c.name;
    }
    return nullptr;
}

int infl_check_class_block(const char* name, const char* codes, const char* irregulars) {
    const WordClass* c = find_class(name);
    if (c == nullptr)
        return ST_ENTRY_POS;
    const size_t count = codes != nullptr ? std::strlen(codes) : 0;
    int nines = 0;
    // Only numbers are checked here; whether the class knows a code shows when infl_form reads it.
    for (size_t i = 0; i < count; ++i)
        nines += codes[i] == '9';
    const int forms = count_items(irregulars);
    if (forms > 0 && nines == 0)
        return ST_ENTRY_IRREGULAR;
    if (count > 0) {
        // One code per form; a class with one form or none takes at most one.
        const size_t wanted = size_t(std::max(infl_form_count(c->code), 1));
        // "v" needs four codes, such as "9900", while "n" and the classes without forms take none
        // or one.
        if (wanted == 1 ? count > 1 : count != wanted)
            return ST_ENTRY_IRREGULAR;
    }
    // "9900" with only "went" has two codes 9 and one form, so it gets the count status.
    return nines == forms ? ST_OK : ST_ENTRY_IRREGULAR_COUNT;
}

int infl_frame_allowed(const char* name, int label, int category) {
    const WordClass* c = find_class(name);
    if (c == nullptr)
        return ST_ENTRY_POS;
    if (c->frames[0] == '\0')
        return ST_OK;
    // Three characters lead to the next pair; the last pair leaves through the break, before the
    // step could pass the terminator.
    for (const char* p = c->frames; p[0] != '\0'; p += p[2] == ' ' ? 3 : 2) {
        if (p[0] == label && p[1] == category)
            return ST_OK;
        if (p[2] == '\0')
            break;
    }
    return ST_ENTRY_CASE;
}

int infl_flags_allowed(const char* name, const char* letters) {
    const WordClass* c = find_class(name);
    if (c == nullptr)
        return ST_ENTRY_POS;
    if (c->flags == nullptr || letters == nullptr)
        return ST_OK;
    for (const char* p = letters; *p != '\0'; ++p) {
        // The comparison is case-sensitive. The loop ends at the NUL, so strchr is never asked for
        // the terminator.
        if (std::strchr(c->flags, *p) == nullptr)
            return ST_ENTRY_FLAG;
    }
    return ST_OK;
}
