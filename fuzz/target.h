// A fuzz target: one reader of bytes that come from outside the programs (a
// file, a resource, a line typed or sent), driven with arbitrary input.
//
// Each target defines the two functions below. The fuzzer's entry point
// (entry.cpp) calls fuzz_read; the replay driver (replay.cpp) checks that
// every seed is accepted and then feeds every seed and every file of the
// corpora it is given, so a fault once found stays found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuzzSeed {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Hands `data` to the readers under test. True when they accepted it whole
// (a well-formed input); false when they refused it, as a damaged input
// must be refused: with a status, never a crash or a read out of bounds.
bool fuzz_read(const uint8_t* data, size_t size);

// Well-formed inputs made by the project's own writers.
std::vector<FuzzSeed> fuzz_seeds();
