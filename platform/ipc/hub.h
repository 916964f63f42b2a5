// The hub: one thread per process that accepts and reads the connections of
// the process's listening endpoints (its automation objects, its windows).
//
// Each listening endpoint has its handlers. `frame` runs on the hub's thread
// for every whole frame of a connection in arrival order, and must only hand
// the frame on (queue it, post a message); `closed` runs once when the
// connection ends: the peer closed or died, it sent a malformed frame (which
// closes it without touching the process's other connections), or Close()
// was called. Send() may be called from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ipc/frame.h"

using ConnId = uint64_t;

struct HubHandlers {
    std::function<void(ConnId, Frame&&)> frame;
    std::function<void(ConnId)> opened;  // may be empty
    std::function<void(ConnId)> closed;  // may be empty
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
    int Send(ConnId conn, uint8_t kind, uint32_t id, const std::vector<std::string_view>& pieces);
    // Ends a connection; its `closed` handler runs on the hub's thread.
    void Close(ConnId conn);

private:
    Hub();
    struct State;
    State* state_;
};
