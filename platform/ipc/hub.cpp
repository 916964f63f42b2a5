#include "platform/ipc/hub.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/ipc/endpoint.h"
#include "platform/ipc/spin.h"
#include "platform/status.h"

namespace {

// Bounds on what a peer can make the process hold: connections, how long a
// frame may stay half sent, and the replies waiting for a peer that does
// not read (more than two of the largest frames, or no progress for a
// while, and the connection is closed).
constexpr size_t kMaxConnections = 256;
constexpr uint64_t kPartialFrameMs = 5000;
constexpr uint64_t kStalledWriteMs = 10000;
constexpr size_t kMaxUnsent = 2 * (size_t{kFrameMaxSize} + 9);

struct Listener {
    int fd;
    std::shared_ptr<HubHandlers> handlers;
};

struct Conn {
    int fd;
    std::shared_ptr<HubHandlers> handlers;
    // Held by whoever reads: the hub, or the thread that claimed it. Taken
    // before `writing` and the hub's own lock.
    std::mutex reading;
    std::atomic<bool> claimed{false};  // changed under `reading`
    std::mutex writing;                // guards fd, unsent and writeSince
    std::string unsent;                // replies the peer's socket had no room for
    uint64_t writeSince = 0;           // when unsent last shrank or began
    FrameDecoder decoder;
    Frame frame;  // the frame being handed on; a handler that answers at once leaves its memory
    std::atomic<uint64_t> partialSince{0};  // when the frame being received began, 0 for none
};

// Reads what a connection has, each whole frame taken by `next` (which
// returns as FrameDecoder::Next does); false when it ended or the stream is
// malformed. A frame under way is read on while its bytes keep coming,
// without a poll between the reads; once one is handed on the others wait
// their turn, so a busy peer cannot hold the reader. `reading` held.
template <class Next>
bool read_frames(Conn& c, Next next) {
    int got = 0;
    bool took = false;
    do {
        size_t room = 0;
        char* to = c.decoder.Space(c.decoder.Wanted(), &room);
        if (to == nullptr)
            return false;
        const ssize_t n = recv(c.fd, to, room, MSG_DONTWAIT);
        if (n < 0)
            return errno == EINTR || errno == EAGAIN;
        if (n == 0)
            return false;
        c.decoder.Commit(static_cast<size_t>(n));
        while ((got = next(c.decoder)) > 0)
            took = true;
        // A frame still arriving is timed from the last frame taken.
        if (c.decoder.Pending() == 0)
            c.partialSince = 0;
        else if (c.partialSince == 0 || took)
            c.partialSince = monotonic_ms();
    } while (got == 0 && !took && c.decoder.Pending() != 0);
    return got == 0;
}

}  // namespace

struct Hub::State {
    std::mutex mu;
    std::map<int, Listener> listeners;
    std::map<ConnId, std::shared_ptr<Conn>> conns;
    int nextListener = 1;
    uint64_t generation = 1;  // changes whenever a socket comes or goes
    ConnId nextConn = 1;
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::atomic<bool> expecting{false};  // ExpectTraffic: the next wait spins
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
    std::shared_ptr<Conn> Find(ConnId id);
    // Writes what waits for a connection; false when it must end.
    bool Flush(Conn& c);
    // Whether a connection has held a frame or a reply too long.
    bool Overdue(Conn& c, uint64_t now);
    void Drop(ConnId id);
};

Hub& Hub::Get() {
    static Hub* hub = new Hub();  // never destroyed: its thread runs until exit
    return *hub;
}

Hub::Hub() : state_(new State) {
    ipc_heap_policy();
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
    return Send(conn, frame.kind, frame.id, {frame.body});
}

int Hub::Send(ConnId conn, uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces,
              std::string_view before) {
    FrameGather frame(kind, id, pieces, before);
    return SendGathered(conn, frame);
}

int Hub::SendEncoded(ConnId conn, std::string_view frames) {
    FrameGather frame(frames);
    return SendGathered(conn, frame);
}

