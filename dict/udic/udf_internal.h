// What the sources of the user-dictionary file layer share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"

namespace udf {

// Room for a key copied back from a file, and for a record read by key.
constexpr int KEY_ROOM = 16384;
constexpr int RECORD_ROOM = 32768;

// The registration state of the engine.
EntState& state();

// The stored key of a headword: found, the record length and reference of
// its entry, and its items.
struct StoredKey {
    bool found = false;
    int length = 0;
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
};
int find_key(int handle, const std::string& headword, StoredKey& out);

// Reads the record stored under the headword's key: 1 with its bytes, 0 when
// the key is missing or deleted, or a negative status.
int read_by_key(int handle, const std::string& headword, std::vector<char>& record);

}  // namespace udf
