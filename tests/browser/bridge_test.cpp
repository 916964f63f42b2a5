// The browser bridge on a headless Chromium: the DDE verbs, a page saved
// with its progress reported, the automation class, the shown page read
// back through the control channel, and a browser that dies.
// Pages come from a server of the test's own on 127.0.0.1 and from files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/net/ddeml.h"
#include "platform/net/devtools.h"
#include "platform/net/loopback_server.h"
#include "platform/net/urlcache.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/win/clipboard.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"
#include "support/bridge_control.h"
#include "support/pump.h"
#include "support/run.h"
#include "support/temp_dir.h"

namespace {

using suite_test::pump_until;
using suite_test::real_ms;

// Drives the bridge as a separate process, through the same DDE and automation calls that its
// clients make. The suite shares one bridge, one loopback server and two DDE instances: one asks
// the questions, the other is the TARNU service that receives progress reports. Request opens a
// conversation on a topic and returns the raw answer, while Script changes settings that stay in
// the bridge until they are set back. Reports arrive while messages are pumped, so the tests of
// saving wait with pump_until. The test that kills the browser has to run last.
const char kPage[] = "<html><head><title>Loopback page</title></head><body>page\0</body></html>";

std::string read_file(const std::string& path) {
    // Binary mode keeps the page's NUL and line ends as they are. A file that does not exist yet
    // reads as empty, which lets a test poll for it.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Filled by progress_callback in the order of arrival. A test that saves a page clears it first,
// or the end report of an earlier save would end its wait at once.
std::vector<std::string> g_progress;  // the progress topics reported to TARNU

// Serves both DDE instances. Connections are accepted for topics that start with "WWW_", and
// requests and pokes are both recorded by topic. A request is answered with four bytes, the number
// 1 in little-endian order, and a poke with DDE_FACK.
HDDEDATA progress_callback(UINT type, UINT, HCONV, HSZ topic, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    char name[64] = {};
    DdeQueryString(0, topic, name, sizeof name, CP_WINANSI);
    if (type == XTYP_CONNECT)
        return reinterpret_cast<HDDEDATA>(std::strncmp(name, "WWW_", 4) == 0);
    if (type == XTYP_REQUEST || type == XTYP_POKE)
        g_progress.push_back(name);
    if (type == XTYP_REQUEST)
        return DdeCreateDataHandle(0, reinterpret_cast<const BYTE*>("\1\0\0\0"), 4, 0, nullptr,
                                   CF_TEXT, 0);
    return type == XTYP_POKE ? reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK))
                             : nullptr;
}

class BridgeTest : public ::testing::Test {
protected:
    // The environment is set before the bridge is spawned, because the child inherits it. TARNU is
    // registered before that too, so it is there for the first progress report. When Chromium is
    // not installed this returns early, conv_ stays null and SetUp skips the tests.
    static void SetUpTestSuite() {
        desktop = new TempDir;
        setenv("SUITE_DESKTOP", desktop->path().c_str(), 1);
        setenv("SUITE_BROWSER_HEADLESS", "1", 1);
        server = new LoopbackServer(http_session([](const std::string& head) {
            // The size less one drops the literal's terminator but keeps the NUL inside the page,
            // which strlen would stop at.
            const std::string body(kPage, sizeof kPage - 1);
            // Tests the start of the request line, so "/page.html?cached" gets the same page as
            // "/page.html". Tests use such queries to have URLs of their own.
            if (head.rfind("GET /page.html", 0) != 0)
                return std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body;
        }));
        DdeInitialize(&client, progress_callback, APPCMD_CLIENTONLY, 0);
        DdeInitialize(&tarnu, progress_callback, APPCMD_FILTERINITS, 0);
        DdeNameService(tarnu, DdeCreateStringHandle(tarnu, "TARNU", CP_WINANSI), nullptr,
                       DNS_REGISTER);
        if (access(DevTools::kProgram, X_OK) != 0)
            return;
        bridge = spawn_program(BROWSER_BRIDGE, {"-Control"});
        // Up when its DDE service answers; gone when Chromium could not start.
        pump_until(
            [] {
                // waitpid with WNOHANG gives 0 while the bridge runs, so any other result means it
                // has ended and waiting on is useless. A successful Connect leaves conv_ set,
                // which SetUp reads as the sign that the bridge started.
                return Connect("Netscape", "WWW_Version") || waitpid(bridge, nullptr, WNOHANG) != 0;
            },
            60000);
    }
    static void TearDownTestSuite() {
        // The pid is -1 when the bridge was not spawned or when the last test has already reaped
        // it. Passing -1 to kill would signal every process the user may signal.
        if (bridge > 0) {
            kill(bridge, SIGKILL);
            waitpid(bridge, nullptr, 0);
        }
        DdeUninitialize(client);
        DdeUninitialize(tarnu);
        delete server;
        delete desktop;
    }
    void SetUp() override {
        // conv_ holds the result of the latest Connect from whichever test made it. One failed
        // connection therefore makes the tests after it skip, another reason for the browser's
        // death to come last.
        if (conv_ == nullptr)
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the bridge's tests need it";
    }

