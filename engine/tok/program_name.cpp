// Names of programs and commands that documentation writes as lowercase
// words (make, tar, help, less): the word stays in Latin letters where the
// text itself marks it as a name, and keeps its readings everywhere else.
#include <cctype>
#include <cstring>
#include <string_view>

#include "dict/lookup/token.h"
#include "dict/pos/pos.h"
#include "dict/records/recstore.h"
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

// The word before text[at], its first byte at *start ("" after a comma).
std::string_view word_before(const char* text, int at, int* start) {
    int i = at;
    while (i > 0 && text[i - 1] == ' ')
        --i;
    const int end = i;
    while (i > 0 && letter(text[i - 1]))
        --i;
    *start = i;
    return {text + i, std::size_t(end - i)};
}

// Whether the word before text[at] is word.
bool after_word(const char* text, int at, std::string_view word) {
    int start;
    const std::string_view w = word_before(text, at, &start);
    return w.size() == word.size() && strncasecmp(w.data(), word.data(), w.size()) == 0;
}

// Whether a comma comes right before text[at] (In fact, make is ...).
bool after_comma(const char* text, int at) {
    int i = at;
    while (i > 0 && text[i - 1] == ' ')
        --i;
    return i > 0 && text[i - 1] == ',';
}

bool after_the(const char* text, int at) {
    return after_word(text, at, "the");
}

// Whether a determiner comes before text[at] (the default -n value, this
// force -f flag): the word is then a noun that the option and its noun
// follow, not a program.
bool after_determiner(const char* text, int at) {
    for (std::string_view w : {"the", "this", "that", "these", "those", "a", "an", "each", "every",
                               "any", "its", "their", "same"})
        if (after_word(text, at, w))
            return true;
    return false;
}

// Whether an adjective that compares with what follows "to" comes before
// text[at] (similar to more, identical to less): what it compares with is a
// thing, so a comparative there is a name.
bool after_compared_to(const char* text, int at) {
    int start;
    if (!after_word(text, at, "to"))
        return false;
    word_before(text, at, &start);
    for (std::string_view w : {"similar", "identical", "equivalent", "compared"})
        if (after_word(text, start, w))
            return true;
    return false;
}

// Whether a punctuation mark or the end of the text comes right after text.
bool before_punctuation(const char* next) {
    while (*next == ' ')
        ++next;
    return *next == '\0' || std::strchr(",.;:)", *next) != nullptr;
}

// Whether a verb that takes a program as its object, or with, comes before
// text[at] (use make, run less, with make): none of them takes a bare verb.
bool after_program_verb(const char* text, int at) {
    for (std::string_view w : {"use", "uses", "using", "run", "runs", "running", "with"})
        if (after_word(text, at, w))
            return true;
    return false;
}

// Whether the word at text[at] is a verb whose object is an option (use -J,
// specify -f) or comes after please or to, which make it a verb (please
// use -J instead, to pass -v): no program name before its option.
bool option_verb(const char* text, int at) {
    for (std::string_view w : {"use", "specify", "pass", "add", "give", "try", "omit", "see"})
        if (word_at(text + at, w))
            return true;
    return after_word(text, at, "please") || after_word(text, at, "to");
}

// Whether the option at p is followed by to (override -G to re-enable it):
// the word before the option is then a verb with its purpose, not a program.
bool option_then_to(const char* p) {
    while (*p && *p != ' ')
        ++p;
    while (*p == ' ')
        ++p;
    return word_at(p, "to");
}

// Whether a reading of the word of length n is a finite verb of a singular
// subject or a past (implies, required): a program's name is neither, so
// before an option it is the verb that takes it (This option implies -t).
bool finite_verb_form(const TokenBuffer* tokens, int first, int n) {
    for (int i = first; i < tok_count(tokens); ++i) {
        char name[POS_PREFIXED_NAME_SIZE];
        pos_name_prefixed(tokens->base[i].code, name);
        const std::string_view code(name + 1);
        if (tokens->base[i].length == n && code.size() == 4 && code[0] == 'v' &&
            (code[1] == 't' || code[1] == 'i') && (code[3] == 's' || code[3] == 'c'))
            return true;
    }
    return false;
}

