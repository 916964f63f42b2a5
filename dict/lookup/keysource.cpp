// The system dictionary's key dictionaries as a source of the look-up. A
// search starts at the first headword at or after the text's first word and
// walks on in key order: keys that are prefixes of the text come shortest
// first.
#include <cstring>

#include "dict/lookup/lookup.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/lookup/token.h"
#include "dict/records/keycmp.h"
#include "dict/records/keydict.h"
#include "dict/udset/prefix.h"
#include "platform/status.h"

namespace {

char g_word[DKY_WINDOW_SIZE + 1];  // the first word as a search key

// The first word as a NUL-terminated key, so that the search stops at the
// first headword not below it; false when no headword can be that long.
bool take_first_word(const char* text, int first) {
    if (first <= 0 || first > DKY_WINDOW_SIZE)
        return false;
    int n = 0;
    while (n < first && text[n]) {
        g_word[n] = text[n];
        ++n;
    }
    g_word[n] = 0;
    return n == first;
}

// Whether the headword's first word is the text's (the headword goes on with
// a separator or ends there).
bool shares_first_word(const char* text, const char* headword, int first) {
    return std::strlen(headword) >= size_t(first) && dic_key_compare(text, headword, first) == 0 &&
           dic_is_separator(static_cast<unsigned char>(headword[first]));
}

// Notes the first word with both key dictionaries' current positions.
void note_positions(const char* text, const char* headword, int first) {
    long mainPos = -1, secondPos = -1;
    dky_positions(&mainPos, &secondPos);
    int len = int(std::strlen(headword));
    if (secondPos >= 0) {
        LookupCacheKey key{headword, CACHED_SECOND_KEYS, first, len, text};
        dic_cache_note(&key, secondPos);
    }
    if (mainPos >= 0) {
        LookupCacheKey key{headword, CACHED_MAIN_KEYS, first, len, text};
        dic_cache_note(&key, mainPos);
    }
}

// Whether the headword's last character is a separator ("(", "--", "Dr."):
// such a headword ends there whatever follows it in the text.
bool ends_in_separator(const char* headword, int len) {
    int i = 0, last = -1;
    while (i < len) {
        last = i;
        auto c = static_cast<unsigned char>(headword[i]);
        i += ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < len ? 2 : 1;
    }
    return last >= 0 && i - last == 1 &&
           dic_is_separator(static_cast<unsigned char>(headword[last]));
}

// Walks from headword on until one of at least first bytes matches the text
// as a whole word: its length (0 when longer than rest); 0 when a headword
// sorts behind the text in key order or the keys end. With note set, the first headword
// met that shares the text's first word is noted in the look-up cache.
int walk(const char* text, int first, int rest, const char* headword, bool note) {
    bool noted = !note;
    for (; headword; headword = dky_next()) {
        int len = int(std::strlen(headword));
        if (!noted && shares_first_word(text, headword, first)) {
            note_positions(text, headword, first);
            noted = true;
        }
        int c = dic_headword_compare(text, headword, len);
        if (c == 1 && ends_in_separator(headword, len))
            c = 0;
        if (c == 0 && len >= first)
            return len <= rest ? len : 0;
        // Keys are in case-folded order: a key that differs from the text
        // only in letter case may stand before keys that match, so the walk
        // ends only at a key that sorts behind the text in that order.
        if (c < 0 && dic_key_order(text, headword) < 0)
            return 0;
    }
    return 0;
}

// The headword the search stopped at: the one equal to the key, or the
// first one after it.
const char* stopped(const char* found) {
    return found ? found : dky_next();
}

}  // namespace

int dic_key_first(const char* text, int first, int rest) {
    if (!take_first_word(text, first))
        return 0;
    return walk(text, first, rest, stopped(dky_find(g_word, first)), true);
}

int dic_key_first_cached(const char* text, int first, int rest, long mainPos, long secondPos) {
    if (!take_first_word(text, first) || (mainPos < 0 && secondPos < 0))
        return 0;
    return walk(text, first, rest, stopped(dky_find_at(g_word, first, mainPos, secondPos)), false);
}

int dic_key_next(const char* text, int rest) {
    return walk(text, 0, rest, dky_next(), false);
}

int dic_key_emit_tokens(TokenBuffer* tokens, int length, int start, int tokenFlags,
                        uint32_t filter) {
    KeyItem items[DKY_MAX_ITEMS];
    int n = dky_items(items);
    if (n < 0)
        return n;
    if (filter & LOOKUP_FILTER_GROUP)
        tokenFlags |= TOKEN_GROUP_FILTERED;
    int appended = 0;
    for (int i = 0; i < n; ++i) {
        if (!dic_filter_passes(items[i].code, filter))
            continue;
        TokenRecord t{
            uint16_t(start), uint16_t(length),          items[i].code,        items[i].last,
            items[i].kind,   uint32_t(items[i].record), uint16_t(tokenFlags), 0};
        if (!tok_append(tokens, t))
            return ST_CAPACITY;
        ++appended;
    }
    return appended;
}
