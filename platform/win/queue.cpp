/*
 * Gives each thread a message queue and runs the loop that reads it. Sent and posted messages are
 * put in the queue of the window's thread, which is then woken; next_message takes them out, and
 * makes up WM_QUIT, WM_PAINT and WM_TIMER from the queue's and windows' state when nothing posted
 * matches. One mutex, desktop().mu, guards queues, windows, timers and the clock. It is released
 * around window procedures and waits, so whatever was looked up before such a point must be looked
 * up again.
 */
#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "platform/clock.h"
#include "platform/win/desktop_state.h"
#include "platform/win/messages.h"
#include "platform/win/remote.h"

using namespace winstate;

namespace {

class SystemClock : public Clock {
public:
    uint64_t NowMs() override { return monotonic_ms(); }
};

SystemClock g_systemClock;

// Made on first use by own_queue. The desktop lists it only weakly, so that list does not keep the
// queue of an ended thread alive.
thread_local std::shared_ptr<Queue> t_queue;

// Both ends are included, and 0, 0 means no limit.
bool in_range(UINT msg, UINT min, UINT max) {
    return (min == 0 && max == 0) || (msg >= min && msg <= max);
}

// Whether a message for `hwnd` (null: for the thread) passes the filter:
// every one for a null filter, else those for the window or a descendant.
bool matches(HWND hwnd, HWND filter) {
    if (filter == nullptr)
        return true;
    // A thread message has no window, so it never passes a filter that names one.
    for (Window* w = find(hwnd); w != nullptr; w = find(w->parent))
        if (w->handle == filter)
            return true;
    return false;
}

// Runs the oldest message sent to this thread. Lock held on entry and exit.
void run_sent(std::unique_lock<std::mutex>& lock, Queue& q) {
    // Taken off the queue before the lock is released, because the procedure may itself send or
    // fetch messages and come back to this queue.
    std::shared_ptr<SentMessage> s = q.sent.front();
    q.sent.pop_front();
    WNDPROC proc = nullptr;
    // If the window has gone since the send, the result is 0, but the message is still marked
    // done; otherwise its sender would wait for ever.
    if (Window* w = find(s->hwnd))
        proc = w->proc;
    lock.unlock();
    LRESULT result = proc != nullptr ? proc(s->hwnd, s->message, s->wParam, s->lParam) : 0;
    lock.lock();
    s->result = result;
    s->done = true;
    wake_queue(*s->replyTo);
}

// The next message of the calling thread; see queue.h for the order.
bool next_message(MSG* out, HWND filter, UINT min, UINT max, bool remove, bool wait) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    std::shared_ptr<Queue> q = own_queue();
    // Every wake starts the scan again from the top, since the queue may have changed while the
    // lock was released.
    for (;;) {
        // Sent messages run whatever the filter and range are, so a thread in a narrow modal loop
        // still answers other threads.
        while (!q->sent.empty())
            run_sent(lock, *q);
        for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
            if (!matches(it->hwnd, filter))
                continue;
            if (!in_range(it->message, min, max))
                continue;
            *out = *it;
            if (remove)
                q->posted.erase(it);
            return true;
        }
        // Quit is a flag, not a queued message, which is how matching posted messages get out
        // first. Neither the filter nor the range holds it back.
        if (q->quit) {
            *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q->quitCode), 0,
                       static_cast<DWORD>(now_ms())};
            if (remove)
                q->quit = false;
            return true;
        }
        // Paint messages are never stored. Taking one changes nothing here, so the same window is
        // reported again until its update region is emptied.
        if (in_range(WM_PAINT, min, max)) {
            for (auto& [key, w] : d.windows) {
                if (w->queue == q && !w->update.Empty() && visible_chain(w.get()) &&
                    matches(w->handle, filter)) {
                    *out = MSG{w->handle, WM_PAINT, 0, 0, static_cast<DWORD>(now_ms())};
                    return true;
                }
            }
        }
        uint64_t now = now_ms();
        Timer* due = nullptr;
        uint64_t nextDue = UINT64_MAX;
        // Finds the timer to report, the earliest due and on a tie the lower order, and also the
        // nearest due time, which bounds the wait below.
        for (Timer& t : q->timers) {
            if (!matches(t.hwnd, filter))
                continue;
            nextDue = std::min(nextDue, t.due);
            if (t.due <= now && in_range(WM_TIMER, min, max) &&
                (due == nullptr || t.due < due->due || (t.due == due->due && t.order < due->order)))
                due = &t;
        }
        if (due != nullptr) {
            *out = MSG{due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc),
                       static_cast<DWORD>(now)};
            // Counted from now, not from the missed due time: a 100 ms timer due at 1000 and taken
            // at 1350 is next due at 1450, with no burst of late ticks.
            if (remove)
                due->due = now + due->elapse;
            return true;
        }
        if (!wait)
            return false;
        // Under a manual clock real time means nothing, so the thread sleeps until woken;
        // ManualClock::Advance does that.
        const bool untimed = nextDue == UINT64_MAX || (d.clock != nullptr && d.clock->Manual());
        // Timers beyond an int of milliseconds are woken early and wait again.
        const int timeout =
            untimed ? -1 : static_cast<int>(std::min<uint64_t>(nextDue - now, INT32_MAX));
        if (DisplayPump* pump = q->pump) {
            QueueWaiter* waiter = q->waiter;
            lock.unlock();
            if (waiter != nullptr)
                waiter->Leave();
            pump->Wait(timeout);
            lock.lock();
        } else if (QueueWaiter* waiter = q->waiter) {
            // Set before the lock is released, so a thread that takes the lock next can tell that
            // this one waits in its waiter and not on the futex.
            q->polling = true;
            lock.unlock();
            const bool ready = waiter->Wait(timeout, filter == nullptr && min == 0 && max == 0);
            lock.lock();
            q->polling = false;
            // Serve runs without the lock, and what it queues is found by the next scan.
            if (ready) {
                lock.unlock();
                waiter->Serve();
                lock.lock();
            }
        } else {
            wait_queue(lock, *q, untimed ? -1 : static_cast<int64_t>(nextDue - now));
        }
    }
}

}  // namespace

