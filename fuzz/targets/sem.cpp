// The semantic tables: the category links (sys.fta) and tree (sys.ftm)
// loaded, and the categories of the tree compared with each other, through
// the links and in a slot's restrictions.
#include <string>
#include <vector>

#include "engine/sem/sem.h"
#include "fuzz/engine_tables.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr size_t kCodes = 48;  // categories compared per input

// The codes of the tree's first categories, depth first.
void collect(const CategoryNode& node, uint16_t code, std::vector<uint16_t>& codes) {
    for (uint16_t k = 1; k <= node.count && codes.size() < kCodes; ++k) {
        const uint16_t child = uint16_t(code | (k << node.shift));
        codes.push_back(child);
        if (node.children != nullptr)
            collect(node.children[k - 1], child, codes);
    }
}

void compare(const std::vector<uint16_t>& codes) {
    int score = 0;
    for (const uint16_t a : codes)
        for (const uint16_t b : codes) {
            sem_is_below(a, b, &score);
            sem_matches(uint16_t(a | SEM_LINK_BIT), b, &score);
        }
    const SemCodes& named = sem_codes();
    const int16_t restrictions[] = {int16_t(named.human), int16_t(named.matter | SEM_LINK_BIT), -1};
    std::vector<int16_t> features(codes.begin(), codes.end());
    features.push_back(0);
    features.push_back(-1);
    sem_slot_match(3, restrictions, "xtext", int(features.size()), features.data(), "text", 0);
}

}  // namespace

// Input: the two files, sys.fta and sys.ftm.
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_load_engine_tables();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    fuzz_put("sys.fta", parts[0]);
    fuzz_put("sys.ftm", parts[1]);
    const bool loaded = sem_load((fuzz_dir() + "/sys.ft").c_str()) == 0;
    std::vector<uint16_t> codes;
    if (const CategoryNode* root = sem_tree_root(); root != nullptr)
        collect(*root, 0, codes);
    compare(codes);
    sem_free();
    return loaded;
}

// The tables the build compiled for the programs.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
    return {{"features", fuzz_join({fuzz_get(sys + "sys.fta"), fuzz_get(sys + "sys.ftm")})}};
}
