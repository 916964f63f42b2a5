// The candidate equivalents of a word of a finished translation, gathered
// into the candidate pool for GetWord and SetWord.
#include <cstring>
#include <string>

#include "dict/equiv/edit.h"
#include "dict/equiv/generate.h"
#include "dict/equiv/pool.h"
#include "dict/equiv/services.h"
#include "dict/learn/learn.h"
#include "dict/pos/pos.h"
#include "platform/status.h"
#include "server/dictsvc/dictsvc.h"

namespace {

// Builds the list of texts that may replace one word of a finished translation.
// dsv_build_candidates resolves the span, resets the shared pool and fills it in one of two ways:
// a span without a word of its own gets its text and the interchangeable particles, while a word
// gets its current text and two dictionary walks through gather_visit. Both ways add through
// offer, and the pool is written out as text at the end. A bad argument or an unresolved span
// returns before the reset.
constexpr int kSpanKind = 4;
constexpr int kLearnedCandidateKind = 32;

// Particles that stand for each other, in the order they are offered.
const char* const kParticles[] = {"は", "が", "を", "に"};
const char* const kKotoParticles[] = {"ことは", "ことが", "ことに", "ことを"};

int dict_number(int kind) {
    const EquivServices* s = eqv_services();
    return s != nullptr && s->dict_number != nullptr ? s->dict_number(kind) : 0;
}

// The same text may stand under two kinds; only a repeat of both is dropped. Texts that come from
// no dictionary sense are passed with sense -1.
void offer(const char* text, int kind, uint32_t id, int sense, int code) {
    if (eqv_pool_contains(text, kind))
        return;
    eqv_pool_add(EquivEntry{text, id, int16_t(sense), uint8_t(kind), 0, uint16_t(code),
                            uint16_t(dict_number(kind))});
}

// A word without a dictionary record: its own text, and the particles that
// may stand in its place.
void span_candidates(const std::string& text) {
    offer(text.c_str(), kSpanKind, 0, -1, 0);
    for (const auto* set : {kParticles, kKotoParticles})
        for (int i = 0; i < 4; ++i)
            if (text == set[i]) {
                // The set includes the word's own text, which offer skips as already present: "が"
                // gives が, は, を, に.
                for (int j = 0; j < 4; ++j)
                    offer(set[j], kSpanKind, 0, -1, 0);
                return;
            }
}

struct Gather {
    const ResultWord* word;
    char name[POS_NAME_SIZE];
    bool byName;  // the first pass: the part-of-speech names agree
    int added = 0;
    std::string headword;
};

int gather_visit(int kind, const RecordView& view, int sense, uint32_t id, void* arg) {
    Gather& g = *static_cast<Gather*>(arg);
    SenseRecord s{};
    ent_get_sense(view.senses + sense * ENT_SENSE_SIZE, &s);
    const int code = pos_code(s.pos);
    const bool sameName = std::strncmp(s.pos, g.name, 3) == 0;
    const bool sameGroup = pos_group(code) == pos_group(g.word->posCode);
    // The passes cannot overlap: a sense whose name agrees belongs to the first, one with another
    // name but the same group to the second.
    if (g.byName ? !sameName : (sameName || !sameGroup))
        return 0;
    // One learned candidate is enough, and the current text counts as it when the word's own kind
    // is 32.
    if (kind == kLearnedCandidateKind && eqv_pool_has_kind(kLearnedCandidateKind))
        return 0;
    char text[DSV_EQUIVALENT_MAX];
    const int style = g.headword.find('/') != std::string::npos ? 0x10 : 0;
    if (dsv_render_equivalent(text, sizeof text, view, sense, kind, style, 0) < 1)
        return 0;
    const int before = eqv_pool_count();
    offer(text, kind, id, sense, code);
    // offer does not report whether it added the text, so the change in the pool's count tells.
    g.added += eqv_pool_count() - before;
    return 0;
}

}  // namespace

int dsv_build_candidates(const SentenceResult* result, const char* source, int span, char* out,
                         int32_t* length, int32_t* flags) {
    if (result == nullptr || source == nullptr || out == nullptr || length == nullptr ||
        flags == nullptr)
        return ST_BAD_ARG;
    int word = -1, standing = span;
    int st = eqv_word_entry(result, span, &word, &standing);
    if (st < 0)
        return st;
    eqv_pool_reset();
    const ResultSpan& sp = result->spans[standing];
    const std::string current(result->outputText + sp.start, size_t(sp.length));
    // A span that is not its word's own (a particle the word links to) has
    // no record of its own.
    if (word < 0 || result->words[word].span != standing) {
        span_candidates(current);
        *flags = 0;
    } else {
        const ResultWord& w = result->words[word];
        Gather g{&w, {}, true, 0, {}};
        pos_name(w.posCode, g.name);
        g.headword.assign(source + w.sourceStart, size_t(int16_t(w.sourceLength)));
        offer(current.c_str(), w.dictKind, 0, -1, w.posCode);
        gen_set_style(16);
        const uint32_t lookup = LOOKUP_FOLDED | LOOKUP_FALLBACK;
        dsv_each_entry(g.headword.c_str(), gather_visit, lookup, &g);
        const int firstPass = eqv_pool_count();
        g.byName = false;
        g.added = 0;
        dsv_each_entry(g.headword.c_str(), gather_visit, lookup, &g);
        // The second pass runs even when its candidates are not wanted, because the outgoing flag
        // reports them. With 5 candidates after the first pass and 3 more after the second,
        // incoming flags of 0 cut the pool back to 5 but still return the 2 bit.
        if (*flags == 0)
            eqv_pool_truncate(firstPass);
        *flags = (g.added > 0 ? 2 : 0) + (lrn_learns_words() ? 1 : 0);
    }
    int room = *length;
    const int n = eqv_pool_text(out, &room, true);
    *length = room;
    return n;
}
