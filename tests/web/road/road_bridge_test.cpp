// The road of a page end to end: ejdesk's application with its browser
// commands, the browser bridge on a headless Chromium (one per suite) and a
// small site served on 127.0.0.1. The page the browser shows is fetched,
// translated by the view (the bracketing stand-in server, counted) into the
// translated-page cache and shown in the browser with its fragment; the
// cache, Ctrl, a frameset, a stop, a dropped URL and unsafe URLs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

#include "ejdesk/web_road_hooks.h"
#include "platform/net/ddeml.h"
#include "platform/net/devtools.h"
#include "platform/net/loopback_server.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "support/pump.h"
#include "support/run.h"
#include "tests/web/road/road_fixture.h"
#include "web/dde/zdde.h"
#include "web/link/browser_link.h"

namespace {

using suite_test::pump_until;

const char kSecret[] = "The key is under the mat.";

// The site: a page with a fragment target, a frameset and its frames.
std::string page_of(const std::string& path, int port) {
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    if (path == "/" || path == "/site/notes.html")
        return "<html><head><title>Notes</title></head><body><p>The parser reads every "
               "file.</p><a name=\"usage\"></a><p>It stops at the end.</p></body></html>";
    if (path == "/site/frames.html")
        return "<html><head><title>Frames</title></head><frameset cols=\"25%,25%,25%,25%\">"
               "<frame src=\"left.html\"><frame src=\"" +
               host + "/site/right.html\"><frame src=\"file://" +
               std::string(getenv("ROAD_SECRET")) +
               "\"><frame src=\"http://localhost:" + std::to_string(port) +
               "/site/far.html\"></frameset></html>";
    if (path == "/site/long.html") {
        std::string body = "<html><body>";
        for (int i = 1; i <= 60; ++i)
            body += "<p>Sentence " + std::to_string(i) + " is here.</p>";
        return body + "</body></html>";
    }
    if (path == "/site/left.html")
        return "<html><body><p>The left frame lists the files.</p></body></html>";
    if (path == "/site/right.html")
        return "<html><body><p>The right frame shows a file.</p></body></html>";
    return "<html><body><p>Another host.</p></body></html>";
}

class RoadBridgeTest : public RoadTest {
protected:
    static void TearDownTestSuite() {
        if (bridge > 0) {
            kill(bridge, SIGKILL);
            waitpid(bridge, nullptr, 0);
        }
        bridge = -1;
        delete server;
        server = nullptr;
        delete secret;
        secret = nullptr;
    }
    void SetUp() override {
        InstallWebRoadHooks();
        RoadTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!StartBridge())
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the road's browser tests need it";
        g_browserLink = BrowserLinkState{};
        ASSERT_EQ(Brws_Link(BK_IE, nullptr, 20, 1), 1);
        g_settings.browser.kind = BK_IE;
        g_settings.browser.useCache = 1;
        g_settings.browser.newWindow = 0;
    }
    void TearDown() override {
        SetKeyDown(VK_CONTROL, false);
        Brws_Unlink();
        g_settings.browser.kind = BK_NONE;
        RoadTest::TearDown();
    }
    // One bridge for the suite, in the desktop of the application's tests.
    static bool StartBridge() {
        if (bridge > 0)
            return true;
        if (access(DevTools::kProgram, X_OK) != 0)
            return false;
        secret = new TempDir;
        std::ofstream(secret->file("secret.htm"))
            << "<html><body><p>" << kSecret << "</p></body></html>";
        setenv("ROAD_SECRET", secret->file("secret.htm").c_str(), 1);
        setenv("SUITE_BROWSER_HEADLESS", "1", 1);
        unsetenv("http_proxy");
        server = new LoopbackServer(http_session(&Answer));
        // The bridge's profile outlives each test's folder.
        const std::string profile =
            getenv("SUITE_PROFILE") != nullptr ? getenv("SUITE_PROFILE") : "";
        setenv("SUITE_PROFILE", secret->file("profile").c_str(), 1);
        bridge = spawn_program(BROWSER_BRIDGE, {"-Control"});
        setenv("SUITE_PROFILE", profile.c_str(), 1);
        // Up when its control service answers; gone when Chromium could not
        // start.
        pump_until([] { return BridgeAnswers() || waitpid(bridge, nullptr, WNOHANG) != 0; }, 60000);
        return BridgeAnswers();
    }
    static HDDEDATA Ignore(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
        return nullptr;
    }
    static bool BridgeAnswers() {
        DWORD inst = 0;
        DdeInitialize(&inst, Ignore, APPCMD_CLIENTONLY, 0);
        HCONV conv = DdeConnect(inst, DdeCreateStringHandle(inst, "SuiteBridge", CP_WINANSI),
                                DdeCreateStringHandle(inst, "Control", CP_WINANSI), nullptr);
        if (conv != nullptr)
            DdeDisconnect(conv);
        DdeUninitialize(inst);
        return conv != nullptr;
    }
    static std::string Answer(const std::string& head) {
        const size_t sp = head.find(' ');
        const std::string path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        // The road's own requests name the translator; the browser's do not.
        const bool road = head.find("User-Agent: Pagelark") != std::string::npos;
        {
            std::lock_guard<std::mutex> lock(mu);
            hits.push_back(path);
            if (road)
                roadHits.push_back(path);
        }
        const std::string body = page_of(path, server->port());
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static std::string Url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    // The requests whose path begins with `prefix`.
    static size_t Requests(const std::string& prefix) {
        std::lock_guard<std::mutex> lock(mu);
        return std::count_if(hits.begin(), hits.end(),
                             [&](const std::string& h) { return h.rfind(prefix, 0) == 0; });
    }
    static int Hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mu);
        return static_cast<int>(std::count(hits.begin(), hits.end(), path));
    }
    static int RoadHits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mu);
        return static_cast<int>(std::count(roadHits.begin(), roadHits.end(), path));
    }
    // The person shows a page in the browser.
    static bool Browse(const std::string& url) {
        return ZDDE_req(ZV_OPENURL, ("\"" + url + "\",,-1,,,,,").c_str()) != nullptr &&
               pump_until([&] { return Shown() == url; }, 20000);
    }
    // The URL of the page the browser shows.
    static std::string Shown() {
        char url[1024];
        return Brws_GetWindowInfo(url, sizeof url, nullptr, 0, kBrwsLastWindow) != nullptr ? url
                                                                                           : "";
    }
    // The page command as the bar's button gives it, through the main
    // window's route and the commands' update rule.
    void PageCommand(UINT id = ID_BROWSER_PAGE_TRANS) {
        CWnd* main = host_->MainWnd();
        ASSERT_NE(main, nullptr);
        main->PostMessage(WM_COMMAND, id);
        Pump();
    }
    // The translated file a shown URL names, without its fragment.
    static std::string ShownFile() {
        const std::string url = Shown();
        if (url.rfind("file://", 0) != 0)
            return "";
        return url.substr(
            7, url.find('#') == std::string::npos ? std::string::npos : url.find('#') - 7);
    }

    static pid_t bridge;
    static LoopbackServer* server;
    static TempDir* secret;
    static std::mutex mu;
    static std::vector<std::string> hits, roadHits;
};
pid_t RoadBridgeTest::bridge = -1;
LoopbackServer* RoadBridgeTest::server = nullptr;
TempDir* RoadBridgeTest::secret = nullptr;
std::mutex RoadBridgeTest::mu;
std::vector<std::string> RoadBridgeTest::hits;
std::vector<std::string> RoadBridgeTest::roadHits;

