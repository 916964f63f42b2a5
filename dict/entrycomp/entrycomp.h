// Entry compile and render: registration lines (a headword and a user-level
// description of its senses) are compiled into the stored entry record of
// the headword (record.h) and stored with its keys in an indexed user-
// dictionary file; a stored record is rendered back into registration text.
//
//   headword(class[:pos][,codes[,irregulars]]):[features]equivalent (conj):flags:[frames]<related>
//
// e.g. "run(v):走る", "book(n,0):本", "go(v,9900,went,gone):行く (C)",
// "depend(vi):頼る::[PN(\"on\")]". Text is Shift-JIS; a backslash makes the next
// character literal.
//
// Keys of a user-dictionary file (EntKey): 16-bit offset of the headword
// (4 + 8n), 16-bit item count n, n items {16-bit sense code (part-of-speech
// code * 16 + weight index), 16-bit variant group, 32-bit reference id of a
// record}, then the headword NUL-padded to a multiple of 4. Every inflected
// form of a headword has a key of its own whose items point at the
// headword's record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dict/entrycomp/record.h"

// Field limits of a registration line (bytes, NUL included).
constexpr size_t ENT_HEADWORD_MAX = 512;
constexpr size_t ENT_FIELD_MAX = 256;
constexpr size_t ENT_IRREGULAR_MAX = 512;
constexpr size_t ENT_EQUIVALENT_MAX = 512;
constexpr size_t ENT_OKURIGANA_MAX = 64;
constexpr int ENT_MAX_FRAMES = 9;
constexpr int ENT_MAX_FRAME_ITEMS = 15;   // words, and features, of one frame
constexpr int ENT_MAX_FEATURES = 12;      // of the semantic block
constexpr size_t ENT_QUOTED_POOL = 1024;  // quoted strings of one line's frames

// Field reader modes.
constexpr int ENT_FIELD_CLOSED = 1;   // the field must end at a delimiter, not at NUL
constexpr int ENT_FIELD_ESCAPES = 2;  // escaping backslashes stay in the output
constexpr int ENT_FIELD_WIDEN = 4;    // half-width katakana become full width

// Copies the text at p up to the first delimiter of `delimiters` that is
// outside a double-byte character and not escaped; the delimiter is not
// consumed. Tabs become blanks; trailing blanks and full-width spaces are
// cut. 0; ST_SYNTAX when ENT_FIELD_CLOSED is set and the text ends first;
// ST_CAPACITY when the output reaches `maximum` bytes.
int ent_take_field(size_t maximum, std::string& out, const char*& p, const char* delimiters,
                   int mode);
// As ent_take_field after passing over blanks, tabs and full-width spaces.
int ent_skip_blanks(size_t maximum, std::string& out, const char*& p, const char* delimiters,
                    int mode);

// One case frame: '[' label category ['(' words ')'] ['<' features '>'] ']'
// [form letter] ['{' okurigana '}'].
struct EntFrame {
    char label = 0;
    char category = 0;
    bool hasWords = false;
    std::string words;
    bool hasFeatures = false;
    std::string features;
    char formLetter = 0;
    bool hasOkurigana = false;
    std::string okurigana;
};

// One related form: words '[' V or N ']' ['{' equivalent '}'].
struct EntRelated {
    std::string words;
    char category = 0;
    bool hasText = false;
    std::string text;
};

// The fields of a registration line.
struct EntLine {
    std::string headword;
    std::string className;
    std::string pos;  // explicit part of speech: weight and code text
    std::string codes;
    std::string irregulars;  // comma-separated, escapes kept
    std::string features;    // the semantic block
    std::string equivalent;
    bool hasConj = false;  // a conjugation block was given
    std::string conj;      // its text ("" for "()")
    std::string flags;
    std::vector<EntFrame> frames;
    std::vector<EntRelated> related;
};

