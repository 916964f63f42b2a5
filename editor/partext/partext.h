// The parallel text reader behind translation examples: indexes a parallel
// text file (Shift-JIS lines of source and translation) by its source lines
// and looks sentences up in it. Only file positions are kept; the lines are
// read back on lookup. Blanks and full-width spaces do not count.
//
// Tagged form: a first line "#S", then for each pair "#L", the source, "#R",
// the translation. Block form: a first line "--", then for each pair a line
// beginning with "--", the source and the translation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

constexpr int PAR_BUCKETS = 673;
constexpr int PAR_MAX_PAIRS = 10000;
constexpr int PAR_LINE_BYTES = 1023;  // a longer line is cut; its rest is skipped

struct ParallelEntry {
    int32_t next;     // the next entry of the bucket, -1 at the end
    uint32_t offset;  // of the pair's source line
};

struct ParallelExampleTable {
    std::FILE* file;
    int16_t error;   // the last failure: -2000, -2002 or -2003
    int16_t tagged;  // 1 for the tagged form
    int32_t count;   // pairs indexed
    int32_t buckets[PAR_BUCKETS];
    std::vector<ParallelEntry> entries;
};

ParallelExampleTable* par_create();  // null when memory is short
void par_free(ParallelExampleTable* table);

// Opens and indexes the file at `path` (the programs' path: Shift-JIS,
// either separator, any letter case). Returns the number of pairs, 0 for a
// file of another form, or 0 with `error` -2000 when it cannot be opened.
// The file stays open for lookups.
int par_load(ParallelExampleTable* table, const char* path);

// Copies the translation of the first pair whose source equals `sentence`
// (blanks aside) into `translation` (room for 1024 bytes); returns its
// length, 0 when there is none or reading failed (`error` -2003 or -2002).
int par_lookup(ParallelExampleTable* table, const char* sentence, char* translation);

void par_close(ParallelExampleTable* table);

// The text without ASCII whitespace and full-width spaces, and its bucket.
void par_normalise(const char* text, std::vector<char>& out);
int par_hash(const std::vector<char>& normalised);
