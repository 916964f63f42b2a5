// The translated-page cache as the settings store has it configured: the
// folder (SYSTEM CacheDir, or the program folder's Cache), the options of
// the present translation mode and page options, the match mask and the
// day limit (section BROWSER).
#pragma once

#include <functional>

#include "web/cache/page_cache.h"

class CSettings;

CacheConfig cache_config_from(const CSettings& settings);
// Clears the cache g_settings names, then has the schedule forget all its
// results; the number of files deleted.
int cache_clear_configured();

// What the schedule forgets when the configured cache deletes files (empty
// functions: nothing). The schedule installs them while it lives.
struct CacheForgetHooks {
    CacheForget one;            // a file that pruning deleted
    std::function<void()> all;  // the cache was cleared
};
void cache_set_forget_hooks(CacheForgetHooks hooks);
// The function pruning calls with each file it deletes.
const CacheForget& cache_configured_forget();
