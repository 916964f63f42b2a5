// Literal tables of Japanese predicate forms: the paradigm, the ending rules
// and the modal lists that they read. Internal to engine/gen.
#pragma once

#include <cstdint>

constexpr int GEN_PARADIGM_COLUMNS = 12;

// One ending: its text (nullptr for an ending that matches and does
// nothing), the letters of the conjugation types it takes ("*" all), the
// paradigm column it appends first (-1 none) and the type it leaves current
// (its letter, '\0' to keep the type).
struct ConjEnding {
    const char* text;
    const char* types;
    int8_t column;
    char next;
};

constexpr int GEN_MAX_ENDINGS = 7;

// An ending rule: it applies when the flag word has every bit of `all`, one
// of `any` (when nonzero) and none of `none`; after it `skip` rules are passed
// over (255 ends the search). Its endings end at the first row without
// types; a rule with list >= 0 takes them from that modal list instead.
struct ConjRule {
    uint32_t all, any, none;
    uint8_t skip;
    int8_t list;
    ConjEnding endings[GEN_MAX_ENDINGS];
};

// A stretch of a modal list: the endings of one modal value (1-15).
struct ModalStretch {
    uint8_t list;
    uint8_t value;
    ConjEnding endings[GEN_MAX_ENDINGS];
};

constexpr int GEN_TYPE_COUNT = 30;
constexpr int GEN_RULE_COUNT = 76;
constexpr uint8_t GEN_SKIP_END = 255;

// The text a stem of the type takes in the column ("" for none).
extern const char* const GEN_PARADIGM[GEN_TYPE_COUNT][GEN_PARADIGM_COLUMNS];
extern const ConjRule GEN_RULES[GEN_RULE_COUNT];
// Stretches ordered by list and value; a value not listed holds only an
// ending that does nothing.
extern const ModalStretch GEN_MODAL_STRETCHES[];
extern const int GEN_MODAL_STRETCH_COUNT;
