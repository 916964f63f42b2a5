// The counters file of the number table (sys.ftn): read into the started
// engine, then used by the sentences that count (a number entry offers each
// counter; how many asks for the counter of its noun).
#include <string>
#include <vector>

#include "dict/lookup/lexical.h"
#include "fuzz/engine_started.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

// Input: the counters file.
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_start_engine();
    std::string stem = fuzz_put("sys.ftn", {data, size});
    stem.pop_back();  // the file is the stem and "n"
    const int st = tok_init_numbers(stem.c_str());
    unsigned char info[ENG_INFO_BYTES] = {};
    for (const char* text : {"I bought 3 books and two cars.", "How many dogs do you have?",
                             "The 12 houses have 40 rooms."}) {
        eng_translate_text(text, ENG_KIND_SENTENCE, 1, info);
        fuzz_read_sentence();
    }
    return st == 0;
}

// The file the build stages for the programs.
std::vector<FuzzSeed> fuzz_seeds() {
    return {{"counters", fuzz_get(std::string(SUITE_STAGE_DIR) + "/sys/sys.ftn")}};
}
