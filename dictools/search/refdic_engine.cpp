/*
 * Interprets a look-up text and hands the key to RefDicSet, which does the searching. Init notes
 * missing families in dicFlags, and LookUp checks them before it searches. LookUp leaves the kind
 * in lookupState, from which PrevWord and NextWord take the family, so stepping needs an earlier
 * look-up.
 */
#include "dictools/search/refdic_engine.h"

#include <utility>

#include "dictools/refdic/collate.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/text/hex.h"

namespace {

constexpr std::size_t kLookupTextMax = 1023;

}  // namespace

RefDicEngine::~RefDicEngine() {
    Term();
}

int RefDicEngine::Init(const char* dicFolder) {
    lookupState = 0;
    const int published = refDics.Open(dicFolder ? dicFolder : "");
    dicFlags = published == ST_EX_NO_PUBLISHED_DICT ? 3
               : published == ST_EX_NO_EJ_DICT      ? 2
               : published == ST_EX_NO_JE_DICT      ? 1
                                                    : 0;
    return published;
}

void RefDicEngine::Term() {
    lookupState = 0;
    refDics.Close();
}

int RefDicEngine::Search(int kind, const char* text) {
    if (!text)
        return -1;
    return LookUp(kind, std::string(text, text_fit(text, kLookupTextMax)));
}

int RefDicEngine::LookUp(int kind, std::string t) {
    lookupState = kind;
    if (t == ":?") {
        refDics.Info();
        return 1;
    }
    const RefDicSet::Family family = kind & 2 ? RefDicSet::kJe : RefDicSet::kEj;
    if (dicFlags & (family == RefDicSet::kJe ? 1 : 2))
        return -1;
    if (const auto keys = key_list_keys(t)) {
        lookupState |= 0x20;
        int r = -1;
        // The first key starts a new result and the others are appended with headers. The status
        // returned is that of the last key.
        for (std::size_t i = 0; i < keys->size(); ++i)
            r = refDics.LookupAll(family, -1, (*keys)[i], i == 0 ? 0 : 2);
        return r;
    }
    int index = -1;
    if (t.size() >= 2 && t[t.size() - 2] == ':') {
        const int digit = hex_digit_value(t.back());
        // With three dictionaries open, "abc:2" looks up "abc" in dictionary 2, while "abc:7" is
        // searched as it stands. One hex digit is enough for the 16 a family may have.
        if (digit >= 0 && digit < refDics.Count(family) &&
            (kind & 3) == (family == RefDicSet::kJe ? 2 : 1)) {
            index = digit;
            t.resize(t.size() - 2);
        }
    }
    if (family == RefDicSet::kJe) {
        unsigned char cls = 0;
        ClassifyFirstChar(&cls, t.c_str());
        if (cls == 0xFF)
            lookupState |= 0x10;
    }
    return refDics.LookupAll(family, index, t, 0);
}

int RefDicEngine::PrevWord() {
    // Drops the flags and the 0x400: state 0x412 gives 2, Japanese-English.
    const int family = lookupState & 0xF;
    if (refDics.position < 0 || (family != 1 && family != 2))
        return -1;
    lookupState &= ~0x20;
    return refDics.Neighbour(family == 2 ? RefDicSet::kJe : RefDicSet::kEj, false);
}

int RefDicEngine::NextWord() {
    const int family = lookupState & 0xF;
    if (refDics.position < 0 || (family != 1 && family != 2))
        return -1;
    lookupState &= ~0x20;
    return refDics.Neighbour(family == 2 ? RefDicSet::kJe : RefDicSet::kEj, true);
}
