/*
 * Connects g_webHooks to the browser link and the page cache. One shared SettingsLink object
 * serves the BrowserLink interface, while linking with given values, the exit watch and cache
 * clearing are plain functions that forward to the web layer.
 */
#include "ejdesk/web_link_hooks.h"

#include "app/settings/settings.h"
#include "ejdesk/web_hooks.h"
#include "web/cache/cache_settings.h"
#include "web/link/browser_link.h"

namespace ejdesk_link {

class SettingsLink : public BrowserLink {
public:
    void Link() override { g_settings.ApplyBrowser(FALSE); }
    bool ExitWithBrowser() const override { return g_settings.browser.exitWithBrowser != 0; }
    void ExitBrowser() override { Brws_Exit(); }
    void Unlink() override { Brws_Unlink(); }
};

// The object is made on the first call and owned here, so callers must not delete it.
BrowserLink* the_link() {
    static SettingsLink link;
    return &link;
}

bool link_browser(int kind, const std::string& path, int loadTimeOut, int loadCheckTime) {
    return Brws_Link(kind, path.c_str(), loadTimeOut, loadCheckTime) != 0;
}

void watch_exit(bool on) {
    Brws_WatchExit(on ? 1 : 0);
}

}  // namespace ejdesk_link

void InstallWebLinkHooks() {
    g_webHooks.browserLink = &ejdesk_link::the_link;
    g_webHooks.linkBrowser = &ejdesk_link::link_browser;
    g_webHooks.watchExit = &ejdesk_link::watch_exit;
    g_webHooks.clearCache = [] { cache_clear_configured(); };
}
