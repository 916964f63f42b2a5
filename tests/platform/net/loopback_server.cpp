/*
 * Runs a scripted TCP server inside the test process. The constructor opens a listening socket and
 * starts an accept thread, which gives each connection a thread that runs the session function and
 * then closes the descriptor. The destructor sets the stop flag and joins these threads before
 * closing the listener, so it waits for sessions still running. Sessions talk through blocking
 * read and write helpers, from which the HTTP session is also built.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackServer::LoopbackServer(Session session) : session_(std::move(session)) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(fd, 16) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0)
            close(fd);
        return;
    }
    listen_ = fd;
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    if (acceptor_.joinable())
        acceptor_.join();
    // The acceptor has ended by now, so the list can no longer grow while it is walked.
    for (auto& t : sessions_)
        t.join();
    if (listen_ >= 0)
        close(listen_);
}

void LoopbackServer::Accept() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        // The 50 ms limit lets the loop notice stop_ when no connection comes.
        if (poll(&p, 1, 50) <= 0)
            continue;
        const int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mu_);
        sessions_.emplace_back([this, fd] {
            session_(fd);
            close(fd);
        });
    }
}

std::string read_until(int fd, const std::string& end) {
    std::string got;
    char c;
    while (got.size() < (64u << 10)) {
        pollfd p{fd, POLLIN, 0};
        // Single bytes are read so that nothing after `end` is lost to the next call. 5 s of
        // silence also ends the wait.
        if (poll(&p, 1, 5000) <= 0 || read(fd, &c, 1) != 1)
            break;
        got.push_back(c);
        if (got.size() >= end.size() && got.compare(got.size() - end.size(), end.size(), end) == 0)
            break;
    }
    return got;
}

void write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // process.
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

LoopbackServer::Session http_session(std::function<std::string(const std::string&)> answer) {
    return [answer](int fd) {
        for (;;) {  // keep-alive: one answer per request head until the client closes
            const std::string head = read_until(fd, "\r\n\r\n");
            if (head.empty())
                return;
            write_all(fd, answer(head));
        }
    };
}
