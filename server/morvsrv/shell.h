// morvsrv's window when it is started by hand: the application, its main
// frame with toolbar and status bar, the edit view with the developer's test
// command, and the about box. The document is the automation object, served
// to clients while the window is open.
#pragma once

#include <string>

#include "platform/mfc/app.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/doc.h"
#include "server/automation/morvsrv_doc.h"
#include "server/morvsrv/res/resource.h"

class CMainFrame : public CFrameWnd {
protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    CStatusBar statusBar_;
    CToolBar toolBar_;
};

// An edit view: the whole client area is a multi-line edit control that
// wraps its lines.
class CMorvsrvView : public CView {
public:
    CEdit& Edit() { return edit_; }
    CMorvsrvDoc* GetDocument() const { return static_cast<CMorvsrvDoc*>(CView::GetDocument()); }

    // The edit control, made when the frame first shows the document.
    void OnInitialUpdate() override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The developer's test: the view's text becomes itself, "------" and its
    // translation; an empty view does nothing.
    void OnTest();
    DECLARE_MESSAGE_MAP()

private:
    CEdit edit_;
};

class CMorvsrvAboutDlg : public CDialog {
public:
    CMorvsrvAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};

class CMorvsrvApp : public CWinApp {
public:
    // `stage`: the program folder the engine starts from.
    explicit CMorvsrvApp(std::string stage);
    BOOL InitInstance() override;
    int ExitInstance() override;
    CMorvsrvDoc* GetDocument() const;

protected:
    void OnAppAbout();
    void OnGetenv() {}
    DECLARE_MESSAGE_MAP()

private:
    std::string stage_;
    DWORD registration_ = 0;
    bool registered_ = false;
};
