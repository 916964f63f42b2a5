// The editor's sentence separator: a paragraph of import lines (a separator
// word directive or text) cut into units, with the words of a directive read
// before, in either mode, and again into a small output area.
#include <string>
#include <vector>

#include "editor/sepa/sepaword.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

int separate(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(3 * text.size() + 64, 0);
    int length = 0;
    return sepaword_format(buffer.data(), int(buffer.size()), &length);
}

}  // namespace

// Input: an options byte (bit 0 patent mode, bits 1-7 the small area's room
// in steps of 8), the first paragraph, the second.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    const uint8_t options = parts[0].empty() ? 0 : parts[0][0];
    sepaword_reset();
    sepaword_set_patent_mode(options & 1);
    const int first = separate(fuzz_text(parts[1]));
    const std::string second = fuzz_text(parts[2]);
    const int status = separate(second);
    const int room = 1 + 8 * (options >> 1);
    std::vector<char> out(size_t(room), 0);
    sepaword_split(second.c_str(), room, out.data());
    sepaword_set_patent_mode(false);
    sepaword_reset();
    return first == 0 && status == 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::string directive = "0%define sepaword%\n0|ので|\n0しかし\n0||\n";
    const std::string texts[] = {
        "0これは日本語の文です。次の文ですが、続きます。\n0  字下げした行\n0English stays.\n",
        "01. 番号付きの項目\n02. 次の項目。\n0----\n0「引用です。」と言った。\n",
        "0What is claimed is:\n01. A device comprising a part.\n02. The device of claim 1.\n",
    };
    std::vector<FuzzSeed> seeds;
    for (const std::string& t : texts)
        for (const uint8_t options : {uint8_t(0x40), uint8_t(0x41)})
            seeds.push_back(
                {"units" + std::to_string(seeds.size()),
                 fuzz_join(
                     {{options}, {directive.begin(), directive.end()}, {t.begin(), t.end()}})});
    return seeds;
}
