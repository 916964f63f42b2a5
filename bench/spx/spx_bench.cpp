// Special-expression recognitions per second, asked at every word of a few
// sentences as the dictionary look-up asks them: sentences full of
// expressions, and ordinary sentences with few, where most words begin none.
//   spx_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/bench_clock.h"
#include "engine/spx/spx.h"

namespace {

const char* const kExpressions[] = {
    "The meeting was held on May 5, 1998 at 3:30 p.m. in Room 12a.",
    "Prime Minister John Smith paid $1,500 for the 1990s edition of the report.",
    "See FIG. 2 and claim 5 of U.S. Patent No. 5,123,456, filed March 5, 1997.",
    "I have two cats and three dogs at http://example.com/pets today.",
};

const char* const kOrdinary[] = {
    "the program reads its input and writes what it found to a file in the current folder.",
    "if the option is given, every line that matches is printed with its number.",
    "she said that they would come back when the work was done.",
    "we looked for a house near the river but could not find one that we liked.",
};

// N is deduced from the array, so a table can gain or lose sentences with no count to update. The
// ordinary table has 59 words, so the default 20000 rounds make 1,180,000 calls.
template <size_t N>
void measure(const char* name, const char* const (&sentences)[N], int rounds) {
    char out[SPX_RENDERING_SIZE];
    int category = 0, tokens = 0;
    uint16_t flags = 0;
    int16_t span = 0;
    long calls = 0, readings = 0;
    double start = bench_now_seconds();
    for (int r = 0; r < rounds; ++r) {
        for (const char* sentence : sentences) {
            for (const char* p = sentence; *p; ++p) {
                // A word starts at the sentence's first character or right after a space, so
                // "U.S." is asked about once, at its U. Testing p != sentence first keeps p[-1]
                // from reading before the string.
                if (p != sentence && p[-1] != ' ')
                    continue;
                ++calls;
                if (spx_recognise(p, p == sentence, out, sizeof out, &category, &flags, &span,
                                  &tokens) > 0) {
                    ++readings;
                    // A second reading is asked for only after a recognition, and only once, so
                    // one call adds at most two and readings can exceed calls.
                    readings += spx_next(out, sizeof out, &category, &flags, &tokens) > 0;
                }
            }
        }
    }
    // The time also covers the scan for word starts and the spx_next calls, though calls counts
    // spx_recognise alone.
    double seconds = bench_now_seconds() - start;
    std::printf("%-12s %ld calls, %ld readings, %.2f s, %.0f calls/s, %.2f us/call\n", name, calls,
                readings, seconds, calls / seconds, seconds * 1e6 / calls);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::atoi(argv[1]) : 20000;
    measure("expressions", kExpressions, rounds);
    measure("ordinary", kOrdinary, rounds);
    return 0;
}
