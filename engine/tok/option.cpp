// Options, paths and placeholders of command documentation: an option (-f,
// --verbose, --color=WHEN, --color[=WHEN], --image=), a path (/etc/fstab,
// ~/.config, ./configure), a footnote marker (documentation[1]) and a name in
// brackets or braces ([options], {name}) are each one token that stays as
// written, and a
// placeholder in capitals with a plural marker (FILEs, SOURCE(s),
// DIRECTORY(ies)) is the placeholder itself, a plural noun, since Japanese
// writes no plural.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/tok/tok.h"

namespace {

const char* const NOUN[] = {" nouc:::: {%s}"};
// A path names a file, a document to the sense cues (write to a path 書き込む).
const char* const PATH[] = {" nouc:::DOCUMENT: {%s}"};
const char* const OPTION[] = {" nouc:::OPTION: {%s}"};
const char* const PLURAL[] = {" noup:::: {%s}"};
const char* const OPTION_NAME[] = {" namc:::: {%s}"};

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

// The length of an option's argument after its name: =VALUE, = alone (the
// option as a help line writes it before its value is given), [=VALUE] or
// =[VALUE] for an optional one; 0 for none or an unclosed bracket.
int argument_length(const char* p) {
    if (p[0] == '[' && p[1] == '=') {
        int n = 2 + value_length(p + 2);
        return p[n] == ']' && n > 2 ? n + 1 : 0;
    }
    if (p[0] != '=')
        return 0;
    if (p[1] == '[') {
        int n = 2 + value_length(p + 2);
        return p[n] == ']' && n > 2 ? n + 1 : 0;
    }
    return 1 + value_length(p + 1);
}

// Whether a word may begin at text[at]: the text's start, or after a blank,
// an opening bracket or a quote that opens (not the one closing X'01').
bool word_begins(const char* text, int at) {
    constexpr const char* kBefore = " \t\r\n([{";
    if (at == 0 || std::strchr(kBefore, text[at - 1]))
        return true;
    return std::strchr("\"'`", text[at - 1]) && (at == 1 || std::strchr(kBefore, text[at - 2]));
}

bool path_char(char c) {
    return alnum(c) || (c && std::strchr("/._-+~*@:", c));
}

// The length of a relative path whose last part is a file with its extension
// (debian/foo.install, doc/a.txt): words joined by slashes (and/or,
// create/list/extract, 1/2) are no path.
int relative_file_length(const char* text, int at) {
    const char* p = text + at;
    if (!alnum(p[0]))
        return 0;
    int n = 0, last = -1;
    while (path_char(p[n])) {
        if (p[n] == '/')
            last = n;
        ++n;
    }
    while (n > 0 && std::strchr(".,:;", p[n - 1]))
        --n;
    if (last < 0 || last + 1 >= n)
        return 0;
    const std::string_view file(p + last + 1, size_t(n - last - 1));
    const std::size_t dot = file.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= file.size() ||
        !std::isalpha(static_cast<unsigned char>(file[dot + 1])))
        return 0;
    const unsigned char end = static_cast<unsigned char>(p[n]);
    return end == 0 || std::isspace(end) || std::strchr(",.;:)]}\"'?!", end) ? n : 0;
}

// The length of a shell variable at p ($prefix, ${HOME}), 0 when none.
int variable_length(const char* p) {
    if (p[0] != '$')
        return 0;
    const bool braced = p[1] == '{';
    int n = braced ? 2 : 1;
    if (!(std::isalpha(static_cast<unsigned char>(p[n])) || p[n] == '_'))
        return 0;
    while (alnum(p[n]) || p[n] == '_')
        ++n;
    if (braced)
        return p[n] == '}' ? n + 1 : 0;
    return n;
}

}  // namespace

int tok_path_length(const char* text, int at) {
    if (!word_begins(text, at))
        return 0;
    const char* p = text + at;
    const int variable = variable_length(p);
    // A path below a variable's directory ($prefix/lib), and a hidden file or
    // a file's extension (.bashrc, .user-privileged, .conf) read as one name.
    int n = p[0] == '/'                                                     ? 1
            : p[0] == '~' && p[1] == '/'                                    ? 2
            : p[0] == '.' && p[1] == '/'                                    ? 2
            : p[0] == '.' && p[1] == '.' && p[2] == '/'                     ? 3
            : variable > 0 && p[variable] == '/'                            ? variable + 1
            : p[0] == '.' && std::isalpha(static_cast<unsigned char>(p[1])) ? 1
                                                                            : 0;
    if (n == 0)
        return relative_file_length(text, at);
    if (!(alnum(p[n]) || p[n] == '.' || p[n] == '_'))
        return 0;
    while (path_char(p[n]))
        ++n;
    // A path ends before the punctuation of its sentence.
    while (n > 0 && std::strchr(".,:;", p[n - 1]))
        --n;
    unsigned char end = static_cast<unsigned char>(p[n]);
    return end == 0 || std::isspace(end) || std::strchr(",.;:)]}\"'?!", end) ? n : 0;
}

