/*
 * Routes warnings to an installed sink and allocations through a countdown, both held in globals
 * that last for the whole process.
 */
#include "editor/support/support.h"

#include <cstdio>
#include <cstdlib>

namespace {
EditorWarningSink g_sink = nullptr;
long g_allocationsLeft = -1;
}  // namespace

void editor_set_warning_sink(EditorWarningSink sink) {
    g_sink = sink;
}

void editor_warning(int messageId) {
    if (g_sink)
        g_sink(messageId);
    else
        std::fprintf(stderr, "warning %d\n", messageId);
}

void* editor_realloc(void* p, size_t bytes) {
    // Zero stays zero, so later calls fail too until the count is set again.
    if (g_allocationsLeft == 0)
        return nullptr;
    if (g_allocationsLeft > 0)
        --g_allocationsLeft;
    return std::realloc(p, bytes);
}

void editor_fail_allocations_after(long n) {
    g_allocationsLeft = n;
}
