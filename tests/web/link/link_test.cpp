// The browser link without a browser: URL kinds and parts, the readers of
// the browser's answers, local file URLs, and page fetches over HTTP from a
// server of the test's own on 127.0.0.1 (redirects, 401, error pages, NUL
// bytes, the URL cache serving the second fetch).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/settings/browser_settings.h"
#include "platform/mfc/app.h"
#include "platform/net/auth_dialog.h"
#include "platform/net/ddeml.h"
#include "platform/net/loopback_server.h"
#include "platform/reg/registry.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"
#include "support/temp_dir.h"
#include "web/link/browser_link.h"

namespace {

// A file that can't be opened reads as an empty string, and several tests lean on that: "nothing
// was fetched" is checked as "". Binary mode keeps CRLF and NUL bytes as they stand on disk.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `headers` is either empty or whole lines that each end in CRLF, because Content-Length is joined
// straight onto it. The length comes from body.size(), so NUL bytes inside a body are counted too.
std::string response(const std::string& status, const std::string& headers,
                     const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The NUL after "a" and the CRLF show up a fetch that treats the page as a C string or as text.
// The bytes after them must arrive as well.
const char kBinaryBytes[] = "<html>a\0b\r\n\x82\xa0</html>";
// The explicit length carries the string past its embedded NUL; built from the pointer alone it
// would end at "<html>a". The -1 leaves out the literal's own terminator.
const std::string kBinaryPage(kBinaryBytes, sizeof kBinaryBytes - 1);

// Server and home folder live as long as the suite, while the link's state and the request count
// start afresh for each test. Pages kept by one test therefore stay on disk for the next, which is
// why tests add their own query to /page.
class LinkTest : public ::testing::Test {
protected:
    // Runs once for LinkTest and once more for FakeBrowserTest, which inherits it; the pointers
    // are simply assigned anew after the first suite's teardown. The environment is set before the
    // first fetch, so that settings and kept pages land in the temporary home.
    static void SetUpTestSuite() {
        home = new TempDir;
        setenv("SUITE_DESKTOP", home->file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", home->file("profile").c_str(), 1);
        unsetenv("http_proxy");
        server = new LoopbackServer(http_session([](const std::string& head) {
            // Counted before the answer is chosen, so refused paths and each hop of a redirect
            // count too: /moved followed to /page makes 2.
            ++requests;
            return Site(head);
        }));
    }
    static void TearDownTestSuite() {
        delete server;
        delete home;
    }
    // Tests start as if linked to Internet Explorer, with no conversation open; those that need
    // another browser set the kind themselves.
    void SetUp() override {
        g_browserLink = BrowserLinkState{};
        g_browserLink.kind = BK_IE;
        requests = 0;
    }
    static std::string Url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    // Picks the answer from the request line alone, except for /secret, which also looks at the
    // headers. In "GET /page?x HTTP/1.1" the path is what stands between the first and second
    // space.
    static std::string Site(const std::string& head) {
        const size_t sp = head.find(' ');
        const std::string path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        const std::string self = "http://127.0.0.1:" + std::to_string(server->port());
        // A prefix match, so /page?cached and /page?bounded are different URLs to the caches but
        // return the same bytes. The paths below must match exactly.
        if (path.rfind("/page", 0) == 0)
            return response("200 OK", "", kBinaryPage);
        if (path == "/moved")  // a CRLF header, read with its CR removed
            return response("302 Found", "Location: " + self + "/page?moved\r\n", "gone");
        // Header name in lower case, with blanks on both sides of the value: the reader has to
        // ignore case and trim the address.
        if (path == "/lower")
            return response("301 Moved", "location:   " + self + "/page?lower  \r\n", "gone");
        if (path == "/relative")
            return response("302 Found", "Location: /page\r\n", "gone");
        if (path == "/ftp")
            return response("303 See Other", "Location: ftp://127.0.0.1/page\r\n", "gone");
        // Leads to /moved, which itself redirects to /page, so two hops are needed to reach a
        // page.
        if (path == "/twice")
            return response("302 Found", "Location: " + self + "/moved\r\n", "gone");
        if (path == "/nowhere")
            return response("302 Found", "", "gone");
        if (path == "/missing")
            return response("404 Not Found", "", "no such page");
        if (path == "/broken")
            return response("500 Internal Server Error", "", "trace");
        // The challenge goes out again for missing and for wrong credentials alike; only the exact
        // pair below opens the page.
        if (path == "/secret") {
            if (head.find("Authorization: Basic dXNlcjpwdw==") != std::string::npos)  // user:pw
                return response("200 OK", "", "granted");
            return response("401 Unauthorized", "WWW-Authenticate: Basic realm=\"r\"\r\n", "no");
        }
        return response("400 Bad Request", "", "");
    }

    static TempDir* home;
    static LoopbackServer* server;
    // Atomic because the server's handler raises it while the test's own code reads and resets it.
    static std::atomic<int> requests;
};
TempDir* LinkTest::home = nullptr;
LoopbackServer* LinkTest::server = nullptr;
std::atomic<int> LinkTest::requests{0};

// Splits whole URLs first, then checks scheme recognition by itself. The two differ on purpose:
// ftp is a known kind (0) to Brws_UrlKind, yet Brws_SplitUrl refuses an ftp URL.
TEST_F(LinkTest, UrlKindsAndParts) {
    struct Case {
        int browser;
        const char* url;
        // -1 stands for a URL without a known scheme, which still splits.
        int kind;  // -2: Brws_SplitUrl gives 0
        const char* host;
        // -1 when the URL names no port.
        int port;
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {BK_IE, "http://www.example.com:8080/a/b.html?q=1#top", 1, "www.example.com", 8080,
         "a/b.html", ""},
        {BK_IE, "HTTP://host/a.htm#part", 1, "host", -1, "a.htm", "#part"},
        {BK_IE, "http://host", 1, "host", -1, "", ""},
        {BK_IE, "http://host:x/a", -2, "", -1, "", ""},
        {BK_IE, "http://host:70000/a", -2, "", -1, "", ""},
        // With no browser "http:" is no scheme at all; the rest is split alike.
        {BK_NONE, "http://host/a.htm", -1, "", -1, "http://host/a.htm", ""},
        {BK_IE, "file:///home/u/a%20b.htm#x", 8, "", -1, "home/u/a%20b.htm", "#x"},
        {BK_IE, "file://server/share/a.htm", 8, "server", -1, "share/a.htm", ""},
        {BK_IE, "file:/home/u/a.htm", 8, "", -1, "/home/u/a.htm", ""},
        {BK_IE, "news://nntp.example:119/1234@example.com", 4, "nntp.example", 119,
         "1234@example.com", ""},
        {BK_IE, "news:1234@example.com#no", 4, "", -1, "1234@example.com#no", ""},
        {BK_IE, "ftp://host/a.txt", -2, "", -1, "", ""},
        {BK_IE, "mailto:a@b", -2, "", -1, "", ""},
        {BK_IE, "noscheme/a.htm#f", -1, "", -1, "noscheme/a.htm", "#f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        g_browserLink.kind = c.browser;
        BrwsUrlParts parts;
        const int split = Brws_SplitUrl(c.url, &parts);
        // After a refusal the parts are not looked at, so the other columns of such a row mean
        // nothing.
        if (c.kind == -2) {
            EXPECT_EQ(split, 0);
            continue;
        }
        ASSERT_EQ(split, 1);
        EXPECT_EQ(parts.kind, c.kind);
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.port, c.port);
        EXPECT_EQ(parts.path, c.path);
        EXPECT_EQ(parts.fragment, c.fragment);
    }
    struct Kind {
        const char* url;
        int kind;
        // Offset in `url` where the rest must begin: just past the colon for a known scheme, as 7
        // in "Gopher:x", and 0 for an unknown one, where the rest is the whole URL.
        int restAt;
    };
    const Kind kinds[] = {{"ftp:x", 0, 4},      {"Gopher:x", 2, 7},   {"MAILTO:x", 3, 7},
                          {"news:x", 4, 5},     {"nntp:x", 5, 5},     {"telnet:x", 6, 7},
                          {"wais:x", 7, 5},     {"FILE:x", 8, 5},     {"prospero:x", 9, 9},
                          {"mailbox:x", 10, 8}, {"https://x", -1, 0}, {"", -1, 0}};
    // Set again so that this table does not depend on the browser left by the last row above; with
    // BK_NONE some schemes are not recognised.
    g_browserLink.kind = BK_IE;
    for (const Kind& k : kinds) {
        const char* rest = nullptr;
        EXPECT_EQ(Brws_UrlKind(k.url, &rest), k.kind) << k.url;
        // Compares pointers, not text: the rest must point into the caller's own string.
        EXPECT_EQ(rest, k.url + k.restAt) << k.url;
    }
}

// Both directions between a URL's path and a file name. Decoding is the strict one, since its
// result is used to open files.
TEST_F(LinkTest, UrlPathsAsLocalPaths) {
    struct Case {
        const char* urlPath;
        const char* local;  // null: refused
    };
    // A leading slash is added only where it is missing. Escapes decode in either letter case to
    // raw bytes, so "%2E" gives "." and "%e3" the byte 0xE3. Refused are escapes cut short or not
    // hexadecimal, and those that decode to NUL, CR, LF or a double quote.
    const Case cases[] = {
        {"home/u/a.htm", "/home/u/a.htm"},
        {"/home/u/a.htm", "/home/u/a.htm"},
        {"home/u/a%20b%2Ehtm", "/home/u/a b.htm"},
        {"home/%e3%81%82", "/home/\xe3\x81\x82"},
        {"home/a%", nullptr},
        {"home/a%4", nullptr},
        {"home/a%zz", nullptr},
        {"home/a%00b", nullptr},
        {"home/a%0d%0a", nullptr},
        {"home/a%22b", nullptr},
    };
    for (const Case& c : cases) {
        std::string local;
        const bool ok = Brws_UrlPathToLocal(c.urlPath, &local);
        EXPECT_EQ(ok, c.local != nullptr) << c.urlPath;
        // The second test keeps a wrongly accepted path from being compared with a null pointer;
        // the expectation above has already reported it.
        if (ok && c.local != nullptr) {
            EXPECT_EQ(local, c.local) << c.urlPath;
        }
    }
    // A Shift-JIS trail byte 0x5C is not a separator.
    EXPECT_EQ(Brws_LocalToUrlPath("\\home\\\x95\x5c.htm"), "/home/\x95\x5c.htm");
    EXPECT_EQ(Brws_LocalToUrlPath("/home/u/a.htm"), "/home/u/a.htm");
}

TEST_F(LinkTest, WindowInfoAnswers) {
    struct Case {
        std::string answer;
        bool ok;
        std::string url, title;
    };
    // Only the URL is essential: it must be closed by its quote and not be empty. A title that is
    // missing or has no closing quote comes back empty and the answer still counts. Backslash
    // escapes stay in the text as sent, so a quote after a backslash does not end the string.
    const Case cases[] = {
        {"\"http://h/a\",\"Title\"", true, "http://h/a", "Title"},
        {"\"http://h/a\\\"b\",\"Say \\\"hi\\\"\"", true, "http://h/a\\\"b", "Say \\\"hi\\\""},
        {"\"http://h/a\",\"No end", true, "http://h/a", ""},
        {"\"http://h/a\"", true, "http://h/a", ""},
        {"\"http://h/a", false, "", ""},
        {"\"\",\"t\"", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        // Filled with "-" so that an empty title in the result proves the parser cleared it and
        // did not just leave it alone.
        std::string url = "-", title = "-";
        EXPECT_EQ(brws_parse_window_info(c.answer.c_str(), &url, &title), c.ok) << c.answer;
        if (c.ok) {
            EXPECT_EQ(url, c.url) << c.answer;
            EXPECT_EQ(title, c.title) << c.answer;
        }
    }
}

TEST_F(LinkTest, AboutPageLocalNames) {
    const std::string en = "<B>Local cache file:</B></TD><TD>";
    const std::string ja =
        "<B>\xdb\xb0\xb6\xd9 \xb7\xac\xaf\xbc\xad \xcc\xa7\xb2\xd9:</B></TD><TD>";
    struct Case {
        std::string page, name;
    };
    // The name runs from the marker to the next "</TD>"; without that end there is none. With both
    // markers on the page the first one in it gives the name, x.htm here. The words for "none" in
    // both languages count as no name.
    const Case cases[] = {
        {"<TR><TD>" + en + "M0A1B2C3.htm</TD></TR>", "M0A1B2C3.htm"},
        {"<TR><TD>" + ja + "x.htm</TD>" + en + "y.htm</TD>", "x.htm"},
        {en + "none</TD>", ""},
        {ja + "\x82\xc8\x82\xb5</TD>", ""},  // "なし"
        {en + "no end", ""},
        {"no marker</TD>", ""},
        // The name is only read here; the fetch confines it to the cache folder.
        {en + "../../etc/passwd</TD>", "../../etc/passwd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brws_about_local_name(c.page), c.name) << c.page;
}

TEST_F(LinkTest, CachePageEntries) {
    const std::string url = "<tt>URL: </tt><A HREF=";
    const std::string local = "<tt>Local: </tt>";
    // An entry: the URL line, `gap` lines, then the local-file line.
    auto entry = [&](const std::string& href, int gap, const std::string& file) {
        // The HREF is "x" while the link's text holds the address, so a parser that took the
        // attribute would return the wrong URL. CRLF ends this line and plain LF the others, so
        // both line ends are covered.
        std::string lines = url + "\"x\">" + href + "</A><BR>\r\n";
        // With `gap` 2 the local-file line is the third after the URL line, where the parser looks
        // for it; with 1 it comes a line early.
        for (int i = 0; i < gap; ++i)
            lines += "<tt>field</tt>\n";
        return lines + local + file + "<BR>\n";
    };
    const std::string page =
        entry("http://h/a.html", 2, "a.htm") + entry("http://h/pic.gif", 2, "b.gif") +
        entry("http://h/dir/", 1, "early") + entry("http://h/T.TXT", 2, "t.txt");
    const auto entries = brws_parse_cache_page(page, url, local);
    // Asserted, because the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);  // the picture is no page; the third line is not the file
    EXPECT_EQ(entries[0].url, "http://h/a.html");
    EXPECT_EQ(entries[0].file, "a.htm");
    EXPECT_EQ(entries[1].url, "http://h/T.TXT");
    EXPECT_EQ(entries[1].file, "t.txt");
}

TEST_F(LinkTest, HttpFetches) {
    TempDir dir;
    struct Case {
        const char* path;
        int result;
        std::string body;  // when the fetch succeeds
    };
    // A redirect works only with a full http address: the relative and the ftp one fail.
    const Case cases[] = {
        {"/page", 1, kBinaryPage},  // the NUL and CRLF kept
        {"/moved", 1, kBinaryPage}, {"/lower", 1, kBinaryPage},
        {"/relative", 0, ""},       {"/ftp", 0, ""},
        {"/twice", 0, ""},                                // only one redirect is followed
        {"/nowhere", 0, ""},        {"/missing", 0, ""},  // an error page is not saved as the page
        {"/broken", 0, ""},
    };
    for (const Case& c : cases) {
        // The +1 drops the slash, which would otherwise be part of the file name.
        const std::string file = dir.file(std::string(c.path + 1) + ".htm");
        EXPECT_EQ(Brws_HttpGet(Url(c.path).c_str(), file.c_str()), c.result) << c.path;
        if (c.result == 1) {
            EXPECT_EQ(read_file(file), c.body) << c.path;
        } else {
            // A failed fetch must not leave even an empty file, which a caller could take for a
            // page.
            EXPECT_FALSE(std::ifstream(file).good()) << c.path;
        }
    }
}

// The scripted answers are used up in order, one for each dialog: the first logs in, the second
// cancels.
TEST_F(LinkTest, UnauthorisedFetchAsksOnce) {
    TempDir dir;
    TestResponder responder;
    responder.ScriptDialog([](HWND d, UINT) {
        ControlType(GetDlgItem(d, IDC_AUTH_USER), "user");
        ControlType(GetDlgItem(d, IDC_AUTH_PASSWORD), "pw");
        ControlClick(GetDlgItem(d, IDOK));
    });
    responder.ScriptDialog([](HWND d, UINT) { ControlClick(GetDlgItem(d, IDCANCEL)); });
    // The first request gets the 401; the name and password typed in the dialog then go out as
    // Basic credentials and bring "granted".
    EXPECT_EQ(Brws_HttpGet(Url("/secret").c_str(), dir.file("a").c_str()), 1);
    EXPECT_EQ(read_file(dir.file("a")), "granted");
    // The login is not carried over: this fetch asks anew, and Cancel ends it with no file
    // written.
    EXPECT_EQ(Brws_HttpGet(Url("/secret").c_str(), dir.file("b").c_str()), 0);
    EXPECT_FALSE(std::ifstream(dir.file("b")).good());
    // One dialog for each of the two fetches, so neither asked twice.
    EXPECT_EQ(responder.dialogs().size(), 2u);
}

// The last argument of Brws_FetchSource decides the road: 1 allows only the cache, 0 also HTTP.
// The same URL is tried with 1, 0 and 1, so the middle call is what fills the cache for the last.
TEST_F(LinkTest, IeFetchUsesTheUrlCacheBeforeHttp) {
    TempDir dir;
    TestBoxResponder boxes;
    const std::string url = Url("/page?cached");
    // Not cached and no HTTP: no source, without a message.
    EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("0").c_str(), 1), BRWS_UNUSABLE);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("1").c_str(), 0), BRWS_OK);
    EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("2").c_str(), 1), BRWS_OK);
    // Still 1 after three fetches: the first gave up without asking the server and the last was
    // served from the kept copy.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(read_file(dir.file("2")), kBinaryPage);
    EXPECT_TRUE(boxes.boxes().empty());
    // A failed HTTP fetch says so.
    EXPECT_EQ(Brws_FetchSource(Url("/missing").c_str(), dir.file("3").c_str(), 0), BRWS_UNUSABLE);
    // Asserted before the box is indexed; the count also shows that the failure is reported once.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              "\x83\x5c\x81\x5b\x83\x58\x82\xaa\x8e\xe6\x82\xea\x82\xdc"
              "\x82\xb9\x82\xf1");  // "ソースが取れません"
}

