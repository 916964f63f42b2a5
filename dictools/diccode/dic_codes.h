// Dictionary code tables: the names that dictionary entries use for parts of
// speech, conjugation classes and features, as the Japanese-to-English
// server hands them over in one text (see dcode_compile_source for its form).
// Value and key codes equal their positions in the tables; code 0 is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DicCodeValue {
    std::string_view name;     // first name
    std::string_view printed;  // the name writers show
    int32_t code = 0;
    int32_t extra1 = 0, extra2 = 0;              // stored, not used
    int32_t key = -1;                            // position of its key
    uint16_t nameHidden = 0, printedHidden = 0;  // non-zero: not found by that name
};

struct DicCodeKey {
    std::string_view name;
    std::string_view printed;
    int32_t code = 0;
    int32_t extra1 = 0, extra2 = 0;
};

struct DicCodeAlias {
    std::string_view name;
    int32_t value = 0;
};

// A value with its key; both null when nothing was found.
struct DicCodeRef {
    const DicCodeKey* key = nullptr;
    const DicCodeValue* value = nullptr;
    explicit operator bool() const { return value != nullptr; }
};

// The codes the entry model and the formatter test against; 0 when the
// tables do not hold the name.
struct DicCodeBindings {
    // keys
    uint16_t ALOC, AN, ARTICLE, COUNT, DE, DEFINITE, INDEFINITE, DLOC, EPOS, FEAT, FNEG, GINFO, IT,
        MPOS, NI, NOUN_TYPE, NUMBER, PERSON, POS, RINFO, SEX, TENSE, UNIT, USAGE;
    // values
    uint16_t A, A1, B5, AD, C, D, D1, D3, DN, E_A, E_D, E_DM, E_N, E_QA, E_QD, E_V, G5, JSKAK,
        JSTAI, K1, K2, K3, K5, M5, N, N5, OO, R5, S1, S2, S5, T5, UL, V, W5, Z1;
};

extern DicCodeBindings g_dicCodeBindings;

// Parses the code text once per process; later calls do nothing until
// FreeDicCodes. Value lines whose code is not their position are dropped,
// and values whose key index names no key are never found, so that the
// look-ups by code can index the tables by position. ST_OK, or
// ST_FILE_FORMAT (nothing loaded) for a text whose size lines claim more
// entries or name bytes than it holds.
int LoadDicCodes(const char* text, std::size_t length);
// Frees the tables and clears the bindings; a later load reads a new text.
void FreeDicCodes();
bool dcode_loaded();

DicCodeRef dcode_find_value(std::string_view name);
const DicCodeKey* dcode_find_key(std::string_view name);
DicCodeRef dcode_value_by_code(int code);
// The printed name of a value code, empty when there is none.
std::string_view dcode_value_name(int code);
const DicCodeKey* dcode_key_by_code(int code);
// The key code of the value of that name and its value code through
// `value`; 0 when unknown.
int dcode_lookup_value(std::string_view name, int* value);
int dcode_lookup_key(std::string_view name);
// The English part of speech of a Japanese one (N, V, A, D), else 0.
int dcode_pos_class(int pos);

// Compiles the readable source of the code text (UTF-8; see
// data/dictcode/dictcode.def) into the code text in Shift-JIS. False with
// `error` naming the line when the source is malformed.
bool dcode_compile_source(std::string_view source, std::string& text, std::string& error);
