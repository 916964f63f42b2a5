// Saving a file without ever losing what was saved before.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes the file at Linux path `native` through `write`, which writes the
// whole content to the stream it is given and returns ST_OK or a negative
// status. The content goes to a new temporary file in the same folder, is
// flushed to the disk and only then renamed over the target, so the target
// keeps its old content (or stays absent) whenever a step fails. A replaced
// file keeps its permission bits.
//
// Returns ST_OK; the status of `write`; ST_TEMP_OPEN when the temporary file
// cannot be made; ST_FILE_WRITE when the stream reports an error or cannot be
// flushed or closed; ST_FILE_RENAME when the rename fails. On failure the
// temporary file is removed.
int safe_save(const std::string& native, const std::function<int(std::FILE*)>& write);

// The same in steps, for a writer that produces the content piece by piece:
// safe_save_begin makes the temporary file and opens `stream` on it; the
// caller writes (and may seek); safe_save_commit flushes it to the disk,
// closes it and renames it over the target; safe_save_abort closes and
// removes it. Begin gives ST_OK or ST_TEMP_OPEN; commit gives safe_save's
// statuses other than ST_TEMP_OPEN and always ends the save.
struct SafeSaveFile {
    std::FILE* stream = nullptr;  // null when no save is under way
    std::string target, temp;
};
int safe_save_begin(const std::string& native, SafeSaveFile* save);
int safe_save_commit(SafeSaveFile* save);
void safe_save_abort(SafeSaveFile* save);

// Replaces the file at `native` by `bytes` whole: written to "<native>.<pid>"
// beside it (owner only, never through a link) and renamed over it, so a
// reader sees the old content or the new, never a part. Not flushed to the
// disk: for state that lives no longer than the programs that share it. The
// caller serialises writers of one file. False (the target untouched) on
// any failure.
bool replace_file(const std::string& native, const std::string& bytes);
