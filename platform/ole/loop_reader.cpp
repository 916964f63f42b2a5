#include "platform/ole/loop_reader.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/ipc/spin.h"
#include "platform/status.h"
#include "platform/win/remote.h"

namespace {

// The thread's reader, and its owner. Thread locals end in the reverse order
// of their making: the owner is made after the thread's queue, which thus
// outlives the reader; the plain pointer needs no ending.
thread_local LoopReader* t_reader = nullptr;
thread_local bool t_started = false;

bool has(const std::vector<ConnId>& conns, ConnId conn) {
    return std::find(conns.begin(), conns.end(), conn) != conns.end();
}

}  // namespace

void LoopReader::StartOnThisThread() {
    if (t_started)
        return;
    t_started = true;
    SetQueueWaiter(nullptr);  // makes the thread's queue first
    static thread_local std::unique_ptr<LoopReader> owner;
    auto reader = std::make_unique<LoopReader>();
    if (reader->wake_ < 0)
        return;  // the hub serves the thread's calls through its queue instead
    owner = std::move(reader);
    t_reader = owner.get();
    SetQueueWaiter(t_reader);
}

void LoopReader::ReadWindowsOnThisThread() {
    StartOnThisThread();
    if (t_reader != nullptr && !t_reader->windows_) {
        t_reader->windows_ = true;
        t_reader->seen_ = 0;
    }
}

void LoopReader::WindowFds(std::vector<pollfd>* fds) {
    if (t_reader == nullptr)
        return;
    for (const Claimed& c : t_reader->claimed_)
        if (c.registration == 0)
            fds->push_back(pollfd{c.fd, POLLIN, 0});
}

void LoopReader::NoteTraffic() {
    if (t_reader != nullptr)
        t_reader->traffic_ = true;
}

void LoopReader::ServeWindows(const std::vector<pollfd>& fds, size_t first) {
    if (t_reader == nullptr)
        return;
    static thread_local std::vector<ConnId> ready;
    ready.clear();
    size_t at = first;
    for (const Claimed& c : t_reader->claimed_)
        if (c.registration == 0 && at < fds.size() && fds[at++].revents != 0)
            ready.push_back(c.conn);
    for (ConnId conn : ready)
        t_reader->ReadOne(conn);
}

LoopReader::LoopReader() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

LoopReader::~LoopReader() {
    if (wake_ < 0)
        return;
    SetQueueWaiter(nullptr);
    t_reader = nullptr;
    Leave();  // the thread ends: the hub reads its connections again
    close(wake_);
}

void LoopReader::Wake() {
    const uint64_t one = 1;
    if (write(wake_, &one, sizeof one) < 0) {
        // The counter is set already: the wait ends anyway.
    }
}

void LoopReader::Release(size_t index) {
    Hub::Get().Release(claimed_[index].conn);
    claimed_.erase(claimed_.begin() + static_cast<std::ptrdiff_t>(index));
}

void LoopReader::Leave() {
    seen_ = 0;
    for (size_t i = claimed_.size(); i-- > 0;) {
        if (claimed_[i].conn == reading_)
            leaveAfter_ = true;  // its frame is in use: it goes when the call returns
        else
            Release(i);
    }
}

void LoopReader::ClaimNew() {
    seen_ = loop_generation();  // before the lists: a change after them is seen next time
    seenWindows_ = RemoteConnectionsGeneration();
    static thread_local std::vector<LoopConn> conns;
    loop_connections(&conns);
    if (windows_) {
        static thread_local std::vector<ConnId> windows;
        RemoteConnections(&windows);
        for (ConnId conn : windows)
            conns.push_back(LoopConn{conn, 0});
    }
    std::erase_if(ended_, [&](ConnId conn) {
        return std::none_of(conns.begin(), conns.end(),
                            [conn](const LoopConn& c) { return c.conn == conn; });
    });
    for (const LoopConn& c : conns) {
        const bool mine = std::any_of(claimed_.begin(), claimed_.end(),
                                      [&](const Claimed& m) { return m.conn == c.conn; });
        int fd = -1;
        if (!mine && !has(ended_, c.conn) && Hub::Get().Claim(c.conn, &fd) == ST_OK)
            claimed_.push_back(Claimed{c.conn, c.registration, fd});
    }
}

bool LoopReader::Wait(int timeoutMs, bool own) {
    own = own && !loop_serving();
    if (!own)
        Leave();
    else if (seen_ != loop_generation() ||
             (windows_ && seenWindows_ != RemoteConnectionsGeneration()))
        ClaimNew();
    // Not its own wait: only a connection whose call is running may still
    // be claimed, and it is not read until that call returns.
    fds_.assign(1, pollfd{wake_, POLLIN, 0});
    if (own)
        for (const Claimed& c : claimed_)
            fds_.push_back(pollfd{c.fd, POLLIN, 0});
    ready_.clear();
    // A wait that follows a peer's traffic spins a little first, so that a
    // client's next call or a server's answer finds the thread awake.
    const int spin = own && traffic_ ? ipc_spin_us() : 0;
    traffic_ = false;
    if (poll_spin(fds_.data(), fds_.size(), timeoutMs, spin) <= 0)
        return false;
    if (fds_[0].revents != 0) {
        uint64_t count;
        if (read(wake_, &count, sizeof count) < 0) {
            // Taken already: nothing to clear.
        }
    }
    for (size_t i = 1; i < fds_.size(); ++i)
        if (fds_[i].revents != 0)
            ready_.push_back(claimed_[i - 1].conn);
    traffic_ = !ready_.empty();
    return traffic_;
}

void LoopReader::ReadOne(ConnId conn) {
    auto it = std::find_if(claimed_.begin(), claimed_.end(),
                           [conn](const Claimed& c) { return c.conn == conn; });
    if (it == claimed_.end())
        return;  // given back meanwhile
    const DWORD registration = it->registration;
    // A window connection may be read in a call's wait inside the answer of
    // an object's call: that read's state is put back after it.
    const ConnId outer = reading_;
    const bool outerLeave = leaveAfter_;
    reading_ = conn;
    leaveAfter_ = false;
    const bool ok = Hub::Get().ReadClaimed(conn, [&](const FrameView& frame, bool followed) {
        if (registration == 0)
            RemoteTake(conn, frame);
        else
            loop_take(registration, conn, frame, followed);
    });
    if (registration != 0)
        loop_read_done();
    reading_ = outer;
    if (!ok)
        ended_.push_back(conn);
    if (!ok || leaveAfter_) {
        it = std::find_if(claimed_.begin(), claimed_.end(),
                          [conn](const Claimed& c) { return c.conn == conn; });
        if (it != claimed_.end())
            Release(static_cast<size_t>(it - claimed_.begin()));
    }
    leaveAfter_ = outerLeave;
}

void LoopReader::Serve() {
    // A call may wait for messages in a loop of its own, which takes no
    // sockets but clears ready_: the list being served is kept apart.
    serving_.swap(ready_);
    for (ConnId conn : serving_)
        ReadOne(conn);
    serving_.clear();
}