int Hub::SendGathered(ConnId conn, FrameGather& frame) {
    std::shared_ptr<Conn> c;
    {
        std::lock_guard lock(state_->mu);
        auto it = state_->conns.find(conn);
        if (it == state_->conns.end())
            return ST_SOCK_CONNECT;
        c = it->second;
    }
    // Never waits for the peer: what its socket cannot take now waits in
    // the connection, and the hub writes it when the peer reads.
    {
        std::lock_guard writing(c->writing);
        if (c->fd < 0)
            return ST_SOCK_CONNECT;
        if (c->unsent.empty()) {
            const ssize_t n = frame.Send(c->fd, MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                shutdown(c->fd, SHUT_RDWR);
                return ST_SOCK_CONNECT;
            }
            if (frame.Left() == 0)
                return ST_OK;
            c->writeSince = monotonic_ms();
        }
        if (c->unsent.size() + frame.Left() > kMaxUnsent) {
            shutdown(c->fd, SHUT_RDWR);  // a peer that does not read is let go
            return ST_SOCK_CONNECT;
        }
        const bool was_empty = c->unsent.empty();
        frame.AppendLeft(&c->unsent);
        if (!was_empty)
            return ST_OK;
    }
    std::lock_guard lock(state_->mu);
    ++state_->generation;  // the hub now waits for room as well
    state_->Wake();
    return ST_OK;
}

void Hub::ExpectTraffic() {
    if (ipc_spin_us() == 0 || state_->expecting.exchange(true))
        return;
    state_->Wake();
}

void Hub::Close(ConnId conn) {
    std::lock_guard lock(state_->mu);
    auto it = state_->conns.find(conn);
    if (it != state_->conns.end())
        shutdown(it->second->fd, SHUT_RDWR);  // the loop sees the end and drops it
}

int Hub::Claim(ConnId conn, int* fd) {
    std::shared_ptr<Conn> c = state_->Find(conn);
    if (c == nullptr)
        return ST_SOCK_CONNECT;
    {
        std::lock_guard reading(c->reading);
        if (c->fd < 0 || c->claimed)  // another thread reads it
            return ST_SOCK_CONNECT;
        c->claimed = true;
        *fd = c->fd;
    }
    std::lock_guard lock(state_->mu);
    ++state_->generation;  // the hub stops waiting for its input
    state_->Wake();
    return ST_OK;
}

bool Hub::ReadClaimed(ConnId conn, const std::function<void(const FrameView&, bool)>& take) {
    std::shared_ptr<Conn> c = state_->Find(conn);
    if (c == nullptr)
        return false;
    std::lock_guard reading(c->reading);
    if (!c->claimed || c->fd < 0)
        return false;
    const bool ok = read_frames(*c, [&](FrameDecoder& d) {
        FrameView v;
        const int got = d.Next(&v);
        if (got > 0)
            take(v, d.Ready());
        return got;
    });
    if (!ok)
        shutdown(c->fd, SHUT_RDWR);  // so the hub, reading it again, ends it
    return ok;
}

void Hub::Release(ConnId conn) {
    std::shared_ptr<Conn> c = state_->Find(conn);
    if (c == nullptr)
        return;
    {
        std::lock_guard reading(c->reading);
        c->claimed = false;
    }
    std::lock_guard lock(state_->mu);
    ++state_->generation;
    state_->Wake();
}

