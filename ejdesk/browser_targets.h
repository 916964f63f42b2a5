// What applying ejdesk's browser settings acts on: the application's
// floating bar, and the browser link, exit watch and page cache that the
// web-page code installs in g_webHooks (each absent while its hook is null).
#pragma once

#include "app/settings/browser_settings.h"

class CEjdeskApp;

class EjdeskBrowserTargets : public BrowserTargets {
public:
    explicit EjdeskBrowserTargets(CEjdeskApp& app) : app_(app) {}
    bool BarExists() override;
    void RelayoutBar() override;
    void ShowBar(bool show) override;
    // Without a link part there is nothing to link, which is no failure.
    bool LinkBrowser(int kind, const std::string& path, int loadTimeOut,
                     int loadCheckTime) override;
    void WatchExit(bool on) override;
    void ClearCache() override;

private:
    CEjdeskApp& app_;
};
