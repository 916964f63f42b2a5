// The browser link against the browser bridge on a headless Chromium (one
// per suite) and a server of the test's own on 127.0.0.1: window
// information, saves through the browser and their waits, Netscape's cache,
// file URLs, unsafe URLs that never reach the browser, showing files, the
// cache listings, and the road of a page end to end: the link reads the
// page the browser shows, fetches it over HTTP into the translated-page
// cache, and the second fetch needs no request.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/net/devtools.h"
#include "platform/net/loopback_server.h"
#include "platform/win/queue.h"
#include "support/pump.h"
#include "support/run.h"
#include "support/temp_dir.h"
#include "web/cache/page_cache.h"
#include "web/dde/zdde.h"
#include "web/link/browser_link.h"

namespace {

using suite_test::pump_until;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char kPageBytes[] =
    "<html><head><title>Release notes</title></head><body><p>The parser now reads "
    "every file.</p>\0</body></html>";
const std::string kPage(kPageBytes, sizeof kPageBytes - 1);

struct Hit {
    std::string path, agent;
};

class LinkBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop = new TempDir;
        setenv("SUITE_DESKTOP", desktop->file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", desktop->file("profile").c_str(), 1);
        setenv("SUITE_BROWSER_HEADLESS", "1", 1);
        unsetenv("http_proxy");
        server = new LoopbackServer(http_session(&Answer));
        // Short DDE waits: a silent browser costs seconds, not half a minute.
        app = new CWinApp("CompaVerbant/ej");
        app->SetRegistryKey("CompaVerbant");
        app->WriteProfileInt("BROWSER", "TimeOut", 3);
        if (access(DevTools::kProgram, X_OK) != 0)
            return;
        bridge = spawn_program(BROWSER_BRIDGE, {"-Control"});
        // Up when its DDE service answers; gone when Chromium could not start.
        pump_until(
            [] {
                return Control("Foregrounds", nullptr) != 0xFFFFFFFF ||
                       waitpid(bridge, nullptr, WNOHANG) != 0;
            },
            60000);
        g_browserLink = BrowserLinkState{};
        up = Brws_Link(BK_NETSCAPE, nullptr, 20, 1) == 1 && g_browserLink.justStarted == 0;
    }
    static void TearDownTestSuite() {
        Brws_Unlink();
        if (bridge > 0) {
            kill(bridge, SIGKILL);
            waitpid(bridge, nullptr, 0);
        }
        delete server;
        delete app;
        delete desktop;
    }
    void SetUp() override {
        if (!up)
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the link's browser tests need it";
        Use(BK_NETSCAPE);
        g_browserLink.loadTimeOut = 20;
        g_browserLink.loadCheck = 1;
        g_browserLink.saveBusy = 0;
    }
    // Relinks to the same bridge under another browser kind.
    static void Use(int kind) {
        if (g_browserLink.kind != kind) {
            ASSERT_EQ(Brws_Link(kind, nullptr, 0, 0), 1);
        }
    }

