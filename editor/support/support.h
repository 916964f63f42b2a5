// What the editor's storage classes share: the warning they show when memory
// runs out, and the allocator through which they grow their arrays.
#pragma once

#include <cstddef>

// Shows warning message `messageId` of the program's string table. The
// application installs a sink that shows the message box; without one the
// id goes to stderr.
using EditorWarningSink = void (*)(int messageId);
void editor_set_warning_sink(EditorWarningSink sink);
void editor_warning(int messageId);

// realloc(); a null result means memory ran out and `p` is unchanged.
void* editor_realloc(void* p, size_t bytes);

// Makes editor_realloc fail once `n` more calls have succeeded (-1: never),
// so that tests reach the out-of-memory paths.
void editor_fail_allocations_after(long n);
