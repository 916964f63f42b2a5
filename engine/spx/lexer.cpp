// The recogniser's lexer: keywords, numbers, capitalised names and the
// punctuation the grammar knows, one token per call.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "dict/records/keycmp.h"
#include "dict/util/sjis.h"
#include "engine/num/num.h"
#include "engine/spx/spx.h"
#include "engine/spx/spx_internal.h"

// State of one recognition, shared with spx_recognise. spx_scan_start resets it, each spx_yylex
// call appends one entry to ends and flags, and after the parse the token count of the accepted
// value indexes ends to give the expression's length in bytes.
SpxScan g_spxScan;
int g_spxCategory = 0;

namespace {

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The kind of a number read by num_parse with flags f and value v.
int number_kind(const char* text, int length, int f, int64_t v, bool item) {
    if (f & NUM_AS_WRITTEN)
        return length == 2 && text[0] == '0' && is_digit(text[1]) ? SPX_ZERO_DIGIT : SPX_AS_WRITTEN;
    if (f & NUM_FRACTION)
        return (f & NUM_DIGITS) && !(f & NUM_WORDS) ? SPX_FRACTION : SPX_WORD_FRACTION;
    if (f & NUM_DECIMAL)
        return SPX_DECIMAL;
    if (f & NUM_ROMAN)
        return SPX_AS_WRITTEN;
    if (f & NUM_DECADE)
        return SPX_DECADE_NUMBER;
    if (f & NUM_ORDINAL)
        return (f & NUM_WORDS) || v > 31 ? SPX_ORDINAL : SPX_ORDINAL_31;
    // Tested before the ranges, or the "3" of "3." at the start of a unit would come out as
    // SPX_NUM_12.
    if (item && (f & NUM_DIGITS) && !(f & NUM_WORDS))
        return SPX_ITEM_NUMBER;
    if (f & NUM_DIGITS) {
        if (v <= 12)
            return SPX_NUM_12;
        if (v <= 24)
            return SPX_NUM_24;
        if (v <= 31)
            return SPX_NUM_31;
        if (v <= 59)
            return SPX_NUM_59;
        if (v <= 99)
            return SPX_NUM_99;
        // 1998 in plain figures is a year, but 1,998 with its grouping comma falls through to
        // SPX_NUMBER, as 100 to 999 do.
        if (v >= 1000 && v <= 3000 && !(f & (NUM_GROUPED | NUM_WORDS)))
            return SPX_NUM_YEAR;
        return (f & NUM_WORDS) ? SPX_DIGIT_WORDS : SPX_NUMBER;
    }
    if (v <= 12)
        return SPX_WORD_12;
    return v <= 59 ? SPX_NUM_59 : SPX_WORD_NUMBER;
}

// Figures with a multiplier word ("1.5 million") are written like a number
// in words, with large units (150万).
bool multiplied(const char* text, int length, int f) {
    if (f & (NUM_ORDINAL | NUM_DECADE | NUM_ROMAN | NUM_AS_WRITTEN | NUM_FRACTION))
        return false;
    // Any letter inside the number is taken for a multiplier word, so the forms that carry letters
    // of their own, such as ordinals, have to be ruled out above.
    for (int i = 0; i < length; ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

// Digits followed by one letter and a delimiter: its length, 0 when none.
int number_letter(const char* text) {
    int n = 0;
    while (is_digit(text[n]))
        ++n;
    if (n == 0 || !std::isalpha(static_cast<unsigned char>(text[n])) ||
        !spx_is_delimiter(text[n + 1]))
        return 0;
    return n + 1;
}

// A capital followed by a period, by lower-case letters or by capitals up to
// a delimiter: its kind and length.
int name(const char* text, int* length) {
    if (!is_upper(text[0]))
        return 0;
    if (text[1] == '.' && spx_is_delimiter(text[2])) {
        *length = 2;
        return SPX_INITIAL;
    }
    // The second character fixes the class for the whole rest. "Tokyo" and "NATO" pass, while
    // "McDonald" stops at the "D", which is no delimiter, and is refused; such names are left to
    // prefixed_name. A lone capital without a period has no class and is refused too.
    bool (*rest)(char) = is_lower(text[1]) ? is_lower : is_upper(text[1]) ? is_upper : nullptr;
    if (!rest)
        return 0;
    int n = 1;
    while (rest(text[n]))
        ++n;
    if (!spx_is_delimiter(text[n]))
        return 0;
    if (rest == is_upper && dic_case_mode() == DIC_CASE_FOLDED)
        return 0;
    *length = n;
    return rest == is_lower ? SPX_CAPWORD : SPX_CAPITALS;
}

// A surname with one of the name prefixes ("MacDonald", "de Gaulle").
int prefixed_name(const char* text, int* length, std::string* out) {
    static const char* const kPrefixes[] = {"Mc",  "Mac", "de ",  "De ", "le ", "Le ", "du ",
                                            "Du ", "La ", "Las ", "Van", "Von", "M'",  "O'"};
    for (int i = static_cast<int>(std::size(kPrefixes)) - 1; i >= 0; --i) {
        int n = static_cast<int>(std::strlen(kPrefixes[i]));
        if (dic_key_compare(text, kPrefixes[i], n) != 0)
            continue;
        int rest = 0;
        if (name(text + n, &rest) != SPX_CAPWORD)
            return 0;
        *length = n + rest;
        *out = std::string(kPrefixes[i]) + std::string(text + n, rest);
        return SPX_PREFIXED_NAME;
    }
    return 0;
}

int punctuation(char c) {
    switch (c) {
        case '$':
            return SPX_DOLLAR;
        case '\\':  // the yen sign of the single-byte set
            return SPX_YEN;
        case ',':
            return SPX_COMMA;
        case ':':
            return SPX_COLON;
        case '/':
            return SPX_SLASH;
        case '-':
            return SPX_DASH;
        case '\'':
            return SPX_APOSTROPHE;
        case '[':
            return SPX_OPEN_BRACKET;
        case ']':
            return SPX_CLOSE_BRACKET;
        case '|':
            return SPX_BAR;
        default:
            return 0;
    }
}

struct Token {
    int kind = 0;
    int length = 0;
    std::string text;
    uint16_t flags = 0;
    bool keyword = false;
};

// Keyword, number, prefixed name, name, punctuation: the first that reads.
Token read_token(const char* t, bool first, bool atUnitStart) {
    Token k;
    const char* rendering = nullptr;
    if ((k.kind = spx_keyword(t, &k.length, &rendering))) {
        // A keyword that is found must come with a rendering that is not null, since it is
        // assigned to a std::string here.
        k.text = rendering;
        k.keyword = true;
        return k;
    }
    if ((k.kind = spx_number(t, first, atUnitStart, &k.length, &k.text, &k.flags)) ||
        (k.kind = prefixed_name(t, &k.length, &k.text)))
        return k;
    if ((k.kind = name(t, &k.length))) {
        k.text.assign(t, k.length);
    } else if ((k.kind = punctuation(t[0]))) {
        k.length = 1;
        k.text.assign(t, 1);
    }
    return k;
}

// The first token of the current scan, read by spx_scan_can_begin at
// g_firstAt (-1: not read), which the lexer's first call takes.
Token g_firstToken;
// Scan positions start at 0, so -1 matches none and the lexer then reads its first token itself.
int g_firstAt = -1;

}  // namespace

bool spx_is_delimiter(char c) {
    return dic_is_separator(static_cast<unsigned char>(c));
}

std::string spx_format(const char* format, ...) {
    char buffer[SPX_TEXT_LIMIT + 1];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return {};
    // vsnprintf returns the length the full text needed, so only n above the limit means a cut.
    // The last byte kept is then at SPX_TEXT_LIMIT - 1, and if it is the first half of a
    // double-byte character it is dropped too.
    if (n > SPX_TEXT_LIMIT && sjis_byte_kind(buffer, SPX_TEXT_LIMIT - 1) == 1)
        buffer[SPX_TEXT_LIMIT - 1] = '\0';
    return buffer;
}

int spx_number(const char* text, bool first, bool atUnitStart, int* length, std::string* out,
               uint16_t* flags) {
    if (!(spx_option_word() & 1))
        return 0;
    // A sign belongs to a number only at the start: after a token, "-" is the
    // dash of a range ("10-12").
    if (!first && (text[0] == '-' || text[0] == '+'))
        return 0;
    char rendering[SPX_TEXT_LIMIT + 1];
    int f = 0;
    int64_t v = 0;
    int n = num_parse(text, rendering, sizeof rendering, &f, &v);
    // A fraction next to another slash is part of a date (5/12/1998,
    // 1998/5/12): its numbers are read one by one.
    if (n > 0 && (f & NUM_SLASH) && (text[n] == '/' || (!first && text[-1] == '/'))) {
        int digits = 0;
        while (is_digit(text[digits]))
            ++digits;
        // The copy ends after the digits, which hides the slash from num_parse: "5/12/1998" is
        // read again as 5 alone, and the lexer meets the "/" as its next token.
        n = num_parse(std::string(text, digits).c_str(), rendering, sizeof rendering, &f, &v);
    }
    if (n > 0 && spx_is_delimiter(text[n])) {
        bool item = first && atUnitStart && text[n] == '.';
        int kind = number_kind(text, n, f, v, item);
        *out = rendering;
        // An item number takes its period into the token, so "3." has length 2. With the
        // claim-text switch on, the period is still consumed but left out of the rendering.
        if (kind == SPX_ITEM_NUMBER) {
            ++n;
            if (!spx_claim_text())
                *out += '.';
        }
        *length = n;
        *flags = (f & NUM_GROUPED ? SPX_FLAG_GROUPED : 0) | (f & NUM_SLASH ? SPX_FLAG_SLASH : 0) |
                 (f & NUM_WORDS || multiplied(text, n, f) ? SPX_FLAG_WORDS : 0);
        return kind;
    }
    // Reached when no number was read or when it runs on into other characters, as in "12a". The
    // text is kept as written.
    if ((n = number_letter(text))) {
        *length = n;
        out->assign(text, n);
        *flags = 0;
        return SPX_NUMBER_LETTER;
    }
    return 0;
}

// Kinds that fall to the default have no reading of their own and count only within a whole
// expression. spx_recognise gives a first token without a whole expression only for 1200 to 1299,
// so a name (1003) is given first only when a longer expression follows it.
int spx_first_category(int kind) {
    switch (kind) {
        case SPX_NUMBER:
        case SPX_WORD_NUMBER:
        case SPX_DIGIT_WORDS:
        case SPX_NUM_99:
            return 1203;
        case SPX_DECIMAL:
        case SPX_FRACTION:
        case SPX_WORD_FRACTION:
            return 1211;
        case SPX_ORDINAL:
        case SPX_ORDINAL_31:
            return 1201;
        case SPX_AS_WRITTEN:
        case SPX_ZERO_DIGIT:
            return 1210;
        case SPX_NUM_12:
        case SPX_NUM_24:
        case SPX_WORD_12:
            return 1204;
        case SPX_NUM_31:
        case SPX_NUM_59:
            return 1205;
        case SPX_NUM_YEAR:
            return 1202;
        case SPX_CAPWORD:
        case SPX_INITIAL:
        case SPX_PREFIXED_NAME:
            return 1003;
        default:
            return 0;
    }
}

// Keeps the pointer, not a copy, so text must outlive the scan. ends and flags need no clearing
// because only entries below count are read. Resetting g_firstAt keeps a token read from an
// earlier text from being used for this one.
void spx_scan_start(const char* text, bool atUnitStart) {
    g_spxScan.text = text;
    g_spxScan.pos = 0;
    g_spxScan.atUnitStart = atUnitStart;
    g_spxScan.count = 0;
    g_spxScan.first = SpxFirstToken{};
    g_spxScan.accepted = {};
    g_firstAt = -1;
}

bool spx_scan_can_begin() {
    SpxScan& s = g_spxScan;
    int at = 0;
    while (is_space(s.text[at]))
        ++at;
    if (s.text[at] == '\0')
        return false;
    // s.pos stays where it is: spx_yylex skips the same blanks, arrives at g_firstAt and takes
    // this token instead of reading it twice.
    g_firstToken = read_token(s.text + at, true, s.atUnitStart);
    g_firstAt = at;
    return g_firstToken.kind != 0 && g_firstToken.length > 0;
}

int spx_yylex(SpxValue* value) {
    SpxScan& s = g_spxScan;
    while (is_space(s.text[s.pos]))
        ++s.pos;
    // An expression longer than the token table ends at its last token.
    if (s.text[s.pos] == '\0' || s.count >= SPX_MAX_TOKENS)
        return 0;
    Token t = s.count == 0 && s.pos == g_firstAt
                  ? std::move(g_firstToken)
                  : read_token(s.text + s.pos, s.count == 0, s.atUnitStart);
    // Text that reads as no token looks to the parser like the end of input, so an expression can
    // end in front of ordinary words.
    if (t.kind == 0 || t.length <= 0)
        return 0;
    s.pos += t.length;
    // Offsets run from the start of the text and include skipped blanks: two tokens "May 5" give 3
    // and 5.
    s.ends[s.count] = s.pos;
    s.flags[s.count] = t.flags;
    // Only the first token can become a reading of its own, and a keyword never does. Its text is
    // copied here, before the move into value below empties it.
    if (s.count++ == 0) {
        int category = t.keyword ? 0 : spx_first_category(t.kind);
        if (category == 0)
            s.first.state = SpxFirstToken::None;
        else
            s.first = {SpxFirstToken::Present, s.pos, category, t.text, t.flags};
    }
    value->count = 1;
    value->text = std::move(t.text);
    return t.kind;
}
