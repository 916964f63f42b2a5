// A thread's own share of its message wait: a thread that reads sockets of
// its own (the connections of the objects it serves) waits for them and for
// its messages at once, and handles what they brought inside GetMessage, as
// it runs the messages sent to it there.
#pragma once

class QueueWaiter {
public:
    virtual ~QueueWaiter() = default;
    // Waits until the thread's sockets have input, Wake was called or
    // `timeoutMs` passed (-1: no limit); true when sockets are ready, to be
    // handled by Serve. `own` is false when the wait is not the thread's
    // plain loop (a filtered GetMessage): the sockets are then left to
    // others for its length. Called without the layer's lock.
    virtual bool Wait(int timeoutMs, bool own) = 0;
    // Handles what the ready sockets have. Without the layer's lock.
    virtual void Serve() = 0;
    // Ends a Wait from any thread; a Wake before the Wait ends the next one.
    // Called with the layer's lock held: it must not take it.
    virtual void Wake() = 0;
    // The thread is about to wait for something else (a display's events,
    // another thread's answer): its sockets are left to others meanwhile.
    // Without the layer's lock.
    virtual void Leave() = 0;
};

// Installs the waiter of the calling thread (null removes it). A thread with
// a display pump waits in the pump and leaves its sockets to others.
void SetQueueWaiter(QueueWaiter* waiter);
