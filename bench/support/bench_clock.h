// Time and memory figures shared by the benchmarks.
#pragma once

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

// Seconds on the monotonic clock (<chrono> cannot be compiled with the
// Shift-JIS execution character set).
inline double bench_now_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds of CPU time the calling thread has used: the figure to compare on
// a loaded machine, where wall time counts other processes' turns.
inline double bench_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The process's peak resident memory in KB.
inline long bench_peak_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs op(i) for i in [0, n) and prints the mean time per call.
template <typename Op>
void bench_measure(const char* name, int n, Op op) {
    const double start = bench_now_seconds();
    for (int i = 0; i < n; ++i)
        op(i);
    const double us = (bench_now_seconds() - start) * 1e6;
    std::printf("%-34s %7d ops %10.3f us/op\n", name, n, us / n);
}
