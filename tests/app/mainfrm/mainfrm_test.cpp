// jedesk's main frame inside a document template of its own: its bars and
// caption, the close with and without a translation run, and dropped files.
#include "app/mainfrm/mainfrm.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/drop.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"

namespace {

constexpr UINT WM_RUN_END = WM_USER + 40;

// The template creates the document and the view itself, so a test cannot hand them a recorder.
// They share this list instead, and SetUp empties it; the order of its entries is what the tests
// compare.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

// A document that records the files it opens with the file kind forced then.
class KindDoc : public CDocument {
public:
    BOOL OnOpenDocument(const char* path) override {
        events().push_back(std::filesystem::path(path).filename().string() + " kind " +
                           std::to_string(g_settings.forcedFileKind));
        g_settings.forcedFileKind = 10;  // what an open leaves behind
        return TRUE;
    }
};

// A view whose run ends one message after it was asked to stop.
class RunView : public CView, public RunningView {
public:
    bool RunActive() const override { return running; }
    // Only posts the end of the run, so RunActive stays true until someone dispatches messages. A
    // close that waited without dispatching them would never see the run end.
    void StopRun() override {
        events().push_back("stop");
        if (endsOnStop)
            PostMessage(WM_RUN_END);
    }
    bool running = false;
    bool endsOnStop = true;
    bool clearsFlag = true;  // the end of the run clears g_closeWaiting

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_RUN_END) {
            running = false;
            if (clearsFlag)
                g_closeWaiting = 0;
            // Notes whether the frame had already saved its placement when the run ended, which
            // shows on which side of the wait the saving happens.
            events().push_back(AfxGetApp()->GetProfileString("CORDINATE", "MAINWNDPLACE").empty()
                                   ? "end, placement not saved"
                                   : "end, placement saved");
            return 0;
        }
        return CView::WindowProc(msg, wParam, lParam);
    }
};

// Gives the settings only the main frame, which Open fills in; the other targets stay null.
class Targets : public SettingsTargets {
public:
    CFrameWnd* MainFrame() override { return frame; }
    CToolBar* MainToolBar() override { return nullptr; }
    HWND ActiveViewWindow() override { return nullptr; }
    ZEdit* EditorPane() override { return nullptr; }
    ExamSearchEngine* ExamEngine() override { return nullptr; }
    ExamResultDialog* ExamDialog() override { return nullptr; }
    OptionsServer* Server() override { return nullptr; }
    CFrameWnd* frame = nullptr;
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        app_.SetRegistryKey("Zenk");
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
        ASSERT_EQ(app_.strings().Load(bin + "jedesk.str"), ST_OK);
        ASSERT_EQ(app_.resources().Load(bin + "jedesk.rct"), ST_OK);
        std::filesystem::create_directories(dir_.file("P/bin"));
        ASSERT_TRUE(g_settings.Init(&app_, dir_.file("P/bin/jedesk").c_str()));
        g_settings.SetTargets(&targets_);
        events().clear();
    }
    // The settings are global and outlive the fixture, so they must let go of targets_ before it
    // is destroyed. The window goes first, then the messages it left behind, then the flags that
    // would otherwise carry over into the next test.
    void TearDown() override {
        if (app_.m_pMainWnd != nullptr)
            app_.m_pMainWnd->DestroyWindow();
        Pump();
        g_settings.SetTargets(nullptr);
        g_settings.forcedFileKind = 0;
        g_patentMode = 0;
        g_closeWaiting = 0;
        unsetenv("SUITE_DESKTOP");
    }
    // A null path creates a new untitled document without calling OnOpenDocument, so opening the
    // frame adds nothing to events(). Each call registers one more template. Returns null when no
    // document or no CMainFrame came up.
    CMainFrame* Open() {
        app_.AddDocTemplate(CSingleDocTemplate::Make<KindDoc, CMainFrame, RunView>(IDR_MAINFRAME));
        if (app_.OpenDocumentFile(nullptr) == nullptr)
            return nullptr;
        auto* frame = dynamic_cast<CMainFrame*>(app_.m_pMainWnd);
        targets_.frame = frame;
        return frame;
    }
    RunView* View(CMainFrame* frame) { return dynamic_cast<RunView*>(frame->GetActiveView()); }
    // Empties the queue without blocking. WM_QUIT is taken out but not dispatched, so a test that
    // wants to see it must read the queue itself.
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_QUIT)
                DispatchMessage(&msg);
    }

    // Members are destroyed in reverse order, so the directory outlasts the application that uses
    // it.
    TempDir dir_;
    CWinApp app_{"CompaVerbant/je"};
    TestResponder responder_;
    Targets targets_;
};

