// The special-expression recogniser: the expressions at each word start of a
// text, with their whole readings, into a full rendering buffer and a small
// one.
#include <string>
#include <vector>

#include "engine/spx/spx.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr int kStarts = 24;  // word starts tried per input

void recognise(const char* text, int atUnitStart, int room) {
    std::vector<char> rendering(size_t(room), 0);
    int category = 0, tokens = 0;
    uint16_t flags = 0;
    int16_t span = 0;
    if (spx_recognise(text, atUnitStart, rendering.data(), room, &category, &flags, &span,
                      &tokens) > 0)
        spx_next(rendering.data(), room, &category, &flags, &tokens);
}

}  // namespace

// Input: an options byte (bit 0 the text starts the unit, bits 1-7 the small
// buffer's room), the text.
bool fuzz_read(const uint8_t* data, size_t size) {
    const uint8_t options = size > 0 ? data[0] : 0;
    const std::string text = fuzz_text(FuzzBytes{data, size}.subspan(size > 0 ? 1 : 0));
    const int small = 1 + (options >> 1);
    int starts = 0;
    for (size_t at = 0; at < text.size() && starts < kStarts; ++at) {
        if (at > 0 && text[at - 1] != ' ')
            continue;
        recognise(text.c_str() + at, at == 0 ? options & 1 : 0, SPX_RENDERING_SIZE);
        recognise(text.c_str() + at, at == 0 ? options & 1 : 0, small);
        ++starts;
    }
    return true;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::string texts[] = {
        "May 5, 1997 at 10:30 p.m. EST on Monday",
        "see http://www.example.com/a/b.html?q=1 now",
        "$1,234.50 and 3/4 of twenty-one and the 21st",
        "U.S. Patent No. 5,123,456, filed May 5, 1997, claim 3",
        "Dr. John Smith, 45, lives on 5th Avenue since the 1990s",
        "fiscal 1997 page 12 chapter IV '97 [a|b] 12:05:30",
        "1. An item number at the start",
    };
    std::vector<FuzzSeed> seeds;
    for (const std::string& t : texts) {
        std::vector<uint8_t> bytes = {uint8_t(seeds.size() % 2 ? 0x21 : 0x20)};
        bytes.insert(bytes.end(), t.begin(), t.end());
        seeds.push_back({"text" + std::to_string(seeds.size()), bytes});
    }
    return seeds;
}
