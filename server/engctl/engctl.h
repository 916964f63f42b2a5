// Engine control: the engine's plain-function interface. It starts the
// engine from a program folder (the data files under root/sys, loaded by
// engine/run's eng_load in the engine's order) and stops it, renders the
// version text, translates a text (segmentation, translation units, their
// alternatives and output), keeps the mode the client set, and hands the
// word-level, state and dictionary operations to the modules that do them.
// One engine per process. Translating, searching and changing the
// dictionaries need a started engine (-1000 otherwise); the calls on the
// current sentence need a translation (-4004 otherwise).
#pragma once

#include <cstdint>
#include <string>

#include "server/units/units.h"

constexpr int ENG_PATH_MAX = 260;         // a data path with its NUL
constexpr int ENG_VERSION_LENGTH = 18;    // "SW" stamp "-D" stamp "-R" stamp
constexpr int ENG_SEARCH_WORD_MAX = 255;  // bytes of the word eng_search_unreg hands out

// Request kinds of a translation.
constexpr int ENG_KIND_PLAIN = 0;
constexpr int ENG_KIND_SENTENCE = 1;  // analysis word bit 1
constexpr int ENG_KIND_ITEM = 2;      // as 1, and a leading item label stays untranslated
constexpr int ENG_KIND_CLAIM = 3;     // a patent claim
constexpr int ENG_KIND_PASS = 4;      // the source passes through untranslated

// The mode letters as the mode string sets them: bytes 0-4 C O I D K (0 or
// 1), byte 5 the learning bits (W 1, P 2), byte 6 always 0, byte 7 bit 0 N.
struct EngModeRecord {
    uint8_t bytes[8];
};

// The values engine control keeps, for its callers and tests to read.
struct EngControlValues {
    bool loaded = false;
    // The data paths built from the root: the system-dictionary stem
    // (root\sys\sys), the code-name table (stem + ".ft"), the rule stem
    // (root\sys\rules) and the output substitution table (root\sys\chdb.tbl).
    std::string systemStem, codeNames, ruleStem, substTable;
    EngModeRecord mode{};
    uint32_t unitFlags = 8;    // the analysis word: 8, bit 1 with C (kinds 1 and 2 add it too)
    uint32_t unitOptions = 1;  // K 1, O 2, I 4, D 8 (D: the polite style)
    uint8_t learnFlags = 0;    // W 1, P 2
    int defaultCaseMode = 0;   // 2 with C
    bool learn = false;        // SetLearn
    bool canLearn = false;     // set by a word's part-of-speech list
    int technicalShare = -1;   // sys/texttype.txt's threshold; -1: none
};
const EngControlValues& eng_control();

// --- Start-up and shut-down ----------------------------------------------
// Starts the engine from the program folder root (Shift-JIS, either
// separator, one trailing separator allowed): the paths, the start-up values
// (option word 0x7F, mode "K", S off, the disambiguation's tuning values),
// the dictionaries bound to the look-up, then eng_load. 0; -1001 for a
// missing or empty root, one that is not Shift-JIS or too long for the data
// paths; the load's status, the engine then being stopped, so eng_init may
// be called again. A started engine is stopped first.
int eng_init(const char* root);
// Stops the engine: the sentence is forgotten, the candidate pool freed and
// eng_unload called, which also closes the user and learning dictionaries.
// Harmless when stopped.
void eng_term();

// The version text, ENG_VERSION_LENGTH characters and a NUL, into out: the
// build stamp, the system dictionary's date and the rule table's date.
void eng_version(char* out);
// The 4-letter stamp of a date text ("00-02-29 19:23:50" gives "ACTK", ""
// gives "AAAA") into out (5 bytes with the NUL).
void eng_version_stamp(const char* text, char* out);

// --- Mode ------------------------------------------------------------------
// Applies the mode string (letters C O I D K W P N S T; every other
// character is ignored; an empty string turns every option off): the
// learning bits, the default case mode, the unit options and flags, the S
// switch, the document's text type (T technical, else general); the look-up
// caches are emptied, unless only the text type changed. 0.
int eng_set_mode(const char* mode);

