// Milliseconds on the system's monotonic clock: for time-outs and waits,
// never for dates.
#pragma once

#include <time.h>

#include <cstdint>

inline uint64_t monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}
