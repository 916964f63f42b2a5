// The key-segmentation dictionary: an index and a data file through which
// English text is cut into search keys.
#include <string>
#include <vector>

#include "dictools/eseg/keyword_index.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

// Input: the index, the data file, then the text.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    const std::string base = fuzz_dir() + "/input";
    fuzz_put_at(base + ".skx", parts[0]);
    fuzz_put_at(base + ".skd", parts[1]);
    SetSegmentationPaths((base + ".skx").c_str(), (base + ".skd").c_str());
    std::vector<char> keys(8194);
    int count = 0, length = static_cast<int>(keys.size());
    return ExtractEnglishKeys(fuzz_text(parts[2]).c_str(), &count, &length, keys.data(), 0) >= 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::string base = fuzz_dir() + "/seed";
    WriteSegmentationDictionary(base, {{"dogs", "dog"}, {"went", "go"}, {"Mr.", "mr"}});
    const std::string text = "The dogs went home with Mr. Smith.";
    return {{"text", fuzz_join({fuzz_get(base + ".skx"), fuzz_get(base + ".skd"),
                                std::vector<uint8_t>(text.begin(), text.end())})}};
}
