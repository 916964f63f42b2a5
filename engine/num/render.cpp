// Numbers rendered in the seven styles. Everything is built in a string and
// copied out at the end, so no style can write past the caller's buffer.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/num/num.h"
#include "engine/num/num_internal.h"
#include "platform/text/convert.h"

namespace {

// The digit tables are indexed by a value from 0 to 9. Their entries are strings because each
// character takes several bytes, so output lengths count bytes and not digits.
const char* const kFullDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
const char* const kKanjiDigits[10] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kSmallUnits[3] = {"十", "百", "千"};
// Indexed by place / 4 - 1, so four entries serve places 4, 8, 12 and 16. A 21st integer digit
// would index past 京, which is why render turns such input away first.
const char* const kLargeUnits[4] = {"万", "億", "兆", "京"};
// Indexed by the position in the fraction, so kanji_units may be given at most four fraction
// digits; unitsFit in render sees to that.
const char* const kFractionUnits[4] = {"割", "分", "厘", "毛"};

enum class Digits { Ascii, Full, Kanji };

std::string digit(char c, Digits kind) {
    int d = c - '0';
    if (d < 0 || d > 9)
        return std::string(1, c);
    switch (kind) {
        case Digits::Full:
            return kFullDigits[d];
        case Digits::Kanji:
            return kKanjiDigits[d];
        default:
            return std::string(1, c);
    }
}

// Digits one by one, with a separator every three integer digits when one is
// given, then the fraction after the decimal point of the kind.
std::string one_by_one(std::string_view in, std::string_view fr, Digits kind, const char* group) {
    std::string s;
    for (size_t i = 0; i < in.size(); ++i) {
        // Counting from the right puts the separator before the 2 in 1234, where three digits
        // remain; i > 0 keeps 123 from starting with one.
        if (group && i > 0 && (in.size() - i) % 3 == 0)
            s += group;
        s += digit(in[i], kind);
    }
    if (!fr.empty()) {
        s += kind == Digits::Ascii ? "." : "．";
        for (char c : fr)
            s += digit(c, kind);
    }
    return s;
}

// Keeps the last digit, so 000 becomes 0, while empty input stays empty. The result is a view into
// the caller's text.
std::string_view strip_zeros(std::string_view in) {
    while (in.size() > 1 && in.front() == '0')
        in.remove_prefix(1);
    return in;
}

// 百二万三百, 二割五分; ゼロ when nothing is written.
std::string kanji_units(std::string_view in, std::string_view fr) {
    in = strip_zeros(in);
    std::string s;
    // Whether the current group of four has written a digit; the large unit is added only then, so
    // 100000000 gives 一億 with no 万 after it.
    bool groupWrote = false;
    for (size_t i = 0; i < in.size(); ++i) {
        size_t place = in.size() - 1 - i;
        int d = in[i] - '0';
        if (d > 0) {
            // A one is silent before 十, 百 and 千 but spoken in the last place of a group: 110 is
            // 百十, 10000 is 一万.
            if (!(d == 1 && place % 4 > 0))
                s += kKanjiDigits[d];
            if (place % 4 > 0)
                s += kSmallUnits[place % 4 - 1];
            groupWrote = true;
        }
        if (place % 4 == 0 && place > 0 && groupWrote) {
            s += kLargeUnits[place / 4 - 1];
            groupWrote = false;
        }
    }
    // A zero place is skipped with its unit: the fraction 05 gives 五分. The integer zero before it
    // has written nothing, so 0.25 comes out as 二割五分.
    for (size_t i = 0; i < fr.size(); ++i)
        if (fr[i] != '0')
            s += std::string(kKanjiDigits[fr[i] - '0']) + kFractionUnits[i];
    return s.empty() ? "ゼロ" : s;
}

// 1万2000: zeros are written only after a digit of their group of four.
std::string large_units(std::string_view in, Digits kind) {
    in = strip_zeros(in);
    std::string s;
    bool wrote = false;
    for (size_t i = 0; i < in.size(); ++i) {
        size_t place = in.size() - 1 - i;
        // In 100500 the zero after the 1 is written, then 万 resets the flag and the next group
        // drops its leading zero: 10万500.
        if (in[i] != '0' || wrote) {
            s += digit(in[i], kind);
            wrote = true;
        }
        if (place % 4 == 0 && place > 0 && wrote) {
            s += kLargeUnits[place / 4 - 1];
            wrote = false;
        }
    }
    return s.empty() ? digit('0', kind) : s;
}

// True for empty text, so a missing integer or fraction passes.
bool all_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A whole number of 万 (200,000, 3,000,000) reads in large units, as Japanese
// writes round amounts (20万, 300万); 2,500 and 12,345 keep their commas.
bool whole_man(std::string_view in, std::string_view fr) {
    in = strip_zeros(in);
    return fr.empty() && in.size() > 4 && in.ends_with("0000");
}

std::string render(std::string_view in, std::string_view fr, int flags, int style) {
    if (style < 0 || style > 6)
        style = 0;
    // Text that is too long or holds anything but digits comes back as it is, in every style. This
    // check also keeps the unit tables within their bounds.
    if (in.size() >= 21 || fr.size() >= 17 || !all_digits(in) || !all_digits(fr))
        return fr.empty() ? std::string(in) : std::string(in) + "." + std::string(fr);
    // Kanji numerals with units hold 20 digits, four fraction places, and a
    // fraction only behind a zero; large units take no fraction.
    bool unitsFit = fr.size() <= 4 && (fr.empty() || strip_zeros(in) == "0");
    // Falls back to bare kanji digits where units don't fit: 1.5 gives 一．五. An empty integer with
    // a fraction takes this path too, since it is not 0.
    auto units = [&] {
        return unitsFit ? kanji_units(in, fr) : one_by_one(in, fr, Digits::Kanji, nullptr);
    };
    auto large = [&](Digits kind) {
        return fr.empty() ? large_units(in, kind) : one_by_one(in, fr, kind, nullptr);
    };
    // Tested first, so it overrides words and grouping; leading zeros stay.
    if (flags & NUM_AS_WRITTEN) {
        Digits kind = (style == 2 || style == 6)   ? Digits::Full
                      : (style == 3 || style == 4) ? Digits::Kanji
                                                   : Digits::Ascii;
        return one_by_one(in, fr, kind, nullptr);
    }
    if (flags & (NUM_WORDS | NUM_GROUPED)) {
        switch (style) {
            case 0:
                // With grouping alone 200000 gives 20万 and 2500 gives 2,500; with words 2500 has
                // no large unit to take and stays 2500.
                return (flags & NUM_WORDS) || whole_man(in, fr)
                           ? large(Digits::Ascii)
                           : one_by_one(in, fr, Digits::Ascii, ",");
            case 1:
                return one_by_one(in, fr, Digits::Ascii, ",");
            case 2:
                return one_by_one(in, fr, Digits::Full, "，");
            case 3:
                return one_by_one(in, fr, Digits::Kanji, "，");
            case 4:
                return units();
            case 5:
                return large(Digits::Ascii);
            default:
                return large(Digits::Full);
        }
    }
    switch (style) {
        case 2:
            return one_by_one(in, fr, Digits::Full, nullptr);
        case 3:
            return one_by_one(in, fr, Digits::Kanji, nullptr);
        case 4:
            return units();
        case 5:
            return large(Digits::Ascii);
        case 6:
            return large(Digits::Full);
        default:
            return one_by_one(in, fr, Digits::Ascii, nullptr);
    }
}

}  // namespace

