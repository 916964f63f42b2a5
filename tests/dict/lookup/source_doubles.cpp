/*
 * Two in-memory dictionaries stand in for the learning and user sources of a look-up. The function
 * tables below route each call to one shared search and one shared emit, which work on the global
 * state of the dictionary called. A first call fills the match list and returns the shortest
 * length, emit turns the current match into tokens, and next steps to the following length until 0
 * ends the walk.
 */
#include "source_doubles.h"

#include <algorithm>

#include "dict/lookup/lookup.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/records/keycmp.h"
#include "dict/udset/prefix.h"

namespace {

FakeDict g_learning, g_user;

void logged(FakeDict& d, const char* what) {
    if (d.log)
        d.log->push_back((d.kind == 32 ? "learning." : "user.") + std::string(what));
}

// With keys "take off" and "take" and the text "take off the hat", first 4, this returns 4, and
// the next calls return 8 and then 0. A set failure returns before the old matches are cleared.
int search(FakeDict& d, const char* text, int first, int rest, bool note) {
    if (d.failure)
        return d.failure;
    d.matches.clear();
    d.current = 0;
    bool noted = !note;
    for (const FakeKey& k : d.keys) {
        int n = int(k.key.size());
        // The note depends on the first word alone, so "New York" is noted for the text "New
        // Zealand" though it gives no match. One note per search is enough.
        if (!noted && n >= first && dic_key_compare(text, k.key.c_str(), first) == 0 &&
            dic_is_separator(static_cast<unsigned char>(k.key.c_str()[first]))) {
            LookupCacheKey key{k.key.c_str(), d.kind, first, n, text};
            dic_cache_note(&key, 0);
            noted = true;
        }
        // The text must have a separator right after the key, so "take" does not match in "taken".
        if (n >= first && n <= rest && dic_key_compare(text, k.key.c_str(), n) == 0 &&
            dic_is_separator(static_cast<unsigned char>(text[n])))
            d.matches.push_back(&k);
    }
    std::stable_sort(d.matches.begin(), d.matches.end(), [](const FakeKey* a, const FakeKey* b) {
        return a->key.size() < b->key.size();
    });
    return d.length();
}

int emit(FakeDict& d, TokenBuffer* tokens, int start, int tokenFlags, uint32_t filter,
         int* learnedGroup) {
    ++d.emits;
    logged(d, "emit");
    // Valid only while the last first or next call returned a length above 0; otherwise the index
    // is past the end.
    const FakeKey* k = d.matches[d.current];
    // Set even when the key has no codes, so a learned group can be reported along with 0 tokens.
    if (learnedGroup && k->learnedGroup >= 0)
        *learnedGroup = k->learnedGroup;
    if (filter & LOOKUP_FILTER_GROUP)
        tokenFlags |= TOKEN_GROUP_FILTERED;
    int n = 0;
    for (uint16_t code : k->codes) {
        if (!dic_filter_passes(code, filter))
            continue;
        TokenRecord t{uint16_t(start),
                      uint16_t(k->key.size()),
                      code,
                      0,
                      uint8_t(d.kind),
                      7,
                      uint16_t(tokenFlags),
                      0};
        // Tokens appended before the buffer filled up stay in it.
        if (!tok_append(tokens, t))
            return -1002;
        ++n;
    }
    return n;
}

const LearningSource kLearning{
    [] { return ++g_learning.inits, 0; },
    [] { return ++g_learning.terms, 0; },
    [](const char* text, int first, int rest, bool note) {
        ++g_learning.firsts;
        logged(g_learning, "first");
        return search(g_learning, text, first, rest, note);
    },
    [](const char* text, int first, int rest, int flag) {
        ++g_learning.cachedFirsts;
        logged(g_learning, "first_cached");
        return flag ? search(g_learning, text, first, rest, false) : 0;
    },
    [](const char*, int, int) {
        ++g_learning.nexts;
        ++g_learning.current;
        return g_learning.length();
    },
    [](TokenBuffer* tokens, int, int start, int tokenFlags, uint32_t filter, int* group) {
        return emit(g_learning, tokens, start, tokenFlags, filter, group);
    },
};

const UserDictSource kUser{
    [] { ++g_user.forgets; },
    [] { ++g_user.closes; },
    [] { ++g_user.resets; },
    [](const char* text, int first, int rest, int) {
        ++g_user.firsts;
        logged(g_user, "first");
        return search(g_user, text, first, rest, true);
    },
    [](const char* text, int first, int rest, int, const uint8_t* slots) {
        ++g_user.cachedFirsts;
        logged(g_user, "first_cached");
        // Kind 16 gives slot 0; a zero there skips the search.
        return slots[g_user.kind & 0xF] ? search(g_user, text, first, rest, false) : 0;
    },
    [](const char*, int, int, int) {
        ++g_user.nexts;
        ++g_user.current;
        return g_user.length();
    },
    [](TokenBuffer* tokens, int start, int tokenFlags, uint32_t filter) {
        return emit(g_user, tokens, start, tokenFlags, filter, nullptr);
    },
};

}  // namespace

FakeDict& fake_learning() {
    return g_learning;
}
FakeDict& fake_user() {
    return g_user;
}

void fake_sources_reset() {
    // The fresh value also clears keys, log and failure, so the kind must be set again afterwards.
    g_learning = FakeDict{};
    g_learning.kind = 32;
    g_user = FakeDict{};
    g_user.kind = 16;
}

void fake_sources_install() {
    dic_set_learning_source(&kLearning);
    dic_set_user_source(&kUser);
}
