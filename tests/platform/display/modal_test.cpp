// The file dialog's filters as Qt's dialog takes them.
#include "platform/display/modal.h"

#include "platform/display/chrome.h"
#include "platform/win/controls.h"
#include "platform/win/window.h"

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

// Labels show their text without the "&" that marks the access key; a
// static that asks for its "&" (a message box's text) keeps it.
TEST(ControlCaption, AccessKeyMarksAreNotShown) {
    struct Case {
        const char* cls;
        DWORD style;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Static", SS_LEFT, "見出し語(&J)", "見出し語(J)"},
        {"Static", SS_LEFT, "A && B", "A & B"},
        {"Static", SS_LEFT, "end&", "end"},
        {"Static", SS_LEFT | SS_NOPREFIX, "R&D.txt", "R&D.txt"},
        {"Button", BS_PUSHBUTTON, "はい(&Y)", "はい(Y)"},
        {"Button", BS_AUTOCHECKBOX, "丁寧体(&P) && 常体", "丁寧体(P) & 常体"},
    };
    InitCommonControls();
    WNDCLASS wc{0, DefWindowProc, nullptr, "CaptionTestParent"};
    RegisterClass(&wc);
    HWND parent =
        CreateWindowEx(0, "CaptionTestParent", "p", WS_POPUP, 0, 0, 300, 300, nullptr, 0, nullptr);
    ASSERT_NE(parent, nullptr);
    for (const Case& c : cases) {
        HWND h =
            CreateWindowEx(0, c.cls, c.text, WS_CHILD | c.style, 0, 0, 80, 20, parent, 1, nullptr);
        ASSERT_NE(h, nullptr) << c.text;
        EXPECT_EQ(control_caption(h), c.shown) << c.text;
        DestroyWindow(h);
    }
    DestroyWindow(parent);
}

}  // namespace