// --- Text type ---------------------------------------------------------------
// The text type of the document a caller translates, the user's setting: in a
// technical one (documentation) a sentence that opens with a bare verb and
// has its stop says what is done; in a general one it stays a command. With
// the automatic setting the caller judges the document's sentences with
// eng_judge_text and adds the mode letter T when it is technical.
constexpr int ENG_TEXT_GENERAL = 0;
constexpr int ENG_TEXT_TECHNICAL = 1;
constexpr int ENG_TEXT_AUTOMATIC = 2;
// The percentage (0..100) of count sentences (Shift-JIS, NUL-terminated,
// null ones skipped) that are technical: the engine finds one technical (a
// term of the term dictionary, a word only documentation writes) or it holds
// an option (-l, --time), a placeholder (<file>, FILE) or a path. Each is
// analysed, so the current sentence is forgotten. -1 when there is none or the
// engine is not started.
int eng_technical_share(const char* const* sentences, int count);
// ENG_TEXT_TECHNICAL when that share reaches the threshold of the program
// folder's sys/texttype.txt ("technical-share N"), else ENG_TEXT_GENERAL (also
// when the file is missing or holds no threshold).
int eng_judge_text(const char* const* sentences, int count);
// The setting resolved for a document: technical or general as given, the
// judgement of its sentences when automatic.
int eng_text_type(int setting, const char* const* sentences, int count);

// --- Translation -------------------------------------------------------------
// The server's time-out of one request (its default, 30 s), which engine
// control turns into the engine's deadline (engine/stages/services.h) for
// each translation; a stage that meets it ends with -3000 and the unit keeps
// its source. 0 or less: no deadline. Kept across starts.
constexpr int ENG_TIME_OUT_DEFAULT = 30000;
void eng_set_time_out(int milliseconds);
int eng_time_out();

// The InfoBlock of the client's tagged phrases, and where their phrase
// positions are written: ENG_INFO_BYTES bytes.
constexpr int ENG_INFO_BYTES = 200;

// Translates text (NUL-terminated Shift-JIS) for the request kind and writes
// the root's output into out (room bytes, NUL included); info holds the
// client's tagged phrases and receives their source positions, info2 their
// positions in the output (either may be null: no phrases, nothing written).
// 0 or a status: -4000 when the output does not fit room; a stage's failure,
// the source then standing as the translation.
int eng_translate_simple(int kind, const char* text, int room, char* out, unsigned char* info,
                         unsigned char* info2);
// Translates text with up to maxAlternatives alternatives (at most 10) and
// copies their texts, NUL-separated, into out while they fit in *room bytes;
// *room becomes the bytes written. The number of alternatives copied, or a
// status.
int eng_translate(int kind, int maxAlternatives, const char* text, int* room, char* out,
                  unsigned char* info);
// Segments text, builds its units and translates the root with up to
// maxAlternatives alternatives: the number of alternatives or a status;
// -1001 without info (pass an InfoBlock whose count is 0 for none).
int eng_translate_text(const char* text, int kind, int maxAlternatives, unsigned char* info);
// Selects alternative index of the current sentence's root: 0; -4004 without
// a translation; -1001 for an index outside the alternatives.
int eng_set_tran(int index);
// The root's output into out (room bytes): 0, -4004 without a translation,
// -4000 when it does not fit.
int eng_get_trn_txt(int room, char* out);

// --- Sentence state ------------------------------------------------------------
// Writes the state image of the current sentence into state (room bytes) and
// the phrase positions into info and info2: the image's length, -4004
// without a translation, -1002 when room is too small.
int eng_get_info(unsigned char* state, int room, unsigned char* info, unsigned char* info2);
// Rebuilds the sentence from a state image (stateLength bytes) and writes the
// phrase positions: 0; -4003 (nothing kept) when the image is not one of
// source. When the client's translation differs from the rebuilt one, the
// words are carried over to it by the word correspondence (server/wordcorr):
// a word without counterpart keeps an empty span; -1012 when the words
// cannot be mapped. A damaged image is refused with its status and nothing
// kept.
int eng_set_info(const char* source, const char* translation, const unsigned char* state,
                 int stateLength, unsigned char* info, unsigned char* info2);

