// Character classes, line classification and list openers of the separator.
#include <cstring>

#include "editor/sepa/sepa_core.h"
#include "platform/text/convert.h"

namespace {

// Maps each Shift-JIS character to a class number and makes two decisions about a line from those
// numbers: what kind of line it is and whether it opens a list. Both walk the text through
// sepa_char_class, which picks out double-byte characters and two-byte link markers before it
// falls back on the single-byte table. The text must be NUL-terminated, since SC_END, returned at
// LF or NUL, is what stops the walks. The separator's state is read for the claim flags and is not
// changed here.
int single_class(unsigned char c) {
    if (c == 0 || c == '\n')
        return SC_END;
    if (c == '\t')
        return SC_TAB;
    // LF, NUL and TAB have to be tested before this line, or they would count as blanks like the
    // other control bytes.
    if (c < 0x21)
        return SC_BLANK;
    if (c >= '0' && c <= '9')
        return SC_DIGIT;
    if (c >= 'A' && c <= 'Z')
        return SC_UPPER;
    if (c >= 'a' && c <= 'z')
        return SC_LOWER;
    // The offset within the literal is added to the base class, so this order must match that of
    // the closing brackets below: '{' is at offset 2 and gives 22, '}' gives 26.
    if (const char* at = std::strchr("([{<", c); at && c)
        return SC_OPEN + int(at - "([{<");
    if (const char* at = std::strchr(")]}>", c); at && c)
        return SC_CLOSE + int(at - ")]}>");
    switch (c) {
        case ',':
            return SC_COMMA;
        case '.':
            return SC_PERIOD;
        case '\'':
            return SC_APOSTROPHE;
        case '`':
            return SC_BACKQUOTE;
        case '"':
            return SC_QUOTE;
        case '-':
        case '=':
        case '_':
            return SC_DASH;
        case '#':
        case '*':
        case '+':
            return SC_MARK;
        case '$':
        case '%':
        case '&':
        case '/':
            return SC_SYMBOL;
        case '!':
        case ':':
        case ';':
        case '?':
            return SC_STOP;
        default:
            return SC_OTHER;
    }
}

// The partner of each opening bracket is the next code up, so the openers alone describe both
// sets.
constexpr uint16_t kWideOpen[9] = {0x8169, 0x816B, 0x816D, 0x816F, 0x8171,
                                   0x8173, 0x8175, 0x8177, 0x8179};

int double_class(uint16_t code) {
    switch (code) {
        case 0x8140:
            return SC_WIDE_SPACE;
        case 0x8141:
        case 0x8143:
            return SC_WIDE_COMMA;
        case 0x8144:
            return SC_WIDE_PERIOD;
        case 0x8145:
            return SC_MIDDLE_DOT;
        case 0x8142:
        case 0x8146:
        case 0x8147:
        case 0x8148:
        case 0x8149:
            return SC_WIDE_STOP;
        // The two opening quotes take offsets 0 and 1 and the closing ones 2 and 3, which is not
        // their code order; a caller can then test for closers by offset.
        case 0x8165:
            return SC_WIDE_QUOTE;
        case 0x8167:
            return SC_WIDE_QUOTE + 1;
        case 0x8166:
            return SC_WIDE_QUOTE + 2;
        case 0x8168:
            return SC_WIDE_QUOTE + 3;
        case 0x815C:
        case 0x815D:
        case 0x8160:
        case 0x817C:
        case 0x8181:
            return SC_WIDE_DASH;
        // The long vowel mark has a code among the dashes but belongs to katakana words; classed
        // as a dash it could become part of a symbol run.
        case 0x815B:
            return SC_KATAKANA;
        default:
            break;
    }
    // The index carries over into both ranges: 「 is 0x8175 at index 6 and gives 63 + 6 = 69, and 」
    // at 0x8176 gives 83 + 6 = 89.
    for (int i = 0; i < 9; ++i) {
        if (code == kWideOpen[i])
            return SC_WIDE_OPEN + i;
        if (code == kWideOpen[i] + 1)
            return SC_WIDE_CLOSE + i;
    }
    if (code >= 0x8157 && code <= 0x815A)  // 仝 々 〆 〇
        return SC_KANJI;
    if (code >= 0x8196 && code <= 0x81A6)
        return SC_LIST_SYMBOL;
    if (code >= 0x824F && code <= 0x8258)
        return SC_WIDE_DIGIT;
    if (code >= 0x8260 && code <= 0x8279)
        return SC_WIDE_UPPER;
    if (code >= 0x8281 && code <= 0x829A)
        return SC_WIDE_LOWER;
    if (code >= 0x829F && code <= 0x82F1)
        return SC_HIRAGANA;
    if (code >= 0x8340 && code <= 0x8396)
        return SC_KATAKANA;
    // Greek and Cyrillic letters share the kanji class, so is_letter rejects them and they do not
    // count as Latin letters in a line.
    if ((code >= 0x839F && code <= 0x83D6) || (code >= 0x8440 && code <= 0x8491) || code >= 0x8890)
        return SC_KANJI;
    return SC_WIDE_OTHER;
}

bool is_letter(int cls) {
    return cls == SC_UPPER || cls == SC_LOWER || cls == SC_WIDE_UPPER || cls == SC_WIDE_LOWER;
}
bool is_digit(int cls) {
    return cls == SC_DIGIT || cls == SC_WIDE_DIGIT;
}

// A word of the title-case test: what it starts with and its length.
struct WordCounts {
    // n counts words of at least 4 bytes, and words counts those of them that begin with a
    // capital. capital and digit count by first character at any length; longLower needs a
    // lower-case start and at least 6 bytes.
    int n = 0, capital = 0, digit = 0, longLower = 0, words = 0;
    // A firstClass of -1 means that no word is open.
    int firstClass = -1, bytes = 0;

