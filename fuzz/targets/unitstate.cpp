// The state image of a sentence's translation units, as a client hands it
// back with the sentence's source and translation: a restored sentence is
// read back whole, and the image it writes, handed back with the same texts,
// is written again unchanged.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/engine_started.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/status.h"

namespace {

constexpr int kImageRoom = 65536;

}  // namespace

// Input: the source, the translation, the image.
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_start_engine();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    const std::string source = fuzz_text(parts[0]), translation = fuzz_text(parts[1]);
    // A copy of exactly the image's size, so a read past it is caught.
    const std::vector<uint8_t> image(parts[2].begin(), parts[2].end());
    unsigned char info[ENG_INFO_BYTES] = {}, info2[ENG_INFO_BYTES] = {};
    const int st = eng_set_info(source.c_str(), translation.c_str(), image.data(),
                                int(image.size()), info, info2);
    if (st < 0 && st != ST_NO_CORRESPONDENCE)
        return false;
    // A state may be rewritten (its translation differs from the one given,
    // which the person edited), but a state the engine wrote for these
    // texts is kept: handed back, it is written again unchanged.
    std::vector<uint8_t> written(kImageRoom), again(kImageRoom);
    const int length = eng_get_info(written.data(), kImageRoom, nullptr, nullptr);
    if (length > 0) {
        written.resize(size_t(length));
        unsigned char info3[ENG_INFO_BYTES] = {}, info4[ENG_INFO_BYTES] = {};
        if (eng_set_info(source.c_str(), translation.c_str(), written.data(), length, info3,
                         info4) == st &&
            (eng_get_info(again.data(), kImageRoom, nullptr, nullptr) != length ||
             std::memcmp(again.data(), written.data(), written.size()) != 0))
            std::abort();
    }
    fuzz_read_sentence();
    return st == 0;
}

// Images of real translations: a plain sentence, a second alternative chosen,
// a sentence with a nested passage and one with a tagged phrase.
std::vector<FuzzSeed> fuzz_seeds() {
    fuzz_start_engine();
    struct Row {
        const char* text;
        int alternative;
        std::vector<uint8_t> info;
    };
    const Row rows[] = {
        {"This is a pen.", 0, {}},
        {"I saw the man with the telescope.", 1, {}},
        {"He said \"open the door\" to me.", 0, {}},
        {"Click the Save button to keep the file.", 0, {1, 0, 1, 0, 10, 0, 20, 0}},
    };
    std::vector<FuzzSeed> seeds;
    for (const Row& r : rows) {
        std::vector<uint8_t> info = r.info;
        info.resize(ENG_INFO_BYTES, 0);
        if (eng_translate_text(r.text, ENG_KIND_SENTENCE, 10, info.data()) <= r.alternative ||
            eng_set_tran(r.alternative) != 0)
            std::abort();  // the seed sentences translate
        char out[2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE];
        std::vector<uint8_t> image(kImageRoom);
        const int length = eng_get_info(image.data(), kImageRoom, nullptr, nullptr);
        if (eng_get_trn_txt(int(sizeof out), out) != 0 || length <= 0)
            std::abort();
        image.resize(size_t(length));
        const std::string text = r.text;
        seeds.push_back(
            {"sentence" + std::to_string(seeds.size()),
             fuzz_join({{text.begin(), text.end()}, {out, out + std::strlen(out)}, image})});
    }
    // A state handed back with a translation the person edited: it is
    // rewritten for the new text, not kept.
    const std::string text = rows[0].text, edited = "ペンです。";
    std::vector<uint8_t> info(ENG_INFO_BYTES, 0);
    std::vector<uint8_t> image(kImageRoom);
    if (eng_translate_text(rows[0].text, ENG_KIND_SENTENCE, 10, info.data()) <= 0)
        std::abort();
    image.resize(size_t(eng_get_info(image.data(), kImageRoom, nullptr, nullptr)));
    seeds.push_back(
        {"edited", fuzz_join({{text.begin(), text.end()}, {edited.begin(), edited.end()}, image})});
    return seeds;
}
