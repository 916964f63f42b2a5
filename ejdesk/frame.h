// ejdesk's main window: the shared frame (toolbar, status bar with its five
// panes, patent-mode mark, close that waits for a run, drops opened by
// extension) with ejdesk's close rule, where the system close becomes the
// exit command while the window is enabled, and the floating bar's buttons
// following the window's enabled state.
#pragma once

#include "app/mainfrm/mainfrm.h"

class CEjdeskFrame : public CMainFrame {
protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
