// The recogniser's entry: URLs, the numbers-only mode, the parse and the
// choice between the first token's reading and the whole expression.
#include "engine/spx/spx.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "dict/util/sjis.h"
#include "engine/spx/spx_internal.h"
#include "engine/stages/services.h"

namespace {

struct Reading {
    int length = 0;
    int category = 0;
    std::string text;
    uint16_t flags = 0;
    int tokens = 0;
};

// The whole expression kept for spx_next.
Reading g_next;

// Punctuation that ends the sentence or clause around a URL is not part of it:
// trailing . , ; : ! ? and quotes, and a closing bracket the URL never opened.
int url_trim(const char* text, int n) {
    while (n > 0) {
        char c = text[n - 1];
        if (c == ')' || c == ']') {
            char open = c == ')' ? '(' : '[';
            if (std::count(text, text + n, open) >= std::count(text, text + n, c))
                break;
        } else if (!std::strchr(".,;:!?'\"", c)) {
            break;
        }
        --n;
    }
    return n;
}

// The length of a scheme with its "://" that text begins with (gs://,
// s3://, ssh://, git+ssh://), 0 for none: a letter, then letters, digits,
// '+', '-' or '.'.
int scheme_with_slashes(const char* text) {
    if (!std::isalpha(static_cast<unsigned char>(text[0])))
        return 0;
    int n = 1;
    while (n < 32 && text[n] &&
           (std::isalnum(static_cast<unsigned char>(text[n])) || std::strchr("+-.", text[n])))
        ++n;
    return std::strncmp(text + n, "://", 3) == 0 ? n + 3 : 0;
}

int url_length(const char* text) {
    static const char* const kSchemes[] = {
        "ftp:",  "http:", "https:",  "gopher:", "mailbox:", "mailto:",
        "news:", "nntp:", "telnet:", "wais:",   "file:",    "prospero:"};
    int scheme = 0;
    for (const char* known : kSchemes)
        if (scheme == 0 && strncasecmp(text, known, std::strlen(known)) == 0)
            scheme = static_cast<int>(std::strlen(known));
    if (scheme == 0)
        scheme = scheme_with_slashes(text);
    if (scheme == 0)
        return 0;
    int n = scheme;
    unsigned char c = static_cast<unsigned char>(text[n]);
    if (c == '\0' || std::isspace(c))
        return 0;
    // The URL is its own rendering, so it ends where a rendering must.
    while (n < SPX_TEXT_LIMIT && text[n] != '\0' &&
           !std::isspace(static_cast<unsigned char>(text[n])))
        ++n;
    if (sjis_byte_kind(text, n - 1) == 1)
        --n;
    n = url_trim(text, n);
    return n > scheme ? n : 0;
}

int give(const Reading& r, char* rendering, int renderingSize, int* category, uint16_t* flags,
         int* tokenCount) {
    if (rendering && renderingSize > 0) {
        int n = std::min(static_cast<int>(r.text.size()), renderingSize - 1);
        if (n > 0 && sjis_byte_kind(r.text.c_str(), n - 1) == 1)
            --n;
        std::memcpy(rendering, r.text.data(), n);
        rendering[n] = '\0';
    }
    *category = r.category;
    *flags = r.flags;
    *tokenCount = r.tokens;
    return r.length;
}

// Numbers only: one number followed by a delimiter.
Reading number_only(const char* text, bool atUnitStart) {
    Reading r{0, 1203, {}, 0, 1};
    int kind = spx_number(text, true, atUnitStart, &r.length, &r.text, &r.flags);
    if (kind == 0 || !spx_is_delimiter(text[r.length]))
        return {};
    if (kind == SPX_ORDINAL || kind == SPX_ORDINAL_31)
        r.category = 1201;
    else if (kind == SPX_AS_WRITTEN)
        r.category = 1210;
    else if (kind == SPX_DECADE_NUMBER)
        r.category = 1103;
    return r;
}

// The expression the parser accepted: its length is the end of its last
// token; its flags those of its tokens.
Reading parsed(const SpxValue& value) {
    const SpxScan& s = g_spxScan;
    Reading r;
    r.tokens = std::min(value.count, s.count);
    if (r.tokens <= 0)
        return r;
    r.length = s.ends[r.tokens - 1];
    r.category = g_spxCategory;
    r.text = value.text;
    for (int i = 0; i < r.tokens; ++i)
        r.flags |= s.flags[i];
    return r;
}

bool is_date_or_time(int category) {
    return (category >= 1101 && category <= 1105) || (category >= 1110 && category <= 1112);
}

}  // namespace

unsigned spx_option_word() {
    return eng_state().optionWord;
}
bool spx_claim_text() {
    return eng_state().claimText;
}

// The generated parser calls a full stack "memory exhausted"; the engine's
// diagnostic for it is "yacc stack overflow".
void spx_yyerror(const char* message) {
    eng_between_steps(std::strcmp(message, "memory exhausted") == 0 ? "yacc stack overflow"
                                                                    : message);
}

int spx_recognise(const char* text, int atUnitStart, char* rendering, int renderingSize,
                  int* category, uint16_t* flags, int16_t* span, int* tokenCount) {
    g_next = {};
    *span = 0;
    if (!text)
        return 0;
    if (int n = url_length(text)) {
        *span = static_cast<int16_t>(n);
        return give({n, 1304, std::string(text, n), SPX_FLAG_URL, 0}, rendering, renderingSize,
                    category, flags, tokenCount);
    }
    spx_scan_start(text, atUnitStart != 0);
    Reading whole;
    SpxFirstToken first;
    if (!(spx_option_word() & 2)) {
        whole = number_only(text, atUnitStart != 0);
    } else {
        // Where the lexer reads no first token the parse could only fail:
        // it is left out, since setting up its stacks is most of its cost.
        if (spx_scan_can_begin() && spx_yyparse() == 0)
            whole = parsed(g_spxScan.accepted);
        first = g_spxScan.first;
    }
    Reading firstReading{first.length, first.category, first.text, first.flags, 1};
    bool hasFirst = first.state == SpxFirstToken::Present && spx_is_delimiter(text[first.length]);
    if (whole.length == 0) {
        if (hasFirst && first.category >= 1200 && first.category <= 1299)
            return give(firstReading, rendering, renderingSize, category, flags, tokenCount);
        return 0;
    }
    int c = whole.category;
    if ((c < 1301 || c > 1303) && !spx_is_delimiter(text[whole.length]))
        return 0;
    if (text[whole.length - 1] == ',') {
        --whole.length;
        --whole.tokens;
    }
    while (whole.length > 0 && (text[whole.length - 1] == ' ' || text[whole.length - 1] == '\t'))
        --whole.length;
    if (is_date_or_time(c)) {
        *span = static_cast<int16_t>(whole.length);
        hasFirst = false;
    }
    if (hasFirst && first.length < whole.length) {
        g_next = whole;
        return give(firstReading, rendering, renderingSize, category, flags, tokenCount);
    }
    return give(whole, rendering, renderingSize, category, flags, tokenCount);
}

int spx_next(char* rendering, int renderingSize, int* category, uint16_t* flags, int* tokenCount) {
    Reading r = g_next;
    g_next = {};
    if (r.length == 0)
        return 0;
    return give(r, rendering, renderingSize, category, flags, tokenCount);
}
