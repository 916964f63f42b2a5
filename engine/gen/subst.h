// The output substitution table (sys/chdb.tbl): pairs of an English word
// ending and a katakana ending. A long katakana equivalent that ends in "ー"
// loses that mark when its English head word ends with a pair's English
// ending and the katakana with the pair's katakana ending
// (computer コンピューター -> コンピュータ).
#pragma once

// Loads the table from a program path (either separator, letter case as on
// disk); a missing or unreadable file, or an empty path, leaves the table
// off and reports nothing. A table loaded before is freed first.
void gen_init_subst(const char* path);
void gen_free_subst();
// Number of pairs held (0 when the table is off).
int gen_subst_count();

// Drops the final "ー" of text (Shift-JIS, NUL-terminated) when the first
// matching pair allows it: text longer than 8 bytes, key not a name (not
// every word capitalised).
void gen_apply_subst(char* text, const char* key);
