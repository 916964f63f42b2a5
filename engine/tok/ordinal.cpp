// The ordinal of a letter that stands for a number (the nth line, the i-th
// element, the M'th field): the letter as written before 番目, as a modifier
// (n番目の) and as a noun (n番目); and a multiple written as a number and x
// (4x, 1.5x): the number before 倍.
#include <cctype>
#include <string>

#include "engine/tok/records.h"
#include "engine/tok/tok.h"

namespace {

// The modifier (X の) and the noun (X) of the word, raised as a dictionary's
// readings are.
int modifier_and_noun(const std::string& japanese, const char* text, LookupRequest* ctx,
                      TokenBuffer* tokens) {
    const std::string lines[] = {" adj::::O{" + japanese + "の}", "@nouc:::: {" + japanese + "}"};
    const char* const pointers[] = {lines[0].c_str(), lines[1].c_str()};
    const int before = tok_count(tokens);
    const int n = tok_make_entries(pointers, 2, text, ctx, tokens, 6);
    if (n > 0)
        tok_raise_prefix(tokens->base + before, n, 5);
    ctx->shortest = ctx->longest = int16_t(ctx->firstLength);
    return n;
}

// The length of the multiple at word (4x, 1.5x) within length bytes: the
// digits and their decimal point, or 0 when the word is none.
int multiple_digits(const char* word, int length) {
    int n = 0, points = 0;
    while (n < length - 1 && (std::isdigit(static_cast<unsigned char>(word[n])) ||
                              (word[n] == '.' && n > 0 && points++ == 0)))
        ++n;
    const bool digitLast = n > 0 && std::isdigit(static_cast<unsigned char>(word[n - 1]));
    return digitLast && n == length - 1 && word[n] == 'x' ? n : 0;
}

}  // namespace

int tok_read_letter_ordinal(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const char* word = text + ctx->start;
    const int length = ctx->firstLength;
    if (const int digits = multiple_digits(word, length); digits > 0)
        return modifier_and_noun(std::string(word, size_t(digits)) + "倍", text, ctx, tokens);
    if (length < 3 || !std::isalpha(static_cast<unsigned char>(word[0])))
        return 0;
    int suffix = 1;
    if (word[1] == '-' || word[1] == '\'')
        ++suffix;
    if (length != suffix + 2 || std::tolower(static_cast<unsigned char>(word[suffix])) != 't' ||
        std::tolower(static_cast<unsigned char>(word[suffix + 1])) != 'h')
        return 0;
    return modifier_and_noun(std::string(1, word[0]) + "番目", text, ctx, tokens);
}
