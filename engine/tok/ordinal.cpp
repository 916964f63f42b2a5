// The ordinal of a letter that stands for a number (the nth line, the i-th
// element, the M'th field): the letter as written before 番目, as a modifier
// (n番目の) and as a noun (n番目).
#include <cctype>
#include <string>

#include "engine/tok/records.h"
#include "engine/tok/tok.h"

int tok_read_letter_ordinal(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const char* word = text + ctx->start;
    const int length = ctx->firstLength;
    if (length < 3 || !std::isalpha(static_cast<unsigned char>(word[0])))
        return 0;
    int suffix = 1;
    if (word[1] == '-' || word[1] == '\'')
        ++suffix;
    if (length != suffix + 2 || std::tolower(static_cast<unsigned char>(word[suffix])) != 't' ||
        std::tolower(static_cast<unsigned char>(word[suffix + 1])) != 'h')
        return 0;
    const std::string ordinal = std::string(1, word[0]) + "番目";
    const std::string lines[] = {" adj::::O{" + ordinal + "の}", "@nouc:::: {" + ordinal + "}"};
    const char* const pointers[] = {lines[0].c_str(), lines[1].c_str()};
    const int before = tok_count(tokens);
    const int n = tok_make_entries(pointers, 2, text, ctx, tokens, 6);
    if (n > 0)
        tok_raise_prefix(tokens->base + before, n, 5);
    ctx->shortest = ctx->longest = int16_t(length);
    return n;
}
