// Edge coverage for AFL++ from GCC's own instrumentation: with
// -fsanitize-coverage=trace-pc every basic block calls the hook below, which
// counts the edge from the previous block in AFL++'s shared map, the way its
// compiler plugins do. AFL++'s runtime (afl-compiler-rt.o) maps that area
// and runs the fork server.
#include <cstdint>

extern "C" {

extern uint8_t* __afl_area_ptr;

__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_pc() {
    constexpr uintptr_t kMapMask = (1u << 16) - 1;  // AFL++'s default map of 64 KB
    static thread_local uintptr_t previous;
    const auto pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    const uintptr_t current = (pc ^ (pc >> 16)) & kMapMask;
    ++__afl_area_ptr[current ^ previous];
    previous = current >> 1;
}
}
