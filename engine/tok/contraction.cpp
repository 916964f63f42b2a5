// The contraction reader: a word found in the contraction table is read as
// its two words, the first over the letters before the apostrophe (before
// n't; a form without one, cannot, after the first word), the second (and an
// alternative) over the rest.
#include <cstring>
#include <string>

#include "dict/pos/pos.h"
#include "engine/stages/services.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"

namespace {

// Sorted by the written form with letters folded to lower case, so that the
// search finds "I'd" and a capitalised "Don't" alike.
// clang-format off
const TokContraction CONTRACTIONS[] = {
    {"ain't", "are", "not", nullptr, false},
    {"an't", "am", "not", nullptr, false},
    {"aren't", "are", "not", nullptr, false},
    {"can't", "can", "not", nullptr, true},
    {"cannot", "can", "not", nullptr, true},
    {"could've", "could", "have", nullptr, false},
    {"couldn't", "could", "not", nullptr, false},
    {"d'you", "do", "you", nullptr, true},
    {"daren't", "dare", "not", nullptr, true},
    {"didn't", "did", "not", nullptr, true},
    {"doesn't", "does", "not", nullptr, true},
    {"don't", "do", "not", nullptr, true},
    {"hadn't", "had", "not", nullptr, false},
    {"hasn't", "has", "not", nullptr, false},
    {"haven't", "have", "not", nullptr, false},
    {"he'd", "he", "would", "had", false},
    {"he'll", "he", "will", nullptr, false},
    {"here'll", "here", "will", nullptr, false},
    {"here've", "here", "have", nullptr, false},
    {"I'd", "I", "would", "had", false},
    {"I'll", "I", "will", nullptr, false},
    {"I'm", "I", "am", nullptr, false},
    {"I've", "I", "have", nullptr, false},
    {"isn't", "is", "not", nullptr, false},
    {"it'd", "it", "would", "had", false},
    {"it'll", "it", "will", nullptr, false},
    {"might've", "might", "have", nullptr, false},
    {"must've", "must", "have", nullptr, false},
    {"mustn't", "must", "not", nullptr, false},
    {"needn't", "need", "not", nullptr, false},
    {"shan't", "shall", "not", nullptr, false},
    {"she'd", "she", "would", "had", false},
    {"she'll", "she", "will", nullptr, false},
    {"should've", "should", "have", nullptr, false},
    {"shouldn't", "should", "not", nullptr, false},
    {"that'll", "that", "will", nullptr, false},
    {"there'd", "there", "would", "had", false},
    {"there'll", "there", "will", nullptr, false},
    {"there're", "there", "are", nullptr, false},
    {"there've", "there", "have", nullptr, false},
    {"they'd", "they", "would", "had", false},
    {"they'll", "they", "will", nullptr, false},
    {"they're", "they", "are", nullptr, false},
    {"they've", "they", "have", nullptr, false},
    {"this'll", "this", "will", nullptr, false},
    {"to've", "to", "have", nullptr, false},
    {"wan't", "was", "not", nullptr, false},
    {"wasn't", "was", "not", nullptr, false},
    {"we'd", "we", "would", "had", false},
    {"we'll", "we", "will", nullptr, false},
    {"we're", "we", "are", nullptr, false},
    {"we've", "we", "have", nullptr, false},
    {"weren't", "were", "not", nullptr, false},
    {"what'd", "what", "would", "had", false},
    {"what'll", "what", "will", nullptr, false},
    {"what've", "what", "have", nullptr, false},
    {"whatta", "what", "are", nullptr, false},
    {"where'd", "where", "would", "had", false},
    {"where'll", "where", "will", nullptr, false},
    {"where've", "where", "have", nullptr, false},
    {"who'd", "who", "would", "had", false},
    {"who'll", "who", "will", nullptr, false},
    {"who've", "who", "have", nullptr, false},
    {"won't", "will", "not", nullptr, true},
    {"would've", "would", "have", nullptr, false},
    {"wouldn't", "would", "not", nullptr, false},
    {"you'd", "you", "would", "had", false},
    {"you'll", "you", "will", nullptr, false},
    {"you're", "you", "are", nullptr, false},
    {"you've", "you", "have", nullptr, false},
};
// clang-format on
constexpr int CONTRACTION_COUNT = int(sizeof CONTRACTIONS / sizeof CONTRACTIONS[0]);

// Folded comparison of the n bytes of word with a written form.
int compare(const char* word, int n, const char* written) {
    for (int i = 0; i < n; ++i) {
        int a = utl_tolower(static_cast<unsigned char>(word[i]));
        int b = utl_tolower(static_cast<unsigned char>(written[i]));
        if (a != b || b == 0)
            return a - b;
    }
    return -static_cast<unsigned char>(written[n]);
}

int group_of(const char* code) {
    const auto& groups = pos_group_tables().groups;
    for (size_t i = 0; i < groups.size(); ++i)
        if (std::strncmp(groups[i].code, code, sizeof groups[i].code) == 0)
            return int(i);
    return -1;
}

// Looks word up as a text of its own followed by rest (bytes), over at least
// the word's length: the number of records (starting at 0) or a status.
int look_up_alone(const char* word, const char* rest, int restLength, uint16_t tokenFlags,
                  uint32_t lookupFlags, TokenBuffer* tokens) {
    thread_local std::string scratch;
    scratch.assign(word);
    scratch.append(rest, size_t(restLength));
    LookupRequest r{0,          uint16_t(scratch.size()),       uint16_t(std::strlen(word)),
                    tokenFlags, lookupFlags & ~LOOKUP_FALLBACK, 0,
                    0};
    return dic_lookup_at(scratch.c_str(), &r, tokens);
}

// The n bytes of word with typographic apostrophes written as '.
std::string plain_apostrophes(const char* word, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (tok_apostrophe(word + i) == 2) {
            out += '\'';
            ++i;
        } else {
            out += word[i];
        }
    }
    return out;
}

}  // namespace

