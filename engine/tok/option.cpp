// Options and placeholders of command documentation: an option (-f,
// --verbose, --color=WHEN) is one token that stays as written, and a
// placeholder in capitals with a plural marker (FILEs, SOURCE(s),
// DIRECTORY(ies)) is the placeholder itself, a plural noun, since Japanese
// writes no plural.
#include <cctype>
#include <cstring>
#include <string_view>

#include "engine/tok/tok.h"

namespace {

const char* const OPTION[] = {" nouc:::: {%s}"};
const char* const PLACEHOLDER[] = {" noup:::: {%s}"};

bool alnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Whether the word at p (case folded) is an option's head noun.
bool option_noun(const char* p) {
    for (std::string_view w : {"option", "flag", "switch"})
        if (strncasecmp(p, w.data(), w.size()) == 0 &&
            !std::isalpha(static_cast<unsigned char>(p[w.size()])))
            return true;
    return false;
}

// The length of an option's value after '=' (letters, digits and _ . : / -,
// no final period).
int value_length(const char* p) {
    int n = 0;
    while (alnum(p[n]) || (p[n] && std::strchr("_.:/-", p[n])))
        ++n;
    while (n > 0 && p[n - 1] == '.')
        --n;
    return n;
}

}  // namespace

int tok_option_length(const char* text, int at) {
    if (at > 0 && !std::strchr(" \t\r\n([{\"'`", text[at - 1]))
        return 0;
    const char* p = text + at;
    int n = p[1] == '-' ? 2 : 1;
    if (p[0] != '-')
        return 0;
    if (std::isdigit(static_cast<unsigned char>(p[n]))) {
        // A digit after one hyphen is a negative number unless an option's
        // noun follows (the -0 option).
        while (std::isdigit(static_cast<unsigned char>(p[n])))
            ++n;
        return n == 2 && p[n] == ' ' && option_noun(p + n + 1) ? n : 0;
    }
    if (!std::isalpha(static_cast<unsigned char>(p[n])))
        return 0;
    while (alnum(p[n]) || (p[n] == '-' && alnum(p[n + 1])) || p[n] == '_')
        ++n;
    if (p[n] == '=' && value_length(p + n + 1) > 0)
        n += 1 + value_length(p + n + 1);
    unsigned char end = static_cast<unsigned char>(p[n]);
    return end == 0 || std::isspace(end) || std::strchr(",.;:)]}\"'?!", end) ? n : 0;
}

int tok_read_option(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    if (text[context->start] != '-' ||
        tok_option_length(text, context->start) != context->firstLength)
        return 0;
    context->shortest = context->longest = context->firstLength;
    return tok_make_entries(OPTION, 1, text, context, tokens, 6);
}

int tok_read_placeholder(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    const char* word = text + context->start;
    const int n = context->firstLength;
    int caps = 0;
    while (caps < n && (std::isupper(static_cast<unsigned char>(word[caps])) || word[caps] == '_'))
        ++caps;
    if (caps < 2 || caps == n)
        return 0;
    std::string_view marker(word + caps, size_t(n - caps));
    if (marker != "s" && marker != "(s)" && marker != "(es)" && marker != "(ies)")
        return 0;
    context->shortest = context->longest = uint16_t(n);
    return tok_make_entries(PLACEHOLDER, 1, text, context, tokens, 6,
                            std::string_view(word, size_t(caps)));
}
