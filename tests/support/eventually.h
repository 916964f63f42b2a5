// Waits, bounded, for a condition other threads or processes bring about: the
// one polling wait of the tests.
#pragma once

#include <unistd.h>

#include <cstdint>

#include "platform/clock.h"

// Whether `done` holds within `ms` milliseconds, looking every 5 ms.
template <class F>
bool eventually(F done, int ms = 20000) {
    for (const uint64_t end = monotonic_ms() + static_cast<uint64_t>(ms); monotonic_ms() < end;
         usleep(5000))
        if (done())
            return true;
    return done();
}
