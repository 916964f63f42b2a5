#include "web/cache/cache_settings.h"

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

int cache_clear_configured() {
    return cache_clear(cache_config_from(g_settings));
}
