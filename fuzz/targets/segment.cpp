// Input segmentation: a sentence with the client's tagged phrases cut into
// its nested passages; every segment's text and marks are read back from
// the sentence, as the units that translate them do.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "server/segment/segment.h"

namespace {

struct Phrase {
    uint16_t code, first, last;
};

std::vector<uint8_t> info_block(const std::vector<Phrase>& phrases) {
    std::vector<uint8_t> info(SEG_INFO_BYTES, 0);
    auto put = [&info](size_t at, uint16_t v) {
        info[at] = uint8_t(v);
        info[at + 1] = uint8_t(v >> 8);
    };
    put(0, uint16_t(phrases.size()));
    for (size_t i = 0; i < phrases.size(); ++i) {
        put(2 + 6 * i, phrases[i].code);
        put(4 + 6 * i, phrases[i].first);
        put(6 + 6 * i, phrases[i].last);
    }
    return info;
}

// Sums the bytes of text[pos, pos + length): a segment outside the text
// shows as a read out of bounds.
unsigned read_span(std::string_view text, int pos, int length) {
    unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum += uint8_t(text.data()[pos + i]);
    return sum;
}

}  // namespace

// Input: the request kind (first byte, 0-3), the tagged phrases (an info
// block; empty for none), the sentence.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    const int kind = parts[0].empty() ? 0 : parts[0][0] & 3;
    std::vector<uint8_t> info(parts[1].begin(), parts[1].end());
    const bool hasInfo = !info.empty();
    info.resize(SEG_INFO_BYTES, 0);
    const std::string text(parts[2].begin(), parts[2].end());
    SegmentTable table;
    std::string copy;
    const int count = seg_segment(text, kind, hasInfo ? info.data() : nullptr, table, copy);
    for (int i = 0; i < table.count; ++i) {
        const InputSegment& s = table.seg[i];
        read_span(text, s.start, s.length);
        read_span(copy, s.start, s.length);
        read_span(text, s.openPos, s.openLength);
        read_span(text, s.closePos, s.closeLength);
    }
    return count > 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    struct Seed {
        int kind;
        const char* text;
        std::vector<Phrase> phrases;
    };
    const Seed rows[] = {
        {0, "He said \"it (mostly) works\" -- or so [they] say {today}.", {}},
        {2, "1. The \\{escaped\\} part and the \\[protected\\] part.", {}},
        {1, "Click the Save button to keep the file.", {{4, 10, 20}, {7, 0, 4}}},
        {3, "A 'quoted' word, and `another' one.", {{2, 0xFFFF, 0xFFFF}}},
    };
    std::vector<FuzzSeed> seeds;
    for (const Seed& r : rows) {
        const std::string text = r.text;
        seeds.push_back(
            {"sentence" + std::to_string(seeds.size()),
             fuzz_join({{uint8_t(r.kind)},
                        r.phrases.empty() ? std::vector<uint8_t>{} : info_block(r.phrases),
                        {text.begin(), text.end()}})});
    }
    return seeds;
}
