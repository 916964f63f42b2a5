/*
 * Keeps a frame window on the same rectangle as the browser's window, using DevTools calls whose
 * JSON answers are checked before use. The window's bounds and the page's height are read
 * together, and their difference, the bars above the page, is kept in g_bars. That value must be
 * stored before the frame is moved, because frame_client_area takes it off the top of the frame's
 * client area. Moving the browser ends with the same reading, so the frame takes the bounds the
 * browser reports, not those requested.
 */
#include "browser/bounds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "platform/win/window.h"

using json = nlohmann::json;

namespace {

constexpr int kCoordMax = 32767;
constexpr int kCallMs = 10000;
// The page's height in device pixels.
constexpr const char* kPageHeight =
    R"js({"expression":"Math.round(window.innerHeight * window.devicePixelRatio)",)js"
    R"js("returnByValue":true})js";

// The height of the browser's bars above the page, as last read.
std::atomic<int> g_bars{0};

// Refuses a missing key, a fraction and a value beyond kCoordMax, leaving *out alone. The range
// keeps a later left + width within 65534, far from overflowing a LONG.
bool get_int(const json& j, const char* key, int* out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer())
        return false;
    const long long v = it->get<long long>();
    if (v < -kCoordMax || v > kCoordMax)
        return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

bool parse_window_answer(const std::string& resultJson, BrowserWindow* out) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test.
    const json j = json::parse(resultJson, nullptr, false);
    if (!j.is_object() || !j.contains("windowId") || !j["windowId"].is_number_integer() ||
        !j.contains("bounds") || !j["bounds"].is_object())
        return false;
    const json& b = j["bounds"];
    int left = 0, top = 0, width = 0, height = 0;
    if (!get_int(b, "left", &left) || !get_int(b, "top", &top) || !get_int(b, "width", &width) ||
        !get_int(b, "height", &height) || width < 0 || height < 0)
        return false;
    out->id = j["windowId"].get<long long>();
    // A missing state counts as normal, so move_browser_window then sends no restore.
    out->state = b.value("windowState", "normal");
    out->bounds = RECT{left, top, left + width, top + height};
    return true;
}

bool parse_page_height(const std::string& resultJson, int* out) {
    const json j = json::parse(resultJson, nullptr, false);
    if (!j.is_object() || !j.contains("result") || !j["result"].is_object())
        return false;
    int height = 0;
    if (!get_int(j["result"], "value", &height) || height < 0)
        return false;
    *out = height;
    return true;
}

bool parse_bounds_text(const std::string& text, RECT* out) {
    long v[4] = {};
    const char* p = text.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it, so an old error would refuse a good
        // number.
        errno = 0;
        v[i] = std::strtol(p, &end, 10);
        const bool last = i == 3;
        if (end == p || errno != 0 || *end != (last ? '\0' : ','))
            return false;
        p = end + (last ? 0 : 1);
    }
    const auto within = [](long x, long lo) { return x >= lo && x <= kCoordMax; };
    // An embedded NUL looks like the end to strtol; comparing lengths refuses text that goes on
    // after it. "10,20,800,600" passes and gives the corners 10,20 and 810,620.
    if (static_cast<size_t>(p - text.c_str()) != text.size() || !within(v[0], -kCoordMax) ||
        !within(v[1], -kCoordMax) || !within(v[2], 1) || !within(v[3], 1))
        return false;
    const LONG left = static_cast<LONG>(v[0]), top = static_cast<LONG>(v[1]);
    *out = RECT{left, top, left + static_cast<LONG>(v[2]), top + static_cast<LONG>(v[3])};
    return true;
}

// When only the page's height fails, *out already holds the id, state and bounds, so callers must
// use it only on true.
bool browser_window(DevTools& browser, BrowserWindow* out) {
    std::string window, page;
    return browser.Call("Browser.getWindowForTarget", "{}", &window, kCallMs) &&
           parse_window_answer(window, out) &&
           browser.Call("Runtime.evaluate", kPageHeight, &page, kCallMs) &&
           parse_page_height(page, &out->pageHeight);
}

bool frame_follow_browser(HWND frame, DevTools& browser) {
    BrowserWindow w;
    if (!browser_window(browser, &w))
        return false;
    const RECT& b = w.bounds;
    // A window 800 high with a page of 700 gives bars of 100; a page taller than its window gives
    // 0.
    g_bars = std::clamp<int>(b.bottom - b.top - w.pageHeight, 0, b.bottom - b.top);
    return MoveWindow(frame, b.left, b.top, b.right - b.left, b.bottom - b.top, FALSE);
}

bool move_browser_window(HWND frame, DevTools& browser, const RECT& bounds) {
    BrowserWindow w;
    std::string ignored;
    if (!browser_window(browser, &w))
        return false;
    // Chromium moves only a window in the normal state.
    const json restore = {{"windowId", w.id}, {"bounds", {{"windowState", "normal"}}}};
    if (w.state != "normal" &&
        !browser.Call("Browser.setWindowBounds", restore.dump(), &ignored, kCallMs, false))
        return false;
    const json set = {{"windowId", w.id},
                      {"bounds",
                       {{"left", bounds.left},
                        {"top", bounds.top},
                        {"width", bounds.right - bounds.left},
                        {"height", bounds.bottom - bounds.top}}}};
    return browser.Call("Browser.setWindowBounds", set.dump(), &ignored, kCallMs, false) &&
           frame_follow_browser(frame, browser);
}

LRESULT frame_client_area(LPARAM lParam) {
    RECT* area = reinterpret_cast<RECT*>(lParam);
    // The lower limit leaves an empty client area, not an inverted one, when the window is shorter
    // than the bars.
    if (area != nullptr)
        area->top = std::min<LONG>(area->top + g_bars.load(), area->bottom);
    return 0;
}