TEST_F(LinkTest, KeptPagesStayBounded) {
    TempDir dir;
    // Lies under the profile folder named in SUITE_PROFILE, which all tests of the suite share.
    const std::string kept = home->file("profile") + "/fetched-pages";
    // Fetched only to make the folder exist, since iterating over a missing one would throw.
    ASSERT_EQ(Brws_HttpGet(Url("/page?first").c_str(), dir.file("a").c_str()), 1);
    // Clears what this fetch and earlier tests kept, so the count at the end is exact.
    for (const auto& e : std::filesystem::directory_iterator(kept))
        std::filesystem::remove(e.path());
    // An hour back, so that even old249, 249 seconds newer than old0, is still older than the page
    // fetched below.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < 250; ++i) {
        const std::string name = kept + "/old" + std::to_string(i) + ".htm";
        std::ofstream(name) << i;
        // Times a second apart give the files a definite age order, whatever order the folder
        // lists them in.
        std::filesystem::last_write_time(name, old + std::chrono::seconds(i));
    }
    ASSERT_EQ(Brws_HttpGet(Url("/page?bounded").c_str(), dir.file("a").c_str()), 1);
    size_t count = 0;
    for (const auto& e : std::filesystem::directory_iterator(kept))
        count += e.is_regular_file();
    EXPECT_EQ(count, 200u);  // the newest 199 and the page just kept
    // The edge of what is dropped: 250 old files and the new page make 251, so the 51 oldest, old0
    // to old50, go and old51 is the oldest left.
    EXPECT_FALSE(std::filesystem::exists(kept + "/old50.htm"));
    EXPECT_TRUE(std::filesystem::exists(kept + "/old51.htm"));
}

