/*
 * Passes calls through to the learning dictionary and the user-dictionary set, adapting arguments
 * and results only where the types differ. The two emit calls rebuild the dictionaries' own
 * TokenBuffer from the caller's fields, let the dictionary write tokens, and hand the new fill
 * count back.
 */
#include "server/lookup/dicts/bridge.h"

#include "server/learn/learn.h"
#include "server/udset/prefix.h"
#include "server/udset/udset.h"

namespace {

// Shares the caller's bytes but copies the count, so a caller must store used back after an emit.
TokenBuffer to_buffer(const BridgeTokens* t) { return TokenBuffer{t->base, t->capacity, t->used}; }

}  // namespace

int bridge_lrn_init() { return lrn_init(); }
int bridge_lrn_term() { return lrn_term(); }
int bridge_lrn_first(const char* text, int first, int rest, int note) {
    return lrn_first_match(text, first, rest, note != 0);
}
int bridge_lrn_first_cached(const char* text, int first, int rest, int flag) {
    return lrn_first_match_cached(text, first, rest, flag);
}
int bridge_lrn_next(const char* text, int first, int rest) { return lrn_next_match(text, first, rest); }
int bridge_lrn_emit(BridgeTokens* tokens, int length, int start, int flags, uint32_t filter, int* group) {
    TokenBuffer b = to_buffer(tokens);
    // The cast keeps the filter's bits: 0x80000000 arrives as -2147483648.
    int n = lrn_emit_tokens(b, length, start, flags, int(filter), group);
    // The dictionary advanced only the local copy; without this the caller's count would miss the
    // new tokens.
    tokens->used = b.used;
    return n;
}
int bridge_lrn_learned_pos(const char* word, int* code) { return lrn_learned_pos(word, code); }
int bridge_lrn_learns_pos() { return lrn_learns_pos() ? 1 : 0; }
int bridge_lrn_learn_pos(const char* word, int code) { return lrn_learn_pos(word, code); }
// The view is dereferenced here, so it must not be null.
int bridge_lrn_learn_equivalent(int kind, const RecordView* view, int index) {
    return lrn_learn_equivalent(kind, *view, index);
}

void bridge_uds_forget_all() { uds_forget_all(); }
void bridge_uds_close_all() { uds_close_all(); }
void bridge_uds_reset_spans() { uds_reset_spans(); }
int bridge_uds_first(const char* text, int first, int rest, int position) {
    return uds_first_match(text, first, rest, position);
}
int bridge_uds_first_cached(const char* text, int first, int rest, int position, const uint8_t* flags) {
    return uds_first_match_cached(text, first, rest, position, flags);
}
int bridge_uds_next(const char* text, int first, int rest, int position) {
    return uds_next_match(text, first, rest, position);
}
int bridge_uds_emit(BridgeTokens* tokens, int position, int flags, uint32_t filter) {
    TokenBuffer b = to_buffer(tokens);
    int n = uds_emit_tokens(b, position, flags, int(filter));
    tokens->used = b.used;
    return n;
}
int bridge_uds_description(int kind, char* out) { return uds_description(kind, out); }

// dicts.cpp installs a hook that packs the four values into a LookupCacheKey for dic_cache_note.
void bridge_set_note_hook(void (*note)(const char*, int, int, int)) { dic_set_note_hook(note); }
