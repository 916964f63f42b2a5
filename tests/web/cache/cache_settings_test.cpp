// The cache as the settings store configures it: CacheDir, the program
// folder's default, the options of the mode and page settings, the match
// mask and the day limit.
#include "web/cache/cache_settings.h"

#include "app/settings/ej_web_fixture.h"

namespace {

using CacheSettingsTest = EjWebTest;

TEST_F(CacheSettingsTest, ConfigFollowsTheSettings) {
    ej.LoadPageOptions();
    ej.LoadCacheOptions();
    CacheConfig config = cache_config_from(ej);
    EXPECT_EQ(config.cacheDir, "");
    EXPECT_EQ(cache_folder(config),
              ej.programFolder + (ej.programFolder.back() == '/' ? "" : "/") + "Cache/");
    EXPECT_EQ(config.matchMask, 65535u);
    EXPECT_EQ(config.keepDays, 2);
    EXPECT_EQ(config.options & (CO_LINK | CO_HEADONLY | CO_ADDORG), uint32_t(CO_LINK));

    app.WriteProfileString("SYSTEM", "CacheDir", (dir.path() + "/pages").c_str());
    ej.browser.translateLinks = 0;
    ej.browser.addOriginal = 1;
    ej.browser.cacheMatchMask = 0x0F;
    ej.browser.cacheDays = 7;
    for (int& flag : ej.ejMode.flag)
        flag = 0;
    ej.ejMode.flag[EjTranslationMode::DESUMASU] = 1;
    config = cache_config_from(ej);
    EXPECT_EQ(cache_folder(config), dir.path() + "/pages/");
    EXPECT_EQ(config.options, uint32_t(CO_DESUMASU | CO_ADDORG));
    EXPECT_EQ(config.matchMask, 0x0Fu);
    EXPECT_EQ(config.keepDays, 7);
}

}  // namespace
