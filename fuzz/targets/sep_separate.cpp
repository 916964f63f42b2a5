// The server's sentence separator: a directive or text in a room of three
// times its size, then the same text in a room that holds it without its NUL.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "server/sepa/sep_separate.h"

namespace {

int separate(const std::string& text, size_t room) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(room, 0);
    int length = 0;
    return sep_separate(buffer.data(), int(buffer.size()), &length);
}

}  // namespace

// Input: the first text (a directive or not), the second.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    sep_reset();
    const int first = separate(fuzz_text(parts[0]), 3 * parts[0].size() + 64);
    const std::string second = fuzz_text(parts[1]);
    const int status = separate(second, 3 * second.size() + 64);
    if (!second.empty())
        separate(second, second.size());
    sep_reset();
    return first == 0 && status == 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::string directive = "0%define sepaword%\n0|etc.|\n0and\n0||\n";
    const std::string texts[] = {
        "0Mrs. Jones met a young doctor at the\n0station. They talked. No. 5 was next, i.e. "
        "the last one.\n0日本語の行\n0----\n",
        "0Results and Discussion:\n0We found it (see Fig. 3). It works, etc. Then \"Yes.\" "
        "he said.\n",
        "0What is claimed is:\n01. A device comprising a part.\n02. The device of claim 1.\n",
    };
    std::vector<FuzzSeed> seeds;
    for (const std::string& t : texts)
        seeds.push_back({"units" + std::to_string(seeds.size()),
                         fuzz_join({{directive.begin(), directive.end()}, {t.begin(), t.end()}})});
    return seeds;
}
