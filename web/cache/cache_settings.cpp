/*
 * Builds a CacheConfig afresh from the settings at each call, so changed settings take effect at
 * once, and keeps the hooks that tell the schedule about deletions. The hooks start out empty,
 * hence the test before a call.
 */
#include "web/cache/cache_settings.h"

#include <utility>

#include "app/settings/settings.h"

CacheConfig cache_config_from(const CSettings& settings) {
    CacheConfig config;
    config.cacheDir = settings.ProfileString("SYSTEM", "CacheDir", "");
    config.programFolder = settings.programFolder;
    const BrowserGroup& b = settings.browser;
    config.options =
        cache_option_mask(settings.ejMode, b.translateLinks, b.headerOnly, b.addOriginal);
    config.matchMask = b.cacheMatchMask;
    config.keepDays = b.cacheDays;
    return config;
}

namespace cache_settings {

CacheForgetHooks g_forget;

}  // namespace cache_settings

int cache_clear_configured() {
    const int deleted = cache_clear(cache_config_from(g_settings));
    if (cache_settings::g_forget.all)
        cache_settings::g_forget.all();
    return deleted;
}

void cache_set_forget_hooks(CacheForgetHooks hooks) {
    cache_settings::g_forget = std::move(hooks);
}

// The reference is to the global itself, so hooks installed later change what it calls.
const CacheForget& cache_configured_forget() {
    return cache_settings::g_forget.one;
}
