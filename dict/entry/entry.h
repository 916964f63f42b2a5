// Dictionary-entry source syntax: one line of text per sense of a headword,
//
//   weight pos : dictionary flags : restriction flags : features : conj {equivalent} frames
//
// compiled into the engine's compact sense records, case slots, list entries
// and text-pool strings; and the headword comparisons that order entries.
//
// Text is Shift-JIS: a double-byte character is taken whole and never
// matches a delimiter, and a backslash makes the next single-byte character
// literal.
#pragma once

#include <cstddef>
#include <cstdint>

// The compiled form of one entry text (24 bytes, in this order).
struct SenseRecord {
    char pos[5];           // part-of-speech name, up to 4 characters and NUL
    uint8_t group;         // index of the first record of its variant group
    uint8_t twin;          // earliest record of the group with equal flags, features and cases
    uint8_t weight;        // weight code (a prefix character), blank when absent
    uint32_t restriction;  // restriction flags | dictionary-flag word 2
    uint32_t flags;        // dictionary-flag word 1
    uint8_t field;         // field number 1-15, 0 for none
    uint8_t conj;          // conjugation type index
    uint16_t equivalent;   // pool offset of the equivalent's stem
    uint8_t featureCount;
    uint8_t firstFeature;  // index into the list array
    uint8_t caseCount;
    uint8_t firstCase;  // index into the case array
};
static_assert(sizeof(SenseRecord) == 24, "sense records are 24 bytes");

// One case frame (8 bytes).
struct CaseSlot {
    uint8_t label;
    uint8_t category;
    uint8_t form;        // form index of an okurigana letter, else 16 '<+', 32 '<-', 0;
                         // bit 7: the case may be omitted
    uint8_t word;        // bits 0-3 restriction-word count; 'x' 16, '?' 32, '!' 64, '%' 128
    uint8_t feature;     // bits 0-3 feature count; '-' 16, '=' 32, '+' 64, '$' 128
    uint8_t firstList;   // index of its restriction words, then its features, in the list array
    uint16_t okurigana;  // pool offset, CASE_NO_OKURIGANA when none
};
static_assert(sizeof(CaseSlot) == 8, "case slots are 8 bytes");

constexpr uint16_t CASE_NO_OKURIGANA = 0xFFFF;
constexpr uint8_t CASE_OMITTABLE = 0x80;
constexpr uint8_t CASE_FORM_PLUS = 16;
constexpr uint8_t CASE_FORM_MINUS = 32;
// Most restriction words, or restriction features, in one case frame.
constexpr int CASE_MAX_LIST = 15;

// Restriction-flag characters and their bits in the restriction word.
constexpr uint32_t ENT_RESTRICT_X = 0x4000000;         // 'x'
constexpr uint32_t ENT_RESTRICT_QUERY = 0x80000000;    // '?'
constexpr uint32_t ENT_RESTRICT_BANG = 0x40000000;     // '!'
constexpr uint32_t ENT_RESTRICT_PERCENT = 0x10000000;  // '%'
constexpr uint32_t ENT_RESTRICT_DOLLAR = 0x8000000;    // '$'

// The work areas of one entry, with their sizes. The list array holds signed
// 16-bit entries: a positive entry is a code name's code, a negative one is
// minus the pool offset of a quoted string. The pool holds NUL-terminated
// strings and begins with the headword.
struct EntryAreas {
    SenseRecord* senses;
    int senseCapacity;
    CaseSlot* cases;
    int caseCapacity;
    int caseCount;
    int16_t* list;
    int listCapacity;
    int listCount;
    char* pool;
    int poolCapacity;
    int poolUsed;
};

