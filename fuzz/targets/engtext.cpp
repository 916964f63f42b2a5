// A whole text through engine control: segmentation, the translation units
// and the engine's five stages, with the client's tagged phrases; the
// sentence is read back and its state image must restore it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/engine_started.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "server/segment/segment.h"

namespace {

// Texts of any length the segmenter takes, and one byte more: the parser's
// tree budget and the engine's limits bound each unit's work.
constexpr size_t kTextMax = SEG_MAX_TEXT + 1;

}  // namespace

// Input: the request kind (0-4) and the alternatives asked (1-10) in two
// bytes, the client's InfoBlock (empty for none), the text.
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_start_engine();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    const int kind = parts[0].empty() ? ENG_KIND_SENTENCE : parts[0][0] % 5;
    const int alternatives = parts[0].size() < 2 ? 1 : 1 + parts[0][1] % 10;
    std::vector<uint8_t> info(parts[1].begin(), parts[1].end());
    info.resize(ENG_INFO_BYTES, 0);
    const std::string text = fuzz_text(parts[2].first(std::min(parts[2].size(), kTextMax)));
    const int st = eng_translate_text(text.c_str(), kind, alternatives, info.data());
    if (unit_root() < 0)
        return false;
    fuzz_read_sentence();
    char out[2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE] = "";
    std::vector<uint8_t> image(65536);
    const int length = eng_get_info(image.data(), int(image.size()), nullptr, nullptr);
    // A translated sentence's image restores it.
    if (eng_get_trn_txt(int(sizeof out), out) == 0 && length > 0 &&
        eng_set_info(text.c_str(), out, image.data(), length, nullptr, nullptr) != 0)
        std::abort();
    return st > 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    struct Row {
        uint8_t kind, alternatives;
        std::vector<uint8_t> info;
        const char* text;
    };
    const Row rows[] = {
        {1, 1, {}, "This is a pen."},
        {1, 9, {}, "I saw the man with the telescope."},
        {0, 0, {}, "He said \"open the door\" to me, and (mostly) [they] agreed."},
        {2, 0, {}, "1. Open the file and press the button."},
        {3, 0, {}, "A device comprising a lever and a spring."},
        {1, 0, {1, 0, 1, 0, 10, 0, 20, 0}, "Click the Save button to keep the file."},
        {1, 0, {}, "It costs 300 yen on 12 May 2001 at 3:45 pm."},
        {0, 0, {}, "cat]"},
        {0,
         0,
         {},
         "I saw the book on the table in the room of the house near the park by the river under "
         "the bridge with the red roof behind the school at the end of the street in the old town "
         "beside the lake from the north across the valley over the hill."},
    };
    std::vector<FuzzSeed> seeds;
    for (const Row& r : rows) {
        const std::string text = r.text;
        seeds.push_back(
            {"text" + std::to_string(seeds.size()),
             fuzz_join({{r.kind, r.alternatives}, r.info, {text.begin(), text.end()}})});
    }
    return seeds;
}
