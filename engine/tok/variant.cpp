// The spelling-variant reader: a word the dictionaries lack is looked up in
// its other spelling (British or American endings, disc/disk, -in' for
// -ing) and its readings are placed on the word as written.
#include <cstring>
#include <string>

#include "engine/stages/services.h"
#include "engine/tok/records.h"
#include "engine/tok/tok.h"
#include "platform/text/convert.h"

namespace {

// Matching ignores case, but the replacement goes in exactly as the table has it: COLOUR comes out
// as COLor.
struct Variant {
    const char* written;
    const char* replacement;
    bool endOnly;  // only at the end of a word with two more characters before it
};

// No ending here is a suffix of another, so at most one row fits a word and the order of rows
// decides nothing. If a new row broke that, the first in the table would win among the endOnly
// rows, the longer ending among the rest.
const Variant VARIANTS[] = {
    {"in'", "ing", true},
    {"se", "ze", true},
    {"ze", "se", true},
    {"sationing", "zationing", true},
    {"zationing", "sationing", true},
    {"sation", "zation", true},
    {"zation", "sation", true},
    {"sing", "zing", true},
    {"zing", "sing", true},
    {"ters", "tres", true},
    {"tres", "ters", true},
    {"sed", "zed", true},
    {"zed", "sed", true},
    {"ser", "zer", true},
    {"zer", "ser", true},
    {"ses", "zes", true},
    {"zes", "ses", true},
    {"isable", "izable", true},
    {"tred", "tered", true},
    {"tring", "tering", true},
    {"oured", "ored", true},
    {"ouring", "oring", true},
    {"ourable", "orable", true},
    {"ourful", "orful", true},
    {"ter", "tre", true},
    {"tre", "ter", true},
    {"disk", "disc", false},
    {"disc", "disk", false},
    {"gram", "gramme", false},
    {"gramme", "gram", false},
    {"gment", "gement", false},
    {"gement", "gment", false},
    {"ction", "xion", false},
    {"xion", "ction", false},
    {"our", "or", false},
    {"or", "our", false},
    {"ll", "l", false},
};

bool same_folded(const char* a, const char* b, int n) {
    for (int i = 0; i < n; ++i)
        if (utl_tolower(static_cast<unsigned char>(a[i])) !=
            utl_tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Returns 1 with the respelled word in out, or 0 with out untouched. out needs n + 4 bytes: the
// longest growth in the table is two (program to programme), plus the terminator.
int tok_spelling_variant(const char* word, int n, char* out) {
    const Variant* row = nullptr;
    int at = 0;
    for (const Variant& v : VARIANTS) {
        int l = int(std::strlen(v.written));
        // The length test comes first because it keeps word + n - l inside the word. It also
        // spares short words: rise gives rize, but use stays as it is.
        if (v.endOnly && n >= l + 2 && same_folded(word + n - l, v.written, l)) {
            row = &v;
            at = n - l;
            break;
        }
    }
    // The other rows must reach the end of the word too, but need just one character before them:
    // in behaviour, our matches at i = 6 and gives behavior. The word disk by itself matches
    // nothing.
    for (int i = 1; !row && i < n; ++i) {
        for (const Variant& v : VARIANTS) {
            int l = int(std::strlen(v.written));
            if (!v.endOnly && l == n - i && same_folded(word + i, v.written, l)) {
                row = &v;
                at = i;
                break;
            }
        }
    }
    if (!row)
        return 0;
    std::memcpy(out, word, size_t(at));
    text_copy(out + at, size_t(n + 4 - at), row->replacement);
    return 1;
}

// Returns the number of readings added, 0 when there is no variant, or the lookup's own result
// when that is not positive; ctx changes only when readings were added.
int tok_read_variant(const char* text, LookupRequest* ctx, TokenBuffer* tokens) {
    const int pos = ctx->start, length = ctx->firstLength;
    thread_local std::string spelling;
    spelling.assign(size_t(length) + 4, '\0');
    if (!tok_spelling_variant(text + pos, length, spelling.data()))
        return 0;
    int newLength = int(std::strlen(spelling.c_str()));
    // The request ends with the respelled word, so the lookup sees none of the text that follows
    // it in the sentence.
    LookupRequest r{0,
                    uint16_t(newLength),
                    uint16_t(newLength),
                    ctx->tokenFlags,
                    ctx->lookupFlags & ~LOOKUP_FALLBACK,
                    0,
                    0};
    // Records already in the buffer belong to other readings; only those from this index on are
    // moved to pos.
    int from = tok_count(tokens);
    int n = dic_lookup_at(spelling.c_str(), &r, tokens);
    if (n <= 0)
        return n;
    // The readings cover the word as written, whose length the new spelling
    // may not have.
    tok_set_start(tokens->base + from, n, pos);
    tok_set_length(tokens->base + from, n, length);
    // A shortest of 0 means no length is recorded yet. The range widens by the written length, so
    // colour read as color counts as 6, not 5.
    if (ctx->shortest == 0 || ctx->shortest > length)
        ctx->shortest = int16_t(length);
    if (ctx->longest < length)
        ctx->longest = int16_t(length);
    return n;
}