// Variant groups. Sense `index` of a record joins the group of the sense
// before it when weight and part of speech agree (the fourth letters n and l
// counting as s); its twin is the twin of the nearest earlier sense of the
// group for which same(earlier, sense) holds, else the sense itself. Works on
// any sense model with `pos`, `weight`, `group` and `twin`: at(j) gives the
// earlier sense j, and what makes two senses twins is the caller's `same`.
inline bool ent_same_variant_name(uint8_t weightA, const char* posA, uint8_t weightB,
                                  const char* posB) {
    auto form = [](char c) { return c == 'n' || c == 'l' ? 's' : c; };
    return weightA == weightB && posA[0] == posB[0] && posA[1] == posB[1] && posA[2] == posB[2] &&
           form(posA[3]) == form(posB[3]);
}

template <class Sense, class At, class Same>
void ent_link_variant(Sense& s, int index, At at, Same same) {
    s.group = s.twin = static_cast<uint8_t>(index);
    if (index == 0)
        return;
    const Sense& prev = at(index - 1);
    if (!ent_same_variant_name(prev.weight, prev.pos, s.weight, s.pos))
        return;
    s.group = prev.group;
    for (int j = index - 1; j >= s.group; --j) {
        if (same(at(j), s)) {
            s.twin = at(j).twin;
            return;
        }
    }
}

// The head of the entry (part of speech up to the equivalent) cannot be parsed.
constexpr int ENT_BAD_HEAD = -1;

// Compiles one entry text into senses[index], appending its case slots, list
// entries and pool strings, and links it into its variant group. Returns 0;
// ENT_BAD_HEAD; ST_CAPACITY when an area, or a one-byte index or count of
// the records, cannot take what the text holds, or a quoted string would lie
// at pool offset 0 (the pool must begin with the headword); ST_BAD_ARG for an
// index outside the sense array; ST_NO_MEMORY. On failure the counts of the
// areas are as before and the sense is not written.
// Needs the part-of-speech tables and the code names loaded.
int ent_compile_sense(const char* text, EntryAreas* areas, int index);

// The first occurrence of a single-byte character outside double-byte
// characters and backslash escapes, or nullptr.
const char* ent_find_char(const char* text, char c);

// Copies the text up to the delimiter into out (outSize bytes), escapes kept,
// and returns the position behind the delimiter; nullptr when the text ends
// first (out then holds the rest) or the field does not fit out.
const char* ent_read_field(const char* text, char delimiter, char* out, size_t outSize);

// Copies text into out (at least strlen(text) + 1 bytes), dropping each
// escaping backslash. Warns of a blank after a blank and of a final backslash.
void ent_unescape(const char* text, char* out);

// Headword comparisons under a case mode: 0 exact, 1 the first letter may be
// upper case in the first text, 2 every letter in either case. Lower-casing
// is ASCII and never touches the second byte of a double-byte character.
//
// ent_key_compare orders whole headwords (the order of user-dictionary keys):
// below, equal or above zero.
int ent_key_compare(const char* a, const char* b, int mode);
// Compares word with text's first strlen(word) bytes in mode 2 (as
// ent_key_compare with text cut to that length): 0 when text begins with the
// word.
int ent_key_compare_start(const char* word, const char* text);
// Compares n bytes of key a (behind its leading separators, which b must
// repeat exactly) with text b, case-folded with the exact difference as
// tie-break: 0 on agreement when a goes on with a separator, 1 when it goes
// on with another character, else the difference.
int ent_prefix_compare(const char* a, const char* b, size_t n);
// As ent_prefix_compare, with the exact part following the case mode: the
// folded difference where they disagree; -1 when b goes on with a
// non-separator; otherwise the number of bytes that agreed only after
// folding (0: agreement under the mode).
int ent_prefix_compare_mode(const char* a, const char* b, size_t n, int mode);

// Report hooks. Level 1 is a warning after which parsing goes on with a
// replacement value; level 2 an error. Both start out at ent_term, which
// does nothing.
using EntReportFn = void (*)(int level, const char* position, const char* message);
using EntReportPlainFn = void (*)(int level, const char* message);
extern EntReportFn ent_report;
extern EntReportPlainFn ent_report_plain;
void ent_term(int level, const char* position, const char* message);
void ent_term(int level, const char* message);
