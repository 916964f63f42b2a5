#include "app/mainfrm/mainfrm.h"

#include "app/settings/settings.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

int g_closeWaiting = 0;

namespace {

std::string patent_mark() {
    return g_patentMode != 0 ? AfxLoadString(IDS_PATENT_MODE, "") : std::string();
}

// Runs the thread's messages until the view's run has ended: one message
// without waiting at least, then each as it comes while the run goes on. A
// run counts as ended when the view says so even if nobody cleared the flag,
// and a WM_QUIT taken here is posted again for the loop outside and ends the
// wait, so the close can never be stuck behind a run that has gone.
void wait_for_run(RunningView* running) {
    for (bool first = true;; first = false) {
        const bool waiting = g_closeWaiting != 0 && running != nullptr && running->RunActive();
        if (!first && !waiting)
            break;
        MSG msg;
        BOOL got = PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        if (!got && !waiting)
            break;
        if (!got && !GetMessage(&msg, nullptr, 0, 0))
            msg.message = WM_QUIT;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    g_closeWaiting = 0;
}

}  // namespace

LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        const LRESULT result = CFrameWnd::WindowProc(msg, wParam, lParam);
        return result == -1 ? -1 : OnCreate();
    }
    return CFrameWnd::WindowProc(msg, wParam, lParam);
}

int CMainFrame::OnCreate() {
    const std::string mark = patent_mark();
    if (!mark.empty())
        SetWindowText((GetWindowText() + mark).c_str());
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS,
                                      ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!toolBar_.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !toolBar_.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!statusBar_.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !statusBar_.SetIndicators(indicators, 5))
        return -1;
    toolBar_.SetBarStyle(toolBar_.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    return 0;
}

void CMainFrame::OnUpdateFrameTitle() {
    CFrameWnd::OnUpdateFrameTitle();
    const std::string mark = patent_mark();
    if (!mark.empty())
        SetWindowText((GetWindowText() + mark).c_str());
}

void CMainFrame::OnClose() {
    // A close that arrives while this one waits for the run is left to it:
    // run inside the wait, it would destroy the frame under the waiting one.
    if (closing_)
        return;
    if (CView* view = GetActiveView(); view != nullptr) {
        auto* running = dynamic_cast<RunningView*>(view);
        g_closeWaiting = 0;
        if (running != nullptr && running->RunActive()) {
            g_closeWaiting = 1;
            running->StopRun();
        }
        closing_ = true;
        wait_for_run(running);
        closing_ = false;
        g_settings.SaveMainWindowPlacement(TRUE);
    }
    CFrameWnd::OnClose();
}

void CMainFrame::OnDropFile(const std::string& path) {
    g_settings.forcedFileKind = 0;
    CFrameWnd::OnDropFile(path);
}
