// Writer of key dictionaries (name.dky and name.dkp, layout in keydict.h):
// sorts the entries in the order the search uses and builds the page table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DkyItem {
    uint16_t code;   // part-of-speech code x 16 + prefix index
    uint8_t record;  // index of the item's record number in DkyEntry::records
    uint8_t last;    // the item's last byte (the field index of its first sense)
};

struct DkyEntry {
    std::string headword;          // not empty, no NUL
    std::vector<int32_t> records;  // at most DKY_MAX_RECORDS
    std::vector<DkyItem> items;    // at most DKY_MAX_ITEMS
    bool marked = false;           // the record's marker bit
};

// Writes stem.dky and stem.dkp, each through a temporary file renamed over
// the target. 0; -1001 for an entry outside the limits above, a record that
// would not fit the reader's window, or two entries with the same headword;
// the status of safe_save (platform/fs) when a file cannot be written.
int dky_write(const char* stem, std::vector<DkyEntry> entries);