// A headword whose keys begin with a marker item {code, 0xFFFF, -2}.
struct EntMark {
    const char* headword;
    uint16_t code;
};

// The registration state of one engine: the previous line's headword and
// class block, the pending record, and the record being rendered.
struct EntState {
    bool hasPrevious = false;
    EntLine previous;
    bool hasPending = false;
    EntEntry pending;
    EntEntry rendered;
    size_t renderForm = 0;
};

// Reads one registration line at p (p moves behind what was read). 0;
// ST_ENTRY_EMPTY_LINE for a line of blanks; ST_ENTRY_FORMAT without ':' (and for
// a field that runs to the end of the text); the statuses of the class
// block, flags, frames (ST_ENTRY_CASE, ST_ENTRY_CONJ_FORM, ST_ENTRY_CASE_WORD)
// and related forms (ST_ENTRY_NOT_PREP). An empty headword takes the
// previous line's headword and class block. `widen` widens half-width
// katakana in the headword and equivalent too.
int ent_parse_line(EntState& state, const char*& p, EntLine& line, bool widen);

// Modes of ent_compile_entry.
constexpr int ENT_MODE_LINES = 1;  // text of several lines
constexpr int ENT_MODE_LINE = 2;   // a single line

// Adds the senses of a parsed line to the pending record; a line of another
// headword first stores the pending record in `file`. 0 or a negative
// status (ST_ENTRY_DUPLICATE for a sense the record already holds).
int ent_compile_entry(EntState& state, int file, const EntLine& line, int mode);
// Stores the pending record, merged with the headword's stored record, under
// its keys and the keys of its inflected forms, and clears it. 0 when
// nothing is pending or on success; ST_CAPACITY when the merged record or a
// key would exceed a limit (nothing is then written).
int ent_flush_pending(EntState& state, int file);
// Forgets the pending record.
void ent_clear_pending(EntState& state);
// Stores a ready record as it is (it replaces no record) with its keys and
// inflected-form keys; a headword in `marks` gets the marker item.
int ent_store_record(int file, const char* record, int length, const EntMark* marks, int markCount);

// Renders the stored entry of `headword` into out (size bytes, NUL-ended):
// 1 when it has one, 0 when not, or a negative status.
int ent_render_word(EntState& state, int file, const char* headword, size_t size, char* out);
// Renders the entry of the first key, or of the key after the last one
// read, in key order: 1 with its headword (ENT_HEADWORD_MAX bytes) and text,
// 0 at the end, or a negative status.
int ent_render_first(EntState& state, int file, char* headword, size_t size, char* out);
int ent_render_next(EntState& state, int file, char* headword, size_t size, char* out);
// Appends the lines of the next form item of the record last read to out:
// the number of lines, 0 when no form item is left (the next call starts
// again at the first), ST_CAPACITY when a piece does not fit (nothing of it
// is written; out stays NUL-ended).
int ent_render(EntState& state, size_t size, char* out);

// Key format of user-dictionary files, for ixf_open: the stored size of a
// key (-1 when it does not fit `room` or is malformed) and the headword
// comparison under the case mode set by ent_key_set_case_mode (0 exact, 1
// capitalised, 2 case-folded).
int ent_key_length(const void* key, int room);
int ent_key_compare_stored(const void* key, const void* stored);
void ent_key_set_case_mode(int mode);

// One item of a key.
struct EntKeyItem {
    uint16_t code;
    uint16_t group;
    int32_t ref;
    bool operator==(const EntKeyItem&) const = default;
};
// Builds a key; reads one (false when malformed).
std::vector<char> ent_key_make(const std::string& headword, const std::vector<EntKeyItem>& items);
// The same into key, whose room is kept.
void ent_key_make_into(std::vector<char>& key, std::string_view headword,
                       const std::vector<EntKeyItem>& items);
bool ent_key_parse(const char* key, int room, std::string& headword,
                   std::vector<EntKeyItem>& items);
