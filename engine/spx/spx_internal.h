// Shared by the recogniser's entry, its lexer, its keyword table and the
// generated parser: the semantic value, the token kinds and the state of one
// recognition.
#pragma once

#include <cstdint>
#include <string>

// The value of every token and grammar symbol: how many tokens it covers and
// its text (a number's rendering, a name as written, a keyword's rendering).
struct SpxValue {
    int count = 0;
    std::string text;
};

#include "engine/spx/grammar.hpp"  // generated: the token kinds SPX_AFTER ...

// The most tokens one expression may span, and the longest text a value holds.
constexpr int SPX_MAX_TOKENS = 256;
constexpr int SPX_TEXT_LIMIT = 1027;

// The first token read, when it is a reading of its own.
struct SpxFirstToken {
    enum State { Undecided, None, Present } state = Undecided;
    int length = 0;
    int category = 0;
    std::string text;
    uint16_t flags = 0;
};

// One recognition: the text, the scan position, the tokens read.
struct SpxScan {
    const char* text = nullptr;
    int pos = 0;
    bool atUnitStart = false;
    int count = 0;
    int ends[SPX_MAX_TOKENS] = {};
    uint16_t flags[SPX_MAX_TOKENS] = {};
    SpxFirstToken first;
    SpxValue accepted;  // the expression, once the parser accepted one
};

extern SpxScan g_spxScan;
// The category set by the last reduction that sets one; kept across calls.
extern int g_spxCategory;

// Starts a scan of text.
void spx_scan_start(const char* text, bool atUnitStart);
// Whether the lexer reads a first token in the scan's text (blanks skipped):
// where it reads none, no expression begins. The token read is the lexer's
// first.
bool spx_scan_can_begin();
// The next token of the scan: its kind (0 at the end of input) and value.
int spx_yylex(SpxValue* value);
int spx_yyparse();
void spx_yyerror(const char* message);

// Looks a keyword up at text: its kind (0 none), length and rendering.
int spx_keyword(const char* text, int* length, const char** rendering);
int spx_keyword_count();

// A number at text (the token's kind, 0 none), with its length, text and
// token flags; first tells that no token was read before it.
int spx_number(const char* text, bool first, bool atUnitStart, int* length, std::string* out,
               uint16_t* flags);

// The first-token category of a token kind, 0 when it has none.
int spx_first_category(int kind);

// True for NUL, blanks, controls, DEL and the punctuation, quote and bracket
// characters that end a word.
bool spx_is_delimiter(char c);

// printf into a text of at most SPX_TEXT_LIMIT bytes, cut at a character
// boundary.
std::string spx_format(const char* format, ...) __attribute__((format(printf, 1, 2)));
