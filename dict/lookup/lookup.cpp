// dic_lookup_at: the four sources (learning dictionary, user dictionaries,
// key dictionaries, special expressions) each keep the length of their
// current match; the look-up visits every length at which any of them has a
// match once, from the shortest, and lets the sources at that length append
// their tokens in a fixed order.
#include "dict/lookup/lookup.h"

#include "dict/lookup/internal.h"
#include "dict/lookup/lexical.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/lookup/sources.h"
#include "dict/records/keycmp.h"
#include "platform/status.h"

namespace {

// Prefix places a reading is moved down when a better source covers it.
constexpr int REMARK_PLACES = 5;

// The progress of the one look-up under way. lookup_first fills the lengths, lookup_next moves
// them on and lookup_emit reads them, so a second look-up must not start before the first has
// ended. The spans are kept from one position of a sentence to the next, until
// dic_reset_match_spans.
struct LookupState {
    const LearningSource* learning = nullptr;
    const UserDictSource* users = nullptr;
    int defaultCase = DIC_CASE_EXACT;
    int numberFamily = 0;
    // Current match length of each source and the smallest of them.
    int lenLearning = 0, lenUser = 0, lenKey = 0, lenSpecial = 0, current = 0;
    int lowerBound = 0;  // key-dictionary tokens need at least this length
    // Part-of-speech group reported by the learning dictionary, with the position and length it
    // holds for; -1 means none.
    int learnedGroup = -1, learnedStart = -1, learnedLength = -1;
    MatchSpan learnSpan{0, 0}, keySpan{0, 0}, specialSpan{0, 0};
};
LookupState g_lookup;

// Zero means that a source has no match left, so it must not win as the minimum: (0, 7) gives 7,
// (4, 0) gives 4. Only when both are zero is the result 0, which ends the look-up loop.
int smallest(int a, int b) {
    return a <= 0 ? b : (b <= 0 || a < b ? a : b);
}

// The span is replaced whole, not merged, and only by a match that ends further right. With {2,
// 9}, a match at 5 of length 3 ends at 8 and changes nothing; one of length 6 gives {5, 11}. On a
// tie the earlier match stays.
void widen(MatchSpan* span, int position, int length) {
    if (length > 0 && position + length > span->end)
        *span = {int16_t(position), int16_t(position + length)};
}

void widen_spans(int position) {
    widen(&g_lookup.learnSpan, position, g_lookup.lenLearning);
    widen(&g_lookup.keySpan, position, g_lookup.lenKey);
    widen(&g_lookup.specialSpan, position, g_lookup.lenSpecial);
}

int smallest_current() {
    return smallest(smallest(g_lookup.lenLearning, g_lookup.lenUser),
                    smallest(g_lookup.lenKey, g_lookup.lenSpecial));
}

// Finds each source's first match. A negative status from one source keeps the later ones from
// being searched and is returned as it is.
int lookup_first(const char* text, int first, int rest, int position) {
    const LookupNote* node = nullptr;
    int kinds = dic_cache_query(text, first, &node);
    int l = 0, u = 0, k = 0;
    if (kinds) {
        // Work on a copy: the node lies in the cache, where noting a key can rewrite or evict it.
        LookupNote n = *node;
        if ((kinds & CACHED_LEARNING) && g_lookup.learning)
            l = g_lookup.learning->first_match_cached(text, first, rest, n.learning);
        if (l >= 0 && (kinds & CACHED_USER) && g_lookup.users)
            u = g_lookup.users->first_match_cached(text, first, rest, position, n.slots);
        if (l >= 0 && u >= 0 && (kinds & (CACHED_MAIN_KEYS | CACHED_SECOND_KEYS)))
            k = dic_key_first_cached(text, first, rest, (kinds & CACHED_MAIN_KEYS) ? n.mainPos : -1,
                                     (kinds & CACHED_SECOND_KEYS) ? n.secondPos : -1);
    } else {
        if (g_lookup.learning)
            l = g_lookup.learning->first_match(text, first, rest, true);
        if (l >= 0 && g_lookup.users)
            u = g_lookup.users->first_match(text, first, rest, position);
        if (l >= 0 && u >= 0)
            k = dic_key_first(text, first, rest);
    }
    if (l < 0)
        return l;
    if (u < 0)
        return u;
    if (k < 0)
        return k;
    g_lookup.lenLearning = l;
    g_lookup.lenUser = u;
    g_lookup.lenKey = k;
    g_lookup.current = smallest_current();
    g_lookup.lowerBound = g_lookup.current;
    int span = 0;
    int s = tok_special_first(text, first, rest, position, &span);
    if (s < 0)
        return s;
    // A longer span reported by the special expressions raises the floor for key-dictionary
    // tokens. With a shortest match of 3 and a span of 8, key headwords of length 3 to 7 are still
    // visited but append nothing.
    if (span > g_lookup.lowerBound)
        g_lookup.lowerBound = span;
    g_lookup.lenSpecial = s;
    g_lookup.current = smallest_current();
    widen_spans(position);
    return g_lookup.current;
}

int lookup_next(const char* text, int first, int rest, int position) {
    // Only sources whose match was just emitted move on; exhausted ones stay at 0 and longer ones
    // wait. With lengths 3, 0, 3, 8 and current 3, the learning and key dictionaries advance while
    // the special expression stays at 8. current must therefore stay unchanged until all four
    // sources have been tested.
    auto moves = [](int len) { return len >= 1 && len <= g_lookup.current; };
    if (moves(g_lookup.lenLearning)) {
        g_lookup.lenLearning =
            g_lookup.learning ? g_lookup.learning->next_match(text, first, rest) : 0;
        if (g_lookup.lenLearning < 0)
            return g_lookup.lenLearning;
    }
    if (moves(g_lookup.lenUser)) {
        g_lookup.lenUser =
            g_lookup.users ? g_lookup.users->next_match(text, first, rest, position) : 0;
        if (g_lookup.lenUser < 0)
            return g_lookup.lenUser;
    }
    if (moves(g_lookup.lenKey)) {
        g_lookup.lenKey = dic_key_next(text, rest);
        if (g_lookup.lenKey < 0)
            return g_lookup.lenKey;
    }
    if (moves(g_lookup.lenSpecial)) {
        g_lookup.lenSpecial = tok_special_next(text, first, rest);
        if (g_lookup.lenSpecial < 0)
            return g_lookup.lenSpecial;
    }
    g_lookup.current = smallest_current();
    widen_spans(position);
    return g_lookup.current;
}

// Rules of tok_filter_tokens. A special-expression reading: a number stays,
// one of a part of speech read earlier at this length goes, any other is
// moved down. a: the first token of this length; b: the tokens before it.
int special_rule(const TokenRecord* token, const void* a, int b) {
    // Drops the prefix index and the low four bits of the part-of-speech code: 0x1234 and 0x12F5
    // both give 0x120. numberFamily has to be stored in this same form to compare equal.
    int family = (token->code >> 4) & 0xFF0;
    if (family == g_lookup.numberFamily)
        return 0;
    const auto* earlier = static_cast<const TokenRecord*>(a);
    for (int i = 0; i < b; ++i)
        if (((earlier[i].code >> 4) & 0xFF0) == family)
            return 2;
    return 1;
}

// A reading that ends inside the learning dictionary's span (end b) is moved down.
int inside_learned_rule(const TokenRecord* token, const void*, int b) {
    // Only the ends are compared. With a learned span ending at 12, a reading at 4 of length 8 is
    // moved down, one of length 9 is not.
    return token->start + token->length <= b ? 1 : 0;
}

// from is the token count taken before a source appended, so tokens of earlier sources keep their
// places.
void remark_inside_learned(TokenBuffer* tokens, int from) {
    int n = tok_count(tokens) - from;
    if (g_lookup.learnSpan.end >= 1 && n > 0)
        tok_filter_tokens(tokens, from, n, REMARK_PLACES, inside_learned_rule, nullptr,
                          g_lookup.learnSpan.end);
}

// Lets the sources whose current length is L append their tokens: a status
// or 0.
int lookup_emit(TokenBuffer* tokens, int L, int start, int tokenFlags, uint32_t flags) {
    int before = tok_count(tokens);
    // The learning dictionary goes first because its group and its span decide how the tokens of
    // the later sources are filtered and ranked.
    if (g_lookup.lenLearning == L && g_lookup.learning) {
        int group = -1;
        int n = g_lookup.learning->emit_tokens(tokens, L, start, tokenFlags, flags, &group);
        if (n < 0)
            return n;
        if (group >= 0) {
            g_lookup.learnedGroup = group;
            g_lookup.learnedStart = start;
            g_lookup.learnedLength = L;
        }
        // A learned match that yielded no token must not push down the readings of other sources.
        if (n == 0)
            g_lookup.learnSpan.end = 0;
    }
    // A learned group narrows the later sources at this length only, and gives way to a filter the
    // caller set. Group 5 with flags 0x9 becomes 0x5209.
    if (g_lookup.learnedGroup >= 0 && g_lookup.learnedStart == start &&
        g_lookup.learnedLength == L && !(flags & (LOOKUP_EVERY_ITEM | LOOKUP_FILTERS)))
        flags = lookup_group_filter(g_lookup.learnedGroup, flags);
    if (g_lookup.lenUser == L && g_lookup.users) {
        int from = tok_count(tokens);
        int n = g_lookup.users->emit_tokens(tokens, start, tokenFlags, flags);
        if (n < 0)
            return n;
        remark_inside_learned(tokens, from);
    }
    if (g_lookup.lenKey == L && L >= g_lookup.lowerBound) {
        int from = tok_count(tokens);
        int n = dic_key_emit_tokens(tokens, L, start, tokenFlags, flags);
        if (n < 0)
            return n;
        remark_inside_learned(tokens, from);
    }
    if (g_lookup.lenSpecial == L) {
        int from = tok_count(tokens);
        int n = tok_special_tokens(tokens, start, L, tokenFlags, flags);
        if (n < 0)
            return n;
        // Needed only when another source has already appended tokens at this length; otherwise
        // there is nothing to compare with and the special readings keep their places.
        if (from > before && n > 0)
            tok_filter_tokens(tokens, from, tok_count(tokens) - from, REMARK_PLACES, special_rule,
                              tokens->base + before, from - before);
        remark_inside_learned(tokens, from);
    }
    return 0;
}

}  // namespace