    void Add(int cls, int len) {
        if (firstClass < 0)
            firstClass = cls;
        bytes += len;
    }
    void End() {
        // Several blanks in a row, or a blank before the line end, close nothing a second time.
        if (firstClass < 0)
            return;
        if (firstClass == SC_UPPER || firstClass == SC_WIDE_UPPER)
            ++capital;
        else if (is_digit(firstClass))
            ++digit;
        else if ((firstClass == SC_LOWER || firstClass == SC_WIDE_LOWER) && bytes > 5)
            ++longLower;
        if (bytes >= 4) {
            ++n;
            if (firstClass == SC_UPPER || firstClass == SC_WIDE_UPPER)
                ++words;
        }
        firstClass = -1;
        bytes = 0;
    }
};

}  // namespace

int sepa_char_class(const char* p, int* bytes) {
    const auto c = static_cast<unsigned char>(p[0]);
    if (c == 0) {
        *bytes = 0;
        return SC_END;
    }
    // This test comes before the backslash test because a Shift-JIS trail byte may itself be 0x5C;
    // taking both bytes here keeps it from starting a link marker.
    if (text_is_lead(c)) {
        const auto t = static_cast<unsigned char>(p[1]);
        if (t == 0) {
            *bytes = 1;
            return SC_WIDE_OTHER;
        }
        *bytes = 2;
        return double_class(static_cast<uint16_t>(c << 8 | t));
    }
    // A backslash before a blank, a control byte or the line end is an ordinary one-byte
    // character.
    if (c == '\\' && p[1] > 0x20 && p[1] < 0x7F) {
        *bytes = 2;
        switch (p[1]) {
            case '[':
                // The whole eight-byte marker decides the class, but the reported length stays 2,
                // so a caller that wants the complete marker has to step 8 bytes itself.
                return std::strncmp(p, "\\[</A>\\]", 8) == 0 ||
                               std::strncmp(p, "\\[</a>\\]", 8) == 0
                           ? SC_LINK_END
                           : SC_LINK_OPEN;
            case ']':
                return SC_LINK_CLOSE;
            case '{':
                return SC_LINK_BRACE_OPEN;
            case '}':
                return SC_LINK_BRACE_CLOSE;
            case '|':
                return SC_LINK_BAR;
            default:
                return SC_LINK_OTHER;
        }
    }
    *bytes = 1;
    return single_class(c);
}

// Counts characters by class and words by first character in one pass, then derives the bits from
// the counts. An empty line, or one whose text is all inside link markers, has no letters and
// yields SEPA_NO_LETTERS.
int sepa_classify_line(const char* text) {
    bool doubleByte = false;
    int upper = 0, lower = 0, symbols = 0, other = 0;
    WordCounts w;
    int depth = 0;  // inside "\[" ... "\]"
    for (const char* p = text;;) {
        int len = 0;
        const int cls = sepa_char_class(p, &len);
        if (cls == SC_END)
            break;
        p += len;
        if (cls == SC_LINK_OPEN || cls == SC_LINK_END) {
            w.End();
            ++depth;
            continue;
        }
        if (cls == SC_LINK_CLOSE) {
            w.End();
            // A closing marker without an opener leaves the depth at 0, so the text behind it is
            // still counted.
            depth = depth > 0 ? depth - 1 : 0;
            continue;
        }
        if (depth > 0)
            continue;
        // Link markers are two bytes long as well, but their classes start at SC_LINK_OPEN, so
        // they do not make a line double-byte. A full-width space does, although it is not counted
        // as a character.
        if (len == 2 && cls < SC_LINK_OPEN)
            doubleByte = true;
        if (cls == SC_BLANK || cls == SC_TAB || cls == SC_WIDE_SPACE) {
            w.End();
            continue;
        }
        w.Add(cls, len);
        if (cls == SC_UPPER || cls == SC_WIDE_UPPER)
            ++upper;
        else if (cls == SC_LOWER || cls == SC_WIDE_LOWER)
            ++lower;
        else if (cls == SC_DASH || cls == SC_SYMBOL || cls == SC_WIDE_DASH)
            ++symbols;
        else if (!is_digit(cls))
            ++other;
    }
    w.End();
    // A double-byte line that also holds Latin letters, full-width ones included, gets no bits at
    // all. The tests below therefore see lines without double-byte characters.
    if (doubleByte)
        return upper + lower == 0 ? SEPA_JAPANESE : 0;
    int bits = 0;
    const bool mixed = other > 0 || symbols >= 5;
    // "CHAPTER 3" has seven capitals and nothing in lower, other or symbols, so it becomes
    // SEPA_HEADING | SEPA_ENGLISH, 18. A single period or comma counts as other and rules out this
    // way to a heading.
    if (upper > 0) {
        if (other == 0 && lower == 0 && symbols < 5)
            bits |= SEPA_HEADING;
        bits |= mixed ? SEPA_ENGLISH_MIXED : SEPA_ENGLISH;
    } else {
        bits |= lower == 0 ? SEPA_NO_LETTERS : mixed ? SEPA_ENGLISH_MIXED : SEPA_ENGLISH;
    }
    if (bits & (SEPA_ENGLISH | SEPA_ENGLISH_MIXED)) {
        const bool allCapital = w.n > 0 && w.words == w.n;
        // "Safety rules for Users" has n = 3, words = 2 and capital = 2, so it fails allCapital
        // but passes here, because 3 * 2 >= 2 * 3.
        const bool titleCase = w.capital >= 2 && w.capital > w.digit && w.longLower < 2 &&
                               3 * (w.capital + w.digit) >= 2 * w.n;
        if (allCapital || titleCase)
            bits |= SEPA_HEADING;
    }
    return bits;
}

