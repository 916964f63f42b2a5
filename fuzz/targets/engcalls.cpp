// Engine control's calls that take a client's positions, spans and indices
// into the current sentence: the alternative to select, the word-link record
// at a position, a word's part-of-speech candidates and choice, the search
// for unregistered words from a position, forgetting a learned word, the
// dictionary kind of a path and number of a record kind, and the rebuilding
// of the result from the client's word pairs.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/engine_started.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/status.h"

namespace {

constexpr size_t kTextMax = 400;

int arg(FuzzBytes op, size_t at) {
    return at + 1 < op.size() ? int16_t(op[at] | op[at + 1] << 8) : 0;
}

// The word pairs of the rebuild: each pair four 16-bit values (source start
// and length, translation start and length).
int target_text(FuzzBytes pairs, const std::string& source, const std::string& translation) {
    std::vector<UnitWordSpan> from, to;
    for (size_t at = 0; at + 8 <= pairs.size() && from.size() < UNIT_WORD_SPAN_MAX; at += 8) {
        from.push_back({int16_t(arg(pairs, at)), int16_t(arg(pairs, at + 2))});
        to.push_back({int16_t(arg(pairs, at + 4)), int16_t(arg(pairs, at + 6))});
    }
    unsigned char info[ENG_INFO_BYTES] = {}, info2[ENG_INFO_BYTES] = {};
    return eng_target_text(int(from.size()), source.c_str(), translation.c_str(), from.data(),
                           to.data(), info, info2);
}

// One call: an operation byte and two 16-bit arguments a and b; the other
// text serves as a path, a word or a translation. Its status.
int call(FuzzBytes op, const std::string& text, const std::string& other) {
    const int a = arg(op, 1), b = arg(op, 3);
    switch (op[0] % 8) {
        case 0:
            return eng_set_tran(a);
        case 1: {
            unsigned char record[44];
            const int st = eng_get_equiv(a & 1, b, record);
            return st == ST_NO_CORRESPONDENCE ? 0 : st;
        }
        case 2: {
            char groups[1024];
            int length = int(sizeof groups);
            const int st = eng_get_hinshi(a, &length, groups);
            return st < 0 ? st : eng_set_hinshi(a, b);
        }
        case 3: {
            int position = a, length = b;
            char word[ENG_SEARCH_WORD_MAX + 1];
            return eng_search_unreg(b & 1 ? text.c_str() : nullptr, &position, &length, word);
        }
        case 4:
            eng_dict_number(a << 16 | (b & 0xFFFF));
            return eng_get_dic_kind(other.c_str());
        case 5:
            return eng_del_learn(other.c_str());
        default:
            return target_text(op.subspan(1), text, other);
    }
}

}  // namespace

// Input: the text to translate, the other text, then the calls, each behind
// its size (the last without).
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_start_engine();
    std::vector<FuzzBytes> parts = fuzz_split({data, size}, 10);
    const std::string text = fuzz_text(parts[0].first(std::min(parts[0].size(), kTextMax)));
    const std::string other = fuzz_text(parts[1].first(std::min(parts[1].size(), kTextMax)));
    unsigned char info[ENG_INFO_BYTES] = {};
    if (eng_translate_text(text.c_str(), ENG_KIND_SENTENCE, 3, info) < 0)
        return false;
    bool accepted = true;
    for (size_t i = 2; i < parts.size(); ++i)
        if (!parts[i].empty()) {
            accepted = call(parts[i], text, other) >= 0 && accepted;
            fuzz_read_sentence();
        }
    return accepted;
}

std::vector<FuzzSeed> fuzz_seeds() {
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    const std::vector<uint8_t> calls[] = {
        {0, 1, 0, 0, 0},              // the second alternative
        {1, 0, 0, 4, 0},              // the record at byte 4 of the source
        {1, 1, 0, 0, 0},              // ... at byte 0 of the translation
        {2, 1, 0, 0, 0},              // the second word's first candidate
        {3, 0, 0, 1, 0},              // the search from 0 in the text
        {4, 0, 0, 0, 0},              // the other text as a path
        {7, 0, 0, 1, 0, 0, 0, 2, 0},  // one word pair
    };
    std::vector<FuzzSeed> seeds;
    for (const auto& c : calls)
        seeds.push_back(
            {"call" + std::to_string(seeds.size()),
             fuzz_join({bytes("I saw the man with the telescope."), bytes("user.udc"), c})});
    return seeds;
}
