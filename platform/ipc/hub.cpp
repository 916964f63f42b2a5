#include "platform/ipc/hub.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ipc/endpoint.h"
#include "platform/status.h"

namespace {

struct Listener {
    int fd;
    std::shared_ptr<HubHandlers> handlers;
};

struct Conn {
    int fd;
    std::shared_ptr<HubHandlers> handlers;
    std::mutex writing;
    FrameDecoder decoder;
};

}  // namespace

struct Hub::State {
    std::mutex mu;
    std::map<int, Listener> listeners;
    std::map<ConnId, std::shared_ptr<Conn>> conns;
    int nextListener = 1;
    uint64_t generation = 1;  // changes whenever a socket comes or goes
    ConnId nextConn = 1;
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::thread thread;

    void Wake() {
        const uint64_t one = 1;
        if (write(wake, &one, sizeof one) < 0) {
            // The counter is already set: the thread wakes anyway.
        }
    }
    void Loop();
    void Accept(const Listener& l);
    // Reads what a connection has; false when it ended.
    bool Read(ConnId id, Conn& c);
    void Drop(ConnId id);
};

Hub& Hub::Get() {
    static Hub* hub = new Hub();  // never destroyed: its thread runs until exit
    return *hub;
}

Hub::Hub() : state_(new State) {
    state_->thread = std::thread([s = state_] { s->Loop(); });
    state_->thread.detach();
}

int Hub::Listen(int fd, HubHandlers handlers, int* id) {
    std::lock_guard lock(state_->mu);
    *id = state_->nextListener++;
    ++state_->generation;
    state_->listeners[*id] = Listener{fd, std::make_shared<HubHandlers>(std::move(handlers))};
    state_->Wake();
    return ST_OK;
}

void Hub::StopListening(int id) {
    std::lock_guard lock(state_->mu);
    auto it = state_->listeners.find(id);
    if (it == state_->listeners.end())
        return;
    close(it->second.fd);
    state_->listeners.erase(it);
    ++state_->generation;
    state_->Wake();
}

int Hub::Send(ConnId conn, const Frame& frame) {
    std::shared_ptr<Conn> c;
    {
        std::lock_guard lock(state_->mu);
        auto it = state_->conns.find(conn);
        if (it == state_->conns.end())
            return ST_SOCK_CONNECT;
        c = it->second;
    }
    std::lock_guard writing(c->writing);
    return fd_write_frame(c->fd, frame);
}

void Hub::Close(ConnId conn) {
    std::lock_guard lock(state_->mu);
    auto it = state_->conns.find(conn);
    if (it != state_->conns.end())
        shutdown(it->second->fd, SHUT_RDWR);  // the loop sees the end and drops it
}

void Hub::State::Accept(const Listener& l) {
    int fd = -1;
    if (endpoint_accept(l.fd, &fd) != ST_OK)
        return;
    ConnId id;
    {
        std::lock_guard lock(mu);
        id = nextConn++;
        auto c = std::make_shared<Conn>();
        c->fd = fd;
        c->handlers = l.handlers;
        conns[id] = c;
        ++generation;
    }
    if (l.handlers->opened)
        l.handlers->opened(id);
}

bool Hub::State::Read(ConnId id, Conn& c) {
    char buf[65536];
    const ssize_t n = recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n < 0)
        return errno == EINTR || errno == EAGAIN;
    if (n == 0)
        return false;
    c.decoder.Feed(buf, static_cast<size_t>(n));
    Frame f;
    int got;
    while ((got = c.decoder.Next(&f)) > 0)
        c.handlers->frame(id, std::move(f));
    return got == 0;
}

void Hub::State::Drop(ConnId id) {
    std::shared_ptr<Conn> c;
    {
        std::lock_guard lock(mu);
        auto it = conns.find(id);
        if (it == conns.end())
            return;
        c = it->second;
        conns.erase(it);
        ++generation;
    }
    {
        std::lock_guard writing(c->writing);
        close(c->fd);
        c->fd = -1;
    }
    if (c->handlers->closed)
        c->handlers->closed(id);
}

void Hub::State::Loop() {
    std::vector<pollfd> fds;
    std::vector<std::pair<int, ConnId>> what;  // listener id or 0, connection id
    uint64_t seen = 0;
    for (;;) {
        {
            std::lock_guard lock(mu);
            if (seen != generation) {
                seen = generation;
                fds.assign(1, pollfd{wake, POLLIN, 0});
                what.assign(1, {0, 0});
                for (auto& [lid, l] : listeners) {
                    fds.push_back(pollfd{l.fd, POLLIN, 0});
                    what.push_back({lid, 0});
                }
                for (auto& [cid, c] : conns) {
                    fds.push_back(pollfd{c->fd, POLLIN, 0});
                    what.push_back({0, cid});
                }
            }
        }
        if (poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents != 0) {
            uint64_t count;
            if (read(wake, &count, sizeof count) < 0) {
                // Nothing to take: another wake-up consumed it.
            }
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents == 0)
                continue;
            if (what[i].first != 0) {
                Listener l;
                {
                    std::lock_guard lock(mu);
                    auto it = listeners.find(what[i].first);
                    if (it == listeners.end())
                        continue;
                    l = it->second;
                }
                Accept(l);
                continue;
            }
            std::shared_ptr<Conn> c;
            {
                std::lock_guard lock(mu);
                auto it = conns.find(what[i].second);
                if (it == conns.end())
                    continue;
                c = it->second;
            }
            if (!Read(what[i].second, *c))
                Drop(what[i].second);
        }
    }
}