// Whether the text marks the word of length n at text[at] as a name: "the"
// before it and command or utility after it (the help command), an option
// after it (tar -x, ls --all) unless it is a verb taking the option (finite:
// a finite verb form) or comes after a determiner, or the
// project's name before it, the word singular and no of-phrase after it (GNU
// tar, not the GNU version of rm nor GNU tools).
bool marked_as_name(const char* text, int at, int n, bool finite, bool singular) {
    const char* next = text + at + n;
    while (*next == ' ')
        ++next;
    if (at >= 4 && std::strncmp(text + at - 4, "GNU ", 4) == 0 &&
        (at == 4 || !letter(text[at - 5])) && !word_at(next, "of") && singular)
        return true;
    if (next == text + at + n)
        return false;
    if (next[0] == '-' && (letter(next[1]) || (next[1] == '-' && letter(next[2]))))
        return !finite && !option_verb(text, at) && !after_determiner(text, at) &&
               !option_then_to(next);
    return after_the(text, at) && (word_at(next, "command") || word_at(next, "utility"));
}

// Whether a reading is one a name cannot stand for: an adjective, adverb,
// participle, determiner, number or function word (the new command, the
// following command, the specified command; if, when, than, which or its
// before an option).
bool modifier_or_function(uint16_t code) {
    char name[POS_PREFIXED_NAME_SIZE];
    pos_name_prefixed(code, name);
    static constexpr const char* OTHER[] = {"ad", "av", "de", "nu", "pn", "ar", "pr", "cs", "cc",
                                            "ci", "co", "cm", "wh", "rp", "rd", "pa", "bt", "au",
                                            "be", "ha", "do", "pt", "pi", "gt", "gi", "rt", "ri"};
    for (const char* o : OTHER)
        if (std::strncmp(name + 1, o, 2) == 0)
            return true;
    return false;
}

bool lowercase(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::islower(static_cast<unsigned char>(p[i])))
            return false;
    return true;
}

// Whether the readings from index first on, all of the word's n bytes, are
// nouns or verbs a name can stand for and none is a term of a user
// dictionary (the GNU project).
bool names_only(const TokenBuffer* tokens, int first, int n) {
    for (int i = first; i < tok_count(tokens); ++i) {
        const TokenRecord& t = tokens->base[i];
        if (t.length != n || modifier_or_function(t.code) || (t.kind & DIC_KIND_USER))
            return false;
    }
    return true;
}

// Whether the readings are an adjective and an adverb, or with adverbOptional
// an adjective alone, and nothing else (Less, More; apt): a word that only
// describes cannot be a sentence's subject.
bool describes_only(const TokenBuffer* tokens, int first, int n, bool adverbOptional = false) {
    bool adverb = adverbOptional, adjective = false;
    for (int i = first; i < tok_count(tokens); ++i) {
        char name[POS_PREFIXED_NAME_SIZE];
        pos_name_prefixed(tokens->base[i].code, name);
        if (tokens->base[i].length != n)
            return false;
        if (std::strncmp(name + 1, "av", 2) == 0)
            adverb = true;
        else if (std::strncmp(name + 1, "adj", 3) == 0)
            adjective = true;
        else
            return false;
    }
    return adverb && adjective;
}

// Whether a verb that agrees with a singular subject follows: does, has, or
// is before an indefinite article (Less does not read ..., Less is a program).
bool before_singular_verb(const char* next) {
    if (*next != ' ')
        return false;
    while (*next == ' ')
        ++next;
    if (word_at(next, "does") || word_at(next, "has"))
        return true;
    if (!word_at(next, "is"))
        return false;
    next += 2;
    while (*next == ' ')
        ++next;
    return word_at(next, "a") || word_at(next, "an");
}

