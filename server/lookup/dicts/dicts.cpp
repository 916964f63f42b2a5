// The tables of operations that bind the dictionaries to the look-up and to
// word-level retranslation, through the bridge.
#include "server/lookup/dicts/dicts.h"

#include <string>

#include "server/equiv/services.h"
#include "server/lookup/dicts/bridge.h"
#include "server/lookup/lookup_cache.h"
#include "server/lookup/sources.h"

namespace {

BridgeTokens fields(const TokenBuffer* t) {
    return BridgeTokens{reinterpret_cast<uint8_t*>(t->base), int(t->capacity), int(t->used)};
}

int learning_emit(TokenBuffer* tokens, int length, int start, int flags, uint32_t filter, int* group) {
    BridgeTokens b = fields(tokens);
    int n = bridge_lrn_emit(&b, length, start, flags, filter, group);
    tokens->used = uint32_t(b.used);
    return n;
}

int user_emit(TokenBuffer* tokens, int position, int flags, uint32_t filter) {
    BridgeTokens b = fields(tokens);
    int n = bridge_uds_emit(&b, position, flags, filter);
    tokens->used = uint32_t(b.used);
    return n;
}

void note(const char* key, int kind, int first, int length) {
    LookupCacheKey k{key, kind, first, length};
    dic_cache_note(&k, -1);
}

const LearningSource kLearning{bridge_lrn_init, bridge_lrn_term, bridge_lrn_first,
                               bridge_lrn_first_cached, bridge_lrn_next, learning_emit};
const UserDictSource kUsers{bridge_uds_forget_all, bridge_uds_close_all, bridge_uds_reset_spans,
                            bridge_uds_first, bridge_uds_first_cached, bridge_uds_next, user_emit};

// The learning dictionary's word operations take NUL-terminated words.
int learned_pos(const char* word, int length, int* code) {
    return bridge_lrn_learned_pos(std::string(word, size_t(length)).c_str(), code);
}
int learn_pos(const char* word, int length, int code) {
    return bridge_lrn_learn_pos(std::string(word, size_t(length)).c_str(), code);
}

// The dictionary listing's senses and the client's dictionary numbers come
// from the dictionary services and the engine control, which are not here.
const EquivServices kServices{bridge_uds_description, learned_pos, bridge_lrn_learns_pos,
                              bridge_lrn_learn_equivalent, learn_pos, nullptr, nullptr};

}  // namespace

void dic_use_dictionaries() {
    dic_set_learning_source(&kLearning);
    dic_set_user_source(&kUsers);
    bridge_set_note_hook(note);
    eqv_set_services(&kServices);
}
