// tok_analyse: the scan over a unit's text. Words begin after blanks and
// openers (the word-start table), end at blanks and at what the separator
// table accepts, and are read by the readers or the dictionary look-up;
// between words the separator table takes punctuation. Every piece's
// readings go into the token buffer in order of their start.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "dict/lookup/lexical.h"
#include "dict/pos/pos.h"
#include "engine/stages/services.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"
#include "platform/status.h"

namespace {

// Character classes.
constexpr uint8_t BLANK = 0x01, JOINER = 0x02, STOP = 0x04, QUOTE = 0x08, OPENER = 0x10,
                  CLOSER = 0x20, SYMBOL = 0x40, ALNUM = 0x80;
constexpr uint8_t DELIMITER = BLANK | JOINER | STOP | QUOTE | OPENER | CLOSER;

uint8_t char_class(unsigned char c) {
    if (c <= 0x20 || c == 0x7F)
        return BLANK;
    if (c >= 0x80)
        return 0;
    if (std::isalnum(c))
        return ALNUM;
    switch (c) {
        case ',':
        case '-':
        case '/':
        case '\\':
            return JOINER;
        case '!':
        case '.':
        case ':':
        case ';':
        case '?':
        case '|':
            return STOP;
        case '"':
        case '\'':
        case '`':
            return QUOTE;
        case '(':
        case '[':
        case '{':
            return OPENER;
        case ')':
        case ']':
        case '}':
            return CLOSER;
        default:
            return SYMBOL;
    }
}

bool is_delimiter(unsigned char c) {
    return char_class(c) & DELIMITER;
}
bool is_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
bool is_s(char c) {
    return c == 's' || c == 'S';
}
bool is_single_quote(char c) {
    return c == '\'' || c == '`';
}

// The typographic quotes of typeset text in Shift-JIS: 0x81 then 0x65 left
// single, 0x66 right single, 0x67 left double, 0x68 right double.
constexpr char TYPO_LEFT_SINGLE = 0x65, TYPO_RIGHT_SINGLE = 0x66, TYPO_LEFT_DOUBLE = 0x67,
               TYPO_RIGHT_DOUBLE = 0x68;
bool is_typographic(const char* p, char mark) {
    return static_cast<unsigned char>(p[0]) == 0x81 && p[1] == mark;
}

int run_of(const char* p, char c) {
    int n = 0;
    while (p[n] == c)
        ++n;
    return n;
}

constexpr uint16_t QUOTE_OPEN_SINGLE = 0x0001;

enum class Action { None, LookUp, Contracted };

struct Separator {
    int length;  // 0: no row matches
    Action action;
    uint16_t clears;
};

// Whether the word before text[at] is "let" (Let's go).
bool after_let(const char* text, int at) {
    if (at < 3 || (at > 3 && !is_delimiter(static_cast<unsigned char>(text[at - 4]))))
        return false;
    for (int i = 0; i < 3; ++i)
        if (utl_tolower(static_cast<unsigned char>(text[at - 3 + i])) != "let"[i])
            return false;
    return true;
}

// The first row of the separator table that accepts text[i].
Separator separator_at(const char* text, int i, uint16_t quote) {
    const char* p = text + i;
    const auto u = [](char c) { return static_cast<unsigned char>(c); };
    if (p[0] == '"' && is_delimiter(u(p[1])))
        return {1, Action::None, 0};
    if ((p[0] == '\'' || p[0] == '`') && p[1] == p[0] && is_delimiter(u(p[2])))
        return {2, Action::None, 0};
    if (is_single_quote(p[0]) && is_delimiter(u(p[1])) && (quote & QUOTE_OPEN_SINGLE))
        return {1, Action::None, QUOTE_OPEN_SINGLE};
    if (is_typographic(p, TYPO_RIGHT_DOUBLE) && (is_delimiter(u(p[2])) || is_lead(u(p[2]))))
        return {2, Action::None, 0};
    if (is_typographic(p, TYPO_RIGHT_SINGLE) && (is_delimiter(u(p[2])) || is_lead(u(p[2]))) &&
        (quote & QUOTE_OPEN_SINGLE))
        return {2, Action::None, QUOTE_OPEN_SINGLE};
    if ((char_class(u(p[0])) & CLOSER) && is_delimiter(u(p[1])))
        return {1, Action::LookUp, 0};
    if (p[0] == '-' && p[1] == '-')
        return {run_of(p, '-'), Action::LookUp, 0};
    // A colon between a letter or digit and a letter joins one name
    // (user:group, ps:image).
    if (p[0] == ':' && i > 0 && std::isalnum(u(p[-1])) && std::isalpha(u(p[1])))
        return {0, Action::None, 0};
    if (p[0] == ':' || p[0] == ';')
        return {1, Action::LookUp, 0};
    if (p[0] == '?' || p[0] == '!') {
        int n = 0;
        while (p[n] == '?' || p[n] == '!')
            ++n;
        return {n, Action::LookUp, 0};
    }
    if (p[0] == '.') {
        uint8_t next = char_class(u(p[1]));
        if (p[1] == 0 || (next & (BLANK | QUOTE | CLOSER)))
            return {1, Action::LookUp, 0};
        int n = run_of(p, '.');
        if (n >= 3)
            return {n, Action::LookUp, 0};
    }
    if (p[0] == ',' && !std::isalnum(u(p[1])))
        return {1, Action::LookUp, 0};
    const int mark = tok_apostrophe(p);
    if (mark > 0 && is_s(p[mark]) && is_delimiter(u(p[mark + 1])))
        return {mark + 1, Action::Contracted, 0};
    if (mark > 0 && i > 0 && is_s(p[-1]) && is_delimiter(u(p[mark])) &&
        !(quote & QUOTE_OPEN_SINGLE))
        return {mark, Action::None, 0};
    return {0, Action::None, 0};
}

// The length of a plural marker, (s) or (es), that ends a word of two or
// more lower-case letters of the given length; 0 when there is none.
int word_plural_marker(const char* word, int length) {
    for (std::string_view marker : {"(s)", "(es)"}) {
        int base = length - int(marker.size());
        if (base < 2 || std::string_view(word + base, marker.size()) != marker)
            continue;
        for (int i = 0; i < base; ++i)
            if (!std::islower(static_cast<unsigned char>(word[i])))
                return 0;
        return int(marker.size());
    }
    return 0;
}

struct WordStart {
    int length;  // 0: no row matches
    uint16_t quote;
    uint16_t flags;
    bool fallback;  // option bit value 8 during the opener's look-up
};

WordStart word_start_at(const char* p) {
    if (p[0] == '"')
        return {1, 0, TOKEN_SENTENCE_START, false};
    if ((p[0] == '\'' || p[0] == '`') && p[1] == p[0])
        return {2, 0, TOKEN_SENTENCE_START, false};
    if (is_single_quote(p[0]))
        return {1, QUOTE_OPEN_SINGLE, TOKEN_SENTENCE_START, false};
    if (is_typographic(p, TYPO_LEFT_DOUBLE))
        return {2, 0, TOKEN_SENTENCE_START, false};
    if (is_typographic(p, TYPO_LEFT_SINGLE))
        return {2, QUOTE_OPEN_SINGLE, TOKEN_SENTENCE_START, false};
    // A prefix in brackets belongs to the word it opens ((re)start).
    if ((char_class(static_cast<unsigned char>(p[0])) & OPENER) &&
        tok_optional_prefix_length(p) == 0)
        return {1, 0, 0, true};
    if (p[0] == '-' && p[1] == '-')
        return {run_of(p, '-'), 0, 0, true};
    return {0, 0, 0, false};
}

// Length of the word at pos: a run of five or more equal punctuation bytes,
// or the bytes up to a blank or a character a separator row accepts there
// (brackets opened inside the word may close inside it).
int word_length(const char* text, int pos, uint16_t quote) {
    const char* p = text + pos;
    auto c0 = static_cast<unsigned char>(p[0]);
    if (c0 && !std::isalnum(c0) && !is_lead(c0) && p[1] == p[0]) {
        int n = run_of(p, p[0]);
        if (n >= 5)
            return n;
    }
    int depth[3] = {0, 0, 0};
    int i = 0;
    while (p[i]) {
        auto c = static_cast<unsigned char>(p[i]);
        if (is_lead(c)) {
            if (separator_at(text, pos + i, quote).length > 0)
                break;
            i += p[i + 1] ? 2 : 1;
            continue;
        }
        if (char_class(c) & BLANK)
            break;
        if (i > 0 && tok_marker_length(text, pos + i) > 0)
            break;
        const char* open = std::strchr("([{", c);
        const char* close = std::strchr(")]}", c);
        if (open) {
            ++depth[open - "([{"];
        } else if (close && depth[close - ")]}"] > 0) {
            --depth[close - ")]}"];
        } else if (separator_at(text, pos + i, quote).length > 0) {
            break;
        }
        ++i;
    }
    return i;
}

// The length of a word kept as written that begins at text[at] (an option,
// a path, a footnote marker, a bracketed name), 0 when none begins there.
int kept_length(const char* text, int at) {
    return std::max({tok_option_length(text, at), tok_path_length(text, at),
                     tok_marker_length(text, at), tok_bracketed_name_length(text, at)});
}

// A list marker opening a help line (- Display the version, : Print this
// help page): one dash or colon followed by a blank. The word after it opens
// the sentence as if the marker were absent.
bool is_list_marker(const char* word, int length) {
    return length == 1 && std::strchr("-:", word[0]) != nullptr && word[0] != 0 &&
           (word[1] == ' ' || word[1] == '\t');
}

// Whether a sentence ends before the word at or after the blanks at pos: a
// full stop, question or exclamation mark after a lower-case letter or a
// digit, then a blank, then a capital. A word in lower case there is read as
// inside the sentence, not as a command name opening one; a period after a
// capital may belong to the word (API., U.S.) and is not counted.
bool sentence_ended_before(const char* text, int pos) {
    int i = pos;
    while (i > 0 && (text[i - 1] == ' ' || text[i - 1] == '\t'))
        --i;
    int j = pos;
    while (text[j] == ' ' || text[j] == '\t')
        ++j;
    return i < j && i > 1 && std::isupper(static_cast<unsigned char>(text[j])) &&
           std::strchr(".?!", text[i - 1]) != nullptr &&
           (std::islower(static_cast<unsigned char>(text[i - 2])) ||
            std::isdigit(static_cast<unsigned char>(text[i - 2]))) &&
           (i < 3 || text[i - 3] != '.');
}

class Scan {
public:
    Scan(const char* text, void* buffer, int size, uint32_t options)
        : text_(text), options_(options) {
        tokens_ = {static_cast<TokenRecord*>(buffer), uint32_t(size) / TOKEN_SIZE * TOKEN_SIZE, 0};
    }
    int run(int* start, int* end, int sentenceStart);

private:
    int next_word();
    int read_word();
    int possessives(int first);
    int final_period(int first);
    int marked_plural(int first, int marker);
    void mark_punctuation(int first);
    void adjust(int first);
    int separators();
    int contracted(int length);
    int look_up(int length, int end) {
        ctx_.firstLength = uint16_t(length);
        ctx_.end = uint16_t(end);
        return dic_lookup_at(text_, &ctx_, &tokens_);
    }
    int count() const { return tok_count(&tokens_); }
    TokenRecord* at(int i) { return tokens_.base + i; }

