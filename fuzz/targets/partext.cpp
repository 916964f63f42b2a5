// The parallel text reader: a file of sentence pairs indexed, and its own
// source lines looked up in it.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/partext/partext.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr int kLookups = 8;

// The first lines of the file, each cut to what a lookup takes.
std::vector<std::string> first_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size() && int(lines.size()) < kLookups) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, std::min<size_t>(end - at, PAR_LINE_BYTES)));
        at = end + 1;
    }
    return lines;
}

}  // namespace

// Input: the file.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string path = fuzz_put("pairs.txt", {data, size});
    ParallelExampleTable* table = par_create();
    if (table == nullptr)
        return false;
    const int count = par_load(table, path.c_str());
    char translation[1024];
    for (const std::string& line : first_lines(fuzz_text({data, size})))
        par_lookup(table, line.c_str(), translation);
    par_lookup(table, "", translation);
    par_close(table);
    par_free(table);
    return count > 0;
}

// Both forms, with blanks, full-width spaces and CR line ends.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string texts[] = {
        "#S\n#L\nThis is a pen.\n#R\nこれはペンです。\n#L\nGood  morning\n#R\nおはよう\n",
        "--\n-- 1\nI see.\r\nわかりました。\r\n-- 2\n　全角　空白\nfull-width blanks\n",
    };
    std::vector<FuzzSeed> seeds;
    for (const std::string& t : texts)
        seeds.push_back({"pairs" + std::to_string(seeds.size()), {t.begin(), t.end()}});
    return seeds;
}
