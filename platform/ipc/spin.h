// Short busy waits before sleeping. A thread that has just answered or
// called a peer is likely to hear from it again within microseconds; looking
// without sleeping for a little while then saves the two context switches
// (and, on a virtual machine, the costly cross-processor wake-up) that a
// sleep and its wake-up would take. Every spin is bounded in time and never
// outlasts the caller's own time-out, and there is none where the process
// may run on one processor only (the peer could not run meanwhile).
//
// The length is ipc_default_spin_us() unless $SUITE_IPC_SPIN_US gives
// another (0 turns spinning off), read once per process.
#pragma once

#include <poll.h>

#include <functional>

// The microseconds a wait may spin in this process: 0 when it may run on
// one processor only.
int ipc_spin_us();
// The rule behind it: `wanted` microseconds (negative: the default) when
// `processors` > 1, else 0; at most one second.
int ipc_spin_budget(int processors, int wanted);
constexpr int ipc_default_spin_us() {
    return 60;
}

// poll(fds, count, timeoutMs), but first up to `spinUs` microseconds of
// looks that do not sleep (none when timeoutMs is 0 or spinUs <= 0; never
// beyond timeoutMs). Returns as poll does; a poll failure ends the spin.
int poll_spin(pollfd* fds, nfds_t count, int timeoutMs, int spinUs);

// Calls `ready` until it is true or `spinUs` microseconds have passed;
// whether it became true.
bool spin_until(const std::function<bool()>& ready, int spinUs);
