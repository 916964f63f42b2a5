/*
 * Orders dictionary keys without changing them. The English comparison pulls one folded letter or
 * digit at a time from both strings and stops at the first difference. The Japanese one runs a
 * KanaReader over each string, which turns Shift-JIS bytes into classed units, merging a kana with
 * a mark behind it, and compares the units in step through the kKana table. A reader carries state
 * from one unit to the next, so its text has to be read in order from the start.
 */
#include "dictools/refdic/collate.h"

#include <cctype>
#include <cstdlib>

#include "editor/sjis/sjis.h"
#include "platform/text/convert.h"

namespace {

bool is_alnum(unsigned code) {
    return code < 0x80 && std::isalnum(static_cast<int>(code));
}

unsigned upper(unsigned code) {
    return code < 0x80 ? static_cast<unsigned>(std::toupper(static_cast<int>(code))) : code;
}

// Properties of the kana numbers 1-83 (hiragana code order): place in the
// fifty-sound table, variant within the place, which marks the kana takes
// (1 voicing, 2 semi-voicing) and its vowel (0-4: a i u e o).
struct Kana {
    unsigned char place, variant, marks, vowel;
};
// Indexed by kana number minus 1: か is 11 and が 12, both at place 5 with variants 0 and 1.
// ReadKana relies on the voiced kana following its plain one directly and the semi-voiced one
// coming two after it.
constexpr Kana kKana[83] = {
    {0, 1, 0, 0},  {0, 0, 0, 0},  {1, 1, 0, 1},  {1, 0, 0, 1},  {2, 1, 0, 2},   // ぁあぃいぅ
    {2, 0, 1, 2},  {3, 1, 0, 3},  {3, 0, 0, 3},  {4, 1, 0, 4},  {4, 0, 0, 4},   // うぇえぉお
    {5, 0, 1, 0},  {5, 1, 0, 0},  {6, 0, 1, 1},  {6, 1, 0, 1},  {7, 0, 1, 2},   // かがきぎく
    {7, 1, 0, 2},  {8, 0, 1, 3},  {8, 1, 0, 3},  {9, 0, 1, 4},  {9, 1, 0, 4},   // ぐけげこご
    {10, 0, 1, 0}, {10, 1, 0, 0}, {11, 0, 1, 1}, {11, 1, 0, 1}, {12, 0, 1, 2},  // さざしじす
    {12, 1, 0, 2}, {13, 0, 1, 3}, {13, 1, 0, 3}, {14, 0, 1, 4}, {14, 1, 0, 4},  // ずせぜそぞ
    {15, 0, 1, 0}, {15, 1, 0, 0}, {16, 0, 1, 1}, {16, 1, 0, 1}, {17, 1, 0, 2},  // ただちぢっ
    {17, 0, 1, 2}, {17, 2, 0, 2}, {18, 0, 1, 3}, {18, 1, 0, 3}, {19, 0, 1, 4},  // つづてでと
    {19, 1, 0, 4}, {20, 0, 0, 0}, {21, 0, 0, 1}, {22, 0, 0, 2}, {23, 0, 0, 3},  // どなにぬね
    {24, 0, 0, 4}, {25, 0, 3, 0}, {25, 1, 0, 0}, {25, 2, 0, 0}, {26, 0, 3, 1},  // のはばぱひ
    {26, 1, 0, 1}, {26, 2, 0, 1}, {27, 0, 3, 2}, {27, 1, 0, 2}, {27, 2, 0, 2},  // びぴふぶぷ
    {28, 0, 3, 3}, {28, 1, 0, 3}, {28, 2, 0, 3}, {29, 0, 3, 4}, {29, 1, 0, 4},  // へべぺほぼ
    {29, 2, 0, 4}, {30, 0, 0, 0}, {31, 0, 0, 1}, {32, 0, 0, 2}, {33, 0, 0, 3},  // ぽまみむめ
    {34, 0, 0, 4}, {35, 1, 0, 0}, {35, 0, 0, 0}, {37, 1, 0, 2}, {37, 0, 0, 2},  // もゃやゅゆ
    {39, 1, 0, 4}, {39, 0, 0, 4}, {40, 0, 0, 0}, {41, 0, 0, 1}, {42, 0, 0, 2},  // ょよらりる
    {43, 0, 0, 3}, {44, 0, 0, 4}, {45, 1, 0, 0}, {45, 0, 0, 0}, {46, 0, 0, 1},  // れろゎわゐ
    {48, 0, 0, 3}, {49, 0, 0, 4}, {50, 0, 0, 0},                                // ゑをん
};

// Numbers just past the table. ReadKana must turn them into numbers up to 83 before it looks
// anything up in kKana.
constexpr unsigned kVu = 84, kSmallKa = 85, kSmallKe = 86;
constexpr unsigned kVoicedMark = 0x814A, kSemiVoicedMark = 0x814B, kLongVowel = 0x815B;

// The values are tags, not sort ranks; the order of the classes comes from the branches in
// refdic_compare_japanese.
enum UnitClass { kLetter = 0, kOther = 1, kKanji = 2, kKanaClass = 3 };

struct Unit {
    unsigned code = 0;  // a character code, or a kana number 1-83
    int cls = kOther;
    bool end = true;
};

// Reads collation units from one Shift-JIS string.
class KanaReader {
public:
    explicit KanaReader(const char* text) : p_(reinterpret_cast<const unsigned char*>(text)) {}

