// Word correspondence: when a client gives back a sentence whose source or
// translation it changed, the engine's text of each side is aligned with the
// client's, token by token, so that the engine's word spans can be carried
// over to the client's texts. English is compared word by word, Japanese
// character by character.
#pragma once

#include <cstdint>
#include <vector>

struct CorrToken {
    int16_t start, length;
};

// Tokens of a text: blanks and tabs skipped, "<$...>" tags whole, words by
// the side's rule, runs of "-,;:" where no word starts, and trailing ".?!"
// split from the last token. At most capacity - 3 tokens, the last then
// taking the rest of the text, followed by the end pair (text length, 0).
// The number of tokens (the end pair not counted).
int corr_tokens_en(const char* text, CorrToken* out, int capacity);
int corr_tokens_ja(const char* text, CorrToken* out, int capacity);
// Length of a number at text: digits, with ',' or '.' taken only when a
// digit follows.
int corr_number_length(const char* text);
// 0 when the tokens are equal (same length and bytes), 1 otherwise.
int corr_same_token(const char* a, const char* b, int lengthA, int lengthB);

// One cell of the alignment table: cost (0..16383) in the low 14 bits and
// the direction in the top two: 0 diagonal (matched), CORR_UP an engine
// token left out, CORR_LEFT a client token left out.
constexpr uint16_t CORR_UP = 0x8000;
constexpr uint16_t CORR_LEFT = 0x4000;
constexpr uint16_t CORR_COST_MAX = 16383;
uint16_t corr_cost(uint16_t diagonal, uint16_t upper, uint16_t left, const char* engineToken,
                   int engineLength, const char* clientToken, int clientLength);

// The alignment of two token lists: for each engine token the client token
// it matched, -1 when none.
struct CorrAlignment {
    std::vector<CorrToken> engine, client;
    std::vector<int> partner;
    int clientTextLength = 0;
};
// Tokenizes both texts (japanese: the Japanese twin) and aligns them: 0, or
// -1 when the table cannot be had.
int corr_align(const char* engine, const char* client, bool japanese, CorrAlignment& out);
// The client range [*first, *end) a byte of the engine text corresponds to:
// its partner token's byte, or, in a token without partner, the range
// between the client tokens of the nearest matched neighbours. 1 for a
// matched byte, 0 for one in an unmatched run.
int corr_map_position(const CorrAlignment& a, int position, int* first, int* end);

// Kinds of a correspondence entry.
constexpr int CORR_SAME = 0;     // the word's tokens all matched
constexpr int CORR_NONE = 1;     // no counterpart in the client's text
constexpr int CORR_CHANGED = 2;  // a changed range of the client's text

struct CorrEntry {
    int16_t engineStart;
    int16_t kind;
    int16_t clientStart;
    int16_t clientLength;
};
// Aligns one side and maps each of the engine's word spans (count of them,
// in text order) onto the client's text: entries[i] for words[i]. Two words
// in one changed range: the first takes it, the others have no counterpart.
// The number of entries, or -1.
struct CorrSpan {
    int16_t start, length;
};
int corr_align_side(const char* engine, const char* client, bool japanese, const CorrSpan* words,
                    int count, CorrEntry* entries);