int tok_apostrophe(const char* p) {
    if (p[0] == '\'')
        return 1;
    return static_cast<unsigned char>(p[0]) == 0x81 && p[1] == 0x66 ? 2 : 0;
}

const TokContraction* tok_contractions(int* count) {
    *count = CONTRACTION_COUNT;
    return CONTRACTIONS;
}

const TokContraction* tok_find_contraction(const char* word, int n) {
    int low = 0, high = CONTRACTION_COUNT - 1;
    while (low <= high) {
        int mid = (low + high) / 2;
        int c = compare(word, n, CONTRACTIONS[mid].written);
        if (c == 0)
            return &CONTRACTIONS[mid];
        if (c < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return nullptr;
}

int tok_read_contraction(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int pos = ctx->start, length = ctx->firstLength;
    const char* word = text + pos;
    int apostrophe = -1, mark = 0;
    for (int i = 0; i < length && apostrophe < 0 && word[i]; ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if ((mark = tok_apostrophe(word + i)) > 0)
            apostrophe = i;
        else if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC))
            ++i;
    }
    if (apostrophe >= 0 && apostrophe + mark == length)
        return 0;
    const std::string plain = plain_apostrophes(word, length);
    const TokContraction* row = tok_find_contraction(plain.data(), int(plain.size()));
    if (!row)
        return 0;
    // A form without an apostrophe (cannot) splits after its first word.
    int split = apostrophe >= 0 ? apostrophe : int(std::strlen(row->first));
    if (apostrophe > 0 && (word[apostrophe - 1] == 'n' || word[apostrophe - 1] == 'N') &&
        (word[apostrophe + mark] == 't' || word[apostrophe + mark] == 'T'))
        split = apostrophe - 1;

    uint32_t flags = ctx->lookupFlags;
    int auxiliary = row->auxiliary ? group_of("X") : -1;
    if (auxiliary >= 0 && !(flags & LOOKUP_FILTERS))
        flags = lookup_group_filter(auxiliary, flags);
    int from = tok_count(tokens);
    int n = look_up_alone(row->first, "", 0, ctx->tokenFlags, flags, tokens);
    if (n == 0 && flags != ctx->lookupFlags)  // no auxiliary reading: do, does, did
        n = look_up_alone(row->first, "", 0, ctx->tokenFlags, ctx->lookupFlags, tokens);
    if (n <= 0)
        return n;
    tok_place(tokens->base + from, n, pos, split, ctx->tokenFlags);

    // The second word is looked up with the text after the written word, so
    // that longer entries can continue past it; a reading of exactly the
    // word covers exactly the written rest.
    int after = pos + length;
    int restLength = ctx->end > after ? ctx->end - after : 0;
    uint16_t laterFlags = uint16_t(ctx->tokenFlags & ~TOKEN_SENTENCE_START);
    for (const char* second : {row->second, row->alternative}) {
        if (!second)
            continue;
        int at = tok_count(tokens);
        int m =
            look_up_alone(second, text + after, restLength, laterFlags, ctx->lookupFlags, tokens);
        if (m < 0)
            return m;
        tok_shift(tokens->base + at, m, pos + split, (length - split) - int(std::strlen(second)));
    }
    return tok_count(tokens) - from;
}
