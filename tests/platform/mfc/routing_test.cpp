// Command routing through focus window, view, document, frame and
// application; update handlers that gray menu items and drop commands;
// popup menus and accelerators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/mfc/doc.h"
#include "platform/status.h"
#include "platform/win/input.h"
#include "platform/win/test_responder.h"

namespace {

// Shared by the handlers of all five levels, each of which appends its level and, apart from
// Focus, the command id. SetUp empties it for each test.
std::vector<std::string> g_log;

// Command 1001 is handled by every level, 1002 from the view on, 1003 from
// the document on, 1004 from the frame on, 1005 by the application only.
constexpr UINT kAll = 1001, kFromView = 1002, kFromDoc = 1003, kFromFrame = 1004, kAppOnly = 1005;
// kGated has its handler in Frame but its update handler in Doc, so the two meet only through
// routing. kNobody has neither.
constexpr UINT kGated = 1006, kNobody = 1007;

// The id 300 joins the menu, the accelerators and the document template made in App::InitInstance.
// The item order matters too, since a test compares the texts of the popup in sequence.
const char* const kResources = R"(
menu 300
  popup "&Edit"
    item 1001 "All"
    item 1006 "Gated"
    item 1007 "Nobody"
  end
end
accelerators 300
  key T 1005 CONTROL
  key F3 1004
end
)";

