// Tokens of entry texts compiled on the fly.
#include <cstring>

#include "dict/lookup/lookup.h"
#include "dict/pos/pos.h"
#include "dict/records/recstore.h"
#include "dict/udset/prefix.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int HEADWORD_MAX = 1024;

// The part-of-speech name of an entry line: the text before its first ':'.
int name_length(const char* line) {
    const char* colon = std::strchr(line, ':');
    return colon ? int(colon - line) : int(std::strlen(line));
}

}  // namespace

int dic_entry_tokens(TokenBuffer* tokens, int kindByte, const char* headword, int length, int start,
                     int tokenFlags, int recordKind, const char* const* lines, int count,
                     uint32_t filter) {
    if (length < 0 || count < 0)
        return ST_BAD_ARG;
    // The record's head text is the headword cut at a character boundary;
    // the tokens still cover the whole length (a long URL).
    int headLength = 0;
    while (headLength < length) {
        int step = text_is_lead(headword[headLength]) ? 2 : 1;
        if (headLength + step > length || headLength + step >= HEADWORD_MAX)
            break;
        headLength += step;
    }
    char word[HEADWORD_MAX];
    std::memcpy(word, headword, size_t(headLength));
    word[headLength] = 0;
    int offset = dic_add_text_record(word, recordKind, lines, count);
    if (offset == ST_BAD_ARG)
        return 0;  // every line was refused: the word has no reading here
    if (offset < 0)
        return offset;
    if (uint64_t(tokens->used) + uint64_t(TOKEN_SIZE) * uint64_t(count) > tokens->capacity)
        return ST_CAPACITY;
    if (filter & LOOKUP_FILTER_GROUP)
        tokenFlags |= TOKEN_GROUP_FILTERED;
    int appended = 0;
    const char* last = nullptr;
    int lastLength = 0;
    for (int i = 0; i < count; ++i) {
        int n = name_length(lines[i]);
        // A prefix and at most four letters; a longer name is unknown.
        char name[POS_PREFIXED_NAME_SIZE] = {};
        int code = 0;
        if (n < POS_PREFIXED_NAME_SIZE) {
            std::memcpy(name, lines[i], size_t(n));
            code = pos_code_prefixed(name);
        }
        if (!dic_filter_passes(code, filter))
            continue;
        if (last && n == lastLength && std::memcmp(last, lines[i], size_t(n)) == 0)
            continue;
        TokenRecord t{uint16_t(start),   uint16_t(length), uint16_t(code),       uint8_t(i),
                      uint8_t(kindByte), uint32_t(offset), uint16_t(tokenFlags), 0};
        tok_append(tokens, t);
        ++appended;
        last = lines[i];
        lastLength = n;
    }
    return appended;
}