// Reads up to the first character that is no digit; empty text gives 0.
int64_t num_value(std::string_view digits) {
    int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            break;
        // Tested before multiplying, as signed overflow is undefined. After 922337203685477580 a 7
        // still fits exactly, and an 8 returns INT64_MAX.
        if (v > (INT64_MAX - (c - '0')) / 10)
            return INT64_MAX;
        v = v * 10 + (c - '0');
    }
    return v;
}

void num_copy_out(const std::string& s, char* out, int outSize) {
    if (!out || outSize <= 0)
        return;
    // One byte is held back for the terminator. The copy relies on text_fit returning no more than
    // this limit or the length of s.
    size_t n = text_fit(s, static_cast<size_t>(outSize - 1));
    std::memcpy(out, s.data(), n);
    out[n] = '\0';
}

std::string num_render_text(std::string_view in, std::string_view fr, int flags, int style) {
    return render(in, fr, flags, style);
}

std::string num_fraction_text(std::string_view nIn, std::string_view nFr, std::string_view dIn,
                              std::string_view dFr, int flags, int style) {
    std::string n = render(nIn, nFr, flags, style), d = render(dIn, dFr, flags, style);
    // Numerator and denominator are rendered apart with the same flags and style, then joined by a
    // slash here or, below, denominator first: 1 over 3 gives 3分の1.
    if ((flags & (NUM_AS_WRITTEN | NUM_SLASH)) || style == 1 || style == 2) {
        // The slash takes the width of the digits: ASCII for the styles that write ASCII digits,
        // full width for the rest.
        bool ascii = style == 0 || style == 1 || style == 5;
        return n + (ascii ? "/" : "／") + d;
    }
    return d + "分の" + n;
}

// The returned value covers the integer part only and doesn't depend on the buffer, so a null out
// still yields it.
int64_t num_render(const char* integer, const char* fraction, char* out, int outSize, int flags,
                   int style) {
    std::string_view in = integer ? integer : "", fr = fraction ? fraction : "";
    num_copy_out(render(in, fr, flags, style), out, outSize);
    return num_value(in);
}

void num_render_fraction(const char* numInteger, const char* numFraction, const char* denInteger,
                         const char* denFraction, char* out, int outSize, int flags, int style) {
    // A string_view can't be built from a null pointer, so null parts are read as empty text.
    auto sv = [](const char* s) { return std::string_view(s ? s : ""); };
    num_copy_out(num_fraction_text(sv(numInteger), sv(numFraction), sv(denInteger), sv(denFraction),
                                   flags, style),
                 out, outSize);
}