    const char* text_;
    uint32_t options_;
    TokenBuffer tokens_{};
    LookupRequest ctx_{};
    int stretchEnd_ = 0;
    uint16_t quote_ = 0;
};

int Scan::run(int* start, int* end, int sentenceStart) {
    dic_new_sentence();
    int length = int(std::strlen(text_));
    stretchEnd_ = *end < length ? *end : length;
    ctx_ = LookupRequest{int16_t(*start),
                         uint16_t(stretchEnd_),
                         0,
                         uint16_t(sentenceStart ? TOKEN_SENTENCE_START : 0),
                         options_,
                         0,
                         0};
    dic_reset_match_spans();
    while (ctx_.start < stretchEnd_) {
        int roundStart = ctx_.start;
        ctx_.firstLength = 0;
        ctx_.shortest = ctx_.longest = 0;
        ctx_.end = uint16_t(stretchEnd_);
        int st = next_word();
        if (st < 0)
            return st;
        if (text_[ctx_.start] == 0 || ctx_.start >= stretchEnd_)
            break;
        if (ctx_.firstLength == 0)
            ctx_.firstLength = 1;
        int first = count();
        int n = read_word();
        if (n < 0)
            return n;
        if (n == 0) {
            *start = ctx_.start;
            *end = ctx_.firstLength;
            return 0;
        }
        if ((st = possessives(first)) < 0 || (st = final_period(first)) < 0)
            return st;
        mark_punctuation(first);
        adjust(first);
        const char* word = text_ + ctx_.start;
        const bool opensNext =
            (ctx_.tokenFlags & TOKEN_SENTENCE_START) && is_list_marker(word, ctx_.firstLength);
        bool byLongest =
            !(eng_state().optionWord & OPT_DEFAULT_ENTRIES) && ctx_.firstLength < ctx_.longest;
        ctx_.start = int16_t(ctx_.start + (byLongest ? ctx_.longest : ctx_.firstLength));
        ctx_.lookupFlags = options_;
        ctx_.tokenFlags = opensNext ? TOKEN_SENTENCE_START : 0;
        ctx_.firstLength = 0;
        ctx_.shortest = ctx_.longest = 0;
        ctx_.end = uint16_t(stretchEnd_);
        if ((st = separators()) < 0)
            return st;
        if (sentence_ended_before(text_, ctx_.start))
            ctx_.tokenFlags |= TOKEN_SENTENCE_START;
        if (ctx_.start == roundStart)
            return ST_SYNTAX;
    }
    int total = count();
    if (total > 0) {
        *start = *end = 0;
    } else {
        *start = ctx_.start;
        *end = 0;
    }
    return total;
}

// Skips blanks and takes openers up to the start of the next word; sets the
// word's length.
int Scan::next_word() {
    for (;;) {
        if (eng_segment_token(text_, &ctx_))
            return 0;
        const char* p = text_ + ctx_.start;
        if (*p == 0 || ctx_.start >= stretchEnd_)
            return 0;
        if (std::isspace(static_cast<unsigned char>(*p))) {
            ++ctx_.start;
            continue;
        }
        if (eqv_clip_to_chosen(&ctx_, 0) == 0) {
            WordStart w = kept_length(text_, ctx_.start) > 0 ? WordStart{} : word_start_at(p);
            if (w.length > 0) {
                uint32_t saved = ctx_.lookupFlags;
                ctx_.lookupFlags = w.fallback ? saved | LOOKUP_FALLBACK : saved & ~LOOKUP_FALLBACK;
                int n = look_up(w.length, stretchEnd_);
                ctx_.lookupFlags = saved;
                if (n < 0)
                    return n;
                quote_ |= w.quote;
                ctx_.tokenFlags |= w.flags;
                int advance = w.length > ctx_.shortest ? w.length : ctx_.shortest;
                if (!(eng_state().optionWord & OPT_DEFAULT_ENTRIES) && advance < ctx_.longest)
                    advance = ctx_.longest;
                ctx_.start = int16_t(ctx_.start + advance);
                continue;
            }
        }
        int clip = eqv_clip_to_chosen(&ctx_, 1);
        if (clip == 1)
            return 0;
        if (clip == 0) {
            int next = eng_next_segment_start(ctx_.start);
            if (next >= 0 && next < ctx_.end)
                ctx_.end = uint16_t(next);
        }
        int option = kept_length(text_, ctx_.start);
        int length = option > 0 ? option : word_length(text_, ctx_.start, quote_);
        int room = ctx_.end - ctx_.start;
        ctx_.firstLength = uint16_t(length < room ? length : room);
        return 0;
    }
}

int Scan::read_word() {
    ctx_.lookupFlags &= 0xFF;
    eqv_chosen_flags(&ctx_);
    int n = eqv_chosen_token(&ctx_, &tokens_);
    if (n != 0)
        return n;
    if (ctx_.tokenFlags & TOKEN_SEGMENT_NOUN) {
        if ((n = tok_segment_noun(text_, &ctx_, &tokens_)) != 0)
            return n;
    }
    if (ctx_.tokenFlags & TOKEN_SEGMENT_WHOLE) {
        if ((n = eng_lookup_segment_token(text_, &ctx_, &tokens_)) != 0)
            return n;
    }
    if ((n = tok_read_option(text_, &ctx_, &tokens_)) != 0 ||
        (n = tok_read_optional_prefix(text_, &ctx_, &tokens_)) != 0)
        return n;
    if ((n = tok_read_path(text_, &ctx_, &tokens_)) != 0 ||
        (n = tok_read_marker(text_, &ctx_, &tokens_)) != 0)
        return n;
    if ((n = tok_read_letter_ordinal(text_, &ctx_, &tokens_)) != 0 ||
        (n = tok_number_unit(text_, &ctx_, &tokens_)) != 0)
        return n;
    int length = ctx_.firstLength;
    if ((n = tok_read_hyphen(text_, &ctx_, &tokens_)) != 0)
        return n;
    if ((n = tok_read_slash(text_, &ctx_, &tokens_)) != 0)
        return n;
    if (!(ctx_.lookupFlags & LOOKUP_FALLBACK) && ctx_.firstLength < length)
        return 0;
    int first = count();
    if (int marker = word_plural_marker(text_ + ctx_.start, ctx_.firstLength); marker > 0)
        return marked_plural(first, marker);
    if ((n = dic_lookup_at(text_, &ctx_, &tokens_)) <= 0)
        return n;
    int named = tok_program_name(text_, &ctx_, &tokens_, first);
    if (named == 0)
        named = tok_read_placeholder(text_, &ctx_, &tokens_, first);
    if (named < 0)
        return named;
    int split = tok_read_split_verb(text_, &ctx_, &tokens_, first);
    return split < 0 ? split : (named != 0 ? named : n) + split;
}

// Copies of groups followed by 's that include it; groups followed by a
// plural possessive apostrophe extended over it.
int Scan::possessives(int first) {
    int i = first;
    while (i < count()) {
        int j = i;
        while (j < count() && at(j)->length == at(i)->length && at(j)->start == at(i)->start)
            ++j;
        int after = at(i)->start + at(i)->length;
        const char* p = text_ + after;
        const int mark = tok_apostrophe(p);
        if (mark > 0 && is_s(p[mark]) && is_delimiter(static_cast<unsigned char>(p[mark + 1]))) {
            int n = j - i;
            int st = tok_insert_copies(&tokens_, j, i, n);
            if (st < 0)
                return st;
            for (int k = j; k < j + n; ++k) {
                at(k)->length = uint16_t(at(k)->length + mark + 1);
                at(k)->flags |= TOKEN_POSSESSIVE;
            }
            i = j + n;
            continue;
        }
        if (mark > 0 && after > 0 && is_s(p[-1]) &&
            is_delimiter(static_cast<unsigned char>(p[mark]))) {
            for (int k = i; k < j; ++k) {
                if (!(at(k)->flags & 1)) {
                    at(k)->length = uint16_t(at(k)->length + mark);
                    at(k)->flags |= TOKEN_PLURAL_POSSESSIVE;
                }
            }
        }
        i = j;
    }
    return 0;
}

// A lower-case word with a plural marker (file(s), match(es)) is read as the
// word and as its plural (files, matches), whose readings then span the
// marker: Japanese writes no plural, and the verb agrees with either (the
// value(s) are printed).
int Scan::marked_plural(int first, int marker) {
    const LookupRequest whole = ctx_;
    const int base = ctx_.firstLength - marker;
    ctx_.firstLength = uint16_t(base);
    ctx_.end = uint16_t(ctx_.start + base);
    int n = dic_lookup_at(text_, &ctx_, &tokens_);
    ctx_.end = whole.end;
    ctx_.firstLength = whole.firstLength;
    if (n <= 0)
        return n;
    for (int k = first; k < count(); ++k)
        if (at(k)->start + at(k)->length == ctx_.start + base)
            at(k)->length = uint16_t(at(k)->length + marker);
    // The plural: the word and the marker's letters without its brackets.
    const std::string plural = std::string(text_ + ctx_.start, size_t(base)) +
                               std::string(text_ + ctx_.start + base + 1, size_t(marker - 2));
    LookupRequest r{0,
                    uint16_t(plural.size()),
                    uint16_t(plural.size()),
                    0,
                    ctx_.lookupFlags & ~LOOKUP_FALLBACK,
                    0,
                    0};
    const int from = count();
    const int m = dic_lookup_at(plural.c_str(), &r, &tokens_);
    if (m < 0)
        return m;
    int kept = from;
    for (int k = from; k < count(); ++k)
        if (at(k)->length == plural.size())
            *at(kept++) = *at(k);
    tokens_.used = uint32_t(kept) * TOKEN_SIZE;
    tok_place_raise(at(from), kept - from, ctx_.start, whole.firstLength, ctx_.tokenFlags, 0);
    ctx_.shortest = ctx_.longest = int16_t(whole.firstLength);
    return n + kept - from;
}

// A reading that ends with a period at the end of the stretch is also read
// without it (unless its part of speech keeps the period); the scan then goes
// on at the period.
int Scan::final_period(int first) {
    int n = count();
    if (n == first || (at(first)->flags & TOKEN_SEGMENT_WHOLE))
        return 0;
    int start = ctx_.start, longest = 0;
    for (int k = first; k < n; ++k)
        if (at(k)->start == start && at(k)->length > longest)
            longest = at(k)->length;
    if (longest < 2 || start + longest != ctx_.end)
        return 0;
    // The last period of the reading, followed only by quotes.
    int period = longest - 1;
    while (period > 0 && (text_[start + period] == '"' || is_single_quote(text_[start + period])))
        --period;
    if (period <= 0 || text_[start + period] != '.')
        return 0;
    int end = start + longest;
    int i = first;
    while (i < n && at(i)->start + at(i)->length != end)
        ++i;
    int j = i;
    while (j < n && at(j)->start + at(j)->length == end && at(j)->start == at(i)->start)
        ++j;
    if (i == j || pos_attr(at(j - 1)->code, 1))
        return 0;
    int st = tok_insert_copies(&tokens_, j, i, j - i);
    if (st < 0)
        return st;
    tok_set_length(at(i), j - i, period);
    if (ctx_.firstLength > period)
        ctx_.firstLength = uint16_t(period);
    if (ctx_.shortest > period)
        ctx_.shortest = int16_t(period);
    return 0;
}

void Scan::mark_punctuation(int first) {
    for (int k = first; k < count(); ++k) {
        TokenRecord* t = at(k);
        for (int c = t->start; c < t->start + t->length && text_[c]; ++c) {
            if (is_lead(static_cast<unsigned char>(text_[c]))) {
                ++c;
                continue;
            }
            if (text_[c] == ',')
                t->flags |= TOKEN_HAS_COMMA;
            else if (text_[c] == '.')
                t->flags |= TOKEN_HAS_PERIOD;
            else if (text_[c] == '/')
                t->flags |= TOKEN_HAS_SLASH;
        }
    }
}

// Readings inside a special expression or a user-dictionary match move down
// the prefix ladder; the word's lengths follow its readings.
void Scan::adjust(int first) {
    MatchSpan special = dic_special_span();
    int shortest = 0, longest = 0;
    for (int k = first; k < count(); ++k) {
        TokenRecord* t = at(k);
        int s = t->start, e = t->start + t->length;
        bool system = t->kind == DIC_KIND_MAIN || t->kind == DIC_KIND_SECOND;
        if (system && special.end > 0 && s >= special.start && e <= special.end &&
            (s > special.start || e < special.end))
            t->code = tok_variant_code(t->code, 5);
        t->code = tok_variant_code(t->code, uds_span_relation(t->kind, s, e));
        if (t->length > 0 && (shortest == 0 || t->length < shortest))
            shortest = t->length;
        if (t->length > longest)
            longest = t->length;
    }
    ctx_.shortest = int16_t(shortest);
    ctx_.longest = int16_t(longest);
    if (ctx_.firstLength < shortest)
        ctx_.firstLength = uint16_t(shortest);
}

int Scan::separators() {
    while (ctx_.start < stretchEnd_ && !eng_segment_token(text_, &ctx_)) {
        Separator s = separator_at(text_, ctx_.start, quote_);
        if (s.length == 0)
            break;
        int n = 0;
        if (s.action == Action::LookUp)
            n = look_up(s.length, ctx_.start + s.length);
        else if (s.action == Action::Contracted)
            n = contracted(s.length);
        if (n < 0)
            return n;
        ctx_.end = uint16_t(stretchEnd_);
        ctx_.firstLength = 0;
        quote_ &= uint16_t(~s.clears);
        ctx_.start = int16_t(ctx_.start + s.length);
    }
    return 0;
}

// 's read as "is" (prefix + 3) and as "has" (prefix + 6): has is contracted
// as the perfect's auxiliary, hardly as the verb of owning (it's a good idea
// is no "it has"), so its readings stand well behind is's; after the word
// "let" as "us" alone (Let's go).
int Scan::contracted(int writtenLength) {
    struct Reading {
        const char* word;
        int raise;
    };
    static const Reading contractedVerb[] = {{"is", 3}, {"has", 6}};
    static const Reading contractedUs[] = {{"us", 0}};
    std::span<const Reading> words(contractedVerb);
    if (after_let(text_, ctx_.start))
        words = contractedUs;
    int total = 0;
    for (const auto& w : words) {
        int length = int(std::strlen(w.word));
        LookupRequest r{
            0, uint16_t(length), uint16_t(length), 0, ctx_.lookupFlags & ~LOOKUP_FALLBACK, 0, 0};
        int from = count();
        int n = dic_lookup_at(w.word, &r, &tokens_);
        if (n < 0)
            return n;
        tok_place_raise(at(from), n, ctx_.start, writtenLength, ctx_.tokenFlags, w.raise);
        total += n;
    }
    return total;
}

}  // namespace

