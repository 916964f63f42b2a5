// Runs the calling thread's window messages while a test waits on real time
// for something another process does.
#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdint>

#include "platform/win/queue.h"

namespace suite_test {

inline uint64_t real_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Runs the thread's messages until `done` holds or `ms` of real time pass;
// false when the time ran out.
template <typename Pred>
bool pump_until(Pred done, int ms) {
    const uint64_t end = real_ms() + ms;
    while (!done()) {
        if (real_ms() >= end)
            return false;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        usleep(2000);
    }
    return true;
}

}  // namespace suite_test