    // Opens a conversation; true when it was made (kept in conv_).
    static bool Connect(const char* service, const char* topic) {
        // One conversation is kept at a time: the old one is closed before its handle is
        // overwritten.
        if (conv_ != nullptr)
            DdeDisconnect(conv_);
        conv_ = DdeConnect(client, DdeCreateStringHandle(client, service, CP_WINANSI),
                           DdeCreateStringHandle(client, topic, CP_WINANSI), nullptr);
        return conv_ != nullptr;
    }
    // A request on `topic` of the "Netscape" service: the answer's bytes, or
    // "<none>".
    static std::string Request(const char* topic, const std::string& item) {
        if (!Connect("Netscape", topic))
            return "<no conversation>";
        HDDEDATA data = DdeClientTransaction(
            nullptr, 0, conv_, DdeCreateStringHandle(client, item.c_str(), CP_WINANSI), CF_TEXT,
            XTYP_REQUEST, 30000, nullptr);
        if (data == nullptr)
            return "<none>";
        DWORD size = 0;
        const BYTE* p = DdeAccessData(data, &size);
        // Built from pointer and size, since answers hold NUL bytes: the window number 1 is
        // "\1\0\0\0".
        std::string bytes(reinterpret_cast<const char*>(p), size);
        DdeFreeDataHandle(data);
        return bytes;
    }
    // Sets a control setting of the bridge; true when it took it.
    static bool Script(const char* setting, const char* value) {
        // Uses a conversation of its own, so the one in conv_ stays open and unchanged.
        HCONV control = DdeConnect(client, DdeCreateStringHandle(client, "SuiteBridge", CP_WINANSI),
                                   DdeCreateStringHandle(client, "Control", CP_WINANSI), nullptr);
        if (control == nullptr)
            return false;
        HDDEDATA done = DdeClientTransaction(reinterpret_cast<const BYTE*>(value),
                                             static_cast<DWORD>(std::strlen(value) + 1), control,
                                             DdeCreateStringHandle(client, setting, CP_WINANSI),
                                             CF_TEXT, XTYP_POKE, 5000, nullptr);
        DdeDisconnect(control);
        return done != nullptr;
    }
    // How many times the bridge brought its browser to the front.
    static DWORD Foregrounds() {
        HCONV control = DdeConnect(client, DdeCreateStringHandle(client, "SuiteBridge", CP_WINANSI),
                                   DdeCreateStringHandle(client, "Control", CP_WINANSI), nullptr);
        HDDEDATA data = DdeClientTransaction(
            nullptr, 0, control, DdeCreateStringHandle(client, "Foregrounds", CP_WINANSI), CF_TEXT,
            XTYP_REQUEST, 5000, nullptr);
        // Stays at this value when no data comes, so the caller can tell a failed request from a
        // count of zero.
        DWORD count = 0xFFFFFFFF;
        if (data != nullptr)
            DdeGetData(data, reinterpret_cast<BYTE*>(&count), 4, 0);
        DdeFreeDataHandle(data);
        DdeDisconnect(control);
        return count;
    }
    static std::string Url(const char* path) {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }

    static TempDir* desktop;
    static LoopbackServer* server;
    static DWORD client, tarnu;
    static pid_t bridge;
    // Static like the rest, because the suite set-up runs before there is a test object and one
    // bridge serves all the tests.
    static HCONV conv_;
};
TempDir* BridgeTest::desktop = nullptr;
LoopbackServer* BridgeTest::server = nullptr;
DWORD BridgeTest::client = 0;
DWORD BridgeTest::tarnu = 0;
pid_t BridgeTest::bridge = -1;
HCONV BridgeTest::conv_ = nullptr;

// The window number 1 as four little-endian bytes. The length is given because the literal would
// otherwise end at its first NUL.
const std::string kWindow1("\1\0\0\0", 4);

TEST_F(BridgeTest, OpenUrlThenWindowInfoGivesItsUrlAndTitle) {
    // The item's second field is the file to save to. It is empty here, so the page is shown
    // instead.
    EXPECT_EQ(Request("WWW_OpenURL", "\"" + Url("/page.html") + "\",,4294967295,0,,,"), kWindow1);
    // The answer carries its own NUL at the end, which has to be appended explicitly because a
    // literal's terminator does not become part of a std::string.
    EXPECT_EQ(Request("WWW_GetWindowInfo", "4294967295"),
              "\"" + Url("/page.html") + "\",\"Loopback page\"" + std::string(1, '\0'));
    EXPECT_EQ(Request("WWW_Activate", "4294967295,0"), kWindow1);
    EXPECT_EQ(Request("WWW_Version", "0").size(), 4u);
}

TEST_F(BridgeTest, ShowFileShowsALocalPage) {
    TempDir dir;
    struct Case {
        const char* verb;
        std::string title;
        std::string item;  // %s: the file's path
    };
    // The verbs name the same kind of file differently: WWW_OpenURL takes a file: URL,
    // WWW_ShowFile the bare path.
    const Case cases[] = {
        {"WWW_OpenURL", "Shown by OpenURL", "\"file:///%s\",,4294967295,0,,,"},
        {"WWW_ShowFile", "Shown by ShowFile", "\"%s\",,4294967295,"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string(c.verb) + ".htm");
        std::ofstream(path) << "<html><head><title>" << c.title << "</title></head></html>";
        std::string item = c.item;
        item.replace(item.find("%s"), 2, path);
        EXPECT_EQ(Request(c.verb, item), kWindow1) << c.verb;
        const std::string info = Request("WWW_GetWindowInfo", "4294967295");
        // Looks for the title between the quotes of its field. The titles differ, so a page still
        // shown from the previous case cannot pass.
        EXPECT_NE(info.find("\",\"" + c.title + "\""), std::string::npos) << info;
    }
    // A missing file is answered by four 0xFF bytes, distinct from the four zero bytes that a
    // refused WWW_OpenURL gives.
    EXPECT_EQ(Request("WWW_ShowFile", "\"" + dir.file("missing.htm") + "\",,4294967295,"),
              std::string("\xff\xff\xff\xff", 4));
}

TEST_F(BridgeTest, SavedPageKeepsItsBytesAndReportsProgress) {
    TempDir dir;
    const std::string file = dir.file("saved.htm");
    g_progress.clear();
    EXPECT_EQ(Request("WWW_OpenURL",
                      "\"" + Url("/page.html") + "\",\"" + file + "\",4294967295,0,,,tarnu"),
              kWindow1);
    // The answer to the request does not mean that the save is complete, so the file is read after
    // the end report. The item names the service "tarnu" although it was registered as "TARNU":
    // DDE compares names without regard to case.
    ASSERT_TRUE(pump_until(
        [] { return !g_progress.empty() && g_progress.back() == "WWW_EndProgress"; }, 30000));
    EXPECT_EQ(g_progress.front(), "WWW_BeginProgress");
    EXPECT_EQ(read_file(file), std::string(kPage, sizeof kPage - 1));  // the NUL kept
}

