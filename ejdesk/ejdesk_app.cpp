/*
 * Runs the desktop program from start to exit. InitInstance decides whether this process goes on,
 * opens the frame with an empty document, loads settings, then registers automation and starts the
 * web parts. The bar and the two command handlers come from g_webHooks and may be null, which
 * their users check. The bar's wanted state lives in barShown_, is read from the profile at start
 * and written back by ExitInstance. Closing is a request flag that OnIdle turns into a window
 * message.
 */
#include "ejdesk/ejdesk_app.h"

#include "app/cliptrans/cliptrans.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "dictools/diccode/dic_codes.h"
#include "editor/variant/program_variant.h"
#include "ejdesk/about.h"
#include "ejdesk/frame.h"
#include "grammar/gc_client.h"
#include "platform/ipc/desktop.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/menu.h"
#include "platform/ole/driver.h"
#include "platform/status.h"
#include "platform/win/drop.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"

WebHooks g_webHooks;

namespace ejdesk_app {

constexpr char kVbKey[] = "Software\\VB and VBA Program Settings\\CompaVerbant\\ej";
// The browser kind of "no browser".
constexpr int kNoBrowser = 2;

}  // namespace ejdesk_app

BEGIN_MESSAGE_MAP(CEjdeskApp, CMorvApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND(ID_CLIPBOARD_TRANS, OnClipboardTranslate)
END_MESSAGE_MAP()

CEjdeskApp::CEjdeskApp() : CMorvApp("CompaVerbant/ej") {
    set_program_variant(kEjdeskVariant);
}

CEjdeskApp::~CEjdeskApp() {
    // The settings store keeps a pointer to a member of this object, so it must be cleared before
    // the member goes. A target set by someone else is left alone.
    if (g_settings.browserTargets() == &browserTargets_)
        g_settings.SetBrowserTargets(nullptr);
}

BOOL CEjdeskApp::InitInstance() {
    using namespace ejdesk_app;
    WriteVbPath();
    ReadBrowserDefs();
    // Sockets need no start-up here; the automation layer stands for OLE.
    if (!BeginStart(cmdInfo_))
        return FALSE;
    // Either automation switch counts, and both lead to the early return further down.
    const bool automation = cmdInfo_.m_bRunEmbedded || cmdInfo_.m_bRunAutomated;
    const bool clipboard = g_settings.clipboardFlag != 0;
    // One interactive instance: a later start hands its file to the first
    // and ends; one without a file ends at once. Automation clients and
    // clipboard translations get a process of their own.
    if (YieldToFirstInstance(AfxLoadString(IDS_EJ_VERSION, "CompaVerbant/ej Ver. 2.03").c_str(),
                             cmdInfo_, automation || clipboard))
        return FALSE;

    AddDocTemplate(CSingleDocTemplate::Make<CMorvDoc, CEjdeskFrame, CMorvView>(IDR_MAINFRAME));
    ConnectServer(kEjdeskServer);
    CMorvView::BindPageHooks();
    if (g_settings.noOpenerFlag == 0)
        StartOpener(kEjdeskOpener, "/EJ");
    MakeWorkFolder();

    // Opening with no name creates the frame and view along with an empty document. The steps
    // below need that frame, so failure here ends the start.
    if (GetFirstDocTemplate()->OpenDocumentFile(nullptr) == nullptr || GetMainFrame() == nullptr)
        return FALSE;
    ApplySettings();
    LoadWebSettings();
    CMainFrame* frame = GetMainFrame();
    // The server is connected earlier, but the window handle it is given exists only from here on.
    transrv_->SetClientWnd(frame->m_hWnd);
    frame->ShowWindow(SW_SHOW);
    if (g_patentMode == 0)
        if (CMenu* menu = frame->GetMenu())
            menu->DeleteMenu(ID_TRANS_OPTION_LAST, MF_BYCOMMAND);  // claim translation

    // An automation start ends here, so no file from the command line is opened and drag and drop,
    // recovery and the web parts are not started.
    if (automation)
        return RegisterAutomation(kEjdeskClsid, kEjdeskProgId, kEjdeskProgram, true);
    RegisterAutomation(kEjdeskClsid, kEjdeskProgId, kEjdeskProgram, false);
    // FileNew needs no work because the empty document is already open.
    if (cmdInfo_.m_nShellCommand != CCommandLineInfo::FileNew) {
        if (!ProcessShellCommand(cmdInfo_))
            return FALSE;
        // The whole document is translated once the named file is open.
        if (g_settings.autoTransFlag != 0 && cmdInfo_.m_nShellCommand == CCommandLineInfo::FileOpen)
            frame->PostMessage(WM_COMMAND, ID_TRANS_ALL);
    }
    DragAcceptFiles(frame->m_hWnd, TRUE);
    PublishInstance();
    // Work typed into the editor survives a crash; automation clients and
    // clipboard translations keep their documents themselves.
    if (!clipboard)
        StartRecovery("ejdesk", IDS_RECOVER_ASK);
    return StartWebParts();
}

void CEjdeskApp::EnableBarButtons(bool enable) {
    if (bar_)
        bar_->EnableButtons(enable);
}

void CEjdeskApp::ToggleFloatingBar() {
    if (barShown_ != 0)
        HideFloatingBar();
    else
        ShowFloatingBar();
}

// Runs last in an interactive start. Line-by-line clipboard mode posts its command and returns
// before any bar or command handler is made; whole-clipboard mode pastes, posts the translation
// and goes on. Posted commands are handled only once the message loop runs.
BOOL CEjdeskApp::StartWebParts() {
    using namespace ejdesk_app;
    CMainFrame* frame = GetMainFrame();
    if (g_settings.clipboardFlag != 0) {
        if (g_settings.lineClipboardFlag != 0) {
            frame->PostMessage(WM_COMMAND, ID_CLIPBOARD_TRANS);
            return TRUE;
        }
        if (CMorvEdit* pane = GetView() != nullptr ? GetView()->GetPane() : nullptr)
            pane->PasteAll(1, 0);
        frame->PostMessage(WM_COMMAND, ID_TRANS_ALL);
    }
    // Linked means started by the browser and with a browser type other than 2; only then is the
    // window minimised.
    const bool linked = g_settings.browserStartFlag != 0 &&
                        static_cast<int>(GetProfileInt("BROWSER", "TYPE", 0)) != kNoBrowser;
    // The browser is in front; the desktop layer shows a window it cannot
    // minimise as it is.
    if (linked)
        frame->ShowWindow(SW_SHOWMINIMIZED);
    barShown_ = static_cast<int>(GetProfileInt("SYSTEM", "DISPBWIN", 0));
    if (g_webHooks.makeBar != nullptr)
        bar_ = g_webHooks.makeBar(frame);
    BrowserLink* link = g_webHooks.browserLink != nullptr ? g_webHooks.browserLink() : nullptr;
    if (g_settings.browserStartFlag != 0 && link != nullptr)
        link->Link();
    if (bar_ != nullptr) {
        if (GetProfileInt("BROWSER", "BUTTONKEEP", 0) != 0)
            bar_->RestorePosition();
        else
            bar_->MoveToBrowserCaption();
    }
    // When the browser started the program, the bar is neither shown nor hidden here, and
    // barShown_ keeps the value from the profile.
    if (g_settings.browserStartFlag == 0) {
        if (barShown_ != 0)
            ShowFloatingBar();
        else
            HideFloatingBar();
    }
    if (g_webHooks.makeBrowserCommands != nullptr)
        browserCommands_ = g_webHooks.makeBrowserCommands();
    if (g_webHooks.makeScheduleCommands != nullptr)
        scheduleCommands_ = g_webHooks.makeScheduleCommands();
    return TRUE;
}

void CEjdeskApp::LoadWebSettings() {
    // The targets are set before any loading, so settings applied from here on can reach the
    // application.
    g_settings.SetBrowserTargets(&browserTargets_);
    // The first program in the definition list serves as the default path, or an empty one if the
    // list is empty. ReadBrowserDefs must therefore have run before.
    g_settings.LoadBrowserPaths(browserDefs_.empty() ? "" : browserDefs_.front().program);
    g_settings.LoadButtons();
    g_settings.LoadPageOptions();
    g_settings.SavePageOptions(FALSE);
    g_settings.LoadCacheOptions();
}

void CEjdeskApp::ReadBrowserDefs() {
    // browser.def lies beside the program file.
    browserDefs_ = ReadBrowserDefinitions(ole_program_bin());
}

int CEjdeskApp::ExitInstance() {
    using namespace ejdesk_app;
    RevokeAutomation();
    StopRecovery();
    DropServer();
    // GcTerminate is called only if gcStarted_ is set, and the flag is cleared afterwards.
    if (gcStarted_ != 0)
        GcTerminate();
    gcStarted_ = 0;
    bar_.reset();
    WriteProfileInt("SYSTEM", "DISPBWIN", barShown_);
    browserCommands_.reset();
    scheduleCommands_.reset();
    if (static_cast<int>(GetProfileInt("BROWSER", "TYPE", 0)) != kNoBrowser)
        if (BrowserLink* link =
                g_webHooks.browserLink != nullptr ? g_webHooks.browserLink() : nullptr) {
            // The browser is told to exit while the link still stands; Unlink comes last.
            if (link->ExitWithBrowser())
                link->ExitBrowser();
            link->Unlink();
        }
    ReleaseInstance();
    FreeDicCodes();
    g_settings.SetTargets(nullptr);
    return CWinApp::ExitInstance();
}

// The browser commands are asked first, then the schedule commands, then the base class, and the
// first to return TRUE ends the search. Both handlers are null until StartWebParts has made them.
BOOL CEjdeskApp::OnCmdMsg(UINT id, int code, void* extra) {
    if (browserCommands_ != nullptr && browserCommands_->OnCmdMsg(id, code, extra))
        return TRUE;
    if (scheduleCommands_ != nullptr && scheduleCommands_->OnCmdMsg(id, code, extra))
        return TRUE;
    return CMorvApp::OnCmdMsg(id, code, extra);
}

BOOL CEjdeskApp::OnIdle(LONG count) {
    CMorvApp::OnIdle(count);
    // The close message is posted at idle time, once for each request. If there is no main window
    // yet, the flag stays set and a later idle call tries again. Returning FALSE asks for no
    // further idle calls until another message arrives.
    if (exitRequest_ && m_pMainWnd != nullptr) {
        m_pMainWnd->PostMessage(WM_CLOSE);
        exitRequest_ = false;
    }
    return FALSE;
}

// Does not close anything itself: it asks the bar to stop and leaves the closing to OnIdle.
void CEjdeskApp::OnAppExit() {
    if (bar_ != nullptr)
        bar_->RequestStop();
    exitRequest_ = true;
}

int CEjdeskApp::WriteVbPath() {
    return WriteRegisteredPath("ejdesk.exe", ejdesk_app::kVbKey);
}

BOOL CEjdeskApp::IsMainWndEnabled() const {
    return m_pMainWnd != nullptr && m_pMainWnd->IsWindowEnabled();
}

void CEjdeskApp::ShowFloatingBar() {
    if (bar_ != nullptr)
        bar_->Show(true);
    // Recorded even without a bar, since this value is what ExitInstance saves.
    barShown_ = 1;
}

void CEjdeskApp::HideFloatingBar() {
    if (bar_ != nullptr)
        bar_->Show(false);
    barShown_ = 0;
}

// Saves the current key and profile name, then switches; with restore set it puts them back and
// ignores the other two arguments. There is one saved pair, so a second switch before a restore
// would overwrite the original names. The result is 0 either way.
int CEjdeskApp::SwitchProfileKeys(const char* registryKey, const char* profileName, BOOL restore) {
    if (restore) {
        SetRegistryKey(savedKey_.c_str());
        m_pszProfileName = savedProfile_;
        return 0;
    }
    savedKey_ = GetRegistryKey();
    savedProfile_ = m_pszProfileName;
    SetRegistryKey(registryKey);
    m_pszProfileName = profileName;
    return 0;
}

void CEjdeskApp::OnAppAbout() {
    char version[256] = {};
    // The length goes in as the buffer size. If there is no server or the call fails, the text is
    // emptied and the components line ends after the dash.
    long length = sizeof version;
    if (transrv_ == nullptr || transrv_->Version(&length, version) != 0)
        version[0] = '\0';
    CEjdeskAboutDlg(version).DoModal();
}

void CEjdeskApp::OnClipboardTranslate() {
    TranslateClipboard(GetServerClient(), m_pMainWnd, g_settings.clipboardFlag != 0,
                       kEjdeskClipboard);
}
