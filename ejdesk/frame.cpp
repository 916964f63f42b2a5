/*
 * Turns a system close of the enabled window into a posted exit command and passes the window's
 * enabled state on to the floating bar.
 */
#include "ejdesk/frame.h"

#include "ejdesk/ejdesk_app.h"
#include "platform/mfc/afxres.h"
#include "platform/win/messages.h"

LRESULT CEjdeskFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Windows uses the low four bits of wParam itself in WM_SYSCOMMAND, so they are masked off
    // before comparing.
    if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE && IsWindowEnabled()) {
        // The close follows on the application's next idle turn.
        PostMessage(WM_COMMAND, ID_APP_EXIT);
        return 0;
    }
    const LRESULT result = CMainFrame::WindowProc(msg, wParam, lParam);
    if (msg == WM_ENABLE) {
        auto* app = dynamic_cast<CEjdeskApp*>(AfxGetApp());
        if (FloatingBar* bar = app != nullptr ? app->Bar() : nullptr)
            bar->EnableButtons(wParam != 0);
    }
    return result;
}
