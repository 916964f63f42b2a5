/*
 * Starts and ends the Japanese-to-English editor and handles two of its menu commands. Start-up
 * passes through a series of gates: a failed early step, or an earlier instance that takes over
 * the file, ends the process before any window exists. The window, the translation server and the
 * settings are then joined, and the automation, interactive and clipboard starts part ways. Both
 * command handlers use the same server connection, which shutdown drops.
 */
#include "jedesk/jedesk_app.h"

#include "app/cliptrans/cliptrans.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "dictools/diccode/dic_codes.h"
#include "grammar/gc_client.h"
#include "jedesk/about.h"
#include "platform/ipc/desktop.h"
#include "platform/mfc/afxres.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/drop.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"

namespace {

constexpr char kVbKey[] = "Software\\VB and VBA Program Settings\\CompaVerbant\\je";

}  // namespace

BEGIN_MESSAGE_MAP(CJedeskApp, CMorvApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_CLIPBOARD_TRANS, OnClipboardTrans)
END_MESSAGE_MAP()

CJedeskApp::CJedeskApp() : CMorvApp("CompaVerbant/je") {}

BOOL CJedeskApp::InitInstance() {
    // Comes before every early return, so even a start that yields to another instance refreshes
    // the path; its result is not needed to go on.
    WriteVbPath();
    if (!BeginStart(cmdInfo_))
        return FALSE;
    const bool automation = cmdInfo_.m_bRunEmbedded || cmdInfo_.m_bRunAutomated;
    const bool clipboard = g_settings.clipboardFlag != 0;
    // One interactive instance: a later start hands its file to the first
    // and ends; one without a file ends at once. Automation clients and
    // clipboard translations get a process of their own.
    if (YieldToFirstInstance(AfxLoadString(IDS_VERSION, "CompaVerbant/je Ver. 2.02").c_str(),
                             cmdInfo_, automation || clipboard))
        return FALSE;

    AddDocTemplate(CSingleDocTemplate::Make<CMorvDoc, CMainFrame, CMorvView>(IDR_MAINFRAME));
    ConnectServer(kJedeskServer);
    if (g_settings.noOpenerFlag == 0)
        StartOpener(kOpenerProgram, "/JE");
    MakeWorkFolder();

    // A null path opens a new, empty document, and this also creates the main frame that the
    // following lines use.
    if (GetFirstDocTemplate()->OpenDocumentFile(nullptr) == nullptr || GetMainFrame() == nullptr)
        return FALSE;
    ApplySettings();
    CMainFrame* frame = GetMainFrame();
    transrv_->SetClientWnd(frame->m_hWnd);
    frame->ShowWindow(SW_SHOW);

    // An automation start ends here, so it takes no dropped files, is not published and starts no
    // recovery.
    if (automation)
        return RegisterAutomation(kJedeskClsid, kJedeskProgId, kJedeskProgram, true);
    RegisterAutomation(kJedeskClsid, kJedeskProgId, kJedeskProgram, false);
    // FileNew is skipped because the empty document is already open.
    if (cmdInfo_.m_nShellCommand != CCommandLineInfo::FileNew && !ProcessShellCommand(cmdInfo_))
        return FALSE;
    DragAcceptFiles(frame->m_hWnd, TRUE);
    PublishInstance();
    // Work typed into the editor survives a crash; automation clients and
    // clipboard translations keep their documents themselves.
    if (!clipboard)
        StartRecovery("jedesk", IDS_RECOVER_ASK);

    if (clipboard) {
        if (g_settings.lineClipboardFlag != 0) {
            // Posted rather than called, so the translation runs from the message loop, once
            // start-up has returned.
            frame->PostMessage(WM_COMMAND, ID_CLIPBOARD_TRANS);
        } else {
            // The paste is done directly, so the text is in the pane before the posted command
            // translates it.
            if (CMorvEdit* pane = GetView() != nullptr ? GetView()->GetPane() : nullptr)
                pane->PasteAll(1, 0);
            frame->PostMessage(WM_COMMAND, ID_TRANS_ALL);
        }
    }
    return TRUE;
}

int CJedeskApp::ExitInstance() {
    RevokeAutomation();
    StopRecovery();
    DropServer();
    FreeDicCodes();
    if (gcStarted_ != 0)
        GcTerminate();
    g_settings.SetTargets(nullptr);
    return CWinApp::ExitInstance();
}

int CJedeskApp::WriteVbPath() {
    return WriteRegisteredPath("jedesk.exe", kVbKey);
}

void CJedeskApp::OnAppAbout() {
    char version[256] = {};
    long length = sizeof version;
    // On failure the buffer is emptied again and the box still opens, without a version.
    if (transrv_ == nullptr || transrv_->Version(&length, version) != 0)
        version[0] = '\0';
    CAboutDlg(version).DoModal();
}

void CJedeskApp::OnClipboardTrans() {
    TranslateClipboard(transrv_.get(), m_pMainWnd, g_settings.clipboardFlag != 0, kJedeskClipboard);
}
