// The engine started from the staged program folder, once per process, for
// the targets that drive engine control.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/fs/path.h"
#include "server/engctl/engctl.h"

inline void fuzz_start_engine() {
    static const bool started = [] {
        std::string root;
        return path_from_native(SUITE_STAGE_DIR, root) == 0 && eng_init(root.c_str()) == 0;
    }();
    if (!started)
        std::abort();  // the build's own data must load
}

// Reads the current sentence back through every call that reads it: the
// output, the word correspondence, the word-link record at each position of
// both texts and each word's part-of-speech candidates. Spans that point
// outside the texts show as reads out of bounds. The sum of the text bytes
// under the word spans.
inline unsigned fuzz_read_sentence() {
    char out[2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE] = "";
    eng_get_trn_txt(int(sizeof out), out);
    const char* source = nullptr;
    const char* translation = nullptr;
    UnitWordSpan sourceWords[UNIT_WORD_SPAN_MAX], translationWords[UNIT_WORD_SPAN_MAX];
    const int words = eng_source_text(&source, &translation, sourceWords, translationWords);
    unsigned sum = 0;
    for (int i = 0; i < words; ++i) {
        for (int k = 0; k < sourceWords[i].length; ++k)
            sum += uint8_t(source[sourceWords[i].start + k]);
        for (int k = 0; k < translationWords[i].length; ++k)
            sum += uint8_t(translation[translationWords[i].start + k]);
    }
    const int lengths[] = {int(std::strlen(unit_text())), int(std::strlen(out))};
    unsigned char record[44];
    for (int side = 0; side < 2; ++side)
        for (int position = 0; position < lengths[side]; ++position)
            eng_get_equiv(side, position, record);
    for (int word = 0;; ++word) {
        char groups[1024];
        int length = int(sizeof groups);
        if (eng_get_hinshi(word, &length, groups) < 0)
            break;
    }
    return sum;
}
