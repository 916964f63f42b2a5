// Doubles of the generation calls of word-level retranslation: conjugation
// appends "る" (or "た" for the form 5), formatting upper-cases ASCII, and
// the junction puts a blank between two ASCII letters or digits and drops a
// piece's "。" that would double the output's.
#include <cctype>
#include <cstring>

#include "engine/stages/generate.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {
uint32_t g_style = 0;
}

void gen_set_style(uint32_t style) {
    g_style = style;
}

int gen_conjugate(int type, int* form, uint8_t* keptForm, uint32_t, int, char*, char* second,
                  char*) {
    if (type <= 0)
        return ST_BAD_ARG;
    text_copy(second, GEN_TEXT_SIZE, *form == 5 ? "た" : "る");
    *keptForm = 0;
    return 1;
}

void gen_format_word(char* text, int size, uint32_t marks) {
    if (marks & 0x1000)
        return;
    for (int i = 0; i < size && text[i]; ++i)
        if (static_cast<unsigned char>(text[i]) < 0x80)
            text[i] = char(std::toupper(text[i]));
}

int gen_bracket_spacing(char* output, int outputLength, int capacity, const char* piece,
                        int* dropped, int* inserted, int) {
    *dropped = *inserted = 0;
    const char* period = "。";
    if (outputLength >= 2 && std::strncmp(output + outputLength - 2, period, 2) == 0 &&
        std::strncmp(piece, period, 2) == 0) {
        piece += 2;
        *dropped = 2;
    }
    bool blank = outputLength > 0 &&
                 std::isalnum(static_cast<unsigned char>(output[outputLength - 1])) &&
                 std::isalnum(static_cast<unsigned char>(piece[0]));
    int n = int(std::strlen(piece));
    if (outputLength + blank + n + 1 > capacity)
        return ST_SENTENCE_TOO_LONG;
    if (blank) {
        output[outputLength++] = ' ';
        *inserted = 1;
    }
    std::memcpy(output + outputLength, piece, size_t(n) + 1);
    return outputLength + n;
}

void gen_add_comparison(int wordClass, int degree, char* text, int size) {
    if (wordClass != 2 && wordClass != 3)
        return;
    const char* prefix = degree == 2 ? "より" : degree == 3 ? "最も" : "";
    const size_t used = std::strlen(text);
    if (int(used + std::strlen(prefix)) < size)
        text_copy(text + used, size - used, prefix);
}
