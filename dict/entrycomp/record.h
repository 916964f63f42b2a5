// The stored entry record of a user-dictionary headword, and its in-memory
// form. One record holds every sense registered for a headword, grouped in
// form items (a word class with its inflection codes and irregular forms).
//
// Stored layout (16-bit values little-endian): a 16-byte head
//   0 body length, 2 sense offset, 4 case offset, 6 list offset, 8 pool
//   offset (all from the start of the body), 10 sense count, 11 case count,
//   12 list count, 13 form count (8 bits each), 14 zero;
// then the body: form items (12 bytes), sense records (24 bytes), case slots
// (8 bytes), list entries (16 bits) and the string pool, which begins with
// the headword.
//
// Form item: class code (8), irregular-form count (8; 20 added for an
// explicit part of speech), pool offset of the first irregular form (16;
// the forms follow each other NUL-terminated), inflection codes (6 bytes,
// NUL-terminated), sense count (8), first sense (8).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/entry/layout.h"

constexpr int ENT_RECORD_HEAD = 16;
constexpr int ENT_FORM_SIZE = 12;
// Limits that keep a record readable: the head counts are 8 bits, readers
// refuse a body of ENT_BODY_LIMIT bytes or more, pool offsets are 15 bits.
constexpr int ENT_MAX_COUNT = 255;
constexpr int ENT_MAX_FORMS = 128;
constexpr int ENT_BODY_LIMIT = 16384;
constexpr int ENT_POOL_LIMIT = 32767;
// An irregular-form count of this or more marks an explicit part of speech.
constexpr int ENT_EXPLICIT_POS = 20;
// Related forms of a sense are case slots with this label.
constexpr char ENT_RELATED_LABEL = 'Z';
constexpr int ENT_RELATED_FORM = 7;

// A list entry: a semantic-feature code, or a quoted string (code 0).
struct EntItem {
    int16_t code = 0;
    std::string text;
    bool operator==(const EntItem&) const = default;
};

struct EntSlot {
    uint8_t label = 0;
    uint8_t category = 0;
    uint8_t form = 0;
    uint8_t wordFlags = 0;     // word byte without its count
    uint8_t featureFlags = 0;  // feature byte without its count
    std::vector<EntItem> words;
    std::vector<EntItem> features;
    bool hasOkurigana = false;
    std::string okurigana;
    bool operator==(const EntSlot&) const = default;
};

struct EntSense {
    char pos[5] = {};  // part-of-speech code text, NUL-padded
    uint8_t weight = ' ';
    uint8_t group = 0;  // variant group and twin, set when laid out
    uint8_t twin = 0;
    uint32_t restriction = 0;
    uint32_t flags = 0;
    uint8_t field = 0;
    uint8_t conj = 0;
    std::string stem;
    std::vector<EntItem> features;
    std::vector<EntSlot> slots;
};

struct EntForm {
    uint8_t wordClass = 0;
    bool explicitPos = false;
    std::string codes;
    std::vector<std::string> irregulars;  // escapes kept
    std::vector<EntSense> senses;
};

struct EntEntry {
    std::string headword;
    std::vector<EntForm> forms;
};

// Two senses are equal in what registration compares: part of speech,
// weight, equivalent, conjugation type, flags, field, features and slots;
// with `restriction` also the restriction word.
bool ent_same_sense(const EntSense& a, const EntSense& b, bool restriction);
// Two form items have the same class, inflection codes, irregular forms and
// explicit-part-of-speech state.
bool ent_same_form(const EntForm& a, const EntForm& b);

// Sets the variant group and twin of every sense, in order over the record
// (ent_link_variant of the entry syntax):
// a sense joins the group of the sense before it when weight and part of
// speech agree (the fourth letters n and l counting as s); its twin is the
// earliest sense of the group with equal restriction word, field, features
// and case frames.
void ent_link_variants(EntEntry& entry);

// Lays the entry out as a stored record (variants linked first). 0, or
// ST_CAPACITY when the record would exceed a limit above.
int ent_record_write(EntEntry& entry, std::vector<char>& record);
// Reads a stored record. 0, or ST_BAD_DATA_HEADER for a record whose
// lengths, offsets, counts or strings do not fit.
int ent_record_read(const char* data, int length, EntEntry& entry);
