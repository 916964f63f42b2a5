// The split particle verb reader: a verb whose particle follows a pronoun
// object (turn it off, give them back, write it down) is looked up with the
// particle beside it, and the particle verb's readings are placed on the verb
// as written. The grammar reads the particle after the object as the verb's
// (its `prt` reading), and transfer takes the particle verb's equivalent
// (それを消す, not それを回す).
#include <cstring>
#include <string>

#include "dict/pos/pos.h"
#include "engine/stages/services.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"
#include "platform/text/convert.h"

namespace {

// Objects that stand between a verb and its particle: a pronoun, which
// English never puts after the particle, or a determiner and one word (turn
// the light off).
constexpr const char* OBJECTS[] = {"it", "them", "him", "her", "me", "us", "this", "that"};
constexpr const char* DETERMINERS[] = {"the", "a",   "an",  "my",  "your",
                                       "his", "her", "its", "our", "their"};
// The particles that have a `prt` reading.
constexpr const char* PARTICLES[] = {"up", "down", "off", "out", "away", "back"};

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the run of letters at text[at].
int letters_at(const char* text, int at) {
    int n = 0;
    while (is_letter(text[at + n]))
        ++n;
    return n;
}

template <size_t N>
bool one_of(const char* word, int n, const char* const (&list)[N]) {
    for (const char* w : list)
        if (int(std::strlen(w)) == n && strncasecmp(word, w, size_t(n)) == 0)
            return true;
    return false;
}

// The position of the particle after the object at text[at], -1 when no
// object and particle follow there; *length the particle's length.
int particle_after(const char* text, int at, int* length) {
    int word = letters_at(text, at);
    if (word == 0 || text[at + word] != ' ')
        return -1;
    int after = at + word + 1;
    int noun = letters_at(text, after);
    // The particle is read only past a blank: the text may end after the noun.
    if (one_of(text + at, word, DETERMINERS) && noun > 0 && text[after + noun] == ' ') {
        int particleAt = after + noun + 1;
        *length = letters_at(text, particleAt);
        if (one_of(text + particleAt, *length, PARTICLES))
            return particleAt;
    }
    *length = noun;
    if (one_of(text + at, word, OBJECTS) && one_of(text + after, *length, PARTICLES))
        return after;
    return -1;
}

}  // namespace

int tok_read_split_verb(const char* text, LookupRequest* ctx, TokenBuffer* tokens, int first) {
    const int pos = ctx->start, length = ctx->firstLength;
    int particle = 0;
    int particleAt = length > 0 && text[pos + length] == ' '
                         ? particle_after(text, pos + length + 1, &particle)
                         : -1;
    if (particleAt < 0)
        return 0;
    thread_local std::string phrase;
    phrase.assign(text + pos, size_t(length));
    phrase += ' ';
    phrase.append(text + particleAt, size_t(particle));
    int whole = int(phrase.size());
    LookupRequest r{0,
                    uint16_t(whole),
                    uint16_t(length),
                    ctx->tokenFlags,
                    ctx->lookupFlags & ~LOOKUP_FALLBACK,
                    0,
                    0};
    int from = tok_count(tokens);
    int n = dic_lookup_at(phrase.c_str(), &r, tokens);
    if (n <= 0)
        return n;
    // Only the particle verb's verb readings stay.
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        const TokenRecord& t = tokens->base[from + k];
        if (t.length == whole && pos_word_class(t.code >> 4) == 0)
            tokens->base[from + kept++] = t;
    }
    tokens->used = uint32_t(from + kept) * TOKEN_SIZE;
    tok_set_start(tokens->base + from, kept, pos);
    tok_set_length(tokens->base + from, kept, length);
    // The verb alone gives way to the particle verb (@: 6 against 2).
    for (int k = first; kept > 0 && k < from; ++k)
        if (pos_word_class(tokens->base[k].code >> 4) == 0)
            tok_raise_prefix(tokens->base + k, 1, 3);
    return kept;
}
