// The system's monotonic clock, in milliseconds and nanoseconds: for time-outs,
// waits and spins, never for dates.
#pragma once

#include <time.h>

#include <cstdint>

inline int64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

inline uint64_t monotonic_ms() {
    return static_cast<uint64_t>(monotonic_ns() / 1000000);
}
