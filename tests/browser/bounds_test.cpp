// Reading Chromium's answers about its window, and the bounds a control
// request gives.
#include <gtest/gtest.h>

#include <string>

#include "browser/bounds.h"

namespace {

// Runs tables of accepted and refused inputs through the parsers for a window answer, a page
// height and a bounds text. Both kinds of bounds arrive as left, top, width and height and come
// out as a RECT, whose right and bottom are sums. Each row says whether the parser must accept it,
// and the parsed values are compared just for the accepted rows.
TEST(BrowserBounds, WindowAnswerGivesIdStateAndRectangle) {
    struct Case {
        std::string json;
        bool ok;
        long long id = 0;
        std::string state = {};
        RECT bounds = {};
    };
    // In the first row right is 10 + 780 = 790 and bottom is 10 + 580 = 590. The refused rows each
    // spoil one thing: a missing width, a negative or fractional size, a height of 99999, no
    // windowId, or bounds that are no object.
    const Case cases[] = {
        {R"({"bounds":{"height":580,"left":10,"top":10,"width":780,"windowState":"normal"},)"
         R"("windowId":883727520})",
         true, 883727520, "normal", RECT{10, 10, 790, 590}},
        {R"({"bounds":{"height":700,"left":-8,"top":-8,"width":900,"windowState":"maximized"},)"
         R"("windowId":7})",
         true, 7, "maximized", RECT{-8, -8, 892, 692}},
        // No state given: a normal window.
        {R"({"bounds":{"height":1,"left":0,"top":0,"width":1},"windowId":1})", true, 1, "normal",
         RECT{0, 0, 1, 1}},
        {R"({"bounds":{"height":580,"left":10,"top":10},"windowId":1})", false},
        {R"({"bounds":{"height":580,"left":10,"top":10,"width":-5},"windowId":1})", false},
        {R"({"bounds":{"height":580.5,"left":10,"top":10,"width":5},"windowId":1})", false},
        {R"({"bounds":{"height":99999,"left":10,"top":10,"width":5},"windowId":1})", false},
        {R"({"bounds":{"height":5,"left":10,"top":10,"width":5}})", false},
        {R"({"bounds":"x","windowId":1})", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        BrowserWindow w;
        ASSERT_EQ(parse_window_answer(c.json, &w), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(w.id, c.id);
        EXPECT_EQ(w.state, c.state);
        EXPECT_EQ(w.bounds, c.bounds);
    }
}

TEST(BrowserBounds, PageHeightIsAWholeNumberOfPixels) {
    struct Case {
        std::string json;
        bool ok;
        int height = 0;
    };
    // Zero is a valid height, while -1 is not. The string "437" is refused although its digits are
    // those of the accepted number.
    const Case cases[] = {
        {R"({"result":{"type":"number","value":437,"description":"437"}})", true, 437},
        {R"({"result":{"type":"number","value":0}})", true, 0},
        {R"({"result":{"type":"number","value":-1}})", false},
        {R"({"result":{"type":"string","value":"437"}})", false},
        {R"({"result":{"type":"undefined"}})", false},
        {R"({"exceptionDetails":{}})", false},
    };
    for (const Case& c : cases) {
        // Starts at a value that no accepted row expects, so a parser that returned true without
        // storing a height would fail even the row for 0.
        int height = -1;
        EXPECT_EQ(parse_page_height(c.json, &height), c.ok) << c.json;
        if (c.ok) {
            EXPECT_EQ(height, c.height) << c.json;
        }
    }
}

TEST(BrowserBounds, BoundsTextIsFourNumbersInRange) {
    struct Case {
        std::string text;
        bool ok;
        RECT bounds = {};
    };
    // The second row gives right -8 + 1936 = 1928 and bottom -8 + 1056 = 1048. Negative positions
    // pass, but a width of 0 or a height of -600 does not. A size of 32767 is accepted and 40000
    // refused. A blank before a comma or a letter after the last number spoils the text.
    const Case cases[] = {
        {"100,50,800,600", true, RECT{100, 50, 900, 650}},
        {"-8,-8,1936,1056", true, RECT{-8, -8, 1928, 1048}},
        {"0,0,1,32767", true, RECT{0, 0, 1, 32767}},
        {"100,50,0,600", false},
        {"100,50,800,-600", false},
        {"100,50,800", false},
        {"100,50,800,600,1", false},
        {"100,50,800,600x", false},
        {"100 ,50,800,600", false},
        {"99999999999,0,10,10", false},
        {"0,0,40000,10", false},
        {"", false},
    };
    for (const Case& c : cases) {
        RECT r{};
        EXPECT_EQ(parse_bounds_text(c.text, &r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(r, c.bounds) << c.text;
        }
    }
}

}  // namespace
