// The workspace's storage: pools of records, code cells, the string pool,
// lists, and giving back what a failed line took. Internal to dicentry.
#pragma once

#include "dictools/dicentry/dic_entry.h"

namespace dentry {

void set_error(int code);

// Takes a zeroed record (0 and error 1 when the pool is empty).
int take(DicEntry* e, const DicPool& pool);
void give(DicEntry* e, const DicPool& pool, int slot);

// Code lists {count, first cell} at a byte offset.
bool codes_append(DicEntry* e, int list, int code);  // error 5 when no cell is free
int codes_count(const DicEntry* e, int list);
int code_at(const DicEntry* e, int list, int index);
void codes_free(DicEntry* e, int list);

int string_add(DicEntry* e, std::string_view s);  // 0 and error 4 when it does not fit
void string_delete(DicEntry* e, int id);

// Record lists {count, first slot} at a byte offset. Positions count from 0;
// `after` < 0 inserts first, beyond the end inserts last.
int list_insert(DicEntry* e, int list, const DicPool& pool, int slot, int after);
int list_slot(const DicEntry* e, int list, const DicPool& pool, int pos);
void list_remove(DicEntry* e, int list, const DicPool& pool, int slot);
int list_count(const DicEntry* e, int list);

// Everything taken while a line is parsed is noted, so that a failed line
// gives it all back.
void journal_start(DicEntry* e);
void journal_stop();
void journal_undo(DicEntry* e);
void journal_headword(DicEntry* e);  // the line set the entry's headword

// Number of string words in a feature record of an English part of speech.
int feature_strings(int epos);
void free_translation(DicEntry* e, int slot);
void free_pattern(DicEntry* e, int slot);
bool is_pos(int pos, int code);

// The head part of speech of the pattern most recently added to any entry
// (0 before the first).
int last_pattern_pos();
void set_last_pattern_pos(int pos);

}  // namespace dentry