void dic_set_learning_source(const LearningSource* source) {
    g_lookup.learning = source;
}
void dic_set_user_source(const UserDictSource* source) {
    g_lookup.users = source;
}
const LearningSource* dic_learning_source() {
    return g_lookup.learning;
}
const UserDictSource* dic_user_source() {
    return g_lookup.users;
}
void dic_set_number_family(int family) {
    g_lookup.numberFamily = family;
}
int dic_number_family() {
    return g_lookup.numberFamily;
}

void dic_set_default_case(bool allCapitals) {
    g_lookup.defaultCase = allCapitals ? DIC_CASE_FOLDED : DIC_CASE_EXACT;
}
int dic_default_case() {
    return g_lookup.defaultCase;
}

// Call this before each new sentence: widen only accepts ends further right, so a span left ending
// at 40 would hide the matches in the first 40 bytes of the next text.
void dic_reset_match_spans() {
    g_lookup.learnSpan = g_lookup.keySpan = g_lookup.specialSpan = {0, 0};
    if (g_lookup.users)
        g_lookup.users->reset_spans();
}

MatchSpan dic_learning_span() {
    return g_lookup.learnSpan;
}
MatchSpan dic_key_span() {
    return g_lookup.keySpan;
}
MatchSpan dic_special_span() {
    return g_lookup.specialSpan;
}

