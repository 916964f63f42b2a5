// The picture of a translated page: Chromium in a window on the display
// (scripts/screenshot.sh runs this under Xvfb with a window manager) showing
// the test site's release notes in Japanese after ejdesk's page command,
// with ejdesk's floating bar beside it. The screen is written as a PNG.
//
//   web_road_picture PICTURE.png
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/display/display.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/bridge_control.h"
#include "support/loopback_site.h"
#include "support/page_road.h"
#include "support/pump.h"
#include "support/run.h"
#include "support/temp_dir.h"
#include "web/bar/bwin.h"
#include "web/road/lark_cmd.h"

namespace road_picture {

constexpr int kWaitMs = 60000;

// Runs the display and the thread's messages until `done` or the wait ends.
template <typename Done>
bool settle(Done done) {
    const uint64_t end = suite_test::real_ms() + kWaitMs;
    while (!done()) {
        if (suite_test::real_ms() >= end)
            return false;
        display_process(20);
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            if (m.message != WM_QUIT)
                DispatchMessage(&m);
    }
    return true;
}

int run(const std::string& picture) {
    TempDir dir;
    page_road::use_own_desktop(dir.path());
    LoopbackSite site;
    bridge_control::Bridge bridge(BROWSER_BRIDGE, false);
    if (!site.ok() || !bridge.Up()) {
        std::fprintf(stderr, "web_road_picture: the browser bridge did not start\n");
        return 1;
    }
    TestBoxResponder boxes;  // nobody answers a box on the picture's display
    if (!page_road::write_settings(dir.file("cache")))
        return 1;
    std::unique_ptr<CEjdeskApp> app = page_road::start_ejdesk("web_road_picture");
    CBwin* bar = app != nullptr ? BarWindowOf(app->Bar()) : nullptr;
    if (bar == nullptr)
        return 1;
    // The editor's window stays out of the picture; the browser is in front.
    app->m_pMainWnd->ShowWindow(SW_HIDE);
    bridge_control::browse(site.Url("/"));
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_BROWSER_PAGE_TRANS);
    bool ready = settle([] { return page_road::has_japanese(bridge_control::shown("Text")); });
    // Chromium paints the page it loaded a moment after its load event; the
    // picture only waits a little longer.
    settle([start = suite_test::real_ms()] { return suite_test::real_ms() > start + 1500; });
    // The bar is shown last, in the page's empty lower right corner (the
    // window manager is told to keep the bar's caption above).
    app->ShowFloatingBar();
    bar->MoveTo(760, 600);
    ready = ready && settle([&] { return display_shown(bar->m_hWnd, nullptr); });
    settle([start = suite_test::real_ms()] { return suite_test::real_ms() > start + 1000; });
    std::string errors;
    const bool written = ready && ::run({"import", "-window", "root", picture}, &errors) == 0;
    if (!written)
        std::fprintf(stderr, "web_road_picture: no picture (%s)\n",
                     ready ? errors.c_str() : "the translated page or the bar was not shown");
    app->m_pMainWnd->SendMessage(WM_CLOSE);
    app->ExitInstance();
    display_stop();
    return written ? 0 : 1;
}

}  // namespace road_picture

int main(int argc, char** argv) {
    if (!display_start(&argc, argv) || argc != 2) {
        std::fprintf(stderr, "usage: web_road_picture PICTURE.png (on a display)\n");
        return 2;
    }
    return road_picture::run(argv[1]);
}
