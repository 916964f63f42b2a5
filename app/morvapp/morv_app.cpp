/*
 * Supplies the steps of an editor's start-up and end, which a derived application object calls,
 * and the links from the application to its window, view and document. BeginStart comes first,
 * because it sets up the registry key and settings store that the server start, the work folder
 * and the settings groups read. ApplySettings, automation and recovery come later, as they work on
 * the main window or the document. Timer and hand-over callbacks are static and find the object
 * again through AfxGetApp. The getters follow one chain from main window to active view to
 * document or pane, and give null where a link is missing.
 */
#include "app/morvapp/morv_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/view_dicts.h"
#include "app/mainfrm/mainfrm.h"
#include "app/settings/settings.h"
#include "app/settings/transrv_options.h"
#include "app/trnsrv/transrv.h"
#include "platform/fs/path.h"
#include "platform/ipc/desktop.h"
#include "platform/mfc/afxres.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/message_box.h"

namespace morv_app {

constexpr int kDefaultTimeout = 30000;
// Both editors keep ten recent files.
constexpr int kRecentFiles = 10;
// How often the copy of unsaved work is brought up to date.
constexpr UINT kCopyTimer = 0x7A01;
constexpr UINT kCopyInterval = 3000;
// Fires once: OfferCopy kills it on its first tick.
constexpr UINT kOfferTimer = 0x7A02;

// A path that cannot be resolved to a native name counts as missing.
bool exists(const std::string& path) {
    std::string native;
    return path_resolve(path, native) == 0 && access(native.c_str(), F_OK) == 0;
}

// Null when there is no application object or it is of another class, so the static callbacks test
// the result.
CMorvApp* current() {
    return dynamic_cast<CMorvApp*>(AfxGetApp());
}

}  // namespace morv_app

// More ids are routed than the list has entries; OnOpenRecent ignores those beyond its count.
BEGIN_MESSAGE_MAP(CMorvApp, CWinApp)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecent)
END_MESSAGE_MAP()

CMorvApp::CMorvApp(std::string profileName) : CWinApp(std::move(profileName)) {}

CMorvApp::~CMorvApp() {
    RevokeAutomation();
}

// The pointers lead into args_, so they hold only until the command line is set again or the
// object goes.
std::vector<const char*> CMorvApp::Arguments() const {
    std::vector<const char*> argv;
    for (const std::string& a : args_)
        argv.push_back(a.c_str());
    return argv;
}

BOOL CMorvApp::BeginStart(CCommandLineInfo& cmdInfo) {
    using namespace morv_app;
    std::string desk;
    // Only the success counts here; the folder's path is not used further.
    if (desktop_dir(&desk) != ST_OK) {
        AfxMessageBox(IDS_OLE_INIT_FAILED, MB_OK);
        return FALSE;
    }
    RegisterDocviewMessages();
    // The key must be set before the recent files are read, since they are stored in the profile
    // under it.
    SetRegistryKey("Zenk");
    LoadStdProfileSettings(kRecentFiles);
    if (!g_settings.Init(this, moduleFile_.empty() ? nullptr : moduleFile_.c_str()))
        return FALSE;
    g_settings.SetTargets(this);
    // Kept in a local because the pointer array has to last through the parse.
    const std::vector<const char*> argv = Arguments();
    ParseCommandLine(cmdInfo, static_cast<int>(argv.size()), argv.data());
    return TRUE;
}

BOOL CMorvApp::LoadProgramFiles(const char* name) {
    const std::string bin = ole_program_bin() + "/";
    int badLine = 0;
    std::string message;
    // Errors go to standard error, as message texts cannot be looked up until this table is
    // loaded. The resource file is not tried when the table fails.
    if (strings().Load(bin + name + ".str", &badLine) != ST_OK) {
        std::fprintf(stderr, "%s: cannot use %s%s.str (line %d)\n", name, bin.c_str(), name,
                     badLine);
        return FALSE;
    }
    if (resources().Load(bin + name + ".rct", nullptr, &message) != ST_OK) {
        std::fprintf(stderr, "%s: cannot use %s%s.rct: %s\n", name, bin.c_str(), name,
                     message.c_str());
        return FALSE;
    }
    return TRUE;
}

// The main window must exist, as its handle is used without a test. Each group is loaded before it
// is applied, and the dictionaries are applied before the mode, the order RestartServer also
// keeps.
void CMorvApp::ApplySettings() {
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
    if (g_settings.variant().corpus) {
        g_settings.LoadCorpus();
        g_settings.ApplyCorpus(FALSE);
    }
}

