// Endpoints: Unix stream sockets in the desktop folder, open only to
// processes of the same user, and the plain channel a client reads itself.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ipc/frame.h"

// The peer check itself: a peer is served only when it runs as our user.
bool peer_allowed(uid_t peer, uid_t self);
// Checks the kernel's credentials of the socket's peer (SO_PEERCRED).
// ST_OK, or ST_SOCK_CONNECT for another user or when they cannot be read.
int endpoint_check_peer(int fd);

// Binds and listens at `path`, unless a live endpoint is there already:
// ST_SOCK_BIND then (so of two processes only one serves a name); a dead
// one's file is replaced. Callers serialise rival binders with a lock file
// (see endpoint_lock). ST_NAME_TOO_LONG for a path a socket cannot take.
int endpoint_listen(const std::string& path, int* fd);
// Connects and checks the peer. ST_SOCK_CONNECT when nobody serves there.
int endpoint_connect(const std::string& path, int* fd);
// Accepts one connection and checks its peer; a refused peer is closed and
// gives ST_SOCK_ACCEPT.
int endpoint_accept(int listen_fd, int* fd);

// Takes the exclusive lock `path` (made if missing); returns its descriptor,
// whose closing releases it, or -1.
int endpoint_lock(const std::string& path);

// Writes every byte (never raising SIGPIPE). ST_OK or ST_SOCK_CONNECT.
int fd_write_all(int fd, std::string_view bytes);
// Writes a whole frame, its body without a copy: one string, or pieces in
// order (WireWriter::Pieces). ST_OK or ST_SOCK_CONNECT.
int fd_write_frame(int fd, const Frame& frame);
int fd_write_body(int fd, uint8_t kind, uint32_t id, std::string_view body);
int fd_write_pieces(int fd, uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces,
                    std::string_view before = {});

// A frame laid out for gathered writes: its header, then its body's pieces
// where they lie (they must outlive it), after the bytes `before` (whole
// frames written ahead of it in the same write). Each Send writes what is
// left with one sendmsg (never raising SIGPIPE) and drops what went.
class FrameGather {
public:
    FrameGather(uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces,
                std::string_view before = {});
    // Whole frames already encoded, alone.
    explicit FrameGather(std::string_view frames);
    FrameGather(const FrameGather&) = delete;
    FrameGather& operator=(const FrameGather&) = delete;

    // As sendmsg, `flags` added to MSG_NOSIGNAL.
    ssize_t Send(int fd, int flags);
    // The frame's bytes not yet sent.
    size_t Left() const { return left_; }
    // Adds them to *out.
    void AppendLeft(std::string* out) const;

private:
    char header_[9];
    std::vector<iovec> iov_;
    size_t first_ = 0;  // the first piece not wholly sent
    size_t left_ = 0;
};

// Keeps freed memory of the size of frames in the process instead of giving
// it back to the system after every call: glibc would otherwise trim the
// heap each time a frame's buffers are freed (a system call, and in a
// threaded process a flush of every thread's address translations), and
// fault the pages in again on the next call. Frames up to the largest come
// from the heap, larger blocks are mapped and unmapped, and free memory
// beyond two of the largest frames at the heap's end still goes back: what
// glibc would settle on by itself once a large frame has been freed.
// Called by the channels and the hub; once per process.
void ipc_heap_policy();

// One connection read by its owner's thread (a client waiting for its
// answer), not by the hub.
class Channel {
public:
    explicit Channel(int fd) : fd_(fd) { ipc_heap_policy(); }
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    int Send(const Frame& frame) { return fd_write_frame(fd_, frame); }
    // Waits at most timeoutMs (-1: no limit) for the next frame: 1 with the
    // frame, 0 when the time ran out, ST_SOCK_CONNECT when the peer closed
    // or sent a malformed frame (the channel is then dead).
    int Receive(Frame* out, int timeoutMs);
    // The same, the frame read in place: valid until the next Receive.
    int Receive(FrameView* out, int timeoutMs);
    // Whether a whole frame (or a malformed one) was received already.
    bool Ready() const { return decoder_.Ready(); }
    // Receive(out, 0) once a poll of the caller's found input: reads first.
    int ReceiveReadable(FrameView* out);
    int fd() const { return fd_; }

private:
    int Read(FrameView* out, int timeoutMs, bool flowing);
    int fd_;
    FrameDecoder decoder_;
};
