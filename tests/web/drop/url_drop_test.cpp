// The drop target's classification of a drag by its formats, and the hint
// window's placement and painting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/win/queue.h"
#include "platform/win/surface.h"
#include "tests/web/drop/drag_formats.h"
#include "web/drop/url_drop.h"
#include "web/link/browser_link.h"

namespace {

using namespace drop_test;

// An application whose profile names its own URL formats.
class ProfileApp : public CWinApp {
public:
    // An empty name means that the profile has no such entry, so GetProfileString hands back the
    // caller's default.
    ProfileApp(std::string ie, std::string ns) : CWinApp("drop"), ie_(ie), ns_(ns) {}
    std::string GetProfileString(const char* section, const char* entry,
                                 const char* fallback) override {
        // Section and entry are joined into one key, so an entry of the same name in another
        // section does not match.
        const std::string key = std::string(section) + "/" + entry;
        if (key == "BROWSER/IEFORMNAME" && !ie_.empty())
            return ie_;
        if (key == "BROWSER/NSFORMNAME" && !ns_.empty())
            return ns_;
        return fallback;
    }

private:
    std::string ie_, ns_;
};

// A browser is set for each test because http links are classified as URLs only when one is
// configured; the global is reset afterwards for other tests.
class UrlDropClassifyTest : public ::testing::Test {
protected:
    void SetUp() override { g_browserLink.kind = BK_IE; }
    void TearDown() override { g_browserLink.kind = BK_NONE; }
};

// The order of the formats matters: it is the order in which the drag offers them.
struct ClassifyCase {
    const char* name;
    std::vector<DragFormat> formats;
    int kind;
};

// Plain text counts only while no URL format has settled the kind, and a later URL format
// overrides it. Text followed by an ftp URL therefore ends as kDropNone, while the ftp URL
// followed by text ends as kDropText. Between two URL formats the last one wins, even when its
// scheme is refused, and other registered names change nothing.
TEST_F(UrlDropClassifyTest, FormatsInTheirOrderGiveTheKind) {
    const ClassifyCase cases[] = {
        {"nothing", {}, kDropNone},
        {"plain text only", {Text("a sentence")}, kDropText},
        {"IE URL http", {Named(kIe, "http://h/p")}, kDropUrl},
        {"NS URL news", {Named(kNs, "news:1@h")}, kDropNews},
        {"URL then text", {Named(kIe, "http://h/p"), Text("http://h/p")}, kDropUrl},
        {"text then URL", {Text("x"), Named(kIe, "http://h/p")}, kDropUrl},
        {"text then news", {Text("x"), Named(kNs, "news:1@h")}, kDropNews},
        {"text then ftp URL", {Text("x"), Named(kIe, "ftp://h/f")}, kDropNone},
        {"ftp URL alone", {Named(kIe, "ftp://h/f")}, kDropNone},
        {"ftp URL then text", {Named(kIe, "ftp://h/f"), Text("ftp://h/f")}, kDropText},
        {"http then news: the last decides",
         {Named(kIe, "http://h/"), Named(kNs, "news:1@h")},
         kDropNews},
        {"news then http", {Named(kNs, "news:1@h"), Named(kIe, "http://h/")}, kDropUrl},
        {"http then file", {Named(kIe, "http://h/"), Named(kNs, "file:///etc/passwd")}, kDropNone},
        {"text after a deciding URL", {Named(kIe, "http://h/"), Text("x"), Text("y")}, kDropUrl},
        {"other registered names skipped", {Named("FileName", "http://h/")}, kDropNone},
        {"other name after text", {Text("x"), Named("FileName", "ftp://h/")}, kDropText},
        {"scheme in capitals", {Named(kIe, "HTTP://H/")}, kDropUrl},
    };
    // One target serves all the cases, so a kind left over from the previous drag would show up as
    // a failure.
    CUrlDropTarget target;
    for (const ClassifyCase& c : cases) {
        COleDataObject data(c.formats);
        EXPECT_EQ(target.Classify(&data), c.kind) << c.name;
    }
}

TEST_F(UrlDropClassifyTest, HttpIsNoUrlWithoutABrowser) {
    g_browserLink.kind = BK_NONE;
    CUrlDropTarget target;
    // Without a browser the http format yields no kind, which leaves the decision to the plain
    // text after it. News does not depend on the browser setting.
    COleDataObject link({Named(kIe, "http://h/"), Text("http://h/")});
    EXPECT_EQ(target.Classify(&link), kDropText);
    COleDataObject news({Named(kNs, "news:1@h")});
    EXPECT_EQ(target.Classify(&news), kDropNews);
}

TEST_F(UrlDropClassifyTest, UrlFormatNamesComeFromTheBrowserSettings) {
    // A configured name replaces the default and is not added to it: with "MozLink" as the first
    // name, kIe is no longer recognised. The kind comes from the scheme and not from the format's
    // name, so kNs carrying http gives kDropUrl.
    struct Case {
        const char* ie;
        const char* ns;
        const char* format;
        int kind;
    } const cases[] = {
        {"", "", kIe, kDropUrl},
        {"", "", kNs, kDropUrl},
        {"MozLink", "", "MozLink", kDropUrl},
        {"MozLink", "", kIe, kDropNone},
        {"", "MozLink", kNs, kDropNone},
        {"", "MozLink", "MozLink", kDropUrl},
    };
    for (const Case& c : cases) {
        // Declared before the target that is given its address, so the application outlives it.
        ProfileApp app(c.ie, c.ns);
        CUrlDropTarget target(&app);
        COleDataObject data({Named(c.format, "http://h/")});
        EXPECT_EQ(target.Classify(&data), c.kind) << c.ie << "|" << c.ns << "|" << c.format;
    }
}

class HintTest : public ::testing::Test {
protected:
    // The child sits at (10, 10) inside a window at (100, 100), which gives it the desktop origin
    // (110, 110) that the placement cases count from.
    HintTest() {
        top.CreateEx(0, nullptr, "top", WS_VISIBLE, RECT{100, 100, 400, 300}, nullptr, 0);
        child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 60}, &top, 1);
        hint.CreateHint();
        SetWindowSurface(hint.m_hWnd, &surface);
    }
    // The surface is declared after the hint and so is destroyed first; it must be detached while
    // both still exist.
    ~HintTest() override { SetWindowSurface(hint.m_hWnd, nullptr); }
    // Painting happens when messages are dispatched, so tests pump before they look at the
    // surface. PeekMessage returns once the queue is empty and does not wait.
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    RECT HintRect() const {
        RECT r;
        hint.GetWindowRect(&r);
        return r;
    }
    // Measures with the hint's own device context, so the expected size follows its font and not a
    // fixed number.
    SIZE Extent(const std::string& text) const {
        SIZE size{};
        HDC dc = GetDC(hint.m_hWnd);
        GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
        ReleaseDC(hint.m_hWnd, dc);
        return size;
    }
    CWnd top, child;
    CHint hint;
    RecordingSurface surface;
};

