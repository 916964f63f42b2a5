// Records that pass from one engine stage to the next: the reading table of
// stages 3 and 4, the phrase forest of stage 2 and the parse records of
// stage 3, with the limits of their fixed arrays and the mapping of the
// stages' internal codes to engine statuses. The token record is in token.h,
// the sentence result in result.h; records that stay inside one stage belong
// to that stage.
//
// Records that are packed back to back into a byte area (the parse area) hold
// 16- and 32-bit indexes only and are byte-exact. The reading table holds
// pointers and is sized by its number of entries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dict/lookup/token.h"

// --- Limits ------------------------------------------------------------------
constexpr uint32_t TOKEN_BUFFER_SIZE = 0x10000;                 // bytes of the token buffer
constexpr int TOKEN_MAX = int(TOKEN_BUFFER_SIZE / TOKEN_SIZE);  // 4096
constexpr int READING_MAX = 2048;                               // readings of one unit
constexpr int POSITION_MAX = 256;                               // word positions of one unit
constexpr int PHRASE_NODE_MAX = 8192;
constexpr int PHRASE_ALTERNATIVE_MAX = 12288;
constexpr int PHRASE_CHILD_MAX = 16384;
constexpr uint32_t PARSE_AREA_SIZE = 0x10000;  // bytes of the parse records of a unit

// --- Reading table (one entry per TokenRecord, same order) ------------------
constexpr uint16_t READING_NOT_LOADED = 0xFFFF;  // equivCount before stage 3 loads it

struct ReadingEntry {
    const TokenRecord* token;
    // The equivalent section of the reading's dictionary record: its 24-byte
    // equivalent entries, indexed by the token's field index; null until loaded.
    const uint8_t* record;
    int16_t slotOffset;   // from record: the table of 8-byte case-frame slots
    int16_t valueOffset;  // from record: the table of signed 16-bit slot values
    int16_t headOffset;   // from record: the text area, beginning with the head word
    uint16_t equivCount;  // equivalent entries of the field from fieldIndex on
};

// --- Phrase forest -------------------------------------------------------------
// PhraseStart is a plain uint16_t per phrase node: its first alternative.
struct PhraseAlternative {  // 8 bytes
    uint16_t costStep;      // cost minus that of the alternative before it
    uint16_t rule;          // phrase rule that built it
    uint16_t firstChild;    // index of its first PhraseChild
    uint8_t childCount;     // at most 254
    uint8_t more;           // 1: another alternative of the same node follows
};

constexpr uint16_t PHRASE_CHILD_READING = 0x8000;  // value = this | candidate index
constexpr uint16_t PHRASE_CHILD_EMPTY = 0xFFFF;

struct PhraseChild {  // 4 bytes
    uint16_t value;   // phrase node number, PHRASE_CHILD_READING | reading, or empty
    uint8_t elementAttr;
    uint8_t roleBits;  // agreement bits x 32 + the element weight's low five bits
};

// --- Parse records (back to back in the parse area, best first) --------------
constexpr uint16_t PARSE_NONE = 0x8000;  // no node, word or argument
constexpr uint16_t PARSE_NO_INDEX = 0xFFFF;

struct ParseHeader {  // 12 bytes; nodes, words and arguments follow it
    uint16_t nodeCount;
    uint16_t wordCount;
    uint16_t argCount;
    uint16_t score;  // lower is better
    uint16_t sentenceCode;
    uint8_t sentenceClass;
    uint8_t pieces;  // 1: no phrase spanned the unit, the top-level nodes are its pieces
};

struct ParseNode {  // 16 bytes; node 0 is the root
    uint16_t parent;
    uint16_t nextSibling;
    uint16_t firstChild;
    uint16_t word;  // its ParseWord, PARSE_NONE none
    uint32_t formFlags;
    uint8_t category;
    uint8_t hasWord;
    uint8_t spare[2];  // the root's spare[0]: the unit as the parse found it (PARSE_UNIT_*)
};
// The unit as the parser found it, marked on each record's root so that
// transfer reads it with the parse: technical (words of a user dictionary in
// it) and opening with a command of a verb in its technical sense, by any
// parse's words, as the text type is the unit's; and whether this parse
// reads the first word as a bare verb, without which its translation is no
// help line whatever another parse read (a noun phrase: hex encoding).
constexpr uint8_t PARSE_UNIT_TECHNICAL = 1;
constexpr uint8_t PARSE_UNIT_COMMAND = 2;
constexpr uint8_t PARSE_OPENS_WITH_VERB = 4;

struct ParseWord {        // 20 bytes
    uint16_t reading;     // ReadingEntry index, PARSE_NO_INDEX none
    uint16_t node;        // the leaf node that carries it
    uint16_t equivalent;  // chosen equivalent entry, PARSE_NO_INDEX none
    uint16_t firstArg;    // PARSE_NONE none
    uint32_t flags;
    uint32_t candidates;  // bit mask of the equivalent entries still allowed
    uint8_t reserved[4];
};

constexpr uint8_t PARSE_ARG_MORE = 0x01;    // another argument of the same word follows
constexpr uint8_t PARSE_ARG_UNUSED = 0x02;  // the argument is not to be used

struct ParseArgument {  // 4 bytes
    uint8_t role;
    uint8_t bits;
    uint16_t filler;  // node that fills the slot
};

// Byte size of a parse record with the header's counts.
constexpr uint32_t parse_record_size(const ParseHeader& h) {
    return uint32_t(sizeof(ParseHeader)) + 16u * h.nodeCount + 20u * h.wordCount + 4u * h.argCount;
}
// The arrays behind a header (the record must lie in 4-aligned memory).
inline ParseNode* parse_nodes(ParseHeader* h) {
    return reinterpret_cast<ParseNode*>(h + 1);
}
inline ParseWord* parse_words(ParseHeader* h) {
    return reinterpret_cast<ParseWord*>(parse_nodes(h) + h->nodeCount);
}
inline ParseArgument* parse_arguments(ParseHeader* h) {
    return reinterpret_cast<ParseArgument*>(parse_words(h) + h->wordCount);
}

// --- Status codes across the stage boundaries -------------------------------
// The engine status of a code returned inside stage 2 (phrase building) or
// stage 3 (parsing). Codes from -1 to -99 are the stages' own; everything
// else (results, engine statuses such as time-out and stop) passes unchanged.
int tag_engine_status(int code);
int prs_engine_status(int code);
// The engine status of a failed fetch of a reading's dictionary record
// (dic_get_record's code) by the record's dictionary kind: capacity exceeded
// stays, else the system, user or learning dictionary's status; the code of
// any other kind passes unchanged.
int record_engine_status(int kind, int code);

// --- Layouts that are packed or exchanged -------------------------------------
static_assert(sizeof(PhraseAlternative) == 8 && offsetof(PhraseAlternative, childCount) == 6);
static_assert(sizeof(PhraseChild) == 4 && offsetof(PhraseChild, roleBits) == 3);
static_assert(sizeof(ParseHeader) == 12 && offsetof(ParseHeader, sentenceCode) == 8 &&
              offsetof(ParseHeader, sentenceClass) == 10);
static_assert(sizeof(ParseNode) == 16 && offsetof(ParseNode, formFlags) == 8 &&
              offsetof(ParseNode, category) == 12 && offsetof(ParseNode, hasWord) == 13);
static_assert(sizeof(ParseWord) == 20 && offsetof(ParseWord, flags) == 8 &&
              offsetof(ParseWord, candidates) == 12 && offsetof(ParseWord, reserved) == 16);
static_assert(sizeof(ParseArgument) == 4 && offsetof(ParseArgument, filler) == 2);
