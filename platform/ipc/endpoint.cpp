/*
 * Opens Unix stream sockets between processes of one user and moves frames over them. Connections
 * from endpoint_connect and endpoint_accept are handed out only after endpoint_check_peer has
 * passed. Outgoing frames are laid out by FrameGather and sent in a loop until nothing is left;
 * incoming ones are read by Channel straight into its FrameDecoder. Failures come back as status
 * codes, and after a failed read or write the stream cannot be carried on.
 */
#include "platform/ipc/endpoint.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>

#include "platform/bytes.h"
#include "platform/copy.h"
#include "platform/status.h"

namespace {

// A bound on how long a write may wait for a peer that does not read.
constexpr int kSendTimeoutSec = 10;

bool make_address(const std::string& path, sockaddr_un* addr) {
    *addr = sockaddr_un{};
    addr->sun_family = AF_UNIX;
    // The path must fit together with its terminating zero, hence >=: with Linux's 108-byte
    // sun_path the longest path taken has 107 characters.
    if (path.size() >= sizeof addr->sun_path)
        return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

int new_socket() {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
        timeval tv{kSendTimeoutSec, 0};
        // A send blocked for longer than this fails with EAGAIN, which the write loops below
        // report as ST_SOCK_CONNECT instead of trying again.
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    }
    return fd;
}

}  // namespace

bool peer_allowed(uid_t peer, uid_t self) {
    return peer == self;
}

int endpoint_check_peer(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return ST_SOCK_CONNECT;
    return peer_allowed(cred.uid, geteuid()) ? ST_OK : ST_SOCK_CONNECT;
}

int endpoint_connect(const std::string& path, int* fd) {
    *fd = -1;
    sockaddr_un addr;
    if (!make_address(path, &addr))
        return ST_NAME_TOO_LONG;
    const int s = new_socket();
    if (s < 0)
        return ST_SOCK_CONNECT;
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        endpoint_check_peer(s) != ST_OK) {
        close(s);
        return ST_SOCK_CONNECT;
    }
    *fd = s;
    return ST_OK;
}

int endpoint_listen(const std::string& path, int* fd) {
    *fd = -1;
    sockaddr_un addr;
    if (!make_address(path, &addr))
        return ST_NAME_TOO_LONG;
    int live = -1;
    // A connect that succeeds shows that the name is being served. Otherwise the old socket file
    // has to go, since bind fails on a path that exists. Without the callers' lock, two starters
    // could both find nobody here and the second would unlink the first one's new socket.
    if (endpoint_connect(path, &live) == ST_OK) {
        close(live);
        return ST_SOCK_BIND;
    }
    unlink(path.c_str());
    const int s = new_socket();
    if (s < 0)
        return ST_SOCK_BIND;
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(s, 64) != 0) {
        close(s);
        return ST_SOCK_BIND;
    }
    *fd = s;
    return ST_OK;
}

int endpoint_accept(int listen_fd, int* fd) {
    *fd = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (*fd < 0)
        return ST_SOCK_ACCEPT;
    if (endpoint_check_peer(*fd) != ST_OK) {
        close(*fd);
        *fd = -1;
        return ST_SOCK_ACCEPT;
    }
    // This socket did not come from new_socket, so it needs its send timeout set here.
    timeval tv{kSendTimeoutSec, 0};
    setsockopt(*fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    return ST_OK;
}

int endpoint_lock(const std::string& path) {
    // The lock belongs to the open file, not to the path, so the file can stay behind after use.
    // O_CLOEXEC keeps a program started by this process from inheriting the descriptor and holding
    // the lock after it is closed here.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // The wait has no time limit; a signal only starts it again.
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) {
            close(fd);
            return -1;
        }
    return fd;
}

FrameGather::FrameGather(uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces,
                         std::string_view before) {
    size_t size = 0;
    for (std::string_view p : pieces)
        size += p.size();
    // The size counts the kind byte and the id but neither itself nor `before`: a 100-byte body
    // gives 105 here and 109 bytes on the wire.
    le_put32(header_, static_cast<uint32_t>(5 + size));
    header_[4] = static_cast<char>(kind);
    le_put32(header_ + 5, id);
    iov_.reserve(2 + pieces.size());
    if (!before.empty())
        iov_.push_back(iovec{const_cast<char*>(before.data()), before.size()});
    // This entry points into the object itself, so a copied FrameGather would send from the
    // original's header.
    iov_.push_back(iovec{header_, sizeof header_});
    for (std::string_view p : pieces)
        if (!p.empty())
            iov_.push_back(iovec{const_cast<char*>(p.data()), p.size()});
    left_ = before.size() + sizeof header_ + size;
}

FrameGather::FrameGather(std::string_view frames) : header_{} {
    if (!frames.empty())
        iov_.push_back(iovec{const_cast<char*>(frames.data()), frames.size()});
    left_ = frames.size();
}