void Hub::State::Accept(const Listener& l) {
    int fd = -1;
    if (endpoint_accept(l.fd, &fd) != ST_OK)
        return;
    ConnId id;
    {
        std::lock_guard lock(mu);
        if (conns.size() >= kMaxConnections) {
            close(fd);
            return;
        }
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
    std::lock_guard reading(c.reading);
    if (c.claimed)
        return true;  // its reader has it now
    if (const auto& view = c.handlers->view)
        return read_frames(c, [&](FrameDecoder& d) {
            FrameView v;
            const int got = d.Next(&v);
            if (got > 0)
                view(id, v);
            return got;
        });
    return read_frames(c, [&](FrameDecoder& d) {
        const int got = d.Next(&c.frame);
        if (got > 0)
            c.handlers->frame(id, std::move(c.frame));
        return got;
    });
}

std::shared_ptr<Conn> Hub::State::Find(ConnId id) {
    std::lock_guard lock(mu);
    auto it = conns.find(id);
    return it != conns.end() ? it->second : nullptr;
}

bool Hub::State::Flush(Conn& c) {
    bool drained;
    {
        std::lock_guard writing(c.writing);
        if (c.fd < 0)
            return false;
        if (c.unsent.empty())
            return true;
        const ssize_t n = send(c.fd, c.unsent.data(), c.unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (n > 0) {
            c.unsent.erase(0, static_cast<size_t>(n));
            c.writeSince = monotonic_ms();
        }
        drained = c.unsent.empty();
        if (drained) {
            std::string().swap(c.unsent);  // the memory goes back
            c.writeSince = 0;
        }
    }
    if (drained) {
        std::lock_guard lock(mu);
        ++generation;
    }
    return true;
}

bool Hub::State::Overdue(Conn& c, uint64_t now) {
    if (c.partialSince != 0 && now - c.partialSince > kPartialFrameMs)
        return true;
    std::lock_guard writing(c.writing);
    return !c.unsent.empty() && now - c.writeSince > kStalledWriteMs;
}

void Hub::State::Drop(ConnId id) {
    std::shared_ptr<Conn> c = Find(id);
    if (c == nullptr)
        return;
    std::unique_lock reading(c->reading);
    if (c->claimed) {
        // Its reader sees the end and gives it back; nothing more is written.
        {
            std::lock_guard writing(c->writing);
            if (c->fd >= 0)
                shutdown(c->fd, SHUT_RDWR);
            std::string().swap(c->unsent);
            c->writeSince = 0;
        }
        reading.unlock();
        std::lock_guard lock(mu);
        ++generation;
        return;
    }
    {
        std::lock_guard lock(mu);
        auto it = conns.find(id);
        if (it == conns.end() || it->second != c)
            return;
        conns.erase(it);
        ++generation;
    }
    {
        std::lock_guard writing(c->writing);
        close(c->fd);
        c->fd = -1;
    }
    reading.unlock();
    if (c->handlers->closed)
        c->handlers->closed(id);
}

void Hub::State::Loop() {
    std::vector<pollfd> fds;
    std::vector<std::pair<int, ConnId>> what;  // listener id or 0, connection id
    uint64_t seen = 0;
    constexpr int kCheckMs = 1000;  // how often held frames and replies are looked at
    uint64_t lastCheck = monotonic_ms();
    // After a peer's traffic the wait spins a little first: its next frame
    // (a client's next call) often follows within microseconds.
    bool busy = false;
    for (;;) {
        bool holding = false;  // some connection holds a partial frame or a reply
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
                    std::lock_guard writing(c->writing);
                    short events = c->unsent.empty() ? POLLIN : POLLIN | POLLOUT;
                    if (c->claimed)
                        events &= ~POLLIN;  // its reader waits for input
                    if (events == 0)
                        continue;
                    fds.push_back(pollfd{c->fd, events, 0});
                    what.push_back({0, cid});
                }
            }
            for (auto& [cid, c] : conns) {
                std::lock_guard writing(c->writing);
                if (c->partialSince != 0 || c->writeSince != 0)
                    holding = true;
            }
        }
        if (poll_spin(fds.data(), fds.size(), holding ? kCheckMs : -1, busy ? ipc_spin_us() : 0) <
            0)
            continue;
        busy = expecting.exchange(false);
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
            const short revents = fds[i].revents;
            busy = true;
            bool ok;
            if (c->claimed)  // only its unsent replies are the hub's
                ok = (revents & POLLOUT) != 0 ? Flush(*c) : (revents & (POLLERR | POLLHUP)) == 0;
            else
                ok = ((revents & POLLOUT) == 0 || Flush(*c)) &&
                     ((revents & ~POLLOUT) == 0 || Read(what[i].second, *c));
            if (!ok)
                Drop(what[i].second);
        }
        const uint64_t now = monotonic_ms();
        if (holding && now - lastCheck >= kCheckMs) {
            lastCheck = now;
            std::vector<ConnId> overdue;
            {
                std::lock_guard lock(mu);
                for (auto& [cid, c] : conns)
                    if (Overdue(*c, now))
                        overdue.push_back(cid);
            }
            for (ConnId cid : overdue)
                Drop(cid);
        }
    }
}
