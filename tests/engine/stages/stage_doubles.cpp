/*
 * Replaces the engine-stage calls with versions that play back a script and count their use. A
 * test fills the object returned by stage_double(), runs the look-up and then reads the counters;
 * the functions share this one object, so it has to be reset between tests. For special
 * expressions tok_special_first selects the script at a position, and tok_special_next and
 * tok_special_tokens work on that selection.
 */
#include "stage_doubles.h"

#include "engine/stages/lexical.h"
#include "engine/stages/services.h"

namespace {
StageDouble g;
}

StageDouble& stage_double() {
    return g;
}
void stage_double_reset() {
    // Replacing the whole object also clears the current pointer, which would otherwise point into
    // the discarded scripts.
    g = StageDouble{};
}

int tok_init_numbers(const char* codeNamePath) {
    ++g.numbersLoaded;
    g.numbersPath = codeNamePath ? codeNamePath : "";
    return 0;
}

void tok_free_numbers() {
    ++g.numbersFreed;
}

int tok_fallback(const char*, LookupRequest* request, TokenBuffer* tokens) {
    ++g.fallbackCalls;
    if (!g.fallbackCode)
        return 0;
    TokenRecord t{uint16_t(request->start),
                  request->firstLength,
                  g.fallbackCode,
                  0,
                  4,
                  0,
                  request->tokenFlags,
                  0};
    return tok_append(tokens, t) ? 1 : -1002;
}

int tok_special_first(const char*, int minLength, int maxLength, int position, int* span) {
    // Recorded before any early return, so positions without a script are logged too.
    g.optionWords.push_back(eng_state().optionWord);
    g.current = nullptr;
    g.reading = 0;
    auto it = g.specials.find(position);
    if (it == g.specials.end() || it->second.lengths.empty())
        return 0;
    int len = it->second.lengths[0];
    // The selection is still null here, so a first reading outside the limits hides the longer
    // ones as well.
    if (len < minLength || len > maxLength)
        return 0;
    g.current = &it->second;
    *span = it->second.span;
    return len;
}

int tok_special_next(const char*, int minLength, int maxLength) {
    // Steps on before comparing, because reading 0 was already given by tok_special_first.
    if (!g.current || ++g.reading >= g.current->lengths.size())
        return 0;
    int len = g.current->lengths[g.reading];
    return len >= minLength && len <= maxLength ? len : 0;
}

int tok_special_tokens(TokenBuffer* tokens, int start, int length, int tokenFlags, uint32_t) {
    if (!g.current)
        return 0;
    int n = 0;
    for (uint16_t code : g.current->codes) {
        TokenRecord t{uint16_t(start), uint16_t(length), code, 0, 4, 0, uint16_t(tokenFlags), 0};
        if (!tok_append(tokens, t))
            break;
        ++n;
    }
    return n;
}

namespace {
// One token of the scripted code over the context's word, kind 6.
int entry_double(uint16_t code, int* calls, LookupRequest* request, TokenBuffer* tokens) {
    // Counts the call even if no code is scripted and no token follows.
    ++*calls;
    if (!code)
        return 0;
    TokenRecord t{
        uint16_t(request->start), request->firstLength, code, 0, 6, 0, request->tokenFlags, 0};
    return tok_append(tokens, t) ? 1 : -1002;
}
}  // namespace

int tok_unknown_entries(const char*, LookupRequest* request, TokenBuffer* tokens) {
    return entry_double(g.unknownCode, &g.unknownCalls, request, tokens);
}
int tok_segment_noun(const char*, LookupRequest* request, TokenBuffer* tokens) {
    return entry_double(g.segmentNounCode, &g.segmentNounCalls, request, tokens);
}
int tok_contraction_part(const char*, LookupRequest* request, TokenBuffer* tokens) {
    return entry_double(g.partCode, &g.partCalls, request, tokens);
}
