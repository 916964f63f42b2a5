// The road of a page without a browser: local pages (file URLs) fetched,
// translated by the view into the translated-page cache or taken from it,
// a stopped or failed translation that leaves nothing in the cache, the
// disk check, a frameset's frames, the update rule; and the link walk's
// choice of links, its URL resolution and url_base.
#include <gtest/gtest.h>

#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "tests/web/road/road_fixture.h"
#include "web/link/browser_link.h"
#include "web/walk/tran_urls.h"

namespace {

const char kPage[] = "<html><body><p>The parser reads every file.</p></body></html>\n";

bool is_cache_name(const std::string& name) {
    return std::regex_match(name, std::regex("[0-9a-f]{12}\\.htm"));
}

// A page fetched, translated into the cache, then found there; the cache
// off (the retranslation, or Ctrl held) translates it again. The fragment
// is cut before the fetch and handed back.
TEST_F(RoadTest, FetchAndTranslateThroughTheCache) {
    const std::string url = Page("p.htm", kPage);
    struct Step {
        const char* name;
        BOOL useCache;
        int fromCache;
        bool translated;
    } const steps[] = {
        {"first request", TRUE, 0, true},
        {"second request", TRUE, 1, false},
        {"cache off", FALSE, 0, true},
    };
    std::string first;
    for (const Step& s : steps) {
        std::string source, result, fragment;
        int fromCache = -1;
        const size_t before = Sent();
        EXPECT_EQ(lark_->FetchAndTranslate((url + "#usage").c_str(), &source, &result, s.useCache,
                                           &fromCache, 0, &fragment),
                  LARK_OK)
            << s.name;
        EXPECT_EQ(fromCache, s.fromCache) << s.name;
        EXPECT_EQ(Sent() > before, s.translated) << s.name;
        EXPECT_EQ(fragment, "#usage") << s.name;
        EXPECT_NE(road_test::read_file(result).find("[The parser reads every file.]"),
                  std::string::npos)
            << s.name;
        if (first.empty())
            first = result;
        EXPECT_EQ(result, first) << s.name;
        // Only the translated page stays: no source or temporary file.
        const std::vector<std::string> files = CacheFiles();
        ASSERT_EQ(files.size(), 1u) << s.name;
        EXPECT_TRUE(is_cache_name(files[0])) << files[0];
    }
}

// A request that fails leaves nothing in the cache and shows no message of
// its own; a URL longer than the road's buffers is not fetched at all.
TEST_F(RoadTest, FailedRequestsLeaveNothing) {
    std::ofstream(dir_.file("empty.htm")).flush();
    std::ofstream(dir_.file("long.htm")) << kPage;
    struct Case {
        const char* name;
        std::string url;
        int status;
    } const cases[] = {
        {"missing page", FileUrl("none.htm"), LARK_NO_SOURCE},
        {"empty page: the translator refuses it", FileUrl("empty.htm"), LARK_FAILED},
        {"URL of 1024 bytes",
         FileUrl("long.htm#") + std::string(1023 - FileUrl("long.htm#").size() + 1, 'a'),
         LARK_NO_SOURCE},
        {"quote in the URL", FileUrl("long.htm\"x"), LARK_NO_SOURCE},
    };
    for (const Case& c : cases) {
        std::string source, result;
        EXPECT_EQ(
            lark_->FetchAndTranslate(c.url.c_str(), &source, &result, TRUE, nullptr, 0, nullptr),
            c.status)
            << c.name;
        EXPECT_TRUE(CacheFiles().empty()) << c.name << ": " << CacheFiles().front();
    }
    // The longest URL that fits is fetched.
    const std::string fits =
        FileUrl("long.htm#") + std::string(1023 - FileUrl("long.htm#").size(), 'a');
    std::string source, result, fragment;
    EXPECT_EQ(lark_->FetchAndTranslate(fits.c_str(), &source, &result, TRUE, nullptr, 0, &fragment),
              LARK_OK);
    EXPECT_EQ(fragment.size(), 1023 - FileUrl("long.htm").size());
}

// A stop in the middle of the translation: the status tells it, the page
// that was cut short is not kept, and the next request translates again.
TEST_F(RoadTest, StopLeavesNoCacheFile) {
    const std::string url = Page(
        "s.htm", "<html><body><p>One is here.</p><p>Two is here.</p><p>Three.</p></body></html>");
    road_test::g_beforeSentence = [this] { lark_->OnTransStop(); };
    std::string source, result;
    int fromCache = -1;
    EXPECT_EQ(lark_->FetchAndTranslate(url.c_str(), &source, &result, TRUE, &fromCache, 0, nullptr),
              LARK_STOPPED);
    EXPECT_EQ(fromCache, 0);
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_FALSE(lark_->PageRoadRunning());

    // The road clears the stop when it starts; the page is translated whole.
    road_test::g_beforeSentence = nullptr;
    const size_t before = Sent();
    lark_->PageTranslate(url.c_str(), FALSE);
    EXPECT_GE(Sent() - before, 3u);
    const std::vector<std::string> files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(road_test::read_file(dir_.file("cache/" + files[0])).find("[Three.]"),
              std::string::npos);
    EXPECT_EQ(host_->ActiveView()->GetRunMode(), RUN_IDLE);
}

// A page request that arrives while a page is translated (a drop, say,
// dispatched by the progress callback) is dropped, not run inside it.
TEST_F(RoadTest, RequestDuringARoadIsDropped) {
    const std::string outer = Page("outer.htm", kPage);
    const std::string inner =
        Page("inner.htm", "<html><body><p>The inner page waits.</p></body></html>");
    road_test::g_beforeSentence = [&] {
        road_test::g_beforeSentence = nullptr;
        EXPECT_TRUE(lark_->PageRoadRunning());
        lark_->PageTranslate(inner.c_str(), FALSE);
    };
    lark_->PageTranslate(outer.c_str(), FALSE);
    EXPECT_FALSE(lark_->PageRoadRunning());
    EXPECT_EQ(CacheFiles().size(), 1u);
    for (const std::string& sent : page_test::g_sent)
        EXPECT_EQ(sent.find("inner"), std::string::npos) << sent;
}

// Too little free space on the cache drive: the message, and no fetch.
TEST_F(RoadTest, DiskShortOfSpace) {
    const std::string url = Page("p.htm", kPage);
    const CacheSystem previous =
        cache_set_system({nullptr,
                          [](const void*, const std::string&, uint64_t* bytes) {
                              *bytes = 19ull << 20;  // the warning level is 20 MB
                              return true;
                          },
                          nullptr});
    std::string source, result;
    const int status =
        lark_->FetchAndTranslate(url.c_str(), &source, &result, TRUE, nullptr, 0, nullptr);
    cache_set_system(previous);
    EXPECT_EQ(status, LARK_DISK_FULL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ﾃﾞｨｽｸの空き容量が足りません。"});
    EXPECT_TRUE(CacheFiles().empty());
}

// A freshly translated frameset has its frames translated and pointed at
// the local translated pages; a frame on another host is left alone. Taken
// from the cache, the page's frames are not walked again.
TEST_F(RoadTest, FramesetGetsItsFramesTranslated) {
    Page("left.htm", "<html><body><p>Left is here.</p></body></html>");
    Page("right.htm", "<html><body><p>Right is here.</p></body></html>");
    const std::string url =
        Page("f.htm", "<html><frameset cols=\"50%,50%\"><frame src=\"left.htm\"><frame src=\"" +
                          FileUrl("right.htm") +
                          "\"><frame src=\"http://127.0.0.1:9/far.htm\"></frameset></html>");
    g_browserLink.kind = BK_NETSCAPE;
    lark_->PageTranslate(url.c_str(), FALSE);
    g_browserLink.kind = BK_NONE;
    std::vector<std::string> files = CacheFiles();
    ASSERT_EQ(files.size(), 3u);
    std::string frameset, left, right;
    for (const std::string& f : files) {
        const std::string text = road_test::read_file(dir_.file("cache/" + f));
        (text.find("frameset") != std::string::npos ? frameset
         : text.find("[Left") != std::string::npos  ? left
                                                    : right) = dir_.file("cache/" + f);
    }
    const std::string page = road_test::read_file(frameset);
    EXPECT_NE(page.find("src=\"file://" + left + "\""), std::string::npos) << page;
    EXPECT_NE(page.find("src=\"file://" + right + "\""), std::string::npos) << page;
    EXPECT_NE(page.find("src=\"http://127.0.0.1:9/far.htm\""), std::string::npos) << page;

    const size_t before = Sent();
    lark_->PageTranslate(url.c_str(), FALSE);
    EXPECT_EQ(Sent(), before);
    EXPECT_EQ(CacheFiles().size(), 3u);
}

// The page commands need an idle view and a browser; the look-up and the
// selection translation work on any window and need only the idle view.
TEST_F(RoadTest, UpdateRule) {
    struct Case {
        int kind;
        int16_t runMode;
        UINT id;
        BOOL enabled;
    } const cases[] = {
        {BK_NETSCAPE, RUN_IDLE, ID_BROWSER_PAGE_TRANS, TRUE},
        {BK_IE, RUN_IDLE, ID_BROWSER_PAGE_RETRANS, TRUE},
        {BK_NONE, RUN_IDLE, ID_BROWSER_PAGE_TRANS, FALSE},
        {BK_NONE, RUN_IDLE, ID_BROWSER_PAGE_RETRANS, FALSE},
        {BK_NONE, RUN_IDLE, ID_BROWSER_DICT_LOOKUP, TRUE},
        {BK_NONE, RUN_IDLE, ID_BROWSER_SELECTION_TRANS, TRUE},
        {BK_NETSCAPE, RUN_PAGE, ID_BROWSER_PAGE_TRANS, FALSE},
        {BK_NETSCAPE, RUN_ALL, ID_BROWSER_DICT_LOOKUP, FALSE},
        {BK_IE, RUN_PAGE, ID_BROWSER_SELECTION_TRANS, FALSE},
    };
    const int kind = g_settings.browser.kind;
    for (const Case& c : cases) {
        g_settings.browser.kind = c.kind;
        host_->ActiveView()->SetRunMode(c.runMode);
        CCmdUI ui;
        ui.m_nID = c.id;
        EXPECT_TRUE(lark_->OnCmdMsg(c.id, CN_UPDATE_COMMAND_UI, &ui));
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id << " kind " << c.kind << " mode " << c.runMode;
    }
    host_->ActiveView()->SetRunMode(RUN_IDLE);
    g_settings.browser.kind = kind;
}

// The link walk of a page: which links are fetched, as what URL, and a
// stop ends the walk.
TEST(TranUrlsWalk, ChoosesAndResolvesLinks) {
    // http URLs are known as such while a browser is linked.
    g_browserLink.kind = BK_NETSCAPE;
    struct Case {
        const char* name;
        const char* base;
        std::vector<std::string> links;
        std::vector<std::string> fetched;
    } const cases[] = {
        {"relative links of an http page",
         "http://h.test/docs/",
         {"a.htm", "./b.htm", "../c.htm", "/d.htm"},
         {"http://h.test/docs/a.htm", "http://h.test/docs/b.htm", "http://h.test/c.htm",
          "http://h.test/d.htm"}},
        {"same host only",
         "http://h.test/",
         {"http://h.test/x.htm", "http://other.test/y.htm"},
         {"http://h.test/x.htm"}},
        {"no local file from a remote page",
         "http://h.test/",
         {"file:///etc/passwd", "file://localhost/etc/hosts"},
         {}},
        {"local files from a local page",
         "file:///home/u/site/",
         {"file:///home/u/x.htm", "y.htm"},
         {"file:///home/u/x.htm", "file:///home/u/site/y.htm"}},
        {"other schemes", "http://h.test/", {"mailto:a@h.test", "ftp://h.test/f", "news:x@y"}, {}},
        {"host without scheme from an http page",
         "http://h.test/docs/",
         {"//h.test/a.htm", "//other.test/b.htm"},
         {"http://h.test/a.htm"}},
        {"host without scheme from a local page", "file:///home/u/site/", {"//h.test/a.htm"}, {}},
        {"the page itself", "http://h.test/docs/", {"", "#usage"}, {}},
        {"URLs up to 1023 bytes",
         "http://h.test/",
         {std::string(1010, 'a'), std::string(1009, 'b')},
         {"http://h.test/" + std::string(1009, 'b')}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fetched;
        TranURLs walk(
            [&](const std::string& url, int, int, std::string* source, std::string* result) {
                fetched.push_back(url);
                *source = "s";
                *result = "/cache/" + std::to_string(fetched.size()) + ".htm";
                return 0;
            },
            0, 1);
        walk.baseUrl = c.base;
        EXPECT_EQ(walk.TranOnePage(129, c.links, 0), 0) << c.name;
        EXPECT_EQ(fetched, c.fetched) << c.name;
        EXPECT_EQ(walk.links.size(), c.fetched.size()) << c.name;
    }
    g_browserLink.kind = BK_NONE;
}

TEST(TranUrlsWalk, StopEndsTheWalkAndFailuresAreSkipped) {
    std::vector<std::string> fetched;
    const std::vector<int> answers = {4, 0, 1, 0};
    TranURLs walk(
        [&](const std::string& url, int, int, std::string*, std::string*) {
            fetched.push_back(url);
            return answers[fetched.size() - 1];
        },
        0, 1);
    walk.baseUrl = "http://h.test/";
    EXPECT_EQ(walk.TranOnePage(129, {"a", "b", "c", "d"}, 0), 1);
    EXPECT_EQ(fetched.size(), 3u);
    ASSERT_EQ(walk.links.size(), 1u);
    EXPECT_EQ(walk.links[0].text, "b");
}

TEST(RoadUrls, UrlBaseAndRelativeUrls) {
    const std::pair<const char*, const char*> bases[] = {
        {"http://h.test/a/b.htm", "http://h.test/a/"},
        {"http://h.test/a/", "http://h.test/a/"},
        {"http://h.test", "http://h.test"},
        {"http://h.test/", "http://h.test/"},
        {"page.htm", "page.htm"},
    };
    for (const auto& [url, base] : bases)
        EXPECT_EQ(url_base(url), base) << url;
    const std::tuple<const char*, const char*, const char*> links[] = {
        {"http://h.test/a/b/", "../../x.htm", "http://h.test/x.htm"},
        {"http://h.test/a/", "../../../x.htm", "http://h.test/x.htm"},
        {"http://h.test/a/b/", "/x/y.htm", "http://h.test/x/y.htm"},
        {"http://h.test", "./x.htm", "http://h.test/x.htm"},
    };
    for (const auto& [base, link, url] : links)
        EXPECT_EQ(resolve_relative_url(base, link), url) << base << " + " << link;
}

}  // namespace