// The page shown is translated and shown with its fragment; shown again it
// comes from the cache without a translation; with Ctrl held it is
// translated again.
TEST_F(RoadBridgeTest, PageShownTranslatedThenFromTheCache) {
    const std::string page = Url("/site/notes.html#usage");
    ASSERT_TRUE(Browse(page));
    struct Step {
        const char* name;
        bool ctrl;
        bool translated;
    } const steps[] = {
        {"first request", false, true},
        {"second request", false, false},
        {"Ctrl held", true, true},
    };
    std::string first;
    for (const Step& s : steps) {
        ASSERT_TRUE(Browse(page)) << s.name;
        SetKeyDown(VK_CONTROL, s.ctrl);
        const size_t before = Sent();
        PageCommand();
        SetKeyDown(VK_CONTROL, false);
        EXPECT_EQ(Sent() > before, s.translated) << s.name;
        const std::string shown = Shown();
        EXPECT_EQ(shown.substr(shown.size() - 6), "#usage") << shown;
        const std::string file = ShownFile();
        EXPECT_EQ(file.substr(0, dir_.file("cache/").size()), dir_.file("cache/")) << shown;
        EXPECT_NE(road_test::read_file(file).find("[The parser reads every file.]"),
                  std::string::npos)
            << s.name;
        if (first.empty())
            first = file;
        EXPECT_EQ(file, first) << s.name;
        EXPECT_EQ(host_->ActiveView()->GetRunMode(), RUN_IDLE) << s.name;
    }
}

