// The counters of the number table: the tokenizer loads them with the numbers
// and offers a number entry for each; transfer asks them for the counter of a
// noun counted without a number (how many books: 何冊).
#pragma once

#include <string>
#include <vector>

struct EngCounter {
    std::string word;         // the Japanese counter
    std::string restriction;  // the feature names of what it counts, by commas
};

// The counters in table order, narrower categories before wider ones; empty
// while no number table is loaded.
std::vector<EngCounter>& eng_counters();
