// The English grammar and spelling checker: nine calls that the editors'
// checker client makes, the blocks they exchange, and a table of the calls
// so that the client can be run against a scripted stand-in in tests.
//
// The blocks keep the fields, their order and their meaning that the client
// relies on; they stay inside the process, so pointers are native and the
// library keeps its own state behind `GcUser::session`. Every call returns a
// status (platform/status.h, ST_GC_...) and takes the USER block last. Text
// is single-byte English, NUL-terminated. UI thread only.
#pragma once

#include <cstdint>

// One rule file of the init block: the path of the rule catalogue.
struct GcRuleFile {
    char* path = nullptr;  // the programs' path (Shift-JIS, either separator)
    uint8_t flag = 0;
};

constexpr int GC_RULE_FILES = 11;
constexpr int32_t GC_NO_FAILED_FILE = 1000;

// Handed to Ginit: where the data files are and the level of the checks.
struct GcInitBlock {
    char* profilePath = nullptr;  // the rule profile
    uint8_t reserved = 0;
    uint8_t level = 2;                          // 1 formal, 2 standard, 3 casual
    GcRuleFile* ruleFiles[GC_RULE_FILES] = {};  // entry 0: the rule catalogue
    int32_t failedRuleFile = 0;  // set by Ginit: the index of the failing file, or 1000
    uint8_t version = 0;         // 17
};

// One word of the word table of the last sentence.
constexpr int GC_WORD_TEXT = 41;
constexpr int GC_WORD_TAGS = 3;
struct GcWord {
    uint8_t reserved[8];
    char text[GC_WORD_TEXT];     // an empty text ends the table
    uint8_t tags[GC_WORD_TAGS];  // part-of-speech codes 1-68; 0 ends them
    uint8_t rest[12];
};
static_assert(sizeof(GcWord) == 64);

// What the library says about one of its rule files.
struct GcRuleFileDesc {
    int32_t languageCode = 0;  // 5: French spacing in messages
};

constexpr int GC_MAX_ALTERNATIVES = 36;
// One error of the last sentence.
struct GcErrorRecord {
    int32_t firstWord = 0;  // index in the word table
    int32_t lastWord = 0;
    uint8_t ruleNumber = 0;
    uint8_t ruleType = 0;
    uint8_t flags = 0;  // GC_ERR_...
    uint8_t ruleFile = 0;
    uint8_t explanation = 0;  // Gmessage request 8 has a text
    int32_t andLink = -1;     // list index of the next error of the same correction
    int32_t orLink = -1;      // list index of the first error of the next correction
    uint8_t wholeSentence = 0;
    int32_t spanStart = 0;  // byte offset in the sentence
    int32_t spanLength = 0;
    uint8_t deleteSpan = 0;  // a delete span is proposed
    int32_t deleteStart = 0;
    int32_t deleteLength = 0;
    const char* alternatives = nullptr;  // the one alternative, or the base of several
    int8_t alternativeCount = 0;
    int32_t alternativeOffsets[GC_MAX_ALTERNATIVES] = {};  // from the base
    uint8_t disposition = 0;                               // written by the client: GC_DISP_...
};
constexpr uint8_t GC_ERR_ASK_ALTERNATIVES = 0x01;  // alternatives come from Galternatives
constexpr uint8_t GC_ERR_SPELLING = 0x02;          // the word may go to the personal list
constexpr uint8_t GC_DISP_APPLIED = 1;
constexpr uint8_t GC_DISP_PASSED = 2;
constexpr uint8_t GC_DISP_REWRITTEN = 3;

constexpr int GC_MAX_WORDS = 110;
constexpr int GC_MAX_ERRORS = 25;  // the list holds one null after the last error
constexpr uint8_t GC_USER_VERSION = 173;
// The USER block: one per checker, zeroed and filled by the client at
// creation; the library keeps its state behind `session`.
struct GcUser {
    uint8_t version = 0;  // 173
    uint8_t reserved1 = 0;
    uint8_t reserved2 = 0;
    int32_t flags = 0;          // 128 after every Ginit
    int32_t settings[15] = {};  // the client's fixed values
    uint8_t reserved72 = 0;
    uint8_t sentenceState = 0;  // read by the client after each sentence
    uint8_t cleanSentence = 0;  // written by the client
    uint8_t reserved75 = 0;
    GcWord words[GC_MAX_WORDS];
    GcErrorRecord* errors[GC_MAX_ERRORS];
    GcRuleFileDesc* ruleFileDescs[GC_RULE_FILES];
    int32_t reserved7380 = 0;
    void* session = nullptr;  // the library's own
};

