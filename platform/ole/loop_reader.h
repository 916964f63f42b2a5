// Internal to the automation server: the connections of objects served in a
// message loop are read by the loop's own thread while it waits for
// messages, so a call is read, answered and its answer written on the
// thread that owns the object, without a hop through the hub's thread.
//
// The thread claims its connections from the hub when it waits in its
// plain loop (GetMessage without a filter, outside any call); its wait is
// then a poll over those sockets and an eventfd that posted messages ring.
// It gives them all back to the hub, which queues their calls for the loop
// as a message instead, whenever it waits through something else: a
// display's events, another thread's answer, a filtered or nested loop
// (inside a call, where the next call waits anyway). A connection that
// ended goes back too, and the hub ends it; so do all of them when the
// thread ends. Writes never wait on the loop's thread: the hub writes what a
// socket had no room for.
#pragma once

#include <poll.h>

#include <cstdint>
#include <vector>

#include "platform/ipc/hub.h"
#include "platform/ole/oleauto.h"
#include "platform/win/queue_waiter.h"

struct LoopConn {
    ConnId conn;
    DWORD registration;
};

// Implemented by the server (server.cpp). Changes whenever the connections
// a loop may claim change.
uint64_t loop_generation();
// The connections of the objects the calling thread serves in its loop.
void loop_connections(std::vector<LoopConn>* out);
// Whether a call is running on the calling thread.
bool loop_serving();
// Answers a frame read on the loop's thread, or queues it behind earlier
// calls still waiting.
void loop_take(DWORD registration, ConnId conn, const FrameView& frame);

class LoopReader : public QueueWaiter {
public:
    // Makes the calling thread's reader, once, and installs it as the
    // thread's waiter. It lives until the thread ends.
    static void StartOnThisThread();

    LoopReader();
    ~LoopReader() override;
    LoopReader(const LoopReader&) = delete;
    LoopReader& operator=(const LoopReader&) = delete;

    bool Wait(int timeoutMs, bool own) override;
    void Serve() override;
    void Wake() override;
    void Leave() override;

private:
    // Claims what the thread should read and does not yet.
    void ClaimNew();
    void Release(size_t index);

    struct Claimed {
        ConnId conn;
        DWORD registration;
        int fd;
    };
    int wake_;
    uint64_t seen_ = 0;  // loop_generation() when last claimed; 0: claim again
    std::vector<Claimed> claimed_;
    std::vector<ConnId> ended_;  // released at their end, not to be claimed again
    std::vector<pollfd> fds_;
    std::vector<ConnId> ready_, serving_;  // sockets with input, and those being read
    ConnId reading_ = 0;                   // the connection whose frame is being answered
    bool leaveAfter_ = false;              // it goes back once that frame's call returns
};
