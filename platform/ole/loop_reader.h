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
//
// A client's thread reads the window endpoint's connections the same way
// (ReadWindowsOnThisThread), and also while it waits for an automation
// call's answer, so a message another process posts to the process's
// windows is taken by the thread that waits for it.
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
// calls still waiting. `followed`: the connection's next frame was read with
// it, and is taken next.
void loop_take(DWORD registration, ConnId conn, const FrameView& frame, bool followed);
// A read of the loop's connection has ended: nothing it answered waits.
void loop_read_done();

class LoopReader : public QueueWaiter {
public:
    // Makes the calling thread's reader, once, and installs it as the
    // thread's waiter. It lives until the thread ends.
    static void StartOnThisThread();
    // The same, and the reader also reads the window endpoint's connections
    // (platform/win/remote.h) while the thread waits in its plain loop, so
    // that a message another process posts to its windows (a server's
    // completion) reaches it without a hop through the hub. Of several
    // threads that ask, each connection is read by the one that claimed it
    // first, until that one waits through something else or ends.
    static void ReadWindowsOnThisThread();
    // While the calling thread waits for an answer of its own (an
    // automation call), the window connections it has claimed: their
    // sockets are added to *fds, and ServeWindows takes what the polled
    // entries from `first` on found. Nothing when the thread reads none.
    static void WindowFds(std::vector<pollfd>* fds);
    static void ServeWindows(const std::vector<pollfd>& fds, size_t first);
    // The calling thread has just heard from a peer (an answer to its call):
    // its next wait in the loop spins a little before it sleeps.
    static void NoteTraffic();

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

    // Reads a claimed connection's frames; gives it back when it ended or
    // must go.
    void ReadOne(ConnId conn);

    struct Claimed {
        ConnId conn;
        DWORD registration;  // 0 for a window connection
        int fd;
    };
    int wake_;
    bool windows_ = false;      // also reads the window endpoint's connections
    bool traffic_ = false;      // a peer was heard since the last wait: the next one spins
    uint64_t seen_ = 0;         // loop_generation() when last claimed; 0: claim again
    uint64_t seenWindows_ = 0;  // RemoteConnectionsGeneration() then
    std::vector<Claimed> claimed_;
    std::vector<ConnId> ended_;  // released at their end, not to be claimed again
    std::vector<pollfd> fds_;
    std::vector<ConnId> ready_, serving_;  // sockets with input, and those being read
    ConnId reading_ = 0;                   // the connection whose frame is being answered
    bool leaveAfter_ = false;              // it goes back once that frame's call returns
};