TEST_F(LinkTest, UnsafeUrlsAreRefusedBeforeAnyRequest) {
    TempDir dir;
    TestBoxResponder boxes;
    const std::string base = Url("/page");
    // A quote would end the quoted item sent to the browser, and a line break would start a header
    // of its own in an HTTP request. The other rows hold control bytes, among them 0x7F; the last
    // shows that local file URLs pass the same check.
    const std::string urls[] = {base + "\",\"/tmp/x", base + "\r\nHost: evil", base + "\nx",
                                base + "%00x\x02",    base + "\x01",           base + "\x7f",
                                "file:///tmp/a\"b"};
    for (int kind : {BK_NETSCAPE, BK_IE})
        for (const std::string& url : urls) {
            // Only the kind is set, no browser is linked: the refusal has to come before either
            // road is taken.
            g_browserLink.kind = kind;
            EXPECT_EQ(Brws_FetchSource(url.c_str(), dir.file("x").c_str(), 0), BRWS_UNUSABLE)
                << url;
        }
    // Checked after both kinds have tried all the URLs, so a single request from one of them would
    // show.
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(std::ifstream(dir.file("x")).good());
}

TEST_F(LinkTest, LocalFileUrls) {
    TempDir dir;
    std::ofstream(dir.file("src file.htm"), std::ios::binary) << kBinaryPage;
    struct Case {
        int browser;
        std::string url;
        int result;
    };
    const Case cases[] = {
        // Without a host the file is copied, whatever the browser.
        {BK_NONE, "file://" + dir.path() + "/src%20file.htm", BRWS_OK},
        {BK_NETSCAPE, "file:" + dir.path() + "/src%20file.htm", BRWS_OK},
        {BK_IE, "file://" + dir.path() + "/missing.htm", BRWS_UNUSABLE},
        // With a host there is no local copy: with no browser, no source.
        {BK_NONE, "file://server" + dir.path() + "/src%20file.htm", BRWS_UNUSABLE},
    };
    for (const Case& c : cases) {
        g_browserLink.kind = c.browser;
        // Otherwise the copy from an earlier row could pass for the result of a later one.
        std::remove(dir.file("out.htm").c_str());
        EXPECT_EQ(Brws_FetchSource(c.url.c_str(), dir.file("out.htm").c_str(), 1), c.result)
            << c.url;
        EXPECT_EQ(read_file(dir.file("out.htm")), c.result == BRWS_OK ? kBinaryPage : "") << c.url;
    }
}