// Whether the text is a statement that ends in a full stop: one that opens
// with a lowercase word then opens with a name (curl is a tool.), where a
// fragment, a question, an exclamation or a dictionary's example need not
// begin with a capital.
bool punctuated(const char* text) {
    int end = int(std::strlen(text));
    while (end > 0 && std::strchr(" \t\r\n\"')]", text[end - 1]))
        --end;
    return end > 1 && text[end - 1] == '.' && text[end - 2] != '.';
}

// Whether an auxiliary of a singular subject follows (make is, make can).
bool before_auxiliary(const char* next) {
    if (*next != ' ')
        return false;
    while (*next == ' ')
        ++next;
    for (std::string_view w : {"is", "was", "does", "has", "can", "will", "may", "must"})
        if (word_at(next, w))
            return true;
    return false;
}

// Whether a finite verb of a singular subject follows: an auxiliary or a
// verb in -s (curl is, grep searches).
bool before_finite_verb(const char* next) {
    if (before_auxiliary(next))
        return true;
    while (*next == ' ')
        ++next;
    int n = 0;
    while (std::islower(static_cast<unsigned char>(next[n])))
        ++n;
    return n > 2 && next[n - 1] == 's' && next[n - 2] != 's' && !letter(next[n]);
}

// Whether no reading is a plural noun or an inflected verb: a name is a
// singular noun or a verb's base form (curl, not areas or played).
bool singular_or_base(const TokenBuffer* tokens, int first) {
    for (int i = first; i < tok_count(tokens); ++i) {
        char name[POS_PREFIXED_NAME_SIZE];
        pos_name_prefixed(tokens->base[i].code, name);
        const std::string_view code(name + 1);
        if (!(code.starts_with("nou") && code != "noup") && code != "it1" && code != "vt1p" &&
            code != "ii1" && code != "vi1p")
            return false;
    }
    return true;
}

// Whether every reading is a verb's base form (make, not use's noun): such a
// word cannot be a subject or an object, so where one stands it is a name.
bool base_verbs_only(const TokenBuffer* tokens, int first, int n) {
    for (int i = first; i < tok_count(tokens); ++i) {
        char name[POS_PREFIXED_NAME_SIZE];
        pos_name_prefixed(tokens->base[i].code, name);
        const std::string_view code(name + 1);
        const bool verb = code.size() >= 3 && (code[1] == 't' || code[1] == 'i') &&
                          (code[0] == 'i' || (code[0] == 'v' && code.back() == 'p'));
        if (tokens->base[i].length != n || !verb)
            return false;
    }
    return tok_count(tokens) > first;
}

}  // namespace

int tok_program_name(const char* text, LookupRequest* context, TokenBuffer* tokens, int first) {
    const int at = context->start, n = context->firstLength;
    if (n < 2 || n > 12 || !lowercase(text + at + 1, n - 1))
        return 0;
    const bool opening = context->tokenFlags & TOKEN_SENTENCE_START;
    const bool capital = std::isupper(static_cast<unsigned char>(text[at])) != 0;
    const char* next = text + at + n;
    // A base verb cannot be the subject of an auxiliary (make is, make can).
    bool named = (opening || after_comma(text, at)) && before_auxiliary(next) &&
                 base_verbs_only(tokens, first, n);
    if (capital) {
        named =
            named || (opening && before_singular_verb(next) && describes_only(tokens, first, n));
    } else {
        named = named ||
                (after_compared_to(text, at) && before_punctuation(next) &&
                 describes_only(tokens, first, n)) ||
                (opening && punctuated(text) && before_auxiliary(next) &&
                 describes_only(tokens, first, n, true)) ||
                (names_only(tokens, first, n) &&
                 (marked_as_name(text, at, n, finite_verb_form(tokens, first, n),
                                 singular_or_base(tokens, first)) ||
                  (after_program_verb(text, at) && base_verbs_only(tokens, first, n)) ||
                  (opening && punctuated(text) && before_finite_verb(next) &&
                   singular_or_base(tokens, first))));
    }
    if (!named)
        return 0;
    tokens->used = uint32_t(first) * TOKEN_SIZE;
    return tok_make_entries(PROGRAM_NAME, 1, text, context, tokens, 6);
}
