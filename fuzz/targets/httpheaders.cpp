// HTTP responses as the HTTP client reads them: status line, headers and
// body, served to it from 127.0.0.1 by a server of the target's own.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/target.h"
#include "platform/net/http.h"

namespace {

// Serves `response` to one connection on 127.0.0.1 and closes it; the port,
// or 0.
int serve_once(const std::string& response, std::thread* server) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port stays zero from the initialiser, so bind picks a free one and getsockname then
    // writes it back into addr.
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(fd, 1) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0)
            close(fd);
        return 0;
    }
    *server = std::thread([fd, response] {
        // Waits at most five seconds for the client, so the join in fuzz_read still returns when
        // no connection comes.
        pollfd p{fd, POLLIN, 0};
        const int conn = poll(&p, 1, 5000) == 1 ? accept(fd, nullptr, nullptr) : -1;
        close(fd);
        if (conn < 0)
            return;
        std::string head;
        char c;
        // Takes the request up to its blank line, or until the client stops sending. Closing a
        // socket with unread bytes can reset the connection and lose the response on its way.
        while (head.find("\r\n\r\n") == std::string::npos && read(conn, &c, 1) == 1)
            head.push_back(c);
        // Without MSG_NOSIGNAL, a client that has already hung up would end the whole process with
        // SIGPIPE.
        send(conn, response.data(), response.size(), MSG_NOSIGNAL);
        close(conn);
    });
    return ntohs(addr.sin_port);
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    std::thread server;
    const int port = serve_once(std::string(reinterpret_cast<const char*>(data), size), &server);
    // Port 0 means no thread was started, so there is nothing to join. Past this point the thread
    // must be joined before it is destroyed, or std::terminate runs.
    if (port == 0)
        return false;
    CInternetSession session("Pagelark", 1, INTERNET_OPEN_TYPE_DIRECT);
    session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, 2000);
    session.SetMaxBodySize(1 << 16);
    std::unique_ptr<CHttpConnection> connection(
        session.GetHttpConnection("127.0.0.1", static_cast<INTERNET_PORT>(port)));
    std::unique_ptr<CHttpFile> file(connection->OpenRequest(CHttpConnection::HTTP_VERB_GET, "/"));
    const bool ok = file->SendRequest() != FALSE;
    server.join();
    std::string headers;
    DWORD status = 0;
    if (ok != (file->QueryInfo(HTTP_QUERY_RAW_HEADERS_CRLF, headers) &&
               file->QueryInfoStatusCode(status)))
        __builtin_trap();  // a response has its status and headers, a failure neither
    char line[64];
    size_t body = 0;
    // Counts each line only up to its first NUL, so the sum can fall short of the bytes received
    // but not exceed them.
    while (file->ReadString(line, sizeof line))
        body += std::char_traits<char>::length(line);
    // 65536, the same value as given to SetMaxBodySize above; the two must change together.
    if (body > (1u << 16))
        __builtin_trap();  // never more than the session's limit
    return ok;
}

std::vector<FuzzSeed> fuzz_seeds() {
    // Each row is a name and a whole raw response. The chunked one carries "hel" (3) and "lo" (2),
    // the same "hello" as the first row.
    const char* responses[][2] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n"},
        {"redirect",
         "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n"},
        {"denied",
         "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"r\"\r\n\r\ndenied"},
    };
    std::vector<FuzzSeed> seeds;
    for (auto& r : responses)
        seeds.push_back(
            {r[0], std::vector<uint8_t>(r[1], r[1] + std::char_traits<char>::length(r[1]))});
    return seeds;
}