// Netscape's cache folder as the bridge publishes it (a path of the programs).
std::string netscape_cache_dir() {
    HKEY key = nullptr;
    char value[1024] = {};
    // One byte is held back from the query. As the array starts zeroed, the value stays terminated
    // even if the stored data has no NUL.
    DWORD size = sizeof value - 1;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Netscape\\Netscape Navigator\\Cache", 0,
                     KEY_READ, &key) != ERROR_SUCCESS)
        return "";
    RegQueryValueEx(key, "Cache Dir", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return value;
}

TEST_F(BridgeTest, SavedPageIsCachedAndDescribedByAboutPages) {
    TempDir dir;
    const std::string url = Url("/page.html?cached");
    const std::string page(kPage, sizeof kPage - 1);
    // Saves one location and returns the file's bytes once the end of the save is reported. The
    // generated about: pages go through the same steps as a page from the server.
    auto save = [&](const std::string& what, const std::string& file) {
        g_progress.clear();
        EXPECT_EQ(Request("WWW_OpenURL", "\"" + what + "\",\"" + file + "\",4294967295,0,,,tarnu"),
                  kWindow1)
            << what;
        EXPECT_TRUE(pump_until(
            [] { return !g_progress.empty() && g_progress.back() == "WWW_EndProgress"; }, 30000))
            << what;
        return read_file(file);
    };
    ASSERT_EQ(save(url, dir.file("saved.htm")), page);
    // The URL cache holds the bridge's own copy, not the client's file.
    alignas(8) char buffer[4096];
    // The strings of a cache entry lie in the same buffer behind the structure, so the buffer is
    // far larger than the structure and aligned for it.
    auto* info = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer);
    DWORD size = sizeof buffer;
    ASSERT_TRUE(GetUrlCacheEntryInfoA(url.c_str(), info, &size));
    EXPECT_EQ(read_file(info->lpszLocalFileName), page);
    EXPECT_EQ(std::string(info->lpszLocalFileName).find(dir.path()), std::string::npos);

    // "about:" + URL names that copy inside the published cache folder.
    const std::string cacheDir = netscape_cache_dir();
    ASSERT_FALSE(cacheDir.empty());
    const std::string about = save("about:" + url, dir.file("about.htm"));
    const std::string marker = "<B>Local cache file:</B></TD><TD>";
    const size_t at = about.find(marker);
    ASSERT_NE(at, std::string::npos) << about;
    // Takes what stands between the marker and the next "</TD>". The length is the position of
    // that tag less the start of the marker and the marker's own length. The result is a name
    // relative to the published cache folder.
    const std::string name = about.substr(
        at + marker.size(), about.find("</TD>", at + marker.size()) - at - marker.size());
    EXPECT_EQ(read_file(cacheDir + "/" + name), page);
    // The test has not fetched this URL, so its page must say "none" in the place where the other
    // gave a file name.
    const std::string unseen = save("about:" + Url("/never.html"), dir.file("none.htm"));
    EXPECT_NE(unseen.find(marker + "none</TD>"), std::string::npos) << unseen;

    // "about:cache" lists it with the same file.
    const std::string listing = save("about:cache", dir.file("cache.htm"));
    EXPECT_NE(listing.find("\">" + url + "</A><BR>"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Local filename: </tt>" + name + "<BR>"), std::string::npos);
    // These pages are only saved: shown, or with a quote in the URL, the
    // answer is no window.
    EXPECT_EQ(Request("WWW_OpenURL", "\"about:cache\",,4294967295,0,,,"), std::string(4, '\0'));
    EXPECT_EQ(Request("WWW_OpenURL", "\"about:x\\\"y\",\"" + dir.file("x") + "\",4294967295,0,,,"),
              std::string(4, '\0'));
    // The refusal must come before the output is opened, so not even an empty file may be left.
    EXPECT_FALSE(std::ifstream(dir.file("x")).good());
}

TEST_F(BridgeTest, ScriptedAnswersAreSlowOrMissing) {
    ASSERT_TRUE(Script("Silent", "1"));
    uint64_t start = real_ms();
    EXPECT_EQ(Request("WWW_Version", "0"), "<none>");
    // Request waits up to 30 seconds, so an end within 5 shows that the silent bridge turns the
    // request down instead of letting it time out.
    EXPECT_LT(real_ms() - start, 5000u);
    // Settings outlive the test that made them, so each is put back before the bridge is used
    // normally again.
    ASSERT_TRUE(Script("Silent", "0"));
    EXPECT_EQ(Request("WWW_Version", "0").size(), 4u);

    // A client that waits less than the answer takes gets none, and the next
    // request has its own answer, not the late one.
    ASSERT_TRUE(Script("AnswerDelay", "1500"));
    // Connects separately because Request has a fixed wait of 30 seconds, and this transaction
    // must give up after 300 ms.
    ASSERT_TRUE(Connect("Netscape", "WWW_Activate"));
    start = real_ms();
    EXPECT_EQ(DdeClientTransaction(nullptr, 0, conv_,
                                   DdeCreateStringHandle(client, "4294967295,0", CP_WINANSI),
                                   CF_TEXT, XTYP_REQUEST, 300, nullptr),
              nullptr);
    // The answer takes 1500 ms. Returning in under 1400 shows that the client left at its own
    // limit of 300 ms and did not sit out the delay.
    EXPECT_LT(real_ms() - start, 1400u);
    ASSERT_TRUE(Script("AnswerDelay", "0"));
    EXPECT_EQ(Request("WWW_Version", "0").size(), 4u);
    // Script is false when the poke is not acknowledged, which is how both a value out of range
    // and an unknown setting are reported.
    EXPECT_FALSE(Script("AnswerDelay", "600001"));
    EXPECT_FALSE(Script("NoSuchSetting", "1"));
}

TEST_F(BridgeTest, ScriptedSaveGrowsInPiecesWithoutEndReport) {
    TempDir dir;
    const std::string file = dir.file("pieces.htm");
    const std::string page(kPage, sizeof kPage - 1);
    // The save is cut into four pieces, 400 ms apart, so that the polling below can see the file
    // while it is part-written.
    ASSERT_TRUE(Script("SaveSteps", "4"));
    ASSERT_TRUE(Script("SaveStepMs", "400"));
    ASSERT_TRUE(Script("SaveEnd", "0"));
    g_progress.clear();
    EXPECT_EQ(Request("WWW_OpenURL",
                      "\"" + Url("/page.html?pieces") + "\",\"" + file + "\",4294967295,0,,,tarnu"),
              kWindow1);
    std::vector<size_t> sizes;  // each size the file was seen with
    ASSERT_TRUE(pump_until(
        [&] {
            const size_t now = read_file(file).size();
            // Records a size just when it differs from the last one, so repeated polls of an
            // unchanged file count once. A file not there yet counts as size 0.
            if (sizes.empty() || sizes.back() != now)
                sizes.push_back(now);
            return now == page.size();
        },
        30000));
    // The condition is never true, so this simply pumps for 600 ms, longer than one step of 400.
    pump_until([] { return false; }, 600);  // an end report would have come by now
    // Restored before the expectations, so a failed one cannot leave later saves slow and without
    // an end report.
    Script("SaveSteps", "1");
    Script("SaveStepMs", "0");
    Script("SaveEnd", "1");
    EXPECT_GE(sizes.size(), 3u);  // seen part-written, not only empty and whole
    EXPECT_EQ(read_file(file), page);
    // One report for each piece, so four steps give four. Neither the begin report nor the
    // withheld end report is counted here.
    EXPECT_EQ(std::count(g_progress.begin(), g_progress.end(), "WWW_MakingProgress"), 4);
    EXPECT_EQ(std::count(g_progress.begin(), g_progress.end(), "WWW_EndProgress"), 0);
}

TEST_F(BridgeTest, UnsafeUrlsAndFilesAreRefused) {
    TempDir dir;
    struct Case {
        std::string item;
        std::string answer;
    };
    // A raw line break in the item leaves the request without an answer. The other rows are
    // answered by four zero bytes, meaning no window. The last two keep a good URL and spoil
    // another field: the file path is relative, or the service for the reports has a path in its
    // name.
    const Case cases[] = {
        {"\"http://127.0.0.1/\r\nx\",,4294967295,0,,,", "<none>"},
        {"\"http://127.0.0.1/a\\\"b\",,4294967295,0,,,", std::string(4, '\0')},
        {"\"javascript:alert(1)\",,4294967295,0,,,", std::string(4, '\0')},
        {"\"chrome://settings\",,4294967295,0,,,", std::string(4, '\0')},
        {"\"" + Url("/page.html") + "\",\"relative.htm\",4294967295,0,,,tarnu",
         std::string(4, '\0')},
        {"\"" + Url("/page.html") + "\",\"" + dir.file("x") + "\",4294967295,0,,,../x",
         std::string(4, '\0')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Request("WWW_OpenURL", c.item), c.answer) << c.item;
}

TEST_F(BridgeTest, AutomationNavigatesShowsAndGivesItsWindow) {
    std::string errors;
    // Registration has to come first: CreateDispatch looks the class up by its program name.
    ASSERT_EQ(run({BROWSER_BRIDGE, "-RegServer"}, &errors), 0) << errors;
    COleDispatchDriver ie;
    HRESULT hr = S_OK;
    ASSERT_TRUE(ie.CreateDispatch("InternetExplorer.Application", &hr)) << std::hex << hr;
    const std::string url = Url("/page.html?automation");
    // Members are called by number, as a client with fixed ids does: 104 is the method that takes
    // the URL, 402 the property set to TRUE to show the browser, and -515 the property that gives
    // the window handle.
    ie.InvokeHelper(104, DISPATCH_METHOD, VT_EMPTY, nullptr,
                    reinterpret_cast<const BYTE*>(VTS_BSTR), url.c_str());
    ie.InvokeHelper(402, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr,
                    reinterpret_cast<const BYTE*>(VTS_BOOL), TRUE);
    // Read twice because the handle must stay the same between calls. A client may keep it and use
    // it later.
    long hwnd = 0, again = 0;
    ie.InvokeHelper(-515, DISPATCH_PROPERTYGET, VT_I4, &hwnd,
                    reinterpret_cast<const BYTE*>(VTS_NONE));
    ie.InvokeHelper(-515, DISPATCH_PROPERTYGET, VT_I4, &again,
                    reinterpret_cast<const BYTE*>(VTS_NONE));
    EXPECT_NE(hwnd, 0);
    EXPECT_EQ(hwnd, again);
    // The client makes that window the foreground one: the bridge brings
    // its browser to the front.
    const DWORD before = Foregrounds();
    // Rules out a failed reading. With 0xFFFFFFFF the sum before + 1 would wrap to 0 and the wait
    // below would compare with a wrong count.
    ASSERT_NE(before, 0xFFFFFFFFu);
    EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(static_cast<uintptr_t>(hwnd))));
    EXPECT_TRUE(pump_until([&] { return Foregrounds() == before + 1; }, 10000));
    const std::string info = Request("WWW_GetWindowInfo", "4294967295");
    // Compares the opening quote and the URL, hence the length plus one. The closing quote and the
    // title after it are not looked at.
    EXPECT_EQ(info.substr(0, url.size() + 1), "\"" + url);
}