ssize_t FrameGather::Send(int fd, int flags) {
    msghdr msg{};
    msg.msg_iov = iov_.data() + first_;
    // sendmsg refuses more than IOV_MAX entries, so a body of more pieces takes several Sends.
    msg.msg_iovlen = std::min<size_t>(iov_.size() - first_, IOV_MAX);
    const ssize_t n = left_ == 0 ? 0 : sendmsg(fd, &msg, flags | MSG_NOSIGNAL);
    // A short write may end inside a piece. With the 9-byte header and a 100-byte piece, n = 50
    // finishes the header and leaves the piece's entry at offset 41 with 59 bytes to go, which is
    // where the next Send starts.
    for (size_t sent = n > 0 ? static_cast<size_t>(n) : 0; sent > 0;) {
        iovec& v = iov_[first_];
        const size_t step = std::min(sent, v.iov_len);
        v.iov_base = static_cast<char*>(v.iov_base) + step;
        v.iov_len -= step;
        left_ -= step;
        sent -= step;
        if (v.iov_len == 0)
            ++first_;
    }
    return n;
}

// Send has already trimmed the entry at first_, so copying from there on gives exactly the unsent
// bytes. The counters stay as they are: the caller must not Send the frame as well.
void FrameGather::AppendLeft(std::string* out) const {
    out->reserve(out->size() + left_);
    for (size_t i = first_; i < iov_.size(); ++i)
        append_bytes(*out,
                     std::string_view(static_cast<const char*>(iov_[i].iov_base), iov_[i].iov_len));
}

int fd_write_pieces(int fd, uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces,
                    std::string_view before) {
    FrameGather frame(kind, id, pieces, before);
    while (frame.Left() > 0) {
        const ssize_t n = frame.Send(fd, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Part of the frame may be on the wire by now, so the connection cannot carry another
        // frame after this.
        if (n <= 0)
            return ST_SOCK_CONNECT;
    }
    return ST_OK;
}

int fd_write_body(int fd, uint8_t kind, uint32_t id, std::string_view body) {
    return fd_write_pieces(fd, kind, id, {body});
}

int fd_write_frame(int fd, const Frame& frame) {
    return fd_write_body(fd, frame.kind, frame.id, frame.body);
}

int fd_write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return ST_SOCK_CONNECT;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ST_OK;
}

void ipc_heap_policy() {
    static std::once_flag once;
    std::call_once(once, [] {
        // With 64 KB of slack this is 4,259,840 bytes, so a buffer for the largest frame stays
        // below the mmap threshold. Setting these thresholds also turns off glibc's own adjustment
        // of them.
        constexpr int kLargest = int{kFrameMaxSize} + 65536;
        mallopt(M_MMAP_THRESHOLD, kLargest);
        mallopt(M_TRIM_THRESHOLD, 2 * kLargest);
    });
}

Channel::~Channel() {
    if (fd_ >= 0)
        close(fd_);
}

int Channel::Receive(Frame* out, int timeoutMs) {
    FrameView view;
    const int got = Receive(&view, timeoutMs);
    if (got == 1) {
        out->kind = view.kind;
        out->id = view.id;
        // The body is copied because the view's memory belongs to the decoder, which reuses it on
        // the next read.
        out->body.assign(view.body);
    }
    return got;
}

int Channel::Receive(FrameView* out, int timeoutMs) {
    return Read(out, timeoutMs, false);
}

int Channel::ReceiveReadable(FrameView* out) {
    // Starting with flowing set skips the first poll. If there is no input after all, the recv
    // gives EAGAIN and a poll with a timeout of 0 ends the call.
    return Read(out, 0, true);
}

int Channel::Read(FrameView* out, int timeoutMs, bool flowing) {
    // The wait is a poll for input, not a blocking recv: a recv asleep on a
    // Unix socket is also woken each time the peer takes what we sent (the
    // socket's "write space" wake-up), which on every call would cost two
    // context switches while the peer works on the call. poll filters that
    // wake-up out. What arrives goes straight into the decoder's buffer;
    // while bytes keep coming the rest of a frame is taken without a poll
    // between the reads.
    for (;;) {
        // One recv can bring several frames, so the decoder is asked first; polling first could
        // sleep while a whole frame is already here.
        const int got = decoder_.Next(out);
        if (got != 0)
            return got > 0 ? 1 : ST_SOCK_CONNECT;
        if (!flowing) {
            pollfd p{fd_, POLLIN, 0};
            const int ready = poll(&p, 1, timeoutMs);
            if (ready == 0)
                return 0;
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return ST_SOCK_CONNECT;
        }
        size_t room = 0;
        char* to = decoder_.Space(decoder_.Wanted(), &room);
        const ssize_t n = to == nullptr ? -1 : recv(fd_, to, room, MSG_DONTWAIT);
        // Only a read that brought bytes lets the next round skip the poll. After EAGAIN the loop
        // goes back to waiting there, within reach of the timeout, and MSG_DONTWAIT keeps recv
        // itself from sleeping.
        flowing = n > 0;
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n <= 0)
            return ST_SOCK_CONNECT;
        decoder_.Commit(static_cast<size_t>(n));
    }
}
