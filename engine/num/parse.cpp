// Reading English numbers. The integer part is a sequence of chunks (a word
// group such as "twenty-one", a run of digits, "a half"), each added into the
// trailing zeros of what was read before it, with multiplier words ("hundred",
// "million") inside a chunk while they fit under the zeros of the chunk before,
// and after it on the whole number.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "dict/records/keycmp.h"
#include "engine/num/num.h"
#include "engine/num/num_internal.h"

namespace {

struct Word {
    const char* text;
    int value;
};

const Word kArticles[] = {{"a", 1}, {"an", 1}};
const Word kAnd[] = {{"and", 0}};
const Word kUnits[] = {{"one", 1}, {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},
                       {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};
const Word kTeens[] = {{"ten", 10},      {"eleven", 11},  {"twelve", 12},  {"thirteen", 13},
                       {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17},
                       {"eighteen", 18}, {"nineteen", 19}};
const Word kTens[] = {{"twenty", 20}, {"thirty", 30},  {"forty", 40},  {"fifty", 50},
                      {"sixty", 60},  {"seventy", 70}, {"eighty", 80}, {"ninety", 90}};
const Word kFractions[] = {{"half of", 2},  {"half", 2},       {"halves", 2}, {"quarters of", 4},
                           {"quarters", 4}, {"quarter of", 4}, {"quarter", 4}};
const Word kMultipliers[] = {
    {"hundred", 2}, {"thousand", 3}, {"million", 6}, {"billion", 9}, {"trillion", 12}};
const Word kOrdinalUnits[] = {{"first", 1},   {"second", 2}, {"third", 3},
                              {"fourth", 4},  {"fifth", 5},  {"sixth", 6},
                              {"seventh", 7}, {"eighth", 8}, {"ninth", 9}};
const Word kOrdinalTeensTens[] = {{"tenth", 10},      {"eleventh", 11},    {"twelfth", 12},
                                  {"thirteenth", 13}, {"fourteenth", 14},  {"fifteenth", 15},
                                  {"sixteenth", 16},  {"seventeenth", 17}, {"eighteenth", 18},
                                  {"nineteenth", 19}, {"twentieth", 20},   {"thirtieth", 30},
                                  {"fortieth", 40},   {"fiftieth", 50},    {"sixtieth", 60},
                                  {"seventieth", 70}, {"eightieth", 80},   {"ninetieth", 90}};
const Word kOrdinalMultipliers[] = {
    {"hundredth", 2}, {"thousandth", 3}, {"millionth", 6}, {"billionth", 9}, {"trillionth", 12}};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

struct Match {
    int end = -1;  // position after the word; -1 when nothing matched
    int value = 0;
    bool plural = false;
};

// One chunk of the integer part, or a whole fraction chunk.
struct Chunk {
    int end = -1;
    std::string integer, fraction;
    int flags = 0;
    bool ordinal = false, decade = false, digits = false, article = false;
};

class Reader {
public:
    explicit Reader(const char* text) : t_(text), n_(static_cast<int>(std::strlen(text))) {}

    bool boundary(int pos) const {
        return pos >= n_ || dic_is_separator(static_cast<unsigned char>(t_[pos]));
    }

    // Blanks and hyphens from pos on.
    int skip_blanks(int pos) const {
        while (pos < n_ && (t_[pos] == ' ' || t_[pos] == '\t' || t_[pos] == '-'))
            ++pos;
        return pos;
    }

    // The first word of the table standing at pos, a plural "s" accepted
    // ("S" too when every letter may differ in case).
    template <size_t N>
    Match word(int pos, const Word (&table)[N]) const {
        Match m;
        if (pos >= n_)
            return m;
        for (const Word& w : table) {
            int len = static_cast<int>(std::strlen(w.text));
            int r = dic_word_compare(t_ + pos, w.text, len);
            if (r == 0)
                return {pos + len, w.value, false};
            char s = pos + len < n_ ? t_[pos + len] : '\0';
            if (r == 1 && (s == 's' || (s == 'S' && dic_case_mode() == DIC_CASE_FOLDED)) &&
                boundary(pos + len + 1))
                return {pos + len + 1, w.value, true};
        }
        return m;
    }

    // An ordinal word of any table, plural or not; an ordinal multiplier
    // gives minus its zeros.
    Match ordinal(int pos) const {
        for (Match m : {word(pos, kOrdinalUnits), word(pos, kOrdinalTeensTens)})
            if (m.end >= 0)
                return m;
        Match m = word(pos, kOrdinalMultipliers);
        m.value = -m.value;
        return m;
    }

    Chunk chunk(int pos) const;
    Chunk digits(int pos) const;

    const char* t_;
    int n_;
};

Chunk words_chunk(int end, int value, bool ordinal) {
    Chunk c;
    c.end = end;
    c.integer = std::to_string(value);
    c.flags = NUM_WORDS | (ordinal ? NUM_ORDINAL : 0);
    c.ordinal = ordinal;
    return c;
}

Chunk Reader::digits(int pos) const {
    Chunk c;
    int p = pos;
    while (p < n_ && is_digit(t_[p]) && p - pos < NUM_MAX_DIGITS)
        ++p;
    if (p == pos)
        return c;
    c.digits = true;
    c.flags = NUM_DIGITS;
    c.integer.assign(t_ + pos, p - pos);
    // Comma groups of exactly three digits after a run of one to three.
    if (p - pos <= 3) {
        while (p + 3 < n_ + 1 && t_[p] == ',' && is_digit(t_[p + 1]) && is_digit(t_[p + 2]) &&
               is_digit(t_[p + 3]) && (p + 4 >= n_ || !is_digit(t_[p + 4])) &&
               c.integer.size() + 3 <= NUM_MAX_DIGITS) {
            c.integer.append(t_ + p + 1, 3);
            c.flags |= NUM_GROUPED;
            p += 4;
        }
    }
    if (p - pos > 19 || (c.integer.size() > 1 && c.integer[0] == '0'))
        c.flags |= NUM_AS_WRITTEN;
    auto lower = [&](int i) { return i < n_ ? t_[i] | 0x20 : 0; };
    auto suffix = [&](const char* s) {
        bool folded = dic_case_mode() == DIC_CASE_FOLDED;
        for (int i = 0; s[i]; ++i)
            if (p + i >= n_ || (folded ? lower(p + i) : t_[p + i]) != s[i])
                return false;
        return boundary(p + 2);
    };
    if (suffix("st") || suffix("nd") || suffix("rd") || suffix("th")) {
        c.flags |= NUM_ORDINAL;
        c.ordinal = true;
        p += 2;
    } else if (p + 1 < n_ && t_[p] == '.' && is_digit(t_[p + 1])) {
        int q = p + 1;
        while (q < n_ && is_digit(t_[q]) && q - p <= NUM_MAX_DIGITS)
            ++q;
        c.fraction.assign(t_ + p + 1, q - p - 1);
        c.flags |= NUM_DECIMAL;
        p = q;
    } else if (!(c.flags & (NUM_GROUPED | NUM_AS_WRITTEN)) && c.integer.back() == '0') {
        int q = p < n_ && t_[p] == 's'                            ? p + 1
                : p + 1 < n_ && t_[p] == '\'' && t_[p + 1] == 's' ? p + 2
                                                                  : -1;
        if (q > 0 && boundary(q)) {
            c.flags |= NUM_DECADE;
            c.decade = true;
            p = q;
        }
    }
    c.end = p;
    return c;
}

Chunk Reader::chunk(int pos) const {
    // "hundredth" alone.
    Match om = word(pos, kOrdinalMultipliers);
    if (om.end >= 0 && !om.plural) {
        Chunk c = words_chunk(om.end, 1, true);
        c.integer.append(om.value, '0');
        return c;
    }
    // "a half", "three quarters": the value over the divisor, in decimals.
    Match lead = word(pos, kArticles);
    if (lead.end < 0) {
        lead = word(pos, kUnits);
        if (lead.plural || lead.value > 3)
            lead = {};
    }
    if (lead.end >= 0) {
        Match f = word(skip_blanks(lead.end), kFractions);
        if (f.end >= 0 && skip_blanks(lead.end) > lead.end) {
            int hundredths = lead.value * 100 / f.value;
            Chunk c = words_chunk(f.end, hundredths / 100, false);
            int rest = hundredths % 100;
            if (rest)
                c.fraction =
                    rest % 10 ? std::to_string(rest + 100).substr(1) : std::to_string(rest / 10);
            return c;
        }
    }
    Match m = word(pos, kTeens);
    if (m.end >= 0 && !m.plural)
        return words_chunk(m.end, m.value, false);
    m = word(pos, kTens);
    if (m.end >= 0 && !m.plural) {
        int after = skip_blanks(m.end);
        if (after > m.end) {
            Match u = word(after, kUnits);
            if (u.end >= 0 && !u.plural)
                return words_chunk(u.end, m.value + u.value, false);
            u = word(after, kOrdinalUnits);
            if (u.end >= 0 && !u.plural)
                return words_chunk(u.end, m.value + u.value, true);
        }
        return words_chunk(m.end, m.value, false);
    }
    m = word(pos, kUnits);
    if (m.end >= 0 && !m.plural)
        return words_chunk(m.end, m.value, false);
    for (Match o : {word(pos, kOrdinalUnits), word(pos, kOrdinalTeensTens)})
        if (o.end >= 0 && !o.plural)
            return words_chunk(o.end, o.value, true);
    Chunk d = digits(pos);
    if (d.end >= 0)
        return d;
    m = word(pos, kArticles);
    if (m.end >= 0 && !m.plural) {
        Chunk c = words_chunk(m.end, 1, false);
        c.flags = 0;
        c.article = true;
        return c;
    }
    return {};
}

// Appends zeros, moving fraction digits into the integer part first.
void multiply(std::string& integer, std::string& fraction, int zeros) {
    int moved = std::min<int>(zeros, static_cast<int>(fraction.size()));
    integer += fraction.substr(0, moved);
    fraction.erase(0, moved);
    integer.append(zeros - moved, '0');
    size_t lead = integer.find_first_not_of('0');
    integer.erase(0, lead == std::string::npos ? integer.size() - 1 : lead);
}

int trailing_zeros(const std::string& s) {
    int n = 0;
    for (auto it = s.rbegin(); it != s.rend() && *it == '0'; ++it)
        ++n;
    return n;
}

// Multiplier words from pos while their zeros stay within limit (a negative
// limit: none); returns the position after the last one taken.
int take_multipliers(const Reader& r, int pos, int limit, Chunk& c, int& taken) {
    taken = 0;
    for (;;) {
        int p = r.skip_blanks(pos);
        if (p == pos)
            return pos;
        Match m = r.word(p, kMultipliers);
        if (m.end < 0 || (limit >= 0 && taken + m.value > limit) ||
            c.integer.size() + m.value > static_cast<size_t>(NUM_MAX_DIGITS))
            return pos;
        multiply(c.integer, c.fraction, m.value);
        taken += m.value;
        pos = m.end;
    }
}

// Adds the chunk into the trailing zeros of the number read so far: false
// when it does not fit there.
bool join(Chunk& number, const Chunk& c) {
    std::string sig = c.integer;
    sig.erase(0, sig.find_first_not_of('0') == std::string::npos ? sig.size()
                                                                 : sig.find_first_not_of('0'));
    if (static_cast<int>(sig.size()) > trailing_zeros(number.integer) ||
        (!c.fraction.empty() && !number.fraction.empty()))
        return false;
    number.integer.replace(number.integer.size() - sig.size(), sig.size(), sig);
    if (!c.fraction.empty())
        number.fraction = c.fraction;
    return true;
}

// Roman numerals from I to LXXXIX, as a value (0 when none).
int roman(const Reader& r, int pos, int& end) {
    static const char* const kTensR[] = {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx"};
    static const char* const kUnitsR[] = {"",  "i",  "ii",  "iii",  "iv",
                                          "v", "vi", "vii", "viii", "ix"};
    auto at = [&](int p, const char* s) {
        for (int i = 0; s[i]; ++i)
            if (p + i >= r.n_ || (r.t_[p + i] | 0x20) != s[i])
                return false;
        return true;
    };
    for (int tens = 8; tens >= 0; --tens) {
        if (!at(pos, kTensR[tens]))
            continue;
        int p = pos + static_cast<int>(std::strlen(kTensR[tens]));
        for (int units = 9; units >= 0; --units) {
            int q = p + static_cast<int>(std::strlen(kUnitsR[units]));
            if (at(p, kUnitsR[units]) && q > pos && r.boundary(q)) {
                end = q;
                return tens * 10 + units;
            }
        }
    }
    return 0;
}

// The integer part from pos: the number read, its flags and where it ends
// (end -1: no number).
struct Integer {
    Chunk number;
    int flags = 0;
    int end = -1;
};

Integer read_integer(const Reader& r, int pos) {
    Integer result;
    int prevZeros = 0;
    bool first = true, lastDigits = false;
    for (;;) {
        int p = pos;
        if (!first) {
            p = r.skip_blanks(pos);
            Match andWord = r.word(p, kAnd);
            if (!lastDigits && andWord.end >= 0 && !andWord.plural)
                p = r.skip_blanks(andWord.end);
        }
        Chunk c = r.chunk(p);
        // After the first chunk: no article, and nothing after digits.
        if (c.end < 0 || (!first && (c.article || c.digits || lastDigits)))
            break;
        bool plain = !c.ordinal && !c.decade && !(c.flags & NUM_AS_WRITTEN);
        int inside = 0, after = 0;
        if (plain)
            c.end = take_multipliers(r, c.end, first ? 0 : prevZeros, c, inside);
        if (first)
            result.number = c;
        else if (!join(result.number, c))
            break;
        pos = c.end;
        if (plain)
            pos = take_multipliers(r, pos, -1, result.number, after);
        // "a" or "an" counts only before a multiplier.
        if (first && c.article && after == 0)
            return {};
        result.flags |= c.article ? NUM_WORDS : c.flags;
        result.end = pos;
        if (!plain)
            break;
        prevZeros = inside + after;
        first = false;
        lastDigits = c.digits;
    }
    return result;
}

// The denominator of a fraction behind the integer read: "/" and digits
// after plain digits, or an ordinal larger than the number after number
// words ("two thirds"; "second" never makes a fraction). Empty when none.
std::string denominator(const Reader& r, const Integer& in, int& end) {
    int f = in.flags, pos = in.end;
    if ((f & (NUM_WORDS | NUM_ORDINAL | NUM_DECADE | NUM_DECIMAL)) == 0 && pos + 1 < r.n_ &&
        r.t_[pos] == '/' && is_digit(r.t_[pos + 1])) {
        Chunk d = r.digits(pos + 1);
        if (d.fraction.empty() && !d.ordinal && !d.decade) {
            end = d.end;
            return d.integer;
        }
        return {};
    }
    if (!(f & NUM_WORDS) || (f & NUM_ORDINAL) || !in.number.fraction.empty())
        return {};
    Match o = r.ordinal(r.skip_blanks(pos));
    if (o.end < 0 || o.value == 2)
        return {};
    std::string d = o.value < 0 ? "1" + std::string(-o.value, '0') : std::to_string(o.value);
    const std::string& n = in.number.integer;
    if (n.size() > d.size() || (n.size() == d.size() && n >= d))
        return {};
    end = o.end;
    return d;
}

}  // namespace

int num_parse(const char* text, char* out, int outSize, int* flags, int64_t* value) {
    int f = 0, end = 0;
    int64_t v = 0;
    std::string rendering;
    if (text) {
        Reader r(text);
        if (int rv = roman(r, 0, end)) {
            rendering.assign(text, end);
            f = NUM_ROMAN;
            v = rv;
        } else {
            int start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
            Integer in = read_integer(r, start);
            end = in.end < 0 ? 0 : in.end;
            if (in.end >= 0) {
                f = in.flags;
                const Chunk& n = in.number;
                std::string den = denominator(r, in, end);
                if (!den.empty())
                    f |= NUM_FRACTION | (f & NUM_WORDS ? 0 : NUM_SLASH);
                v = num_value(n.integer);
                rendering = std::string(text, start) +
                            (den.empty() ? num_render_text(n.integer, n.fraction, f, 1)
                                         : num_fraction_text(n.integer, "", den, "", f, 1));
            }
        }
    }
    num_copy_out(rendering, out, outSize);
    if (flags)
        *flags = f;
    if (value)
        *value = v;
    return end;
}
