// Key comparison under the case mode. All three modes share one walk: bytes
// are compared exactly until the first difference that the mode does not
// forgive; from there the rest is compared case-folded, and only when that
// finds nothing does the exact difference decide. The result orders texts by
// their folded bytes with the exact bytes as the tie-break.
#include "dict/records/keycmp.h"

#include <climits>

#include "platform/text/convert.h"

namespace {

int g_caseMode = DIC_CASE_EXACT;

using BytePtr = const unsigned char*;

// The walks below track whether the byte they stand on is the second byte of
// a double-byte character. Two texts that agree up to a position (exactly or
// folded) agree on that too, as folding never makes or unmakes a lead byte.
bool next_is_trail(unsigned c, bool trail) {
    return !trail && text_is_lead(static_cast<unsigned char>(c));
}

// Lower-cases an ASCII capital, but never the second byte of a double-byte
// character (0x41-0x5A are valid second bytes of different characters).
int fold(unsigned c, bool trail) {
    return (!trail && c >= 'A' && c <= 'Z') ? int(c) + 32 : int(c);
}

bool is_separator(unsigned c, bool trail) {
    return !trail && dic_is_separator(static_cast<unsigned char>(c));
}

// dic_ends_word at t[i], which is no second byte.
bool ends_word(const unsigned char* t, long i, bool trail) {
    return !trail && dic_ends_word(reinterpret_cast<const char*>(t + i));
}

// The folded comparison from byte i (whose trail state is given) up to n or
// the end of both strings; d decides when the folded bytes agree.
int folded_rest(BytePtr t, BytePtr k, long i, long n, bool trail, int d) {
    for (; i < n; trail = next_is_trail(t[i], trail), ++i) {
        int a = fold(t[i], trail), b = fold(k[i], trail);
        if (a != b)
            return a - b;
        if (a == 0)
            break;
    }
    return d;
}

// How a letter of the key may differ from the text's in a folded position:
// either way round, or only as the lower case of the text's letter.
enum class Fold { Both, KeyLower };

bool folds_equal(unsigned t, unsigned k, bool trail, Fold rule) {
    return rule == Fold::Both ? fold(t, trail) == fold(k, trail) : int(k) == fold(t, trail);
}

int compare(BytePtr t, BytePtr k, long n, int mode, Fold firstRule) {
    bool trail = false;
    for (long i = 0; i < n; trail = next_is_trail(t[i], trail), ++i) {
        if (t[i] == k[i]) {
            if (k[i] == 0)
                return 0;
            continue;
        }
        bool first = mode == DIC_CASE_CAPITALISED && i == 0;
        if (mode == DIC_CASE_FOLDED && folds_equal(t[i], k[i], trail, Fold::Both))
            continue;
        if (first && folds_equal(t[i], k[i], trail, firstRule))
            continue;
        int d = first ? fold(t[i], trail) - int(k[i]) : int(t[i]) - int(k[i]);
        return folded_rest(t, k, i, n, trail, d);
    }
    return 0;
}

}  // namespace

void dic_set_case_mode(int mode) {
    g_caseMode = (mode >= DIC_CASE_EXACT && mode <= DIC_CASE_FOLDED) ? mode : DIC_CASE_EXACT;
}

int dic_case_mode() {
    return g_caseMode;
}

bool dic_is_separator(unsigned char c) {
    if (c <= 0x20 || c == 0x7F)
        return true;
    switch (c) {
        case '!':
        case '"':
        case '\'':
        case '(':
        case ')':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '?':
        case '[':
        case '\\':
        case ']':
        case '`':
        case '{':
        case '|':
        case '}':
            return true;
        default:
            return false;
    }
}

bool dic_ends_word(const char* p) {
    return dic_is_separator(static_cast<unsigned char>(p[0])) ||
           (static_cast<unsigned char>(p[0]) == 0x81 && p[1] >= 0x65 && p[1] <= 0x68);
}

int dic_key_compare(const char* text, const char* key, int n) {
    return compare(BytePtr(text), BytePtr(key), n, g_caseMode, Fold::Both);
}

int dic_key_strcmp(const char* a, const char* b) {
    return compare(BytePtr(a), BytePtr(b), LONG_MAX, g_caseMode, Fold::KeyLower);
}

int dic_key_order(const char* a, const char* b) {
    return compare(BytePtr(a), BytePtr(b), LONG_MAX, DIC_CASE_EXACT, Fold::Both);
}

int dic_headword_compare(const char* text, const char* key, int n) {
    BytePtr t = BytePtr(text), k = BytePtr(key);
    long i = 0;
    // Leading separators of the text must be the key's, exactly. Separators
    // are single bytes, so the byte behind them starts a character.
    for (; i < n && t[i] != 0 && dic_is_separator(t[i]); ++i) {
        if (k[i] == 0)
            return 0;
        if (k[i] != t[i])
            return -int(k[i]);
    }
    const long first = i;
    bool trail = false;
    for (; i < n; trail = next_is_trail(t[i], trail), ++i) {
        if (k[i] == 0)
            return ends_word(t, i, trail) ? 0 : 1;
        if (t[i] == k[i])
            continue;
        bool folded =
            g_caseMode == DIC_CASE_FOLDED || (g_caseMode == DIC_CASE_CAPITALISED && i == first);
        if (folded && folds_equal(t[i], k[i], trail, Fold::KeyLower))
            continue;
        if (is_separator(t[i], trail))
            return -int(k[i]);
        // 1 means "the headword matched and the text goes on": a difference
        // of one ('i' against 'h') is given as 2 so no caller reads it so.
        int d = folded_rest(t, k, i, n, trail, int(t[i]) - int(k[i]));
        return d == 1 ? 2 : d;
    }
    return ends_word(t, n, trail) ? 0 : 1;
}

int dic_word_compare(const char* text, const char* key, int n) {
    return dic_headword_compare(text, key, n);
}
