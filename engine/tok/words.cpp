// Readers of hyphenated and slashed words, and the on-the-fly entries they
// make for a hyphen standing alone and for a slashed word read as a noun.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dict/lookup/lexical.h"
#include "dict/pos/pos.h"
#include "engine/stages/services.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"
#include "platform/status.h"

namespace {

const char* const HYPHEN_ENTRIES[] = {"Xhyp:::: {-}", "Xnto:::: {-}", " nouc:::: {-}"};

bool is_lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Looks the text up at start over at least length bytes (up to end), with
// option bit value 8 as given: the number of records or a status.
int look_up(const char* text, LookupRequest* ctx, TokenBuffer* tokens, int start, int length,
            int end, bool fallback) {
    LookupRequest r = *ctx;
    r.start = int16_t(start);
    r.firstLength = uint16_t(length);
    r.end = uint16_t(end);
    r.lookupFlags = fallback ? r.lookupFlags : r.lookupFlags & ~LOOKUP_FALLBACK;
    int n = dic_lookup_at(text, &r, tokens);
    ctx->shortest = r.shortest;
    ctx->longest = r.longest;
    return n;
}

// Whether the hyphen at start stands alone as a word of the sentence (If FILE
// is -, read standard input; Specify - for standard output): the name that
// commands give standard input or output, a noun beside its readings as a
// hyphen. A dash between two phrases is followed by a blank and a capital.
bool names_a_stream(const char* text, int start, int end) {
    if (start == 0 || text[start - 1] != ' ')
        return false;
    const int next = start + 1 < end ? text[start + 1] : 0;
    return next == 0 || next == ',' || next == '.' || next == ')' ||
           (next == ' ' && start + 2 < end &&
            std::islower(static_cast<unsigned char>(text[start + 2])));
}

int hyphen_entries(const char* text, LookupRequest* ctx, TokenBuffer* tokens, int start) {
    LookupRequest r = *ctx;
    r.start = int16_t(start);
    r.firstLength = 1;
    const int count = names_a_stream(text, start, ctx->end) ? 3 : 2;
    return tok_make_entries(HYPHEN_ENTRIES, count, text, &r, tokens, 4);
}

// The spaced or the joined form of the word followed by the rest of the
// stretch, looked up with special expressions off. offsets: the form's byte
// offsets of the blanks put in for kept hyphens (their readings come back one
// byte shorter per blank they cover).
int look_up_form(const char* text, LookupRequest* ctx, TokenBuffer* tokens, const std::string& form,
                 int firstLength, const std::vector<int>& inserted, bool fallback) {
    int pos = ctx->start, after = pos + ctx->firstLength;
    thread_local std::string scratch;
    scratch.assign(form);
    scratch.append(text + after, size_t(ctx->end > after ? ctx->end - after : 0));
    EngineState& state = eng_state();
    uint32_t savedOptions = state.optionWord;
    state.optionWord &= ~OPT_SPECIAL_EXPRESSIONS;
    int from = tok_count(tokens);
    int n = look_up(scratch.c_str(), ctx, tokens, 0, firstLength, int(scratch.size()), fallback);
    state.optionWord = savedOptions;
    for (int k = from; n > 0 && k < tok_count(tokens); ++k) {
        TokenRecord* t = tokens->base + k;
        int cut = 0;
        for (int offset : inserted)
            cut += offset < t->length;
        t->start = uint16_t(pos);
        t->length = uint16_t(t->length - cut);
    }
    return n;
}

// Whether a reading from index from on is a noun.
bool has_noun(const TokenBuffer* tokens, int from) {
    char name[POS_NAME_SIZE];
    for (int k = from; k < tok_count(tokens); ++k)
        if (std::strncmp(pos_name(tokens->base[k].code >> 4, name), "no", 2) == 0)
            return true;
    return false;
}

// The noun readings of a hyphenated word's spaced form that span the word
// (command-line, a modifier to the dictionary, read as command line on the
// command-line): the number appended; the word's lengths are kept.
int spaced_noun(const char* text, LookupRequest* ctx, TokenBuffer* tokens,
                const std::string& spaced, int length, const std::vector<int>& inserted) {
    const int16_t shortest = ctx->shortest, longest = ctx->longest;
    const int from = tok_count(tokens);
    int n = look_up_form(text, ctx, tokens, spaced, length, inserted, false);
    ctx->shortest = shortest;
    ctx->longest = longest;
    if (n < 0)
        return n;
    int kept = from;
    char name[POS_NAME_SIZE];
    for (int k = from; k < tok_count(tokens); ++k) {
        const TokenRecord& t = tokens->base[k];
        if (t.length == length && std::strncmp(pos_name(t.code >> 4, name), "no", 2) == 0)
            tokens->base[kept++] = t;
    }
    tokens->used = uint32_t(kept) * TOKEN_SIZE;
    return kept - from;
}

// Whether the word is digits, one hyphen and lowercase letters (64-bit).
bool counted_shape(const char* word, int length) {
    int i = 0;
    while (i < length && std::isdigit(static_cast<unsigned char>(word[i])))
        ++i;
    if (i == 0 || i + 1 >= length || word[i] != '-')
        return false;
    while (++i < length)
        if (!std::islower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

// The word that completes a hanging hyphen (the 32- of "32- or 64-bit", the
// upper- of "upper- and lower-case"): after blanks, commas, and or to and
// other hanging words, the next word with a hyphen inside; its part from
// that hyphen on. When that word, after a joining word, has no hyphen, the
// noun after it may be shared (control- or blank characters:
// control-characters): "-" and that noun, with the word between. An empty
// completion when none follows.
struct Completion {
    std::string text;
    std::string_view between, noun;  // of a shared noun
};
Completion hanging_completion(const char* text, int after, int end) {
    static const char* const JOINS[] = {"and", "or", "to", "nor"};
    int i = after;
    bool joined = false;
    while (i < end) {
        while (i < end && (text[i] == ' ' || text[i] == ','))
            ++i;
        int from = i;
        while (i < end && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-'))
            ++i;
        std::string_view word(text + from, size_t(i - from));
        if (word.empty())
            return {};
        bool join = false;
        for (const char* j : JOINS)
            join = join || word == j;
        joined = joined || join;
        if (join || (word.size() > 1 && word.back() == '-' && word.find('-') == word.size() - 1))
            continue;
        std::size_t hyphen = word.find('-');
        if (hyphen == std::string_view::npos && joined && i < end && text[i] == ' ') {
            from = ++i;
            while (i < end && std::islower(static_cast<unsigned char>(text[i])))
                ++i;
            const std::string_view noun(text + from, size_t(i - from));
            if (noun.empty() ||
                (i < end && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-')))
                return {};
            return {"-" + std::string(noun), word, noun};
        }
        if (hyphen == 0 || hyphen == std::string_view::npos || hyphen + 1 == word.size())
            return {};
        return {std::string(word.substr(hyphen)), {}, {}};
    }
    return {};
}

// Readings of a hanging hyphen's word: those of the word completed by the
// part of the word that ends the series that span all of it (32- as 32-bit,
// 32ビットの), placed on the word as written.
int hanging_hyphen(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int pos = ctx->start, length = ctx->firstLength;
    const Completion completion = hanging_completion(text, pos + length, ctx->end);
    // A shared noun is one after a word the dictionary knows (not the name
    // of user- and groupname which).
    if (completion.text.empty() ||
        (!completion.noun.empty() && (!tok_has_reading(completion.between, ctx, tokens, -1) ||
                                      !tok_has_reading(completion.noun, ctx, tokens, 4))))
        return 0;
    const std::string completed = std::string(text + pos, size_t(length - 1)) + completion.text;
    LookupRequest r = *ctx;
    r.start = 0;
    r.firstLength = uint16_t(completed.size());
    r.end = uint16_t(completed.size());
    const int from = tok_count(tokens);
    int n = tok_read_hyphen(completed.c_str(), &r, tokens);
    if (n < 0)
        return n;
    int kept = from;
    for (int k = from; k < tok_count(tokens); ++k)
        if (tokens->base[k].length == completed.size())
            tokens->base[kept++] = tokens->base[k];
    tokens->used = uint32_t(kept) * TOKEN_SIZE;
    tok_set_start(tokens->base + from, kept - from, pos);
    tok_set_length(tokens->base + from, kept - from, length);
    ctx->firstLength = uint16_t(length);
    ctx->shortest = ctx->longest = int16_t(length);
    return kept - from;
}

}  // namespace

int tok_read_hyphen(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int pos = ctx->start, length = ctx->firstLength;
    const char* word = text + pos;
    const uint32_t optionWord = eng_state().optionWord;
    if (word[0] == '-') {
        int n = look_up(text, ctx, tokens, pos, length, ctx->end, false);
        if (n != 0)
            return n;
        int run = 0;
        while (run < length && word[run] == '-')
            ++run;
        if (run >= 2) {
            n = look_up(text, ctx, tokens, pos, run, ctx->end, false);
            if (n != 0) {
                ctx->firstLength = uint16_t(run);
                return n;
            }
        }
        ctx->firstLength = 1;
        ctx->shortest = ctx->longest = 1;
        return hyphen_entries(text, ctx, tokens, pos);
    }

    // The spaced form has a blank for each joining hyphen, the joined form
    // nothing; a hyphen before a digit is kept in both when unknown words get
    // default entries.
    std::string spaced, joined;
    std::vector<int> inserted;
    int joins = 0, firstWord = -1;
    for (int i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (is_lead_byte(c) && i + 1 < length) {
            spaced.append(word + i, 2);
            joined.append(word + i, 2);
            ++i;
            continue;
        }
        auto next = static_cast<unsigned char>(i + 1 < length ? word[i + 1] : 0);
        bool joining =
            c == '-' && next && next != '-' && !std::strchr(")]}", next) && !std::isspace(next);
        if (!joining) {
            spaced += char(c);
            joined += char(c);
            continue;
        }
        ++joins;
        if (firstWord < 0)
            firstWord = int(spaced.size());
        spaced += ' ';
        if ((optionWord & OPT_DEFAULT_ENTRIES) && std::isdigit(next)) {
            inserted.push_back(int(spaced.size()) - 1);
            spaced += '-';
            joined += '-';
            --joins;
        }
    }
    if (firstWord < 0)
        return length > 1 && word[length - 1] == '-' && word[length - 2] != '-'
                   ? hanging_hyphen(text, ctx, tokens)
                   : 0;

    int from = tok_count(tokens);
    int n = look_up(text, ctx, tokens, pos, length, ctx->end, false);
    if (n < 0)
        return n;
    if (!(ctx->lookupFlags & LOOKUP_FALLBACK) && ctx->longest < length)
        return 0;
    // A number joined to the noun it counts (64-bit) is one modifier: its
    // parts alone would offer the hyphen as a dash or a range, which a
    // coordination (32-bit or 64-bit) then reads across.
    if (n == 0 && (optionWord & OPT_DEFAULT_ENTRIES) && counted_shape(word, length)) {
        int m = tok_compound_entries(text, ctx, tokens);
        if (m != 0) {
            ctx->shortest = ctx->longest = int16_t(length);
            return m;
        }
    }
    if (n == 0) {
        n = look_up_form(text, ctx, tokens, spaced, firstWord, inserted, true);
        if (n < 0)
            return n;
        int m = look_up_form(text, ctx, tokens, joined, int(joined.size()), {}, false);
        if (m < 0)
            return m;
        for (int k = tok_count(tokens) - m; k < tok_count(tokens); ++k)
            tokens->base[k].length = uint16_t(tokens->base[k].length + joins);
        int shortest = 0, longest = 0;
        for (int k = from; k < tok_count(tokens); ++k) {
            int l = tokens->base[k].length;
            if (shortest == 0 || l < shortest)
                shortest = l;
            if (l > longest)
                longest = l;
        }
        ctx->shortest = int16_t(shortest);
        ctx->longest = int16_t(longest);
    }
    if (n > 0 && joins == 1 && !has_noun(tokens, from)) {
        int m = spaced_noun(text, ctx, tokens, spaced, length, inserted);
        if (m < 0)
            return m;
    }
    if ((ctx->lookupFlags & LOOKUP_FALLBACK) && (optionWord & OPT_DEFAULT_ENTRIES) &&
        ctx->longest < length) {
        int m = tok_compound_entries(text, ctx, tokens);
        if (m == 0)
            m = tok_contraction_part(text, ctx, tokens);
        if (m < 0)
            return m;
    }
    int shortest = 0;
    for (int k = from; k < tok_count(tokens); ++k)
        if (shortest == 0 || tokens->base[k].length < shortest)
            shortest = tokens->base[k].length;
    if (shortest < length) {
        if (shortest > 0 && word[shortest] == '-') {
            int m = hyphen_entries(text, ctx, tokens, pos + shortest);
            if (m < 0)
                return m;
            ctx->firstLength = uint16_t(shortest + 1);
        } else {
            ctx->firstLength = uint16_t(shortest > 0 ? shortest : length);
        }
    }
    return tok_count(tokens) - from;
}

namespace {

// The Japanese of the slashed word at the context read as one noun, or ""
// when it is no pair of nouns: a word inside a longer slashed run
// (Create/list/extract) is none, and a last part that opens a compound the
// dictionary knows with the words after it (access/modification times) is
// read on its own, so that the compound keeps its Japanese.
std::string pair_reading(const char* text, const LookupRequest* ctx, TokenBuffer* tokens,
                         int length) {
    const int pos = ctx->start;
    if (pos > 0 && text[pos - 1] == '/')
        return {};
    const std::string_view word(text + pos, size_t(length));
    std::string pair = tok_slash_pair_noun(word, ctx, tokens);
    if (pair.empty() || pos + length >= ctx->end || text[pos + length] != ' ')
        return pair;
    const int last = pos + int(word.rfind('/')) + 1;
    LookupRequest r = *ctx;
    const uint32_t used = tokens->used;
    const int n = look_up(text, &r, tokens, last, pos + length - last, ctx->end, false);
    tokens->used = used;
    return n > 0 && r.longest > pos + length - last ? std::string() : pair;
}

}  // namespace

int tok_read_slash(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int pos = ctx->start, length = ctx->firstLength;
    const char* word = text + pos;
    int slash = -1;
    for (int i = 0; i < length && slash < 0; ++i) {
        if (is_lead_byte(static_cast<unsigned char>(word[i])))
            ++i;
        else if (word[i] == '/')
            slash = i;
    }
    if (slash < 0)
        return 0;
    if (slash == 0) {
        ctx->firstLength = 1;
        return look_up(text, ctx, tokens, pos, 1, ctx->end, true);
    }
    int from = tok_count(tokens);
    int n = look_up(text, ctx, tokens, pos, slash, ctx->end, false);
    if (n < 0)
        return n;
    if (n == 0) {
        bool fallback =
            (ctx->lookupFlags & LOOKUP_FALLBACK) && (eng_state().optionWord & OPT_DEFAULT_ENTRIES);
        ctx->firstLength = uint16_t(slash);
        if (!fallback)
            return 0;
        n = tok_unknown_entries(text, ctx, tokens);
        if (n < 0)
            return n;
        ctx->shortest = ctx->longest = int16_t(slash);
    }
    if (ctx->longest < length) {
        // Words joined by slashes that are all nouns make one noun of their
        // Japanese, as usual as a word's own reading; any other slashed word
        // is a noun as written, a last resort.
        static const char* const NOUN[] = {"=nouc:::: {%s}"};
        static const char* const PAIR[] = {" nouc:::: {%s}"};
        LookupRequest whole = *ctx;
        whole.firstLength = uint16_t(length);
        const std::string pair = pair_reading(text, ctx, tokens, length);
        int m = tok_make_entries(pair.empty() ? NOUN : PAIR, 1, text, &whole, tokens, 6, pair);
        if (m < 0)
            return m;
        // Verbs joined by slashes that open a sentence, as a command's summary
        // does, share their object (Add/remove users: ユーザーを追加/削除する).
        static const char* const VERBS[] = {" it1::::X{%sする} [ON]{を}",
                                            " vt1p::::X{%sする} [ON]{を}"};
        const bool opens = (ctx->tokenFlags & TOKEN_SENTENCE_START) != 0;
        const std::string verbs =
            !opens ? std::string()
                   : tok_slash_verbs(std::string_view(word, size_t(length)), ctx, tokens);
        m = verbs.empty() ? 0 : tok_make_entries(VERBS, 2, text, &whole, tokens, 6, verbs);
        if (m < 0)
            return m;
    }
    ctx->firstLength = uint16_t(slash);
    return tok_count(tokens) - from;
}