TEST_F(BridgeTest, ControlChannelReadsTheShownPageBack) {
    TempDir dir;
    auto write = [&](const char* name, const std::string& html) {
        std::ofstream(dir.file(name), std::ios::binary) << html;
        return dir.file(name);
    };
    // The same Japanese literals serve as page bytes and as expected answers. The page must
    // therefore declare the charset they are written in, and the control channel must give the
    // text back in it.
    const std::string sjisHead =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">";
    // Both frame files are written before frames.htm is shown, since the browser loads them along
    // with it.
    write("left.htm", "<html><body><p>Left frame text.</p></body></html>");
    write("right.htm", sjisHead + "<title>x</title></head><body><p>右の枠です。</p></body></html>");
    struct Case {
        const char* name;
        std::string html;
        std::string title, text, links;  // what the answers hold before their NUL
    };
    // Texts of several frames are joined by a newline in frame order, left before right. Links are
    // joined the same way. Keep japanese.htm as the last row: the check after the loop expects its
    // title to be on show still.
    const Case cases[] = {
        {"plain.htm", "<html><head><title>Plain</title></head><body><p>One line.</p></body></html>",
         "Plain", "One line.", ""},
        // The links as written, not as the browser resolves them.
        {"links.htm",
         "<html><head><title>Links</title></head><body><p><a href=\"next.htm\">Next</a> and "
         "<a href=\"file:///tmp/x/y.htm\">there</a>.</p></body></html>",
         "Links", "Next and there.", "next.htm\nfile:///tmp/x/y.htm"},
        // Each file: page is an origin of its own, yet every frame is read.
        {"frames.htm",
         "<html><head><title>Two frames</title></head><frameset cols=\"50%,50%\">"
         "<frame src=\"left.htm\"><frame src=\"right.htm\"></frameset></html>",
         "Two frames", "Left frame text.\n右の枠です。", ""},
        {"japanese.htm",
         sjisHead + "<title>お知らせ</title></head><body>新しい版です。</body></html>", "お知らせ",
         "新しい版です。", ""},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.html);
        // An assertion, because after a failed show the answers below would describe the page of
        // the previous row.
        ASSERT_EQ(Request("WWW_ShowFile", "\"" + path + "\",,4294967295,"), kWindow1) << c.name;
        EXPECT_EQ(bridge_control::shown("Title"), c.title) << c.name;
        EXPECT_EQ(bridge_control::shown("Text"), c.text) << c.name;
        EXPECT_EQ(bridge_control::shown("Links"), c.links) << c.name;
    }
    // The answers end with a NUL; nothing else is answered.
    EXPECT_EQ(bridge_control::request("SuiteBridge", "Control", "Title"),
              std::string("お知らせ") + '\0');
    EXPECT_EQ(bridge_control::shown("Source"), "<none>");
}

