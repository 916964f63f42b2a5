// The engine's own state: reset to the start-up values, the stop probe's
// answers as statuses, the between-stage hook and the nested-segment source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stages/services.h"
#include "platform/status.h"

namespace {

// Exercises engine state that outlives a single test, through plain callbacks that talk to the
// tests by way of file-level globals. A test sets a global, calls into the engine and checks the
// returned status or the recorded texts. Every test calls eng_state_reset() itself, so a probe,
// clock, deadline or hook from one test does not leak into the next.
int g_probeAnswer = 0;
std::vector<std::string> g_texts;

int probe() {
    return g_probeAnswer;
}
void hook(const char* text) {
    // A std::string cannot be built from a null pointer, so a null text is recorded under a
    // visible marker.
    g_texts.push_back(text ? text : "(null)");
}

TEST(EngineState, ResetRestoresStartUpValuesAndRemovesHooks) {
    EngineState& s = eng_state();
    s.optionWord = 0x10;
    s.claimText = s.sSwitch = true;
    s.ruleCostLimit = 1;
    eng_set_stop_probe(probe);
    eng_set_diagnostic_hook(hook);
    eng_state_reset();
    EXPECT_EQ(s.optionWord, OPT_START);
    EXPECT_FALSE(s.claimText);
    EXPECT_FALSE(s.sSwitch);
    EXPECT_EQ(s.longUnitPositions, 30);
    EXPECT_EQ(s.ruleCostLimit, 20);
    EXPECT_EQ(s.prefixCostLimit, 56);
    // With the probe still installed this answer would give ST_STOPPED, so a 0 below proves its
    // removal.
    g_probeAnswer = 2;
    EXPECT_EQ(eng_check_stop(), 0) << "no probe after the reset";
    g_texts.clear();
    eng_between_steps("x");
    EXPECT_TRUE(g_texts.empty());
}

TEST(EngineState, StopProbeAnswersBecomeStatuses) {
    eng_state_reset();
    eng_set_stop_probe(probe);
    // An answer outside 1 and 2, such as 7, counts as "go on".
    const std::pair<int, int> rows[] = {{0, 0}, {1, ST_TIMEOUT}, {2, ST_STOPPED}, {7, 0}};
    for (auto [answer, status] : rows) {
        g_probeAnswer = answer;
        EXPECT_EQ(eng_check_stop(), status) << answer;
    }
    eng_state_reset();
}

int64_t g_now = 0;
int64_t now() {
    return g_now;
}

TEST(EngineState, TheDeadlineTimesOutOnTheEngineClock) {
    eng_state_reset();
    eng_set_clock(now);
    g_now = 1000;
    EXPECT_EQ(eng_clock_ms(), 1000);
    eng_set_deadline(1500);
    // The deadline is inclusive: with 1500 set, 1499 still runs and 1500 itself times out.
    const std::pair<int64_t, int> rows[] = {{1499, 0}, {1500, ST_TIMEOUT}, {9000, ST_TIMEOUT}};
    for (auto [time, status] : rows) {
        g_now = time;
        EXPECT_EQ(eng_check_stop(), status) << time;
    }
    // The probe's stop still wins; no deadline, no time-out.
    eng_set_stop_probe(probe);
    // g_now is still 9000, past the deadline, so both reasons to stop apply and the result shows
    // their order.
    g_probeAnswer = 2;
    EXPECT_EQ(eng_check_stop(), ST_STOPPED);
    g_probeAnswer = 0;
    // Zero switches the deadline off; read as a time, it would have expired long before 9000.
    eng_set_deadline(0);
    EXPECT_EQ(eng_check_stop(), 0);
    eng_state_reset();
    EXPECT_GT(eng_clock_ms(), 0) << "the system clock after the reset";
}

TEST(EngineState, HookReceivesDiagnosticTexts) {
    eng_state_reset();
    g_texts.clear();
    eng_set_diagnostic_hook(hook);
    eng_between_steps();
    eng_between_steps("syntax error");
    EXPECT_EQ(g_texts, (std::vector<std::string>{"(null)", "syntax error"}));
    eng_state_reset();
}

TEST(EngineState, NoUnitSourceMeansNoSegments) {
    eng_state_reset();
    LookupRequest r{0, 10, 0, 0, 0, 0, 0};
    TokenRecord storage[2];
    TokenBuffer tokens{storage, sizeof storage, 0};
    EXPECT_EQ(eng_segment_token("abc", &r), 0);
    EXPECT_LT(eng_next_segment_start(0), 0);
    EXPECT_EQ(eng_lookup_segment_token("abc", &r, &tokens), 0);
    EXPECT_EQ(tokens.used, 0u);
}

}  // namespace
