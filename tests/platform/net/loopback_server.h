// A TCP server on 127.0.0.1 for tests: each connection runs on a thread of
// its own through the test's session function, which reads and writes the
// connection's descriptor with the helpers below.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    using Session = std::function<void(int fd)>;
    explicit LoopbackServer(Session session);
    ~LoopbackServer();
    int port() const { return port_; }
    bool ok() const { return listen_ >= 0; }

private:
    void Accept();
    Session session_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mu_;
    std::vector<std::thread> sessions_;
};

// Reads up to and including `end` (or until the peer closes); at most 64 KiB.
std::string read_until(int fd, const std::string& end);
void write_all(int fd, const std::string& bytes);

// An HTTP server whose answer is the test's function of the request head.
LoopbackServer::Session http_session(std::function<std::string(const std::string& head)> answer);
