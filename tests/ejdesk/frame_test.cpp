// ejdesk's main frame in the application: the system close turned into the
// exit command and the close on the next idle turn, the bar told of the
// frame's enabled state, a close during a run (also one that comes again
// from inside the wait) and files dropped after a file-kind switch.
#include <unistd.h>

#include <fstream>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "platform/mfc/afxres.h"
#include "platform/win/drop.h"
#include "platform/win/window.h"
#include "tests/ejdesk/ejdesk_fixture.h"

namespace {

using ejdesk_test::g_events;

class EjdeskFrameTest : public EjdeskTest {
protected:
    void SetUp() override {
        EjdeskTest::SetUp();
        Serve();
        std::ofstream(dir_.file("a.txt")) << "This is a pen.\r\nIt is red.\r\n";
    }
    // Whether a WM_CLOSE for `hwnd` waits on the queue (taking the queue).
    static bool CloseWaits(HWND hwnd) {
        bool found = false;
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE))
            found = found || msg.hwnd == hwnd;
        return found;
    }
};

// While the frame is enabled, the system close posts the exit command,
// which only raises the exit request; the next idle turn posts WM_CLOSE.
// A disabled frame (a modal dialog over it) ignores the close.
TEST_F(EjdeskFrameTest, SystemCloseBecomesTheExitCommand) {
    struct Case {
        bool enabled;
        std::vector<UINT> commands;
    } cases[] = {{true, {ID_APP_EXIT}}, {false, {}}};
    for (const Case& c : cases) {
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        TakeCommands();
        HWND frame = app.m_pMainWnd->m_hWnd;
        EnableWindow(frame, c.enabled ? TRUE : FALSE);
        app.m_pMainWnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE | 2);
        EXPECT_EQ(TakeCommands(), c.commands) << c.enabled;
        EXPECT_TRUE(IsWindow(frame)) << c.enabled;
        EnableWindow(frame, TRUE);
    }
    CEjdeskApp& app = *app_;
    HWND frame = app.m_pMainWnd->m_hWnd;
    app.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_TRUE(app.ExitRequested());
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_FALSE(app.OnIdle(0));
    EXPECT_FALSE(app.ExitRequested());
    EXPECT_TRUE(CloseWaits(frame));
    // Nothing more on the turns after.
    app.OnIdle(0);
    EXPECT_FALSE(CloseWaits(frame));
}

TEST_F(EjdeskFrameTest, TheBarFollowsTheFramesEnabledState) {
    InstallWebParts();
    CEjdeskApp& app = NewApp({"/NO"});
    ASSERT_TRUE(app.InitInstance());
    g_events.clear();
    EnableWindow(app.m_pMainWnd->m_hWnd, FALSE);
    EnableWindow(app.m_pMainWnd->m_hWnd, TRUE);
    EXPECT_EQ(g_events, (std::vector<std::string>{"bar off", "bar on"}));
    EXPECT_FALSE(app.IsMainWndEnabled() == FALSE);
}

// A close during a translation run stops the run and closes once it has
// ended; a second close that arrives while the first
// waits is left to the first, which closes the frame once.
TEST_F(EjdeskFrameTest, CloseDuringARunWaitsForItsEnd) {
    struct Case {
        const char* name;
        int closes;  // posted before the close is sent
    } cases[] = {{"one close", 0}, {"a close again from inside the wait", 2}};
    for (const Case& c : cases) {
        {
            // The answer to the first sentence comes only with the stop, so
            // the closes posted before the stop come in while the first
            // close waits.
            std::lock_guard guard(fake_.lock());
            fake_.holdCompletion = true;
        }
        // English lines go out to the server; Japanese ones are kept.
        std::ofstream(dir_.file("b.txt")) << "It is fine today.\r\nIt will rain tomorrow.\r\n";
        CEjdeskApp& app = NewApp({"/NO", dir_.file("b.txt")});
        ASSERT_TRUE(app.InitInstance()) << c.name;
        Pump();
        CMorvView* view = app.GetView();
        ASSERT_NE(view, nullptr);
        app.m_pMainWnd->SendMessage(WM_COMMAND, ID_TRANS_ALL);
        // Until a sentence is out at the server (blank ones are stepped over
        // through the queue).
        for (int i = 0; i < 500 && fake_.Calls(TRN_TRANSLATE_SIMPLE).empty(); ++i) {
            Pump();
            usleep(10000);
        }
        ASSERT_FALSE(fake_.Calls(TRN_TRANSLATE_SIMPLE).empty()) << c.name;
        ASSERT_TRUE(view->RunActive()) << c.name;
        const size_t stops = fake_.Calls(TRN_TRAN_STOP).size();
        HWND frame = app.m_pMainWnd->m_hWnd;
        for (int i = 0; i < c.closes; ++i)
            PostMessage(frame, WM_CLOSE, 0, 0);
        app.m_pMainWnd->SendMessage(WM_CLOSE);
        EXPECT_FALSE(IsWindow(frame)) << c.name;
        EXPECT_EQ(app.m_pMainWnd, nullptr) << c.name;
        EXPECT_EQ(fake_.Calls(TRN_TRAN_STOP).size(), stops + 1) << c.name;
        EXPECT_EQ(g_closeWaiting, 0) << c.name;
        Pump();
        app.ExitInstance();
        app_.reset();
    }
}

// Files dropped after a start with a file-kind switch open by their own
// extensions.
TEST_F(EjdeskFrameTest, DropsAfterAFileKindSwitchOpenByExtension) {
    CEjdeskApp& app = NewApp({"/NO", "/FILE_OUT"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(g_settings.forcedFileKind, FK_PARALLEL);
    RECT client{};
    GetClientRect(app.m_pMainWnd->m_hWnd, &client);
    POINT at{client.right / 2, client.bottom / 2};
    ClientToScreen(app.m_pMainWnd->m_hWnd, &at);
    EXPECT_EQ(DeliverDropFiles({dir_.file("a.txt")}, at), app.m_pMainWnd->m_hWnd);
    Pump();
    ASSERT_NE(app.GetDocument(), nullptr);
    EXPECT_EQ(app.GetDocument()->GetPathName().rfind(dir_.file("a."), 0), 0u);
    // Read as text, a sentence a line; as a parallel text the two lines
    // would have been one pair.
    EXPECT_EQ(app.GetView()->GetPane()->GetSentenceCount(), 2u);
}

}  // namespace
