// The tokenizer's list of hyphen suffixes (sys/suffixes.txt): any bytes, one
// suffix a line, its fields split by blanks.
#include <sstream>
#include <string>
#include <vector>

#include "engine/tok/tok.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    tok_init_suffixes(fuzz_put("suffixes.txt", {data, size}).c_str());
    // Every suffix found is the one asked for, with Japanese and a letter.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string english;
        fields >> english;
        const TokSuffix* s = english.empty() ? nullptr : tok_find_suffix(english);
        if (s && (s->english != english || s->japanese.empty() || s->letter == 0))
            __builtin_trap();
    }
    if (tok_find_suffix(""))
        __builtin_trap();
    tok_free_suffixes();
    return true;
}

// The staged list's shape: comments, an optional field, a malformed line.
std::vector<FuzzSeed> fuzz_seeds() {
    const char8_t utf8[] = u8"# comment\naware  O  対応の\nbased O ベースの 始まりの\nshort O\n";
    const std::string list(reinterpret_cast<const char*>(utf8));
    return {{"list", {list.begin(), list.end()}}};
}
