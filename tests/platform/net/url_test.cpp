/*
 * Checks by tables of cases how a URL is split into service, server, object and port, and which
 * bytes make a URL unacceptable. Each row is a call of its own that shares no state with the
 * others, so rows can be added or moved freely. A failure names the URL of its row.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/url.h"

namespace {

TEST(AfxParseURL, SplitsServiceServerObjectAndPort) {
    struct Case {
        const char* url;
        BOOL ok;
        DWORD service;
        const char* server;
        const char* object;
        INTERNET_PORT port;
    };
    // The scheme is matched without regard to case, but the server keeps its spelling. A missing
    // path becomes "/", also in front of a query, and user and password are dropped. Without a
    // port the service decides: 80, 443 or 21, and 0 for files. Ports run from 1 to 65535, so 0
    // and 65536 both fail.
    const Case cases[] = {
        {"http://www.example.com/a/b.html", TRUE, AFX_INET_SERVICE_HTTP, "www.example.com",
         "/a/b.html", 80},
        {"HTTP://Host:8080/x?q=1#frag", TRUE, AFX_INET_SERVICE_HTTP, "Host", "/x?q=1#frag", 8080},
        {"http://host", TRUE, AFX_INET_SERVICE_HTTP, "host", "/", 80},
        {"http://host?q", TRUE, AFX_INET_SERVICE_HTTP, "host", "/?q", 80},
        {"http://user:pw@host:81/", TRUE, AFX_INET_SERVICE_HTTP, "host", "/", 81},
        {"https://host/secure", TRUE, AFX_INET_SERVICE_HTTPS, "host", "/secure", 443},
        {"ftp://files/pub", TRUE, AFX_INET_SERVICE_FTP, "files", "/pub", 21},
        {"file:///C|/x/page.htm", TRUE, AFX_INET_SERVICE_FILE, "", "C|/x/page.htm", 0},
        {"file:C:/x", TRUE, AFX_INET_SERVICE_FILE, "", "C:/x", 0},
        {"http:/host/x", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"http://host:0/", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"http://host:65536/", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"http://host:8x/", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"http:///x", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"mailto:a@b", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"http://host/a\"b", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
        {"http://host/a\r\nb", FALSE, AFX_INET_SERVICE_UNK, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The outputs start with values no row expects, so a failed parse must overwrite them too.
        DWORD service = 99;
        std::string server = "old", object = "old";
        INTERNET_PORT port = 7;
        EXPECT_EQ(AfxParseURL(c.url, service, server, object, port), c.ok);
        EXPECT_EQ(service, c.service);
        EXPECT_EQ(server, c.server);
        EXPECT_EQ(object, c.object);
        EXPECT_EQ(port, c.port);
    }
}

TEST(UrlIsSafe, RefusesQuotesAndControlBytes) {
    struct Case {
        std::string url;
        bool safe;
    };
    const Case cases[] = {
        {"http://host/a?b=c#d", true},
        {"file:///C|/\x93\xfa\x96\x7b/a.htm", true},  // Shift-JIS bytes pass
        {"", false},
        {"http://host/\"", false},
        {"http://host/\r", false},
        {"http://host/\n", false},
        {std::string("http://host/\0", 13), false},
        {"http://host/\t", false},
        {"http://host/\x7f", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(url_is_safe(c.url), c.safe) << c.url;
}

}  // namespace
