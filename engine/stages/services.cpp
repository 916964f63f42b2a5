/*
 * Holds one process-wide EngineState and puts the installed callbacks behind plain functions. The
 * setters store only the pointer they are given, and the wrappers look it up again at each call,
 * so a change takes effect at once. Where no callback is installed, a wrapper gives a neutral
 * answer, so stages can call it without testing first.
 */
#include "engine/stages/services.h"

#include "platform/clock.h"
#include "platform/status.h"

namespace {
EngineState g_engine;
}

EngineState& eng_state() {
    return g_engine;
}

void eng_state_reset() {
    g_engine = EngineState{};
}

void eng_set_stop_probe(EngStopProbe probe) {
    g_engine.stopProbe = probe;
}

void eng_set_diagnostic_hook(EngDiagnosticHook hook) {
    g_engine.diagnosticHook = hook;
}

void eng_set_unit_source(const EngUnitSource* source) {
    g_engine.units = source;
}

void eng_set_clock(EngClock clock) {
    g_engine.clock = clock;
}

int64_t eng_clock_ms() {
    if (g_engine.clock)
        return g_engine.clock();
    return static_cast<int64_t>(monotonic_ms());
}

void eng_set_deadline(int64_t deadline) {
    g_engine.deadline = deadline;
}

int eng_check_stop() {
    // The probe's answer comes before the deadline: a 2 returns ST_STOPPED even when the deadline
    // has passed too.
    switch (g_engine.stopProbe ? g_engine.stopProbe() : 0) {
        case 1:
            return ST_TIMEOUT;
        case 2:
            return ST_STOPPED;
        default:
            // With deadline 0 the clock is not read.
            return g_engine.deadline != 0 && eng_clock_ms() >= g_engine.deadline ? ST_TIMEOUT : 0;
    }
}

void eng_between_steps(const char* text) {
    if (g_engine.diagnosticHook)
        g_engine.diagnosticHook(text);
}

int eng_segment_token(const char* text, LookupRequest* context) {
    return g_engine.units ? g_engine.units->segment_token(text, context) : 0;
}

int eng_next_segment_start(int position) {
    return g_engine.units ? g_engine.units->next_segment_start(position) : -1;
}

int eng_lookup_segment_token(const char* text, LookupRequest* context, TokenBuffer* tokens) {
    return g_engine.units ? g_engine.units->lookup_segment_token(text, context, tokens) : 0;
}
