// Drags and drops onto ejdesk's view: the hint texts, the refusals while the
// main window is disabled or the view is busy, the command posted with the
// dropped text, and the plain text's scheme checked against the link's.
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "ejdesk/web_drop_hooks.h"
#include "tests/ejdesk/ejdesk_fixture.h"
#include "tests/web/drop/drag_formats.h"
#include "web/drop/url_drop.h"
#include "web/link/browser_link.h"

namespace {

using namespace drop_test;

// Runs synthesized OLE drags against a started ejdesk and checks what a user would get: the
// returned effect, the hint window, the posted commands and the text left in dropped_text(). Tests
// that need a running view call Start() first, because it fills in view and target, on which
// InView and ViewRect depend. The browser link, the dropped text and the target maker are globals
// that outlive one application, so SetUp and TearDown put them into a known state around each
// test.
class DropAppTest : public EjdeskTest {
protected:
    void SetUp() override {
        EjdeskTest::SetUp();
        Serve();
        InstallWebDropHooks();
        // An http link counts as a URL only while a browser is configured; with BK_NONE the link
        // cases here would be classified by their plain text instead.
        g_browserLink.kind = BK_IE;
    }
    void TearDown() override {
        // Ends a drag that a test left hovering, while the application's windows still exist.
        OleDragLeave();
        dropped_text().clear();
        // A maker left behind by the failed registration test would make the next test's view
        // creation fail as well.
        g_viewDropTargetMaker = nullptr;
        g_browserLink.kind = BK_NONE;
        EjdeskTest::TearDown();
    }
    // Starts ejdesk and finds its view and the view's drop target.
    void Start() {
        // The function returns void because the ASSERT macros leave it with a plain return.
        CEjdeskApp& app = NewApp();
        ASSERT_TRUE(app.InitInstance());
        auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<CMorvView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        // The cast also proves that the view registered a CUrlDropTarget and not some other drop
        // target.
        target = dynamic_cast<CUrlDropTarget*>(view->DropTarget());
        ASSERT_NE(target, nullptr);
        // Startup messages are handled and their commands thrown away, so that a later
        // TakeCommands() returns only what a drop posted.
        Pump();
        TakeCommands();
    }
    // The desktop point of a client point of the view.
    POINT InView(LONG x, LONG y) const {
        // ClientToScreen converts the point in place; the OLE helpers take desktop coordinates.
        POINT p{x, y};
        ClientToScreen(view->m_hWnd, &p);
        return p;
    }
    RECT ViewRect() const {
        RECT r;
        view->GetWindowRect(&r);
        return r;
    }
    CMorvView* view = nullptr;
    CUrlDropTarget* target = nullptr;
};

TEST_F(DropAppTest, DraggingOverTheViewShowsTheKindsHintBesideTheCursor) {
    Start();
    struct Case {
        std::vector<DragFormat> formats;
        const char* hint;
    } const cases[] = {
        {{Text("Some text.")}, "テキストを対訳します"},
        {Link(kNs, "news:1@h", "news:1@h"), "ニュースを対訳します"},
        {Link(kIe, "http://h/", "http://h/"), "URLを翻訳します"},
    };
    // The point must differ for each case, since a visible hint keeps its old text and place when
    // it is shown again at the same point.
    LONG x = 40;
    for (const Case& c : cases) {
        EXPECT_EQ(OleDragOver(c.formats, InView(x, 60), 0), DROPEFFECT_COPY) << c.hint;
        CHint* hint = target->Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->IsWindowVisible()) << c.hint;
        EXPECT_EQ(hint->Text(), c.hint);
        // The view is a child window: 20 and 50 pixels.
        RECT r;
        hint->GetWindowRect(&r);
        // For the first case, x = 40 puts the hint's left edge 20 pixels right of the view's, and
        // y = 60 puts its top 10 pixels below the view's top.
        EXPECT_EQ(r.left, ViewRect().left - 20 + x) << c.hint;
        EXPECT_EQ(r.top, ViewRect().top - 50 + 60) << c.hint;
        ++x;  // a new point for the next drag
    }
    OleDragLeave();
    // Leaving hides the hint window but keeps the object, so Hint() can still be asked.
    EXPECT_FALSE(target->Hint()->IsWindowVisible());
}