BOOL CMorvApp::YieldToFirstInstance(const char* version, const CCommandLineInfo& cmdInfo,
                                    bool ownProcess) {
    instance_ = std::make_unique<SingleInstance>();
    // The lock is opened even for a start with its own process, so that PublishInstance can later
    // tell whether this one is the first.
    instance_->Open(version);
    if (!instance_->AlreadyRunning() || ownProcess)
        return FALSE;
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew)
        return TRUE;
    // When the first instance does not take the file, the result is FALSE and this start goes on
    // and opens it itself.
    return cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen &&
           instance_->HandOver(cmdInfo.m_strFileName, g_settings.forcedFileKind);
}

void CMorvApp::PublishInstance() {
    // A start that went on beside a first instance publishes nothing, so later files keep going to
    // the first.
    if (instance_ != nullptr && !instance_->AlreadyRunning())
        instance_->Publish(&CMorvApp::OpenHandedOver);
}

void CMorvApp::ConnectServer(const TrnServerId& server) {
    transrv_ = std::make_unique<Transrv>(server);
    // The options are built on the client, so the client is made first; DropServer deletes the two
    // in the opposite order.
    options_ = std::make_unique<TransrvOptions>(*transrv_);
    StartServer();
}

void CMorvApp::DropServer() {
    options_.reset();
    transrv_.reset();
}

// Needs the client from ConnectServer and the program folder from the settings store.
long CMorvApp::StartServer() {
    const int timeout =
        static_cast<int>(GetProfileInt("SYSTEM", "TrnsTimeOut", morv_app::kDefaultTimeout));
    return transrv_->Init(g_settings.programFolder.c_str(), timeout);
}

bool CMorvApp::RestartServer() {
    if (transrv_ == nullptr || transrv_->Reconnect() != 0)
        return false;
    // The new connection gets the dictionaries and mode from the settings in memory, without
    // reading the profile again. The window is passed again too, because the server posts its
    // completion commands to the frame.
    g_settings.ApplyDict(TRUE, 0);
    g_settings.ApplyMode(FALSE);
    if (CMainFrame* frame = GetMainFrame())
        transrv_->SetClientWnd(frame->m_hWnd);
    return true;
}

int CMorvApp::WriteRegisteredPath(const char* program, const char* keyPath) {
    std::string path;
    if (!GetRegisteredAppPath(path, program, nullptr))
        return -1;
    HKEY key = nullptr;
    // Only a missing App Paths entry gives -1; a key that cannot be opened or created still ends
    // with 0.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return 0;
    // The size of a REG_SZ value includes the NUL: a path of 6 characters is stored as 7 bytes.
    RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                  static_cast<DWORD>(path.size() + 1));
    RegCloseKey(key);
    return 0;
}

void CMorvApp::StartOpener(const char* program, const char* argument) {
    // Its failure does not matter.
    const std::string opener = ole_program_bin() + "/" + program;
    // A program that is missing or not executable is skipped without a message.
    if (access(opener.c_str(), X_OK) == 0)
        ole_start_program(opener, argument);
}

void CMorvApp::MakeWorkFolder() {
    const std::string work = path_join(g_settings.programFolder, "work");
    std::string native;
    // An existing folder keeps its permissions; a new one is open to its owner only.
    if (path_to_native(work, native) == ST_OK && access(native.c_str(), F_OK) != 0)
        mkdir(native.c_str(), 0700);
}

BOOL CMorvApp::RegisterAutomation(const char* clsidText, const char* progId, const char* program,
                                  bool automation) {
    CLSID clsid;
    CLSIDFromString(clsidText, &clsid);
    if (automation) {
        // Marks the program as run by its client rather than by the user. The document must
        // already exist, since it is what gets published.
        AfxOleSetUserCtrl(FALSE);
        // The weak registration does not keep the document alive. registration_ is meaningful only
        // when this succeeded, which registered_ records for RevokeAutomation.
        registered_ =
            RegisterActiveObject(GetDocument(), clsid, ACTIVEOBJECT_WEAK, &registration_) == S_OK;
        return registered_;
    }
    RegisterServerClass(clsid, progId, program);
    return TRUE;
}