    static std::string Answer(const std::string& head) {
        const size_t sp = head.find(' ');
        const std::string path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        const size_t ua = head.find("User-Agent: ");
        {
            std::lock_guard<std::mutex> lock(mu);
            hits.push_back({path, ua == std::string::npos
                                      ? ""
                                      : head.substr(ua + 12, head.find('\r', ua) - ua - 12)});
        }
        std::string body = kPage;
        if (path.rfind("/to?", 0) == 0)  // the browser follows it to /long?aaa...
            return "HTTP/1.1 302 Found\r\nLocation: /long?" +
                   std::string(std::stoul(path.substr(4)), 'a') + "\r\nContent-Length: 0\r\n\r\n";
        if (path.rfind("/quoted", 0) == 0)
            body = "<html><head><title>Say \"hi\"</title></head></html>";
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static std::string Url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    static int Hits(const std::string& path, const char* agent = nullptr) {
        std::lock_guard<std::mutex> lock(mu);
        return static_cast<int>(std::count_if(hits.begin(), hits.end(), [&](const Hit& h) {
            return h.path == path && (agent == nullptr || h.agent == agent);
        }));
    }
    // The user shows a page in the browser.
    static bool Browse(const std::string& url) {
        return Call("Netscape", "WWW_OpenURL", ("\"" + url + "\",,4294967295,0,,,").c_str(),
                    nullptr) == 1;
    }
    // A setting of the bridge's control channel, or a count it answers.
    static bool Script(const char* setting, const char* value) {
        return Control(setting, value) == 1;
    }
    static DWORD Transactions() { return Control("Transactions", nullptr); }
    // The first four bytes of the bridge's control answer (0xFFFFFFFF: none),
    // or for a poke 1 when it was taken.
    static DWORD Control(const char* item, const char* pokeValue) {
        return Call("SuiteBridge", "Control", item, pokeValue);
    }
    static HDDEDATA Ignore(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
        return nullptr;
    }
    static DWORD Call(const char* service, const char* topic, const char* item,
                      const char* pokeValue) {
        DWORD inst = 0;
        DdeInitialize(&inst, Ignore, APPCMD_CLIENTONLY, 0);
        HCONV conv = DdeConnect(inst, DdeCreateStringHandle(inst, service, CP_WINANSI),
                                DdeCreateStringHandle(inst, topic, CP_WINANSI), nullptr);
        DWORD result = 0xFFFFFFFF;
        if (conv != nullptr) {
            const HSZ i = DdeCreateStringHandle(inst, item, CP_WINANSI);
            if (pokeValue != nullptr) {
                result = DdeClientTransaction(reinterpret_cast<const BYTE*>(pokeValue),
                                              static_cast<DWORD>(std::strlen(pokeValue) + 1), conv,
                                              i, CF_TEXT, XTYP_POKE, 5000, nullptr) != nullptr;
            } else if (HDDEDATA d = DdeClientTransaction(nullptr, 0, conv, i, CF_TEXT, XTYP_REQUEST,
                                                         30000, nullptr)) {
                DdeGetData(d, reinterpret_cast<BYTE*>(&result), 4, 0);
                DdeFreeDataHandle(d);
            }
            DdeDisconnect(conv);
        }
        DdeUninitialize(inst);
        return result;
    }

    static TempDir* desktop;
    static CWinApp* app;
    static LoopbackServer* server;
    static pid_t bridge;
    static bool up;
    static std::mutex mu;
    static std::vector<Hit> hits;
};
TempDir* LinkBridgeTest::desktop = nullptr;
CWinApp* LinkBridgeTest::app = nullptr;
LoopbackServer* LinkBridgeTest::server = nullptr;
pid_t LinkBridgeTest::bridge = -1;
bool LinkBridgeTest::up = false;
std::mutex LinkBridgeTest::mu;
std::vector<Hit> LinkBridgeTest::hits;

TEST_F(LinkBridgeTest, WindowInformation) {
    // URLs of 1,023 bytes (the longest kept) and 1,900 (a 1,947-byte answer).
    const size_t fits = 1023 - Url("/long?").size();
    const std::string url1023 = Url("/long?" + std::string(fits, 'a'));
    const std::string url1900 = Url("/long?" + std::string(1900, 'a'));
    struct Case {
        std::string browse, url;
        size_t urlSize, titleSize;
        const char* title;  // null: refused, nothing written
    };
    const Case cases[] = {
        {Url("/info"), Url("/info"), 1024, 512, "Release notes"},
        {Url("/info"), Url("/info"), 1024, 8, "Release"},  // cut to the title's buffer
        {Url("/quoted"), Url("/quoted"), 512, 512, "Say \\\"hi\\\""},
        {Url("/to?" + std::to_string(fits)), url1023, 1024, 512, "Release notes"},
        {Url("/to?" + std::to_string(fits)), url1023, 512, 512, nullptr},  // refused, not cut
        {Url("/to?1900"), url1900, 1024, 512, nullptr},
        {Url("/to?1900"), url1900, 4096, 512, nullptr},  // beyond the 1,024 bytes kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        ASSERT_TRUE(Browse(c.browse));
        g_browserLink.lastWindowUrl = "before";
        std::vector<char> url(c.urlSize, 'x'), title(c.titleSize, 'x');
        char* got =
            Brws_GetWindowInfo(url.data(), url.size(), title.data(), title.size(), kBrwsLastWindow);
        if (c.title == nullptr) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(url[0], 'x');
            EXPECT_EQ(g_browserLink.lastWindowUrl, "before");
            continue;
        }
        ASSERT_EQ(got, url.data());
        EXPECT_EQ(std::string(url.data()), c.url);
        EXPECT_EQ(std::string(title.data()), c.title);
        EXPECT_EQ(g_browserLink.lastWindowUrl, c.url);
    }
    EXPECT_EQ(Brws_Activate(kBrwsLastWindow), BRWS_OK);
}

