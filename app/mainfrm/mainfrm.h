// jedesk's main window: the frame with its toolbar and status bar (message
// pane and the kana, caps, num and scroll lock indicators), the patent-mode
// mark in its caption, the close that first lets a running translation end,
// and the files dropped on it. The translation server posts its completion
// commands here; the frame's command route takes them to the view.
#pragma once

#include "app/res/resource.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/doc.h"

// 1 while the closing frame waits for a translation run to end; the end of
// the run clears it.
extern int g_closeWaiting;

// The side of a view that runs translations, as the frame's close sees it.
class RunningView {
public:
    virtual ~RunningView() = default;
    // Whether a translation run is going on.
    virtual bool RunActive() const = 0;
    // Asks the run to stop; its end comes later, through the message loop.
    virtual void StopRun() = 0;
};

// The toolbar: every button of the toolbar resource loaded last.
class CMainToolBar : public CToolBar {};

class CMainFrame : public CFrameWnd {
public:
    CMainToolBar& ToolBar() { return toolBar_; }
    CStatusBar& StatusBar() { return statusBar_; }
    // The caption, with the patent-mode mark after the application's name.
    void OnUpdateFrameTitle() override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The toolbar (resource 128) at the top, the status bar with its five
    // panes at the bottom; -1 when either cannot be made.
    int OnCreate();
    // Waits for a running translation to stop, saves the window's
    // placement, then closes as every frame does.
    void OnClose() override;
    // Each dropped file is opened by its extension, whatever kind the
    // command line or the file opened before forced.
    void OnDropFile(const std::string& path) override;

private:
    CStatusBar statusBar_;
    CMainToolBar toolBar_;
    bool closing_ = false;  // OnClose is waiting for a run to end
};
