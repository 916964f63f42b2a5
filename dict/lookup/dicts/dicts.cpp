// The tables of operations that bind the dictionaries to the look-up and to
// word-level retranslation.
#include "dict/lookup/dicts/dicts.h"

#include <string>

#include "dict/equiv/services.h"
#include "dict/learn/learn.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/lookup/sources.h"
#include "dict/udset/prefix.h"
#include "dict/udset/udset.h"

namespace {

void note(const char* key, int kind, int first, int length, const char* text) {
    LookupCacheKey k{key, kind, first, length, text};
    dic_cache_note(&k, -1);
}

const LearningSource kLearning{
    lrn_init, lrn_term, lrn_first_match, lrn_first_match_cached, lrn_next_match, lrn_emit_tokens};
const UserDictSource kUsers{uds_forget_all,  uds_close_all,          uds_reset_spans,
                            uds_first_match, uds_first_match_cached, uds_next_match,
                            uds_emit_tokens};

// The learning dictionary's word operations take NUL-terminated words.
int learned_pos(const char* word, int length, int* code) {
    return lrn_learned_pos(std::string(word, size_t(length)).c_str(), code);
}
int learn_pos(const char* word, int length, int code) {
    return lrn_learn_pos(std::string(word, size_t(length)).c_str(), code);
}
int learns_pos() {
    return lrn_learns_pos() ? 1 : 0;
}
int learn_equivalent(int kind, const RecordView* view, int index) {
    return lrn_learn_equivalent(kind, *view, index);
}

// The dictionary listing's senses and the client's dictionary numbers come
// from the dictionary services and the engine control, which are not here.
const EquivServices kServices{uds_description, learned_pos, learns_pos, learn_equivalent,
                              learn_pos,       nullptr,     nullptr};

}  // namespace

void dic_use_dictionaries() {
    dic_set_learning_source(&kLearning);
    dic_set_user_source(&kUsers);
    dic_set_note_hook(note);
    eqv_set_services(&kServices);
}
