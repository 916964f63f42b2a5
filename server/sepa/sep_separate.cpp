#include "server/sepa/sep_separate.h"

#include <cstring>

#include "editor/sepa/sepa_core.h"

namespace {

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool is(const char* word, int n, const char* abbreviation) {
    return int(std::strlen(abbreviation)) == n && std::strncmp(word, abbreviation, n) == 0;
}

const SepaRules kRules{sep_ends_sentence, true, false};

SepaState& state() {
    static SepaState s = [] {
        SepaState fresh{};
        fresh.patent = true;
        return fresh;
    }();
    return s;
}

}  // namespace

bool sep_ends_sentence(const char* word, int n, int next) {
    // An opening bracket or quote before the word is no part of it: (e.g. NFS)
    // reads e.g. as one does without the bracket.
    while (n > 0 && *word && std::strchr("([{\"'`", *word)) {
        ++word;
        --n;
    }
    if (n < 3)
        return true;
    if (next == SC_END || next == SC_BLANK || next == SC_TAB ||
        (next >= SC_WIDE_SPACE && next < SC_LINK_OPEN))
        return true;
    if (next == SC_LOWER)
        return false;
    if (n > 5)
        return true;
    const bool capitalNext = next == SC_UPPER;
    if (is_upper(word[0]) && n >= 4)
        return !is(word, n, "Mrs.") && !is(word, n, "Prof.") && capitalNext;
    if (n == 4)
        return !is(word, n, "i.e.") && !is(word, n, "e.g.") && !is(word, n, "f.g.");
    if (n == 5)
        return true;
    if (!capitalNext)
        return false;
    // A capitalised three-letter word before a capital is a title or a short
    // name (Mr. Smith, Dr. Brown, Mt. Fuji, No. Five), as the editors'
    // separator reads it; only the greeting Hi. ends there.
    return !is_upper(word[0]) || is(word, n, "Hi.");
}

int sep_separate(char* text, int max, int* length) {
    return sepa_format(kRules, state(), text, max, length);
}

void sep_reset() {
    sepa_reset(state());
}