    Unit Next() {
        Unit u;
        int c = Raw();
        if (c < 0)
            return u;
        u.end = false;
        const unsigned code = static_cast<unsigned>(c);
        if (code <= 0x7F) {
            u.cls = is_alnum(code) ? kLetter : kOther;
            u.code = code;
        } else if (code >= 0x889F) {
            u.cls = kKanji;
            u.code = code;
        } else if (code == kLongVowel) {
            if (lastClass_ == kKanaClass) {
                // カー gives か, then the unit 1 (ぁ), because か has vowel 0. The class stays kana, so
                // a second mark repeats the same vowel.
                u.cls = kKanaClass;
                u.code = smallVowel_;
            } else {
                u.cls = kOther;
                u.code = code;
            }
        } else if (code >= 0x829F && code <= 0x82F1) {
            // 0x829F becomes 1 and 0x82F1 becomes 83.
            ReadKana(code - 0x829E, u);
        } else if (code >= 0x8340 && code <= 0x8396 && code != 0x837F) {
            // Shift-JIS leaves out 0x837F, so the subtrahend shifts by one there: 0x837E gives 63
            // and 0x8380 gives 64, the numbers of the matching hiragana.
            ReadKana(code <= 0x837E ? code - 0x833F : code - 0x8340, u);
        } else {
            // Full-width letters and digits are narrowed to ASCII, so they compare equal to their
            // half-width forms.
            const unsigned narrow =
                code > 0xFF ? sjis_to_half_width_char(static_cast<uint16_t>(code)) : code;
            u.code = narrow;
            u.cls = is_alnum(narrow) ? kLetter : kOther;
            if (narrow <= 0xFF && sjis_is_half_width_kana(static_cast<unsigned char>(narrow)))
                u.code = sjis_to_full_width_char(static_cast<unsigned char>(narrow));
        }
        lastClass_ = u.cls;
        return u;
    }

private:
    // One character: a double-byte code, a widened half-width katakana, or a
    // byte standing for itself; -1 at the end.
    int Raw() {
        // One character of look-ahead. The end, -1, may be pushed back as well: it reads as
        // nothing pushed, and since p_ stays on the NUL the next call reports the end again.
        if (pushed_ >= 0) {
            const int c = pushed_;
            pushed_ = -1;
            return c;
        }
        const unsigned char b = *p_;
        if (!b)
            return -1;
        ++p_;
        // A lead byte without a valid trail is returned alone, which keeps the pointer from
        // stepping over the terminator.
        if (text_is_lead(b) && sjis_is_trail_byte(*p_))
            return b << 8 | *p_++;
        if (sjis_is_half_width_kana(b))
            return sjis_to_full_width_char(b);
        return b;
    }

