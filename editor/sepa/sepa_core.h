// The sentence separator shared by the editors' import and the server: it
// rewrites a block of lines (each line an indent character '0' + columns, its
// text and LF) into units "K S text LF", one per sentence, heading, list
// opener or tabular fragment.
//
// K is the unit's kind: ' ' a sentence, 'T' a heading or the first unit after
// one, 'L' a list opener, 'C' any unit once patent claims have begun; 'i',
// 't' and 'l' are the blank, T and L kinds of a unit left untranslated.
// S is its separation: ' ' it follows the previous unit within a line, 'P'
// it begins a line, 'S' it follows a TAB, a wide gap or a list opener.
//
// A rule set says where the programs differ: which language the separator
// leaves verbatim, the full-stop test and the company-mark exception. The
// state that carries from one call to the next belongs to the caller.
#pragma once

#include <cstdint>

// Character classes (one per single-byte or double-byte character).
enum SepaClass : int {
    SC_END = 0,  // NUL, LF
    SC_BLANK = 1,
    SC_TAB = 2,
    SC_DIGIT = 3,
    SC_UPPER = 4,
    SC_LOWER = 5,
    SC_COMMA = 6,
    SC_PERIOD = 7,
    SC_APOSTROPHE = 8,
    SC_BACKQUOTE = 9,
    SC_QUOTE = 10,
    SC_DASH = 15,    // - = _
    SC_MARK = 16,    // # * +
    SC_SYMBOL = 17,  // $ % & /
    SC_STOP = 18,    // ! : ; ?
    SC_OTHER = 19,
    SC_OPEN = 20,   // ( [ { <  (20-23)
    SC_CLOSE = 24,  // ) ] } >  (24-27)
    SC_WIDE_SPACE = 41,
    SC_WIDE_DIGIT = 42,
    SC_WIDE_UPPER = 43,
    SC_WIDE_LOWER = 44,
    SC_HIRAGANA = 45,
    SC_KATAKANA = 46,
    SC_KANJI = 47,
    SC_WIDE_COMMA = 48,   // 、 ，
    SC_WIDE_PERIOD = 49,  // ．
    SC_WIDE_QUOTE = 50,   // ‘ “ ’ ” (50-53)
    SC_WIDE_DASH = 54,
    SC_MIDDLE_DOT = 55,
    SC_LIST_SYMBOL = 56,
    SC_WIDE_STOP = 58,  // 。 ： ； ？ ！
    SC_WIDE_OTHER = 59,
    SC_WIDE_OPEN = 63,   // （ 〔 ［ ｛ 〈 《 「 『 【 (63-71)
    SC_WIDE_CLOSE = 83,  // their partners (83-91)
    SC_LINK_OPEN = 101,  // "\["
    SC_LINK_BRACE_OPEN = 102,
    SC_LINK_CLOSE = 103,  // "\]"
    SC_LINK_BRACE_CLOSE = 104,
    SC_LINK_BAR = 105,
    SC_LINK_END = 106,  // "\[" that begins a whole "\[</A>\]"
    SC_LINK_OTHER = 109,
};

// The class of the character at `p` and its length in bytes (1 or 2; 0 at
// the NUL). A lead byte before the NUL stands alone as class 59.
int sepa_char_class(const char* p, int* bytes);

// Bits of a line's classification.
constexpr int SEPA_NO_LETTERS = 1;  // symbols and digits only
constexpr int SEPA_ENGLISH = 2;
constexpr int SEPA_ENGLISH_MIXED = 4;  // English with other characters
constexpr int SEPA_JAPANESE = 8;       // Japanese without Latin letters
constexpr int SEPA_HEADING = 16;

// Classifies the line `text` (without its indent character, up to LF or NUL).
int sepa_classify_line(const char* text);

struct SepaRules {
    // Whether the full stop that ends `word` (n bytes, the stop included)
    // ends the sentence; `next` is the class of the first character after
    // the one blank that follows it (SC_END at the end of the text).
    bool (*endsSentence)(const char* word, int n, int next);
    bool translatesEnglish;  // false: English and symbol lines stay verbatim
    bool companyMark;        // "(株)" at a line start opens no list
};

constexpr int SEPA_MAX_WORDS = 20;
constexpr int SEPA_WORD_POOL = 1023;

// The user's separator words: a unit is cut before each word, or after it
// when its after-flag is set.
struct SepaWords {
    int count;
    uint16_t offset[SEPA_MAX_WORDS];  // of the NUL-terminated word in the pool
    bool after[SEPA_MAX_WORDS];
    char pool[SEPA_WORD_POOL];
};

struct SepaState {
    bool patent;        // the claim rule applies
    bool inClaims;      // a claim opener was met: every later unit is 'C'
    bool listContext;   // the previous line opened a list
    bool carryHeading;  // the first unit of the next call follows a heading
    SepaWords words;
};

void sepa_reset(SepaState& state);

// When `text` after its first character begins with "%define sepaword%",
// replaces the words with those of the following lines and returns true.
bool sepa_define_words(SepaWords& words, const char* text);

// The length in bytes of the list opener at the start of `line` (0: none);
// the line ends at LF or NUL.
int sepa_opener_length(const SepaRules& rules, const SepaState& state, const char* line);

// Separates `text` into `out` (`room` bytes, always NUL-terminated when room
// is positive). Returns 0, or 1 when the output filled up: the units written
// so far stand and the rest of the text is not written.
int sepa_split(const SepaRules& rules, SepaState& state, const char* text, char* out, int room);

// The in-place form both programs offer: a "%define sepaword%" directive
// replaces the words and empties the text (length 0, result 0); otherwise the
// units of `text` (read up to its NUL or `size` bytes) replace it, cut behind
// the last whole unit that fits `size` bytes with the NUL, and `length` is
// their length with the NUL. Returns 0, 1 when units were cut off, or -1000
// when no work area could be had (the text unchanged).
int sepa_format(const SepaRules& rules, SepaState& state, char* text, int size, int* length);