// The clipboard's text before its NUL, or "<none>".
std::string clipboard_text() {
    std::string bytes = "<none>";
    if (OpenClipboard(nullptr)) {
        if (!GetClipboardData(CF_TEXT, &bytes))
            bytes = "<none>";
        CloseClipboard();
    }
    // Going through c_str cuts the text at its first NUL, so the terminator stored on the
    // clipboard does not spoil comparisons.
    return bytes.c_str();
}

TEST_F(BridgeTest, CtrlCOnTheFrameCopiesThePagesOrTheFocusedFramesSelection) {
    TempDir dir;
    std::ofstream(dir.file("inner.htm"), std::ios::binary)
        << "<html><body><p>Inner frame words here.</p></body></html>";
    // The inner page is a file: page, an origin of its own.
    std::ofstream(dir.file("outer.htm"), std::ios::binary)
        << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"
           "<title>Selection</title></head><body><p>Outer line one.</p><p>外の行です。</p>"
           "<iframe src=\"inner.htm\"></iframe></body></html>";
    ASSERT_EQ(Request("WWW_ShowFile", "\"" + dir.file("outer.htm") + "\",,4294967295,"), kWindow1);
    const std::string handle = bridge_control::request("SuiteBridge", "Control", "Frame");
    // The frame's handle comes as four raw bytes. The size is checked before they are copied into
    // an integer and widened to an HWND.
    ASSERT_EQ(handle.size(), 4u);
    uint32_t id = 0;
    std::memcpy(&id, handle.data(), 4);
    const HWND frame = reinterpret_cast<HWND>(static_cast<uintptr_t>(id));
    ASSERT_TRUE(SetForegroundWindow(frame));  // the frame takes the keyboard's keys
    const UINT keyEvent = RegisterWindowMessage(kKeyEventMessage);
    // Posts the keys in the order of a real Ctrl+C. The C goes down and up with the control flag
    // set, and Control is released last.
    auto ctrl_c = [&] {
        PostMessage(frame, keyEvent, VK_CONTROL, KEYEVENT_CONTROL);
        PostMessage(frame, keyEvent, 'C', KEYEVENT_CONTROL);
        PostMessage(frame, keyEvent, 'C', KEYEVENT_CONTROL | KEYEVENT_UP);
        PostMessage(frame, keyEvent, VK_CONTROL, KEYEVENT_UP);
    };
    // Plain text of the outer page comes first, then Japanese text, which must survive the
    // conversion to CF_TEXT, then words inside the iframe, where the selection belongs to another
    // document.
    const char* const selections[] = {"Outer line", "外の行", "Inner frame words"};
    for (const char* selection : selections) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        // Emptied for each selection, so the text checked afterwards has to come from this Ctrl+C
        // and not from an earlier copy.
        EmptyClipboard();
        CloseClipboard();
        ASSERT_TRUE(bridge_control::poke("SuiteBridge", "Control", "Select", selection))
            << selection;
        ctrl_c();
        // The posted keys are handled in the bridge's process, so the copy happens some time after
        // ctrl_c returns and has to be waited for.
        EXPECT_TRUE(pump_until([&] { return clipboard_text() == selection; }, 10000))
            << selection << ": " << clipboard_text();
    }
    // Text that is not found makes the poke fail, so the assertions in the loop do prove that
    // something was selected.
    EXPECT_FALSE(bridge_control::poke("SuiteBridge", "Control", "Select", "Not in the page"));
}

