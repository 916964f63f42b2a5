// Internal to the display backend: PDF pages at a resolution.
#pragma once

#include <functional>
#include <string>

#include "platform/win/types.h"

class Surface;
// Pages of `pageSize` dots at `dpi` dots an inch; a status.
int write_pdf(const std::string& path, SIZE pageSize, int dpi, int pages,
              const std::function<void(Surface* surface, int page)>& drawPage);
