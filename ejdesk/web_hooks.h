// The parts of the web-page translation that hang on ejdesk: the floating
// button bar, the browser and schedule command targets and the browser
// link. The web-page code installs their makers in g_webHooks; while a
// maker is null the part is absent, and ejdesk and its frame test every
// pointer before use.
#pragma once

#include <memory>
#include <string>

#include "platform/mfc/wnd.h"

class FloatingBar {
public:
    virtual ~FloatingBar() = default;
    virtual void Show(bool show) = 0;
    // Asks a page wait or run in progress to end.
    virtual void RequestStop() = 0;
    // The bar's buttons follow the main window's enabled state.
    virtual void EnableButtons(bool enable) = 0;
    // Puts the bar at its saved place, or on the browser's caption.
    virtual void RestorePosition() = 0;
    virtual void MoveToBrowserCaption() = 0;
    // Lays the buttons out again after the button settings changed.
    virtual void Relayout() {}
};

// A command target offered each command before the application's own map.
class WebCommandTarget {
public:
    virtual ~WebCommandTarget() = default;
    // TRUE when it handled the command.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra) = 0;
};

class BrowserLink {
public:
    virtual ~BrowserLink() = default;
    // Links to the browser and shows the bar (the start linked to it).
    virtual void Link() = 0;
    // Whether ejdesk's end also ends the browser.
    virtual bool ExitWithBrowser() const = 0;
    virtual void ExitBrowser() = 0;
    virtual void Unlink() = 0;
};

struct WebHooks {
    std::unique_ptr<FloatingBar> (*makeBar)(CWnd* mainWnd) = nullptr;
    std::unique_ptr<WebCommandTarget> (*makeBrowserCommands)() = nullptr;
    std::unique_ptr<WebCommandTarget> (*makeScheduleCommands)() = nullptr;
    // The link to the browser; null while there is none.
    BrowserLink* (*browserLink)() = nullptr;
    // Links to the browser of a kind (BrowserKind) at a program path, with
    // the two load times in seconds (0: the link's own); false when the
    // browser cannot be used.
    bool (*linkBrowser)(int kind, const std::string& path, int loadTimeOut,
                        int loadCheckTime) = nullptr;
    // Switches the watch that ends ejdesk with the browser on or off.
    void (*watchExit)(bool on) = nullptr;
    // Deletes the translated-page cache and the schedule's results.
    void (*clearCache)() = nullptr;
};

extern WebHooks g_webHooks;