TEST_F(LinkBridgeTest, SavesThroughTheBrowser) {
    TempDir dir;
    struct Case {
        const char* what;
        const char* path;
        int steps, stepMs, end, loadTimeOut, loadCheck;
        int result;
    };
    const Case cases[] = {
        {"ends at the end report", "/save?1", 1, 0, 1, 20, 1, BRWS_OK},
        {"ends when the size stays", "/save?2", 4, 300, 0, 20, 1, BRWS_OK},
        {"a page that does not load: no file", "http://127.0.0.1:1/", 1, 0, 1, 20, 1, BRWS_REFUSED},
        {"times out while it grows", "/save?3", 4, 700, 0, 2, 5, BRWS_REFUSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Script("SaveSteps", std::to_string(c.steps).c_str()));
        ASSERT_TRUE(Script("SaveStepMs", std::to_string(c.stepMs).c_str()));
        ASSERT_TRUE(Script("SaveEnd", std::to_string(c.end).c_str()));
        g_browserLink.loadTimeOut = c.loadTimeOut;
        g_browserLink.loadCheck = c.loadCheck;
        const std::string file = dir.file(std::to_string(&c - cases) + ".htm");
        const std::string url = c.path[0] == '/' ? Url(c.path) : c.path;
        EXPECT_EQ(Brws_FetchSource(url.c_str(), file.c_str(), 0), c.result);
        EXPECT_EQ(g_browserLink.lastStatus, c.result);
        if (c.result == BRWS_OK) {
            EXPECT_EQ(read_file(file), kPage);
        }
    }
    // The save given up on still ends in the browser, which takes a queued
    // save up before its next verb.
    uint64_t next = 0;
    EXPECT_TRUE(pump_until(
        [&] {
            if (read_file(dir.file("3.htm")) == kPage)
                return true;
            if (suite_test::real_ms() >= next) {
                next = suite_test::real_ms() + 300;
                Brws_Activate(kBrwsLastWindow);
            }
            return false;
        },
        30000));
    Script("SaveSteps", "1");
    Script("SaveStepMs", "0");
    Script("SaveEnd", "1");
}

TEST_F(LinkBridgeTest, NetscapeCacheServesTheSecondFetch) {
    TempDir dir;
    const std::string url = Url("/cached/ns.html");
    // Not in the browser's cache, and no save allowed: no source.
    EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("0").c_str(), 1), BRWS_UNUSABLE);
    EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("1").c_str(), 0), BRWS_OK);
    EXPECT_EQ(Hits("/cached/ns.html"), 1);
    EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("2").c_str(), 1), BRWS_OK);
    EXPECT_EQ(read_file(dir.file("2")), kPage);
    EXPECT_EQ(Hits("/cached/ns.html"), 1);
    // The listing names the copy in the cache folder.
    std::vector<BrwsCacheEntry> entries;
    ASSERT_TRUE(Brws_ListCache(&entries));
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const BrwsCacheEntry& e) { return e.url == url; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(read_file(it->file), kPage);
}

// A fetch started from a message the save's wait dispatches is refused.
std::vector<int> g_nested;
void fetch_again(HWND, UINT, UINT_PTR id, DWORD) {
    if (g_browserLink.saveBusy == 0)
        return;  // not yet saving (or still asking the browser's cache)
    KillTimer(nullptr, id);
    TempDir dir;
    g_nested.push_back(Brws_FetchSource("http://127.0.0.1:1/x", dir.file("n").c_str(), 0));
}

TEST_F(LinkBridgeTest, LimitsOfASave) {
    TempDir dir;
    const DWORD before = Transactions();
    const std::string longUrl = Url("/" + std::string(200 - Url("/").size(), 'a'));
    ASSERT_EQ(longUrl.size(), 200u);
    EXPECT_EQ(Brws_FetchSource(longUrl.c_str(), dir.file("long").c_str(), 0), BRWS_UNUSABLE);
    EXPECT_EQ(Transactions(), before);
    // A second fetch while the first one saves.
    ASSERT_TRUE(Script("SaveSteps", "3"));
    ASSERT_TRUE(Script("SaveStepMs", "500"));
    g_nested.clear();
    SetTimer(nullptr, 0, 50, fetch_again);
    EXPECT_EQ(Brws_FetchSource(Url("/busy").c_str(), dir.file("busy").c_str(), 0), BRWS_OK);
    Script("SaveSteps", "1");
    Script("SaveStepMs", "0");
    EXPECT_EQ(g_nested, std::vector<int>{BRWS_BUSY});
    EXPECT_EQ(read_file(dir.file("busy")), kPage);
}

TEST_F(LinkBridgeTest, FileUrlsAndUnsafeUrls) {
    TempDir dir;
    std::ofstream(dir.file("local.htm"), std::ios::binary) << kPage;
    ASSERT_TRUE(Script("Silent", "1"));
    struct Case {
        std::string url;
        int result;
        bool reachesBrowser;
    };
    const Case cases[] = {
        {"file://" + dir.path() + "/local.htm", BRWS_OK, false},
        {"file://somehost" + dir.path() + "/local.htm", BRWS_NO_ANSWER, true},
        {Url("/a\",\"/tmp/x"), BRWS_UNUSABLE, false},
        {Url("/a\r\nx"), BRWS_UNUSABLE, false},
        {Url("/a\tb"), BRWS_UNUSABLE, false},
    };
    for (const Case& c : cases) {
        const DWORD before = Transactions();
        const std::string file = dir.file("out" + std::to_string(&c - cases));
        EXPECT_EQ(Brws_FetchSource(c.url.c_str(), file.c_str(), 0), c.result) << c.url;
        EXPECT_EQ(Transactions() > before, c.reachesBrowser) << c.url;
        if (c.result == BRWS_OK) {
            EXPECT_EQ(read_file(file), kPage);
        }
    }
    // A file to show whose name would end the item's quotes.
    const DWORD before = Transactions();
    EXPECT_EQ(Brws_ShowFile((dir.path() + "/a\",\"b.htm").c_str(), 0), BRWS_UNUSABLE);
    EXPECT_EQ(Transactions(), before);
    ASSERT_TRUE(Script("Silent", "0"));
}

