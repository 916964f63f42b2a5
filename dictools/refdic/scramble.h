// The byte chain that scrambles the records of the published dictionaries
// and of the system example dictionary: each stored byte is the plain byte
// XOR the stored byte before it, the first XOR a fixed seed.
#pragma once

#include <cstddef>

void refdic_scramble(char* data, std::size_t n);
void refdic_unscramble(char* data, std::size_t n);
