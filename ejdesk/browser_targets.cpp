/*
 * Passes browser settings on to the application's bar or to the web hooks, checking for a missing
 * bar or hook so that settings can be applied without them.
 */
#include "ejdesk/browser_targets.h"

#include "ejdesk/ejdesk_app.h"

bool EjdeskBrowserTargets::BarExists() {
    return app_.Bar() != nullptr;
}

void EjdeskBrowserTargets::RelayoutBar() {
    if (FloatingBar* bar = app_.Bar())
        bar->Relayout();
}

void EjdeskBrowserTargets::ShowBar(bool show) {
    // Going through the application instead of the bar also records the wanted state in barShown_,
    // even without a bar.
    if (show)
        app_.ShowFloatingBar();
    else
        app_.HideFloatingBar();
}

bool EjdeskBrowserTargets::LinkBrowser(int kind, const std::string& path, int loadTimeOut,
                                       int loadCheckTime) {
    return g_webHooks.linkBrowser == nullptr ||
           g_webHooks.linkBrowser(kind, path, loadTimeOut, loadCheckTime);
}

void EjdeskBrowserTargets::WatchExit(bool on) {
    if (g_webHooks.watchExit != nullptr)
        g_webHooks.watchExit(on);
}

void EjdeskBrowserTargets::ClearCache() {
    if (g_webHooks.clearCache != nullptr)
        g_webHooks.clearCache();
}