TEST_F(LinkTest, LaunchStartsTheProgramOrWarns) {
    TempDir dir;
    TestBoxResponder boxes;
    // A name a shell would split: the program gets it as its whole argv[0].
    const std::string program = dir.file("my browser;x");
    // Writes its argument count and its own path to "started" beside itself. "0:" and the full
    // path show that neither the blank nor the semicolon split the name.
    std::ofstream(program) << "#!/bin/sh\necho \"$#:$0\" > \"$(dirname \"$0\")/started\"\n";
    // Without the execute bit the launch itself would fail.
    chmod(program.c_str(), 0700);
    g_browserLink.programPath = program;
    EXPECT_EQ(Brws_Launch(), 1);
    std::string started;
    // The program runs on its own after Brws_Launch returns, so its file is polled for, up to 1000
    // times 10 ms, about ten seconds. The shell creates the file before it fills it; an empty read
    // therefore means "not yet".
    for (int i = 0; i < 1000 && started.empty(); ++i, usleep(10000))
        started = read_file(dir.file("started"));
    EXPECT_EQ(started, "0:" + program + "\n");
    EXPECT_TRUE(boxes.boxes().empty());

    g_browserLink.programPath = "/nonexistent/browser";
    EXPECT_EQ(Brws_Launch(), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              "/nonexistent/browser\x82\xaa\x8b\x4e\x93\xae\x82\xc5\x82\xab"
              "\x82\xdc\x82\xb9\x82\xf1 2");
}

