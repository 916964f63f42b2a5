// The hub: one thread per process that accepts and reads the connections of
// the process's listening endpoints (its automation objects, its windows).
//
// Each listening endpoint has its handlers. `frame` runs on the hub's thread
// for every whole frame of a connection in arrival order, and must only hand
// the frame on (queue it, post a message); `closed` runs once when the
// connection ends: the peer closed or died, it sent a malformed frame (which
// closes it without touching the process's other connections), or Close()
// was called. Send() may be called from any thread.
//
// A thread that serves a connection itself may claim it: the hub then stops
// reading it, and that thread reads it with ReadClaimed until it releases it
// again. Whatever ends a claimed connection (a write that failed, a frame
// left half sent too long, Close) shuts its socket down, so its reader sees
// the end and releases it; the hub then ends it as any other. The hub still
// writes what a claimed connection's socket had no room for.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ipc/endpoint.h"
#include "platform/ipc/frame.h"

using ConnId = uint64_t;

struct HubHandlers {
    std::function<void(ConnId, Frame&&)> frame;
    std::function<void(ConnId)> opened;  // may be empty
    std::function<void(ConnId)> closed;  // may be empty
    // When set, used instead of `frame`: the frame read in place, its body
    // valid only while the handler runs.
    std::function<void(ConnId, const FrameView&)> view = nullptr;
};

class Hub {
public:
    static Hub& Get();

    // Serves the listening socket `fd` (taken over) with `handlers`; the
    // endpoint's id goes to *id. ST_OK or ST_NO_MEMORY.
    int Listen(int fd, HubHandlers handlers, int* id);
    // Stops accepting at endpoint `id`; its connections stay.
    void StopListening(int id);
    // Writes a frame to a connection. ST_OK, or ST_SOCK_CONNECT when it is
    // gone. Its body may be given in pieces (WireWriter::Pieces), written
    // as they lie.
    int Send(ConnId conn, const Frame& frame);
    // `before`: whole frames that go out ahead of it in the same write.
    int Send(ConnId conn, uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces,
             std::string_view before = {});
    // Writes whole frames already encoded, as Send does.
    int SendEncoded(ConnId conn, std::string_view frames);
    // Ends a connection; its `closed` handler runs on the hub's thread.
    void Close(ConnId conn);
    // A peer is about to call (it is being told that its work is done): the
    // hub's thread wakes now and spins a while, as after traffic, so that
    // the call finds it awake.
    void ExpectTraffic();

    // Takes over the reading of a connection; its socket goes to *fd, to
    // wait on. ST_OK, or ST_SOCK_CONNECT when it is gone or another thread
    // has claimed it.
    int Claim(ConnId conn, int* fd);
    // Reads what the socket of a claimed connection has, without waiting,
    // and gives each whole frame to `take` in place (valid while it runs),
    // on the calling thread, with whether the next frame is there already
    // (it follows at once). False when the connection ended or sent a
    // malformed frame: its socket is shut down then, and it must be
    // released. Never called by two threads at once for one connection.
    bool ReadClaimed(ConnId conn, const std::function<void(const FrameView&, bool)>& take);
    // Gives a claimed connection back to the hub, with the bytes of any
    // frame read in part.
    void Release(ConnId conn);

private:
    Hub();
    int SendGathered(ConnId conn, FrameGather& frame);
    struct State;
    State* state_;
};
