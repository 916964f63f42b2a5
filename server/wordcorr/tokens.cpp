// The twin tokenizers of the word correspondence.
#include <cstring>

#include "server/wordcorr/wordcorr.h"

namespace {

bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool is_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The separators that end a word of either side.
bool is_separator(unsigned char c) {
    return c == ' ' || c == '\t' || c == '-' || c == ',' || c == ';' || c == ':';
}

// Bytes of the character at text (a lead byte before a NUL counts alone).
int char_length(const char* text) {
    return is_lead(static_cast<unsigned char>(text[0])) && text[1] != '\0' ? 2 : 1;
}

int number_at(const char* text) {
    return 1 + corr_number_length(text + 1);
}

int word_en(const char* text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (is_digit(c) || c == '$')
        return number_at(text);
    int n = 0;
    while (text[n] != '\0' && !is_separator(static_cast<unsigned char>(text[n])))
        n += char_length(text + n);
    return n;
}

// A full-width digit ０ to ９ at text.
bool fullwidth_digit(const char* text) {
    const unsigned char a = static_cast<unsigned char>(text[0]);
    const unsigned char b = static_cast<unsigned char>(text[1]);
    return a == 0x82 && b >= 0x4F && b <= 0x58;
}

bool fullwidth_comma(const char* text) {
    return static_cast<unsigned char>(text[0]) == 0x81 &&
           static_cast<unsigned char>(text[1]) == 0x43;
}

int word_ja(const char* text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c == '\0')
        return 0;
    if (!is_lead(c)) {
        if (is_digit(c) || c == '$')
            return number_at(text);
        int n = 0;
        while (text[n] != '\0' && static_cast<unsigned char>(text[n]) < 0x81 &&
               !is_separator(static_cast<unsigned char>(text[n])))
            ++n;
        return n;
    }
    if (!fullwidth_digit(text))
        return char_length(text);
    // A run of full-width digits, with "，" between digits, is one token.
    int n = 2;
    while (fullwidth_digit(text + n) ||
           (fullwidth_comma(text + n) && fullwidth_digit(text + n + 2)))
        n += 2;
    return n;
}

int tokenize(const char* text, CorrToken* out, int capacity, int (*word)(const char*)) {
    const int length = int(std::strlen(text));
    int count = 0, at = 0;
    const int most = capacity - 3;
    for (;;) {
        while (text[at] == ' ' || text[at] == '\t')
            ++at;
        if (text[at] == '\0' || most <= 0)
            break;
        int n = 0;
        if (count == most - 1) {
            n = length - at;  // the last token takes the rest
        } else if (text[at] == '<' && text[at + 1] == '$') {
            const char* close = std::strchr(text + at, '>');
            n = close != nullptr ? int(close - (text + at)) + 1 : length - at;
        } else if ((n = word(text + at)) == 0) {
            while (std::strchr("-,;:", text[at + n]) != nullptr && text[at + n] != '\0')
                ++n;
        }
        if (n == 0)
            n = char_length(text + at);  // a character no rule takes stands alone
        out[count++] = {int16_t(at), int16_t(n)};
        at += n;
    }
    // Final ".?!" become a token of their own when something remains.
    if (count > 0 && count < most) {
        CorrToken& last = out[count - 1];
        int end = last.start + last.length, cut = end;
        // No trail byte is one of ".?!" (all lie below 0x40).
        while (cut > last.start && std::strchr(".?!", text[cut - 1]) != nullptr)
            --cut;
        if (cut > last.start && cut < end) {
            last.length = int16_t(cut - last.start);
            out[count++] = {int16_t(cut), int16_t(end - cut)};
        }
    }
    if (capacity > 0)
        out[count] = {int16_t(length), 0};
    return count;
}

}  // namespace

int corr_number_length(const char* text) {
    int n = 0;
    for (;;) {
        if (is_digit(static_cast<unsigned char>(text[n])))
            ++n;
        else if ((text[n] == ',' || text[n] == '.') &&
                 is_digit(static_cast<unsigned char>(text[n + 1])))
            n += 2;
        else
            return n;
    }
}

int corr_tokens_en(const char* text, CorrToken* out, int capacity) {
    return tokenize(text, out, capacity, word_en);
}

int corr_tokens_ja(const char* text, CorrToken* out, int capacity) {
    return tokenize(text, out, capacity, word_ja);
}

int corr_same_token(const char* a, const char* b, int lengthA, int lengthB) {
    return lengthA == lengthB && std::memcmp(a, b, size_t(lengthA)) == 0 ? 0 : 1;
}
