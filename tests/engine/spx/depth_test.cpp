// The parser's stack limit, reached with a stack of 6 entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spx/spx.h"
#include "engine/stages/services.h"

namespace {

std::vector<std::string> g_messages;

// Copies the text into a std::string, so the message need not outlive the call.
void collect(const char* message) {
    g_messages.push_back(message);
}

// Returns the number of bytes of the text that were recognised, 0 for none; the rendering, flags,
// span and token count are dropped.
int recognise(const char* text, int* category) {
    char out[SPX_RENDERING_SIZE];
    uint16_t flags = 0;
    int16_t span = 0;
    int tokens = 0;
    return spx_recognise(text, 0, out, sizeof out, category, &flags, &span, &tokens);
}

TEST(SpxStack, OverflowIsReportedAndFailsTheParse) {
    eng_set_diagnostic_hook(collect);
    int category = 0;
    EXPECT_EQ(recognise("May 5", &category), 5);
    EXPECT_EQ(category, 1104);
    // A parse within the limit reports nothing, so the single message expected below comes from
    // the longer text alone.
    EXPECT_TRUE(g_messages.empty());

    EXPECT_EQ(recognise("U.S. Patent No. 5,123,456, filed May 5, 1997", &category), 0);
    EXPECT_EQ(g_messages, std::vector<std::string>{"yacc stack overflow"});
    // A number before the overflow is still offered alone.
    g_messages.clear();
    // The 2 is the length of "10"; the rest of the time and date is left unread.
    EXPECT_EQ(recognise("10 p.m. on Monday, May 5, 1997", &category), 2);
    EXPECT_EQ(category, 1204);
    EXPECT_EQ(g_messages, std::vector<std::string>{"yacc stack overflow"});
    eng_set_diagnostic_hook(nullptr);
}

}  // namespace
