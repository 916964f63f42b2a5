// Internal to the window layer: the state of the desktop shared by windows,
// queues, input and drawing. Guarded by one mutex; window procedures and
// timer callbacks are always called with it released.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/display_pump.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"
#include "platform/win/queue_waiter.h"
#include "platform/win/region.h"
#include "platform/win/window.h"

class Surface;  // platform/win/surface.h

namespace winstate {

struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    struct Queue* replyTo = nullptr;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    uint64_t due;
    uint64_t order;  // ties between timers due at once go by the order set
};

struct Caret {
    HWND owner = nullptr;
    SIZE size;
    POINT pos;
    int hideLevel = 1;  // shown at 0
};

struct Queue {
    std::thread::id thread;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    // Bumped by every wake. The queue's thread sleeps on it (a futex) when
    // it waits, and says so in `sleeping`, so that a wake makes a system
    // call only for a thread that sleeps.
    std::atomic<uint32_t> wakes{0};
    bool sleeping = false;
    bool polling = false;  // the thread waits in its waiter (below)
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    uint64_t timerOrder = 0;
    Caret caret;
    DisplayPump* pump = nullptr;    // waits for the thread when a display is up
    QueueWaiter* waiter = nullptr;  // waits for the thread's own sockets too
};

// Wakes the thread asleep on the queue's futex.
void futex_wake_queue(Queue& q);

// Wakes the thread of a queue from its wait. Lock held.
inline void wake_queue(Queue& q) {
    q.wakes.fetch_add(1);
    if (q.sleeping)
        futex_wake_queue(q);
    if (q.polling)
        q.waiter->Wake();
    if (q.pump != nullptr)
        q.pump->Wake();
}

// The same, the lock released before the waiting thread is woken, so that
// it does not wake only to wait for the lock. The caller keeps `q` alive.
inline void wake_queue_unlocking(std::unique_lock<std::mutex>& lock, Queue& q) {
    if (q.pump != nullptr)
        q.pump->Wake();
    q.wakes.fetch_add(1);
    if (q.polling)
        q.waiter->Wake();
    const bool asleep = q.sleeping;
    lock.unlock();
    if (asleep)
        futex_wake_queue(q);
}

// The calling thread's wait for a wake of its own queue, at most timeoutMs
// (-1: no limit); it may also end early. Lock held on entry and exit.
void wait_queue(std::unique_lock<std::mutex>& lock, Queue& q, int64_t timeoutMs);

struct ScrollBar {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int track = 0;
};

struct Window {
    HWND handle = nullptr;
    std::string className;
    WNDPROC proc = nullptr;
    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    HWND parent = nullptr;
    std::vector<HWND> children;
    RECT rect;     // in the parent's client area, or on the desktop
    RECT margins;  // of a top-level window: its sides outside the client area
    std::string text;
    LONG_PTR userData = 0;
    Region update;
    bool erase = false;
    ScrollBar bars[2];
    std::shared_ptr<Queue> queue;
    bool destroying = false;
    ::Surface* surface = nullptr;  // of a top-level window
};

struct Desktop {
    std::mutex mu;
    std::map<uintptr_t, std::shared_ptr<Window>> windows;
    uint32_t nextSerial = 1;
    HWND focus = nullptr;
    HWND foreground = nullptr;  // the top-level window last made the foreground one
    HWND capture = nullptr;
    std::vector<std::weak_ptr<Queue>> queues;
    Clock* clock = nullptr;
};

Desktop& desktop();
// The calling thread's queue, made on first use. Lock held.
std::shared_ptr<Queue> own_queue();
// The window of a handle, or null. Lock held.
Window* find(HWND hwnd);
// The time of the layer's clock. Lock held.
uint64_t now_ms();
// Room a scroll bar takes from a child's client area.
constexpr int kScrollBarSize = 16;

// Whether the window and its ancestors are visible. Lock held.
bool visible_chain(const Window* w);
// ASCII letters in lower case (class and registered names ignore case).
std::string fold_case(const char* name);
// The client rectangle of a window in its own coordinates. Lock held.
RECT client_rect(const Window& w);
// The desktop position of a window's client origin. Lock held.
POINT client_origin(const Window& w);
// Calls the window's procedure with the lock released; 0 for no window.
LRESULT call(std::unique_lock<std::mutex>& lock, HWND hwnd, UINT msg, WPARAM w, LPARAM l);

}  // namespace winstate
