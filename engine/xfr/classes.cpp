// The features of the sense chosen for a word, and the word classes transfer
// asks about, each read from them: the lexicon marks the class (data/core, with the
// names of data/features/features.def), so that a linguist extends it in data.
#include <cstring>
#include <initializer_list>

#include "dict/entry/entry.h"
#include "dict/pos/cname.h"
#include "engine/sem/sem.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"

namespace {

// Whether one feature code of the sense chosen for w satisfies match.
template <class Match>
bool any_feature(const TransferWord* w, Match match) {
    // A null word, or one whose record was not loaded when the tree was built, has no features, so
    // the predicates below that rest on this answer false without a check of their own.
    if (!w || !w->equivRecord || !w->frameValues)
        return false;
    SenseRecord sense;
    ent_get_sense(w->equivRecord, &sense);
    for (int k = 0; k < sense.featureCount; ++k) {
        int16_t code = rec_get_list(w->frameValues, sense.firstFeature + k);
        // Codes of zero or less never reach match, so a name that cname_code resolves to no
        // positive code cannot match by accident.
        if (code > 0 && match(code))
            return true;
    }
    return false;
}

}  // namespace

bool xfr_word_is_kind(const TransferWord* w, std::initializer_list<int> kinds) {
    return any_feature(w, [&](int16_t code) {
        int score = 0;
        // One kind at or above the feature is enough; score is only there to receive the call's
        // output and is not read.
        for (int kind : kinds)
            if (kind > 0 && sem_is_below(uint16_t(kind), uint16_t(code), &score))
                return true;
        return false;
    });
}

bool xfr_word_is_party(const TransferWord* w) {
    return xfr_word_is_kind(w, {sem_codes().human, cname_code("ORGANIZATION")});
}

bool xfr_sense_has(const TransferWord* w, std::initializer_list<const char*> names) {
    return any_feature(w, [&](int16_t code) {
        for (const char* name : names)
            if (code == cname_code(name))
                return true;
        return false;
    });
}

// Returns true with w untouched when the chosen sense already has the feature; otherwise it may
// switch w to a later sense, so questions asked of w afterwards are answered from that one.
bool xfr_take_sense(TransferWord* w, const char* name) {
    if (xfr_sense_has(w, {name}))
        return true;
    int code = cname_code(name);
    if (code <= 0 || !w || !w->equivRecord || !w->frameSlots || !w->frameValues || !w->textBase)
        return false;
    // The list entries are 16 bits wide and end where the text begins: 40 bytes between the two
    // pointers make 20 entries, so index 19 is the last one read.
    long lists = (reinterpret_cast<const uint8_t*>(w->textBase) - w->frameValues) / 2;
    SenseRecord sense;
    // The search starts after the chosen sense, so earlier ones are not considered, and it stops
    // where the case slots begin.
    for (const uint8_t* at = w->equivRecord + ENT_SENSE_SIZE; at + ENT_SENSE_SIZE <= w->frameSlots;
         at += ENT_SENSE_SIZE) {
        ent_get_sense(at, &sense);
        for (int k = 0; k < sense.featureCount && sense.firstFeature + k < lists; ++k)
            if (rec_get_list(w->frameValues, sense.firstFeature + k) == code) {
                // Record, text and conjugation type must change together; equivFlags and
                // recordFlags keep what they held.
                w->equivRecord = at;
                w->equivText = w->textBase + sense.equivalent;
                w->conjType = sense.conj;
                return true;
            }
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
    // posName is read directly here, hence the null check that the feature test alone would not
    // need.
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

// The classes are bits and can combine: a sense with both OCCASION and RELATIVE_TIME returns both,
// so callers test with & rather than ==.
unsigned xfr_conjunction_class(const TransferWord* w) {
    return (xfr_sense_has(w, {"COORDINATING"}) ? XFR_COORDINATING : 0) |
           (xfr_sense_has(w, {"RELATIVE_TIME"}) ? XFR_RELATIVE_TIME : 0) |
           (xfr_sense_has(w, {"TERMINAL"}) ? XFR_AFTER_TERMINAL : 0) |
           (xfr_sense_has(w, {"OCCASION"}) ? XFR_OCCASION : 0) |
           (xfr_sense_has(w, {"MANNER"}) ? XFR_MANNER : 0) |
           (xfr_sense_has(w, {"MAIN_CLAUSE_LINK"}) ? XFR_MAIN_CLAUSE_LINK : 0) |
           (xfr_sense_has(w, {"COMPLETED"}) ? XFR_COMPLETED : 0);
}

// Looks through all children of n's parent, n included; a node without a parent gives false.
bool xfr_asked(int n) {
    int p = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE;
    for (int c = xfr_valid(p) ? xfr_at(p).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "Y") && xfr_sense_has(xfr_word_at(c), {"QUESTION"}))
            return true;
    return false;
}
