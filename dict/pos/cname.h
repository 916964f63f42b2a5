// Code-name table (sys.ft): names of semantic features and other codes used
// in dictionary entries, with their numbers. Loaded once, read-only after.
#pragma once

// Most entries a code-name table may hold.
constexpr int CNAME_MAX_ENTRIES = 1200;

// 0 (also when already loaded), ST_FILE_OPEN, ST_CAPACITY (more than 1200
// entries), ST_NO_MEMORY. An empty file leaves the table empty. The path is
// the programs' (either separator, any letter case).
int cname_load(const char* path);
void cname_free();
// Code of a name by binary search in file order, 0 when not found.
int cname_code(const char* name);
// Name of a code, "" for code 0 and for unknown codes.
const char* cname_name(int code);
// Entry i in file order (its name, and its code into *code), null past the
// end; for tools that print the table.
const char* cname_entry(int i, int* code);