bool tok_title_case(const char* text, int length) {
    static constexpr const char* SMALL[] = {"a",  "an", "the", "of",  "to", "in",   "on",
                                            "at", "by", "for", "and", "or", "with", "from"};
    int capitalised = 0;
    for (int i = 0; i < length;) {
        while (i < length && text[i] == ' ')
            ++i;
        int from = i;
        while (i < length && text[i] != ' ')
            ++i;
        if (i == from)
            break;
        unsigned char c = static_cast<unsigned char>(text[from]);
        if (std::isupper(c)) {
            ++capitalised;
            continue;
        }
        bool small = false;
        for (const char* w : SMALL)
            small = small ||
                    (int(std::strlen(w)) == i - from && !std::strncmp(text + from, w, i - from));
        if (!small)
            return false;
    }
    char last = length > 0 ? text[length - 1] : 0;
    return capitalised >= 2 && last != '.' && last != '?' && last != '!';
}

int tok_analyse(const char* text, void* buffer, int size, int* start, int* end, uint32_t options,
                int sentenceStart) {
    if (!text || !buffer || size < 0 || !start || !end || *start < 0 || *end < 0 ||
        *start > 0x7FFF || *end > 0x7FFF)
        return ST_BAD_ARG;
    // A heading or a signature in title case: its capitals mark the line, not
    // names, so its words are looked up as at the start of a sentence.
    int length = int(std::strlen(text));
    int to = *end < length ? *end : length;
    if (*start < to && tok_title_case(text + *start, to - *start))
        options |= LOOKUP_CAPITALISED;
    Scan scan(text, buffer, size, options);
    return scan.run(start, end, sentenceStart);
}