TEST_F(LinkBridgeTest, ShowsLocalFiles) {
    TempDir dir;
    struct Case {
        int kind, newWindow;
        const char* title;
    };
    const Case cases[] = {
        {BK_NETSCAPE, 0, "Shown in the last window"},
        {BK_NETSCAPE, 1, "Shown in a new window"},
        {BK_IE, 0, "Shown by Internet Explorer"},
        {BK_IE, 1, "Shown through automation"},
    };
    std::string errors;
    ASSERT_EQ(run({BROWSER_BRIDGE, "-RegServer"}, &errors), 0) << errors;
    for (const Case& c : cases) {
        Use(c.kind);
        const std::string path = dir.file("shown" + std::to_string(&c - cases) + ".htm");
        std::ofstream(path) << "<html><head><title>" << c.title << "</title></head></html>";
        EXPECT_EQ(Brws_ShowFile(path.c_str(), c.newWindow), BRWS_OK) << c.title;
        char url[1024], title[512];
        ASSERT_NE(Brws_GetWindowInfo(url, sizeof url, title, sizeof title, kBrwsLastWindow),
                  nullptr);
        EXPECT_EQ(std::string(url), "file://" + path);
        EXPECT_EQ(std::string(title), c.title);
    }
    EXPECT_EQ(Brws_ShowFile(dir.file("missing.htm").c_str(), 0), BRWS_REFUSED);
}

// The fetched page's name in the translated-page cache: its CRC-32/BZIP2
// as 8 hex digits and the options as 4.
std::string expected_cache_name(const std::string& bytes, uint32_t options) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char b : bytes) {
        crc ^= static_cast<uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%08x%04x.htm", ~crc, options);
    return name;
}

TEST_F(LinkBridgeTest, PageRoadEndToEnd) {
    Use(BK_IE);
    TempDir dir;
    CacheConfig config;
    config.cacheDir = dir.file("cache");
    config.options = CO_UP | CO_DESUMASU;
    const std::string shown = Url("/notes.html");
    ASSERT_TRUE(Browse(shown));
    ASSERT_EQ(Hits("/notes.html"), 1);  // the browser's own load

    // The road: the browser's page, its source, the cache's name for it.
    auto road = [&](const char* source) {
        char url[1024], title[512];
        EXPECT_NE(Brws_GetWindowInfo(url, sizeof url, title, sizeof title, kBrwsLastWindow),
                  nullptr);
        EXPECT_EQ(std::string(url), shown);
        EXPECT_EQ(std::string(title), "Release notes");
        EXPECT_EQ(Brws_FetchSource(url, dir.file(source).c_str(), 0), BRWS_OK);
        return cache_page_name(config, dir.file(source));
    };
    const std::string name = road("first.htm");
    ASSERT_EQ(read_file(dir.file("first.htm")), kPage);
    ASSERT_EQ(name, cache_folder(config) + expected_cache_name(kPage, config.options));
    // The translation stands in as the source's copy under the cache's name.
    std::ofstream(name, std::ios::binary) << read_file(dir.file("first.htm"));
    EXPECT_EQ(Hits("/notes.html", "Pagelark"), 1);

    // The same page again, same options: found by its checksum, no request.
    EXPECT_EQ(road("second.htm"), name);
    EXPECT_EQ(read_file(name), kPage);
    EXPECT_EQ(Hits("/notes.html", "Pagelark"), 1);
    EXPECT_EQ(Hits("/notes.html"), 2);

    // The URL cache lists the page with the copy it kept.
    std::vector<BrwsCacheEntry> entries;
    ASSERT_TRUE(Brws_ListCache(&entries));
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const BrwsCacheEntry& e) { return e.url == shown; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(read_file(it->file), kPage);
}

// Last: the browser is asked to quit.
TEST_F(LinkBridgeTest, ExitEndsTheBrowser) {
    Brws_Exit();
    int status = 0;
    EXPECT_TRUE(pump_until([&] { return waitpid(bridge, &status, WNOHANG) == bridge; }, 20000));
    bridge = -1;
    EXPECT_EQ(Brws_IsRunning(), 0);
}

}  // namespace