// A browser of the test's own in this process, answering as a hostile or
// broken one would: "about:" pages naming files outside the cache folder,
// answers longer than the link keeps, and a browser that never quits.
class FakeBrowserTest : public LinkTest {
protected:
    // Answers connects, pokes and requests from the static members, since a DDE callback gets no
    // object. Tests steer it by setting aboutPage or windowInfo before they call the link. What it
    // returns depends on the type: a yes or no for a connect, an acknowledge flag for a poke, a
    // data handle for a request.
    static HDDEDATA Callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA, ULONG_PTR,
                             ULONG_PTR) {
        char t[64] = {}, i[512] = {};
        DdeQueryString(peer, topic, t, sizeof t, CP_WINANSI);
        DdeQueryString(peer, item, i, sizeof i, CP_WINANSI);
        if (type == XTYP_CONNECT)
            return reinterpret_cast<HDDEDATA>(std::strncmp(t, "WWW_", 4) == 0);
        // Pokes are acknowledged and counted but nothing is done about them, which is how this
        // browser ignores a request to quit.
        if (type == XTYP_POKE) {
            ++pokes;
            return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
        }
        if (type != XTYP_REQUEST)
            return nullptr;
        // The constructor stops at the first NUL and keeps one byte; resize pads it with zeros to
        // the four bytes of a little-endian 1, the answer to requests other than window
        // information.
        std::string answer = "\1\0\0\0";
        answer.resize(4);
        if (std::strcmp(t, "WWW_GetWindowInfo") == 0) {
            answer = windowInfo;
        } else if (std::strcmp(t, "WWW_OpenURL") == 0) {
            // "about:URL","file",... : the page goes into the file.
            const std::string s = i;
            // Skips the three characters between the two quoted strings. In "about:u","/t/f" the
            // separator is found at 8, so the file name starts at 11 and runs to the next quote.
            const size_t fileAt = s.find("\",\"") + 3;
            const std::string file = s.substr(fileAt, s.find('"', fileAt) - fileAt);
            std::ofstream(file, std::ios::binary) << aboutPage;
        }
        // The +1 sends the terminating NUL along, as CF_TEXT data requires.
        return DdeCreateDataHandle(peer, reinterpret_cast<const BYTE*>(answer.data()),
                                   static_cast<DWORD>(answer.size() + 1), 0, nullptr, CF_TEXT, 0);
    }
    void SetUp() override {
        LinkTest::SetUp();
        app = std::make_unique<CWinApp>("CompaVerbant/ej");
        app->SetRegistryKey("CompaVerbant");
        pokes = 0;
    }
    // The link lets go first, while the fake browser can still answer; then the DDE instance ends,
    // and the application goes last.
    void TearDown() override {
        Brws_Unlink();
        if (peer != 0)
            DdeUninitialize(peer);
        // DdeInitialize takes a nonzero id as an existing instance to change, so the next test has
        // to start from 0.
        peer = 0;
        app.reset();
    }
    // Serves `service` and links the browser kind to it.
    void Serve(const char* service, int kind) {
        // The service is registered before Brws_Link is called, so the link finds a running
        // browser and need not start one; justStarted staying 0 confirms it. The link's state is
        // reset here, so a test sets its own fields after this call.
        ASSERT_EQ(DdeInitialize(&peer, Callback, APPCMD_FILTERINITS, 0), DMLERR_NO_ERROR);
        ASSERT_NE(DdeNameService(peer, DdeCreateStringHandle(peer, service, CP_WINANSI), nullptr,
                                 DNS_REGISTER),
                  nullptr);
        g_browserLink = BrowserLinkState{};
        ASSERT_EQ(Brws_Link(kind, nullptr, 5, 1), 1);
        ASSERT_EQ(g_browserLink.justStarted, 0);
    }

    std::unique_ptr<CWinApp> app;
    static DWORD peer;
    static int pokes;
    static std::string aboutPage, windowInfo;
};
DWORD FakeBrowserTest::peer = 0;
int FakeBrowserTest::pokes = 0;
std::string FakeBrowserTest::aboutPage, FakeBrowserTest::windowInfo;