// Tries a run of symbols first and then a numbering. The length covers the opener itself and not
// the blanks behind it.
int sepa_opener_length(const SepaRules& rules, const SepaState& state, const char* line) {
    if (rules.companyMark &&
        (std::strncmp(line, "(株)", 4) == 0 || std::strncmp(line, "（株）", 6) == 0))
        return 0;
    if (line[0] == '$' && line[1] >= '0' && line[1] <= '9')
        return 0;
    int len = 0;
    const char* p = line;
    int cls = sepa_char_class(p, &len);

    // A run of list symbols or dashes of at least 3 bytes, possibly behind
    // one leading list symbol.
    auto symbol_run = [](const char* at, bool dots) {
        // The run is measured in bytes: two full-width symbols make 4 and pass, while "--" makes 2
        // and does not.
        int n = 0, l = 0;
        for (int c = sepa_char_class(at + n, &l);
             dots ? (c == SC_MIDDLE_DOT || c == SC_LIST_SYMBOL)
                  : (c == SC_DASH || c == SC_MARK || c == SC_SYMBOL || c == SC_WIDE_DASH);
             c = sepa_char_class(at + n, &l))
            n += l;
        return n >= 3 ? n : 0;
    };
    if (cls == SC_MIDDLE_DOT || cls == SC_LIST_SYMBOL) {
        if (int n = symbol_run(p, true))
            return n;
        // One list symbol alone is no opener, but with "---" directly behind it the result is 2 +
        // 3 = 5.
        if (int n = symbol_run(p + len, false))
            return len + n;
        return 0;
    }
    if (cls == SC_DASH || cls == SC_MARK || cls == SC_SYMBOL || cls == SC_WIDE_DASH)
        return symbol_run(p, false);

    // A numbering: digits and at most one letter, optionally bracketed.
    const bool bracketed =
        (cls >= SC_OPEN && cls < SC_OPEN + 4) || (cls >= SC_WIDE_OPEN && cls < SC_WIDE_OPEN + 9);
    if (bracketed)
        p += len;
    int digits = 0, letters = 0;
    for (cls = sepa_char_class(p, &len); is_digit(cls) || is_letter(cls);
         cls = sepa_char_class(p, &len)) {
        (is_digit(cls) ? digits : letters) += 1;
        p += len;
    }
    // Digits are unlimited, so "12a)" passes this test, while "ab)" and "()" do not.
    if (letters > 1 || digits + letters == 0)
        return 0;
    // Any closing bracket will do, whether or not it matches the opening one or there was one:
    // "(1)" gives 3 and "12a)" gives 4.
    if ((cls >= SC_CLOSE && cls < SC_CLOSE + 4) ||
        (cls >= SC_WIDE_CLOSE && cls < SC_WIDE_CLOSE + 9))
        return int(p + len - line);
    if (bracketed || cls != SC_PERIOD)
        return 0;
    const int length = int(p + 1 - line);
    // Among patent claims the number and its period are enough, so "1.A" gives 2 here although it
    // would be refused below.
    if (state.patent && state.inClaims && digits > 0 && letters == 0)
        return length;
    int next = 0;
    const int after = sepa_char_class(p + 1, &next);
    if (after == SC_TAB || after == SC_WIDE_SPACE)
        return length;
    if (after != SC_BLANK)
        return 0;
    // "1. Text" gives 2, but four spaces behind the period give 0, and so does "1.5", which has no
    // blank there.
    int blanks = 0;
    while (p[1 + blanks] == ' ')
        ++blanks;
    return blanks <= 3 ? length : 0;
}