// A rule type (Gdesc scope 0: a table ended by code 0) or one rule (scope 1).
struct GcRuleDesc {
    uint8_t code = 0;  // rule type
    uint8_t number = 0;
    char codeBytes[2] = {};  // the rule's two-letter code
    const char* name = nullptr;
};

// Handed to Gmessage: the texts asked for stay valid until operation 2.
constexpr uint8_t GC_MSG_SHORT = 2;
constexpr uint8_t GC_MSG_LONG = 4;
constexpr uint8_t GC_MSG_EXPLAIN = 8;
struct GcMessageRecord {
    uint8_t request = 0;
    const char* further = nullptr;
    const char* shortMessage = nullptr;
    const char* longMessage = nullptr;  // CR or byte 1 ends a line
    const char* explanation = nullptr;
};

constexpr int GC_PDICT_BUFFER = 256;
constexpr int GC_PDICT_WORD = 46;
// Handed to Gpdict: the word to add stands in `word`.
struct GcPersonalDict {
    char* buffer = nullptr;  // 256 bytes
    uint8_t reserved4 = 0;
    uint8_t state = 0;  // cleared before opening
    uint16_t version = 4;
    uint8_t tag268 = 173;
    uint8_t tag272 = 45;
    char* word = nullptr;  // 46 bytes
};

// GCS modes: a base mode plus the first-sentence and re-check bits.
constexpr int GC_MODE_GRAMMAR = 1;
constexpr int GC_MODE_SPELLING = 4;
constexpr int GC_MODE_FIRST = 64;
constexpr int GC_MODE_RECHECK = 128;

// Operations.
constexpr int GC_OP_FETCH = 1;
constexpr int GC_OP_RELEASE = 2;
constexpr int GC_PROFILE_QUERY = 1;
constexpr int GC_PROFILE_TEMPORARY = 16;
constexpr int GC_PROFILE_LASTING = 32;
constexpr int GC_PDICT_OPEN = 1;
constexpr int GC_PDICT_ADD = 2;
constexpr int GC_ALT_MAIN = 0;      // the main word list, in rounds until 704
constexpr int GC_ALT_PERSONAL = 1;  // the personal list: 703 when the word is there
constexpr int GC_ALT_COMMON = 2;    // the table of common misspellings
constexpr uint16_t GC_ALT_END = 1000;

extern "C" {
int32_t Ginit(uint8_t mode, GcInitBlock* init, GcUser* user);
// Checks the sentence at `offset` of `text`; `size` counts the bytes from
// `offset` on, its NUL included.
int32_t GCS(const char* text, int32_t size, int32_t mode, int32_t offset, int32_t* length,
            GcUser* user);
int32_t Gmessage(int32_t op, GcErrorRecord* error, GcMessageRecord* message, GcUser* user);
int32_t Gterm(uint8_t mode, uint8_t save, char* out, GcUser* user);
int32_t Gprofile(uint8_t type, uint8_t number, int32_t op, uint8_t* status, uint8_t ruleFile,
                 GcUser* user);
int32_t Gdesc(int32_t op, uint8_t type, uint8_t number, int32_t scope, GcRuleDesc** table,
              int32_t* count, uint8_t ruleFile, GcUser* user);
int32_t Gstats(int32_t op, GcUser* user);
int32_t Galternatives(const char* word, const char** texts, const uint16_t** offsets,
                      uint16_t* count, int32_t source, int32_t zero, GcUser* user);
int32_t Gpdict(int32_t op, GcPersonalDict* dict, GcUser* user);
}

// The nine calls as the client reaches them.
struct GcLibrary {
    decltype(&Ginit) init;
    decltype(&GCS) check;
    decltype(&Gmessage) message;
    decltype(&Gterm) term;
    decltype(&Gprofile) profile;
    decltype(&Gdesc) desc;
    decltype(&Gstats) stats;
    decltype(&Galternatives) alternatives;
    decltype(&Gpdict) pdict;
};

// The library's own calls.
const GcLibrary& gc_library();
