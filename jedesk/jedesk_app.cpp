#include "jedesk/jedesk_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/cliptrans/cliptrans.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/view_dicts.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "dictools/diccode/dic_codes.h"
#include "grammar/gc_client.h"
#include "jedesk/about.h"
#include "platform/fs/path.h"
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

constexpr int kRecentFiles = 10;
constexpr int kDefaultTimeout = 30000;
// How often the copy of unsaved work is brought up to date.
constexpr UINT kCopyTimer = 0x7A01;
constexpr UINT kCopyInterval = 3000;
constexpr UINT kOfferTimer = 0x7A02;
constexpr char kVbKey[] = "Software\\VB and VBA Program Settings\\CompaVerbant\\je";

bool exists(const std::string& path) {
    std::string native;
    return path_resolve(path, native) == 0 && access(native.c_str(), F_OK) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CJedeskApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_CLIPBOARD_TRANS, OnClipboardTrans)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecent)
END_MESSAGE_MAP()

CJedeskApp::CJedeskApp() : CWinApp("CompaVerbant/je") {}

CJedeskApp::~CJedeskApp() {
    if (registered_)
        RevokeActiveObject(registration_, nullptr);
}

BOOL CJedeskApp::InitInstance() {
    WriteVbPath();
    // The automation layer needs the desktop's private folder.
    std::string desk;
    if (desktop_dir(&desk) != ST_OK) {
        AfxMessageBox(IDS_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    RegisterDocviewMessages();
    SetRegistryKey("Zenk");
    LoadStdProfileSettings(kRecentFiles);
    if (!g_settings.Init(this, moduleFile_.empty() ? nullptr : moduleFile_.c_str()))
        return FALSE;
    g_settings.SetTargets(this);

    std::vector<const char*> argv;
    for (const std::string& a : args_)
        argv.push_back(a.c_str());
    ParseCommandLine(cmdInfo_, static_cast<int>(argv.size()), argv.data());
    const bool automation = cmdInfo_.m_bRunEmbedded || cmdInfo_.m_bRunAutomated;
    const bool clipboard = g_settings.clipboardFlag != 0;
    // One interactive instance: a later start hands its file to the first
    // and ends; one without a file ends at once. Automation clients and
    // clipboard translations get a process of their own.
    instance_.Open(AfxLoadString(IDS_VERSION, "CompaVerbant/je Ver. 2.02").c_str());
    if (instance_.AlreadyRunning() && !automation && !clipboard) {
        if (cmdInfo_.m_nShellCommand == CCommandLineInfo::FileNew)
            return FALSE;
        if (cmdInfo_.m_nShellCommand == CCommandLineInfo::FileOpen &&
            instance_.HandOver(cmdInfo_.m_strFileName, g_settings.forcedFileKind))
            return FALSE;
    }

    AddDocTemplate(CSingleDocTemplate::Make<CMorvDoc, CMainFrame, CMorvView>(IDR_MAINFRAME));
    // Without a server the editor still comes up, after the reason was
    // shown: files open and save, and a run tries the server again.
    transrv_ = std::make_unique<Transrv>();
    options_ = std::make_unique<TransrvOptions>(*transrv_);
    StartServer();
    if (g_settings.noOpenerFlag == 0)
        StartOpener();
    MakeWorkFolder();

    if (GetFirstDocTemplate()->OpenDocumentFile(nullptr) == nullptr || GetMainFrame() == nullptr)
        return FALSE;
    ApplySettings();
    CMainFrame* frame = GetMainFrame();
    transrv_->SetClientWnd(frame->m_hWnd);
    frame->ShowWindow(SW_SHOW);

    CLSID clsid;
    CLSIDFromString(kJedeskClsid, &clsid);
    if (automation) {
        AfxOleSetUserCtrl(FALSE);
        registered_ =
            RegisterActiveObject(GetDocument(), clsid, ACTIVEOBJECT_WEAK, &registration_) == S_OK;
        return registered_;
    }
    RegisterServerClass(clsid, kJedeskProgId, kJedeskProgram);
    if (cmdInfo_.m_nShellCommand != CCommandLineInfo::FileNew && !ProcessShellCommand(cmdInfo_))
        return FALSE;
    DragAcceptFiles(frame->m_hWnd, TRUE);
    if (!instance_.AlreadyRunning())
        instance_.Publish(&CJedeskApp::OpenHandedOver);
    // Work typed into the editor survives a crash; automation clients and
    // clipboard translations keep their documents themselves.
    if (!clipboard) {
        recovery_ = std::make_unique<DocRecovery>("jedesk");
        if (recovery_->Open()) {
            // Offered from the message loop, once the window is up.
            ::SetTimer(frame->m_hWnd, kOfferTimer, 0, &CJedeskApp::OfferCopy);
            ::SetTimer(frame->m_hWnd, kCopyTimer, kCopyInterval, &CJedeskApp::KeepCopy);
        } else {
            recovery_.reset();
        }
    }

    if (clipboard) {
        if (g_settings.lineClipboardFlag != 0) {
            frame->PostMessage(WM_COMMAND, ID_CLIPBOARD_TRANS);
        } else {
            if (CMorvEdit* pane = GetView() != nullptr ? GetView()->GetPane() : nullptr)
                pane->PasteAll(1, 0);
            frame->PostMessage(WM_COMMAND, ID_TRANS_ALL);
        }
    }
    return TRUE;
}

void CJedeskApp::ApplySettings() {
    g_settings.LoadMainWindowPlacement();
    SetWindowPlacement(GetMainFrame()->m_hWnd, &g_settings.placement);
    g_settings.LoadDisplay();
    g_settings.ApplyDisplay(FALSE);
    g_settings.LoadSpell();
    g_settings.ApplySpell(FALSE);
    gcStarted_ = 1;
    g_settings.LoadFontColor();
    g_settings.ApplyFontColor(FALSE);
    g_settings.LoadMode();
    g_settings.LoadDict();
    g_settings.ApplyDict(TRUE, 0);
    g_settings.ApplyMode(FALSE);
    g_settings.LoadCorpus();
    g_settings.ApplyCorpus(FALSE);
}

void CJedeskApp::StartOpener() {
    // Started from the program folder's bin/, never through the search
    // path; nothing waits for it and its failure does not matter.
    const std::string opener = ole_program_bin() + "/" + kOpenerProgram;
    if (access(opener.c_str(), X_OK) == 0)
        ole_start_program(opener, "/JE");
}

void CJedeskApp::MakeWorkFolder() {
    const std::string work = path_join(g_settings.programFolder, "work");
    std::string native;
    if (path_to_native(work, native) == ST_OK && access(native.c_str(), F_OK) != 0)
        mkdir(native.c_str(), 0700);
}

int CJedeskApp::ExitInstance() {
    if (registered_) {
        RevokeActiveObject(registration_, nullptr);
        registered_ = false;
    }
    recovery_.reset();
    options_.reset();
    transrv_.reset();
    FreeDicCodes();
    if (gcStarted_ != 0)
        GcTerminate();
    g_settings.SetTargets(nullptr);
    return CWinApp::ExitInstance();
}

bool CJedeskApp::RestartServer() {
    if (transrv_ == nullptr || transrv_->Reconnect() != 0)
        return false;
    g_settings.ApplyDict(TRUE, 0);
    g_settings.ApplyMode(FALSE);
    if (CMainFrame* frame = GetMainFrame())
        transrv_->SetClientWnd(frame->m_hWnd);
    return true;
}

long CJedeskApp::StartServer() {
    const int timeout = static_cast<int>(GetProfileInt("SYSTEM", "TrnsTimeOut", kDefaultTimeout));
    return transrv_->Init(g_settings.programFolder.c_str(), timeout);
}

int CJedeskApp::WriteVbPath() {
    std::string path;
    if (!GetRegisteredAppPath(path, "jedesk.exe", nullptr))
        return -1;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kVbKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return 0;
    RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                  static_cast<DWORD>(path.size() + 1));
    RegCloseKey(key);
    return 0;
}

CDocument* CJedeskApp::OpenDocumentFile(const char* path) {
    CMorvView* view = GetView();
    if (view == nullptr || view->GetPane() == nullptr)
        return nullptr;
    return CWinApp::OpenDocumentFile(path);
}

void CJedeskApp::AddToRecentFileList(const char* path) {
    CWinApp::AddToRecentFileList(path);
    if (GetRecentFileList() != nullptr)
        GetRecentFileList()->WriteList(*this);
}

void CJedeskApp::OnAppAbout() {
    char version[256] = {};
    long length = sizeof version;
    if (transrv_ == nullptr || transrv_->Version(&length, version) != 0)
        version[0] = '\0';
    CAboutDlg(version).DoModal();
}

void CJedeskApp::OnClipboardTrans() {
    TranslateClipboard(transrv_.get(), m_pMainWnd, g_settings.clipboardFlag != 0, kJedeskClipboard);
}

void CJedeskApp::OnOpenRecent(UINT id) {
    CRecentFileList* recent = GetRecentFileList();
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (recent == nullptr || index >= recent->GetCount())
        return;
    const std::string path = (*recent)[index];
    if (!exists(path))
        recent->Remove(index);
    if (CMorvView* view = GetView())
        view->OpenFile(path.c_str(), 0);
}

void CJedeskApp::OpenHandedOver(const std::string& path, int kind) {
    auto* app = dynamic_cast<CJedeskApp*>(AfxGetApp());
    if (app == nullptr)
        return;
    if (CMorvView* view = app->GetView())
        view->OpenFile(path.c_str(), kind);
}

void CJedeskApp::KeepCopy(HWND, UINT, UINT_PTR, DWORD) {
    auto* app = dynamic_cast<CJedeskApp*>(AfxGetApp());
    if (app != nullptr && app->recovery_ != nullptr)
        app->recovery_->Update(app->GetDocument());
}

void CJedeskApp::OfferCopy(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(hwnd, id);
    auto* app = dynamic_cast<CJedeskApp*>(AfxGetApp());
    if (app != nullptr && app->recovery_ != nullptr)
        OfferLeftCopy(*app->recovery_, app->GetDocument(), IDS_RECOVER_ASK);
}

CMainFrame* CJedeskApp::GetMainFrame() const {
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

CMorvView* CJedeskApp::GetView() const {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CMorvView*>(frame->GetActiveView()) : nullptr;
}

CMorvDoc* CJedeskApp::GetDocument() const {
    CMorvView* view = GetView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

CFrameWnd* CJedeskApp::MainFrame() {
    return GetMainFrame();
}

CToolBar* CJedeskApp::MainToolBar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->ToolBar() : nullptr;
}

HWND CJedeskApp::ActiveViewWindow() {
    CMorvView* view = GetView();
    return view != nullptr ? view->m_hWnd : nullptr;
}

ZEdit* CJedeskApp::EditorPane() {
    CMorvView* view = GetView();
    return view != nullptr ? view->GetPane() : nullptr;
}

ExamSearchEngine* CJedeskApp::ExamEngine() {
    CMorvView* view = GetView();
    return view != nullptr ? &view->examEngine : nullptr;
}

ExamResultDialog* CJedeskApp::ExamDialog() {
    CMorvView* view = GetView();
    CViewDictTools* tools = view != nullptr ? view->DictTools() : nullptr;
    return tools != nullptr ? tools->exams.Dialog() : nullptr;
}
