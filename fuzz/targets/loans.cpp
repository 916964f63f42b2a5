// The tokenizer's list of English words written in katakana (sys/loans.txt):
// any bytes, one word a line, sorted or not, marked as sorted or not.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tok/tok.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    tok_init_loans(fuzz_put("loans.txt", {data, size}).c_str());
    // Every line of the file is found, and nothing else; a list marked as
    // sorted that is not may miss lines.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool marked = text.starts_with(TOK_LOANS_SORTED_MARK);
    if (marked)
        text.remove_prefix(TOK_LOANS_SORTED_MARK.size());
    std::vector<std::string_view> lines;  // blank ones too: they order first
    for (size_t from = 0; from < text.size();) {
        size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    const bool ordered = !marked || std::is_sorted(lines.begin(), lines.end());
    for (std::string_view line : lines)
        if (ordered && !line.empty() && !tok_is_loan(line))
            __builtin_trap();
    if (tok_is_loan(""))
        __builtin_trap();
    tok_free_loans();
    return true;
}

// WordNet lemmas as the build lists them, unmarked and out of order.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string sorted = "apple\nbanana\ncomputer\nsoftware\n";
    const std::string unsorted = "zebra\nant\r\nmango\n\nkiwi";
    const std::string marked = std::string(TOK_LOANS_SORTED_MARK) + "\nable\nabout\nback\nzone";
    return {{"sorted", {sorted.begin(), sorted.end()}},
            {"unsorted", {unsorted.begin(), unsorted.end()}},
            {"marked", {marked.begin(), marked.end()}}};
}
