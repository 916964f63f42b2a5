// Headword comparisons under a case mode.
#include "dict/entry/entry.h"

#include "dict/util/misc.h"
#include "platform/text/convert.h"

#include <cstring>

namespace {

using Byte = unsigned char;

// Lower-cases an ASCII letter unless it is the second byte of a double-byte
// character, whose value 0x41-0x5A would otherwise fold two different
// characters into one.
int fold(Byte c, bool trail) {
    return trail ? c : utl_tolower(c);
}

// The byte at i + 1 is a trail byte when the byte at i is a lead byte that is
// not itself a trail byte.
bool next_is_trail(Byte c, bool trail) {
    return !trail && text_is_lead(c);
}

// '#' orders before the double quote when the first characters differ.
int first_char_order(Byte a, Byte b, int difference) {
    if (a == '#' && b == '"')
        return -1;
    if (a == '"' && b == '#')
        return 1;
    return difference;
}

bool is_separator(Byte c, bool trail) {
    if (trail)
        return false;
    return c < 0x20 || c == 0x7F || (c != 0 && std::strchr(" !\"'(),-./:;?[\\]`{|}", c) != nullptr);
}

}  // namespace

int ent_key_compare(const char* a, const char* b, int mode) {
    const auto* p = reinterpret_cast<const Byte*>(a);
    const auto* q = reinterpret_cast<const Byte*>(b);
    size_t i = 0;
    bool trail = false;
    int exact = 0;
    if (mode != 2) {
        // Exact up to the first difference, which is kept as the tie-break;
        // in mode 1 the first text's first letter may be the capital.
        for (;; ++i) {
            bool same = p[i] == q[i] || (mode == 1 && i == 0 && utl_tolower(p[0]) == q[0]);
            if (!same) {
                exact = i == 0 ? first_char_order(p[0], q[0], p[0] - q[0]) : p[i] - q[i];
                break;
            }
            if (p[i] == 0)
                return 0;
            trail = next_is_trail(p[i], trail);
        }
    }
    for (;; ++i) {
        int fa = fold(p[i], trail);
        int fb = fold(q[i], trail);
        if (fa != fb)
            return i == 0 ? first_char_order(p[0], q[0], fa - fb) : fa - fb;
        if (p[i] == 0)
            return exact;
        trail = next_is_trail(p[i], trail);
    }
}

int ent_key_compare_start(const char* word, const char* text) {
    const auto* p = reinterpret_cast<const Byte*>(word);
    const auto* q = reinterpret_cast<const Byte*>(text);
    bool trail = false;
    for (size_t i = 0; p[i] != 0; ++i) {
        int fa = fold(p[i], trail);
        int fb = fold(q[i], trail);
        if (fa != fb)
            return i == 0 ? first_char_order(p[0], q[0], fa - fb) : fa - fb;
        trail = next_is_trail(p[i], trail);
    }
    return 0;
}

namespace {

// The common part of the prefix comparisons: the leading separators of a
// against b exactly, then n bytes folded. Returns a nonzero difference where
// they disagree; otherwise 0 with the position behind the compared bytes,
// whether it is a trail byte, and per byte whether a and b differed before
// folding (counted into caseOnly from position firstCounted on).
struct PrefixResult {
    int difference;
    int exact;      // first difference before folding
    size_t end;     // position behind the compared bytes
    bool endTrail;  // the byte at end is the second byte of a character
    int caseOnly;   // bytes that agreed only after folding, from firstCounted
};

PrefixResult compare_prefix(const Byte* a, const Byte* b, size_t n, size_t countFrom) {
    PrefixResult r{};
    size_t i = 0;
    while (a[i] != 0 && is_separator(a[i], false)) {
        if (a[i] != b[i]) {
            r.difference = i == 0 ? first_char_order(a[i], b[i], a[i] - b[i]) : a[i] - b[i];
            return r;
        }
        ++i;
    }
    const size_t start = i;
    bool trail = false;
    for (; i < start + n; ++i) {
        int fa = fold(a[i], trail);
        int fb = fold(b[i], trail);
        if (fa != fb) {
            r.difference = i == 0 ? first_char_order(a[0], b[0], fa - fb) : fa - fb;
            return r;
        }
        if (a[i] != b[i]) {
            if (r.exact == 0)
                r.exact = i == 0 ? first_char_order(a[0], b[0], a[i] - b[i]) : a[i] - b[i];
            if (i - start >= countFrom)
                ++r.caseOnly;
        }
        if (a[i] == 0)
            break;
        trail = next_is_trail(a[i], trail);
    }
    r.end = i;
    r.endTrail = trail;
    return r;
}

}  // namespace

int ent_prefix_compare(const char* a, const char* b, size_t n) {
    const auto* p = reinterpret_cast<const Byte*>(a);
    PrefixResult r = compare_prefix(p, reinterpret_cast<const Byte*>(b), n, 0);
    if (r.difference != 0)
        return r.difference;
    if (r.exact != 0)
        return r.exact;
    return is_separator(p[r.end], r.endTrail) ? 0 : 1;
}

int ent_prefix_compare_mode(const char* a, const char* b, size_t n, int mode) {
    const auto* q = reinterpret_cast<const Byte*>(b);
    // Mode 0 counts every byte that differs in case, mode 1 all but the
    // first, mode 2 none.
    size_t countFrom = mode == 0 ? 0 : mode == 1 ? 1 : n;
    PrefixResult r = compare_prefix(reinterpret_cast<const Byte*>(a), q, n, countFrom);
    if (r.difference != 0)
        return r.difference;
    if (!is_separator(q[r.end], r.endTrail))
        return -1;
    return r.caseOnly;
}
