// The Japanese-to-English translator's user dictionary file.
#include <string>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "jesrv/userdict.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "tests/support/entry_lines.h"

// The input counts as accepted once Open takes the file. The look-ups after it are run for their
// effects only, so a missing word does not change the result.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string path = fuzz_put("jedict.usr", {data, size});
    JeUserDict dict;
    if (dict.Open(SUITE_STAGE_DIR, path, nullptr) != ST_OK)
        return false;
    std::string image;
    // The headword is the one the two-entry seed stores, so inputs grown from that seed can reach
    // a stored entry.
    dict.GetDict("食べる", image);
    dict.ReferDict("食べる", image);
    dict.Find("食べる");
    return true;
}

// A file of two entries as the dictionary saves them, and an empty one.
std::vector<FuzzSeed> fuzz_seeds() {
    const auto source = fuzz_get(SUITE_SOURCE_DIR "/data/dictcode/dictcode.def");
    std::string codes, error;
    dcode_compile_source({reinterpret_cast<const char*>(source.data()), source.size()}, codes,
                         error);
    // Loaded before the loop below builds its entry images.
    LoadDicCodes(codes.data(), codes.size());
    std::string file = "JEUD1\n";
    for (const auto& [headword, head] :
         {std::pair<std::string, std::string>{"食べる", "*食べる/V/UL/"}, {"本", "*本/N/"}}) {
        // The length counts bytes, not characters, and goes before the headword; the entry image
        // follows with no separator.
        le_append16(file, static_cast<uint32_t>(headword.size()));
        file += headword + entry_image({head, "= word"});
    }
    // Just the six-byte header, with no entries after it.
    const std::string empty = "JEUD1\n";
    return {{"two.usr", {file.begin(), file.end()}}, {"empty.usr", {empty.begin(), empty.end()}}};
}
