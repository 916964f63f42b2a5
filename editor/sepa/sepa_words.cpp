// The state of the separator and the user's separator words.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/sepa/sepa_core.h"
#include "platform/status.h"

void sepa_reset(SepaState& state) {
    const bool patent = state.patent;
    std::memset(&state, 0, sizeof state);
    state.patent = patent;
}

bool sepa_define_words(SepaWords& words, const char* text) {
    static constexpr char kDirective[] = "%define sepaword%";
    if (!text || !text[0] || std::strncmp(text + 1, kDirective, sizeof kDirective - 1) != 0)
        return false;
    words.count = 0;
    int used = 0;
    const char* p = std::strchr(text, '\n');
    while (p && words.count < SEPA_MAX_WORDS) {
        ++p;  // the LF
        if (*p == 0)
            break;
        if (*p != '\n')
            ++p;  // the indent character
        if (*p == '|')
            ++p;
        const char* end = p;
        while (*end && *end != '\n' && *end != '|')
            ++end;
        const int n = int(end - p);
        if (n > 0 && used + n + 1 <= SEPA_WORD_POOL) {
            std::memcpy(words.pool + used, p, n);
            words.pool[used + n] = 0;
            words.offset[words.count] = static_cast<uint16_t>(used);
            words.after[words.count] = *end == '|' || end[-1] == ',';
            ++words.count;
            used += n + 1;
        }
        p = std::strchr(end, '\n');
    }
    return true;
}

int sepa_format(const SepaRules& rules, SepaState& state, char* text, int size, int* length) {
    *length = 0;
    if (!text || size <= 0)
        return 0;
    // A unit adds at most three bytes to the fewest input bytes it can be
    // made of, so three times the text always holds every unit.
    const size_t len = strnlen(text, size_t(size));
    const size_t room = std::max(size_t(size), 3 * len + 16);
    char* input = static_cast<char*>(std::malloc(len + 1));
    char* work = static_cast<char*>(std::malloc(room));
    if (!input || !work) {
        std::free(input);
        std::free(work);
        return ST_NO_MEMORY;
    }
    std::memcpy(input, text, len);
    input[len] = 0;
    // The directive is read from the copy: the text need not end within size.
    if (sepa_define_words(state.words, input)) {
        text[0] = 0;
        std::free(input);
        std::free(work);
        return 0;
    }
    int result = sepa_split(rules, state, input, work, int(std::min<size_t>(room, 0x7FFFFFFF)));
    size_t n = std::strlen(work);
    if (n + 1 > size_t(size)) {
        n = size_t(size) - 1;
        while (n > 0 && work[n - 1] != '\n')
            --n;
        result = 1;
    }
    std::memcpy(text, work, n);
    text[n] = 0;
    *length = int(n + 1);
    std::free(input);
    std::free(work);
    return result;
}
