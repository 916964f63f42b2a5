/*
 * Judges whether a full stop ends an English sentence, and binds the shared separator to this
 * program. The define, split, format and reset entry points work on one static state object, so
 * what one call stores is there for the next. Split and format also build their rules on each
 * call, passing ends_sentence as the full-stop test along with two flags of the program variant.
 */
#include "editor/sepa/sepaword.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "editor/sepa/sepa_core.h"
#include "editor/variant/program_variant.h"

namespace {

constexpr const char* kCapitalAbbreviations[] = {"Jan.", "Feb.", "Mar.", "Apr.",  "Jun.", "Jul.",
                                                 "Aug.", "Sep.", "Oct.", "Nov.",  "Dec.", "Mrs.",
                                                 "U.S.", "M.D.", "Vol.", "Prof.", "Ph.D."};
constexpr const char* kLowerAbbreviations[] = {"i.e.", "e.g.", "f.g.", "vol.", "approx.",
                                               "ex.",  "pp.",  "cf.",  "tel."};

template <size_t N>
bool listed(const char* const (&list)[N], const char* word, int n) {
    // The length is compared first, so only whole words match: "vol." is found, "volvol." is not.
    // `word` need not end at `n`, and letter case counts.
    return std::any_of(std::begin(list), std::end(list), [&](const char* w) {
        return int(std::strlen(w)) == n && std::strncmp(w, word, n) == 0;
    });
}

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a word that is neither capitalized nor lower case ends the
// sentence the way a word of its letter case does.
bool case_rule(const char* w, int n) {
    if (is_upper(w[0]))
        return !listed(kCapitalAbbreviations, w, n);
    if (is_lower(w[0]))
        return !listed(kLowerAbbreviations, w, n);
    return false;
}

// jedesk translates Japanese lines and keeps English ones verbatim; ejdesk
// the other way round, and has no company-mark rule.
SepaRules rules() {
    const ProgramVariant& v = program_variant();
    return SepaRules{ends_sentence, v.englishSource, v.companyMarkRule};
}

SepaState& state() {
    static SepaState s{};
    return s;
}

}  // namespace

// `length` counts the full stop, and `next` is the class of what follows the word. The tests run
// from the most certain to the least, and later ones rely on earlier returns, so their order
// matters.
bool ends_sentence(const char* word, int length, int next) {
    // The class of the character before the full stop.
    int before = SC_END, i = 0;
    // Steps by whole characters, so the trail byte of a double-byte character is not mistaken for
    // a class of its own; the minimum step of 1 guarantees the loop ends.
    while (i < length - 1) {
        int len = 0;
        before = sepa_char_class(word + i, &len);
        i += std::max(len, 1);
    }
    if (before == SC_DIGIT || (before >= SC_CLOSE && before < SC_CLOSE + 4))
        return true;

    // Leading characters before the first letter or full stop; a number
    // runs up to its own full stop.
    i = 0;
    const bool number = length > 0 && is_digit(word[0]);
    if (number) {
        while (i < length && word[i] != '.')
            ++i;
        ++i;
        // Nothing but the number is left, as in "3a."; for "1.a." the tests go on with "a.".
        if (length - i < 2)
            return true;
    }
    while (i < length && !is_upper(word[i]) && !is_lower(word[i]) && word[i] != '.') {
        int len = 0;
        sepa_char_class(word + i, &len);
        i += std::max(len, 1);
    }
    const char* w = word + i;
    const int n = length - i;
    if (n < 2)
        return false;
    if (next == SC_END || next == SC_BLANK || next == SC_TAB)
        return true;
    if (next == SC_LOWER)
        return false;
    const bool capitalNext = next == SC_UPPER;
    const char beforeStop = w[n - 2];
    if (beforeStop == '"' || beforeStop == '\'' || beforeStop == '`')
        return capitalNext && case_rule(w, n);
    // Only stops are left: "1..." ends a sentence, a bare "..." before a capital does not.
    if (w[0] == '.')
        return number;
    // A single capital is taken as an initial, so "J." does not end a sentence while "x." does.
    if (n == 2)
        return is_lower(w[0]) && !listed(kLowerAbbreviations, w, n);
    if (n == 3) {
        if (std::strncmp(w, "Hi.", 3) == 0)
            return true;
        // Before a capital, "it." ends the sentence but "cf." does not; among capitalized words
        // "No." does and "Mr." does not.
        if (!capitalNext)
            return false;
        if (is_lower(w[0]))
            return !listed(kLowerAbbreviations, w, n);
        return std::strncmp(w, "No.", 3) == 0;
    }
    if (is_lower(w[0]))
        return !listed(kLowerAbbreviations, w, n);
    const bool initials = n == 4 && is_upper(w[0]) && w[1] == '.' && is_upper(w[2]);
    if (initials || listed(kCapitalAbbreviations, w, n))
        return false;
    // A longer capitalized word ends the sentence unless a digit follows: "Fig." before 3 stays
    // joined.
    return next != SC_DIGIT;
}

int sepaword_define(const char* text) {
    return sepa_define_words(state().words, text) ? 1 : 0;
}

int sepaword_split(const char* text, int room, char* out) {
    // sepa_split takes the buffer before its size, the reverse of the order here.
    return sepa_split(rules(), state(), text, out, room);
}

int sepaword_format(char* text, int size, int* length) {
    return sepa_format(rules(), state(), text, size, length);
}

void sepaword_reset() {
    // sepa_reset keeps the patent flag, so the mode outlasts every import.
    sepa_reset(state());
}

void sepaword_set_patent_mode(bool on) {
    state().patent = on;
}