// The innermost level of the route. It handles kAll alone, so any other command sent while it has
// the focus must move on to the view.
class Focus : public CWnd {
    void OnAll() { g_log.push_back("focus"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Focus, CWnd)
ON_COMMAND(kAll, OnAll)
END_MESSAGE_MAP()

class View : public CView {
public:
    Focus focus;
    void OnInitialUpdate() override {
        // The test on the handle makes a repeated call harmless: the focus window is created once
        // and then kept.
        if (focus.m_hWnd == nullptr)
            focus.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, this, 5);
    }

private:
    void OnCommand(UINT id) { g_log.push_back("view " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};
// The range 1001 to 1002 passes the id to one handler. Command 1003 lies outside it and goes on to
// the document.
BEGIN_MESSAGE_MAP(View, CView)
ON_COMMAND_RANGE(kAll, kFromView, OnCommand)
END_MESSAGE_MAP()

class Doc : public CDocument {
public:
    BOOL gateOpen = FALSE;

private:
    void OnCommand(UINT id) { g_log.push_back("document " + std::to_string(id)); }
    // Runs when the state of kGated is asked for, both before a menu is shown and before an
    // arriving command is carried out. With gateOpen FALSE the handler in Frame is not reached.
    void OnUpdateGated(CCmdUI* ui) { ui->Enable(gateOpen); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Doc, CDocument)
ON_COMMAND_RANGE(kAll, kFromDoc, OnCommand)
ON_UPDATE_COMMAND_UI(kGated, OnUpdateGated)
END_MESSAGE_MAP()

class Frame : public CFrameWnd {
    void OnCommand(UINT id) { g_log.push_back("frame " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};
// The second range holds a single id, which lets kGated share OnCommand and be logged with its
// number. kAppOnly, 1005, falls between the two ranges and is left to the application.
BEGIN_MESSAGE_MAP(Frame, CFrameWnd)
ON_COMMAND_RANGE(kAll, kFromFrame, OnCommand)
ON_COMMAND_RANGE(kGated, kGated, OnCommand)
END_MESSAGE_MAP()

class App : public CWinApp {
public:
    App() : CWinApp("routing") {}
    BOOL InitInstance() override {
        int line = 0;
        // The resources have to be in place before the template opens its frame, which takes its
        // menu and accelerators from id 300.
        if (resources().Parse(kResources, &line) != ST_OK)
            return FALSE;
        AddDocTemplate(CSingleDocTemplate::Make<Doc, Frame, View>(300));
        // A null path asks for a new, empty document; this creates the document, frame and view
        // that the accessors below return.
        return GetFirstDocTemplate()->OpenDocumentFile(nullptr) != nullptr;
    }
    // The casts in these accessors hold because the one template was made with exactly Doc, Frame
    // and View. They need InitInstance to have succeeded.
    Frame* frame() const { return static_cast<Frame*>(m_pMainWnd); }
    View* view() const { return static_cast<View*>(frame()->GetActiveView()); }
    Doc* doc() const { return static_cast<Doc*>(GetFirstDocTemplate()->GetDocument()); }

private:
    void OnCommand(UINT id) { g_log.push_back("application " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(App, CWinApp)
ON_COMMAND_RANGE(kAll, kAppOnly, OnCommand)
END_MESSAGE_MAP()

void pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&m);
}

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        ASSERT_TRUE(app.InitInstance());
    }
    // The main window is missing if InitInstance failed, hence the test. Pumping afterwards
    // empties the queue so that nothing posted reaches the next test.
    void TearDown() override {
        if (app.m_pMainWnd != nullptr)
            app.m_pMainWnd->DestroyWindow();
        pump();
    }
    App app;
    TestResponder responder;
};

TEST_F(Routing, EachCommandReachesTheFirstHandlerOnTheRoute) {
    app.view()->focus.SetFocus();
    const std::pair<UINT, const char*> cases[] = {
        {kAll, "focus"},
        {kFromView, "view 1002"},
        {kFromDoc, "document 1003"},
        {kFromFrame, "frame 1004"},
        {kAppOnly, "application 1005"},
    };
    for (const auto& [id, handler] : cases) {
        g_log.clear();
        // SendMessage returns after the handler has run, so the log can be compared without
        // pumping.
        app.frame()->SendMessage(WM_COMMAND, id, 0);
        EXPECT_EQ(g_log, std::vector<std::string>{handler}) << id;
    }
    // Without the focus inside the frame the view comes first.
    app.view()->SetFocus();
    g_log.clear();
    app.frame()->SendMessage(WM_COMMAND, kAll, 0);
    EXPECT_EQ(g_log, std::vector<std::string>{"view 1001"});
}

TEST_F(Routing, ADisabledCommandIsDroppedWhenItArrives) {
    // Posted rather than sent, so the command waits in the queue and its state is asked for when
    // pump dispatches it.
    app.frame()->PostMessage(WM_COMMAND, kGated, 0);
    pump();
    EXPECT_TRUE(g_log.empty());
    app.doc()->gateOpen = TRUE;
    app.frame()->PostMessage(WM_COMMAND, kGated, 0);
    pump();
    EXPECT_EQ(g_log, std::vector<std::string>{"frame 1006"});
}

TEST_F(Routing, PopupMenuItemsTakeTheirStateAndGrayedOnesCannotBeChosen) {
    CMenu* edit = app.frame()->GetMenu()->GetSubMenu(0);
    ASSERT_NE(edit, nullptr);
    // The scripted choices are used up in order, one for each TrackPopupMenu call below.
    responder.ScriptMenu(kNobody);  // no handler: grayed
    responder.ScriptMenu(kGated);   // its update handler disables it
    responder.ScriptMenu(kAll);
    for (int i = 0; i < 3; ++i)
        edit->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, app.frame());
    pump();
    // Three choices were made, but the two grayed items yield no command. The last one reaches the
    // view, as the focus window does not have the focus here.
    EXPECT_EQ(g_log, std::vector<std::string>{"view 1001"});
    ASSERT_EQ(responder.menus().size(), 3u);
    EXPECT_EQ(responder.menus()[0], (std::vector<std::string>{"All", "Gated", "Nobody"}));
    // The state found while the popup was being shown stays in the menu object, so it can still be
    // read afterwards.
    EXPECT_EQ(edit->GetMenuState(kNobody, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(edit->GetMenuState(kAll, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // Returned rather than posted.
    responder.ScriptMenu(kAll);
    EXPECT_EQ(edit->TrackPopupMenu(TPM_RETURNCMD, 0, 0, app.frame()), static_cast<BOOL>(kAll));
}

TEST_F(Routing, AcceleratorsBecomeCommands) {
    MSG key{app.frame()->m_hWnd, WM_KEYDOWN, 'T', 0, 0};
    EXPECT_FALSE(app.frame()->PreTranslateMessage(&key));  // without Ctrl
    // The message itself carries no Ctrl state; the accelerator lookup takes it from the key state
    // set here.
    SetKeyDown(VK_CONTROL, true);
    EXPECT_TRUE(app.frame()->PreTranslateMessage(&key));
    SetKeyDown(VK_CONTROL, false);
    // 0x72 is the virtual key code of F3. The message is addressed to the view, yet the frame's
    // table still claims it.
    MSG f3{app.view()->m_hWnd, WM_KEYDOWN, 0x72, 0, 0};
    EXPECT_TRUE(app.frame()->PreTranslateMessage(&f3));
    // The queue was not pumped, so both commands must have been carried out inside
    // PreTranslateMessage.
    EXPECT_EQ(g_log, (std::vector<std::string>{"application 1005", "frame 1004"}));
}

// Keys from the keyboard meet the main window's accelerators before the
// window with the focus; a key without one goes on to that window.
TEST_F(Routing, KeyboardKeysMeetTheAcceleratorsFirst) {
    app.view()->focus.SetFocus();
    struct Case {
        int vk;
        bool control;
        const char* command;  // logged, or null: the focus window got the key
    } cases[] = {
        {'T', true, "application 1005"}, {0x72, false, "frame 1004"}, {'T', false, nullptr}};
    for (const Case& c : cases) {
        g_log.clear();
        SetKeyDown(VK_CONTROL, c.control);
        // The result is the window that received the key, or null when an accelerator used it up.
        const HWND target = DeliverKey(WM_KEYDOWN, c.vk);
        DeliverKey(WM_KEYUP, c.vk);
        // The key state outlives the round, so Ctrl is released before the next case and the next
        // test.
        SetKeyDown(VK_CONTROL, false);
        if (c.command != nullptr) {
            EXPECT_EQ(target, nullptr) << c.vk;
            EXPECT_EQ(g_log, std::vector<std::string>{c.command}) << c.vk;
        } else {
            EXPECT_EQ(target, app.view()->focus.m_hWnd) << c.vk;
            EXPECT_TRUE(g_log.empty()) << c.vk;
        }
    }
}

}  // namespace