// The hint's corner is the window's origin plus the point minus the offset. For the top-level
// window that is 100 + 30 - 10 = 120 and 100 + 40 - 25 = 115; for the child's corner, 110 - 20 =
// 90 and 110 - 50 = 60.
TEST_F(HintTest, PlacedByTheTargetWindowsKindAndSizedToItsText) {
    struct Case {
        const char* name;
        bool childTarget;
        int x, y;
        LONG left, top;
    } const cases[] = {
        // The top window is at (100, 100): offsets 10 and 25.
        {"top-level", false, 30, 40, 120, 115},
        {"top-level corner", false, 0, 0, 90, 75},
        // The child is at (110, 110) on the desktop: offsets 20 and 50.
        {"child", true, 30, 40, 120, 100},
        {"child corner", true, 0, 0, 90, 60},
    };
    const std::string text = "URL";
    const SIZE size = Extent(text);
    // A zero width would let the size checks pass without any text having been measured.
    ASSERT_GT(size.cx, 0);
    for (const Case& c : cases) {
        // Hidden first, so that the visibility check proves this call showed the window.
        hint.Hide();
        hint.ShowAt(text, c.childTarget ? &child : &top, c.x, c.y);
        const RECT r = HintRect();
        EXPECT_EQ(r.left, c.left) << c.name;
        EXPECT_EQ(r.top, c.top) << c.name;
        // The window is 8 pixels wider and 4 pixels higher than its text.
        EXPECT_EQ(r.right - r.left, size.cx + 8) << c.name;
        EXPECT_EQ(r.bottom - r.top, size.cy + 4) << c.name;
        EXPECT_TRUE(hint.IsWindowVisible()) << c.name;
    }
}

TEST_F(HintTest, PaintsTheTextOnTheTooltipColour) {
    hint.ShowAt("news", &top, 5, 5);
    Pump();
    ASSERT_FALSE(surface.ops().empty());
    // The background has to be the first operation, or it would cover the text.
    const DrawOp& fill = surface.ops().front();
    EXPECT_EQ(fill.kind, DrawOp::kFill);
    EXPECT_EQ(fill.color, GetSysColor(COLOR_INFOBK));
    // Only the sizes are compared, because HintRect() is in desktop coordinates.
    const RECT r = HintRect();
    EXPECT_EQ(fill.rect.right - fill.rect.left, r.right - r.left);
    EXPECT_EQ(fill.rect.bottom - fill.rect.top, r.bottom - r.top);
    const std::vector<DrawOp> texts = surface.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "news");
    // Of the extra pixels, 2 lie to the left of the text and 1 above it.
    EXPECT_EQ(texts[0].rect.left - fill.rect.left, 2);
    EXPECT_EQ(texts[0].rect.top - fill.rect.top, 1);
}

TEST_F(HintTest, TheSamePointNeitherMovesNorRedraws) {
    hint.ShowAt("first", &top, 30, 40);
    Pump();
    const RECT shown = HintRect();
    // Drops the record of the first painting, so that anything found later comes from the second
    // call.
    surface.Clear();
    // The point alone decides: even a different text is ignored while the hint is visible at that
    // point.
    hint.ShowAt("second", &top, 30, 40);
    Pump();
    EXPECT_TRUE(surface.ops().empty());
    EXPECT_EQ(hint.Text(), "first");
    const RECT same = HintRect();
    EXPECT_EQ(same.left, shown.left);
    // An unchanged right edge shows that the window was not resized for the new text either.
    EXPECT_EQ(same.right, shown.right);
    // Another point moves and redraws it with the new text.
    hint.ShowAt("second", &top, 31, 40);
    Pump();
    EXPECT_EQ(HintRect().left, shown.left + 1);
    ASSERT_EQ(surface.Texts().size(), 1u);
    EXPECT_EQ(surface.Texts()[0].text, "second");
}

// Hiding must cancel the shortcut for an unchanged point; otherwise a drag that came back to the
// same spot would show no hint.
TEST_F(HintTest, HiddenItShowsAgainAtTheSamePoint) {
    hint.ShowAt("text", &top, 30, 40);
    hint.Hide();
    EXPECT_FALSE(hint.IsWindowVisible());
    hint.ShowAt("text", &top, 30, 40);
    EXPECT_TRUE(hint.IsWindowVisible());
}

}  // namespace
