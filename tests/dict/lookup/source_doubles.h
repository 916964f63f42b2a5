// Counting doubles of the learning dictionary and one user-dictionary slot as
// look-up sources: keys with their token codes, matched as the real prefix
// search does (whole words, under the engine's case mode), noting the first
// word in the look-up cache on a full search, and counting every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/lookup/sources.h"

struct FakeKey {
    std::string key;
    std::vector<uint16_t> codes;  // one token each (code x 16 + prefix)
    int learnedGroup = -1;        // learning: a learned part of speech of this group
};

struct FakeDict {
    int kind = 0;  // 32 learning, 16 + n user slot n
    std::vector<FakeKey> keys;
    // Calls.
    int inits = 0, terms = 0, firsts = 0, cachedFirsts = 0, nexts = 0, emits = 0;
    int forgets = 0, closes = 0, resets = 0;
    std::vector<std::string>* log = nullptr;  // shared call order, when set
    int failure = 0;                          // a status every search answers instead, when set
    // Search state: the keys that match at the position, shortest first.
    std::vector<const FakeKey*> matches;
    size_t current = 0;
    int length() const { return current < matches.size() ? int(matches[current]->key.size()) : 0; }
};

FakeDict& fake_learning();
FakeDict& fake_user();
void fake_sources_reset();
// Installs both doubles as the look-up's sources.
void fake_sources_install();
