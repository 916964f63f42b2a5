// Doubles of the generation calls of word-level retranslation that the
// engine does not have yet: conjugation appends "る" (or "た" for the form 5).
#include <cctype>
#include <cstring>

#include "engine/stages/generate.h"
#include "platform/status.h"
#include "platform/text/convert.h"

int gen_conjugate(int type, int* form, uint8_t* keptForm, uint32_t, int, char*, char* second,
                  char*) {
    if (type <= 0)
        return ST_BAD_ARG;
    text_copy(second, GEN_TEXT_SIZE, *form == 5 ? "た" : "る");
    *keptForm = 0;
    return 1;
}

void gen_add_comparison(int wordClass, int degree, char* text, int size) {
    if (wordClass != 2 && wordClass != 3)
        return;
    const char* prefix = degree == 2 ? "より" : degree == 3 ? "最も" : "";
    const size_t used = std::strlen(text);
    if (int(used + std::strlen(prefix)) < size)
        text_copy(text + used, size - used, prefix);
}
