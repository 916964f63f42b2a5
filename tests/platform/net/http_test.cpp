// The HTTP client against a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "loopback_server.h"
#include "platform/net/auth_dialog.h"
#include "platform/net/http.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"

namespace {

// The length is counted from the body itself, so a body with a NUL inside keeps its true size.
// Each line in `headers` must end with CRLF, because the Content-Length line follows it directly.
std::string response(const std::string& status, const std::string& headers,
                     const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Takes what lies between the first two spaces of the request line: in "GET /len HTTP/1.1" they
// are at 3 and 8, so 8 - 3 - 1 = 4 characters from position 4 give "/len".
std::string path_of(const std::string& head) {
    const size_t sp = head.find(' ');
    return head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
}

// The test site: one answer per path.
std::string site(const std::string& head) {
    const std::string path = path_of(head);
    if (path == "/len")
        return response("200 OK", "", "hello");
    if (path == "/chunked")
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: "
               "chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n";
    if (path == "/moved")
        return response("302 Found", "Location: http://127.0.0.1/len\r\n", "gone");
    // The explicit length 4 is needed: built from the bare literal, the string would end at the
    // NUL.
    if (path == "/nul")
        return response("200 OK", "", std::string("a\0b\n", 4));
    if (path == "/missing")
        return response("404 Not Found", "", "no such page");
    if (path == "/big")
        return response("200 OK", "", std::string(2000, 'x'));
    // Two chunks of hex 3e8, which is 1000 bytes each. No Content-Length announces the 2000 bytes,
    // so a limit can only be noticed while the chunks come in.
    if (path == "/bigchunked")
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string("3e8\r\n") +
               std::string(1000, 'y') + "\r\n3e8\r\n" + std::string(1000, 'y') + "\r\n0\r\n\r\n";
    if (path == "/secret") {
        if (head.find("Authorization: Basic dXNlcjpwdw==") != std::string::npos)  // user:pw
            return response("200 OK", "", "granted");
        // The realm named here is the text the dialog must show in IDC_AUTH_REALM.
        return response("401 Unauthorized", "WWW-Authenticate: Basic realm=\"test\"\r\n", "denied");
    }
    if (path.rfind("http://", 0) == 0)  // the absolute form a proxy gets
        return response("200 OK", "", "proxied " + path);
    return response("400 Bad Request", "", "");
}

// Reads to the end of the body, where Read gives 0. The buffer of 7 bytes is smaller than most
// bodies here, so "no such page" with its 12 bytes needs at least two reads that join without
// loss. Appending by count keeps NULs.
std::string body_of(CHttpFile* file) {
    std::string body;
    char buffer[7];
    UINT n;
    while ((n = file->Read(buffer, sizeof buffer)) > 0)
        body.append(buffer, n);
    return body;
}

// Gives each test a running site and holds the latest connection and request. Members are
// destroyed in reverse order, so request and connection go before the server, whose destructor
// waits for its session threads to finish.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() : server(http_session(site)) {}

    // GETs `path` from the test server; the request stays for the checks.
    CHttpFile* Get(CInternetSession& session, const char* path) {
        connection.reset(session.GetHttpConnection("127.0.0.1", server.port()));
        // Without INTERNET_FLAG_NO_AUTO_REDIRECT the client could follow the Location of /moved,
        // and the test would not see the 302 itself. The fixture owns the request, so the returned
        // pointer holds only until the next Get.
        request.reset(connection->OpenRequest(
            CHttpConnection::HTTP_VERB_GET, path, nullptr, 1, nullptr, nullptr,
            INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_AUTO_REDIRECT));
        return request.get();
    }

    LoopbackServer server;
    std::unique_ptr<CHttpConnection> connection;
    std::unique_ptr<CHttpFile> request;
};

TEST_F(HttpTest, AnswersKeepStatusHeadersAndBody) {
    struct Case {
        const char* path;
        DWORD status;
        std::string body;
        const char* header;  // a line the raw headers hold
    };
    // The CRLF in front of Location in the /moved row proves that the header starts a line of its
    // own. The /chunked row expects the body joined from "hel" and "lo" with the chunk sizes
    // removed.
    const Case cases[] = {
        {"/len", 200, "hello", "Content-Length: 5\r\n"},
        {"/chunked", 200, "hello", "Transfer-Encoding: chunked\r\n"},
        {"/moved", 302, "gone", "\r\nLocation: http://127.0.0.1/len\r\n"},
        {"/nul", 200, std::string("a\0b\n", 4), "HTTP/1.1 200 OK\r\n"},
        {"/missing", 404, "no such page", "HTTP/1.1 404 Not Found\r\n"},
    };
    CInternetSession session("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CHttpFile* file = Get(session, c.path);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(file->SendRequest());
        DWORD status = 0;
        EXPECT_TRUE(file->QueryInfoStatusCode(status));
        EXPECT_EQ(status, c.status);
        std::string headers;
        EXPECT_TRUE(file->QueryInfo(HTTP_QUERY_RAW_HEADERS_CRLF, headers));
        EXPECT_NE(headers.find(c.header), std::string::npos) << headers;
        // The raw headers keep the blank line that closes the head, so their last four characters
        // are two CRLF pairs.
        EXPECT_EQ(headers.substr(headers.size() - 4), "\r\n\r\n");
        EXPECT_EQ(body_of(file), c.body);
    }
}

// A line ends at the newline, not at the NUL, so one call must deliver all four bytes. They are
// compared by explicit length, since a C string comparison would stop after "a". At the end of the
// body the call fails and leaves an empty line.
TEST_F(HttpTest, ReadStringGivesLinesAndKeepsTheNul) {
    CInternetSession session("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
    CHttpFile* file = Get(session, "/nul");
    ASSERT_TRUE(file->SendRequest());
    char line[16];
    ASSERT_TRUE(file->ReadString(line, sizeof line));
    EXPECT_EQ(std::string(line, 4), std::string("a\0b\n", 4));
    EXPECT_FALSE(file->ReadString(line, sizeof line));
    EXPECT_EQ(line[0], '\0');
}

TEST_F(HttpTest, BodyOverTheLimitIsRefused) {
    CInternetSession session("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
    // 1500 lies between the parts of both bodies: /big announces 2000 at once, while /bigchunked
    // passes the limit only in its second chunk, at 1000 + 1000.
    session.SetMaxBodySize(1500);
    for (const char* path : {"/big", "/bigchunked"}) {
        SCOPED_TRACE(path);
        CHttpFile* file = Get(session, path);
        EXPECT_FALSE(file->SendRequest());
        EXPECT_EQ(file->GetLastError(), ERROR_INTERNET_BODY_TOO_LARGE);
        char c;
        // A refused body must not be readable in part either.
        EXPECT_EQ(file->Read(&c, 1), 0u);
    }
    // The limit is inclusive: 2000 bytes pass under a limit of 2000. It also shows that a new
    // limit applies to a session already in use.
    session.SetMaxBodySize(2000);
    EXPECT_TRUE(Get(session, "/big")->SendRequest());
}

// The path under test is send, get a 401, ask through ErrorDlg, then send the same request again
// if the dialog says so. The dialog does not judge the name: "someone" also gets
// ERROR_INTERNET_FORCE_RETRY, and it is the server that refuses a second time.
TEST_F(HttpTest, UnauthorisedIsRetriedWithTheDialogsAnswer) {
    struct Case {
        const char* user;  // null: the person cancels; "": OK without a name
        DWORD answer;
        DWORD status;
        const char* body;
    };
    const Case cases[] = {
        {"user", ERROR_INTERNET_FORCE_RETRY, 200, "granted"},
        {"someone", ERROR_INTERNET_FORCE_RETRY, 401, "denied"},
        {nullptr, ERROR_CANCELLED, 401, "denied"},
        {"", ERROR_CANCELLED, 401, "denied"},
    };
    CInternetSession session("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
    TestResponder responder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user ? c.user : "cancel");
        // The script must be in place before ErrorDlg is called, because it acts while that call
        // has the dialog open. It refers to `c`, which is still alive then.
        responder.ScriptDialog([&](HWND d, UINT id) {
            EXPECT_EQ(id, kAuthDialogTemplateId);
            EXPECT_EQ(GetDlgItemString(d, IDC_AUTH_SITE), "127.0.0.1");
            EXPECT_EQ(GetDlgItemString(d, IDC_AUTH_REALM), "test");
            // The password is never drawn as typed.
            HWND password = GetDlgItem(d, IDC_AUTH_PASSWORD);
            EXPECT_NE(GetWindowLong(password, GWL_STYLE) & ES_PASSWORD, 0);
            if (c.user == nullptr) {
                ControlClick(GetDlgItem(d, IDCANCEL));
                return;
            }
            ControlType(GetDlgItem(d, IDC_AUTH_USER), c.user);
            ControlType(password, "pw");
            ControlClick(GetDlgItem(d, IDOK));
        });
        CHttpFile* file = Get(session, "/secret");
        ASSERT_TRUE(file->SendRequest());
        DWORD status = 0;
        file->QueryInfoStatusCode(status);
        // Holds for every row, so the name accepted in the first row must not be sent unasked with
        // later requests of the same session.
        ASSERT_EQ(status, 401u);
        const DWORD answer = ErrorDlg(
            nullptr, ERROR_INTERNET_INCORRECT_PASSWORD,
            FLAGS_ERROR_UI_FLAGS_GENERATE_DATA | FLAGS_ERROR_UI_FLAGS_CHANGE_OPTIONS, file);
        EXPECT_EQ(answer, c.answer);
        // After a retry, status and body are those of the second answer. After a cancel, the body
        // of the first 401 must still be there to read.
        if (answer == ERROR_INTERNET_FORCE_RETRY) {
            ASSERT_TRUE(file->SendRequest());
            file->QueryInfoStatusCode(status);
        }
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(body_of(file), c.body);
    }
    EXPECT_EQ(responder.dialogs().size(), std::size(cases));
    // Nobody there: the dialog takes its default button with no name typed.
    CHttpFile* file = Get(session, "/secret");
    ASSERT_TRUE(file->SendRequest());
    EXPECT_EQ(ErrorDlg(nullptr, ERROR_INTERNET_INCORRECT_PASSWORD,
                       FLAGS_ERROR_UI_FLAGS_GENERATE_DATA, file),
              ERROR_CANCELLED);
    // Another error, or no data to generate: nothing is asked.
    EXPECT_EQ(ErrorDlg(nullptr, ERROR_INTERNET_TIMEOUT, FLAGS_ERROR_UI_FLAGS_GENERATE_DATA, file),
              ERROR_CANCELLED);
    EXPECT_EQ(ErrorDlg(nullptr, ERROR_INTERNET_INCORRECT_PASSWORD, 0, file), ERROR_CANCELLED);
    // Just one more dialog than before: the last two ErrorDlg calls opened none.
    EXPECT_EQ(responder.dialogs().size(), std::size(cases) + 1);
}

TEST_F(HttpTest, ProxyComesFromTheConfigurationOrTheEnvironment) {
    const std::string proxy = "127.0.0.1:" + std::to_string(server.port());
    // The site answers "proxied" and the path only when the request line holds an absolute URL, so
    // the result proves both that the proxy was used and which form it was sent. Port 80 is left
    // out of that URL.
    auto fetch = [](CInternetSession& session) {
        // The name never resolves: only a proxy can answer.
        std::unique_ptr<CHttpConnection> c(session.GetHttpConnection("site.invalid", 80));
        std::unique_ptr<CHttpFile> f(c->OpenRequest(CHttpConnection::HTTP_VERB_GET, "/page"));
        return f->SendRequest() ? body_of(f.get()) : "failed";
    };
    {
        http_set_configured_proxy(proxy);
        CInternetSession session("Pagelark");
        EXPECT_EQ(fetch(session), "proxied http://site.invalid/page");
        // The setting outlives the session, so it is reset here; otherwise the next block could
        // succeed without reading the environment.
        http_set_configured_proxy("");
    }
    {
        setenv("http_proxy", ("http://" + proxy).c_str(), 1);
        CInternetSession preconfigured("Pagelark");
        EXPECT_EQ(fetch(preconfigured), "proxied http://site.invalid/page");
        // INTERNET_OPEN_TYPE_DIRECT must ignore http_proxy even while it is set, which leaves only
        // the name that cannot be resolved.
        CInternetSession direct("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
        EXPECT_EQ(fetch(direct), "failed");
        // Removed before the last case, so that the answer there can come only from the proxy
        // named in the constructor.
        unsetenv("http_proxy");
    }
    CInternetSession named("Pagelark", 1, INTERNET_OPEN_TYPE_PROXY, proxy.c_str());
    EXPECT_EQ(fetch(named), "proxied http://site.invalid/page");
}

TEST(HttpFailures, DeadOrSilentServersFailWithTheirReason) {
    CInternetSession session("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
    // Keeps the silent case short: 300 ms is well below the 5 s that the server's own read waits.
    session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, 300);
    int deadPort;
    {
        // Starting and destroying a server yields a port number that was free a moment ago and has
        // no listener now, so connecting to it is refused.
        LoopbackServer gone([](int) {});
        deadPort = gone.port();
    }
    LoopbackServer silent([](int fd) { read_until(fd, "never"); });
    struct Case {
        int port;
        DWORD error;
    };
    for (const Case& c : {Case{deadPort, ERROR_INTERNET_CANNOT_CONNECT},
                          Case{silent.port(), ERROR_INTERNET_TIMEOUT}}) {
        std::unique_ptr<CHttpConnection> conn(
            session.GetHttpConnection("127.0.0.1", static_cast<INTERNET_PORT>(c.port)));
        std::unique_ptr<CHttpFile> file(conn->OpenRequest(CHttpConnection::HTTP_VERB_GET, "/"));
        EXPECT_FALSE(file->SendRequest());
        EXPECT_EQ(file->GetLastError(), c.error);
        DWORD status = 1;
        // With no answer received there is no status to give, so the query itself must fail.
        EXPECT_FALSE(file->QueryInfoStatusCode(status));
    }
}

// The checks happen when the objects are made, before anything is sent, so no server has to listen
// on port 80. A server name may not be empty or hold a line break, slash, space or user part; an
// object may not hold a line break, quote, space or control byte.
TEST(HttpRequests, UnsafeNamesAndObjectsAreRefused) {
    CInternetSession session("Pagelark");
    for (const char* server : {"", "a\r\nb", "host/x", "a b", "user@host"})
        EXPECT_EQ(session.GetHttpConnection(server, 80), nullptr) << server;
    std::unique_ptr<CHttpConnection> conn(session.GetHttpConnection("127.0.0.1", 80));
    for (const std::string& object : {std::string("/a\r\nHost: x"), std::string("/a\"b"),
                                      std::string("/a b"), std::string("/\x01")})
        EXPECT_EQ(conn->OpenRequest(CHttpConnection::HTTP_VERB_GET, object.c_str()), nullptr);
    // The object "/" is acceptable, so it is the POST verb that is refused here.
    EXPECT_EQ(conn->OpenRequest(CHttpConnection::HTTP_VERB_POST, "/"), nullptr);
}

}  // namespace