TEST_F(FakeBrowserTest, CacheNamesStayInTheCacheFolder) {
    TempDir dir;
    const std::string cache = dir.file("cache");
    mkdir(cache.c_str(), 0700);
    std::ofstream(cache + "/page.htm") << "cached page";
    std::ofstream(dir.file("secret.htm")) << "secret";
    HKEY key = nullptr;
    // Names the test's folder as Netscape's cache, and does so before the link is made.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Netscape\\Netscape Navigator\\Cache", 0,
                             nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "Cache Dir", 0, REG_SZ, reinterpret_cast<const BYTE*>(cache.c_str()),
                  static_cast<DWORD>(cache.size() + 1));
    RegCloseKey(key);
    Serve("Netscape", BK_NETSCAPE);
    struct Case {
        std::string name;
        int result;
    };
    // secret.htm exists and can be read, so its refusal comes from where it lies, not from a
    // missing file. "none" is the page's way of saying there is no copy.
    const Case cases[] = {
        {"page.htm", BRWS_OK},
        {"../../etc/passwd", BRWS_UNUSABLE},
        {dir.file("secret.htm"), BRWS_UNUSABLE},
        {"none", BRWS_UNUSABLE},
    };
    for (const Case& c : cases) {
        aboutPage = "<TR><TD><B>Local cache file:</B></TD><TD>" + c.name + "</TD></TR>";
        const std::string out = dir.file("out.htm");
        std::remove(out.c_str());
        // No save through the browser: only its cache is asked.
        EXPECT_EQ(Brws_FetchSource(Url("/page").c_str(), out.c_str(), 1), c.result) << c.name;
        EXPECT_EQ(read_file(out), c.result == BRWS_OK ? "cached page" : "") << c.name;
    }
}