    // Reads one character beyond the kana to see whether it changes it, and pushes it back if
    // unused. か (11) with a voicing mark becomes 12, は (47) with a semi-voicing mark 49.
    void ReadKana(unsigned n, Unit& u) {
        int c = Raw();
        const Kana* k = n <= 83 ? &kKana[n - 1] : nullptr;
        if (k && (k->marks & 1) && c == static_cast<int>(kVoicedMark)) {
            // う is the exception to the plus-one rule: 7 is ぇ, so its voiced form needs a number
            // of its own.
            n = n == 6 ? kVu : n + 1;
            c = Raw();
        } else if (k && (k->marks & 2) && c == static_cast<int>(kSemiVoicedMark)) {
            n += 2;
            c = Raw();
        }
        if (n == kVu) {
            // ヴ with a following small vowel is the b row; alone it is ぶ.
            static constexpr struct {
                int hira, kata;
                unsigned unit;
            } kVuVowels[] = {{0x829F, 0x8340, 48},
                             {0x82A1, 0x8342, 51},
                             {0x82A3, 0x8344, 54},
                             {0x82A5, 0x8346, 57},
                             {0x82A7, 0x8348, 60}};
            // ヴァ gives 48 (ば) and uses up the small vowel; ヴ before another character gives 54 (ぶ)
            // and leaves that character for the next unit.
            n = 54;
            bool consumed = false;
            for (const auto& v : kVuVowels) {
                if (c == v.hira || c == v.kata) {
                    n = v.unit;
                    consumed = true;
                }
            }
            if (!consumed)
                pushed_ = c;
        } else {
            pushed_ = c;
            if (n == kSmallKa || n == kSmallKe)
                n = 11;
        }
        // The numbers of ぁぃぅぇぉ, picked by the vowel of the final kana. By now n lies in 1-83, so
        // the table index is valid.
        static constexpr unsigned kSmallVowels[] = {1, 3, 5, 7, 9};
        smallVowel_ = kSmallVowels[kKana[n - 1].vowel];
        u.code = n;
        u.cls = kKanaClass;
    }

    const unsigned char* p_;
    int pushed_ = -1;
    unsigned smallVowel_ = 1;
    int lastClass_ = kOther;
};

// Returns a letter, kana or kanji, or the end; the comparison's branches count on not seeing
// kOther.
Unit next_significant(KanaReader& r) {
    Unit u;
    do
        u = r.Next();
    while (!u.end && u.cls == kOther);
    return u;
}

// The comparable characters of an English key: ASCII letters and digits up
// to the homograph mark or the end; double-byte characters are passed over
// whole, so a trail byte is never read as a letter.
unsigned next_english(const unsigned char*& p) {
    while (*p && *p != 0x01) {
        const unsigned char c = *p++;
        if (text_is_lead(c) && sjis_is_trail_byte(*p))
            ++p;
        else if (is_alnum(c))
            return upper(c);
    }
    // Zero can stand for the end because no letter or digit has that code.
    return 0;
}

}  // namespace

int refdic_compare_english(const char* a, const char* b) {
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b);
    for (;;) {
        const unsigned ca = next_english(pa), cb = next_english(pb);
        // The end counts as 0, so a key sorts before its own extensions: "ab" against "abc" gives
        // 0 - 67.
        if (ca != cb)
            return static_cast<int>(ca) - static_cast<int>(cb);
        if (!ca)
            return 0;
    }
}

int refdic_compare_japanese(const char* a, const char* b) {
    KanaReader ra(a), rb(b);
    // Holds the first variant difference, which decides only if both texts end together. かき
    // against がか sets it to -1, but the second kana differ in place (6 against 5), so the result
    // is 1.
    int variant = 0;
    for (;;) {
        const Unit ua = next_significant(ra), ub = next_significant(rb);
        if (ua.end)
            return ub.end ? variant : -1;
        if (ub.end)
            return 1;
        if (ua.cls == kLetter && ub.cls == kLetter) {
            if (upper(ua.code) != upper(ub.code))
                return static_cast<int>(upper(ua.code)) - static_cast<int>(upper(ub.code));
        } else if (ua.cls == kKanaClass) {
            if (ub.cls == kLetter)
                return 1;
            if (ub.cls == kKanji)
                return -1;
            // With the end, letters and kanji ruled out, both units are kana and their codes index
            // the table.
            const Kana &ka = kKana[ua.code - 1], &kb = kKana[ub.code - 1];
            if (ka.place != kb.place)
                return ka.place - kb.place;
            if (!variant)
                variant = ka.variant - kb.variant;
        } else if (ub.cls == kKanaClass) {
            return ua.cls == kKanji ? 1 : -1;
        } else if (ua.code != ub.code) {
            // Two kanji, or a kanji and a letter, remain here. Letter codes lie below 0x80 and
            // kanji start at 0x889F, so comparing codes also puts letters first.
            return (ua.code & 0xFFFF) < (ub.code & 0xFFFF) ? -1 : 1;
        }
    }
}

std::uint16_t ClassifyFirstChar(unsigned char* out, const char* text) {
    KanaReader r(text);
    // Symbols are not skipped here, unlike in the comparison: a leading symbol is itself the unit
    // returned. Empty text gives 0 with 0xFE.
    const Unit u = r.Next();
    *out = u.cls == kKanji ? 0xFF : 0xFE;
    return static_cast<std::uint16_t>(u.code);
}