namespace winstate {

// Only wakes the sleepers. The counter must have been changed before, or a thread just about to
// sleep would miss the wake.
void futex_wake_queue(Queue& q) {
    syscall(SYS_futex, &q.wakes, FUTEX_WAKE_PRIVATE, INT32_MAX, nullptr, nullptr, 0);
}

// May return early, on a signal or an unrelated wake, so callers loop and test their condition
// again.
void wait_queue(std::unique_lock<std::mutex>& lock, Queue& q, int64_t timeoutMs) {
    static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));
    // Read while the lock is held. A wake that changes the counter after the unlock makes the
    // kernel's comparison fail, so it is not lost.
    const uint32_t seen = q.wakes.load();
    // 1500 ms becomes 1 s and 500000000 ns. For a negative timeout the value goes unused, as a
    // null limit is passed.
    timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000};
    q.sleeping = true;
    lock.unlock();
    // Returns at once when a wake came after `seen` was read.
    syscall(SYS_futex, &q.wakes, FUTEX_WAIT_PRIVATE, seen, timeoutMs < 0 ? nullptr : &limit,
            nullptr, 0);
    lock.lock();
    q.sleeping = false;
}

Desktop& desktop() {
    static Desktop d;
    return d;
}

// Lock held, as the desktop's list may change. Entries of ended threads are cleared out whenever a
// new queue is added.
std::shared_ptr<Queue> own_queue() {
    if (!t_queue) {
        t_queue = std::make_shared<Queue>();
        t_queue->thread = std::this_thread::get_id();
        auto& queues = desktop().queues;
        std::erase_if(queues, [](const std::weak_ptr<Queue>& q) { return q.expired(); });
        queues.push_back(t_queue);
    }
    return t_queue;
}