TEST_F(FakeBrowserTest, WindowInformationThatDoesNotFit) {
    Serve("Netscape", BK_NETSCAPE);
    struct Case {
        std::string answer;
        bool ok;
    };
    const std::string url1023 = "http://h/" + std::string(1014, 'a');
    const Case cases[] = {
        {"\"" + url1023 + "\",\"Title\"", true},
        {"\"" + url1023 + "b\",\"Title\"", false},
        // Longer than the transfer buffer: cut there, no closing quote.
        {"\"http://h/" + std::string(3000, 'a') + "\",\"Title\"", false},
    };
    for (const Case& c : cases) {
        windowInfo = c.answer;
        char url[1024], title[512];
        EXPECT_EQ(
            Brws_GetWindowInfo(url, sizeof url, title, sizeof title, kBrwsLastWindow) != nullptr,
            c.ok)
            << c.answer.size();
        if (c.ok) {
            EXPECT_EQ(std::string(url), url1023);
            EXPECT_EQ(std::string(title), "Title");
        }
    }
}

TEST_F(FakeBrowserTest, RelinkTakesTheSettingsPathOfTheKind) {
    Serve("IEXPLORE", BK_IE);
    BrowserGroup settings;
    // Both paths are filled in, so the check below shows that the one belonging to the kind was
    // chosen.
    settings.netscapePath = "/opt/netscape";
    settings.iePath = "/opt/iexplore";
    settings.kind = BK_IE;
    EXPECT_EQ(Brws_Relink(settings), 1);
    EXPECT_EQ(g_browserLink.programPath, "/opt/iexplore");
    settings.kind = BK_NONE;
    // Relinking to no browser reports 0 and leaves the existing link's kind as it was.
    EXPECT_EQ(Brws_Relink(settings), 0);
    EXPECT_EQ(g_browserLink.kind, BK_IE);
}

TEST_F(FakeBrowserTest, ExitOfABrowserThatNeverQuitsEnds) {
    app->WriteProfileInt("SYSTEM", "IE3EndWaitCnt", 2);
    Serve("IEXPLORE", BK_IE);
    Brws_Exit();
    // The exact count shows that asking has an end: with a wait count of 2, Brws_Exit gives up
    // after 50 pokes and returns.
    EXPECT_EQ(pokes, 50);
    // The service is still registered and answering, so giving up must not be reported as the
    // browser having quit.
    EXPECT_EQ(Brws_IsRunning(), 1);
    // Without a wait count the browser is not asked at all.
    app->WriteProfileInt("SYSTEM", "IE3EndWaitCnt", 0);
    // Cleared so that only pokes from the second exit are counted.
    pokes = 0;
    Brws_Exit();
    EXPECT_EQ(pokes, 0);
}

}  // namespace
