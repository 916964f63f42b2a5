// The output substitution table: loaded from its file and applied to loan
// words and names.
#include <cstring>
#include <string>
#include <vector>

#include "engine/gen/subst.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

// Input: the table file.
bool fuzz_read(const uint8_t* data, size_t size) {
    gen_init_subst(fuzz_put("chdb.tbl", {data, size}).c_str());
    const struct {
        const char* text;
        const char* key;
    } words[] = {
        {"コンピューター", "computer"}, {"プリンター", "printer"}, {"エレベーター", "Elevator"},
        {"ユーザー", "user"},           {"ター", "tar"},           {"ー", ""},
    };
    for (const auto& w : words) {
        std::vector<char> text(w.text, w.text + std::strlen(w.text) + 1);
        gen_apply_subst(text.data(), w.key);
    }
    const bool loaded = gen_subst_count() > 0;
    gen_free_subst();
    return loaded;
}

// The table the build compiled for the programs.
std::vector<FuzzSeed> fuzz_seeds() {
    return {{"chdb", fuzz_get(std::string(SUITE_STAGE_DIR) + "/sys/chdb.tbl")}};
}