void CMorvApp::RevokeAutomation() {
    if (registered_)
        RevokeActiveObject(registration_, nullptr);
    // Clearing the flag makes a second call harmless, so the destructor can follow an earlier
    // revoke.
    registered_ = false;
}

void CMorvApp::StartRecovery(const char* program, unsigned askId) {
    CMainFrame* frame = GetMainFrame();
    recovery_ = std::make_unique<DocRecovery>(program);
    recoverAsk_ = askId;
    // Without a window or a usable store no timer is set, and the editor runs on without copies.
    if (frame == nullptr || !recovery_->Open()) {
        recovery_.reset();
        return;
    }
    // Offered from the message loop, once the window is up.
    ::SetTimer(frame->m_hWnd, morv_app::kOfferTimer, 0, &CMorvApp::OfferCopy);
    ::SetTimer(frame->m_hWnd, morv_app::kCopyTimer, morv_app::kCopyInterval, &CMorvApp::KeepCopy);
}

// StopRecovery leaves the timer running; later ticks find recovery_ null and do nothing.
void CMorvApp::KeepCopy(HWND, UINT, UINT_PTR, DWORD) {
    CMorvApp* app = morv_app::current();
    if (app != nullptr && app->recovery_ != nullptr)
        app->recovery_->Update(app->GetDocument());
}

// The timer is killed before the question is asked, because the message box runs its own message
// loop and would otherwise deliver this timer again.
void CMorvApp::OfferCopy(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(hwnd, id);
    CMorvApp* app = morv_app::current();
    if (app != nullptr && app->recovery_ != nullptr)
        OfferLeftCopy(*app->recovery_, app->GetDocument(), app->recoverAsk_);
}

// `kind` is the file kind the later start was given. Without a view the file is not opened.
void CMorvApp::OpenHandedOver(const std::string& path, int kind) {
    CMorvApp* app = morv_app::current();
    if (CMorvView* view = app != nullptr ? app->GetView() : nullptr)
        view->OpenFile(path.c_str(), kind);
}

CDocument* CMorvApp::OpenDocumentFile(const char* path) {
    CMorvView* view = GetView();
    if (view == nullptr || view->GetPane() == nullptr)
        return nullptr;
    return CWinApp::OpenDocumentFile(path);
}

void CMorvApp::AddToRecentFileList(const char* path) {
    CWinApp::AddToRecentFileList(path);
    if (GetRecentFileList() != nullptr)
        GetRecentFileList()->WriteList(*this);
}

void CMorvApp::OnOpenRecent(UINT id) {
    CRecentFileList* recent = GetRecentFileList();
    // The first entry's id gives index 0, the third gives 2.
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (recent == nullptr || index >= recent->GetCount())
        return;
    // A copy, because Remove below takes the entry out of the list while the path is still needed.
    const std::string path = (*recent)[index];
    if (!morv_app::exists(path))
        recent->Remove(index);
    // Called for a vanished file too, after its entry is gone. Kind 0 forces no file kind.
    if (CMorvView* view = GetView())
        view->OpenFile(path.c_str(), 0);
}

CMainFrame* CMorvApp::GetMainFrame() const {
    // The cast gives null both for no window and for a window of another class.
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

CMorvView* CMorvApp::GetView() const {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CMorvView*>(frame->GetActiveView()) : nullptr;
}

CMorvDoc* CMorvApp::GetDocument() const {
    CMorvView* view = GetView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

CFrameWnd* CMorvApp::MainFrame() {
    return GetMainFrame();
}

CToolBar* CMorvApp::MainToolBar() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->ToolBar() : nullptr;
}

HWND CMorvApp::ActiveViewWindow() {
    CMorvView* view = GetView();
    return view != nullptr ? view->m_hWnd : nullptr;
}

ZEdit* CMorvApp::EditorPane() {
    CMorvView* view = GetView();
    return view != nullptr ? view->GetPane() : nullptr;
}

ExamSearchEngine* CMorvApp::ExamEngine() {
    CMorvView* view = GetView();
    // Points into the view, so it must not be kept beyond the view's life.
    return view != nullptr ? &view->examEngine : nullptr;
}

// Null as well when the view has no dictionary tools yet.
ExamResultDialog* CMorvApp::ExamDialog() {
    CMorvView* view = GetView();
    CViewDictTools* tools = view != nullptr ? view->DictTools() : nullptr;
    return tools != nullptr ? tools->exams.Dialog() : nullptr;
}
