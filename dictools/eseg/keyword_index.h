// The English keyword index: turns English text into the search keys of
// example sentences. Words are cut at delimiters, articles dropped, and each
// word looked up in the key-segmentation dictionary (an index, .skx, of
// words whose entries point at their key text in a data file, .skd, one key
// a line); a word it does not hold is its own key in lower case. Keys are
// lower case and appear once. One index per process; its files are opened
// for each extraction and closed again.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Keeps the two paths (system paths, at most 255 characters each): 1, or -1
// when one is longer.
int SetSegmentationPaths(const char* indexPath, const char* dataPath);

// Extracts the keys of `text` into `keys` (capacity *length) as
// NUL-terminated strings one after another; *count gets their number and
// *length the bytes they take without the last NUL. Returns 0, 1 when a word
// was cut to 256 bytes, or ST_FILE_OPEN (files missing), ST_FILE_CLOSE,
// ST_FILE_READ (an entry without values), ST_FILE_SEEK (a failed search or
// read), ST_CAPACITY (a key that does not fit). `mode` 0 is the one key order.
int ExtractEnglishKeys(const char* text, int* count, int* length, char* keys, short mode);

// Writes a key-segmentation dictionary at `base` (.skx and .skd) holding
// each word with its key. Returns 0 or a status.
int WriteSegmentationDictionary(const std::string& base,
                                const std::vector<std::pair<std::string, std::string>>& words);
