// Names of programs and commands that documentation writes as lowercase
// words (make, tar, help): the word stays in Latin letters where the text
// itself marks it as a name, and keeps its readings everywhere else.
#include <cctype>
#include <cstring>
#include <string_view>

#include "engine/pos/pos.h"
#include "engine/stages/token.h"
#include "engine/tok/tok.h"

namespace {

const char* const PROGRAM_NAME[] = {" nouc:::SOFTWARE: {%s}"};

bool letter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether text at p begins with word, case folded, and the word ends there.
bool word_at(const char* p, std::string_view word) {
    return strncasecmp(p, word.data(), word.size()) == 0 && !letter(p[word.size()]);
}

// Whether the word before text[at] is "the".
bool after_the(const char* text, int at) {
    int i = at;
    while (i > 0 && text[i - 1] == ' ')
        --i;
    return i != at && i >= 3 && (i == 3 || !letter(text[i - 4])) && word_at(text + i - 3, "the");
}

// Whether the text marks the word of length n at text[at] as a name: "the"
// before it and command or utility after it (the help command), or an option
// after it (tar -x, ls --all).
bool marked_as_name(const char* text, int at, int n) {
    const char* next = text + at + n;
    if (*next != ' ')
        return false;
    while (*next == ' ')
        ++next;
    if (next[0] == '-' && (letter(next[1]) || (next[1] == '-' && letter(next[2]))))
        return true;
    return after_the(text, at) && (word_at(next, "command") || word_at(next, "utility"));
}

// Whether a reading is one a name cannot stand for: an adjective, adverb,
// participle, determiner, number or function word (the new command, the
// following command, the specified command).
bool modifier_or_function(uint16_t code) {
    char name[POS_PREFIXED_NAME_SIZE];
    pos_name_prefixed(code, name);
    static constexpr const char* OTHER[] = {"ad", "av", "de", "nu", "pn", "ar", "pr",
                                            "cs", "cc", "au", "be", "ha", "do", "pt",
                                            "pi", "gt", "gi", "rt", "ri"};
    for (const char* o : OTHER)
        if (std::strncmp(name + 1, o, 2) == 0)
            return true;
    return false;
}

}  // namespace

int tok_program_name(const char* text, LookupRequest* context, TokenBuffer* tokens, int first) {
    const int at = context->start, n = context->firstLength;
    if (n < 2 || n > 12 || !marked_as_name(text, at, n))
        return 0;
    for (int i = 0; i < n; ++i)
        if (!std::islower(static_cast<unsigned char>(text[at + i])))
            return 0;
    for (int i = first; i < tok_count(tokens); ++i) {
        const TokenRecord& t = tokens->base[i];
        if (t.length != n || modifier_or_function(t.code))
            return 0;
    }
    tokens->used = uint32_t(first) * TOKEN_SIZE;
    return tok_make_entries(PROGRAM_NAME, 1, text, context, tokens, 6);
}