int dic_lookup_at(const char* text, LookupRequest* request, TokenBuffer* tokens) {
    if (request->start < 0 || request->end < request->start)
        return ST_BAD_ARG;
    // The flag is written into the request itself, so the caller sees it afterwards.
    if (request->tokenFlags & TOKEN_SENTENCE_START)
        request->lookupFlags |= LOOKUP_CAPITALISED;
    uint32_t flags = request->lookupFlags;
    int own = (flags & LOOKUP_FOLDED)        ? DIC_CASE_FOLDED
              : (flags & LOOKUP_CAPITALISED) ? DIC_CASE_CAPITALISED
                                             : DIC_CASE_EXACT;
    // The default can raise the request's own case mode but never lower it.
    dic_set_case_mode(
        (flags & LOOKUP_DEFAULT_CASE) && g_lookup.defaultCase > own ? g_lookup.defaultCase : own);
    g_lookup.learnedGroup = g_lookup.learnedStart = g_lookup.learnedLength = -1;

    int start = request->start, first = request->firstLength, rest = request->end - start;
    const char* at = text + start;
    int tokenFlags = request->tokenFlags;
    int before = tok_count(tokens);
    // Lengths rise from call to call, so once a match outgrows the first word the single-word bits
    // stay cleared for the rest of this look-up.
    auto emit = [&](int L) {
        if (L > first)
            tokenFlags &= ~TOKEN_SINGLE_WORD_BITS;
        return lookup_emit(tokens, L, start, tokenFlags, flags);
    };
    int shortest = lookup_first(at, first, rest, start);
    if (shortest < 0)
        return shortest;
    int longest = shortest;
    if (shortest > 0) {
        int st = emit(shortest);
        if (st < 0)
            return st;
        for (;;) {
            int next = lookup_next(at, first, rest, start);
            if (next < 0)
                return next;
            if (next == 0)
                break;
            // On a failure here, tokens of shorter matches remain in the buffer and the request's
            // two lengths are not updated.
            if ((st = emit(next)) < 0)
                return st;
            if (next > longest)
                longest = next;
        }
    }
    // The fallback depends on tokens, not matches: headwords may have matched while filters or the
    // lower bound left nothing to append.
    int count = tok_count(tokens) - before;
    if (count > 0 || !(flags & LOOKUP_FALLBACK)) {
        request->shortest = int16_t(shortest);
        request->longest = int16_t(longest);
        return count;
    }
    request->shortest = request->longest = int16_t(first);
    return tok_fallback(text, request, tokens);
}
