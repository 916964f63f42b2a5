// The engine's compiled tables: rules.gtb (part-of-speech groups), rules.rtb
// (the parser's rules) and sys.ft (code names), loaded and queried.
#include <string>
#include <vector>

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// The order is fixed: part i of an input is written under the i-th name, fuzz_read loads paths[0],
// [1] and [2] by position, and fuzz_seeds joins the built files in the same order.
const char* const kFiles[] = {"rules.gtb", "rules.rtb", "sys.ft"};

void query_groups() {
    char name[POS_PREFIXED_NAME_SIZE];
    // Steps of 7 run from 0 to 4095 (7 * 585) and, 7 being odd, go through all low four bits.
    // Below, code * 16 + code % 16 therefore ends at 65535, the top of 16 bits.
    for (int code = 0; code < 4096; code += 7) {
        pos_name(code, name);
        pos_group(code);
        pos_word_class(code);
        pos_attr(code * 16 + 3, 0xFFFF);
        pos_name_prefixed(code * 16 + code % 16, name);
    }
    for (int i = 0; i < 20; ++i)
        pos_prefix_char(i);
    pos_code("nous");
    pos_code_prefixed("+vb1 ");
    pos_prefix_index('+');
}

void query_names() {
    int code = 0;
    // The call in the condition also sets code, which the body then looks up. A null entry ends
    // the loop.
    for (int i = 0; cname_entry(i, &code) != nullptr; ++i) {
        cname_name(code);
        cname_code(cname_entry(i, &code));
    }
    cname_code("THING");
    cname_name(-1);
}

}  // namespace

// Input: the three files.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    std::vector<std::string> paths;
    for (size_t i = 0; i < parts.size(); ++i)
        paths.push_back(fuzz_put(kFiles[i], parts[i]));
    // Each result is kept instead of returning early, so the queries also run over tables whose
    // load failed.
    const bool groups = pos_load_groups(paths[0].c_str()) == 0;
    const bool rules = pos_load_rules(paths[1].c_str()) == 0;
    query_groups();
    cname_free();
    const bool names = cname_load(paths[2].c_str()) == 0;
    query_names();
    pos_free_rules();
    pos_free_groups();
    cname_free();
    return groups && rules && names;
}

// The tables the build compiled for the programs.
std::vector<FuzzSeed> fuzz_seeds() {
    std::vector<std::vector<uint8_t>> files;
    for (const char* f : kFiles)
        files.push_back(fuzz_get(std::string(SUITE_STAGE_DIR) + "/sys/" + f));
    return {{"tables", fuzz_join(files)}};
}
