// Special-expression recognitions per second, asked at every word of a few
// ordinary sentences as the dictionary look-up asks them.
//   spx_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/bench_clock.h"
#include "engine/spx/spx.h"

namespace {

const char* const kSentences[] = {
    "The meeting was held on May 5, 1998 at 3:30 p.m. in Room 12a.",
    "Prime Minister John Smith paid $1,500 for the 1990s edition of the report.",
    "See FIG. 2 and claim 5 of U.S. Patent No. 5,123,456, filed March 5, 1997.",
    "I have two cats and three dogs at http://example.com/pets today.",
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::atoi(argv[1]) : 20000;
    char out[SPX_RENDERING_SIZE];
    int category = 0, tokens = 0;
    uint16_t flags = 0;
    int16_t span = 0;
    long calls = 0, readings = 0;
    double start = bench_now_seconds();
    for (int r = 0; r < rounds; ++r) {
        for (const char* sentence : kSentences) {
            for (const char* p = sentence; *p; ++p) {
                if (p != sentence && p[-1] != ' ')
                    continue;
                ++calls;
                if (spx_recognise(p, p == sentence, out, sizeof out, &category, &flags, &span,
                                  &tokens) > 0) {
                    ++readings;
                    readings += spx_next(out, sizeof out, &category, &flags, &tokens) > 0;
                }
            }
        }
    }
    double seconds = bench_now_seconds() - start;
    std::printf("spx_recognise: %ld calls, %ld readings, %.2f s, %.0f calls/s, %.2f us/call\n",
                calls, readings, seconds, calls / seconds, seconds * 1e6 / calls);
    return 0;
}