// A frameset from the site: its frames on the same host are translated and
// the page points at them; a frame on another host name is not fetched, nor
// is a local file a remote page names.
TEST_F(RoadBridgeTest, FramesetOfARemotePage) {
    ASSERT_TRUE(Browse(Url("/site/frames.html")));
    PageCommand();
    const std::string page = road_test::read_file(ShownFile());
    ASSERT_NE(page.find("frameset"), std::string::npos) << Shown();
    EXPECT_EQ(RoadHits("/site/left.html"), 1);
    EXPECT_EQ(RoadHits("/site/right.html"), 1);
    EXPECT_EQ(RoadHits("/site/far.html"), 0);
    int frames = 0;
    for (const std::string& f : CacheFiles()) {
        const std::string text = road_test::read_file(dir_.file("cache/" + f));
        EXPECT_EQ(text.find(kSecret), std::string::npos) << f;
        if (text.find("frame lists") != std::string::npos ||
            text.find("frame shows") != std::string::npos) {
            ++frames;
            EXPECT_NE(page.find("src=\"file://" + dir_.file("cache/" + f) + "\""),
                      std::string::npos)
                << page;
        }
    }
    EXPECT_EQ(frames, 2);
    EXPECT_NE(page.find("src=\"file://" + std::string(getenv("ROAD_SECRET")) + "\""),
              std::string::npos);
}

// The stop button during the translation: nothing is shown, nothing is
// kept, and the next request translates the page whole.
TEST_F(RoadBridgeTest, StopShowsNothingAndKeepsNothing) {
    const std::string page = Url("/site/long.html");
    ASSERT_TRUE(Browse(page));
    CWnd* main = host_->MainWnd();
    road_test::g_beforeSentence = [main] {
        main->PostMessage(WM_COMMAND, ID_BROWSER_TRANS_STOP);
        road_test::g_beforeSentence = nullptr;
    };
    PageCommand();
    EXPECT_EQ(Shown(), page);
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_EQ(host_->ActiveView()->GetRunMode(), RUN_IDLE);

    const size_t before = Sent();
    PageCommand();
    EXPECT_GT(Sent(), before);
    EXPECT_NE(road_test::read_file(ShownFile()).find("[Sentence 60 is here.]"), std::string::npos);
}

// A dropped URL is decoded once; one that names only a host asks for "/";
// one that decodes to a quote or a line break never reaches the browser,
// a request or a file name.
TEST_F(RoadBridgeTest, DroppedUrls) {
    ASSERT_TRUE(Browse(Url("/site/notes.html")));
    const int rootBefore = RoadHits("/");
    host_->dropped = "http%3A//127.0.0.1:" + std::to_string(server->port());
    lark_->OnDropHttp();
    EXPECT_EQ(RoadHits("/"), rootBefore + 1);
    EXPECT_NE(road_test::read_file(ShownFile()).find("[The parser reads every file.]"),
              std::string::npos);

    ASSERT_TRUE(Browse(Url("/site/notes.html")));
    for (const char* path : {"/site/a%22b.html", "/site/a%0D%0AX:%20y.html", "/site/a%0.html"}) {
        host_->dropped = Url(path);
        lark_->OnDropHttp();
        EXPECT_EQ(Shown(), Url("/site/notes.html")) << path;
    }
    EXPECT_EQ(Requests("/site/a"), 0u);
}

}  // namespace
