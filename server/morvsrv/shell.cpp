/*
 * Runs the window of a server started by hand. InitInstance loads the resources, has the template
 * create document, frame and view, then publishes the document as the class's active object;
 * ExitInstance withdraws it. The view's edit control supplies text to the document's TestTranslate
 * and shows the result. Resources must load first, because the frame fetches its toolbar from them
 * while it is being created.
 */
#include "server/morvsrv/shell.h"

#include <cstdio>

#include "platform/mfc/afxres.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/message_box.h"
#include "server/trnproto/trnproto.h"

// --- Main frame ----------------------------------------------------------------

LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so the bars are created in a frame that has accepted WM_CREATE.
    // Returning -1 for that message makes the window's creation fail.
    const LRESULT result = CFrameWnd::WindowProc(msg, wParam, lParam);
    if (msg == WM_CREATE && result != -1) {
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS,
                                          ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!toolBar_.Create(this) || !toolBar_.LoadToolBar(IDR_MAINFRAME) ||
            !statusBar_.Create(this) || !statusBar_.SetIndicators(indicators, 5))
            return -1;
        toolBar_.SetBarStyle(toolBar_.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    }
    return result;
}

// --- View ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMorvsrvView, CView)
ON_COMMAND(ID_TEST, OnTest)
END_MESSAGE_MAP()

void CMorvsrvView::OnInitialUpdate() {
    // A single-document view can be initialised again with a new document; the edit control is
    // made only once.
    if (edit_.GetSafeHwnd() != nullptr)
        return;
    RECT area;
    GetClientRect(&area);
    // A control made by Create is not bound to its object: bound here.
    if (edit_.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, area, this,
                     AFX_IDW_PANE_FIRST) &&
        edit_.GetSafeHwnd() == nullptr)
        edit_.SubclassDlgItem(AFX_IDW_PANE_FIRST, this);
}

LRESULT CMorvsrvView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CView::WindowProc(msg, wParam, lParam);
    // WM_SIZE can arrive before OnInitialUpdate has made the edit control.
    if (msg == WM_SIZE && edit_.GetSafeHwnd() != nullptr) {
        RECT area;
        GetClientRect(&area);
        edit_.MoveWindow(area);
    }
    return result;
}

void CMorvsrvView::OnTest() {
    const std::string text = edit_.GetWindowText();
    if (text.empty())
        return;
    std::string translation;
    if (GetDocument()->TestTranslate(text.c_str(), &translation) < 0) {
        AfxMessageBox("TS_translatesimple error!", MB_OK);
        return;
    }
    // An edit control breaks lines at CR LF: input "A" translated as "B" shows three lines, "A",
    // "------" and "B".
    edit_.SetWindowText((text + "\r\n------\r\n" + translation).c_str());
}

// --- Application -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMorvsrvApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_GETENV, OnGetenv)
END_MESSAGE_MAP()

CMorvsrvApp::CMorvsrvApp(std::string stage) : CWinApp("PC-VerbantEJ"), stage_(std::move(stage)) {}

// Null until InitInstance has added the template and a document exists. The cast holds because the
// template is made with CMorvsrvDoc.
CMorvsrvDoc* CMorvsrvApp::GetDocument() const {
    CSingleDocTemplate* docTemplate = GetFirstDocTemplate();
    return docTemplate != nullptr ? static_cast<CMorvsrvDoc*>(docTemplate->GetDocument()) : nullptr;
}

BOOL CMorvsrvApp::InitInstance() {
    const std::string bin = ole_program_bin();
    std::string message;
    int line = 0;
    // Loading stops at the first failure, so line belongs to the file that failed; message stays
    // empty when that is the string file.
    if (strings().Load(bin + "/morvsrv.str", &line) != ST_OK ||
        resources().Load(bin + "/morvsrv.rct", &line, &message) != ST_OK) {
        std::fprintf(stderr, "morvsrv: the resources in %s cannot be read (line %d %s)\n",
                     bin.c_str(), line, message.c_str());
        return FALSE;
    }
    LoadStdProfileSettings(4);
    AddDocTemplate(CSingleDocTemplate::Make<CMorvsrvDoc, CMainFrame, CMorvsrvView>(IDR_MAINFRAME));
    // Started by hand: clients find this program from now on.
    CLSID clsid;
    CLSIDFromString(kMorvsrvClsid, &clsid);
    RegisterServerClass(clsid, kMorvsrvProgId, "morvsrv");
    CCommandLineInfo info;
    // With only a program name to parse, the shell command stays the default, a new file, which
    // creates the document and its window.
    const char* argv[] = {"morvsrv"};
    ParseCommandLine(info, 1, argv);
    if (!ProcessShellCommand(info) || GetDocument() == nullptr)
        return FALSE;
    // Set before registration, so a client that finds the document meets one whose engine root is
    // known.
    GetDocument()->Server().SetEngineRoot(stage_);
    if (FAILED(RegisterActiveObject(GetDocument(), clsid, ACTIVEOBJECT_WEAK, &registration_))) {
        // Two servers would open the same dictionaries: this one gives way.
        AfxMessageBox("morvsrv: another server serves its clients already.", MB_OK);
        m_pMainWnd->DestroyWindow();
        return FALSE;
    }
    registered_ = true;
    return TRUE;
}

int CMorvsrvApp::ExitInstance() {
    // registered_ is set only after a successful registration, so a start that gave way revokes
    // nothing.
    if (registered_)
        RevokeActiveObject(registration_, nullptr);
    registered_ = false;
    return CWinApp::ExitInstance();
}

void CMorvsrvApp::OnAppAbout() {
    CMorvsrvAboutDlg about;
    about.DoModal();
}
