// The search keys of a Japanese text (jedesk.srv's GetSegKeys, the example
// search): any bytes as the text, in both modes.
#include <string>
#include <vector>

#include "dictools/jkeys/japanese_keys.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/status.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string text = fuzz_text({data, size});
    bool ok = true;
    for (int mode : {1, 2}) {
        std::vector<std::string> keys;
        const int st = ExtractJapaneseKeys(mode, text, keys);
        if (st != ST_OK) {
            ok = false;
            continue;
        }
        // Each key is text of the input's kind: not empty, no NUL.
        for (const std::string& key : keys)
            if (key.empty() || key.find('\0') != std::string::npos)
                __builtin_trap();
    }
    return ok;
}

// Shift-JIS sentences as the editor sends them.
std::vector<FuzzSeed> fuzz_seeds() {
    std::vector<FuzzSeed> seeds;
    for (const std::string text : {"本を読む。", "私は東京へ行きました。", "abc 123"})
        seeds.push_back({"text" + std::to_string(seeds.size()), {text.begin(), text.end()}});
    return seeds;
}
