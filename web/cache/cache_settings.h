// The translated-page cache as the settings store has it configured: the
// folder (SYSTEM CacheDir, or the program folder's Cache), the options of
// the present translation mode and page options, the match mask and the
// day limit (section BROWSER).
#pragma once

#include "web/cache/page_cache.h"

class CSettings;

CacheConfig cache_config_from(const CSettings& settings);
// Clears the cache g_settings names; the number of files deleted.
int cache_clear_configured();
