// The word classes transfer asks about, each read from the features of the
// sense chosen for a word: the lexicon marks the class (data/core, with the
// names of data/features/features.def), so that a linguist extends it in data.
#include <cstring>
#include <initializer_list>

#include "engine/pos/cname.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"
#include "server/entry/entry.h"

bool xfr_sense_has(const TransferWord* w, std::initializer_list<const char*> names) {
    if (!w || !w->equivRecord || !w->frameValues)
        return false;
    SenseRecord sense;
    ent_get_sense(w->equivRecord, &sense);
    for (int k = 0; k < sense.featureCount; ++k) {
        int16_t code = rec_get_list(w->frameValues, sense.firstFeature + k);
        for (const char* name : names)
            if (code > 0 && code == cname_code(name))
                return true;
    }
    return false;
}

bool xfr_speaker(const TransferWord* w) {
    return xfr_sense_has(w, {"SPEAKER"});
}

bool xfr_hearer(const TransferWord* w) {
    return xfr_sense_has(w, {"HEARER"});
}

bool xfr_frequency_adverb(const TransferWord* w) {
    return xfr_sense_has(w, {"FREQUENCY"});
}

bool xfr_verb_of_place(const TransferWord* verb) {
    return verb && (std::strncmp(verb->posName, "bev", 3) == 0 ||
                    std::strncmp(verb->posName, "bep", 3) == 0 ||
                    xfr_sense_has(verb, {"exist", "move", "placed"}));
}

bool xfr_verb_of_going(const TransferWord* verb) {
    return xfr_sense_has(verb, {"move"});
}

bool xfr_verb_of_skill(const TransferWord* verb) {
    return xfr_sense_has(verb, {"SKILL"});
}
