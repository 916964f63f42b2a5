// The road of a page as ejdesk runs it, timed against its parts in the same
// run: ejdesk's application in this process with the real morvsrv from the
// stage, linked as Netscape to the browser bridge on a headless Chromium,
// and the small English site of the tests (a frameset with two frames) on a
// loopback server. Each round times
//   the first request: the retranslate command (fetch, translate the page
//     and its frames, write, show), the cache not taken;
//   the bare translation of the same three pages: the page translator on
//     the site's files through the application's hooks, nothing fetched or
//     shown;
//   the cache hit: the page command on the same page again;
//   the show alone: the browser asked to show the translated page again;
//   the fetch alone: the link fetching the page's source once more.
// Figures are medians of the rounds, wall time.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "bench/support/bench_clock.h"
#include "editor/pagetrans/page_translate.h"
#include "ejdesk/ejdesk_app.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "tests/support/bridge_control.h"
#include "tests/support/loopback_site.h"
#include "tests/support/page_road.h"
#include "tests/support/temp_dir.h"
#include "web/link/browser_link.h"
#include "web/road/lark_cmd.h"

namespace webpage_bench {

constexpr int kRounds = 5;
// The site's pages the road translates: the frameset and its two frames.
constexpr const char* kPages[] = {"index.html", "contents.html", "notes.html"};
// The page road's translator options with its Link setting off.
constexpr unsigned kOptions = 5;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Seconds the command takes; the road runs inside it.
double time_command(CEjdeskApp& app, UINT id) {
    const double start = bench_now_seconds();
    app.m_pMainWnd->SendMessage(WM_COMMAND, id);
    return bench_now_seconds() - start;
}

// Seconds the browser takes to show the page it shows now again (the show
// step alone: the verb, the load of the page and its frames).
double time_show() {
    const std::string info = bridge_control::request("Netscape", "WWW_GetWindowInfo", "4294967295");
    const std::string url = info.substr(0, info.find("\",\"") + 1);  // with its quotes
    const double start = bench_now_seconds();
    bridge_control::request("Netscape", "WWW_ShowFile", url + ",,4294967295,");
    return bench_now_seconds() - start;
}

// Seconds the link takes to fetch the page's source, as the road's first
// step does.
double time_fetch(const std::string& url, const TempDir& dir) {
    const double start = bench_now_seconds();
    Brws_FetchSource(url.c_str(), dir.file("fetched.htm").c_str(), 0);
    return bench_now_seconds() - start;
}

// Seconds the page translator takes on the site's pages, written into `dir`.
double time_bare(const LoopbackSite& site, const TempDir& dir) {
    SplitSettings settings;
    split_settings_init(&settings);
    const double start = bench_now_seconds();
    for (const char* page : kPages) {
        const std::string in = std::string(SUITE_SOURCE_DIR "/tests/support/site/") + page;
        const std::string base = site.Url("/") + page;
        html_translate_page(in.c_str(), dir.file(std::string("bare-") + page).c_str(), base.c_str(),
                            &settings, nullptr, nullptr, kOptions);
    }
    return bench_now_seconds() - start;
}

int run() {
    TempDir dir;
    page_road::use_own_desktop(dir.path());
    LoopbackSite site;
    bridge_control::Bridge bridge(BROWSER_BRIDGE);
    if (!site.ok() || !bridge.Up()) {
        std::fprintf(stderr, "webpage_bench: the bridge on %s did not start\n", DevTools::kProgram);
        return 1;
    }
    TestResponder responder;  // a box nobody answers must not hold the bench
    if (!page_road::write_settings(dir.file("cache")))
        return 1;
    std::unique_ptr<CEjdeskApp> app = page_road::start_ejdesk("webpage_bench");
    if (app == nullptr)
        return 1;
    const std::string page = site.Url("/");
    std::vector<double> road, bare, hit, show, fetch;
    bool japanese = true;
    for (int round = 0; round <= kRounds; ++round) {  // round 0 loads the engine's data
        bridge_control::browse(page);
        const double first = time_command(*app, ID_BROWSER_PAGE_RETRANS);
        japanese = japanese && page_road::has_japanese(bridge_control::shown("Text"));
        const double alone = time_bare(site, dir);
        bridge_control::browse(page);
        const double again = time_command(*app, ID_BROWSER_PAGE_TRANS);
        const double showing = time_show();
        const double fetching = time_fetch(page, dir);
        if (round > 0) {
            fetch.push_back(fetching);
            show.push_back(showing);
            road.push_back(first);
            bare.push_back(alone);
            hit.push_back(again);
        }
    }
    app->m_pMainWnd->SendMessage(WM_CLOSE);
    app->ExitInstance();
    if (!japanese) {
        std::fprintf(stderr, "webpage_bench: the browser did not show the page in Japanese\n");
        return 1;
    }
    std::printf("medians of %d rounds, wall time; the site's frameset and its two frames\n",
                kRounds);
    std::printf("%-52s %8.1f ms\n", "first request (fetch, translate, write, show)",
                median(road) * 1000);
    std::printf("%-52s %8.1f ms\n", "bare translation of the same three pages",
                median(bare) * 1000);
    std::printf("%-52s %8.1f ms\n", "cache hit (the page command again)", median(hit) * 1000);
    std::printf("%-52s %8.1f ms\n", "of which the show alone (the translated page again)",
                median(show) * 1000);
    std::printf("%-52s %8.1f ms\n", "a fetch of the page's source alone", median(fetch) * 1000);
    std::printf("first request / bare translation: %.2f\n", median(road) / median(bare));
    std::printf("first request / cache hit: %.1f\n", median(road) / median(hit));
    return 0;
}

}  // namespace webpage_bench

int main() {
    return webpage_bench::run();
}
