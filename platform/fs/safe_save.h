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
