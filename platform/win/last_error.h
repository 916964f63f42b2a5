// The calling thread's last error code, as calls that return only FALSE or
// null leave it (the URL cache, the module table).
#pragma once

#include "platform/win/types.h"

DWORD GetLastError();
void SetLastError(DWORD error);
