// The tokenizer's list of English words written in katakana (sys/loans.txt):
// any bytes, one word a line, sorted or not.
#include <string>
#include <vector>

#include "engine/tok/tok.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    tok_init_loans(fuzz_put("loans.txt", {data, size}).c_str());
    // Every line of the file is found, and nothing else.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t from = 0; from < text.size();) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        if (end > from && !tok_is_loan(std::string_view(text).substr(from, end - from)))
            __builtin_trap();
        from = end + 1;
    }
    if (tok_is_loan(""))
        __builtin_trap();
    tok_free_loans();
    return true;
}

// WordNet lemmas as the build lists them, and the same out of order.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string sorted = "apple\nbanana\ncomputer\nsoftware\n";
    const std::string unsorted = "zebra\nant\r\nmango\n\nkiwi";
    return {{"sorted", {sorted.begin(), sorted.end()}},
            {"unsorted", {unsorted.begin(), unsorted.end()}}};
}