// Last: the browser is killed.
TEST_F(BridgeTest, DeadBrowserFailsAtOnce) {
    // Created while the bridge is alive, so the call further down goes through an object whose
    // server has died since.
    COleDispatchDriver ie;
    ASSERT_TRUE(ie.CreateDispatch("InternetExplorer.Application"));
    std::ifstream pidFile(desktop->file("browser.pid"));
    int chromium = 0;
    ASSERT_TRUE(pidFile >> chromium);
    ASSERT_GT(chromium, 0);
    kill(chromium, SIGKILL);
    // The bridge ends with its browser; a transaction never waits for it.
    int status = 0;
    // The bridge is a child of the test, so waitpid both notices its end and reaps it.
    ASSERT_TRUE(pump_until([&] { return waitpid(bridge, &status, WNOHANG) == bridge; }, 10000));
    // Keeps TearDownTestSuite from signalling a pid that has been reaped and may belong to another
    // process by now.
    bridge = -1;
    const uint64_t start = real_ms();
    EXPECT_EQ(Request("WWW_GetWindowInfo", "4294967295"), "<no conversation>");
    // Starts as success, so a call that returned without throwing would fail the comparison below.
    HRESULT failure = S_OK;
    try {
        long hwnd = 0;
        ie.InvokeHelper(-515, DISPATCH_PROPERTYGET, VT_I4, &hwnd,
                        reinterpret_cast<const BYTE*>(VTS_NONE));
    } catch (const COleDispatchException& e) {
        failure = e.m_scError;
    }
    EXPECT_EQ(failure, RPC_E_DISCONNECTED);
    // Covers the DDE request and the automation call together. A limit of 5 seconds shows that
    // neither ran into a long timeout, such as the 30 seconds of Request.
    EXPECT_LT(real_ms() - start, 5000u);
}

}  // namespace
