// The file dialog's filters as Qt's dialog takes them.
#include "platform/display/modal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ModalFilter, PairsBecomeQtFiltersWithTheirPatternsOnce) {
    struct Case {
        const char* filter;  // Shift-JIS, as the programs give it
        std::string qt;      // UTF-8
        int count;
    };
    const Case cases[] = {
        {"Text|*.txt;*.text|All|*.*|", "Text (*.txt *.text);;All (*.*)", 2},
        // A name that shows its patterns already keeps them once.
        {"Text (*.txt)|*.txt|", "Text (*.txt)", 1},
        {"入力ﾌｧｲﾙ (*.txt *.jtw)|*.txt;*.jtw|",
         reinterpret_cast<const char*>(u8"入力ﾌｧｲﾙ (*.txt *.jtw)"), 1},
        {"A|*.a", "A (*.a)", 1},  // the last bar left out
        {"A|", "", 0},            // a name without patterns
        {"", "", 0},
    };
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(modal_qt_filter(c.filter, &count), c.qt) << c.filter;
        EXPECT_EQ(count, c.count) << c.filter;
    }
}

}  // namespace
