/*
 * Waits by looking a few times without sleeping, then sleeping if nothing came. ipc_spin_us works
 * out the process's budget from the processors it may use and the environment; the two waits take
 * a budget as an argument and yield the processor between looks. poll_spin ends in a sleeping
 * poll, while spin_until simply gives up.
 */
#include "platform/ipc/spin.h"

#include "platform/clock.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Between two looks the processor goes to any thread waiting for it: a
// peer just woken is often queued on the waker's processor, and would
// otherwise wait for the spin to end.
void relax() {
    sched_yield();
}

int allowed_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

}  // namespace

int ipc_spin_budget(int processors, int wanted) {
    if (processors <= 1)
        return 0;
    if (wanted < 0)
        wanted = ipc_default_spin_us();
    return std::min(wanted, 1000000);
}

int ipc_spin_us() {
    static const int us = [] {
        const char* env = std::getenv("SUITE_IPC_SPIN_US");
        // Unset or empty gives -1, which stands for the default; a negative setting becomes 0 and
        // turns spinning off, as does text that atoi reads as 0.
        const int wanted = env != nullptr && *env != '\0' ? std::max(0, std::atoi(env)) : -1;
        return ipc_spin_budget(allowed_processors(), wanted);
    }();
    return us;
}

int poll_spin(pollfd* fds, nfds_t count, int timeoutMs, int spinUs) {
    if (timeoutMs == 0 || spinUs <= 0)
        return poll(fds, count, timeoutMs);
    const int64_t start = monotonic_ns();
    int64_t spin = int64_t{spinUs} * 1000;
    if (timeoutMs > 0)
        spin = std::min(spin, int64_t{timeoutMs} * 1000000);
    for (;;) {
        const int got = poll(fds, count, 0);
        if (got != 0)
            return got;
        const int64_t spent = monotonic_ns() - start;
        if (spent >= spin) {
            if (timeoutMs < 0)
                return poll(fds, count, -1);
            const int64_t left = int64_t{timeoutMs} * 1000000 - spent;
            // Rounded up so the sleep doesn't end early: with 5 ms asked and 60 us spent, 4940000
            // ns remain and become 5 ms, not 4.
            return poll(fds, count, left <= 0 ? 0 : static_cast<int>((left + 999999) / 1000000));
        }
        relax();
    }
}

bool spin_until(const std::function<bool()>& ready, int spinUs) {
    if (ready())
        return true;
    if (spinUs <= 0)
        return false;
    const int64_t end = monotonic_ns() + int64_t{spinUs} * 1000;
    while (monotonic_ns() < end) {
        relax();
        if (ready())
            return true;
    }
    return false;
}