// Lock held, and the pointer is good only until it is released. The handle is just a key and is
// not dereferenced, so a stale one gives null.
Window* find(HWND hwnd) {
    if (hwnd == nullptr)
        return nullptr;
    auto& windows = desktop().windows;
    auto it = windows.find(reinterpret_cast<uintptr_t>(hwnd));
    return it != windows.end() ? it->second.get() : nullptr;
}

// Lock held. The clock's NowMs and WallTime are therefore called under the desktop lock and must
// not take it themselves.
uint64_t now_ms() {
    Clock* clock = desktop().clock;
    return clock != nullptr ? clock->NowMs() : g_systemClock.NowMs();
}

// For callers that hold the lock: SendMessage takes it too, and the mutex is not recursive. Window
// pointers found earlier may be stale afterwards.
LRESULT call(std::unique_lock<std::mutex>& lock, HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    lock.unlock();
    LRESULT result = SendMessage(hwnd, msg, w, l);
    lock.lock();
    return result;
}

}  // namespace winstate

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    Window* w = find(hwnd);
    if (w == nullptr && remote_handle(hwnd)) {
        lock.unlock();
        return remote_send(hwnd, msg, wParam, lParam);
    }
    if (w == nullptr)
        return 0;
    std::shared_ptr<Queue> me = own_queue();
    if (w->queue == me) {
        // Copied while the lock is held; after the unlock the window may be destroyed.
        WNDPROC proc = w->proc;
        lock.unlock();
        return proc(hwnd, msg, wParam, lParam);
    }
    auto s = std::make_shared<SentMessage>(SentMessage{hwnd, msg, wParam, lParam});
    s->replyTo = me.get();
    std::shared_ptr<Queue> target = w->queue;
    target->sent.push_back(s);
    wake_queue(*target);
    if (QueueWaiter* waiter = me->waiter) {
        lock.unlock();
        waiter->Leave();  // its sockets are not read while it waits here
        lock.lock();
    }
    // Serving incoming messages here is what prevents a deadlock: if A sends to B and B's
    // procedure sends back to A, A runs that message in this loop, B finishes, and A gets its
    // result.
    while (!s->done) {
        if (!me->sent.empty())
            run_sent(lock, *me);
        else
            wait_queue(lock, *me, -1);
    }
    return s->result;
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Desktop& d = desktop();
    std::unique_lock lock(d.mu);
    std::shared_ptr<Queue> q;
    if (hwnd == nullptr) {
        q = own_queue();
    } else {
        Window* w = find(hwnd);
        if (w == nullptr && remote_handle(hwnd)) {
            lock.unlock();
            return remote_post(hwnd, msg, wParam, lParam);
        }
        if (w == nullptr)
            return FALSE;
        q = w->queue;
    }
    q->posted.push_back(MSG{hwnd, msg, wParam, lParam, static_cast<DWORD>(now_ms())});
    wake_queue_unlocking(lock, *q);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    std::lock_guard lock(desktop().mu);
    std::shared_ptr<Queue> q = own_queue();
    // No wake is needed, because the queue is the caller's own and the caller is not asleep. A
    // second call replaces the exit code.
    q->quit = true;
    q->quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max) {
    // -1 is not zero, so a loop that tests only for non-zero goes on; `msg` is left untouched.
    if (hwnd != nullptr && !IsWindow(hwnd))
        return -1;
    next_message(msg, hwnd, min, max, true, true);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove) {
    return next_message(msg, hwnd, min, max, (remove & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
    // A timer callback needs no window, so this comes before the test for a null one.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (msg->hwnd == nullptr)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

UINT RegisterWindowMessage(const char* name) {
    if (name == nullptr || *name == '\0')
        return 0;
    // Numbers come from the desktop, so that every process agrees; a process
    // without a desktop numbers its names itself.
    static std::map<std::string, UINT> known;
    static std::vector<std::string> local;
    const std::string key = fold_case(name);
    {
        // The lock is not held over the remote call below, so two threads may both miss the same
        // name; the later steps then look it up again before adding it.
        std::lock_guard lock(desktop().mu);
        auto it = known.find(key);
        if (it != known.end())
            return it->second;
    }
    UINT id = remote_register_message(key);
    std::lock_guard lock(desktop().mu);
    if (id == 0) {
        auto it = std::find(local.begin(), local.end(), key);
        if (it == local.end())
            it = local.insert(local.end(), key);
        // The position in `local` is the number: the first name gets 0xC000, the second 0xC001.
        // Entries must therefore never be removed or reordered.
        id = WM_REGISTERED_FIRST + static_cast<UINT>(it - local.begin());
    }
    known[key] = id;
    return id;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    // The shortest interval a timer keeps, as the original system has it.
    constexpr UINT kMinimum = 10;
    Desktop& d = desktop();
    std::lock_guard lock(d.mu);
    std::shared_ptr<Queue> q;
    if (hwnd == nullptr) {
        q = own_queue();
        // The caller's id is ignored for a timer without a window. With timerOrder at 5 the id is
        // 0x7FFF0005, and KillTimer needs that returned value.
        id = 0x7FFF0000 + q->timerOrder;
    } else {
        Window* w = find(hwnd);
        if (w == nullptr)
            return 0;
        q = w->queue;
    }
    std::erase_if(q->timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    elapse = std::max(elapse, kMinimum);
    q->timers.push_back(Timer{hwnd, id, elapse, proc, now_ms() + elapse, q->timerOrder++});
    // The owner may be asleep with a timeout worked out before this timer existed; waking it makes
    // it compute a new one.
    wake_queue(*q);
    return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    Desktop& d = desktop();
    std::lock_guard lock(d.mu);
    std::shared_ptr<Queue> q;
    if (hwnd == nullptr) {
        q = own_queue();
    } else {
        Window* w = find(hwnd);
        if (w == nullptr)
            return FALSE;
        q = w->queue;
    }
    // Since WM_TIMER is never queued, no late tick is left behind. A sleeping owner needs no wake:
    // at the old time it finds nothing due and waits again.
    size_t n =
        std::erase_if(q->timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return n > 0;
}

DWORD GetTickCount() {
    std::lock_guard lock(desktop().mu);
    return static_cast<DWORD>(now_ms());
}

time_t GetWallTime() {
    std::lock_guard lock(desktop().mu);
    Clock* clock = desktop().clock;
    return clock != nullptr ? clock->WallTime() : g_systemClock.WallTime();
}

time_t Clock::WallTime() {
    return time(nullptr);
}

ManualClock::ManualClock() : wallBase_(time(nullptr)) {}

uint64_t ManualClock::NowMs() {
    // Takes no lock, because now_ms calls it with the desktop lock held.
    return now_;
}

time_t ManualClock::WallTime() {
    // Whole seconds only: with wallBase_ 1000, wallBaseMs_ 5000 and now_ 7500 the result is 1002.
    return wallBase_ + static_cast<time_t>((now_ - wallBaseMs_) / 1000);
}

void ManualClock::SetWallTime(time_t t) {
    std::lock_guard lock(desktop().mu);
    wallBase_ = t;
    wallBaseMs_ = now_;
}

void ManualClock::Advance(uint64_t ms) {
    std::lock_guard lock(desktop().mu);
    now_ += ms;
    // Waits under a manual clock have no timeout, so each thread must be woken to check its timers
    // against the new time.
    for (auto& weak : desktop().queues)
        if (auto q = weak.lock())
            wake_queue(*q);
}

void SetDisplayPump(DisplayPump* pump) {
    std::lock_guard lock(desktop().mu);
    // Applies to the calling thread alone, so it must be called on the thread that runs the loop.
    // A pump takes precedence over a waiter there.
    own_queue()->pump = pump;
}

void SetQueueWaiter(QueueWaiter* waiter) {
    std::lock_guard lock(desktop().mu);
    own_queue()->waiter = waiter;
}

Clock* SetClock(Clock* clock) {
    std::lock_guard lock(desktop().mu);
    Clock* previous = desktop().clock;
    desktop().clock = clock;
    // The system clock is returned in place of null, so the result can be passed back to SetClock
    // to restore what was in use.
    return previous != nullptr ? previous : &g_systemClock;
}
