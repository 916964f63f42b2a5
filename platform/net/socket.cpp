/*
 * Makes non-blocking descriptors behave like blocking ones: an operation is tried at once, and
 * when it would have to wait, Wait polls in short slices and runs the thread's messages between
 * them. Create only marks the object as ready; Connect resolves the host and makes the descriptor
 * that Send and Receive need. Failures are turned from errno into WSA codes and left in error_,
 * which a successful Send or Receive does not reset.
 */
#include "platform/net/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/clock.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

int error_of(int err) {
    switch (err) {
        case ECONNREFUSED:
            return WSAECONNREFUSED;
        case ECONNRESET:
        case EPIPE:
            return WSAECONNRESET;
        case ETIMEDOUT:
            return WSAETIMEDOUT;
        default:
            return WSAENOTCONN;
    }
}

// Runs what waits in the thread's queue; keeps WM_QUIT for the outer loop.
void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Return at once: another turn of the loop would take the reposted WM_QUIT again and
            // never end.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace

BOOL AfxSocketInit() {
    return TRUE;
}

BOOL CSocket::Create(UINT port, int type, long, const char*) {
    if (created_ || port != 0 || type != SOCK_STREAM_KIND) {
        error_ = WSAEINVAL;
        return FALSE;
    }
    created_ = true;
    return TRUE;
}

bool CSocket::Wait(short events) {
    // The deadline is fixed before the loop, so interrupted polls and slow message handlers do not
    // extend it. With the default of 60000 ms and slices of 20 ms, that is at most about 3000
    // polls.
    const uint64_t end = monotonic_ms() + timeoutMs_;
    for (;;) {
        pump();
        pollfd p{fd_, events, 0};
        const int n = poll(&p, 1, 20);
        // An error or hang-up on the descriptor also counts as ready; the caller's next system
        // call finds out which it was.
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR) {
            error_ = error_of(errno);
            return false;
        }
        if (monotonic_ms() >= end) {
            error_ = WSAETIMEDOUT;
            return false;
        }
    }
}

BOOL CSocket::Connect(const char* host, UINT port) {
    if (!created_ || host == nullptr || port == 0 || port > 65535) {
        error_ = WSAEINVAL;
        return FALSE;
    }
    if (fd_ >= 0) {
        error_ = WSAEISCONN;
        return FALSE;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        error_ = WSAHOST_NOT_FOUND;
        return FALSE;
    }
    error_ = WSAECONNREFUSED;
    for (addrinfo* a = found; a != nullptr && fd_ < 0; a = a->ai_next) {
        const int fd =
            socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        // Wait polls fd_, so it is set before the connection stands and put back to -1 on failure,
        // which also lets the loop try the next address.
        fd_ = fd;
        const bool now = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        int err = now ? 0 : errno;
        if (err == EINPROGRESS && Wait(POLLOUT)) {
            // Writable only means that the attempt has ended; SO_ERROR tells how, with 0 for
            // connected.
            socklen_t len = sizeof err;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        } else if (err == EINPROGRESS) {
            // Each address gets the full time-out: two silent ones can take 120 s by default.
            err = ETIMEDOUT;
        }
        if (err != 0) {
            error_ = error_of(err);
            close(fd);
            fd_ = -1;
        }
    }
    freeaddrinfo(found);
    if (fd_ < 0)
        return FALSE;
    error_ = 0;
    return TRUE;
}

int CSocket::Send(const void* data, int size, int) {
    if (fd_ < 0 || size < 0) {
        error_ = WSAENOTCONN;
        return SOCKET_ERROR;
    }
    const char* p = static_cast<const char*>(data);
    int sent = 0;
    while (sent < size) {
        // The kernel may take only part: if 600 of 1000 bytes go, the next turn sends from offset
        // 600. MSG_NOSIGNAL turns a closed peer into EPIPE instead of a signal that would end the
        // process.
        const ssize_t n = send(fd_, p + sent, size - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<int>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!Wait(POLLOUT))
                return SOCKET_ERROR;
        } else {
            error_ = error_of(errno);
            return SOCKET_ERROR;
        }
    }
    return sent;
}

int CSocket::Receive(void* data, int size, int) {
    if (fd_ < 0 || size < 0) {
        error_ = WSAENOTCONN;
        return SOCKET_ERROR;
    }
    for (;;) {
        const ssize_t n = recv(fd_, data, size, 0);
        // Returns what has arrived, perhaps less than size, so a caller wanting an exact length
        // must loop.
        if (n >= 0)
            return static_cast<int>(n);
        if (errno != EAGAIN && errno != EINTR) {
            error_ = error_of(errno);
            return SOCKET_ERROR;
        }
        if (!Wait(POLLIN))
            return SOCKET_ERROR;
    }
}

void CSocket::Close() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    // Create must be called again before another Connect; the time-out setting stays.
    created_ = false;
}
