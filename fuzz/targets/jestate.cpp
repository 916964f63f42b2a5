// jedesk.srv's saved sentence state (GetInfo's state text, which a
// translation file keeps and SetInfo gives back): restored over its source.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "jesrv/translator.h"
#include "platform/status.h"

namespace {

const JeTranslator& translator() {
    static JeTranslator t;
    static const bool opened = t.Open(SUITE_STAGE_DIR) == ST_OK;
    if (!opened)
        __builtin_trap();
    return t;
}

}  // namespace

// Input: the Shift-JIS source, then the state.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    const std::string source(reinterpret_cast<const char*>(parts[0].data()), parts[0].size());
    const std::string state(reinterpret_cast<const char*>(parts[1].data()), parts[1].size());
    JeSentence sentence;
    if (translator().Restore(source, state, sentence) != ST_OK)
        return false;
    // A restored sentence saves a state the reader takes again.
    JeSentence again;
    return translator().Restore(source, sentence.SaveState(), again) == ST_OK;
}

// The states of translated sentences, as they are saved.
std::vector<FuzzSeed> fuzz_seeds() {
    std::vector<FuzzSeed> seeds;
    for (const std::string source : {"私は本を読みます。", "猫が好きです。"}) {
        JeSentence s;
        if (translator().Translate(source, s) != ST_OK)
            continue;
        const std::string state = s.SaveState();
        seeds.push_back(
            {"state" + std::to_string(seeds.size()),
             fuzz_join({{source.begin(), source.end()}, {state.begin(), state.end()}})});
    }
    return seeds;
}
