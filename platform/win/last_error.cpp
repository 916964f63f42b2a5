/*
 * Keeps one error code per thread, zero until first set.
 */
#include "platform/win/last_error.h"

namespace {
thread_local DWORD t_lastError = 0;
}

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}