// Over the view and over a top-level window of its own (as the floating
// bar is, which stays usable while a dialog disables the main window).
TEST_F(DropAppTest, NothingIsTakenWhileTheMainWindowIsDisabledOrTheViewBusy) {
    Start();
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, nullptr, "bar", WS_POPUP | WS_VISIBLE, RECT{600, 500, 800, 540},
                             nullptr, 0));
    // Declared after the bar, so the target is destroyed before the window it is registered on.
    CUrlDropTarget barTarget;
    ASSERT_TRUE(barTarget.Register(&bar));
    // Each row departs from the idle state in one field, so a refusal can be traced to that
    // condition alone.
    struct Case {
        const char* name;
        bool disabled;
        int16_t runMode;
        int batchBusy;
        int scheduleRunning;
    } const cases[] = {
        {"main window disabled", true, RUN_IDLE, 0, 0},
        {"translation running", false, RUN_ALL, 0, 0},
        {"page translation running", false, RUN_PAGE, 0, 0},
        {"batch busy", false, RUN_IDLE, 1, 0},
        {"scheduled run", false, RUN_IDLE, 0, 1},
    };
    struct Where {
        const char* name;
        CUrlDropTarget* target;
        // The bar's point lies inside its rectangle, which spans 600 to 800 across and 500 to 540
        // down.
        POINT at;
    } const places[] = {{"view", target, InView(40, 60)}, {"bar", &barTarget, POINT{650, 520}}};
    const auto formats = Link(kIe, "http://h/", "http://h/");
    for (const Where& w : places)
        for (const Case& c : cases) {
            // Ten pixels to the left is still inside the same window, for the bar 640 instead of
            // 650, but the refused drag then arrives as a real move.
            const POINT before{w.at.x - 10, w.at.y};
            // Taken while idle, then refused: the hint goes.
            ASSERT_EQ(OleDragOver(formats, before, 0), DROPEFFECT_COPY) << w.name << c.name;
            ASSERT_TRUE(w.target->Hint()->IsWindowVisible()) << w.name << c.name;
            AfxGetApp()->m_pMainWnd->EnableWindow(!c.disabled);
            view->runMode = c.runMode;
            view->batchBusy = c.batchBusy;
            g_scheduleRunning = c.scheduleRunning;
            EXPECT_EQ(OleDragOver(formats, w.at, 0), DROPEFFECT_NONE) << w.name << c.name;
            EXPECT_FALSE(w.target->Hint()->IsWindowVisible()) << w.name << c.name;
            // The drop is tried as well as the hover, because it has to refuse on its own and
            // leave no command behind.
            EXPECT_FALSE(OleDrop(formats, w.at, 0)) << w.name << c.name;
            EXPECT_TRUE(TakeCommands().empty()) << w.name << c.name;
            // Back to idle, because the next case begins with a drag that must be accepted.
            AfxGetApp()->m_pMainWnd->EnableWindow(TRUE);
            view->runMode = RUN_IDLE;
            view->batchBusy = 0;
            g_scheduleRunning = 0;
        }
}

TEST_F(DropAppTest, ADropPostsItsCommandWithThePlainText) {
    Start();
    // In the last row ftp is no accepted URL scheme, so the plain text that follows decides and
    // the link goes out as ordinary text.
    struct Case {
        const char* name;
        std::vector<DragFormat> formats;
        UINT command;
        std::string text;
    } const cases[] = {
        {"text", {Text("It is red.\r\nIt is blue.")}, ID_DROP_TEXT, "It is red.\r\nIt is blue."},
        {"news", Link(kNs, "news:abc@h", "news:abc@h"), ID_DROP_NNTP, "news:abc@h"},
        {"http", Link(kIe, "http://h/a?b=1", "http://h/a?b=1"), ID_DROP_HTTP, "http://h/a?b=1"},
        {"ftp link with text after it", Link(kIe, "ftp://h/f", "ftp://h/f"), ID_DROP_TEXT,
         "ftp://h/f"},
    };
    for (const Case& c : cases) {
        // A leftover value shows that the drop replaces the text and does not append to it.
        dropped_text() = "stale";
        EXPECT_TRUE(OleDrop(c.formats, InView(40, 60), 0)) << c.name;
        EXPECT_FALSE(target->Hint()->IsWindowVisible()) << c.name;
        EXPECT_EQ(dropped_text(), c.text) << c.name;
        // Comparing whole vectors also catches a command posted twice.
        EXPECT_EQ(TakeCommands(), std::vector<UINT>{c.command}) << c.name;
    }
}

// The URL formats decide the kind, the plain text is what is carried out: a
// link or article whose plain text is not a URL of its kind is refused.
TEST_F(DropAppTest, RefusedDropsPostNothing) {
    Start();
    // The first row is refused because its formats give no kind. The others have an accepted kind,
    // but their plain text is missing, has another scheme, or contains a quote or line break.
    struct Case {
        const char* name;
        std::vector<DragFormat> formats;
    } const cases[] = {
        {"ftp link alone", {Named(kIe, "ftp://h/f")}},
        {"link without plain text", {Named(kIe, "http://h/")}},
        {"http link carrying a file", Link(kIe, "http://h/", "file:///home/u/.ssh/id_rsa")},
        {"http link carrying a quoted URL", Link(kIe, "http://h/", "\"http://h/\" x")},
        {"http link with a quote inside", Link(kIe, "http://h/", "http://h/\"a")},
        {"http link with a line break", Link(kIe, "http://h/", "http://h/\r\nGET /x")},
        {"news item carrying http", Link(kNs, "news:1@h", "http://h/")},
        {"http link carrying news", Link(kIe, "http://h/", "news:1@h")},
        {"http link carrying text", Link(kIe, "http://h/", "a sentence")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(OleDrop(c.formats, InView(40, 60), 0)) << c.name;
        EXPECT_TRUE(TakeCommands().empty()) << c.name;
    }
}

TEST_F(DropAppTest, ATopLevelWindowsTargetPostsToTheMainWindow) {
    Start();
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, nullptr, "bar", WS_POPUP | WS_VISIBLE, RECT{600, 500, 800, 540},
                             nullptr, 0));
    CUrlDropTarget barTarget;
    ASSERT_TRUE(barTarget.Register(&bar));
    // A second registration of the same target fails, and the drop below shows that the first one
    // stays in force.
    EXPECT_FALSE(barTarget.Register(&bar));
    EXPECT_TRUE(OleDrop({Text("Drop me.")}, POINT{650, 520}, 0));
    EXPECT_EQ(dropped_text(), "Drop me.");
    EXPECT_EQ(TakeCommands(), std::vector<UINT>{ID_DROP_TEXT});
}

TEST_F(DropAppTest, AFailedRegistrationFailsTheViewsCreation) {
    // The maker has to be in place before InitInstance, which creates the view; a null target
    // stands for the failed registration.
    g_viewDropTargetMaker = [](CWnd*) -> std::unique_ptr<COleDropTarget> { return nullptr; };
    CEjdeskApp& app = NewApp();
    // The failure must travel from the view's creation through the frame up to the application's
    // start.
    EXPECT_FALSE(app.InitInstance());
}

}  // namespace