// --- Words of the current sentence -----------------------------------------------
// Word numbers count the spans of all units in unit order. Positions are
// bytes of the whole text (side 0) or of the whole translation (side 1).
// The 44-byte word-link record of the word at a position of the root: the
// word's span or a status (-4004 without a translation, -1012 no word
// there); on failure the record's first two 16-bit fields are 0.
int eng_get_equiv(int side, int position, unsigned char* out);
// The candidate equivalents of the word into out (*length bytes, set to the
// bytes written), the current one first: their number or a status. With
// flags 0 only the candidates whose part of speech agrees with the word's
// are listed. The can-learn flag is set.
int eng_get_word(int word, int* length, char* out, int flags);
// Chooses candidate `choice` of the word's last list (0: no change), learned
// when the learn flag is set, and the word is made again from it: 0 or a
// status.
int eng_set_word(int word, int choice);
// The part-of-speech candidates of the word into out (*length bytes, set to
// the bytes written): their number; the can-learn flag is set.
int eng_get_hinshi(int word, int* length, char* out);
// Records candidate `choice` of the word's last part-of-speech list (learned
// when the learn flag is set) and translates the sentence again: 0 or a
// status.
int eng_set_hinshi(int word, int choice);
// The working text, the root's output and both sides' word spans for the
// word correspondence (see unit_source_text): the number of words or a
// status.
int eng_source_text(const char** source, const char** translation, UnitWordSpan* sourceWords,
                    UnitWordSpan* translationWords);
// Rebuilds the root's result to the client's source and translation from
// count word pairs and writes the phrase positions: 0 or a status (-4004
// without a translation, -1001 without a text).
int eng_target_text(int count, const char* source, const char* translation,
                    const UnitWordSpan* sourceWords, const UnitWordSpan* translationWords,
                    unsigned char* info, unsigned char* info2);

// --- Learning --------------------------------------------------------------------
int eng_can_learn();
int eng_set_learn(int flag);          // 1
int eng_del_learn(const char* word);  // forgets the word's learned entries; 1
int eng_learn_dic_ready();            // 1 when a learning dictionary is open

// --- Dictionaries ------------------------------------------------------------------
// One entry of a parsed dictionary list: kind 0 system, 1 writable user
// dictionary, 2 user dictionary, 3 user dictionary that must have the
// current format, 4 learning dictionary; then its path.
constexpr int ENG_DICT_LIST_MAX = 12;
constexpr int ENG_DICT_PATH_BYTES = 256;
struct EngDictEntry {
    int16_t kind;
    char path[ENG_DICT_PATH_BYTES];
};
// Closes the user and learning dictionaries and opens the entries in order
// (a user dictionary placed before the system entry takes precedence over
// it). 0, or -4020 - n when entry n fails (the entries before it stay open);
// a user dictionary of the older format fails only as kind 3. -1001 for a
// count outside 1..12.
int eng_set_dict_list(int count, const EngDictEntry* entries);
// Opens the program folder's technical-term dictionary (sys\terms, a user
// dictionary of the current format, read-only) before the system dictionary,
// so that its senses of computing words win: the status of eng_set_dict_list.
int eng_use_terms();
// The kind of dictionary file path names, by its extension (letter case
// ignored): 1 a system dictionary (.dkp .dky .dbs), 2 or 5 a user dictionary
// or one of the older format (.udc .dir), 4 a learning dictionary (.ldc),
// either of the last two for .key, else 0.
int eng_get_dic_kind(const char* path);
// The number of the dictionary a record-kind code stands for; the bits above
// the low 16 pass through.
int eng_dict_number(int code);
// Reloads the code-name table from path; the table in use stays when the new
// one cannot be loaded (its status is returned).
int eng_chg_sys_ft(const char* path);
int eng_get_user_dic_fd();  // -1
// Empties the look-up caches: 0.
int eng_clear_cache();

// The next word from *position on that no dictionary knows, in text (when
// given, it is segmented first; null continues the last text): 1 with
// *position and *length set to it and the word (cut to 255 bytes) in buffer
// (256 bytes), 0 when none (position and length 0), or a status.
int eng_search_unreg(const char* text, int* position, int* length, char* buffer);