TEST_F(MainFrameTest, BarsAndIndicators) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMainToolBar& tools = frame->ToolBar();
    EXPECT_EQ(tools.GetDlgCtrlID(), static_cast<int>(AFX_IDW_TOOLBAR));
    EXPECT_TRUE(tools.IsWindowVisible());
    ASSERT_EQ(tools.GetCount(), 13);
    EXPECT_EQ(tools.GetItemID(0), ID_FILE_NEW);
    EXPECT_EQ(tools.GetItemID(8), 32773u);
    EXPECT_EQ(tools.GetButtonSize().cx, 39);  // the 32-pixel images and 7
    const DWORD style = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    // The mask leaves other style bits free; only these three must be set.
    EXPECT_EQ(tools.GetBarStyle() & style, style);

    CStatusBar& status = frame->StatusBar();
    EXPECT_EQ(status.GetDlgCtrlID(), static_cast<int>(AFX_IDW_STATUS_BAR));
    const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                          ID_INDICATOR_SCRL};
    ASSERT_EQ(status.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(status.GetItemID(i), panes[i]) << i;
    // An indicator shows its text while its lock is on.
    SetKeyToggled(0x15, true);  // VK_KANA
    // The panes are brought up to date in idle time, so the new key state shows only after this
    // call.
    app_.OnIdle(0);
    EXPECT_EQ(status.GetPaneText(1), "ｶﾅ");
    EXPECT_EQ(status.GetPaneText(2), "");
    // The toggle state does not belong to the fixture, so it is put back by hand.
    SetKeyToggled(0x15, false);
}

TEST_F(MainFrameTest, PatentModeMarksTheCaption) {
    struct Case {
        int patent;
        const char* caption;
    } cases[] = {{0, "無題 - CompaVerbant/je"}, {1, "無題 - CompaVerbant/je (特許用)"}};
    for (const Case& c : cases) {
        // Set before the frame is opened, and each round opens a new frame, so the marked caption
        // cannot affect the plain one.
        g_patentMode = c.patent;
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        app_.OnIdle(0);
        EXPECT_EQ(frame->GetWindowText(), c.caption);
        app_.OnIdle(0);  // the mark is not added twice
        EXPECT_EQ(frame->GetWindowText(), c.caption);
        frame->DestroyWindow();
        Pump();
    }
}

TEST_F(MainFrameTest, CloseWithoutRunSavesPlacementAndCloses) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(30, 40, 500, 300);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{});
    // The saved text is a list of numbers whose first 18 characters end with the seventh, the left
    // edge 30 from MoveWindow. The rest is not compared.
    EXPECT_EQ(app_.GetProfileString("CORDINATE", "MAINWNDPLACE").substr(0, 18),
              "0,1,-1,-1,-1,-1,30");
}

TEST_F(MainFrameTest, CloseDuringRunWaitsForItsEnd) {
    struct Case {
        const char* name;
        bool clearsFlag;
    } cases[] = {{"the run's end clears the flag", true},
                 {"a run that ends without clearing it", false}};
    for (const Case& c : cases) {
        events().clear();
        // The first round saves a placement. Without this reset the second round would record
        // "placement saved" although the frame had not saved yet.
        app_.WriteProfileString("CORDINATE", "MAINWNDPLACE", "");
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        View(frame)->running = true;
        View(frame)->clearsFlag = c.clearsFlag;
        // SendMessage returns only when the close is over. Within it the frame asks the view to
        // stop, dispatches messages until the run has ended, saves the placement and destroys
        // itself.
        frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(events(), (std::vector<std::string>{"stop", "end, placement not saved"}))
            << c.name;
        EXPECT_EQ(app_.m_pMainWnd, nullptr) << c.name;
        EXPECT_FALSE(app_.GetProfileString("CORDINATE", "MAINWNDPLACE").empty()) << c.name;
        // Holds in the second case too, where the run's end leaves the flag alone, so the close
        // has to clear it.
        EXPECT_EQ(g_closeWaiting, 0) << c.name;
        Pump();
    }
}

TEST_F(MainFrameTest, QuitDuringTheWaitEndsItAndIsKept) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    RunView* view = View(frame);
    view->running = true;
    view->endsOnStop = false;  // only the quit can end the wait
    // The quit is pending before the close begins, so the wait meets it at once. The view never
    // posts its end, and a wait that ignored the quit would hang the test.
    PostQuitMessage(3);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
    MSG msg;
    bool quit = false;
    // Read directly because Pump would hide the message. The wait must leave the quit in the queue
    // for the application's own loop.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        quit = quit || msg.message == WM_QUIT;
    EXPECT_TRUE(quit);
}

TEST_F(MainFrameTest, DroppedFilesOpenByExtension) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    RECT client{};
    GetClientRect(frame->m_hWnd, &client);
    POINT at{client.right / 2, client.bottom / 2};  // over the view, which takes no files
    // The drop position is given in screen coordinates, while the middle of the frame was computed
    // in client coordinates.
    ClientToScreen(frame->m_hWnd, &at);
    EXPECT_EQ(DeliverDropFiles({"/tmp/a.txt"}, at), nullptr);  // not accepting yet
    DragAcceptFiles(frame->m_hWnd, TRUE);
    g_settings.forcedFileKind = 3;  // as /FILE_TEXT left it
    // The result is the window that took the drop: the frame, although the point lies over the
    // view.
    EXPECT_EQ(DeliverDropFiles({"/tmp/a.out", "/tmp/b.jtw"}, at), frame->m_hWnd);
    // Kind 0 twice means the forced kind is reset before each file: the first would otherwise show
    // the 3 set above, the second the 10 that KindDoc leaves behind.
    EXPECT_EQ(events(), (std::vector<std::string>{"a.out kind 0", "b.jtw kind 0"}));
}

}  // namespace
