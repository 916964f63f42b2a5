// The bridge's frame window follows the browser's window.
//
// Chromium tells its window's rectangle on the screen
// (Browser.getWindowForTarget; a headless Chromium's is that of its virtual
// window, --window-size and --window-position) and the height its page is
// given (window.innerHeight in device pixels). The frame window takes the
// window's rectangle, so GetWindowRect on it gives the browser's bounds;
// its client area is the page's: the window less the bars above the page
// (Chromium's tab strip and toolbar; a headless Chromium reports virtual
// bars of the same kind, so a client of the frame sees the same layout in
// both). Chromium draws no side or bottom frame: the page is as wide as the
// window and ends at its bottom.
#pragma once

#include <string>

#include "platform/net/devtools.h"
#include "platform/win/types.h"

struct BrowserWindow {
    long long id = 0;   // Chromium's window id
    std::string state;  // "normal", "maximized", ...
    RECT bounds{};
    int pageHeight = 0;  // device pixels
};

// Reads the browser's window; false when it did not answer.
bool browser_window(DevTools& browser, BrowserWindow* out);
// Browser.getWindowForTarget's result: the window id, state and bounds.
bool parse_window_answer(const std::string& resultJson, BrowserWindow* out);
// Runtime.evaluate's result holding the page's height: a number of pixels.
bool parse_page_height(const std::string& resultJson, int* out);
// The control channel's "left,top,width,height": a width and height of 1 to
// 32767 and a corner within +-32767.
bool parse_bounds_text(const std::string& text, RECT* out);

// Moves the frame onto the browser's window with the page as its client
// area. False when the browser did not answer (the frame stays).
bool frame_follow_browser(HWND frame, DevTools& browser);
// Moves the browser's window to `bounds` (restored first when it was
// maximized, minimized or full screen), then the frame with it.
bool move_browser_window(HWND frame, DevTools& browser, const RECT& bounds);
// The frame procedure's answer to WM_NCCALCSIZE (lParam: the RECT): the
// window's area below the browser's bars.
LRESULT frame_client_area(LPARAM lParam);