int tok_marker_length(const char* text, int at) {
    const char* p = text + at;
    if (p[0] != '[' || at == 0 || !std::isalpha(static_cast<unsigned char>(p[-1])))
        return 0;
    int n = 1;
    while (n < 4 && std::isdigit(static_cast<unsigned char>(p[n])))
        ++n;
    if (n == 1 || p[n] != ']')
        return 0;
    const unsigned char end = static_cast<unsigned char>(p[n + 1]);
    return end == 0 || std::isspace(end) || std::strchr(",.;:)]}\"'?!", end) ? n + 1 : 0;
}

int tok_bracketed_name_length(const char* text, int at) {
    const char* p = text + at;
    const char closer = p[0] == '[' ? ']' : p[0] == '{' ? '}' : p[0] == '<' ? '>' : 0;
    if (!closer || !word_begins(text, at) || !std::isalpha(static_cast<unsigned char>(p[1])))
        return 0;
    // Angle brackets hold an address (<https://example.org/x>, <bug@gnu.org>)
    // as well as a name.
    const char* inner = closer == '>' ? "_.-:/@~%?=&+#" : "_.-";
    int n = 2;
    while (alnum(p[n]) || (p[n] && std::strchr(inner, p[n])))
        ++n;
    if (p[n] != closer)
        return 0;
    const unsigned char end = static_cast<unsigned char>(p[n + 1]);
    return end == 0 || std::isspace(end) || std::strchr(",.;:)]}\"'?!", end) ? n + 1 : 0;
}

int tok_read_marker(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    const int length = std::max(tok_marker_length(text, context->start),
                                tok_bracketed_name_length(text, context->start));
    if (length != context->firstLength)
        return 0;
    context->shortest = context->longest = context->firstLength;
    return tok_make_entries(NOUN, 1, text, context, tokens, 6);
}

namespace {

// The length of the option at p, tok_option_length's but wherever p stands;
// options joined by a slash (-o/--output) make one.
int option_at(const char* p) {
    if (p[0] != '-')
        return 0;
    int n = p[1] == '-' ? 2 : 1;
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
    n += argument_length(p + n);
    if (p[n] == '/' && p[n + 1] == '-') {
        const int next = option_at(p + n + 1);
        return next > 0 ? n + 1 + next : 0;
    }
    unsigned char end = static_cast<unsigned char>(p[n]);
    return end == 0 || std::isspace(end) || std::strchr(",.;:)]}\"'?!", end) ? n : 0;
}

}  // namespace

int tok_option_length(const char* text, int at) {
    return word_begins(text, at) ? option_at(text + at) : 0;
}

int tok_read_option(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    if (text[context->start] != '-' ||
        tok_option_length(text, context->start) != context->firstLength)
        return 0;
    context->shortest = context->longest = context->firstLength;
    return tok_make_entries(OPTION, 1, text, context, tokens, 6);
}

int tok_read_path(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    if (tok_path_length(text, context->start) != context->firstLength)
        return 0;
    context->shortest = context->longest = context->firstLength;
    return tok_make_entries(PATH, 1, text, context, tokens, 6);
}

int tok_read_placeholder(const char* text, LookupRequest* context, TokenBuffer* tokens, int first) {
    for (int i = first; i < tok_count(tokens); ++i)
        if (!(tokens->base[i].flags & TOKEN_ON_THE_FLY))
            return 0;  // the dictionaries know the word as written (AIDS, DNA)
    const char* word = text + context->start;
    const int n = context->firstLength;
    int caps = 0;
    while (caps < n && (std::isupper(static_cast<unsigned char>(word[caps])) || word[caps] == '_'))
        ++caps;
    std::string_view marker(word + caps, size_t(n - caps));
    const bool plural = marker == "s" || marker == "(s)" || marker == "(es)" || marker == "(ies)";
    if (caps < 2 || (!plural && !marker.empty()))
        return 0;
    // A placeholder names a thing with an English word (FILE, not IBM or
    // BBQ) and opens no sentence (NOTE: ...); an acronym with a plural
    // marker is the name without it (CDs: CD).
    std::string lower(word, size_t(caps));
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool named = caps >= 3 && tok_is_loan(lower);
    if (!plural && (!named || (context->tokenFlags & TOKEN_SENTENCE_START)))
        return 0;
    tokens->used = uint32_t(first) * TOKEN_SIZE;
    context->shortest = context->longest = uint16_t(n);
    const char* const* reading = named ? (plural ? PLURAL : NOUN) : OPTION_NAME;
    return tok_make_entries(reading, 1, text, context, tokens, 6,
                            std::string_view(word, size_t(caps)));
}
