// Start-up and shut-down of the lexical stage: code names, part-of-speech
// groups, the dictionaries the look-up searches and the number table.
#include "dict/lookup/lexical.h"
#include "dict/equiv/choices.h"
#include "dict/lookup/internal.h"
#include "dict/lookup/lookup.h"
#include "dict/lookup/lookup_cache.h"
#include "dict/lookup/sources.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/keydict.h"
#include "dict/records/recstore.h"
#include "platform/status.h"

namespace {
// The record store reaches the look-up cache only through these three pointers; the table has
// static storage, so the address given to it in dic_dicts_init stays valid.
const DicCompanionCache kLookupCache{dic_cache_init, dic_cache_free, dic_cache_clear};
}  // namespace

// Each step runs only while the status is still 0, so the first failure is what the caller gets.
int dic_lexical_init(const char* systemStem, const char* secondStem, const char* codeNames,
                     const char* groups) {
    int st = cname_load(codeNames);
    if (st == 0)
        st = pos_load_groups(groups);
    if (st == 0)
        st = dic_dicts_init(systemStem, secondStem, codeNames);
    return st;
}

int dic_dicts_init(const char* systemStem, const char* secondStem, const char* codeNames) {
    rec_set_companion_cache(&kLookupCache);
    dic_clear_cache();
    // Null until dic_use_dictionaries has installed the sources, so that call must come first for
    // the learning and user dictionaries to take part.
    if (const LearningSource* l = dic_learning_source())
        l->init();
    if (const UserDictSource* u = dic_user_source())
        u->forget_all();
    if (dky_open(systemStem, secondStem) != 0)
        return ST_FILE_OPEN;
    int st = tok_init_numbers(codeNames);
    if (st != 0)
        return st;
    // The mask drops the low four bits, so codes differing only there count as one family: 0x123
    // and 0x12F both give 0x120.
    dic_set_number_family(pos_code("numc") & 0xFF0);
    return 0;
}

void dic_lexical_term() {
    cname_free();
    pos_free_groups();
    dic_dicts_term();
}

void dic_dicts_term() {
    eqv_chosen_reset();
    if (const LearningSource* l = dic_learning_source())
        l->term();
    if (const UserDictSource* u = dic_user_source())
        u->close_all();
    dky_close();
    tok_free_numbers();
}

// Tests by really opening the dictionary, so one that cannot be opened also gives 0.
int dic_key_dict_exists(const char* stem) {
    KeyDict* d = dky_open_file(stem);
    if (!d)
        return 0;
    dky_close_file(d);
    return 1;
}
