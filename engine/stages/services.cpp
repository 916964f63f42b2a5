#include "engine/stages/services.h"

#include <time.h>

#include "platform/status.h"

namespace {
EngineState g;
}

EngineState& eng_state() {
    return g;
}

void eng_state_reset() {
    g = EngineState{};
}

void eng_set_stop_probe(EngStopProbe probe) {
    g.stopProbe = probe;
}

void eng_set_diagnostic_hook(EngDiagnosticHook hook) {
    g.diagnosticHook = hook;
}

void eng_set_unit_source(const EngUnitSource* source) {
    g.units = source;
}

void eng_set_clock(EngClock clock) {
    g.clock = clock;
}

int64_t eng_clock_ms() {
    if (g.clock)
        return g.clock();
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void eng_set_deadline(int64_t deadline) {
    g.deadline = deadline;
}

int eng_check_stop() {
    switch (g.stopProbe ? g.stopProbe() : 0) {
        case 1:
            return ST_TIMEOUT;
        case 2:
            return ST_STOPPED;
        default:
            return g.deadline != 0 && eng_clock_ms() >= g.deadline ? ST_TIMEOUT : 0;
    }
}

void eng_between_steps(const char* text) {
    if (g.diagnosticHook)
        g.diagnosticHook(text);
}

int eng_segment_token(const char* text, LookupRequest* context) {
    return g.units ? g.units->segment_token(text, context) : 0;
}

int eng_next_segment_start(int position) {
    return g.units ? g.units->next_segment_start(position) : -1;
}

int eng_lookup_segment_token(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    return g.units ? g.units->lookup_segment_token(text, context, tokens) : 0;
}
