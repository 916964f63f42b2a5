// The DDE layer against the browser bridge on a headless Chromium: both
// browser kinds' services, a page shown and described, a page saved with
// its progress reported to TARNU until the end, and the exit watch seeing
// the browser end. Pages come from a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/afxres.h"
#include "platform/net/devtools.h"
#include "platform/net/loopback_server.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "support/pump.h"
#include "support/run.h"
#include "support/temp_dir.h"
#include "web/dde/zdde.h"

namespace {

using suite_test::pump_until;

// The server sends sizeof kPage - 1 bytes, without the terminating NUL, and the saved file is
// compared with this text byte for byte.
const char kPage[] =
    "<html><head><title>Cache page</title></head><body>English text.</body></html>";

// One server and one browser serve the whole suite, since starting Chromium is slow. The tests
// therefore share the browser's state, and the one that makes it exit has to stay last.
class ZddeBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop = new TempDir;
        // Both variables have to be set before the bridge is spawned, because a child process
        // takes its environment at the start.
        setenv("SUITE_DESKTOP", desktop->path().c_str(), 1);
        setenv("SUITE_BROWSER_HEADLESS", "1", 1);
        server = new LoopbackServer(http_session([](const std::string& head) {
            if (head.rfind("GET /page.html", 0) != 0)
                return std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                   std::to_string(sizeof kPage - 1) + "\r\n\r\n" + kPage;
        }));
        if (access(DevTools::kProgram, X_OK) != 0)
            return;
        bridge = spawn_program(BROWSER_BRIDGE, {});
        // Up when its DDE service answers; gone when Chromium could not start.
        ZDDE_init(1, 30);
        // The wait ends when the service answers, when waitpid reports that the bridge is gone, or
        // after 60 s. The second ZDDE_IsRunning tells the first outcome from the others, and if it
        // is not 1 each test is skipped.
        up = pump_until(
                 [] { return ZDDE_IsRunning() == 1 || waitpid(bridge, nullptr, WNOHANG) != 0; },
                 60000) &&
             ZDDE_IsRunning() == 1;
    }
    static void TearDownTestSuite() {
        ZDDE_uninit();
        // The bridge stays at -1 when no Chromium is installed. The check matters because kill
        // with -1 would signal every process the user may signal.
        if (bridge > 0) {
            kill(bridge, SIGKILL);
            waitpid(bridge, nullptr, 0);
        }
        delete server;
        delete desktop;
    }
    void SetUp() override {
        if (!up)
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the bridge's tests need it";
    }
    static std::string Url(const char* path) {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    // The answer is copied by its length because window numbers contain NUL bytes.
    static std::string Request(int verb, const std::string& item) {
        const char* got = ZDDE_req(verb, item.c_str());
        return got != nullptr ? std::string(got, ZDDE_answer_length()) : "<none>";
    }

    static TempDir* desktop;
    static LoopbackServer* server;
    static pid_t bridge;
    static bool up;
};
TempDir* ZddeBridgeTest::desktop = nullptr;
LoopbackServer* ZddeBridgeTest::server = nullptr;
pid_t ZddeBridgeTest::bridge = -1;
bool ZddeBridgeTest::up = false;

// Window number 1 as four bytes, lowest first. The length has to be given, or the string would end
// at the first NUL.
const std::string kWindow1("\1\0\0\0", 4);

TEST_F(ZddeBridgeTest, EachKindReachesTheBrowserAndReadsItsWindow) {
    for (int kind : {0, 1, 2}) {
        ZDDE_uninit();
        ASSERT_EQ(ZDDE_init(kind, 30), 1);
        EXPECT_EQ(ZDDE_IsRunning(), 1) << kind;
        EXPECT_EQ(Request(ZV_OPENURL, "\"" + Url("/page.html") + "\",,4294967295,0,,,"), kWindow1)
            << kind;
        // Going through c_str cuts the answer at its first NUL, so a terminator counted in its
        // length does not disturb the comparison.
        EXPECT_EQ(std::string(Request(ZV_GETWINDOWINFO, "4294967295").c_str()),
                  "\"" + Url("/page.html") + "\",\"Cache page\"")
            << kind;
        EXPECT_EQ(Request(ZV_ACTIVATE, "4294967295,0"), kWindow1) << kind;
    }
}

TEST_F(ZddeBridgeTest, ASavedPageReportsItsProgressToTarnuUntilTheEnd) {
    TempDir dir;
    const std::string file = dir.file("~ple0001.htm");
    // Clears any earlier state, so that ZP_ENDED below can come from this save alone. The item's
    // second field is the target file and its last one names TARNU as the service to report to.
    ZDDE_set_progress(ZP_NONE);
    EXPECT_EQ(Request(ZV_OPENURL,
                      "\"" + Url("/page.html") + "\",\"" + file + "\",4294967295,0,,,\"TARNU\""),
              kWindow1);
    EXPECT_TRUE(pump_until([] { return ZDDE_progress() == ZP_ENDED; }, 60000))
        << "progress " << ZDDE_progress();
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), kPage);
}

// Last: the browser ends.
TEST_F(ZddeBridgeTest, WithTheExitWatchOnTheBrowsersExitEndsTheProgram) {
    ZDDE_WatchExit(1);
    EXPECT_EQ(ZDDE_poke(ZV_EXIT, "WWW_Exit"), 1);
    int exits = 0;
    pump_until(
        [&] {
            // The loop takes messages itself so that the exit command is counted and not run. The
            // others are still dispatched, as the DDE layer learns of the browser's end through
            // them.
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_APP_EXIT)
                    ++exits;
                else
                    DispatchMessage(&msg);
            }
            return exits > 0;
        },
        60000);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(ZDDE_IsRunning(), 0);
}

}  // namespace
