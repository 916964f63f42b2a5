// Messages: synchronous SendMessage, queued PostMessage, the message loop,
// registered messages and timers. Each thread that owns windows has a queue.
//
// SendMessage to a window of the calling thread runs its procedure at once.
// To a window of another thread it waits for that thread to take the
// message from its queue (GetMessage, PeekMessage or a nested wait of its
// own SendMessage), and meanwhile runs messages sent to the calling thread,
// so that two threads sending to each other do not deadlock.
//
// GetMessage and PeekMessage first run the messages sent to the thread, then
// return, in this order: posted messages in the order posted; WM_QUIT after
// PostQuitMessage; WM_PAINT for a visible window of the thread with a
// non-empty update region; WM_TIMER for the due timer that fell due first. A nested loop (a modal
// dialog) is another GetMessage loop on the same queue.
//
// Time comes from the layer's clock: the monotonic clock of the system, or a
// manual clock that a test sets and advances. The same clock gives the wall
// time (C time in seconds), so a test that moves the manual clock on moves
// the date and the time of day with it.
#pragma once

#include <time.h>

#include <cstdint>

#include "platform/win/types.h"

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
};

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues a message for the window's thread; a null window posts to the
// calling thread. FALSE for a window that does not exist.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Waits for the next message of the thread whose window is `hwnd` (any
// window of the thread when null) and number within min .. max (every
// number when both are 0). FALSE for WM_QUIT, -1 for a bad window.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT min, UINT max);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
// As GetMessage without waiting; FALSE when nothing is there.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove);
// Calls the procedure of the message's window; WM_TIMER with a callback
// calls the callback instead.
LRESULT DispatchMessage(const MSG* msg);
// Nothing to translate: WM_CHAR arrives from the input layer as it is.
BOOL TranslateMessage(const MSG* msg);

// A message number unique to `name` (letter case ignored), from 0xC000;
// 0 for an empty name. Clipboard formats share the numbers (clipboard.h).
UINT RegisterWindowMessage(const char* name);

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
// Starts or restarts timer `id` of a window; returns the id (0 on failure).
// A due timer yields one WM_TIMER however many intervals passed, and is due
// again one interval after it was taken.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Milliseconds of the layer's clock (wraps at 2^32).
DWORD GetTickCount();

// The layer's time source. Not owned; the default is the system's
// monotonic clock. A test sets a ManualClock before it starts timers.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMs() = 0;
    // The present C time; the system's `time(nullptr)` by default.
    virtual time_t WallTime();
    // True when time moves only when told (waits never time out by it).
    virtual bool Manual() const { return false; }
};

// Starts at the system's wall time of its construction until a test sets
// one; Advance moves both the milliseconds and the wall time on.
class ManualClock : public Clock {
public:
    ManualClock();
    uint64_t NowMs() override;
    time_t WallTime() override;
    bool Manual() const override { return true; }
    // Moves time on and wakes the threads waiting for messages.
    void Advance(uint64_t ms);
    // The wall time from now on, before any further Advance.
    void SetWallTime(time_t t);

private:
    uint64_t now_ = 0;
    time_t wallBase_;  // the wall time at `wallBaseMs_`
    uint64_t wallBaseMs_ = 0;
};

// Installs `clock` (null: the system clock); returns the previous one.
Clock* SetClock(Clock* clock);

// The present C time of the layer's clock; local time through
// localtime_r/mktime as usual.
time_t GetWallTime();
